// The WhatsApp dashboard's totals ("whatsapp_dashboard_report"), computed for the signed-in
// owner from the stand-in's WhatsApp records: the templates and campaigns kept for the owner
// (where those tables exist) and the messages the business sent, each with its delivery state
// and charge, counted for the dates asked ("start_date"/"end_date", both ends included; none:
// the whole history). A demo business starts with a seeded month of messages; a new
// business with none.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class WhatsAppDashboardEndpoints final {
public:
    // What the seeded month holds for each state (per owner), and a message's charge in paise.
    static constexpr int kSeededMessages = 30;
    static constexpr qint64 kChargePaise = 88;

    explicit WhatsAppDashboardEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    void ensureSeeded(qint64 ownerId);
    platform::json::JsonObject report(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
