#include "corvane/whatsapp_integration/models/whatsapp_chat_contact_list_entity.h"

#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

#include <QHash>

#include <array>
#include <cstddef>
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
std::optional<QString> strictTextAt(const Json* value, std::string_view key) {
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        refuse(key, "a text");
    return platform::json::anyAsText(*value);
}

std::optional<QString> strictText(const JsonObject& map, std::string_view key) {
    return strictTextAt(present(map, key), key);
}

// A strict integer field.
std::optional<qint64> strictIntegerAt(const Json* value, std::string_view key) {
    if (!value)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    if (value->is_uint64())
        return qint64(value->get_uint64());
    refuse(key, "an integer");
}

std::optional<qint64> strictInteger(const JsonObject& map, std::string_view key) {
    return strictIntegerAt(present(map, key), key);
}

// The first present value as text.
std::optional<QString> anyTextOf(std::initializer_list<const Json*> values) {
    for (const Json* value : values)
        if (value)
            return platform::json::anyAsText(*value);
    return std::nullopt;
}

// The first present key's value as text.
std::optional<QString> anyText(const JsonObject& map,
                               std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        if (const Json* value = present(map, key))
            return platform::json::anyAsText(*value);
    return std::nullopt;
}

// The present values of the named keys of an object, found in one pass over its entries (as
// `present` finds them: an absent key and a null value give none). A reader that looks up a
// few dozen names in each of thousands of records otherwise hashes every name for each.
template <std::size_t N>
class NamedValues {
public:
    NamedValues(const JsonObject& map, const std::array<std::string_view, N>& names) {
        for (const auto& entry : map) {
            const std::string_view key(entry.key().data(), entry.key().size());
            for (std::size_t i = 0; i < N; ++i)
                if (names[i] == key) {
                    values_[i] = entry.value().is_null() ? nullptr : &entry.value();
                    break;
                }
        }
    }
    [[nodiscard]] const Json* operator[](std::size_t i) const { return values_[i]; }

private:
    std::array<const Json*, N> values_{};
};

// The contact's keys, in the order of `kContactKeys`.
enum ContactKey : std::size_t {
    kId,
    kUidUnderscored,
    kUid,
    kIdText,
    kFullName,
    kName,
    kPushName,
    kDisplayName,
    kContactName,
    kFirstName,
    kLastName,
    kPictureUrl,
    kPictureUrlSnake,
    kPicture,
    kAvatar,
    kUnreadCount,
    kUnreadCountSnake,
    kStatus,
    kUpdatedAt,
    kCreatedAt,
    kEmail,
    kWaId,
    kLanguageCode,
    kDisableAiBot,
    kLatestMessage,
    kNameInitials,
    kLastMessage,
    kContactKeyCount
};
constexpr std::array<std::string_view, kContactKeyCount> kContactKeys{"_id",
                                                                      "_uid",
                                                                      "uid",
                                                                      "id",
                                                                      "full_name",
                                                                      "name",
                                                                      "push_name",
                                                                      "displayName",
                                                                      "contact_name",
                                                                      "first_name",
                                                                      "last_name",
                                                                      "profilePicUrl",
                                                                      "profile_pic_url",
                                                                      "profile_pic",
                                                                      "avatar",
                                                                      "unreadCount",
                                                                      "unread_count",
                                                                      "status",
                                                                      "updated_at",
                                                                      "created_at",
                                                                      "email",
                                                                      "wa_id",
                                                                      "language_code",
                                                                      "disable_ai_bot",
                                                                      "latest_message",
                                                                      "name_initials",
                                                                      "last_message"};
using ContactValues = NamedValues<kContactKeyCount>;

// The last message's keys, in the order of `kLastMessageKeys`.
enum LastMessageKey : std::size_t {
    kLastId,
    kLastIdText,
    kLastStatus,
    kLastTime,
    kLastIncomingMessage,
    kLastIncoming,
    kLastIncomingShort,
    kLastMessageText,
    kLastBody,
    kLastText,
    kLastMessageKeyCount
};
constexpr std::array<std::string_view, kLastMessageKeyCount> kLastMessageKeys{
    "_id",
    "id",
    "status",
    "formatted_updated_time",
    "is_incoming_message",
    "is_incoming",
    "incoming",
    "message",
    "body",
    "text"};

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

int unreadOf(const ContactValues& values) {
    for (const Json* value : {values[kUnreadCount], values[kUnreadCountSnake]}) {
        if (value && value->is_int64())
            return int(value->get_int64());
        if (value && value->is_uint64())
            return int(value->get_uint64());
    }
    const Json* value = values[kUnreadCount] ? values[kUnreadCount] : values[kUnreadCountSnake];
    if (!value)
        return 0;
    bool ok = false;
    const int parsed = platform::json::anyAsText(*value).trimmed().toInt(&ok);
    return ok ? parsed : 0;
}

std::optional<QString> contactNameFrom(const ContactValues& values) {
    std::optional<QString> name = anyTextOf({values[kFullName], values[kName], values[kPushName],
                                             values[kDisplayName], values[kContactName]});
    if ((!name || name->isEmpty()) && values[kFirstName])
        name = (anyTextOf({values[kFirstName]}).value_or(QString()) + QLatin1Char(' ') +
                anyTextOf({values[kLastName]}).value_or(QString()))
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

} // namespace

WhatsAppContactLastMessage WhatsAppContactLastMessage::fromJson(const Json& value) {
    WhatsAppContactLastMessage last;
    if (!value.is_object())
        return last;
    const JsonObject& map = value.get_object();
    const NamedValues values(map, kLastMessageKeys);
    const Json* idValue = values[kLastId] ? values[kLastId] : values[kLastIdText];
    if (idValue && idValue->is_int64()) {
        last.id = idValue->get_int64(); // what its digits read back as
    } else if (const auto id = idValue ? std::optional<QString>(platform::json::anyAsText(*idValue))
                                       : std::nullopt) {
        bool ok = false;
        const qint64 parsed = id->trimmed().toLongLong(&ok);
        if (ok)
            last.id = parsed;
    }
    last.status = anyTextOf({values[kLastStatus]});
    last.formattedUpdatedTime = anyTextOf({values[kLastTime]});
    for (const Json* flag :
         {values[kLastIncomingMessage], values[kLastIncoming], values[kLastIncomingShort]})
        if (flag) {
            last.isIncoming = truthy(*flag);
            break;
        }
    for (const Json* text : {values[kLastMessageText], values[kLastBody], values[kLastText]})
        if (text && text->is_string()) {
            last.text = platform::json::anyAsText(*text);
            break;
        }
    const JsonObject* raw = values[kLastMessageText] && values[kLastMessageText]->is_object()
                                ? &values[kLastMessageText]->get_object()
                                : nullptr;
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
    return contactNameFrom(ContactValues(map, kContactKeys));
}

WhatsAppContact WhatsAppContact::fromJson(const JsonObject& map) {
    const ContactValues values(map, kContactKeys);
    WhatsAppContact contact;
    contact.id = strictIntegerAt(values[kId], "_id");
    contact.uid = anyTextOf({values[kUidUnderscored], values[kUid], values[kIdText]});
    contact.contactName = contactNameFrom(values);
    if (auto picture = anyTextOf(
            {values[kPictureUrl], values[kPictureUrlSnake], values[kPicture], values[kAvatar]})) {
        const QString trimmed = picture->trimmed();
        if (!trimmed.isEmpty())
            contact.profilePicUrl = trimmed.startsWith(QLatin1String("http://"))
                                        ? QStringLiteral("https://") + trimmed.mid(7)
                                        : trimmed;
    }
    contact.unreadCount = unreadOf(values);
    contact.status = strictTextAt(values[kStatus], "status");
    contact.updatedAt = strictTextAt(values[kUpdatedAt], "updated_at");
    contact.createdAt = strictTextAt(values[kCreatedAt], "created_at");
    contact.email = strictTextAt(values[kEmail], "email");
    contact.waId = strictTextAt(values[kWaId], "wa_id");
    contact.languageCode = strictTextAt(values[kLanguageCode], "language_code");
    contact.disableAiBot = strictIntegerAt(values[kDisableAiBot], "disable_ai_bot");
    contact.latestMessage = strictTextAt(values[kLatestMessage], "latest_message");
    contact.nameInitials = strictTextAt(values[kNameInitials], "name_initials");
    if (const Json* last = values[kLastMessage])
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
            // The position's text only when there is no uid (value_or would make it for all).
            const QString key = contact.uid ? *contact.uid : QString::number(position);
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
