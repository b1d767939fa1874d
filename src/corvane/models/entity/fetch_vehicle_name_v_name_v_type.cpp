#include "corvane/models/entity/fetch_vehicle_name_v_name_v_type.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& FetchVehicleNameVNameVType::modelSpec() {
    static const ModelSpec spec =
        idNameRowSpec<FetchVehicleNameVNameVType>("FetchVehicleNameVNameVType");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVNameVType)

} // namespace corvane
