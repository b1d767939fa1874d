#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_shopcustomer.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;

const platform::json::ModelSpec&
GarageShopCustomerEmployeeReminderJobCardListDataShopcustomer::modelSpec() {
    using M = GarageShopCustomerEmployeeReminderJobCardListDataShopcustomer;
    static const platform::json::ModelSpec spec =
        platform::json::ModelBuilder<M>(
            "GarageShopCustomerEmployeeReminderJobCardListDataShopcustomer")
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::gender, "gender", rules::rawValue)
            .field(&M::addBy, "add_by", rules::anyAsText)
            .field(&M::address, "address", rules::rawValue)
            .field(&M::location, "location", rules::rawValue)
            .field(&M::city, "city", rules::rawValue)
            .field(&M::state, "state", rules::rawValue)
            .field(&M::country, "country", rules::rawValue)
            .field(&M::anniversaryDate, "anniversary_date", rules::rawValue)
            .field(&M::birthdayDate, "birthday_date", rules::rawValue)
            .field(&M::flatHouseNumber, {"flat_house_number", "flat_house_number "},
                   rules::anyAsText)
            .field(&M::buildingSocietyName, {"building_society_name", "building_society_name "},
                   rules::anyAsText)
            .field(&M::wing, "wing", rules::anyAsText)
            .field(&M::area, "area", rules::anyAsText)
            .field(&M::companyName, "company_name", rules::anyAsText)
            .records(&M::userImages, "user_images", rules::recordListIfList)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GarageShopCustomerEmployeeReminderJobCardListDataShopcustomer)

} // namespace corvane
