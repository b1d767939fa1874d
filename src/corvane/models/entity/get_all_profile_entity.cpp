#include "corvane/models/entity/get_all_profile_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GetAllProfileEntity::modelSpec() {
    using M = GetAllProfileEntity;
    static const ModelSpec spec = ModelBuilder<M>("GetAllProfileEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .record(&M::profile, "profile", rules::recordOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GetAllProfileEntity)

} // namespace corvane
