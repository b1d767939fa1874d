// The shell's tab-4 component for the shop employee's menu: ShopEmployeeMore, in the narrow and the
// wide layout alike.
#pragma once

#include <QWidget>

namespace corvane {

class ShopEmployeeMore;

class WebSettingsOrShopEmployeeMore final : public QWidget {
    Q_OBJECT

public:
    explicit WebSettingsOrShopEmployeeMore(QWidget* parent = nullptr);
    ~WebSettingsOrShopEmployeeMore() override;

    [[nodiscard]] ShopEmployeeMore* menu() const { return menu_; }

private:
    ShopEmployeeMore* menu_ = nullptr;
};

} // namespace corvane
