// Which shared product list a GenericShopScreen shows: the marketplace, the cart or the
// wishlist (all three held by CustomListController).
#pragma once

namespace corvane {

enum class ShopScreenType { products, cart, wishlist };

} // namespace corvane
