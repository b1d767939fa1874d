#include "corvane/models/entity/fetch_vehicle_name_v_name_v_variant.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& FetchVehicleNameVNameVVariant::modelSpec() {
    static const ModelSpec spec =
        idNameRowSpec<FetchVehicleNameVNameVVariant>("FetchVehicleNameVNameVVariant");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVNameVVariant)

} // namespace corvane
