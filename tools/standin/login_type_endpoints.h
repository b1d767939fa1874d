// The signed-in user's role as the business shells and homes read it again after sign-in
// ("user_login_type": the account's login type, with status 1).
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class LoginTypeEndpoints final {
public:
    explicit LoginTypeEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject loginType(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
