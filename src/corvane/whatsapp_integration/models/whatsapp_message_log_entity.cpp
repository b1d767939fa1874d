#include "corvane/whatsapp_integration/models/whatsapp_message_log_entity.h"

#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "corvane/core/iso_date_time.h"
#include "corvane/whatsapp_integration/models/template_video_link.h"
#include "platform/json/model_builder.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

#include <QRegularExpression>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// --- the log list ----------------------------------------------------------------------------

const ModelSpec& WhatsAppMessageLogItem::modelSpec() {
    using M = WhatsAppMessageLogItem;
    static const ModelSpec spec =
        ModelBuilder<M>("WhatsAppMessageLogItem")
            .field(&M::sendNumber, "send_number", rules::textOrNull)
            .field(&M::dateTime, "date_time", rules::textOrNull)
            .field(&M::type, "type", rules::textOrNull)
            .field(&M::status, "status", rules::textOrNull)
            .field(&M::templateName, "template_name", rules::textOrNull)
            .custom(
                "template_category",
                [](M& m, const JsonObject& j) {
                    const Json* data = platform::json::find(j, "__data");
                    if (data == nullptr || !data->is_object())
                        return;
                    const Json* proforma =
                        platform::json::find(data->get_object(), "template_proforma");
                    if (proforma == nullptr || !proforma->is_object())
                        return;
                    const Json* category = platform::json::find(proforma->get_object(), "category");
                    try {
                        m.templateCategory =
                            rules::textOrNull(category ? *category : Json(nullptr));
                    } catch (platform::json::ModelTypeError& error) {
                        error.prependKey("category");
                        error.prependKey("template_proforma");
                        error.prependKey("__data");
                        throw;
                    }
                },
                [](const M& m, JsonObject& out) {
                    out["template_category"] = m.templateCategory
                                                   ? Json(m.templateCategory->toStdString())
                                                   : Json(nullptr);
                })
            .field(&M::message, "message", rules::textOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(WhatsAppMessageLogItem)

const ModelSpec& WhatsAppMessageLogsContainer::modelSpec() {
    using M = WhatsAppMessageLogsContainer;
    static const ModelSpec spec =
        ModelBuilder<M>("WhatsAppMessageLogsContainer")
            .records(&M::messageLogs, "messageLogs", rules::recordListOrNull)
            .omitWhenNull()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(WhatsAppMessageLogsContainer)

const ModelSpec& WhatsAppMessageLogData::modelSpec() {
    using M = WhatsAppMessageLogData;
    static const ModelSpec spec = ModelBuilder<M>("WhatsAppMessageLogData")
                                      .field(&M::result, "result", rules::textOrNull)
                                      .field(&M::message, "message", rules::textOrNull)
                                      .record(&M::data, "data", rules::recordOrNull)
                                      .omitWhenNull()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(WhatsAppMessageLogData)

const ModelSpec& WhatsAppMessageLogListEntity::modelSpec() {
    using M = WhatsAppMessageLogListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("WhatsAppMessageLogListEntity")
            .field(&M::success, {"success", "status"}, rules::integerOrNull)
            .field(&M::message, "message", rules::textOrNull)
            .record(&M::data, "data", rules::recordOrNull)
            .omitWhenNull()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(WhatsAppMessageLogListEntity)

// --- one conversation message --------------------------------------------------------------

namespace {

// The value under `key` when present and not null.
const Json* present(const JsonObject& map, std::string_view key) {
    const Json* value = platform::json::find(map, key);
    return value == nullptr || value->is_null() ? nullptr : value;
}

// The first of the keys present.
const Json* firstPresent(const JsonObject& map, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        if (const Json* value = present(map, key))
            return value;
    return nullptr;
}

std::optional<QString> textOf(const JsonObject& map, std::initializer_list<std::string_view> keys) {
    return platform::json::anyAsTextOf(firstPresent(map, keys), nullptr);
}

const JsonObject* objectAt(const JsonObject& map, std::string_view key) {
    const Json* value = platform::json::find(map, key);
    return value != nullptr && value->is_object() ? &value->get_object() : nullptr;
}

// true, 1, "1" or "true".
bool isYes(const Json& value) {
    if (value.is_bool())
        return value.get_bool();
    if (value.is_int64())
        return value.get_int64() == 1;
    if (value.is_uint64())
        return value.get_uint64() == 1;
    if (value.is_double())
        return value.get_double() == 1.0;
    if (value.is_string())
        return value.get_string() == "1" || value.get_string() == "true";
    return false;
}

std::optional<qint64> integerText(const Json& value) {
    if (value.is_int64()) // the usual id, as its text would read
        return value.get_int64();
    return platform::json::parseIntegerText(platform::json::anyAsTextUtf8(value), false);
}

QString htmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The link of a template's video: the first header component's example handle.
std::optional<QString> videoLink(const JsonObject& record) {
    const JsonObject* data = objectAt(record, "__data");
    if (data == nullptr)
        return std::nullopt;
    const Json* components = platform::json::find(*data, "template_components");
    if (components == nullptr || !components->is_array())
        return std::nullopt;
    for (const Json& component : components->get_array()) {
        if (!component.is_object())
            continue;
        const JsonObject& c = component.get_object();
        const Json* type = platform::json::find(c, "type");
        if (type == nullptr || !type->is_string() || type->get_string() != "HEADER")
            continue;
        const Json* example = present(c, "example");
        if (example == nullptr)
            continue;
        if (!example->is_object())
            return std::nullopt; // a component of the wrong shape ends the search
        const Json* handles = present(example->get_object(), "header_handle");
        if (handles == nullptr)
            continue;
        if (!handles->is_array())
            return std::nullopt;
        if (handles->get_array().empty())
            continue;
        return platform::json::anyAsText(handles->get_array().front());
    }
    return std::nullopt;
}

QString withVideoLink(const QString& html, const JsonObject& record) {
    if (!html.contains(QLatin1String("<video")))
        return html;
    const std::optional<QString> link = videoLink(record);
    if (!link)
        return html;
    static const QRegularExpression video(QStringLiteral("<video[^>]*>.*?</video>"));
    const QString anchor = templateVideoAnchor(htmlEscaped(*link));
    QString out = html;
    out.replace(video, anchor);
    return out;
}

std::optional<QString> bodyTextOf(const JsonObject& inner) {
    const Json* body = platform::json::find(inner, "body");
    if (body != nullptr && body->is_object()) {
        if (auto text = textOf(body->get_object(), {"text"}))
            return text;
    } else if (body != nullptr && body->is_string()) {
        return platform::json::anyAsText(*body);
    }
    return textOf(inner, {"hydratedContentText", "contentText", "hydratedContent"});
}

QList<message_log::WhatsAppTemplateButton> buttonsOf(const JsonObject& inner) {
    QList<message_log::WhatsAppTemplateButton> out;
    const Json* list = firstPresent(inner, {"hydratedButtons", "buttons"});
    if (list == nullptr || !list->is_array())
        return out;
    for (const Json& element : list->get_array()) {
        if (!element.is_object())
            continue;
        const JsonObject& e = element.get_object();
        if (const JsonObject* url = objectAt(e, "urlButton")) {
            out.append({.displayText =
                            textOf(*url, {"displayText"}).value_or(QStringLiteral("View Detail")),
                        .url = textOf(*url, {"url"}),
                        .type = QStringLiteral("url")});
        } else if (const JsonObject* call = objectAt(e, "callButton")) {
            out.append(
                {.displayText = textOf(*call, {"displayText"}).value_or(QStringLiteral("Call")),
                 .phoneNumber = textOf(*call, {"phoneNumber"}),
                 .type = QStringLiteral("call")});
        } else if (const JsonObject* reply = objectAt(e, "quickReplyButton")) {
            out.append(
                {.displayText = textOf(*reply, {"displayText"}).value_or(QStringLiteral("Reply")),
                 .id = textOf(*reply, {"id"}),
                 .type = QStringLiteral("quick_reply")});
        }
    }
    return out;
}

// The keys a conversation message is read from, looked up in the record once: of the thirty
// or so keys the reader asks a record for, a record holds a handful.
enum class Key : std::uint8_t {
    templateMessageSnake,
    templateKey,
    text,
    body,
    messageBody,
    caption,
    content,
    message,
    templateMessageCamel,
    isIncomingMessage,
    isIncoming,
    incoming,
    fromMeSnake,
    isFromMe,
    fromMeCamel,
    type,
    mediaValues,
    mediaUrlCamel,
    mediaUrlSnake,
    fileUrl,
    attachment,
    key,
    senderJid,
    chatId,
    id,
    mediaType,
    mimeTypeSnake,
    mimeType,
    fileNameSnake,
    fileName,
    underscoreId,
    isForwarded,
    status,
    formattedMessageTime,
    formattedTime,
    createdAt,
    messagedAt,
    timestamp,
    count
};

// The key a record's member name stands for; Key::count for a name the reader does not ask
// for. Found by the name's length and then its text: a conversation's thousands of records
// ask it of every member they hold.
Key keyOf(std::string_view name) {
    struct Name {
        std::string_view text;
        Key key;
    };
    static constexpr Name names[] = {
        {"template_message", Key::templateMessageSnake},
        {"template", Key::templateKey},
        {"text", Key::text},
        {"body", Key::body},
        {"message_body", Key::messageBody},
        {"caption", Key::caption},
        {"content", Key::content},
        {"message", Key::message},
        {"templateMessage", Key::templateMessageCamel},
        {"is_incoming_message", Key::isIncomingMessage},
        {"is_incoming", Key::isIncoming},
        {"incoming", Key::incoming},
        {"from_me", Key::fromMeSnake},
        {"is_from_me", Key::isFromMe},
        {"fromMe", Key::fromMeCamel},
        {"type", Key::type},
        {"media_values", Key::mediaValues},
        {"mediaUrl", Key::mediaUrlCamel},
        {"media_url", Key::mediaUrlSnake},
        {"file_url", Key::fileUrl},
        {"attachment", Key::attachment},
        {"key", Key::key},
        {"senderJid", Key::senderJid},
        {"chatId", Key::chatId},
        {"id", Key::id},
        {"media_type", Key::mediaType},
        {"mime_type", Key::mimeTypeSnake},
        {"mimetype", Key::mimeType},
        {"file_name", Key::fileNameSnake},
        {"filename", Key::fileName},
        {"_id", Key::underscoreId},
        {"is_forwarded", Key::isForwarded},
        {"status", Key::status},
        {"formatted_message_time", Key::formattedMessageTime},
        {"formatted_time", Key::formattedTime},
        {"created_at", Key::createdAt},
        {"messaged_at", Key::messagedAt},
        {"timestamp", Key::timestamp},
    };
    static_assert(std::size(names) == std::size_t(Key::count));
    constexpr std::size_t kLongest = 32;
    // The names of each length, in the order above.
    struct ByLength {
        std::array<std::array<const Name*, std::size(names)>, kLongest> lists{};
        std::array<std::size_t, kLongest> counts{};
    };
    static const ByLength byLength = [] {
        ByLength out;
        for (const Name& n : names)
            out.lists[n.text.size()][out.counts[n.text.size()]++] = &n;
        return out;
    }();
    if (name.size() >= kLongest)
        return Key::count;
    for (std::size_t i = 0; i < byLength.counts[name.size()]; ++i) {
        const Name& candidate = *byLength.lists[name.size()][i];
        if (candidate.text.front() == name.front() && candidate.text == name)
            return candidate.key;
    }
    return Key::count;
}

class RecordKeys {
public:
    explicit RecordKeys(const JsonObject& record) {
        values_.fill(nullptr);
        for (const auto& property : record) {
            const Key key = keyOf(std::string_view(property.key().data(), property.key().size()));
            if (key != Key::count)
                values_[std::size_t(key)] = &property.value();
        }
    }

    // The value under `key`, null included; nullptr when the record lacks it.
    [[nodiscard]] const Json* find(Key key) const { return values_[std::size_t(key)]; }

private:
    std::array<const Json*, std::size_t(Key::count)> values_{};
};

// The lookups below are made inline, where the keys asked are constants: a record is asked
// some thirty keys, most of which it lacks, and each is then a load and a test. Only a value
// found is converted, out of line.
[[gnu::always_inline]] inline const Json* present(const RecordKeys& record, Key key) {
    const Json* value = record.find(key);
    return value == nullptr || value->is_null() ? nullptr : value;
}

[[gnu::always_inline]] inline const Json* firstPresent(const RecordKeys& record,
                                                       std::initializer_list<Key> keys) {
    for (const Key key : keys)
        if (const Json* value = present(record, key))
            return value;
    return nullptr;
}

[[gnu::noinline]] std::optional<QString> textOfValue(const Json* value,
                                                     platform::json::RowTextMemo* memo) {
    return platform::json::anyAsTextOf(value, memo);
}

// The text of the first of `keys` present, shared through `memo` (when given) with the record
// read before.
[[gnu::always_inline]] inline std::optional<QString>
textOf(const RecordKeys& record, std::initializer_list<Key> keys,
       platform::json::RowTextMemo* memo = nullptr) {
    const Json* value = firstPresent(record, keys);
    if (value == nullptr)
        return std::nullopt;
    return textOfValue(value, memo);
}

const JsonObject* objectAt(const RecordKeys& record, Key key) {
    const Json* value = record.find(key);
    return value != nullptr && value->is_object() ? &value->get_object() : nullptr;
}

bool isMediaWord(const std::optional<QString>& word) {
    if (!word)
        return false;
    const QString w = word->trimmed().toLower();
    return w == QLatin1String("image") || w == QLatin1String("video") ||
           w == QLatin1String("document") || w == QLatin1String("audio") ||
           w == QLatin1String("sticker");
}

} // namespace

WhatsAppMessageLogMediaValues WhatsAppMessageLogMediaValues::fromJson(const JsonObject& map) {
    WhatsAppMessageLogMediaValues out;
    out.mediaUrl = textOf(map, {"link", "url", "file", "mediaUrl"});
    if (out.mediaUrl) {
        const QString trimmed = out.mediaUrl->trimmed();
        if (trimmed.startsWith(QLatin1String("http://")))
            out.mediaUrl = QStringLiteral("https://") + trimmed.mid(7);
    }
    out.type = textOf(map, {"type"});
    out.caption = textOf(map, {"caption"});
    out.mimeType = textOf(map, {"mime_type", "mimetype"});
    out.fileName = textOf(map, {"file_name", "filename", "name"});
    out.originalFileName = textOf(map, {"original_filename", "original_name"});
    out.thumbnail = textOf(map, {"jpegThumbnail", "thumbnail"});
    return out;
}

WhatsAppMessageLog WhatsAppMessageLog::fromJson(const JsonObject& r) {
    WhatsAppMessageLog log;
    readInto(r, log);
    return log;
}

void WhatsAppMessageLog::readInto(const JsonObject& r, WhatsAppMessageLog& log,
                                  ListReading* reading) {
    const RecordKeys keys(r);
    const auto memo = [reading](platform::json::RowTextMemo ListReading::*field) {
        return reading != nullptr ? &(reading->*field) : nullptr;
    };
    // 1. The template's HTML, its video block turned into a link.
    log.templateMessage = textOf(keys, {Key::templateMessageSnake, Key::templateKey});
    if (log.templateMessage)
        log.templateMessage = withVideoLink(*log.templateMessage, r);

    // 2. The first text among the text keys.
    std::optional<QString> text;
    for (const Key key :
         {Key::text, Key::body, Key::messageBody, Key::caption, Key::content, Key::message}) {
        const Json* value = keys.find(key);
        if (value != nullptr && value->is_string()) {
            text = platform::json::anyAsTextOf(value, memo(&ListReading::text));
            break;
        }
    }

    // 3. and 4. The message object and the template inside it.
    const JsonObject* m = objectAt(keys, Key::message);
    const Json* templateValue = nullptr;
    if (m != nullptr)
        templateValue =
            firstPresent(*m, {"templateMessage", "hydratedFourRowTemplate", "hydratedTemplate"});
    if (templateValue == nullptr)
        templateValue = firstPresent(
            keys, {Key::templateMessageSnake, Key::templateMessageCamel, Key::templateKey});
    bool hasImagePart = false;
    if (templateValue != nullptr && templateValue->is_object()) {
        const JsonObject& t = templateValue->get_object();
        const JsonObject* inner = objectAt(t, "interactiveMessageTemplate");
        if (inner == nullptr)
            inner = objectAt(t, "hydratedFourRowTemplate");
        if (inner == nullptr)
            inner = objectAt(t, "hydratedTemplate");
        if (inner == nullptr)
            inner = &t;
        const std::optional<QString> body = bodyTextOf(*inner);
        if (body && !body->isEmpty())
            text = body;
        log.buttons = buttonsOf(*inner);
    }

    // 5. The direction.
    if (const Json* a =
            firstPresent(keys, {Key::isIncomingMessage, Key::isIncoming, Key::incoming}))
        log.isIncoming = isYes(*a) ? 1 : 0;
    else if (const Json* b =
                 firstPresent(keys, {Key::fromMeSnake, Key::isFromMe, Key::fromMeCamel}))
        log.isIncoming = isYes(*b) ? 0 : 1;
    else if (const auto w = textOf(keys, {Key::type}))
        log.isIncoming =
            (w->toLower() == QLatin1String("in") || w->toLower() == QLatin1String("incoming") ||
             w->toLower() == QLatin1String("received"))
                ? 1
                : 0;

    // 6. Media the record states.
    std::optional<WhatsAppMessageLogMediaValues> stated;
    if (const Json* values = keys.find(Key::mediaValues)) {
        if (values->is_object()) {
            stated = WhatsAppMessageLogMediaValues::fromJson(values->get_object());
        } else if (values->is_string()) {
            const QString raw = platform::json::anyAsText(*values);
            if (raw.trimmed().startsWith(QLatin1Char('{'))) {
                const auto decoded = platform::json::tryParseJson(raw.toStdString());
                if (decoded && decoded->is_object())
                    stated = WhatsAppMessageLogMediaValues::fromJson(decoded->get_object());
            }
        }
    }

    // 7. The media link.
    std::optional<QString> link =
        textOf(keys, {Key::mediaUrlCamel, Key::mediaUrlSnake, Key::fileUrl, Key::attachment});
    std::optional<QString> thumbnail;
    bool namesMediaPart = false;
    if (m != nullptr) {
        const JsonObject* image = objectAt(*m, "imageMessage");
        if (image == nullptr)
            if (const JsonObject* tm = objectAt(*m, "templateMessage"))
                if (const JsonObject* imt = objectAt(*tm, "interactiveMessageTemplate"))
                    if (const JsonObject* header = objectAt(*imt, "header"))
                        image = objectAt(*header, "imageMessage");
        if (image != nullptr) {
            hasImagePart = true;
            if (!link)
                link = textOf(*image, {"url"});
            thumbnail = textOf(*image, {"jpegThumbnail"});
            if ((!text || text->isEmpty()) && present(*image, "caption") != nullptr)
                text = textOf(*image, {"caption"});
        } else if (const JsonObject* document = objectAt(*m, "documentMessage")) {
            if (!link)
                link = textOf(*document, {"url"});
        } else if (const JsonObject* video = objectAt(*m, "videoMessage")) {
            if (!link)
                link = textOf(*video, {"url"});
        }
        namesMediaPart = hasImagePart || objectAt(*m, "documentMessage") != nullptr ||
                         objectAt(*m, "videoMessage") != nullptr ||
                         objectAt(*m, "audioMessage") != nullptr;
    }
    if (link) {
        const QString trimmed = link->trimmed();
        if (trimmed.isEmpty())
            link.reset();
        else if (trimmed.startsWith(QLatin1String("http://")))
            link = QStringLiteral("https://") + trimmed.mid(7);
        else
            link = trimmed;
    }

    // 8. Media the messaging service holds encrypted comes through the gateway. Only a record
    // that names media gets the gateway's address: a plain text message has none.
    std::optional<QString> chatId;
    if (const JsonObject* key = objectAt(keys, Key::key))
        chatId = textOf(*key, {"remoteJid"});
    if (!chatId)
        chatId = textOf(keys, {Key::senderJid, Key::chatId});
    std::optional<QString> messageId = textOf(keys, {Key::id});
    if (!messageId)
        if (const JsonObject* key = objectAt(keys, Key::key))
            messageId = textOf(*key, {"id"});
    if (chatId && !chatId->isEmpty() && messageId && !messageId->isEmpty()) {
        const QString host = WhatsAppChatConstants::mediaHost();
        const bool encrypted = link && ((!host.isEmpty() && link->contains(host)) ||
                                        link->contains(QLatin1String(".enc")));
        const bool namesMedia = namesMediaPart || isMediaWord(textOf(keys, {Key::type})) ||
                                isMediaWord(textOf(keys, {Key::mediaType}));
        const std::optional<QString> uid = WhatsAppChatConstants::gatewayUserId();
        if ((encrypted || (!link && namesMedia)) && uid && WhatsAppChatConstants::hasGateway())
            link = WhatsAppChatConstants::mediaUrl(*uid, *chatId, *messageId);
    }

    // 9. The media values.
    if (stated) {
        log.mediaValues = stated;
    } else if (link) {
        WhatsAppMessageLogMediaValues media;
        media.type = textOf(keys, {Key::type, Key::mediaType}).value_or(QStringLiteral("image"));
        media.mediaUrl = link;
        media.caption = textOf(keys, {Key::caption});
        if (!media.caption)
            media.caption = text;
        media.mimeType = textOf(keys, {Key::mimeTypeSnake, Key::mimeType});
        media.fileName = textOf(keys, {Key::fileNameSnake, Key::fileName});
        media.thumbnail = thumbnail;
        log.mediaValues = std::move(media);
    }

    // 10. The id: "_id" when present (a bad one gives none), else "id".
    if (const Json* id = present(keys, Key::underscoreId))
        log.id = integerText(*id);
    else if (const Json* plainId = present(keys, Key::id))
        log.id = integerText(*plainId);

    // 11. Forwarded: only true, 1 and "1" count.
    if (const Json* forwarded = present(keys, Key::isForwarded)) {
        const bool yes = (forwarded->is_bool() && forwarded->get_bool()) ||
                         (forwarded->is_int64() && forwarded->get_int64() == 1) ||
                         (forwarded->is_string() && forwarded->get_string() == "1");
        log.isForwarded = yes ? 1 : 0;
    }

    // 12. The rest.
    log.status = textOf(keys, {Key::status}, memo(&ListReading::status));
    log.formattedTime = textOf(keys, {Key::formattedMessageTime, Key::formattedTime},
                               memo(&ListReading::formattedTime));
    log.createdAt = textOf(keys, {Key::createdAt}, memo(&ListReading::createdAt));
    log.messagedAt =
        textOf(keys, {Key::messagedAt, Key::timestamp}, memo(&ListReading::messagedAt));
    log.message = std::move(text);
}

namespace {

// The text messageTime reads: messagedAt, else createdAt, trimmed (the readers take a blank
// between the date and the time like the "T"). A view of the message's own text: thousands are
// read when a conversation is sorted and shown.
class TimeText {
public:
    explicit TimeText(const WhatsAppMessageLog& log) {
        const std::optional<QString>& chosen = log.messagedAt ? log.messagedAt : log.createdAt;
        if (!chosen)
            return;
        view_ = QStringView(*chosen);
        // Trimmed only when it needs it (the library's trimming is a call of its own).
        if (!view_.isEmpty() && (view_.front().isSpace() || view_.back().isSpace()))
            view_ = view_.trimmed();
        present_ = true;
    }
    [[nodiscard]] bool present() const { return present_; }
    [[nodiscard]] QStringView view() const { return view_; }

private:
    QStringView view_;
    bool present_ = false;
};

} // namespace

std::optional<QDate> WhatsAppMessageLog::messageDay() const {
    const TimeText text(*this);
    return text.present() ? isoLocalDay(text.view()) : std::nullopt;
}

std::optional<QDate> WhatsAppMessageLog::messageDay(LocalDays& days) const {
    const TimeText text(*this);
    return text.present() ? days.ofText(text.view()) : std::nullopt;
}

std::optional<qint64> WhatsAppMessageLog::messageInstant(LocalEpochs& epochs) const {
    const TimeText text(*this);
    return text.present() ? epochs.ofText(text.view()) : std::nullopt;
}

std::optional<QDateTime> WhatsAppMessageLog::messageTime() const {
    const TimeText text(*this);
    if (!text.present())
        return std::nullopt;
    QDateTime parsed = isoDateTime(text.view());
    if (!parsed.isValid())
        return std::nullopt;
    if (parsed.timeSpec() != Qt::LocalTime)
        parsed = parsed.toLocalTime();
    return parsed;
}

} // namespace corvane
