// The business's WhatsApp campaigns ("campaign_list", "whatsapp_campaign_status_update",
// "campaign_create"). A new business starts with none; a demo business with a completed, a
// running, a paused and a pending campaign. A campaign created for later waits as "pending"; one
// sent now is "completed" at once, with one message log row per customer of its audience (the
// chosen ids, else every customer of the owner).
#pragma once

#include "standin/whatsapp_template_endpoints.h"

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class WhatsAppCampaignEndpoints final {
public:
    explicit WhatsAppCampaignEndpoints(StandinServer& server)
        : m_server(server)
        , m_templates(server) {}

    void addTo(EndpointTable& table);

private:
    void ensureTables(qint64 ownerId);
    platform::json::JsonObject list(EndpointCall& call);
    platform::json::JsonObject statusUpdate(EndpointCall& call);
    platform::json::JsonObject create(EndpointCall& call);

    StandinServer& m_server;
    WhatsAppTemplateEndpoints m_templates;
};

} // namespace standin
