#include "corvane/models/entity/status_update_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& StatusUpdateEntity::modelSpec() {
    using M = StatusUpdateEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("StatusUpdateEntity")
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::status, "status", rules::numberAsInteger)
            .record(&M::garageJobsheet, "garage_jobsheet", rules::recordOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(StatusUpdateEntity)

} // namespace corvane
