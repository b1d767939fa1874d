// One vehicle type.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct VehicleTypeVehicleType final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(VehicleTypeVehicleType);
};

} // namespace corvane
