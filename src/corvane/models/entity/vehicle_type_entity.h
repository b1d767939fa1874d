// The "vehicle_typelist" answer: the vehicle types offered in the vehicle pickers.
#pragma once

#include "corvane/models/entity/vehicle_type_vehicle_type.h"
#include "platform/json/model.h"

namespace corvane {

struct VehicleTypeEntity final {
    std::optional<qint64> status{};
    std::optional<QList<VehicleTypeVehicleType>> vehicleType{};

    VELKORA_MODEL(VehicleTypeEntity);
};

} // namespace corvane
