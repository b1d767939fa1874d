// The shell's tab-4 component for the shop owner's menu: ShopMore, in the narrow and the wide
// layout alike.
#pragma once

#include <QWidget>

namespace corvane {

class ShopMore;

class WebSettingsOrShopMore final : public QWidget {
    Q_OBJECT

public:
    explicit WebSettingsOrShopMore(QWidget* parent = nullptr);
    ~WebSettingsOrShopMore() override;

    [[nodiscard]] ShopMore* menu() const { return menu_; }

private:
    ShopMore* menu_ = nullptr;
};

} // namespace corvane
