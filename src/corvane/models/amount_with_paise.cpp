/*
 * Turns one JSON value into an amount by trying readings in a fixed order. JSON numbers are taken
 * directly; a text is tried as a whole number first, then loses its grouping commas and is read as
 * a decimal.
 */
#include "corvane/models/amount_with_paise.h"

#include "platform/json/rules.h"

#include <cmath>
#include <string>

namespace corvane {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text with the commas between the digits of its whole part removed; none when a comma
// stands anywhere else.
std::optional<std::string> withoutDigitGroupCommas(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    bool inWholePart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') {
            const bool betweenDigits =
                i > 0 && i + 1 < text.size() && isDigit(text[i - 1]) && isDigit(text[i + 1]);
            // Only a comma's neighbours are checked, not the size of the groups: "1,25,000.50"
            // becomes "125000.50", and "1,2,3" becomes "123".
            if (!inWholePart || !betweenDigits)
                return std::nullopt;
            continue;
        }
        // The first character that is neither digit nor sign ends the whole part for good, so in
        // "1.2,5" the point makes the later comma fail although it stands between digits.
        if (!isDigit(c) && c != '+' && c != '-')
            inWholePart = false;
        kept.push_back(c);
    }
    return kept;
}

} // namespace

std::optional<double> amountWithPaise(const platform::json::Json& value) {
    if (value.is_int64())
        return static_cast<double>(value.get_int64());
    if (value.is_uint64())
        return static_cast<double>(value.get_uint64());
    if (value.is_double())
        return value.get_double();
    if (!value.is_string())
        return std::nullopt;
    const auto& raw = value.get_string();
    const std::string_view view(raw.data(), raw.size());
    if (const auto whole = platform::json::parseIntegerText(view, true))
        return static_cast<double>(*whole);
    std::string_view text = platform::json::trimWhiteSpace(view);
    std::optional<std::string> ungrouped;
    if (text.find(',') != std::string_view::npos) {
        ungrouped = withoutDigitGroupCommas(text);
        if (!ungrouped)
            return std::nullopt;
        // The view now points into `ungrouped`, which is declared outside this block so that it
        // outlives the parse below.
        text = *ungrouped;
    }
    const auto decimal = platform::json::parseDecimalText(text, false);
    if (decimal && std::isfinite(*decimal))
        return decimal;
    return std::nullopt;
}

} // namespace corvane
