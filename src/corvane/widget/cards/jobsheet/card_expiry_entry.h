// One upcoming expiry of a record (insurance, PUC, service ...) as the generic record card
// lists it: a type, a date written dd-MM-yyyy and the days left, each as text. A value that
// could not be read is none and shows as an empty text.
#pragma once

#include "platform/json/json.h"

#include <QString>

#include <optional>

namespace corvane {

struct CardExpiryEntry final {
    std::optional<QString> type{};
    std::optional<QString> date{};
    std::optional<QString> days{};

    // An entry of a JSON map with the keys "type", "date" and "days": each value but null in
    // its text form (numbers as JSON writes them). A value that is not a map gives an empty
    // entry.
    [[nodiscard]] static CardExpiryEntry fromJson(const platform::json::Json& value);
};

} // namespace corvane
