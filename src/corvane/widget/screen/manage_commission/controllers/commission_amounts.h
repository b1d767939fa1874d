// The amount rules both commission controllers share: a typed commission and a price text read
// into exact paise, the check of a commission against its item's price, and the texts written
// for catalogue prices.
#pragma once

#include "platform/number/money.h"

#include <QString>

#include <optional>

namespace corvane::commission {

// The commission a holder's text stands for: trimmed and read as money; an empty or unreadable
// text is 0.
[[nodiscard]] platform::number::Money amountOf(const QString& text);

// A catalogue price as the form keeps it: "500.0", "99.5", "0.0" when there is none.
[[nodiscard]] QString priceText(const std::optional<double>& price);

// The error of a typed commission against the item's price text, or none: an empty text and
// "0" pass; otherwise "Invalid commission amount", "Commission cannot be negative", or, when
// the price is above 0 and the amount above it, "Commission cannot exceed original price (₹"
// + the price with two decimals + ")".
[[nodiscard]] std::optional<QString> commissionError(const QString& text,
                                                     const QString& itemPriceText);

// A holder's text that takes part in the check: neither empty nor "0" once trimmed.
[[nodiscard]] bool isEnteredCommission(const QString& text);

// A decimal read of a quantity text; `fallback` when it does not read.
[[nodiscard]] double quantityOf(const std::optional<QString>& text, double fallback);

} // namespace corvane::commission
