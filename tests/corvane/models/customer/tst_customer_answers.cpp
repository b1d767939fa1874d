// The customer list and customer add answers, and a realistic customer list read and written
// back.
#include "corvane/models/entity/customer_add_entity.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/models/model_support/model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::CustomerAddEntity;
using corvane::CustomerListEntity;
using modeltest::compact;
using modeltest::object;
using modeltest::writtenAt;

// Turns small JSON answers into CustomerListEntity and CustomerAddEntity and checks the fields,
// the written form or the path of the refusal. Qt Test runs each slot ending in _data first to
// fill the table, then calls the slot of the same name once per row, where QFETCH picks the
// columns up by name. The input goes through object() and fromJson(), and the result is compared
// after toJson() or toString(). The last test does the whole trip with fixture files. The slots
// share no members, so none relies on another having run.
class CustomerAnswersTest final : public QObject {
    Q_OBJECT

private slots:
    void listPayload_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("rows"); // -1: null list
        // The row count tells which key was read: the two lists in the rows below never have the
        // same length when both are present.
        QTest::newRow("data") << R"({"data": [{"id": 1}, {"id": 2}]})" << 2;
        QTest::newRow("customer_list when data is null")
            << R"({"data": null, "customer_list": [{"id": 1}]})" << 1;
        QTest::newRow("customer_list when data is absent")
            << R"({"customer_list": [{"id": 1}]})" << 1;
        // An empty list is a value, so it stops the search: the result is 0 rows although
        // "customer_list" holds one. Only null or a missing "data" moves on to the second key.
        QTest::newRow("empty data wins") << R"({"data": [], "customer_list": [{"id": 1}]})" << 0;
        QTest::newRow("neither") << R"({"status": 1})" << -1;
    }
    void listPayload() {
        QFETCH(QString, input);
        QFETCH(int, rows);
        const CustomerListEntity answer = CustomerListEntity::fromJson(object(input));
        // A null list and an empty one must stay apart, so the unset optional is mapped to -1
        // instead of 0. The cast gives QCOMPARE an int on both sides.
        QCOMPARE(answer.data ? int(answer.data->size()) : -1, rows);
        // Rows are always written under "data".
        const platform::json::JsonObject written = answer.toJson();
        // This pins the order of the keys as well as their names, and shows that "customer_list"
        // is not written even when the rows came from it.
        QCOMPARE(modeltest::keysOf(written), QStringLiteral("status,message,data,total_page"));
        // Both sides are booleans: null is written exactly when there was no list. With rows at 0
        // both are false, so an empty list may not be written as null.
        QCOMPARE(writtenAt(written, "data") == "null", rows < 0);
    }

    void failures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        QTest::newRow("status text") << R"({"status": "1"})"
                                     << "status";
        QTest::newRow("total page text") << R"({"total_page": "3"})"
                                         << "total_page";
        // A lone object is not taken as a list of one row.
        QTest::newRow("payload object") << R"({"data": {}})"
                                        << "data";
        // The path names the key that was really read, so a bad fallback is reported under
        // "customer_list" and not under "data".
        QTest::newRow("fallback payload object") << R"({"customer_list": {"id": 1}})"
                                                 << "customer_list";
        // Indexes count from zero. The first row, {}, reads without error because no field is
        // required, so the refusal belongs to data[1], followed by the member inside that row.
        QTest::newRow("row failure") << R"({"data": [{}, {"profile_data": []}]})"
                                     << "data[1].profile_data";
        // A number with a zero fraction passes for a whole number, while the text "3" above is
        // refused. "<no error>" is what failurePathOf gives when the read succeeds.
        QTest::newRow("decimal page") << R"({"total_page": 3.0})"
                                      << "<no error>";
    }
    void failures() {
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(modeltest::failurePathOf<CustomerListEntity>(input), path);
    }

    // The failures table only shows that 3.0 is not refused; this checks that it also arrives as
    // 3.
    void decimalPageCount() {
        QCOMPARE(CustomerListEntity::fromJson(object(R"({"total_page": 3.0})")).totalPage,
                 std::optional<qint64>(3));
    }

    void customerAdd_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("written");
        // The customer mixes kinds on purpose: 91, 9824000000 and 14 come out as text, 4301.0
        // comes out as the whole number 4301, and the unknown "extra" is dropped. The id is read
        // first but written last. The expected text is compared character by character, so it must
        // stay on one line without added spaces.
        QTest::newRow("created customer")
            << R"({"status": 1, "message": "Customer added", "customer": {"id": 88, "user_id": 4301.0,
                  "countryCode": 91, "mobile_number": 9824000000, "email": "a@b.in", "name": "Asha",
                  "app_version": "3.4.1", "device": "android", "device_name": "Pixel",
                  "android_version": 14, "updated_at": "2024-05-01 10:00:00",
                  "created_at": "2024-05-01 10:00:00", "extra": true}})"
            << R"({"message":"Customer added","status":1,"customer":{"user_id":4301,"countryCode":"91","mobile_number":"9824000000","email":"a@b.in","name":"Asha","app_version":"3.4.1","device":"android","device_name":"Pixel","android_version":"14","updated_at":"2024-05-01 10:00:00","created_at":"2024-05-01 10:00:00","id":88}})";
        // A missing message is written as null and not left out, and a null customer is written
        // the same way as an absent one in the next row.
        QTest::newRow("customer null") << R"({"status": 0, "customer": null})"
                                       << R"({"message":null,"status":0,"customer":null})";
        QTest::newRow("customer absent")
            << R"({"status": 0, "message": "Mobile exists"})"
            << R"({"message":"Mobile exists","status":0,"customer":null})";
    }
    void customerAdd() {
        QFETCH(QString, input);
        QFETCH(QString, written);
        const CustomerAddEntity answer = CustomerAddEntity::fromJson(object(input));
        QCOMPARE(answer.toString(), written);
    }

    void customerAddFailures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        // An empty list is not read as "no customer": only null or absence gives that.
        QTest::newRow("customer list") << R"({"customer": []})"
                                       << "customer";
        QTest::newRow("status text") << R"({"status": "1"})"
                                     << "status";
        // Ids refuse text, although the text fields beside them accept numbers. The path joins the
        // outer key and the member with a dot.
        QTest::newRow("user id text") << R"({"customer": {"user_id": "5"}})"
                                      << "customer.user_id";
        QTest::newRow("id text") << R"({"customer": {"id": "x"}})"
                                 << "customer.id";
    }
    void customerAddFailures() {
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(modeltest::failurePathOf<CustomerAddEntity>(input), path);
    }

    // A page of the customer book as the server sends it: a customer whose address and tax data
    // sit in "profile_data", a bank account party, and a customer with a bank row object.
    void realisticListReadAndWrittenBack() {
        const CustomerListEntity answer =
            CustomerListEntity::fromJson(modeltest::fixture("customer_list_answer.json"));
        QCOMPARE(answer.status, std::optional<qint64>(1));
        QCOMPARE(answer.totalPage, std::optional<qint64>(3));
        // QVERIFY leaves the test when it fails, so the lines below never dereference an unset
        // list. The size check after it does the same for at(0) to at(2).
        QVERIFY(answer.data);
        QCOMPARE(answer.data->size(), 3);

        // This refers to a row inside answer's own list, so it is valid only while answer lives
        // and its list is unchanged.
        const corvane::CustomerListData& ramesh = answer.data->at(0);
        QCOMPARE(ramesh.displayName(), QStringLiteral("Patel Auto Parts"));
        QCOMPARE(ramesh.accountCreatedBy, std::optional<QString>("garage"));
        QCOMPARE(ramesh.taxType, std::optional<QString>("GST"));
        QCOMPARE(ramesh.hasCashBank, std::optional<bool>(true));
        QCOMPARE(ramesh.hasSale, std::optional<bool>(false));
        QCOMPARE(ramesh.vehicleList->size(), 2);
        QCOMPARE(ramesh.userBankDetail->id, std::optional<qint64>(77));

        const corvane::CustomerListData& bank = answer.data->at(1);
        QCOMPARE(bank.displayName(), QStringLiteral("HDFC Bank"));
        QCOMPARE(bank.accountCreatedBy, std::optional<QString>("Admin"));
        QCOMPARE(bank.acEntryType, std::optional<QString>("bank"));
        QVERIFY(!bank.userBankDetail);
        QCOMPARE(answer.data->at(2).displayName(), QStringLiteral("Account 4210"));

        // Both sides are compact text, so the layout of the fixture file does not matter, but its
        // values do.
        QCOMPARE(answer.toString(), compact(modeltest::fixture("customer_list_written.json")));
        // What was written reads back to the same written form.
        QCOMPARE(CustomerListEntity::fromJson(answer.toJson()).toString(), answer.toString());
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the moc output is included below it,
// where the class is already complete.
VELKORA_TEST(CustomerAnswersTest)
#include "tst_customer_answers.moc"
