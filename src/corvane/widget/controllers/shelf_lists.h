// The cart and the wishlist, and the changes of a product's cart or wishlist flag: shown at once
// in the catalogue lists and taken back on a refusal. One part of the list cache
// (CustomListController).
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/models/entity/dashboard_shop_product_list_items.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include "corvane/utils/status_action.h"
#include <memory>
#include <optional>

namespace corvane {

class CatalogueLists;

class ShelfLists final : public platform::state::Controller {
    Q_OBJECT

public:
    // `catalogue`: the lists that show the flags too (kept as long as this part).
    explicit ShelfLists(std::shared_ptr<CatalogueLists> catalogue, QObject* parent = nullptr);
    ~ShelfLists() override;

    PagedList<DashboardShopProductListItems> cart;
    platform::state::RxList<DashboardShopProductListItems>& cartProductList = cart.items;
    platform::state::Rx<bool>& isCartLoading = cart.loading;
    platform::state::Rx<bool>& isCartLoadingMore = cart.loadingMore;
    platform::state::Rx<int>& cartPage = cart.page;
    platform::state::Rx<bool>& hasMoreCartProducts = cart.hasMore;

    PagedList<DashboardShopProductListItems> wishlist;
    platform::state::RxList<DashboardShopProductListItems>& wishlistProductList = wishlist.items;
    platform::state::Rx<bool>& isWishlistLoading = wishlist.loading;
    platform::state::Rx<bool>& isWishlistLoadingMore = wishlist.loadingMore;
    platform::state::Rx<int>& wishlistPage = wishlist.page;
    platform::state::Rx<bool>& hasMoreWishlistProducts = wishlist.hasMore;

    QCoro::Task<bool> fetchWishlistProductList(int page = 1);
    QCoro::Task<bool> fetchCartProductList(int page = 1, bool reset = false);
    // Flip the item's flag at once in the cached lists; a refusal or failure puts them back
    // (unless a newer change of the same item came meanwhile). True when the service accepted
    // the change.
    QCoro::Task<bool> toggleWishlist(DashboardShopProductListItems item);
    QCoro::Task<bool> toggleCart(DashboardShopProductListItems item, int quantity);

    // The session ends: the cart and the wishlist rows and their paging go.
    void clear();

private:
    const std::shared_ptr<CatalogueLists> catalogue_;
    // The cart and wishlist flags, shown at once and taken back on a refusal.
    StatusAction cartChanges_{this};
    StatusAction wishlistChanges_{this};
};

} // namespace corvane
