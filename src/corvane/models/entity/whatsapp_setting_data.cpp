#include "corvane/models/entity/whatsapp_setting_data.h"

#include "platform/json/model_builder.h"

#include <QLoggingCategory>
#include <QStringList>
#include <algorithm>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

Q_LOGGING_CATEGORY(lcWhatsAppSettingData, "corvane.models.whatsapp", QtInfoMsg)

using platform::json::Json;
using platform::json::JsonObject;

// A copy of the record whose keys have lost every blank; where two keys become one, the later
// one's value wins.
JsonObject withoutBlanks(const JsonObject& json) {
    JsonObject out;
    out.reserve(json.size());
    for (const auto& member : json) {
        std::string key(member.key());
        key.erase(std::remove(key.begin(), key.end(), ' '), key.end());
        out[key] = member.value();
    }
    return out;
}

// An option list: an array as sent, or a text that holds a JSON array. Anything else is null.
std::optional<QList<Json>> optionList(const Json& value) {
    std::optional<Json> decoded;
    const Json* list = &value;
    if (value.is_string()) {
        const auto& text = value.get_string();
        decoded = platform::json::tryParseJson(std::string_view(text.data(), text.size()));
        if (!decoded)
            return std::nullopt;
        list = &*decoded;
    }
    if (!list->is_array())
        return std::nullopt;
    // The raw list rule keeps the elements on the heap, not in the arena of the answer or of
    // the decoded text.
    return rules::rawListOrNull(*list);
}

} // namespace

const ModelSpec& WhatsAppSettingData::modelSpec() {
    using M = WhatsAppSettingData;
    static const ModelSpec spec =
        ModelBuilder<M>("WhatsAppSettingData")
            .field(&M::id, "id", rules::numberOrTextToInteger)
            .field(&M::userId, {"user_id", "profile_id"}, rules::numberOrTextToInteger)
            .field(&M::profileId, {"profile_id", "user_id"}, rules::numberOrTextToInteger)
            .field(&M::whatsappStatusType, {"whatsapp_status_type", "status_type"},
                   rules::anyAsText)
            .orDefaultIfMissing("all")
            .field(&M::whatsappSelectedStatuses,
                   {"whatsapp_selected_statuses", "selected_statuses"}, optionList)
            .field(&M::whatsappServiceReminder, {"whatsapp_service_reminder", "service_reminder"},
                   rules::numberOrTextToInteger)
            .orDefaultIfMissing(0)
            .field(&M::whatsappServiceReminderDays,
                   {"whatsapp_service_reminder_days", "service_reminder_days"}, optionList)
            .field(&M::serviceRepeatReminderEveryDay, "service_repeat_reminder_every_day",
                   rules::numberOrTextToInteger)
            .orDefault(1)
            .field(&M::duePaymentReminder, "due_payment_reminder", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::dueSendFirstReminder, "due_send_first_reminder",
                   rules::numberOrTextToInteger)
            .orDefault(1)
            .field(&M::dueRepeatReminderEvery, "due_repeat_reminder_every",
                   rules::numberOrTextToInteger)
            .orDefault(1)
            .field(&M::appointment, "appointment", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::order, "order", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::orderAfterReceived, "order_after_received", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::orderAfterDispatch, "order_after_dispatch", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::orderAfterDelivery, "order_after_delivery", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::paymentReceived, "payment_received", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::inquiryReceived, "inquiry_received", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::inquiryStatusUpdate, "inquiry_status_update", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::pucReminder, "puc_reminder", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::pucReminderDays, "puc_reminder_days", optionList)
            .field(&M::pucRepeatReminderEveryDay, "puc_repeat_reminder_every_day",
                   rules::numberOrTextToInteger)
            .orDefault(1)
            .field(&M::insuranceReminder, "insurance_reminder", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::insuranceReminderDays, "insurance_reminder_days", optionList)
            .field(&M::insuranceRepeatReminderEveryDay, "insurance_repeat_reminder_every_day",
                   rules::numberOrTextToInteger)
            .orDefault(1)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .orDefault("")
            .field(&M::updatedAt, "updated_at", rules::anyAsText)
            .orDefault("")
            .build();
    return spec;
}

WhatsAppSettingData WhatsAppSettingData::fromJson(const ::platform::json::JsonObject& json) {
    const JsonObject compact = withoutBlanks(json);
    QStringList keys;
    for (const auto& member : compact)
        keys << ::platform::json::toQString(std::string_view(member.key()));
    qCDebug(lcWhatsAppSettingData).noquote()
        << QStringLiteral("✅ [WhatsAppSettingData] Parsed keys: (") +
               keys.join(QLatin1String(", ")) + QLatin1Char(')');
    WhatsAppSettingData model;
    ::platform::json::readNewModel(modelSpec(), compact, &model);
    return model;
}

::platform::json::JsonObject WhatsAppSettingData::toJson() const {
    return ::platform::json::writeModel(modelSpec(), this);
}

QString WhatsAppSettingData::toString() const {
    return ::platform::json::modelText(modelSpec(), this);
}

} // namespace corvane
