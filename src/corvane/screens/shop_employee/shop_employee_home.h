// The shop employee's home (page 0 of the "shop_employee" shell). The shell reaches the live home
// through the statics; each does nothing (answers false) while none is alive.
#pragma once

#include "corvane/screens/shop/shop_home_frame.h"

namespace corvane {

class ShopEmployeeHome final : public ShopHomeFrame {
    Q_OBJECT
public:
    static constexpr QLatin1String kRole{"shop_employee"};

    explicit ShopEmployeeHome(QWidget* parent = nullptr);
    ~ShopEmployeeHome() override;

    [[nodiscard]] static ShopEmployeeHome* current();
    static void scrollToTop();
    static QCoro::Task<> refresh();
    static QCoro::Task<bool> handleBackButton();

protected:
    // Through the employee shell's controller with a pending tab and one step back.
    void switchEmployeeShell(int page, std::optional<int> reportTab) override;
};

} // namespace corvane
