/*
 * Sets up the customer's shell: it registers the controllers the tabs share, then gives the base
 * shell a role whose callbacks build, prepare, refresh, scroll and leave the tabs. Controllers and
 * back handler are made before start(), because the role's callbacks rely on them. The current tab
 * lives in the tab controller, where the role and the back handler both change it. The booking
 * controller outlasts single visits to its tab, so its form is cleared before the tab is used.
 */
#include "corvane/screens/user/first_screen_user/first_screen_user.h"

#include "corvane/screens/user/account/user_more.h"
#include "corvane/screens/user/account/web_settings_or_user_more.h"
#include "corvane/screens/user/first_screen_user/first_screen_user_controller.h"
#include "corvane/screens/user/user_home/jobsheet/controller/user_job_sheet_controller.h"
#include "corvane/screens/user/user_home/jobsheet/user_job_sheet_form.h"
#include "corvane/screens/user/user_home/order_report/order.h"
#include "corvane/screens/user/user_home/user_home.h"
#include "corvane/utils/back_button_handler.h"
#include "corvane/utils/bottom_bar_items.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/shop/generic_shop_screen.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QVariant>

namespace corvane {

namespace {

using platform::async::fireAndForget;
using platform::state::Registry;

FirstScreenUser::HomeBack& homeBackHook() {
    // Created at first use and shared by all shells, so a hook can be bound before a shell exists.
    // It stays empty until then.
    static FirstScreenUser::HomeBack hook;
    return hook;
}

// An integer argument (a text "2" is not one).
std::optional<int> integerOf(const QVariant& value) {
    if (!value.isValid())
        return std::nullopt;
    // The stored type is tested because toInt() alone would also convert text.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toInt();
    default:
        return std::nullopt;
    }
}

// A task with nothing to wait for, for callbacks that must return one although their work is
// already done or started.
QCoro::Task<> done() {
    co_return;
}

// The Order tab: the customer's delivery report.
QWidget* makeOrderScreen() {
    return new Order();
}

} // namespace

void FirstScreenUser::bindHomeBack(HomeBack homeBack) {
    // A later binding replaces the earlier one, and an empty function brings back the default
    // order in the role's homeBack.
    homeBackHook() = std::move(homeBack);
}

FirstScreenUser::FirstScreenUser(QVariantMap arguments, QWidget* parent)
    : BusinessShell(std::move(arguments), parent) {
    setObjectName(QStringLiteral("FirstScreenUser"));
    auto& registry = Registry::instance();
    // The shell controller and the profile controller (both permanent), then the booking
    // controller (not permanent). The profile goes before the booking controller: the job
    // sheet base registers a profile controller of its own when none is there, and the first
    // registration decides whether it outlives the shell.
    tabs_ = registry.put<FirstScreenUserController>(
        [] { return std::make_shared<FirstScreenUserController>(); }, {}, true);
    profile_ = registry.put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); }, {}, true);
    booking_ = registry.put<UserJobSheetController>(
        [] { return std::make_shared<UserJobSheetController>(); });
    // Init 2: the vehicle controller (not permanent) and its phone field's country.
    vehicles_ = registry.put<GenericVehicleController>(
        [] { return std::make_shared<GenericVehicleController>(); });
    if (vehicles_->customerSelection)
        country_.initCountry(vehicles_->customerSelection->mobileCountry);
    // Init 5-6: the back rule of the bar's tabs, following the shown tab.
    BackButtonHandler::Options back;
    back.exitWarning = [](QWidget* context) { BackButtonHandler::showExitWarning(context); };
    // Held weakly, so the back handler does not keep the tab controller alive; once that is gone,
    // a tab change does nothing.
    const std::weak_ptr<FirstScreenUserController> weakTabs = tabs_;
    back.onTabChange = [weakTabs](int index) {
        if (const auto live = weakTabs.lock())
            live->changeIndex(index);
    };
    backHandler_ = new BackButtonHandler(std::move(back), this);
    // The tab controller is permanent and may still hold the index of an earlier shell, so the
    // handler starts from that value and not from the first tab.
    backHandler_->updateCurrentTabIndex(tabs_->currentIndex.get());
    // Comes last: the callbacks made here use the controllers and the back handler set up above.
    start(makeRole());
}

FirstScreenUser::~FirstScreenUser() = default;

ShellRole FirstScreenUser::makeRole() {
    ShellRole role;
    role.loginType = QStringLiteral("customer");
    role.barTexts = BottomBarItems::bottomBarTextsUser();
    role.barIcons = BottomBarItems::bottomBarIconsUser();
    // The role also carries a bare pointer to this controller's index, so it holds the controller
    // itself to keep that pointer valid.
    role.tabControllerKeeper = tabs_;
    role.currentIndex = &tabs_->currentIndex;
    const std::weak_ptr<FirstScreenUserController> weakTabs = tabs_;
    role.changeIndex = [weakTabs](int index) {
        if (const auto live = weakTabs.lock())
            live->changeIndex(index);
    };
    // Captures the bare this, unlike the callbacks with a guarded pointer, so it may be called
    // only while the shell lives.
    role.makeScreen = [this](int index) { return makeScreen(index); };
    const QPointer<FirstScreenUser> self(this);
    // A plain function that returns a finished task: the form is reset during the call, and the
    // loads it starts are not waited for, so they do not hold back the tab.
    role.prepareTab = [self](int index) -> QCoro::Task<> {
        if (self && index == kJobCardIndex)
            self->prepareJobCard();
        return done();
    };
    // Every shown tab: the back handler follows it and forgets an earlier back press.
    role.onShown = [self](int index, QWidget*) {
        if (!self || !self->backHandler_)
            return;
        self->backHandler_->updateCurrentTabIndex(index);
        self->backHandler_->reset();
    };
    // The job card tab has no branch, so nothing scrolls there.
    role.scrollToTop = [](int index) {
        if (index == kHomeIndex)
            UserHome::scrollToTop();
        if (index == kMarketplaceIndex)
            GenericShopScreen::scrollToTop();
        if (index == kOrderIndex)
            Order::scrollToTop();
        if (index == kDashboardIndex)
            UserMore::scrollToTop();
    };
    // The lambda is a coroutine without captures, and its index is copied into the coroutine's
    // frame, so nothing dangles while it waits. The task ends only when the shown tab's own
    // refresh has ended.
    role.refresh = [](int index) -> QCoro::Task<> {
        if (index == kHomeIndex) {
            auto refreshing = UserHome::refresh();
            co_await std::move(refreshing);
        }
        if (index == kMarketplaceIndex) {
            auto refreshing = GenericShopScreen::refresh();
            co_await std::move(refreshing);
        }
        if (index == kOrderIndex) {
            auto refreshing = Order::refresh();
            co_await std::move(refreshing);
        }
        if (index == kDashboardIndex) {
            auto refreshing = UserMore::refresh();
            co_await std::move(refreshing);
        }
    };
    role.homeBack = [self]() -> QCoro::Task<bool> {
        if (!self)
            co_return true;
        // The first that applies decides: the bound hook, then a living home page, then the back
        // handler. The hook is copied, so binding another one during the wait does not destroy the
        // one that is running.
        if (const HomeBack hook = homeBackHook()) {
            auto asking = hook(self.data());
            const bool leave = co_await std::move(asking);
            co_return leave;
        }
        if (UserHome::current()) {
            auto asking = UserHome::handleBackButton();
            const bool leave = co_await std::move(asking);
            co_return leave;
        }
        auto asking = self->backHandler_->handleBackButton(self.data());
        const bool leave = co_await std::move(asking);
        co_return leave;
    };
    role.shareIndex = std::nullopt;
    role.visitBeforeChecks = true;
    role.firstTabThroughTap = false;
    role.firstTabByDefault = true;
    role.initialTabVisited = false;
    role.prepareInitialTab = [self](int tab) {
        if (!self)
            return;
        if (tab == kJobCardIndex)
            self->resetBookingForInitialTab();
        if (tab == kHomeIndex)
            self->applySubTab(tab);
    };
    return role;
}

QWidget* FirstScreenUser::makeScreen(int index) {
    switch (index) {
    case kHomeIndex: {
        // The home takes "subTab" itself only when the shell opens on Home.
        QVariantMap homeArguments;
        const std::optional<int> initial = initialTabOf(routeArguments());
        // A missing initial tab counts as Home. If the shell opened on another tab, a home built
        // later gets empty arguments, so a "subTab" sent along with that tab does not reach it.
        if (!initial || *initial == kHomeIndex)
            homeArguments = routeArguments();
        return new UserHome(homeArguments);
    }
    case kMarketplaceIndex:
        return new GenericShopScreen(QStringLiteral("Marketplace"), false,
                                     ShopScreenType::products);
    case kJobCardIndex: {
        const auto& vehicle = booking_->selectedVehicle().get();
        // Stays empty when no vehicle is selected or the selected one has no id.
        const QString vehicleId =
            vehicle && vehicle->id ? QString::number(*vehicle->id) : QString();
        return new UserJobSheetForm(booking_, formKey_, vehicles_, false, true, vehicleId);
    }
    case kOrderIndex:
        return makeOrderScreen();
    case kDashboardIndex:
        return new WebSettingsOrUserMore();
    default:
        return nullptr;
    }
}

void FirstScreenUser::prepareJobCard() {
    try {
        UserJobSheetController& c = *booking_;
        // The form, the edit mode and the chosen vehicle are cleared before the loads start, so an
        // earlier edit does not carry over into a new booking.
        c.resetForm();
        c.isEditMode.set(false);
        c.selectedVehicle().set(std::nullopt);
        // Without a list controller only the two reminder loads are skipped; the categories are
        // still fetched.
        if (const auto lists = c.customListController) {
            fireAndForget(
                [](std::shared_ptr<CustomListController> l) -> QCoro::Task<> {
                    auto months = l->fetchReminderMonths();
                    co_await std::move(months);
                }(lists),
                this);
            fireAndForget(
                [](std::shared_ptr<CustomListController> l) -> QCoro::Task<> {
                    auto km = l->fetchReminderKm();
                    co_await std::move(km);
                }(lists),
                this);
        }
        fireAndForget(booking_->fetchBusinessCategories(), booking_.get());
    } catch (...) {
        // The tab opens whatever failed while its loads were started.
    }
}

void FirstScreenUser::resetBookingForInitialTab() {
    // The same clearing as in prepareJobCard(), but without starting loads. A failure part way
    // leaves the remaining steps undone.
    try {
        booking_->resetForm();
        booking_->isEditMode.set(false);
        booking_->selectedVehicle().set(std::nullopt);
    } catch (...) {
        // The start-up goes on.
    }
}

void FirstScreenUser::applySubTab(int tab) {
    const std::optional<int> subTab = integerOf(routeArguments().value(QStringLiteral("subTab")));
    if (tab != kHomeIndex || !subTab)
        return;
    // A missing initial tab differs from Home in this comparison, so the sub-tab is passed on only
    // when Home was named explicitly, unlike in makeScreen().
    if (initialTabOf(routeArguments()) != kHomeIndex)
        return;
    // Only looks the controller up and registers none; if there is no home controller yet, the
    // value is dropped here.
    if (const auto home = Registry::instance().tryFind<GenericUserHomeController>())
        home->pendingSubTab.set(*subTab);
}

} // namespace corvane
