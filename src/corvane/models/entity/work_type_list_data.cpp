#include "corvane/models/entity/work_type_list_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& WorkTypeListData::modelSpec() {
    using M = WorkTypeListData;
    static const ModelSpec spec = ModelBuilder<M>("WorkTypeListData")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::name, "name", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(WorkTypeListData)

} // namespace corvane
