// The "fuel_typelist" answer: the fuel types offered in the vehicle pickers.
#pragma once

#include "corvane/models/entity/fuel_type_fuel_type.h"
#include "platform/json/model.h"

namespace corvane {

struct FuelTypeEntity final {
    std::optional<qint64> status{};
    std::optional<QList<FuelTypeFuelType>> fuelType{};

    VELKORA_MODEL(FuelTypeEntity);
};

} // namespace corvane
