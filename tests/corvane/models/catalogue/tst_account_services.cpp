// The catalogue's reading of the service list: payload keys, specification text, similar
// items and the selling price.
#include "corvane/models/entity/account_service_list_entity.h"
#include "corvane/models/model_support/model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::AccountService;
using corvane::AccountServiceListEntity;
using modeltest::compact;
using modeltest::object;
using modeltest::writtenAt;

class AccountServicesTest final : public QObject {
    Q_OBJECT

private slots:
    void answer_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("totalPage");
        QTest::newRow("rows under products") << R"({"products": [{"id": 1}]})"
                                             << "1"
                                             << "null";
        QTest::newRow("rows under service_list")
            << R"({"services": null, "service_list": [{"id": 1}, {"id": 2}]})"
            << "2"
            << "null";
        QTest::newRow("services first") << R"({"services": [], "products": [{"id": 1}]})"
                                        << "0"
                                        << "null";
        QTest::newRow("no rows") << R"({})"
                                 << "null"
                                 << "null";
        QTest::newRow("unreadable totalPages") << R"({"totalPages": "x", "total_page": 3})"
                                               << "null"
                                               << "3";
        QTest::newRow("decimal totalPages") << R"({"totalPages": 2.0})"
                                            << "null"
                                            << "2";
        QTest::newRow("boolean totalPages") << R"({"totalPages": true})"
                                            << "null"
                                            << "1";
        QTest::newRow("text total_page") << R"({"total_page": " 5 "})"
                                         << "null"
                                         << "5";
    }
    void answer() {
        QFETCH(QString, input);
        QFETCH(QString, rows);
        QFETCH(QString, totalPage);
        const AccountServiceListEntity answer = AccountServiceListEntity::fromJson(object(input));
        QCOMPARE(answer.services ? QString::number(answer.services->size()) : "null", rows);
        const platform::json::JsonObject out = answer.toJson();
        QCOMPARE(modeltest::keysOf(out), QStringLiteral("status,message,total_page,services"));
        QCOMPARE(writtenAt(out, "total_page"), totalPage);
    }

    void status_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("status");
        QTest::newRow("text") << R"({"status": "1"})"
                              << "1";
        QTest::newRow("true") << R"({"status": true})"
                              << "1";
        QTest::newRow("decimal") << R"({"status": 1.0})"
                                 << "1";
        QTest::newRow("word") << R"({"status": "success"})"
                              << "null";
    }
    void status() {
        QFETCH(QString, input);
        QFETCH(QString, status);
        QCOMPARE(writtenAt(AccountServiceListEntity::fromJson(object(input)).toJson(), "status"),
                 status);
    }

    void failures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        QTest::newRow("services object") << R"({"services": {}})"
                                         << "services";
        QTest::newRow("products text") << R"({"products": "none"})"
                                       << "products";
        QTest::newRow("image text") << R"({"services": [{"image": "a.jpg"}]})"
                                    << "services[0].image";
    }
    void failures() {
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(modeltest::failurePathOf<AccountServiceListEntity>(input), path);
    }

    void row_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        QTest::newRow("specifications text") << R"({"specifications": "2 hours"})"
                                             << "specifications"
                                             << R"("2 hours")";
        QTest::newRow("specifications list as text form") << R"({"specifications": ["a", 1]})"
                                                          << "specifications"
                                                          << R"("[a, 1]")";
        QTest::newRow("service specification list as JSON")
            << R"({"service_specification": [{"key": "Duration", "value": 2.0}, {"key": "Oil"}]})"
            << "specifications"
            << "\"[{\\\"key\\\":\\\"Duration\\\",\\\"value\\\":2.0},{\\\"key\\\":\\\"Oil\\\"}]\"";
        QTest::newRow("service specification text")
            << R"({"service_specification": "Front and rear"})"
            << "specifications"
            << R"("Front and rear")";
        QTest::newRow("product specification list")
            << R"({"service_specification": null, "product_specification": []})"
            << "specifications"
            << R"("[]")";
        QTest::newRow("product specification number") << R"({"product_specification": 5})"
                                                      << "specifications"
                                                      << R"("5")";
        QTest::newRow("no specification") << R"({})"
                                          << "specifications"
                                          << "null";
        QTest::newRow("sku text split") << R"({"similar_product_sku": " A-1 , B-2,, C-3 "})"
                                        << "similar_product_sku"
                                        << R"(["A-1","B-2","C-3"])";
        QTest::newRow("sku objects")
            << R"({"similar_product_sku": [{"sku": "S1"}, {"product_sku": "P2", "sku": "S2"}, {"x": 1}, " T "]})"
            << "similar_product_sku"
            << R"(["S1","P2"," T "])";
        QTest::newRow("sku number element") << R"({"similar_product_sku": [7, 1.5]})"
                                            << "similar_product_sku"
                                            << R"(["7","1.5"])";
        QTest::newRow("sku empty text") << R"({"similar_product_sku": ""})"
                                        << "similar_product_sku"
                                        << "[]";
        QTest::newRow("sku absent") << R"({})"
                                    << "similar_product_sku"
                                    << "[]";
        QTest::newRow("sku number") << R"({"similar_product_sku": 123})"
                                    << "similar_product_sku"
                                    << R"(["123"])";
        QTest::newRow("names from product objects")
            << R"({"similar_product_name": [{"product_name": "Filter"}, ""]})"
            << "similar_product_name"
            << R"(["Filter"])";
        QTest::newRow("service name first")
            << R"({"similar_service_name": [{"service_name": "Wash", "name": "x"}, {"name": "Polish"}],
                  "similar_product_name": "ignored"})"
            << "similar_product_name"
            << R"(["Wash","Polish"])";
        QTest::newRow("null service names fall back")
            << R"({"similar_service_name": null, "similar_product_name": "A,B"})"
            << "similar_product_name"
            << R"(["A","B"])";
        QTest::newRow("names absent") << R"({})"
                                      << "similar_product_name"
                                      << "[]";
        QTest::newRow("service name key") << R"({"service_name": "Wash"})"
                                          << "name"
                                          << R"("Wash")";
        QTest::newRow("stock quantity") << R"({"stock_quantity": 4})"
                                        << "qty"
                                        << R"("4")";
        QTest::newRow("product status") << R"({"product_status": 1})"
                                        << "status"
                                        << R"("1")";
        QTest::newRow("image under image") << R"({"image": [{"id": "3", "image": "b.jpg"}]})"
                                           << "image"
                                           << R"([{"id":3,"image_url":"b.jpg"}])";
        QTest::newRow("service image first")
            << R"({"service_image": [{"id": 1, "image_url": "a.jpg"}], "image": []})"
            << "image"
            << R"([{"id":1,"image_url":"a.jpg"}])";
        QTest::newRow("id boolean") << R"({"id": false})"
                                    << "id"
                                    << "0";
    }
    void row() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QCOMPARE(writtenAt(AccountService::fromJson(object(input)).toJson(), key), written);
    }

    // The selling price keeps its paise ("450.00" is 450 rupees, not 0).
    void price_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("price");
        QTest::newRow("whole text") << R"({"selling_price": "250"})" << 250.0;
        QTest::newRow("text with paise") << R"({"selling_price": "450.00"})" << 450.0;
        QTest::newRow("text with fraction") << R"({"selling_price": "99.75"})" << 99.75;
        QTest::newRow("number") << R"({"selling_price": 120.5})" << 120.5;
        QTest::newRow("spaces") << R"({"selling_price": " 80 "})" << 80.0;
        QTest::newRow("word") << R"({"selling_price": "abc"})" << 0.0;
        QTest::newRow("empty") << R"({"selling_price": ""})" << 0.0;
        QTest::newRow("infinite") << R"({"selling_price": "1e999"})" << 0.0;
        QTest::newRow("not a number word") << R"({"selling_price": "NaN"})" << 0.0;
        QTest::newRow("absent") << R"({})" << 0.0;
    }
    void price() {
        QFETCH(QString, input);
        QFETCH(double, price);
        QCOMPARE(AccountService::fromJson(object(input)).price(), price);
    }

    void builtInCodeKeepsNullLists() {
        const AccountService service{.id = 4, .name = QStringLiteral("Wash")};
        const platform::json::JsonObject out = service.toJson();
        QCOMPARE(writtenAt(out, "similar_product_sku"), QStringLiteral("null"));
        QCOMPARE(writtenAt(out, "specifications"), QStringLiteral("null"));
        QCOMPARE(out.size(), std::size_t(19));
        QCOMPARE(service.toString(), QStringLiteral("Instance of 'AccountService'"));
    }

    // The same service list answer as the selection sheet reads it, read for the catalogue.
    void realisticServiceListReadAndWrittenBack() {
        const AccountServiceListEntity answer =
            AccountServiceListEntity::fromJson(modeltest::fixture("service_list_answer.json"));
        QCOMPARE(answer.services->size(), 3);
        QCOMPARE(answer.services->at(0).price(), 450.0);
        QCOMPARE(answer.services->at(2).price(), 600.5);
        QCOMPARE(answer.toString(),
                 compact(modeltest::fixture("account_service_list_written.json")));
        QCOMPARE(AccountServiceListEntity::fromJson(answer.toJson()).toString(), answer.toString());
    }
};

VELKORA_TEST(AccountServicesTest)
#include "tst_account_services.moc"
