// The owner's home overview: money totals with their paise, counts as whole numbers, count
// records read strictly, status words as keys spelt exactly.
#include "corvane/models/entity/garage_shop_dash_board_over_view_entity.h"
#include "model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::GarageShopDashBoardOverViewEntity;
using corvane::GarageShopDashBoardOverViewProductStatusCounts;
using model_test::readAt;

// Reads overview answers into one entity with nested count records and looks at what comes out.
// Amounts are decimals, counts are cut to whole numbers, and neither accepts text. The fields rows
// go through the written JSON, whereas membersFollowTheStatusWords goes through the C++ members,
// because a key bound to the wrong member in both directions would look right in the JSON.
class DashboardOverviewTest : public QObject {
    Q_OBJECT

private slots:
    void emptyAnswerWritesEveryKeyAsNull() {
        const auto overview = GarageShopDashBoardOverViewEntity::fromJson(model_test::object("{}"));
        // Members that were not sent stay unset, so a missing count can be told from a count of 0.
        QVERIFY(!overview.status && !overview.jobsheetStatusCounts && !overview.message);
        const auto written = overview.toJson();
        // Fixes both the set and the order of the eighteen keys; a new member of the entity needs
        // its key added here in the right place.
        QCOMPARE(
            model_test::keysOf(written),
            QStringList({"status", "product_count", "total_vehicle", "total_customer",
                         "total_employee", "total_jobsheet", "total_amount", "total_paid",
                         "total_due", "total_due_payment_jobsheet_count", "jobsheet_status_counts",
                         "remaining_jobsheet_status_counts", "lead_status_counts",
                         "product_status_counts", "salesman_access_counts",
                         "book_appointment_counts", "order_counts", "message"}));
        for (const auto& member : written)
            QVERIFY(member.value().is_null());
    }

    void fields_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("amount keeps paise")
            << QByteArray(R"({"total_amount":1250.75})") << "total_amount"
            << "1250.75";
        QTest::newRow("paid keeps paise") << QByteArray(R"({"total_paid":1000.5})") << "total_paid"
                                          << "1000.5";
        QTest::newRow("due keeps paise") << QByteArray(R"({"total_due":250.25})") << "total_due"
                                         << "250.25";
        // A due below zero is passed through with its sign and is not raised to 0.
        QTest::newRow("negative due keeps paise")
            << QByteArray(R"({"total_due":-2.5})") << "total_due"
            << "-2.5";
        // The sent integer 1500 is held as a decimal, so it gains a fraction when written.
        QTest::newRow("whole amount written as decimal")
            << QByteArray(R"({"total_amount":1500})") << "total_amount"
            << "1500.0";
        // Text with a grouping comma is not parsed; an amount has to be a JSON number.
        QTest::newRow("amount as text fails")
            << QByteArray(R"({"total_amount":"1,250.75"})") << "total_amount"
            << "fail total_amount";
        // The fraction of a count is cut off, neither refused nor rounded: 3.5 gives 3, where
        // rounding would give 4.
        QTest::newRow("count stays whole")
            << QByteArray(R"({"total_due_payment_jobsheet_count":3.5})")
            << "total_due_payment_jobsheet_count"
            << "3";
        // Counts inside a nested record follow the same rule, so 3.0 is written as 3 without a
        // decimal point.
        QTest::newRow("whole decimal count")
            << QByteArray(R"({"jobsheet_status_counts":{"Ready":3.0}})")
            << "jobsheet_status_counts.Ready"
            << "3";
        QTest::newRow("count as text fails")
            << QByteArray(R"({"total_vehicle":"5"})") << "total_vehicle"
            << "fail total_vehicle";
        QTest::newRow("nested count as text fails")
            << QByteArray(R"({"lead_status_counts":{"All":"7"}})") << "lead_status_counts.All"
            << "fail lead_status_counts.All";
        // An empty list is the wrong kind and fails, while the empty object two rows on is
        // accepted as a record with no counts.
        QTest::newRow("count record as list fails")
            << QByteArray(R"({"order_counts":[]})") << "order_counts"
            << "fail order_counts";
        QTest::newRow("count record as number fails")
            << QByteArray(R"({"book_appointment_counts":4})") << "book_appointment_counts"
            << "fail book_appointment_counts";
        // The path asks for a member inside the record. It is written as null, which differs from
        // the absent that an unknown key gives below.
        QTest::newRow("empty count record is a record")
            << QByteArray(R"({"jobsheet_status_counts":{}})") << "jobsheet_status_counts.Packing"
            << "null";
        // Both spellings are counters of their own. This row and the next read the same answer, so
        // merging 2 and 5, or letting one spelling overwrite the other, would break at least one
        // of them.
        QTest::newRow("two cancel spellings: one l")
            << QByteArray(R"({"jobsheet_status_counts":{"Canceled":2,"Cancelled":5}})")
            << "jobsheet_status_counts.Canceled"
            << "2";
        QTest::newRow("two cancel spellings: two l")
            << QByteArray(R"({"jobsheet_status_counts":{"Canceled":2,"Cancelled":5}})")
            << "jobsheet_status_counts.Cancelled"
            << "5";
        // Keys are matched by exact case: "new lead" is ignored, and "New Lead" stays null instead
        // of becoming 9.
        QTest::newRow("key case matters") << QByteArray(R"({"lead_status_counts":{"new lead":9}})")
                                          << "lead_status_counts.New Lead"
                                          << "null";
        // A word the model does not know is no error, but it is not carried through either: the
        // written record has no such key, hence absent and not null.
        QTest::newRow("unknown status word ignored")
            << QByteArray(R"({"salesman_access_counts":{"Accept":1,"Archived":4}})")
            << "salesman_access_counts.Archived"
            << "absent";
        // message is lenient where the counts are strict: the number 42 becomes the text "42".
        QTest::newRow("message number as text") << QByteArray(R"({"message":42})") << "message"
                                                << R"("42")";
        // The blanks are part of the key, so the path has to spell them exactly as the server
        // does.
        QTest::newRow("reminder keys with blanks")
            << QByteArray(R"({"remaining_jobsheet_status_counts":{"Ready for Pickup":6}})")
            << "remaining_jobsheet_status_counts.Ready for Pickup"
            << "6";
    }

    void fields() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<GarageShopDashBoardOverViewEntity>(answer, path), written);
    }

    // Within each record the counts that were sent differ from one another, so two members with
    // swapped keys would show up as a wrong number.
    void membersFollowTheStatusWords() {
        const auto overview = GarageShopDashBoardOverViewEntity::fromJson(model_test::object(R"({
            "status":1,"total_jobsheet":42,"total_due_payment_jobsheet_count":3,
            "jobsheet_status_counts":{"All":42,"Awaiting Customer Pickup":2,"Washing":4},
            "product_status_counts":{"On Going":5,"Sold Out":1},
            "order_counts":{"Pending":2,"Reject":1}})"));
        QCOMPARE(overview.totalJobsheet, 42);
        QCOMPARE(overview.jobsheetStatusCounts->awaitingCustomerPickup, 2);
        QCOMPARE(overview.jobsheetStatusCounts->washing, 4);
        QCOMPARE(overview.productStatusCounts->onGoing, 5);
        QCOMPARE(overview.productStatusCounts->soldOut, 1);
        QCOMPARE(overview.orderCounts->reject, 1);
        // This record was not sent and stays unset, so its counts may be read only after a check
        // like this one.
        QVERIFY(!overview.bookAppointmentCounts);
        // Three status words were sent, yet the record writes all 31 of its keys. Adding a word to
        // the model, or removing one, changes this number.
        QCOMPARE(model_test::keysOf(overview.jobsheetStatusCounts->toJson()).size(), 31);
    }

    // What is paid and what is due add up to the amount, paise included.
    void totalsAddUp() {
        const auto overview = GarageShopDashBoardOverViewEntity::fromJson(model_test::object(
            R"({"total_amount":1250.75,"total_paid":1000.5,"total_due":250.25})"));
        // The fractions .5 and .25 are exact in binary, so 1000.5 + 250.25 gives precisely 1250.75
        // and the check does not lean on the tolerance QCOMPARE has for doubles. All three members
        // were sent, which the dereferences need.
        QCOMPARE(*overview.totalPaid + *overview.totalDue, *overview.totalAmount);
        // The text form repeats the key order of toJson and keeps the amounts unrounded; what was
        // not sent appears as null.
        QCOMPARE(overview.toString(),
                 QStringLiteral(R"({"status":null,"product_count":null,"total_vehicle":null,)"
                                R"("total_customer":null,"total_employee":null,)"
                                R"("total_jobsheet":null,"total_amount":1250.75,)"
                                R"("total_paid":1000.5,"total_due":250.25,)"
                                R"("total_due_payment_jobsheet_count":null,)"
                                R"("jobsheet_status_counts":null,)"
                                R"("remaining_jobsheet_status_counts":null,)"
                                R"("lead_status_counts":null,"product_status_counts":null,)"
                                R"("salesman_access_counts":null,"book_appointment_counts":null,)"
                                R"("order_counts":null,"message":null})"));
    }

    // A nested record has a text form of its own that lists all four status words, with null for
    // the two that were not sent.
    void countRecordText() {
        const auto counts = GarageShopDashBoardOverViewProductStatusCounts::fromJson(
            model_test::object(R"({"All":4,"Available":3})"));
        QCOMPARE(counts.toString(),
                 QStringLiteral(R"({"All":4,"Available":3,"On Going":null,"Sold Out":null})"));
    }
};

VELKORA_TEST(DashboardOverviewTest)
#include "tst_dashboard_overview.moc"
