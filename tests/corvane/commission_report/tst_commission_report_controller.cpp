// The commission report controller against the API double: the bodies it sends, paging and
// its failures, the "vehicle_info" clean-up, loads that meet a running one (the newest filter
// runs after it, equal calls join) and the reload of the route opened again.
#include "support/test_registry.h"

#include "corvane/commission_report/commission_report_route.h"
#include "corvane/report_controllers/report_test_support.h"

#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/screen/commission_report/controllers/generic_commission_report_controller.h"
#include "platform/state/registry.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QTest>

using commissionreporttest::kReport;
using corvane::GenericCommissionReportController;
using corvane::ReportEmployeeChoice;
using testsupport::FakeAnswer;

// paging_data() keeps a QList of FakeAnswer in a test table, whose cells are QVariants, so the
// type is declared to Qt's meta-type system. The macro belongs at global scope, ahead of the first
// column that uses it.
Q_DECLARE_METATYPE(testsupport::FakeAnswer)

namespace {

// The calls on f.env.server take this full path, while f.env.answer(), f.bodies() and
// f.env.requestsTo() take the bare kReport.
QString api() {
    return QStringLiteral("/api/") + kReport;
}

// The middle entry has an empty id. With nobody selected, none of these ids may reach the body.
QList<ReportEmployeeChoice> threeCached() {
    return {{u"3"_qs, u"Ravi"_qs, {}}, {QString(), u"Nameless"_qs, {}}, {u"7"_qs, u"Meena"_qs, {}}};
}

// Built without the Registry, so initialize() is called by hand. It must send nothing itself,
// because bodies() compares the complete list of requests.
std::shared_ptr<GenericCommissionReportController> make() {
    auto c = std::make_shared<GenericCommissionReportController>(threeCached);
    c->initialize();
    return c;
}

// Rows with ids first.., `totalPage` 0 leaves "total_page" out.
QByteArray answer(int count, int firstId = 1, int totalPage = 1) {
    platform::json::JsonArray rows;
    // The ids run on from firstId: answer(2, 1, 2) holds 1 and 2, and answer(1, 3, 2) holds only
    // 3, which makes it a fitting second page.
    for (int i = 0; i < count; ++i) {
        platform::json::JsonObject row;
        row["id"] = firstId + i;
        rows.push_back(row);
    }
    platform::json::JsonObject a;
    a["status"] = 1;
    if (totalPage > 0)
        a["total_page"] = totalPage;
    a["data"] = rows;
    return hometest::jsonText(a);
}

QList<qint64> ids(const GenericCommissionReportController& c) {
    QList<qint64> out;
    // A row without an id becomes -1 instead of being skipped, so it shows up as a mismatch in the
    // compared list.
    for (const auto& row : c.reportList.get())
        out.append(row.id.value_or(-1));
    return out;
}

} // namespace

class CommissionReportControllerTest : public QObject {
    Q_OBJECT

private slots:
    void bodies_data() {
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("range");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every employee with three cached: no employee_id")
            << QString() << QString() << false << u"{\"page\":1}"_qs;
        QTest::newRow("one employee")
            << u"12"_qs << QString() << false << u"{\"page\":1,\"employee_id\":\"12\"}"_qs;
        QTest::newRow("search") << QString() << u"GJ01"_qs << false
                                << u"{\"page\":1,\"search\":\"GJ01\"}"_qs;
        QTest::newRow("dates when set, in key order")
            << u"12"_qs << u"GJ01"_qs << true
            << u"{\"page\":1,\"start_date\":\"2024-02-24\",\"end_date\":\"2024-03-01\","
               "\"employee_id\":\"12\",\"search\":\"GJ01\"}"_qs;
    }
    void bodies() {
        QFETCH(QString, employee);
        QFETCH(QString, search);
        QFETCH(bool, range);
        QFETCH(QString, expected);
        reporttest::Fixture f;
        f.signInAs("garage");
        f.env.answer(kReport, answer(1));
        auto c = make();
        // The filters are set on the fields directly, not through selectEmployee(), which loads as
        // well. The single expected body is therefore the one of refreshAllData().
        c->selectedEmployeeId.set(employee);
        c->searchQuery.set(search);
        // The range counts both ends: 24 to 29 February 2024 are six days, the year being a leap
        // year, and 1 March is the seventh.
        if (range)
            c->setPresetLast7Days();
        testsupport::runTask(c->refreshAllData());
        // The whole text is compared, so an extra key, an empty filter sent along or a changed key
        // order fails here.
        QCOMPARE(f.bodies(kReport), QStringList{expected});
        // "page" travels as a JSON number.
        QCOMPARE(hometest::valueOf(f.env.requestsTo(kReport).constFirst(), "page"), u"1"_qs);
    }

    void paging_data() {
        QTest::addColumn<QList<FakeAnswer>>("answers");
        QTest::addColumn<QList<qint64>>("rows");
        QTest::addColumn<bool>("hasMore");
        QTest::addColumn<int>("page");
        QTest::newRow("page 2 of 2 appends and ends")
            << QList<FakeAnswer>{FakeAnswer::json(answer(2, 1, 2)),
                                 FakeAnswer::json(answer(1, 3, 2))}
            << QList<qint64>{1, 2, 3} << false << 2;
        QTest::newRow("no total_page ends after page 1")
            << QList<FakeAnswer>{FakeAnswer::json(answer(2, 1, 0))} << QList<qint64>{1, 2} << false
            << 1;
        // The failing answer carries five readable rows, ids 10 to 14. They must be dropped
        // because of the status alone, and the page stays 1 with hasMore still true, so page 2 can
        // be asked for again.
        QTest::newRow("HTTP 500 on page 2 keeps the rows")
            << QList<FakeAnswer>{FakeAnswer::json(answer(2, 1, 3)),
                                 FakeAnswer::json(answer(5, 10, 3), 500)}
            << QList<qint64>{1, 2} << true << 1;
        QTest::newRow("a body that is no JSON keeps the rows")
            << QList<FakeAnswer>{FakeAnswer::json(answer(2, 1, 3)),
                                 FakeAnswer::raw("<html>", "text/html")}
            << QList<qint64>{1, 2} << true << 1;
    }
    void paging() {
        QFETCH(QList<FakeAnswer>, answers);
        QFETCH(QList<qint64>, rows);
        QFETCH(bool, hasMore);
        QFETCH(int, page);
        reporttest::Fixture f;
        f.signInAs("garage");
        // The answers are used up in order: the first serves refreshAllData(), the second
        // loadMoreData().
        f.env.server.queueAnswers(api(), answers);
        auto c = make();
        // The capture has to exist before the loads, since the checks below count the lines they
        // write.
        testsupport::LogCapture log;
        testsupport::runTask(c->refreshAllData());
        // The row with a single answer stops after page 1, as nothing is queued for a second
        // request.
        if (answers.size() > 1)
            testsupport::runTask(c->loadMoreData());
        QCOMPARE(ids(*c), rows);
        QCOMPARE(c->hasMore.get(), hasMore);
        QCOMPARE(c->currentPage.get(), page);
        // Both flags must be down after a failed page 2 too, not only after a good one.
        QVERIFY(!c->isLoading.get());
        QVERIFY(!c->isLoadingMore.get());
        QVERIFY(c->hasLoadedOnce.get());
        // One such line is written for each page read successfully. A failed page 2 leaves
        // currentPage at 1 and so one line; two good pages give two.
        QCOMPARE(log.withStart(u"Commission report data fetched. Count: "_qs).size(),
                 page == 2 ? 2 : 1);
        // The check hangs on the row's name: renaming the "no JSON" row would drop it without a
        // failure. The HTTP 500 row does not check its error line.
        if (QString::fromLatin1(QTest::currentDataTag()).contains(u"no JSON"_qs))
            QCOMPARE(log.withStart(u"Error fetching commission report data: "_qs).size(), 1);
    }

    // "vehicle_info" as a list, an empty list, a list of no object, an empty object, an object.
    void vehicleInfo_data() {
        QTest::addColumn<QByteArray>("vehicleInfo");
        QTest::addColumn<QString>("number");
        QTest::newRow("a list of one object")
            << QByteArray(R"json([{"vehicle_number":"GJ01"}])json") << u"GJ01"_qs;
        QTest::newRow("an empty list") << QByteArray("[]") << u"none"_qs;
        QTest::newRow("a list of a text") << QByteArray(R"json(["GJ01"])json") << u"none"_qs;
        QTest::newRow("an empty object") << QByteArray("{}") << u"none"_qs;
        QTest::newRow("an object")
            << QByteArray(R"json({"vehicle_number":"MH12"})json") << u"MH12"_qs;
    }
    void vehicleInfo() {
        QFETCH(QByteArray, vehicleInfo);
        QFETCH(QString, number);
        // The case's raw bytes are spliced in as the value of "vehicle_info", so each case must be
        // a complete JSON value for the whole text to parse.
        platform::json::JsonObject a = platform::json::parseJsonObject(
            QByteArray(R"json({"status":1,"data":[{"id":1,"vehicle_info":)json") + vehicleInfo +
            QByteArray("}]}"));
        const auto entity = GenericCommissionReportController::readAnswer(a);
        const auto& vehicle = entity.data->at(0).vehicleInfo;
        // "none" stands for no vehicle at all, while a vehicle without a number would give an
        // empty text, so the two cannot be confused.
        QCOMPARE(vehicle ? vehicle->vehicleNumber.value_or(QString()) : u"none"_qs, number);
    }

    // An employee picked while page 1 is held runs after it; two picks: only the newest.
    void newestFilterRunsAfter_data() {
        QTest::addColumn<QStringList>("picks");
        QTest::newRow("one pick") << QStringList{u"7"_qs};
        QTest::newRow("two picks: the newest") << QStringList{u"3"_qs, u"7"_qs};
    }
    void newestFilterRunsAfter() {
        QFETCH(QStringList, picks);
        reporttest::Fixture f;
        f.signInAs("garage");
        // Only the first answer is held back. Its rows are 1 and 2, the second has row 50, so the
        // ids left at the end tell which answer filled the list.
        f.env.server.queueAnswers(
            api(), {FakeAnswer::json(answer(2, 1)).heldBack(), FakeAnswer::json(answer(1, 50))});
        auto c = make();
        auto first = std::make_shared<bool>(false);
        reporttest::start(c->refreshAllData(), first);
        // The picks must not start before the server holds the first request; otherwise they might
        // not meet a running load.
        QVERIFY(f.env.server.waitForHeld(api(), 1));
        QList<std::shared_ptr<bool>> done;
        for (const QString& id : picks) {
            done.append(std::make_shared<bool>(false));
            reporttest::start(c->selectEmployee(id, u"Meena"_qs), done.constLast());
        }
        QVERIFY(f.env.server.releaseHeld(api()));
        // Every call has to finish, including the pick of "3" whose filter is never sent. A call
        // left waiting would fail here.
        QVERIFY(hometest::spinUntil([&] {
            return *first &&
                   std::all_of(done.begin(), done.end(), [](const auto& d) { return *d; });
        }));
        QVERIFY(f.settle(kReport, 2));
        // With the picks "3" and "7" there are still two requests: the unfiltered one and the one
        // for 7.
        QCOMPARE(f.bodies(kReport),
                 (QStringList{u"{\"page\":1}"_qs,
                              u"{\"page\":1,\"employee_id\":\"%1\"}"_qs.arg(picks.constLast())}));
        QCOMPARE(ids(*c), QList<qint64>{50});
    }

    void equalCallsJoin() {
        reporttest::Fixture f;
        f.signInAs("garage");
        f.env.answer(kReport, answer(2));
        f.env.server.setAnswer(api(), FakeAnswer::json(answer(2)).heldBack());
        auto c = make();
        auto first = std::make_shared<bool>(false);
        auto second = std::make_shared<bool>(false);
        reporttest::start(c->refreshAllData(), first);
        QVERIFY(f.env.server.waitForHeld(api(), 1));
        // The same filter is asked for while the first request is still held, so this call has to
        // wait for that request's result.
        reporttest::start(c->refreshAllData(), second);
        QVERIFY(f.env.server.releaseHeld(api()));
        QVERIFY(hometest::spinUntil([&] { return *first && *second; }));
        QVERIFY(f.settle(kReport, 1));
        // Both calls have ended by now, yet one request served them.
        QCOMPARE(f.env.requestsTo(kReport).size(), 1);
    }

    // The route opened again: the stored range, employee and search, through the helper.
    void reopenedRouteSendsTheStoredFilters() {
        reporttest::Fixture f;
        f.signInAs("garage");
        f.env.answer(kReport, answer(1));
        // refreshByRoute() is given only a route, so the controller has to be in the Registry to
        // be found. The test keeps the returned pointer to set its filters.
        auto c = platform::state::Registry::instance().put<GenericCommissionReportController>(
            [] { return std::make_shared<GenericCommissionReportController>(threeCached); });
        c->setPresetLast7Days();
        c->selectedEmployeeId.set(u"7"_qs);
        c->searchQuery.set(u"GJ"_qs);
        testsupport::runTask(
            corvane::ReportForceRefreshHelper::refreshByRoute(u"/commissionReport"_qs));
        QCOMPARE(f.bodies(kReport),
                 QStringList{u"{\"page\":1,\"start_date\":\"2024-02-24\",\"end_date\":"
                             "\"2024-03-01\",\"employee_id\":\"7\",\"search\":\"GJ\"}"_qs});
    }

    // An employee login sends the own id.
    void employeeLoginSendsTheOwnId() {
        reporttest::Fixture f;
        f.signInAs("garage_employee", 31);
        f.env.answer(kReport, answer(1));
        auto c = make();
        // No employee is selected by the test, and 31 is not in the cached list, so the id can
        // only come from the login.
        testsupport::runTask(c->initializeData());
        QCOMPARE(f.bodies(kReport), QStringList{u"{\"page\":1,\"employee_id\":\"31\"}"_qs});
        // The id is also kept as the selected employee, not merely added to this one body.
        QCOMPARE(c->selectedEmployeeId.get(), u"31"_qs);
    }
};

// The class has Q_OBJECT in a .cpp file, so the .moc included below must come after the class
// definition.
VELKORA_TEST(CommissionReportControllerTest)
#include "tst_commission_report_controller.moc"
