// Pages of the gateway's messages for one chat, newest first as the gateway lists them.
#pragma once

#include "corvane/whatsapp_connect/gateway_fixture.h"

#include "corvane/whatsapp_chat/models/whatsapp_chat_list_entity.h"

#include <QByteArray>
#include <QStringList>

namespace messagetest {

// The chat the message tests open.
inline const QString kChat = QStringLiteral("c1@c.example");

inline QString messagesPath(const QString& chatId) {
    return gatewaytest::gw(QStringLiteral("messages/profile_42/")) + chatId;
}

// `texts` newest first; a text starting ">" went out from the business.
inline QByteArray page(const QStringList& texts, bool hasMore = false, int totalPages = 1,
                       const QString& stem = QStringLiteral("m")) {
    QByteArray items;
    int n = 0;
    for (const QString& text : texts) {
        const bool mine = text.startsWith(QLatin1Char('>'));
        ++n;
        items += (items.isEmpty() ? "" : ",") + QByteArray(R"({"id":")") + stem.toUtf8() +
                 QByteArray::number(n) + R"(","fromMe":)" + (mine ? "true" : "false") +
                 R"(,"text":")" + (mine ? text.mid(1) : text).toUtf8() +
                 R"(","formattedTime":"10:0)" + QByteArray::number(n % 10) + R"("})";
    }
    return R"({"success":true,"messages":[)" + items + R"(],"hasMore":)" +
           (hasMore ? "true" : "false") + R"(,"totalPages":)" + QByteArray::number(totalPages) +
           "}";
}

inline corvane::WhatsAppChatData chat(const QString& id, const QString& name,
                                      const QString& phone = {}) {
    corvane::WhatsAppChatData chat;
    chat.id = id;
    chat.name = name;
    chat.phone = phone;
    return chat;
}

} // namespace messagetest
