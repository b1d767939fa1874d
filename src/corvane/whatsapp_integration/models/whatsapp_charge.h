// A charge of the WhatsApp totals as read from an answer, kept as its decimal text (never a
// binary double), so that its two-decimal form rounds on the decimal digits and a charge too
// small for a paisa still counts as above 0.
#pragma once

#include "platform/json/json.h"

#include <QString>

#include <optional>

namespace corvane {

// A number by its shortest decimal text, a text trimmed; none for a missing or null value and
// for anything that is no plain decimal number.
[[nodiscard]] std::optional<QString> whatsAppChargeOf(const platform::json::Json* value);
// Whether a charge's decimal text is above 0 (exactly, before any rounding).
[[nodiscard]] bool whatsAppChargeAboveZero(const std::optional<QString>& charge);

} // namespace corvane
