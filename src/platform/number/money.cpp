/*
 * Converts texts and doubles to whole counts of paise, hundredths of a percent or quantity units,
 * computes on those integers and writes amounts back as text. Every reader ends in
 * detail::decimalToUnits: money texts pass priceTextDigits first and doubles pass shortestFixed,
 * so binary fractions never reach the arithmetic. Products and shares are formed in 128 bits,
 * rounded once by divideRounded and clamped by narrow. An unreadable input gives an empty
 * optional, or zero from the OrZero forms and fromPercent.
 */
#include "platform/number/money.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

namespace platform::number {

namespace {

using Wide = __int128;

// numerator / denominator (denominator above 0), halves away from zero.
Wide divideRounded(Wide numerator, Wide denominator) {
    // Integer division cuts toward zero and the remainder takes the numerator's sign, so the
    // correction goes by that sign: -250 / 100 gives -2 remainder -50, twice 50 reaches 100, and
    // the result is -3.
    Wide quotient = numerator / denominator;
    const Wide remainder = numerator % denominator;
    const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice >= denominator)
        quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

// Clamps instead of wrapping. The lower bound is -max rather than the type's minimum, so a clamped
// result can still be negated.
qint64 narrow(Wide value) {
    constexpr Wide top = Wide(std::numeric_limits<qint64>::max());
    return static_cast<qint64>(std::clamp(value, -top, top));
}

Wide powerOfTen(int exponent) {
    Wide value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// The shortest fixed-point text that reads back as the value ("0.1", "150.5", "1000").
std::optional<std::string> shortestFixed(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    char buffer[400];
    // Fixed notation, because isPlainDecimal refuses an exponent; even the longest such text of a
    // double fits the buffer.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return std::nullopt;
    return std::string(buffer, result.ptr);
}

// A plain decimal text: an optional leading "-", digits with at most one point, at least one
// digit.
bool isPlainDecimal(std::string_view text) {
    const std::size_t from = !text.empty() && text.front() == '-' ? 1 : 0;
    bool digit = false;
    int points = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    // An empty text or a lone "-" has no digit and fails, while ".5" and "5." pass.
    return digit && points <= 1;
}

} // namespace

namespace detail {

std::optional<std::string> priceTextDigits(const QString& text) {
    std::string kept;
    kept.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Skipped characters may stand anywhere, so "1 2,5" reads as "125", and a "-" after the
        // rupee sign still counts as in front because nothing has been kept yet.
        if (u == u'\u20B9' || u == ',' || c.isSpace())
            continue;
        if (u == '-' && !kept.empty())
            return std::nullopt; // a sign only in front
        if ((u >= '0' && u <= '9') || u == '.' || u == '-') {
            kept += static_cast<char>(u);
            continue;
        }
        return std::nullopt;
    }
    if (!isPlainDecimal(kept))
        return std::nullopt;
    return kept;
}

std::optional<qint64> decimalToUnits(std::string_view decimal, int scale, qint64 limit) {
    // This also rules out an empty text, which the front() below relies on.
    if (!isPlainDecimal(decimal))
        return std::nullopt;
    const bool negative = decimal.front() == '-';
    if (negative)
        decimal.remove_prefix(1);
    const std::size_t point = decimal.find('.');
    std::string_view whole = decimal.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : decimal.substr(point + 1);
    // Leading zeros must not count toward the length check below.
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    // More whole digits than any limit can hold: refused before it could overflow.
    if (whole.size() > 19)
        return std::nullopt;
    Wide units = 0;
    for (const char c : whole)
        units = units * 10 + (c - '0');
    // Missing fraction digits count as zero: "150.5" at scale 2 goes from 150 to 1505 to 15050.
    for (int i = 0; i < scale; ++i)
        units =
            units * 10 + (std::size_t(i) < fraction.size() ? fraction[std::size_t(i)] - '0' : 0);
    // Half away from zero on the decimal digits: the first dropped digit decides.
    if (std::size_t(scale) < fraction.size() && fraction[std::size_t(scale)] >= '5')
        units += 1;
    // Checked after rounding: with a limit of 1000 at scale 2, "10.004" reads as 1000 and "10.005"
    // is refused.
    if (units > Wide(limit))
        return std::nullopt;
    const auto magnitude = static_cast<qint64>(units);
    // The sign returns last, so rounding has acted on the magnitude, and "-0.004" at scale 2
    // becomes plain 0.
    return negative ? -magnitude : magnitude;
}

} // namespace detail

// ---- GstRate ----

std::optional<GstRate> GstRate::fromText(const QString& text) {
    QString kept = text;
    kept.remove(QLatin1Char('%'));
    kept.remove(QLatin1Char(' '));
    kept = kept.trimmed();
    const QByteArray latin = kept.toLatin1();
    // toLatin1 may drop or replace characters outside Latin-1. A changed length is refused here,
    // and a "?" fails in decimalToUnits.
    if (latin.size() != kept.size())
        return std::nullopt;
    // Rates far beyond any tax read as none rather than overflowing the arithmetic.
    const auto hundredths = detail::decimalToUnits(
        std::string_view(latin.constData(), std::size_t(latin.size())), 2, 100'000'000);
    if (!hundredths)
        return std::nullopt;
    return fromHundredths(*hundredths);
}

GstRate GstRate::fromTextOrZero(const QString& text) {
    return fromText(text).value_or(GstRate{});
}

GstRate GstRate::fromPercent(double percent) {
    const auto text = shortestFixed(percent);
    if (!text)
        return {};
    return fromHundredths(detail::decimalToUnits(*text, 2, 100'000'000).value_or(0));
}

// ---- Quantity ----

namespace {

std::optional<Quantity> quantityOf(std::string_view text) {
    if (!isPlainDecimal(text))
        return std::nullopt;
    const std::size_t point = text.find('.');
    std::size_t fractionDigits = 0;
    if (point != std::string_view::npos) {
        // Trailing zeros are cut so that they do not raise the scale: "1.50" becomes 15 units at
        // scale 1, "2.000" becomes 2 at scale 0.
        std::string_view fraction = text.substr(point + 1);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.remove_suffix(1);
        fractionDigits = fraction.size();
    }
    // Nine decimals are finer than any counted or weighed quantity.
    const int scale = int(std::min<std::size_t>(fractionDigits, 9));
    const auto units = detail::decimalToUnits(text, scale, 999'999'999'999'999'999);
    if (!units)
        return std::nullopt;
    return Quantity{*units, scale};
}

} // namespace

std::optional<Quantity> Quantity::fromText(const QString& text) {
    const QByteArray latin = text.trimmed().toLatin1();
    if (latin.size() != text.trimmed().size())
        return std::nullopt;
    return quantityOf(std::string_view(latin.constData(), std::size_t(latin.size())));
}

std::optional<Quantity> Quantity::fromNumber(double value) {
    const auto text = shortestFixed(value);
    if (!text)
        return std::nullopt;
    return quantityOf(*text);
}

// ---- Money ----

std::optional<Money> Money::fromText(const QString& text) {
    const auto digits = detail::priceTextDigits(text);
    if (!digits)
        return std::nullopt;
    const auto paise = detail::decimalToUnits(*digits, 2, kMaxPaise);
    if (!paise)
        return std::nullopt;
    return fromPaise(*paise);
}

Money Money::fromTextOrZero(const QString& text) {
    return fromText(text).value_or(Money{});
}

std::optional<Money> Money::fromNumber(double value) {
    // The double 1.005 lies slightly below its decimal value, yet its shortest text "1.005" rounds
    // up to 101 paise.
    const auto text = shortestFixed(value);
    if (!text)
        return std::nullopt;
    const auto paise = detail::decimalToUnits(*text, 2, kMaxPaise);
    if (!paise)
        return std::nullopt;
    return fromPaise(*paise);
}

Money Money::fromNumberOrZero(double value) {
    return fromNumber(value).value_or(Money{});
}

Money Money::scaled(qint64 numerator, qint64 denominator) const {
    if (denominator <= 0)
        return *this;
    // Two 64-bit factors always fit the 128-bit product, so only the rounded result can need
    // clamping.
    return fromPaise(narrow(divideRounded(Wide(paise_) * numerator, Wide(denominator))));
}

Money Money::times(const Quantity& quantity) const {
    return fromPaise(
        narrow(divideRounded(Wide(paise_) * quantity.units, powerOfTen(quantity.scale))));
}

Money Money::percent(GstRate rate) const {
    return scaled(rate.hundredths(), 10'000);
}

Money Money::halfPercent(GstRate rate) const {
    // One division by 20000 rounds once. 0.05 at 18 % is 0.45 paise and gives 0, while percent()
    // followed by half() would go 0.9, 1, 0.5, 1.
    return scaled(rate.hundredths(), 20'000);
}

Money Money::inclusiveTaxable(GstRate rate) const {
    return scaled(10'000, 10'000 + rate.hundredths());
}

Money Money::roundedToRupee() const {
    return fromPaise(narrow(divideRounded(Wide(paise_), 100) * 100));
}

QString Money::toFixed2() const {
    // The sign is set apart because -5 / 100 is 0 and would lose it; -5 paise gives "-0.05".
    const qint64 magnitude = paise_ < 0 ? -paise_ : paise_;
    QString text = QString::number(magnitude / 100) + QLatin1Char('.') +
                   QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return paise_ < 0 ? QLatin1Char('-') + text : text;
}

QString Money::toWholeRupeeText() const {
    return QString::number(roundedToRupee().paise() / 100);
}

QString Money::toAmountText() const {
    return paise_ % 100 == 0 ? QString::number(paise_ / 100) : toFixed2();
}

QString Money::toTextWithoutPointZero() const {
    if (paise_ % 100 == 0)
        return QString::number(paise_ / 100);
    // Whole rupees have returned already, so at most one zero can trail: "500.50" becomes "500.5".
    QString text = toFixed2();
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

QString Money::toTextWithPointZero() const {
    if (paise_ % 100 == 0)
        return QString::number(paise_ / 100) + QStringLiteral(".0");
    return toTextWithoutPointZero();
}

json::Json Money::toJsonNumber() const {
    return json::Json(toNumber());
}

} // namespace platform::number
