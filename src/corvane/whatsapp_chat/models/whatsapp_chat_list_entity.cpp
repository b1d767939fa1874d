#include "corvane/whatsapp_chat/models/whatsapp_chat_list_entity.h"

#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <exception>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;

// The value under `key` turned into text; none when absent or null.
std::optional<QString> textOf(const JsonObject& map, std::string_view key) {
    const Json* value = map.if_contains(key);
    if (!value || value->is_null())
        return std::nullopt;
    return platform::json::anyAsText(*value);
}

// The value under `key` when it is a text.
std::optional<QString> stringOf(const JsonObject& map, std::string_view key) {
    const Json* value = map.if_contains(key);
    if (!value || !value->is_string())
        return std::nullopt;
    return platform::json::anyAsText(*value);
}

const JsonObject* mapOf(const JsonObject& map, std::string_view key) {
    const Json* value = map.if_contains(key);
    return value && value->is_object() ? &value->get_object() : nullptr;
}

bool isTrue(const JsonObject& map, std::string_view key) {
    const Json* value = map.if_contains(key);
    return value && value->is_bool() && value->get_bool();
}

bool digitsOnly(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The text of a template message: its content text, else its body, else its header image's
// caption.
QString templateText(const Json& value) {
    if (!value.is_object())
        return {};
    const JsonObject* outer = &value.get_object();
    const JsonObject* inner = mapOf(*outer, "hydratedFourRowTemplate");
    if (!inner)
        inner = mapOf(*outer, "hydratedTemplate");
    if (!inner)
        inner = mapOf(*outer, "interactiveMessageTemplate");
    if (!inner)
        inner = outer;
    QString text = textOf(*inner, "hydratedContentText")
                       .value_or(textOf(*inner, "contentText").value_or(QString()));
    if (text.isEmpty()) {
        if (const JsonObject* body = mapOf(*inner, "body"))
            text = textOf(*body, "text").value_or(QString());
        else
            text = textOf(*inner, "body").value_or(QString());
    }
    if (text.isEmpty())
        if (const JsonObject* header = mapOf(*inner, "header"))
            if (const JsonObject* image = mapOf(*header, "imageMessage"))
                text = textOf(*image, "caption").value_or(QString());
    return text;
}

QString withoutSuffix(QString text, const QString& suffix) {
    if (!suffix.isEmpty())
        text.remove(suffix);
    return text;
}

} // namespace

LastMessage LastMessage::fromJson(const JsonObject& map) {
    LastMessage message;
    message.id = textOf(map, "id").value_or(textOf(map, "_id").value_or(QString()));
    message.text =
        stringOf(map, "text")
            .value_or(
                stringOf(map, "body").value_or(stringOf(map, "message_body").value_or(QString())));
    const JsonObject* raw = mapOf(map, "message");
    if (!raw)
        return message;
    if (const Json* conversation = raw->if_contains("conversation");
        conversation && !conversation->is_null()) {
        message.text = platform::json::anyAsText(*conversation);
        return message;
    }
    if (const JsonObject* extended = mapOf(*raw, "extendedTextMessage")) {
        if (const auto text = textOf(*extended, "text"))
            message.text = *text;
        return message;
    }
    if (raw->contains("templateMessage") || raw->contains("hydratedFourRowTemplate") ||
        raw->contains("hydratedTemplate")) {
        for (const std::string_view key :
             {std::string_view("templateMessage"), std::string_view("hydratedFourRowTemplate"),
              std::string_view("hydratedTemplate")}) {
            const Json* value = raw->if_contains(key);
            if (!value || value->is_null())
                continue;
            if (const QString text = templateText(*value); !text.isEmpty())
                message.text = text;
            break;
        }
        return message;
    }
    if (const JsonObject* image = mapOf(*raw, "imageMessage")) {
        message.text = textOf(*image, "caption").value_or(QStringLiteral("📷 Photo"));
        return message;
    }
    if (const JsonObject* video = mapOf(*raw, "videoMessage")) {
        message.text = textOf(*video, "caption").value_or(QStringLiteral("🎥 Video"));
        return message;
    }
    if (const JsonObject* document = mapOf(*raw, "documentMessage")) {
        message.text =
            textOf(*document, "fileName")
                .value_or(textOf(*document, "title").value_or(QStringLiteral("📄 Document")));
        return message;
    }
    if (raw->contains("audioMessage"))
        message.text = QStringLiteral("🎵 Audio Message");
    return message;
}

QString WhatsAppChatData::formatPhoneNumber(const QString& text) {
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    if (digits.size() == 12 && digits.startsWith(QLatin1String("91")))
        return QStringLiteral("+91 ") + digits.mid(2, 5) + QLatin1Char(' ') + digits.mid(7, 5);
    if (digits.size() == 10)
        return QStringLiteral("+91 ") + digits.left(5) + QLatin1Char(' ') + digits.mid(5);
    return text;
}

WhatsAppChatData WhatsAppChatData::fromJson(const JsonObject& map) {
    WhatsAppChatData chat;
    if (const JsonObject* last = mapOf(map, "lastMessage"))
        chat.lastMessage = LastMessage::fromJson(*last);
    chat.lastMessageSummary = textOf(map, "lastMessageSummary").value_or(QString());
    if (chat.lastMessageSummary.trimmed().isEmpty() && chat.lastMessage &&
        !chat.lastMessage->text.isEmpty())
        chat.lastMessageSummary = chat.lastMessage->text;
    if (chat.lastMessageSummary.trimmed().isEmpty())
        if (const Json* messages = map.if_contains("messages"); messages && messages->is_array())
            for (const Json& item : messages->get_array()) {
                if (!item.is_object())
                    continue;
                const LastMessage message = LastMessage::fromJson(item.get_object());
                if (!message.text.isEmpty()) {
                    chat.lastMessageSummary = message.text;
                    chat.lastMessage = message;
                    break;
                }
            }

    chat.name = textOf(map, "name").value_or(QString());
    std::optional<QString> pushName;
    for (const std::string_view key :
         {std::string_view("pushName"), std::string_view("push_name"),
          std::string_view("notifyName"), std::string_view("displayName"),
          std::string_view("contactName")})
        if ((pushName = textOf(map, key)))
            break;
    QString numberId = textOf(map, "pnJid").value_or(textOf(map, "pn_jid").value_or(QString()));
    if (!numberId.isEmpty())
        numberId =
            withoutSuffix(numberId, QLatin1Char('@') + WhatsAppChatConstants::userChatDomain());
    if (chat.name.isEmpty() || digitsOnly(chat.name.trimmed())) {
        if (pushName && !pushName->isEmpty() && !digitsOnly(pushName->trimmed()))
            chat.name = *pushName;
        else if (!numberId.isEmpty())
            chat.name = formatPhoneNumber(numberId);
        else if (!chat.name.isEmpty())
            chat.name = formatPhoneNumber(chat.name);
    }

    for (const std::string_view key :
         {std::string_view("profilePicUrl"), std::string_view("profile_pic_url"),
          std::string_view("profile_pic"), std::string_view("avatar")}) {
        const std::optional<QString> picture = textOf(map, key);
        if (!picture)
            continue;
        QString trimmed = picture->trimmed();
        if (!trimmed.isEmpty()) {
            chat.profilePicUrl = WhatsAppChatConstants::upgradedPictureAddress(trimmed);
        }
        break;
    }

    chat.id = textOf(map, "id").value_or(QString());
    chat.phone = textOf(map, "phone").value_or(QString());
    chat.rawPhone = textOf(map, "rawPhone");
    chat.formattedTime = textOf(map, "formattedTime").value_or(QString());
    chat.isGroup = isTrue(map, "isGroup");
    chat.pinned = isTrue(map, "pinned");
    if (const Json* unread = map.if_contains("unreadCount"); unread && !unread->is_null()) {
        if (unread->is_int64())
            chat.unreadCount = int(unread->get_int64());
        else if (unread->is_uint64())
            chat.unreadCount = int(unread->get_uint64());
        else {
            bool ok = false;
            const int parsed = platform::json::anyAsText(*unread).toInt(&ok);
            chat.unreadCount = ok ? parsed : 0;
        }
    }
    return chat;
}

QString WhatsAppChatData::displayTitle() const {
    const QString userSuffix = QLatin1Char('@') + WhatsAppChatConstants::userChatDomain();
    const QString trimmed = name.trimmed();
    if (!trimmed.isEmpty() && !trimmed.contains(QLatin1String("@lid")) &&
        !(WhatsAppChatConstants::userChatDomain().size() > 0 && trimmed.contains(userSuffix))) {
        return WhatsAppChatConstants::isPhoneLike(trimmed) ? formatPhoneNumber(trimmed) : trimmed;
    }
    if (!phone.trimmed().isEmpty())
        return formatPhoneNumber(phone);
    if (rawPhone && !rawPhone->trimmed().isEmpty())
        return formatPhoneNumber(*rawPhone);
    QString bare = withoutSuffix(id, userSuffix);
    bare = withoutSuffix(bare, QLatin1Char('@') + WhatsAppChatConstants::groupChatDomain());
    bare = withoutSuffix(bare, QStringLiteral("@lid"));
    return formatPhoneNumber(bare);
}

QString WhatsAppChatData::initials() const {
    QString kept;
    for (const QChar c : displayTitle())
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            kept.append(c);
    if (kept.isEmpty())
        return QStringLiteral("?");
    return kept.left(2).toUpper();
}

WhatsAppChatListEntity WhatsAppChatListEntity::fromJson(const Json& answer) {
    if (!answer.is_object())
        throw platform::json::ModelTypeError("an object", "another kind");
    const JsonObject& map = answer.get_object();
    const auto require = [&map](std::string_view key, bool (Json::*test)() const noexcept,
                                std::string_view expected) -> const Json* {
        const Json* value = map.if_contains(key);
        if (!value || value->is_null())
            return nullptr;
        if (!(value->*test)()) {
            platform::json::ModelTypeError error(expected, "another kind");
            error.prependKey(key);
            throw error;
        }
        return value;
    };
    require("success", &Json::is_bool, "a flag");
    for (const std::string_view key :
         {std::string_view("page"), std::string_view("limit"), std::string_view("total")})
        if (const Json* value = map.if_contains(key);
            value && !value->is_null() && !value->is_int64() && !value->is_uint64()) {
            platform::json::ModelTypeError error("an integer", "another kind");
            error.prependKey(key);
            throw error;
        }
    WhatsAppChatListEntity entity;
    if (const Json* pages = map.if_contains("totalPages"); pages && !pages->is_null()) {
        if (!pages->is_int64() && !pages->is_uint64()) {
            platform::json::ModelTypeError error("an integer", "another kind");
            error.prependKey("totalPages");
            throw error;
        }
        entity.totalPages = pages->is_int64() ? int(pages->get_int64()) : int(pages->get_uint64());
    }
    if (const Json* more = require("hasMore", &Json::is_bool, "a flag"))
        entity.hasMore = more->get_bool();
    if (const Json* chats = require("chats", &Json::is_array, "a list"))
        for (const Json& item : chats->get_array()) {
            if (!item.is_object())
                continue;
            try {
                entity.chats.append(WhatsAppChatData::fromJson(item.get_object()));
            } catch (const std::exception&) {
                // One chat that cannot be read is left out; the page stays.
            }
        }
    return entity;
}

} // namespace corvane
