// Exact money: an amount as a signed count of paise, a GST or commission rate in hundredths of
// a percent and a quantity as a decimal. Sums and differences are exact; every product or share
// is computed on integers and rounded once, a half paisa away from zero on the decimal value
// (9 % of 150.50 is 13.545, which is 13.55). Amounts enter from a typed or answered text through
// the one price text rule, or from a JSON number through its shortest decimal text, so 0.1 is
// 10 paise and never a binary remainder.
//
// The amounts read are bounded by ±10^13 rupees; a text beyond that does not read. Sums of many
// such amounts stay far inside the 64-bit range.
#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace platform::number {

// A rate in hundredths of a percent: 18 % is 1800, 12.5 % is 1250, 0.25 % is 25.
class GstRate final {
public:
    constexpr GstRate() = default;
    [[nodiscard]] static constexpr GstRate fromHundredths(qint64 hundredths) {
        GstRate rate;
        rate.hundredths_ = hundredths;
        return rate;
    }
    // A rate text as typed or stored: "18", "18%", "18.0", " 12.5 % ". Every "%" and blank is
    // dropped, then the rest must be a decimal number; more than two decimals round half away
    // from zero. None for "", "abc", "GST 18".
    [[nodiscard]] static std::optional<GstRate> fromText(const QString& text);
    // fromText, 0 when the text does not read.
    [[nodiscard]] static GstRate fromTextOrZero(const QString& text);
    // A rate held as a number (an answer's 18.0), through its shortest decimal text; 0 when it
    // is not finite or out of range.
    [[nodiscard]] static GstRate fromPercent(double percent);

    [[nodiscard]] constexpr qint64 hundredths() const { return hundredths_; }
    // The rate in percent as a number (18.0, 12.5): for what is sent and shown, never for
    // arithmetic on money.
    [[nodiscard]] double percent() const { return double(hundredths_) / 100.0; }
    [[nodiscard]] constexpr bool isPositive() const { return hundredths_ > 0; }

    constexpr auto operator<=>(const GstRate&) const = default;

private:
    qint64 hundredths_ = 0;
};

// A quantity as a decimal: "1.5" is 15 units at scale 1, "2" is 2 at scale 0.
struct Quantity final {
    qint64 units = 1;
    int scale = 0;

    // A decimal text (blanks around it allowed, a leading "-", at most one point, at most 18
    // digits); none otherwise.
    [[nodiscard]] static std::optional<Quantity> fromText(const QString& text);
    // A quantity held as a number, through its shortest decimal text; none when not finite.
    [[nodiscard]] static std::optional<Quantity> fromNumber(double value);
    [[nodiscard]] static constexpr Quantity whole(qint64 count) { return {count, 0}; }

    [[nodiscard]] bool isPositive() const { return units > 0; }
};

class Money final {
public:
    // 10^13 rupees in paise: the largest amount a text or a number reads as.
    static constexpr qint64 kMaxPaise = 1'000'000'000'000'000;

    constexpr Money() = default;
    [[nodiscard]] static constexpr Money fromPaise(qint64 paise) {
        Money money;
        money.paise_ = paise;
        return money;
    }
    [[nodiscard]] static constexpr Money rupees(qint64 whole) { return fromPaise(whole * 100); }

    // The one reading of a price or money text, typed or shown (the rule of parsePriceText):
    // the rupee sign, blanks and "," separators are dropped, then the rest must be a decimal
    // number. "₹ 1,250.50" is 125050 paise; "100.005" is 10001 (more than two decimals round
    // half away from zero on the decimal digits). None for "", "-", "12abc", "Rs. 100" and for
    // anything beyond ±10^13 rupees.
    [[nodiscard]] static std::optional<Money> fromText(const QString& text);
    // fromText, 0 when the text does not read.
    [[nodiscard]] static Money fromTextOrZero(const QString& text);
    // An amount held as a number (read from JSON), through its shortest decimal text: 0.1 is 10
    // paise, 150.5 is 15050. None when not finite or beyond ±10^13 rupees.
    [[nodiscard]] static std::optional<Money> fromNumber(double value);
    // fromNumber, 0 when it does not read.
    [[nodiscard]] static Money fromNumberOrZero(double value);
    [[nodiscard]] static Money fromNumberOrZero(const std::optional<double>& value) {
        return value ? fromNumberOrZero(*value) : Money{};
    }

    [[nodiscard]] constexpr qint64 paise() const { return paise_; }
    // The amount in rupees as a number, for what is sent or shown; the nearest double to the
    // exact decimal, so its shortest text is the amount's own ("13.55").
    [[nodiscard]] double toNumber() const { return double(paise_) / 100.0; }

    [[nodiscard]] constexpr bool isZero() const { return paise_ == 0; }
    [[nodiscard]] constexpr bool isPositive() const { return paise_ > 0; }
    [[nodiscard]] constexpr bool isNegative() const { return paise_ < 0; }

    constexpr auto operator<=>(const Money&) const = default;
    constexpr Money operator-() const { return fromPaise(-paise_); }
    constexpr Money operator+(Money other) const { return fromPaise(paise_ + other.paise_); }
    constexpr Money operator-(Money other) const { return fromPaise(paise_ - other.paise_); }
    constexpr Money& operator+=(Money other) {
        paise_ += other.paise_;
        return *this;
    }
    constexpr Money& operator-=(Money other) {
        paise_ -= other.paise_;
        return *this;
    }
    // The larger of this and zero.
    [[nodiscard]] constexpr Money atLeastZero() const { return paise_ < 0 ? Money{} : *this; }

    // This amount times numerator / denominator (denominator above 0), rounded once to the
    // paisa, halves away from zero.
    [[nodiscard]] Money scaled(qint64 numerator, qint64 denominator) const;
    // This amount times a quantity, rounded once: 33.33 x 1.5 is 50.00 (49.995 away from zero).
    [[nodiscard]] Money times(const Quantity& quantity) const;
    // The given share of this amount at a rate: 9 % of 150.50 is 13.55.
    [[nodiscard]] Money percent(GstRate rate) const;
    // Half of the rate's share (CGST or SGST of an exclusive price): 150.50 at 18 % is 13.55.
    [[nodiscard]] Money halfPercent(GstRate rate) const;
    // The taxable part of an amount that includes tax at the rate: amount x 100 / (100 + rate),
    // rounded once (100 at 18 % is 84.75).
    [[nodiscard]] Money inclusiveTaxable(GstRate rate) const;
    // Half of this amount, rounded once (15.25 gives 7.63).
    [[nodiscard]] Money half() const { return scaled(1, 2); }
    // To whole rupees, halves away from zero (1234.50 gives 1235, -2.50 gives -3).
    [[nodiscard]] Money roundedToRupee() const;
    // The paise part (-0.99 ... 0.99), with the sign of the amount.
    [[nodiscard]] constexpr Money paisePart() const { return fromPaise(paise_ % 100); }

    // Two decimals as the app shows amounts: "1250.50", "-0.01"; never "-0.00".
    [[nodiscard]] QString toFixed2() const;
    // Whole rupees, halves away from zero: "1251" for 1250.50.
    [[nodiscard]] QString toWholeRupeeText() const;
    // As totals and summary cards show an amount: whole rupees without decimals, any other
    // amount with two ("391", "391.20", "-0.05"); never "-0".
    [[nodiscard]] QString toAmountText() const;
    // Without a trailing ".0" or ".00" as cards and sent payments write it: "500", "500.5",
    // "500.05".
    [[nodiscard]] QString toTextWithoutPointZero() const;
    // Always with a fraction digit: "500.0", "500.5", "500.05".
    [[nodiscard]] QString toTextWithPointZero() const;
    // What the requests send for an amount held as a number: a JSON decimal (13.55, 500.0).
    [[nodiscard]] json::Json toJsonNumber() const;
    // What the requests send for an amount written as text: toTextWithoutPointZero.
    [[nodiscard]] QString toJsonText() const { return toTextWithoutPointZero(); }

private:
    qint64 paise_ = 0;
};

// The decimal digits of a value read by a text rule: a sign, the whole digits and the fraction
// digits. Used by the money, rate and quantity readers; exposed for the price text reader.
namespace detail {
// The price text rule without reading the number: the rupee sign, blanks and "," dropped, a
// "-" only in front, digits with at most one point and at least one digit. None otherwise.
[[nodiscard]] std::optional<std::string> priceTextDigits(const QString& text);
// A cleaned decimal text ("-1250.505") to units of 10^-scale, rounded half away from zero on
// the dropped digits; none when the magnitude is above `limit` units.
[[nodiscard]] std::optional<qint64> decimalToUnits(std::string_view decimal, int scale,
                                                   qint64 limit);
} // namespace detail

} // namespace platform::number
