#include "corvane/models/entity/telecaller_status_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& TelecallerStatusEntity::modelSpec() {
    using M = TelecallerStatusEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("TelecallerStatusEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .records(&M::telecallerCallStatus, "telecaller_call_status", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(TelecallerStatusEntity)

} // namespace corvane
