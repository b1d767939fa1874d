/*
 * Answers a user's requests to read and change reminder defaults and notification flags, keeping
 * each kind as one JSON object per owner in the settings table. Reads start from default values
 * and lay the stored members over them, so a user with nothing saved still gets a full answer.
 * Updates check the request fields first and write only when all of them pass; a refusal is an
 * envelope with status 0. The endpoints that list profile settings and reminder months must be in
 * the table before addTo runs, because their handlers are taken from it there.
 */
#include "standin/user_setting_endpoints.h"

#include "standin/endpoint_table.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

// The two kinds keep a user's reminder and notification objects in separate rows, so saving one
// leaves the other alone.
const char* const kReminderKind = "reminder_defaults";
const char* const kNotificationKind = "notification_settings";
// The ending of a key matters: those ending in "mute" start at 0 and the others at 1. An update
// must send every key listed here, so adding one also makes it a required request field.
const char* const kFlagKeys[] = {"job_card",
                                 "customer_review",
                                 "employee_notification",
                                 "business_profile_like",
                                 "all_mute",
                                 "job_card_mute",
                                 "customer_review_mute",
                                 "employee_notification_mute",
                                 "business_profile_like_mute"};

} // namespace

// The handlers registered here capture this object, so it must outlive their use by the table.
void UserSettingEndpoints::addTo(EndpointTable& table) {
    // Taken before the add under the same name below. A lookup after it could return this object's
    // own handler, and profileSettings would then call itself.
    if (const EndpointTable::Endpoint* list = table.find(QStringLiteral("profile_setting_list")))
        m_profileDefaults = list->handler;
    // Only borrowed for checking a month id; this endpoint is not registered again. If it is
    // absent, m_months stays empty and updateProfileSettings refuses every request.
    if (const EndpointTable::Endpoint* list = table.find(QStringLiteral("reminder_month_list")))
        m_months = list->handler;
    table.add(QStringLiteral("profile_setting_list"),
              [this](EndpointCall& c) { return profileSettings(c); });
    table.add(QStringLiteral("profile_setting_update"),
              [this](EndpointCall& c) { return updateProfileSettings(c); });
    table.add(QStringLiteral("notification_setting_list"),
              [this](EndpointCall& c) { return notificationSettings(c); });
    table.add(QStringLiteral("notification_setting_update"),
              [this](EndpointCall& c) { return updateNotificationSettings(c); });
}

// A missing row, unreadable JSON and JSON that is not an object all come back as an empty object,
// so callers can merge the result without checking.
JsonObject UserSettingEndpoints::stored(qint64 owner, const char* kind) {
    const auto row = m_server.store().row(
        QStringLiteral("SELECT json FROM settings WHERE owner_id = ? AND kind = ?"),
        {owner, QString::fromLatin1(kind)});
    if (row) {
        const auto parsed = platform::json::tryParseJson(
            row->value(QStringLiteral("json")).toString().toStdString());
        if (parsed && parsed->is_object())
            return parsed->get_object();
    }
    return {};
}

// Replaces the whole JSON value of the owner and kind, so callers must pass the complete object
// and not just the members that changed.
void UserSettingEndpoints::store(qint64 owner, const char* kind, const JsonObject& value) {
    m_server.store().exec(
        QStringLiteral("INSERT OR REPLACE INTO settings (owner_id, kind, json) VALUES (?, ?, ?)"),
        {owner, QString::fromLatin1(kind), platform::json::compactJson(value)});
}

JsonObject UserSettingEndpoints::profileSettings(EndpointCall& call) {
    // The earlier handler gets the same call, so it answers for the same user and fields. Without
    // one, the answer starts as a bare success envelope.
    JsonObject answer =
        m_profileDefaults ? m_profileDefaults(call) : StandinServer::envelope(1, QString());
    // A reference into answer, so the merge below edits the answer itself. A missing or non-object
    // member first becomes an empty object, which as_object needs.
    Json& setting = answer["profile_setting"];
    if (!setting.is_object())
        setting = JsonObject();
    for (const auto& member : stored(call.userId(), kReminderKind))
        setting.as_object()[member.key()] = member.value();
    return answer;
}

// A valid month is required on every update, while the distance is optional and keeps its stored
// value when it is not sent.
JsonObject UserSettingEndpoints::updateProfileSettings(EndpointCall& call) {
    const std::optional<qint64> month = call.fields.integer("reminder_month_id");
    bool listed = false;
    if (month && m_months) {
        const JsonObject months = m_months(call);
        // The id must match one the month list offers to this same call. An answer without a
        // "reminder_month" array leaves listed false and ends in the refusal below.
        if (const Json* list = months.if_contains("reminder_month"); list && list->is_array())
            for (const Json& option : list->as_array())
                if (const Json* id = option.as_object().if_contains("id");
                    id && id->is_int64() && id->as_int64() == *month)
                    listed = true;
    }
    if (!listed)
        return StandinServer::envelope(0, QStringLiteral("Please select a valid reminder month"));
    // Starting from the stored object keeps what the request leaves out: with month 2 and km 5000
    // stored, a request for month 3 alone saves month 3 and km 5000.
    JsonObject change = stored(call.userId(), kReminderKind);
    change["reminder_month_id"] = *month;
    if (call.fields.has("reminder_km")) {
        const std::optional<qint64> km = call.fields.integer("reminder_km");
        // Zero is accepted; a negative or unreadable value is refused before anything is stored,
        // so the new month is not saved either.
        if (!km || *km < 0)
            return StandinServer::envelope(0, QStringLiteral("Reminder km must be a number"));
        change["reminder_km"] = *km;
    }
    store(call.userId(), kReminderKind, change);
    return StandinServer::envelope(1, QStringLiteral("Settings updated successfully"));
}

JsonObject UserSettingEndpoints::notificationSettings(EndpointCall& call) {
    JsonObject record;
    record["id"] = call.userId();
    record["user_id"] = call.userId();
    // Everything on and nothing muted until the user changes it.
    for (const char* key : kFlagKeys)
        record[key] = QByteArray(key).endsWith("mute") ? 0 : 1;
    // Laid over last, so a stored flag wins over its default.
    for (const auto& member : stored(call.userId(), kNotificationKind))
        record[member.key()] = member.value();
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Notification settings"));
    answer["notification"] = std::move(record);
    return answer;
}

// Unlike the profile update, this builds the object from nothing, since every flag is required and
// no earlier value needs keeping.
JsonObject UserSettingEndpoints::updateNotificationSettings(EndpointCall& call) {
    JsonObject change;
    for (const char* key : kFlagKeys) {
        const std::optional<qint64> value = call.fields.integer(key);
        // The first missing or out-of-range flag ends the request, and its key is named in the
        // message.
        if (!value || (*value != 0 && *value != 1))
            return StandinServer::envelope(
                0, QStringLiteral("\"%1\" must be 1 or 0").arg(QString::fromLatin1(key)));
        change[key] = *value;
    }
    // Compared exactly after trimming: " true " passes, while "True" and "1" are refused.
    const QString isMute = call.fields.text("is_mute").trimmed();
    if (isMute != QLatin1String("true") && isMute != QLatin1String("false"))
        return StandinServer::envelope(0, QStringLiteral("\"is_mute\" must be true or false"));
    store(call.userId(), kNotificationKind, change);
    return StandinServer::envelope(1, QStringLiteral("Notification settings updated"));
}

} // namespace standin
