#include "corvane/screens/garage_employee/employee_more.h"

#include "corvane/screens/home/dashboard_menu_tables.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "corvane/widget/screen/more/more_refresh_handle.h"

#include <QAbstractScrollArea>

namespace corvane {

namespace {

const std::shared_ptr<HomeScrollPosition>& scrollPosition() {
    static const auto position = std::make_shared<HomeScrollPosition>();
    return position;
}

const std::shared_ptr<MoreRefreshHandle>& refreshHandle() {
    static const auto handle = std::make_shared<MoreRefreshHandle>();
    return handle;
}

} // namespace

EmployeeMore::EmployeeMore(QWidget* parent)
    : BusinessMore(makeRole(), parent) {
    setObjectName(QStringLiteral("employeeMore"));
}

EmployeeMore::~EmployeeMore() = default;

void EmployeeMore::scrollToTop() {
    scrollToTopOf(scrollPosition());
}

QCoro::Task<> EmployeeMore::refresh() {
    auto refreshing = refreshOf(refreshHandle());
    co_await std::move(refreshing);
}

MoreRole EmployeeMore::makeRole() {
    MoreRole role;
    role.kind = MoreRole::Kind::Employee;
    role.ownType = QStringLiteral("garage_employee");
    role.entries = DashboardMenuTables::employee();
    role.startsLoads = false;
    role.scrollPosition = scrollPosition();
    role.refreshHandle = refreshHandle();
    return role;
}

} // namespace corvane
