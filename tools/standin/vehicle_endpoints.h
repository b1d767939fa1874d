// A business's vehicles beyond the list and the save: deleting one, and the suggestions of the
// vehicle form (names, brands and variants the business has registered before).
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class VehicleEndpoints final {
public:
    static constexpr int kSuggestionLimit = 20;

    explicit VehicleEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject deleteVehicle(EndpointCall& call);
    platform::json::JsonObject nameSuggestions(EndpointCall& call);
    platform::json::JsonObject companySuggestions(EndpointCall& call);
    platform::json::JsonObject variantSuggestions(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
