// The places text search that the app's location screen asks, for trying the app without an
// outside places service: POST "/places/v1/places:searchText" with {"textQuery": ...} and a key
// in "X-Goog-Api-Key" (any key; none is refused with 403). It searches a list of Indian cities
// by city or state name (a text naming India gives them all, largest first) and answers the
// places with their display name, formatted address, position and address components
// (locality, district, state, country).
#pragma once

#include "platform/json/json.h"

#include <QString>

class QHttpServerRequest;
class QHttpServerResponder;

namespace standin {

class PlacesEndpoints final {
public:
    // What scripts/run gives the app as the places service's address, after the stand-in's own.
    static constexpr const char* kPathPrefix = "/places";

    [[nodiscard]] static bool isPlacesPath(const QString& path);
    static void serve(const QHttpServerRequest& request, QHttpServerResponder& responder);
    // The answer to a text query: {"places": [...]}, or {} when nothing matches.
    [[nodiscard]] static platform::json::JsonObject search(const QString& query);
};

} // namespace standin
