#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_product_employee_commission.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission")
            .field(&M::employeeId, "employee_id", rules::parsedInteger)
            .field(&M::employeeName, "employee_name", rules::anyAsText)
            .field(&M::serviceId, "service_id", rules::parsedInteger)
            .field(&M::commission, "commission", rules::parsedDecimal)
            .field(&M::isCheck, "is_check", rules::parsedInteger)
            .field(&M::isCheckDisabled, "is_check_disabled", rules::booleanOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(
    GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProductEmployeeCommission)

} // namespace corvane
