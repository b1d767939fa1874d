// The product list of the marketplace, the cart ("/cart") and the wishlist ("/wishlist"): one
// screen, its list chosen by ShopScreenType. The rows, their loading flags and their paging
// live in the shared CustomListController; the screen holds only its search text and view.
//
// Search: every edit starts its own 500 ms wait; only the wait whose trimmed text is still the
// current one loads the first marketplace page with that search (none when empty), whatever
// the screen type. Paging at the end of the list: the cart and the wishlist ask page
// (rows / 10) + 1, the marketplace the page after its last. Each card offers the wishlist
// toggle; the cart and "Order Now" are left out on the wishlist screen. Coming back to the
// screen's route empties the search and reloads only an empty list.
#pragma once

#include "corvane/models/entity/dashboard_shop_product_list_items.h"
#include "corvane/widget/screen/shop/shop_screen_type.h"

#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

namespace platform::nav {
class PageReturnWatcher;
}
namespace platform::state {
template <typename T>
class RxList;
}

namespace corvane {

class CustomListController;
class CustomSearchField;
class GenericShopScreenState;
class PagedListView;
class RecordCardState;
template <typename T>
class PagedList;

class GenericShopScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSearchDelayMs = 500;
    static constexpr int kPageSize = 10;

    GenericShopScreen(QString title, bool showBack, ShopScreenType type, QWidget* parent = nullptr);
    ~GenericShopScreen() override;

    // The registered screen's scroll to the top and reload; nothing without one.
    static void scrollToTop();
    static QCoro::Task<> refresh();

    // Animates the list to the top (500 ms, ease in and out).
    void scrollListToTop();
    // Reloads the shown list from page 1 (the marketplace with the trimmed search).
    QCoro::Task<> reload();
    // Another list: the screen loads it once after the next frame.
    void setType(ShopScreenType type);

    [[nodiscard]] ShopScreenType type() const { return type_; }
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] PagedListView* body() const { return body_; }
    [[nodiscard]] platform::state::Rx<QString>& searchText() { return searchText_; }
    [[nodiscard]] bool hasLoaded() const { return loaded_; }

private:
    [[nodiscard]] PagedList<DashboardShopProductListItems>& shown() const;
    [[nodiscard]] platform::state::RxList<DashboardShopProductListItems>& rows() const;
    void watchShownList();
    void scheduleFirstLoad();
    void loadShownList();
    void onSearchChanged(const QString& text);
    void loadMore();
    void onRouteCurrent(bool current);
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index,
                                     std::shared_ptr<RecordCardState> state);
    void toggleCart(DashboardShopProductListItems item, int quantity);
    void toggleWishlist(DashboardShopProductListItems item);
    void orderNow(DashboardShopProductListItems item, int quantity,
                  std::shared_ptr<RecordCardState> state);

    std::shared_ptr<CustomListController> lists_;
    std::shared_ptr<GenericShopScreenState> state_;
    ShopScreenType type_;
    platform::state::Rx<QString> searchText_;
    platform::state::Subscription searchWorker_;
    CustomSearchField* search_ = nullptr;
    PagedListView* body_ = nullptr;
    platform::nav::PageReturnWatcher* routeWatcher_ = nullptr;
    bool loaded_ = false;
    bool loadScheduled_ = false;
    std::vector<platform::state::Subscription> listWatches_;
};

} // namespace corvane
