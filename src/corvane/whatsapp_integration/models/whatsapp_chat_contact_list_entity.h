// The chat inbox's answer ("whatsapp_chat_contact_list"): the customers who wrote to the
// business, as the service's own API keeps them. The answer is strict: "success" and a
// contact's "_id" and "disable_ai_bot" must be integers, its other named fields texts, where
// present; a value of another kind fails the whole answer (platform::json::ModelTypeError).
// Ids, pictures, counts and last messages are read tolerantly.
#pragma once

#include "platform/json/json.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvane {

// The last message of a conversation: its preview text, delivery state and time.
struct WhatsAppContactLastMessage final {
    std::optional<qint64> id;
    std::optional<QString> status;
    std::optional<QString> text;
    std::optional<QString> formattedUpdatedTime;
    bool isIncoming = false;

    // A non-object value gives an all-empty last message.
    [[nodiscard]] static WhatsAppContactLastMessage fromJson(const platform::json::Json& value);
    bool operator==(const WhatsAppContactLastMessage&) const = default;
};

struct WhatsAppContact final {
    std::optional<qint64> id;
    std::optional<QString> uid;
    std::optional<QString> contactName;
    std::optional<QString> profilePicUrl;
    int unreadCount = 0;
    std::optional<QString> status;
    std::optional<QString> updatedAt;
    std::optional<QString> createdAt;
    std::optional<QString> email;
    std::optional<QString> waId;
    std::optional<QString> languageCode;
    std::optional<qint64> disableAiBot;
    std::optional<QString> latestMessage;
    std::optional<QString> nameInitials;
    std::optional<WhatsAppContactLastMessage> lastMessage;

    [[nodiscard]] static WhatsAppContact fromJson(const platform::json::JsonObject& map);
    // The display name rules: the first name key, else first and last name; chat-id suffixes
    // removed; a number of 10 digits, or 12 starting "91", written "+91 xxxxx xxxxx".
    [[nodiscard]] static std::optional<QString>
    contactNameOf(const platform::json::JsonObject& map);
    bool operator==(const WhatsAppContact&) const = default;
};

} // namespace corvane

// A contact and its last message are moved in memory as their bytes (their texts hold nothing
// that points into themselves): a list of thousands of contacts is reordered and grown without
// moving each of their fifteen fields one by one.
Q_DECLARE_TYPEINFO(corvane::WhatsAppContactLastMessage, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(corvane::WhatsAppContact, Q_RELOCATABLE_TYPE);

namespace corvane {

// The contacts in their answer's order; a repeated key replaces the first one in place.
struct WhatsAppChatContacts final {
    QList<WhatsAppContact> contacts;
    QList<QString> keys; // each contact's key: its map key, else its uid, else its position

    [[nodiscard]] static WhatsAppChatContacts fromJson(const platform::json::JsonObject& map);
    // The contacts, sharing their storage with these (a copy is made only when one is changed).
    [[nodiscard]] QList<WhatsAppContact> list() const { return contacts; }
};

struct WhatsAppChatContactListData final {
    std::optional<QString> result;
    std::optional<QString> message;
    std::optional<WhatsAppChatContacts> data;

    [[nodiscard]] static WhatsAppChatContactListData
    fromJson(const platform::json::JsonObject& map);
};

struct WhatsAppChatContactListEntity final {
    std::optional<qint64> success;
    std::optional<QString> message;
    std::optional<WhatsAppChatContactListData> data;

    [[nodiscard]] static WhatsAppChatContactListEntity fromJson(const platform::json::Json& answer);
    [[nodiscard]] static WhatsAppChatContactListEntity
    fromJson(const platform::json::JsonObject& answer);
};

} // namespace corvane
