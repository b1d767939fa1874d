#include "corvane/models/entity/vehicle_category_entity.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& VehicleCategoryEntity::modelSpec() {
    static const ModelSpec spec = masterRootSpec(
        "VehicleCategoryEntity", &VehicleCategoryEntity::vehicleCategory, "vehicle_category");
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleCategoryEntity)

} // namespace corvane
