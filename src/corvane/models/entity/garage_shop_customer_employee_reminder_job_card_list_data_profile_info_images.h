// A photo of the business that owns a job card.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataProfileInfoImages);
};

} // namespace corvane
