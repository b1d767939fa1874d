#include "corvane/whatsapp_integration/models/whatsapp_chat_contact_list_entity.h"

#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

#include <QHash>

#include <initializer_list>
#include <string_view>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;

const Json* present(const JsonObject& map, std::string_view key) {
    const Json* value = map.if_contains(key);
    return value && !value->is_null() ? value : nullptr;
}

[[noreturn]] void refuse(std::string_view key, std::string_view expected) {
    platform::json::ModelTypeError error(expected, "another kind");
    error.prependKey(key);
    throw error;
}

// A strict text field: absent or null gives none, another kind fails.
std::optional<QString> strictText(const JsonObject& map, std::string_view key) {
    const Json* value = present(map, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        refuse(key, "a text");
    return platform::json::anyAsText(*value);
}

// A strict integer field.
std::optional<qint64> strictInteger(const JsonObject& map, std::string_view key) {
    const Json* value = present(map, key);
    if (!value)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    if (value->is_uint64())
        return qint64(value->get_uint64());
    refuse(key, "an integer");
}

// The first present key's value as text.
std::optional<QString> anyText(const JsonObject& map,
                               std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        if (const Json* value = present(map, key))
            return platform::json::anyAsText(*value);
    return std::nullopt;
}

const JsonObject* mapOf(const JsonObject& map, std::string_view key) {
    const Json* value = map.if_contains(key);
    return value && value->is_object() ? &value->get_object() : nullptr;
}

bool truthy(const Json& value) {
    if (value.is_bool())
        return value.get_bool();
    if (value.is_int64())
        return value.get_int64() == 1;
    if (value.is_uint64())
        return value.get_uint64() == 1;
    if (value.is_string())
        return value.get_string() == "1" || value.get_string() == "true";
    return false;
}

int unreadOf(const JsonObject& map) {
    for (const std::string_view key :
         {std::string_view("unreadCount"), std::string_view("unread_count")}) {
        const Json* value = map.if_contains(key);
        if (value && value->is_int64())
            return int(value->get_int64());
        if (value && value->is_uint64())
            return int(value->get_uint64());
    }
    const Json* value = present(map, "unreadCount");
    if (!value)
        value = present(map, "unread_count");
    if (!value)
        return 0;
    bool ok = false;
    const int parsed = platform::json::anyAsText(*value).trimmed().toInt(&ok);
    return ok ? parsed : 0;
}

} // namespace

WhatsAppContactLastMessage WhatsAppContactLastMessage::fromJson(const Json& value) {
    WhatsAppContactLastMessage last;
    if (!value.is_object())
        return last;
    const JsonObject& map = value.get_object();
    const Json* idValue = present(map, "_id");
    if (!idValue)
        idValue = present(map, "id");
    if (idValue && idValue->is_int64()) {
        last.id = idValue->get_int64(); // what its digits read back as
    } else if (const auto id = idValue ? std::optional<QString>(platform::json::anyAsText(*idValue))
                                       : std::nullopt) {
        bool ok = false;
        const qint64 parsed = id->trimmed().toLongLong(&ok);
        if (ok)
            last.id = parsed;
    }
    last.status = anyText(map, {"status"});
    last.formattedUpdatedTime = anyText(map, {"formatted_updated_time"});
    for (const std::string_view key :
         {std::string_view("is_incoming_message"), std::string_view("is_incoming"),
          std::string_view("incoming")})
        if (const Json* flag = present(map, key)) {
            last.isIncoming = truthy(*flag);
            break;
        }
    for (const std::string_view key :
         {std::string_view("message"), std::string_view("body"), std::string_view("text")})
        if (const Json* text = map.if_contains(key); text && text->is_string()) {
            last.text = platform::json::anyAsText(*text);
            break;
        }
    const JsonObject* raw = mapOf(map, "message");
    if (!raw)
        return last;
    if (const auto conversation = anyText(*raw, {"conversation"})) {
        last.text = conversation;
    } else if (const JsonObject* extended = mapOf(*raw, "extendedTextMessage");
               extended && present(*extended, "text")) {
        last.text = anyText(*extended, {"text"});
    } else if (const JsonObject* templ = mapOf(*raw, "templateMessage")) {
        const JsonObject* inner = mapOf(*templ, "hydratedFourRowTemplate");
        if (const auto text =
                anyText(inner ? *inner : *templ, {"hydratedContentText", "contentText"}))
            last.text = text;
    } else if (const JsonObject* image = mapOf(*raw, "imageMessage")) {
        last.text = anyText(*image, {"caption"}).value_or(QStringLiteral("📷 Photo"));
    } else if (const JsonObject* video = mapOf(*raw, "videoMessage")) {
        last.text = anyText(*video, {"caption"}).value_or(QStringLiteral("🎥 Video"));
    }
    return last;
}

std::optional<QString> WhatsAppContact::contactNameOf(const JsonObject& map) {
    std::optional<QString> name =
        anyText(map, {"full_name", "name", "push_name", "displayName", "contact_name"});
    if ((!name || name->isEmpty()) && present(map, "first_name"))
        name = (anyText(map, {"first_name"}).value_or(QString()) + QLatin1Char(' ') +
                anyText(map, {"last_name"}).value_or(QString()))
                   .trimmed();
    if (!name || name->isEmpty())
        return name;
    QString text = name->trimmed();
    if (text.contains(QLatin1Char('@'))) {
        if (const QString domain = WhatsAppChatConstants::userChatDomain(); !domain.isEmpty())
            text.remove(QLatin1Char('@') + domain);
        text.remove(QStringLiteral("@lid"));
    }
    if (!WhatsAppChatConstants::isPhoneLike(text))
        return text;
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits.append(c);
    if (digits.size() == 12 && digits.startsWith(QLatin1String("91")))
        return QStringLiteral("+91 ") + digits.mid(2, 5) + QLatin1Char(' ') + digits.mid(7, 5);
    if (digits.size() == 10)
        return QStringLiteral("+91 ") + digits.left(5) + QLatin1Char(' ') + digits.mid(5, 5);
    return text;
}

WhatsAppContact WhatsAppContact::fromJson(const JsonObject& map) {
    WhatsAppContact contact;
    contact.id = strictInteger(map, "_id");
    contact.uid = anyText(map, {"_uid", "uid", "id"});
    contact.contactName = contactNameOf(map);
    if (auto picture =
            anyText(map, {"profilePicUrl", "profile_pic_url", "profile_pic", "avatar"})) {
        const QString trimmed = picture->trimmed();
        if (!trimmed.isEmpty())
            contact.profilePicUrl = trimmed.startsWith(QLatin1String("http://"))
                                        ? QStringLiteral("https://") + trimmed.mid(7)
                                        : trimmed;
    }
    contact.unreadCount = unreadOf(map);
    contact.status = strictText(map, "status");
    contact.updatedAt = strictText(map, "updated_at");
    contact.createdAt = strictText(map, "created_at");
    contact.email = strictText(map, "email");
    contact.waId = strictText(map, "wa_id");
    contact.languageCode = strictText(map, "language_code");
    contact.disableAiBot = strictInteger(map, "disable_ai_bot");
    contact.latestMessage = strictText(map, "latest_message");
    contact.nameInitials = strictText(map, "name_initials");
    if (const Json* last = present(map, "last_message"))
        contact.lastMessage = WhatsAppContactLastMessage::fromJson(*last);
    return contact;
}

WhatsAppChatContacts WhatsAppChatContacts::fromJson(const JsonObject& map) {
    WhatsAppChatContacts out;
    // Where each key sits, so that a page of thousands finds a repeated key at once.
    QHash<QString, qsizetype> positions;
    const auto put = [&out, &positions](const QString& key, WhatsAppContact contact) {
        if (const auto at = positions.constFind(key); at != positions.constEnd()) {
            out.contacts[at.value()].second = std::move(contact); // the first one's place
            return;
        }
        positions.insert(key, out.contacts.size());
        out.contacts.append({key, std::move(contact)});
    };
    const Json* contacts = present(map, "contacts");
    if (!contacts)
        return out;
    if (contacts->is_object())
        out.contacts.reserve(qsizetype(contacts->get_object().size()));
    else if (contacts->is_array())
        out.contacts.reserve(qsizetype(contacts->get_array().size()));
    positions.reserve(out.contacts.capacity());
    if (contacts->is_object()) {
        for (const auto& entry : contacts->get_object()) {
            if (!entry.value().is_object())
                refuse("contacts", "an object");
            put(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())),
                WhatsAppContact::fromJson(entry.value().get_object()));
        }
    } else if (contacts->is_array()) {
        int position = 0;
        for (const Json& item : contacts->get_array()) {
            if (!item.is_object())
                refuse("contacts", "an object");
            WhatsAppContact contact = WhatsAppContact::fromJson(item.get_object());
            const QString key = contact.uid.value_or(QString::number(position));
            put(key, std::move(contact));
            ++position;
        }
    }
    return out;
}

QList<WhatsAppContact> WhatsAppChatContacts::list() const {
    QList<WhatsAppContact> out;
    out.reserve(contacts.size());
    for (const auto& entry : contacts)
        out.append(entry.second);
    return out;
}

WhatsAppChatContactListData WhatsAppChatContactListData::fromJson(const JsonObject& map) {
    WhatsAppChatContactListData data;
    data.result = strictText(map, "result");
    data.message = strictText(map, "message");
    if (const Json* inner = present(map, "data")) {
        if (!inner->is_object())
            refuse("data", "an object");
        data.data = WhatsAppChatContacts::fromJson(inner->get_object());
    }
    return data;
}

WhatsAppChatContactListEntity WhatsAppChatContactListEntity::fromJson(const Json& answer) {
    if (!answer.is_object())
        throw platform::json::ModelTypeError("an object", "another kind");
    return fromJson(answer.get_object());
}

WhatsAppChatContactListEntity WhatsAppChatContactListEntity::fromJson(const JsonObject& map) {
    WhatsAppChatContactListEntity entity;
    entity.success = strictInteger(map, "success");
    entity.message = strictText(map, "message");
    if (const Json* data = present(map, "data")) {
        if (!data->is_object())
            refuse("data", "an object");
        entity.data = WhatsAppChatContactListData::fromJson(data->get_object());
    }
    return entity;
}

} // namespace corvane
