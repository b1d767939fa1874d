// The business that owns a job card ("profile_info"), with its photos and partners. Its
// phone numbers, e-mail and address are held as sent.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_profile_info_images.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_profile_info_partners.h"
#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataProfileInfo final {
    std::optional<qint64> id{};
    std::optional<QString> businessName{};
    std::optional<QString> businessCountrycode{};
    std::optional<platform::json::Json> businessPhoneno{};
    std::optional<QString> businessCountrycode2{};
    std::optional<platform::json::Json> businessPhoneno2{};
    std::optional<QString> businessCountrycode3{};
    std::optional<platform::json::Json> businessPhoneno3{};
    std::optional<platform::json::Json> businessEmail{};
    std::optional<QString> location{};
    std::optional<platform::json::Json> address{};
    std::optional<QString> city{};
    std::optional<QString> state{};
    std::optional<QString> country{};
    std::optional<qint64> categoryId{};
    std::optional<QString> categoryName{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoImages>>
        images{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoPartners>>
        partners{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataProfileInfo);
};

} // namespace corvane
