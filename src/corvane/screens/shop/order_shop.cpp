#include "corvane/screens/shop/order_shop.h"

#include "corvane/widget/custom_app_bar.h"

#include <QVBoxLayout>

namespace corvane {

OrderShop::OrderShop(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("orderShop"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Order Shop"), {}, this));
    column->addStretch(1);
}

OrderShop::~OrderShop() = default;

} // namespace corvane
