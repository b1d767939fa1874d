// One place of a text search: formatted address, address components, position and display name.
#pragma once

#include "corvane/models/entity/search_location_places_address_components.h"
#include "corvane/models/entity/search_location_places_display_name.h"
#include "corvane/models/entity/search_location_places_location.h"
#include "platform/json/model.h"

namespace corvane {

struct SearchLocationPlaces final {
    std::optional<QString> formattedAddress{};
    std::optional<QList<SearchLocationPlacesAddressComponents>> addressComponents{};
    std::optional<SearchLocationPlacesLocation> location{};
    std::optional<SearchLocationPlacesDisplayName> displayName{};

    VELKORA_MODEL(SearchLocationPlaces);
};

} // namespace corvane
