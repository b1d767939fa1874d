#include "corvane/models/entity/fetch_vehicle_company_company.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& FetchVehicleCompanyCompany::modelSpec() {
    using M = FetchVehicleCompanyCompany;
    static const ModelSpec spec = ModelBuilder<M>("FetchVehicleCompanyCompany")
                                      .field(&M::name, "name", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleCompanyCompany)

} // namespace corvane
