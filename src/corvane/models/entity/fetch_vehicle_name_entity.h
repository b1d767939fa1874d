// The "vehicle_name_suggestion" answer: vehicle names suggested while a name is typed, each
// with the master data that belongs to that vehicle.
#pragma once

#include "corvane/models/entity/fetch_vehicle_name_v_name.h"
#include "platform/json/model.h"

namespace corvane {

struct FetchVehicleNameEntity final {
    std::optional<qint64> status{};
    std::optional<QList<FetchVehicleNameVName>> vName{};

    VELKORA_MODEL(FetchVehicleNameEntity);
};

} // namespace corvane
