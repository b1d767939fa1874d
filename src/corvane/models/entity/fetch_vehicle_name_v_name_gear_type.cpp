#include "corvane/models/entity/fetch_vehicle_name_v_name_gear_type.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& FetchVehicleNameVNameGearType::modelSpec() {
    static const ModelSpec spec =
        idNameRowSpec<FetchVehicleNameVNameGearType>("FetchVehicleNameVNameGearType");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVNameGearType)

} // namespace corvane
