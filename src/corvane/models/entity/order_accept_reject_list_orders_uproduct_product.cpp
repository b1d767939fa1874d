#include "corvane/models/entity/order_accept_reject_list_orders_uproduct_product.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& OrderAcceptRejectListOrdersUproductProduct::modelSpec() {
    using M = OrderAcceptRejectListOrdersUproductProduct;
    static const ModelSpec spec =
        ModelBuilder<M>("OrderAcceptRejectListOrdersUproductProduct")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::profileId, "profile_id", rules::numberAsInteger)
            .field(&M::employeeId, "employee_id", rules::rawValue)
            .field(&M::vehicleName, "vehicle_name", rules::rawValue)
            .field(&M::brandName, "brand_name", rules::rawValue)
            .field(&M::modelName, "model_name", rules::rawValue)
            .field(&M::categoryId, "category_id", rules::rawValue)
            .field(&M::typeId, "type_id", rules::rawValue)
            .field(&M::fuelTypeId, "fuel_type_id", rules::rawValue)
            .field(&M::gearTypeId, "gear_type_id", rules::rawValue)
            .field(&M::productTypeId, "product_type_id", rules::rawValue)
            .field(&M::productCategoryId, "product_category_id", rules::rawValue)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::skuItemCodeBarcode, "sku_item_code_barcode", rules::anyAsText)
            .field(&M::brandManufacturer, "brand_manufacturer", rules::anyAsText)
            .field(&M::warranty, "warranty", rules::rawValue)
            .field(&M::mainProductId, "main_product_id", rules::numberAsInteger)
            .field(&M::mrp, "mrp", rules::numberAsDecimal)
            .field(&M::description, "description", rules::rawValue)
            .field(&M::appVersion, "app_version", rules::anyAsText)
            .field(&M::device, "device", rules::anyAsText)
            .field(&M::deviceName, "device_name", rules::anyAsText)
            .field(&M::androidVersion, "android_version", rules::anyAsText)
            .field(&M::createdBy, "created_by", rules::rawValue)
            .field(&M::createdDevice, "created_device", rules::rawValue)
            .field(&M::createdPlatform, "created_platform", rules::rawValue)
            .field(&M::updatedBy, "updated_by", rules::rawValue)
            .field(&M::updatedDevice, "updated_device", rules::rawValue)
            .field(&M::updatedPlatform, "updated_platform", rules::rawValue)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::deletedAt, "deleted_at", rules::rawValue)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(OrderAcceptRejectListOrdersUproductProduct)

} // namespace corvane
