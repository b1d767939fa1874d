// The two text forms of JSON values. Boost's serializer is not used for either: it writes
// 12.0 as "1.2E1", while the app needs "12.0".
#pragma once

#include "platform/json/json.h"

#include <QString>

#include <string>

namespace platform::json {

// A decimal as its shortest text that reads back as the same double, always with a digit
// after the point: 12.5 -> "12.5", 150.0 -> "150.0", -0.0 -> "-0.0". From 1e21 up and below
// 1e-6 in exponent form: "1e+21", "1.5e-7". NaN -> "NaN", infinities -> "Infinity",
// "-Infinity".
[[nodiscard]] std::string decimalText(double value);

// The any-as-text form: a text as it is, an integer as its digits, a decimal as decimalText,
// true/false as "true"/"false", null as "null", a list as "[a, b]" and an object as
// "{k: v, k2: v2}" (not JSON: texts and keys unquoted).
[[nodiscard]] std::string anyAsTextUtf8(const Json& value);
[[nodiscard]] QString anyAsText(const Json& value);

// Compact JSON: no spaces or line breaks, object members in their order, decimals as
// decimalText, texts quoted with escapes only for the quotation mark, the backslash and
// control characters (\b \t \n \f \r, others \u00XX); every other character written as it is.
// A NaN or infinite decimal, which JSON cannot carry, is written as null.
[[nodiscard]] std::string compactJsonUtf8(const Json& value);
[[nodiscard]] QString compactJson(const Json& value);

} // namespace platform::json
