#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// A signed-in stand-in whose catalogue holds the seeded shared products and 25 more of
// business 800, plus one product of the signed-in business.
struct MarketplaceFixture : SignedInStandin {
    // Catalogue id of the caller's own product, used to find it among the listed rows.
    qint64 mine = 0;
    // How many products the pages have to add up to. It is counted after both inserts, so it
    // includes the 25 tyres and the caller's own battery.
    qint64 products = 0;

    MarketplaceFixture() {
        signIn(QStringLiteral("9123456785"));
        auto& store = server.store();
        for (int i = 1; i <= 25; ++i)
            store.insert(QStringLiteral("INSERT INTO catalogue (owner_id, kind, name, price_paise,"
                                        " gst) VALUES (800, 'product', ?, 10000, '18')"),
                         {QStringLiteral("Tyre %1").arg(i)});
        mine = store.insert(QStringLiteral("INSERT INTO catalogue (owner_id, kind, name,"
                                           " price_paise, gst) VALUES (?, 'product', 'My Battery',"
                                           " 500000, '28')"),
                            {me});
        // The shared catalogue's parts belong to no business: the marketplace lists none of them.
        products = store.number(QStringLiteral("SELECT count(*) FROM catalogue"
                                               " WHERE kind = 'product' AND owner_id <> 0"));
    }

    JsonObject post(const char* endpoint, JsonObject body = {}) {
        return client->post(QString::fromLatin1(endpoint), body);
    }
    // Meant for answers that succeed: at() throws when "items" is missing, so a refusal has to be
    // read through post() instead.
    JsonArray items(const char* endpoint, JsonObject body = {}) {
        const JsonObject answer = post(endpoint, std::move(body));
        return answer.at("items").as_array();
    }
};

} // namespace

class StandinMarketplaceTest : public QObject {
    Q_OBJECT
private slots:
    // Ten products a page, every business's (own ones tagged "Own"), searchable, and only the
    // caller's with "Own".
    void marketplacePagesAndSearch() {
        // Five pages of at most ten rows reach 50 products. If the seeded catalogue grows past
        // that, the sum falls short of the count and the loop needs more pages.
        MarketplaceFixture f;
        qint64 listed = 0;
        // Without this flag the "Own" check would pass unnoticed when the caller's product is
        // never listed.
        bool ownSeen = false;
        for (int page = 1; page <= 5; ++page) {
            const JsonArray rows = f.items("garage_customer_shop_product_list",
                                           {{"page", page}, {"owner_tag", "All"}});
            QVERIFY(rows.size() <= 10);
            listed += static_cast<qint64>(rows.size());
            for (const auto& row : rows) {
                const JsonObject& item = row.as_object();
                QCOMPARE(textAt(item, "is_sell_product"), QStringLiteral("Yes"));
                if (textAt(item, "id") == QString::number(f.mine)) {
                    ownSeen = true;
                    QCOMPARE(textAt(item, "owner_tag"), QStringLiteral("Own"));
                }
            }
        }
        QCOMPARE(listed, f.products);
        QVERIFY(ownSeen);

        // The search matches part of a name, so "Tyre 2" also finds "Tyre 20". The seven hits stay
        // below the page size, so page 1 holds them all.
        const JsonArray found =
            f.items("garage_customer_shop_product_list", {{"page", 1}, {"search", "Tyre 2"}});
        QCOMPARE(found.size(), std::size_t{7}); // 2, 20-25
        const JsonArray own =
            f.items("garage_customer_shop_product_list", {{"page", 1}, {"owner_tag", "Own"}});
        QCOMPARE(own.size(), std::size_t{1});
        // Pages count from 1, and page 0 is refused rather than read as the first.
        QCOMPARE(textAt(f.post("garage_customer_shop_product_list", {{"page", 0}}), "status"),
                 QStringLiteral("0"));
    }

    // A toggle adds the product to the cart or wishlist, a second takes it off; the lists and
    // the marketplace flags follow, and the cart keeps the quantity.
    void shelvesToggle_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("cart") << QStringLiteral("cart");
        QTest::newRow("wishlist") << QStringLiteral("wishlist");
    }
    void shelvesToggle() {
        QFETCH(QString, kind);
        MarketplaceFixture f;
        // The endpoint names follow from the kind: "cart" gives "cart_add_remove" and
        // "cart_product_list". They are kept as std::string variables because c_str() is used in
        // several later calls.
        const std::string toggle = (kind + QStringLiteral("_add_remove")).toStdString();
        const std::string list = (kind + QStringLiteral("_product_list")).toStdString();
        const char* flag = kind == QLatin1String("cart") ? "is_cart" : "is_wishlist";
        const qint64 product =
            f.server.store().number(QStringLiteral("SELECT min(id) FROM catalogue"
                                                   " WHERE owner_id = 800"));
        // The quantity is sent for both kinds, but only the cart is asked to give it back.
        JsonObject body{{"product_id", std::to_string(product)}, {"quantity", "3"}};
        QCOMPARE(textAt(f.post(toggle.c_str(), body), "status"), QStringLiteral("1"));
        JsonArray rows = f.items(list.c_str(), {{"page", 1}});
        QCOMPARE(rows.size(), std::size_t{1});
        QCOMPARE(textAt(rows.at(0).as_object(), "id"), QString::number(product));
        QCOMPARE(textAt(rows.at(0).as_object(), flag), QStringLiteral("true"));
        if (kind == QLatin1String("cart"))
            QCOMPARE(textAt(rows.at(0).as_object(), "cart_quantity"), QStringLiteral("3"));
        QVERIFY(f.items(list.c_str(), {{"page", 2}}).empty());

        // The very same body now removes the product, so the quantity is not added to the first
        // one.
        QCOMPARE(textAt(f.post(toggle.c_str(), body), "status"), QStringLiteral("1"));
        QVERIFY(f.items(list.c_str(), {{"page", 1}}).empty());

        // Refused are a body without a product, an unknown product and a quantity of 0. The list
        // is empty at this point, so a refused request that still added something would show up in
        // the check after the loop.
        for (const JsonObject& refused :
             {JsonObject{}, JsonObject{{"product_id", "999999"}},
              JsonObject{{"product_id", std::to_string(product)}, {"quantity", "0"}}})
            QCOMPARE(textAt(f.post(toggle.c_str(), refused), "status"), QStringLiteral("0"));
        QVERIFY(f.items(list.c_str(), {{"page", 1}}).empty());
    }
};

VELKORA_TEST(StandinMarketplaceTest)
#include "tst_standin_marketplace.moc"
