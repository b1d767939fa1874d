// Renders the salesman's report to PNG files under gallery/ beside this test program: a manager's
// report with his team leaders and salesmen (people, summary with paise, the row's call
// statuses), and a report the server had nothing for. Every focus stop has a name and a role.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/report_controllers/report_test_support.h"
#include "corvane/salesmen_report/sales_report_answers.h"

#include "corvane/screens/salesmen/report/sales_report_screen.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/paged_list_view.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::checkFocusStopsAreNamed;
using gallerytest::galleryDir;
using gallerytest::runEvents;
using gallerytest::saveAfterEvents;

namespace {

const QString kSalesReport = QStringLiteral("salesman_employee_commission_report");

corvane::SalesReportScreen* openSalesReport(reporttest::Fixture& f, const QByteArray& answer) {
    corvane::AppDialogHelper::resetLock();
    f.signInAs("salesman");
    f.env.answer(kSalesReport, answer);
    f.window.window.resize(760, 1700);
    f.window.window.show();
    f.window.navigator.push(
        [](const platform::nav::RouteSettings&) { return new corvane::SalesReportScreen(); },
        QStringLiteral("/salesReport"));
    runEvents(8);
    auto* report = qobject_cast<corvane::SalesReportScreen*>(f.window.navigator.currentPage());
    if (report == nullptr || !f.settle(kSalesReport, 1))
        return nullptr;
    hometest::spinUntil([report] {
        return report->controller()->hasLoadedOnce.get() && !report->controller()->isLoading.get();
    });
    report->list()->layoutNow();
    runEvents(8);
    return report;
}

} // namespace

class SalesReportGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void managerWithTeam() {
        reporttest::Fixture f;
        corvane::SalesReportScreen* report = openSalesReport(f, salesreporttest::kManagerReport);
        QVERIFY(report);
        saveAfterEvents(&f.window.window, QStringLiteral("sales_report_manager"), 8);
        checkFocusStopsAreNamed(report);
    }

    void emptyReport() {
        reporttest::Fixture f;
        corvane::SalesReportScreen* report = openSalesReport(f, salesreporttest::kFailedReport);
        QVERIFY(report);
        saveAfterEvents(&f.window.window, QStringLiteral("sales_report_empty"), 8);
        checkFocusStopsAreNamed(report);
    }
};

VELKORA_TEST(SalesReportGalleryTest)
#include "tst_sales_report_gallery.moc"
