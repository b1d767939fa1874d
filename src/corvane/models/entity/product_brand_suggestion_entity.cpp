#include "corvane/models/entity/product_brand_suggestion_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ProductBrandSuggestionEntity::modelSpec() {
    using M = ProductBrandSuggestionEntity;
    static const ModelSpec spec = ModelBuilder<M>("ProductBrandSuggestionEntity")
                                      .field(&M::status, "status", rules::integerOrNull)
                                      .records(&M::brand, "brand", rules::recordListOrNull)
                                      .omitWhenNull()
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ProductBrandSuggestionEntity)

} // namespace corvane
