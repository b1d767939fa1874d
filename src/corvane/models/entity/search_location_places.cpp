#include "corvane/models/entity/search_location_places.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SearchLocationPlaces::modelSpec() {
    using M = SearchLocationPlaces;
    static const ModelSpec spec =
        ModelBuilder<M>("SearchLocationPlaces")
            .field(&M::formattedAddress, "formattedAddress", rules::anyAsText)
            .records(&M::addressComponents, "addressComponents", rules::recordListOrNull)
            .record(&M::location, "location", rules::recordOrNull)
            .record(&M::displayName, "displayName", rules::recordOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SearchLocationPlaces)

} // namespace corvane
