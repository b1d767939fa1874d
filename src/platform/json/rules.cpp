/*
 * Turns one JSON value into an optional integer, decimal, number, text, flag or list, with a
 * separate function for each degree of tolerance. The first half parses text: trimWhiteSpace feeds
 * the integer and decimal parsers, and parseNumberText tries the two in turn. The rules in the
 * second half choose by the kind of the value, read numbers directly and send texts to those
 * parsers. An empty optional means no value; a strict rule instead throws a ModelTypeError, whose
 * path the outer reads fill in.
 */
#include "platform/json/rules.h"

#include "platform/json/grant_flag.h"
#include "platform/json/json_storage.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform::json {

namespace {

// Marked noreturn so that a rule's switch may end in this call without a return after it. The
// error starts with an empty path; strictTextOf, for one, catches it and prepends the key.
[[noreturn]] void refuse(std::string_view expected, const Json& value) {
    throw ModelTypeError(expected, kindName(kindOf(value)));
}

// A view into the value's own bytes, valid only while that value lives unchanged. The value must
// hold a string.
std::string_view textOf(const Json& value) {
    const auto& s = value.get_string();
    return {s.data(), s.size()};
}

// Boost.JSON keeps a whole number above the signed 64-bit range as uint64. It is read here as a
// double, so truncated() later clamps 18446744073709551615 to the largest qint64. The value must
// be a uint64 or a double; the callers handle int64 in a case of its own.
double decimalOf(const Json& value) {
    return value.is_uint64() ? static_cast<double>(value.get_uint64()) : value.get_double();
}

// Truncation toward zero; values beyond the 64-bit range are clamped, NaN and infinities have
// no integer (nullopt).
std::optional<qint64> truncated(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // The literal has no exact double and rounds to 2^63, the first value that no longer fits,
    // hence >= rather than >. Without the two bounds the cast below would be undefined for values
    // out of range.
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

// Needed even where the word "Infinity" is not accepted: parseDecimalText returns infinity for
// "1e400", and the rules that call this turn that into no value.
std::optional<double> finite(std::optional<double> value) {
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// Decodes one UTF-8 code point at `text[i]`; returns its length (1 for a stray byte).
std::size_t decodeAt(std::string_view text, std::size_t i, char32_t& codePoint) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    auto cont = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]) & 0x3F; };
    if (b0 < 0x80) {
        codePoint = b0;
        return 1;
    }
    // The length tests keep the reads inside the text: a sequence cut off at the end matches no
    // branch and falls through to U+FFFD with length 1.
    if ((b0 & 0xE0) == 0xC0 && i + 1 < text.size()) {
        codePoint = (char32_t(b0 & 0x1F) << 6) | cont(1);
        return 2;
    }
    if ((b0 & 0xF0) == 0xE0 && i + 2 < text.size()) {
        codePoint = (char32_t(b0 & 0x0F) << 12) | (char32_t(cont(1)) << 6) | cont(2);
        return 3;
    }
    if ((b0 & 0xF8) == 0xF0 && i + 3 < text.size()) {
        codePoint = (char32_t(b0 & 0x07) << 18) | (char32_t(cont(1)) << 12) |
                    (char32_t(cont(2)) << 6) | cont(3);
        return 4;
    }
    codePoint = 0xFFFD;
    return 1;
}

// Besides the Unicode spaces and line separators this takes in U+FEFF, the byte order mark, so
// that too is trimmed from the ends of a text.
bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// Returns -1 for a character that is no digit in the chosen base; letters count only for hex.
int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string_view trimWhiteSpace(std::string_view text) {
    // Most texts begin and end with a visible ASCII character: nothing to trim.
    const auto visibleAscii = [](char c) {
        // A byte from 0x7F up sends the text to the full scan, as it may belong to a multi-byte
        // space such as U+00A0.
        return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F;
    };
    if (!text.empty() && visibleAscii(text.front()) && visibleAscii(text.back()))
        return text;
    std::size_t start = 0;
    while (start < text.size()) {
        char32_t c = 0;
        const std::size_t length = decodeAt(text, start, c);
        // U+FFFD is not white space, so trimming stops at a stray byte and keeps it.
        if (!isWhiteSpace(c))
            break;
        start += length;
    }
    std::size_t end = text.size();
    while (end > start) {
        // Step back to the first byte of the last code point.
        std::size_t begin = end - 1;
        // Continuation bytes have the form 10xxxxxx. For "12" followed by U+00A0 (bytes C2 A0),
        // begin moves from 3 to 2, the space is decoded there and end becomes 2.
        while (begin > start && (static_cast<unsigned char>(text[begin]) & 0xC0) == 0x80)
            --begin;
        char32_t c = 0;
        decodeAt(text, begin, c);
        if (!isWhiteSpace(c))
            break;
        end = begin;
    }
    return text.substr(start, end - start);
}

// Accepts an optional sign and then digits to the very end. An empty text, a lone sign, "12.0" and
// "1 2" give nullopt, and so does a number beyond 64 bits, which is dropped rather than clamped.
std::optional<qint64> parseIntegerText(std::string_view text, bool allowHex) {
    text = trimWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool hex = false;
    // The sign comes before the prefix, so "-0x10" is -16. A bare "0x" is too short to count as
    // hex and then fails on the letter x.
    if (allowHex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    const quint64 base = hex ? 16 : 10;
    // The negative side reaches one further: 9223372036854775808 is valid only after a minus.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    for (char c : text) {
        const int digit = digitValue(c, hex);
        if (digit < 0)
            return std::nullopt;
        // Tested before multiplying, so magnitude never passes limit. With the positive limit and
        // a last digit of 8, (limit - 8) / 10 is 922337203685477579; a magnitude of
        // 922337203685477580 is larger, so the text is rejected.
        if (magnitude > (limit - quint64(digit)) / base)
            return std::nullopt;
        magnitude = magnitude * base + quint64(digit);
    }
    // 2^63 has no positive qint64 to negate, so the smallest value is returned directly.
    if (negative)
        return magnitude == quint64(std::numeric_limits<qint64>::max()) + 1
                   ? std::numeric_limits<qint64>::min()
                   : -qint64(magnitude);
    return qint64(magnitude);
}

// Checks the whole text against its own grammar before converting, since std::from_chars would
// stop at the first foreign character and would also take words such as "inf". "5." and ".5" pass;
// ".", "1e" and "1,5" do not. A number too large for a double gives infinity whatever
// allowNanInfinity says, so callers that cannot use it must test for it.
std::optional<double> parseDecimalText(std::string_view text, bool allowNanInfinity) {
    text = trimWhiteSpace(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (allowNanInfinity) {
        // Equal sizes mean that no sign was removed: "-NaN" goes on to the grammar and fails
        // there, while "-Infinity" is accepted.
        if (body == "NaN" && body.size() == text.size())
            return std::numeric_limits<double>::quiet_NaN();
        if (body == "Infinity")
            return negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
    }
    // digits [. digits] | . digits, then an optional exponent.
    std::size_t i = 0;
    std::size_t intDigits = 0;
    while (i < body.size() && isDigit(body[i])) {
        ++i;
        ++intDigits;
    }
    std::size_t fractionDigits = 0;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && isDigit(body[i])) {
            ++i;
            ++fractionDigits;
        }
    }
    if (intDigits + fractionDigits == 0)
        return std::nullopt;
    // Marks where an exponent letter would stand; the out-of-range branch splits the text here.
    const std::size_t mantissaEnd = i;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < body.size() && isDigit(body[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != body.size())
        return std::nullopt;

    double value = 0.0;
    // body carries no sign, as from_chars does not accept a leading plus. The minus is applied on
    // return, which also makes "-0" a negative zero.
    const auto result =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Decide between overflow and underflow from the magnitude of the text.
        const std::string_view mantissa = body.substr(0, mantissaEnd);
        // from_chars leaves value unchanged when out of range, so the size is worked out from the
        // text. "1e400" has one integer digit and exponent 400: 401 is above zero and gives
        // infinity. "0.001e-400" has two zeros after the point, so -2 - 400 is below zero and
        // gives 0.0.
        long long magnitude = 0;
        const std::size_t point = mantissa.find('.');
        const std::string_view integerPart = mantissa.substr(0, point);
        const std::size_t firstNonZero = integerPart.find_first_not_of('0');
        if (firstNonZero != std::string_view::npos) {
            magnitude = static_cast<long long>(integerPart.size() - firstNonZero);
        } else if (point != std::string_view::npos) {
            const std::string_view fraction = mantissa.substr(point + 1);
            const std::size_t nonZero = fraction.find_first_not_of('0');
            magnitude = nonZero == std::string_view::npos ? 0 : -static_cast<long long>(nonZero);
        }
        long long exponent = 0;
        if (mantissaEnd < body.size()) {
            std::string_view exponentText = body.substr(mantissaEnd + 1);
            // The grammar above required at least one exponent digit, so exponentText is not empty
            // when front() is called.
            const bool exponentNegative = exponentText.front() == '-';
            if (exponentText.front() == '+' || exponentText.front() == '-')
                exponentText.remove_prefix(1);
            for (char c : exponentText) {
                // Capped at each step so that a very long exponent cannot overflow; 100000 is
                // already far outside the range of a double.
                exponent = std::min<long long>(exponent * 10 + (c - '0'), 100000);
            }
            if (exponentNegative)
                exponent = -exponent;
        }
        value = magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc() || result.ptr != body.data() + body.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// The integer parser goes first so that whole numbers keep all their digits; "12.0" fails there
// and becomes a decimal. So does a run of twenty nines, which does not fit 64 bits. Hex is read
// only on the integer path.
std::optional<JsonNumber> parseNumberText(std::string_view text) {
    if (const auto integer = parseIntegerText(text, true))
        return JsonNumber(*integer);
    if (const auto decimal = parseDecimalText(text, true))
        return JsonNumber(*decimal);
    return std::nullopt;
}

namespace rules {

// Strict about the kind but not about a fraction: 12.9 gives 12 and -12.9 gives -12, while a text
// or a flag refuses.
std::optional<qint64> numberAsInteger(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Null:
        return std::nullopt;
    case JsonKind::Integer:
        return value.get_int64();
    case JsonKind::Decimal:
        return truncated(decimalOf(value));
    default:
        refuse("a number", value);
    }
}

// A decimal refuses here, unlike in numberAsInteger.
std::optional<qint64> integerOrNull(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Null:
        return std::nullopt;
    case JsonKind::Integer:
        return value.get_int64();
    default:
        refuse("an integer", value);
    }
}

// Never refuses: a value of another kind, a decimal included, counts as missing. So does the text
// "0x10", because hex is off.
std::optional<qint64> parsedInteger(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Integer:
        return value.get_int64();
    case JsonKind::Text:
        return parseIntegerText(textOf(value), false);
    default:
        return std::nullopt;
    }
}

// Adds decimals and flags to what parsedInteger takes: 7.8 gives 7 and true gives 1. The text
// "7.8" still gives nullopt, since texts go to the integer parser alone.
std::optional<qint64> tolerantInteger(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Integer:
        return value.get_int64();
    case JsonKind::Decimal:
        return truncated(decimalOf(value));
    case JsonKind::Text:
        return parseIntegerText(textOf(value), false);
    case JsonKind::Boolean:
        return value.get_bool() ? 1 : 0;
    default:
        return std::nullopt;
    }
}

std::optional<qint64> tolerantIntegerWithDecimalText(const Json& value) {
    if (value.is_string()) {
        // The integer form is tried first so that a long whole number is not rounded through a
        // double. "12.7" fails here and gives 12 through the decimal parser; "9223372036854775808"
        // fails here too and ends up clamped to the largest qint64.
        if (const auto integer = parseIntegerText(textOf(value), false))
            return integer;
        if (const auto decimal = parseDecimalText(textOf(value), false))
            return truncated(*decimal);
        return std::nullopt;
    }
    return tolerantInteger(value);
}

// Differs from tolerantInteger only in reading hex texts: "0x1F" gives 31.
std::optional<qint64> lenientInteger(const Json& value) {
    if (value.is_string())
        return parseIntegerText(textOf(value), true);
    return tolerantInteger(value);
}

std::optional<qint64> parsedDecimalTruncated(const Json& value) {
    if (const auto decimal = parsedDecimal(value)) {
        // An integer is fetched again from the value, as its double may have lost digits.
        if (value.is_int64())
            return value.get_int64();
        return truncated(*decimal);
    }
    return std::nullopt;
}

std::optional<qint64> textToInteger(const Json& value) {
    // An integer's text form is its digits, which read back as the same integer; the text form
    // of every other kind but text (a decimal, true, a list, an object) is no whole number.
    switch (kindOf(value)) {
    case JsonKind::Integer:
        return value.get_int64();
    case JsonKind::Text:
        return parseIntegerText(textOf(value), true);
    default:
        return std::nullopt;
    }
}

// Like textToInteger, except that a decimal value is truncated instead of dropped; the text "7.8"
// still gives nullopt.
std::optional<qint64> numberOrTextToInteger(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Integer:
        return value.get_int64();
    case JsonKind::Decimal:
        return truncated(decimalOf(value));
    case JsonKind::Text:
        return parseIntegerText(textOf(value), true);
    default:
        return std::nullopt;
    }
}

std::optional<qint64> textToRealToInteger(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Integer:
        // Kept exact: going through a double would lose digits above 2^53.
        return value.get_int64();
    case JsonKind::Decimal:
        return truncated(decimalOf(value));
    case JsonKind::Text: {
        const auto decimal = parseDecimalText(textOf(value), true);
        if (!decimal)
            return std::nullopt;
        // Texts such as "NaN", "Infinity" or "1e400" parse but have no integer. They refuse the
        // read, while a text that does not parse merely counts as missing.
        if (!std::isfinite(*decimal))
            refuse("a number with an integer value", value);
        return truncated(*decimal);
    }
    default:
        return std::nullopt;
    }
}

// Goes through numberFromText, so hex and long whole texts stay exact: "0x1F" gives 31. Only a
// decimal result is tested for being finite and then truncated.
std::optional<qint64> numberFromTextTruncated(const Json& value) {
    const auto number = numberFromText(value);
    if (!number)
        return std::nullopt;
    if (number->isInteger())
        return number->toInt();
    if (!std::isfinite(number->toDouble()))
        refuse("a number with an integer value", value);
    return truncated(number->toDouble());
}

std::optional<qint64> wholeNumberPrice(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Null:
        return std::nullopt;
    case JsonKind::Integer:
        return value.get_int64();
    default: {
        const std::string text = anyAsTextUtf8(value);
        const std::string_view view(text);
        // Cuts the text form before its first point, dropping the fraction without rounding:
        // "1250.90" becomes "1250". With no point, find returns npos and the whole text is kept.
        // ".5" leaves an empty piece and gives nullopt, as does "1e3".
        return parseIntegerText(view.substr(0, view.find('.')), true);
    }
    }
}

// Hex is off here, unlike in textToInteger, so "0x10" gives nullopt.
std::optional<qint64> intText(const Json& value) {
    // The text forms of a decimal, a flag, a list and an object are never whole integers.
    switch (kindOf(value)) {
    case JsonKind::Integer:
        return value.get_int64();
    case JsonKind::Text:
        return parseIntegerText(textOf(value), false);
    default:
        return std::nullopt;
    }
}

// The text "1e400" gives nullopt through finite(); integers above 2^53 may be rounded.
std::optional<double> decText(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Integer:
        return static_cast<double>(value.get_int64());
    case JsonKind::Decimal:
        return decimalOf(value);
    case JsonKind::Text:
        return finite(parseDecimalText(textOf(value), false));
    default:
        return std::nullopt;
    }
}

// parsedDecimalTruncated is built on this rule, so a change to what is accepted here changes that
// one too.
std::optional<double> parsedDecimal(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Integer:
        return static_cast<double>(value.get_int64());
    case JsonKind::Decimal:
        return decimalOf(value);
    case JsonKind::Text:
        return finite(parseDecimalText(textOf(value), false));
    default:
        return std::nullopt;
    }
}

// A number written as text refuses here instead of being parsed.
std::optional<double> numberAsDecimal(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Null:
        return std::nullopt;
    case JsonKind::Integer:
        return static_cast<double>(value.get_int64());
    case JsonKind::Decimal:
        return decimalOf(value);
    default:
        refuse("a number", value);
    }
}

// Leaves out finite(), so the texts "NaN", "Infinity" and "1e400" reach the caller as non-finite
// doubles.
std::optional<double> numberOrTextToDecimal(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Integer:
        return static_cast<double>(value.get_int64());
    case JsonKind::Decimal:
        return decimalOf(value);
    case JsonKind::Text:
        return parseDecimalText(textOf(value), true);
    default:
        return std::nullopt;
    }
}

// An integer stays an integer inside JsonNumber, where numberAsDecimal would turn it into a
// double.
std::optional<JsonNumber> numberOrNull(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Null:
        return std::nullopt;
    case JsonKind::Integer:
        return JsonNumber(value.get_int64());
    case JsonKind::Decimal:
        return JsonNumber(decimalOf(value));
    default:
        refuse("a number", value);
    }
}

// A text that is no number gives nullopt rather than a refusal; numberFromTextTruncated relies on
// this to report a missing value.
std::optional<JsonNumber> numberFromText(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Integer:
        return JsonNumber(value.get_int64());
    case JsonKind::Decimal:
        return JsonNumber(decimalOf(value));
    case JsonKind::Text:
        return parseNumberText(textOf(value));
    default:
        return std::nullopt;
    }
}

std::optional<QString> textOrNull(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Null:
        return std::nullopt;
    case JsonKind::Text:
        return toQString(value.get_string());
    default:
        refuse("a text", value);
    }
}

std::optional<QString> anyAsText(const Json& value) {
    if (value.is_null())
        return std::nullopt;
    // The qualified name is needed: plain anyAsText would find this very function and recurse.
    return platform::json::anyAsText(value);
}

// Always returns a text, with a dash in place of null, blank text and the word null in any letter
// case: " NULL " gives "-", and " abc " gives "abc".
std::optional<QString> dashText(const Json& value) {
    static const QString dash = QStringLiteral("-");
    if (value.is_null())
        return dash;
    // trimmed is a view into this local string, so the string must stay alive until the result is
    // made.
    const std::string text = value.is_string() ? std::string(textOf(value)) : anyAsTextUtf8(value);
    const std::string_view trimmed = trimWhiteSpace(text);
    if (trimmed.empty())
        return dash;
    const QString result = toQString(trimmed);
    if (result.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return dash;
    return result;
}

std::optional<bool> booleanOrNull(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Null:
        return std::nullopt;
    case JsonKind::Boolean:
        return value.get_bool();
    default:
        refuse("a boolean", value);
    }
}

// Only true itself or the exact text "true" counts; "True", "1" and the number 1 give false. Null
// gives false too, not nullopt.
std::optional<bool> trueTextFlag(const Json& value) {
    if (value.is_bool())
        return value.get_bool();
    if (value.is_string())
        return textOf(value) == "true";
    return false;
}

namespace {
// An exact comparison: 1 and 1.0 count, 1.5 and 2 do not.
bool isNumberOne(const Json& value) {
    return (value.is_int64() && value.get_int64() == 1) ||
           (value.is_double() && value.get_double() == 1.0);
}
} // namespace

// Null gives false, not nullopt, and so does every text, "1" included.
std::optional<bool> flagTrueOrOne(const Json& value) {
    if (value.is_bool())
        return value.get_bool();
    return isNumberOne(value);
}

// The text "true" gives false here, unlike in trueTextFlag and grantFlag. The comparison is exact,
// so " 1" is false as well.
std::optional<bool> flagTrueOneOrOneText(const Json& value) {
    if (value.is_bool())
        return value.get_bool();
    if (value.is_string())
        return textOf(value) == "1";
    return isNumberOne(value);
}

// Keeps null apart from false, unlike the three flag rules above. Unknown texts and numbers other
// than one mean false; only a list or an object refuses.
std::optional<bool> grantFlag(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Null:
        return std::nullopt;
    case JsonKind::Boolean:
        return value.get_bool();
    case JsonKind::Text: {
        const auto text = textOf(value);
        return text == "1" || text == "true";
    }
    case JsonKind::List:
    case JsonKind::Object:
        // refuse does not return, so these cases never run on into the default.
        refuse("a permission flag", value);
    default:
        return isNumberOne(value);
    }
}

// The values kept by the rules below outlive the answer: copied to the heap, not into the
// answer's arena (see heapCopy).
std::optional<Json> rawValue(const Json& value) {
    if (value.is_null())
        return std::nullopt;
    return heapCopy(value);
}

// Checks the outer kind only; the members of the object are not examined.
std::optional<Json> objectOrNull(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Null:
        return std::nullopt;
    case JsonKind::Object:
        return heapCopy(value);
    default:
        refuse("an object", value);
    }
}

std::optional<QList<Json>> rawListOrNull(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Null:
        return std::nullopt;
    case JsonKind::List: {
        const JsonArray& array = value.get_array();
        QList<Json> list;
        list.reserve(static_cast<qsizetype>(array.size()));
        // Elements of any kind are accepted, null included, so the list keeps the length and order
        // of the array.
        for (const Json& element : array)
            list.append(heapCopy(element));
        return list;
    }
    default:
        refuse("a list", value);
    }
}

std::optional<QList<QString>> textListOrNull(const Json& value) {
    switch (kindOf(value)) {
    case JsonKind::Null:
        return std::nullopt;
    case JsonKind::List: {
        const JsonArray& array = value.get_array();
        QList<QString> list;
        list.reserve(static_cast<qsizetype>(array.size()));
        for (std::size_t i = 0; i < array.size(); ++i) {
            // A null element refuses, although a null in place of the list does not. For ["a",
            // null] the path starts as "[1]", and prependKey("tags") further out makes it
            // "tags[1]".
            if (!array[i].is_string()) {
                ModelTypeError error("a text", kindName(kindOf(array[i])));
                error.prependIndex(static_cast<qsizetype>(i));
                throw error;
            }
            list.append(toQString(array[i].get_string()));
        }
        return list;
    }
    default:
        refuse("a list of texts", value);
    }
}

} // namespace rules

} // namespace platform::json
