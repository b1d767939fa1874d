#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_complaints.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::complaintId, "complaint_id", rules::parsedInteger)
            .field(&M::complaintName, "complaint_name", rules::anyAsText)
            .field(&M::isDisabled, "is_disabled", rules::booleanOrNull)
            .field(&M::isCheck, "is_check", rules::parsedInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints)

} // namespace corvane
