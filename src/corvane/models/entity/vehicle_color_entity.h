// The "vehicle_colorlist" answer: the vehicle colours offered in the vehicle pickers.
#pragma once

#include "corvane/models/entity/vehicle_color_vehicle_color.h"
#include "platform/json/model.h"

namespace corvane {

struct VehicleColorEntity final {
    std::optional<qint64> status{};
    std::optional<QList<VehicleColorVehicleColor>> vehicleColor{};

    VELKORA_MODEL(VehicleColorEntity);
};

} // namespace corvane
