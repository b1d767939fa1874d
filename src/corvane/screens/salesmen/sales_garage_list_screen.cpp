/*
 * Shows the salesman's garages in three tabs whose rows and loading flags live in the shared
 * GenericSalesmenHomeController; the screen itself keeps just the search text and the list widget.
 * User actions arrive through the callbacks handed to GenericSalesGarageList and go on to the
 * controller, with the tab index 0, 1 or 2 meaning the same list wherever it is used. The
 * coroutines hold their own reference to the controller, and those that need the screen after a
 * wait first check that it still exists. The static refresh and scroll-to-top find the screen
 * through active(), which the constructor sets and the destructor clears.
 */
#include "corvane/screens/salesmen/sales_garage_list_screen.h"

#include "corvane/core/app_logger.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/widgets/sales_garage_getters.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/cards/sales/sales_garage_card.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/sales/garage_profile_dialog_helper.h"
#include "corvane/widget/screen/sales/generic_sales_garage_list.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/state/registry.h"

#include <QPropertyAnimation>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvane {

const QString SalesGarageListScreen::kRoute = QStringLiteral("/salesgaragelist");
const QString SalesGarageListScreen::kLeadFormRoute = QStringLiteral("/salesgarageeditlist");

namespace {

using Garage = SalesGarageAddListGarage;
using Getters = SalesGarageGetters;

// Turns an empty text into "no value", so a contact without a phone yields nullopt and not a blank
// number: "" gives nullopt, "123" gives "123".
std::optional<QString> given(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Each getter captures its own copy of the garage, so the record stays usable after the garage it
// was made from is gone.
CardRecord contactOf(const Garage& garage) {
    CardRecord record;
    record.getPhoneNumber = [garage] { return given(Getters::phone(garage)); };
    record.getCountryCode = [garage] { return given(Getters::countryCode(garage)); };
    record.getId = [garage] { return given(Getters::id(garage)); };
    return record;
}

// What a card's four actions share: one copy of the record and the list's tap, made once a
// card and kept by the card. Each action holds a plain pointer to it, which fits in the action
// itself (no allocation for each action, and no copy of the record or the tap for each). An
// action reads the record before it first waits, so a card dropped meanwhile does no harm.
struct CardActions {
    Garage record;
    // May be empty; the card's tap action tests it before calling.
    std::function<void()> onTap;
};

// Used as the list's card builder. The garage is copied and the tap moved into one shared block,
// then the four actions are wired to that block.
QWidget* businessCard(QWidget* parent, const Garage& garage, std::function<void()> onTap) {
    SalesGarageCard::Params params;
    params.layout = SalesGarageCard::Layout::Business;
    params.values = Getters::cardValues(garage);
    const auto shared = std::make_shared<const CardActions>(CardActions{garage, std::move(onTap)});
    const CardActions* actions = shared.get();
    // Once this function returns, this is the reference that keeps the block alive. Without it the
    // plain pointer in the actions would dangle.
    params.shared = shared;
    params.onTap = [actions]() -> QCoro::Task<> {
        // Run from a copy: the tap may drop the card, and with it the shared values.
        if (const std::function<void()> tap = actions->onTap)
            tap();
        // Nothing is waited for here; this makes the lambda a coroutine, as the action's return
        // type asks.
        co_return;
    };
    params.onCall = [actions]() -> QCoro::Task<> {
        QCoro::Task<> calling = CardActionHelper::handleCall(contactOf(actions->record));
        co_await std::move(calling);
    };
    params.onWhatsApp = [actions]() -> QCoro::Task<> {
        QCoro::Task<> sending =
            CardActionHelper::handleWhatsApp(contactOf(actions->record), QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    params.onHistory = [actions](QWidget* context) {
        GarageProfileDialogHelper::showGarageActivitiesDialog(context, actions->record);
    };
    return new SalesGarageCard(std::move(params), parent);
}

} // namespace

// A QPointer turns null by itself when its widget is destroyed, so callers need just a null check.
QPointer<SalesGarageListScreen>& SalesGarageListScreen::active() {
    static QPointer<SalesGarageListScreen> live;
    return live;
}

// The inputs must be complete before the list is built from them. The first load starts last, when
// the list and layout already exist.
SalesGarageListScreen::SalesGarageListScreen(QWidget* parent)
    : QWidget(parent)
    // The salesman's shell registers the controller; opened on its own, the screen finds or
    // makes the one instance.
    , controller_(platform::state::Registry::instance().put<GenericSalesmenHomeController>(
          [] { return std::make_shared<GenericSalesmenHomeController>(); }))
    , searchQuery_(std::make_shared<platform::state::Rx<QString>>()) {
    setObjectName(QStringLiteral("salesGarageListScreen"));
    const std::shared_ptr<GenericSalesmenHomeController> c = controller_;
    using Tab = SalesGarageTabConfig<Garage>;
    using Rows = platform::state::RxList<Garage>;
    using Flag = platform::state::Rx<bool>;
    GenericSalesGarageList::Inputs<Garage> inputs;
    inputs.title = QStringLiteral("Garage List");
    // Each pointer aims at a member of the controller but shares ownership of the whole
    // controller, so a tab's list and flag cannot outlive the object they sit in. The order here
    // sets the tab index that refreshTab and loadMore switch on.
    inputs.tabs = {
        Tab{QStringLiteral("My List"), std::shared_ptr<Rows>(c, &c->addGarageList),
            std::shared_ptr<Flag>(c, &c->isAddListLoading), QStringLiteral("No Garages yet")},
        Tab{QStringLiteral("Near me"), std::shared_ptr<Rows>(c, &c->nearMeGarageList),
            std::shared_ptr<Flag>(c, &c->isNearMeListLoading),
            QStringLiteral("No Already Added Garages yet")},
        Tab{QStringLiteral("Lead"), std::shared_ptr<Rows>(c, &c->leadGarageList),
            std::shared_ptr<Flag>(c, &c->isLeadListLoading),
            QStringLiteral("No Without OTP Garages yet")},
    };
    // The same object that onSearchChanged writes, so the list and the server queries work from
    // one text.
    inputs.searchText = searchQuery_;
    inputs.searchFilter = &SalesGarageListScreen::searchFilter;
    // The callbacks hold this weak pointer and do nothing once the screen is gone; a plain this
    // could dangle in them.
    const QPointer<SalesGarageListScreen> self(this);
    inputs.onSearchChanged = [self](const QString& text) {
        if (self)
            platform::async::fireAndForget(self->onSearchChanged(text), self.data());
    };
    // Unlike the search and load-more callbacks this one is awaited, so the caller can tell when
    // the tab's refresh has ended.
    inputs.onRefresh = [self](int index) -> QCoro::Task<> {
        if (!self)
            co_return;
        QCoro::Task<> refreshing = self->refreshTab(index);
        co_await std::move(refreshing);
    };
    inputs.onLoadMore = [self](int index) {
        if (self)
            platform::async::fireAndForget(self->loadMore(index), self.data());
    };
    // Holds the controller and not the screen, so it needs no check for a live screen.
    inputs.onCardTap = [c](Garage garage, int tab) -> QCoro::Task<> {
        c->navigateToGarageProfile(garage, tab);
        co_return;
    };
    inputs.cardBuilder = &businessCard;
    // Both add buttons open the same form route; the arguments tell the two cases apart.
    inputs.onAddGarage = [self] {
        if (self)
            self->openLeadForm({{QStringLiteral("withoutOtp"), false}});
    };
    inputs.onAddLead = [self] {
        if (self)
            self->openLeadForm({{QStringLiteral("isFromAlreadyAddedTab"), false},
                                {QStringLiteral("withoutOtp"), true}});
    };
    list_ = new GenericSalesGarageList(inputs, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(list_);

    // The newest screen takes the place of an earlier one.
    active() = this;
    platform::async::fireAndForget(loadData(), this);
}

// Clears the entry only while it is still this screen's own. If a second screen was built before
// this one went, the entry names the second and must stay.
SalesGarageListScreen::~SalesGarageListScreen() {
    if (active() == this)
        active() = nullptr;
}

// Loads only when all three lists are empty. With 0, 0 and 3 rows nothing is fetched, so reopening
// the screen shows what the controller already holds.
QCoro::Task<> SalesGarageListScreen::loadData() {
    const std::shared_ptr<GenericSalesmenHomeController> c = controller_;
    if (c->addGarageList.isEmpty() && c->nearMeGarageList.isEmpty() &&
        c->leadGarageList.isEmpty()) {
        QCoro::Task<> refreshing = c->refreshSalesGarageData();
        co_await std::move(refreshing);
    }
}

void SalesGarageListScreen::openLeadForm(QVariantMap arguments) {
    platform::async::fireAndForget(AppNavigation::toNamed(kLeadFormRoute, std::move(arguments)),
                                   this);
}

// An empty query matches every garage. Names and email are compared in lower case, so "AUTO" finds
// "City Autos"; the phone is compared with the query as typed. The query is not trimmed, and a
// garage without a business name fails that last test.
bool SalesGarageListScreen::searchFilter(const Garage& garage, const QString& query) {
    if (query.isEmpty())
        return true;
    const QString lower = query.toLower();
    if (Getters::partnerName(garage).toLower().contains(lower))
        return true;
    if (Getters::email(garage).toLower().contains(lower))
        return true;
    if (Getters::phone(garage).contains(query))
        return true;
    return garage.businessName && garage.businessName->toLower().contains(lower);
}

// Waits for a pause in typing before asking the server. If "ab" follows "a" within the pause, the
// call for "a" wakes, finds "ab" stored and stops, while the call for "ab" goes on. The text is
// taken by value because it is read after the wait.
QCoro::Task<> SalesGarageListScreen::onSearchChanged(QString text) {
    const platform::async::Guard alive(this);
    // Stored before the pause: the comparison after it depends on this, and watchers of the text
    // see the change at once.
    searchQuery_->set(text);
    co_await platform::async::delay(kSearchPauseMs);
    // The guard is tested first, since searchQuery_ is a member and must not be read once the
    // screen is gone.
    if (!alive || searchQuery_->get() != text)
        co_return;
    const std::shared_ptr<GenericSalesmenHomeController> c = controller_;
    auto locating = c->ensureLocationAvailable();
    const bool positionKnown = co_await std::move(locating);
    if (!alive)
        co_return;
    // An earlier search may have reached the end of a list; the new one starts again at page 1, so
    // that end no longer holds.
    c->hasMoreAddList.set(true);
    c->hasMoreNearMeList.set(true);
    c->hasMoreLeadList.set(true);
    SalesListQuery query;
    if (!text.isEmpty())
        query.search = text;
    // Without a known position the coordinates stay unset and the search runs without them.
    if (positionKnown) {
        query.latitude = c->latitude.get();
        query.longitude = c->longitude.get();
    }
    // The search text is common to all tabs, so all three lists are fetched, none waiting for
    // another. The controller is passed as context because the fetches belong to it and not to the
    // screen.
    platform::async::fireAndForget(c->fetchAddSalesGarageList(1, true, true, query), c.get());
    platform::async::fireAndForget(c->fetchNearMeSalesGarageList(1, true, true, query), c.get());
    platform::async::fireAndForget(c->fetchLeadSalesGarageList(1, true, true, query), c.get());
}

// The search text is read before the first wait, so typing during the location lookup does not
// change this refresh. An index outside 0 to 2 fetches nothing.
QCoro::Task<> SalesGarageListScreen::refreshTab(int index) {
    const platform::async::Guard alive(this);
    const std::shared_ptr<GenericSalesmenHomeController> c = controller_;
    const QString search = searchQuery_->get();
    auto locating = c->ensureLocationAvailable();
    const bool positionKnown = co_await std::move(locating);
    if (!alive)
        co_return;
    SalesListQuery query;
    if (!search.isEmpty())
        query.search = search;
    if (positionKnown) {
        query.latitude = c->latitude.get();
        query.longitude = c->longitude.get();
    }
    // From here on only the local controller reference and query are used, so the screen may go
    // away during the fetch.
    switch (index) {
    case 0: {
        c->addListPage.set(1);
        c->hasMoreAddList.set(true);
        QCoro::Task<> fetching = c->fetchAddSalesGarageList(1, true, true, query);
        co_await std::move(fetching);
        break;
    }
    case 1: {
        c->nearMeListPage.set(1);
        c->hasMoreNearMeList.set(true);
        QCoro::Task<> fetching = c->fetchNearMeSalesGarageList(1, true, true, query);
        co_await std::move(fetching);
        break;
    }
    case 2: {
        c->leadListPage.set(1);
        c->hasMoreLeadList.set(true);
        QCoro::Task<> fetching = c->fetchLeadSalesGarageList(1, true, true, query);
        co_await std::move(fetching);
        break;
    }
    default:
        break;
    }
}

// Needs no guard: the text and the controller are taken before the first wait, and no member is
// touched after it. The current search goes along so that further rows match those already listed;
// the page number is left to the controller.
QCoro::Task<> SalesGarageListScreen::loadMore(int index) {
    const std::shared_ptr<GenericSalesmenHomeController> c = controller_;
    const QString text = searchQuery_->get();
    const std::optional<QString> search =
        text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    switch (index) {
    case 0: {
        QCoro::Task<> loading = c->loadMoreAddList(search);
        co_await std::move(loading);
        break;
    }
    case 1: {
        QCoro::Task<> loading = c->loadMoreNearMeList(search);
        co_await std::move(loading);
        break;
    }
    case 2: {
        QCoro::Task<> loading = c->loadMoreLeadList(search);
        co_await std::move(loading);
        break;
    }
    default:
        break;
    }
}

void SalesGarageListScreen::scrollToTop() {
    SalesGarageListScreen* screen = active();
    if (screen == nullptr)
        return;
    // Moves every tab's list, not just the shown one; a tab without a page or scroll bar is
    // skipped.
    for (int index = 0; index < screen->list_->tabCount(); ++index) {
        PagedListView* body = screen->list_->page(index);
        QScrollBar* bar = body ? body->verticalScrollBar() : nullptr;
        if (bar == nullptr)
            continue;
        // The bar owns the animation, so destroying the bar midway ends it too. No start value is
        // set, so it runs from the bar's current position.
        auto* animation = new QPropertyAnimation(bar, "value", bar);
        animation->setDuration(kScrollToTopMs);
        animation->setEasingCurve(QEasingCurve::InOutCubic);
        animation->setEndValue(0);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

QCoro::Task<> SalesGarageListScreen::refresh() {
    const QPointer<SalesGarageListScreen> screen = active();
    if (!screen)
        co_return;
    QCoro::Task<> refreshing = screen->refreshOwn();
    co_await std::move(refreshing);
}

// When the current tab's list is visible, only that tab is reloaded, with the search text and
// position applied. When it is hidden, for instance behind another page, the controller's general
// refresh runs instead, without the search text.
QCoro::Task<> SalesGarageListScreen::refreshOwn() {
    const int shown = list_->currentTab();
    PagedListView* body = list_->page(shown);
    if (body != nullptr && body->isVisible()) {
        QCoro::Task<> refreshing = refreshTab(shown);
        co_await std::move(refreshing);
        co_return;
    }
    const std::shared_ptr<GenericSalesmenHomeController> c = controller_;
    QCoro::Task<> refreshing = c->refreshSalesGarageData();
    co_await std::move(refreshing);
}

} // namespace corvane
