// The employee report controller against the API double: the bodies it sends, paging with its
// failures (a failed next page is asked for again), the employee choices, loads that meet a
// running one, and the start for an owner and for an employee.
#include "support/test_registry.h"

#include "corvane/employee_report/employee_report_test_support.h"

#include "support/log_capture.h"
#include "support/run_task.h"

#include <QTest>

using corvane::EmployeeReportController;
using employeereporttest::kChoices;
using employeereporttest::kReport;
using testsupport::FakeAnswer;

// The paging table keeps its answers in a QList<FakeAnswer> column, and QTest stores column values
// by metatype. The macro specialises a Qt template, so it has to stand outside every namespace and
// before the first use of the column.
Q_DECLARE_METATYPE(testsupport::FakeAnswer)

namespace {

// A controller made without its start (no load of its own).
std::shared_ptr<EmployeeReportController> bare() {
    return std::make_shared<EmployeeReportController>();
}

// The server double is addressed by path when answers are queued, waited for or released, while
// env and the fixture's helpers take the bare endpoint name.
QString api(const QString& endpoint) {
    return QStringLiteral("/api/") + endpoint;
}

} // namespace

// Each test builds its own Fixture and controller, so no filter, queued answer or counted request
// carries over from one test or table row to the next.
class EmployeeReportControllerTest : public QObject {
    Q_OBJECT

private slots:
    // What a page-1 load sends for the filters held.
    void bodies_data() {
        // An empty "employee" stands for no choice. "range" and "employeeUser" are switches that
        // bodies() turns into calls on the controller, and "expected" is compared as text, so the
        // order of the keys counts as well as their values.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("range");
        QTest::addColumn<bool>("employeeUser");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no filters")
            << QString() << QString() << QString() << false << false << u"{\"page\":1}"_qs;
        QTest::newRow("search trimmed") << u"  Ravi "_qs << QString() << QString() << false << false
                                        << u"{\"page\":1,\"search\":\"Ravi\"}"_qs;
        // Three spaces trim to nothing, and the key is then left out altogether instead of being
        // sent as an empty string.
        QTest::newRow("spaces send no search")
            << u"   "_qs << QString() << QString() << false << false << u"{\"page\":1}"_qs;
        QTest::newRow("All Employees sends no employee_id")
            << QString() << QString() << QString() << false << false << u"{\"page\":1}"_qs;
        QTest::newRow("one employee") << QString() << u"12"_qs << QString() << false << false
                                      << u"{\"page\":1,\"employee_id\":\"12\"}"_qs;
        // The employee user holds profile id 57 (set in bodies()) while 12 is selected; the own id
        // has to win, so that a selection left over cannot ask for another employee's rows.
        QTest::newRow("an employee user: the own id whatever is selected")
            << QString() << u"12"_qs << QString() << false << true
            << u"{\"page\":1,\"employee_id\":\"57\"}"_qs;
        QTest::newRow("type trimmed") << QString() << QString() << u" work "_qs << false << false
                                      << u"{\"page\":1,\"type\":\"work\"}"_qs;
        // The range is the last seven days with today counted in. On the fake clock today is 1
        // March 2024, and February has 29 days in that year, so six days back is 24 February.
        QTest::newRow("every key in order")
            << u"Ravi"_qs << u"12"_qs << u"work"_qs << true << false
            << u"{\"page\":1,\"start_date\":\"2024-02-24\",\"end_date\":\"2024-03-01\","
               "\"search\":\"Ravi\",\"employee_id\":\"12\",\"type\":\"work\"}"_qs;
    }
    void bodies() {
        QFETCH(QString, search);
        QFETCH(QString, employee);
        QFETCH(QString, type);
        QFETCH(bool, range);
        QFETCH(bool, employeeUser);
        QFETCH(QString, expected);
        employeereporttest::Fixture f;
        f.env.answer(kReport, employeereporttest::reportAnswer(1));
        auto c = bare();
        if (employeeUser) {
            // The controller has not run initialize(), so what a sign-in would give is set by
            // hand. The way from the stored login type to these two values is covered by start().
            c->isEmployee.set(true);
            c->employeeProfileId.set(u"57"_qs);
        }
        // The fields are set directly, not through onSearchChanged(), so the only load is the
        // refreshReport() below.
        c->searchQuery.set(search);
        c->selectedEmployeeId.set(employee);
        c->selectedType.set(type);
        if (range)
            c->setPresetLast7Days();
        testsupport::runTask(c->refreshReport());
        // The whole list of bodies is compared, so a second request seen by now would fail the row
        // as surely as a wrong body.
        QCOMPARE(f.bodies(kReport), QStringList{expected});
    }

    // Paging: the pages asked for, the rows kept and whether more are expected.
    void paging_data() {
        // "loadMores" counts the calls of loadMore() after the first load, "pagesSent" the
        // requests that really went out. The two differ where loadMore() has nothing to ask for.
        QTest::addColumn<QList<FakeAnswer>>("answers");
        QTest::addColumn<int>("loadMores");
        QTest::addColumn<QList<int>>("pagesSent");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("hasMore");
        using employeereporttest::reportAnswer;
        // Three calls follow page 1: the first two fetch pages 2 and 3, and the third sends
        // nothing because page 3 of 3 has ended the list. That leaves 3 x 2 = 6 rows.
        QTest::newRow("three pages, then the end")
            << QList<FakeAnswer>{FakeAnswer::json(reportAnswer(2, 1, 3)),
                                 FakeAnswer::json(reportAnswer(2, 3, 3)),
                                 FakeAnswer::json(reportAnswer(2, 5, 3))}
            << 3 << QList<int>{1, 2, 3} << 6 << false;
        // With 0 as the total, reportAnswer leaves "total_page" out. The controller then takes
        // page 1 for the last one, and neither loadMore() sends a request.
        QTest::newRow("no total: page 1 only")
            << QList<FakeAnswer>{FakeAnswer::json(reportAnswer(2, 1, 0))} << 2 << QList<int>{1} << 2
            << false;
        QTest::newRow("status 0 on page 1 empties the list")
            << QList<FakeAnswer>{FakeAnswer::json(R"json({"status":0,"data":[]})json")} << 1
            << QList<int>{1} << 0 << false;
        // A failed page must not move the page count on: the requests are 1, 2 and 2 again, so no
        // rows are skipped. Two rows from page 1 and two from the repeat make 4, and page 3 is
        // still to come, so hasMore stays true.
        QTest::newRow("a failed later page is asked for again")
            << QList<FakeAnswer>{FakeAnswer::json(reportAnswer(2, 1, 3)),
                                 FakeAnswer::json(R"json({"status":0})json", 500),
                                 FakeAnswer::json(reportAnswer(2, 3, 3))}
            << 2 << QList<int>{1, 2, 2} << 4 << true;
        // Here the body cannot be parsed, and the effect has to be the same as after the 500: page
        // 2 is sent again and its rows are added once.
        QTest::newRow("a later page that is no JSON is asked for again")
            << QList<FakeAnswer>{FakeAnswer::json(reportAnswer(2, 1, 3)),
                                 FakeAnswer::raw("oops", "text/plain"),
                                 FakeAnswer::json(reportAnswer(2, 3, 3))}
            << 2 << QList<int>{1, 2, 2} << 4 << true;
    }
    void paging() {
        QFETCH(QList<FakeAnswer>, answers);
        QFETCH(int, loadMores);
        QFETCH(QList<int>, pagesSent);
        QFETCH(int, rows);
        QFETCH(bool, hasMore);
        employeereporttest::Fixture f;
        // The queue hands out one answer per request in order, so the position in the list is the
        // number of the request, not of the page.
        f.env.server.queueAnswers(api(kReport), answers);
        auto c = bare();
        testsupport::LogCapture log;
        testsupport::runTask(c->refreshReport());
        // Each call runs to its end before the next begins, so these loads never meet;
        // heldAnswers() covers loads that overlap.
        for (int i = 0; i < loadMores; ++i)
            testsupport::runTask(c->loadMore());
        QList<int> pages;
        for (const auto& request : f.env.requestsTo(kReport))
            pages.append(hometest::valueOf(request, "page").toInt());
        QCOMPARE(pages, pagesSent);
        QCOMPARE(int(c->reportList.size()), rows);
        QCOMPARE(c->hasMore.get(), hasMore);
        // The error paths have to lower both flags too, which the rows with a 500 and with "oops"
        // check.
        QVERIFY(!c->isLoading.get());
        QVERIFY(!c->isLoadingMore.get());
    }

    // The log lines of a failed report load.
    void failureLogs() {
        employeereporttest::Fixture f;
        f.env.answer(kReport, R"json({"status":0})json", 500);
        auto c = bare();
        testsupport::LogCapture log;
        testsupport::runTask(c->refreshReport());
        QCOMPARE(log.withStart(u"Employee Report API error status: 500"_qs).size(), 1);
        // The second load gets HTTP 200, so it passes the status check and fails only when the
        // body is parsed. That path has its own message, apart from the one with the status code.
        f.env.answer(kReport, "not json", 200);
        testsupport::runTask(c->refreshReport());
        QCOMPARE(log.withStart(u"Error fetching Employee Report: "_qs).size(), 1);
    }

    // An answer without summary keeps the summary held; rows of a later page are appended even
    // when they repeat.
    void summaryKeptAndRepeatsAppended() {
        employeereporttest::Fixture f;
        // Both pages carry ids 1 and 2, and the second has no summary. The total of 2 pages is
        // what makes loadMore() send at all.
        f.env.server.queueAnswers(
            api(kReport),
            {FakeAnswer::json(employeereporttest::reportAnswer(2, 1, 2)),
             FakeAnswer::json(employeereporttest::reportAnswer(2, 1, 2, "Employee ", false))});
        auto c = bare();
        testsupport::runTask(c->refreshReport());
        testsupport::runTask(c->loadMore());
        QVERIFY(c->reportSummary.get().has_value());
        // reportAnswer writes its row count as "total_employee", so the 2 can only come from the
        // summary of page 1.
        QCOMPARE(c->reportSummary.get()->totalEmployee, std::optional<qint64>(2));
        QCOMPARE(employeereporttest::names(*c), (QStringList{u"Employee 1"_qs, u"Employee 2"_qs,
                                                             u"Employee 1"_qs, u"Employee 2"_qs}));
    }

    // The employee choices: only HTTP 200 with "status" the number 1 and a list of data.
    void choices_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("expected");
        const QStringList before{u"|All Employees"_qs, u"1|Old"_qs};
        // Ids may be numbers or text and come under three pairs of keys. An entry with an id but
        // no name is shown as "Employee"; one without an id, or one that is no object, is dropped.
        // "All Employees" with an empty id is put in front.
        QTest::newRow("mixed id and name keys")
            << QByteArray(R"json({"status":1,"data":[{"id":5,"name":"Asha"},
                {"user_id":"6","username":"Ravi"},{"employee_id":7,"employee_name":"Meena"},
                {"id":8},{"name":"No id"},"text"]})json")
            << QStringList{u"|All Employees"_qs, u"5|Asha"_qs, u"6|Ravi"_qs, u"7|Meena"_qs,
                           u"8|Employee"_qs};
        QTest::newRow("status 1 as text leaves the list")
            << QByteArray(R"json({"status":"1","data":[{"id":5,"name":"Asha"}]})json") << before;
        QTest::newRow("data not a list leaves the list")
            << QByteArray(R"json({"status":1,"data":{"id":5}})json") << before;
        // An empty list is a valid answer, unlike the two rows above, so it replaces the choices
        // held and "Old" goes.
        QTest::newRow("an empty list gives All Employees alone")
            << QByteArray(R"json({"status":1,"data":[]})json") << QStringList{u"|All Employees"_qs};
    }
    void choices() {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, expected);
        employeereporttest::Fixture f;
        f.env.answer(kChoices, answer);
        auto c = bare();
        // The list is filled first, so that an answer that leaves it alone can be told from one
        // that replaces it.
        c->employeeDropdownList.assignAll(
            QList<QVariantMap>{{{u"id"_qs, QString()}, {u"name"_qs, u"All Employees"_qs}},
                               {{u"id"_qs, u"1"_qs}, {u"name"_qs, u"Old"_qs}}});
        testsupport::runTask(c->fetchEmployeeDropdownList());
        QStringList shown;
        for (const QVariantMap& choice : c->employeeDropdownList.get())
            shown.append(choice.value(u"id"_qs).toString() + u"|"_qs +
                         choice.value(u"name"_qs).toString());
        QCOMPARE(shown, expected);
    }

    // A search typed while page 1 is held runs after it; the list ends with the search's rows.
    // The same load asked for again joins the running one.
    void heldAnswers() {
        employeereporttest::Fixture f;
        // The first answer has three rows and waits at the server; the second has the single row
        // "Ravi 40". The names therefore show which answer the list ended with.
        f.env.server.queueAnswers(
            api(kReport), {FakeAnswer::json(employeereporttest::reportAnswer(3)).heldBack(),
                           FakeAnswer::json(employeereporttest::reportAnswer(1, 40, 1, "Ravi "))});
        auto c = bare();
        auto first = std::make_shared<bool>(false);
        employeereporttest::start(c->refreshReport(), first);
        // The request has to be at the server before the next calls, or they would not meet a
        // running load.
        QVERIFY(f.env.server.waitForHeld(api(kReport), 1));
        auto again = std::make_shared<bool>(false);
        employeereporttest::start(c->forceRefreshOnOpen(), again);
        // Two changes arrive during the load, but only the latest text is sent afterwards: "R"
        // never shows up among the bodies.
        c->onSearchChanged(u"R"_qs);
        c->onSearchChanged(u"Ravi"_qs);
        QVERIFY(f.env.server.releaseHeld(api(kReport)));
        QVERIFY(hometest::spinUntil([&] { return *first && *again; }));
        QVERIFY(f.settle(kReport, 2));
        QCOMPARE(f.bodies(kReport),
                 (QStringList{u"{\"page\":1}"_qs, u"{\"page\":1,\"search\":\"Ravi\"}"_qs}));
        // The second answer being read does not yet mean that its load has ended, so the flag is
        // waited for before the rows are compared.
        QVERIFY(hometest::spinUntil([&] { return !c->isLoading.get(); }));
        QCOMPARE(employeereporttest::names(*c), QStringList{u"Ravi 40"_qs});
    }

    // The start: an owner loads the choices, then the report; an employee only the own report.
    void start_data() {
        QTest::addColumn<QByteArray>("loginType");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("body");
        QTest::newRow("owner") << QByteArray("garage") << QStringList{kChoices, kReport}
                               << u"{\"page\":1}"_qs;
        QTest::newRow("employee") << QByteArray("garage_employee") << QStringList{kReport}
                                  << u"{\"page\":1,\"employee_id\":\"57\"}"_qs;
    }
    void start() {
        QFETCH(QByteArray, loginType);
        QFETCH(QStringList, calls);
        QFETCH(QString, body);
        employeereporttest::Fixture f;
        f.signInAs(loginType.constData(), 57);
        f.env.answer(kChoices, R"json({"status":1,"data":[{"id":5,"name":"Asha"}]})json");
        f.env.answer(kReport, employeereporttest::reportAnswer(1));
        auto c = bare();
        // Nothing here awaits the loads that initialize() sets off, so their end is seen through
        // the request count and the filled list.
        c->initialize();
        QVERIFY(f.settle(kReport, 1));
        QVERIFY(hometest::spinUntil([&] { return !c->reportList.isEmpty(); }));
        QCOMPARE(f.env.endpointsCalled(), calls);
        QCOMPARE(f.bodies(kReport), QStringList{body});
        const bool employee = loginType != "garage";
        QCOMPARE(c->isEmployee.get(), employee);
        // An owner holds "All Employees" and Asha, which makes 2. The choices are not requested
        // for an employee, so that list stays empty.
        QCOMPARE(c->employeeDropdownList.size(), employee ? 0 : 2);
        // A reset clears an owner's employee; an employee still sends the own id.
        c->selectedEmployeeId.set(u"5"_qs);
        // Clearing loads again by itself, hence the wait for a second request. Its body equals the
        // first one for both users: no employee_id for the owner, and 57, not the 5 just set, for
        // the employee.
        c->clearFilters();
        QVERIFY(f.settle(kReport, 2));
        QCOMPARE(f.bodies(kReport).constLast(), body);
    }

    // Presets and the custom range send nothing; clearing reloads at once.
    void rangeSettersDoNotLoad() {
        employeereporttest::Fixture f;
        f.env.answer(kReport, employeereporttest::reportAnswer(1));
        auto c = bare();
        c->setPresetYesterday();
        c->setCustomRange(QDate(2024, 2, 1), QDate(2024, 2, 10));
        // The round trip gives a request sent by the setters time to arrive; without it the count
        // of 0 could be taken too early.
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.env.requestsTo(kReport).size(), 0);
        QCOMPARE(c->selectedPresetLabel.get(), u"Custom Range"_qs);
        // The body that follows has no start_date or end_date, so the range is gone before the
        // reload is built.
        c->clearDateFilter();
        QVERIFY(f.settle(kReport, 1));
        QCOMPARE(f.bodies(kReport), QStringList{u"{\"page\":1}"_qs});
        QCOMPARE(c->selectedPresetLabel.get(), QString());
    }
};

VELKORA_TEST(EmployeeReportControllerTest)
#include "tst_employee_report_controller.moc"
