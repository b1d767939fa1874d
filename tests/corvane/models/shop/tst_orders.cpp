// Orders: the name, SKU and prices taken from the order or from its first line, alternative
// keys, the lenient nested records, and the customer's account without its push token in logs.
#include "corvane/models/entity/order_accept_reject_list_entity.h"
#include "corvane/models/profile/model_checks.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using namespace corvane;
using Order = OrderAcceptRejectListOrders;
using modelchecks::object;
using modelchecks::written;
using modelchecks::writtenKey;

class OrdersTest : public QObject {
    Q_OBJECT

private slots:
    void derivedFields_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sku");
        QTest::addColumn<QString>("mrp");
        QTest::addColumn<QString>("sellingPrice");
        const QByteArray threeLines =
            R"("order_items":[{"name":"Oil filter","price":350,"sku_item_code_barcode":"OF-1"},)"
            R"({"name":"Air filter"},{"name":"Wiper"}])";
        QTest::newRow("three lines") << "{" + threeLines + "}"
                                     << R"("Oil filter + 2 more")"
                                     << R"("OF-1")"
                                     << "350.0"
                                     << "350";
        QTest::newRow("one line") << QByteArray(
                                         R"({"order_items":[{"name":"Oil filter","price":350}]})")
                                  << R"("Oil filter")"
                                  << "null"
                                  << "350.0"
                                  << "350";
        QTest::newRow("line price as text")
            << QByteArray(R"({"order_items":[{"name":"Oil filter","price":"350"}]})") << ""
            << ""
            << "fail order_items[0].price"
            << "";
        QTest::newRow("order's own values win")
            << QByteArray(R"({"name":"Brake pad","sku_item_code_barcode":"BP-2","mrp":900,)"
                          R"("selling_price":"850",)") +
                   threeLines + "}"
            << R"("Brake pad")"
            << R"("BP-2")"
            << "900.0"
            << R"("850")";
        QTest::newRow("no lines") << QByteArray(R"({"order_items":[]})") << "null"
                                  << "null"
                                  << "null"
                                  << "null";
        QTest::newRow("first line unnamed")
            << QByteArray(R"({"order_items":[{"price":10},{"name":"Wiper"}]})") << "null"
            << "null"
            << "10.0"
            << "10";
        QTest::newRow("total amount")
            << QByteArray(R"({"total_amount":450.75,"order_items":[{"price":10}]})") << "null"
            << "null"
            << "450.75"
            << "450.75";
        QTest::newRow("total amount as text") << QByteArray(R"({"total_amount":"450.75"})") << ""
                                              << ""
                                              << "fail total_amount"
                                              << "";
        QTest::newRow("number name") << QByteArray(R"({"name":42})") << R"("42")"
                                     << "null"
                                     << "null"
                                     << "null";
        QTest::newRow("lines as text") << QByteArray(R"({"order_items":"none"})") << ""
                                       << ""
                                       << "fail order_items"
                                       << "";
        QTest::newRow("line no object") << QByteArray(R"({"order_items":[{},5]})") << ""
                                        << ""
                                        << "fail order_items[1]"
                                        << "";
        QTest::newRow("line product id as text")
            << QByteArray(R"({"order_items":[{"product_id":"5"}]})") << ""
            << ""
            << "fail order_items[0].product_id"
            << "";
        QTest::newRow("line quantity as text")
            << QByteArray(R"({"order_items":[{"quantity":"2"}]})") << ""
            << ""
            << "fail order_items[0].quantity"
            << "";
    }

    void derivedFields() {
        QFETCH(QByteArray, input);
        QFETCH(QString, name);
        QFETCH(QString, sku);
        QFETCH(QString, mrp);
        QFETCH(QString, sellingPrice);
        json::JsonObject out;
        try {
            out = Order::fromJson(object(input)).toJson();
        } catch (const json::ModelTypeError& error) {
            QCOMPARE(modelchecks::failure(error), mrp);
            return;
        }
        QCOMPARE(json::compactJson(out.at("name")), name);
        QCOMPARE(json::compactJson(out.at("sku_item_code_barcode")), sku);
        QCOMPARE(json::compactJson(out.at("mrp")), mrp);
        QCOMPARE(json::compactJson(out.at("selling_price")), sellingPrice);
        for (const char* key :
             {"order_items", "total_amount", "shop_countrycode", "shop_phone", "business_phone"})
            QVERIFY2(!out.contains(key), key);
    }

    void contactKeys_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("shop code") << QByteArray(R"({"shop_countrycode":"+91"})") << "countryCode"
                                   << R"("+91")";
        QTest::newRow("own code first")
            << QByteArray(R"({"countryCode":"+971","shop_countrycode":"+91"})") << "countryCode"
            << R"("+971")";
        QTest::newRow("phone number") << QByteArray(R"({"phone":9824012345})") << "phone"
                                      << "9824012345";
        QTest::newRow("shop phone") << QByteArray(R"({"shop_phone":"0261 2200"})") << "phone"
                                    << R"("0261 2200")";
        QTest::newRow("business phone")
            << QByteArray(R"({"business_phone":"98250"})") << "business_phoneno"
            << R"("98250")";
        QTest::newRow("business phone number")
            << QByteArray(R"({"business_phoneno":98250})") << "business_phoneno"
            << "fail business_phoneno";
        QTest::newRow("user text") << QByteArray(R"({"user":"Ravi"})") << "user"
                                   << "null";
        QTest::newRow("user list") << QByteArray(R"({"user":[{}]})") << "user"
                                   << "null";
        QTest::newRow("product text") << QByteArray(R"({"uproduct":{"product":"x"}})") << "uproduct"
                                      << "product:null";
        QTest::newRow("text order id") << QByteArray(R"({"id":"9"})") << "id"
                                       << "fail id";
    }

    void contactKeys() {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString outcome = writtenKey<Order>(input, key.toUtf8().constData());
        if (value.startsWith(QLatin1String("product:"))) {
            QCOMPARE(json::compactJson(json::parseJsonObject(outcome.toUtf8()).at("product")),
                     value.mid(8));
            return;
        }
        QCOMPARE(outcome, value);
    }

    void writtenKeysOfEachRecord() {
        const QStringList order = modelchecks::writtenKeys<Order>();
        QCOMPARE(order.size(), 28);
        QCOMPARE(order.mid(13, 4),
                 QStringList({"name", "sku_item_code_barcode", "mrp", "selling_price"}));
        QCOMPARE(modelchecks::writtenKeys<OrderAcceptRejectListEntity>(),
                 QStringList({"status", "message", "total_pages", "orders"}));
        QCOMPARE(modelchecks::writtenKeys<OrderAcceptRejectListOrdersUser>().size(), 37);
        QCOMPARE(modelchecks::writtenKeys<OrderAcceptRejectListOrdersProfile>().size(), 39);
        QCOMPARE(modelchecks::writtenKeys<OrderAcceptRejectListOrdersUproduct>().size(), 19);
        QCOMPARE(modelchecks::writtenKeys<OrderAcceptRejectListOrdersUproductProduct>().size(), 32);
    }

    void customerAndShopRecords_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("real flag")
            << QByteArray(R"({"user":{"verify_sms":1.0}})") << "verify_sms:1";
        QTest::newRow("text flag")
            << QByteArray(R"({"user":{"verify_sms":"1"}})") << "fail user.verify_sms";
        QTest::newRow("block date null")
            << QByteArray(R"({"user":{"blockDate":null}})") << "blockDate:null";
        QTest::newRow("tokens not kept")
            << QByteArray(R"({"user":{"userToken":"t","sms_code":"1","remember_token":"r"}})")
            << "userToken:absent";
        QTest::newRow("shop phone number")
            << QByteArray(R"({"profile":{"business_phoneno":9824012345}})")
            << "business_phoneno:9824012345";
        QTest::newRow("shop approval text")
            << QByteArray(R"({"profile":{"approve":"1"}})") << "fail profile.approve";
        QTest::newRow("product mrp keeps paise")
            << QByteArray(R"({"uproduct":{"product":{"mrp":499.99}}})") << "mrp:499.99";
    }

    void customerAndShopRecords() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        json::JsonObject order;
        try {
            order = Order::fromJson(object(input)).toJson();
        } catch (const json::ModelTypeError& error) {
            QCOMPARE(modelchecks::failure(error), outcome);
            return;
        }
        const QString key = outcome.section(QLatin1Char(':'), 0, 0);
        const json::Json& holder =
            order.contains("user") && !order.at("user").is_null() ? order.at("user")
            : !order.at("profile").is_null()                      ? order.at("profile")
                                             : order.at("uproduct").at("product");
        const json::Json* value = json::find(holder.as_object(), key.toStdString());
        QCOMPARE(value ? json::compactJson(*value) : QStringLiteral("absent"),
                 outcome.section(QLatin1Char(':'), 1));
    }

    void pushTokenHiddenInTextForms() {
        const auto answer = OrderAcceptRejectListEntity::fromJson(object(
            R"({"status":1,"total_pages":1,"orders":[{"id":1,"user":{"id":7,"username":"Ravi",)"
            R"("fcm_token":"fcm-secret-token"}}]})"));
        const auto& order = answer.orders->at(0);
        QCOMPARE(order.user->fcmToken, QStringLiteral("fcm-secret-token"));
        QCOMPARE(json::compactJson(order.user->toJson().at("fcm_token")),
                 QStringLiteral(R"("fcm-secret-token")"));
        for (const QString& text : {answer.toString(), order.toString(), order.user->toString()}) {
            QVERIFY(!text.contains(QLatin1String("fcm-secret-token")));
            QVERIFY(text.contains(QLatin1String(R"("fcm_token":"***")")));
            QVERIFY(text.contains(QLatin1String(R"("username":"Ravi")")));
        }
    }

    void orderList_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("orders");
        QTest::newRow("missing") << QByteArray(R"({"status":1})") << "null";
        QTest::newRow("object") << QByteArray(R"({"orders":{}})") << "fail orders";
        QTest::newRow("nested failure path")
            << QByteArray(R"({"orders":[{},{"order_items":[{"id":"x"}]}]})")
            << "fail orders[1].order_items[0].id";
    }

    void orderList() {
        QFETCH(QByteArray, input);
        QFETCH(QString, orders);
        QCOMPARE(writtenKey<OrderAcceptRejectListEntity>(input, "orders"), orders);
    }
};

VELKORA_TEST(OrdersTest)
#include "tst_orders.moc"
