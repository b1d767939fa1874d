#include "corvane/screens/shop/shop_more.h"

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

ShopMore::ShopMore(QWidget* parent)
    : BusinessMore(makeRole(), parent) {
    setObjectName(QStringLiteral("shopMore"));
}

ShopMore::~ShopMore() = default;

void ShopMore::scrollToTop() {
    scrollToTopOf(scrollPosition());
}

QCoro::Task<> ShopMore::refresh() {
    auto refreshing = refreshOf(refreshHandle());
    co_await std::move(refreshing);
}

MoreRole ShopMore::makeRole() {
    MoreRole role;
    role.kind = MoreRole::Kind::Owner;
    role.ownType = QStringLiteral("shop");
    role.entries = DashboardMenuTables::shopOwner();
    role.startsLoads = true;
    role.scrollPosition = scrollPosition();
    role.refreshHandle = refreshHandle();
    return role;
}

} // namespace corvane
