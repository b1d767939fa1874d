// The places web service's answer to a text search: the matching places, null when nothing matched.
#pragma once

#include "corvane/models/entity/search_location_places.h"
#include "platform/json/model.h"

namespace corvane {

struct SearchLocationEntity final {
    std::optional<QList<SearchLocationPlaces>> places{};

    VELKORA_MODEL(SearchLocationEntity);
};

} // namespace corvane
