// The signed-in user's notifications: the user's own and the administrators', each list with
// its read marks, marked one at a time or all at once.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class NotificationEndpoints final {
public:
    explicit NotificationEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject list(EndpointCall& call, bool fromAdmin);
    platform::json::JsonObject markRead(EndpointCall& call);
    platform::json::JsonObject markAllRead(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
