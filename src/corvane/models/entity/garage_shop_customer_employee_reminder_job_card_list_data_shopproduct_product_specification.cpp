#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_shopproduct_product_specification.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductSpecification::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductSpecification;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductSpecification")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::key, "key", rules::anyAsText)
            .field(&M::specifications, "specifications", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(
    GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductSpecification)

} // namespace corvane
