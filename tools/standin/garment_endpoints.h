// The laundry garment catalogue of the signed-in business (list, create, update; a picture may
// come with create or update), and the service type, fabric type and colour lists its garment
// form picks from.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class GarmentEndpoints final {
public:
    explicit GarmentEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    void ensureTables();
    platform::json::JsonObject list(EndpointCall& call);
    // Creates a garment, or with `update` changes the fields sent of one of the business's own.
    platform::json::JsonObject save(EndpointCall& call, bool update);

    StandinServer& m_server;
};

} // namespace standin
