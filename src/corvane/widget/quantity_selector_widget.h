// A compact minus / quantity / plus box. It sets no limits: the caller decides what each tap
// does at any quantity.
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace corvane {

class QuantitySelectorWidget final : public QWidget {
    Q_OBJECT
public:
    QuantitySelectorWidget(int quantity, std::function<void()> onDecrement,
                           std::function<void()> onIncrement, QWidget* parent = nullptr);

    void setQuantity(int quantity);
    [[nodiscard]] QToolButton* minusButton() const { return minus_; }
    [[nodiscard]] QToolButton* plusButton() const { return plus_; }
    [[nodiscard]] QLabel* quantityLabel() const { return quantity_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* minus_;
    QLabel* quantity_;
    QToolButton* plus_;
};

} // namespace corvane
