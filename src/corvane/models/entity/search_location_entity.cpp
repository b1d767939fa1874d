#include "corvane/models/entity/search_location_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SearchLocationEntity::modelSpec() {
    using M = SearchLocationEntity;
    static const ModelSpec spec = ModelBuilder<M>("SearchLocationEntity")
                                      .records(&M::places, "places", rules::recordListOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SearchLocationEntity)

} // namespace corvane
