// The inputs of ProductServiceListCard with the record bound in (every accessor reads, every
// action acts on that one record). makeProductServiceListCard builds them from a
// ProductServiceListCardConfig. An empty optional accessor counts as not given; an empty action
// hides what it would offer.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace corvane {

struct ProductServiceListCardInputs final {
    using Text = std::function<std::optional<QString>()>;

    // Always given.
    Text getName{};
    Text getCategoryName{};
    Text getProductTypeName{};
    Text getBrandName{};
    Text getSkuCode{};
    Text getSellingPrice{};
    Text getMrp{};
    Text getStockQuantity{};
    std::function<QStringList()> getImageUrls{};
    Text getGstTax{};
    std::function<bool()> isService{};
    std::function<bool()> isInCart{};
    std::function<int()> getCartQuantity{};
    std::function<bool()> isInWishlist{};

    // Optional.
    Text getUnit{};
    std::function<void()> onTap{};
    std::function<void()> onEdit{};
    std::function<void()> onDelete{};
    std::function<void(int)> onOrderNow{};
    std::function<void(int)> onCartToggle{};
    std::function<void()> onWishlistToggle{};
};

} // namespace corvane
