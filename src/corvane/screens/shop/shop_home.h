// The shop owner's home (page 0 of the "shop" shell). The shell reaches the live home
// through the statics; each does nothing (answers false) while none is alive.
#pragma once

#include "corvane/screens/shop/shop_home_frame.h"

namespace corvane {

class ShopHome final : public ShopHomeFrame {
    Q_OBJECT
public:
    static constexpr QLatin1String kRole{"shop"};

    explicit ShopHome(QWidget* parent = nullptr);
    ~ShopHome() override;

    [[nodiscard]] static ShopHome* current();
    static void scrollToTop();
    static QCoro::Task<> refresh();
    static QCoro::Task<bool> handleBackButton();
};

} // namespace corvane
