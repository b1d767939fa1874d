// The fuel type of a suggested vehicle name (under "fuel_type").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct FetchVehicleNameVNameFuelType final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(FetchVehicleNameVNameFuelType);
};

} // namespace corvane
