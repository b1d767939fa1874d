#include "corvane/models/entity/search_location_places_display_name.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SearchLocationPlacesDisplayName::modelSpec() {
    using M = SearchLocationPlacesDisplayName;
    static const ModelSpec spec = ModelBuilder<M>("SearchLocationPlacesDisplayName")
                                      .field(&M::text, "text", rules::anyAsText)
                                      .field(&M::languageCode, "languageCode", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SearchLocationPlacesDisplayName)

} // namespace corvane
