#include "corvane/widget/controllers/shelf_lists.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/models/entity/dashboard_shop_product_list_entity.h"
#include "corvane/widget/controllers/catalogue_lists.h"
#include "corvane/widget/controllers/list_requests.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"
#include "platform/json/rules.h"

#include <QSet>

#include <memory>

namespace corvane {

using listrequests::answerObject;
using listrequests::postJson;
using listrequests::requestKey;
using listrequests::text;
using platform::json::Json;
using platform::json::JsonObject;
using platform::state::RxList;
namespace rules = platform::json::rules;
using Items = QList<DashboardShopProductListItems>;

namespace {

Items catalogueRows(const JsonObject& answer) {
    return DashboardShopProductListEntity::fromJson(answer).items.value_or(Items());
}

// An entry taken out of a list, to be put back when the change it belongs to is refused.
struct RemovedEntry {
    qsizetype index;
    DashboardShopProductListItems item;
};

// Sets a flag of the item with that id in a list, writing the item back so readers redraw.
void setFlagInList(RxList<DashboardShopProductListItems>& list, qint64 productId,
                   std::optional<bool> DashboardShopProductListItems::*flag, bool value) {
    for (qsizetype index = 0; index < list.size(); ++index) {
        if (list.at(index).id == productId) {
            DashboardShopProductListItems item = list.at(index);
            item.*flag = value;
            list.setAt(index, std::move(item));
            return;
        }
    }
}

// Changes the cart or wishlist flag of a product in the marketplace and own-product lists; a
// false value also takes the product out of the cart or wishlist list. Returns what was taken
// out, so that a refused change can put it back.
QList<RemovedEntry> updateStateLocally(CatalogueLists& catalogue, qint64 productId,
                                       std::optional<bool> DashboardShopProductListItems::*flag,
                                       RxList<DashboardShopProductListItems>& ownList, bool value) {
    setFlagInList(catalogue.productServiceList, productId, flag, value);
    setFlagInList(catalogue.dashboardProductList, productId, flag, value);
    QList<RemovedEntry> removed;
    if (value)
        return removed;
    const Items& rows = ownList.get();
    for (qsizetype index = 0; index < rows.size(); ++index)
        if (rows.at(index).id == productId)
            removed.append({index, rows.at(index)});
    if (!removed.isEmpty())
        ownList.removeWhere(
            [productId](const DashboardShopProductListItems& row) { return row.id == productId; });
    return removed;
}

// Puts taken-out entries back at their places, unless the list holds the product again.
void restoreRemoved(RxList<DashboardShopProductListItems>& list, qint64 productId,
                    const QList<RemovedEntry>& removed) {
    if (removed.isEmpty())
        return;
    for (const DashboardShopProductListItems& row : list.get())
        if (row.id == productId)
            return;
    list.update([&removed](Items& rows) {
        for (const RemovedEntry& entry : removed)
            rows.insert(std::min(entry.index, rows.size()), entry.item);
    });
}

} // namespace

ShelfLists::ShelfLists(std::shared_ptr<CatalogueLists> catalogue, QObject* parent)
    : platform::state::Controller(parent)
    , cart(this, {.logPrefix = QStringLiteral("Error fetching cart product list: "),
                  .rows = catalogueRows,
                  .hasMore = PageRules::rowsBrought()})
    , wishlist(this, {.logPrefix = QStringLiteral("Error fetching wishlist product list: "),
                      .rows = catalogueRows,
                      .hasMore = PageRules::rowsBrought()})
    , catalogue_(std::move(catalogue)) {}

ShelfLists::~ShelfLists() = default;

namespace {

// The rows of a further cart or wishlist page that are not listed yet (by `id`). Once an item
// has left the list locally the server's pages shift, so the page asked for may repeat rows
// already shown; rows without an id are always kept.
Items unlistedRows(Items rows, const Items& listed) {
    QSet<qint64> ids;
    for (const auto& row : listed) {
        if (row.id)
            ids.insert(*row.id);
    }
    Items kept;
    for (auto& row : rows) {
        if (row.id && ids.contains(*row.id))
            continue;
        if (row.id)
            ids.insert(*row.id);
        kept.append(std::move(row));
    }
    return kept;
}

// A page of the cart or the wishlist: only the page is sent; a page already under way is not
// asked again.
QCoro::Task<bool> fetchShelf(PagedList<DashboardShopProductListItems>& shelf, QString endpoint,
                             int page, bool firstPage) {
    if (firstPage ? shelf.loading.get() : shelf.loadingMore.get())
        co_return false;
    JsonObject body;
    body["page"] = page;
    // A further page appends only the rows not listed yet; whether more pages follow still
    // goes by the rows the page brought.
    auto brought = std::make_shared<qsizetype>(0);
    PagedList<DashboardShopProductListItems>::RowsReader rows{};
    if (!firstPage) {
        rows = [&shelf, brought](const JsonObject& answer) {
            Items pageRows = catalogueRows(answer);
            *brought = pageRows.size();
            return unlistedRows(std::move(pageRows), shelf.items.get());
        };
    }
    auto fetching = shelf.fetch({.call = ApiCall::post(std::move(endpoint), std::move(body)),
                                 .page = page,
                                 .firstPage = firstPage,
                                 .rows = std::move(rows)});
    const bool applied = co_await std::move(fetching);
    if (applied && *brought > 0)
        shelf.hasMore.set(true);
    co_return applied;
}

// The change of a product's cart or wishlist flag in the cached lists, and its undo.
StatusAction::Change shelfChange(CatalogueLists& lists, qint64 productId,
                                 std::optional<bool> DashboardShopProductListItems::*flag,
                                 RxList<DashboardShopProductListItems>& shelf, bool value) {
    auto removed = std::make_shared<QList<RemovedEntry>>();
    StatusAction::Change change;
    change.rowId = productId;
    change.apply = [&lists, &shelf, productId, flag, value, removed] {
        *removed = updateStateLocally(lists, productId, flag, shelf, value);
    };
    change.undo = [&lists, &shelf, productId, flag, value, removed] {
        updateStateLocally(lists, productId, flag, shelf, !value);
        restoreRemoved(shelf, productId, *removed);
    };
    return change;
}

} // namespace
void ShelfLists::clear() {
    cart.clear();
    wishlist.clear();
}

QCoro::Task<bool> ShelfLists::fetchWishlistProductList(int page) {
    return fetchShelf(wishlist, QStringLiteral("wishlist_product_list"), page, page == 1);
}

QCoro::Task<bool> ShelfLists::fetchCartProductList(int page, bool reset) {
    return fetchShelf(cart, QStringLiteral("cart_product_list"), page, page == 1 || reset);
}

QCoro::Task<bool> ShelfLists::toggleWishlist(DashboardShopProductListItems item) {
    if (!item.id)
        co_return false;
    const qint64 productId = *item.id;
    JsonObject body;
    body["product_id"] = text(QString::number(productId));
    StatusAction::Action action;
    action.call = ApiCall::post(QStringLiteral("wishlist_add_remove"), std::move(body));
    action.change = shelfChange(*catalogue_, productId, &DashboardShopProductListItems::isWishlist,
                                wishlistProductList, !item.isWishlist.value_or(false));
    action.accepted = isStatusOneOrTrue;
    action.texts = {.logPrefix = QStringLiteral("Error toggling wishlist: ")};
    auto running = wishlistChanges_.run(std::move(action));
    const StatusResult done = co_await std::move(running);
    co_return done.accepted();
}

QCoro::Task<bool> ShelfLists::toggleCart(DashboardShopProductListItems item, int quantity) {
    if (!item.id)
        co_return false;
    const qint64 productId = *item.id;
    JsonObject body;
    body["product_id"] = text(QString::number(productId));
    body["quantity"] = text(QString::number(quantity));
    StatusAction::Action action;
    action.call = ApiCall::post(QStringLiteral("cart_add_remove"), std::move(body));
    action.change = shelfChange(*catalogue_, productId, &DashboardShopProductListItems::isCart,
                                cartProductList, !item.isCart.value_or(false));
    action.accepted = isStatusOneOrTrue;
    action.texts = {.logPrefix = QStringLiteral("Error toggling cart: ")};
    auto running = cartChanges_.run(std::move(action));
    const StatusResult done = co_await std::move(running);
    if (!done.accepted())
        co_return false;
    platform::async::fireAndForget(catalogue_->fetchDashboardProductServiceList(true), this);
    platform::async::fireAndForget(fetchCartProductList(1, true), this);
    co_return true;
}

} // namespace corvane
