/*
 * Shows one of three product lists (products, cart or wishlist) under an app bar and a search
 * field, and runs the card actions on it. The list data lives in the shared CustomListController;
 * type_ picks which of its lists is bound to the body, fetched and paged. Loads start on a later
 * turn of the event loop, then paging, pull-to-refresh and search each start their own fetch, and
 * the body follows the bound list. Card callbacks come back here as detached coroutines that hold
 * the screen weakly, because it can be closed while a request is still running.
 */
#include "corvane/widget/screen/shop/generic_shop_screen.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/order_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/cards/productservice/product_service_list_card.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/record_card_state.h"
#include "corvane/widget/screen/garage_shop_detail/shop_detail_page.h"
#include "corvane/widget/screen/shop/generic_shop_screen_state.h"
#include "corvane/widget/screen/shop/shop_product_card_config.h"
#include "corvane/widget/shop_bottom_action_bar_widget.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/nav/page_return_watcher.h"
#include "platform/state/registry.h"
#include "platform/state/rx_list.h"

#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Registry;

// Key of the busy mark in RecordCardState. orderNow() sets it and the button code in buildCard()
// reads it, so both must use this same constant.
const QString kOrderNow = QStringLiteral("orderNow");

std::optional<QString> trimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString(); // an empty search sends none
    return trimmed;
}

} // namespace

GenericShopScreen::GenericShopScreen(QString title, bool showBack, ShopScreenType type,
                                     QWidget* parent)
    : QWidget(parent)
    , lists_(Registry::instance().put<CustomListController>(
          [] { return std::make_shared<CustomListController>(); }, QString(), true))
    , type_(type) {
    setObjectName(QStringLiteral("genericShopScreen"));
    // The first screen to register keeps the registration.
    state_ = std::make_shared<GenericShopScreenState>(this);
    Registry::instance().put<GenericShopScreenState>(state_);
    // Each change of the text, typed or cleared by onRouteCurrent(), reaches the controller
    // trimmed and without the delay that onSearchChanged() puts before a fetch.
    searchWorker_ = searchText_.listen(
        [this](const QString& text) { lists_->productServiceSearch.set(text.trimmed()); });
    lists_->ownerTag.set(QStringLiteral("All"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    AppBarOptions bar;
    bar.centerTitle = true;
    bar.showBackButton = showBack;
    column->addWidget(customAppBar(title, bar, this));

    search_ = new CustomSearchField(
        searchText_, QStringLiteral("Search"),
        [this](const QString& text) { onSearchChanged(text); }, this);
    search_->setObjectName(QStringLiteral("shopSearchField"));
    auto* searchBox = new QWidget(this);
    auto* searchLayout = new QVBoxLayout(searchBox);
    searchLayout->setContentsMargins(12, 8, 12, 8);
    searchLayout->addWidget(search_);
    column->addWidget(searchBox);

    // Needs the layout created above: the body is appended to it, which places it below the search
    // box.
    watchShownList();

    // Must exist before the timer of scheduleFirstLoad() fires, since that timer calls check() on
    // it.
    routeWatcher_ = new platform::nav::PageReturnWatcher(
        this, [this](bool current) { onRouteCurrent(current); }, this);
    scheduleFirstLoad();
}

GenericShopScreen::~GenericShopScreen() {
    // The subscriptions are dropped by hand first, so that no listener capturing this can run
    // while the rest of the screen is torn down.
    listWatches_.clear();
    searchWorker_ = {};
    Registry::instance().remove<GenericShopScreenState>();
}

// Goes through the registered state and not through this object; with nothing registered the call
// does nothing.
void GenericShopScreen::scrollToTop() {
    if (const auto state = Registry::instance().tryFind<GenericShopScreenState>())
        state->scrollToTop();
}

void GenericShopScreen::scrollListToTop() {
    QScrollBar* bar = body_ ? body_->verticalScrollBar() : nullptr;
    // Already at the top, or no body yet: no animation is started.
    if (!bar || bar->value() == bar->minimum())
        return;
    // No start value is set, so the glide begins at the current position: a bar at 1200 with
    // minimum 0 runs from 1200 to 0 in half a second. The animation deletes itself when it stops,
    // and the bar owns it in case the bar goes first.
    auto* glide = new QPropertyAnimation(bar, "value", bar);
    glide->setDuration(500);
    glide->setEasingCurve(QEasingCurve::InOutCubic);
    glide->setEndValue(bar->minimum());
    glide->start(QAbstractAnimation::DeleteWhenStopped);
}

QCoro::Task<> GenericShopScreen::refresh() {
    const auto state = Registry::instance().tryFind<GenericShopScreenState>();
    if (!state)
        co_return;
    auto refreshing = state->refresh();
    co_await std::move(refreshing);
}

// Single place that maps type_ to a controller list. The result is a reference into lists_, so
// code that keeps it across a setType() call still points at the former list.
PagedList<DashboardShopProductListItems>& GenericShopScreen::shown() const {
    switch (type_) {
    case ShopScreenType::cart:
        return lists_->cart;
    case ShopScreenType::wishlist:
        return lists_->wishlist;
    case ShopScreenType::products:
        break;
    }
    return lists_->productServices;
}

platform::state::RxList<DashboardShopProductListItems>& GenericShopScreen::rows() const {
    return shown().items;
}

// Builds the body anew for the current type_, in the constructor and again on each change of type,
// because a PagedListView is bound here to one list.
void GenericShopScreen::watchShownList() {
    listWatches_.clear();
    if (body_) {
        // deleteLater() acts only once control is back in the event loop, so the old body is
        // hidden now to keep it from showing next to the new one.
        body_->hide();
        body_->deleteLater();
        body_ = nullptr;
    }
    PagedList<DashboardShopProductListItems>& list = shown();
    PagedListView::Config states;
    states.emptyText = [] { return QStringLiteral("No items found"); };
    states.onRefresh = [this] { platform::async::fireAndForget(reload(), this); };
    body_ = new PagedListView(this);
    body_->setObjectName(QStringLiteral("shopListBody"));
    body_->setOpaquePage();
    body_->bindPagedList(
        list,
        [this](int index) {
            // A row is keyed by its id, so its key survives a move within the list. A row without
            // an id falls back to its position: at index 3 it is "#3", and that key changes when
            // rows above it come or go.
            const auto& row = rows().at(index);
            return row.id ? QString::number(*row.id) : QStringLiteral("#%1").arg(index);
        },
        [this](QWidget* parent, int index, std::shared_ptr<RecordCardState> state) {
            return buildCard(parent, index, std::move(state));
        },
        std::move(states), [this] { loadMore(); });
    layout()->addWidget(body_);
}

void GenericShopScreen::setType(ShopScreenType type) {
    if (type == type_)
        return;
    type_ = type;
    // Clearing the flag lets scheduleFirstLoad() run again for the new type. If a load is already
    // waiting, no second one is queued; the waiting one reads type_ when it fires and so fetches
    // the new list.
    loaded_ = false;
    watchShownList();
    scheduleFirstLoad();
}

void GenericShopScreen::scheduleFirstLoad() {
    if (loaded_ || loadScheduled_)
        return;
    loadScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        loadScheduled_ = false;
        // The route check comes before the load. What onRouteCurrent() does is itself deferred, so
        // by the time that part runs loaded_ is set.
        routeWatcher_->check();
        if (loaded_)
            return;
        loaded_ = true;
        loadShownList();
    });
}

// Requests page 1 of the current type. The products request carries no search text here, whereas
// reload() passes the current one.
void GenericShopScreen::loadShownList() {
    switch (type_) {
    case ShopScreenType::cart:
        platform::async::fireAndForget(lists_->fetchCartProductList(1), this);
        return;
    case ShopScreenType::wishlist:
        platform::async::fireAndForget(lists_->fetchWishlistProductList(1), this);
        return;
    case ShopScreenType::products:
        platform::async::fireAndForget(lists_->fetchProductServiceList(1, true), this);
        return;
    }
}

QCoro::Task<> GenericShopScreen::reload() {
    const QPointer<GenericShopScreen> self(this);
    // Held in the coroutine frame so that the controller outlives the wait even if the screen is
    // destroyed meanwhile.
    const std::shared_ptr<CustomListController> lists = lists_;
    switch (type_) {
    case ShopScreenType::cart: {
        auto loading = lists->fetchCartProductList(1);
        co_await std::move(loading);
        break;
    }
    case ShopScreenType::wishlist: {
        auto loading = lists->fetchWishlistProductList(1);
        co_await std::move(loading);
        break;
    }
    case ShopScreenType::products: {
        auto loading = lists->fetchProductServiceList(1, true, trimmedOrNone(searchText_.get()));
        co_await std::move(loading);
        break;
    }
    }
}

// Delays the fetch until typing pauses. Every edit starts its own wait, and a wait whose text is
// no longer current ends without a request: "br" followed quickly by "bra" fetches only for "bra".
// Clearing the field in onRouteCurrent() cancels a pending search the same way.
void GenericShopScreen::onSearchChanged(const QString& text) {
    searchText_.set(text);
    const QString trimmed = text.trimmed();
    platform::async::Clock::instance().callAfter(kSearchDelayMs, this, [this, trimmed] {
        if (searchText_.get().trimmed() != trimmed)
            return; // a later edit has its own wait
        platform::async::fireAndForget(
            lists_->fetchProductServiceList(1, true, trimmedOrNone(trimmed)), this);
    });
}

void GenericShopScreen::loadMore() {
    PagedList<DashboardShopProductListItems>& list = shown();
    // The scroll view may ask again while a page is on its way; this stops a duplicate request,
    // and also requests past the last page.
    if (list.loadingMore.get() || !list.hasMore.get())
        return;
    // The page is derived from the rows held, counting full pages only. With a page size of 10, 20
    // rows ask for page 3, and so do 25. The products branch does not use it, as
    // loadMoreProductServiceList() takes no page number.
    const int nextPage = static_cast<int>(list.items.size() / kPageSize) + 1;
    switch (type_) {
    case ShopScreenType::cart:
        platform::async::fireAndForget(lists_->fetchCartProductList(nextPage), this);
        return;
    case ShopScreenType::wishlist:
        platform::async::fireAndForget(lists_->fetchWishlistProductList(nextPage), this);
        return;
    case ShopScreenType::products:
        platform::async::fireAndForget(
            lists_->loadMoreProductServiceList(trimmedOrNone(searchText_.get())), this);
        return;
    }
}

void GenericShopScreen::onRouteCurrent(bool current) {
    if (!current)
        return;
    // Deferred to the next event loop turn; the screen is the timer's context, so nothing runs if
    // it is destroyed first.
    QTimer::singleShot(0, this, [this] {
        searchText_.set(QString());
        if (search_->editor()->hasFocus())
            search_->editor()->clearFocus();
        // Rows already present are kept without a new request. Before the first load the work is
        // left to scheduleFirstLoad(), so only an empty list that was loaded once is fetched again
        // here.
        if (!rows().isEmpty() || !loaded_)
            return;
        if (lists_->isProductServiceLoading.get())
            return;
        loadShownList();
    });
}

QWidget* GenericShopScreen::buildCard(QWidget* parent, int index,
                                      std::shared_ptr<RecordCardState> state) {
    // The list can shrink between the view's request and this call; an index out of range yields
    // no card.
    if (index < 0 || index >= rows().size())
        return nullptr;
    const DashboardShopProductListItems& row = rows().at(index);
    ShopProductCardConfig config = shopProductCardConfig(row, hasServiceId(row));
    // Only a missing name becomes "Product"; a name that is present but empty is shown as it is.
    config.getName = [](const DashboardShopProductListItems& r) -> std::optional<QString> {
        return r.name.value_or(QStringLiteral("Product"));
    };
    const QPointer<GenericShopScreen> self(this);
    config.onTap = [](ShopProductCardConfig::Record item) {
        if (item)
            ShopDetailPage::open(*item, hasServiceId(*item));
    };
    config.onWishlistToggle = [self](ShopProductCardConfig::Record item) {
        if (self)
            self->toggleWishlist(*item);
    };
    // Wishlist cards get neither a cart nor an order handler.
    if (type_ != ShopScreenType::wishlist) {
        config.onCartToggle = [self](ShopProductCardConfig::Record item, int quantity) {
            if (self)
                self->toggleCart(*item, quantity);
        };
        config.onOrderNow = [self, state](ShopProductCardConfig::Record item, int quantity) {
            if (self)
                self->orderNow(*item, quantity, state);
        };
    }
    auto* card = makeProductServiceListCard(config, parent);
    if (ShopBottomActionBarWidget* bar = card->bottomBar()) {
        if (QPushButton* order = bar->orderButton()) {
            const QPointer<QPushButton> button(order);
            // The busy mark lives in the state and not in the button, so a card rebuilt during a
            // running order starts with its button disabled. Without a state the button is simply
            // enabled.
            order->setEnabled(!(state && state->isBusy(kOrderNow)));
            if (state) {
                // The button is the connection's context: when it is destroyed the connection
                // ends, and with it the reference to the state that the lambda holds.
                connect(state.get(), &RecordCardState::changed, order, [button, state] {
                    if (button)
                        button->setEnabled(!state->isBusy(kOrderNow));
                });
            }
        }
    }
    return card;
}

void GenericShopScreen::toggleCart(DashboardShopProductListItems item, int quantity) {
    const QPointer<GenericShopScreen> self(this);
    const std::shared_ptr<CustomListController> lists = lists_;
    // The flag after the change: the toggle flips what the card showed.
    const bool nowInCart = !item.isCart.value_or(false);
    platform::async::fireAndForget(
        [](QPointer<GenericShopScreen> self, std::shared_ptr<CustomListController> lists,
           DashboardShopProductListItems item, int quantity, bool nowInCart) -> QCoro::Task<> {
            auto toggling = lists->toggleCart(std::move(item), quantity);
            const bool accepted = co_await std::move(toggling);
            if (!accepted || !self)
                co_return;
            ModernToast::showSuccess(nowInCart ? QStringLiteral("Added to Cart")
                                               : QStringLiteral("Removed from Cart"));
        }(self, lists, std::move(item), quantity, nowInCart),
        this);
}

void GenericShopScreen::toggleWishlist(DashboardShopProductListItems item) {
    const QPointer<GenericShopScreen> self(this);
    const std::shared_ptr<CustomListController> lists = lists_;
    // The flag after the change: the toggle flips what the card showed.
    const bool nowWished = !item.isWishlist.value_or(false);
    platform::async::fireAndForget(
        [](QPointer<GenericShopScreen> self, std::shared_ptr<CustomListController> lists,
           DashboardShopProductListItems item, bool nowWished) -> QCoro::Task<> {
            auto toggling = lists->toggleWishlist(std::move(item));
            const bool accepted = co_await std::move(toggling);
            if (!accepted || !self)
                co_return;
            ModernToast::showSuccess(nowWished ? QStringLiteral("Added to Wishlist")
                                               : QStringLiteral("Removed from Wishlist"));
        }(self, lists, std::move(item), nowWished),
        this);
}

// Runs one order at a time per card state. The mark is set before the coroutine starts, so a
// second tap returns at once, and it is cleared when handleOrderNow() finishes, which enables the
// button again through the changed signal. With a null state the order still runs, but nothing
// holds back a second tap.
void GenericShopScreen::orderNow(DashboardShopProductListItems item, int quantity,
                                 std::shared_ptr<RecordCardState> state) {
    if (state && state->isBusy(kOrderNow))
        return;
    if (state)
        state->setBusy(kOrderNow, true);
    platform::async::fireAndForget(
        [](QPointer<QWidget> context, DashboardShopProductListItems item, int quantity,
           std::shared_ptr<RecordCardState> state) -> QCoro::Task<> {
            auto ordering = OrderHelper::handleOrderNow(context, std::move(item), quantity);
            co_await std::move(ordering);
            if (state)
                state->setBusy(kOrderNow, false);
        }(QPointer<QWidget>(this), std::move(item), quantity, state),
        this);
}

} // namespace corvane
