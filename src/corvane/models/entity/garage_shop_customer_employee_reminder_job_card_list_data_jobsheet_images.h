// A photo of a job card (an element of "jobsheet_image").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages final {
    std::optional<qint64> id{};
    std::optional<QString> status{};
    std::optional<QString> imageUrl{};
    std::optional<QString> createdAt{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages);
};

} // namespace corvane
