// Renders the commission report to PNG files under gallery/ beside this test program: the
// owner's report with the performance block, the summary and two job cards (the first folded
// out), an employee's own report, and the history sheet of a card's vehicle. Every focus stop
// has a name and a role for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/commission_report/commission_report_answers.h"
#include "corvane/report_controllers/report_test_support.h"

#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/commission_report/generic/generic_commission_report_list.h"
#include "corvane/widget/screen/commission_report/ui/commission_report.h"
#include "platform/state/registry.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::checkFocusStopsAreNamed;
using gallerytest::galleryDir;
using gallerytest::runEvents;
using gallerytest::saveAfterEvents;

namespace {

// openCommissionReport does the work that both tests share: it signs in, sets the answers, fills
// the employee list, opens the page and waits until the report has loaded. Sign-in and answers
// come before the page, because the page acts on them as it opens. The tests differ in login type
// and user id, while the server's report stays the same, so differences between their pictures
// come from who is signed in. The owner test goes on in the same window to fold out a card and
// open its history.
const QString kCommissionReport = QStringLiteral("garage_shop_employee_commission_report");

// Returns null if the page did not open or its request never came. QVERIFY cannot be used here,
// since it expands to a return without a value, so each caller checks the pointer. The page
// belongs to the fixture's navigator and must not be used after the fixture is gone.
corvane::CommissionReport* openCommissionReport(reporttest::Fixture& f, const char* loginType,
                                                qint64 userId) {
    // The lock is static and shared by the whole program, so it is cleared in case an earlier test
    // left a dialog's lock set.
    corvane::AppDialogHelper::resetLock();
    f.signInAs(loginType, userId);
    f.env.answer(kCommissionReport, commissiontest::kTwoCards);
    f.env.answer(QStringLiteral("repair_history_list"),
                 R"json({"status":1,"data":[{"id":7,"job_card_number":"JC-0007",
                   "status":"Delivered","created_date":"12-02-2024"}]})json");
    auto lists = platform::state::Registry::instance().put<corvane::CustomListController>(
        [] { return std::make_shared<corvane::CustomListController>(); });
    lists->employeeList.assignAll(
        {corvane::EmployeeListData{.id = 4, .username = QStringLiteral("Ravi")},
         corvane::EmployeeListData{.id = 5, .username = QStringLiteral("Meena")}});
    f.window.window.resize(760, 1300);
    f.window.window.show();
    f.window.navigator.push(
        [](const platform::nav::RouteSettings&) { return new corvane::CommissionReport(false); },
        QStringLiteral("/commissionReport"));
    // The page appears while events are processed, so the loop has to run before the current page
    // is asked for.
    runEvents(8);
    auto* report = qobject_cast<corvane::CommissionReport*>(f.window.navigator.currentPage());
    if (report == nullptr || !f.settle(kCommissionReport, 1))
        return nullptr;
    // A request reaching the server does not mean that its answer has been taken in. The flags
    // show that one load has ended and that no other is running.
    hometest::spinUntil([report] {
        return report->controller()->hasLoadedOnce.get() && !report->controller()->isLoading.get();
    });
    report->list()->list()->layoutNow();
    runEvents(8);
    return report;
}

} // namespace

class CommissionReportGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void ownerReportWithOneCardOpen() {
        reporttest::Fixture f;
        corvane::CommissionReport* report = openCommissionReport(f, "garage", 0);
        QVERIFY(report);
        // Rows are keyed by text, so the key is "1" and not the number. The list is then reset and
        // laid out at once, so that the row takes its unfolded height before the picture is taken.
        report->expandedRows()->insert(QStringLiteral("1"), true);
        report->list()->list()->resetRows();
        report->list()->list()->layoutNow();
        saveAfterEvents(&f.window.window, QStringLiteral("commission_report_owner"), 8);
        checkFocusStopsAreNamed(report);

        corvane::CommissionReport::openHistory(report, report->controller()->reportList.at(0));
        // The steps follow the data: the request goes out, the round trip lets the answer arrive,
        // and the event passes let the sheet draw it. Saving earlier could picture the sheet
        // before its history is there.
        QVERIFY(f.env.server.waitForRequestsTo(QStringLiteral("/api/repair_history_list"), 1));
        f.env.server.roundTrip();
        runEvents(8);
        // The check proves that a sheet is really open; without it the next picture could show the
        // bare report and still pass.
        QWidget* sheet = f.window.overlays->topModalContent();
        QVERIFY(sheet);
        saveAfterEvents(&f.window.window, QStringLiteral("commission_report_history_sheet"), 8);
    }

    void employeeReport() {
        reporttest::Fixture f;
        corvane::CommissionReport* report = openCommissionReport(f, "garage_employee", 31);
        QVERIFY(report);
        saveAfterEvents(&f.window.window, QStringLiteral("commission_report_employee"), 8);
        checkFocusStopsAreNamed(report);
    }
};

VELKORA_TEST(CommissionReportGalleryTest)
#include "tst_commission_report_gallery.moc"
