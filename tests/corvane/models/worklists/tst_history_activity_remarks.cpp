// Repair history, the activity log and the remark list.
#include "corvane/models/entity/activity_card_list_entity.h"
#include "corvane/models/entity/job_card_history_list_entity.h"
#include "corvane/models/entity/remark_garage_customer_list_entity.h"
#include "corvane/models/model_support/model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::ActivityCardListData;
using corvane::ActivityCardListDataActivities;
using corvane::ActivityCardListEntity;
using corvane::JobCardHistoryListEntity;
using corvane::JobCardHistoryListRepairHistory;
using corvane::RemarkGarageCustomerListEntity;
using modeltest::compact;
using modeltest::object;
using modeltest::writtenAt;

// Covers three answers: repair history, the activity log and garage remarks. Single rows are
// written back and checked one key at a time, while the answer tests look at the list around them,
// the order of its keys and the paths of failed reads. Activity answers are also built directly in
// code, which must write the same full set of keys as those read from JSON. Numbers get the
// closest attention, since money, integers and text fields treat the same input differently.
class HistoryActivityRemarksTest final : public QObject {
    Q_OBJECT

private slots:
    // Amounts keep their paise; an amount sent as text still fails the read.
    void historyRow_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        // The fraction must survive the round trip: an integer field would cut 1499.75 down to
        // 1499.
        QTest::newRow("total with paise") << R"({"total_amount": 1499.75})"
                                          << "total_amount"
                                          << "1499.75";
        // Amounts are decimals even when whole, so 1500 is written as 1500.0. Comparing with
        // "1500" would fail, because the check is on the text.
        QTest::newRow("whole total") << R"({"total_amount": 1500})"
                                     << "total_amount"
                                     << "1500.0";
        QTest::newRow("advance") << R"({"advance_amount": 500.5})"
                                 << "advance_amount"
                                 << "500.5";
        // A payment of zero is a real amount and is written as 0.0, not as null.
        QTest::newRow("paid") << R"({"total_paid": 0})"
                              << "total_paid"
                              << "0.0";
        QTest::newRow("due") << R"({"due_amount": 999.25})"
                             << "due_amount"
                             << "999.25";
        // An unknown amount stays null and must not turn into 0.0, which would read as nothing
        // due.
        QTest::newRow("due null") << R"({"due_amount": null})"
                                  << "due_amount"
                                  << "null";
        // The integer field drops the fraction and does not round: 5000.9 gives 5000, not 5001.
        QTest::newRow("reminder km truncated") << R"({"reminder_km": 5000.9})"
                                               << "reminder_km"
                                               << "5000";
        // Despite counting days, days_until_reminder is a text field, so the number 12 is written
        // as a quoted string.
        QTest::newRow("days as text") << R"({"days_until_reminder": 12})"
                                      << "days_until_reminder"
                                      << R"("12")";
        // qr_url is passed through as raw JSON, so an object is kept as it came instead of being
        // read as text.
        QTest::newRow("qr url kept") << R"({"qr_url": {"url": "q.png"}})"
                                     << "qr_url"
                                     << R"({"url":"q.png"})";
        // countryCode keeps its camel-case spelling between snake-case keys. It is a text field,
        // so 91 becomes "91".
        QTest::newRow("customer")
            << R"({"shopcustomer": {"username": "Ramesh", "countryCode": 91, "phoneno": "98", "email": null}})"
            << "shopcustomer"
            << R"({"username":"Ramesh","countryCode":"91","phoneno":"98","email":null})";
        QTest::newRow("customer null") << R"({"shopcustomer": null})"
                                       << "shopcustomer"
                                       << "null";
    }
    void historyRow() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QCOMPARE(writtenAt(JobCardHistoryListRepairHistory::fromJson(object(input)).toJson(), key),
                 written);
    }

    void historyAnswer() {
        // status is not sent here, and the expected text shows that the model has no such key:
        // total_page, repair_history and message are what it writes.
        const auto empty = JobCardHistoryListEntity::fromJson(object(R"({"message": "No data"})"));
        QVERIFY(!empty.repairHistory);
        QCOMPARE(
            empty.toString(),
            QStringLiteral(R"({"total_page":null,"repair_history":null,"message":"No data"})"));
        const auto answer = JobCardHistoryListEntity::fromJson(object(
            R"({"status": 1, "total_page": 2, "current_page": 1, "message": "ok",
                "repair_history": [{"id": 5521, "invoice_number": "INV-5521", "total_amount": 2360.5,
                "advance_amount": 500, "total_paid": 1000, "due_amount": 1360.5}]})"));
        // The reference points into the list held by answer, so answer has to stay alive while row
        // is used.
        const auto& row = answer.repairHistory->first();
        // Wrapped in an optional, the amounts are compared exactly, without the tolerance QCOMPARE
        // gives plain doubles. Values ending in .5 are exact in binary, so this and the next line
        // are reliable.
        QCOMPARE(row.totalAmount, std::optional<double>(2360.5));
        QCOMPARE(row.dueAmount, std::optional<double>(1360.5));
        // Six keys were sent but 22 are written, the rest as null. Adding or removing a field of
        // the row changes this count.
        QCOMPARE(row.toJson().size(), std::size_t(22));
        // The input also held status and current_page; both are dropped. The comparison covers the
        // order of the keys as well as their names.
        QCOMPARE(modeltest::keysOf(answer.toJson()),
                 QStringLiteral("total_page,repair_history,message"));
    }

    void historyFailures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        // Amounts must be JSON numbers. "250" in quotes is refused, not converted, and the path
        // names the exact amount.
        QTest::newRow("due text") << R"({"repair_history": [{"due_amount": "250"}]})"
                                  << "repair_history[0].due_amount";
        QTest::newRow("total text") << R"({"repair_history": [{"total_amount": "1499.75"}]})"
                                    << "repair_history[0].total_amount";
        QTest::newRow("vehicle id text") << R"({"repair_history": [{"vehicle_id": "9"}]})"
                                         << "repair_history[0].vehicle_id";
        // shopcustomer may be null or an object, but a list is refused, even an empty one.
        QTest::newRow("customer list") << R"({"repair_history": [{"shopcustomer": []}]})"
                                       << "repair_history[0].shopcustomer";
        QTest::newRow("history object") << R"({"repair_history": {}})"
                                        << "repair_history";
        QTest::newRow("page text") << R"({"total_page": "2"})"
                                   << "total_page";
    }
    void historyFailures() {
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(modeltest::failurePathOf<JobCardHistoryListEntity>(input), path);
    }

    void activity_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        // lead_id keeps the type it was sent with: "31" stays text here and 31 stays a number in
        // the next row. Turning it into a single type would break one of them.
        QTest::newRow("lead id text kept") << R"({"lead_id": "31"})"
                                           << "lead_id"
                                           << R"("31")";
        QTest::newRow("lead id number kept") << R"({"lead_id": 31})"
                                             << "lead_id"
                                             << "31";
        QTest::newRow("actor null") << R"({"user_info": null})"
                                    << "user_info"
                                    << "null";
        // Inside the actor, id is an integer and 4.0 becomes 4, while phoneno is text and 98
        // becomes "98". The plus sign of the country code survives because that field is never
        // read as a number.
        QTest::newRow("actor")
            << R"({"user_info": {"id": 4.0, "username": "Suresh", "phoneno": 98, "countryCode": "+91", "email": "s@x.in"}})"
            << "user_info"
            << R"({"id":4,"username":"Suresh","phoneno":"98","countryCode":"+91","email":"s@x.in"})";
        QTest::newRow("action modal") << R"({"action_modal": "jobsheet"})"
                                      << "action_modal"
                                      << R"("jobsheet")";
    }
    void activity() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        const platform::json::JsonObject out =
            ActivityCardListDataActivities::fromJson(object(input)).toJson();
        // Checked for each row, so whichever key is sent, the activity still writes its full 15
        // keys.
        QCOMPARE(out.size(), std::size_t(15));
        QCOMPARE(writtenAt(out, key), written);
    }

    void activityAnswer() {
        const auto answer = ActivityCardListEntity::fromJson(object(
            R"({"status": 1, "message": "ok", "total_page": 3, "current_page": 1,
                "data": [{"date_label": "Today", "activities": [{"id": 1, "action": "created"}]}]})"));
        // Activities are grouped by day: the answer holds groups with a date_label, and each group
        // holds its own list. Both lists are optional and are present in this input.
        QCOMPARE(answer.data->first().activities->first().action,
                 std::optional<QString>("created"));
        // Unlike the history answer, this one keeps status and current_page.
        QCOMPARE(modeltest::keysOf(answer.toJson()),
                 QStringLiteral("status,message,total_page,current_page,data"));
        // The path passes through both lists, giving the index of the day group and then that of
        // the activity within it.
        QCOMPARE(modeltest::failurePathOf<ActivityCardListEntity>(
                     R"({"data": [{"activities": [{"user_info": "x"}]}]})"),
                 QStringLiteral("data[0].activities[0].user_info"));
        QCOMPARE(modeltest::failurePathOf<ActivityCardListEntity>(R"({"current_page": "1"})"),
                 QStringLiteral("current_page"));
    }

    // The salesman's visit history is converted into an activity answer built in code.
    void activityBuiltInCode() {
        // Fields left out of the braces stay empty and are written as null, whereas data is set to
        // an empty list and is written as []. An answer with no activities is therefore distinct
        // from one with no data.
        const ActivityCardListEntity empty{.data = QList<ActivityCardListData>{}};
        QCOMPARE(
            empty.toString(),
            QStringLiteral(
                R"({"status":null,"message":null,"total_page":null,"current_page":null,"data":[]})"));
        // The initialisers must name the fields in their order of declaration, as C++ requires, so
        // reordering the fields of the model would stop this from compiling.
        const ActivityCardListEntity converted{
            .status = 1,
            .message = QStringLiteral("Success"),
            .totalPage = 4,
            .currentPage = 1,
            .data =
                QList<ActivityCardListData>{{.dateLabel = QStringLiteral("Yesterday"),
                                             .activities = QList<ActivityCardListDataActivities>{
                                                 {.id = 7, .action = QStringLiteral("visit")}}}}};
        QCOMPARE(writtenAt(converted.toJson(), "total_page"), QStringLiteral("4"));
        // Just id and action are set in code, yet the same 15 keys are written as for an activity
        // read from JSON.
        QCOMPARE(converted.data->first().activities->first().toJson().size(), std::size_t(15));
    }

    void remarks_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected"); // written total pages, or the failure path
        // This list spells its page count totalPages, unlike the other answers here, which use
        // total_page.
        QTest::newRow("totalPages") << R"({"totalPages": 2})"
                                    << "2";
        // The snake-case spelling is not an alias. It is skipped without an error, so the count is
        // written as null and not as 3.
        QTest::newRow("total_page ignored") << R"({"total_page": 3})"
                                            << "null";
        // For rows that must fail, the expected column holds a path. Here it is the name of the
        // key, because the text "2" is refused for a number.
        QTest::newRow("totalPages text") << R"({"totalPages": "2"})"
                                         << "totalPages";
        QTest::newRow("remark profile text") << R"({"data": [{"profile_id": "5"}]})"
                                             << "data[0].profile_id";
        QTest::newRow("data object") << R"({"data": {}})"
                                     << "data";
    }
    void remarks() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // The failure path is worked out first, as it decides how the expected column is to be
        // read. "<no error>" means that the input was accepted.
        const QString path = modeltest::failurePathOf<RemarkGarageCustomerListEntity>(input);
        if (path != QStringLiteral("<no error>")) {
            // A row meant to succeed also lands here if its read fails, and then fails the test,
            // because its expected count does not match the path.
            QCOMPARE(path, expected);
            // Stops before the input is read again below, where a rejected value has no result to
            // check.
            return;
        }
        const platform::json::JsonObject out =
            RemarkGarageCustomerListEntity::fromJson(object(input)).toJson();
        // Holds for each accepted row, whichever key was sent: unknown keys add nothing, and
        // totalPages comes last.
        QCOMPARE(modeltest::keysOf(out), QStringLiteral("status,message,data,totalPages"));
        QCOMPARE(writtenAt(out, "totalPages"), expected);
    }

    void remarkRows() {
        const auto answer = RemarkGarageCustomerListEntity::fromJson(object(
            R"({"status": 1, "data": [
                {"id": 1, "customer_id": 4, "remark": "Car ready?", "profile_id": 0, "login_type": "customer"},
                {"id": 2, "customer_id": 4, "remark": "Tomorrow 5 pm", "profile_id": 5.0,
                 "follow_up": {"date": "2024-05-02"}, "business_name": "Patel Motors"}]})"));
        // A profile_id of 0 is a value in its own right and must not be taken for a missing one.
        QCOMPARE(answer.data->at(0).profileId, std::optional<qint64>(0));
        // The second remark sends 5.0, which the integer field reads as 5.
        QCOMPARE(answer.data->at(1).profileId, std::optional<qint64>(5));
        // follow_up is kept as raw JSON behind an optional. It may be dereferenced here because
        // the second remark sends it; the first does not.
        QCOMPARE(compact(*answer.data->at(1).followUp), QStringLiteral(R"({"date":"2024-05-02"})"));
        QCOMPARE(answer.data->at(1).toString(), compact(answer.data->at(1).toJson()));
        // The second remark sends six keys, and the written row still has 12.
        QCOMPARE(answer.data->at(1).toJson().size(), std::size_t(12));
    }
};

VELKORA_TEST(HistoryActivityRemarksTest)
#include "tst_history_activity_remarks.moc"
