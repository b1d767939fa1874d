/*
 * Supplies the shop owner's menu by handing RoleMore a role record with the owner kind, the "shop"
 * type and the owner's entry table.
 */
#include "corvane/screens/shop/shop_more.h"

#include "corvane/screens/home/dashboard_menu_tables.h"

namespace corvane {

ShopMore::ShopMore(QWidget* parent)
    : RoleMore(makeRole(), parent) {
    setObjectName(QStringLiteral("shopMore"));
}

ShopMore::~ShopMore() = default;

MoreRole ShopMore::makeRole() {
    MoreRole role;
    role.kind = MoreRole::Kind::Owner;
    role.ownType = QStringLiteral("shop");
    role.entries = DashboardMenuTables::shopOwner();
    role.startsLoads = true;
    return role;
}

} // namespace corvane
