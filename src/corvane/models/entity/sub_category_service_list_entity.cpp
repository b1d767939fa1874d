#include "corvane/models/entity/sub_category_service_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SubCategoryServiceListEntity::modelSpec() {
    using M = SubCategoryServiceListEntity;
    static const ModelSpec spec = ModelBuilder<M>("SubCategoryServiceListEntity")
                                      .field(&M::status, "status", rules::parsedInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SubCategoryServiceListEntity)

} // namespace corvane
