// A JSON number held as the server sent it: an integer or a decimal. Fields of the kind
// "number" keep this distinction so that writing them back gives 3 for 3 and 3.0 for 3.0.
#pragma once

#include <QtGlobal>

#include <cmath>
#include <concepts>
#include <limits>

namespace platform::json {

class JsonNumber final {
public:
    constexpr JsonNumber() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr JsonNumber(T integer)
        : m_integer(static_cast<qint64>(integer)) {}
    constexpr JsonNumber(double decimal)
        : m_decimal(decimal)
        , m_isInteger(false) {}

    [[nodiscard]] constexpr bool isInteger() const { return m_isInteger; }
    [[nodiscard]] constexpr bool isDecimal() const { return !m_isInteger; }
    // The value as a decimal (an integer converted).
    [[nodiscard]] constexpr double toDouble() const {
        return m_isInteger ? static_cast<double>(m_integer) : m_decimal;
    }
    // The value as an integer: a decimal is truncated toward zero and clamped to the 64-bit
    // range; NaN gives 0.
    [[nodiscard]] qint64 toInt() const {
        if (m_isInteger)
            return m_integer;
        if (std::isnan(m_decimal))
            return 0;
        if (m_decimal >= 9.2233720368547758e18)
            return std::numeric_limits<qint64>::max();
        if (m_decimal <= -9.2233720368547758e18)
            return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(m_decimal);
    }

    // Equal when both are integers of one value or both decimals of one value.
    friend constexpr bool operator==(const JsonNumber& a, const JsonNumber& b) {
        return a.m_isInteger == b.m_isInteger &&
               (a.m_isInteger ? a.m_integer == b.m_integer : a.m_decimal == b.m_decimal);
    }

private:
    qint64 m_integer = 0;
    double m_decimal = 0.0;
    bool m_isInteger = true;
};

} // namespace platform::json
