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

#include <functional>

using corvane::CustomerChoice;
using corvane::CustomerChoicePage;
using corvane::CustomerListData;
using modeltest::object;

// Reads the same JSON through the short picker types and through the full customer types and
// requires the same outcome from both. Most tables therefore hold only inputs: the expected
// values, or the expected refusal text from refusalOf(), come from CustomerListData or
// CustomerListEntity at run time. A change to how the full record reads one of the five shared
// fields has to be made in CustomerChoice too, or these tests fail. The one wanted difference,
// fields that the choice does not read, has its own test.
class CustomerChoiceTest final : public QObject {
    Q_OBJECT

    // The whole text of the refusal `read` throws (path and reason), or empty.
    static QString refusalOf(const std::function<void()>& read) {
        // Only ModelTypeError counts as a refusal; an exception of another type passes through to
        // the caller.
        try {
            read();
        } catch (const platform::json::ModelTypeError& error) {
            return error.message();
        }
        // Empty means that the read finished. Two successful reads would thus compare as equal, so
        // the callers first make sure that the full type really refuses the input.
        return {};
    }

private slots:
    void readsAsTheCustomerRecord_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("all five") << R"({"id": 7, "username": "Ravi", "phoneno": "900",
                                          "countryCode": "91", "company_name": "Acme"})";
        // "name" and "mobile" stand in for the missing "username" and "phoneno", and the number
        // 12345 has to become text.
        QTest::newRow("alternative keys") << R"({"id": 8, "name": "Asha", "mobile": 12345})";
        QTest::newRow("first key wins") << R"({"id": 9, "username": "A", "name": "B",
                                               "phoneno": "98", "mobile": "99"})";
        // Null counts as missing, so the search goes on to "name" and gives "B".
        QTest::newRow("null first key") << R"({"id": 9, "username": null, "name": "B"})";
        QTest::newRow("numbers as text") << R"({"id": 3, "countryCode": 91, "company_name": 5})";
        QTest::newRow("no id") << R"({"username": "Nobody"})";
        // Empty text is a value and must stay empty text; turning it into an unset field would
        // differ from the record.
        QTest::newRow("empty texts") << R"({"id": 4, "phoneno": "", "company_name": ""})";
        QTest::newRow("profile company wins")
            << R"({"id": 5, "company_name": "Old", "profile_data": {"company_name": "New"}})";
        // The empty company in the profile still beats "Old", so the result is empty text. A null
        // there, as in the next row, gives the record's own "Own" instead.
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
        // The text is parsed separately for each type, so neither read can affect the input of the
        // other.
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
        QTest::newRow("id a boolean") << R"({"id": true})";
        QTest::newRow("id a list") << R"({"id": [1]})";
        // Both values are wrong here and only the first one found is reported. The choice must
        // therefore check the profile before it reads the id, although the id comes first in the
        // text.
        QTest::newRow("profile checked before the id") << R"({"id": "12", "profile_data": 1})";
    }
    void failsWhereTheRecordFails() {
        QFETCH(QString, input);
        // This proves that the record refuses the input; without it, the comparison below would
        // also pass if both reads succeeded with an empty refusal.
        QVERIFY_THROWS_EXCEPTION(platform::json::ModelTypeError,
                                 CustomerListData::fromJson(object(input)));
        // The whole message is compared, so the path and the reason must both match. The casts to
        // void drop the results, since only the exception matters.
        QCOMPARE(refusalOf([&] { (void)CustomerChoice::fromJson(object(input)); }),
                 refusalOf([&] { (void)CustomerListData::fromJson(object(input)); }));
    }

    // A page refuses what the customer list refuses, with the same path and reason.
    void pageFailsWhereTheListFails_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("rows a text") << R"({"data": "x"})";
        QTest::newRow("rows an object") << R"({"data": {"id": 1}})";
        // The null "data" sends the read to "customer_list", and the number found there is then
        // refused.
        QTest::newRow("second key a number") << R"({"data": null, "customer_list": 3})";
        QTest::newRow("a row a number") << R"({"data": [{"id": 1}, 2]})";
        // A null row is an error; it is neither skipped nor read as an empty customer.
        QTest::newRow("a row null") << R"({"customer_list": [null]})";
        QTest::newRow("third row's id a text")
            << R"({"data": [{"id": 1}, {"id": 2}, {"id": "3"}]})";
        QTest::newRow("a row's profile a text")
            << R"({"customer_list": [{"id": 1, "profile_data": "x"}]})";
    }
    void pageFailsWhereTheListFails() {
        QFETCH(QString, input);
        const QString refusal =
            refusalOf([&] { (void)corvane::CustomerListEntity::fromJson(object(input)); });
        // A row added to the table must be one that the list refuses; otherwise it stops here.
        QVERIFY(!refusal.isEmpty());
        QCOMPARE(refusalOf([&] { (void)CustomerChoicePage::fromJson(object(input)); }), refusal);
    }

    // The rows of a page repeat their texts (country codes, companies, a name): each row still
    // reads its own values, as the customer list reads them, whatever the row before held.
    void rowsOfAPageReadTheirOwnTexts() {
        const QString input = QStringLiteral(R"({"data": [
            {"id": 1, "username": "Ravi", "phoneno": "900", "countryCode": "91",
             "company_name": "Acme"},
            {"id": 2, "username": "Ravi", "phoneno": "901", "countryCode": "91",
             "company_name": "Acme"},
            {"id": 3, "username": "Ravindra", "phoneno": "90", "countryCode": 91,
             "company_name": "Acme", "profile_data": {"company_name": "Own"}},
            {"id": 4, "username": "Ravi", "countryCode": "", "company_name": "Acme"},
            {"id": 5.7, "name": "Ravi", "mobile": "902", "countryCode": "91"},
            {"id": 6, "username": "R\u00e4vi", "phoneno": "\u0967\u0968", "countryCode": "91"},
            {"id": 7, "username": "R\u00e4vi", "phoneno": null, "mobile": "\u0967\u0968"}
        ]})");
        const auto page = CustomerChoicePage::fromJson(object(input));
        const auto list = corvane::CustomerListEntity::fromJson(object(input));
        QVERIFY(page.data && list.data);
        // Equal sizes make one index valid for both lists in the loop below.
        QCOMPARE(page.data->size(), list.data->size());
        for (qsizetype i = 0; i < page.data->size(); ++i) {
            const CustomerChoice& choice = page.data->at(i);
            const CustomerListData& record = list.data->at(i);
            QCOMPARE(choice.id, record.id);
            QCOMPARE(choice.username, record.username);
            QCOMPARE(choice.phoneno, record.phoneno);
            QCOMPARE(choice.countryCode, record.countryCode);
            QCOMPARE(choice.companyName, record.companyName);
        }
        QCOMPARE(page.data->at(5).username,
                 std::optional<QString>(QString::fromUtf8("R\xc3\xa4vi")));
        // The null "phoneno" falls to "mobile", and the two non-ASCII digits stay as they were
        // sent.
        QCOMPARE(page.data->at(6).phoneno,
                 std::optional<QString>(QString::fromUtf8("\xe0\xa5\xa7\xe0\xa5\xa8")));
    }

    // A field a picker never shows no longer fails its row: the full record refuses these.
    void fieldsNotShownDoNotFailTheRow_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("vehicle list a text") << R"({"id": 2, "vehicle_list": "x"})";
        QTest::newRow("bank row list of texts") << R"({"id": 2, "user_bank_detail": ["x"]})";
    }
    void fieldsNotShownDoNotFailTheRow() {
        QFETCH(QString, input);
        // The full record must still refuse the input, or the row would not show any difference
        // between the two types.
        QVERIFY_THROWS_EXCEPTION(platform::json::ModelTypeError,
                                 CustomerListData::fromJson(object(input)));
        // The expected id is fixed here, so each input in the table has to carry id 2.
        QCOMPARE(CustomerChoice::fromJson(object(input)).id, std::optional<qint64>(2));
    }

    void pageRows_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("rows"); // -1: no list
        QTest::newRow("data") << R"({"status": 1, "data": [{"id": 1}, {"id": 2}]})" << 2;
        QTest::newRow("customer_list") << R"({"customer_list": [{"id": 1}]})" << 1;
        // The empty first list wins, so the page has 0 rows and not 1.
        QTest::newRow("data first") << R"({"data": [], "customer_list": [{"id": 1}]})" << 0;
        QTest::newRow("none") << R"({"status": 1})" << -1;
    }
    void pageRows() {
        QFETCH(QString, input);
        QFETCH(int, rows);
        const CustomerChoicePage page = CustomerChoicePage::fromJson(object(input));
        const auto entity = corvane::CustomerListEntity::fromJson(object(input));
        // Presence is compared before size, so that a missing list and an empty one cannot be
        // confused.
        QCOMPARE(page.data.has_value(), rows >= 0);
        QCOMPARE(entity.data.has_value(), rows >= 0);
        // With -1 there is no list to dereference. For 0 or more, the two checks above have
        // already left the test if a list is missing.
        if (rows >= 0) {
            QCOMPARE(int(page.data->size()), rows);
            QCOMPARE(int(entity.data->size()), rows);
        }
    }
};

VELKORA_TEST(CustomerChoiceTest)
#include "tst_customer_choice.moc"
