// The scrolling body of a catalogue list (products or services): the search box, the item
// cards with paging and refresh, the spinner and empty state, and the floating add button. It
// holds no rows and calls no API: the rows, the flags and every action come in its
// parameters, and an action the host leaves out is not offered on the cards.
//
// Rows shown: the business's own items (owner tag "Own") always; other businesses' items only
// when they are for sale (`is_sell_product` not "no" in any letter case; a missing value counts
// as for sale). Coming back to the page empties a non-empty search and tells the host (which
// reloads the unfiltered rows), so the rows always match the box. A card keeps its chosen
// quantity when the list is redrawn (it is kept per item), and its "Order Now" stays disabled
// from the press until the order is answered.
#pragma once

#include "corvane/models/entity/dashboard_shop_product_list_items.h"

#include "platform/state/subscription.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;

namespace platform::nav {
class PageReturnWatcher;
}
namespace platform::state {
template <typename T>
class Rx;
template <typename T>
class RxList;
} // namespace platform::state

namespace corvane {

class CustomSearchField;
class PagedListView;
class RecordCardState;

struct GenericProductServiceListParams {
    using Row = DashboardShopProductListItems;
    using RowAction = std::function<void(Row)>;
    using QuantityAction = std::function<void(Row, int)>;
    // Runs until the order is answered; the card's "Order Now" is disabled meanwhile.
    using OrderAction = std::function<QCoro::Task<>(Row, int)>;

    // The observables must outlive the list.
    platform::state::RxList<Row>* items = nullptr;
    platform::state::Rx<bool>* isLoading = nullptr;
    platform::state::Rx<bool>* isLoadingMore = nullptr;
    // A fetch has completed since the last first-page start.
    platform::state::Rx<bool>* hasLoadedOnce = nullptr;
    std::shared_ptr<platform::state::Rx<QString>> searchText;
    std::function<void(const QString&)> onSearchChanged;
    std::function<void()> onRefresh;
    std::function<void()> onLoadMore;
    RowAction onItemTap;
    std::function<void()> onAdd;
    RowAction onEdit;
    RowAction onDelete;
    OrderAction onOrderNow;
    QuantityAction onCartToggle;
    bool showAddButton = true;
    // When given, the add button shows only while it is true.
    platform::state::Rx<bool>* addButtonVisible = nullptr;
    // The add button is not raised and the space after the last card is smaller.
    bool compactBottom = false;
    bool isService = false;
    bool hideScaffold = false;
};

class GenericProductServiceList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAddButtonRaise = 70;

    explicit GenericProductServiceList(GenericProductServiceListParams params,
                                       QWidget* parent = nullptr);
    ~GenericProductServiceList() override;

    // Own items always; others unless `is_sell_product` is "no" in any letter case.
    [[nodiscard]] static bool isVisibleRow(const DashboardShopProductListItems& item);
    // "No Data found" with a search, else "No services found" or "No products found".
    [[nodiscard]] static QString emptyText(bool searching, bool isService);
    // The empty space after the last card.
    [[nodiscard]] static int endSpace(bool hideScaffold, bool addButtonShown, bool compactBottom);

    [[nodiscard]] PagedListView* body() const { return body_; }
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    // Null without an add button.
    [[nodiscard]] QAbstractButton* addButton() const { return add_; }
    [[nodiscard]] const QList<DashboardShopProductListItems>& visibleRows() const {
        return visible_;
    }
    [[nodiscard]] int currentEndSpace() const;
    // Empties the search box and drops the keyboard focus.
    void clearSearch();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rowsChanged();
    void placeAddButton();
    void applyAddButtonVisibility();
    void onRouteCurrent(bool current);
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index,
                                     std::shared_ptr<RecordCardState> state);

    GenericProductServiceListParams params_;
    QList<DashboardShopProductListItems> visible_;
    CustomSearchField* search_ = nullptr;
    PagedListView* body_ = nullptr;
    QAbstractButton* add_ = nullptr;
    platform::nav::PageReturnWatcher* routeWatcher_ = nullptr;
    bool firstRouteCheck_ = true;
    bool wasCurrent_ = false;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
