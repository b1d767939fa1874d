#include "corvane/screens/shop_employee/shop_employee_more.h"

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

ShopEmployeeMore::ShopEmployeeMore(QWidget* parent)
    : BusinessMore(makeRole(), parent) {
    setObjectName(QStringLiteral("shopEmployeeMore"));
}

ShopEmployeeMore::~ShopEmployeeMore() = default;

void ShopEmployeeMore::scrollToTop() {
    scrollToTopOf(scrollPosition());
}

QCoro::Task<> ShopEmployeeMore::refresh() {
    auto refreshing = refreshOf(refreshHandle());
    co_await std::move(refreshing);
}

MoreRole ShopEmployeeMore::makeRole() {
    MoreRole role;
    role.kind = MoreRole::Kind::Employee;
    role.ownType = QStringLiteral("shop_employee");
    role.entries = DashboardMenuTables::employee();
    role.startsLoads = true;
    role.scrollPosition = scrollPosition();
    role.refreshHandle = refreshHandle();
    return role;
}

} // namespace corvane
