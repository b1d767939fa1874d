/*
 * Builds the follow-up screen and steers its requests to the salesman controller, which holds the
 * records, the paging state and the busy flags. The refresh button, F5, the list's own refresh,
 * the search box and the static refresh() all end in reloadFirstPage(), while scrolling leads to
 * loadMore(). Answers come back through the controller's observable fields: the constructor's
 * listeners reset the rows or switch between spinner and list. The coroutines take their own
 * reference to the controller, and they check a guard before they touch the screen again after a
 * wait.
 */
#include "corvane/screens/salesmen/generic_follow_up_list.h"

#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/widgets/follow_up_garage_card.h"
#include "corvane/screens/salesmen/widgets/sales_garage_getters.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/nav/page_return_watcher.h"
#include "platform/state/registry.h"

#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using Garage = SalesGarageAddListGarage;
using Getters = SalesGarageGetters;

// Turns an empty text into "none", so a record without a phone reports no phone instead of an
// empty one: "" gives nullopt, "98" stays "98".
std::optional<QString> given(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Each getter captures its own copy of the garage, so the record stays usable after the list is
// reloaded or the row is gone.
CardRecord contactOf(const Garage& garage) {
    CardRecord record;
    record.getPhoneNumber = [garage] { return given(Getters::phone(garage)); };
    record.getCountryCode = [garage] { return given(Getters::countryCode(garage)); };
    record.getId = [garage] { return given(Getters::id(garage)); };
    return record;
}

// The name goes out as stored; unlike idOf(), an empty text is not turned into none here.
std::optional<QString> nameOf(const Garage& garage) {
    return garage.businessName;
}

std::optional<QString> idOf(const Garage& garage) {
    return given(Getters::id(garage));
}

} // namespace

// One slot for the whole program, returned by reference so that the constructor and destructor can
// assign it. The QPointer turns null by itself when the screen is destroyed.
QPointer<GenericFollowUpList>& GenericFollowUpList::active() {
    static QPointer<GenericFollowUpList> live;
    return live;
}

// The order counts: the spinner and the list must exist before the listeners and showBody() use
// them, and the first load starts last, when its changes can already be heard.
GenericFollowUpList::GenericFollowUpList(QString title, QWidget* parent)
    : QWidget(parent)
    , controller_(platform::state::Registry::instance().put<GenericSalesmenHomeController>(
          [] { return std::make_shared<GenericSalesmenHomeController>(); })) {
    setObjectName(QStringLiteral("genericFollowUpList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    refresh_ = new QToolButton;
    refresh_->setObjectName(QStringLiteral("followUpRefresh"));
    refresh_->setText(QStringLiteral("Refresh"));
    refresh_->setToolTip(QStringLiteral("Refresh (F5)"));
    refresh_->setAccessibleName(QStringLiteral("Refresh"));
    refresh_->setAutoRaise(true);
    refresh_->setCursor(Qt::PointingHandCursor);
    connect(refresh_, &QToolButton::clicked, this,
            [this] { platform::async::fireAndForget(reloadFirstPage(), this); });
    AppBarOptions bar;
    bar.showBackButton = false;
    bar.actions = {refresh_};
    column->addWidget(customAppBar(title, bar, this));

    auto* searchRow = new QWidget(this);
    auto* searchLayout = new QVBoxLayout(searchRow);
    searchLayout->setContentsMargins(16, 8, 16, 8);
    search_ = new CustomSearchField(
        searchQuery_, QStringLiteral("Search"),
        [this](const QString& text) {
            platform::async::fireAndForget(onSearchChanged(text), this);
        },
        searchRow);
    search_->setObjectName(QStringLiteral("followUpSearch"));
    search_->editor()->setAccessibleName(QStringLiteral("Search"));
    // Clearing the box shows the whole list again: page 1 without a search.
    search_->setOnClear([this] {
        // The query is emptied first because reloadFirstPage() reads it when it sends. It also
        // stops a search still in its pause, whose text no longer matches.
        searchQuery_.set(QString());
        platform::async::fireAndForget(reloadFirstPage(), this);
    });
    searchLayout->addWidget(search_);
    column->addWidget(searchRow);

    stack_ = new QStackedWidget(this);
    auto* spinnerPage = new QWidget(stack_);
    auto* spinnerLayout = new QVBoxLayout(spinnerPage);
    spinnerLayout->addWidget(new ScrollToLoadSpinner(false, 0, 32), 0, Qt::AlignCenter);
    spinner_ = spinnerPage;
    spinner_->setObjectName(QStringLiteral("followUpSpinner"));
    stack_->addWidget(spinner_);

    // The lambdas capture this pointer by value and so keep the controller alive with the config,
    // which also holds bare addresses of two of its flags.
    const std::shared_ptr<GenericSalesmenHomeController> c = controller_;
    PagedListView::Config config;
    config.isLoading = &c->isFollowUpLoading;
    config.isLoadingMore = &c->isFollowUpLoadingMore;
    config.count = [c] { return int(c->followUpList.size()); };
    // A row outside the list, such as one asked for after the list shrank, gets an empty id here
    // and no widget from the factory.
    config.idAt = [c](int row) {
        return row >= 0 && row < c->followUpList.size() ? Getters::id(c->followUpList.at(row))
                                                        : QString();
    };
    config.factory = [c](QWidget* parent, int row, std::shared_ptr<RecordCardState>) -> QWidget* {
        if (row < 0 || row >= c->followUpList.size())
            return nullptr;
        FollowUpGarageCard::Actions actions;
        // The garage is taken by value, so it lives in the coroutine's own frame while the call is
        // awaited.
        actions.onCall = [](Garage garage) -> QCoro::Task<> {
            QCoro::Task<> calling = CardActionHelper::handleCall(contactOf(garage));
            co_await std::move(calling);
        };
        actions.onWhatsApp = [](Garage garage) -> QCoro::Task<> {
            QCoro::Task<> sending =
                CardActionHelper::handleWhatsApp(contactOf(garage), QStringLiteral("inquiry"));
            co_await std::move(sending);
        };
        auto* holder = new QWidget(parent);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(12, 0, 12, 8);
        // The card actions may run late; the QPointer is null by then if the row's widget has been
        // deleted.
        const QPointer<QWidget> context(holder);
        // This action and the next never suspend, so their captures are read while the lambda
        // still exists.
        actions.onHistory = [context](Garage garage) -> QCoro::Task<> {
            CardActionHelper::handleSalesmanUserHistory<Garage>(context, garage, &nameOf, &idOf);
            co_return;
        };
        actions.onActivity = [context](Garage garage) -> QCoro::Task<> {
            CardActionHelper::handleSalesmanUserActivity<Garage>(context, garage, &nameOf, &idOf);
            co_return;
        };
        layout->addWidget(new FollowUpGarageCard(c->followUpList.at(row), actions, holder));
        return holder;
    };
    // Evaluated when asked, so the wording follows the query of that moment; the query's listener
    // below repaints the body for it.
    config.emptyText = [this] {
        return searchQuery_.get().isEmpty() ? QStringLiteral("No follow-ups yet")
                                            : QStringLiteral("No Data found");
    };
    config.onRefresh = [this] { platform::async::fireAndForget(reloadFirstPage(), this); };
    config.onLoadMore = [this] { platform::async::fireAndForget(loadMore(), this); };
    config.emptyRefreshable = false;
    body_ = new PagedListView(stack_);
    body_->setObjectName(QStringLiteral("followUpBody"));
    body_->setOpaquePage();
    body_->configure(std::move(config));
    stack_->addWidget(body_);
    column->addWidget(stack_, 1);

    // The listeners capture this, so their subscriptions are kept in watches_ and end with the
    // screen. The spinner follows isLoading, not isFollowUpLoading, which goes to the list itself.
    watches_.push_back(c->followUpList.listen([this](const auto&) { body_->rowsReset(); }));
    watches_.push_back(c->isLoading.listen([this](bool) { showBody(); }));
    watches_.push_back(searchQuery_.listen([this](const QString&) { body_->update(); }));
    // Picks the page for the flag's present value without waiting for a change.
    showBody();

    // When the page becomes current, the search is cleared from a zero timer, after the running
    // event is done. With this as its context, the timer is dropped if the screen goes first.
    routeWatcher_ = new platform::nav::PageReturnWatcher(
        this,
        [this](bool current) {
            if (current)
                QTimer::singleShot(0, this, [this] { clearSearch(); });
        },
        this);
    QTimer::singleShot(0, this, [this] { routeWatcher_->check(); });

    // The newest screen takes the slot, even if an older one still exists.
    active() = this;
    platform::async::fireAndForget(loadData(), this);
}

GenericFollowUpList::~GenericFollowUpList() {
    // Ends the listeners before the members they use are destroyed. The slot is emptied only if it
    // is still this screen's: when a second screen was built before this one closed, the slot is
    // the second's and stays.
    watches_.clear();
    if (active() == this)
        active() = nullptr;
}

void GenericFollowUpList::showBody() {
    stack_->setCurrentWidget(controller_->isLoading.get() ? spinner_
                                                          : static_cast<QWidget*>(body_));
}

bool GenericFollowUpList::showsSpinner() const {
    return stack_->currentWidget() == spinner_;
}

// Loads only into an empty list; records the controller already holds are shown as they are.
QCoro::Task<> GenericFollowUpList::loadData() {
    const std::shared_ptr<GenericSalesmenHomeController> c = controller_;
    if (!c->followUpList.isEmpty())
        co_return;
    // The screen can be closed while the position is awaited, so nothing of it, the query
    // included, may be read before this guard is checked.
    const platform::async::Guard alive(this);
    auto locating = c->ensureLocationAvailable();
    const bool positionKnown = co_await std::move(locating);
    if (!alive)
        co_return;
    // Read after the wait, so text typed meanwhile counts. An empty query is sent as none, and so
    // are both coordinates when the position is not known.
    const QString search = searchQuery_.get();
    QCoro::Task<> fetching = c->fetchFollowUpList(
        1, true, search.isEmpty() ? std::nullopt : std::optional<QString>(search),
        positionKnown ? std::optional<QString>(c->latitude.get()) : std::nullopt,
        positionKnown ? std::optional<QString>(c->longitude.get()) : std::nullopt);
    co_await std::move(fetching);
}

QCoro::Task<> GenericFollowUpList::reloadFirstPage() {
    const std::shared_ptr<GenericSalesmenHomeController> c = controller_;
    const platform::async::Guard alive(this);
    auto locating = c->ensureLocationAvailable();
    const bool positionKnown = co_await std::move(locating);
    if (!alive)
        co_return;
    // Both are reset before the fetch: once the end of the list was reached, hasMoreFollowUps is
    // false and loadMore() would keep returning at once.
    c->followUpPage.set(1);
    c->hasMoreFollowUps.set(true);
    const QString search = searchQuery_.get();
    QCoro::Task<> fetching = c->fetchFollowUpList(
        1, true, search.isEmpty() ? std::nullopt : std::optional<QString>(search),
        positionKnown ? std::optional<QString>(c->latitude.get()) : std::nullopt,
        positionKnown ? std::optional<QString>(c->longitude.get()) : std::nullopt);
    co_await std::move(fetching);
}

QCoro::Task<> GenericFollowUpList::onSearchChanged(QString text) {
    const platform::async::Guard alive(this);
    searchQuery_.set(text);
    // Each change starts its own wait and goes on only if the query still equals its text. With
    // "ga" at 0 ms and "gar" at 200 ms, the first wakes at 500, finds "gar" and ends; the second
    // reloads at 700. The guard is tested first, since the query is gone with the screen.
    co_await platform::async::delay(kSearchPauseMs);
    // A request in flight does not hold the search back: the controller sends it and drops
    // the older answer.
    if (!alive || searchQuery_.get() != text)
        co_return;
    QCoro::Task<> reloading = reloadFirstPage();
    co_await std::move(reloading);
}

// Does nothing at the end of the list or while a further page is loading, so repeated scroll
// signals do not stack up requests. It needs no guard, as nothing of the screen is read after the
// wait.
QCoro::Task<> GenericFollowUpList::loadMore() {
    const std::shared_ptr<GenericSalesmenHomeController> c = controller_;
    if (!c->hasMoreFollowUps.get() || c->isFollowUpLoadingMore.get())
        co_return;
    const QString search = searchQuery_.get();
    QCoro::Task<> loading =
        c->loadMoreFollowUpList(search.isEmpty() ? std::nullopt : std::optional<QString>(search));
    co_await std::move(loading);
}

void GenericFollowUpList::clearSearch() {
    if (searchQuery_.get().isEmpty()) {
        search_->editor()->clearFocus();
        return;
    }
    searchQuery_.set(QString());
    search_->editor()->clearFocus();
    // Fetches only when the list is empty and no follow-up request runs. It goes through
    // onSearchChanged(), so the usual pause applies and text typed within it takes over.
    const std::shared_ptr<GenericSalesmenHomeController> c = controller_;
    if (c->followUpList.isEmpty() && !c->isFollowUpLoading.get())
        QTimer::singleShot(
            0, this, [this] { platform::async::fireAndForget(onSearchChanged(QString()), this); });
}

void GenericFollowUpList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) {
        platform::async::fireAndForget(reloadFirstPage(), this);
        // Accepting the event keeps F5 from travelling on to the parent widget; other keys take
        // the default path.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GenericFollowUpList::scrollToTop() {
    GenericFollowUpList* screen = active();
    if (screen == nullptr || screen->body_ == nullptr)
        return;
    QScrollBar* bar = screen->body_->verticalScrollBar();
    if (bar == nullptr)
        return;
    // Without a start value the animation begins at the bar's present position, for example from
    // 1200 down to 0. The bar owns it, so it cannot outlive the bar, and it deletes itself when it
    // stops.
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(kScrollToTopMs);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    animation->setEndValue(0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QCoro::Task<> GenericFollowUpList::refresh() {
    const QPointer<GenericFollowUpList> screen = active();
    if (!screen)
        co_return;
    // The screen is used only before the wait; reloadFirstPage() guards itself if it closes during
    // the reload.
    QCoro::Task<> reloading = screen->reloadFirstPage();
    co_await std::move(reloading);
}

} // namespace corvane
