// The work report and the payment report against the API double: the exact bodies their
// operations send, the employee rules, paging and its failures, and loads that meet a running
// one (held answers: the same load joins it, the newest other first page runs after it).
#include "support/test_registry.h"

#include "corvane/report_controllers/report_test_support.h"

#include "corvane/widget/screen/report/controllers/payment_report_controller.h"
#include "corvane/widget/screen/report/controllers/work_report_controller.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"

#include <QTest>

using corvane::PaymentReportController;
using corvane::ReportEmployeeChoice;
using corvane::WorkReportController;
using reporttest::kPayment;
using reporttest::kWork;
using testsupport::FakeAnswer;

namespace {

// Runs the two report controllers against a server double and compares the request bodies
// received, the rows kept and the paging flags. A test builds a Fixture, sets or queues the
// answers, makes a controller, then runs its operations: runTask() where one load must finish
// first, reporttest::start() where loads must overlap. Answers have to be in place before the load
// that reads them. The shared body rows run once per controller and reach the Fixture through a
// member pointer. This range fragment has no braces, so it can be spliced into a larger body; it
// spans seven days counting both ends, as February 2024 has 29.
const QString kLastSevenDays = uR"("start_date":"2024-02-24","end_date":"2024-03-01")"_qs;

// The entry with an empty id sits between two real ones, so the "select all" row also shows that
// picking everyone takes no id from this list.
QList<ReportEmployeeChoice> listedEmployees() {
    return {{u"3"_qs, u"Ravi"_qs, {}}, {QString(), u"Nameless"_qs, {}}, {u"7"_qs, u"Meena"_qs, {}}};
}

// The payment controller takes a second callable that returns a task. This one finishes at once;
// the co_return is what makes the function a coroutine.
QCoro::Task<> noLoader() {
    co_return;
}

// Hands out a controller that is already initialized. The body tests rely on this adding no report
// request of its own: "nothing stored" expects one body after one refresh.
std::shared_ptr<WorkReportController> makeWork() {
    auto c = std::make_shared<WorkReportController>(listedEmployees);
    c->initialize();
    return c;
}

std::shared_ptr<PaymentReportController> makePayment() {
    auto c = std::make_shared<PaymentReportController>(listedEmployees, noLoader);
    c->initialize();
    return c;
}

// Runs one named operation on either controller.
template <typename C>
void runOperation(C& c, const QString& operation) {
    // The first word is the operation, the second its argument: "select 12" calls
    // selectEmployee("12", ...), while "refresh" has no second word and needs none. The employee
    // name passed along is a filler that no expected body contains.
    const QStringList words = operation.split(u' ');
    const QString name = words.first();
    // Each branch runs its task to the end before returning. QFAIL in the last branch marks the
    // test failed but leaves just this helper, so the caller's loop goes on.
    if (name == u"refresh")
        testsupport::runTask(c.refreshAllData());
    else if (name == u"select")
        testsupport::runTask(c.selectEmployee(words.value(1), u"Someone"_qs));
    else if (name == u"clearEmployee")
        testsupport::runTask(c.clearEmployeeFilter());
    else if (name == u"applyRange")
        testsupport::runTask(c.applyDateFilter());
    else if (name == u"clearRange")
        testsupport::runTask(c.clearDateFilter());
    else if (name == u"reopen")
        testsupport::runTask(c.forceRefreshOnOpen());
    else if (name == u"first")
        testsupport::runTask(c.initializeData());
    else if (name == u"more")
        testsupport::runTask(c.loadMoreData());
    else
        QFAIL("unknown operation");
}

// The two overloads hide that the controllers keep their rows in differently named lists. The cast
// lets the result be compared with plain int literals.
int rowCount(const WorkReportController& c) {
    return int(c.reportList.size());
}
int rowCount(const PaymentReportController& c) {
    return int(c.paymentList.size());
}

} // namespace

class ReportRequestsTest : public QObject {
    Q_OBJECT

    template <typename C>
    void checkBody(const std::shared_ptr<C>& c, const QString& endpoint) {
        // The column names and types here must match those declared in bodies_data(), since QFETCH
        // looks them up by name at run time.
        QFETCH(QString, loginType);
        QFETCH(QString, employee);
        QFETCH(QString, search);
        QFETCH(bool, range);
        QFETCH(QString, operations);
        QFETCH(QStringList, expected);
        QFETCH(QString, storedEmployee);
        // Writes the filters straight into the fields, after initialize() has run. An employee
        // user's row therefore starts with an empty id, and the 57 it expects must be put back by
        // the operation itself.
        c->selectedEmployeeId.set(employee);
        c->searchQuery.set(search);
        // The preset counts back from the test's current day, so the expected dates hold as long
        // as that day is 1 March 2024.
        if (range)
            c->setPresetLast7Days();
        // The operations run strictly one after another, so two equal ones send two requests
        // instead of joining.
        for (const QString& operation : operations.split(u';'))
            runOperation(*c, operation);
        reporttest::Fixture* f = fixture_;
        // Compares the whole list as text: a changed key order, a number sent as a string, or one
        // request too many fails here.
        QCOMPARE(f->bodies(endpoint), expected);
        // The stored filter is checked apart from the body because they can differ: after "select
        // all" the field holds "all" while the body has no employee_id.
        QCOMPARE(c->selectedEmployeeId.get(), storedEmployee);
    }

    // Points to a Fixture on the stack of the running slot and is valid until that slot returns,
    // so a slot must set it before it calls checkBody().
    reporttest::Fixture* fixture_ = nullptr;

private slots:
    void bodies_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("range");
        QTest::addColumn<QString>("operations");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("storedEmployee");
        // Fixes the key order: start_date, end_date, employee_id, search, page. Filters that are
        // not set are left out, as the shorter bodies below show.
        const QString all =
            uR"({%1,"employee_id":"9","search":"Ravi","page":1})"_qs.arg(kLastSevenDays);
        QTest::newRow("nothing stored")
            << u"garage"_qs << QString() << QString() << false << u"refresh"_qs
            << QStringList{uR"({"page":1})"_qs} << QString();
        QTest::newRow("every filter, in key order") << u"garage"_qs << u"9"_qs << u"Ravi"_qs << true
                                                    << u"refresh"_qs << QStringList{all} << u"9"_qs;
        QTest::newRow("All Employees with ids 3, empty, 7 listed: no employee_id")
            << u"garage"_qs << QString() << QString() << false << u"select all"_qs
            << QStringList{uR"({"page":1})"_qs} << u"all"_qs;
        // For an employee user, clearing falls back to the own id and not to an empty one, hence
        // two equal bodies and a stored "57".
        QTest::newRow("an employee user sends the own id, also after clearing")
            << u"garage_employee"_qs << QString() << QString() << false
            << u"refresh;clearEmployee"_qs
            << QStringList{uR"({"employee_id":"57","page":1})"_qs,
                           uR"({"employee_id":"57","page":1})"_qs}
            << u"57"_qs;
        QTest::newRow("an employee user's first load")
            << u"shop_employee"_qs << QString() << QString() << true << u"first"_qs
            << QStringList{uR"({%1,"employee_id":"57","page":1})"_qs.arg(kLastSevenDays)}
            << u"57"_qs;
        QTest::newRow("reopened: the stored range, employee and search")
            << u"garage"_qs << u"9"_qs << u"Ravi"_qs << true << u"reopen"_qs << QStringList{all}
            << u"9"_qs;
        // Clearing the range drops both dates, keeps employee 9 and reloads from page 1 by itself;
        // no separate refresh is listed.
        QTest::newRow("range cleared")
            << u"garage"_qs << u"9"_qs << QString() << true << u"clearRange"_qs
            << QStringList{uR"({"employee_id":"9","page":1})"_qs} << u"9"_qs;
        // The next page repeats the search. It is asked for because page 1 came back with rows,
        // which leaves hasMore set.
        QTest::newRow("next page after page 1")
            << u"garage"_qs << QString() << u"Ravi"_qs << false << u"refresh;more"_qs
            << QStringList{uR"({"search":"Ravi","page":1})"_qs, uR"({"search":"Ravi","page":2})"_qs}
            << QString();
        // The picked 12 replaces the stored 9. An owner's clearing then leaves the id empty,
        // unlike an employee user's.
        QTest::newRow("another employee picked, then cleared")
            << u"garage"_qs << u"9"_qs << QString() << false << u"select 12;clearEmployee"_qs
            << QStringList{uR"({"employee_id":"12","page":1})"_qs, uR"({"page":1})"_qs}
            << QString();
    }
    void bodies() {
        QFETCH(QString, loginType);
        reporttest::Fixture f;
        fixture_ = &f;
        // Signing in comes before makeWork(), so that initialize() already runs with the login in
        // place.
        f.signInAs(loginType.toLatin1().constData(), 57);
        f.env.answer(kWork, reporttest::workAnswer(2));
        checkBody(makeWork(), kWork);
    }
    // Shares the rows, so a row added to bodies_data() has to hold for both controllers.
    void paymentBodies_data() { bodies_data(); }
    void paymentBodies() {
        QFETCH(QString, loginType);
        reporttest::Fixture f;
        fixture_ = &f;
        f.signInAs(loginType.toLatin1().constData(), 57);
        f.env.answer(kPayment, reporttest::paymentAnswer({u"INV1"_qs, u"INV2"_qs}));
        checkBody(makePayment(), kPayment);
    }

    // An empty page ends the paging; a next page then asks for nothing until a first page.
    void emptyPageEndsThePaging() {
        reporttest::Fixture f;
        // Queued answers are handed out in order: two rows for page 1, none for page 2.
        f.env.server.queueAnswers(u"/api/"_qs + kWork,
                                  {FakeAnswer::json(reporttest::workAnswer(2)),
                                   FakeAnswer::json(reporttest::workAnswer(0))});
        auto work = makeWork();
        testsupport::runTask(work->refreshAllData());
        QVERIFY(work->hasMore.get());
        testsupport::runTask(work->loadMoreData());
        QVERIFY(!work->hasMore.get());
        // The empty page still counts as loaded, so currentPage moves to 2 while the two rows
        // stay.
        QCOMPARE(work->currentPage.get(), 2);
        QCOMPARE(rowCount(*work), 2);
        testsupport::runTask(work->loadMoreData());
        // Still two requests after three calls: with hasMore false, loadMoreData() returns without
        // sending.
        QCOMPARE(f.env.requestsTo(kWork).size(), 2);

        f.env.server.queueAnswers(u"/api/"_qs + kPayment,
                                  {FakeAnswer::json(reporttest::paymentAnswer({u"A"_qs})),
                                   FakeAnswer::json(reporttest::paymentAnswer({}))});
        auto payment = makePayment();
        testsupport::runTask(payment->refreshAllData());
        testsupport::runTask(payment->loadMoreData());
        QVERIFY(!payment->hasMore.get());
        testsupport::runTask(payment->loadMoreData());
        QCOMPARE(f.env.requestsTo(kPayment).size(), 2);
        QCOMPARE(rowCount(*payment), 1);
    }

    // A later page that fails keeps the rows and the paging, lowers the flags, logs the
    // report's line and shows no toast; a first page that fails keeps the rows too.
    void failuresKeepTheRows_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("firstPage");
        // Three failures times two pages make six rows; the page goes into the row name so that a
        // failing case can be told apart.
        for (const bool first : {false, true}) {
            const char* page = first ? "page 1" : "page 2";
            QTest::addRow("HTTP 500, %s", page) << u"500"_qs << first;
            QTest::addRow("broken JSON, %s", page) << u"broken"_qs << first;
            QTest::addRow("connection refused, %s", page) << u"refused"_qs << first;
        }
    }
    void failuresKeepTheRows() {
        QFETCH(QString, failure);
        QFETCH(bool, firstPage);
        reporttest::Fixture f;
        f.env.answer(kWork, reporttest::workAnswer(3));
        f.env.answer(kPayment, reporttest::paymentAnswer({u"A"_qs, u"B"_qs}));
        auto work = makeWork();
        auto payment = makePayment();
        // Both lists are filled by a good load first. The failure is set up afterwards, so there
        // are rows and a page number to lose.
        testsupport::runTask(work->refreshAllData());
        testsupport::runTask(payment->refreshAllData());

        if (failure == u"500") {
            // The body is valid JSON with an empty list on purpose: if the HTTP status were
            // ignored, it would be taken for an empty page and lower hasMore.
            f.env.answer(kWork, R"({"status":1,"data":[]})", 500);
            f.env.answer(kPayment, R"({"status":1,"data":[]})", 500);
        } else if (failure == u"broken") {
            f.env.server.setAnswer(u"/api/"_qs + kWork,
                                   FakeAnswer::raw("{\"data\": [", "application/json"));
            f.env.server.setAnswer(u"/api/"_qs + kPayment, FakeAnswer::raw("<html>", "text/html"));
        }
        testsupport::RefusedPort refused;
        // The optional lets the override exist in one case while living to the end of the test.
        // Created inside the if without it, it would end before the loads below.
        std::optional<platform::config::AppConfig::ScopedOverride> api;
        if (failure == u"refused")
            api.emplace(refused.baseUrl());

        // Capturing starts after the good loads, so the counts below cover the failing ones alone.
        testsupport::LogCapture log;
        if (firstPage) {
            testsupport::runTask(work->refreshAllData());
            testsupport::runTask(payment->refreshAllData());
        } else {
            testsupport::runTask(work->loadMoreData());
            testsupport::runTask(payment->loadMoreData());
        }
        QCOMPARE(rowCount(*work), 3);
        QCOMPARE(rowCount(*payment), 2);
        // The order is currentPage, hasMore, isLoading, isLoadingMore. A failed page 2 must leave
        // currentPage at 1, so that the next try asks for page 2 again.
        for (const auto& flags :
             {std::tuple{work->currentPage.get(), work->hasMore.get(), work->isLoading.get(),
                         work->isLoadingMore.get()},
              std::tuple{payment->currentPage.get(), payment->hasMore.get(),
                         payment->isLoading.get(), payment->isLoadingMore.get()}})
            QCOMPARE(flags, std::tuple(1, true, false, false));
        QVERIFY(work->hasLoadedOnce.get());
        QVERIFY(work->reportData.get().has_value());
        QVERIFY(payment->paymentReport.get().has_value());
        QCOMPARE(f.window.toast(), QString());
        // Broken JSON and a refused connection log one line per report; an HTTP 500 does not
        // produce that line.
        const bool logged = failure != u"500";
        QCOMPARE(log.withStart(u"Error fetching report data: "_qs).size(), logged ? 1 : 0);
        QCOMPARE(log.withStart(u"Error fetching payment report data: "_qs).size(), logged ? 1 : 0);
    }

    // A work report answer with "status" 0 is read like any other, and a "vehicle_info" sent as
    // a list is read as its first object.
    void statusZeroRowsAreShown() {
        reporttest::Fixture f;
        QByteArray answer = reporttest::workAnswer(2);
        // The replacement depends on the exact spelling in workAnswer(); if it finds no match, the
        // answer keeps status 1 and the test no longer covers this case.
        answer.replace("\"status\":1", "\"status\":0");
        f.env.answer(kWork, answer);
        auto work = makeWork();
        testsupport::runTask(work->refreshAllData());
        QCOMPARE(rowCount(*work), 2);
        QCOMPARE(work->reportList.at(1).vehicleInfo->vehicleNumber, std::optional(u"V2"_qs));
        QCOMPARE(work->reportData.get()->totalDeleverCount, std::optional<qint64>(7));
    }

    // Later payment pages add only bills not listed yet, yet the paging advances; bills without
    // an invoice number are never dropped.
    void paymentPagesMerge_data() {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<int>("rows");
        // Expected counts: A,B then A,B stays at 2; A,B then B,C gives 3; two pages of two bills
        // without numbers give 4, since an absent number matches nothing.
        QTest::newRow("every bill repeats a listed one")
            << QStringList{u"A"_qs, u"B"_qs} << QStringList{u"A"_qs, u"B"_qs} << 2;
        QTest::newRow("one new bill")
            << QStringList{u"A"_qs, u"B"_qs} << QStringList{u"B"_qs, u"C"_qs} << 3;
        QTest::newRow("bills without invoice numbers on two pages")
            << QStringList{QString(), QString()} << QStringList{QString(), QString()} << 4;
    }
    void paymentPagesMerge() {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(int, rows);
        reporttest::Fixture f;
        // The same payment ids on both pages: a repeated bill is the same bill.
        f.env.server.queueAnswers(u"/api/"_qs + kPayment,
                                  {FakeAnswer::json(reporttest::paymentAnswer(first)),
                                   FakeAnswer::json(reporttest::paymentAnswer(second))});
        auto payment = makePayment();
        testsupport::runTask(payment->refreshAllData());
        testsupport::runTask(payment->loadMoreData());
        QCOMPARE(rowCount(*payment), rows);
        QCOMPARE(payment->currentPage.get(), 2);
        // A page of nothing but repeats is not an empty page: paging stays open although no row
        // was added.
        QVERIFY(payment->hasMore.get());
    }

    // Two equal calls while the first is held: one request, and both callers finish.
    void equalCallsJoin() {
        reporttest::Fixture f;
        f.env.server.setAnswer(u"/api/"_qs + kWork,
                               FakeAnswer::json(reporttest::workAnswer(2)).heldBack());
        auto work = makeWork();
        testsupport::LogCapture log;
        auto firstDone = std::make_shared<bool>(false);
        auto secondDone = std::make_shared<bool>(false);
        reporttest::start(work->refreshAllData(), firstDone);
        // Waits until the server holds the first request, so the second call really meets a
        // running load.
        QVERIFY(f.env.server.waitForHeld(u"/api/"_qs + kWork, 1));
        reporttest::start(work->refreshAllData(), secondDone);
        // The joined caller must not return early; it finishes together with the load it joined.
        QVERIFY(!*secondDone);
        QCOMPARE(log.withStart(u"fetchReportData already in progress, merging request."_qs).size(),
                 1);
        QVERIFY(f.env.server.releaseHeld(u"/api/"_qs + kWork));
        QVERIFY(hometest::spinUntil([&] { return *firstDone && *secondDone; }));
        QVERIFY(f.settle(kWork, 1));
        QCOMPARE(f.env.requestsTo(kWork).size(), 1);
        QCOMPARE(rowCount(*work), 2);
    }

    // Filters changed while page 1 is held run after it: the newest of them alone, and the list
    // ends with its rows. A next page asked for meanwhile is dropped.
    void newestFilterRunsAfterTheRunningLoad_data() {
        QTest::addColumn<QStringList>("employees");
        QTest::newRow("an employee picked") << QStringList{u"12"_qs};
        QTest::newRow("two picked: the newest is sent") << QStringList{u"12"_qs, u"14"_qs};
    }
    void newestFilterRunsAfterTheRunningLoad() {
        QFETCH(QStringList, employees);
        reporttest::Fixture f;
        // The answers differ in size and first id, 1 against 50, so the final list shows which of
        // them it came from.
        f.env.server.queueAnswers(u"/api/"_qs + kWork,
                                  {FakeAnswer::json(reporttest::workAnswer(2, 1)).heldBack(),
                                   FakeAnswer::json(reporttest::workAnswer(1, 50))});
        auto work = makeWork();
        auto firstDone = std::make_shared<bool>(false);
        reporttest::start(work->refreshAllData(), firstDone);
        QVERIFY(f.env.server.waitForHeld(u"/api/"_qs + kWork, 1));
        QList<std::shared_ptr<bool>> picks;
        // Each pick starts while page 1 is held and replaces the one waiting before it. With 12
        // then 14, 12 is not sent, yet its caller still has to finish.
        for (const QString& id : employees) {
            picks.append(std::make_shared<bool>(false));
            reporttest::start(work->selectEmployee(id, u"Someone"_qs), picks.constLast());
        }
        reporttest::start(work->loadMoreData(), std::make_shared<bool>(false));
        QVERIFY(f.env.server.releaseHeld(u"/api/"_qs + kWork));
        QVERIFY(hometest::spinUntil([&] {
            return std::all_of(picks.begin(), picks.end(), [](const auto& d) { return *d; });
        }));
        QVERIFY(f.settle(kWork, 2));
        // Exactly two bodies: the held load, then the last pick at page 1. A next page that was
        // not dropped would show up as a third.
        QCOMPARE(f.bodies(kWork),
                 (QStringList{uR"({"page":1})"_qs,
                              uR"({"employee_id":"%1","page":1})"_qs.arg(employees.constLast())}));
        QCOMPARE(rowCount(*work), 1);
        QCOMPARE(work->reportList.at(0).id, std::optional<qint64>(50));
    }

    // Three quick payment searches while the first is held: two requests, the list ends with
    // the last search's rows.
    void paymentSearchesCoalesce() {
        reporttest::Fixture f;
        f.env.server.queueAnswers(
            u"/api/"_qs + kPayment,
            {FakeAnswer::json(reporttest::paymentAnswer({u"R1"_qs, u"R2"_qs})).heldBack(),
             FakeAnswer::json(reporttest::paymentAnswer({u"RAM"_qs}))});
        auto payment = makePayment();
        // Sends without any advance of the clock, unlike the work report's search, which waits for
        // a pause.
        payment->updateSearch(u"R"_qs);
        QVERIFY(f.env.server.waitForHeld(u"/api/"_qs + kPayment, 1));
        payment->updateSearch(u"Ra"_qs);
        payment->updateSearch(u"Ram"_qs);
        QVERIFY(f.env.server.releaseHeld(u"/api/"_qs + kPayment));
        QVERIFY(f.settle(kPayment, 2));
        QCOMPARE(f.bodies(kPayment), (QStringList{uR"({"search":"R","page":1})"_qs,
                                                  uR"({"search":"Ram","page":1})"_qs}));
        // The request being answered does not mean the rows are in the list yet, so this check is
        // retried.
        QTRY_COMPARE(rowCount(*payment), 1);
        QCOMPARE(payment->paymentList.at(0).invoiceNumber, std::optional(u"RAM"_qs));
        QVERIFY(!payment->isLoading.get());
    }

    // The work report's search waits 500 ms after the last edit and loads silently; emptying
    // the box with rows shown reloads page 1 without "search".
    void searchWaitsForThePause() {
        reporttest::Fixture f;
        f.env.answer(kWork, reporttest::workAnswer(2));
        auto work = makeWork();
        // Records whether isLoading was raised at any moment; reading the flag at the end would
        // miss a short rise.
        bool everLoading = false;
        const auto watch = work->isLoading.listen([&](bool on) { everLoading |= on; });
        // The edits fall at 0, 300 and 600 ms and the clock ends at 900. Each edit restarts the
        // wait, so the load is due at 600 + 500 = 1100 ms.
        for (const QString& text : {u"R"_qs, u"Ra"_qs, u"Ram"_qs}) {
            work->updateSearch(text);
            f.env.clock.advance(300);
        }
        f.env.clock.advance(199);
        // The clock stands at 1099 ms. The round trip gives a request sent too early time to reach
        // the server before the list is checked.
        QVERIFY(f.env.server.roundTrip());
        QVERIFY(f.env.requestsTo(kWork).isEmpty());
        f.env.clock.advance(1);
        QVERIFY(f.settle(kWork, 1));
        QTRY_VERIFY(work->hasLoadedOnce.get());
        QCOMPARE(f.bodies(kWork), QStringList{uR"({"search":"Ram","page":1})"_qs});
        QVERIFY(!everLoading);
        QCOMPARE(rowCount(*work), 2);

        work->updateSearch(QString());
        f.env.clock.advance(500);
        QVERIFY(f.settle(kWork, 2));
        QCOMPARE(f.bodies(kWork).constLast(), uR"({"page":1})"_qs);
    }
};

// The class has Q_OBJECT and lives in a .cpp file, so the moc output has to be included here,
// after its definition.
VELKORA_TEST(ReportRequestsTest)
#include "tst_report_requests.moc"
