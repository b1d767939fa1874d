#include "corvane/models/entity/fetch_vehicle_name_v_name_v_category.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& FetchVehicleNameVNameVCategory::modelSpec() {
    static const ModelSpec spec =
        idNameRowSpec<FetchVehicleNameVNameVCategory>("FetchVehicleNameVNameVCategory");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVNameVCategory)

} // namespace corvane
