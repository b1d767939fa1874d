/*
 * Sets up the shared RoleMore menu for garage employees; makeRole() runs before the base class is
 * constructed, so it must not depend on any state of the object.
 */
#include "corvane/screens/garage_employee/employee_more.h"

#include "corvane/screens/home/dashboard_menu_tables.h"

namespace corvane {

EmployeeMore::EmployeeMore(QWidget* parent)
    : RoleMore(makeRole(), parent) {
    setObjectName(QStringLiteral("employeeMore"));
}

EmployeeMore::~EmployeeMore() = default;

MoreRole EmployeeMore::makeRole() {
    MoreRole role;
    role.kind = MoreRole::Kind::Employee;
    role.ownType = QStringLiteral("garage_employee");
    role.entries = DashboardMenuTables::employee();
    role.startsLoads = false;
    return role;
}

} // namespace corvane
