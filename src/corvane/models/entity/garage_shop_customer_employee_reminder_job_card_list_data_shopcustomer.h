// The customer of a job card ("shopcustomer"). Several address fields are held as sent.
// Two keys also come with a trailing space from the server; both are written without it.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_shopcustomer_user_images.h"
#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataShopcustomer final {
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};
    std::optional<platform::json::Json> gender{};
    std::optional<QString> addBy{};
    std::optional<platform::json::Json> address{};
    std::optional<platform::json::Json> location{};
    std::optional<platform::json::Json> city{};
    std::optional<platform::json::Json> state{};
    std::optional<platform::json::Json> country{};
    std::optional<platform::json::Json> anniversaryDate{};
    std::optional<platform::json::Json> birthdayDate{};
    std::optional<QString> flatHouseNumber{};
    std::optional<QString> buildingSocietyName{};
    std::optional<QString> wing{};
    std::optional<QString> area{};
    std::optional<QString> companyName{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataShopcustomerUserImages>>
        userImages{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataShopcustomer);
};

} // namespace corvane
