/*
 * Turns the host's observable rows into a filtered copy, `visible_`, and feeds that copy by index
 * to a paged list view that asks for cards on demand. A change in the rows rebuilds the copy and
 * resets the view; typing, paging, refresh and card presses go straight out through the host's
 * callbacks. Per-card state (chosen quantity, busy order) lives in a RecordCardState handed in
 * with the index, so it can outlast the card widget. The add button floats above the view, and its
 * visibility decides the bottom margin. Returning to the page clears the search one event-loop
 * turn later.
 */
#include "corvane/widget/screen/productservice/generic/generic_product_service_list.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/productservice/product_service_list_card.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/record_card_state.h"
#include "corvane/widget/screen/shop/shop_product_card_config.h"
#include "corvane/widget/shop_bottom_action_bar_widget.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/page_return_watcher.h"
#include "platform/state/registry.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/ui/material_icon.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Registry;

// Keys under which a card's RecordCardState keeps its order-in-progress flag and its chosen
// quantity; reader and writer must use the same key.
const QString kOrderNow = QStringLiteral("orderNow");
const QString kQuantity = QStringLiteral("quantity");

} // namespace

// The owner tag is matched exactly, so "own" does not count as "Own", while the sale flag is
// lowered first. An item of another business with "NO" is hidden; one with no flag becomes an
// empty text, which differs from "no", and is shown.
bool GenericProductServiceList::isVisibleRow(const DashboardShopProductListItems& item) {
    if (item.ownerTag && *item.ownerTag == QLatin1String("Own"))
        return true;
    return item.isSellProduct.value_or(QString()).toLower() != QLatin1String("no");
}

QString GenericProductServiceList::emptyText(bool searching, bool isService) {
    if (searching)
        return QStringLiteral("No Data found");
    return isService ? QStringLiteral("No services found") : QStringLiteral("No products found");
}

// The figures follow from placeAddButton(): the button is 56 high with a 16 margin and a raise of
// 70, so its top is 142 above the bottom edge and 150 leaves 8 to spare. Compact has no raise: 72,
// and 80 again leaves 8. Change them together. With the scaffold hidden the space is 24 even if an
// add button is shown.
int GenericProductServiceList::endSpace(bool hideScaffold, bool addButtonShown,
                                        bool compactBottom) {
    if (hideScaffold)
        return 24;
    if (addButtonShown)
        return compactBottom ? 80 : 150;
    return compactBottom ? 24 : 80;
}

GenericProductServiceList::GenericProductServiceList(GenericProductServiceListParams params,
                                                     QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(params_.isService ? QStringLiteral("serviceList")
                                    : QStringLiteral("productList"));
    // The search field, the empty text and clearSearch() dereference the search text without a
    // test, so one is created when the host gives none. This has to come before the search field
    // is built.
    if (!params_.searchText)
        params_.searchText = std::make_shared<platform::state::Rx<QString>>();
    if (params_.hideScaffold)
        setAttribute(Qt::WA_TranslucentBackground);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    search_ = new CustomSearchField(
        *params_.searchText, QStringLiteral("Search"),
        [this](const QString& text) {
            if (params_.onSearchChanged)
                params_.onSearchChanged(text);
        },
        this);
    search_->setObjectName(QStringLiteral("catalogueSearchField"));

    PagedListView::Config body;
    body.isLoading = params_.isLoading;
    body.isLoadingMore = params_.isLoadingMore;
    body.hasFetched = params_.hasLoadedOnce;
    body.count = [this] { return static_cast<int>(visible_.size()); };
    // A row without an id is named by its position in `visible_`, so the fourth such row reads
    // "#3". That name moves to another row when rows are inserted or removed above it.
    body.idAt = [this](int index) {
        const auto& row = visible_.at(index);
        return row.id ? QString::number(*row.id) : QStringLiteral("#%1").arg(index);
    };
    body.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState> state) {
        return buildCard(parent, index, std::move(state));
    };
    body.emptyText = [this] {
        return emptyText(!params_.searchText->get().isEmpty(), params_.isService);
    };
    body.onRefresh = [this] {
        if (params_.onRefresh)
            params_.onRefresh();
    };
    body.onLoadMore = [this] {
        if (params_.onLoadMore)
            params_.onLoadMore();
    };
    body_ = new PagedListView(this);
    body_->setOpaquePage();
    body_->setTopBar(search_);
    body_->configure(std::move(body));
    column->addWidget(body_, 1);

    if (params_.showAddButton) {
        auto* add = new QToolButton(this);
        add->setObjectName(QStringLiteral("addItemButton"));
        add->setToolTip(params_.isService ? QStringLiteral("Add Service")
                                          : QStringLiteral("Add Product"));
        add->setAccessibleName(add->toolTip());
        add->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("add"), 28, Qt::white,
                                                            devicePixelRatioF())));
        add->setIconSize(QSize(28, 28));
        add->setFixedSize(56, 56);
        add->setCursor(Qt::PointingHandCursor);
        add->setStyleSheet(themed(QStringLiteral(
            "QToolButton { background: @skyTone48; border: none; border-radius: 16px; }")));
        connect(add, &QToolButton::clicked, this, [this] {
            if (params_.onAdd)
                params_.onAdd();
        });
        add_ = add;
        // With this flag, a change runs the whole visibility step, because the margin below the
        // last card depends on the button too. Without it the button stays shown.
        if (params_.addButtonVisible)
            watches_.push_back(params_.addButtonVisible->listen(
                [this](const bool&) { applyAddButtonVisibility(); }));
    }
    applyAddButtonVisibility();

    if (params_.items)
        watches_.push_back(params_.items->listen(
            [this](const QList<DashboardShopProductListItems>&) { rowsChanged(); }));
    // The empty text depends on whether a search is typed, so the view is repainted when the text
    // changes even if the rows do not.
    watches_.push_back(params_.searchText->listen([this](const QString&) { body_->update(); }));
    rowsChanged();

    routeWatcher_ = new platform::nav::PageReturnWatcher(
        this, [this](bool current) { onRouteCurrent(current); }, this);
    // After the first frame the list counts as not loaded, so an empty list shows the spinner
    // until the host's next fetch completes.
    QTimer::singleShot(0, this, [this] {
        if (params_.hasLoadedOnce)
            params_.hasLoadedOnce->set(false);
        routeWatcher_->check();
    });
}

// Subscriptions are dropped first so that no listener can reach the view while the widget is being
// torn down. The shared list controller's selection is then reset to -1, if that controller is
// registered.
GenericProductServiceList::~GenericProductServiceList() {
    watches_.clear();
    if (const auto lists = Registry::instance().tryFind<CustomListController>())
        lists->selectedIndex.set(-1);
}

// Indices passed to buildCard() and idAt refer to `visible_`, not to the host's list. The copy
// must therefore be complete before rowsReset() makes the view ask for its count and cards again.
void GenericProductServiceList::rowsChanged() {
    visible_.clear();
    if (params_.items) {
        for (const auto& row : params_.items->get()) {
            if (isVisibleRow(row))
                visible_.append(row);
        }
    }
    body_->rowsReset();
}

int GenericProductServiceList::currentEndSpace() const {
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false while
    // the page has not been shown yet, and the margin would come out too small during
    // construction.
    const bool shown = add_ != nullptr && !add_->isHidden();
    return endSpace(params_.hideScaffold, shown, params_.compactBottom);
}

// Visibility is set before the margin is computed, since currentEndSpace() reads it back from the
// button. Needs `body_` to exist, also when there is no add button.
void GenericProductServiceList::applyAddButtonVisibility() {
    if (add_) {
        const bool visible = !params_.addButtonVisible || params_.addButtonVisible->get();
        add_->setVisible(visible);
        add_->raise();
    }
    // The space after the last card keeps the add button off the last card.
    body_->setContentsMargins(0, 0, 0, currentEndSpace());
    placeAddButton();
}

// Pins the button to the bottom right by hand, as it is in no layout; hence the call from
// resizeEvent(). In a list 400 wide and 800 high it lands at x = 400 - 56 - 16 = 328 and y = 800 -
// 56 - 16 - 70 = 658, or 728 when compact.
void GenericProductServiceList::placeAddButton() {
    if (!add_)
        return;
    const int raise = params_.compactBottom ? 0 : kAddButtonRaise;
    add_->move(width() - add_->width() - 16, height() - add_->height() - 16 - raise);
}

void GenericProductServiceList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeAddButton();
}

void GenericProductServiceList::clearSearch() {
    // Read before the text is emptied, otherwise the host would not be told to reload.
    const bool hadSearch = !params_.searchText->get().isEmpty();
    params_.searchText->set(QString());
    if (search_->editor()->hasFocus())
        search_->editor()->clearFocus();
    // The rows of the last search would no longer match the empty box: the host reloads.
    if (hadSearch && params_.onSearchChanged)
        params_.onSearchChanged(QString());
}

// The first report merely records the starting state, so opening the page does not count as a
// return. After that, a change from not current to current clears the search: reports of true,
// false, true clear once, on the third. The clearing waits for the next event-loop turn and is
// dropped if the list is destroyed before then.
void GenericProductServiceList::onRouteCurrent(bool current) {
    if (firstRouteCheck_) {
        firstRouteCheck_ = false;
        wasCurrent_ = current;
        return;
    }
    if (current && !wasCurrent_) {
        QTimer::singleShot(0, this, [this] { clearSearch(); });
    }
    wasCurrent_ = current;
}

QWidget* GenericProductServiceList::buildCard(QWidget* parent, int index,
                                              std::shared_ptr<RecordCardState> state) {
    // An index outside the filtered rows yields no card.
    if (index < 0 || index >= visible_.size())
        return nullptr;
    using Record = ShopProductCardConfig::Record;
    ShopProductCardConfig config = shopProductCardConfig(visible_.at(index), params_.isService);
    const auto row = [](const Record& item) { return *item; };
    if (params_.onItemTap)
        config.onTap = [act = params_.onItemTap, row](Record item) { act(row(item)); };
    if (params_.onEdit)
        config.onEdit = [act = params_.onEdit, row](Record item) { act(row(item)); };
    if (params_.onDelete)
        config.onDelete = [act = params_.onDelete, row](Record item) { act(row(item)); };
    if (params_.onOrderNow) {
        config.onOrderNow = [act = params_.onOrderNow, state](Record item, int quantity) {
            // The flag is tested and set before the order starts, so a second press during a
            // running order does nothing even if the button has not been redrawn yet.
            if (state && state->isBusy(kOrderNow))
                return;
            if (state)
                state->setBusy(kOrderNow, true);
            // The coroutine takes what it needs as parameters, which are copied into its frame.
            // Captures would live in the temporary lambda and be gone after the first suspension.
            // Holding the state by shared pointer lets the flag be cleared even if the card was
            // deleted meanwhile.
            platform::async::fireAndForget(
                [](GenericProductServiceListParams::OrderAction act,
                   DashboardShopProductListItems row, int quantity,
                   std::shared_ptr<RecordCardState> state) -> QCoro::Task<> {
                    auto ordering = act(std::move(row), quantity);
                    co_await std::move(ordering);
                    if (state)
                        state->setBusy(kOrderNow, false);
                }(act, *item, quantity, state));
        };
    }
    if (params_.onCartToggle)
        config.onCartToggle = [act = params_.onCartToggle, row](Record item, int quantity) {
            act(row(item), quantity);
        };
    auto* card = makeProductServiceListCard(config, parent);
    if (state) {
        // The chosen quantity follows the item when the list is redrawn.
        if (const QVariant kept = state->value(kQuantity); kept.isValid())
            card->setQuantity(kept.toInt());
        // This connection and the button's below hold the state weakly, so neither of them extends
        // its life.
        const std::weak_ptr<RecordCardState> weak = state;
        connect(card, &ProductServiceListCard::quantityChanged, card, [weak](int quantity) {
            if (const auto kept = weak.lock())
                kept->setValue(kQuantity, quantity);
        });
        if (ShopBottomActionBarWidget* bar = card->bottomBar()) {
            if (QPushButton* order = bar->orderButton()) {
                // A card rebuilt while its order is still running starts with the button disabled;
                // the state's `changed` signal enables it later.
                order->setEnabled(!state->isBusy(kOrderNow));
                const QPointer<QPushButton> button(order);
                connect(state.get(), &RecordCardState::changed, order, [button, weak] {
                    const auto kept = weak.lock();
                    if (button && kept)
                        button->setEnabled(!kept->isBusy(kOrderNow));
                });
            }
        }
    }
    return card;
}

} // namespace corvane
