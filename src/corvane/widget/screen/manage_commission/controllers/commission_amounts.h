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

// An amount as the commission screens show it (the list's "Price: ₹" and "Commission: ₹", the
// picked-items card): two decimals, halves of a paisa away from zero on the decimal value, then
// a trailing ".00" cut ("500", "12.50", "12.35" for "12.345"). An empty or unreadable text
// shows "0".
[[nodiscard]] QString amountText(const QString& text);
// The same for an amount held as a number, read through its shortest decimal text (99.995 shows
// "100", never the binary double's 99.99).
[[nodiscard]] QString amountText(double amount);

// A holder's text that takes part in the check: neither empty nor "0" once trimmed.
[[nodiscard]] bool isEnteredCommission(const QString& text);

// A decimal read of a quantity text; `fallback` when it does not read.
[[nodiscard]] double quantityOf(const std::optional<QString>& text, double fallback);

} // namespace corvane::commission
