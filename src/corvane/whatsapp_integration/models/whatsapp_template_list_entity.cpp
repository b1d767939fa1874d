/*
 * Reads a page of message templates and converts template buttons to and from JSON. The response's
 * table hands the rows to readTemplateRows, which keeps one set of memos for the page and runs
 * readTemplate on each record. That function first gathers pointers to the record's members, then
 * converts them in a fixed order, so the first bad value decides the error. A template read by
 * itself takes the same path without memos. The gathered pointers refer to the parsed answer,
 * which must outlive the reading.
 */
#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"

#include "platform/json/model_builder.h"
#include "platform/json/model_type_error.h"
#include "platform/json/row_reading.h"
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
using platform::json::keyIs;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;
using platform::json::ModelTypeError;
using platform::json::RowListMemo;
using platform::json::RowTextMemo;
using platform::json::sharedOrReadOf;
using platform::json::strictTextOf;

namespace {

// Each element's text form ("null" for a null element); anything but a list gives no texts.
QList<QString> textsOf(const Json* value) {
    QList<QString> out;
    if (value == nullptr || !value->is_array())
        return out;
    const boost::json::array& elements = value->get_array();
    out.reserve(static_cast<qsizetype>(elements.size()));
    // Nothing is skipped, so the positions of the source list hold: ["a", null, 3] gives "a",
    // "null" and "3".
    for (const Json& element : elements)
        out.emplaceBack(element.is_string() ? platform::json::textOfString(element.get_string())
                                            : platform::json::anyAsText(element));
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
        // The rule sees only the value, so the key is added here; the bare throw passes on the
        // same error with its path extended.
        error.prependKey(key);
        throw;
    }
}

// The pointer may be null, which is what valuesOf leaves for a key the button lacks.
std::optional<QString> optionalText(const Json* value) {
    return platform::json::anyAsTextOf(value, nullptr);
}

// Sizes are compared first, so memcmp reads within both texts; the match is by bytes, and letter
// case counts.
bool sameKey(boost::json::string_view key, std::string_view name) {
    return key.size() == name.size() && std::memcmp(key.data(), name.data(), name.size()) == 0;
}

// The values of `keys` in `json`, found in one pass over its members (a search per key looks
// at the members again for each key: a template or button is read once per row of a page).
template <std::size_t N>
std::array<const Json*, N> valuesOf(const JsonObject& json,
                                    const std::array<std::string_view, N>& keys) {
    // Slot i belongs to keys[i] whatever the order of the members, and stays null when that key is
    // absent. A member holding JSON null gives a pointer that is not null.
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
    // The comparison is exact, so the caller must upper-case first. These names are the ones
    // toJson writes, and both places must change together for a button to survive being written
    // and read again.
    if (upper == "URL_BUTTON")
        return WpButtonType::urlButton;
    if (upper == "PHONE_NUMBER")
        return WpButtonType::phoneNumber;
    if (upper == "DYNAMIC_URL_BUTTON")
        return WpButtonType::dynamicUrl;
    if (upper == "COPY_CODE")
        return WpButtonType::copyCode;
    // "QUICK_REPLY" has no test of its own: it ends here together with every unknown name.
    return WpButtonType::quickReply;
}

// A button's kind from its "type" upper-cased: a plain ASCII text is upper-cased in place,
// anything else through its text form.
WpButtonType kindOf(const Json* type) {
    if (type == nullptr || type->is_null())
        return WpButtonType::quickReply;
    if (type->is_string()) {
        const boost::json::string& text = type->get_string();
        // The cast matters where char is signed: a byte of a non-ASCII letter would be negative
        // there and would pass as below 0x80.
        const bool ascii = std::all_of(text.begin(), text.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        // The longest name, "DYNAMIC_URL_BUTTON", has 18 characters, so a longer text than this
        // limit cannot match. The limit is also the size of the buffer below, and the test on it
        // keeps the loop inside that buffer. A new kind with a longer name needs a larger limit.
        constexpr std::size_t kLongest = 24; // longer than every kind
        if (ascii && text.size() > kLongest)
            return WpButtonType::quickReply;
        if (ascii) {
            std::array<char, kLongest> upper{};
            // Only a to z change, independent of locale: "url_button" becomes "URL_BUTTON", while
            // digits and underscores stay.
            for (std::size_t i = 0; i < text.size(); ++i)
                upper[i] = text[i] >= 'a' && text[i] <= 'z' ? char(text[i] - 'a' + 'A') : text[i];
            return kindNamed(std::string_view(upper.data(), text.size()));
        }
    }
    // Texts with non-ASCII letters cannot be dismissed early, since some upper-case to ASCII ones
    // (the dotless i becomes I). The bytes stay in a local because the view passed on points into
    // them.
    const QByteArray upper = platform::json::anyAsText(*type).toUpper().toUtf8();
    return kindNamed(std::string_view(upper.constData(), std::size_t(upper.size())));
}

// The buttons: every element must read, else none at all (and no error).
std::optional<QList<WpMessageButton>> buttonsOf(const Json* value) {
    // An empty list passes this test and gives an empty list of buttons, which stays distinct from
    // none.
    if (value == nullptr || !value->is_array())
        return std::nullopt;
    const boost::json::array& elements = value->get_array();
    QList<WpMessageButton> out;
    out.reserve(static_cast<qsizetype>(elements.size()));
    for (const Json& element : elements) {
        // Tested before fromJson, which throws for such an element: one text among three buttons
        // drops the other two as well, but the template is still read.
        if (!element.is_object())
            return std::nullopt;
        out.emplaceBack(WpMessageButton::fromJson(element));
    }
    return out;
}

// The members of a template, found in one pass over its members (a page holds thousands of
// templates and the table's work for each field of each was most of the reading).
struct TemplateMembers {
    // Each pointer is null when the record lacks the key; a key present with JSON null gives a
    // pointer to that null value. They point into the record and own nothing.
    const Json* id = nullptr;
    const Json* templateName = nullptr;
    const Json* category = nullptr;
    const Json* languageCode = nullptr;
    const Json* templateBody = nullptr;
    const Json* templateFooter = nullptr;
    const Json* headerParameter = nullptr;
    const Json* templateStatus = nullptr;
    const Json* bodySamples = nullptr;
    const Json* parameters = nullptr;
    const Json* messageButtons = nullptr;
    const Json* isDelete = nullptr;
    // Sent with every template and kept by nothing in the app, still held to their kinds.
    const Json* profileId = nullptr;
    const Json* templateUid = nullptr;
    const Json* updatedAt = nullptr;
};

// The key's length picks the case, so a key is compared with three names at most. A new key must
// stand under the case of its exact length ("template_uid" is 12) or it will not be found.
TemplateMembers membersOf(const JsonObject& json) {
    TemplateMembers found;
    for (const auto& member : json) {
        const boost::json::string_view key = member.key();
        const Json* value = &member.value();
        switch (key.size()) {
        case 2:
            if (keyIs(key, "id"))
                found.id = value;
            break;
        case 8:
            if (keyIs(key, "category"))
                found.category = value;
            break;
        case 9:
            if (keyIs(key, "is_delete"))
                found.isDelete = value;
            break;
        case 10:
            if (keyIs(key, "parameters"))
                found.parameters = value;
            else if (keyIs(key, "profile_id"))
                found.profileId = value;
            else if (keyIs(key, "updated_at"))
                found.updatedAt = value;
            break;
        case 12:
            if (keyIs(key, "body_samples"))
                found.bodySamples = value;
            else if (keyIs(key, "template_uid"))
                found.templateUid = value;
            break;
        case 13:
            if (keyIs(key, "template_name"))
                found.templateName = value;
            else if (keyIs(key, "template_body"))
                found.templateBody = value;
            else if (keyIs(key, "language_code"))
                found.languageCode = value;
            break;
        case 15:
            if (keyIs(key, "template_status"))
                found.templateStatus = value;
            else if (keyIs(key, "template_footer"))
                found.templateFooter = value;
            else if (keyIs(key, "message_buttons"))
                found.messageButtons = value;
            break;
        case 16:
            if (keyIs(key, "header_parameter"))
                found.headerParameter = value;
            break;
        // A key of any other length is ignored without an error, as is an unknown key of a listed
        // length.
        default:
            break;
        }
    }
    return found;
}

// The memos of the texts and lists of the templates of one page.
struct TemplateMemos {
    // Each field has its own memo, because a value is compared with the same field of an earlier
    // record, not with its neighbours.
    RowTextMemo templateName;
    RowTextMemo category;
    RowTextMemo languageCode;
    RowTextMemo templateBody;
    RowTextMemo templateFooter;
    RowTextMemo headerParameter;
    RowTextMemo templateStatus;
    RowListMemo<QList<QString>> bodySamples;
    RowListMemo<QList<QString>> parameters;
    // The optional is part of what is remembered, so a refused list of buttons is not confused
    // with an empty one.
    RowListMemo<std::optional<QList<WpMessageButton>>> messageButtons;
};

// One template by the rules of its fields, in the order they refuse: the id an integer, the
// seven texts strict, the samples, parameters and buttons loose, the delete flag only the
// boolean true, then the three unkept keys held to their kinds.
void readTemplate(WhatsAppTemplateListItem& m, const JsonObject& json, TemplateMemos* memos) {
    const TemplateMembers found = membersOf(json);
    if (found.id != nullptr) {
        // The usual case is taken directly; any other value, null included, goes to the rule,
        // which decides between none and an error.
        if (found.id->is_int64()) {
            m.id = found.id->get_int64();
        } else {
            try {
                m.id = rules::integerOrNull(*found.id);
            } catch (ModelTypeError& error) {
                error.prependKey("id");
                throw;
            }
        }
    }
    // Takes a pointer to a member of TemplateMemos and gives that memo's address, or null without
    // memos, so the calls below serve both a page and a single template.
    const auto memo = [memos](auto member) { return memos ? &(memos->*member) : nullptr; };
    m.templateName =
        strictTextOf(found.templateName, "template_name", memo(&TemplateMemos::templateName));
    m.category = strictTextOf(found.category, "category", memo(&TemplateMemos::category));
    m.languageCode =
        strictTextOf(found.languageCode, "language_code", memo(&TemplateMemos::languageCode));
    m.templateBody =
        strictTextOf(found.templateBody, "template_body", memo(&TemplateMemos::templateBody));
    m.templateFooter =
        strictTextOf(found.templateFooter, "template_footer", memo(&TemplateMemos::templateFooter));
    m.headerParameter = strictTextOf(found.headerParameter, "header_parameter",
                                     memo(&TemplateMemos::headerParameter));
    m.templateStatus =
        strictTextOf(found.templateStatus, "template_status", memo(&TemplateMemos::templateStatus));
    // A wrong kind does not throw from here to the buttons: "body_samples": "x" gives an empty
    // list, whereas "template_name": 5 above refuses the whole answer.
    m.bodySamples = sharedOrReadOf(found.bodySamples, memo(&TemplateMemos::bodySamples), &textsOf);
    m.parameters = sharedOrReadOf(found.parameters, memo(&TemplateMemos::parameters), &textsOf);
    m.messageButtons =
        sharedOrReadOf(found.messageButtons, memo(&TemplateMemos::messageButtons), &buttonsOf);
    // The kind is tested before get_bool, which requires a boolean. Null, 1 and the text "true"
    // all give false.
    m.isDelete =
        found.isDelete != nullptr && found.isDelete->is_bool() && found.isDelete->get_bool();
    // The converted values are dropped and only an error counts. Coming last, these keys are
    // reported only when all the fields above were acceptable.
    checkKind(found.profileId, "profile_id", rules::integerOrNull);
    checkKind(found.templateUid, "template_uid", rules::textOrNull);
    checkKind(found.updatedAt, "updated_at", rules::textOrNull);
}

// Fits readTemplate to the two arguments of a table's custom reader; with no row before it, a
// single template has nothing to share.
void readOneTemplate(WhatsAppTemplateListItem& m, const JsonObject& json) {
    readTemplate(m, json, nullptr);
}

// The templates under "data" as a strict list of records (absent or null: none).
void readTemplateRows(WhatsAppTemplateListResponse& m, const JsonObject& json) {
    const Json* rows = platform::json::find(json, "data");
    // Leaves data as none, so the caller can tell a missing page from an empty list.
    if (rows == nullptr || rows->is_null())
        return;
    // Local to the call because the memos refer to the answer being read; the reader below borrows
    // them, so each row can reuse what earlier rows converted.
    TemplateMemos memos;
    m.data = platform::json::readRecordRows<WhatsAppTemplateListItem>(
        *rows, "data", [&memos](WhatsAppTemplateListItem& item, const JsonObject& object) {
            readTemplate(item, object, &memos);
        });
}

} // namespace

namespace whatsapp_template_rules {

// Lenient on purpose of the result type: true gives 1, "200" gives 200 and "ok" gives none, so an
// odd status alone does not refuse the answer.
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

// The switch has no default, which lets a compiler warn when a new kind is left out.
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
    // Reached only by a value outside the enumerators, and gives a null text.
    return {};
}

WpMessageButton WpMessageButton::fromJson(const Json& element) {
    if (!element.is_object())
        throw platform::json::ModelTypeError(
            "an object", platform::json::kindName(platform::json::kindOf(element)));
    // The order is tied to the indexes below: values[0] is the type and values[4] the example.
    // Inserting a key means renumbering them.
    static constexpr std::array<std::string_view, 5> kKeys{"type", "text", "url", "phone_number",
                                                           "example"};
    const auto values = valuesOf(element.get_object(), kKeys);
    WpMessageButton button;
    button.type = kindOf(values[0]);
    // The label is a plain text, so an absent one and an empty one look alike afterwards; the
    // three fields below keep that difference.
    button.text = optionalText(values[1]).value_or(QString());
    button.url = optionalText(values[2]);
    button.phoneNumber = optionalText(values[3]);
    button.example = optionalText(values[4]);
    return button;
}

JsonObject WpMessageButton::toJson() const {
    // Turns none into "", so a key that belongs to the kind is written even when the button has no
    // value for it.
    const auto str = [](const std::optional<QString>& value) {
        return Json(value.value_or(QString()).toStdString());
    };
    JsonObject out;
    switch (type) {
    // Also the form of a button whose kind was not recognised, since it was read as a quick reply.
    // A url, phone number or example it holds is not written.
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
    // The label is left out, so a copy-code button written with one reads back with an empty text.
    case WpButtonType::copyCode:
        out["type"] = "COPY_CODE";
        out["example"] = str(example);
        break;
    }
    // For a value outside the enumerators no case ran and the object is empty.
    return out;
}

const ModelSpec& WhatsAppTemplateListItem::modelSpec() {
    using M = WhatsAppTemplateListItem;
    // Every field in one pass over the template's members (see readTemplate).
    static const ModelSpec spec = ModelBuilder<M>("WhatsAppTemplateListItem")
                                      .custom("", &readOneTemplate, nullptr)
                                      .noToJson()
                                      .build();
    // A new template field is added to TemplateMembers, membersOf and readTemplate, not to this
    // table, which holds the single reader for them all.
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(WhatsAppTemplateListItem)

const ModelSpec& WhatsAppTemplateListResponse::modelSpec() {
    using M = WhatsAppTemplateListResponse;
    // The default of 1 belongs to the "total_page" entry and must stay directly behind it. It
    // covers a missing count only: "3" gives 3, while "abc" gives none. The rows have a custom
    // reader so that their memos span the whole page.
    static const ModelSpec spec =
        ModelBuilder<M>("WhatsAppTemplateListResponse")
            .field(&M::status, {"success", "status"}, whatsapp_template_rules::envelopeStatus)
            .field(&M::message, "message", rules::textOrNull)
            .record(&M::summary, "summary", rules::recordOrNull)
            .custom("data", &readTemplateRows, nullptr)
            .field(&M::totalPage, "total_page", rules::intText)
            .orDefaultIfMissing(1)
            .noToJson()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(WhatsAppTemplateListResponse)

} // namespace corvane
