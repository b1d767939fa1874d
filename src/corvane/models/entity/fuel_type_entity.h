// The "fuel_typelist" answer: the fuel types offered in the vehicle pickers.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One fuel type.
struct FuelTypeFuelType final {
    std::optional<qint64> id;
    std::optional<QString> name;

    VELKORA_MODEL(FuelTypeFuelType);
};

struct FuelTypeEntity final {
    std::optional<qint64> status;
    std::optional<QList<FuelTypeFuelType>> fuelType;

    VELKORA_MODEL(FuelTypeEntity);
};

} // namespace corvane
