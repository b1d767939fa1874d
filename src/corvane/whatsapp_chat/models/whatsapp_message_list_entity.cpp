#include "corvane/whatsapp_chat/models/whatsapp_message_list_entity.h"

#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "platform/json/json_storage.h"
#include "platform/json/model_type_error.h"
#include "platform/json/row_reading.h"
#include "platform/json/text_forms.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include <exception>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace corvane {

namespace {

using gateway_message::WhatsAppTemplateButton;
using platform::json::Json;
using platform::json::JsonObject;

// A value as text by the any-as-text rule; a string of plain ASCII (ids, most texts) widened
// without the UTF-8 decoder.
QString textOfValue(const Json& value) {
    return value.is_string() ? platform::json::textOfString(value.get_string())
                             : platform::json::anyAsText(value);
}

// The value under `key` when present (not null).
const Json* present(const JsonObject& map, std::string_view key) {
    const Json* value = map.if_contains(key);
    return value && !value->is_null() ? value : nullptr;
}

// The first present key's value as text.
std::optional<QString> textOf(const JsonObject& map, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        if (const Json* value = present(map, key))
            return textOfValue(*value);
    return std::nullopt;
}

const JsonObject* mapOf(const JsonObject& map, std::string_view key) {
    const Json* value = map.if_contains(key);
    return value && value->is_object() ? &value->get_object() : nullptr;
}

bool isTrue(const JsonObject& map, std::string_view key) {
    const Json* value = map.if_contains(key);
    return value && value->is_bool() && value->get_bool();
}

// The keys a message record is read from, each found once: a message's object is walked once
// and every key it holds put in its place, so reading a field that has several alternative
// names costs a look at each name's place, not a search of the object for each.
enum class Field {
    Id,
    UnderscoreId,
    Key,
    FromMe,
    IsFromMe,
    FromMeSnake,
    IsIncomingMessage,
    PushName,
    PushNameSnake,
    Name,
    Message,
    Status,
    MessageStatus,
    Text,
    Body,
    MessageBody,
    Type,
    MediaUrl,
    MediaUrlSnake,
    FileUrl,
    FormattedTime,
    FormattedMessageTime,
    SenderJid,
    ChatId,
    TemplateMessage,
    Template,
    Count
};

// The field a message record's key names, if any: picked by the key's length and first
// letter, then its text compared (a hash of every key of 5,000 records cost more than reading
// them).
std::optional<Field> fieldNamed(std::string_view key) {
    // Compared at the name's own length, known here, so the comparison is a few integer
    // compares rather than a call (the key's length is the name's in each branch).
    const auto is = [key]<std::size_t N>(const char(&name)[N], Field field) {
        return key.size() == N - 1 && std::memcmp(key.data(), name, N - 1) == 0
                   ? std::optional<Field>(field)
                   : std::nullopt;
    };
    if (key.empty())
        return std::nullopt;
    const char first = key.front();
    switch (key.size()) {
    case 2:
        return is("id", Field::Id);
    case 3:
        return first == '_' ? is("_id", Field::UnderscoreId) : is("key", Field::Key);
    case 4:
        switch (first) {
        case 'n':
            return is("name", Field::Name);
        case 't':
            return key[1] == 'e' ? is("text", Field::Text) : is("type", Field::Type);
        case 'b':
            return is("body", Field::Body);
        default:
            return std::nullopt;
        }
    case 6:
        switch (first) {
        case 'f':
            return is("fromMe", Field::FromMe);
        case 's':
            return is("status", Field::Status);
        case 'c':
            return is("chatId", Field::ChatId);
        default:
            return std::nullopt;
        }
    case 7:
        return first == 'f' ? is("from_me", Field::FromMeSnake) : is("message", Field::Message);
    case 8:
        switch (first) {
        case 'i':
            return is("isFromMe", Field::IsFromMe);
        case 'p':
            return is("pushName", Field::PushName);
        case 'm':
            return is("mediaUrl", Field::MediaUrl);
        case 'f':
            return is("file_url", Field::FileUrl);
        case 't':
            return is("template", Field::Template);
        default:
            return std::nullopt;
        }
    case 9:
        switch (first) {
        case 'p':
            return is("push_name", Field::PushNameSnake);
        case 'm':
            return is("media_url", Field::MediaUrlSnake);
        case 's':
            return is("senderJid", Field::SenderJid);
        default:
            return std::nullopt;
        }
    case 12:
        return is("message_body", Field::MessageBody);
    case 13:
        return is("formattedTime", Field::FormattedTime);
    case 14:
        return is("message_status", Field::MessageStatus);
    case 15:
        return is("templateMessage", Field::TemplateMessage);
    case 19:
        return is("is_incoming_message", Field::IsIncomingMessage);
    case 22:
        return is("formatted_message_time", Field::FormattedMessageTime);
    default:
        return std::nullopt;
    }
}

class MessageFields final {
public:
    explicit MessageFields(const JsonObject& map) {
        for (const auto& member : map) {
            const std::optional<Field> found = fieldNamed(std::string_view(member.key()));
            // A repeated key: the first one counts, as a search of the object finds it.
            if (found && !(held_ & bit(*found))) {
                held_ |= bit(*found);
                at_[std::size_t(*found)] = &member.value();
            }
        }
    }

    // The value under the key, null included.
    [[nodiscard]] const Json* held(Field field) const {
        return held_ & bit(field) ? at_[std::size_t(field)] : nullptr;
    }
    // The value under the key when present (not null).
    [[nodiscard]] const Json* present(Field field) const {
        const Json* value = held(field);
        return value && !value->is_null() ? value : nullptr;
    }
    // The first present key's value as text.
    [[nodiscard]] std::optional<QString> textOf(std::initializer_list<Field> fields) const {
        for (const Field field : fields)
            if (const Json* value = present(field))
                return textOfValue(*value);
        return std::nullopt;
    }
    [[nodiscard]] const JsonObject* mapOf(Field field) const {
        const Json* value = held(field);
        return value && value->is_object() ? &value->get_object() : nullptr;
    }
    [[nodiscard]] bool isTrue(Field field) const {
        const Json* value = held(field);
        return value && value->is_bool() && value->get_bool();
    }

private:
    static constexpr std::uint32_t bit(Field field) { return std::uint32_t(1) << unsigned(field); }
    static_assert(unsigned(Field::Count) <= 32);

    // The keys found, one bit each: only their places are read, so the places of the others
    // are not cleared for every record.
    std::uint32_t held_ = 0;
    std::array<const Json*, std::size_t(Field::Count)> at_;
};

// "is_incoming_message" saying the business sent it: the number 0, the text "0" or false.
bool notIncoming(const MessageFields& map) {
    const Json* value = map.present(Field::IsIncomingMessage);
    if (!value)
        return false;
    if (value->is_int64())
        return value->get_int64() == 0;
    if (value->is_uint64())
        return value->get_uint64() == 0;
    if (value->is_double())
        return value->get_double() == 0.0;
    if (value->is_string())
        return value->get_string() == "0";
    return value->is_bool() && !value->get_bool();
}

bool fromMeOf(const MessageFields& map, const JsonObject* key) {
    if (map.isTrue(Field::FromMe) || map.isTrue(Field::IsFromMe) ||
        map.isTrue(Field::FromMeSnake) || notIncoming(map))
        return true;
    return key && (isTrue(*key, "fromMe") || isTrue(*key, "from_me"));
}

// The buttons of a template's content: at most one per item, in order.
QList<WhatsAppTemplateButton> templateButtons(const JsonObject& content) {
    QList<WhatsAppTemplateButton> buttons;
    const Json* list = present(content, "hydratedButtons");
    if (!list)
        list = present(content, "buttons");
    if (!list || !list->is_array())
        return buttons;
    for (const Json& item : list->get_array()) {
        if (!item.is_object())
            continue;
        const JsonObject& entry = item.get_object();
        WhatsAppTemplateButton button;
        if (const JsonObject* link = mapOf(entry, "urlButton")) {
            button.type = QStringLiteral("url");
            button.displayText =
                textOf(*link, {"displayText"}).value_or(QStringLiteral("View Detail"));
            button.url = textOf(*link, {"url"});
        } else if (const JsonObject* call = mapOf(entry, "callButton")) {
            button.type = QStringLiteral("call");
            button.displayText = textOf(*call, {"displayText"}).value_or(QStringLiteral("Call"));
            button.phoneNumber = textOf(*call, {"phoneNumber"});
        } else if (const JsonObject* reply = mapOf(entry, "quickReplyButton")) {
            button.type = QStringLiteral("quick_reply");
            button.displayText = textOf(*reply, {"displayText"}).value_or(QStringLiteral("Reply"));
            button.id = textOf(*reply, {"id"});
        } else {
            continue;
        }
        buttons.append(std::move(button));
    }
    return buttons;
}

void readTemplate(const MessageFields& map, const JsonObject* raw, WhatsAppMessageData& data,
                  std::optional<QString>& url) {
    const Json* found = nullptr;
    if (raw)
        for (const std::string_view key :
             {std::string_view("templateMessage"), std::string_view("hydratedFourRowTemplate"),
              std::string_view("hydratedTemplate")})
            if ((found = present(*raw, key)))
                break;
    if (!found)
        found = map.present(Field::TemplateMessage);
    if (!found)
        found = map.present(Field::Template);
    if (!found || !found->is_object())
        return;
    const JsonObject& outer = found->get_object();
    const JsonObject* content = mapOf(outer, "interactiveMessageTemplate");
    if (!content)
        content = mapOf(outer, "hydratedFourRowTemplate");
    if (!content)
        content = mapOf(outer, "hydratedTemplate");
    if (!content)
        content = &outer;

    std::optional<QString> body;
    if (const Json* value = content->if_contains("body"); value && value->is_object())
        body = textOf(value->get_object(), {"text"});
    else if (value && value->is_string())
        body = textOfValue(*value);
    if (!body)
        body = textOf(*content, {"hydratedContentText", "contentText", "hydratedContent"});
    if (body && !body->isEmpty())
        data.text = *body;

    if (const JsonObject* header = mapOf(*content, "header"))
        if (const JsonObject* image = mapOf(*header, "imageMessage")) {
            if (!url)
                url = textOf(*image, {"url"});
            if (data.text.isEmpty())
                if (const auto caption = textOf(*image, {"caption"}))
                    data.text = *caption;
            data.type = QStringLiteral("image");
        }
    data.buttons = templateButtons(*content);
}

// The content of the raw message object: the first branch whose key holds a map.
void readContent(const JsonObject& raw, WhatsAppMessageData& data) {
    if (const JsonObject* document = mapOf(raw, "documentMessage")) {
        WhatsAppMessageExtras& extras = data.extras();
        extras.title = textOf(*document, {"title"});
        extras.fileName = textOf(*document, {"fileName"});
        if (!extras.fileName)
            extras.fileName = extras.title;
        extras.mimetype = textOf(*document, {"mimetype"});
        extras.caption = textOf(*document, {"caption"});
        if (data.text.isEmpty()) {
            if (extras.caption && !extras.caption->isEmpty())
                data.text = *extras.caption;
            else if (extras.fileName && !extras.fileName->isEmpty())
                data.text = *extras.fileName;
            else
                data.text = QStringLiteral("Document");
        }
        data.type = QStringLiteral("document");
        return;
    }
    const auto media = [&data](const JsonObject& object, const QString& placeholder,
                               const QString& type) {
        const QString caption = textOf(object, {"caption"}).value_or(QString());
        if (data.text.isEmpty())
            data.text = caption.isEmpty() ? placeholder : caption;
        data.type = type;
    };
    if (const JsonObject* image = mapOf(raw, "imageMessage")) {
        media(*image, QStringLiteral("[Image]"), QStringLiteral("image"));
        return;
    }
    if (const JsonObject* video = mapOf(raw, "videoMessage")) {
        media(*video, QStringLiteral("[Video]"), QStringLiteral("video"));
        return;
    }
    if (mapOf(raw, "audioMessage")) {
        if (data.text.isEmpty())
            data.text = QStringLiteral("[Audio]");
        data.type = QStringLiteral("audio");
        return;
    }
    if (const JsonObject* extended = mapOf(raw, "extendedTextMessage")) {
        if (data.text.isEmpty())
            if (const auto text = textOf(*extended, {"text"}))
                data.text = *text;
        return;
    }
    if (const JsonObject* response = mapOf(raw, "buttonsResponseMessage")) {
        if (const auto chosen = textOf(*response, {"selectedButtonId", "selectedDisplayText"}))
            data.text = *chosen;
        return;
    }
    if (const JsonObject* reply = mapOf(raw, "templateButtonReplyMessage")) {
        if (const auto chosen = textOf(*reply, {"selectedDisplayText", "selectedId"}))
            data.text = *chosen;
        return;
    }
    if (data.text.isEmpty())
        if (const auto conversation = textOf(raw, {"conversation"}))
            data.text = *conversation;
}

void requireKind(const JsonObject& map, std::string_view key, bool integer) {
    const Json* value = present(map, key);
    if (!value)
        return;
    const bool fits = integer ? (value->is_int64() || value->is_uint64()) : value->is_bool();
    if (!fits) {
        platform::json::ModelTypeError error(integer ? "an integer" : "a flag", "another kind");
        error.prependKey(key);
        throw error;
    }
}

} // namespace

namespace {

// The time text of the message read before on the same page: messages of one minute share
// it, so each does not convert it again.
struct SharedTime {
    std::string_view written;
    QString text;
};

QString timeText(const MessageFields& map, SharedTime* shared) {
    for (const Field field : {Field::FormattedTime, Field::FormattedMessageTime})
        if (const Json* value = map.present(field)) {
            if (!shared || !value->is_string())
                return textOfValue(*value);
            const std::string_view written(value->get_string());
            if (shared->text.isNull() || written != shared->written) {
                shared->written = written;
                shared->text = textOfValue(*value);
            }
            return shared->text;
        }
    return {};
}

// A record's id and text, both non-empty strings of plain ASCII (most are), widened into one
// block of memory the two texts share: a page of 5,000 records made 10,000 blocks, one each.
// Either text keeps the block; a text changed later is copied out of it, as any text shared is.
// False, with nothing written, for other values.
bool idAndTextInOneBlock(const Json& id, const Json& text, WhatsAppMessageData& data) {
    if (!id.is_string() || !text.is_string())
        return false;
    const std::string_view idBytes(id.get_string());
    const std::string_view textBytes(text.get_string());
    if (idBytes.empty() || textBytes.empty() || !platform::json::isAsciiBytes(idBytes) ||
        !platform::json::isAsciiBytes(textBytes))
        return false;
    const qsizetype idSize = qsizetype(idBytes.size());
    const qsizetype textSize = qsizetype(textBytes.size());
    // Each text ends in its own terminating zero, as a text of its own does.
    auto [block, chars] = QTypedArrayData<char16_t>::allocate(idSize + 1 + textSize + 1);
    if (!block)
        return false;
    std::copy(idBytes.begin(), idBytes.end(), chars);
    chars[idSize] = u'\0';
    char16_t* const textChars = chars + idSize + 1;
    std::copy(textBytes.begin(), textBytes.end(), textChars);
    textChars[textSize] = u'\0';
    block->ref(); // two owners: the id and the text
    data.id = QString(QString::DataPointer(block, chars, idSize));
    data.text = QString(QString::DataPointer(block, textChars, textSize));
    return true;
}

// A record read into `data`, a message as its constructor left it.
void readMessage(const JsonObject& object, SharedTime* sharedTime, WhatsAppMessageData& data);

// A record's object kept in the message, in memory of its own: a copy in the answer's storage
// would keep the whole answer's memory for as long as the message lives.
JsonObject ownCopy(const JsonObject& object) {
    return JsonObject(object, boost::json::storage_ptr());
}

} // namespace

WhatsAppMessageData WhatsAppMessageData::fromJson(const JsonObject& object) {
    WhatsAppMessageData data;
    readMessage(object, nullptr, data);
    return data;
}

namespace {

void readMessage(const JsonObject& object, SharedTime* sharedTime, WhatsAppMessageData& data) {
    const MessageFields map(object);
    // 1-2: the id and the raw key object.
    const Json* idValue = map.present(Field::Id);
    if (!idValue)
        idValue = map.present(Field::UnderscoreId);
    const Json* textValue = nullptr;
    for (const Field name : {Field::Text, Field::Body, Field::MessageBody, Field::Message})
        if (const Json* value = map.held(name); value && value->is_string()) {
            textValue = value;
            break;
        }
    const bool sharedBlock =
        idValue && textValue && idAndTextInOneBlock(*idValue, *textValue, data);
    if (!sharedBlock)
        data.id = idValue ? textOfValue(*idValue) : QString();
    if (const JsonObject* key = map.mapOf(Field::Key))
        data.extras().key = ownCopy(*key);
    const JsonObject* key = data.key() ? &*data.key() : nullptr;
    // 3-5: direction, sender name, status.
    data.fromMe = fromMeOf(map, key);
    data.pushName = map.textOf({Field::PushName, Field::PushNameSnake, Field::Name});
    const JsonObject* raw = map.mapOf(Field::Message);
    if (const Json* status = map.present(Field::Status))
        data.status = platform::json::heapCopy(*status);
    else if (const Json* messageStatus = map.present(Field::MessageStatus))
        data.status = platform::json::heapCopy(*messageStatus);
    else if (raw)
        if (const Json* inner = present(*raw, "status"))
            data.status = platform::json::heapCopy(*inner);
    // 6-9: text, kind, address, time.
    if (textValue && !sharedBlock)
        data.text = textOfValue(*textValue);
    data.type = map.textOf({Field::Type}).value_or(QStringLiteral("text"));
    std::optional<QString> url =
        map.textOf({Field::MediaUrl, Field::MediaUrlSnake, Field::FileUrl});
    data.formattedTime = timeText(map, sharedTime);
    // 10-11: the raw message object and the kind of media it holds.
    if (raw) {
        data.extras().message = ownCopy(*raw);
        for (const auto& [name, kind] :
             {std::pair{std::string_view("imageMessage"), QStringLiteral("image")},
              std::pair{std::string_view("documentMessage"), QStringLiteral("document")},
              std::pair{std::string_view("videoMessage"), QStringLiteral("video")}})
            if (const JsonObject* media = mapOf(*raw, name)) {
                data.type = kind;
                if (!url)
                    url = textOf(*media, {"url"});
                break;
            }
    }
    // 12: trimmed, an empty address counts as none, plain http is taken over https (except
    // the gateway's own addresses, which are used as configured).
    if (url) {
        *url = url->trimmed();
        if (url->isEmpty())
            url.reset();
        else
            url = WhatsAppChatConstants::upgradedPictureAddress(*url);
    }
    // 13: the messaging service's encrypted media (and a message without an address) is
    // loaded through the gateway, under this business's gateway user id only: without one no
    // path is built, so no other business's media can be asked for.
    const QString jid =
        (key ? textOf(*key, {"remoteJid"}) : std::nullopt)
            .value_or(map.textOf({Field::SenderJid, Field::ChatId}).value_or(QString()));
    const QString host = jid.isEmpty() ? QString() : WhatsAppChatConstants::mediaHost();
    const bool viaGateway =
        !url || (!host.isEmpty() && url->contains(host)) || url->contains(QLatin1String(".enc"));
    // The id is read again only for a record the path is built for.
    const QString mediaId =
        viaGateway && !jid.isEmpty()
            ? map.textOf({Field::Id})
                  .value_or(key ? textOf(*key, {"id"}).value_or(QString()) : QString())
            : QString();
    if (!mediaId.isEmpty())
        if (const std::optional<QString> uid = WhatsAppChatConstants::gatewayUserId())
            url = WhatsAppChatConstants::mediaUrl(*uid, jid, mediaId);
    // 14-15: the content of the raw message, then a template's body, header and buttons.
    if (raw)
        readContent(*raw, data);
    readTemplate(map, raw, data, url);
    // 16.
    if (url && url->trimmed().isEmpty())
        url.reset();
    data.mediaUrl = std::move(url);
}

} // namespace

WhatsAppMessageData WhatsAppMessageData::localRecord(const QString& text, qint64 epochMs) {
    WhatsAppMessageData data;
    data.id = QStringLiteral("local_") + QString::number(epochMs);
    data.fromMe = true;
    data.text = text;
    data.type = QStringLiteral("text");
    data.formattedTime = QStringLiteral("Just now");
    return data;
}

WhatsAppMessageExtras& WhatsAppMessageData::extras() {
    if (!extras_)
        extras_ = std::make_shared<WhatsAppMessageExtras>();
    else if (extras_.use_count() > 1)
        extras_ = std::make_shared<WhatsAppMessageExtras>(*extras_);
    return *extras_;
}

bool WhatsAppMessageData::operator==(const WhatsAppMessageData& other) const {
    const auto sameExtras = [&] {
        if (extras_ == other.extras_)
            return true;
        static const WhatsAppMessageExtras none;
        return (extras_ ? *extras_ : none) == (other.extras_ ? *other.extras_ : none);
    };
    return id == other.id && text == other.text && type == other.type &&
           formattedTime == other.formattedTime && pushName == other.pushName &&
           mediaUrl == other.mediaUrl && status == other.status && buttons == other.buttons &&
           fromMe == other.fromMe && sameExtras();
}

QString WhatsAppMessageData::statusText() const {
    return status ? platform::json::anyAsText(*status) : QString();
}

WhatsAppMessageListEntity WhatsAppMessageListEntity::fromJson(const Json& answer) {
    if (!answer.is_object())
        throw platform::json::ModelTypeError("an object", "another kind");
    const JsonObject& map = answer.get_object();
    requireKind(map, "success", false);
    requireKind(map, "hasMore", false);
    for (const std::string_view key : {std::string_view("page"), std::string_view("limit"),
                                       std::string_view("total"), std::string_view("totalPages")})
        requireKind(map, key, true);
    const Json* list = present(map, "messages");
    if (list && !list->is_array()) {
        platform::json::ModelTypeError error("a list", "another kind");
        error.prependKey("messages");
        throw error;
    }
    WhatsAppMessageListEntity entity;
    if (const Json* more = present(map, "hasMore"))
        entity.hasMore = more->get_bool();
    if (const Json* pages = present(map, "totalPages"))
        entity.totalPages = pages->is_int64() ? int(pages->get_int64()) : int(pages->get_uint64());
    if (!list)
        return entity;
    entity.messages.reserve(list->get_array().size());
    SharedTime sharedTime;
    for (const Json& item : list->get_array()) {
        if (!item.is_object())
            continue;
        // Read in its place in the page.
        try {
            readMessage(item.get_object(), &sharedTime, entity.messages.emplaceBack());
        } catch (const std::exception&) {
            // One message that cannot be read is left out; the page stays.
            entity.messages.removeLast();
        }
    }
    return entity;
}

} // namespace corvane
