// The display name of a place.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SearchLocationPlacesDisplayName final {
    std::optional<QString> text{};
    std::optional<QString> languageCode{};

    VELKORA_MODEL(SearchLocationPlacesDisplayName);
};

} // namespace corvane
