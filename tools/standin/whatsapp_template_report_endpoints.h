// The delivery report of a template or a campaign ("whatsapp_template_campaign_user_report_list")
// and its refresh ("whatsapp_template_user_sync_status"), read from the owner's message log:
// one row per message a campaign sent, or per message the template was sent with on its own
// (not in a campaign), the totals with their charges (a failed message costs nothing). A
// refresh moves each of those messages one step on its way: sent to delivered, delivered to
// read.
#pragma once

namespace standin {

class EndpointTable;
class StandinServer;

class WhatsAppTemplateReportEndpoints final {
public:
    WhatsAppTemplateReportEndpoints() = delete;
    static void addTo(EndpointTable& table, StandinServer& server);
};

} // namespace standin
