#include "standin/whatsapp_dashboard_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"
#include "standin/whatsapp_campaign_endpoints.h"
#include "standin/whatsapp_template_endpoints.h"

#include <QDate>

namespace standin {

namespace {

using platform::json::JsonObject;

// A day of the request's field `key` as the log's days are written; empty when none is given.
QString dayOf(EndpointCall& call, const char* key) {
    const std::optional<QDate> day = call.fields.date(key);
    return day ? day->toString(Qt::ISODate) : QString();
}

} // namespace

void WhatsAppDashboardEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("whatsapp_dashboard_report"),
              [this](EndpointCall& call) { return report(call); });
}

JsonObject WhatsAppDashboardEndpoints::report(EndpointCall& call) {
    const qint64 owner = call.userId();
    WhatsAppCampaignEndpoints::ensureSeeded(m_server, owner);
    StandinStore& store = m_server.store();
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "WhatsApp dashboard report";
    answer["totoal_templates"] = store.number(
        QStringLiteral("SELECT count(*) FROM whatsapp_templates WHERE owner_id = ?"), {owner});
    answer["totoal_campaign"] = store.number(
        QStringLiteral("SELECT count(*) FROM whatsapp_campaigns WHERE owner_id = ?"), {owner});
    const JsonObject summary = WhatsAppTemplateEndpoints::summaryOf(
        store, owner, {.firstDay = dayOf(call, "start_date"), .lastDay = dayOf(call, "end_date")});
    // The summary's keys, but for its total, which the dashboard spells in lower case.
    for (const auto& member : summary) {
        if (member.key() == "Total")
            answer["total"] = member.value();
        else
            answer[member.key()] = member.value();
    }
    return answer;
}

} // namespace standin
