// The signed-in business: its profile, the home dashboard's counts and totals, and the
// account and invoice settings.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class AccountEndpoints final {
public:
    explicit AccountEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject profile(EndpointCall& call);
    platform::json::JsonObject dashboard(EndpointCall& call);
    platform::json::JsonObject accountSettings(EndpointCall& call);
    platform::json::JsonObject invoiceSettings(EndpointCall& call);
    platform::json::JsonObject updateSettings(EndpointCall& call, const char* kind);

    // The stored settings of one kind, over their defaults.
    [[nodiscard]] platform::json::JsonObject settings(qint64 owner, const char* kind);

    StandinServer& m_server;
};

} // namespace standin
