// The catalogue side of the shared list controller: the marketplace, own-product and service
// lists, name suggestions, item detail, the cart and wishlist toggles, similar and shop
// products, the HSN write-back, SKU suggestions and the catalogue form's prefetch.
#include "list_test_env.h"

#include "corvane/widget/controllers/catalogue_item_mapping.h"
#include "support/log_capture.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::CustomListController;
using corvane::DashboardShopProductListItems;
using listtest::FakeAnswer;
using listtest::rows;

namespace {

const QString kMarketplace = QStringLiteral("garage_customer_shop_product_list");
const QString kProducts = QStringLiteral("product_list");
const QString kServices = QStringLiteral("service_list");
const QString kCart = QStringLiteral("cart_product_list");
const QString kWishlist = QStringLiteral("wishlist_product_list");

// A row with just an id and the two toggle flags. The flags are set to false rather than left
// absent, so the tests compare against a present value.
DashboardShopProductListItems item(qint64 id, bool wished = false, bool inCart = false) {
    DashboardShopProductListItems row;
    row.id = id;
    row.isWishlist = wished;
    row.isCart = inCart;
    return row;
}

QList<qint64> ids(const QList<DashboardShopProductListItems>& items) {
    QList<qint64> out;
    // A row without an id shows up as -1 instead of vanishing, so a comparison of ids also checks
    // the number of rows.
    for (const auto& row : items)
        out.append(row.id.value_or(-1));
    return out;
}

QByteArray itemsAnswer(int count, int first = 1, const QByteArray& extra = {}) {
    return rows("items", count, first, extra);
}

} // namespace

class ListCatalogueTest : public QObject {
    Q_OBJECT
private:
    listtest::Env env;
    CustomListController& lists() { return *env.lists; }

private slots:
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    // `kept` is the search text stored in the controller, and `search` is what the call passes
    // when `given` is true. A passed text wins even when empty: with "oil" kept and "" passed, no
    // search key is sent at all.
    void marketplaceBody_data() {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("sent");
        QTest::newRow("kept search") << "oil" << false << QString() << "All"
                                     << "oil";
        QTest::newRow("empty search given") << "oil" << true << ""
                                            << "All"
                                            << "<absent>";
        QTest::newRow("search given") << "" << true << "tyre"
                                      << "Own"
                                      << "tyre";
        QTest::newRow("none") << "" << false << QString() << "All"
                              << "<absent>";
    }
    void marketplaceBody() {
        QFETCH(QString, kept);
        QFETCH(bool, given);
        QFETCH(QString, search);
        QFETCH(QString, tag);
        QFETCH(QString, sent);
        lists().productServiceSearch.set(kept);
        lists().ownerTag.set(tag);
        env.answer(kMarketplace, itemsAnswer(1));
        QVERIFY(env.run(lists().fetchProductServiceList(
            1, false, given ? std::optional<QString>(search) : std::nullopt)));
        const auto body = env.body(kMarketplace);
        QCOMPARE(listtest::Env::textAt(body, "search"), sent);
        QCOMPARE(listtest::Env::textAt(body, "page"), QStringLiteral("1"));
        QCOMPARE(listtest::Env::textAt(body, "owner_tag"), tag);
    }

    // The rows are read from "products" on the first page, while the second answers under "items".
    // The empty second page ends the paging but still moves the page number to 2.
    void marketplacePaging() {
        env.queue(kMarketplace, rows("products", 2, 1));
        env.queue(kMarketplace, "{\"status\":1,\"items\":[]}");
        QVERIFY(env.run(lists().fetchProductServiceList(1, false)));
        QCOMPARE(lists().productServiceList.size(), qsizetype(2));
        QVERIFY(lists().hasMoreProductServices.get());
        QVERIFY(env.run(lists().loadMoreProductServiceList()));
        QCOMPARE(listtest::Env::textAt(env.body(kMarketplace), "page"), QStringLiteral("2"));
        QVERIFY(!lists().hasMoreProductServices.get());
        QCOMPARE(lists().productServicePage.get(), 2);
        QCOMPARE(lists().productServiceList.size(), qsizetype(2));
        QVERIFY(!env.run(lists().loadMoreProductServiceList()));
        QCOMPARE(env.count(kMarketplace), 2);
        QVERIFY(!lists().isProductServiceLoading.get());
        QVERIFY(!lists().isProductServiceLoadingMore.get());
    }

    // While the first page is under way, a second call for page 1 without a search returns false
    // and sends no request. The held answer keeps the first call open long enough to show it.
    void ownProductsFirstPageWhileLoading() {
        env.queueHeld(kProducts, itemsAnswer(2));
        // A QCoro task starts at the call and runs up to its first wait, so the request goes out
        // without run(); the task is kept to read its result after the release.
        auto first = lists().fetchDashboardProductServiceList(false);
        QVERIFY(env.waitForHeld(kProducts));
        QVERIFY(!lists().hasFetchedDashboardProducts.get());
        QVERIFY(!env.run(lists().fetchDashboardProductServiceList(true, {.page = 1})));
        QVERIFY(env.release(kProducts));
        QVERIFY(env.run(std::move(first)));
        QCOMPARE(env.count(kProducts), 1);
        QVERIFY(lists().hasFetchedDashboardProducts.get());
        const auto body = env.body(kProducts);
        // Boost.JSON objects keep insertion order, so this compares the order of the keys as well
        // as their presence.
        QCOMPARE(listtest::Env::keys(body), QStringList({"page", "owner_tag"}));
        QCOMPARE(listtest::Env::textAt(body, "owner_tag"), QStringLiteral("All"));
    }

    // Filters that are set each add a key. The empty product id adds none, so product_id is
    // missing from the expected keys, and the given owner tag replaces the "All" sent by default.
    void ownProductsBody() {
        env.answer(kProducts, itemsAnswer(1));
        QVERIFY(env.run(
            lists().fetchDashboardProductServiceList(false, {.page = 1,
                                                             .search = QStringLiteral("oil"),
                                                             .productId = QString(),
                                                             .serviceId = QStringLiteral("3"),
                                                             .coreServiceId = QStringLiteral("12"),
                                                             .ownerTag = QStringLiteral("Own")})));
        const auto body = env.body(kProducts);
        QCOMPARE(listtest::Env::keys(body),
                 QStringList({"search", "service_id", "core_service_id", "page", "owner_tag"}));
        QCOMPARE(listtest::Env::textAt(body, "owner_tag"), QStringLiteral("Own"));
    }

    // Pages are appended: ids 1 and 2, then 3, then none. The short second page does not end the
    // paging; the empty third one does, and still counts as page 3.
    void ownProductsPaging() {
        env.queue(kProducts, itemsAnswer(2, 1));
        env.queue(kProducts, itemsAnswer(1, 3));
        env.queue(kProducts, "{\"status\":1,\"products\":[]}");
        QVERIFY(env.run(lists().fetchDashboardProductServiceList(false)));
        QVERIFY(env.run(lists().fetchDashboardProductServiceList(false, {.page = 2})));
        QVERIFY(lists().hasMoreDashboardProducts.get());
        QVERIFY(env.run(lists().fetchDashboardProductServiceList(false, {.page = 3})));
        QVERIFY(!lists().hasMoreDashboardProducts.get());
        QCOMPARE(lists().dashboardProductPage.get(), 3);
        QCOMPARE(ids(lists().dashboardProductList.get()), QList<qint64>({1, 2, 3}));
        QVERIFY(!lists().isDashboardProductLoadingMore.get());

        // A failed page moves nothing.
        env.answer(kProducts, itemsAnswer(1, 9), 500);
        QVERIFY(!env.run(lists().fetchDashboardProductServiceList(false, {.page = 4})));
        QCOMPARE(lists().dashboardProductPage.get(), 3);
        QCOMPARE(ids(lists().dashboardProductList.get()), QList<qint64>({1, 2, 3}));
    }

    // The job sheet's product search: the answer to an older text arriving late is dropped.
    void olderSearchAnswerDoesNotReplace() {
        // The handler answers by search text and not by order of arrival: "ty" gets ids 10 to 12,
        // held back, and "tyre" gets id 20 at once.
        env.server->setHandler(env.path(kProducts), [](const testsupport::RecordedRequest& r) {
            const bool old =
                listtest::Env::textAt(r.json().as_object(), "search") == QStringLiteral("ty");
            return old ? FakeAnswer::json(itemsAnswer(3, 10)).heldBack()
                       : FakeAnswer::json(itemsAnswer(1, 20));
        });
        auto older =
            lists().fetchDashboardProductServiceList(true, {.search = QStringLiteral("ty")});
        QVERIFY(env.waitForHeld(kProducts));
        // A call with another search text goes through while the older one is still open, unlike
        // the repeated first page in ownProductsFirstPageWhileLoading().
        QVERIFY(env.run(
            lists().fetchDashboardProductServiceList(true, {.search = QStringLiteral("tyre")})));
        QVERIFY(env.release(kProducts));
        // The late answer is a good one, yet its call returns false, because a newer search has
        // replaced it. The list keeps id 20 and the loading flag ends up cleared.
        QVERIFY(!env.run(std::move(older)));
        QCOMPARE(ids(lists().dashboardProductList.get()), QList<qint64>({20}));
        QVERIFY(!lists().isDashboardProductLoading.get());
    }

    // Rows come from vehicle_parts when the answer has it, and then products is not read, so id 9
    // is missing. Rows that cannot be read are skipped one by one: "x" is no object, and id 2 has
    // text where its image list belongs, which leaves 1 and 3.
    void simpleProductList_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("vehicle parts, unreadable rows skipped")
            << QByteArray("{\"vehicle_parts\":[{\"id\":1},\"x\",{\"id\":2,\"product_image\":"
                          "\"bad\"},{\"id\":3}],\"products\":[{\"id\":9}]}")
            << QList<qint64>({1, 3});
        QTest::newRow("products") << QByteArray("{\"products\":[{\"id\":9}]}")
                                  << QList<qint64>({9});
        QTest::newRow("neither") << QByteArray("{\"status\":1}") << QList<qint64>();
    }
    void simpleProductList() {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, expected);
        // Old rows and a page of 4 are put in first, so the checks show that the load replaces the
        // list and goes back to page 1, even when the answer has no rows.
        lists().dashboardProductList.assignAll({item(70), item(71)});
        lists().dashboardProductPage.set(4);
        env.answer(kProducts, answer);
        QVERIFY(env.run(
            lists().fetchDashboardSimpleProductList(QStringLiteral("12"), QStringLiteral("oi"))));
        QCOMPARE(ids(lists().dashboardProductList.get()), expected);
        QCOMPARE(lists().hasMoreDashboardProducts.get(), !expected.isEmpty());
        QCOMPARE(lists().dashboardProductPage.get(), 1);
        // This load fills the same list as fetchDashboardProductServiceList() but, unlike it,
        // leaves the fetched flag unset.
        QVERIFY(!lists().hasFetchedDashboardProducts.get());
        QVERIFY(!lists().isDashboardProductLoading.get());
        QCOMPARE(listtest::Env::keys(env.body(kProducts)),
                 QStringList({"page", "search", "core_service_id"}));
    }

    // The suggestion variants hand rows back and leave the lists that screens show alone.
    void suggestionVariantsKeepLists() {
        // The shown lists start with ids that no answer contains (70, 71 and 80), so a write to
        // them would show.
        lists().dashboardProductList.assignAll({item(70), item(71)});
        lists().accountServiceList.assignAll({item(80)});
        env.answer(kProducts, "{\"vehicle_parts\":[{\"id\":1},{\"id\":2}]}");
        env.answer(kServices, "{\"status\":1,\"services\":[{\"id\":5,\"name\":\"Wash\"}]}");
        const auto products =
            env.run(lists().searchDashboardSimpleProducts(QString(), QStringLiteral("oi")));
        const auto services = env.run(lists().searchAccountServices(QStringLiteral("wa")));
        QCOMPARE(ids(products), QList<qint64>({1, 2}));
        QCOMPARE(ids(services), QList<qint64>({5}));
        QCOMPARE(services.at(0).name, std::optional<QString>(QStringLiteral("Wash")));
        QCOMPARE(ids(lists().dashboardProductList.get()), QList<qint64>({70, 71}));
        QCOMPARE(ids(lists().accountServiceList.get()), QList<qint64>({80}));
        QCOMPARE(listtest::Env::keys(env.body(kServices)), QStringList({"page", "search"}));

        env.answer(kServices, "{\"status\":0,\"services\":[{\"id\":5}]}");
        QVERIFY(env.run(lists().searchAccountServices(QStringLiteral("wa"))).isEmpty());
    }

    // The total is read from totalPages or total_page, and both the number 1 and the text "true"
    // are accepted as status. With 2 pages in all, page 1 leaves more to load and page 2 does not.
    void serviceListPaging() {
        env.queue(kServices, "{\"status\":1,\"totalPages\":2,\"services\":[{\"id\":1}]}");
        env.queue(kServices, "{\"status\":\"true\",\"total_page\":2,\"services\":[{\"id\":2}]}");
        QVERIFY(env.run(
            lists().fetchAccountServiceList(1, false, {.ownerTag = QStringLiteral("Own")})));
        QCOMPARE(listtest::Env::keys(env.body(kServices)), QStringList({"page", "owner_tag"}));
        QVERIFY(lists().hasMoreAccountServices.get());
        QVERIFY(lists().hasFetchedAccountServices.get());
        QVERIFY(env.run(lists().fetchAccountServiceList(2, false)));
        QVERIFY(!lists().hasMoreAccountServices.get());
        QCOMPARE(lists().accountServicePage.get(), 2);
        QCOMPARE(ids(lists().accountServiceList.get()), QList<qint64>({1, 2}));

        // An answer that is not accepted changes nothing.
        env.answer(kServices, "{\"status\":0,\"services\":[{\"id\":9}]}");
        // Page 1 is asked for again, and the refusal leaves both the rows and the page number 2 in
        // place instead of an empty list.
        QVERIFY(!env.run(lists().fetchAccountServiceList(1, true)));
        QCOMPARE(ids(lists().accountServiceList.get()), QList<qint64>({1, 2}));
        QCOMPARE(lists().accountServicePage.get(), 2);
    }

    // A service row becomes a catalogue item under other field names: service_name turns into
    // name, qty into stockQuantity and service_image into productImage. The id and the MRP come as
    // text and are read as numbers.
    void serviceRowAsItem() {
        env.answer(kServices,
                   "{\"status\":true,\"services\":[{\"id\":\"5\",\"service_name\":\"Wash\","
                   "\"mrp\":\"499.99\",\"qty\":\"3\",\"selling_price\":\"450\","
                   "\"selling_price_gst\":\"Inclusive\",\"hsn_code\":\"9987\",\"gst_tax\":\"18\","
                   "\"service_image\":[{\"id\":4,\"image_url\":\"http://img/4.png\"}],"
                   "\"specifications\":\"[{\\\"key\\\":\\\"Time\\\",\\\"value\\\":\\\"1h\\\"},"
                   "{\\\"key\\\":\\\"Car\\\",\\\"specifications\\\":\\\"All\\\"}]\"}]}");
        QVERIFY(env.run(lists().fetchAccountServiceList(1, false)));
        QCOMPARE(lists().accountServiceList.size(), qsizetype(1));
        const DashboardShopProductListItems& row = lists().accountServiceList.at(0);
        QCOMPARE(row.id, std::optional<qint64>(5));
        QCOMPARE(row.name, std::optional<QString>(QStringLiteral("Wash")));
        QCOMPARE(row.mrp, std::optional<double>(499.99));
        QCOMPARE(row.stockQuantity, std::optional<QString>(QStringLiteral("3")));
        QCOMPARE(row.sellingPriceGst, std::optional<QString>(QStringLiteral("Inclusive")));
        QCOMPARE(row.hsnCode, std::optional<QString>(QStringLiteral("9987")));
        // The answer has no such field; turning the service into an item sets it.
        QCOMPARE(row.updateCheck, std::optional<QString>(QStringLiteral("1")));
        QCOMPARE(row.productImage->size(), qsizetype(1));
        QCOMPARE(row.productImage->at(0).imageUrl,
                 std::optional<QString>(QStringLiteral("http://img/4.png")));
        // The specifications come as JSON text inside the JSON, hence the doubled escapes, and are
        // parsed a second time. The second pair has no value key, and its text is taken from its
        // specifications key instead.
        QCOMPARE(row.productSpecification->size(), qsizetype(2));
        QCOMPARE(row.productSpecification->at(1).key,
                 std::optional<QString>(QStringLiteral("Car")));
        QCOMPARE(row.productSpecification->at(1).value,
                 std::optional<QString>(QStringLiteral("All")));
    }

    // Text that is no JSON list gives no pairs and no error. Within a list, an object keeps its
    // place with empty text for a missing key or value, and an entry that is no object keeps its
    // place with both absent.
    void specifications_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("null") << QString() << QStringList();
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("invalid JSON") << "[{" << QStringList();
        QTest::newRow("not a list") << "{\"key\":\"a\"}" << QStringList();
        QTest::newRow("key and value")
            << "[{\"key\":\"Size\",\"value\":17}]" << QStringList({"Size=17"});
        QTest::newRow("absent parts") << "[{\"key\":\"Size\"},{}]" << QStringList({"Size=", "="});
        QTest::newRow("not an object") << "[3]" << QStringList({"null=null"});
    }
    void specifications() {
        QFETCH(QString, text);
        QFETCH(QStringList, pairs);
        // A null QString stands for an absent field; the row with "" reaches the parser as a
        // present but empty text.
        const auto specs = corvane::catalogue::parseAccountServiceSpecs(
            text.isNull() ? std::nullopt : std::optional<QString>(text));
        QStringList got;
        // An absent key or value is printed as null, so "null=null" can be told from the empty
        // texts of "=".
        for (const auto& spec : specs)
            got.append(spec.key.value_or(QStringLiteral("null")) + QLatin1Char('=') +
                       spec.value.value_or(QStringLiteral("null")));
        QCOMPARE(got, pairs);
    }

    // A service's MRP keeps its paise when the service becomes a catalogue item.
    void mrpKeepsPaise_data() {
        // Spaces around the number and the comma that groups thousands are ignored: "1,250.75"
        // gives 1250.75 and " 120 " gives 120. Text without a number leaves the price absent,
        // which is not the same as a price of 0.
        QTest::addColumn<QByteArray>("mrp");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("present");
        QTest::newRow("text with paise") << QByteArray("\"349.99\"") << 349.99 << true;
        QTest::newRow("number with paise") << QByteArray("349.99") << 349.99 << true;
        QTest::newRow("grouped text") << QByteArray("\"1,250.75\"") << 1250.75 << true;
        QTest::newRow("whole text") << QByteArray("\" 120 \"") << 120.0 << true;
        QTest::newRow("no number") << QByteArray("\"abc\"") << 0.0 << false;
        QTest::newRow("empty") << QByteArray("\"\"") << 0.0 << false;
        QTest::newRow("null") << QByteArray("null") << 0.0 << false;
    }
    void mrpKeepsPaise() {
        QFETCH(QByteArray, mrp);
        QFETCH(double, expected);
        QFETCH(bool, present);
        env.answer(kServices, "{\"status\":1,\"services\":[{\"id\":1,\"mrp\":" + mrp + "}]}");
        QVERIFY(env.run(lists().fetchAccountServiceList(1, false)));
        const auto& value = lists().accountServiceList.at(0).mrp;
        QCOMPARE(value.has_value(), present);
        if (present)
            QCOMPARE(*value, expected);
    }

    // The detail is picked from a list answer by id: the request names service 6, and the row with
    // id 6 is taken although it comes second. Asking for 7 against the same answer finds nothing,
    // so the first row is not used as a fallback.
    void serviceDetail() {
        env.answer(kServices,
                   "{\"status\":1,\"services\":[{\"id\":5},{\"id\":6,\"name\":\"Polish\"}]}");
        const auto found = env.run(lists().fetchProductServiceDetail(QStringLiteral("6"), true));
        QVERIFY(found.has_value());
        QCOMPARE(found->name, std::optional<QString>(QStringLiteral("Polish")));
        QCOMPARE(found->updateCheck, std::optional<QString>(QStringLiteral("1")));
        const auto body = env.body(kServices);
        QCOMPARE(listtest::Env::textAt(body, "service_id"), QStringLiteral("6"));
        QCOMPARE(listtest::Env::textAt(body, "page"), QStringLiteral("1"));
        QVERIFY(!env.run(lists().fetchProductServiceDetail(QStringLiteral("7"), true)));
        env.answer(kServices, "{\"status\":0,\"services\":[{\"id\":6}]}");
        QVERIFY(!env.run(lists().fetchProductServiceDetail(QStringLiteral("6"), true)));
    }

    // Products follow looser rules than services in serviceDetail(): the row is accepted with a
    // status of 0, where a service would be refused. An id sent as the text "8" still matches. The
    // second argument of the call chooses between the two lists.
    void productDetail() {
        env.answer(kProducts, "{\"status\":0,\"vehicle_parts\":[{\"id\":7},{\"id\":\"8\",\"name\":"
                              "\"Filter\"}]}");
        const auto found = env.run(lists().fetchProductServiceDetail(QStringLiteral("8"), false));
        QVERIFY(found.has_value());
        QCOMPARE(found->name, std::optional<QString>(QStringLiteral("Filter")));
        QCOMPARE(listtest::Env::textAt(env.body(kProducts), "product_id"), QStringLiteral("8"));
        QVERIFY(!env.run(lists().fetchProductServiceDetail(QStringLiteral("9"), false)));
        env.answer(kProducts, "{}", 500);
        QVERIFY(!env.run(lists().fetchProductServiceDetail(QStringLiteral("8"), false)));
        env.server->setAnswer(env.path(kProducts), FakeAnswer::raw("oops", "text/plain"));
        // Capturing starts before the call, since the check wants the line which that call logs.
        // An answer that is not JSON gives no item and one such line, and no exception reaches the
        // caller.
        testsupport::LogCapture log;
        QVERIFY(!env.run(lists().fetchProductServiceDetail(QStringLiteral("8"), false)));
        QCOMPARE(log.withStart(QStringLiteral("Error fetching product/service detail: ")).size(),
                 qsizetype(1));
    }

    // More pages are expected when the total lies above the page just loaded, 3 against 1. A total
    // of 1 or no total at all ends the list.
    void similarProducts_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("more");
        QTest::newRow("one page") << QByteArray("\"totalPages\":1") << false;
        QTest::newRow("three pages") << QByteArray("\"total_page\":3") << true;
        QTest::newRow("no total") << QByteArray("\"x\":0") << false;
    }
    void similarProducts() {
        QFETCH(QByteArray, extra);
        QFETCH(bool, more);
        env.answer(QStringLiteral("similar_product_list"), itemsAnswer(3, 1, extra));
        QVERIFY(env.run(lists().fetchSimilarProducts(QStringLiteral("4"), QStringLiteral("2"),
                                                     QStringLiteral("31"))));
        // The answer has ids 1, 2 and 3. The row whose id equals the second argument, "2", is left
        // out, so 1 and 3 remain.
        QCOMPARE(ids(lists().similarProductList.get()), QList<qint64>({1, 3}));
        QCOMPARE(lists().hasMoreSimilarProducts.get(), more);
        QCOMPARE(listtest::Env::keys(env.body(QStringLiteral("similar_product_list"))),
                 QStringList({"shop_id", "category_id", "page"}));
        QVERIFY(!lists().isSimilarProductLoading.get());
    }

    void similarProductsWithoutAnswer() {
        lists().similarProductList.assignAll({item(1)});
        QVERIFY(!env.run(lists().fetchSimilarProducts(QString(), QStringLiteral("2"), QString())));
        // This check needs a server that has seen no request yet, so it has to come before the
        // second half of the test sends one.
        QVERIFY(env.sentNothingElse());
        QVERIFY(!lists().hasMoreSimilarProducts.get());
        QCOMPARE(lists().similarProductList.size(), qsizetype(1));

        lists().hasMoreSimilarProducts.set(true);
        env.answer(QStringLiteral("similar_product_list"), itemsAnswer(2), 500);
        QVERIFY(!env.run(lists().fetchSimilarProducts(QStringLiteral("4"), QString(), QString())));
        QVERIFY(!lists().hasMoreSimilarProducts.get());
        QCOMPARE(lists().similarProductList.size(), qsizetype(1));
    }

    // The search key is left out for an empty text, but the owner tag is left out when the search
    // has visible characters. A search of two spaces therefore sends both keys.
    void shopProducts_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("no search") << "" << QStringList({"shop_id", "page", "owner_tag"});
        QTest::newRow("blank search")
            << "  " << QStringList({"shop_id", "search", "page", "owner_tag"});
        QTest::newRow("search") << "oil" << QStringList({"shop_id", "search", "page"});
    }
    void shopProducts() {
        QFETCH(QString, search);
        QFETCH(QStringList, keys);
        const QString endpoint = QStringLiteral("shop_under_product_list");
        lists().shopUnderProductSearch.set(search);
        env.answer(endpoint, itemsAnswer(2));
        QVERIFY(env.run(lists().fetchShopUnderProductServiceList(QStringLiteral("31"))));
        QCOMPARE(listtest::Env::keys(env.body(endpoint)), keys);
        QCOMPARE(lists().shopUnderProductList.size(), qsizetype(2));
        QVERIFY(lists().hasMoreShopUnderProducts.get());
        QCOMPARE(lists().shopUnderProductPage.get(), 1);
    }
};

// The cart and wishlist toggles change the local lists before the server has answered. These tests
// follow both outcomes, an accepted change and a refused one that has to be undone, and then the
// paging of the two lists that the toggles shorten.
class ListCartWishlistTest : public QObject {
    Q_OBJECT
private:
    listtest::Env env;
    CustomListController& lists() { return *env.lists; }

    // Item 5 is in all four lists, so one toggle has to reach several of them. On the wishlist it
    // stands between 4 and 6, which shows whether a refused removal puts it back in its old place,
    // and 8 stays in the cart as a row that the toggle must not change.
    void fillLists() {
        lists().productServiceList.assignAll({item(4), item(5, true, true), item(6)});
        lists().dashboardProductList.assignAll({item(5, true, true)});
        lists().wishlistProductList.assignAll({item(4, true), item(5, true), item(6, true)});
        lists().cartProductList.assignAll({item(5, false, true), item(8, false, true)});
    }

private slots:
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    void withoutIdNothingIsSent() {
        QVERIFY(!env.run(lists().toggleWishlist(DashboardShopProductListItems())));
        QVERIFY(!env.run(lists().toggleCart(DashboardShopProductListItems(), 1)));
        QVERIFY(env.sentNothingElse());
    }

    // The item passed in is marked as wished, so the toggle removes it: the flag falls in both
    // product lists and the row leaves the wishlist. The text "true" counts as an accepted status.
    void wishlistAccepted() {
        fillLists();
        env.answer(QStringLiteral("wishlist_add_remove"), "{\"status\":\"true\"}");
        QVERIFY(env.run(lists().toggleWishlist(item(5, true))));
        QCOMPARE(
            listtest::Env::textAt(env.body(QStringLiteral("wishlist_add_remove")), "product_id"),
            QStringLiteral("5"));
        QCOMPARE(lists().productServiceList.at(1).isWishlist, std::optional<bool>(false));
        QCOMPARE(lists().dashboardProductList.at(0).isWishlist, std::optional<bool>(false));
        QCOMPARE(ids(lists().wishlistProductList.get()), QList<qint64>({4, 6}));
    }

    // A refused un-wishlist puts everything back, the wishlist entry included.
    void wishlistRefusedRestores_data() {
        // Each of these answers counts as a refusal. The text "1" does so although the text "true"
        // in wishlistAccepted() does not, and HTTP 500 does so although its body says 1.
        QTest::addColumn<FakeAnswer>("answer");
        QTest::newRow("status 0") << FakeAnswer::json("{\"status\":0}");
        QTest::newRow("status text 1") << FakeAnswer::json("{\"status\":\"1\"}");
        QTest::newRow("HTTP 500") << FakeAnswer::json("{\"status\":1}", 500);
        QTest::newRow("not JSON") << FakeAnswer::raw("oops", "text/plain");
    }
    void wishlistRefusedRestores() {
        QFETCH(FakeAnswer, answer);
        fillLists();
        env.server->setAnswer(env.path(QStringLiteral("wishlist_add_remove")), answer);
        // Calling without running the task to its end shows the lists before any answer has been
        // handled: the test does not turn the event loop until run() below.
        auto pending = lists().toggleWishlist(item(5, true));
        // The change shows at once.
        QCOMPARE(lists().productServiceList.at(1).isWishlist, std::optional<bool>(false));
        QCOMPARE(ids(lists().wishlistProductList.get()), QList<qint64>({4, 6}));
        QVERIFY(!env.run(std::move(pending)));
        QCOMPARE(lists().productServiceList.at(1).isWishlist, std::optional<bool>(true));
        QCOMPARE(lists().dashboardProductList.at(0).isWishlist, std::optional<bool>(true));
        // Item 5 is back between 4 and 6, so the row's old position is restored and not just the
        // row.
        QCOMPARE(ids(lists().wishlistProductList.get()), QList<qint64>({4, 5, 6}));
    }

    void wishlistAddRefused() {
        fillLists();
        env.answer(QStringLiteral("wishlist_add_remove"), "{\"status\":0}");
        QVERIFY(!env.run(lists().toggleWishlist(item(4, false))));
        QCOMPARE(lists().productServiceList.at(0).isWishlist, std::optional<bool>(false));
    }

    // An accepted cart change reloads the own-product list and the cart from the server, while the
    // marketplace row has its flag changed in place. The answers for all three endpoints are set
    // before the toggle, since the reloads follow it without a further call.
    void cartAcceptedRefreshesLists() {
        fillLists();
        env.answer(QStringLiteral("cart_add_remove"), "{\"status\":1}");
        env.answer(kProducts, itemsAnswer(2, 30));
        env.answer(kCart, itemsAnswer(1, 40));
        QVERIFY(env.run(lists().toggleCart(item(5, true, true), 2)));
        const auto body = env.body(QStringLiteral("cart_add_remove"));
        QCOMPARE(listtest::Env::textAt(body, "product_id"), QStringLiteral("5"));
        QCOMPARE(listtest::Env::textAt(body, "quantity"), QStringLiteral("2"));
        QCOMPARE(lists().productServiceList.at(1).isCart, std::optional<bool>(false));
        // The reloads may still be on their way when toggleCart() returns, so the test waits for
        // the requests and then for the rows.
        QVERIFY(env.server->waitForRequestsTo(env.path(kProducts), 1));
        QVERIFY(env.server->waitForRequestsTo(env.path(kCart), 1));
        // The local removal of item 5 leaves the cart with 8 alone; waiting for exactly id 40
        // skips that state and ends with the reloaded list.
        QVERIFY(listtest::Env::waitFor(lists().cartProductList, [this] {
            return ids(lists().cartProductList.get()) == QList<qint64>({40});
        }));
        QVERIFY(listtest::Env::waitFor(lists().dashboardProductList, [this] {
            return ids(lists().dashboardProductList.get()) == QList<qint64>({30, 31});
        }));
        QCOMPARE(listtest::Env::textAt(env.body(kProducts), "owner_tag"), QStringLiteral("All"));
        QCOMPARE(listtest::Env::textAt(env.body(kCart), "page"), QStringLiteral("1"));
    }

    void cartRefusedRestores() {
        fillLists();
        env.answer(QStringLiteral("cart_add_remove"), "{\"status\":false}");
        QVERIFY(!env.run(lists().toggleCart(item(5, true, true), 1)));
        QCOMPARE(lists().productServiceList.at(1).isCart, std::optional<bool>(true));
        QCOMPARE(lists().dashboardProductList.at(0).isCart, std::optional<bool>(true));
        QCOMPARE(ids(lists().cartProductList.get()), QList<qint64>({5, 8}));
        // The probe's answer shows that requests sent earlier have reached the server, so the zero
        // counts below mean that no reload was sent, not that it was late.
        QVERIFY(env.roundTrip());
        QCOMPARE(env.count(kCart), 0);
        QCOMPARE(env.count(kProducts), 0);
    }

    void shelfPaging_data() {
        QTest::addColumn<bool>("cart");
        QTest::newRow("cart") << true;
        QTest::newRow("wishlist") << false;
    }
    void shelfPaging() {
        QFETCH(bool, cart);
        const QString endpoint = cart ? kCart : kWishlist;
        auto& list = cart ? lists().cartProductList : lists().wishlistProductList;
        auto fetch = [this, cart](int page) {
            return cart ? lists().fetchCartProductList(page)
                        : lists().fetchWishlistProductList(page);
        };
        // The first answer is held so that a second call for page 1 meets a load under way; it
        // returns false and adds no request. The empty page 2 then leaves the rows, moves the page
        // number to 2 and ends the paging.
        env.queueHeld(endpoint, itemsAnswer(2, 1));
        env.queue(endpoint, "{\"status\":1,\"items\":[]}");
        auto first = fetch(1);
        QVERIFY(env.waitForHeld(endpoint));
        QVERIFY(!env.run(fetch(1)));
        QVERIFY(env.release(endpoint));
        QVERIFY(env.run(std::move(first)));
        QCOMPARE(listtest::Env::keys(env.body(endpoint)), QStringList({"page"}));
        QCOMPARE(list.size(), qsizetype(2));
        QVERIFY(env.run(fetch(2)));
        QCOMPARE(list.size(), qsizetype(2));
        QVERIFY(!(cart ? lists().hasMoreCartProducts : lists().hasMoreWishlistProducts).get());
        QCOMPARE((cart ? lists().cartPage : lists().wishlistPage).get(), 2);
        QCOMPARE(env.count(endpoint), 2);
    }

    // Once an item leaves the cart or wishlist locally the server's pages shift by one: the
    // next page asked for (rows / 10 + 1) repeats rows already listed, which are not listed
    // twice, and the page after it follows on without a gap.
    void shelfPagingAfterRemoval_data() {
        // Both variants take item 5 off a list of 20 rows. The cart's toggle is still unanswered
        // while the paging goes on; the wishlist's is already accepted.
        QTest::addColumn<bool>("cart");
        QTest::newRow("un-cart before its reload") << true;
        QTest::newRow("un-wish") << false;
    }
    void shelfPagingAfterRemoval() {
        QFETCH(bool, cart);
        const QString endpoint = cart ? kCart : kWishlist;
        auto& list = cart ? lists().cartProductList : lists().wishlistProductList;
        auto fetch = [this, cart](int page) {
            return cart ? lists().fetchCartProductList(page)
                        : lists().fetchWishlistProductList(page);
        };
        env.queue(endpoint, itemsAnswer(10, 1));
        env.queue(endpoint, itemsAnswer(10, 11));
        QVERIFY(env.run(fetch(1)));
        QVERIFY(env.run(fetch(2)));
        QCOMPARE(list.size(), qsizetype(20));

        // Item 5 leaves the list at once; the server now lists 29 items.
        const QString toggle =
            cart ? QStringLiteral("cart_add_remove") : QStringLiteral("wishlist_add_remove");
        std::optional<QCoro::Task<bool>> pendingCart;
        if (cart) {
            // Holding the answer keeps the cart in the state between its local change and its
            // reload. An accepted toggle would reload the cart and replace the rows that this test
            // counts.
            env.queueHeld(toggle, "{\"status\":1}");
            pendingCart.emplace(lists().toggleCart(item(5, false, true), 1));
            QVERIFY(env.waitForHeld(toggle));
        } else {
            env.answer(toggle, "{\"status\":1}");
            QVERIFY(env.run(lists().toggleWishlist(item(5, true))));
        }
        QCOMPARE(list.size(), qsizetype(19));

        // Integer division: 19 / 10 = 1, plus 1 gives page 2, which was already loaded once.
        const int next = static_cast<int>(list.size() / 10) + 1;
        QCOMPARE(next, 2);
        // Without item 5 the server's first page is 1 to 4 and 6 to 11, so its second page is 12
        // to 21. Of these, 12 to 20 are already listed and 21 is new, which takes the list from 19
        // rows to 20.
        env.queue(endpoint, itemsAnswer(10, 12));
        QVERIFY(env.run(fetch(next)));
        QCOMPARE(listtest::Env::textAt(env.body(endpoint), "page"), QStringLiteral("2"));
        QCOMPARE(list.size(), qsizetype(20));
        QCOMPARE(list.at(19).id, std::optional<qint64>(21));
        // The page added a single row, yet it came with ten, so paging goes on; the count of rows
        // added does not decide it.
        QVERIFY((cart ? lists().hasMoreCartProducts : lists().hasMoreWishlistProducts).get());

        // With 20 rows the sum is 20 / 10 + 1 = 3. The server's third page holds its last nine
        // rows, 22 to 30, so 20 + 9 = 29 are listed.
        const int after = static_cast<int>(list.size() / 10) + 1;
        QCOMPARE(after, 3);
        env.queue(endpoint, itemsAnswer(9, 22));
        QVERIFY(env.run(fetch(after)));
        QList<qint64> expected;
        for (qint64 id = 1; id <= 30; ++id) {
            if (id != 5)
                expected.append(id);
        }
        QCOMPARE(ids(list.get()), expected);
        // The held cart toggle is finished before the test ends. Empty answers for both reloads
        // are set first, because its acceptance sets them off.
        if (pendingCart) {
            env.answer(kCart, itemsAnswer(0));
            env.answer(kProducts, itemsAnswer(0));
            QVERIFY(env.release(toggle));
            QVERIFY(env.run(std::move(*pendingCart)));
        }
    }
};

class ListHsnAndSuggestionsTest : public QObject {
    Q_OBJECT
private:
    listtest::Env env;
    CustomListController& lists() { return *env.lists; }

private slots:
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    // The update is sent when both the code and its id are present and the rate or the code
    // differs from what was loaded. An empty rate and an absent loaded rate count as equal, so "no
    // rate, none loaded" sends nothing, while with nothing loaded a rate of 18 is a change.
    void hsnSync_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("codeId");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("loadedRate");
        QTest::addColumn<QString>("loadedCode");
        QTest::addColumn<bool>("sent");
        QTest::newRow("no code id") << "9987"
                                    << ""
                                    << "18"
                                    << "12"
                                    << "9987" << false;
        QTest::newRow("no code") << ""
                                 << "4"
                                 << "18"
                                 << "12"
                                 << "9987" << false;
        QTest::newRow("unchanged") << "9987"
                                   << "4"
                                   << "18"
                                   << "18"
                                   << "9987" << false;
        QTest::newRow("no rate, none loaded") << "9987"
                                              << "4"
                                              << "" << QString() << "9987" << false;
        QTest::newRow("changed rate") << "9987"
                                      << "4"
                                      << "18"
                                      << "12"
                                      << "9987" << true;
        QTest::newRow("changed code") << "9988"
                                      << "4"
                                      << "18"
                                      << "18"
                                      << "9987" << true;
        QTest::newRow("nothing loaded") << "9987"
                                        << "4"
                                        << "18" << QString() << QString() << true;
    }
    void hsnSync() {
        QFETCH(QString, code);
        QFETCH(QString, codeId);
        QFETCH(QString, rate);
        QFETCH(QString, loadedRate);
        QFETCH(QString, loadedCode);
        QFETCH(bool, sent);
        const QString endpoint = QStringLiteral("hsn_code_add_update");
        env.answer(endpoint, "{\"status\":1}");
        env.run(lists().handleHsnGstSync(QString(), rate, code, codeId, loadedRate, loadedCode,
                                         QStringLiteral("Service")));
        if (!sent) {
            // sentNothingElse() fails if a request has already arrived, and its own probe gives a
            // late one time to arrive.
            QVERIFY(env.sentNothingElse());
            return;
        }
        QCOMPARE(env.count(endpoint), 1);
        const auto body = env.body(endpoint);
        QCOMPARE(listtest::Env::keys(body),
                 QStringList({"hsn_code_id", "hsn_code", "type", "gst"}));
        QCOMPARE(listtest::Env::textAt(body, "gst"), rate);
        QCOMPARE(listtest::Env::textAt(body, "hsn_code"), code);
    }

    // Just the number 1 means success here. A status of true is refused, although the service list
    // accepts it in serviceRowAsItem().
    void updateHsnCodeResult_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<bool>("result");
        QTest::newRow("status 1") << FakeAnswer::json("{\"status\":1}") << true;
        QTest::newRow("status true") << FakeAnswer::json("{\"status\":true}") << false;
        QTest::newRow("status 0") << FakeAnswer::json("{\"status\":0}") << false;
        QTest::newRow("HTTP 500") << FakeAnswer::json("{\"status\":1}", 500) << false;
        QTest::newRow("not JSON") << FakeAnswer::raw("oops", "text/plain") << false;
    }
    void updateHsnCodeResult() {
        QFETCH(FakeAnswer, answer);
        QFETCH(bool, result);
        env.server->setAnswer(env.path(QStringLiteral("hsn_code_add_update")), answer);
        QCOMPARE(env.run(lists().updateHsnCode(QStringLiteral("Car wash"), QString(),
                                               QStringLiteral("9987"), QStringLiteral("4"),
                                               QStringLiteral("Service"))),
                 result);
        // The body is the same for each answer, since it is sent before the outcome is known. The
        // text passed first appears as description, and the empty rate adds no gst key.
        const auto body = env.body(QStringLiteral("hsn_code_add_update"));
        QCOMPARE(listtest::Env::keys(body),
                 QStringList({"hsn_code_id", "hsn_code", "type", "description"}));
    }

    // Entries without a usable code are dropped: an empty text, an entry that is no object and an
    // object without the key. Of five entries A1 and B2 remain. A status of 0 gives no suggestions
    // even though a code is present.
    void skuSuggestions_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("skus");
        QTest::newRow("status 1")
            << QByteArray("{\"status\":1,\"product_sku\":[{\"product_sku\":\"A1\"},"
                          "{\"product_sku\":\"\"},\"x\",{\"id\":2},{\"product_sku\":\"B2\"}]}")
            << QStringList({"A1", "B2"});
        QTest::newRow("status 0")
            << QByteArray("{\"status\":0,\"product_sku\":[{\"product_sku\":\"A1\"}]}")
            << QStringList();
        QTest::newRow("no list") << QByteArray("{\"status\":1}") << QStringList();
    }
    void skuSuggestions() {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, skus);
        env.answer(QStringLiteral("product_sku_suggestion"), answer);
        const auto items = env.run(lists().fetchProductSkuSuggestion(QStringLiteral("A")));
        QStringList got;
        for (const auto& row : items)
            got.append(row.skuProductCodeBarcode.value_or(QString()));
        QCOMPARE(got, skus);
        QCOMPARE(
            listtest::Env::textAt(env.body(QStringLiteral("product_sku_suggestion")), "search"),
            QStringLiteral("A"));
        QVERIFY(lists().dashboardProductList.isEmpty());
    }

    // The refused second answer has an empty brand list, but the one brand loaded before stays, so
    // a failed suggestion does not clear the list.
    void brandsOnlyWithStatusOne() {
        const QString endpoint = QStringLiteral("product_brand_suggestion");
        env.answer(endpoint, "{\"status\":1,\"brand\":[{\"brand_manufacturer\":\"Bosch\"}]}");
        QVERIFY(env.run(lists().fetchProductBrandSuggestion(QStringLiteral("bo"))));
        QCOMPARE(lists().productBrandList.size(), qsizetype(1));
        env.answer(endpoint, "{\"status\":0,\"brand\":[]}");
        QVERIFY(!env.run(lists().fetchProductBrandSuggestion(QStringLiteral("bos"))));
        QCOMPARE(lists().productBrandList.size(), qsizetype(1));
    }

    // A service needs the tax list alone, even with the vehicle parts flag set. A product adds its
    // type and category lists, and a vehicle part five more, 3 + 5 = 8 in all.
    void prefetch_data() {
        QTest::addColumn<bool>("isService");
        QTest::addColumn<bool>("vehicleParts");
        QTest::addColumn<QStringList>("endpoints");
        QTest::newRow("service") << true << true << QStringList({"gst_tax_list"});
        QTest::newRow("vehicle part")
            << false << true
            << QStringList({"gst_tax_list", "shop_product_type_list", "vehicle_categorylist",
                            "fuel_typelist", "gear_typelist", "product_category_list",
                            "vehicle_colorlist", "number_plate_color_list"});
        QTest::newRow("other product")
            << false << false
            << QStringList({"gst_tax_list", "shop_product_type_list", "product_category_list"});
    }
    void prefetch() {
        QFETCH(bool, isService);
        QFETCH(bool, vehicleParts);
        QFETCH(QStringList, endpoints);
        // Each answer carries one row under all of these keys, so the loop need not know which key
        // an endpoint is read by.
        const char* keys[] = {"data",      "product_type",  "vehicle_category",  "fuel_type",
                              "gear_type", "vehicle_color", "number_plate_color"};
        for (const QString& endpoint : endpoints) {
            QByteArray answer = "{\"status\":1";
            for (const char* key : keys)
                answer += ",\"" + QByteArray(key) + "\":[{\"id\":1,\"name\":\"a\"}]";
            env.answer(endpoint, answer + "}");
        }
        env.run(lists().prefetchProductServiceMasterData(isService, vehicleParts));
        QCOMPARE(env.server->requests().size(), qsizetype(endpoints.size()));
        for (const QString& endpoint : endpoints)
            QCOMPARE(env.count(endpoint), 1);
        QCOMPARE(lists().gstTaxList.size(), qsizetype(1));

        // A second opening of the form finds every list loaded.
        env.run(lists().prefetchProductServiceMasterData(isService, vehicleParts));
        // The counts add up over the whole test, so an unchanged total means that the second call
        // sent nothing.
        QCOMPARE(env.server->requests().size(), qsizetype(endpoints.size()));
    }
};

VELKORA_TEST(ListCatalogueTest)
VELKORA_TEST(ListCartWishlistTest)
VELKORA_TEST(ListHsnAndSuggestionsTest)
#include "tst_catalogue_lists.moc"
