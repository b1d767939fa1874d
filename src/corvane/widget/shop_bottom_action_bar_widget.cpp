#include "corvane/widget/shop_bottom_action_bar_widget.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/widget/quantity_selector_widget.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace corvane {

namespace {
const QColor kAccent(0x37, 0x30, 0xA3);
}

ShopBottomActionBarWidget::ShopBottomActionBarWidget(Options options, QWidget* parent)
    : QWidget(parent) {
    const int gap = options.isLarge ? 12 : 8;
    const int iconSize = options.isLarge ? 16 : 14;
    const qreal textSize = options.isLarge ? 13 : 12;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const bool withCart = !options.isService && static_cast<bool>(options.onCartToggle);
    if (withCart) {
        selector_ = new QuantitySelectorWidget(options.quantity, options.onDecrement,
                                               options.onIncrement, this);
        row->addWidget(selector_);
        row->addSpacing(gap);
        cart_ = new QPushButton(options.isInCart ? QStringLiteral("Remove from Cart")
                                                 : QStringLiteral("Add to Cart"),
                                this);
        cart_->setObjectName(QStringLiteral("cartButton"));
        cart_->setIcon(QIcon(platform::ui::materialIconPixmap(
            options.isInCart ? QStringLiteral("remove_shopping_cart")
                             : QStringLiteral("add_shopping_cart"),
            iconSize, kAccent, 2.0)));
        cart_->setFont(getAppTextStyle(kAccent, 600, textSize).font);
        cart_->setFixedHeight(36);
        cart_->setCursor(Qt::PointingHandCursor);
        cart_->setStyleSheet(QStringLiteral("QPushButton { color: #3730A3; background: white;"
                                            " border: 1px solid #3730A3; border-radius: 8px; }"));
        connect(cart_, &QPushButton::clicked, this, options.onCartToggle);
        row->addWidget(cart_, 1);
    }
    if (options.onOrderNow) {
        if (withCart)
            row->addSpacing(gap);
        order_ = new QPushButton(QStringLiteral("Order Now"), this);
        order_->setObjectName(QStringLiteral("orderButton"));
        order_->setIcon(QIcon(
            platform::ui::materialIconPixmap(QStringLiteral("bolt"), iconSize, Qt::white, 2.0)));
        order_->setFont(getAppTextStyle(Qt::white, 600, textSize).font);
        order_->setFixedHeight(36);
        order_->setCursor(Qt::PointingHandCursor);
        order_->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #3730A3;"
                                             " border: none; border-radius: 8px; }"));
        connect(order_, &QPushButton::clicked, this, options.onOrderNow);
        row->addWidget(order_, 1);
    }
}

} // namespace corvane
