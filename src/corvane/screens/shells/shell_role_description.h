// One business role's shell as data: its bar items, the screens of its own tabs (Home, the
// second item, the "Dashboard" menu), its Job Card tab, what it registers and starts when it
// is made, and the rules in which the roles' shells differ (when a bar item joins the visited
// tabs, what back does away from Home, how the initial tab is found, the draft save on leaving
// the Job Card tab). RoleShell builds the one shell behaviour from such a description;
// ShellRoles holds the four.
#pragma once

#include "corvane/screens/home/business_shell_parts.h"
#include "corvane/screens/home/shell_role.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

struct ShellRoleDescription {
    // The tab screens a role chooses; screens 3 and 5 to 8 are alike in every role.
    enum class Screen {
        GarageHome,
        ShopHome,
        EmployeeHome,
        ShopEmployeeHome,
        // The garage owner's marketplace grid of products.
        MarketplaceGrid,
        // The shop owner's marketplace list; entering it empties the shared product list and
        // showing it loads its first page.
        MarketplaceList,
        Attendance,
        GarageMenu,
        ShopMenu,
        EmployeeMenu,
        ShopEmployeeMenu,
    };

    // What the shell registers and starts when it is made, in this order. A registration of a
    // type that is registered already keeps the earlier instance.
    enum class StartStep {
        // The shared job sheet controller, permanently or bound to the route.
        PermanentJobsheet,
        Jobsheet,
        Vehicles,
        // The home controller (not permanent).
        Home,
        SendEmail,
        // The profile controller, permanently.
        Profile,
        // The profile fetched without its category data (not awaited).
        FetchProfile,
        Permissions,
        // The job card form's phone country set on the job sheet controller.
        Country,
        // The owner's branch: the main branch of the branch list (else its first), fetched
        // when the list is empty, unless the home already has one.
        DefaultBranch,
    };

    // The role's shell controller as the shell uses it; it is registered permanently.
    struct Tabs {
        std::shared_ptr<void> keeper;
        platform::state::Rx<int>* currentIndex = nullptr;
        std::function<void(int index)> changeIndex;
        // The tab another screen left pending (the employee controllers), else empty.
        std::function<std::optional<int>()> pendingTab;
    };

    QString loginType;
    QString objectName;
    QStringList barTexts;
    QStringList barIcons;
    // Registers (or finds) the role's shell controller.
    std::function<Tabs()> tabs;

    Screen home = Screen::GarageHome;
    Screen second = Screen::MarketplaceGrid;
    Screen menu = Screen::GarageMenu;
    BusinessShellParts::JobCardKind jobCard = BusinessShellParts::JobCardKind::Garage;
    // The job card form shows its vehicle block.
    bool jobCardVehicles = true;

    QList<StartStep> start;

    // A bar item joins the visited tabs before the checks (else only once it opens).
    bool visitBeforeChecks = false;
    // Back away from Home goes through the bar's Home item (profile gate, draft save) instead
    // of a plain index change.
    bool backThroughHomeItem = true;
    // Leaving the Job Card tab (bar or back) saves the job card draft.
    bool draftOnLeavingJobCard = false;
    // Without an "initialTab" argument or a pending tab: Home, and the initial tab joins the
    // visited tabs; else the current index stays and `lateInitialTab` decides.
    bool homeByDefault = true;
    ShellRole::LateInitialTab lateInitialTab = ShellRole::LateInitialTab::None;
};

} // namespace corvane
