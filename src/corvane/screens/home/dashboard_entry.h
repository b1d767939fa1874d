// One entry of a role's "Dashboard" menu as data: what the tile shows, how it opens its target
// and when it is shown. The role menus hold one table of these each; BusinessMore turns a
// table into the menu screen's entries with their actions.
#pragma once

#include <QList>
#include <QString>

namespace corvane {

struct DashboardEntry {
    // How a tap opens the target.
    enum class Opens {
        FromDashboard,  // AppNavigation::toNamedFromDashboard(route, arguments)
        Plain,          // AppNavigation::toNamed(route, arguments): no dashboard arguments
        DashboardPage,  // AppNavigation::toFromDashboard with `route` as the page's route name
        MarketplaceTab, // the garage shell's Marketplace tab, when that shell is up
        InfoDialog,     // the one-button information dialog titled `title` with `message`
        AppShare,       // the app-share action
        Nothing,        // no action
        Group,          // the menu screen opens the children
    };
    // The argument an entry adds from the signed-in session.
    enum class Argument {
        None,
        UserType,   // "userType": the login type in lower case, "employee" when none
        LoginType,  // "loginType": the login type in lower case, "" when none
        IsEmployee, // "isEmployee": true
    };
    // When the entry is part of the menu.
    enum class Shown {
        Always,
        WhileGstEnabled,   // the business's GST setting is on
        WhileMainBusiness, // the business profile has no main branch (or is not loaded)
    };
    // What follows the opening.
    enum class After {
        Nothing,
        RefreshReport,  // ReportForceRefreshHelper::refreshByRoute(route) at once
        RefetchProfile, // ProfileDetailController::fetchUserProfile() once the screen closes
    };

    QString title;
    QString icon;
    QString imagePath;
    Opens opens = Opens::FromDashboard;
    QString route;
    Argument argument = Argument::None;
    QString message;
    Shown shown = Shown::Always;
    After after = After::Nothing;
    QList<DashboardEntry> children;
};

} // namespace corvane
