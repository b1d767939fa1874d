#include "corvane/models/entity/tag_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& TagData::modelSpec() {
    using M = TagData;
    static const ModelSpec spec = ModelBuilder<M>("TagData")
                                      .field(&M::id, "id", rules::tolerantInteger)
                                      .field(&M::name, "name", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(TagData)

} // namespace corvane
