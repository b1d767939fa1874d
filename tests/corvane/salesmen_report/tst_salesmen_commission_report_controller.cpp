// The salesman commission report controller against the API double: the bodies it sends (only
// the filled filters, in order, the page as a number), answers with "status" 1 and 0, failures
// that keep the report, the newest of two overlapping loads winning whatever order the answers
// come in, and the people flattened from the tree.
#include "support/test_registry.h"

#include "corvane/report_controllers/report_test_support.h"
#include "corvane/salesmen_report/sales_report_answers.h"

#include "corvane/screens/salesmen/controllers/salesmen_commission_report_controller.h"
#include "support/run_task.h"

#include <QTest>

using corvane::SalesmenCommissionReportController;
using corvane::SalesReportPerson;
using salesreporttest::kReport;
using testsupport::FakeAnswer;

// QTest keeps every data column in a QVariant, so a type used with addColumn and QFETCH has to be
// known to the meta-type system. The macro belongs at global scope, outside any namespace, and
// ahead of the first use.
Q_DECLARE_METATYPE(testsupport::FakeAnswer)

namespace {

// env.answer() and f.bodies() take the bare endpoint name, while the calls on env.server take the
// full request path built here.
QString api() {
    return QStringLiteral("/api/") + kReport;
}

// Member order matters: f is built before the controller and, as members go in reverse order,
// outlives it.
struct Setup {
    reporttest::Fixture f;
    std::shared_ptr<SalesmenCommissionReportController> c =
        std::make_shared<SalesmenCommissionReportController>();

    // The sign-in comes first, so initialize() already runs inside a salesman's session.
    Setup() {
        f.signInAs("salesman");
        c->initialize();
    }
};

// Turns a report text into "id:name:role" strings, such as "5:Arjun:Manager", so that one QCOMPARE
// checks the people, their roles and their order together.
QStringList people(const QByteArray& json) {
    const auto report = corvane::SalesmenCommissionReportEntity::fromJson(
        platform::json::parseJsonObject(json.toStdString()));
    QStringList out;
    for (const SalesReportPerson& p : SalesmenCommissionReportController::extractEmployees(report))
        out.append(p.id + u':' + p.name + u':' + p.role);
    return out;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Every test that loads a report builds its own Setup, so filters and answers do not
// carry over.
class SalesmenCommissionReportControllerTest : public QObject {
    Q_OBJECT

private slots:
    // The first show sends only the page; the answer is the one row and nothing more is asked.
    void firstShowSendsOnlyThePage() {
        Setup s;
        s.f.env.answer(kReport, salesreporttest::kManagerReport);
        testsupport::runTask(s.c->initializeData());
        // The body is compared as text, so an empty filter sent as "" or null, or a page sent as
        // "1", would fail here.
        QCOMPARE(s.f.bodies(kReport), QStringList{u"{\"page\":1}"_qs});
        QCOMPARE(s.c->reportList.size(), 1);
        QVERIFY(s.c->reportData.get());
        QVERIFY(!s.c->hasMore.get());
        QVERIFY(s.c->hasLoadedOnce.get());
        QVERIFY(!s.c->isLoading.get());
        // hasMore is false after the single page, so this call has to end without a request.
        testsupport::runTask(s.c->loadMoreData());
        // The round trip gives a request sent by mistake time to be recorded before the count
        // below is taken.
        QVERIFY(s.f.env.server.roundTrip());
        QCOMPARE(s.f.bodies(kReport).size(), 1);
    }

    // Every filter set goes out in its order; a person chosen and then cleared.
    void filtersInOrder() {
        Setup s;
        s.f.env.answer(kReport, salesreporttest::kManagerReport);
        // Neither the search text nor the range sends anything by the time of the comparison:
        // exactly two bodies are expected, one for choosing the person and one for clearing.
        s.c->searchQuery.set(u"Rahul"_qs);
        s.c->setCustomRange(QDate(2024, 3, 1), QDate(2024, 3, 5));
        testsupport::runTask(s.c->selectEmployee(u"521"_qs, u"Rahul Verma"_qs));
        testsupport::runTask(s.c->clearEmployeeFilter());
        // Only the person's id goes out, not the name. Clearing drops the "employee_id" key
        // altogether and leaves the dates and the search as they were.
        QCOMPARE(s.f.bodies(kReport),
                 (QStringList{u"{\"start_date\":\"2024-03-01\",\"end_date\":\"2024-03-05\","
                              "\"employee_id\":\"521\",\"search\":\"Rahul\",\"page\":1}"_qs,
                              u"{\"start_date\":\"2024-03-01\",\"end_date\":\"2024-03-05\","
                              "\"search\":\"Rahul\",\"page\":1}"_qs}));
    }

    // "status" 0: the answer is held with its message, no row is shown.
    void failedStatusEmptiesTheRows() {
        Setup s;
        // A good load comes first so that there is a row to lose; an empty list at the end would
        // otherwise prove nothing.
        s.f.env.answer(kReport, salesreporttest::kManagerReport);
        testsupport::runTask(s.c->refreshAllData());
        QCOMPARE(s.c->reportList.size(), 1);
        s.f.env.answer(kReport, salesreporttest::kFailedReport);
        testsupport::runTask(s.c->refreshAllData());
        QCOMPARE(s.c->reportList.size(), 0);
        // The report is replaced by the "status" 0 answer rather than set to null, which is how
        // its message stays readable.
        QVERIFY(s.c->reportData.get());
        QCOMPARE(s.c->reportData.get()->message, std::optional(u"No report for this period"_qs));
        QVERIFY(!s.c->hasMore.get());
    }

    // A failed reload keeps the report and the paging, and ends with the flags down.
    void failuresKeepTheReport_data() {
        // Four ways to fail: no connection, an HTTP error, a field the model refuses and a body
        // that is no object. The first two rows carry the "status" 0 report, which would empty the
        // rows if it were applied, so a kept row shows that the body was not used.
        QTest::addColumn<bool>("offline");
        QTest::addColumn<FakeAnswer>("answer");
        QTest::newRow("offline") << true << FakeAnswer::json(salesreporttest::kFailedReport);
        QTest::newRow("HTTP 500") << false << FakeAnswer::json(salesreporttest::kFailedReport, 500);
        // "status" is 1 here, so only the text "3" in a numeric count can make this load fail.
        QTest::newRow("count as text")
            << false
            << FakeAnswer::json(
                   R"json({"status":1,"manager":{"call_status":[{"count":"3"}]}})json");
        // This is valid JSON, but a report has to be an object at the top.
        QTest::newRow("no object") << false << FakeAnswer::json("[1,2]");
    }
    void failuresKeepTheReport() {
        QFETCH(bool, offline);
        QFETCH(FakeAnswer, answer);
        Setup s;
        s.f.env.answer(kReport, salesreporttest::kManagerReport);
        testsupport::runTask(s.c->refreshAllData());
        // The text form covers the whole tree, so comparing it later catches a change in any
        // written part.
        const QString before = s.c->reportData.get()->toString();
        // A one-page report leaves hasMore false. Raising it by hand makes a kept value different
        // from one that was reset to false.
        s.c->hasMore.set(true);
        s.f.env.server.setAnswer(api(), answer);
        s.f.env.fakes.connectivity->setOnline(!offline);
        testsupport::runTask(s.c->refreshAllData());
        QCOMPARE(s.c->reportData.get()->toString(), before);
        QCOMPARE(s.c->reportList.size(), 1);
        QVERIFY(s.c->hasMore.get());
        QVERIFY(s.c->hasLoadedOnce.get());
        QVERIFY(!s.c->isLoading.get());
        QVERIFY(!s.c->isLoadingMore.get());
    }

    // A preset, then a person before the first answer came: whichever answer arrives last, the
    // person's report stays.
    void newestLoadWins_data() {
        // In reverse order the outdated answer arrives last and must not overwrite the report. In
        // order it arrives first and must not end the loading state.
        QTest::addColumn<bool>("newestFirst");
        QTest::newRow("answered in reverse") << true;
        QTest::newRow("answered in order") << false;
    }
    void newestLoadWins() {
        QFETCH(bool, newestFirst);
        Setup s;
        // Answers are queued in request order: the preset's load gets the manager report and the
        // person's load gets Rahul's. Both are held back so that the test decides which one
        // arrives first.
        s.f.env.server.queueAnswers(api(),
                                    {FakeAnswer::json(salesreporttest::kManagerReport).heldBack(),
                                     FakeAnswer::json(salesreporttest::kRahulReport).heldBack()});
        auto presetDone = std::make_shared<bool>(false);
        auto personDone = std::make_shared<bool>(false);
        s.c->setPresetToday();
        reporttest::start(s.c->applyDateFilter(), presetDone);
        reporttest::start(s.c->selectEmployee(u"521"_qs, u"Rahul Verma"_qs), personDone);
        // Both requests must be waiting at the server before one is released, or the chosen order
        // would not be certain.
        QVERIFY(s.f.env.server.waitForHeld(api(), 2));
        if (newestFirst) {
            QVERIFY(s.f.env.server.releaseNewestHeld(api()));
            QVERIFY(hometest::spinUntil([&] { return *personDone; }));
            // The newest load lowers the flag by itself, although the older request is still open.
            QVERIFY(!s.c->isLoading.get());
            QVERIFY(s.f.env.server.releaseHeld(api()));
        } else {
            QVERIFY(s.f.env.server.releaseHeld(api()));
            QVERIFY(hometest::spinUntil([&] { return *presetDone; }));
            // The preset's task has ended, but its answer is outdated and a newer load is still
            // out, so the flag has to stay up.
            QVERIFY(s.c->isLoading.get());
            QVERIFY(s.f.env.server.releaseHeld(api()));
        }
        // Both tasks have to end before the checks, so that the outdated answer has had its chance
        // to do damage.
        QVERIFY(hometest::spinUntil([&] { return *presetDone && *personDone; }));
        QVERIFY(s.c->reportData.get() && s.c->reportData.get()->directSalesman);
        QCOMPARE(s.c->reportData.get()->directSalesman->name, std::optional(u"Rahul Verma"_qs));
        QCOMPARE(s.c->reportList.size(), 1);
        // The manager report would put a manager into this row, so an empty one shows that the row
        // too comes from the person's answer.
        QVERIFY(!s.c->reportList.at(0).manager);
        QVERIFY(!s.c->isLoading.get());
        QVERIFY(s.c->hasLoadedOnce.get());
    }

    void peopleOfTheTree_data() {
        // The rows fix the walk through the tree: the manager, then each team leader followed by
        // that leader's salesmen, then the manager's direct salesmen.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no report parts") << QByteArray(R"json({"status":1})json") << QStringList{};
        // Id 5 occurs twice and the first visit wins, so the name stays "Arjun" and the role
        // Manager. The skipped team leader's salesmen are still visited, which is why id 8 is in
        // the list.
        QTest::newRow("manager also a team leader: once, as Manager")
            << QByteArray(R"json({"manager":{"id":5,"name":"Arjun","team_leaders":[
                 {"id":5,"name":"Arjun TL","team_leader_salesman":[{"id":8,"name":"Rahul"}]}]}})json")
            << QStringList{u"5:Arjun:Manager"_qs, u"8:Rahul:Salesman"_qs};
        // "Ghost" has a name but no id and is left out. An absent name (id 3) and a null name (id
        // 4) both become "Unknown".
        QTest::newRow("no id dropped, no name Unknown")
            << QByteArray(R"json({"direct_salesman":{"name":"Ghost"},
                 "manager":{"id":3,"direct_salesman":[{"id":4,"name":null}]}})json")
            << QStringList{u"3:Unknown:Manager"_qs, u"4:Unknown:Direct Salesman"_qs};
        // A team leader at the root is walked in the same way as one under a manager: the leader
        // first, then the salesmen in list order.
        QTest::newRow("team leader with two salesmen, no manager")
            << QByteArray(R"json({"team_leader":{"id":10,"name":"Priya","team_leader_salesman":[
                 {"id":11,"name":"Rahul"},{"id":12,"name":"Sneha"}]}})json")
            << QStringList{u"10:Priya:Team Leader"_qs, u"11:Rahul:Salesman"_qs,
                           u"12:Sneha:Salesman"_qs};
        // Salesmen 521 and 522 follow their leader 511 before leader 512 appears, so the list is
        // grouped by team and not by role.
        QTest::newRow("the whole order")
            << salesreporttest::kManagerReport
            << QStringList{u"501:Arjun Mehta:Manager"_qs,       u"511:Priya Nair:Team Leader"_qs,
                           u"521:Rahul Verma:Salesman"_qs,      u"522:Sneha Patil:Salesman"_qs,
                           u"512:Vikram Singh:Team Leader"_qs,  u"523:Amit Shah:Salesman"_qs,
                           u"531:Neha Joshi:Direct Salesman"_qs};
    }
    void peopleOfTheTree() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        QCOMPARE(people(json), expected);
    }

    void noReportNoPeople() {
        // No load has run on this controller, so there is no report to walk; the result must be an
        // empty list and not a crash.
        SalesmenCommissionReportController c;
        QVERIFY(c.extractEmployeesFromEntity().isEmpty());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file,
// so its generated meta-object code has to be compiled together with it.
VELKORA_TEST(SalesmenCommissionReportControllerTest)
#include "tst_salesmen_commission_report_controller.moc"
