// The marketplace a business or customer buys from: the products other businesses offer
// (paged, searchable), and each user's cart and wishlist with their add/remove toggles.
#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QVariantList>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class MarketplaceEndpoints final {
public:
    static constexpr int kPageSize = 10;

    explicit MarketplaceEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    void ensureTables();
    // Products of other businesses (and the shared catalogue), paged, with the caller's cart
    // and wishlist flags.
    platform::json::JsonObject products(EndpointCall& call);
    platform::json::JsonObject productPage(EndpointCall& call, QString where, QVariantList values);
    // The products of one shop ("shop_under_product_list": "shop_id", "search"), and those like
    // one ("similar_product_list": the same shop's, else every business's; the stand-in keeps
    // no categories).
    platform::json::JsonObject shopProducts(EndpointCall& call, bool similar);
    // The SKUs of the business's own products whose name or code holds "search".
    platform::json::JsonObject skuSuggestions(EndpointCall& call);
    // The caller's cart ("cart") or wishlist ("wishlist"), paged, newest first.
    platform::json::JsonObject shelf(EndpointCall& call, const QString& kind);
    // Adds the product to the shelf, or takes it off when it is there.
    platform::json::JsonObject toggle(EndpointCall& call, const QString& kind);
    [[nodiscard]] platform::json::JsonObject productRow(const QVariantMap& row, qint64 userId);

    StandinServer& m_server;
    bool m_tablesReady = false;
};

} // namespace standin
