// A related product's name and SKU.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct DashboardShopProductListItemsOtherProductSku final {
    std::optional<QString> productName{};
    std::optional<QString> productSku{};

    VELKORA_MODEL(DashboardShopProductListItemsOtherProductSku);
};

} // namespace corvane
