// An upcoming expiry of one of the vehicle's documents, as the job card's reminder shows
// it: the document, its date and the days left, all as text.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataUpcomingExpiryStatus final {
    std::optional<QString> type{};
    std::optional<QString> date{};
    std::optional<QString> days{};
    std::optional<QString> status{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataUpcomingExpiryStatus);
};

} // namespace corvane
