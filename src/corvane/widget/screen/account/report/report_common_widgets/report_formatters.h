// The text forms of the report cards' values. A value that is none, or whose text is empty
// after trimming, gives the empty text. Otherwise formatCurrencyValue gives "₹" followed by the
// value's own text (not trimmed, rounded or grouped: 12.5 gives ₹12.5, the text "1500.00" gives
// ₹1500.00, a decimal 1500.0 from the server ₹1500.0) and formatEmptyString the text itself.
#pragma once

#include "platform/json/json.h"
#include "platform/json/json_number.h"

#include <QString>

#include <optional>

namespace corvane::account_report {

// The number's own text: an integer's digits, a decimal's shortest text with at least one
// fraction digit (1500.0).
[[nodiscard]] QString numberText(const platform::json::JsonNumber& number);

[[nodiscard]] QString formatCurrencyValue(std::nullopt_t);
[[nodiscard]] QString formatCurrencyValue(const std::optional<QString>& value);
[[nodiscard]] QString formatCurrencyValue(const std::optional<platform::json::JsonNumber>& value);
// A value of an answer as it came (null counts as none).
[[nodiscard]] QString formatCurrencyValue(const platform::json::Json& value);

[[nodiscard]] QString formatEmptyString(std::nullopt_t);
[[nodiscard]] QString formatEmptyString(const std::optional<QString>& value);
[[nodiscard]] QString formatEmptyString(const std::optional<platform::json::JsonNumber>& value);
[[nodiscard]] QString formatEmptyString(const platform::json::Json& value);

} // namespace corvane::account_report
