#include "corvane/models/entity/gear_type_entity.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& GearTypeEntity::modelSpec() {
    static const ModelSpec spec =
        masterRootSpec("GearTypeEntity", &GearTypeEntity::gearType, "gear_type");
    return spec;
}
VELKORA_MODEL_DEFINE(GearTypeEntity)

} // namespace corvane
