// The number rules of money and of numbers shown as text, used everywhere in the app.
// Amounts are doubles in rupees with paise; texts never show "-0.00".
#pragma once

#include <QString>

#include <optional>

namespace platform::number {

// Exactly two fraction digits ("1250.50"). The exact value of the double decides, and an exact
// tie goes away from zero: 2.675 (held as 2.67499...) gives "2.67", 7.625 gives "7.63",
// 0.125 gives "0.13". A result of zero is "0.00", never "-0.00". NaN and infinities give
// "NaN", "Infinity", "-Infinity".
[[nodiscard]] QString fixed2(double value);

// One fraction digit by the same rule (ratings: 4 gives "4.0", 4.25 gives "4.3", -0.04 gives
// "0.0").
[[nodiscard]] QString fixed1(double value);

// The value rounded to two decimals as fixed2 does, read back. Never -0.0.
[[nodiscard]] double roundTo2(double value);

// Rounded to whole rupees, halves away from zero (2.5 gives 3, -2.5 gives -3). Never -0.0.
[[nodiscard]] double roundToRupee(double value);

// The one reading of a price or money text, typed or shown: the rupee sign "₹", blanks and ","
// separators are dropped, then the whole rest must be a decimal number (digits with at most
// one point, a leading "-" allowed; no exponent). "₹ 1,250.50" gives 1250.5; "12abc",
// "Rs. 100", "" and "-" give none.
[[nodiscard]] std::optional<double> parsePriceText(const QString& text);

// parsePriceText for a text that must give an amount: a text that does not read gives 0.
[[nodiscard]] double parseAmount(const QString& text);

// The shortest text that reads back as the value, with a trailing ".0" removed: 500.0 gives
// "500", 500.5 gives "500.5", 1e21 gives "1e+21". -0.0 gives "0".
[[nodiscard]] QString textWithoutPointZero(double value);

// An amount already written as text, with one trailing ".0" removed, as cards and lists show
// money: "1200.0" gives "1200", "0.0" gives "0"; "1200.50", "1500.05" and "12.00" stay as they
// are. Nothing else is changed (no rounding, no reading of the number).
[[nodiscard]] QString amountTextWithoutPointZero(const QString& text);

// The shortest text that reads back as the value, always with a fraction digit: 18 gives
// "18.0", 12.5 gives "12.5", 1e21 gives "1e+21". -0.0 gives "0.0".
[[nodiscard]] QString textWithPointZero(double value);

// What an amount from outside that does not read as money (not finite, beyond ±10^13 rupees, a
// text that is no number) shows where its figure goes, and what a sum that includes it shows:
// never "0", never nothing.
[[nodiscard]] QString unreadableAmountText();

} // namespace platform::number
