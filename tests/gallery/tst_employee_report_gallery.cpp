// Renders the employee report to PNG files under gallery/ beside this test program: the owner's
// report with the summary strip and cards, its filter sheet, the detail sheet of an employee and
// the empty report. Every focus stop has a name and a role for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/employee_report/employee_report_test_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/screen/report/ui/employee_report_card.h"
#include "corvane/widget/screen/report/ui/employee_report_screen.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::checkFocusStopsAreNamed;
using gallerytest::galleryDir;
using gallerytest::saveAfterEvents;

namespace {

// The summary agrees with the three rows: present 6 + 5 + 6 = 17, jobs 9 + 8 + 7 = 24, collection
// 18250.5 + 16000 + 14000 = 48250.5 and commission 1280.25 + 990.5 + 850 = 3120.75. Change a row
// and its total together. The second row has no email, and the third has no mobile, email, half
// days or last activity, so the cards are also drawn with fields left out.
const QByteArray kReportAnswer = R"json({"status":1,"total_page":1,
  "summary":{"total_employee":3,"present":17,"absent":4,"total_job":24,"completed_job":19,
    "pending_job":5,"total_collection":48250.5,"total_commission":3120.75},
  "data":[
   {"employee_id":"5","employee_name":"Asha Rao","mobile":"9824012345","email":"asha@example.in",
    "job_title":"Mechanic","present_days":6,"absent_days":1,"half_days":0,"total_jobs":9,
    "completed_jobs":7,"pending_jobs":2,"total_collection":18250.5,"commission_amount":1280.25,
    "delivery_count":7,"last_activity_date":"2024-03-01"},
   {"employee_id":"6","employee_name":"Ravi Kumar","mobile":"9824054321","job_title":"Painter",
    "present_days":5,"absent_days":2,"half_days":1,"total_jobs":8,"completed_jobs":6,
    "pending_jobs":2,"total_collection":16000,"commission_amount":990.5,"delivery_count":6,
    "last_activity_date":"2024-02-29"},
   {"employee_id":"7","employee_name":"Meena Shah","job_title":"Electrician","present_days":6,
    "absent_days":1,"total_jobs":7,"completed_jobs":6,"pending_jobs":1,
    "total_collection":14000,"commission_amount":850,"delivery_count":6}]})json";

// Returns null when the current page is not the employee report, so the caller has to check the
// result before using it. The fixture needs its login and answers before this call.
corvane::EmployeeReportScreen* openEmployeeReport(employeereporttest::Fixture& f) {
    f.window.window.resize(760, 900);
    f.window.window.show();
    f.window.navigator.push(
        [](const platform::nav::RouteSettings&) { return new corvane::EmployeeReportScreen(); },
        QStringLiteral("/employeeReport"));
    QCoreApplication::processEvents();
    return qobject_cast<corvane::EmployeeReportScreen*>(f.window.navigator.currentPage());
}

} // namespace

class EmployeeReportGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    // Each row runs report() once, with a fixture of its own. The picture column is the name
    // handed to saveAfterEvents.
    void report_data() {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("picture");
        QTest::newRow("summary and cards") << false << "employee_report";
        QTest::newRow("empty") << true << "employee_report_empty";
    }
    void report() {
        QFETCH(bool, empty);
        QFETCH(QString, picture);
        employeereporttest::Fixture f;
        // The login and both answers are in place before the screen is created, since it starts
        // loading once it is opened.
        f.signInAs("garage");
        f.env.answer(employeereporttest::kChoices,
                     R"json({"status":1,"data":[{"user_id":5,"name":"Asha Rao"},
                       {"user_id":6,"name":"Ravi Kumar"},{"user_id":7,"name":"Meena Shah"}]})json");
        // The empty answer leaves out the summary object as well as the rows, and gives zero
        // pages.
        f.env.answer(employeereporttest::kReport,
                     empty ? QByteArray(R"json({"status":1,"total_page":0,"data":[]})json")
                           : kReportAnswer);
        corvane::EmployeeReportScreen* screen = openEmployeeReport(f);
        QVERIFY(screen);
        QVERIFY(f.settle(employeereporttest::kReport, 1));
        // The answer may have arrived while the controller is still working on it, so the test
        // also waits for the loading flag to drop before it takes a picture.
        QVERIFY(hometest::spinUntil([&] { return !screen->controller()->isLoading.get(); }));
        // Brings the list's layout up to date now, so that the grab and the check of the focus
        // stops see the cards in place.
        screen->list()->layoutNow();
        saveAfterEvents(&f.window.window, picture, 8);
        checkFocusStopsAreNamed(screen);

        // The empty run ends here. The steps below open the detail of reportList.at(0), which
        // needs at least one row.
        if (empty)
            return;
        // The filter sheet over the report, the employee and type chips set.
        QVERIFY(hometest::spinUntil(
            [&] { return screen->controller()->employeeDropdownList.size() == 4; }));
        // The sheet is opened only after the dropdown list has four entries, one more than the
        // three people in the answer. Opened earlier, it could be drawn without the employee
        // choices.
        screen->openFilterSheet();
        // One call handles the events pending at that moment, and handling them can post new ones
        // for layout and painting, so several rounds are run.
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
        // The sheet lives in the window's overlay host and is not a child of the screen, so it is
        // fetched from there and checked on its own.
        QWidget* sheet = f.window.overlays->topModalContent();
        QVERIFY(sheet);
        saveAfterEvents(&f.window.window, QStringLiteral("employee_report_filter_sheet"), 8);
        checkFocusStopsAreNamed(sheet);
        // The filter sheet has to be gone before the detail is opened. Otherwise topModalContent()
        // further down could still return the filter sheet, and the wrong sheet would be saved as
        // the detail.
        qobject_cast<corvane::GenericFilterSheet*>(sheet)->closeSheet();
        QVERIFY(
            hometest::spinUntil([&] { return f.window.overlays->topModalContent() == nullptr; }));
        // The dialog lock is static state shared by the whole program. Clearing it lets the detail
        // sheet open straight after the filter sheet.
        corvane::AppDialogHelper::resetLock();

        // Row 0 is Asha Rao, the row of the answer with the most fields filled in.
        screen->openDetail(screen->controller()->reportList.at(0));
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
        QWidget* detail = f.window.overlays->topModalContent();
        QVERIFY(detail);
        saveAfterEvents(&f.window.window, QStringLiteral("employee_report_detail_sheet"), 8);
        checkFocusStopsAreNamed(detail);
    }
};

VELKORA_TEST(EmployeeReportGalleryTest)
#include "tst_employee_report_gallery.moc"
