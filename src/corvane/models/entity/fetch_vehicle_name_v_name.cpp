#include "corvane/models/entity/fetch_vehicle_name_v_name.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& FetchVehicleNameVName::modelSpec() {
    using M = FetchVehicleNameVName;
    static const ModelSpec spec = ModelBuilder<M>("FetchVehicleNameVName")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::vName, "v_name", rules::anyAsText)
                                      .record(&M::vCompany, "v_company", rules::recordOrNull)
                                      .record(&M::vVariant, "v_variant", rules::recordOrNull)
                                      .record(&M::vCategory, "v_category", rules::recordOrNull)
                                      .record(&M::vType, "v_type", rules::recordOrNull)
                                      .record(&M::fuelType, "fuel_type", rules::recordOrNull)
                                      .record(&M::gearType, "gear_type", rules::recordOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(FetchVehicleNameVName)

} // namespace corvane
