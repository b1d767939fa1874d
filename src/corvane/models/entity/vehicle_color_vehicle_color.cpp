#include "corvane/models/entity/vehicle_color_vehicle_color.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& VehicleColorVehicleColor::modelSpec() {
    static const ModelSpec spec =
        idNameRowSpec<VehicleColorVehicleColor>("VehicleColorVehicleColor");
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleColorVehicleColor)

} // namespace corvane
