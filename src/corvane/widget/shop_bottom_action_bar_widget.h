// The bottom bar of a marketplace item: quantity and "Add to Cart" / "Remove from Cart" for
// products, and "Order Now".
#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace corvane {

class QuantitySelectorWidget;

class ShopBottomActionBarWidget final : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool isService = false;
        bool isInCart = false;
        int quantity = 1;
        std::function<void()> onDecrement;
        std::function<void()> onIncrement;
        std::function<void()> onCartToggle; // none: no selector and no cart button
        std::function<void()> onOrderNow;   // none: no order button
        bool isLarge = false;
    };

    explicit ShopBottomActionBarWidget(Options options, QWidget* parent = nullptr);

    [[nodiscard]] QuantitySelectorWidget* selector() const { return selector_; }
    [[nodiscard]] QPushButton* cartButton() const { return cart_; }
    [[nodiscard]] QPushButton* orderButton() const { return order_; }

private:
    QuantitySelectorWidget* selector_ = nullptr;
    QPushButton* cart_ = nullptr;
    QPushButton* order_ = nullptr;
};

} // namespace corvane
