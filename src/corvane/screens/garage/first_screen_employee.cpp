/*
 * Sets up the garage employee's shell by registering its controllers and describing its behaviour
 * in a ShellRole that BusinessShell::start receives. The members hold shares of the controllers,
 * and the role's callbacks reach them later. Tab changes go through the tab controller, while
 * makeScreen supplies the widget for an index. The controllers therefore have to be in place
 * before makeRole runs.
 */
#include "corvane/screens/garage/first_screen_employee.h"
#include "corvane/screens/garage_employee/employee_more.h"
#include "corvane/screens/garage_employee/web_settings_or_employee_more.h"

#include "corvane/screens/garage/employee_home.h"
#include "corvane/screens/garage_employee/first_screen_employee_controller.h"
#include "corvane/screens/home/business_shell_parts.h"
#include "corvane/screens/home/shell_pending_tab.h"
#include "corvane/utils/bottom_bar_items.h"
#include "corvane/utils/send_email_controller.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/state/registry.h"

namespace corvane {

FirstScreenEmployee::FirstScreenEmployee(QVariantMap arguments, QWidget* parent)
    : BusinessShell(std::move(arguments), parent) {
    setObjectName(QStringLiteral("firstScreenEmployee"));
    auto& registry = platform::state::Registry::instance();
    // The last argument makes the registration permanent; the vehicle and e-mail controllers below
    // are put without it.
    tabs_ = registry.put<FirstScreenEmployeeController>(
        [] { return std::make_shared<FirstScreenEmployeeController>(); }, {}, true);
    jobsheet_ = BusinessShellParts::registerJobsheet(true);
    profile_ = registry.put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); }, {}, true);
    vehicles_ = registry.put<GenericVehicleController>(
        [] { return std::make_shared<GenericVehicleController>(); });
    home_ = BusinessShellParts::registerHome();
    sendEmail_ =
        registry.put<SendEmailController>([] { return std::make_shared<SendEmailController>(); });
    permissions_ = EmployeePermissionController::put();

    // Needs jobsheet_, set above, and must come before the job card form is built with country_.
    country_.initCountry(jobsheet_->mobileCountry);
    // Comes last, since makeRole dereferences tabs_ and passes on jobsheet_ and home_.
    start(makeRole());
}

FirstScreenEmployee::~FirstScreenEmployee() = default;

ShellRole FirstScreenEmployee::makeRole() {
    ShellRole role;
    role.loginType = QStringLiteral("garage_employee");
    role.barTexts = BottomBarItems::bottomBarTextsGarageEmployee();
    role.barIcons = BottomBarItems::bottomBarIconsGarageEmployee();
    role.tabControllerKeeper = tabs_;
    // A raw pointer into the tab controller; the keeper set above holds the controller for as long
    // as the role needs this address.
    role.currentIndex = &tabs_->currentIndex;
    // The handlers hold the controller weakly, so they do not prolong its life: once it has gone,
    // a tab change is ignored and no pending tab is reported.
    const std::weak_ptr<FirstScreenEmployeeController> tabs = tabs_;
    role.changeIndex = [tabs](int index) {
        if (const auto live = tabs.lock())
            live->changeIndex(index);
    };
    role.pendingTab = [tabs]() -> std::optional<int> {
        const auto live = tabs.lock();
        return live ? live->pendingInitialTab.get() : std::nullopt;
    };
    role.makeScreen = [this](int index) { return makeScreen(index); };
    BusinessShellParts::addJobCardPreparation(role, BusinessShellParts::JobCardKind::Garage,
                                              jobsheet_, this);
    BusinessShellParts::TabEntry dashboard;
    dashboard.scrollToTop = [] { EmployeeMore::scrollToTop(); };
    dashboard.refresh = [] { return EmployeeMore::refresh(); };
    BusinessShellParts::addTabEntries(role, QString(EmployeeHome::kRole), {}, std::move(dashboard));
    BusinessShellParts::addProfileGate(role, home_);
    // This flag and the next three have the opposite values in FirstScreenGarage, so the two
    // shells start their first tab differently.
    role.visitBeforeChecks = true;
    role.firstTabThroughTap = false;
    role.firstTabByDefault = false;
    role.initialTabVisited = false;
    role.lateInitialTab = ShellRole::LateInitialTab::HandledLater;
    role.businessName = [] { return BusinessShellParts::registeredBusinessName(); };
    return role;
}

// Widgets created here have no parent, so the caller has to take them over. Index 3 has no case of
// its own and goes to the shared screens with any other index.
QWidget* FirstScreenEmployee::makeScreen(int index) {
    switch (index) {
    case 0:
        return new EmployeeHome();
    case 1:
        return new ShellPendingTab(QStringLiteral("Attendance"));
    case 2:
        // The form gets the shell's own controllers and country, not new ones, so it works on the
        // same state as the shell.
        return BusinessShellParts::jobCardForm(jobsheet_, vehicles_, country_, true);
    case 4:
        return new WebSettingsOrEmployeeMore();
    default:
        return BusinessShellParts::sharedScreen(index);
    }
}

} // namespace corvane
