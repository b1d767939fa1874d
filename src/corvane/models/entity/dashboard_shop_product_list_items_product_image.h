// An image of a catalogue entry.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct DashboardShopProductListItemsProductImage final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};

    VELKORA_MODEL(DashboardShopProductListItemsProductImage);
};

} // namespace corvane
