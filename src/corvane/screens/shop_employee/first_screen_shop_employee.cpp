/*
 * Sets up the shop employee's shell in two steps: the constructor obtains the controllers, then
 * makeRole packs them into the ShellRole that BusinessShell is started with. The role's callbacks
 * carry tab changes to the tab controller, read the pending tab back from it and turn a tab index
 * into a page through makeScreen. The order in the constructor matters, because makeRole reads
 * members that are filled just before it.
 */
#include "corvane/screens/shop_employee/first_screen_shop_employee.h"
#include "corvane/screens/shop_employee/shop_employee_more.h"
#include "corvane/screens/shop_employee/web_settings_or_shop_employee_more.h"

#include "corvane/screens/home/business_shell_parts.h"
#include "corvane/screens/home/shell_pending_tab.h"
#include "corvane/screens/shop_employee/first_screen_shop_employee_controller.h"
#include "corvane/screens/shop_employee/shop_employee_home.h"
#include "corvane/utils/bottom_bar_items.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/state/registry.h"

namespace corvane {

FirstScreenShopEmployee::FirstScreenShopEmployee(QVariantMap arguments, QWidget* parent)
    : BusinessShell(std::move(arguments), parent) {
    setObjectName(QStringLiteral("firstScreenShopEmployee"));
    auto& registry = platform::state::Registry::instance();
    tabs_ = registry.put<FirstScreenShopEmployeeController>(
        [] { return std::make_shared<FirstScreenShopEmployeeController>(); }, {}, true);
    jobsheet_ = BusinessShellParts::registerJobsheet(true);
    vehicles_ = registry.put<GenericVehicleController>(
        [] { return std::make_shared<GenericVehicleController>(); });
    permissions_ = EmployeePermissionController::put();
    home_ = BusinessShellParts::registerHome();
    // Must come after the assignments above: makeRole takes the address of currentIndex through
    // tabs_ and hands on jobsheet_ and home_, which would still be null in an earlier call.
    start(makeRole());
}

FirstScreenShopEmployee::~FirstScreenShopEmployee() = default;

ShellRole FirstScreenShopEmployee::makeRole() {
    ShellRole role;
    role.loginType = QStringLiteral("shop_employee");
    role.barTexts = BottomBarItems::bottomBarTextsShopEmployee();
    role.barIcons = BottomBarItems::bottomBarIconsShopEmployee();
    // The role gets the controller itself next to a bare pointer to its currentIndex, so that the
    // address stays valid for as long as the role keeps the controller.
    role.tabControllerKeeper = tabs_;
    role.currentIndex = &tabs_->currentIndex;
    // The callbacks hold the controller weakly and so don't prolong its life: once it is gone, a
    // tab change does nothing and the pending tab reads as empty.
    const std::weak_ptr<FirstScreenShopEmployeeController> tabs = tabs_;
    role.changeIndex = [tabs](int index) {
        if (const auto live = tabs.lock())
            live->changeIndex(index);
    };
    role.pendingTab = [tabs]() -> std::optional<int> {
        const auto live = tabs.lock();
        return live ? live->pendingInitialTab.get() : std::nullopt;
    };
    role.makeScreen = [this](int index) { return makeScreen(index); };
    BusinessShellParts::addJobCardPreparation(role, BusinessShellParts::JobCardKind::Shop,
                                              jobsheet_, this);
    BusinessShellParts::TabEntry dashboard;
    // These closures go through the statics and hold no menu pointer, so they can be set up before
    // makeScreen has built the menu.
    dashboard.scrollToTop = [] { ShopEmployeeMore::scrollToTop(); };
    dashboard.refresh = [] { return ShopEmployeeMore::refresh(); };
    BusinessShellParts::addTabEntries(role, QString(ShopEmployeeHome::kRole), {},
                                      std::move(dashboard));
    BusinessShellParts::addProfileGate(role, home_);
    role.visitBeforeChecks = true;
    role.firstTabThroughTap = false;
    role.firstTabByDefault = false;
    role.initialTabVisited = false;
    role.lateInitialTab = ShellRole::LateInitialTab::RereadArgument;
    role.businessName = [] { return BusinessShellParts::registeredBusinessName(); };
    return role;
}

QWidget* FirstScreenShopEmployee::makeScreen(int index) {
    switch (index) {
    case 0:
        return new ShopEmployeeHome();
    case 1:
        return new ShellPendingTab(QStringLiteral("Attendance"));
    case 2:
        return BusinessShellParts::jobCardForm(jobsheet_, vehicles_, CountryInitializer{}, false);
    case 4:
        return new WebSettingsOrShopEmployeeMore();
    default:
        // Index 3 has no case of its own and lands here, as does any index outside the bar.
        return BusinessShellParts::sharedScreen(index);
    }
}

} // namespace corvane
