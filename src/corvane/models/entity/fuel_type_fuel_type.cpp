#include "corvane/models/entity/fuel_type_fuel_type.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& FuelTypeFuelType::modelSpec() {
    static const ModelSpec spec = idNameRowSpec<FuelTypeFuelType>("FuelTypeFuelType");
    return spec;
}
VELKORA_MODEL_DEFINE(FuelTypeFuelType)

} // namespace corvane
