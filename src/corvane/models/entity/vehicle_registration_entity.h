// The answer of "vehicle_registration" and "vehicle_reg_update": the stored vehicle with its
// owner's contact fields. Unlike the vehicle list record, master-data ids are texts here.
#pragma once

#include "corvane/models/entity/vehicle_registration_vehicle.h"
#include "platform/json/model.h"

namespace corvane {

struct VehicleRegistrationEntity final {
    std::optional<QString> message{};
    std::optional<qint64> status{};
    std::optional<VehicleRegistrationVehicle> vehicle{};

    VELKORA_MODEL(VehicleRegistrationEntity);
};

} // namespace corvane
