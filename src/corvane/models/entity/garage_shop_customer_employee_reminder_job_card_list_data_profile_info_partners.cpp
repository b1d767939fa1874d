#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_profile_info_partners.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoPartners::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoPartners;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoPartners")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoPartners)

} // namespace corvane
