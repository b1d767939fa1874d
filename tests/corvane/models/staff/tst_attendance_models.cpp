// Attendance days and leave requests: strict reading, the two shapes of the attendance report
// and the name filter with its user id matching.
#include "corvane/models/response/attendence_emlpoyee_list_response.h"
#include "corvane/models/response/leave_list_response.h"
#include "model_test_support.h"
#include "support/test_registry.h"

#include <QDate>
#include <QTest>

using namespace corvane;
using model_test::readAt;

namespace {

// Passed in wherever the report code needs today's date, so results do not move with the clock: a
// missing or unusable end date gives the day key 09-03-2026 on whatever day the tests run.
const QDate kToday(2026, 3, 9);

// The report as the server sends it keyed by date: one object per employee, its days under
// "attendance".
const QByteArray kDateKeyedReport = R"({
  "status": 1,
  "data": [
    {"user_id": 31, "name": "Ravi Kumar", "role": "Mechanic",
     "attendance": {
       "04-03-2026": {"status": "Present", "total_work_time": "08 Hr 00 Min"},
       "05-03-2026": {"status": "Present", "is_check_in": 0,
                      "total_work_time": "03 Hr 10 Min", "total_break_time": "00 Hr 20 Min",
                      "check_in_history": [
                        {"check_in_time": "09:30 am", "check_out_time": "12:40 pm",
                         "total_work_hours": "03 Hr 10 Min"},
                        {"check_in_time": "13:00", "check_out_time": "-",
                         "total_work_hours": null}]}}},
    {"user_id": "32", "name": "Sunil Patil", "role": null,
     "attendance": {"05-03-2026": {"attendance": "Present", "is_check_in": 1.0}}},
    {"user_id": 33, "name": "Anil", "attendance": {"05-03-2026": "Absent"}},
    "not an employee",
    {"user_id": 34, "name": "Meena"}
  ]})";

// Names two members and leaves the rest at their defaults, so the filter test works on records
// that carry an id and a name and no attendance.
AttendenceEmlpoyeeListData staffMember(qint64 id, const QString& name) {
    return AttendenceEmlpoyeeListData{.userId = id, .name = name};
}

} // namespace

// Checks two routes into the attendance data. readAt returns the text written at a path, or "fail"
// plus the path of the member that was refused, so strict reading comes down to one string
// comparison. attendanceReportFromAnswer accepts the date-keyed or the plain shape and returns
// records, errors and day details; filterAttendanceReport then works on such records. Qt Test runs
// a slot once for each row of the _data slot that bears its name.
class AttendanceModelsTest : public QObject {
    Q_OBJECT

private slots:
    // Failure rows under data ask for data alone but expect a deeper path, because the error names
    // the exact member: a numeric check_in_time is reported as
    // data[0].check_in_history[0].check_in_time.
    void plainFields_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        // The plain model tells 1.0 from 1 and refuses the decimal form, although the date-keyed
        // report further down accepts the same status.
        QTest::newRow("status 1.0 fails") << QByteArray(R"({"status":1.0})") << "status"
                                          << "fail status";
        QTest::newRow("status text fails") << QByteArray(R"({"status":"1"})") << "status"
                                           << "fail status";
        QTest::newRow("user id text fails")
            << QByteArray(R"({"data":[{"user_id":"31"}]})") << "data"
            << "fail data[0].user_id";
        QTest::newRow("name number fails") << QByteArray(R"({"data":[{"name":7}]})") << "data"
                                           << "fail data[0].name";
        QTest::newRow("check-in time number fails")
            << QByteArray(R"({"data":[{"check_in_history":[{"check_in_time":930}]}]})") << "data"
            << "fail data[0].check_in_history[0].check_in_time";
        QTest::newRow("history object fails")
            << QByteArray(R"({"data":[{"check_in_history":{}}]})") << "data"
            << "fail data[0].check_in_history";
        // The last check-out is "-", which makes the date-keyed report say 1. Here the sent 0
        // comes back, so reading alone derives nothing from the history.
        QTest::newRow("is_check_in as sent")
            << QByteArray(R"({"data":[{"is_check_in":0,"check_in_history":)"
                          R"([{"check_in_time":"09:00","check_out_time":"-"}]}]})")
            << "data[0].is_check_in"
            << "0";
    }

    void plainFields() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<AttendenceEmlpoyeeListResponse>(answer, path), written);
    }

    void dayKey_data() {
        QTest::addColumn<QString>("endDate");
        QTest::addColumn<QString>("key");
        // The dash-separated parts come out in reverse order, year-month-day to day-month-year,
        // which is how the server spells its date keys. A time after the T is dropped, as the next
        // row shows.
        QTest::newRow("iso date") << "2026-03-05"
                                  << "05-03-2026";
        QTest::newRow("iso date and time") << "2026-03-05T18:30:00"
                                           << "05-03-2026";
        // Which part comes first is not checked: a day-first date is reversed as well and ends up
        // year-first, so it no longer matches a date key of the report. Callers have to pass the
        // year first.
        QTest::newRow("day first reversed") << "05-03-2026"
                                            << "2026-03-05";
        QTest::newRow("none") << ""
                              << "09-03-2026";
        // Slashes do not separate parts, so there is nothing to reverse and today's key is used
        // instead of an error.
        QTest::newRow("too few parts") << "2026/03/05"
                                       << "09-03-2026";
    }

    void dayKey() {
        QFETCH(QString, endDate);
        QFETCH(QString, key);
        QCOMPARE(attendanceDayKey(endDate, kToday), key);
    }

    // Five elements go in; three become records and two become errors, so a bad element costs only
    // itself and the others keep their order. The end date 2026-03-05 selects the key 05-03-2026,
    // and the entry for the day before plays no part.
    void dateKeyedShape() {
        const AttendanceReportRecords report = attendanceReportFromAnswer(
            model_test::object(kDateKeyedReport), QStringLiteral("2026-03-05"), kToday);
        QCOMPARE(report.records.size(), 3);
        QCOMPARE(report.errors.size(), 2);
        // The third employee has the text Absent where a day object is expected, so that path runs
        // down to the date key. The fourth element is no object at all and is reported at data[3].
        QVERIFY(report.errors.at(0).startsWith("Error transforming attendance map item: "));
        QVERIFY(report.errors.at(0).contains("data[2].attendance.05-03-2026"));
        QVERIFY(report.errors.at(1).contains("data[3]"));

        const AttendenceEmlpoyeeListData& ravi = report.records.at(0);
        QCOMPARE(ravi.userId, 31);
        QCOMPARE(ravi.date, QStringLiteral("05-03-2026"));
        QCOMPARE(ravi.status, QStringLiteral("Present"));
        // The day before holds 08 Hr 00 Min, which would turn up here if the wrong day were
        // picked.
        QCOMPARE(ravi.totalWorkTime, QStringLiteral("03 Hr 10 Min"));
        // Still checked in: the last check-out is "-", whatever the day says.
        QCOMPARE(ravi.isCheckIn, 1);
        QCOMPARE(ravi.checkInHistory->size(), 2);
        QCOMPARE(ravi.checkInHistory->at(1).checkOutTime, QStringLiteral("-"));
        // A null total_work_hours stays unset and does not become an empty text, unlike the null
        // role of the next record.
        QVERIFY(!ravi.checkInHistory->at(1).totalWorkHours);

        const AttendenceEmlpoyeeListData& sunil = report.records.at(1);
        // In the date-keyed shape an id of the wrong kind falls back to 0 and the record survives;
        // the plain model fails at data[0].user_id for the same kind of value.
        QCOMPARE(sunil.userId, 0); // sent as text
        QCOMPARE(sunil.role, QString());
        QCOMPARE(sunil.status, QStringLiteral("Present")); // from "attendance"
        // No check-in history was sent for this day, so its own is_check_in decides.
        QCOMPARE(sunil.isCheckIn, 1);                      // 1.0 equals 1
        QCOMPARE(sunil.totalBreakTime, QString());

        // An employee without an attendance member still gives a record: empty status, check-in 0,
        // and a history that is set but has no entries.
        const AttendenceEmlpoyeeListData& meena = report.records.at(2);
        QCOMPARE(meena.status, QString());
        QCOMPARE(meena.isCheckIn, 0);
        QVERIFY(meena.checkInHistory && meena.checkInHistory->isEmpty());

        // Keys join user id and day key with an underscore. The expected order is that of the
        // sorted keys, while the records themselves run 31, 0, 34.
        QCOMPARE(report.dayDetails.keys(),
                 QStringList({"0_05-03-2026", "31_05-03-2026", "34_05-03-2026"}));
        // The key list above has to come first: value() gives an empty default for a missing key
        // too, so this line alone would not prove that the entry exists.
        QVERIFY(report.dayDetails.value("34_05-03-2026").empty());
    }

    void reportShapes_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("outcome");
        // The attendance member sets this answer apart from the plain one with status 1.0 below,
        // which fails. An empty map of days is enough, and the employee still counts as a record.
        QTest::newRow("date-keyed with status 1.0")
            << QByteArray(R"({"status":1.0,"data":[{"user_id":5,"name":"A","attendance":{}}]})")
            << "1 records";
        QTest::newRow("plain shape")
            << QByteArray(R"({"status":1,"data":[{"user_id":5,"name":"A","is_check_in":0,)"
                          R"("date":"2026-03-05"},{"user_id":6}]})")
            << "2 records";
        // By value 1.0 equals 1, so the answer is not dropped as empty like status 0, but the
        // strict plain model then refuses the decimal form.
        QTest::newRow("plain shape with status 1.0 fails")
            << QByteArray(R"({"status":1.0,"data":[{"user_id":5}]})") << "fail status";
        // One bad field ends the whole plain read with an exception, where the date-keyed shape
        // collects errors element by element.
        QTest::newRow("plain shape with a bad field fails")
            << QByteArray(R"({"status":1,"data":[{"user_id":5.5}]})") << "fail data[0].user_id";
        QTest::newRow("empty data") << QByteArray(R"({"status":1,"data":[]})") << "0 records";
        QTest::newRow("status 0") << QByteArray(R"({"status":0,"data":[{"user_id":5}]})")
                                  << "0 records";
        // The text "1" is not the number 1 and quietly gives no records; the plain model on its
        // own fails at status for it.
        QTest::newRow("status text")
            << QByteArray(R"({"status":"1","data":[{"user_id":5}]})") << "0 records";
        QTest::newRow("data no list")
            << QByteArray(R"({"status":1,"data":{"user_id":5}})") << "0 records";
    }

    void reportShapes() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, outcome);
        QString actual;
        try {
            const auto report =
                attendanceReportFromAnswer(model_test::object(answer), QString(), kToday);
            actual = QStringLiteral("%1 records").arg(report.records.size());
        } catch (const platform::json::ModelTypeError& error) {
            // Only the typed model error becomes an outcome text. Another kind of exception is not
            // caught here and would fail the test.
            actual = QStringLiteral("fail ") + error.path();
        }
        QCOMPARE(actual, outcome);
    }

    // The sent 0 survives although the last check-out is "-", and no day details are gathered:
    // both the derived check-in state and the details belong to the date-keyed shape.
    void plainShapeKeepsServerCheckIn() {
        const auto report = attendanceReportFromAnswer(
            model_test::object(
                R"({"status":1,"data":[{"user_id":5,"is_check_in":0,)"
                R"("check_in_history":[{"check_in_time":"09:00","check_out_time":"-"}]}]})"),
            QString(), kToday);
        QCOMPARE(report.records.at(0).isCheckIn, 0);
        QVERIFY(report.dayDetails.isEmpty());
    }

    // A record without an id gets the one of the staff member with the same name, letter case and
    // outer blanks aside. The search text may match a part of the name in either case, and an
    // empty one keeps all five records.
    void nameFilterAndIds() {
        QList<AttendenceEmlpoyeeListData> records{
            staffMember(0, QStringLiteral("Sunil Patil")),
            staffMember(31, QStringLiteral("Ravi Kumar")),
            AttendenceEmlpoyeeListData{.name = QStringLiteral(" ravi kumar ")},
            staffMember(0, QStringLiteral("Meena")), staffMember(0, QString())};
        const QList<AttendenceEmlpoyeeListData> staff{
            staffMember(32, QStringLiteral("SUNIL PATIL")),
            staffMember(31, QStringLiteral("Ravi Kumar")), staffMember(0, QStringLiteral("Meena"))};

        const auto all = filterAttendanceReport(records, QString(), staff);
        QCOMPARE(all.size(), 5);
        QCOMPARE(all.at(0).userId, 32);
        QCOMPARE(all.at(2).userId, 31);
        QCOMPARE(all.at(3).userId, 0); // the staff id is 0
        QCOMPARE(all.at(4).userId, 0); // no name to match

        // Finds one record that had id 31 from the start and one that gets it from the staff list,
        // so filtering by name does not skip the id matching.
        const auto ravi = filterAttendanceReport(records, QStringLiteral("RAVI"), staff);
        QCOMPARE(ravi.size(), 2);
        QCOMPARE(ravi.at(0).userId, 31);
        QCOMPARE(ravi.at(1).userId, 31);
    }

    void leaveList_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("user info null")
            << QByteArray(R"({"data":[{"id":4,"user_info":null}]})") << "data[0].user_info"
            << "null";
        QTest::newRow("user info empty")
            << QByteArray(R"({"data":[{"id":4,"user_info":{}}]})") << "data[0].user_info.username"
            << "null";
        // The third number is kept as sent, so a JSON number returns without quotes. The first
        // number has to be text and fails on the very same value.
        QTest::newRow("third phone number kept")
            << QByteArray(R"({"data":[{"profile_info":{"business_phoneno3":9822012345}}]})")
            << "data[0].profile_info.business_phoneno3"
            << "9822012345";
        QTest::newRow("first phone number fails")
            << QByteArray(R"({"data":[{"profile_info":{"business_phoneno":9822012345}}]})")
            << "data"
            << "fail data[0].profile_info.business_phoneno";
        QTest::newRow("start date number fails")
            << QByteArray(R"({"data":[{"start_date":20260305}]})") << "data"
            << "fail data[0].start_date";
        QTest::newRow("id decimal fails") << QByteArray(R"({"data":[{"id":4.0}]})") << "data"
                                          << "fail data[0].id";
        // Members kept as sent may hold a boolean; false has to stay distinct from null.
        QTest::newRow("deleted_at kept")
            << QByteArray(R"({"data":[{"deleted_at":false}]})") << "data[0].deleted_at"
            << "false";
        QTest::newRow("partners") << QByteArray(R"({"data":[{"profile_info":{"partners":)"
                                                R"([{"id":2,"username":"Asha"}]}}]})")
                                  << "data[0].profile_info.partners[0].username"
                                  << R"("Asha")";
        // An answer without a list reads without error, and data is written as null, not as an
        // empty list.
        QTest::newRow("no data") << QByteArray(R"({"status":0,"message":"No leave"})") << "data"
                                 << "null";
    }

    void leaveList() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<LeaveListResponse>(answer, path), written);
    }

    // All twelve keys are written in a fixed order, including those that were not sent, such as
    // created_at and user_info.
    void leaveKeys() {
        const auto leave = LeaveListData::fromJson(model_test::object(
            R"({"id":4,"user_id":31,"start_date":"2026-03-10","end_date":"2026-03-12",)"
            R"("status":"Pending","reason":"Family function","profile_id":8})"));
        QCOMPARE(leave.status, QStringLiteral("Pending"));
        QCOMPARE(model_test::keysOf(leave.toJson()),
                 QStringList({"id", "user_id", "start_date", "end_date", "status", "reason",
                              "profile_id", "created_at", "updated_at", "deleted_at", "user_info",
                              "profile_info"}));
    }
};

// The moc include below has to stay: a Q_OBJECT class defined in a .cpp file gets its meta-object
// code from there, and without it the class does not link.
VELKORA_TEST(AttendanceModelsTest)
#include "tst_attendance_models.moc"
