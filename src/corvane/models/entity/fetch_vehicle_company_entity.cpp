#include "corvane/models/entity/fetch_vehicle_company_entity.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& FetchVehicleCompanyEntity::modelSpec() {
    static const ModelSpec spec =
        masterRootSpec("FetchVehicleCompanyEntity", &FetchVehicleCompanyEntity::company, "company");
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleCompanyEntity)

} // namespace corvane
