#include "corvane/models/entity/vehicle_type_entity.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& VehicleTypeEntity::modelSpec() {
    static const ModelSpec spec =
        masterRootSpec("VehicleTypeEntity", &VehicleTypeEntity::vehicleType, "vehicle_type");
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleTypeEntity)

} // namespace corvane
