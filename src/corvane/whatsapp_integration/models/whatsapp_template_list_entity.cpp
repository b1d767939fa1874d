#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"

#include "platform/json/model_builder.h"
#include "platform/json/model_type_error.h"
#include "platform/json/rules.h"
#include "platform/json/text_forms.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// Each element's text form ("null" for a null element); anything but a list gives no texts.
QList<QString> textsOf(const JsonObject& json, std::string_view key) {
    QList<QString> out;
    const Json* value = platform::json::find(json, key);
    if (value == nullptr || !value->is_array())
        return out;
    for (const Json& element : value->get_array())
        out.append(platform::json::anyAsText(element));
    return out;
}

// Reads a key the app does not keep, only to refuse a value of the wrong kind.
template <typename Rule>
void checkKind(const JsonObject& json, std::string_view key, Rule rule) {
    const Json* value = platform::json::find(json, key);
    if (value == nullptr)
        return;
    try {
        (void)rule(*value);
    } catch (platform::json::ModelTypeError& error) {
        error.prependKey(key);
        throw;
    }
}

std::optional<QString> optionalText(const JsonObject& map, std::string_view key) {
    const Json* value = platform::json::find(map, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    return platform::json::anyAsText(*value);
}

// The buttons: every element must read, else none at all (and no error).
std::optional<QList<WpMessageButton>> buttonsOf(const JsonObject& json) {
    const Json* value = platform::json::find(json, "message_buttons");
    if (value == nullptr || !value->is_array())
        return std::nullopt;
    QList<WpMessageButton> out;
    try {
        for (const Json& element : value->get_array())
            out.append(WpMessageButton::fromJson(element));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return out;
}

} // namespace

namespace whatsapp_template_rules {

std::optional<qint64> envelopeStatus(const Json& value) {
    if (value.is_null())
        return std::nullopt;
    if (value.is_int64())
        return value.get_int64();
    if (value.is_bool())
        return value.get_bool() ? 1 : 0;
    const std::string text = platform::json::anyAsTextUtf8(value);
    return platform::json::parseIntegerText(text, false);
}

} // namespace whatsapp_template_rules

QString wpButtonTypeText(WpButtonType type) {
    switch (type) {
    case WpButtonType::quickReply:
        return QStringLiteral("WpButtonType.quickReply");
    case WpButtonType::urlButton:
        return QStringLiteral("WpButtonType.urlButton");
    case WpButtonType::phoneNumber:
        return QStringLiteral("WpButtonType.phoneNumber");
    case WpButtonType::dynamicUrl:
        return QStringLiteral("WpButtonType.dynamicUrl");
    case WpButtonType::copyCode:
        return QStringLiteral("WpButtonType.copyCode");
    }
    return {};
}

WpMessageButton WpMessageButton::fromJson(const Json& element) {
    if (!element.is_object())
        throw platform::json::ModelTypeError(
            "an object", platform::json::kindName(platform::json::kindOf(element)));
    const JsonObject& map = element.get_object();
    WpMessageButton button;
    const QString kind =
        optionalText(map, "type").value_or(QStringLiteral("QUICK_REPLY")).toUpper();
    if (kind == QLatin1String("URL_BUTTON"))
        button.type = WpButtonType::urlButton;
    else if (kind == QLatin1String("PHONE_NUMBER"))
        button.type = WpButtonType::phoneNumber;
    else if (kind == QLatin1String("DYNAMIC_URL_BUTTON"))
        button.type = WpButtonType::dynamicUrl;
    else if (kind == QLatin1String("COPY_CODE"))
        button.type = WpButtonType::copyCode;
    button.text = optionalText(map, "text").value_or(QString());
    button.url = optionalText(map, "url");
    button.phoneNumber = optionalText(map, "phone_number");
    button.example = optionalText(map, "example");
    return button;
}

JsonObject WpMessageButton::toJson() const {
    const auto str = [](const std::optional<QString>& value) {
        return Json(value.value_or(QString()).toStdString());
    };
    JsonObject out;
    switch (type) {
    case WpButtonType::quickReply:
        out["type"] = "QUICK_REPLY";
        out["text"] = text.toStdString();
        break;
    case WpButtonType::urlButton:
        out["type"] = "URL_BUTTON";
        out["text"] = text.toStdString();
        out["url"] = str(url);
        break;
    case WpButtonType::phoneNumber:
        out["type"] = "PHONE_NUMBER";
        out["text"] = text.toStdString();
        out["phone_number"] = str(phoneNumber);
        break;
    case WpButtonType::dynamicUrl:
        out["type"] = "DYNAMIC_URL_BUTTON";
        out["text"] = text.toStdString();
        out["url"] = str(url);
        out["example"] = str(example);
        break;
    case WpButtonType::copyCode:
        out["type"] = "COPY_CODE";
        out["example"] = str(example);
        break;
    }
    return out;
}

const ModelSpec& WhatsAppTemplateListItem::modelSpec() {
    using M = WhatsAppTemplateListItem;
    static const ModelSpec spec =
        ModelBuilder<M>("WhatsAppTemplateListItem")
            .field(&M::id, "id", rules::integerOrNull)
            .field(&M::templateName, "template_name", rules::textOrNull)
            .field(&M::category, "category", rules::textOrNull)
            .field(&M::languageCode, "language_code", rules::textOrNull)
            .field(&M::templateBody, "template_body", rules::textOrNull)
            .custom(
                "body_samples",
                [](M& m, const JsonObject& j) { m.bodySamples = textsOf(j, "body_samples"); },
                nullptr)
            .field(&M::templateFooter, "template_footer", rules::textOrNull)
            .field(&M::headerParameter, "header_parameter", rules::textOrNull)
            .custom(
                "parameters",
                [](M& m, const JsonObject& j) { m.parameters = textsOf(j, "parameters"); }, nullptr)
            .custom(
                "message_buttons",
                [](M& m, const JsonObject& j) { m.messageButtons = buttonsOf(j); }, nullptr)
            .field(&M::templateStatus, "template_status", rules::textOrNull)
            .custom(
                "is_delete",
                [](M& m, const JsonObject& j) {
                    const Json* value = platform::json::find(j, "is_delete");
                    m.isDelete = value != nullptr && value->is_bool() && value->get_bool();
                },
                nullptr)
            // Sent with every template, kept by nothing in the app, still held to their kinds.
            .custom(
                "profile_id",
                [](M&, const JsonObject& j) { checkKind(j, "profile_id", rules::integerOrNull); },
                nullptr)
            .custom(
                "template_uid",
                [](M&, const JsonObject& j) { checkKind(j, "template_uid", rules::textOrNull); },
                nullptr)
            .custom(
                "updated_at",
                [](M&, const JsonObject& j) { checkKind(j, "updated_at", rules::textOrNull); },
                nullptr)
            .noToJson()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(WhatsAppTemplateListItem)

const ModelSpec& WhatsAppTemplateListResponse::modelSpec() {
    using M = WhatsAppTemplateListResponse;
    static const ModelSpec spec =
        ModelBuilder<M>("WhatsAppTemplateListResponse")
            .field(&M::status, {"success", "status"}, whatsapp_template_rules::envelopeStatus)
            .field(&M::message, "message", rules::textOrNull)
            .record(&M::summary, "summary", rules::recordOrNull)
            .records(&M::data, "data", rules::recordListOrNull)
            .field(&M::totalPage, "total_page", rules::intText)
            .orDefaultIfMissing(1)
            .noToJson()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(WhatsAppTemplateListResponse)

} // namespace corvane
