// The configuration of a catalogue item's card for a record type T: the record, accessors over
// it and the list's actions. The accessors without a default must be given (the config does not
// compile without them); the others may stay empty.
//
//     ProductServiceListCardConfig<Item> config{
//         .item = record,
//         .getName = [](const Item& i) { return i.name; },
//         ...};
//     auto* card = makeProductServiceListCard(config, parent);
//
// The actions are called with the record (and the chosen quantity for cart and order); the card
// does not wait for them, and their failures are the list's to handle.
#pragma once

#include "corvane/widget/cards/productservice/product_service_list_card.h"
#include "corvane/widget/cards/productservice/product_service_list_card_inputs.h"
#include "corvane/widget/cards/productservice/required_input.h"

#include <memory>

namespace corvane {

template <typename T>
struct ProductServiceListCardConfig final {
    using Record = std::shared_ptr<const T>;
    using Text = std::function<std::optional<QString>(const T&)>;
    using Flag = std::function<bool(const T&)>;
    using Action = std::function<void(Record)>;
    using QuantityAction = std::function<void(Record, int)>;

    Record item;
    RequiredInput<Text> getName;
    RequiredInput<Text> getCategoryName;
    RequiredInput<Text> getProductTypeName;
    RequiredInput<Text> getBrandName;
    RequiredInput<Text> getSkuCode;
    RequiredInput<Text> getSellingPrice;
    RequiredInput<Text> getMrp;
    Text getUnit{};
    RequiredInput<Text> getStockQuantity;
    RequiredInput<std::function<QStringList(const T&)>> getImageUrls;
    RequiredInput<Text> getGstTax;
    RequiredInput<Flag> isService;
    Action onTap{};
    Action onEdit{};
    Action onDelete{};
    QuantityAction onOrderNow{};
    RequiredInput<Flag> isInCart;
    RequiredInput<std::function<int(const T&)>> getCartQuantity;
    RequiredInput<Flag> isInWishlist;
    QuantityAction onCartToggle{};
    Action onWishlistToggle{};
};

template <typename T>
[[nodiscard]] ProductServiceListCardInputs
bindProductServiceListCard(const ProductServiceListCardConfig<T>& config) {
    using Config = ProductServiceListCardConfig<T>;
    const typename Config::Record record = config.item;
    ProductServiceListCardInputs inputs;
    const auto text =
        [&record](const typename Config::Text& get) -> ProductServiceListCardInputs::Text {
        if (!get)
            return {};
        return [get, record] { return record ? get(*record) : std::optional<QString>(); };
    };
    const auto flag = [&record](const typename Config::Flag& get) -> std::function<bool()> {
        return [get, record] { return record && get && get(*record); };
    };
    const auto action = [&record](const typename Config::Action& act) -> std::function<void()> {
        if (!act)
            return {};
        return [act, record] { act(record); };
    };
    const auto quantityAction =
        [&record](const typename Config::QuantityAction& act) -> std::function<void(int)> {
        if (!act)
            return {};
        return [act, record](int quantity) { act(record, quantity); };
    };
    inputs.getName = text(config.getName.function());
    inputs.getCategoryName = text(config.getCategoryName.function());
    inputs.getProductTypeName = text(config.getProductTypeName.function());
    inputs.getBrandName = text(config.getBrandName.function());
    inputs.getSkuCode = text(config.getSkuCode.function());
    inputs.getSellingPrice = text(config.getSellingPrice.function());
    inputs.getMrp = text(config.getMrp.function());
    inputs.getUnit = text(config.getUnit);
    inputs.getStockQuantity = text(config.getStockQuantity.function());
    inputs.getImageUrls = [get = config.getImageUrls.function(), record] {
        return record && get ? get(*record) : QStringList();
    };
    inputs.getGstTax = text(config.getGstTax.function());
    inputs.isService = flag(config.isService.function());
    inputs.isInCart = flag(config.isInCart.function());
    inputs.isInWishlist = flag(config.isInWishlist.function());
    inputs.getCartQuantity = [get = config.getCartQuantity.function(), record] {
        return record && get ? get(*record) : 0;
    };
    inputs.onTap = action(config.onTap);
    inputs.onEdit = action(config.onEdit);
    inputs.onDelete = action(config.onDelete);
    inputs.onWishlistToggle = action(config.onWishlistToggle);
    inputs.onOrderNow = quantityAction(config.onOrderNow);
    inputs.onCartToggle = quantityAction(config.onCartToggle);
    return inputs;
}

template <typename T>
[[nodiscard]] ProductServiceListCard*
makeProductServiceListCard(const ProductServiceListCardConfig<T>& config,
                           QWidget* parent = nullptr) {
    return new ProductServiceListCard(bindProductServiceListCard(config), parent);
}

} // namespace corvane
