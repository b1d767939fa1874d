#include "corvane/models/entity/privacy_policy_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& PrivacyPolicyEntity::modelSpec() {
    using M = PrivacyPolicyEntity;
    static const ModelSpec spec = ModelBuilder<M>("PrivacyPolicyEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .record(&M::data, "data", rules::recordOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(PrivacyPolicyEntity)

} // namespace corvane
