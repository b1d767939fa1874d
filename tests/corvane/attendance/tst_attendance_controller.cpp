// The attendance controller against the API double with a fake clock: when a report is sent,
// how the per-date and flat answers become rows, the device search, the range presets, the time
// helpers, the live work time, marking (body, toasts, busy state, the reload after success),
// leave requests and the report export.
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include "attendance_fixture.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/host_channels.h"

#include <QDir>
#include <QTest>

using attendancetest::answer;
using attendancetest::at;
using attendancetest::datedRow;
using attendancetest::dayEntry;
using attendancetest::Fixture;
using attendancetest::flatRow;
using attendancetest::kEmployees;
using attendancetest::kLeaves;
using attendancetest::kMark;
using attendancetest::kReport;
using attendancetest::namesOf;
using attendancetest::session;
using corvane::AttendanceController;
using corvane::AttendanceReportQuery;
using platform::json::JsonArray;
using platform::json::JsonObject;
using testsupport::FakeAnswer;

namespace {

// Stored as the access token in the export tests, which then check that neither the captured log
// lines nor the failure toast contain this text.
const QString kToken = QStringLiteral("attendance-secret-token-5");

} // namespace

// Each slot with a matching _data slot runs once per row of that table. Controllers come in two
// kinds: Fixture::bare() sends nothing until a test calls it, while Fixture::registered() loads
// the employee list and the report by itself. Requests go to the server double in f->env, and time
// moves only when a test sets or advances the fake clock, so waits and limits can be checked to
// the millisecond.
class AttendanceControllerTest : public QObject {
    Q_OBJECT
private:
    // Owns the whole environment of the running test. Qt Test calls init() and cleanup() around
    // each data row as well, so request counts, stored answers and the clock start afresh for each
    // row.
    std::unique_ptr<Fixture> f;

private slots:
    void init() { f = std::make_unique<Fixture>(); }
    // Runs even when a QCOMPARE fails, since a failed check returns early from the test and would
    // skip any tidying written at its end.
    void cleanup() {
        // The page builder is static state that outlives the fixture, and exportByFormatAndMode
        // installs one that refers to a local list. Leaving it in place would let a later test
        // call into a dead reference.
        corvane::CardActionHelper::setPdfViewerPageBuilder({});
        f.reset();
    }

    // ---- When a report is sent ----

    void freshnessWindow_data() {
        // Each row makes a first fetch without filters, waits, then fetches again; "sent" says
        // whether the second fetch reaches the server.
        QTest::addColumn<bool>("force");
        // The word "range" in this column is a marker: the test body turns it into a one-day date
        // range instead of a search text.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<bool>("rowsShown");
        QTest::addColumn<int>("secondsLater");
        QTest::addColumn<bool>("sent");
        // Rows count as fresh for less than 30 seconds. At 29 s the second fetch is answered from
        // the rows already shown; at 30 s exactly it goes out again.
        QTest::newRow("within 29 s") << false << ""
                                     << "" << true << 29 << false;
        QTest::newRow("after 30 s") << false << ""
                                    << "" << true << 30 << true;
        QTest::newRow("forced") << true << ""
                                << "" << true << 1 << true;
        // A search text or a named employee skips the freshness check, so one second after the
        // first fetch the request is still sent.
        QTest::newRow("a search") << false << "asha"
                                  << "" << true << 1 << true;
        // "all" also forces a request, although it adds no employee_id to the body.
        QTest::newRow("employee all") << false << ""
                                      << "all" << true << 1 << true;
        // An empty first answer leaves nothing worth keeping, so the window does not apply and the
        // second fetch goes out after one second.
        QTest::newRow("no rows shown") << false << ""
                                       << "" << false << 1 << true;
        // Rows are fresh for their own range only.
        QTest::newRow("another range") << false << "range"
                                       << "" << true << 1 << true;
    }
    void freshnessWindow() {
        QFETCH(bool, force);
        QFETCH(QString, search);
        QFETCH(QString, employee);
        QFETCH(bool, rowsShown);
        QFETCH(int, secondsLater);
        QFETCH(bool, sent);
        f->env.answer(kReport, rowsShown ? attendancetest::threeRows() : answer({}));
        const auto c = Fixture::bare();
        testsupport::runTask(c->fetchReportData({}));
        QCOMPARE(f->requests(kReport), 1);
        // The clock counts in milliseconds, so 29 seconds becomes 29000.
        f->env.clock.advance(secondsLater * 1000);
        AttendanceReportQuery query;
        query.force = force;
        // The first fetch carried no dates, so asking for 29 February is another range and its
        // rows are not fresh, even one second later.
        if (search == u"range") {
            query.startDate = u"2024-02-29"_qs;
            query.endDate = u"2024-02-29"_qs;
        } else if (!search.isEmpty()) {
            query.search = search;
        }
        if (!employee.isEmpty())
            query.employeeId = employee;
        testsupport::runTask(c->fetchReportData(query));
        // The count includes the first fetch: 2 means the second was sent, 1 means it was held
        // back.
        QCOMPARE(f->requests(kReport), sent ? 2 : 1);
        if (!employee.isEmpty())
            QVERIFY(
                !hometest::keysOf(f->env.requestsTo(kReport).last()).contains(u"employee_id"_qs));
        // The search text stays on the device: it triggers the request but is never part of the
        // report body, not even in the "a search" row.
        QVERIFY(!hometest::keysOf(f->env.requestsTo(kReport).last()).contains(u"search"_qs));
    }

    // Dates and the employee id travel as text, and the search text set on the query is absent
    // from the body.
    void requestCarriesTheRangeAndTheEmployee() {
        const auto c = Fixture::bare();
        AttendanceReportQuery query;
        query.startDate = u"2026-03-09"_qs;
        query.endDate = u"2026-03-15"_qs;
        query.employeeId = u"7"_qs;
        query.search = u"asha"_qs;
        testsupport::runTask(c->fetchReportData(query));
        QCOMPARE(
            hometest::jsonText(hometest::bodyOf(f->env.requestsTo(kReport).last())),
            QByteArray(R"({"start_date":"2026-03-09","end_date":"2026-03-15","employee_id":"7"})"));
    }

    // ---- How answers become rows ----

    void transform_data() {
        // The first five expectations describe the rows in reportList, mapKeys the keys of
        // attendanceMap, and loggedErrors the number of items that could not be transformed.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("endDate");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QList<qint64>>("userIds");
        QTest::addColumn<QList<qint64>>("checkedIn");
        QTest::addColumn<QStringList>("mapKeys");
        QTest::addColumn<int>("loggedErrors");

        // The end date 2026-03-15 is rewritten as 15-03-2026 and looked up among the keys of the
        // answer. The key here has a weekday in front, so it must be found by containment, not
        // equality. The entry of the 14th is passed over, which gives "Present" and not "Absent".
        // Its session is closed, so the checked-in value is 0.
        JsonObject march;
        march["14-03-2026"] = dayEntry("Absent");
        march["Sunday 15-03-2026"] = dayEntry("Present", {session("09:00 AM", "05:00 PM")});
        QTest::newRow("ISO end date, key holding it among others")
            << answer({datedRow(7, "Asha", march)}) << "2026-03-15" << QStringList{"Asha"}
            << QStringList{"Present"} << QList<qint64>{7} << QList<qint64>{0}
            << QStringList{"7_15-03-2026"} << 0;

        // The fixture's clock starts on 1 March 2024, so a query without an end date picks the
        // entry 01-03-2024.
        JsonObject today;
        today["01-03-2024"] = dayEntry("Half Day");
        QTest::newRow("no end date: today")
            << answer({datedRow(7, "Asha", today)}) << "" << QStringList{"Asha"}
            << QStringList{"Half Day"} << QList<qint64>{7} << QList<qint64>{0}
            << QStringList{"7_01-03-2024"} << 0;
        // An end date that cannot be read is treated like a missing one and does not empty the
        // list.
        QTest::newRow("unparsable end date: today")
            << answer({datedRow(7, "Asha", today)}) << "someday" << QStringList{"Asha"}
            << QStringList{"Half Day"} << QList<qint64>{7} << QList<qint64>{0}
            << QStringList{"7_01-03-2024"} << 0;

        // The employee still gets a row and a map entry for the wanted day when the answer has
        // nothing for it; the status is then empty. The entry of 28 February must not be used in
        // its place.
        JsonObject other;
        other["28-02-2024"] = dayEntry("Present");
        QTest::newRow("a day without entry")
            << answer({datedRow(7, "Asha", other)}) << "" << QStringList{"Asha"} << QStringList{""}
            << QList<qint64>{7} << QList<qint64>{0} << QStringList{"7_01-03-2024"} << 0;

        // An id sent as text is not read as a number, so the map key begins with 0. The row gets
        // its id 7 from the employee list, by a name match that ignores case and outer spaces: "
        // ASHA " finds "asha". The shown name keeps its spaces.
        QTest::newRow("user id as text, filled in by name")
            << answer({datedRow(hometest::str("7"), " ASHA ", today)}) << ""
            << QStringList{" ASHA "} << QStringList{"Half Day"} << QList<qint64>{7}
            << QList<qint64>{0} << QStringList{"0_01-03-2024"} << 0;

        // With no check-in flag in the day entry, the last session decides. It has "-" as its
        // check-out, so the employee counts as checked in and isCheckIn becomes 1.
        JsonObject open;
        JsonObject openDay =
            dayEntry("Present", {session("09:00 AM", "12:00 PM"), session("01:00 PM", "-")});
        open["01-03-2024"] = openDay;
        QTest::newRow("no is_check_in, last session open")
            << answer({datedRow(9, "Ravi", open)}) << "" << QStringList{"Ravi"}
            << QStringList{"Present"} << QList<qint64>{9} << QList<qint64>{1}
            << QStringList{"9_01-03-2024"} << 0;

        // The history holds a text where an object is expected. That costs Ravi his row and his
        // map entry and logs one error, while Meena, later in the same answer, is still read.
        JsonObject broken;
        JsonObject brokenDay = dayEntry("Present");
        brokenDay["check_in_history"] = JsonArray{"09:00"};
        broken["01-03-2024"] = brokenDay;
        QTest::newRow("a history element that is no object is skipped")
            << answer({datedRow(9, "Ravi", broken), datedRow(10, "Meena", today)}) << ""
            << QStringList{"Meena"} << QStringList{"Half Day"} << QList<qint64>{10}
            << QList<qint64>{0} << QStringList{"10_01-03-2024"} << 1;

        // Flat rows carry the day's values directly, so there is no date to look up and
        // attendanceMap stays empty.
        QTest::newRow("flat shape")
            << answer({flatRow(7, "Asha"), flatRow(9, "Ravi", {session("09:00 AM", "-")}, 1)}) << ""
            << QStringList{"Asha", "Ravi"} << QStringList{"Absent", "Present"}
            << QList<qint64>{7, 9} << QList<qint64>{0, 1} << QStringList{} << 0;

        // A status of 0 gives an empty list even though the answer contains a row, and it is not
        // logged as an error.
        QTest::newRow("status 0") << answer({flatRow(7, "Asha")}, 0) << "" << QStringList{}
                                  << QStringList{} << QList<qint64>{} << QList<qint64>{}
                                  << QStringList{} << 0;
    }
    void transform() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, endDate);
        QFETCH(QStringList, names);
        QFETCH(QStringList, statuses);
        QFETCH(QList<qint64>, userIds);
        QFETCH(QList<qint64>, checkedIn);
        QFETCH(QStringList, mapKeys);
        QFETCH(int, loggedErrors);
        // The lower-case name here is what the row with the text id is matched against. The
        // employee list must be fetched before the report, or that row would find no id.
        f->env.answer(kEmployees, answer({flatRow(7, "asha")}));
        f->env.answer(kReport, reply);
        // Created before the fetches so that errors logged while the answer is transformed are
        // captured.
        testsupport::LogCapture capture;
        const auto c = Fixture::bare();
        testsupport::runTask(c->fetchEmployeeList());
        AttendanceReportQuery query;
        if (!endDate.isEmpty())
            query.endDate = endDate;
        testsupport::runTask(c->fetchReportData(query));

        const auto rows = c->reportList.get();
        // Comparing the names first also checks the number of rows. A mismatch ends the test here,
        // before the loop reads the expected lists by index.
        QCOMPARE(namesOf(rows), names);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // A missing status and an empty one compare as equal here.
            QCOMPARE(rows.at(i).status.value_or(QString()), statuses.at(i));
            // -1 stands for a missing value, so an absent id or flag cannot pass for the valid
            // value 0.
            QCOMPARE(rows.at(i).userId.value_or(-1), userIds.at(i));
            QCOMPARE(rows.at(i).isCheckIn.value_or(-1), checkedIn.at(i));
        }
        QCOMPARE(c->attendanceMap.get().keys(), mapKeys);
        QCOMPARE(capture.withStart(u"Error transforming attendance map item: "_qs).size(),
                 loggedErrors);
        QVERIFY(c->hasLoaded.get());
        QVERIFY(!c->isLoading.get());
    }

    // The test starts from three shown rows, and a second, forced fetch then fails in one of two
    // ways.
    void otherAnswersKeepOrEmptyTheRows_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("rowsAfter");
        QTest::addColumn<int>("logged");
        // An HTTP error leaves the three rows in place and logs nothing, while a lost connection
        // clears them and logs one error. In both cases loading ends and hasLoaded stays true.
        QTest::newRow("HTTP 500 keeps") << 500 << false << 3 << 0;
        QTest::newRow("no connection empties, logged") << 200 << true << 0 << 1;
    }
    void otherAnswersKeepOrEmptyTheRows() {
        QFETCH(int, httpStatus);
        QFETCH(bool, offline);
        QFETCH(int, rowsAfter);
        QFETCH(int, logged);
        f->env.answer(kReport, attendancetest::threeRows());
        const auto c = Fixture::bare();
        testsupport::runTask(c->fetchReportData({}));
        QCOMPARE(c->reportList.size(), 3);
        f->env.answer(kReport, answer({}), httpStatus);
        f->env.fakes.connectivity->setOnline(!offline);
        testsupport::LogCapture capture;
        // The clock has not moved since the first fetch, so without force the three rows would
        // still be fresh and the failing answer would never be asked for.
        AttendanceReportQuery forced;
        forced.force = true;
        testsupport::runTask(c->fetchReportData(forced));
        QCOMPARE(c->reportList.size(), rowsAfter);
        QCOMPARE(capture.withStart(u"Error fetching attendance report: "_qs).size(), logged);
        QVERIFY(c->hasLoaded.get());
        QVERIFY(!c->isLoading.get());
    }

    // ---- Search on the device ----

    void searchFiltersAndClearingShowsEveryRowAgain() {
        f->env.answer(kReport, attendancetest::threeRows());
        const auto c = Fixture::bare();
        testsupport::runTask(c->fetchReportData({}));
        QCOMPARE(c->reportList.size(), 3);

        // Two inputs in quick succession must lead to one request. The query text is stored at
        // once; filtering waits until 500 ms have passed since the last input.
        c->updateSearch(u"AS"_qs);
        c->updateSearch(u"ASHA"_qs); // restarts the wait
        QCOMPARE(c->searchQuery.get(), u"ASHA"_qs);
        // One millisecond short of the wait. The round trip gives a request sent too early time to
        // reach the server, so the unchanged count means something.
        f->env.clock.advance(499);
        QVERIFY(f->env.server.roundTrip());
        QCOMPARE(f->requests(kReport), 1);
        f->env.clock.advance(1);
        // The request is sent from a timer and not from a task the test holds, so the test waits
        // for it to arrive and then polls until the rows are filtered. "ASHA" matches "Asha Rao"
        // and "asha kulkarni" whatever their case, and drops "Ravi Teja".
        QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kReport, 2));
        QTRY_COMPARE(namesOf(c->reportList.get()), (QStringList{"Asha Rao", "asha kulkarni"}));
        QVERIFY(!c->isLoading.get()); // silent

        // Clearing waits the same 500 ms but then restores the rows from those already on the
        // device. The direct comparison works because no answer has to arrive, and the count of
        // requests stays at 2.
        c->updateSearch(QString());
        f->env.clock.advance(500);
        QCOMPARE(namesOf(c->reportList.get()),
                 (QStringList{"Asha Rao", "asha kulkarni", "Ravi Teja"}));
        QVERIFY(f->env.server.roundTrip());
        QCOMPARE(f->requests(kReport), 2);
    }

    // ---- Range presets ----

    void presets_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        // The day before 1 March 2024 is 29 February, because 2024 is a leap year.
        QTest::newRow("yesterday on the 1st")
            << QDate(2024, 3, 1) << "Yesterday" << QDate(2024, 2, 29) << QDate(2024, 2, 29);
        // Going back a month from January must also change the year: 15 January 2025 gives 1 to 31
        // December 2024.
        QTest::newRow("last month in January")
            << QDate(2025, 1, 15) << "Last Month" << QDate(2024, 12, 1) << QDate(2024, 12, 31);
        // The range runs to the last day of the month and not to today: on 10 February it already
        // ends on the 29th.
        QTest::newRow("this month, leap February")
            << QDate(2024, 2, 10) << "This Month" << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        // Today counts as one of the days, so the start lies six days back: 24 to 29 February are
        // six days and 1 March is the seventh.
        QTest::newRow("last 7 days")
            << QDate(2024, 3, 1) << "Last 7 Days" << QDate(2024, 2, 24) << QDate(2024, 3, 1);
        // Counted the same way, the start lies 29 days back: the 29 days of February plus 1 March
        // make 30.
        QTest::newRow("last 30 days")
            << QDate(2024, 3, 1) << "Last 30 Days" << QDate(2024, 2, 1) << QDate(2024, 3, 1);
        QTest::newRow("today") << QDate(2024, 3, 1) << "Today" << QDate(2024, 3, 1)
                               << QDate(2024, 3, 1);
        QTest::newRow("custom range")
            << QDate(2024, 3, 1) << "Custom Range" << QDate(2023, 12, 30) << QDate(2024, 1, 2);
    }
    void presets() {
        QFETCH(QDate, today);
        QFETCH(QString, preset);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        // The presets take today from the fake clock, so the date is set before the controller is
        // created and asked for a range.
        f->env.clock.setDateTime(QDateTime(today, QTime(10, 0)));
        const auto c = Fixture::bare();
        // A name that matches no preset falls through to the custom range, where the expected
        // dates double as the input.
        if (preset == u"Yesterday")
            c->setPresetYesterday();
        else if (preset == u"Last Month")
            c->setPresetLastMonth();
        else if (preset == u"This Month")
            c->setPresetThisMonth();
        else if (preset == u"Last 7 Days")
            c->setPresetLast7Days();
        else if (preset == u"Last 30 Days")
            c->setPresetLast30Days();
        else if (preset == u"Today")
            c->setPresetToday();
        else
            c->setCustomRange(start, end);
        QCOMPARE(c->startDate.get(), std::optional<QDate>(start));
        QCOMPARE(c->endDate.get(), std::optional<QDate>(end));
        QCOMPARE(c->selectedPreset.get(), preset);
        // Gives a request that was sent by mistake time to arrive before the count is checked.
        QVERIFY(f->env.server.roundTrip());
        QCOMPARE(f->env.server.requests().size(), 0); // presets load nothing
    }

    // Without a range any date passes. With one, both end days count in full: 3 March is inside up
    // to 23:59:59, and 4 March at 00:00:00 is outside.
    void dateRangeEdges() {
        const auto c = Fixture::bare();
        QVERIFY(c->isDateInRange(QDateTime(QDate(1990, 1, 1), QTime(0, 0))));
        c->setCustomRange(QDate(2024, 3, 1), QDate(2024, 3, 3));
        QVERIFY(c->isDateInRange(QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0))));
        QVERIFY(c->isDateInRange(QDateTime(QDate(2024, 3, 3), QTime(23, 59, 59))));
        QVERIFY(!c->isDateInRange(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59))));
        QVERIFY(!c->isDateInRange(QDateTime(QDate(2024, 3, 4), QTime(0, 0, 0))));
    }

    void clearingTheRangeReloads() {
        const auto c = Fixture::bare();
        // Setting a preset changes state only; applyDateFilter is the call that sends the range,
        // starting on 24 February for a clock at 1 March.
        c->setPresetLast7Days();
        testsupport::runTask(c->applyDateFilter());
        QCOMPARE(hometest::textOf(f->env.requestsTo(kReport).last(), "start_date"),
                 u"2024-02-24"_qs);
        // Clearing resets the preset name and both dates and reloads by itself, so the last
        // request no longer has a start_date.
        testsupport::runTask(c->clearDateFilter());
        QCOMPARE(c->selectedPreset.get(), QString());
        QVERIFY(!c->startDate.get());
        QVERIFY(!hometest::keysOf(f->env.requestsTo(kReport).last()).contains(u"start_date"_qs));
        // "all" keeps its display name in the controller but is left out of the request, while a
        // real id such as 9 is sent as employee_id.
        testsupport::runTask(c->selectEmployee(u"all"_qs, u"All Employees"_qs));
        QCOMPARE(c->selectedEmployeeName.get(), u"All Employees"_qs);
        QVERIFY(!hometest::keysOf(f->env.requestsTo(kReport).last()).contains(u"employee_id"_qs));
        testsupport::runTask(c->selectEmployee(u"9"_qs, u"Ravi"_qs));
        QCOMPARE(hometest::textOf(f->env.requestsTo(kReport).last(), "employee_id"), u"9"_qs);
    }

    // ---- Time helpers (now is 1 March 2024, 13:30) ----

    void parseTime_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        // Hour 12 is the special case of the 12-hour clock: 12 AM becomes hour 0 and 12 PM stays
        // 12, while other PM hours gain 12, as 01:05 PM becomes 13:05. The marker is read in any
        // letter case.
        QTest::newRow("12:15 AM") << "12:15 AM" << at(0, 15);
        QTest::newRow("12:15 pm") << "12:15 pm" << at(12, 15);
        QTest::newRow("09:30 Am") << "09:30 Am" << at(9, 30);
        QTest::newRow("01:05 PM") << "01:05 PM" << at(13, 5);
        QTest::newRow("seconds") << "14:05:09" << at(14, 5, 9);
        // Text without a colon is not taken for a time and gives the current time, 13:30; the same
        // goes for empty text.
        QTest::newRow("no colon") << "0930" << at(13, 30);
        QTest::newRow("empty") << "" << at(13, 30);
        // Here the colon is present, so the text is still split: the unreadable hour becomes 0 and
        // the minutes are kept, giving 00:10.
        QTest::newRow("unreadable hour") << "xx:10" << at(0, 10);
    }
    void parseTime() {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        // parseTime is static and needs no controller, yet it takes the day and the fallback time
        // from the fake clock, which must be set first.
        f->env.clock.setDateTime(at(13, 30));
        QCOMPARE(AttendanceController::parseTime(text), expected);
    }

    void formatTimeShort_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("expected");
        // Hours after 12 lose 12, so 13:05 becomes 01:05 PM. Hour 0 is shown as 12 AM, so 00:40
        // becomes 12:40 AM.
        QTest::newRow("13:05") << "13:05" << true << "01:05 PM";
        QTest::newRow("00:40") << "00:40" << true << "12:40 AM";
        // Text that already carries a marker comes back as it is, with no second conversion.
        QTest::newRow("12:00 PM") << "12:00 PM" << true << "12:00 PM";
        QTest::newRow("dash") << "-" << true << "-";
        // A missing value gives the same "-" as a dash in the input.
        QTest::newRow("none") << "" << false << "-";
    }
    void formatTimeShort() {
        QFETCH(QString, text);
        QFETCH(bool, given);
        QFETCH(QString, expected);
        QCOMPARE(AttendanceController::formatTimeShort(given ? std::optional(text) : std::nullopt),
                 expected);
    }

    void durations_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("expected");
        // An open session is measured up to now: from 09:00 to 13:30 is 4 hours 30 minutes, which
        // is under the eight hours of a full day.
        QTest::newRow("open session at 13:30") << "09:00 AM"
                                               << "-"
                                               << "Duration: 04 Hr 30 Min • Half Day";
        // The limit is inclusive: 480 minutes make a full day, and the next row, with 479, is a
        // half day.
        QTest::newRow("exactly eight hours") << "09:00 AM"
                                             << "05:00 PM"
                                             << "Duration: 08 Hr 00 Min • Full Day";
        QTest::newRow("7 h 59 min") << "09:00 AM"
                                    << "04:59 PM"
                                    << "Duration: 07 Hr 59 Min • Half Day";
        // A negative span is cut off at zero and not wrapped round midnight.
        QTest::newRow("check-out before check-in") << "05:00 PM"
                                                   << "09:00 AM"
                                                   << "Duration: 00 Hr 00 Min • Half Day";
        // Without a check-in nothing can be computed, so the given fallback text is shown, and no
        // day label follows it.
        QTest::newRow("no check-in, fallback") << "-"
                                               << "-"
                                               << "Duration: 02 Hr";
    }
    void durations() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(QString, expected);
        f->env.clock.setDateTime(at(13, 30));
        QCOMPARE(AttendanceController::computeDurationAndDayLabel(in, out, u"02 Hr"_qs), expected);
        // Neither a check-in nor a fallback leaves just a dash, whatever the check-out of the row
        // is.
        QCOMPARE(AttendanceController::computeDurationAndDayLabel(std::nullopt, out, std::nullopt),
                 u"Duration: -"_qs);
    }

    // ---- Live work time ----

    void liveWorkTimeGrowsWithTheClock() {
        // At 14:30 the closed session gives 3 hours and the open one, from 13:00, gives 1 hour 30
        // minutes: 04 Hr 30 Min in total.
        f->env.clock.setDateTime(at(14, 30));
        // The signed-in id 7 picks the person's own row from the employee list; the row with id 6
        // is there to show that the first row is not simply taken.
        f->signInAs("garage_employee", 7);
        f->env.answer(
            kEmployees,
            answer({flatRow(6, "Other"),
                    flatRow(7, "Asha", {session("09:00 AM", "12:00 PM"), session("01:00 PM", "-")},
                            1)}));
        const auto c = Fixture::registered();
        QTRY_VERIFY(c->currentEmployee.get().has_value());
        QCOMPARE(c->currentEmployee.get()->name, u"Asha"_qs);
        // One tick makes the controller compute the texts. At 14:30:01 the extra second does not
        // yet fill a minute.
        f->env.clock.advance(1000);
        QCOMPARE(c->workDuration.get(), u"04 Hr 30 Min"_qs);
        // The gap between the sessions is a full hour, so 45 minutes cannot come from the session
        // times.
        QCOMPARE(c->breakDuration.get(), u"00 Hr 45 Min"_qs); // the server's, never computed
        // A further 60 seconds bring the clock to 14:31:01, and the open session adds one minute.
        f->env.clock.advance(60'000);
        QCOMPARE(c->workDuration.get(), u"04 Hr 31 Min"_qs);
    }

    // The employee list has a checked-in row with the signed-in id 7, but under the role "garage"
    // it is not taken as the user's own, and both durations stay at zero.
    void anOwnerHasNoOwnRow() {
        f->signInAs("garage", 7);
        f->env.answer(kEmployees, answer({flatRow(7, "Asha", {session("09:00 AM", "-")}, 1)}));
        const auto c = Fixture::registered();
        QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kReport, 1));
        // Waits until the list has arrived. Before that there is no own row for anybody, and the
        // checks below would pass without proving anything.
        QTRY_COMPARE(c->employeeList.size(), 1);
        // Three seconds of ticks show that the running clock does not fill in the durations
        // either.
        f->env.clock.advance(3000);
        QVERIFY(!c->currentEmployee.get());
        QCOMPARE(c->workDuration.get(), u"00 Hr 00 Min"_qs);
        QCOMPARE(c->breakDuration.get(), u"00 Hr 00 Min"_qs);
    }

    // ---- Marking ----

    void marking_data() {
        QTest::addColumn<QString>("userId"); // "" marks oneself
        QTest::addColumn<bool>("position");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QByteArray>("body"); // empty: nothing sent
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("reloaded");

        // A success answer, also given to the rows that must fail earlier: if one of them sent a
        // request after all, the toast would read "Checked in".
        const QByteArray ok = R"({"status":1,"message":"Checked in"})";
        // Ids that are zero or not a number are turned down on the device, with a toast and no
        // request.
        QTest::newRow("id 0") << "0" << true << ok << 200 << false << QByteArray()
                              << "Invalid employee ID" << false;
        QTest::newRow("id abc") << "abc" << true << ok << 200 << false << QByteArray()
                                << "Invalid employee ID" << false;
        // The id comes in as text and is sent as a number. A position is available here, but
        // marking another person does not send it.
        QTest::newRow("id 7") << "7" << true << ok << 200 << false << QByteArray(R"({"user_id":7})")
                              << "Checked in" << true;
        // Marking oneself needs a position. With the location service off, the attempt ends before
        // any request.
        QTest::newRow("oneself without a position")
            << "" << false << ok << 200 << false << QByteArray()
            << "Unable to fetch current location" << false;
        QTest::newRow("oneself with a position")
            << "" << true << ok << 200 << false
            << QByteArray(R"({"latitude":18.5,"longitude":73.75})") << "Checked in" << true;
        QTest::newRow("accepted without message")
            << "7" << true << QByteArray(R"({"status":1})") << 200 << false
            << QByteArray(R"({"user_id":7})") << "Attendance marked successfully" << true;
        // HTTP 200 alone is not success: status 0 shows the server's message, or "Failed" when
        // there is none, and nothing is reloaded.
        QTest::newRow("refused with message")
            << "7" << true << QByteArray(R"({"status":0,"message":"Too far away"})") << 200 << false
            << QByteArray(R"({"user_id":7})") << "Too far away" << false;
        QTest::newRow("refused without message")
            << "7" << true << QByteArray(R"({"status":0})") << 200 << false
            << QByteArray(R"({"user_id":7})") << "Failed" << false;
        // The body says status 1 and "Checked in", but the HTTP error wins: the toast is "Failed"
        // and the lists are not reloaded.
        QTest::newRow("HTTP 500") << "7" << true << ok << 500 << false
                                  << QByteArray(R"({"user_id":7})") << "Failed" << false;
        QTest::newRow("no connection") << "7" << true << ok << 200 << true << QByteArray()
                                       << "No Internet Connection" << false;
    }
    void marking() {
        QFETCH(QString, userId);
        QFETCH(bool, position);
        QFETCH(QByteArray, reply);
        QFETCH(int, httpStatus);
        QFETCH(bool, offline);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        QFETCH(bool, reloaded);
        if (position)
            f->env.fakes.location->setPosition({18.5, 73.75, 5, {}});
        else
            f->env.fakes.location->setServiceEnabled(false);
        f->env.answer(kMark, reply, httpStatus);
        f->env.fakes.connectivity->setOnline(!offline);
        const auto c = Fixture::bare();
        // An absent id, not an empty one, is how the controller is asked to mark the user.
        auto marking = c->markAttendance(userId.isEmpty() ? std::nullopt : std::optional(userId));
        testsupport::runTask(std::move(marking));

        const auto sent = f->env.requestsTo(kMark);
        // An empty expected body means that no marking request may have been sent.
        QCOMPARE(sent.size(), body.isEmpty() ? 0 : 1);
        if (!body.isEmpty())
            QCOMPARE(hometest::jsonText(hometest::bodyOf(sent.at(0))), body);
        QCOMPARE(f->window.toast(), toast);
        // A successful marking fetches both the report and the employee list again, once each. The
        // bare controller has fetched neither before, so the counts are exact.
        QCOMPARE(f->requests(kReport), reloaded ? 1 : 0);
        QCOMPARE(f->requests(kEmployees), reloaded ? 1 : 0);
        // The busy state must be gone on each path, including those that end before a request;
        // otherwise the control would stay blocked.
        QVERIFY(!c->isMarking.get());
        QVERIFY(c->markingEmployees.isEmpty());
    }

    // Holding back the answer keeps the marking in progress long enough to look at it.
    void markingShowsTheBusyStateUntilTheReloadEnds() {
        f->env.server.setAnswer(u"/api/"_qs + kMark,
                                FakeAnswer::json(R"({"status":1})").heldBack());
        const auto c = Fixture::bare();
        auto marking = c->markAttendance(u"7"_qs);
        // The entry for the employee is set by the call itself, before the task is run to its end,
        // and is keyed by the id as text. isMarking stays false when an id is given.
        QCOMPARE(c->markingEmployees.get().value(u"7"_qs), true);
        QVERIFY(!c->isMarking.get());
        // The request must have reached the server before it can be released; releasing earlier
        // would find nothing to let go.
        QVERIFY(f->env.server.waitForHeld(1));
        QVERIFY(f->env.server.releaseHeld());
        testsupport::runTask(std::move(marking));
        QVERIFY(c->markingEmployees.isEmpty());
    }

    // Three report requests are expected: the first load, the forced one that is held back, and
    // the reload after marking. Were the reload dropped because a report is already loading, the
    // list would keep the state from before the marking.
    void theReloadAfterMarkingRunsEvenWhileAReportLoads() {
        f->env.answer(kReport, attendancetest::threeRows());
        const auto c = Fixture::bare();
        testsupport::runTask(c->fetchReportData({}));
        f->env.server.setAnswer(u"/api/"_qs + kReport,
                                FakeAnswer::json(attendancetest::threeRows()).heldBack());
        AttendanceReportQuery held;
        // The rows were loaded a moment ago on a clock that has not moved, so only a forced fetch
        // goes out.
        held.force = true;
        auto loading = c->fetchReportData(held);
        QVERIFY(f->env.server.waitForHeld(1));
        f->env.answer(kMark, R"({"status":1,"message":"Checked in"})");
        auto marking = c->markAttendance(u"9"_qs);
        // The employee list is requested as part of the reload, so its arrival shows that the
        // marking was accepted and has reached that step while the report is still held.
        QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kEmployees, 1));
        // Replaces the held-back answer before the release. Otherwise the reload would be held as
        // well, and the marking task would never finish.
        f->env.answer(kReport, attendancetest::threeRows());
        QVERIFY(f->env.server.releaseHeld());
        testsupport::runTask(std::move(loading));
        testsupport::runTask(std::move(marking));
        // The held fetch, then the reload the marking asked for.
        QCOMPARE(f->requests(kReport), 3);
        QVERIFY(c->markingEmployees.isEmpty());
    }

    // ---- Leave ----

    void leaveList_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("rows");
        // One row is loaded beforehand, so a result of 1 means the old list was kept, 2 that it
        // was replaced and 0 that it was emptied.
        QTest::newRow("status 1 replaces")
            << QByteArray(R"({"status":1,"data":[{"id":5},{"id":6}]})") << 200 << false << false
            << 2;
        // Status 0 with HTTP 200 empties the list, even though the answer has a row in it.
        QTest::newRow("status 0 empties")
            << QByteArray(R"({"status":0,"data":[{"id":5}]})") << 200 << false << false << 0;
        // A failed request, by HTTP error or lost connection, leaves the old row in place; the
        // offline row would give 0 if its empty answer were read.
        QTest::newRow("HTTP 404 keeps")
            << QByteArray(R"({"status":0})") << 404 << false << false << 1;
        QTest::newRow("no connection keeps")
            << QByteArray(R"({"status":1,"data":[]})") << 200 << true << false << 1;
        QTest::newRow("silent") << QByteArray(R"({"status":1,"data":[{"id":5},{"id":6}]})") << 200
                                << false << true << 2;
    }
    void leaveList() {
        QFETCH(QByteArray, reply);
        QFETCH(int, httpStatus);
        QFETCH(bool, offline);
        QFETCH(bool, silent);
        QFETCH(int, rows);
        f->env.answer(kLeaves, R"({"status":1,"data":[{"id":1}]})");
        const auto c = Fixture::bare();
        testsupport::runTask(c->fetchLeaveList());
        QCOMPARE(c->leaveList.size(), 1);
        f->env.answer(kLeaves, reply, httpStatus);
        f->env.fakes.connectivity->setOnline(!offline);
        f->env.server.setAnswer(u"/api/"_qs + kLeaves,
                                FakeAnswer::json(reply, httpStatus).heldBack());
        auto loading = c->fetchLeaveList(silent);
        // Offline, no request reaches the server, so waiting for a held one would fail the test.
        if (!offline) {
            // The loading flag is raised by the call itself and is visible while the answer is
            // held; a silent fetch leaves it down.
            QCOMPARE(c->isLeaveLoading.get(), !silent);
            QVERIFY(f->env.server.waitForHeld(1));
            QVERIFY(f->env.server.releaseHeld());
        }
        testsupport::runTask(std::move(loading));
        QCOMPARE(c->leaveList.size(), rows);
        QVERIFY(!c->isLeaveLoading.get());
    }

    void addLeave_data() {
        QTest::addColumn<bool>("forEmployee");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        // The employee id is added as a number, and the reason goes out with its outer spaces
        // untouched.
        QTest::newRow("owner for an employee")
            << true << QByteArray(R"({"status":1})")
            << QByteArray(
                   R"({"start_date":"2024-03-04","end_date":"2024-03-05","reason":" Trip ","user_id":9})")
            << true << "Leave added successfully";
        // Without an employee id the body has no user_id key at all. The refusal shows the
        // server's message and makes the task return false.
        QTest::newRow("employee for oneself, refused")
            << false << QByteArray(R"({"status":0,"message":"Overlaps"})")
            << QByteArray(
                   R"({"start_date":"2024-03-04","end_date":"2024-03-05","reason":" Trip "})")
            << false << "Overlaps";
    }
    void addLeave() {
        QFETCH(bool, forEmployee);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        f->env.answer(u"leave_add"_qs, reply);
        const auto c = Fixture::bare();
        auto adding = c->addLeave(u"2024-03-04"_qs, u"2024-03-05"_qs, u" Trip "_qs,
                                  forEmployee ? std::optional<qint64>(9) : std::nullopt);
        // The flag is up as soon as the call returns, before the request is answered.
        QVERIFY(c->isSubmittingLeave.get());
        QCOMPARE(testsupport::runTask(std::move(adding)), accepted);
        QCOMPARE(hometest::jsonText(hometest::bodyOf(f->env.requestsTo(u"leave_add"_qs).at(0))),
                 body);
        QCOMPARE(f->window.toast(), toast);
        // The leave list is fetched again after an accepted request, not after a refused one.
        QCOMPARE(f->requests(kLeaves), accepted ? 1 : 0);
        QVERIFY(!c->isSubmittingLeave.get());
        QVERIFY(!c->isLeaveLoading.get()); // the reload is silent
    }

    void decisionsAndDeletion_data() {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        // The leave id is a number in the call and text in the body. The answer has no message, so
        // the toast shows the controller's own text.
        QTest::newRow("approve") << false << "leave_status_update"
                                 << QByteArray(R"({"leave_id":"5","status":"Approved"})")
                                 << "Status updated successfully";
        QTest::newRow("delete") << true << "leave_delete" << QByteArray(R"({"leave_id":"5"})")
                                << "Leave deleted successfully";
    }
    void decisionsAndDeletion() {
        QFETCH(bool, remove);
        QFETCH(QString, endpoint);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        // The answer is held back so that the first action is still running when the second press
        // comes.
        f->env.server.setAnswer(u"/api/"_qs + endpoint,
                                FakeAnswer::json(R"({"status":1})").heldBack());
        const auto c = Fixture::bare();
        auto first = remove ? c->deleteLeave(5) : c->updateLeaveStatus(5, u"Approved"_qs);
        // The id is entered during the call itself. This entry is what makes a second action on
        // the same leave stop.
        QVERIFY(c->leaveActionsInFlight.contains(5));
        // A second press while the first runs sends nothing.
        testsupport::runTask(remove ? c->deleteLeave(5) : c->updateLeaveStatus(5, u"Approved"_qs));
        QVERIFY(f->env.server.waitForHeld(1));
        QVERIFY(f->env.server.releaseHeld());
        testsupport::runTask(std::move(first));
        const auto sent = f->env.requestsTo(endpoint);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(hometest::jsonText(hometest::bodyOf(sent.at(0))), body);
        QCOMPARE(f->window.toast(), toast);
        // The two presses lead to one reload, asked for by the action that succeeded.
        QCOMPARE(f->requests(kLeaves), 1);
        QVERIFY(!c->leaveActionsInFlight.contains(5));
    }

    // ---- Export ----

    void exportTargets_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("argument"); // "-": none
        QTest::addColumn<bool>("range");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QStringList>("params");
        // With neither employee nor filter, the export covers the whole report and carries just
        // the format.
        QTest::newRow("nothing set") << ""
                                     << "-" << false << ""
                                     << "attendance_report_export" << QStringList{"format=pdf"};
        // "all" counts as no employee. Unlike the report request, the export does send the search
        // text, because the server builds the document and the filter on the device cannot reach
        // it.
        QTest::newRow("all employees, range and search")
            << "all"
            << "-" << true << "asha"
            << "attendance_report_export"
            << QStringList{"start_date=2024-02-24", "end_date=2024-03-01", "search=asha",
                           "format=pdf"};
        // A chosen employee switches to the endpoint for a single person and adds employee_id
        // before the format.
        QTest::newRow("the filter's employee")
            << "9"
            << "-" << false << ""
            << "attendance_report_single_export" << QStringList{"employee_id=9", "format=pdf"};
        // An employee passed as an argument is used even when the list filter says "all".
        QTest::newRow("the sheet's employee while the filter is all")
            << "all"
            << "7" << false << ""
            << "attendance_report_single_export" << QStringList{"employee_id=7", "format=pdf"};
    }
    void exportTargets() {
        QFETCH(QString, filter);
        QFETCH(QString, argument);
        QFETCH(bool, range);
        QFETCH(QString, search);
        QFETCH(QString, endpoint);
        QFETCH(QStringList, params);
        const auto c = Fixture::bare();
        // Set on the fields directly, because selectEmployee and updateSearch would also load the
        // report or start the search wait.
        c->selectedEmployeeId.set(filter);
        c->searchQuery.set(search);
        if (range)
            c->setPresetLast7Days();
        const auto target =
            c->exportTarget(u"pdf"_qs, argument == u"-" ? std::nullopt : std::optional(argument));
        QCOMPARE(target.endpoint, endpoint);
        // Joined in the order the controller lists them, so the comparison also fixes the order of
        // the parameters.
        QStringList shown;
        for (const auto& [name, value] : target.params)
            shown.append(name + u'=' + value);
        QCOMPARE(shown, params);
    }

    void exportByFormatAndMode_data() {
        // For a PDF the mode decides what happens to the report; the spreadsheet with mode
        // "download" is saved as a file.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("result");
        QTest::newRow("print") << "pdf"
                               << "print"
                               << "printed";
        QTest::newRow("whatsapp") << "pdf"
                                  << "whatsapp"
                                  << "shared";
        QTest::newRow("view") << "pdf"
                              << "download"
                              << "viewed";
        QTest::newRow("spreadsheet") << "excel"
                                     << "download"
                                     << "saved";
    }
    void exportByFormatAndMode() {
        QFETCH(QString, format);
        QFETCH(QString, mode);
        QFETCH(QString, result);
        f->env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, kToken);
        QList<corvane::PdfViewerArguments> viewed;
        // Takes the place of the real viewer page and records what it was opened with. The lambda
        // refers to the local list, which is why cleanup() removes the builder.
        corvane::CardActionHelper::setPdfViewerPageBuilder(
            [&viewed](const corvane::PdfViewerArguments& arguments) {
                viewed.append(arguments);
                return new QWidget;
            });
        const QString path = u"/api/attendance_report_export"_qs;
        // Both formats use the same path and differ in the format parameter and in the type of the
        // answer. The spreadsheet answer also names its file.
        if (format == u"pdf"_qs)
            f->env.server.setAnswer(path, FakeAnswer::raw("%PDF-1.4 report", "application/pdf"));
        else
            f->env.server.setAnswer(
                path,
                FakeAnswer::raw("PK\x03\x04sheet", "application/vnd.openxmlformats-"
                                                   "officedocument.spreadsheetml.sheet")
                    .withHeader("Content-Disposition", "attachment; filename=\"attendance.xlsx\""));
        auto& channels = *f->env.fakes.hostChannels;
        // Answers the host's PDF download call, which has no real host behind it in the test.
        channels.setAnswer(platform::services::host_channel::pdfDownload, u"downloadPdf"_qs,
                           QString());
        testsupport::LogCapture capture;
        const auto c = Fixture::bare();
        testsupport::runTask(c->exportAttendanceReport(format, std::nullopt, mode));

        if (result == u"printed"_qs) {
            QCOMPARE(f->env.fakes.pdfPrinter->jobs().size(), 1);
        } else if (result == u"shared"_qs) {
            // Sharing hands over a link and not a file, so it is enough that one recorded host
            // call has a url naming the export.
            bool asked = false;
            for (const auto& call : channels.calls())
                asked = asked || call.arguments.value(u"url"_qs).toString().contains(
                                     u"attendance_report_export"_qs);
            QVERIFY2(asked, "the report link went to the share");
        } else if (result == u"viewed"_qs) {
            QCOMPARE(viewed.size(), 1);
            QCOMPARE(viewed.at(0).title, u"Attendance Report"_qs);
            // The viewer gets the link with the parameters already in it, including the format.
            QVERIFY(viewed.at(0).pdfUrl.contains(u"format=pdf"_qs));
        } else {
            // The file is stored under the name given in the Content-Disposition header, and the
            // first thing launched is that local file and not a web address.
            const QDir downloads(f->env.fakes.desktopPaths->downloadsDirectory());
            QCOMPARE(downloads.entryList(QDir::Files), QStringList{u"attendance.xlsx"_qs});
            QVERIFY(f->env.fakes.urlLauncher->launched().at(0).isLocalFile());
        }
        // Printing and saving fetch the document themselves, exactly once. Sharing and viewing
        // pass on a link, so their requests are not counted here.
        if (result == u"printed"_qs || result == u"saved"_qs) {
            const auto sent = f->env.server.requestsTo(path);
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.at(0).query.queryItemValue(u"format"_qs), format);
        }
        // One line for the start and one for the parameters, whichever way the report leaves the
        // app.
        QCOMPARE(capture.withStart(u"Attendance export triggered: mode="_qs + mode).size(), 1);
        QCOMPARE(capture.withStart(u"Export parameters: "_qs).size(), 1);
        // The parameters are logged, so each captured line is checked for the access token.
        for (const QString& line : capture.texts())
            QVERIFY2(!line.contains(kToken), qPrintable(line));
        if (result != u"shared"_qs) // the share reports its own outcome
            QCOMPARE(f->window.toast(), QString());
    }

    void failingPrintSaysWhy() {
        f->env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, kToken);
        // The server answers with an error in JSON where a PDF is expected, so there is nothing to
        // print.
        f->env.server.setAnswer(u"/api/attendance_report_export"_qs,
                                FakeAnswer::json(R"({"message":"down"})", 500));
        testsupport::LogCapture capture;
        const auto c = Fixture::bare();
        testsupport::runTask(c->exportAttendanceReport(u"pdf"_qs, std::nullopt, u"print"_qs));
        // The toast has a fixed beginning followed by the reason, so only the beginning is
        // compared; the full text is printed if the check fails.
        QVERIFY2(f->window.toast().startsWith(u"Could not open Excel export: "_qs),
                 qPrintable(f->window.toast()));
        // The reason comes from a failed request, and error texts can quote parts of one, so both
        // the toast and the log are checked for the token.
        QVERIFY(!f->window.toast().contains(kToken));
        QCOMPARE(capture.withStart(u"Error during attendance report export: "_qs).size(), 1);
        for (const QString& line : capture.texts())
            QVERIFY2(!line.contains(kToken), qPrintable(line));
    }
};

// Registers the class with the test runner. The .moc include below is needed because a class with
// Q_OBJECT is defined in a .cpp file.
VELKORA_TEST(AttendanceControllerTest)
#include "tst_attendance_controller.moc"
