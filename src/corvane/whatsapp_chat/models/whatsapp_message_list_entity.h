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

#include <memory>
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

// What only some messages carry: the raw key and message objects and a document's names. Kept
// in a block of its own, shared by the copies of a message: a page holds thousands of messages,
// most of them texts, and each record is written as it is read.
struct WhatsAppMessageExtras final {
    std::optional<platform::json::JsonObject> key;
    std::optional<platform::json::JsonObject> message;
    std::optional<QString> title;
    std::optional<QString> fileName;
    std::optional<QString> mimetype;
    std::optional<QString> caption;

    bool operator==(const WhatsAppMessageExtras&) const = default;
};

struct WhatsAppMessageData final {
    QString id;
    QString text;
    QString type = QStringLiteral("text");
    QString formattedTime;
    std::optional<QString> pushName;
    // Never empty when present.
    std::optional<QString> mediaUrl;
    // The delivery status as the gateway sent it: a word ("read") or a number (3).
    std::optional<platform::json::Json> status;
    QList<gateway_message::WhatsAppTemplateButton> buttons;
    bool fromMe = false;

    [[nodiscard]] const std::optional<platform::json::JsonObject>& key() const {
        return extras_ ? extras_->key : none<platform::json::JsonObject>();
    }
    [[nodiscard]] const std::optional<platform::json::JsonObject>& message() const {
        return extras_ ? extras_->message : none<platform::json::JsonObject>();
    }
    // Documents only.
    [[nodiscard]] const std::optional<QString>& title() const {
        return extras_ ? extras_->title : none<QString>();
    }
    [[nodiscard]] const std::optional<QString>& fileName() const {
        return extras_ ? extras_->fileName : none<QString>();
    }
    [[nodiscard]] const std::optional<QString>& mimetype() const {
        return extras_ ? extras_->mimetype : none<QString>();
    }
    [[nodiscard]] const std::optional<QString>& caption() const {
        return extras_ ? extras_->caption : none<QString>();
    }
    // The extras to write, this record's own (made on first use, copied when shared).
    [[nodiscard]] WhatsAppMessageExtras& extras();

    [[nodiscard]] static WhatsAppMessageData fromJson(const platform::json::JsonObject& map);
    // The record of a message this app has just sent: id "local_" and the epoch milliseconds,
    // outgoing, a text, the time "Just now", no status.
    [[nodiscard]] static WhatsAppMessageData localRecord(const QString& text, qint64 epochMs);

    // The status as text (a number by its digits); empty without a status.
    [[nodiscard]] QString statusText() const;

    bool operator==(const WhatsAppMessageData& other) const;

private:
    template <typename T>
    static const std::optional<T>& none() {
        static const std::optional<T> empty;
        return empty;
    }
    std::shared_ptr<WhatsAppMessageExtras> extras_;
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
