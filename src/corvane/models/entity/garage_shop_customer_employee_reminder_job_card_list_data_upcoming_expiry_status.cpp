#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_upcoming_expiry_status.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataUpcomingExpiryStatus::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataUpcomingExpiryStatus;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataUpcomingExpiryStatus")
            .field(&M::type, "type", rules::anyAsText)
            .field(&M::date, "date", rules::anyAsText)
            .field(&M::days, "days", rules::anyAsText)
            .field(&M::status, "status", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataUpcomingExpiryStatus)

} // namespace corvane
