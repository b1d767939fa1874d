// The attendance screens offscreen against the API double with the fake location service and
// clock: which view a role gets, the own check-in road (busy button, the position sent, "ON
// DUTY" after the reload, the work time ticking), a refused position, F5, an account without an
// own row, and the sessions shown for a range.
#include "support/run_task.h"
#include "support/test_registry.h"

#include "attendance_fixture.h"

#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/attendance/ui/attendance_screen.h"
#include "corvane/widget/screen/attendance/ui/employee_attendance_mark_screen.h"
#include "corvane/widget/screen/attendance/widgets/attendance_history_card.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

using attendancetest::answer;
using attendancetest::at;
using attendancetest::Fixture;
using attendancetest::flatRow;
using attendancetest::kEmployees;
using attendancetest::kMark;
using attendancetest::kReport;
using attendancetest::session;
using attendancetest::textOf;
using corvane::AttendanceScreen;
using corvane::EmployeeAttendanceMarkScreen;
using platform::json::JsonArray;
using testsupport::FakeAnswer;

// Every test works through one Fixture that init() builds and cleanup() drops. The screens are
// locals of the test functions, so they are destroyed before the fixture whose clock, server and
// fakes they use.
class AttendanceScreensTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Fixture> f;

    // The own view of an employee with the id 7, shown in the window.
    EmployeeAttendanceMarkScreen* ownView(AttendanceScreen& screen) {
        // The cast gives null when the role led the screen to the staff report. The window is then
        // left unshown and the caller gets the null back.
        auto* view = qobject_cast<EmployeeAttendanceMarkScreen*>(screen.view());
        if (view) {
            screen.resize(420, 900);
            screen.show();
        }
        return view;
    }

private slots:
    void init() {
        f = std::make_unique<Fixture>();
        // Open sessions are measured against this clock, so the durations expected below follow
        // from it: a check-in at 01:00 PM has run 1 h 30 min at 14:30. A test that changes this
        // time must change those texts too.
        f->env.clock.setDateTime(at(14, 30));
    }
    void cleanup() { f.reset(); }

    // A stored login type wins over the user type of the route: "garage" stored with an "employee"
    // route still gives the staff report. The route decides when nothing usable is stored, and its
    // capitals do not matter, as "Garage" shows.
    void roleChoosesTheView_data() {
        QTest::addColumn<QString>("stored"); // "-": none stored, "!": unreadable
        QTest::addColumn<QString>("userType");
        QTest::addColumn<bool>("staffReport");
        QTest::newRow("garage owner, employee route") << "garage"
                                                      << "employee" << true;
        QTest::newRow("none stored, shop") << "-"
                                           << "shop" << true;
        QTest::newRow("shop employee, garage route") << "shop_employee"
                                                     << "garage" << false;
        QTest::newRow("none stored, employee") << "-"
                                               << "employee" << false;
        QTest::newRow("unreadable counts as none") << "!"
                                                   << "Garage" << true;
    }
    void roleChoosesTheView() {
        QFETCH(QString, stored);
        QFETCH(QString, userType);
        QFETCH(bool, staffReport);
        // An int is put under the key that otherwise holds a string, which makes the entry
        // unreadable as a login type. For "-" neither branch writes, so the key stays unset.
        if (stored == u"!")
            f->env.fakes.preferences->setInt(QString(corvane::Constants::kSelectedLoginType), 5);
        else if (stored != u"-")
            f->env.fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                                stored);
        // The preference has to be in place before this line, because the view is chosen during
        // construction: the checks below read it at once, without waiting.
        AttendanceScreen screen(userType);
        QCOMPARE(screen.showsStaffReport(), staffReport);
        QCOMPARE(qobject_cast<EmployeeAttendanceMarkScreen*>(screen.view()) != nullptr,
                 !staffReport);
    }

    // The order matters here: the mark answer and the new employee row are both set before the
    // click, so the reload that follows the mark finds the open session.
    void checkInRoad() {
        f->signInAs("garage_employee", 7);
        // The first two numbers are the latitude and longitude that must come back in the request
        // body. The third, 5, must not appear there, since the body is compared as a whole.
        f->env.fakes.location->setPosition({18.5, 73.75, 5, {}});
        f->env.answer(kEmployees, answer({flatRow(7, "Asha Rao")}));
        AttendanceScreen screen;
        EmployeeAttendanceMarkScreen* view = ownView(screen);
        QVERIFY(view);
        // The name arrives with the first employees answer, so this line waits. Once it shows, the
        // badge and the button text belong to the same row and can be compared directly.
        QTRY_COMPARE(textOf(view, "attendanceOwnName"), u"Asha Rao"_qs);
        QCOMPARE(textOf(view, "attendanceDutyBadge"), u"OFF DUTY"_qs);
        auto* button = view->findChild<corvane::NormalButton*>(u"attendanceCheckButton"_qs);
        QCOMPARE(button->text(), u"Check In"_qs);
        // The opening load asks for the report as well. Waiting for that request keeps it from
        // mixing with the requests that the click sets off.
        QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kReport, 1));

        // The held answer freezes the marking half way, so the busy state can be checked without a
        // race. Nothing moves on until releaseHeld().
        f->env.server.setAnswer(
            u"/api/"_qs + kMark,
            FakeAnswer::json(R"({"status":1,"message":"Checked in"})").heldBack());
        // The reply to the mark carries just a status and a message. "ON DUTY" can therefore come
        // only from this row, which the screen must fetch again after the mark.
        f->env.answer(kEmployees, answer({flatRow(7, "Asha Rao", {session("01:00 PM", "-")}, 1)}));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(f->env.server.waitForHeld(1));
        QVERIFY(view->controller()->isMarking.get());
        QVERIFY(!button->isPressable());
        QCOMPARE(hometest::jsonText(hometest::bodyOf(f->env.requestsTo(kMark).at(0))),
                 QByteArray(R"({"latitude":18.5,"longitude":73.75})"));
        QVERIFY(f->env.server.releaseHeld());
        // The badge changes when the reloaded row is shown, and the busy flag may fall a little
        // later, so each gets its own wait before the button text is read.
        QTRY_COMPARE(textOf(view, "attendanceDutyBadge"), u"ON DUTY"_qs);
        QTRY_VERIFY(!view->controller()->isMarking.get());
        QCOMPARE(button->text(), u"Check Out"_qs);
        QCOMPARE(f->window.toast(), u"Checked in"_qs);

        // One second lets the running time update. It is then 14:30:01, and 13:00 to 14:30:01 is
        // shown as 01 Hr 30 Min, with the seconds dropped.
        f->env.clock.advance(1000);
        QCOMPARE(textOf(view, "attendanceTotalWorkValue"), u"01 Hr 30 Min"_qs);
        // 10 * 60'000 ms is ten minutes, so the clock reads 14:40:01 and the total becomes 01 Hr
        // 40 Min without another load.
        f->env.clock.advance(10 * 60'000);
        QCOMPARE(textOf(view, "attendanceTotalWorkValue"), u"01 Hr 40 Min"_qs);
    }

    void noPositionShowsWhyAndSendsNothing() {
        f->signInAs("garage_employee", 7);
        // With the location service off no position can be had, so the marking has to end before
        // its request. The toast marks that end, which is why it is awaited before the request
        // count is read.
        f->env.fakes.location->setServiceEnabled(false);
        AttendanceScreen screen;
        EmployeeAttendanceMarkScreen* view = ownView(screen);
        auto* button = view->findChild<corvane::NormalButton*>(u"attendanceCheckButton"_qs);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(f->window.toast(), u"Unable to fetch current location"_qs);
        QVERIFY(!view->controller()->isMarking.get());
        QCOMPARE(f->requests(kMark), 0);
    }

    void f5ReloadsTheOwnRowOnly() {
        f->signInAs("garage_employee", 7);
        AttendanceScreen screen;
        EmployeeAttendanceMarkScreen* view = ownView(screen);
        // The opening load must be over before the key is pressed. Otherwise its own requests
        // could be taken for those of F5.
        QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kReport, 1));
        QTRY_VERIFY(!view->controller()->isLoading.get());
        view->list()->setFocus();
        QTest::keyClick(view->list(), Qt::Key_F5);
        // The first of the two employees requests comes from opening the screen, the second from
        // F5.
        QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kEmployees, 2));
        // A report request sent by F5 would have reached the server by the end of this round trip,
        // so the count of 1 below proves that none was sent.
        QVERIFY(f->env.server.roundTrip());
        QCOMPARE(f->requests(kReport), 1);
    }

    void anAccountWithoutAnOwnRow() {
        // The account id 99 matches no row in the answer, which holds just the row with id 7.
        f->signInAs("garage_employee", 99);
        f->env.answer(kEmployees, answer({flatRow(7, "Asha Rao")}));
        AttendanceScreen screen(u"employee"_qs);
        EmployeeAttendanceMarkScreen* view = ownView(screen);
        QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kReport, 1));
        QTRY_VERIFY(!view->showsSpinner());
        // The tick runs without an own row and must leave both durations at zero. "Loading..."
        // stays as the name although the loading is over, because no row came to replace it.
        f->env.clock.advance(1000);
        QCOMPARE(textOf(view, "attendanceOwnName"), u"Loading..."_qs);
        QCOMPARE(textOf(view, "attendanceOwnRole"), u"Employee"_qs);
        QCOMPARE(textOf(view, "attendanceDutyBadge"), u"OFF DUTY"_qs);
        QCOMPARE(textOf(view, "attendanceTotalWorkValue"), u"00 Hr 00 Min"_qs);
        QCOMPARE(textOf(view, "attendanceBreakValue"), u"00 Hr 00 Min"_qs);
        QCOMPARE(view->emptyText(), u"No logs for today"_qs);
        // The message stands in the list, under the page: the check button still shows.
        QTRY_COMPARE(textOf(view, "attendanceNoSessionsText"), u"No logs for today"_qs);
        QVERIFY(view->findChild<corvane::NormalButton*>(u"attendanceCheckButton"_qs)->isVisible());
    }

    // A shell's scroll request brings the own day to the top only while its attendance tab
    // shows.
    void shellRequestScrollsToTopOnTheAttendanceTab_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("toTop");
        QTest::newRow("attendance tab") << 1 << true;
        QTest::newRow("home tab") << 0 << false;
    }
    void shellRequestScrollsToTopOnTheAttendanceTab() {
        QFETCH(int, tab);
        QFETCH(bool, toTop);
        // Declared before the screen, so it is destroyed after it: the screen follows this value
        // for as long as it lives.
        platform::state::Rx<int> requests{0};
        f->signInAs("shop_employee", 7);
        JsonArray sessions;
        // Seven sessions in a window 500 high give the list more than 200 pixels of scroll range.
        // ownView() is not used here because its height of 900 would leave less to scroll.
        for (const char* in :
             {"08:00 AM", "09:00 AM", "10:00 AM", "11:00 AM", "12:00 PM", "01:00 PM", "02:00 PM"})
            sessions.push_back(session(in, "-"));
        f->env.answer(kEmployees, answer({flatRow(7, "Asha Rao", sessions, 1)}));
        AttendanceScreen screen;
        screen.followScrollRequests(requests, [tab] { return tab == 1; });
        auto* view = qobject_cast<EmployeeAttendanceMarkScreen*>(screen.view());
        screen.resize(420, 500);
        screen.show();
        QTRY_COMPARE(view->shownSessions().size(), 7);
        view->list()->layoutNow();
        QScrollBar* bar = view->list()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 200);
        bar->setValue(200);
        // The change of the number is the request, so it is counted up. The scroll bar is read
        // straight afterwards, which means the list must react within set().
        requests.set(requests.get() + 1);
        QCOMPARE(bar->value(), toTop ? 0 : 200);
    }

    void sessionsFollowTheRange() {
        f->signInAs("garage_employee", 7);
        f->env.answer(
            kEmployees,
            answer({flatRow(7, "Asha Rao",
                            {session("09:00 AM", "12:00 PM"), session("01:00 PM", "-")}, 1)}));
        AttendanceScreen screen;
        EmployeeAttendanceMarkScreen* view = ownView(screen);
        QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kReport, 1));
        QTRY_COMPARE(view->shownSessions().size(), 2);
        QTRY_VERIFY(!view->controller()->isLoading.get());
        // The history cards are searched for once the list has built both; an earlier search could
        // miss one.
        QTRY_COMPARE(view->list()->builtCardCount(), 2);
        const auto cards = view->findChildren<corvane::AttendanceHistoryCard*>();
        QStringList checkOuts;
        for (auto* card : cards)
            checkOuts.append(textOf(card, "attendanceCheckOutTime"));
        // The order in which the cards are found is not under test. After sorting, "12:00 PM"
        // stands before "Active", the text for a session whose check-out is "-".
        checkOuts.sort();
        QCOMPARE(checkOuts, (QStringList{"12:00 PM", "Active"}));

        const int reports = f->requests(kReport);
        // Neither session lies in yesterday's range, so the list empties at once, with another
        // text than the one for an empty today.
        view->choosePreset(u"Yesterday"_qs);
        QCOMPARE(view->shownSessions().size(), 0);
        QCOMPARE(view->emptyText(), u"No logs found for selected date range"_qs);
        QVERIFY(f->env.server.roundTrip());
        QCOMPARE(f->requests(kReport), reports); // a preset loads nothing

        ::testsupport::runTask(view->controller()->clearDateFilter());
        // Clearing the filter, unlike choosing a preset, does ask the server: both sessions are
        // back and exactly one more report request was made.
        QCOMPARE(view->shownSessions().size(), 2);
        QCOMPARE(f->requests(kReport), reports + 1);
    }
};

VELKORA_TEST(AttendanceScreensTest)
#include "tst_attendance_screens.moc"
