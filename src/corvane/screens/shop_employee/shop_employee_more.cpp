/*
 * Supplies the shop employee's menu through a role record with the employee kind and entry table;
 * makeRole is static because it runs before the base is constructed.
 */
#include "corvane/screens/shop_employee/shop_employee_more.h"

#include "corvane/screens/home/dashboard_menu_tables.h"

namespace corvane {

ShopEmployeeMore::ShopEmployeeMore(QWidget* parent)
    : RoleMore(makeRole(), parent) {
    setObjectName(QStringLiteral("shopEmployeeMore"));
}

ShopEmployeeMore::~ShopEmployeeMore() = default;

MoreRole ShopEmployeeMore::makeRole() {
    MoreRole role;
    role.kind = MoreRole::Kind::Employee;
    role.ownType = QStringLiteral("shop_employee");
    role.entries = DashboardMenuTables::employee();
    role.startsLoads = true;
    return role;
}

} // namespace corvane
