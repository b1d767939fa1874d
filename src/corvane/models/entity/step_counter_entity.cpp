#include "corvane/models/entity/step_counter_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& StepCounterEntity::modelSpec() {
    using M = StepCounterEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("StepCounterEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::registrationStep, "registration_step", rules::anyAsText)
            .field(&M::message, "message", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(StepCounterEntity)

} // namespace corvane
