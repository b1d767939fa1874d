/*
 * Reads and saves one owner's WhatsApp settings, kept as a single JSON text in the settings table
 * under a fixed kind. A read builds the starting values first and lays the stored members over
 * them, so an owner who has saved nothing still gets a full record. A save checks each expected
 * key in turn and writes only after the last one passes, replacing the record as a whole. The keys
 * built as starting values and the keys demanded by a save are the same 22, so a key added to one
 * set has to be added to the other. The sample templates are fixed data sent with every read and
 * are never stored.
 */
#include "standin/whatsapp_setting_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QStringList>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

// Both the read and the write use this kind to find the owner's row. Changing the text would leave
// saved settings unread, and owners would see the starting values again.
const QString kKind = QStringLiteral("whatsapp_settings");

// A selection list: one single-entry object per item, the first `selected` of them chosen.
JsonArray selection(const QStringList& items, qsizetype selected) {
    // Choice goes by position, so the order of the items matters: five reminder days with 3
    // selected gives true for the first three and false for the last two. Zero selects none, and
    // the list's own size selects all.
    JsonArray out;
    for (qsizetype i = 0; i < items.size(); ++i) {
        JsonObject entry;
        entry[items.at(i).toStdString()] = i < selected;
        out.push_back(std::move(entry));
    }
    return out;
}

// What a business starts with: status alerts for every status, service reminders a week and
// a day before and on the day, everything else off.
JsonObject defaults() {
    // Built anew on each call, so the caller can overwrite members freely. The values also pass
    // the checks in update(), which lets a client send an unchanged record straight back.
    JsonObject record;
    record["whatsapp_status_type"] = "all";
    const QStringList statuses{QStringLiteral("Created"),       QStringLiteral("In Process"),
                               QStringLiteral("Parts Pending"), QStringLiteral("Ready"),
                               QStringLiteral("Delivered"),     QStringLiteral("Estimate Given"),
                               QStringLiteral("In Testing"),    QStringLiteral("Cancelled")};
    // Passing the list's own size as the count marks every status as chosen, whatever its length.
    record["whatsapp_selected_statuses"] = selection(statuses, statuses.size());
    record["whatsapp_service_reminder"] = 1;
    record["whatsapp_service_reminder_days"] =
        selection({QStringLiteral("Before 7 Days"), QStringLiteral("Before 1 Day"),
                   QStringLiteral("Same Day"), QStringLiteral("After 3 Days"),
                   QStringLiteral("After 7 Days")},
                  3);
    record["service_repeat_reminder_every_day"] = 0;
    record["due_payment_reminder"] = 0;
    record["due_send_first_reminder"] = 3;
    record["due_repeat_reminder_every"] = 7;
    // These flags are the whole numbers 0 and 1, not booleans, because update() accepts only
    // integers for them.
    for (const char* key : {"appointment", "order", "order_after_received", "order_after_dispatch",
                            "order_after_delivery", "payment_received", "inquiry_received",
                            "inquiry_status_update", "puc_reminder", "insurance_reminder"})
        record[key] = 0;
    record["puc_reminder_days"] =
        selection({QStringLiteral("Before 15 Days"), QStringLiteral("Before 7 Days"),
                   QStringLiteral("Same Day"), QStringLiteral("After 3 Days")},
                  0);
    record["puc_repeat_reminder_every_day"] = 0;
    record["insurance_reminder_days"] =
        selection({QStringLiteral("Before 30 Days"), QStringLiteral("Before 7 Days"),
                   QStringLiteral("Same Day"), QStringLiteral("After 7 Days")},
                  0);
    record["insurance_repeat_reminder_every_day"] = 0;
    return record;
}

// The samples must be given in placeholder order, since their position is the only link to the
// body: the first stands for {{1}}, the second for {{2}}.
JsonObject sampleTemplate(int id, const char* name, const char* header, const char* body,
                          const char* footer, const QStringList& samples) {
    JsonObject t;
    t["id"] = id;
    t["template_name"] = name;
    t["header_parameter"] = header;
    t["template_body"] = body;
    t["template_footer"] = footer;
    JsonArray list;
    for (const QString& sample : samples)
        list.push_back(Json(sample.toStdString()));
    t["body_samples"] = std::move(list);
    return t;
}

// The same nine for every owner. Each body has as many samples as placeholders; the first one
// previews as "Hello Ravi, the status of your vehicle MH12AB1234 is now Ready." Keep the two in
// step when editing a body.
JsonArray sampleTemplates() {
    const char* const footer = "Sent by your service centre";
    return {
        sampleTemplate(
            1, "vehicle_service_status_update", "Job card update",
            "Hello {{1}}, the status of your vehicle {{2}} is now {{3}}.", footer,
            {QStringLiteral("Ravi"), QStringLiteral("MH12AB1234"), QStringLiteral("Ready")}),
        sampleTemplate(2, "vehicle_service_reminder", "Service reminder",
                       "Dear {{1}}, your vehicle {{2}} is due for its {{3}} on {{4}}. Reply to "
                       "book a slot.",
                       footer,
                       {QStringLiteral("Ravi"), QStringLiteral("MH12AB1234"),
                        QStringLiteral("Service"), QStringLiteral("12-03-2024")}),
        sampleTemplate(
            3, "payment_reminder", "Payment due",
            "Dear {{1}}, an amount of Rs. {{2}} is due for job card {{3}}.", footer,
            {QStringLiteral("Ravi"), QStringLiteral("1,250.00"), QStringLiteral("JC-1024")}),
        sampleTemplate(
            4, "appointment_confirm", "Appointment confirmed",
            "Hi {{1}}, your appointment on {{2}} at {{3}} is confirmed.", footer,
            {QStringLiteral("Ravi"), QStringLiteral("12-03-2024"), QStringLiteral("10:30 AM")}),
        sampleTemplate(
            5, "payment_received01", "Payment received",
            "Thank you {{1}}, we received Rs. {{2}} against {{3}}.", footer,
            {QStringLiteral("Ravi"), QStringLiteral("1,250.00"), QStringLiteral("JC-1024")}),
        sampleTemplate(6, "inquiry_received", "Inquiry received",
                       "Hi {{1}}, we received your inquiry about {{2}}. We will call you soon.",
                       footer, {QStringLiteral("Ravi"), QStringLiteral("wheel alignment")}),
        sampleTemplate(
            7, "inquiry_status_update", "Inquiry update",
            "Hi {{1}}, your inquiry {{2}} is now {{3}}.", footer,
            {QStringLiteral("Ravi"), QStringLiteral("#88"), QStringLiteral("Contacted")}),
        sampleTemplate(8, "vehicle_ready_for_pickup", "Order dispatched",
                       "Hi {{1}}, your order {{2}} has been dispatched.", footer,
                       {QStringLiteral("Ravi"), QStringLiteral("OR-311")}),
        sampleTemplate(9, "vehicle_delivered_successfully", "Order delivered",
                       "Hi {{1}}, your order {{2}} has been delivered.", footer,
                       {QStringLiteral("Ravi"), QStringLiteral("OR-311")}),
    };
}

// Accepts the shape that selection() builds. {"Ready": true} passes as an entry, while {"Ready":
// 1} or an object with two names fails.
bool isSelectionList(const Json& value) {
    if (!value.is_array())
        return false;
    // The size test has to come before begin(), because an empty object has no first member to
    // look at. An empty array skips the loop and counts as valid.
    for (const Json& entry : value.get_array())
        if (!entry.is_object() || entry.get_object().size() != 1 ||
            !entry.get_object().begin()->value().is_bool())
            return false;
    return true;
}

} // namespace

// Built on first use and then shared, so the returned reference stays valid. The order also
// decides which problem is reported when several keys are wrong: the first in this list.
const QStringList& WhatsAppSettingEndpoints::updateKeys() {
    static const QStringList keys{QStringLiteral("whatsapp_status_type"),
                                  QStringLiteral("whatsapp_selected_statuses"),
                                  QStringLiteral("whatsapp_service_reminder"),
                                  QStringLiteral("whatsapp_service_reminder_days"),
                                  QStringLiteral("service_repeat_reminder_every_day"),
                                  QStringLiteral("due_payment_reminder"),
                                  QStringLiteral("due_send_first_reminder"),
                                  QStringLiteral("due_repeat_reminder_every"),
                                  QStringLiteral("appointment"),
                                  QStringLiteral("order"),
                                  QStringLiteral("order_after_received"),
                                  QStringLiteral("order_after_dispatch"),
                                  QStringLiteral("order_after_delivery"),
                                  QStringLiteral("payment_received"),
                                  QStringLiteral("inquiry_received"),
                                  QStringLiteral("inquiry_status_update"),
                                  QStringLiteral("puc_reminder"),
                                  QStringLiteral("puc_reminder_days"),
                                  QStringLiteral("puc_repeat_reminder_every_day"),
                                  QStringLiteral("insurance_reminder"),
                                  QStringLiteral("insurance_reminder_days"),
                                  QStringLiteral("insurance_repeat_reminder_every_day")};
    return keys;
}

// The handlers hold a pointer to this object, so it must live as long as the table may call them.
void WhatsAppSettingEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("whatsapp_setting_list"), [this](EndpointCall& c) { return list(c); });
    table.add(QStringLiteral("whatsapp_setting_update"),
              [this](EndpointCall& c) { return update(c); });
}

// Stored values win over the starting ones, member by member, so a key absent from an older saved
// record still appears with its default.
JsonObject WhatsAppSettingEndpoints::list(EndpointCall& call) {
    JsonObject record = defaults();
    const auto row = m_server.store().row(
        QStringLiteral("SELECT json FROM settings WHERE owner_id = ? AND kind = ?"),
        {call.userId(), kKind});
    if (row) {
        // Text that doesn't parse, or parses to something other than an object, is passed over,
        // and the owner gets the starting values instead of an error.
        const auto parsed = platform::json::tryParseJson(
            row->value(QStringLiteral("json")).toString().toStdString());
        if (parsed && parsed->is_object())
            for (const auto& member : parsed->get_object())
                record[member.key()] = member.value();
    }
    // Set after the stored members are laid over, so the id is the caller's own whatever the saved
    // text holds.
    record["user_id"] = call.userId();
    JsonObject data;
    data["whatsapp_setting"] = std::move(record);
    data["sample_templates"] = sampleTemplates();
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("WhatsApp settings"));
    answer["data"] = std::move(data);
    return answer;
}

// Problems with the values are returned as an envelope with status 0 and a message naming the key.
// The first one found ends the call.
JsonObject WhatsAppSettingEndpoints::update(EndpointCall& call) {
    const JsonObject& body = call.request.fields;
    JsonObject change;
    for (const QString& name : updateKeys()) {
        const std::string key = name.toStdString();
        // A null value is treated like a missing key, so a setting cannot be cleared by sending
        // null.
        const Json* value = body.if_contains(key);
        if (value == nullptr || value->is_null())
            return StandinServer::envelope(0, QStringLiteral("\"%1\" is required").arg(name));
        // The ending of the name tells the four selection lists from the plain values.
        // "service_repeat_reminder_every_day" ends in "_day" without the s and so stays a number.
        // A new list key needs one of these two endings to be checked as a list.
        const bool list =
            name.endsWith(QLatin1String("_statuses")) || name.endsWith(QLatin1String("_days"));
        if (list && !isSelectionList(*value))
            return StandinServer::envelope(
                0, QStringLiteral("\"%1\" must be a list of name: true/false").arg(name));
        if (name == QLatin1String("whatsapp_status_type")) {
            if (!value->is_string() ||
                (value->get_string() != "all" && value->get_string() != "specific"))
                return StandinServer::envelope(
                    0, QStringLiteral("\"whatsapp_status_type\" must be all or specific"));
        } else if (!list && !value->is_int64()) {
            // Only a JSON integer gets past this test: "3" in quotes, 3.5 and true are all
            // refused. The range is not checked.
            return StandinServer::envelope(0, QStringLiteral("\"%1\" must be a number").arg(name));
        }
        // Only expected keys are copied, so extra fields in the request never reach the stored
        // record.
        change[key] = *value;
    }
    // Reached only once all keys have passed, so a refused update leaves the earlier settings as
    // they were.
    m_server.store().exec(
        QStringLiteral("INSERT OR REPLACE INTO settings (owner_id, kind, json) VALUES (?, ?, ?)"),
        {call.userId(), kKind, platform::json::compactJson(change)});
    return StandinServer::envelope(1, QStringLiteral("WhatsApp settings updated"));
}

} // namespace standin
