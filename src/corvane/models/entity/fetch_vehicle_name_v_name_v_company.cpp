#include "corvane/models/entity/fetch_vehicle_name_v_name_v_company.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& FetchVehicleNameVNameVCompany::modelSpec() {
    static const ModelSpec spec =
        idNameRowSpec<FetchVehicleNameVNameVCompany>("FetchVehicleNameVNameVCompany");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVNameVCompany)

} // namespace corvane
