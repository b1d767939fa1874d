// A picture of the job card's customer.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataShopcustomerUserImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataShopcustomerUserImages);
};

} // namespace corvane
