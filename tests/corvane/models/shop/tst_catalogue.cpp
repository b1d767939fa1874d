// Catalogue entries of the shop lists: the lenient number and flag rules, prices that keep
// their paise, the serial-number, SKU and name lists, alternative keys and the shop details.
#include "corvane/models/entity/dashboard_shop_product_list_entity.h"
#include "corvane/models/profile/model_checks.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using namespace corvane;
using Item = DashboardShopProductListItems;
using modelchecks::object;
using modelchecks::written;
using modelchecks::writtenKey;

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void answer_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("no list") << QByteArray(R"({"status":1})") << "items"
                                 << "null";
        QTest::newRow("products when items null")
            << QByteArray(R"({"items":null,"products":[{"id":4}]})") << "items"
            << "id:4";
        QTest::newRow("items first")
            << QByteArray(R"({"items":[{"id":1}],"products":[{"id":4}]})") << "items"
            << "id:1";
        QTest::newRow("pages from the other key")
            << QByteArray(R"({"total_page":"3"})") << "totalPages"
            << "3";
        QTest::newRow("unreadable pages do not fall back")
            << QByteArray(R"({"totalPages":"many","total_page":3})") << "totalPages"
            << "null";
        QTest::newRow("status text") << QByteArray(R"({"status":"1"})") << "status"
                                     << "1";
        QTest::newRow("status real") << QByteArray(R"({"status":1.0})") << "status"
                                     << "1";
        QTest::newRow("status flag") << QByteArray(R"({"status":true})") << "status"
                                     << "1";
        QTest::newRow("status word") << QByteArray(R"({"status":"ok"})") << "status"
                                     << "null";
        QTest::newRow("items object") << QByteArray(R"({"items":{}})") << "items"
                                      << "fail items";
        QTest::newRow("images text")
            << QByteArray(R"({"items":[{"product_image":"a.png"}]})") << "items"
            << "fail items[0].product_image";
        QTest::newRow("image number")
            << QByteArray(R"({"products":[{"product_image":[3]}]})") << "items"
            << "fail products[0].product_image[0]";
        QTest::newRow("shop details list")
            << QByteArray(R"({"items":[{"shop_details":[]}]})") << "items"
            << "fail items[0].shop_details";
        QTest::newRow("partner text")
            << QByteArray(R"({"items":[{"shop_details":{"partners":["Ravi"]}}]})") << "items"
            << "fail items[0].shop_details.partners[0]";
    }

    void answer() {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString outcome =
            writtenKey<DashboardShopProductListEntity>(input, key.toUtf8().constData());
        if (value.startsWith(QLatin1String("id:"))) {
            const auto items = json::parseJson(outcome.toUtf8()).as_array();
            QCOMPARE(items.size(), std::size_t(1));
            QCOMPARE(json::compactJson(items.at(0).at("id")), value.mid(3));
        } else {
            QCOMPARE(outcome, value);
        }
    }

    void writtenAnswerKeys() {
        QCOMPARE(modelchecks::writtenKeys<DashboardShopProductListEntity>(),
                 QStringList({"status", "message", "totalPages", "items"}));
    }

    void numbersAndFlags_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("id real") << QByteArray(R"({"id":-1.9})") << "id"
                                 << "-1";
        QTest::newRow("id hex") << QByteArray(R"({"id":"0x1F"})") << "id"
                                << "31";
        QTest::newRow("id list") << QByteArray(R"({"id":[1]})") << "id"
                                 << "null";
        QTest::newRow("mrp whole") << QByteArray(R"({"mrp":1200})") << "mrp"
                                   << "1200.0";
        QTest::newRow("mrp text keeps paise") << QByteArray(R"({"mrp":"1200.50"})") << "mrp"
                                              << "1200.5";
        QTest::newRow("mrp real keeps paise") << QByteArray(R"({"mrp":499.99})") << "mrp"
                                              << "499.99";
        QTest::newRow("mrp empty") << QByteArray(R"({"mrp":""})") << "mrp"
                                   << "null";
        QTest::newRow("mrp word") << QByteArray(R"({"mrp":"free"})") << "mrp"
                                  << "null";
        QTest::newRow("gst missing") << QByteArray("{}") << "is_gst"
                                     << "1";
        QTest::newRow("gst zero text") << QByteArray(R"({"is_gst":"0"})") << "is_gst"
                                       << "0";
        QTest::newRow("gst word") << QByteArray(R"({"is_gst":"no"})") << "is_gst"
                                  << "1";
        QTest::newRow("gst real") << QByteArray(R"({"is_gst":0.0})") << "is_gst"
                                  << "1";
        QTest::newRow("cart quantity text")
            << QByteArray(R"({"cart_quantity":"2"})") << "cart_quantity"
            << "2";
        QTest::newRow("cart quantity real text")
            << QByteArray(R"({"cart_quantity":"2.0"})") << "cart_quantity"
            << "0";
        QTest::newRow("cart quantity missing") << QByteArray("{}") << "cart_quantity"
                                               << "0";
        QTest::newRow("cart one text") << QByteArray(R"({"is_cart":"1"})") << "is_cart"
                                       << "true";
        QTest::newRow("cart true text") << QByteArray(R"({"is_cart":"true"})") << "is_cart"
                                        << "false";
        QTest::newRow("cart missing") << QByteArray("{}") << "is_cart"
                                      << "false";
        QTest::newRow("wishlist one") << QByteArray(R"({"is_wishlist":1})") << "is_wishlist"
                                      << "true";
        QTest::newRow("status kept") << QByteArray(R"({"status":{"a":1}})") << "status"
                                     << R"({"a":1})";
        QTest::newRow("prices as text")
            << QByteArray(R"({"selling_price":450.5})") << "selling_price"
            << R"("450.5")";
    }

    void numbersAndFlags() {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(writtenKey<Item>(input, key.toUtf8().constData()), value);
    }

    void serialNumbers_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("mixed list")
            << QByteArray(R"(["A1",{"serial_no":"B2"},{"other":1},""])") << R"("A1,B2")";
        QTest::newRow("null elements dropped")
            << QByteArray(R"([null,"A1",{"serial_no":null}])") << R"("A1")";
        QTest::newRow("number element") << QByteArray(R"([7,{"serial_no":8}])") << R"("7,8")";
        QTest::newRow("plain text kept") << QByteArray(R"(" A1, B2 ")") << R"(" A1, B2 ")";
        QTest::newRow("number") << QByteArray("12") << R"("12")";
        QTest::newRow("empty list") << QByteArray("[]") << R"("")";
        QTest::newRow("null") << QByteArray("null") << "null";
    }

    void serialNumbers() {
        QFETCH(QByteArray, value);
        QFETCH(QString, written);
        QCOMPARE(writtenKey<Item>(R"({"product_serial_no":)" + value + "}", "product_serial_no"),
                 written);
    }

    void relatedLists_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("skus");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("writtenSkus");
        QTest::addColumn<QString>("writtenNames");
        QTest::newRow("missing") << QByteArray("{}") << QStringList() << QStringList() << R"("")"
                                 << R"("")";
        QTest::newRow("split texts")
            << QByteArray(R"({"similar_product_sku":" SKU-1 , ,SKU-2 ",)"
                          R"("similar_product_name":"Oil filter,Air filter"})")
            << QStringList({"SKU-1", "SKU-2"}) << QStringList({"Oil filter", "Air filter"})
            << R"("SKU-1,SKU-2")"
            << R"("Oil filter,Air filter")";
        QTest::newRow("arrays")
            << QByteArray(
                   R"({"similar_product_sku":[{"sku":"X3"},5,{"x":1},null,{"product_sku":" Y "}],)"
                   R"("similar_service_name":[{"product_name":"Wash"},{"service_name":"Polish","name":"n"}]})")
            << QStringList({"X3", "5", " Y "}) << QStringList({"Wash", "Polish"}) << R"("X3,5, Y ")"
            << R"("Wash,Polish")";
        QTest::newRow("service names first")
            << QByteArray(R"({"similar_service_name":"A","similar_product_name":"B"})")
            << QStringList() << QStringList({"A"}) << R"("")"
            << R"("A")";
        QTest::newRow("number text") << QByteArray(R"({"similar_product_sku":8708})")
                                     << QStringList({"8708"}) << QStringList() << R"("8708")"
                                     << R"("")";
        QTest::newRow("empty text") << QByteArray(R"({"similar_product_sku":""})") << QStringList()
                                    << QStringList() << R"("")"
                                    << R"("")";
    }

    void relatedLists() {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, skus);
        QFETCH(QStringList, names);
        QFETCH(QString, writtenSkus);
        QFETCH(QString, writtenNames);
        const Item item = Item::fromJson(object(input));
        QCOMPARE(item.similarProductSku, skus);
        QCOMPARE(item.similarProductName, names);
        const json::JsonObject out = item.toJson();
        QCOMPARE(json::compactJson(out.at("similar_product_sku")), writtenSkus);
        QCOMPARE(json::compactJson(out.at("similar_product_name")), writtenNames);
        QVERIFY(!out.contains("similar_service_name"));
    }

    void alternativeKeysWrittenOnce() {
        const Item item = Item::fromJson(object(
            R"({"prod_des":"Synthetic oil","description":"Old","sku_item_code_barcode":"OIL-5W30",)"
            R"("service_specification":[{"id":"2","key":"Grade","specifications":"5W-30"}]})"));
        QCOMPARE(item.description, QStringLiteral("Synthetic oil"));
        QCOMPARE(item.skuProductCodeBarcode, QStringLiteral("OIL-5W30"));
        const auto& line = item.productSpecification->at(0);
        QCOMPARE(line.value, QStringLiteral("5W-30"));
        QCOMPARE(line.specifications, QStringLiteral("5W-30"));
        const json::JsonObject out = item.toJson();
        QCOMPARE(json::compactJson(out.at("description")), QStringLiteral(R"("Synthetic oil")"));
        QVERIFY(!out.contains("prod_des"));
        QVERIFY(!out.contains("service_specification"));
        QCOMPARE(
            json::compactJson(out.at("product_specification")),
            QStringLiteral(R"([{"id":2,"key":"Grade","value":"5W-30","specifications":"5W-30"}])"));
    }

    void recordBuiltWithNoValues() {
        const Item item{};
        const json::JsonObject out = item.toJson();
        QCOMPARE(out.size(), std::size_t(63));
        QCOMPARE(json::compactJson(out.at("is_cart")), QStringLiteral("false"));
        QCOMPARE(json::compactJson(out.at("cart_quantity")), QStringLiteral("0"));
        QCOMPARE(json::compactJson(out.at("is_wishlist")), QStringLiteral("false"));
        QCOMPARE(json::compactJson(out.at("similar_product_sku")), QStringLiteral("null"));
        QCOMPARE(json::compactJson(out.at("similar_product_name")), QStringLiteral("null"));
        QCOMPARE(json::compactJson(out.at("is_gst")), QStringLiteral("null"));
        int nulls = 0;
        for (const auto& member : out)
            nulls += member.value().is_null() ? 1 : 0;
        QCOMPARE(nulls, 60);
    }

    void recordBuiltForAService() {
        const Item service{
            .id = 12,
            .name = QStringLiteral("Wheel alignment"),
            .mrp = 650.0,
            .sellingPrice = QStringLiteral("550.00"),
            .updateCheck = QStringLiteral("1"),
            .productSpecification = QList<DashboardShopProductListItemsProductSpecification>{
                {.key = QStringLiteral("Time"), .value = QStringLiteral("45 min")}}};
        QVERIFY(!*service.isCart);
        QCOMPARE(service.cartQuantity, 0);
        QCOMPARE(json::compactJson(service.toJson().at("mrp")), QStringLiteral("650.0"));
    }

    void masterRows() {
        const QByteArray row =
            R"({"id":"3","sequence":"2","name":"Engine oil","sub_category_id":4.0,)"
            R"("status":1,"created_by":"9","updated_by":9,"deleted_at":null})";
        const auto type = DashboardShopProductListItemsProducttype::fromJson(object(row));
        const auto category = DashboardShopProductListItemsProductcategory::fromJson(object(row));
        const auto main = DashboardShopProductListItemsMainproduct::fromJson(object(row));
        QCOMPARE(type.sequence, QStringLiteral("2"));
        QCOMPARE(type.createdBy, 9);
        QCOMPARE(main.sequence, 2);
        QCOMPARE(main.createdBy, QStringLiteral("9"));
        QCOMPARE(type.toString(), category.toString());
        QCOMPARE(modelchecks::keysOf(main.toJson()), modelchecks::keysOf(type.toJson()));
        QCOMPARE(modelchecks::writtenKeys<DashboardShopProductListItemsProducttype>().size(), 14);
    }

    void shopDetails() {
        const auto shop = DashboardShopProductListItemsShopDetails::fromJson(object(
            R"({"id":"7","category_id":"x","business_phoneno":9824012345,)"
            R"("business_phoneno2":"98240 11111","business_services":[{"id":1,"service_id":12}]})"));
        QCOMPARE(shop.id, 7);
        QVERIFY(!shop.categoryId);
        QVERIFY(!shop.images);
        const json::JsonObject out = shop.toJson();
        QCOMPARE(json::compactJson(out.at("business_phoneno")), QStringLiteral("9824012345"));
        QCOMPARE(json::compactJson(out.at("business_phoneno2")),
                 QStringLiteral(R"("98240 11111")"));
        QCOMPARE(json::compactJson(out.at("images")), QStringLiteral("null"));
        QCOMPARE(json::compactJson(out.at("business_services")),
                 QStringLiteral(R"([{"id":1,"service_id":"12","service_name":null}])"));
        QCOMPARE(out.size(), std::size_t(21));
        QCOMPARE(shop.toString(),
                 QStringLiteral("Instance of 'DashboardShopProductListItemsShopDetails'"));
    }
};

VELKORA_TEST(CatalogueTest)
#include "tst_catalogue.moc"
