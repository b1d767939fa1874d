#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"

#include "platform/json/model_builder.h"
#include "platform/json/model_type_error.h"
#include "platform/json/rules.h"
#include "platform/json/text_forms.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// Each element's text form ("null" for a null element); anything but a list gives no texts.
QList<QString> textsOf(const Json* value) {
    QList<QString> out;
    if (value == nullptr || !value->is_array())
        return out;
    const boost::json::array& elements = value->get_array();
    out.reserve(static_cast<qsizetype>(elements.size()));
    for (const Json& element : elements)
        out.emplaceBack(platform::json::anyAsText(element));
    return out;
}

// A key the app does not keep, read only to refuse a value of the wrong kind.
template <typename Rule>
void checkKind(const Json* value, std::string_view key, Rule rule) {
    if (value == nullptr)
        return;
    try {
        (void)rule(*value);
    } catch (platform::json::ModelTypeError& error) {
        error.prependKey(key);
        throw;
    }
}

std::optional<QString> optionalText(const Json* value) {
    if (value == nullptr || value->is_null())
        return std::nullopt;
    return platform::json::anyAsText(*value);
}

bool sameKey(boost::json::string_view key, std::string_view name) {
    return key.size() == name.size() && std::memcmp(key.data(), name.data(), name.size()) == 0;
}

// The values of `keys` in `json`, found in one pass over its members (a search per key looks
// at the members again for each key: a template or button is read once per row of a page).
template <std::size_t N>
std::array<const Json*, N> valuesOf(const JsonObject& json,
                                    const std::array<std::string_view, N>& keys) {
    std::array<const Json*, N> values{};
    for (const auto& member : json) {
        for (std::size_t i = 0; i < N; ++i) {
            if (sameKey(member.key(), keys[i])) {
                values[i] = &member.value();
                break;
            }
        }
    }
    return values;
}

// The kind of an upper-cased "type".
WpButtonType kindNamed(std::string_view upper) {
    if (upper == "URL_BUTTON")
        return WpButtonType::urlButton;
    if (upper == "PHONE_NUMBER")
        return WpButtonType::phoneNumber;
    if (upper == "DYNAMIC_URL_BUTTON")
        return WpButtonType::dynamicUrl;
    if (upper == "COPY_CODE")
        return WpButtonType::copyCode;
    return WpButtonType::quickReply;
}

// A button's kind from its "type" upper-cased: a plain ASCII text is upper-cased in place,
// anything else through its text form.
WpButtonType kindOf(const Json* type) {
    if (type == nullptr || type->is_null())
        return WpButtonType::quickReply;
    if (type->is_string()) {
        const boost::json::string& text = type->get_string();
        const bool ascii = std::all_of(text.begin(), text.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        constexpr std::size_t kLongest = 24; // longer than every kind
        if (ascii && text.size() > kLongest)
            return WpButtonType::quickReply;
        if (ascii) {
            std::array<char, kLongest> upper{};
            for (std::size_t i = 0; i < text.size(); ++i)
                upper[i] = text[i] >= 'a' && text[i] <= 'z' ? char(text[i] - 'a' + 'A') : text[i];
            return kindNamed(std::string_view(upper.data(), text.size()));
        }
    }
    const QByteArray upper = platform::json::anyAsText(*type).toUpper().toUtf8();
    return kindNamed(std::string_view(upper.constData(), std::size_t(upper.size())));
}

// The buttons: every element must read, else none at all (and no error).
std::optional<QList<WpMessageButton>> buttonsOf(const Json* value) {
    if (value == nullptr || !value->is_array())
        return std::nullopt;
    const boost::json::array& elements = value->get_array();
    QList<WpMessageButton> out;
    out.reserve(static_cast<qsizetype>(elements.size()));
    for (const Json& element : elements) {
        if (!element.is_object())
            return std::nullopt;
        out.emplaceBack(WpMessageButton::fromJson(element));
    }
    return out;
}

// The members of a template the engine's fields do not read: the loose lists, the delete
// flag, and three keys kept by nothing but held to their kinds.
void readLooseMembers(WhatsAppTemplateListItem& m, const JsonObject& json) {
    static constexpr std::array<std::string_view, 7> kKeys{
        "body_samples", "parameters",   "message_buttons", "is_delete",
        "profile_id",   "template_uid", "updated_at"};
    const auto values = valuesOf(json, kKeys);
    m.bodySamples = textsOf(values[0]);
    m.parameters = textsOf(values[1]);
    m.messageButtons = buttonsOf(values[2]);
    m.isDelete = values[3] != nullptr && values[3]->is_bool() && values[3]->get_bool();
    checkKind(values[4], kKeys[4], rules::integerOrNull);
    checkKind(values[5], kKeys[5], rules::textOrNull);
    checkKind(values[6], kKeys[6], rules::textOrNull);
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
    static constexpr std::array<std::string_view, 5> kKeys{"type", "text", "url", "phone_number",
                                                           "example"};
    const auto values = valuesOf(element.get_object(), kKeys);
    WpMessageButton button;
    button.type = kindOf(values[0]);
    button.text = optionalText(values[1]).value_or(QString());
    button.url = optionalText(values[2]);
    button.phoneNumber = optionalText(values[3]);
    button.example = optionalText(values[4]);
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
            .field(&M::templateFooter, "template_footer", rules::textOrNull)
            .field(&M::headerParameter, "header_parameter", rules::textOrNull)
            .field(&M::templateStatus, "template_status", rules::textOrNull)
            // The samples, parameters, buttons and delete flag, and "profile_id",
            // "template_uid" and "updated_at" (sent with every template, kept by nothing in the
            // app, still held to their kinds), in one pass over the template's members.
            .custom("body_samples", &readLooseMembers, nullptr)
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
