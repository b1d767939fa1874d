// The business's message templates as "whatsapp_template_list" answers them, one template with
// its samples, dynamic-field keys and buttons, and the button record that the template form
// builds and sends back. The readers are strict where the answer's kinds are fixed (a value of
// another kind refuses the whole answer) and tolerant where the server sends loose values
// (samples, parameters and buttons).
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_template_report_entity.h"
#include "platform/json/model.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvane {

// The kinds of a template button, in this order.
enum class WpButtonType { quickReply, urlButton, phoneNumber, dynamicUrl, copyCode };

// "WpButtonType." followed by the kind's name.
[[nodiscard]] QString wpButtonTypeText(WpButtonType type);

// One button of a template.
struct WpMessageButton final {
    WpButtonType type = WpButtonType::quickReply;
    // The label; empty for a copy-code button.
    QString text{};
    // The address a URL button opens; a dynamic URL holds "{{1}}".
    std::optional<QString> url{};
    std::optional<QString> phoneNumber{};
    // The example of a dynamic URL's "{{1}}", or a copy-code button's code.
    std::optional<QString> example{};

    bool operator==(const WpMessageButton&) const = default;

    // One element of "message_buttons", read as an object: the kind from "type" upper-cased
    // (absent or null is a quick reply, an unknown kind too), the label "" when absent; url,
    // phone number and example as their text forms. Throws for an element that is no object.
    static WpMessageButton fromJson(const platform::json::Json& element);
    // "type" first, then the kind's own keys; a missing url, phone number or example is "".
    [[nodiscard]] platform::json::JsonObject toJson() const;
};

// One template.
struct WhatsAppTemplateListItem final {
    std::optional<qint64> id{};
    std::optional<QString> templateName{};
    std::optional<QString> category{};
    std::optional<QString> languageCode{};
    std::optional<QString> templateBody{};
    // Every element's text form, in order; anything but a list gives an empty list.
    QList<QString> bodySamples{};
    std::optional<QString> templateFooter{};
    std::optional<QString> headerParameter{};
    // One dynamic-field key per placeholder, read like the samples.
    QList<QString> parameters{};
    // None when the value is no list or any element fails to read.
    std::optional<QList<WpMessageButton>> messageButtons{};
    std::optional<QString> templateStatus{};
    // Only the boolean true: the template may be edited and deleted.
    bool isDelete = false;

    bool operator==(const WhatsAppTemplateListItem&) const = default;

    VELKORA_MODEL_READ_ONLY(WhatsAppTemplateListItem);
};

// The list answer: "success" before "status", a page of templates, the delivery summary and
// the number of pages.
struct WhatsAppTemplateListResponse final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<WhatsAppTemplateReportSummary> summary{};
    std::optional<QList<WhatsAppTemplateListItem>> data{};
    // 1 when absent or null; none when its text form is no whole decimal number.
    std::optional<qint64> totalPage{};

    VELKORA_MODEL_READ_ONLY(WhatsAppTemplateListResponse);
};

namespace whatsapp_template_rules {
// An envelope status: an integer unchanged, a boolean 1 or 0, any other value's text form
// read as a whole decimal number (none when it is none).
[[nodiscard]] std::optional<qint64> envelopeStatus(const platform::json::Json& value);
} // namespace whatsapp_template_rules

} // namespace corvane
