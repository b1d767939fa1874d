#include "corvane/models/amount_with_paise.h"

#include "platform/json/rules.h"

#include <cmath>

namespace corvane {

std::optional<double> amountWithPaise(const platform::json::Json& value) {
    if (value.is_int64())
        return static_cast<double>(value.get_int64());
    if (value.is_uint64())
        return static_cast<double>(value.get_uint64());
    if (value.is_double())
        return value.get_double();
    if (!value.is_string())
        return std::nullopt;
    const auto& text = value.get_string();
    const std::string_view view(text.data(), text.size());
    if (const auto whole = platform::json::parseIntegerText(view, true))
        return static_cast<double>(*whole);
    const auto decimal = platform::json::parseDecimalText(view, false);
    if (decimal && std::isfinite(*decimal))
        return decimal;
    return std::nullopt;
}

} // namespace corvane
