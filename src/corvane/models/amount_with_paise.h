// The reading rule of the report amounts that keep their paise: line prices, payment amounts,
// commissions and money totals that the server may send as whole or fractional numbers or as
// texts.
#pragma once

#include "platform/json/json.h"

#include <optional>

namespace corvane {

// An integer or a decimal as its value; a text, white space around ignored, as a whole number
// (decimal digits, or "0x" and hexadecimal digits) or else a decimal number ("1250.75",
// "-3.5", "1e3"). Digit groups in the whole part of a decimal text may be set off by commas,
// in the Indian or the international way ("1,250.75", "1,25,000.50"): each comma stands
// between two digits. Anything else is null: other texts ("abc", "", "1,,250", ",5", "5,",
// "1.2,5", "NaN"), true and false, lists and objects. Never fails.
[[nodiscard]] std::optional<double> amountWithPaise(const platform::json::Json& value);

} // namespace corvane
