#include "standin/voucher_number_endpoints.h"

#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

const char* const kKind = "voucher_numbers";
const char* const kFlagKeys[] = {"show_prefix",         "show_year",
                                 "show_voucher_number", "show_document_number_date",
                                 "cheque_number",       "cheque_date"};

JsonObject extra(qint64 id, qint64 owner, const char* type, const char* prefix) {
    JsonObject record;
    record["id"] = id;
    record["profile_id"] = owner;
    record["voucher_type"] = type;
    record["prefix"] = prefix;
    record["start_number"] = 1;
    record["last_number"] = 0;
    record["show_prefix"] = "on";
    record["show_year"] = "off";
    record["show_voucher_number"] = "on";
    record["show_voucher_number_lable"] = "Voucher Number";
    record["show_voucher_number_editable"] = true;
    record["show_document_number_date"] = "off";
    return record;
}

} // namespace

void VoucherNumberEndpoints::addTo(EndpointTable& table) {
    if (const EndpointTable::Endpoint* list =
            table.find(QStringLiteral("voucher_number_setting_list")))
        m_defaults = list->handler;
    table.add(QStringLiteral("voucher_number_setting_list"), [this](EndpointCall& call) {
        JsonObject answer = StandinServer::envelope(1, QStringLiteral("Voucher number settings"));
        answer["voucher_number_settings"] = records(call);
        return answer;
    });
    table.add(QStringLiteral("voucher_number_setting_update"),
              [this](EndpointCall& c) { return update(c); });
}

JsonObject VoucherNumberEndpoints::stored(qint64 owner) {
    const auto row = m_server.store().row(
        QStringLiteral("SELECT json FROM settings WHERE owner_id = ? AND kind = ?"),
        {owner, QString::fromLatin1(kKind)});
    if (row) {
        const auto parsed = platform::json::tryParseJson(
            row->value(QStringLiteral("json")).toString().toStdString());
        if (parsed && parsed->is_object())
            return parsed->get_object();
    }
    return {};
}

JsonArray VoucherNumberEndpoints::records(EndpointCall& call) {
    JsonArray out;
    if (m_defaults) {
        const JsonObject base = m_defaults(call);
        if (const Json* list = base.if_contains("voucher_number_settings");
            list && list->is_array())
            out = list->get_array();
    }
    qint64 nextId = 1;
    for (Json& value : out) {
        JsonObject& record = value.as_object();
        nextId = std::max(nextId, record.at("id").to_number<qint64>() + 1);
        const std::string_view type = record.at("voucher_type").as_string();
        if (type == "bank_voucher") {
            // The bank voucher's record has no cheque fields: the page shows the two switches
            // off and sends them as "off".
            record.erase("cheque_number");
            record.erase("cheque_date");
        } else if (type == "journal_voucher") {
            record["show_year"] = "disable";
        }
    }
    out.push_back(extra(nextId, call.userId(), "gst_expenses", "GX"));
    out.push_back(extra(nextId + 1, call.userId(), "inquiry_reference_no", "INQ"));
    const JsonObject changes = stored(call.userId());
    for (Json& value : out) {
        JsonObject& record = value.as_object();
        const std::string key = std::to_string(record.at("id").to_number<qint64>());
        if (const Json* change = changes.if_contains(key); change && change->is_object())
            for (const auto& member : change->get_object())
                record[member.key()] = member.value();
    }
    return out;
}

JsonObject VoucherNumberEndpoints::update(EndpointCall& call) {
    const QString idText = call.fields.text("voucher_number_setting_id").trimmed();
    bool ok = false;
    const qint64 id = idText.toLongLong(&ok);
    JsonArray list = records(call);
    const JsonObject* found = nullptr;
    for (const Json& value : list)
        if (ok && value.as_object().at("id").to_number<qint64>() == id)
            found = &value.as_object();
    if (found == nullptr)
        return StandinServer::envelope(0, QStringLiteral("Voucher number setting not found"));
    bool startOk = false;
    const qint64 start = call.fields.text("start_number").trimmed().toLongLong(&startOk);
    if (!startOk || start < 1)
        return StandinServer::envelope(0, QStringLiteral("Start number must be 1 or more"));
    JsonObject change;
    change["prefix"] = platform::json::toJsonString(call.fields.text("prefix").trimmed());
    change["start_number"] = start;
    for (const char* key : kFlagKeys) {
        const QString value = call.fields.text(key).trimmed();
        if (value != QLatin1String("on") && value != QLatin1String("off") &&
            value != QLatin1String("disable"))
            return StandinServer::envelope(
                0,
                QStringLiteral("\"%1\" must be on, off or disable").arg(QString::fromLatin1(key)));
        // A locked part stays locked whatever is sent.
        const Json* was = found->if_contains(key);
        const bool locked = was && was->is_string() && was->as_string() == "disable";
        change[key] = locked ? Json("disable") : platform::json::toJsonString(value);
    }
    JsonObject changes = stored(call.userId());
    changes[std::to_string(id)] = std::move(change);
    m_server.store().exec(
        QStringLiteral("INSERT OR REPLACE INTO settings (owner_id, kind, json) VALUES (?, ?, ?)"),
        {call.userId(), QString::fromLatin1(kKind), platform::json::compactJson(changes)});
    return StandinServer::envelope(1, QStringLiteral("Setting updated successfully."));
}

} // namespace standin
