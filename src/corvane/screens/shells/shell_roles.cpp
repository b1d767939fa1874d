#include "corvane/screens/shells/shell_roles.h"

#include "corvane/screens/garage/first_screen_garage_controller.h"
#include "corvane/screens/garage_employee/first_screen_employee_controller.h"
#include "corvane/screens/shop/first_screen_shop_controller.h"
#include "corvane/screens/shop_employee/first_screen_shop_employee_controller.h"
#include "corvane/utils/bottom_bar_items.h"
#include "platform/state/registry.h"

namespace corvane {

namespace {

using Description = ShellRoleDescription;
using Screen = Description::Screen;
using Step = Description::StartStep;

// The role's shell controller, registered permanently; the employee controllers also hold a
// pending tab.
template <class Controller>
Description::Tabs tabsOf() {
    const auto controller = platform::state::Registry::instance().put<Controller>(
        [] { return std::make_shared<Controller>(); }, {}, true);
    Description::Tabs tabs;
    tabs.keeper = controller;
    tabs.currentIndex = &controller->currentIndex;
    const std::weak_ptr<Controller> weak = controller;
    tabs.changeIndex = [weak](int index) {
        if (const auto live = weak.lock())
            live->changeIndex(index);
    };
    if constexpr (requires { controller->pendingInitialTab; }) {
        tabs.pendingTab = [weak]() -> std::optional<int> {
            const auto live = weak.lock();
            return live ? live->pendingInitialTab.get() : std::nullopt;
        };
    }
    return tabs;
}

} // namespace

// Each role's shell, in the order of the description's fields.

const ShellRoleDescription& ShellRoles::garage() {
    static const Description description{
        .loginType = QStringLiteral("garage"),
        .objectName = QStringLiteral("firstScreenGarage"),
        .barTexts = BottomBarItems::bottomBarTextsGarage(),
        .barIcons = BottomBarItems::bottomBarIconsGarage(),
        .tabs = tabsOf<FirstScreenGarageController>,
        .home = Screen::GarageHome,
        .second = Screen::MarketplaceGrid,
        .menu = Screen::GarageMenu,
        .jobCard = BusinessShellParts::JobCardKind::Garage,
        .jobCardVehicles = true,
        .start = {Step::PermanentJobsheet, Step::Vehicles, Step::Home, Step::SendEmail,
                  Step::Profile, Step::Country, Step::FetchProfile, Step::DefaultBranch},
        .visitBeforeChecks = false,
        .backThroughHomeItem = true,
        .draftOnLeavingJobCard = true,
        .homeByDefault = true,
        .lateInitialTab = ShellRole::LateInitialTab::None,
    };
    return description;
}

const ShellRoleDescription& ShellRoles::shop() {
    static const Description description{
        .loginType = QStringLiteral("shop"),
        .objectName = QStringLiteral("firstScreenShop"),
        .barTexts = BottomBarItems::bottomBarTextsShop(),
        .barIcons = BottomBarItems::bottomBarIconsShop(),
        .tabs = tabsOf<FirstScreenShopController>,
        .home = Screen::ShopHome,
        .second = Screen::MarketplaceList,
        .menu = Screen::ShopMenu,
        .jobCard = BusinessShellParts::JobCardKind::Shop,
        .jobCardVehicles = false,
        .start = {Step::Jobsheet, Step::SendEmail, Step::Home, Step::Profile, Step::FetchProfile,
                  Step::Vehicles},
        .visitBeforeChecks = true,
        .backThroughHomeItem = false,
        .draftOnLeavingJobCard = false,
        .homeByDefault = false,
        .lateInitialTab = ShellRole::LateInitialTab::RereadArgument,
    };
    return description;
}

const ShellRoleDescription& ShellRoles::garageEmployee() {
    static const Description description{
        .loginType = QStringLiteral("garage_employee"),
        .objectName = QStringLiteral("firstScreenEmployee"),
        .barTexts = BottomBarItems::bottomBarTextsGarageEmployee(),
        .barIcons = BottomBarItems::bottomBarIconsGarageEmployee(),
        .tabs = tabsOf<FirstScreenEmployeeController>,
        .home = Screen::EmployeeHome,
        .second = Screen::Attendance,
        .menu = Screen::EmployeeMenu,
        .jobCard = BusinessShellParts::JobCardKind::Garage,
        .jobCardVehicles = true,
        .start = {Step::PermanentJobsheet, Step::Profile, Step::Vehicles, Step::Home,
                  Step::SendEmail, Step::Permissions, Step::Country},
        .visitBeforeChecks = true,
        .backThroughHomeItem = false,
        .draftOnLeavingJobCard = false,
        .homeByDefault = false,
        .lateInitialTab = ShellRole::LateInitialTab::HandledLater,
    };
    return description;
}

const ShellRoleDescription& ShellRoles::shopEmployee() {
    static const Description description{
        .loginType = QStringLiteral("shop_employee"),
        .objectName = QStringLiteral("firstScreenShopEmployee"),
        .barTexts = BottomBarItems::bottomBarTextsShopEmployee(),
        .barIcons = BottomBarItems::bottomBarIconsShopEmployee(),
        .tabs = tabsOf<FirstScreenShopEmployeeController>,
        .home = Screen::ShopEmployeeHome,
        .second = Screen::Attendance,
        .menu = Screen::ShopEmployeeMenu,
        .jobCard = BusinessShellParts::JobCardKind::Shop,
        .jobCardVehicles = false,
        // No profile controller of its own: "App Share" names the one another screen
        // registered, else "Velkora".
        .start = {Step::PermanentJobsheet, Step::Vehicles, Step::Permissions, Step::Home},
        .visitBeforeChecks = true,
        .backThroughHomeItem = false,
        .draftOnLeavingJobCard = false,
        .homeByDefault = false,
        .lateInitialTab = ShellRole::LateInitialTab::RereadArgument,
    };
    return description;
}

} // namespace corvane
