#include "corvane/models/entity/fetch_vehicle_name_entity.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& FetchVehicleNameEntity::modelSpec() {
    static const ModelSpec spec =
        masterRootSpec("FetchVehicleNameEntity", &FetchVehicleNameEntity::vName, "v_name");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameEntity)

} // namespace corvane
