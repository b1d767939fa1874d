#include "corvane/whatsapp_chat/models/whatsapp_chat_detail_entity.h"

#include "platform/json/text_forms.h"

#include <QByteArray>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;

const Json* firstPresent(const JsonObject& json, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (const Json* value = json.if_contains(key); value && !value->is_null())
            return value;
    return nullptr;
}

std::optional<QString> textOf(const JsonObject& json, const char* key) {
    const Json* value = json.if_contains(key);
    if (!value || value->is_null())
        return std::nullopt;
    return platform::json::anyAsText(*value);
}

// `text` as a JSON object when it is one ("{...}" that parses to an object).
std::optional<JsonObject> objectText(const QString& text) {
    if (!text.startsWith(QLatin1Char('{')) || !text.endsWith(QLatin1Char('}')))
        return std::nullopt;
    try {
        Json parsed = platform::json::parseJson(text.toUtf8());
        if (parsed.is_object())
            return std::move(parsed.get_object());
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

JsonObject wrapList(const Json& list) {
    JsonObject out;
    out["whatsappMessageLogs"] = list;
    return out;
}

} // namespace

JsonObject parseChatPayloadObject(const Json& value) {
    if (value.is_object())
        return value.get_object();
    if (!value.is_string())
        return {};
    const QString text =
        QString::fromUtf8(value.get_string().data(), qsizetype(value.get_string().size()))
            .trimmed();
    if (std::optional<JsonObject> direct = objectText(text))
        return std::move(*direct);
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || text.isEmpty())
        return {};
    if (std::optional<JsonObject> inner = objectText(QString::fromUtf8(*decoded).trimmed()))
        return std::move(*inner);
    return {};
}

WhatsAppChatDetailData WhatsAppChatDetailData::fromJson(const JsonObject& json) {
    WhatsAppChatDetailData out;
    const Json* found = firstPresent(json, {"whatsappMessageLogs", "messages", "logs", "data"});
    if (found == nullptr)
        return out;
    // The answer's own value is read in place; only a payload decoded from text is kept here.
    const Json* value = found;
    Json decoded;
    if (value->is_string()) {
        JsonObject payload = parseChatPayloadObject(*value);
        if (payload.empty())
            return out;
        const Json* inner =
            firstPresent(payload, {"whatsappMessageLogs", "messages", "logs", "data"});
        decoded = inner ? *inner : Json(std::move(payload));
        value = &decoded;
    }
    // The records read in place live as long as this reading (a record decoded from its text
    // does not, and shares nothing).
    WhatsAppMessageLog::ListReading reading;
    const auto take = [&out, &reading](const Json& element) {
        if (element.is_object()) {
            WhatsAppMessageLog::readInto(element.get_object(), out.messages.emplaceBack(),
                                         &reading);
        } else if (element.is_string()) {
            const JsonObject record = parseChatPayloadObject(element);
            if (!record.empty())
                out.messages.append(WhatsAppMessageLog::fromJson(record));
        }
    };
    if (value->is_object()) {
        for (const auto& property : value->get_object())
            take(property.value());
    } else if (value->is_array()) {
        out.messages.reserve(qsizetype(value->get_array().size()));
        for (const Json& element : value->get_array())
            take(element);
    }
    return out;
}

WhatsAppChatDetailDataWrapper WhatsAppChatDetailDataWrapper::fromJson(const JsonObject& json) {
    WhatsAppChatDetailDataWrapper out;
    out.message = textOf(json, "message");
    const Json* payload = firstPresent(json, {"data", "whatsappMessageLogs", "messages", "logs"});
    if (payload == nullptr)
        return out;
    if (payload->is_object()) {
        out.data = WhatsAppChatDetailData::fromJson(payload->get_object());
    } else if (payload->is_array()) {
        out.data = WhatsAppChatDetailData::fromJson(wrapList(*payload));
    } else if (payload->is_string()) {
        const JsonObject inner = parseChatPayloadObject(*payload);
        if (!inner.empty())
            out.data = WhatsAppChatDetailData::fromJson(inner);
    }
    return out;
}

WhatsAppChatDetailResponse WhatsAppChatDetailResponse::fromJson(const JsonObject& json) {
    WhatsAppChatDetailResponse out;
    out.message = textOf(json, "message");
    const Json* payload = firstPresent(json, {"data", "response", "result"});
    if (payload == nullptr) {
        if (firstPresent(json, {"whatsappMessageLogs", "messages", "logs"}) != nullptr) {
            WhatsAppChatDetailDataWrapper wrapper;
            wrapper.data = WhatsAppChatDetailData::fromJson(json);
            out.data = std::move(wrapper);
        }
        return out;
    }
    if (payload->is_object()) {
        out.data = WhatsAppChatDetailDataWrapper::fromJson(payload->get_object());
    } else if (payload->is_array()) {
        WhatsAppChatDetailDataWrapper wrapper;
        wrapper.data = WhatsAppChatDetailData::fromJson(wrapList(*payload));
        out.data = std::move(wrapper);
    } else if (payload->is_string()) {
        const JsonObject inner = parseChatPayloadObject(*payload);
        if (!inner.empty())
            out.data = WhatsAppChatDetailDataWrapper::fromJson(inner);
    }
    return out;
}

WhatsAppChatDetailResponse WhatsAppChatDetailResponse::fromRawJson(const Json& value) {
    if (value.is_object())
        return fromJson(value.get_object()); // read in place, not copied
    return fromJson(parseChatPayloadObject(value));
}

QList<WhatsAppMessageLog> WhatsAppChatDetailResponse::messages() const {
    if (!data || !data->data)
        return {};
    return data->data->messages;
}

} // namespace corvane
