// One vehicle colour.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct VehicleColorVehicleColor final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(VehicleColorVehicleColor);
};

} // namespace corvane
