// The "vehicle_info" clean-up that list fetchers apply before reading job cards.
#include "job_card_test_support.h"

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/models/entity/normalize_job_card_vehicle_info.h"
#include "support/test_registry.h"

#include <QTest>

using jobcardtest::object;
using jobcardtest::text;

// Checks the function that rewrites "vehicle_info" inside the "data" list of an answer so that a
// job card can be read from it. The table gives an answer before and after the rewrite, and the
// whole printed answer is compared, so parts that should stay untouched are checked too. The last
// test joins the rewrite with the entity's own reading and shows that the rewrite must come first.
class NormalizeJobCardVehicleInfoTest final : public QObject {
    Q_OBJECT

private slots:
    void rewrite_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");

        // An empty object counts as no vehicle and becomes null; the id beside it is left alone.
        QTest::newRow("empty object") << R"({"data":[{"id":1,"vehicle_info":{}}]})"
                                      << R"({"data":[{"id":1,"vehicle_info":null}]})";
        QTest::newRow("empty list") << R"({"data":[{"vehicle_info":[]}]})"
                                    << R"({"data":[{"vehicle_info":null}]})";
        QTest::newRow("list of one object") << R"({"data":[{"vehicle_info":[{"id":4410}]}]})"
                                            << R"({"data":[{"vehicle_info":{"id":4410}}]})";
        // Only the first object is kept, and the second one is dropped without a sign.
        QTest::newRow("list of two objects") << R"({"data":[{"vehicle_info":[{"id":1},{"id":2}]}]})"
                                             << R"({"data":[{"vehicle_info":{"id":1}}]})";
        // The search does not go on past the first element: the list starts with 1, so the result
        // is null although an object follows.
        QTest::newRow("list starting with no object")
            << R"({"data":[{"vehicle_info":[1,{"id":2}]}]})"
            << R"({"data":[{"vehicle_info":null}]})";
        // The list is opened only once. The empty object taken out of it stays {} and is not
        // turned into null, unlike an empty object sent directly.
        QTest::newRow("list starting with empty object") << R"({"data":[{"vehicle_info":[{}]}]})"
                                                         << R"({"data":[{"vehicle_info":{}}]})";
        QTest::newRow("object with fields stays")
            << R"({"data":[{"vehicle_info":{"id":3,"vehicle_number":"GJ01"}}]})"
            << R"({"data":[{"vehicle_info":{"id":3,"vehicle_number":"GJ01"}}]})";
        QTest::newRow("text stays") << R"({"data":[{"vehicle_info":"GJ01"}]})"
                                    << R"({"data":[{"vehicle_info":"GJ01"}]})";
        QTest::newRow("null stays") << R"({"data":[{"vehicle_info":null}]})"
                                    << R"({"data":[{"vehicle_info":null}]})";
        // The key is not added where it was missing.
        QTest::newRow("absent stays absent") << R"({"data":[{"id":1}]})"
                                             << R"({"data":[{"id":1}]})";
        // Elements that are not objects, here 7 and null, are stepped over and keep their places.
        QTest::newRow("every element")
            << R"({"status":1,"data":[{"vehicle_info":[]},7,{"vehicle_info":[{"id":2}]},null]})"
            << R"({"status":1,"data":[{"vehicle_info":null},7,{"vehicle_info":{"id":2}},null]})";
        // When "data" is an object, nothing in it is rewritten, not even an empty list.
        QTest::newRow("data not a list") << R"({"data":{"vehicle_info":[]}})"
                                         << R"({"data":{"vehicle_info":[]}})";
        QTest::newRow("no data") << R"({"status":0})"
                                 << R"({"status":0})";
    }

    // The function changes the answer in place, so the test needs its own copy that is not const.
    void rewrite() {
        QFETCH(QString, input);
        QFETCH(QString, output);
        platform::json::JsonObject answer = object(input);
        corvane::normalizeJobCardVehicleInfo(answer);
        QCOMPARE(text(answer), output);
    }

    // Read directly, a vehicle sent as a list gives no vehicle; after the clean-up the list's
    // object is read.
    void cleanedAnswerKeepsTheVehicle() {
        using Answer = corvane::GarageShopCustomerEmployeeReminderJobCardListEntity;
        platform::json::JsonObject answer = object(
            R"({"data":[{"id":1,"vehicle_info":[{"id":4410,"vehicle_number":"GJ01AB1234"}]}]})");

        QVERIFY(!Answer::fromJson(answer).data->at(0).vehicleInfo.has_value());

        // The same answer is read again after the rewrite, so the difference between the two
        // readings comes from this call alone.
        corvane::normalizeJobCardVehicleInfo(answer);
        const Answer read = Answer::fromJson(answer);
        // QVERIFY leaves the test on failure, so the next line opens the vehicle only when there
        // is one.
        QVERIFY(read.data->at(0).vehicleInfo.has_value());
        QCOMPARE(read.data->at(0).vehicleInfo->vehicleNumber, QStringLiteral("GJ01AB1234"));
    }
};

VELKORA_TEST(NormalizeJobCardVehicleInfoTest)
#include "tst_normalize_job_card_vehicle_info.moc"
