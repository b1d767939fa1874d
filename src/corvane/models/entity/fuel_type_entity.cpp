#include "corvane/models/entity/fuel_type_entity.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& FuelTypeEntity::modelSpec() {
    static const ModelSpec spec =
        masterRootSpec("FuelTypeEntity", &FuelTypeEntity::fuelType, "fuel_type");
    return spec;
}
VELKORA_MODEL_DEFINE(FuelTypeEntity)

} // namespace corvane
