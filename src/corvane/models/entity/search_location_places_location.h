// The position of a place in degrees.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SearchLocationPlacesLocation final {
    std::optional<double> latitude{};
    std::optional<double> longitude{};

    VELKORA_MODEL(SearchLocationPlacesLocation);
};

} // namespace corvane
