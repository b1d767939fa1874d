// A customer read as a picker's choice takes its five fields exactly as the full customer
// record reads them (alternative keys, numbers as text, the profile's company name), fails
// where the record fails on them but not on the fields it does not read, and a page reads its
// rows under "data" or "customer_list".
#include "corvane/models/entity/customer_choice.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/models/model_support/model_test_support.h"
#include "support/test_registry.h"

#include "platform/json/model_type_error.h"

#include <QTest>

using corvane::CustomerChoice;
using corvane::CustomerChoicePage;
using corvane::CustomerListData;
using modeltest::object;

class CustomerChoiceTest final : public QObject {
    Q_OBJECT

private slots:
    void readsAsTheCustomerRecord_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("all five") << R"({"id": 7, "username": "Ravi", "phoneno": "900",
                                          "countryCode": "91", "company_name": "Acme"})";
        QTest::newRow("alternative keys") << R"({"id": 8, "name": "Asha", "mobile": 12345})";
        QTest::newRow("first key wins") << R"({"id": 9, "username": "A", "name": "B",
                                               "phoneno": "98", "mobile": "99"})";
        QTest::newRow("null first key") << R"({"id": 9, "username": null, "name": "B"})";
        QTest::newRow("numbers as text") << R"({"id": 3, "countryCode": 91, "company_name": 5})";
        QTest::newRow("no id") << R"({"username": "Nobody"})";
        QTest::newRow("empty texts") << R"({"id": 4, "phoneno": "", "company_name": ""})";
        QTest::newRow("profile company wins")
            << R"({"id": 5, "company_name": "Old", "profile_data": {"company_name": "New"}})";
        QTest::newRow("profile empty company wins")
            << R"({"id": 5, "company_name": "Old", "profile_data": {"company_name": ""}})";
        QTest::newRow("profile null company falls back")
            << R"({"id": 5, "company_name": "Own", "profile_data": {"company_name": null}})";
        QTest::newRow("profile without company")
            << R"({"id": 5, "company_name": "Own", "profile_data": {"city": "Surat"}})";
        QTest::newRow("profile only") << R"({"id": 6, "profile_data": {"company_name": "P"}})";
        QTest::newRow("profile null")
            << R"({"id": 6, "company_name": "Own", "profile_data": null})";
    }
    void readsAsTheCustomerRecord() {
        QFETCH(QString, input);
        const CustomerListData record = CustomerListData::fromJson(object(input));
        const CustomerChoice choice = CustomerChoice::fromJson(object(input));
        QCOMPARE(choice.id, record.id);
        QCOMPARE(choice.username, record.username);
        QCOMPARE(choice.phoneno, record.phoneno);
        QCOMPARE(choice.countryCode, record.countryCode);
        QCOMPARE(choice.companyName, record.companyName);
    }

    void failsWhereTheRecordFails_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("profile a text") << R"({"id": 1, "profile_data": "x"})";
        QTest::newRow("profile a list") << R"({"id": 1, "profile_data": []})";
        QTest::newRow("id a text") << R"({"id": "12"})";
    }
    void failsWhereTheRecordFails() {
        QFETCH(QString, input);
        QVERIFY_THROWS_EXCEPTION(platform::json::ModelTypeError,
                                 CustomerListData::fromJson(object(input)));
        QVERIFY_THROWS_EXCEPTION(platform::json::ModelTypeError,
                                 CustomerChoice::fromJson(object(input)));
    }

    // A field a picker never shows no longer fails its row: the full record refuses these.
    void fieldsNotShownDoNotFailTheRow_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("vehicle list a text") << R"({"id": 2, "vehicle_list": "x"})";
        QTest::newRow("bank row list of texts") << R"({"id": 2, "user_bank_detail": ["x"]})";
    }
    void fieldsNotShownDoNotFailTheRow() {
        QFETCH(QString, input);
        QVERIFY_THROWS_EXCEPTION(platform::json::ModelTypeError,
                                 CustomerListData::fromJson(object(input)));
        QCOMPARE(CustomerChoice::fromJson(object(input)).id, std::optional<qint64>(2));
    }

    void pageRows_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("rows"); // -1: no list
        QTest::newRow("data") << R"({"status": 1, "data": [{"id": 1}, {"id": 2}]})" << 2;
        QTest::newRow("customer_list") << R"({"customer_list": [{"id": 1}]})" << 1;
        QTest::newRow("data first") << R"({"data": [], "customer_list": [{"id": 1}]})" << 0;
        QTest::newRow("none") << R"({"status": 1})" << -1;
    }
    void pageRows() {
        QFETCH(QString, input);
        QFETCH(int, rows);
        const CustomerChoicePage page = CustomerChoicePage::fromJson(object(input));
        const auto entity = corvane::CustomerListEntity::fromJson(object(input));
        QCOMPARE(page.data.has_value(), rows >= 0);
        QCOMPARE(entity.data.has_value(), rows >= 0);
        if (rows >= 0) {
            QCOMPARE(int(page.data->size()), rows);
            QCOMPARE(int(entity.data->size()), rows);
        }
    }
};

VELKORA_TEST(CustomerChoiceTest)
#include "tst_customer_choice.moc"
