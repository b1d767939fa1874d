// The pages that the "Dashboard" menus push by route name (Opens::DashboardPage), one factory
// per route name in one table. A route name whose page this build does not have yet opens a
// page that shows its title.
#pragma once

#include <QString>

class QWidget;

namespace corvane {

class DashboardPages final {
public:
    DashboardPages() = delete;

    // The page of `routeName` ("const AccountSettingPage()"), or the titled placeholder.
    [[nodiscard]] static QWidget* make(const QString& routeName, const QString& title);
    // Whether `routeName` has a page of its own.
    [[nodiscard]] static bool hasPage(const QString& routeName);
};

} // namespace corvane
