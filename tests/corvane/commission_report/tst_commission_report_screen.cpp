// The commission report screen offscreen: an owner with three cached employees (no employee id
// sent, "Bill Amount", a performance tile narrowing the report and hiding the block, the
// headings with the name), an employee (the own id, "Commission Amount", no block), the details
// kept open across the next page, and the history action with and without a vehicle.
#include "support/test_registry.h"

#include "corvane/commission_report/commission_report_answers.h"
#include "corvane/commission_report/commission_report_route.h"
#include "corvane/report_controllers/report_test_support.h"

#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/commission_report/generic/generic_commission_report_list.h"
#include "corvane/widget/screen/commission_report/ui/commission_details_section.h"
#include "corvane/widget/screen/commission_report/ui/commission_report.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using commissionreporttest::kReport;
using corvane::CommissionReport;

namespace {

// Eight passes rather than one, because handling an event can post another, as when a pushed page
// asks for its layout. The count is fixed, so this does not wait for a server answer; loaded() and
// spinUntil do that.
void drain() {
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents();
}

// One signed-in session with the report page on show. `report` is taken from the navigator at the
// end of the constructor and is null when the current page is not a CommissionReport, so a test
// checks it before first use or fails early through its other checks.
struct Screen {
    reporttest::Fixture f;
    CommissionReport* report = nullptr;

    // Order matters here: the login, the canned answers and the cached employees must be in place
    // before the push, because the page sends its first report request without further prompting.
    // A test that needs another answer for a later request replaces it afterwards, as the paging
    // test does.
    explicit Screen(const char* loginType = "garage", qint64 userId = 0) {
        // The lock is reached through a static call and so outlives a single test; clearing it
        // keeps a dialog left open by an earlier test from affecting this one.
        corvane::AppDialogHelper::resetLock();
        f.signInAs(loginType, userId);
        f.env.answer(kReport, commissiontest::kTwoCards);
        f.env.answer(u"repair_history_list"_qs, R"json({"status":1,"data":[]})json");
        // Put in the shared registry before the page is built. Ravi has id 4 here, the same id
        // that the tile test expects to see in the narrowed request.
        auto lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); });
        lists->employeeList.assignAll({corvane::EmployeeListData{.id = 4, .username = u"Ravi"_qs},
                                       corvane::EmployeeListData{.id = 5, .username = u"Meena"_qs},
                                       corvane::EmployeeListData{.id = 6, .username = u"Asha"_qs}});
        f.window.window.resize(900, 1000);
        f.window.window.show();
        f.window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new CommissionReport(false); },
            u"/commissionReport"_qs);
        drain();
        report = qobject_cast<CommissionReport*>(f.window.navigator.currentPage());
    }
    // `count` is the total of report requests since the fixture started, not the number of new
    // ones: 1 after opening, 2 after a tile is chosen. Both flags are then checked, since a
    // controller that never loaded fails the first and one still reloading fails the second.
    bool loaded(int count) {
        if (!f.settle(kReport, count))
            return false;
        return hometest::spinUntil([this] {
            return report->controller()->hasLoadedOnce.get() &&
                   !report->controller()->isLoading.get();
        });
    }
    // Cards exist just for rows near the view, so the row is scrolled in and laid out before its
    // card is looked up. The result is null when no card appears in time, and the pointer must be
    // fetched again once the list has rebuilt its rows.
    QWidget* card(int row) {
        corvane::PagedListView* list = report->list()->list();
        list->ensureRowVisible(row);
        list->layoutNow();
        hometest::spinUntil([&] { return list->cardAt(row) != nullptr; });
        return list->cardAt(row);
    }
    // A null root gives an empty list, so a missing card shows up as a failed text check instead
    // of a crash. Hidden labels are included, as no visibility is checked.
    static QStringList texts(QWidget* root) {
        QStringList out;
        if (root)
            for (const QLabel* label : root->findChildren<QLabel*>())
                out.append(label->text());
        return out;
    }
};

} // namespace

class CommissionReportScreenTest : public QObject {
    Q_OBJECT

private slots:
    void ownerReportAndTileFilter() {
        Screen s;
        QVERIFY(s.report);
        QVERIFY(s.loaded(1));
        QCOMPARE(s.f.bodies(kReport).constFirst(), u"{\"page\":1}"_qs);
        QVERIFY(s.report->list()->showsPerformance());
        QCOMPARE(s.report->list()->headings(),
                 (QStringList{u"Commission Summary"_qs, u"Commission Reports"_qs}));
        QCOMPARE(s.report->list()->summaryFigures(),
                 (QList<std::pair<QString, QString>>{{u"Vehicle"_qs, u"2"_qs},
                                                     {u"Billing"_qs, u"₹1500"_qs},
                                                     {u"Commission"_qs, u"₹1250.5"_qs}}));
        // Joining the labels with '|' lets a check match part of a longer label, and gives a
        // readable failure message that shows where one label ends and the next begins.
        const QStringList first = Screen::texts(s.card(0));
        QVERIFY2(first.contains(u"Bill Amount"_qs) || first.join(u'|').contains(u"Bill Amount"_qs),
                 qPrintable(first.join(u'|')));
        QVERIFY2(first.join(u'|').contains(u"1250.5"_qs), qPrintable(first.join(u'|')));

        // The tile without an id cannot be chosen; Ravi's narrows the report to him.
        QAbstractButton* ravi = nullptr;
        QAbstractButton* ghost = nullptr;
        // The tiles share one object name, so the accessible name tells them apart. Either pointer
        // stays null when its tile is absent, which is why both are verified before they are used.
        for (auto* tile : s.report->findChildren<QAbstractButton*>(u"employeePerformanceTile"_qs)) {
            if (tile->accessibleName() == u"Ravi")
                ravi = tile;
            if (tile->accessibleName() == u"Ghost")
                ghost = tile;
        }
        QVERIFY(ravi && ghost);
        QVERIFY(!ghost->isEnabled());
        QTest::mouseClick(ravi, Qt::LeftButton);
        // This is the second report request in total. Choosing a tile starts again at page 1 and
        // adds the id as a string, "4", not as a number.
        QVERIFY(s.loaded(2));
        QCOMPARE(s.f.bodies(kReport).constLast(), u"{\"page\":1,\"employee_id\":\"4\"}"_qs);
        QVERIFY(!s.report->list()->showsPerformance());
        QCOMPARE(s.report->list()->headings(),
                 (QStringList{u"Commission Summary - Ravi"_qs, u"Commission Reports - Ravi"_qs}));
    }

    // The report pushed over another page shows the bar's back arrow, and its click returns
    // to the page beneath.
    void backArrowLeavesThePushedReport() {
        Screen s;
        QVERIFY(s.report);
        QVERIFY(s.loaded(1));
        s.f.window.navigator.push(
            [](const platform::nav::RouteSettings&) { return new CommissionReport(false); },
            u"/commissionReport"_qs);
        drain();
        auto* pushed = qobject_cast<CommissionReport*>(s.f.window.navigator.currentPage());
        // Both pages are of the same class, so the pointers are compared: a successful cast alone
        // would also accept the first report if the push had done nothing.
        QVERIFY(pushed != nullptr && pushed != s.report);
        auto* back = pushed->findChild<QToolButton*>(u"appBarBack"_qs);
        QVERIFY(back != nullptr);
        QVERIFY(hometest::spinUntil([back] { return back->isVisible(); }));
        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY(
            hometest::spinUntil([&s] { return s.f.window.navigator.currentPage() == s.report; }));
    }

    // The id comes from the login alone: user 31 signs in, nothing is chosen, and the first
    // request already carries "31". For the owner the same first request has no employee_id at
    // all.
    void employeeSeesTheOwnCommission() {
        Screen s("garage_employee", 31);
        QVERIFY(s.loaded(1));
        QCOMPARE(s.f.bodies(kReport).constFirst(), u"{\"page\":1,\"employee_id\":\"31\"}"_qs);
        QVERIFY(!s.report->list()->showsPerformance());
        const QString shown = Screen::texts(s.card(0)).join(u'|');
        QVERIFY2(shown.contains(u"Commission Amount"_qs), qPrintable(shown));
        QVERIFY2(shown.contains(u"80"_qs), qPrintable(shown));
    }

    // A row's details opened stay open when the next page arrives and the card is made again.
    void detailsStayOpenAcrossPages() {
        // The open state must live outside the card, because cards are thrown away and rebuilt.
        // The test opens the details, loads a page, rebuilds the rows and then expects a new
        // section that starts open.
        Screen s;
        QVERIFY(s.loaded(1));
        QWidget* card = s.card(0);
        auto* details = card->findChild<corvane::CommissionDetailsSection*>();
        QVERIFY(details);
        QVERIFY(!details->isOpen());
        QTest::mouseClick(details->header(), Qt::LeftButton);
        drain();
        QVERIFY(details->isOpen());
        const QString open = Screen::texts(details).join(u'|');
        QVERIFY2(open.contains(u"Price: ₹499.50"_qs), qPrintable(open));
        QVERIFY2(open.contains(u"Commission: ₹40"_qs), qPrintable(open));
        QVERIFY2(open.contains(u"Valve Cap"_qs), qPrintable(open));
        // Replaced before the load is started, otherwise the second request would be answered with
        // the first page's rows again.
        s.f.env.answer(kReport, commissiontest::kPageTwo);
        testsupportRun(s);
        // The state is kept by the page under a text key, so it does not depend on the card that
        // was clicked.
        QVERIFY(s.report->expandedRows()->value(u"1"_qs));
        // Forces the cards to be made anew. `card` and `details` belong to the old ones and must
        // not be used from here on, hence the fresh lookup through s.card(0).
        s.report->list()->list()->resetRows();
        auto* again = s.card(0)->findChild<corvane::CommissionDetailsSection*>();
        QVERIFY(again);
        QVERIFY(again->isOpen());
        // No details for a row without items.
        QVERIFY(!s.card(1)->findChild<corvane::CommissionDetailsSection*>());
    }

    void historyWithAndWithoutVehicle() {
        Screen s;
        QVERIFY(s.loaded(1));
        // A reference into the controller's list, not a copy. It stays usable because nothing in
        // this test reloads or reassigns that list.
        const auto& rows = s.report->controller()->reportList.get();
        CommissionReport::openHistory(s.report, rows.at(1));
        drain();
        QCOMPARE(s.f.window.toast(), u"No vehicle data available for this report"_qs);
        CommissionReport::openHistory(s.report, rows.at(0));
        QVERIFY(s.f.env.server.waitForRequestsTo(u"/api/repair_history_list"_qs, 1));
        // The history answer was set up with an empty data array, so the vehicle number found in
        // the sheet can only have come from the report row passed to openHistory.
        QWidget* sheet = s.f.window.overlays->topModalContent();
        QVERIFY(sheet);
        QVERIFY2(Screen::texts(sheet).contains(u"GJ01AB1234"_qs) ||
                     Screen::texts(sheet).join(u'|').contains(u"GJ01AB1234"_qs),
                 qPrintable(Screen::texts(sheet).join(u'|')));
    }

    // A thousand rows scrolled from top to bottom: only the cards near the view exist.
    void rowsOutOfViewAreReleased() {
        Screen s;
        QVERIFY(s.loaded(1));
        QList<corvane::GarageShopEmployeeCommissionReportData> rows;
        for (int i = 0; i < 1000; ++i) {
            corvane::GarageShopEmployeeCommissionReportData row;
            row.id = i + 1;
            row.status = u"Created"_qs;
            row.billAmount = 100.0 + i;
            rows.append(row);
        }
        // Set before the rows are swapped in, so that reaching the bottom does not ask for another
        // page and add to the thousand rows.
        s.report->controller()->hasMore.set(false);
        s.report->controller()->reportList.assignAll(rows);
        corvane::PagedListView* list = s.report->list()->list();
        list->layoutNow();
        QScrollBar* bar = list->verticalScrollBar();
        int most = 0;
        // The maximum is read again on each pass because it can change as rows are laid out. The
        // scroll bar clamps a value beyond its range, so the last step lands exactly on the
        // maximum and ends the loop.
        while (bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + 1500);
            list->layoutNow();
            // Sampled after every layout, so the limit holds for the whole scroll and not just for
            // its end.
            most = std::max(most, list->builtCardCount());
            // As the event loop does between two scroll steps: the dropped cards go. Kept,
            // hidden, they stay in the window's Tab chain, which each new card walks.
            QCoreApplication::sendPostedEvents();
            // Deferred deletions have to be asked for by type here, since the plain call above
            // does not deliver them when no event loop has been entered in between.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(list->cardAt(999) != nullptr);
        QVERIFY(list->cardAt(0) == nullptr);
        QVERIFY2(most < 60, qPrintable(QString::number(most)));
    }

private:
    // Runs loadMoreData to its end. The flag is shared with the running task, so it stays alive
    // for the task even if the wait gives up and this function returns first.
    static void testsupportRun(Screen& s) {
        corvane::GenericCommissionReportController* c = s.report->controller();
        auto done = std::make_shared<bool>(false);
        reporttest::start(c->loadMoreData(), done);
        QVERIFY(hometest::spinUntil([&] { return *done; }));
        // The total over both pages: new rows are appended to those already loaded, they do not
        // replace them.
        QCOMPARE(c->reportList.size(), 3);
    }
};

VELKORA_TEST(CommissionReportScreenTest)
#include "tst_commission_report_screen.moc"
