#include "corvane/screens/garage/garage_more.h"

#include "corvane/screens/garage/first_screen_garage_controller.h"
#include "corvane/screens/home/dashboard_menu_tables.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "corvane/widget/screen/more/more_refresh_handle.h"
#include "platform/state/registry.h"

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

GarageMore::GarageMore(QWidget* parent)
    : BusinessMore(makeRole(), parent) {
    setObjectName(QStringLiteral("garageMore"));
}

GarageMore::~GarageMore() = default;

void GarageMore::scrollToTop() {
    scrollToTopOf(scrollPosition());
}

QCoro::Task<> GarageMore::refresh() {
    auto refreshing = refreshOf(refreshHandle());
    co_await std::move(refreshing);
}

MoreRole GarageMore::makeRole() {
    MoreRole role;
    role.kind = MoreRole::Kind::Owner;
    role.ownType = QStringLiteral("garage");
    role.entries = DashboardMenuTables::garageOwner();
    role.startsLoads = true;
    role.scrollPosition = scrollPosition();
    role.refreshHandle = refreshHandle();
    // Only the garage shell's own controller moves the shell to its Marketplace tab.
    role.openMarketplace = [] {
        auto& registry = platform::state::Registry::instance();
        if (registry.isRegistered<FirstScreenGarageController>())
            registry.find<FirstScreenGarageController>()->changeIndex(1);
    };
    return role;
}

} // namespace corvane
