// An image of the vehicle's owner (elements of "user_images").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageVehicleListDataUserImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(GarageVehicleListDataUserImages);
};

} // namespace corvane
