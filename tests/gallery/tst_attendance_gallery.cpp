// Renders the attendance screens to PNG files under gallery/ beside this test program: the own
// day checked in with two sessions (one still open) and off duty without any session, the
// owner's staff report with present and absent rows and its empty state, and the activity log
// of a day with three sessions, the owner's and the employee's leave lists and the add-leave
// sheet with its errors. Every focus stop has a name and a role for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/attendance/attendance_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/attendance/ui/attendance_screen.h"
#include "corvane/widget/screen/attendance/ui/employee_attendance_mark_screen.h"
#include "corvane/widget/screen/attendance/ui/leave_management_screen.h"
#include "corvane/widget/screen/attendance/ui/staff_attendance_list_screen.h"
#include "corvane/widget/screen/attendance/widgets/activity_log_bottom_sheet.h"
#include "corvane/widget/screen/attendance/widgets/add_leave_sheet.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::checkFocusStopsAreNamed;
using gallerytest::galleryDir;
using gallerytest::saveAfterEvents;

// Each test creates its fixture before its screen or sheet, so the widget is destroyed while the
// fixture it works with is still alive.
class AttendanceGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void ownAttendance_data() {
        QTest::addColumn<bool>("checkedIn");
        QTest::addColumn<QString>("picture");
        QTest::newRow("checked in") << true << "attendance_own_checked_in";
        QTest::newRow("off duty") << false << "attendance_own_off_duty";
    }
    // The signed-in role decides which view AttendanceScreen builds; the cast below fails the test
    // if it is not the employee's own view.
    void ownAttendance() {
        QFETCH(bool, checkedIn);
        QFETCH(QString, picture);
        attendancetest::Fixture f;
        // Set before the screen exists, so it starts at 14:30. At that time the closed session
        // counts 3 h 30 min and the open one, begun at 01:15 PM, has run for 1 h 15 min.
        f.env.clock.setDateTime(QDateTime(hometest::fixedNow().date(), QTime(14, 30)));
        // The id must match the 7 in the row answered below, which is the employee's own.
        f.signInAs("garage_employee", 7);
        platform::json::JsonArray sessions;
        if (checkedIn) {
            sessions.push_back(attendancetest::session("09:00 AM", "12:30 PM"));
            // A dash in place of the end time marks a session that is still open.
            sessions.push_back(attendancetest::session("01:15 PM", "-"));
        }
        // The sessions are moved into the row and not used again. Off duty, the list is empty and
        // the flag is 0.
        f.env.answer(attendancetest::kEmployees,
                     attendancetest::answer({attendancetest::flatRow(
                         7, "Asha Rao", std::move(sessions), checkedIn ? 1 : 0)}));
        corvane::AttendanceScreen screen;
        auto* view = qobject_cast<corvane::EmployeeAttendanceMarkScreen*>(screen.view());
        QVERIFY(view);
        screen.resize(480, 900);
        screen.show();
        // An employee must be present before the loading flag is looked at, as the flag alone
        // could also be down before loading has begun.
        QTRY_VERIFY(view->controller()->currentEmployee.get().has_value());
        QTRY_VERIFY(!view->controller()->isLoading.get());
        // The clock moves on only after the load, so the picture shows the view after a clock step
        // and not just its first state.
        f.env.clock.advance(1000);
        saveAfterEvents(&screen, picture);
        checkFocusStopsAreNamed(&screen);
    }

    void staffReport_data() {
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QString>("picture");
        QTest::newRow("rows") << true << "attendance_staff_report";
        QTest::newRow("empty") << false << "attendance_staff_report_empty";
    }
    // Signs in as the owner, for whom AttendanceScreen has to build the staff list.
    void staffReport() {
        QFETCH(bool, withRows);
        QFETCH(QString, picture);
        attendancetest::Fixture f;
        f.signInAs("garage", 1);
        platform::json::JsonArray rows;
        if (withRows) {
            rows.push_back(attendancetest::flatRow(7, "Asha Rao",
                                                   {attendancetest::session("09:05 AM", "01:00 PM"),
                                                    attendancetest::session("02:00 PM", "-")},
                                                   1));
            // No sessions are given, which makes this the absent row beside the present one.
            rows.push_back(attendancetest::flatRow(9, "Ravi Teja"));
        }
        // Both endpoints get the same rows, so the staff list and the report cannot contradict
        // each other.
        f.env.answer(attendancetest::kEmployees, attendancetest::answer(rows));
        f.env.answer(attendancetest::kReport, attendancetest::answer(rows));
        corvane::AttendanceScreen screen;
        auto* view = qobject_cast<corvane::StaffAttendanceListScreen*>(screen.view());
        QVERIFY(view);
        screen.resize(480, 900);
        screen.show();
        // An empty list looks the same before loading and after an empty answer; hasLoaded tells
        // the two apart, so the empty picture cannot be taken too early.
        QTRY_VERIFY(view->controller()->hasLoaded.get());
        QTRY_VERIFY(!view->controller()->isLoading.get());
        // Also waits for the view to switch its body, which confirms that the picture shows the
        // intended state.
        QTRY_COMPARE(view->body(), withRows ? corvane::StaffAttendanceListScreen::Body::Rows
                                            : corvane::StaffAttendanceListScreen::Body::Empty);
        saveAfterEvents(&screen, picture);
        checkFocusStopsAreNamed(&screen);
    }

    // Needs no sign-in and no answers, because the sheet gets its day entry directly. The closed
    // sessions last 2 h 25 min and 3 h 25 min, 5 h 50 min together, and the third is still open.
    void activityLog() {
        attendancetest::Fixture f;
        corvane::AttendenceEmlpoyeeListData row;
        row.userId = 7;
        platform::json::JsonObject entry =
            attendancetest::dayEntry("Present", {attendancetest::session("09:05 AM", "11:30 AM"),
                                                 attendancetest::session("12:15 PM", "03:40 PM"),
                                                 attendancetest::session("04:10 PM", "-")});
        corvane::ActivityLogBottomSheet sheet(QStringLiteral("01-03-2024"), row,
                                              QStringLiteral("Asha Rao"), entry);
        sheet.resize(480, 700);
        sheet.show();
        // heightForWidth() is -1 for a widget whose height does not depend on its width, and then
        // the size hint is used. Otherwise the sheet gets the height its content needs at a width
        // of 480.
        sheet.resize(480, sheet.heightForWidth(480) > 0 ? sheet.heightForWidth(480)
                                                        : sheet.sizeHint().height());
        saveAfterEvents(&sheet, QStringLiteral("attendance_activity_log"));
        checkFocusStopsAreNamed(&sheet);
    }

    void leaveLists_data() {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<QString>("picture");
        QTest::newRow("owner") << true << "attendance_leave_owner";
        QTest::newRow("employee") << false << "attendance_leave_employee";
    }
    // Both cases receive the same three leaves, so differences between the pictures come from the
    // role and the owner flag and not from the data.
    void leaveLists() {
        QFETCH(bool, owner);
        QFETCH(QString, picture);
        attendancetest::Fixture f;
        f.signInAs(owner ? "garage" : "garage_employee", owner ? 1 : 7);
        platform::json::JsonArray leaves;
        // Builds one row in the shape of the answer, with the name nested under user_info and the
        // dates as year-month-day.
        const auto leave = [](int id, const char* status, const char* reason, const char* name,
                              const char* from, const char* to) {
            platform::json::JsonObject row;
            row["id"] = id;
            row["status"] = status;
            row["reason"] = reason;
            row["start_date"] = from;
            row["end_date"] = to;
            platform::json::JsonObject user;
            user["username"] = name;
            row["user_info"] = user;
            return row;
        };
        leaves.push_back(
            leave(5, "Pending", "Fever and rest", "Asha Rao", "2024-03-04", "2024-03-05"));
        leaves.push_back(
            leave(6, "Approved", "Sister's wedding", "Ravi Teja", "2024-03-11", "2024-03-13"));
        // The edge case of the three: it starts and ends on the same day and has an empty reason.
        // The other two run over 2 and 3 days, counting both ends.
        leaves.push_back(leave(7, "Rejected", "", "Asha Rao", "2024-02-20", "2024-02-20"));
        f.env.answer(attendancetest::kLeaves, attendancetest::answer(leaves));
        corvane::LeaveManagementScreen screen(owner);
        screen.resize(480, 900);
        screen.show();
        // The row count is awaited first, because the loading flag could also be down before the
        // request has started.
        QTRY_COMPARE(screen.list()->rowCount(), 3);
        QTRY_VERIFY(!screen.controller()->isLeaveLoading.get());
        saveAfterEvents(&screen, picture);
        checkFocusStopsAreNamed(&screen);
    }

    // Chooses a start date and nothing else, so that validate() finds the remaining fields
    // unfilled. It is called directly and before the sheet is shown, so the errors are there from
    // the first paint and nothing has to be submitted.
    void addLeaveSheetWithErrors() {
        attendancetest::Fixture f;
        corvane::AddLeaveSheet sheet(attendancetest::Fixture::bare(), true);
        sheet.chooseStart(QDate(2024, 3, 4));
        sheet.validate();
        sheet.resize(480, 620);
        sheet.show();
        saveAfterEvents(&sheet, QStringLiteral("attendance_add_leave_errors"));
        checkFocusStopsAreNamed(&sheet);
    }
};

VELKORA_TEST(AttendanceGalleryTest)
#include "tst_attendance_gallery.moc"
