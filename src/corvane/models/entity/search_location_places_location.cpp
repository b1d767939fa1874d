#include "corvane/models/entity/search_location_places_location.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SearchLocationPlacesLocation::modelSpec() {
    using M = SearchLocationPlacesLocation;
    static const ModelSpec spec = ModelBuilder<M>("SearchLocationPlacesLocation")
                                      .field(&M::latitude, "latitude", rules::numberAsDecimal)
                                      .field(&M::longitude, "longitude", rules::numberAsDecimal)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SearchLocationPlacesLocation)

} // namespace corvane
