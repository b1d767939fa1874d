// What the customer form needs besides the customer rows: the registration types of a party (a
// fixed list) and the deletion of a customer that no job card points to. The account groups are
// AccountGroupEndpoints'.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class CustomerBookEndpoints final {
public:
    explicit CustomerBookEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    // The business profile settings the list screens read (the import switches).
    static platform::json::JsonObject profileSettings(EndpointCall& call);
    static platform::json::JsonObject registrationTypes(EndpointCall& call);
    platform::json::JsonObject deleteCustomer(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
