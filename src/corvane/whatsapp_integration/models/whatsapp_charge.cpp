/*
 * Reduces a JSON amount to plain decimal text, which the second function then judges by its
 * characters alone, relying on that form.
 */
#include "corvane/whatsapp_integration/models/whatsapp_charge.h"

#include "platform/json/text_forms.h"
#include "platform/number/money.h"

namespace corvane {

std::optional<QString> whatsAppChargeOf(const platform::json::Json* value) {
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_number() && !value->is_string())
        return std::nullopt;
    const QString text = platform::json::anyAsText(*value).trimmed();
    // Only a plain decimal number: digits with at most one point and an optional sign.
    const std::optional<std::string> digits = platform::number::detail::priceTextDigits(text);
    // Tested on the text itself, so "1,200" gives none even if priceTextDigits yields digits for
    // it.
    if (!digits || text.contains(QLatin1Char(',')) || text.contains(QChar(0x20B9)))
        return std::nullopt;
    return QString::fromStdString(*digits);
}

bool whatsAppChargeAboveZero(const std::optional<QString>& charge) {
    if (!charge || charge->startsWith(QLatin1Char('-')))
        return false;
    // One nonzero digit settles it without parsing: "0.004" is above zero at the 4, "0.00" is not.
    for (const QChar c : *charge)
        if (c >= u'1' && c <= u'9')
            return true;
    return false;
}

} // namespace corvane
