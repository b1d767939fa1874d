#include "corvane/models/entity/fetch_vehicle_name_v_name_fuel_type.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& FetchVehicleNameVNameFuelType::modelSpec() {
    static const ModelSpec spec =
        idNameRowSpec<FetchVehicleNameVNameFuelType>("FetchVehicleNameVNameFuelType");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVNameFuelType)

} // namespace corvane
