// Every operation of the report base reaches fetchReportData by virtual dispatch, with the
// arguments that the commission reports (which replace the load) rely on: a subclass records
// each call for a table of operations and stored filters.
#include "support/test_registry.h"

#include "corvane/report_controllers/report_test_support.h"

#include "corvane/models/entity/garage_shop_employee_report_entity.h"
#include "corvane/widget/screen/report/controllers/typed_report_controller.h"
#include "support/run_task.h"

#include <QTest>

using corvane::ReportEmployeeChoice;
using corvane::ReportFetchArgs;

namespace {

// Both coroutines end without awaiting anything, so no request is sent and no rows arrive.
// Whatever the tests read from the controller afterwards was left there by the operation itself,
// not by a load.
class RecordingReport final
    : public corvane::TypedReportController<corvane::GarageShopEmployeeReportData,
                                            corvane::GarageShopEmployeeReportEntity> {
public:
    using TypedReportController::TypedReportController;

    // Grows by one entry per load, in call order, and is never emptied by the class; a test with
    // several phases clears it between them.
    QList<ReportFetchArgs> calls;

    // Recording at this level shows the arguments as the operations pass them, before any load
    // logic could change them.
    QCoro::Task<> fetchReportData(ReportFetchArgs args) override {
        calls.append(args);
        co_return;
    }

protected:
    QCoro::Task<> doFetchReportData(ReportFetchArgs) override { co_return; }
};

// The state put into the controller before an operation runs. The defaults mean no filter and the
// first page; rows fill it by position, so the field order matters.
struct Stored {
    QString employee;
    QString search;
    bool lastSevenDays = false;
    int page = 1;
};

} // namespace

// Lets Stored be used as a test data column. The macro specialises a Qt template, so it stands at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Stored)

class ReportOperationsTest : public QObject {
    Q_OBJECT
private slots:
    // An operation is a method name, optionally followed by a space and one argument. The expected
    // text has the form written by describe(), where - is an absent value and a quoted text a
    // present one.
    void operationsReachTheLoad_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("expected");
        const Stored none;
        // Page 2 makes both directions visible: a reset must return to 1, while the next page must
        // be 3.
        const Stored all{u"9"_qs, u"Ravi"_qs, true, 2};
        // Both ends count: 24 to 29 February is six days and 1 March the seventh, since February
        // 2024 has 29 days.
        const QString range = uR"("2024-02-24".."2024-03-01")"_qs;
        // An empty stored employee or search must go out as absent (-), not as a present empty
        // string (\"\").
        QTest::newRow("refresh, nothing stored") << u"refreshAllData"_qs << none << u"garage"_qs
                                                 << u"employee -, -..-, search -, page 1, reset"_qs;
        QTest::newRow("refresh, all stored")
            << u"refreshAllData"_qs << all << u"garage"_qs
            << uR"(employee "9", %1, search "Ravi", page 1, reset)"_qs.arg(range);
        QTest::newRow("silent refresh") << u"refreshAllData silent"_qs << none << u"garage"_qs
                                        << u"employee -, -..-, search -, page 1, reset, silent"_qs;
        QTest::newRow("select an employee")
            << u"selectEmployee 12"_qs << all << u"garage"_qs
            << uR"(employee "12", %1, search "Ravi", page 1, reset)"_qs.arg(range);
        // With no word after the name the argument is empty, which removes the stored employee 9
        // even though a name is still passed along.
        QTest::newRow("select nobody")
            << u"selectEmployee"_qs << all << u"garage"_qs
            << uR"(employee -, %1, search "Ravi", page 1, reset)"_qs.arg(range);
        QTest::newRow("clear the employee")
            << u"clearEmployeeFilter"_qs << all << u"garage"_qs
            << uR"(employee -, %1, search "Ravi", page 1, reset)"_qs.arg(range);
        QTest::newRow("apply the range")
            << u"applyDateFilter"_qs << all << u"garage"_qs
            << uR"(employee "9", %1, search "Ravi", page 1, reset)"_qs.arg(range);
        QTest::newRow("clear the range")
            << u"clearDateFilter"_qs << all << u"garage"_qs
            << uR"(employee "9", -..-, search "Ravi", page 1, reset)"_qs;
        // Page 2 + 1 = 3, with all filters kept and neither reset nor silent set.
        QTest::newRow("next page") << u"loadMoreData"_qs << all << u"garage"_qs
                                   << uR"(employee "9", %1, search "Ravi", page 3)"_qs.arg(range);
        // Opening the route drops the stored employee and search but keeps the date range.
        QTest::newRow("route opened again: the range is sent")
            << u"forceRefreshOnOpen"_qs << all << u"garage"_qs
            << uR"(employee -, %1, search -, page 1, reset)"_qs.arg(range);
        // Unlike the employee's first load below, this one is silent without reset; the stored
        // employee, search and page 2 are not used.
        QTest::newRow("first load of an owner")
            << u"initializeData"_qs << all << u"garage"_qs
            << uR"(employee -, %1, search -, page 1, silent)"_qs.arg(range);
        QTest::newRow("first load of an employee: own id")
            << u"initializeData"_qs << none << u"garage_employee"_qs
            << uR"(employee "57", -..-, search -, page 1, reset, silent)"_qs;
        QTest::newRow("search after the pause")
            << u"updateSearch Ram"_qs << all << u"garage"_qs
            << uR"(employee "9", %1, search "Ram", page 1, reset, silent)"_qs.arg(range);
        QTest::newRow("emptied search reloads too")
            << u"updateSearch"_qs << all << u"garage"_qs
            << uR"(employee "9", %1, search -, page 1, reset, silent)"_qs.arg(range);
    }
    void operationsReachTheLoad() {
        QFETCH(QString, operation);
        QFETCH(Stored, stored);
        QFETCH(QString, loginType);
        QFETCH(QString, expected);
        reporttest::Fixture f;
        // The temporary from toLatin1() lives until the end of this statement, and signInAs copies
        // the text, so the raw pointer is not kept. The user id 57 is stored in every row, but
        // only the garage_employee row expects it as a filter.
        f.signInAs(loginType.toLatin1().constData(), 57);
        RecordingReport report([] {
            return QList<ReportEmployeeChoice>{{u"57"_qs, u"Meena"_qs, {}}};
        });
        // Setting the values directly records no load, so the single call counted below belongs to
        // the operation.
        report.selectedEmployeeId.set(stored.employee);
        report.searchQuery.set(stored.search);
        report.currentPage.set(stored.page);
        if (stored.lastSevenDays)
            report.setPresetLast7Days();

        // value(1) gives an empty string when there is no second word, where an index would be out
        // of range.
        const QStringList words = operation.split(u' ');
        const QString name = words.first();
        const QString argument = words.value(1);
        if (name == u"refreshAllData")
            testsupport::runTask(report.refreshAllData(argument == u"silent"));
        else if (name == u"selectEmployee")
            testsupport::runTask(report.selectEmployee(argument, u"Someone"_qs));
        else if (name == u"clearEmployeeFilter")
            testsupport::runTask(report.clearEmployeeFilter());
        else if (name == u"applyDateFilter")
            testsupport::runTask(report.applyDateFilter());
        else if (name == u"clearDateFilter")
            testsupport::runTask(report.clearDateFilter());
        else if (name == u"loadMoreData")
            testsupport::runTask(report.loadMoreData());
        else if (name == u"forceRefreshOnOpen")
            testsupport::runTask(report.forceRefreshOnOpen());
        else if (name == u"initializeData")
            testsupport::runTask(report.initializeData());
        else if (name == u"updateSearch") {
            // The search is not a task to run but waits on the fake clock: nothing may load at
            // 499, and the load must come at 499 + 1 = 500.
            report.updateSearch(argument);
            f.env.clock.advance(499);
            QVERIFY(report.calls.isEmpty());
            f.env.clock.advance(1);
        } else
            QFAIL("unknown operation");

        // A failed QCOMPARE leaves the function, so constFirst() below is reached only when a call
        // exists.
        QCOMPARE(report.calls.size(), 1);
        QCOMPARE(reporttest::describe(report.calls.constFirst()), expected);
        // The next page asks for page 3 and the first load is not held to these values. For the
        // other operations a stored page 2 must be back at 1.
        if (name != u"loadMoreData" && name != u"initializeData") {
            QCOMPARE(report.currentPage.get(), 1);
            QVERIFY(report.hasMore.get());
        }
        // This row stores no employee, so the id comes from the signed-in user, and the name from
        // the choice with the same id.
        if (loginType == u"garage_employee") {
            QCOMPARE(report.selectedEmployeeId.get(), u"57"_qs);
            QCOMPARE(report.selectedEmployeeName.get(), u"Meena"_qs);
        }
    }

    // The presets store a range and its label and load nothing; the first load is skipped while
    // rows are shown, and an owner's empty employee choices are loaded first.
    void presetsStoreOnly_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("Today") << u"Today"_qs << u"2024-03-01"_qs << u"2024-03-01"_qs;
        QTest::newRow("Yesterday") << u"Yesterday"_qs << u"2024-02-29"_qs << u"2024-02-29"_qs;
        QTest::newRow("Last 7 Days") << u"Last 7 Days"_qs << u"2024-02-24"_qs << u"2024-03-01"_qs;
        // 1 to 29 February and 1 March make 30 days, both ends counted.
        QTest::newRow("Last 30 Days") << u"Last 30 Days"_qs << u"2024-02-01"_qs << u"2024-03-01"_qs;
        // Covers the whole calendar month, so its end lies after the fake today.
        QTest::newRow("This Month") << u"This Month"_qs << u"2024-03-01"_qs << u"2024-03-31"_qs;
        QTest::newRow("Last Month") << u"Last Month"_qs << u"2024-02-01"_qs << u"2024-02-29"_qs;
        // These dates repeat the ones passed to setCustomRange below; change both together.
        QTest::newRow("Custom Range") << u"Custom Range"_qs << u"2024-01-05"_qs << u"2024-01-10"_qs;
    }
    void presetsStoreOnly() {
        QFETCH(QString, preset);
        QFETCH(QString, start);
        QFETCH(QString, end);
        reporttest::Fixture f;
        RecordingReport report([] { return QList<ReportEmployeeChoice>{}; });
        if (preset == u"Today")
            report.setPresetToday();
        else if (preset == u"Yesterday")
            report.setPresetYesterday();
        else if (preset == u"Last 7 Days")
            report.setPresetLast7Days();
        else if (preset == u"Last 30 Days")
            report.setPresetLast30Days();
        else if (preset == u"This Month")
            report.setPresetThisMonth();
        else if (preset == u"Last Month")
            report.setPresetLastMonth();
        else
            report.setCustomRange(QDate(2024, 1, 5), QDate(2024, 1, 10));
        QVERIFY(report.calls.isEmpty());
        QCOMPARE(report.selectedPresetLabel.get(), preset);
        QCOMPARE(report.filterStartDate.get(), QDate::fromString(start, Qt::ISODate));
        QCOMPARE(report.filterEndDate.get(), QDate::fromString(end, Qt::ISODate));
        // The stored dates become ISO text only in the load's arguments, so this checks that the
        // range shown is the one sent.
        testsupport::runTask(report.applyDateFilter());
        QCOMPARE(report.calls.size(), 1);
        QCOMPARE(report.calls.constFirst().startDate, std::optional<QString>(start));
        QCOMPARE(report.calls.constFirst().endDate, std::optional<QString>(end));
    }

    void firstLoadWaitsForTheEmployeeChoices() {
        reporttest::Fixture f;
        f.signInAs("garage");
        // Both callbacks share this list, so a choice appended by the loader is seen at the next
        // read.
        auto choices = std::make_shared<QList<ReportEmployeeChoice>>();
        auto loads = std::make_shared<int>(0);
        RecordingReport report([choices] { return *choices; },
                               [choices, loads]() -> QCoro::Task<> {
                                   ++*loads;
                                   choices->append({u"3"_qs, u"Ravi"_qs, {}});
                                   co_return;
                               });
        testsupport::runTask(report.initializeData());
        QCOMPARE(*loads, 1);
        QCOMPARE(report.calls.size(), 1);
        QCOMPARE(report.employeeList().size(), 1);
        // With choices cached they are not loaded again; with rows shown nothing loads.
        report.calls.clear();
        // The recorder adds no rows, so the report is still empty and loads again, while the one
        // cached choice keeps the loader count at 1.
        testsupport::runTask(report.initializeData());
        QCOMPARE(*loads, 1);
        QCOMPARE(report.calls.size(), 1);
        // A row added by hand stands in for a finished load; the call count must then stay at 1.
        report.reportList.add(corvane::GarageShopEmployeeReportData{});
        testsupport::runTask(report.initializeData());
        QCOMPARE(report.calls.size(), 1);
    }

    // Closing the controller drops a search reload still waiting.
    void closeCancelsTheWaitingSearch() {
        reporttest::Fixture f;
        RecordingReport report([] { return QList<ReportEmployeeChoice>{}; });
        report.initialize();
        report.updateSearch(u"Ram"_qs);
        report.close();
        // Twice the 500 wait of a search, so a reload that survived close() would have been
        // recorded by now.
        f.env.clock.advance(1000);
        QVERIFY(report.calls.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it,
// as done below.
VELKORA_TEST(ReportOperationsTest)
#include "tst_report_operations.moc"
