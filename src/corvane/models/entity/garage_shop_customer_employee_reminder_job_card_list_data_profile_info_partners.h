// A partner of the business that owns a job card.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoPartners final {
    std::optional<qint64> id{};
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoPartners);
};

} // namespace corvane
