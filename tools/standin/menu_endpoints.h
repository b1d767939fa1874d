// What the "Dashboard" menus ask of the service besides the profile: the office helpline and
// the user's own contact data ("contact_us"), and the switch between the business role and the
// customer side ("switch_to_customer").
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class MenuEndpoints final {
public:
    explicit MenuEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject contactUs(EndpointCall& call);
    platform::json::JsonObject switchToCustomer(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
