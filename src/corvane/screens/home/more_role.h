// What makes one business "Dashboard" menu differ from another: its entry table, whether it is
// an owner's or an employee's, the login type it belongs to, whether it starts loads when made,
// its class-wide scroll position and refresh handle, and the garage shell's Marketplace tab.
#pragma once

#include "corvane/screens/home/dashboard_entry.h"

#include <functional>
#include <memory>

namespace corvane {

class HomeScrollPosition;
class MoreRefreshHandle;

struct MoreRole {
    enum class Kind { Owner, Employee };
    Kind kind = Kind::Owner;
    // "garage", "shop", "garage_employee" or "shop_employee".
    QString ownType;
    QList<DashboardEntry> entries;
    // The start hook's loads (the stored switch flag and the profile); the garage employee's
    // menu shows what the shared controllers already hold.
    bool startsLoads = true;
    // Shared by every instance of the role's menu class.
    std::shared_ptr<HomeScrollPosition> scrollPosition;
    std::shared_ptr<MoreRefreshHandle> refreshHandle;
    // The "Marketplace" entry's action (the garage owner's shell tab 1).
    std::function<void()> openMarketplace;
};

} // namespace corvane
