// Attendance and leave in the stand-in: the day's employee list and the report per date as the
// app reads them, check-in and check-out of oneself (with a position) and of an employee by the
// owner, leave requests filed, decided and deleted by whoever may, and the export links.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "corvane/models/response/attendence_emlpoyee_list_response.h"
#include "corvane/models/response/leave_list_response.h"
#include "standin/staff_endpoints.h"
#include "standin/standin_store.h"

#include <QDate>
#include <QTest>
#include <QUrl>

using platform::json::Json;
using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

struct Attendance : SignedInStandin {
    Attendance() {
        QString error;
        // Seeding comes first because the lookups below read the seeded users out of the store. A
        // failed QVERIFY here would only return from the constructor and let the test go on half
        // set up, so qFatal ends the run instead.
        if (!server.seedJobCards(4, &error))
            qFatal("seeding failed: %s", qPrintable(error));
        standin::StandinStore& store = server.store();
        // The owner's phone is looked up rather than written here, so the sign-in lands on the
        // garage that the seeded employees and sessions belong to.
        signIn(store.row(QStringLiteral("SELECT phone FROM users WHERE login_type = 'garage'"))
                   ->value(QStringLiteral("phone"))
                   .toString());
        owner = store.number(QStringLiteral("SELECT id FROM users WHERE login_type = 'garage'"));
        employee = signedInClient(QString::fromLatin1(standin::kSeededGarageEmployeePhone));
        // The id is read from the store to be compared with the user ids in the answers and sent
        // as user_id or employee_id.
        employeeUser = store.number(QStringLiteral("SELECT id FROM users WHERE phone = ?"),
                                    {QString::fromLatin1(standin::kSeededGarageEmployeePhone)});
    }

    qint64 owner = 0;
    // A member of the derived struct is destroyed before the base, so this client goes away before
    // the base's members, the server among them.
    std::unique_ptr<standintest::StandinClient> employee;
    qint64 employeeUser = 0;

    // The rows of today's employee list as the app reads them.
    QList<corvane::AttendenceEmlpoyeeListData> employeeList(standintest::StandinClient& who) {
        // Parsing goes through the app's own response model, so an answer the app could not read
        // shows up here. An answer without data becomes an empty list.
        const auto answer = corvane::AttendenceEmlpoyeeListResponse::fromJson(
            who.post(QStringLiteral("attendance_employee_list")));
        return answer.data.value_or(QList<corvane::AttendenceEmlpoyeeListData>());
    }
    // Posts for a new list on each call, so a row fetched earlier does not change after a later
    // check-in and has to be fetched again. A user who is not listed gives nullopt.
    std::optional<corvane::AttendenceEmlpoyeeListData> rowOf(standintest::StandinClient& who,
                                                             qint64 user) {
        for (const auto& row : employeeList(who))
            if (row.userId == user)
                return row;
        return std::nullopt;
    }
    // Sends no user_id, which makes the sender the one marked. The same endpoint both opens and
    // closes a session, so the result depends on whether one is open.
    JsonObject markSelf(bool withPosition) {
        JsonObject body;
        if (withPosition) {
            body["latitude"] = 18.5204;
            body["longitude"] = 73.8567;
        }
        return employee->post(QStringLiteral("check_in_check_out"), body);
    }
    // Names the person by user_id and sends no position, unlike a self check-in.
    JsonObject markByOwner(qint64 user) {
        JsonObject body;
        body["user_id"] = user;
        return client->post(QStringLiteral("check_in_check_out"), body);
    }
    // The leave test takes index 0 of this list to be the request filed last.
    QList<corvane::LeaveListData> leaves(standintest::StandinClient& who) {
        return corvane::LeaveListResponse::fromJson(who.post(QStringLiteral("leave_list")))
            .data.value_or(QList<corvane::LeaveListData>());
    }
};

} // namespace

class StandinAttendanceTest : public QObject {
    Q_OBJECT
private slots:
    void employeeListAndReportReadAsTheAppReadsThem() {
        Attendance s;
        const auto rows = s.employeeList(*s.client);
        // The count belongs to the seeded garage, as does the count of report records below; a
        // change to the seeded staff changes both.
        QCOMPARE(rows.size(), 3);
        const auto own = s.rowOf(*s.client, s.employeeUser);
        QVERIFY(own);
        QCOMPARE(own->name, u"Ramesh Kumar"_qs);
        QCOMPARE(own->role, u"Mechanic"_qs);
        QCOMPARE(own->status, u"Absent"_qs);
        QCOMPARE(own->isCheckIn, 0);
        const QDate today = s.clock.now().date();
        // Rows write dates day first while requests take ISO dates: 4 March 2027 is 04-03-2027 in
        // a row and 2027-03-04 in a body.
        QCOMPARE(own->date, today.toString(u"dd-MM-yyyy"_qs));

        // A week ending yesterday: one key per day, the seeded sessions read into rows.
        const QDate end = today.addDays(-1);
        JsonObject body;
        // Both ends count, so going back six days gives seven: a week ending on the 10th starts on
        // the 4th. The attendance object must then hold seven keys.
        body["start_date"] = end.addDays(-6).toString(Qt::ISODate).toStdString();
        body["end_date"] = end.toString(Qt::ISODate).toStdString();
        const JsonObject answer = s.client->post(QStringLiteral("attendance_report"), body);
        QCOMPARE(intAt(answer, "status"), 1);
        const auto& first = answer.at("data").as_array().at(0).as_object();
        QCOMPARE(first.at("attendance").as_object().size(), std::size_t(7));
        // Picks a single day, the last of the week, out of the answer, which leaves one record per
        // employee, all with that date.
        const corvane::AttendanceReportRecords report =
            corvane::attendanceReportFromAnswer(answer, end.toString(Qt::ISODate), today);
        QCOMPARE(report.errors, QStringList());
        QCOMPARE(report.records.size(), 3);
        // Seeded sessions need not cover everybody on that day, so the test counts records with a
        // history and asks for at least one.
        int withSessions = 0;
        for (const auto& record : report.records) {
            QCOMPARE(record.date, end.toString(u"dd-MM-yyyy"_qs));
            if (!record.checkInHistory->isEmpty())
                ++withSessions;
        }
        QVERIFY(withSessions > 0);

        // The employee filter and an employee's own view: one row.
        JsonObject filtered;
        // No dates are sent here, so this also shows that the report answers without a range.
        filtered["employee_id"] = s.employeeUser;
        QCOMPARE(s.client->post(QStringLiteral("attendance_report"), filtered)
                     .at("data")
                     .as_array()
                     .size(),
                 std::size_t(1));
        // The employee sends no filter at all, yet gets one row: the narrowing follows from who is
        // signed in.
        const JsonObject ownReport = s.employee->post(QStringLiteral("attendance_report"));
        QCOMPARE(ownReport.at("data").as_array().size(), std::size_t(1));
        QCOMPARE(intAt(ownReport.at("data").as_array().at(0).as_object(), "user_id"),
                 s.employeeUser);
    }

    void checkInAndOut() {
        Attendance s;
        // Oneself without a position: refused, nothing opened.
        const JsonObject refused = s.markSelf(false);
        QCOMPARE(intAt(refused, "status"), 0);
        // Read back through the list, since the refusal alone would not prove that no session was
        // opened.
        QCOMPARE(s.rowOf(*s.employee, s.employeeUser)->isCheckIn, 0);

        // The message is compared because status 1 would not tell a check-in from a check-out.
        QCOMPARE(textAt(s.markSelf(true), "message"), u"Checked in successfully"_qs);
        auto own = s.rowOf(*s.employee, s.employeeUser);
        QCOMPARE(own->isCheckIn, 1);
        QCOMPARE(own->status, u"Present"_qs);
        QCOMPARE(own->checkInHistory->size(), 1);
        // A dash stands for the check-out time as long as the session is open; the check after the
        // owner's mark relies on it being replaced.
        QCOMPARE(own->checkInHistory->at(0).checkOutTime, u"-"_qs);

        // The owner closes the employee's session by its user id.
        QCOMPARE(textAt(s.markByOwner(s.employeeUser), "message"), u"Checked out successfully"_qs);
        own = s.rowOf(*s.client, s.employeeUser);
        QCOMPARE(own->isCheckIn, 0);
        QVERIFY(own->checkInHistory->at(0).checkOutTime != u"-"_qs);

        // Unknown employees, and an owner checking itself in, are refused.
        QCOMPARE(intAt(s.markByOwner(999999), "status"), 0);
        // The owner's id does exist, so this is a different refusal from the unknown id above.
        QCOMPARE(intAt(s.markByOwner(s.owner), "status"), 0);
        // The position is included so that the refusal cannot be put down to a missing one, as it
        // was for the employee at the start.
        JsonObject position;
        position["latitude"] = 18.5;
        position["longitude"] = 73.8;
        QCOMPARE(intAt(s.client->post(QStringLiteral("check_in_check_out"), position), "status"),
                 0);
        // An employee cannot mark somebody else.
        JsonObject other;
        other["user_id"] = s.employeeUser;
        QCOMPARE(intAt(s.employee->post(QStringLiteral("check_in_check_out"), other), "status"), 0);
    }

    // Checked in a minute before midnight: a minute after it, the day's list is the new day's,
    // with nobody in yet, and the report of the day before keeps the session.
    void theDayTurnsAtMidnight() {
        Attendance s;
        // Kept before the clock is moved, because the checks after midnight need the old date and
        // the clock no longer gives it.
        const QDate day = s.clock.now().date();
        s.clock.setDateTime(QDateTime(day, QTime(23, 59)));
        QCOMPARE(textAt(s.markSelf(true), "message"), u"Checked in successfully"_qs);
        auto own = s.rowOf(*s.employee, s.employeeUser);
        QCOMPARE(own->date, day.toString(u"dd-MM-yyyy"_qs));
        QCOMPARE(own->isCheckIn, 1);

        // The step is in milliseconds: 120000 is two minutes, which takes 23:59 to 00:01 of the
        // next day.
        s.clock.advance(2 * 60 * 1000);
        own = s.rowOf(*s.employee, s.employeeUser);
        QCOMPARE(own->date, day.addDays(1).toString(u"dd-MM-yyyy"_qs));
        // The session was never closed, yet it does not carry over into the new day's list.
        QCOMPARE(own->isCheckIn, 0);
        QCOMPARE(own->status, u"Absent"_qs);
        QVERIFY(own->checkInHistory->isEmpty());

        JsonObject before;
        // The same date at both ends asks for that one day.
        before["start_date"] = day.toString(Qt::ISODate).toStdString();
        before["end_date"] = day.toString(Qt::ISODate).toStdString();
        const JsonObject answer = s.employee->post(QStringLiteral("attendance_report"), before);
        // The last argument is the current day, by now the day after the one reported.
        const corvane::AttendanceReportRecords report = corvane::attendanceReportFromAnswer(
            answer, day.toString(Qt::ISODate), s.clock.now().date());
        QCOMPARE(report.errors, QStringList());
        QCOMPARE(report.records.size(), 1);
        QCOMPARE(report.records.at(0).checkInHistory->size(), 1);
        // Times are given in twelve-hour form, so the 23:59 set on the clock reads as 11:59 PM.
        QCOMPARE(report.records.at(0).checkInHistory->at(0).checkInTime, u"11:59 PM"_qs);
    }

    void leaveRequests() {
        Attendance s;
        // The seed brings leave requests of its own, so later counts are measured against this
        // one.
        const qsizetype seeded = s.leaves(*s.client).size();
        QVERIFY(seeded > 0);

        // The owner files for the employee; the employee sees only its own requests.
        JsonObject add;
        add["start_date"] = "2027-01-04";
        add["end_date"] = "2027-01-05";
        add["reason"] = "  Wedding ";
        add["user_id"] = s.employeeUser;
        QCOMPARE(intAt(s.client->post(QStringLiteral("leave_add"), add), "status"), 1);
        const auto all = s.leaves(*s.client);
        QCOMPARE(all.size(), seeded + 1);
        // A copy, because its id is needed after further lists have been fetched.
        const corvane::LeaveListData filed = all.at(0);
        QCOMPARE(filed.status, u"Pending"_qs);
        QCOMPARE(filed.userId, s.employeeUser);
        QCOMPARE(filed.userInfo->username, u"Ramesh Kumar"_qs);
        for (const auto& leave : s.leaves(*s.employee))
            QCOMPARE(leave.userId, s.employeeUser);

        // Refusals: an end before the start, no reason, an owner without an employee.
        JsonObject backwards = add;
        backwards["end_date"] = "2027-01-01";
        QCOMPARE(intAt(s.client->post(QStringLiteral("leave_add"), backwards), "status"), 0);
        JsonObject noReason = add;
        // A reason made only of blanks counts as none.
        noReason["reason"] = " ";
        QCOMPARE(intAt(s.client->post(QStringLiteral("leave_add"), noReason), "status"), 0);
        JsonObject nobody = add;
        // The same body is accepted from the employee further down, where a missing user_id means
        // the sender.
        nobody.erase("user_id");
        QCOMPARE(intAt(s.client->post(QStringLiteral("leave_add"), nobody), "status"), 0);

        // Only the owner decides; only a pending own request may the employee delete.
        JsonObject decide;
        decide["leave_id"] = QString::number(*filed.id).toStdString();
        decide["status"] = "Approved";
        // Tried while the request is still pending, so the refusal is due to who asks and not to
        // an earlier decision.
        QCOMPARE(intAt(s.employee->post(QStringLiteral("leave_status_update"), decide), "status"),
                 0);
        QCOMPARE(intAt(s.client->post(QStringLiteral("leave_status_update"), decide), "status"), 1);
        QCOMPARE(s.leaves(*s.client).at(0).status, u"Approved"_qs);
        JsonObject remove;
        remove["leave_id"] = QString::number(*filed.id).toStdString();
        // The request is the employee's own but approved by now, which is what blocks the
        // deletion.
        QCOMPARE(intAt(s.employee->post(QStringLiteral("leave_delete"), remove), "status"), 0);

        JsonObject own = add;
        own.erase("user_id");
        QCOMPARE(intAt(s.employee->post(QStringLiteral("leave_add"), own), "status"), 1);
        const qint64 ownId = *s.leaves(*s.employee).at(0).id;
        remove["leave_id"] = QString::number(ownId).toStdString();
        QCOMPARE(intAt(s.employee->post(QStringLiteral("leave_delete"), remove), "status"), 1);
        // The seeded requests plus the approved one remain: two were added and one was deleted.
        QCOMPARE(s.leaves(*s.client).size(), seeded + 1);
    }

    void exportLinks_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("format");
        // The first bytes are enough to tell the kind of file: a PDF opens with %PDF, and a
        // spreadsheet in the zipped format opens with PK, the mark of a ZIP archive.
        QTest::addColumn<QByteArray>("starts");
        QTest::newRow("pdf") << "attendance_report_export"
                             << "pdf" << QByteArray("%PDF");
        QTest::newRow("spreadsheet") << "attendance_report_export"
                                     << "excel" << QByteArray("PK");
        QTest::newRow("one employee") << "attendance_report_single_export"
                                      << "pdf" << QByteArray("%PDF");
    }
    void exportLinks() {
        QFETCH(QString, endpoint);
        QFETCH(QString, format);
        QFETCH(QByteArray, starts);
        Attendance s;
        // The token travels in the query string, where a raw plus sign or ampersand would change
        // its meaning, so it is percent-encoded.
        const QString token = QString::fromLatin1(QUrl::toPercentEncoding(s.client->token));
        int status = 0;
        // One arg() call with all five values fills the markers in a single pass. Chained calls
        // would take a sequence such as %2F in the encoded token for marker %2. That marker stands
        // twice, so start and end are the same day.
        const QByteArray file =
            s.client->get(QStringLiteral("/api/%1?start_date=%2&end_date=%2&employee_id=%3"
                                         "&userToken=%4&format=%5")
                              .arg(endpoint, s.clock.now().date().toString(Qt::ISODate),
                                   QString::number(s.employeeUser), token, format),
                          &status);
        QCOMPARE(status, 200);
        // On failure the first 40 bytes are printed, enough to read an error text sent in place of
        // a file.
        QVERIFY2(file.startsWith(starts), file.left(40).constData());

        // The same endpoint without a token must answer with the refusal text instead of a file.
        const QByteArray refused =
            s.client->get(QStringLiteral("/api/%1?format=%2").arg(endpoint, format), &status);
        QVERIFY(refused.contains("User Not Authorized"));
    }
};

VELKORA_TEST(StandinAttendanceTest)
#include "tst_standin_attendance.moc"
