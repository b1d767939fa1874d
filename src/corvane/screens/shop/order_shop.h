// The page of "/order": an app bar reading "Order Shop" over an empty body.
#pragma once

#include <QWidget>

namespace corvane {

class OrderShop final : public QWidget {
    Q_OBJECT
public:
    explicit OrderShop(QWidget* parent = nullptr);
    ~OrderShop() override;
};

} // namespace corvane
