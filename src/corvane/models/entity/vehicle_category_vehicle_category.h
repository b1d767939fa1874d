// One vehicle category.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct VehicleCategoryVehicleCategory final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(VehicleCategoryVehicleCategory);
};

} // namespace corvane
