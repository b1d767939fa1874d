#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec& GarageShopCustomerEmployeeReminderJobCardListEntity::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListEntity;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>("GarageShopCustomerEmployeeReminderJobCardListEntity")
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::status, "status", rules::parsedInteger)
            .field(&M::totalPage, "total_page", rules::parsedInteger)
            .records(&M::data, "data", rules::recordListIfList)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListEntity)

} // namespace corvane
