/*
 * Lays out the bar once from the given options and keeps only pointers to the widgets it made.
 * Which parts exist depends on the kind of item and on which callbacks are set; a part left out
 * has a null accessor. Captions, icons and quantity are read during construction alone, so a
 * changed cart state needs a new bar or a direct change to the widgets.
 */
#include "corvane/widget/shop_bottom_action_bar_widget.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/quantity_selector_widget.h"

#include <QHBoxLayout>

namespace corvane {

namespace {

// Filled is the main action, outlined the secondary one. The caption colour also tints the icon,
// so both change together. The height is fixed while the width expands, which lets the row's
// stretch share out the space.
AppButton* barButton(const QString& text, bool filled, const QString& icon, int iconSize,
                     qreal textSize, QWidget* parent) {
    auto* button = new AppButton(text, parent);
    AppButton::Look look;
    look.fill = filled ? ThemeColors::shopAccent() : ThemeColors::surface();
    look.text = filled ? ThemeColors::onAccent() : ThemeColors::shopAccent();
    look.outline = filled ? QColor(Qt::transparent) : ThemeColors::shopAccent();
    look.radius = ThemeMetrics::px(8);
    look.boxHeight = ThemeMetrics::get(Metric::SmallButtonHeight);
    look.inset = ThemeMetrics::px(8);
    look.spacing = ThemeMetrics::px(6);
    button->setLook(look);
    button->setTextFont(getAppTextStyle(look.text, 600, textSize).font);
    button->setMaterialIcon(icon, iconSize, look.text);
    button->setFixedHeight(look.boxHeight);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

ShopBottomActionBarWidget::ShopBottomActionBarWidget(Options options, QWidget* parent)
    : QWidget(parent) {
    const int gap = options.isLarge ? 12 : 8;
    const int iconSize = options.isLarge ? 16 : 14;
    const qreal textSize = options.isLarge ? 13 : 12;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // Default spacing is off because the gaps are added by hand, only between parts that exist.
    row->setSpacing(0);
    // A service never gets a quantity or cart, even with a cart callback set. The same test
    // guarantees that the callback connected below can be called; an empty std::function would
    // throw on the first click.
    const bool withCart = !options.isService && static_cast<bool>(options.onCartToggle);
    if (withCart) {
        selector_ = new QuantitySelectorWidget(options.quantity, options.onDecrement,
                                               options.onIncrement, this);
        row->addWidget(selector_);
        row->addSpacing(gap);
        cart_ = barButton(options.isInCart ? QStringLiteral("Remove from Cart")
                                           : QStringLiteral("Add to Cart"),
                          false,
                          options.isInCart ? QStringLiteral("remove_shopping_cart")
                                           : QStringLiteral("add_shopping_cart"),
                          iconSize, textSize, this);
        cart_->setObjectName(QStringLiteral("cartButton"));
        connect(cart_, &QPushButton::clicked, this, options.onCartToggle);
        // Cart and order both have stretch 1 and divide what the selector leaves; a lone order
        // button takes the whole width.
        row->addWidget(cart_, 1);
    }
    if (options.onOrderNow) {
        // Without the cart part there is nothing to separate, and a gap here would indent the
        // order button.
        if (withCart)
            row->addSpacing(gap);
        order_ = barButton(QStringLiteral("Order Now"), true, QStringLiteral("bolt"), iconSize,
                           textSize, this);
        order_->setObjectName(QStringLiteral("orderButton"));
        connect(order_, &QPushButton::clicked, this, options.onOrderNow);
        row->addWidget(order_, 1);
    }
}

} // namespace corvane
