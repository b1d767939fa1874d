#include "corvane/models/entity/login_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& LoginEntity::modelSpec() {
    using M = LoginEntity;
    static const ModelSpec spec = ModelBuilder<M>("LoginEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .field(&M::userId, "user_id", rules::numberAsInteger)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(LoginEntity)

} // namespace corvane
