// The message text a card's WhatsApp action sends ("direct_whatsapp_send_message"): the service
// words it from the record (a customer's inquiry, a job card's status or its due amount) and the
// app sends it through the business's linked WhatsApp account.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class CardMessageEndpoints final {
public:
    explicit CardMessageEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject compose(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
