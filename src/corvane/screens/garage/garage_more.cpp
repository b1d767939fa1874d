/*
 * Configures the shared RoleMore screen for a garage owner. makeRole() assembles the role and the
 * constructor hands it to the base, so it runs before the base exists and must not touch the
 * object.
 */
#include "corvane/screens/garage/garage_more.h"

#include "corvane/screens/garage/first_screen_garage_controller.h"
#include "corvane/screens/home/dashboard_menu_tables.h"
#include "platform/state/registry.h"

namespace corvane {

GarageMore::GarageMore(QWidget* parent)
    : RoleMore(makeRole(), parent) {
    setObjectName(QStringLiteral("garageMore"));
}

GarageMore::~GarageMore() = default;

MoreRole GarageMore::makeRole() {
    MoreRole role;
    role.kind = MoreRole::Kind::Owner;
    role.ownType = QStringLiteral("garage");
    role.entries = DashboardMenuTables::garageOwner();
    role.startsLoads = true;
    // Only the garage shell's own controller moves the shell to its Marketplace tab.
    role.openMarketplace = [] {
        // The controller is looked up on each call, not when the role is made; with none
        // registered the call does nothing.
        auto& registry = platform::state::Registry::instance();
        if (registry.isRegistered<FirstScreenGarageController>())
            registry.find<FirstScreenGarageController>()->changeIndex(1);
    };
    return role;
}

} // namespace corvane
