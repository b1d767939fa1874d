#include "corvane/models/entity/vehicle_variant_entity.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& VehicleVariantEntity::modelSpec() {
    static const ModelSpec spec = masterRootSpec(
        "VehicleVariantEntity", &VehicleVariantEntity::vVariant, {"v_variant", "v_model"});
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleVariantEntity)

} // namespace corvane
