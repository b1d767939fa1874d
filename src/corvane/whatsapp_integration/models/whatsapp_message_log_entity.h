// Two readers of WhatsApp messages.
//
// The message log list ("whatsapp_message_log_list"): the answer, its data, the container of
// rows and one row (number, time, direction, delivery status, template and its category, and
// the text), all strict: a value of another kind refuses the whole answer.
//
// WhatsAppMessageLog: one message of a customer conversation, read tolerantly from the
// service's own log records and from raw messaging records (a "key", a "message" object, a
// "fromMe" flag): many alternative keys, the template's text and buttons, the direction, and
// media, which the messaging service holds encrypted and the gateway serves. It never fails on
// an object.
#pragma once

#include "platform/json/boxed.h"
#include "platform/json/json.h"
#include "platform/json/model.h"
#include "platform/json/row_reading.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace corvane {

class LocalDays;
class LocalEpochs;

struct WhatsAppMessageLogItem final {
    std::optional<QString> sendNumber{};
    std::optional<QString> dateTime{};
    std::optional<QString> type{};
    std::optional<QString> status{};
    std::optional<QString> templateName{};
    // Read from "__data" -> "template_proforma" -> "category" when both objects exist; written
    // flat as "template_category".
    std::optional<QString> templateCategory{};
    std::optional<QString> message{};

    VELKORA_MODEL(WhatsAppMessageLogItem);
};

struct WhatsAppMessageLogsContainer final {
    // None when the answer has no "messageLogs" (not an empty list).
    std::optional<QList<WhatsAppMessageLogItem>> messageLogs{};

    VELKORA_MODEL(WhatsAppMessageLogsContainer);
};

struct WhatsAppMessageLogData final {
    std::optional<QString> result{};
    std::optional<QString> message{};
    std::optional<WhatsAppMessageLogsContainer> data{};

    VELKORA_MODEL(WhatsAppMessageLogData);
};

struct WhatsAppMessageLogListEntity final {
    // "success", else "status"; strictly an integer.
    std::optional<qint64> success{};
    std::optional<QString> message{};
    std::optional<WhatsAppMessageLogData> data{};

    VELKORA_MODEL(WhatsAppMessageLogListEntity);
};

// The media of a conversation message.
struct WhatsAppMessageLogMediaValues final {
    std::optional<QString> type{};
    std::optional<QString> mediaUrl{};
    std::optional<QString> caption{};
    std::optional<QString> mimeType{};
    std::optional<QString> fileName{};
    std::optional<QString> originalFileName{};
    std::optional<QString> thumbnail{};

    static WhatsAppMessageLogMediaValues fromJson(const platform::json::JsonObject& map);
};

namespace message_log {

// A button of a template message in a conversation: "url", "call" or "quick_reply".
struct WhatsAppTemplateButton final {
    std::optional<QString> displayText{};
    std::optional<QString> url{};
    std::optional<QString> phoneNumber{};
    std::optional<QString> id{};
    std::optional<QString> type{};
    bool operator==(const WhatsAppTemplateButton&) const = default;
};

} // namespace message_log

struct WhatsAppMessageLog final {
    std::optional<qint64> id{};
    std::optional<QString> status{};
    std::optional<QString> message{};
    // 1 from the customer, 0 from the business.
    int isIncoming = 0;
    // The HTML of a template message.
    std::optional<QString> templateMessage{};
    std::optional<QString> formattedTime{};
    std::optional<QString> createdAt{};
    std::optional<QString> messagedAt{};
    std::optional<int> isForwarded{};
    platform::json::Boxed<WhatsAppMessageLogMediaValues> mediaValues{};
    QList<message_log::WhatsAppTemplateButton> buttons{};

    // What the records of one list read one after another share: a record's status, text or
    // time with the same bytes as the record's before is the same text, shared rather than
    // converted again (a conversation repeats its statuses, and often its texts). It points
    // into the answer being read, so it lives no longer than that reading.
    struct ListReading {
        platform::json::RowTextMemo status;
        platform::json::RowTextMemo text;
        platform::json::RowTextMemo formattedTime;
        platform::json::RowTextMemo createdAt;
        platform::json::RowTextMemo messagedAt;
    };

    // Reads any object; values of unexpected kinds are passed over or taken as text.
    static WhatsAppMessageLog fromJson(const platform::json::JsonObject& record);
    // The same into a message made empty (`WhatsAppMessageLog{}`), where it stands: a list of
    // thousands reads each record into its own place rather than moving it there, sharing
    // texts repeated from record to record through `reading` (none: nothing shared).
    static void readInto(const platform::json::JsonObject& record, WhatsAppMessageLog& log,
                         ListReading* reading = nullptr);
    // messagedAt, else createdAt (only when messagedAt is absent), read as an ISO date and time
    // ("T" or a blank between them); a stated zone is turned into local time, none is local.
    [[nodiscard]] std::optional<QDateTime> messageTime() const;
    // The same time's local calendar day.
    [[nodiscard]] std::optional<QDate> messageDay() const;
    // The same for many messages in a row (see LocalDays).
    [[nodiscard]] std::optional<QDate> messageDay(LocalDays& days) const;
    // The same time's milliseconds since the epoch, for sorting many (see LocalEpochs).
    [[nodiscard]] std::optional<qint64> messageInstant(LocalEpochs& epochs) const;
};

} // namespace corvane

// A message is moved in memory as its bytes (its texts, lists and boxed media hold nothing that
// points into the message itself): a conversation of thousands is reordered without moving
// each field.
Q_DECLARE_TYPEINFO(corvane::WhatsAppMessageLog, Q_RELOCATABLE_TYPE);
