// One line of an order, read from "order_items"; its first line feeds the order's name, SKU and
// prices. Read only: it has no JSON form.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct OrderItems final {
    std::optional<qint64> id{};
    std::optional<qint64> quantity{};
    std::optional<::platform::json::Json> price{};
    std::optional<QString> name{};

    VELKORA_MODEL_READ_ONLY(OrderItems);
};

} // namespace corvane
