/*
 * Writes a decoded JSON value in one of two forms, a loose reading text with unquoted strings or
 * compact JSON. For each form a recursive writer walks the value and appends to a single string
 * made by the public function, so nested lists and objects are written in place. Both writers
 * share one formatter for decimals; they differ in separators, quoting, non-finite decimals and
 * integers above the signed 64-bit range. No state is kept between calls.
 */
#include "platform/json/text_forms.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform::json {

namespace {

// NaN and the infinities leave first because the digit handling relies on finding an exponent in
// the to_chars output, and theirs has none.
void appendDecimal(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    // -0.0 compares equal to 0.0, so signbit has to decide which text is written.
    if (value == 0.0) {
        out += std::signbit(value) ? "-0.0" : "0.0";
        return;
    }
    // The shortest digits that read back as the same double, as d.ddde±XX.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    // Splits off the exponent and drops the point: 12.5 arrives as 1.25e+01 and becomes digits 125
    // with exponent 1.
    const std::size_t ePos = text.find('e');
    std::string digits;
    digits.reserve(ePos);
    for (char c : text.substr(0, ePos)) {
        if (c != '.')
            digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
    const int digitCount = static_cast<int>(digits.size());
    // Position of the decimal point relative to the start of the digits.
    const int point = exponent + 1;
    // Plain notation in three cases. 150.0 has digits 15 and point 3, so one zero is padded before
    // ".0". 12.5 has digits 125 and point 2, so the point falls inside them. 0.05 has digits 5 and
    // point -1, so one zero goes between the point and the digits.
    if (exponent >= -6 && exponent < 21) {
        if (point >= digitCount) {
            out += digits;
            out.append(static_cast<std::size_t>(point - digitCount), '0');
            out += ".0";
        } else if (point > 0) {
            out.append(digits, 0, static_cast<std::size_t>(point));
            out += '.';
            out.append(digits, static_cast<std::size_t>(point));
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-point), '0');
            out += digits;
        }
        return;
    }
    // Exponent form: a single digit gets no point, as in 1e+21. The exponent cannot be 0 here, so
    // testing for above zero is enough to choose the sign.
    out += digits.front();
    if (digitCount > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += 'e';
    out += exponent > 0 ? '+' : '-';
    out += std::to_string(std::abs(exponent));
}

// Expects an int64 or uint64 value. The longest has 20 characters, which fits the buffer; to_chars
// adds no terminating zero, hence the append up to result.ptr.
void appendInteger(std::string& out, const Json& value) {
    char buffer[32];
    const auto result = value.is_int64()
                            ? std::to_chars(buffer, buffer + sizeof buffer, value.get_int64())
                            : std::to_chars(buffer, buffer + sizeof buffer, value.get_uint64());
    out.append(buffer, result.ptr);
}

// The result cannot be parsed back: a list holding the one text "a, b" and a list holding "a" and
// "b" both give [a, b].
void appendText(std::string& out, const Json& value) {
    switch (value.kind()) {
    case boost::json::kind::null:
        out += "null";
        break;
    case boost::json::kind::bool_:
        out += value.get_bool() ? "true" : "false";
        break;
    case boost::json::kind::int64:
        appendInteger(out, value);
        break;
    // 18446744073709551615 comes out as 18446744073709552000.0 here, while appendJson keeps its
    // exact digits.
    case boost::json::kind::uint64:
        // Beyond the signed range the number is read as a decimal.
        appendDecimal(out, static_cast<double>(value.get_uint64()));
        break;
    case boost::json::kind::double_:
        appendDecimal(out, value.get_double());
        break;
    case boost::json::kind::string:
        out.append(value.get_string().data(), value.get_string().size());
        break;
    case boost::json::kind::array: {
        out += '[';
        bool first = true;
        for (const Json& element : value.get_array()) {
            if (!first)
                out += ", ";
            first = false;
            appendText(out, element);
        }
        out += ']';
        break;
    }
    case boost::json::kind::object: {
        out += '{';
        bool first = true;
        for (const auto& member : value.get_object()) {
            if (!first)
                out += ", ";
            first = false;
            out.append(member.key().data(), member.key().size());
            out += ": ";
            appendText(out, member.value());
        }
        out += '}';
        break;
    }
    }
}

// Copies unescaped bytes in runs: runStart marks the first byte not yet written, and each escape
// first flushes the run before it. The append after the loop writes the tail, or the whole text
// when nothing was escaped.
void appendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a UTF-8 byte from 0x80 up would be negative in a signed char and pass
        // for a control character.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(text.data() + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            break;
        }
    }
    out.append(text.data() + runStart, text.size() - runStart);
    out += '"';
}

void appendJson(std::string& out, const Json& value) {
    switch (value.kind()) {
    case boost::json::kind::null:
        out += "null";
        break;
    case boost::json::kind::bool_:
        out += value.get_bool() ? "true" : "false";
        break;
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
        appendInteger(out, value);
        break;
    case boost::json::kind::double_:
        // Tested before the call because appendDecimal would write NaN or Infinity, which are not
        // JSON.
        if (std::isfinite(value.get_double()))
            appendDecimal(out, value.get_double());
        else
            out += "null";
        break;
    case boost::json::kind::string:
        appendQuoted(out, std::string_view(value.get_string().data(), value.get_string().size()));
        break;
    case boost::json::kind::array: {
        out += '[';
        bool first = true;
        for (const Json& element : value.get_array()) {
            if (!first)
                out += ',';
            first = false;
            appendJson(out, element);
        }
        out += ']';
        break;
    }
    case boost::json::kind::object: {
        out += '{';
        bool first = true;
        for (const auto& member : value.get_object()) {
            if (!first)
                out += ',';
            first = false;
            appendQuoted(out, std::string_view(member.key().data(), member.key().size()));
            out += ':';
            appendJson(out, member.value());
        }
        out += '}';
        break;
    }
    }
}

} // namespace

std::string decimalText(double value) {
    std::string out;
    appendDecimal(out, value);
    return out;
}

std::string anyAsTextUtf8(const Json& value) {
    std::string out;
    appendText(out, value);
    return out;
}

QString anyAsText(const Json& value) {
    // A text needs no formatting, so it skips the intermediate UTF-8 string.
    if (value.is_string())
        return toQString(value.get_string());
    const std::string text = anyAsTextUtf8(value);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string compactJsonUtf8(const Json& value) {
    std::string out;
    appendJson(out, value);
    return out;
}

QString compactJson(const Json& value) {
    const std::string text = compactJsonUtf8(value);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace platform::json
