#include "corvane/models/entity/work_type_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& WorkTypeListEntity::modelSpec() {
    using M = WorkTypeListEntity;
    static const ModelSpec spec = ModelBuilder<M>("WorkTypeListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(WorkTypeListEntity)

} // namespace corvane
