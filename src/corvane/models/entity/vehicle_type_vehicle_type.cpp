#include "corvane/models/entity/vehicle_type_vehicle_type.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& VehicleTypeVehicleType::modelSpec() {
    static const ModelSpec spec = idNameRowSpec<VehicleTypeVehicleType>("VehicleTypeVehicleType");
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleTypeVehicleType)

} // namespace corvane
