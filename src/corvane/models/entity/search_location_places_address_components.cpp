#include "corvane/models/entity/search_location_places_address_components.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SearchLocationPlacesAddressComponents::modelSpec() {
    using M = SearchLocationPlacesAddressComponents;
    static const ModelSpec spec = ModelBuilder<M>("SearchLocationPlacesAddressComponents")
                                      .field(&M::longText, "longText", rules::anyAsText)
                                      .field(&M::shortText, "shortText", rules::anyAsText)
                                      .field(&M::types, "types", rules::textListOrNull)
                                      .field(&M::languageCode, "languageCode", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SearchLocationPlacesAddressComponents)

} // namespace corvane
