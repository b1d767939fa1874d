#include "platform/number/amount.h"

#include "platform/number/money.h"

#include "platform/json/rules.h"
#include "platform/json/text_forms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace platform::number {

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Adds one unit in the last place of a digit text such as "7.62" or "-0.99".
std::string incrementLastDigit(std::string text) {
    std::size_t i = text.size();
    while (i > 0) {
        --i;
        char& c = text[i];
        if (c == '.' || c == '-')
            continue;
        if (c != '9') {
            ++c;
            return text;
        }
        c = '0';
    }
    // Every digit was 9: one more digit in front (after a sign).
    const std::size_t first = text.front() == '-' ? 1 : 0;
    text.insert(first, 1, '1');
    return text;
}

// Exactly `digits` (1 or 2) fraction digits, halves away from zero.
std::string fixedUtf8(double value, int digits) {
    if (!std::isfinite(value))
        return json::decimalText(value);
    char buffer[400];
    std::string text;
    // A double lies exactly half-way between two neighbours of `digits` decimals only when it
    // is an odd number of quarters (one decimal: x.25, x.75) or of eighths (two decimals:
    // x.125, x.375, ...): those hold exactly digits + 1 decimals ending in 5.
    const double parts = value * (digits == 1 ? 4.0 : 8.0);
    const bool tie = std::isfinite(parts) && std::trunc(parts) == parts &&
                     std::fmod(std::fabs(parts), 2.0) == 1.0;
    if (tie) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::fixed, digits + 1);
        text.assign(buffer, result.ptr);
        text.pop_back(); // the final 5: away from zero means one more unit in magnitude
        text = incrementLastDigit(std::move(text));
    } else {
        // Correctly rounded from the exact value; no tie is possible here.
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
        text.assign(buffer, result.ptr);
    }
    if (text == "-0.00" || text == "-0.0")
        text.erase(0, 1);
    return text;
}

std::string fixed2Utf8(double value) {
    return fixedUtf8(value, 2);
}

} // namespace

QString fixed2(double value) {
    return fromUtf8(fixed2Utf8(value));
}

QString fixed1(double value) {
    return fromUtf8(fixedUtf8(value, 1));
}

double roundTo2(double value) {
    if (!std::isfinite(value))
        return value;
    const std::string text = fixed2Utf8(value);
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result == 0.0 ? 0.0 : result;
}

double roundToRupee(double value) {
    const double rounded = std::round(value);
    return rounded == 0.0 ? 0.0 : rounded;
}

std::optional<double> parsePriceText(const QString& text) {
    const auto kept = detail::priceTextDigits(text);
    if (!kept)
        return std::nullopt;
    const auto value = json::parseDecimalText(*kept, false);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return *value == 0.0 ? 0.0 : *value;
}

double parseAmount(const QString& text) {
    return parsePriceText(text).value_or(0.0);
}

QString textWithoutPointZero(double value) {
    if (value == 0.0)
        return QStringLiteral("0");
    std::string text = json::decimalText(value);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return fromUtf8(text);
}

QString amountTextWithoutPointZero(const QString& text) {
    if (text.endsWith(QLatin1String(".0")))
        return text.left(text.size() - 2);
    return text;
}

QString textWithPointZero(double value) {
    if (value == 0.0)
        return QStringLiteral("0.0");
    return fromUtf8(json::decimalText(value));
}

QString unreadableAmountText() {
    return QStringLiteral("--");
}

} // namespace platform::number
