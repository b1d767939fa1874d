/*
 * Ties the shared shop home to the shop employee's role: the statics find the live home by kRole,
 * and a tab switch goes through the shell's controller.
 */
#include "corvane/screens/shop_employee/shop_employee_home.h"

#include "corvane/screens/shop_employee/first_screen_shop_employee_controller.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

namespace corvane {

ShopEmployeeHome::ShopEmployeeHome(QWidget* parent)
    : ShopHomeFrame(kRole, true, parent) {}

ShopEmployeeHome::~ShopEmployeeHome() = default;

ShopEmployeeHome* ShopEmployeeHome::current() {
    return qobject_cast<ShopEmployeeHome*>(BusinessHome::currentOf(kRole));
}

void ShopEmployeeHome::scrollToTop() {
    BusinessHome::scrollToTopOf(kRole);
}

QCoro::Task<> ShopEmployeeHome::refresh() {
    return BusinessHome::refreshOf(kRole);
}

QCoro::Task<bool> ShopEmployeeHome::handleBackButton() {
    return BusinessHome::handleBackButtonOf(kRole);
}

void ShopEmployeeHome::switchEmployeeShell(int page, std::optional<int> reportTab) {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    try {
        const auto shell =
            platform::state::Registry::instance().tryFind<FirstScreenShopEmployeeController>();
        if (!shell)
            throw std::runtime_error("no shop employee shell");
        // Set before changeIndex, which empties a match: for page 2, pending becomes 2,
        // currentIndex becomes 2, then pending is empty. The reverse order would leave 2 pending.
        shell->setPendingInitialTab(page);
        shell->changeIndex(page);
        if (reportTab)
            selectReportTabLater(*reportTab, shell.get());
        if (navigator && navigator->depth() > 1)
            navigator->back();
    } catch (...) {
        // The throw for a missing shell ends here, as does an exception from the steps above.
        ShopHomeFrame::switchEmployeeShell(page, reportTab);
    }
}

} // namespace corvane
