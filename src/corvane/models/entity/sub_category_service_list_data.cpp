#include "corvane/models/entity/sub_category_service_list_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SubCategoryServiceListData::modelSpec() {
    using M = SubCategoryServiceListData;
    static const ModelSpec spec = ModelBuilder<M>("SubCategoryServiceListData")
                                      .field(&M::id, "id", rules::parsedInteger)
                                      .field(&M::name, "name", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SubCategoryServiceListData)

} // namespace corvane
