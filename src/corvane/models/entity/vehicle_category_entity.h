// The "vehicle_categorylist" answer: the vehicle categories offered in the vehicle pickers.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One vehicle category.
struct VehicleCategoryVehicleCategory final {
    std::optional<qint64> id;
    std::optional<QString> name;

    VELKORA_MODEL(VehicleCategoryVehicleCategory);
};

struct VehicleCategoryEntity final {
    std::optional<qint64> status;
    std::optional<QList<VehicleCategoryVehicleCategory>> vehicleCategory;

    VELKORA_MODEL(VehicleCategoryEntity);
};

} // namespace corvane
