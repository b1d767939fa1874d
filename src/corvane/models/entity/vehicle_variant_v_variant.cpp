#include "corvane/models/entity/vehicle_variant_v_variant.h"

#include "corvane/models/entity/vehicle_master_spec.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& VehicleVariantVVariant::modelSpec() {
    using M = VehicleVariantVVariant;
    static const ModelSpec spec = ModelBuilder<M>("VehicleVariantVVariant")
                                      .field(&M::name, "name", rules::anyAsText)
                                      .field(&M::vNameId, "v_name_id", rules::numberAsInteger)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(VehicleVariantVVariant)

} // namespace corvane
