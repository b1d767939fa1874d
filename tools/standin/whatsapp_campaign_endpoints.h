// The business's WhatsApp campaigns ("campaign_list", "whatsapp_campaign_status_update",
// "campaign_create"). A new business starts with none; a demo business with a completed, a
// running, a paused and a pending campaign, whose messages so far are in the message log. A
// campaign created for later waits as "pending"; one sent now is "completed" at once, with one
// message log row per customer of its audience (the chosen ids, else every customer of the
// owner). A campaign's sent and failed totals, and the list's summary, count its logged
// messages.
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

    // Creates the tables and seeds a demo business's campaigns and their messages, once.
    static void ensureSeeded(StandinServer& server, qint64 ownerId);
    // Brings the message log of the database opened up to date (the server's start): a log an
    // older stand-in wrote gets its campaign column, each campaign it sent at once is linked to
    // the messages it logged then (its owner's, of its template, at its time), and a campaign
    // still without messages (one seeded before the seeds logged theirs) gets those its stored
    // totals count. So the campaigns keep their totals.
    static void upgradeLog(StandinServer& server);

private:
    void ensureTables(qint64 ownerId) { ensureSeeded(m_server, ownerId); }
    platform::json::JsonObject list(EndpointCall& call);
    platform::json::JsonObject statusUpdate(EndpointCall& call);
    platform::json::JsonObject create(EndpointCall& call);

    StandinServer& m_server;
    WhatsAppTemplateEndpoints m_templates;
};

} // namespace standin
