/*
 * Turns a catalogue row into the configuration of its card: the row is moved into one shared
 * constant object, and small accessors read the card's values from it. Absent cart and wishlist
 * flags read as false and an absent cart quantity as 0.
 */
#include "corvane/widget/screen/shop/shop_product_card_config.h"

#include <memory>

namespace corvane {

QStringList shopProductImageUrls(const DashboardShopProductListItems& item) {
    QStringList urls;
    if (!item.productImage)
        return urls;
    // An image without an address, or with a blank one, is dropped, so the result can be shorter
    // than the image list and its indexes need not match.
    for (const auto& image : *item.productImage) {
        const QString url = image.imageUrl.value_or(QString()).trimmed();
        if (!url.isEmpty())
            urls.append(url);
    }
    return urls;
}

bool hasServiceId(const DashboardShopProductListItems& item) {
    return item.serviceId && *item.serviceId != 0;
}

ShopProductCardConfig shopProductCardConfig(DashboardShopProductListItems item, bool isService) {
    using Row = DashboardShopProductListItems;
    ShopProductCardConfig config{
        .item = std::make_shared<const Row>(std::move(item)),
        .getName = [](const Row& r) { return r.name; },
        .getCategoryName = [](const Row& r) { return r.productCategoryName; },
        .getProductTypeName = [](const Row& r) { return r.productTypeName; },
        .getBrandName = [](const Row& r) { return r.brandManufacturer; },
        .getSkuCode = [](const Row& r) { return r.skuProductCodeBarcode; },
        .getSellingPrice = [](const Row& r) { return r.sellingPrice; },
        .getMrp = [](const Row& r) -> std::optional<QString> {
            // An absent price stays absent instead of becoming "0". Fifteen significant digits in
            // the 'g' form leave no trailing zeros: 1250.0 gives "1250" and 99.5 gives "99.5".
            if (!r.mrp)
                return std::nullopt;
            return QString::number(*r.mrp, 'g', 15);
        },
        .getUnit = [](const Row& r) { return r.unitOfMeasure; },
        .getStockQuantity = [](const Row& r) { return r.stockQuantity; },
        .getImageUrls = [](const Row& r) { return shopProductImageUrls(r); },
        .getGstTax = [](const Row& r) { return r.gstTax; },
        .isService = [isService](const Row&) { return isService; },
        .isInCart = [](const Row& r) { return r.isCart.value_or(false); },
        .getCartQuantity =
            [](const Row& r) { return static_cast<int>(r.cartQuantity.value_or(0)); },
        .isInWishlist = [](const Row& r) { return r.isWishlist.value_or(false); },
    };
    return config;
}

} // namespace corvane
