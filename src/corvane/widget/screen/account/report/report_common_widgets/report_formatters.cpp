/*
 * Reduces each kind of value to optional text and passes it through one of two endings, currency
 * with the rupee sign or plain without it. The overloads differ only in how they get the text, so
 * both endings treat blanks alike.
 */
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"

#include "platform/json/text_forms.h"

namespace corvane::account_report {

namespace {

const QString kRupee = QStringLiteral("₹");

std::optional<QString> textOf(const platform::json::Json& value) {
    if (value.is_null())
        return std::nullopt;
    return platform::json::anyAsText(value);
}

std::optional<QString> textOf(const std::optional<platform::json::JsonNumber>& value) {
    if (!value)
        return std::nullopt;
    return numberText(*value);
}

QString currency(const std::optional<QString>& text) {
    // Trimming serves the test alone; the text keeps its own blanks. Zero is not blank: the
    // integer 0 gives "₹0".
    if (!text || text->trimmed().isEmpty())
        return QString();
    return kRupee + *text;
}

QString plain(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty())
        return QString();
    return *text;
}

} // namespace

QString numberText(const platform::json::JsonNumber& number) {
    // Integers skip the double form, which could not hold every digit of a very large one.
    if (number.isInteger())
        return QString::number(number.toInt());
    return QString::fromStdString(platform::json::decimalText(number.toDouble()));
}

// A bare std::nullopt would fit both optional overloads equally well; this exact match keeps such
// a call from being ambiguous.
QString formatCurrencyValue(std::nullopt_t) {
    return QString();
}
QString formatCurrencyValue(const std::optional<QString>& value) {
    return currency(value);
}
QString formatCurrencyValue(const std::optional<platform::json::JsonNumber>& value) {
    return currency(textOf(value));
}
QString formatCurrencyValue(const platform::json::Json& value) {
    return currency(textOf(value));
}

QString formatEmptyString(std::nullopt_t) {
    return QString();
}
QString formatEmptyString(const std::optional<QString>& value) {
    return plain(value);
}
QString formatEmptyString(const std::optional<platform::json::JsonNumber>& value) {
    return plain(textOf(value));
}
QString formatEmptyString(const platform::json::Json& value) {
    return plain(textOf(value));
}

} // namespace corvane::account_report
