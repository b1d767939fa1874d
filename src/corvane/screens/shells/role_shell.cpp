/*
 * Builds a business shell from a role description: which controllers to register, which screens
 * fill the tabs, and what extra work goes with showing, re-clicking or leaving them. The
 * constructor runs the description's start steps in their listed order, and these fill jobsheet_,
 * home_, profile_ and the other controller members. makeRole then packs values and callbacks into
 * a ShellRole, with later helpers wrapping callbacks set by earlier ones, and start receives the
 * result. makeScreen creates a tab's screen by index and remembers the report in report_, through
 * which the scroll and refresh callbacks reach it.
 */
#include "corvane/screens/shells/role_shell.h"

#include "corvane/screens/garage/employee_home.h"
#include "corvane/screens/garage/garage_home.h"
#include "corvane/screens/garage/garage_more.h"
#include "corvane/screens/garage/web_settings_or_garage_more.h"
#include "corvane/screens/garage_employee/employee_more.h"
#include "corvane/screens/garage_employee/web_settings_or_employee_more.h"
#include "corvane/screens/shop/shop_home.h"
#include "corvane/screens/shop/shop_more.h"
#include "corvane/screens/shop/web_settings_or_shop_more.h"
#include "corvane/screens/shop_employee/first_screen_shop_employee_controller.h"
#include "corvane/screens/shop_employee/shop_employee_home.h"
#include "corvane/screens/shop_employee/shop_employee_more.h"
#include "corvane/screens/shop_employee/web_settings_or_shop_employee_more.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/send_email_controller.h"
#include "corvane/widget/screen/attendance/ui/attendance_screen.h"
#include "corvane/widget/screen/generic_home/home_branch_selection.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "corvane/widget/screen/productservice/ui/shop_product_service_list.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/report/controllers/typed_report_controller.h"
#include "corvane/widget/screen/report/ui/garage_employee_report.h"
#include "corvane/widget/screen/shop/generic_shop_screen.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QTimer>

#include <utility>

namespace corvane {

namespace {

using Screen = ShellRoleDescription::Screen;
using Step = ShellRoleDescription::StartStep;

// Position 1 holds the description's `second` screen, which may be the attendance tab instead of a
// marketplace, so this number alone doesn't tell what the tab shows.
constexpr int kMarketplaceIndex = 1;
constexpr int kReportIndex = 3;
constexpr int kDuePaymentsIndex = 8;

// The role key of a home screen, through which the shell reaches the live home.
QString homeRoleOf(Screen home) {
    switch (home) {
    case Screen::ShopHome:
        return QString(ShopHome::kRole);
    case Screen::EmployeeHome:
        return QString(EmployeeHome::kRole);
    case Screen::ShopEmployeeHome:
        return QString(ShopEmployeeHome::kRole);
    // A home screen added later and left out of this switch would be addressed under the garage
    // home's key.
    default:
        return QString(GarageHome::kRole);
    }
}

// What a re-click does on the tab of a screen: the marketplaces and the menus scroll to the
// top and refresh; the attendance tab does nothing.
BusinessShellParts::TabEntry entryOf(Screen screen) {
    switch (screen) {
    case Screen::MarketplaceGrid:
        return {[] { GenericShopScreen::scrollToTop(); },
                [] { return GenericShopScreen::refresh(); }};
    case Screen::MarketplaceList:
        return {[] { ShopProductServiceList::scrollToTop(); },
                [] { return ShopProductServiceList::refresh(); }};
    case Screen::GarageMenu:
        return {[] { GarageMore::scrollToTop(); }, [] { return GarageMore::refresh(); }};
    case Screen::ShopMenu:
        return {[] { ShopMore::scrollToTop(); }, [] { return ShopMore::refresh(); }};
    case Screen::EmployeeMenu:
        return {[] { EmployeeMore::scrollToTop(); }, [] { return EmployeeMore::refresh(); }};
    case Screen::ShopEmployeeMenu:
        return {[] { ShopEmployeeMore::scrollToTop(); },
                [] { return ShopEmployeeMore::refresh(); }};
    // Empty callbacks, for attendance as well as for the home screens, which are reached through
    // the key from homeRoleOf instead.
    default:
        return {};
    }
}

} // namespace

RoleShell::RoleShell(const ShellRoleDescription& description, QVariantMap arguments,
                     QWidget* parent)
    : BusinessShell(std::move(arguments), parent)
    , description_(description) {
    setObjectName(description_.objectName);
    tabs_ = description_.tabs();
    // The listed order matters: Country reads jobsheet_, DefaultBranch reads home_ and
    // FetchProfile reads profile_, and each does nothing, without a message, when no earlier step
    // has set its controller.
    for (const Step step : description_.start)
        runStartStep(step);
    // Comes last because makeRole passes on jobsheet_, home_ and tabs_ as they are at that moment.
    // It can't be left to the base constructor, which runs before description_ and tabs_ exist.
    start(makeRole());
}

RoleShell::~RoleShell() = default;

void RoleShell::runStartStep(Step step) {
    auto& registry = platform::state::Registry::instance();
    switch (step) {
    case Step::PermanentJobsheet:
    case Step::Jobsheet:
        // Both cases share this call; the flag is true for PermanentJobsheet and false for
        // Jobsheet.
        jobsheet_ = BusinessShellParts::registerJobsheet(step == Step::PermanentJobsheet);
        return;
    case Step::Vehicles:
        vehicles_ = registry.put<GenericVehicleController>(
            [] { return std::make_shared<GenericVehicleController>(); });
        return;
    case Step::Home:
        home_ = BusinessShellParts::registerHome();
        return;
    case Step::SendEmail:
        sendEmail_ = registry.put<SendEmailController>(
            [] { return std::make_shared<SendEmailController>(); });
        return;
    case Step::Profile:
        profile_ = registry.put<ProfileDetailController>(
            [] { return std::make_shared<ProfileDetailController>(); }, {}, true);
        return;
    case Step::FetchProfile:
        if (profile_) {
            ProfileFetchOptions options;
            options.skipCategoryData = true;
            // Not awaited, so the constructor goes on and the profile arrives later; code that
            // runs at start can't count on it.
            platform::async::fireAndForget(profile_->fetchUserProfile(options), this);
        }
        return;
    case Step::Permissions:
        permissions_ = EmployeePermissionController::put();
        return;
    case Step::Country:
        if (jobsheet_)
            country_.initCountry(jobsheet_->mobileCountry);
        return;
    case Step::DefaultBranch:
        startDefaultBranch();
        return;
    }
}

void RoleShell::startDefaultBranch() {
    if (!home_)
        return;
    const auto branches = BranchProfileController::findOrPut();
    // A list that is already filled is used at once, without a request. Only an empty one is
    // fetched, and the branch is then picked when the fetch ends.
    if (!branches->branchList.get().isEmpty()) {
        pickDefaultBranch(*home_, branches->branchList.get());
        return;
    }
    const std::weak_ptr<GarageEmpHomeController> weakHome = home_;
    // The lambda captures nothing on purpose: its closure is gone at the end of this statement,
    // while the coroutine may still be waiting. Parameters are moved into the coroutine's own
    // frame, so the list stays alive until the end; the home is passed weakly so that a slow fetch
    // doesn't prolong its life.
    platform::async::fireAndForget(
        [](std::shared_ptr<BranchProfileController> list,
           std::weak_ptr<GarageEmpHomeController> weak) -> QCoro::Task<> {
            auto loading = list->fetchBranchList();
            co_await std::move(loading);
            // The home may have gone during the fetch, in which case no branch is picked.
            if (const auto home = weak.lock())
                pickDefaultBranch(*home, list->branchList.get());
        }(branches, weakHome),
        this);
}

void RoleShell::pickDefaultBranch(GarageEmpHomeController& home,
                                  const QList<GetBranchListBranchs>& branches) {
    // A branch the owner (or the home's own start) already chose is never replaced.
    if (home.selectedBranch.get())
        return;
    // The test above runs after the fetch and not before it, so a choice made while the list was
    // loading wins. With no result from mainOrFirst the selection stays unset.
    if (const auto branch = HomeBranchSelection::mainOrFirst(branches))
        home.selectedBranch.set(*branch);
}

// The order of the helper calls carries meaning. addMarketplacePreparation wraps the callbacks
// left by addJobCardPreparation and assigns onShown outright, so it has to stand between that call
// and the report and due-payments helpers, which wrap onShown. Likewise, addReportTab keeps
// whatever scrollToTop and refresh it finds, so these must be set before it runs.
ShellRole RoleShell::makeRole() {
    const ShellRoleDescription& d = description_;
    ShellRole role;
    role.loginType = d.loginType;
    role.barTexts = d.barTexts;
    role.barIcons = d.barIcons;
    role.tabControllerKeeper = tabs_.keeper;
    role.currentIndex = tabs_.currentIndex;
    role.changeIndex = tabs_.changeIndex;
    role.pendingTab = tabs_.pendingTab;
    role.makeScreen = [this](int index) { return makeScreen(index); };
    BusinessShellParts::addJobCardPreparation(role, d.jobCard, jobsheet_, this);
    // A role whose second tab is the marketplace grid or attendance gets neither the list reset
    // nor the first fetch on showing.
    if (d.second == Screen::MarketplaceList)
        addMarketplacePreparation(role);
    BusinessShellParts::addTabEntries(role, homeRoleOf(d.home), entryOf(d.second), entryOf(d.menu));
    addReportTab(role);
    addDuePaymentsTab(role);
    if (d.draftOnLeavingJobCard)
        role.leaveJobCard = [this] { saveDraft(); };
    BusinessShellParts::addProfileGate(role, home_);
    role.visitBeforeChecks = d.visitBeforeChecks;
    // homeByDefault feeds two role fields below, so a description can't set one of them without
    // the other.
    role.firstTabThroughTap = d.backThroughHomeItem;
    role.firstTabByDefault = d.homeByDefault;
    role.initialTabVisited = d.homeByDefault;
    role.lateInitialTab = d.lateInitialTab;
    role.businessName = [] { return BusinessShellParts::registeredBusinessName(); };
    return role;
}

void RoleShell::addMarketplacePreparation(ShellRole& role) const {
    // Entering the marketplace (bar or initial tab) empties the shared product list first; it
    // loads its first page whenever its item becomes current.
    role.prepareTab = [jobCard = role.prepareTab](int index) -> QCoro::Task<> {
        // This lambda is no coroutine: it empties the list and then returns the inner task, so the
        // reset is over before the job-card preparation starts. The captured callback is called
        // without a test and must therefore have been set earlier; the same goes for
        // prepareInitialTab.
        if (index == kMarketplaceIndex)
            BusinessShellParts::resetMarketplaceList();
        return jobCard(index);
    };
    role.prepareInitialTab = [jobCard = role.prepareInitialTab](int tab) {
        if (tab == kMarketplaceIndex)
            BusinessShellParts::resetMarketplaceList();
        jobCard(tab);
    };
    // Replaces any earlier onShown instead of wrapping it, unlike the helpers that follow.
    role.onShown = [](int index, QWidget* screen) {
        if (index != kMarketplaceIndex)
            return;
        // The cast gives null for a missing screen or one of another type, and then no fetch is
        // triggered.
        if (auto* market = qobject_cast<ShopProductServiceList*>(screen))
            market->triggerInitialFetch();
    };
}

void RoleShell::addReportTab(ShellRole& role) {
    // The report tab shows the work report: its number is set whenever the tab is shown (0
    // for employees, 1 for owners), and a re-click scrolls or refreshes it.
    role.onShown = [this, shown = role.onShown](int index, QWidget* screen) {
        // May be empty, since addMarketplacePreparation sets an onShown only for roles with the
        // marketplace list.
        if (shown)
            shown(index, screen);
        if (index != kReportIndex)
            return;
        // On the next turn: after a report made just now has taken its own mode.
        if (auto* report = qobject_cast<GarageEmployeeReport*>(screen))
            QTimer::singleShot(0, report, [report] {
                // The report is the timer's context object, so Qt drops this call if the report is
                // destroyed first. isEmployee is read when the timer fires, not when the tab is
                // shown.
                report->reportController()->selectedTab.set(
                    report->reportController()->isEmployee.get() ? 0 : 1);
            });
    };
    role.scrollToTop = [this, scroll = role.scrollToTop](int index) {
        // report_ is set only once makeScreen has made the tab; until then the re-click goes to
        // the earlier callback, as for other tabs.
        if (index == kReportIndex && report_) {
            report_->scrollToTop();
            return;
        }
        if (scroll)
            scroll(index);
    };
    role.refresh = [this, refresh = role.refresh](int index) -> QCoro::Task<> {
        // The report's refresh is called but not awaited, so this task ends at once, whereas
        // another tab's refresh is awaited to its end.
        if (index == kReportIndex && report_) {
            report_->refresh();
            co_return;
        }
        if (refresh) {
            auto refreshing = refresh(index);
            co_await std::move(refreshing);
        }
    };
}

// The widgets are made without a parent, so the receiver has to take ownership.
QWidget* RoleShell::makeRoleScreen(Screen screen) {
    switch (screen) {
    case Screen::GarageHome:
        return new GarageHome();
    case Screen::ShopHome:
        return new ShopHome();
    case Screen::EmployeeHome:
        return new EmployeeHome();
    case Screen::ShopEmployeeHome:
        return new ShopEmployeeHome();
    case Screen::MarketplaceGrid:
        return new GenericShopScreen(QStringLiteral("Marketplace"), false,
                                     ShopScreenType::products);
    case Screen::MarketplaceList:
        return new ShopProductServiceList(false, QStringLiteral("Marketplace"), false);
    case Screen::Attendance:
        return new AttendanceScreen(QStringLiteral("employee"));
    case Screen::GarageMenu:
        return new WebSettingsOrGarageMore();
    case Screen::ShopMenu:
        return new WebSettingsOrShopMore();
    case Screen::EmployeeMenu:
        return new WebSettingsOrEmployeeMore();
    case Screen::ShopEmployeeMenu:
        return new WebSettingsOrShopEmployeeMore();
    }
    // With no default label above, a compiler can warn about a Screen value that has no case.
    return nullptr;
}

// Home, second and menu tabs follow the description, the job card is built from the controllers of
// the start steps, and other indices go to sharedScreen, the same for each role.
QWidget* RoleShell::makeScreen(int index) {
    switch (index) {
    case kHomeIndex:
        return makeRoleScreen(description_.home);
    case kMarketplaceIndex: {
        QWidget* made = makeRoleScreen(description_.second);
        // The shop employee's shell asks for the top of its attendance tab through its
        // controller, registered permanently before its tabs are made.
        auto* attendance = qobject_cast<AttendanceScreen*>(made);
        if (attendance && description_.loginType == u"shop_employee") {
            if (const auto tabs = platform::state::Registry::instance()
                                      .tryFind<FirstScreenShopEmployeeController>())
                attendance->followScrollRequests(
                    tabs->attendanceScrollRequest, [weak = std::weak_ptr(tabs)] {
                        // A weak pointer, so the attendance screen doesn't keep the controller
                        // alive. The answer is true only while the controller exists and its
                        // current tab is position 1.
                        const auto shell = weak.lock();
                        return shell && shell->currentIndex.get() == kMarketplaceIndex;
                    });
        }
        return made;
    }
    case kJobCardIndex:
        return BusinessShellParts::jobCardForm(jobsheet_, vehicles_, country_,
                                               description_.jobCardVehicles);
    case kDashboardIndex:
        return makeRoleScreen(description_.menu);
    default: {
        QWidget* made = BusinessShellParts::sharedScreen(index);
        // Kept for the callbacks in addReportTab; the cast leaves null when the shared screen is
        // of another type, and these then fall back to the earlier callbacks.
        if (index == kReportIndex)
            report_ = qobject_cast<GarageEmployeeReport*>(made);
        return made;
    }
    }
}

void RoleShell::addDuePaymentsTab(ShellRole& role) {
    // The "Due Payments" tab, opened after another tab, reloads its list as its route does
    // when the shared due list has been loaded before (a first load is the screen's own).
    role.onShown = [this, shown = role.onShown](int index, QWidget* screen) {
        if (shown)
            shown(index, screen);
        // Recorded at each showing, before the tests below, so that previous is really the tab
        // shown last. For 3, 8, 8 the first 8 sees 3 and may reload, while the second sees 8 and
        // stops.
        const int previous = std::exchange(lastShownIndex_, index);
        if (index != kDuePaymentsIndex || screen == nullptr || previous == kDuePaymentsIndex)
            return;
        const auto lists = platform::state::Registry::instance().tryFind<CustomListController>();
        if (lists && lists->hasFetchedDuePayments.get())
            platform::async::fireAndForget(
                ReportForceRefreshHelper::refreshByRoute(QStringLiteral("/duepaymentlist")), this);
    };
}

void RoleShell::saveDraft() {
    JobsheetDraftPhotos photos;
    // When the tab holds no JobSheetForm, the photo lists stay empty and the draft is saved
    // without them.
    if (auto* form = qobject_cast<JobSheetForm*>(screenAt(kJobCardIndex))) {
        photos.imageFiles = form->getImageFiles();
        photos.imageStatuses = form->getImageStatuses();
        photos.webImageFiles = form->getWebImageFiles();
    }
    // jobsheet_ is used without a test, so a description with draftOnLeavingJobCard also needs one
    // of the two jobsheet start steps. The save isn't awaited, so leaving the tab doesn't wait for
    // it.
    platform::async::fireAndForget(jobsheet_->saveAsDraft(true, std::move(photos)), this);
}

} // namespace corvane
