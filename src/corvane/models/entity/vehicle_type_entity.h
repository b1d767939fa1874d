// The "vehicle_typelist" answer: the vehicle types offered in the vehicle pickers.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One vehicle type.
struct VehicleTypeVehicleType final {
    std::optional<qint64> id;
    std::optional<QString> name;

    VELKORA_MODEL(VehicleTypeVehicleType);
};

struct VehicleTypeEntity final {
    std::optional<qint64> status;
    std::optional<QList<VehicleTypeVehicleType>> vehicleType;

    VELKORA_MODEL(VehicleTypeEntity);
};

} // namespace corvane
