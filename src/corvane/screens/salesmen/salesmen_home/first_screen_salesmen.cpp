/*
 * Sets up the salesman's shell by describing his role to the shared base class. The constructor
 * registers the controllers, wires the back handling and then passes makeRole() to start(); from
 * there the shell works through the functions stored in the role. The selected tab lives in
 * tabs_->currentIndex, which both the role and the back handler change, and a listener copies each
 * change to the back handler. Scrolling and refreshing go through static functions of the screens,
 * so this class keeps no pointers to the screens it makes.
 */
#include "corvane/screens/salesmen/salesmen_home/first_screen_salesmen.h"

#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/generic_follow_up_list.h"
#include "corvane/screens/salesmen/report/sales_report_screen.h"
#include "corvane/screens/salesmen/sales_garage_list_screen.h"
#include "corvane/screens/salesmen/salesmen_home/salesmen_home.h"
#include "corvane/screens/salesmen/salesmen_more/salesmen_more.h"
#include "corvane/utils/back_button_handler.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QPointer>

namespace corvane {

namespace {

using Registry = platform::state::Registry;

// Runs a tab's class-level action, its failure swallowed.
QCoro::Task<> quietly(QCoro::Task<> task) {
    // A QCoro task starts at once and hands its exception over when awaited, so the co_await has
    // to stand inside the try.
    try {
        co_await std::move(task);
    } catch (...) {
    }
}

} // namespace

FirstScreenSalesmen::FirstScreenSalesmen(QVariantMap arguments, QWidget* parent)
    : BusinessShell(std::move(arguments), parent) {
    setObjectName(QStringLiteral("firstScreenSalesmen"));
    auto& registry = Registry::instance();
    tabs_ = registry.put<FirstScreenSalesmenController>(
        [] { return std::make_shared<FirstScreenSalesmenController>(); }, {}, true);
    home_ = registry.put<GenericSalesmenHomeController>(
        [] { return std::make_shared<GenericSalesmenHomeController>(); });
    profile_ = registry.put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); }, {}, true);

    BackButtonHandler::Options back;
    back.exitWarning = [](QWidget* context) { BackButtonHandler::showExitWarning(context); };
    QPointer<FirstScreenSalesmen> self(this);
    back.onTabChange = [self](int index) {
        if (self)
            self->tabs_->changeIndex(index);
    };
    backHandler_ = new BackButtonHandler(std::move(back), this);
    // The tab controller is registered permanently and can hold an index left by an earlier shell,
    // so the handler is given the present value before it follows the changes.
    backHandler_->updateCurrentTabIndex(tabs_->currentIndex.get());
    backSync_ = tabs_->currentIndex.listen(
        [handler = QPointer<BackButtonHandler>(backHandler_)](const int& index) {
            if (handler)
                handler->updateCurrentTabIndex(index);
        });
    // Last on purpose: the role reads tabs_ and home_, and its homeBack uses backHandler_, so
    // these must be set before the base class can call into it.
    start(makeRole());
}

FirstScreenSalesmen::~FirstScreenSalesmen() = default;

ShellRole FirstScreenSalesmen::makeRole() {
    ShellRole role;
    role.loginType = QStringLiteral("salesman");
    // The position in both lists is the tab index that makeScreen switches on: position 2 is "Add"
    // with the "add" icon and matches kAddIndex.
    role.barTexts = {QStringLiteral("Home"), QStringLiteral("Follow Up"), QStringLiteral("Add"),
                     QStringLiteral("App Share"), QStringLiteral("Dashboard")};
    role.barIcons = {QStringLiteral("home"), QStringLiteral("follow_the_signs"),
                     QStringLiteral("add"), QStringLiteral("share"), QStringLiteral("menu")};
    // The shared pointer keeps the controller alive for the raw pointers that follow: the address
    // of currentIndex and the tabs pointer captured by changeIndex.
    role.tabControllerKeeper = tabs_;
    role.currentIndex = &tabs_->currentIndex;
    FirstScreenSalesmenController* tabs = tabs_.get();
    role.changeIndex = [tabs](int index) { tabs->changeIndex(index); };
    role.makeScreen = [this](int index) { return makeScreen(index); };
    role.visitBeforeChecks = true;
    role.firstTabThroughTap = false;
    role.shareIndex.reset();
    // kReportIndex is 3, so tabs 0 to 3 are gated and kDashboardIndex, 4, stays open.
    role.profileGatedUpTo = kReportIndex;
    // Weak, so that the role's callbacks do not keep the controller alive after its owners have
    // let it go.
    const std::weak_ptr<GenericSalesmenHomeController> home = home_;
    // An empty result covers two cases, a controller that is gone and a step that is not known
    // yet.
    role.profileStep = [home]() -> std::optional<qint64> {
        const auto live = home.lock();
        if (!live || !live->currentStep)
            return std::nullopt;
        return *live->currentStep;
    };
    role.showProfileDialog = [home] {
        if (const auto live = home.lock())
            live->showCustomDialog();
    };
    // The initial tab: an integer "initialTab"; no "initialTab" at all -> Home; one of another
    // kind leaves the shell where it is.
    const bool named = routeArguments().contains(QStringLiteral("initialTab"));
    role.firstTabByDefault = false;
    role.initialTabVisited = false;
    role.pendingTab = [named]() -> std::optional<int> {
        return named ? std::nullopt : std::optional<int>(kHomeIndex);
    };
    // Neither branch waits for its work: the categories are fetched in the background and the
    // report is refreshed from a later turn of the event loop, so opening a tab is not held up by
    // the network.
    role.prepareTab = [home,
                       self = QPointer<FirstScreenSalesmen>(this)](int index) -> QCoro::Task<> {
        if (index == kAddIndex) {
            if (const auto live = home.lock())
                platform::async::fireAndForget(quietly(live->fetchBusinessCategories()),
                                               live.get());
        } else if (index == kReportIndex && self) {
            // After the tab has been drawn.
            platform::async::Clock::instance().callAfter(0, self.data(), [] {
                platform::async::fireAndForget(quietly(SalesReportScreen::refresh()));
            });
        }
        co_return;
    };
    role.scrollToTop = [](int index) {
        switch (index) {
        case kHomeIndex:
            SalesmenHome::scrollToTop();
            break;
        case kFollowUpIndex:
            GenericFollowUpList::scrollToTop();
            break;
        case kAddIndex:
            SalesGarageListScreen::scrollToTop();
            break;
        case kReportIndex:
            SalesReportScreen::scrollToTop();
            break;
        case kDashboardIndex:
            SalesmenMore::scrollToTop();
            break;
        default:
            break;
        }
    };
    // Waits for the shown tab's refresh to end. Because of quietly() a failed refresh ends like a
    // finished one, and an index outside 0 to 4 does nothing.
    role.refresh = [](int index) -> QCoro::Task<> {
        switch (index) {
        case kHomeIndex:
            co_await quietly(SalesmenHome::refresh());
            break;
        case kFollowUpIndex:
            co_await quietly(GenericFollowUpList::refresh());
            break;
        case kAddIndex:
            co_await quietly(SalesGarageListScreen::refresh());
            break;
        case kReportIndex:
            co_await quietly(SalesReportScreen::refresh());
            break;
        case kDashboardIndex:
            co_await quietly(SalesmenMore::refresh());
            break;
        default:
            break;
        }
    };
    // With the shell gone there is nothing left to ask, so leaving is allowed. Otherwise the
    // handler's answer is passed on, and the shell is not touched after the wait.
    role.homeBack = [self = QPointer<FirstScreenSalesmen>(this)]() -> QCoro::Task<bool> {
        if (!self)
            co_return true;
        auto asking = self->backHandler_->handleBackButton(self.data());
        const bool leave = co_await std::move(asking);
        co_return leave;
    };
    return role;
}

// The screens are created without a parent, so the caller has to take ownership. An unknown index
// gives null.
QWidget* FirstScreenSalesmen::makeScreen(int index) {
    switch (index) {
    case kHomeIndex:
        return new SalesmenHome();
    case kFollowUpIndex:
        return new GenericFollowUpList(QStringLiteral("Follow Up"));
    case kAddIndex:
        return new SalesGarageListScreen();
    case kReportIndex:
        return new SalesReportScreen();
    case kDashboardIndex:
        return new SalesmenMore();
    default:
        return nullptr;
    }
}

} // namespace corvane
