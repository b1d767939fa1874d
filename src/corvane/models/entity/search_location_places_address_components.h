// One part of a place's address with its kinds ("locality", "country", ...). A component built with
// no values is the fallback when no component has a wanted kind.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct SearchLocationPlacesAddressComponents final {
    std::optional<QString> longText{};
    std::optional<QString> shortText{};
    std::optional<QList<QString>> types{};
    std::optional<QString> languageCode{};

    VELKORA_MODEL(SearchLocationPlacesAddressComponents);
};

} // namespace corvane
