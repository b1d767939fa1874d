// A catalogue item and a card configuration over it, shared by the product card tests.
#pragma once

#include "corvane/widget/cards/productservice/product_service_list_card_config.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStringList>

#include <memory>
#include <optional>

namespace producttest {

using OptText = std::optional<QString>;

// Text fields are optional so that a test can tell a missing value (nullopt) from a blank one. A
// default Item is a product outside the cart, with a cart quantity of 0.
struct Item {
    QString id{};
    OptText name{};
    OptText category{};
    OptText type{};
    OptText brand{};
    OptText sku{};
    OptText selling{};
    OptText mrp{};
    OptText unit{};
    OptText stock{};
    QStringList images{};
    OptText gst{};
    bool service = false;
    bool inCart = false;
    int cartQuantity = 0;
    bool wished = false;
};

using Config = corvane::ProductServiceListCardConfig<Item>;

// The result always holds a value: text("") is present but empty, and only OptText() means none.
inline OptText text(const char* value) {
    return QString::fromUtf8(value);
}

// The value is moved into a new const record, so changing an Item later does not reach a card;
// wrap it again and hand it over.
inline std::shared_ptr<const Item> item(Item value) {
    return std::make_shared<const Item>(std::move(value));
}

// Every accessor over Item; no actions.
inline Config config(std::shared_ptr<const Item> record) {
    // The accessors capture nothing and read the record they are given, so they still fit when
    // item is replaced.
    return Config{
        .item = std::move(record),
        .getName = [](const Item& i) { return i.name; },
        .getCategoryName = [](const Item& i) { return i.category; },
        .getProductTypeName = [](const Item& i) { return i.type; },
        .getBrandName = [](const Item& i) { return i.brand; },
        .getSkuCode = [](const Item& i) { return i.sku; },
        .getSellingPrice = [](const Item& i) { return i.selling; },
        .getMrp = [](const Item& i) { return i.mrp; },
        .getUnit = [](const Item& i) { return i.unit; },
        .getStockQuantity = [](const Item& i) { return i.stock; },
        .getImageUrls = [](const Item& i) { return i.images; },
        .getGstTax = [](const Item& i) { return i.gst; },
        .isService = [](const Item& i) { return i.service; },
        .isInCart = [](const Item& i) { return i.inCart; },
        .getCartQuantity = [](const Item& i) { return i.cartQuantity; },
        .isInWishlist = [](const Item& i) { return i.wished; },
    };
}

// What the actions were given: `name:<id>` or `name:<id>:<quantity>`.
struct Journal {
    // One list for all actions, so the order of calls is checked too.
    QStringList calls;

    // The callback keeps a copy of name but points at this Journal, which must outlive every card
    // holding the callback.
    Config::Action action(const QString& name) {
        return [this, name](std::shared_ptr<const Item> i) {
            calls.append(name + QLatin1Char(':') + i->id);
        };
    }
    Config::QuantityAction quantityAction(const QString& name) {
        return [this, name](std::shared_ptr<const Item> i, int quantity) {
            calls.append(name + QLatin1Char(':') + i->id + QLatin1Char(':') +
                         QString::number(quantity));
        };
    }
};

// processEvents() does not carry out deleteLater() deletions, so these are sent separately. Three
// rounds let work posted in one round run in the next.
inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The shown label named `name` (an old body may wait for its deletion, hidden).
inline QString shownText(const QWidget* card, const char* name) {
    // isVisibleTo() ignores whether the card itself is on screen, so cards that were never shown
    // can be read.
    for (const QLabel* label : card->findChildren<QLabel*>(QString::fromLatin1(name)))
        if (label->isVisibleTo(card))
            return label->text();
    // Differs from a shown label with empty text, which gives "".
    return QStringLiteral("<none>");
}

inline const QWidget* shownWidget(const QWidget* card, const char* name) {
    for (const QWidget* widget : card->findChildren<QWidget*>(QString::fromLatin1(name)))
        if (widget->isVisibleTo(card))
            return widget;
    return nullptr;
}

} // namespace producttest
