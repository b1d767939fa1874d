#include "corvane/models/entity/vehicle_color_entity.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& VehicleColorEntity::modelSpec() {
    static const ModelSpec spec =
        masterRootSpec("VehicleColorEntity", &VehicleColorEntity::vehicleColor, "vehicle_color");
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleColorEntity)

} // namespace corvane
