// The chats of the linked WhatsApp account as the gateway lists them, a page at a time. The
// gateway sends a chat in several shapes (its own flat fields, or the messaging service's raw
// message records), so each reader tries a fixed list of keys and falls back step by step; one
// chat that cannot be read is left out, never the page.
#pragma once

#include "platform/json/json.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace corvane {

// The last message of a chat: its id and its preview text.
struct LastMessage final {
    QString id;
    QString text;

    [[nodiscard]] static LastMessage fromJson(const platform::json::JsonObject& map);
    bool operator==(const LastMessage&) const = default;
};

struct WhatsAppChatData final {
    QString id;
    QString name;
    QString phone;
    std::optional<QString> rawPhone;
    std::optional<QString> profilePicUrl;
    QString formattedTime;
    bool isGroup = false;
    bool pinned = false;
    int unreadCount = 0;
    QString lastMessageSummary;
    std::optional<LastMessage> lastMessage;

    [[nodiscard]] static WhatsAppChatData fromJson(const platform::json::JsonObject& map);
    // "+91 " and two groups of five digits for ten digits, or twelve starting "91"; any other
    // count of digits gives the text unchanged.
    [[nodiscard]] static QString formatPhoneNumber(const QString& text);

    // The name to show: the chat's own name unless it is a chat id, else its phone, raw phone or
    // id without its domain, phone numbers formatted.
    [[nodiscard]] QString displayTitle() const;
    // The first two ASCII letters or digits of the title in upper case; "?" when there are none.
    [[nodiscard]] QString initials() const;

    bool operator==(const WhatsAppChatData&) const = default;
};

// One page of the chat list answer.
struct WhatsAppChatListEntity final {
    int totalPages = 1;
    bool hasMore = false;
    QList<WhatsAppChatData> chats;

    // "success" and "hasMore" must be flags, "page", "limit", "total" and "totalPages" integers
    // and "chats" a list, where present: another kind throws platform::json::ModelTypeError.
    [[nodiscard]] static WhatsAppChatListEntity fromJson(const platform::json::Json& answer);
};

} // namespace corvane

// Carried as route arguments and in list rows.
Q_DECLARE_METATYPE(corvane::WhatsAppChatData)
