#include "corvane/models/entity/gear_type_gear_type.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

using platform::json::ModelSpec;

const ModelSpec& GearTypeGearType::modelSpec() {
    static const ModelSpec spec = idNameRowSpec<GearTypeGearType>("GearTypeGearType");
    return spec;
}
VELKORA_MODEL_DEFINE(GearTypeGearType)

} // namespace corvane
