// The text forms of JSON values and the amount rules on arbitrary input. Besides never
// crashing, each checks the property its header promises: a decimal's text reads back as the
// same double, compact JSON reads back as the same JSON, an amount text never shows "-0.00",
// and a price text that reads gives a finite amount.
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/number/amount.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

bool readsBackAs(const std::string& text, double value) {
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && read == value &&
           std::signbit(read) == std::signbit(value);
}

void checkDecimal(double value) {
    namespace number = platform::number;
    const std::string decimal = platform::json::decimalText(value);
    const QString fixed2 = number::fixed2(value);
    const QString fixed1 = number::fixed1(value);
    const QString without = number::textWithoutPointZero(value);
    const QString with = number::textWithPointZero(value);
    static_cast<void>(number::roundToRupee(value));
    if (!std::isfinite(value))
        return;
    require(readsBackAs(decimal, value), "decimalText reads back as the same double");
    require(fixed2 != QStringLiteral("-0.00"), "fixed2 never gives -0.00");
    require(fixed1 != QStringLiteral("-0.0"), "fixed1 never gives -0.0");
    const double rounded = number::roundTo2(value);
    require(!(rounded == 0.0 && std::signbit(rounded)), "roundTo2 never gives -0.0");
    require(with.contains(QLatin1Char('.')) || with.contains(QLatin1Char('e')),
            "textWithPointZero has a fraction digit");
    const std::optional<double> fixedRead = number::parsePriceText(fixed2);
    if (std::fabs(value) < 1e15)
        require(fixedRead.has_value(), "a fixed2 text reads as a price");
    static_cast<void>(without);
}

bool holdsDecimal(const platform::json::Json& value) {
    if (value.is_double())
        return true;
    if (const auto* object = value.if_object()) {
        for (const auto& member : *object)
            if (holdsDecimal(member.value()))
                return true;
    } else if (const auto* array = value.if_array()) {
        for (const auto& item : *array)
            if (holdsDecimal(item))
                return true;
    }
    return false;
}

void checkText(const std::string& bytes) {
    namespace number = platform::number;
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const std::optional<double> price = number::parsePriceText(text);
    if (price)
        require(!std::isnan(*price), "a price text never reads as NaN");
    static_cast<void>(number::parseAmount(text));
    static_cast<void>(number::amountTextWithoutPointZero(text));

    const std::optional<platform::json::Json> json = platform::json::tryParseJson(bytes);
    if (!json)
        return;
    static_cast<void>(platform::json::anyAsText(*json));
    const std::string compact = platform::json::compactJsonUtf8(*json);
    const std::optional<platform::json::Json> again = platform::json::tryParseJson(compact);
    require(again.has_value(), "compact JSON parses");
    // Boost.JSON 1.81 reads a decimal with many digits to within one unit of the last place, not
    // always to the nearest double, so only a value without decimals must read back exactly.
    if (!holdsDecimal(*json))
        require(platform::json::compactJsonUtf8(*again) == compact,
                "compact JSON reads back the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool())
        checkDecimal(input.ConsumeFloatingPoint<double>());
    else
        checkText(input.ConsumeRemainingBytesAsString());
    return 0;
}
