#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_profile_info.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataProfileInfo::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataProfileInfo;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataProfileInfo")
            .field(&M::id, "id", rules::parsedInteger)
            .field(&M::businessName, "business_name", rules::anyAsText)
            .field(&M::businessCountrycode, "business_countrycode", rules::anyAsText)
            .field(&M::businessPhoneno, "business_phoneno", rules::rawValue)
            .field(&M::businessCountrycode2, "business_countrycode2", rules::anyAsText)
            .field(&M::businessPhoneno2, "business_phoneno2", rules::rawValue)
            .field(&M::businessCountrycode3, "business_countrycode3", rules::anyAsText)
            .field(&M::businessPhoneno3, "business_phoneno3", rules::rawValue)
            .field(&M::businessEmail, "business_email", rules::rawValue)
            .field(&M::location, "location", rules::anyAsText)
            .field(&M::address, "address", rules::rawValue)
            .field(&M::city, "city", rules::anyAsText)
            .field(&M::state, "state", rules::anyAsText)
            .field(&M::country, "country", rules::anyAsText)
            .field(&M::categoryId, "category_id", rules::parsedInteger)
            .field(&M::categoryName, "category_name", rules::anyAsText)
            .records(&M::images, "images", rules::recordListIfList)
            .records(&M::partners, "partners", rules::recordListIfList)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataProfileInfo)

} // namespace corvane
