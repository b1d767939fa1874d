// What the customer's booking form asks of the businesses: the garages and shops it may book
// with ("user_garage_list"), with their category, address, owner, reviews and, when the
// customer's position is sent, the distance to each in kilometres (nearest first).
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class CustomerBookingEndpoints final {
public:
    static constexpr int kPageSize = 10;

    explicit CustomerBookingEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject businesses(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
