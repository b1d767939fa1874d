// One page of one chat's messages as the gateway lists them. The gateway passes on the
// messaging service's raw message records together with flattened fields of its own under
// changing names, so every field is read through an ordered list of alternative keys with a
// safe default; the kind and the text of a message come from the nested raw "message" object,
// template messages give their buttons, and a media address the app cannot load directly (the
// messaging service's encrypted media) is replaced by the gateway's media path.
//
// At the top of the page the kinds are strict ("messages" a list, "success" and "hasMore"
// flags, "page", "limit", "total" and "totalPages" integers): another kind fails the whole page.
// Inside a message a value of the wrong kind counts as missing, and a message that cannot be
// read is left out.
#pragma once

#include "platform/json/json.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace corvane {

namespace gateway_message {

// One button of a template message: a link ("url"), a call ("call") or a quick reply
// ("quick_reply").
struct WhatsAppTemplateButton final {
    QString displayText;
    std::optional<QString> url;
    std::optional<QString> phoneNumber;
    std::optional<QString> id;
    QString type;

    bool operator==(const WhatsAppTemplateButton&) const = default;
};

} // namespace gateway_message

struct WhatsAppMessageData final {
    QString id;
    bool fromMe = false;
    std::optional<QString> pushName;
    QString text;
    QString type = QStringLiteral("text");
    // Never empty when present.
    std::optional<QString> mediaUrl;
    QString formattedTime;
    std::optional<platform::json::JsonObject> key;
    std::optional<platform::json::JsonObject> message;
    // The delivery status as the gateway sent it: a word ("read") or a number (3).
    std::optional<platform::json::Json> status;
    // Documents only.
    std::optional<QString> title;
    std::optional<QString> fileName;
    std::optional<QString> mimetype;
    std::optional<QString> caption;
    QList<gateway_message::WhatsAppTemplateButton> buttons;

    [[nodiscard]] static WhatsAppMessageData fromJson(const platform::json::JsonObject& map);
    // The record of a message this app has just sent: id "local_" and the epoch milliseconds,
    // outgoing, a text, the time "Just now", no status.
    [[nodiscard]] static WhatsAppMessageData localRecord(const QString& text, qint64 epochMs);

    // The status as text (a number by its digits); empty without a status.
    [[nodiscard]] QString statusText() const;

    bool operator==(const WhatsAppMessageData&) const = default;
};

// One page of one chat.
struct WhatsAppMessageListEntity final {
    QList<WhatsAppMessageData> messages;
    bool hasMore = false;
    int totalPages = 1;

    // Throws platform::json::ModelTypeError when a top-level value has another kind.
    [[nodiscard]] static WhatsAppMessageListEntity fromJson(const platform::json::Json& answer);
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::WhatsAppMessageData)
