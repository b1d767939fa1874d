// One specification line of a catalogue entry; "value" falls back to "specifications", which is
// also kept on its own.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct DashboardShopProductListItemsProductSpecification final {
    std::optional<qint64> id{};
    std::optional<QString> key{};
    std::optional<QString> value{};
    std::optional<QString> specifications{};

    VELKORA_MODEL(DashboardShopProductListItemsProductSpecification);
};

} // namespace corvane
