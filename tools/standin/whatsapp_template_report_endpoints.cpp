#include "standin/whatsapp_template_report_endpoints.h"

#include "platform/json/text_forms.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"
#include "standin/whatsapp_template_endpoints.h"

#include <QDateTime>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

// What one message costs, in paise (as the template list's totals count it).
constexpr qint64 kChargePaise = 35;

Json text(const QString& value) {
    return Json(value.toStdString());
}

QString paiseText(qint64 paise) {
    return QStringLiteral("%1.%2").arg(paise / 100).arg(paise % 100, 2, 10, QLatin1Char('0'));
}

// The template name whose messages make the report: the campaign's template for a campaign
// id, else the template's own name; none when neither is known.
std::optional<QString> reportedTemplate(StandinServer& server, EndpointCall& call) {
    StandinStore& store = server.store();
    if (const std::optional<qint64> campaignId = call.fields.integer("campaign_id")) {
        const auto row = store.row(QStringLiteral("SELECT template_name FROM whatsapp_campaigns"
                                                  " WHERE id = ? AND owner_id = ?"),
                                   {*campaignId, call.userId()});
        if (!row)
            return std::nullopt;
        return row->value(QStringLiteral("template_name")).toString();
    }
    if (const std::optional<qint64> templateId = call.fields.integer("template_id")) {
        WhatsAppTemplateEndpoints templates(server);
        const std::optional<JsonObject> record =
            templates.storedTemplate(call.userId(), *templateId);
        if (!record)
            return std::nullopt;
        const Json* name = record->if_contains("template_name");
        return name != nullptr && name->is_string() ? platform::json::anyAsText(*name) : QString();
    }
    return std::nullopt;
}

JsonObject report(StandinServer& server, EndpointCall& call) {
    WhatsAppTemplateEndpoints::ensureLogTable(server.store());
    const std::optional<QString> name = reportedTemplate(server, call);
    if (!name)
        throw RequestRefused(QStringLiteral("Template or campaign not found"));
    JsonArray rows;
    QHash<QString, qint64> counts;
    for (const QVariantMap& row : server.store().rows(
             QStringLiteral("SELECT id, send_number, customer_name, status, created_at FROM"
                            " whatsapp_message_logs WHERE owner_id = ? AND template_name = ?"
                            " AND type = 'outgoing' ORDER BY id"),
             {call.userId(), *name})) {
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
        counts[status.toLower()] += 1;
    }
    JsonObject summary;
    qint64 total = 0;
    for (const char* state : {"sent", "delivered", "read", "failed", "pending"}) {
        const qint64 count = counts.value(QString::fromLatin1(state));
        total += count;
        summary[state] = count;
        summary[std::string(state) + "_charge"] = text(paiseText(count * kChargePaise));
    }
    summary["Total"] = total;
    summary["total_charge"] = text(paiseText(total * kChargePaise));
    JsonObject answer;
    answer["success"] = 1;
    answer["message"] = "Report";
    answer["total_page"] = 1;
    answer["summary"] = std::move(summary);
    answer["data"] = std::move(rows);
    return answer;
}

JsonObject sync(StandinServer& server, EndpointCall& call) {
    WhatsAppTemplateEndpoints::ensureLogTable(server.store());
    const std::optional<QString> name = reportedTemplate(server, call);
    if (!name)
        throw RequestRefused(QStringLiteral("Template or campaign not found"));
    StandinStore& store = server.store();
    // One step each: read first, so a delivered message does not go on to read at once.
    store.exec(QStringLiteral("UPDATE whatsapp_message_logs SET status = 'read' WHERE owner_id = ?"
                              " AND template_name = ? AND lower(status) = 'delivered'"),
               {call.userId(), *name});
    store.exec(QStringLiteral("UPDATE whatsapp_message_logs SET status = 'delivered' WHERE"
                              " owner_id = ? AND template_name = ? AND lower(status) = 'sent'"),
               {call.userId(), *name});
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
