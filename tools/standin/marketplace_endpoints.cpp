/*
 * Serves the shop's product lists, the code suggestions and the cart and wishlist of a caller.
 * Both lists live in one table, shelves, told apart by its kind column, so one reader and one
 * toggle serve the two. The product lists differ only in the condition they build; a shared
 * routine then adds the search, counts, cuts out the page and turns catalogue rows into items.
 * Each item also looks up the caller's shelves, so handlers that build items or change a shelf
 * first make sure that the table exists.
 */
#include "standin/marketplace_endpoints.h"

#include "standin/catalogue_endpoints.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/model_shape.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/dashboard_shop_product_list_entity.h"

#include <algorithm>

namespace standin {

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

// A missing page counts as the first. Refusing values below 1 keeps the offset computed from it,
// (page - 1) * kPageSize, from going negative.
qint64 pageOf(EndpointCall& call) {
    const qint64 page = call.fields.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    return page;
}

} // namespace

// The cart and wishlist handlers differ only in the kind passed on, which is the exact text stored
// in shelves and compared in productRow. The handlers capture this object, so it must outlive
// their use.
void MarketplaceEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("garage_customer_shop_product_list"),
              [this](EndpointCall& c) { return products(c); });
    table.add(QStringLiteral("shop_under_product_list"),
              [this](EndpointCall& c) { return shopProducts(c, false); });
    table.add(QStringLiteral("similar_product_list"),
              [this](EndpointCall& c) { return shopProducts(c, true); });
    table.add(QStringLiteral("product_sku_suggestion"),
              [this](EndpointCall& c) { return skuSuggestions(c); });
    table.add(QStringLiteral("cart_product_list"),
              [this](EndpointCall& c) { return shelf(c, QStringLiteral("cart")); });
    table.add(QStringLiteral("wishlist_product_list"),
              [this](EndpointCall& c) { return shelf(c, QStringLiteral("wishlist")); });
    table.add(QStringLiteral("cart_add_remove"),
              [this](EndpointCall& c) { return toggle(c, QStringLiteral("cart")); });
    table.add(QStringLiteral("wishlist_add_remove"),
              [this](EndpointCall& c) { return toggle(c, QStringLiteral("wishlist")); });
}

// Creates the table on first need and remembers that for the life of this object; a database that
// already has it is left as it is. The primary key allows one row per owner, kind and product, so
// the same product can be in both the cart and the wishlist but not twice in either.
void MarketplaceEndpoints::ensureTables() {
    if (m_tablesReady)
        return;
    m_server.store().exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS shelves (owner_id INTEGER NOT NULL,"
                       " kind TEXT NOT NULL, product_id INTEGER NOT NULL, quantity INTEGER,"
                       " PRIMARY KEY(owner_id, kind, product_id))"));
    m_tablesReady = true;
}

// Builds the item as the given user sees it: the same catalogue row gets another owner_tag and
// other cart and wishlist marks for another user. The row must carry the catalogue's columns, and
// shelves must exist by now.
JsonObject MarketplaceEndpoints::productRow(const QVariantMap& row, qint64 userId) {
    StandinStore& store = m_server.store();
    const qint64 id = row.value(QStringLiteral("id")).toLongLong();
    const qint64 owner = row.value(QStringLiteral("owner_id")).toLongLong();
    const qint64 pricePaise = row.value(QStringLiteral("price_paise")).toLongLong();
    JsonObject item;
    item["id"] = id;
    item["profile_id"] = owner;
    item["name"] = toJsonString(row.value(QStringLiteral("name")).toString());
    item["selling_price"] = toJsonString(Paise::toText(pricePaise));
    item["gst_tax"] = toJsonString(row.value(QStringLiteral("gst")).toString());
    item["hsn_code"] = toJsonString(row.value(QStringLiteral("hsn_code")).toString());
    item["stock_quantity"] = "100";
    item["owner_tag"] = owner == userId ? "Own" : "Other";
    item["is_sell_product"] = "Yes";
    // One lookup gives both cart fields: a row means that the product is in the cart, and its
    // quantity is reported; no row gives false and 0.
    const auto cart = store.row(QStringLiteral("SELECT quantity FROM shelves WHERE owner_id = ?"
                                               " AND kind = 'cart' AND product_id = ?"),
                                {userId, id});
    item["is_cart"] = cart.has_value();
    item["cart_quantity"] = cart ? cart->value(QStringLiteral("quantity")).toLongLong() : 0;
    item["is_wishlist"] =
        store.number(QStringLiteral("SELECT count(*) FROM shelves WHERE owner_id = ?"
                                    " AND kind = 'wishlist' AND product_id = ?"),
                     {userId, id}) > 0;
    return item;
}

// A page of the catalogue's products that `where` picks, narrowed by "search", as the shop
// product lists answer it.
JsonObject MarketplaceEndpoints::productPage(EndpointCall& call, QString where,
                                             QVariantList values) {
    StandinStore& store = m_server.store();
    const qint64 page = pageOf(call);
    // The condition's own values come first in the list, then the search text, in the order of the
    // question marks. The condition goes into the SQL as text, so callers must pass request values
    // only through the list.
    if (const QString search = call.fields.text("search"); !search.isEmpty()) {
        where += QStringLiteral(" AND name LIKE ?");
        values.append(QLatin1Char('%') + search + QLatin1Char('%'));
    }
    // Counted before the limit and offset join the values, because this statement has no
    // placeholders for them.
    const qint64 total =
        store.number(QStringLiteral("SELECT count(*) FROM catalogue WHERE ") + where, values);
    values << kPageSize << (page - 1) * kPageSize;
    JsonArray rows;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT * FROM catalogue WHERE ") + where +
                        QStringLiteral(" ORDER BY id LIMIT ? OFFSET ?"),
                    values))
        rows.push_back(productRow(row, call.userId()));
    JsonObject raw = StandinServer::envelope(1, QString());
    // Rounds up, and reports one page even when nothing matches. With a page size of 10, 21
    // matches would give (21 + 9) / 10 = 3 and none would give 0, raised to 1.
    raw["totalPages"] = std::max<qint64>(1, (total + kPageSize - 1) / kPageSize);
    raw["items"] = std::move(rows);
    return shapedAs<corvane::DashboardShopProductListEntity>(raw);
}

JsonObject MarketplaceEndpoints::products(EndpointCall& call) {
    ensureTables();
    // "Own" lists the caller's products; otherwise every business's. The shared catalogue
    // belongs to no business: it shows only to a demo business, as its own.
    const qint64 shared = CatalogueEndpoints::sharedOwnerFor(m_server, call.userId());
    QString where = QStringLiteral("kind = 'product'");
    QVariantList values;
    if (call.fields.text("owner_tag") == QLatin1String("Own")) {
        where += QStringLiteral(" AND owner_id IN (?, ?)");
        values << shared << call.userId();
    } else {
        where += QStringLiteral(" AND (owner_id <> 0 OR ? = 0)");
        // Shared rows have owner 0. When the looked-up owner is 0 the second half is true for
        // every row and they are included; any other value leaves only rows that have an owner.
        values << shared;
    }
    return productPage(call, where, values);
}

// The two lists part ways only when no shop is given: the similar list then falls back to the
// products visible to the caller, while the plain shop list refuses.
JsonObject MarketplaceEndpoints::shopProducts(EndpointCall& call, bool similar) {
    ensureTables();
    QString where = QStringLiteral("kind = 'product'");
    QVariantList values;
    const std::optional<qint64> shop = call.fields.integer("shop_id");
    if (shop) {
        // A demo shop sells from the shared catalogue as its own.
        where += QStringLiteral(" AND owner_id IN (?, ?)");
        // Asks about the shop and not the caller, so what a shop sells does not depend on who is
        // looking.
        values << *shop << CatalogueEndpoints::sharedOwnerFor(m_server, *shop);
    } else if (!similar) {
        throw RequestRefused(QStringLiteral("\"shop_id\" is required"));
    } else {
        where += QStringLiteral(" AND (owner_id <> 0 OR ? = 0)");
        values << CatalogueEndpoints::sharedOwnerFor(m_server, call.userId());
    }
    return productPage(call, where, values);
}

JsonObject MarketplaceEndpoints::skuSuggestions(EndpointCall& call) {
    StandinStore& store = m_server.store();
    // An empty search becomes a pattern of two percent signs, which matches every saved code, so
    // the first 20 in order are offered.
    const QString pattern =
        QLatin1Char('%') + call.fields.text("search").trimmed() + QLatin1Char('%');
    JsonArray skus;
    // The codes saved with the business's own products ("sku_item_code_barcode").
    if (store.number(QStringLiteral("SELECT count(*) FROM pragma_table_info('catalogue') WHERE"
                                    " name = 'sku'")) > 0)
        for (const QVariantMap& row : store.rows(
                 QStringLiteral("SELECT DISTINCT sku FROM catalogue WHERE kind = 'product' AND"
                                " owner_id = ? AND sku IS NOT NULL AND sku <> '' AND sku LIKE ?"
                                " ORDER BY sku LIMIT 20"),
                 {call.userId(), pattern}))
            skus.push_back(JsonObject{
                {"product_sku", toJsonString(row.value(QStringLiteral("sku")).toString())}});
    // If the catalogue has no sku column the query above is skipped, since it would fail, and the
    // answer is an empty list with status 1.
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["product_sku"] = std::move(skus);
    return answer;
}

JsonObject MarketplaceEndpoints::shelf(EndpointCall& call, const QString& kind) {
    ensureTables();
    const qint64 page = pageOf(call);
    JsonArray rows;
    // Newest entries come first, by row id. Only the catalogue's columns are selected, because
    // shelves has an owner_id too: there it is the user who saved the product, while productRow
    // needs the business that owns it.
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT c.* FROM shelves s JOIN catalogue c ON c.id = s.product_id"
                            " WHERE s.owner_id = ? AND s.kind = ? ORDER BY s.rowid DESC"
                            " LIMIT ? OFFSET ?"),
             {call.userId(), kind, kPageSize, (page - 1) * kPageSize}))
        rows.push_back(productRow(row, call.userId()));
    const qint64 total = m_server.store().number(
        QStringLiteral("SELECT count(*) FROM shelves WHERE owner_id = ? AND kind = ?"),
        {call.userId(), kind});
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["totalPages"] = std::max<qint64>(1, (total + kPageSize - 1) / kPageSize);
    raw["items"] = std::move(rows);
    return shapedAs<corvane::DashboardShopProductListEntity>(raw);
}

// The same call adds and removes: the first puts the product on the shelf, the next takes it off.
// The product and quantity are checked before either, so a quantity of 0 is refused even when the
// call would have removed the product.
JsonObject MarketplaceEndpoints::toggle(EndpointCall& call, const QString& kind) {
    ensureTables();
    StandinStore& store = m_server.store();
    const auto productId = call.fields.integer("product_id");
    if (!productId)
        throw RequestRefused(QStringLiteral("\"product_id\" is required"));
    if (store.number(QStringLiteral("SELECT count(*) FROM catalogue WHERE id = ?"
                                    " AND kind = 'product'"),
                     {*productId}) == 0)
        throw RequestRefused(QStringLiteral("No such product"));
    const qint64 quantity = call.fields.integer("quantity").value_or(1);
    if (quantity < 1)
        throw RequestRefused(QStringLiteral("\"quantity\" must be 1 or more"));
    const bool listed =
        store.number(QStringLiteral("SELECT count(*) FROM shelves WHERE owner_id = ? AND kind = ?"
                                    " AND product_id = ?"),
                     {call.userId(), kind, *productId}) > 0;
    // Removing drops the stored quantity with the row and ignores the one sent. A cart entry of 2
    // called again with 5 is therefore removed, and a third call with 5 adds it with 5.
    if (listed) {
        store.exec(QStringLiteral("DELETE FROM shelves WHERE owner_id = ? AND kind = ?"
                                  " AND product_id = ?"),
                   {call.userId(), kind, *productId});
        return StandinServer::envelope(1, kind == QLatin1String("cart")
                                              ? QStringLiteral("Removed from cart")
                                              : QStringLiteral("Removed from wishlist"));
    }
    // Reached only when no such row exists, so the primary key is not violated. The quantity is
    // stored for a wishlist entry too, but productRow reads only the cart's.
    store.exec(QStringLiteral("INSERT INTO shelves (owner_id, kind, product_id, quantity)"
                              " VALUES (?, ?, ?, ?)"),
               {call.userId(), kind, *productId, quantity});
    return StandinServer::envelope(1, kind == QLatin1String("cart")
                                          ? QStringLiteral("Added to cart")
                                          : QStringLiteral("Added to wishlist"));
}

} // namespace standin
