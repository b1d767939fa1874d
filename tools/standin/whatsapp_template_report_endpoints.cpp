#include "standin/whatsapp_template_report_endpoints.h"

#include "platform/json/text_forms.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"
#include "standin/whatsapp_campaign_endpoints.h"
#include "standin/whatsapp_template_endpoints.h"

#include <QDateTime>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

Json text(const QString& value) {
    return Json(value.toStdString());
}

// The messages whose report is asked for: a campaign's own for a campaign id, else the sends of
// the template itself (a campaign's messages are in the campaign's report); none when neither
// is known.
std::optional<WhatsAppTemplateEndpoints::LogScope> reportedScope(StandinServer& server,
                                                                 EndpointCall& call) {
    StandinStore& store = server.store();
    WhatsAppCampaignEndpoints::ensureSeeded(server, call.userId());
    if (const std::optional<qint64> campaignId = call.fields.integer("campaign_id")) {
        if (!store.row(QStringLiteral("SELECT id FROM whatsapp_campaigns WHERE id = ? AND"
                                      " owner_id = ?"),
                       {*campaignId, call.userId()}))
            return std::nullopt;
        return WhatsAppTemplateEndpoints::LogScope{.campaignId = *campaignId};
    }
    if (const std::optional<qint64> templateId = call.fields.integer("template_id")) {
        WhatsAppTemplateEndpoints templates(server);
        const std::optional<JsonObject> record =
            templates.storedTemplate(call.userId(), *templateId);
        if (!record)
            return std::nullopt;
        // Every save names its template; a record without a name has no messages to show.
        const Json* name = record->if_contains("template_name");
        if (name == nullptr || !name->is_string() || name->get_string().empty())
            return std::nullopt;
        return WhatsAppTemplateEndpoints::LogScope{.templateName = platform::json::anyAsText(*name),
                                                   .outsideCampaigns = true};
    }
    return std::nullopt;
}

// The condition on the message log that picks the messages of `scope`, with its values.
QString whereOf(const WhatsAppTemplateEndpoints::LogScope& scope, qint64 owner,
                QVariantList& values) {
    values = {owner};
    if (scope.campaignId) {
        values << *scope.campaignId;
        return QStringLiteral("owner_id = ? AND type = 'outgoing' AND campaign_id = ?");
    }
    values << scope.templateName;
    return QStringLiteral("owner_id = ? AND type = 'outgoing' AND template_name = ? AND"
                          " campaign_id IS NULL");
}

JsonObject report(StandinServer& server, EndpointCall& call) {
    const std::optional<WhatsAppTemplateEndpoints::LogScope> scope = reportedScope(server, call);
    if (!scope)
        throw RequestRefused(QStringLiteral("Template or campaign not found"));
    QVariantList values;
    const QString where = whereOf(*scope, call.userId(), values);
    JsonArray rows;
    for (const QVariantMap& row : server.store().rows(
             QStringLiteral("SELECT id, send_number, customer_name, status, created_at FROM"
                            " whatsapp_message_logs WHERE %1 ORDER BY id")
                 .arg(where),
             values)) {
        const QString status = row.value(QStringLiteral("status")).toString();
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        JsonObject item;
        item["id"] = id;
        item["username"] = text(row.value(QStringLiteral("customer_name")).toString());
        item["phone_number"] =
            text(QLatin1Char('+') + row.value(QStringLiteral("send_number")).toString());
        item["status"] = text(status);
        item["error_info"] = text(status.toLower() == QLatin1String("failed")
                                      ? QStringLiteral("Message undeliverable")
                                      : QString());
        item["last_updated"] = text(row.value(QStringLiteral("created_at")).toString());
        item["wamid"] = text(QStringLiteral("wamid.standin.%1").arg(id));
        rows.push_back(std::move(item));
    }
    JsonObject answer;
    answer["success"] = 1;
    answer["message"] = "Report";
    answer["total_page"] = 1;
    answer["summary"] = WhatsAppTemplateEndpoints::summaryOf(server.store(), call.userId(), *scope);
    answer["data"] = std::move(rows);
    return answer;
}

JsonObject sync(StandinServer& server, EndpointCall& call) {
    const std::optional<WhatsAppTemplateEndpoints::LogScope> scope = reportedScope(server, call);
    if (!scope)
        throw RequestRefused(QStringLiteral("Template or campaign not found"));
    StandinStore& store = server.store();
    QVariantList values;
    const QString where = whereOf(*scope, call.userId(), values);
    // One step each: read first, so a delivered message does not go on to read at once.
    store.exec(QStringLiteral("UPDATE whatsapp_message_logs SET status = 'read' WHERE %1 AND"
                              " lower(status) = 'delivered'")
                   .arg(where),
               values);
    store.exec(QStringLiteral("UPDATE whatsapp_message_logs SET status = 'delivered' WHERE %1"
                              " AND lower(status) = 'sent'")
                   .arg(where),
               values);
    JsonObject answer;
    answer["status"] = 1;
    answer["success"] = 1;
    answer["message"] = "Delivery status synced";
    return answer;
}

} // namespace

void WhatsAppTemplateReportEndpoints::addTo(EndpointTable& table, StandinServer& server) {
    table.add(QStringLiteral("whatsapp_template_campaign_user_report_list"),
              [&server](EndpointCall& call) { return report(server, call); });
    table.add(QStringLiteral("whatsapp_template_user_sync_status"),
              [&server](EndpointCall& call) { return sync(server, call); });
}

} // namespace standin
