#include "corvane/models/entity/order_accept_reject_list_orders_uproduct.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& OrderAcceptRejectListOrdersUproduct::modelSpec() {
    using M = OrderAcceptRejectListOrdersUproduct;
    static const ModelSpec spec =
        ModelBuilder<M>("OrderAcceptRejectListOrdersUproduct")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::profileId, "profile_id", rules::numberAsInteger)
            .field(&M::employeeId, "employee_id", rules::rawValue)
            .field(&M::serviceId, "service_id", rules::rawValue)
            .field(&M::productId, "product_id", rules::numberAsInteger)
            .field(&M::mrp, "mrp", rules::anyAsText)
            .field(&M::sellingPrice, "selling_price", rules::anyAsText)
            .field(&M::stockQuantity, "stock_quantity", rules::anyAsText)
            .field(&M::unitOfMeasure, "unit_of_measure", rules::anyAsText)
            .field(&M::manufacturingYear, "manufacturing_year", rules::rawValue)
            .field(&M::status, "status", rules::rawValue)
            .field(&M::appVersion, "app_version", rules::anyAsText)
            .field(&M::device, "device", rules::anyAsText)
            .field(&M::deviceName, "device_name", rules::anyAsText)
            .field(&M::androidVersion, "android_version", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .field(&M::deletedAt, "deleted_at", rules::rawValue)
            .record(&M::product, "product", rules::recordIfObject)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(OrderAcceptRejectListOrdersUproduct)

} // namespace corvane
