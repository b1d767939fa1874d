// The catalogue answers ("garage_customer_shop_product_list", "wishlist_product_list",
// "cart_product_list", "product_list", "shop_under_product_list", "similar_product_list"): a page
// of catalogue entries from "items", else "products".
#pragma once

#include "corvane/models/entity/dashboard_shop_product_list_items.h"
#include "platform/json/model.h"

namespace corvane {

struct DashboardShopProductListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPages{};
    std::optional<QList<DashboardShopProductListItems>> items{};

    VELKORA_MODEL(DashboardShopProductListEntity);
};

} // namespace corvane
