#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_shopproduct.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataShopproduct::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataShopproduct;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataShopproduct")
            .field(&M::vehicleName, "vehicle_name", rules::anyAsText)
            .field(&M::brandName, "brand_name", rules::anyAsText)
            .field(&M::modelName, "model_name", rules::anyAsText)
            .field(&M::categoryId, "category_id", rules::parsedInteger)
            .field(&M::typeId, "type_id", rules::rawValue)
            .field(&M::fuelTypeId, "fuel_type_id", rules::parsedInteger)
            .field(&M::gearTypeId, "gear_type_id", rules::parsedInteger)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::skuItemCodeBarcode, "sku_item_code_barcode", rules::anyAsText)
            .field(&M::brandManufacturer, "brand_manufacturer", rules::anyAsText)
            .field(&M::warranty, "warranty", rules::anyAsText)
            .field(&M::description, "description", rules::rawValue)
            .field(&M::mrp, "mrp", rules::rawValue)
            .field(&M::sellingPrice, "selling_price", rules::rawValue)
            .field(&M::stockQuantity, "stock_quantity", rules::rawValue)
            .field(&M::unitOfMeasure, "unit_of_measure", rules::rawValue)
            .field(&M::status, "status", rules::rawValue)
            .field(&M::categoryName, "category_name", rules::rawValue)
            .field(&M::typeName, "type_name", rules::rawValue)
            .field(&M::fuelTypeName, "fuel_type_name", rules::anyAsText)
            .field(&M::gearTypeName, "gear_type_name", rules::anyAsText)
            .records(&M::productImage, "product_image", rules::recordListIfList)
            .records(&M::productSpecification, "product_specification", rules::recordListIfList)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataShopproduct)

} // namespace corvane
