// The "vehicle_colorlist" answer: the vehicle colours offered in the vehicle pickers.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One vehicle colour.
struct VehicleColorVehicleColor final {
    std::optional<qint64> id;
    std::optional<QString> name;

    VELKORA_MODEL(VehicleColorVehicleColor);
};

struct VehicleColorEntity final {
    std::optional<qint64> status;
    std::optional<QList<VehicleColorVehicleColor>> vehicleColor;

    VELKORA_MODEL(VehicleColorEntity);
};

} // namespace corvane
