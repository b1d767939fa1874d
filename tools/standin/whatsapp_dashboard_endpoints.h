// The WhatsApp dashboard's totals ("whatsapp_dashboard_report"), computed for the signed-in
// owner from the stand-in's WhatsApp records: the templates and campaigns kept for the owner
// and the messages of its message log (its template sends and its campaigns'), each state with
// its charge, counted for the dates asked ("start_date"/"end_date", both ends included; none:
// the whole log). So the dashboard, the template list's summary and the message log count the
// same messages. A demo business's seeded templates and campaigns are made on the first look.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class WhatsAppDashboardEndpoints final {
public:
    explicit WhatsAppDashboardEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject report(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
