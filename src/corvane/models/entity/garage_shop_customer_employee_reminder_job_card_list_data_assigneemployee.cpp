#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_assigneemployee.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee")
            .field(&M::employeeId, "employee_id", rules::parsedInteger)
            .field(&M::employeeName, "employee_name", rules::anyAsText)
            .field(&M::commission, "commission", rules::parsedDecimal)
            .field(&M::billAmount, "bill_amount", rules::parsedDecimal)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee)

} // namespace corvane
