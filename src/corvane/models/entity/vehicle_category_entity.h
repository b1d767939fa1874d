// The "vehicle_categorylist" answer: the vehicle categories offered in the vehicle pickers.
#pragma once

#include "corvane/models/entity/vehicle_category_vehicle_category.h"
#include "platform/json/model.h"

namespace corvane {

struct VehicleCategoryEntity final {
    std::optional<qint64> status{};
    std::optional<QList<VehicleCategoryVehicleCategory>> vehicleCategory{};

    VELKORA_MODEL(VehicleCategoryEntity);
};

} // namespace corvane
