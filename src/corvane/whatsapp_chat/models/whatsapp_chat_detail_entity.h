// The answer of one inbox conversation ("whatsapp_chat_contact_messages_list"). The messages
// may sit at several depths and under several keys ("whatsappMessageLogs", "messages", "logs",
// "data"), and any level may come as an object, an array, JSON text inside a string, or Base64
// text of JSON; each message is read by WhatsAppMessageLog. Reading never fails: what cannot be
// read gives no messages. The answer's success flags are not consulted.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_message_log_entity.h"
#include "platform/json/json.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvane {

// The object a value holds: an object as it is; a text holding JSON of an object, or Base64
// text of such JSON (decoded strictly); else an empty object.
[[nodiscard]] platform::json::JsonObject parseChatPayloadObject(const platform::json::Json& value);

struct WhatsAppChatDetailData final {
    QList<WhatsAppMessageLog> messages;

    [[nodiscard]] static WhatsAppChatDetailData fromJson(const platform::json::JsonObject& json);
};

struct WhatsAppChatDetailDataWrapper final {
    std::optional<QString> message;
    std::optional<WhatsAppChatDetailData> data;

    [[nodiscard]] static WhatsAppChatDetailDataWrapper
    fromJson(const platform::json::JsonObject& json);
};

struct WhatsAppChatDetailResponse final {
    std::optional<QString> message;
    std::optional<WhatsAppChatDetailDataWrapper> data;

    [[nodiscard]] static WhatsAppChatDetailResponse
    fromJson(const platform::json::JsonObject& json);
    // Any decoded value or text: its payload object, then fromJson.
    [[nodiscard]] static WhatsAppChatDetailResponse fromRawJson(const platform::json::Json& value);
    // The messages found, in answer order; empty when none.
    [[nodiscard]] QList<WhatsAppMessageLog> messages() const;
};

} // namespace corvane
