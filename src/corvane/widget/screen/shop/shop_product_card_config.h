// The card of a catalogue row (DashboardShopProductListItems) for the marketplace, cart,
// wishlist and catalogue lists: the accessors every such list shares. The list adds its
// actions (tap, edit, delete, order, cart, wishlist) to the config it gets back.
#pragma once

#include "corvane/models/entity/dashboard_shop_product_list_items.h"
#include "corvane/widget/cards/productservice/product_service_list_card_config.h"

#include <QStringList>

namespace corvane {

using ShopProductCardConfig = ProductServiceListCardConfig<DashboardShopProductListItems>;

// The accessors over `item`; `isService` decides the service layout.
[[nodiscard]] ShopProductCardConfig shopProductCardConfig(DashboardShopProductListItems item,
                                                          bool isService);
// The `image_url` of each image, trimmed, without empty ones.
[[nodiscard]] QStringList shopProductImageUrls(const DashboardShopProductListItems& item);
// Set and not 0.
[[nodiscard]] bool hasServiceId(const DashboardShopProductListItems& item);

} // namespace corvane
