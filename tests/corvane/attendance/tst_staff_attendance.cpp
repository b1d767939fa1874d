// The owner's staff report offscreen against the API double: what a row card shows for the
// statuses, sessions and roles the server sends, which rows can be marked and which open the
// activity log, a mark that spins its own row only, the spinner and the empty texts, the
// employee filter, the presets and the search, the export entries, the activity log's values
// and timeline, and a report of a thousand employees that keeps only the cards near the view.
#include "support/log_capture.h"
#include "support/test_registry.h"

#include "attendance_fixture.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/custom_search_dropdown.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/custom_three_dot_animation.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/attendance/ui/attendance_screen.h"
#include "corvane/widget/screen/attendance/ui/staff_attendance_list_screen.h"
#include "corvane/widget/screen/attendance/widgets/activity_log_bottom_sheet.h"
#include "corvane/widget/screen/attendance/widgets/staff_attendance_row_card.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using attendancetest::answer;
using attendancetest::Fixture;
using attendancetest::flatRow;
using attendancetest::kEmployees;
using attendancetest::kMark;
using attendancetest::kReport;
using attendancetest::session;
using attendancetest::textOf;
using corvane::ActivityLogBottomSheet;
using corvane::StaffAttendanceListScreen;
using corvane::StaffAttendanceRowCard;
using platform::json::JsonArray;
using platform::json::JsonObject;
using testsupport::FakeAnswer;

namespace {

using Row = corvane::AttendenceEmlpoyeeListData;
using Session = corvane::AttendenceEmlpoyeeListDataCheckInHistory;

// Takes the row by value, so the edit stays in this copy. Erasing the key gives a row with no
// "user_id" at all, a different case from flatRow(0, ...), which still goes in with an id of 0.
JsonObject withoutId(JsonObject row) {
    row.erase("user_id");
    return row;
}

// Triggers the export menu entry `text` of `button`.
void chooseExport(QToolButton* button, const QString& text) {
    // The QVERIFY and QFAIL here return from this helper, not from the test that called it. The
    // failure is recorded, but the caller's next lines still run.
    auto* menu = button->findChild<QMenu*>(QStringLiteral("exportMenu"));
    QVERIFY(menu);
    // The menu is never popped up in the tests, so the signal is emitted by hand. Entries that are
    // filled in when the menu is about to show are then in place before actions() is read.
    emit menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        // The text must match exactly. The first match is triggered and the helper returns at
        // once, so QFAIL below is reached only when no entry has that text.
        if (action->text() == text) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no entry ") + text));
}

} // namespace

// Qt Test runs each private slot as a test, with init() before it and cleanup() after it, again
// for each row of a data table. A slot whose name ends in _data fills the table for the slot of
// the same name, and QFETCH there must use the column names given here.
class StaffAttendanceTest : public QObject {
    Q_OBJECT
private:
    // Built again in init() and dropped in cleanup(), so prepared answers, request counts, the
    // clock and the window do not carry over from one test or data row to the next. Answers that
    // the opening load should meet must be set before ownerReport() builds the screen.
    std::unique_ptr<Fixture> f;

    // The owner's report in the window, after its first answer.
    StaffAttendanceListScreen* ownerReport(std::unique_ptr<corvane::AttendanceScreen>& holder) {
        // The sign-in comes before the screen is built. The caller owns the screen through
        // `holder`, so the returned view is valid only as long as that pointer lives; as a local
        // of the test it goes before cleanup() drops the fixture.
        f->signInAs("garage", 1);
        holder = std::make_unique<corvane::AttendanceScreen>();
        // Null if the screen built some other view. The check macros contain a plain return and
        // cannot be used in a function that returns a value, so the null goes back to the caller.
        auto* view = qobject_cast<StaffAttendanceListScreen*>(holder->view());
        if (view) {
            // The fixed size gives the list a known viewport to build cards for. show() matters as
            // well: isVisible() is false for every child of a window that is not shown, and
            // several tests rely on it.
            holder->resize(480, 900);
            holder->show();
        }
        return view;
    }

    // Some report request so far was for this employee.
    bool reportAskedFor(const char* employeeId) const {
        // Goes through all report requests so far, not just the last, so the order in which loads
        // were sent does not matter. contains() comes first because at() throws on a missing key,
        // and a report without a chosen employee has no such key. The id is compared as text: "9",
        // not the number 9.
        for (const auto& request : f->env.requestsTo(kReport)) {
            const auto body = hometest::bodyOf(request);
            if (body.contains("employee_id") && body.at("employee_id") == employeeId)
                return true;
        }
        return false;
    }

    // Forces the layout first, because cards exist only once the list has laid itself out. The
    // result is the cards built at this moment, so it equals the number of rows only for short
    // reports; a long one keeps cards just near the view.
    QList<StaffAttendanceRowCard*> cards(StaffAttendanceListScreen* view) {
        view->list()->layoutNow();
        return view->findChildren<StaffAttendanceRowCard*>();
    }
    // Looks among the built cards only, so a row far from the view gives null even if the report
    // holds it. The first card with the name wins, and a row without a name counts as having an
    // empty one.
    StaffAttendanceRowCard* cardOf(StaffAttendanceListScreen* view, const QString& name) {
        for (auto* card : cards(view))
            if (card->row().name.value_or(QString()) == name)
                return card;
        return nullptr;
    }
    // Searches under the fixture's window, not under the screen's view. Null means that no sheet
    // is open, which the tests use as the check for both opening and closing.
    ActivityLogBottomSheet* openSheet() {
        return f->window.window.findChild<ActivityLogBottomSheet*>();
    }

private slots:
    // The dialog lock is reached through a static call and is not part of the fixture, so a new
    // Fixture alone does not reset it. It is cleared on both sides of each test, in cleanup()
    // after the fixture has gone.
    void init() {
        corvane::AppDialogHelper::resetLock();
        f = std::make_unique<Fixture>();
    }
    void cleanup() {
        f.reset();
        corvane::AppDialogHelper::resetLock();
    }

    void rowCardShowsTheDay_data() {
        QTest::addColumn<QString>("status");  // "<none>": missing
        QTest::addColumn<QString>("role");    // "<none>": missing
        QTest::addColumn<QString>("firstIn"); // "": no history
        QTest::addColumn<QString>("shownStatus");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("shownRole"); // "": no role line
        QTest::addColumn<QString>("shownIn");
        QTest::newRow("absent") << "absent"
                                << "Mechanic"
                                << ""
                                << "Absent" << false << "Mechanic"
                                << "-";
        QTest::newRow("ABSENT") << "ABSENT"
                                << "<none>"
                                << ""
                                << "Absent" << false << "Employee"
                                << "-";
        QTest::newRow("dash") << "-"
                              << ""
                              << ""
                              << "Absent" << false << ""
                              << "-";
        QTest::newRow("empty") << ""
                               << "Helper"
                               << ""
                               << "Absent" << false << "Helper"
                               << "-";
        QTest::newRow("missing") << "<none>"
                                 << "Helper"
                                 << ""
                                 << "Absent" << false << "Helper"
                                 << "-";
        // A 24-hour time is turned into 12-hour text: "13:05:00" shows as "01:05 PM". The next row
        // starts from "09:05 AM", which is already in that form and must come through unchanged.
        QTest::newRow("Present, first time") << "Present"
                                             << "Mechanic"
                                             << "13:05:00"
                                             << "Present" << true << "Mechanic"
                                             << "01:05 PM";
        QTest::newRow("Half Day") << "Half Day"
                                  << "Mechanic"
                                  << "09:05 AM"
                                  << "Half Day" << true << "Mechanic"
                                  << "09:05 AM";
    }
    void rowCardShowsTheDay() {
        QFETCH(QString, status);
        QFETCH(QString, role);
        QFETCH(QString, firstIn);
        QFETCH(QString, shownStatus);
        QFETCH(bool, present);
        QFETCH(QString, shownRole);
        QFETCH(QString, shownIn);
        Row row;
        row.userId = 7;
        if (status != u"<none>")
            row.status = status;
        if (role != u"<none>")
            row.role = role;
        // The second session at 05:00 PM is there to prove that the card shows the first check-in:
        // with "09:05 AM" in front, showing the last session would give the wrong time. An empty
        // firstIn leaves the history unset, and the card shows "-".
        if (!firstIn.isEmpty())
            row.checkInHistory = QList<Session>{Session{firstIn, QStringLiteral("-"), {}},
                                                Session{QStringLiteral("05:00 PM"), {}, {}}};
        // Declared before the card, so it is destroyed after the card that was given its pointer.
        const auto c = Fixture::bare();
        StaffAttendanceRowCard card(c.get(), row, {});
        // The row never gets a name or a total work time, so each data row also checks the
        // fallbacks "Unknown" and, further down, "00 Hr 00 Min".
        QCOMPARE(textOf(&card, "staffRowName"), u"Unknown"_qs);
        QCOMPARE(textOf(&card, "staffRowPill"), shownStatus);
        QCOMPARE(textOf(&card, "staffRowStatus"), shownStatus);
        // textOf() gives "<missing>" when there is no such label. An empty role must therefore
        // have no role label, not a label with empty text.
        QCOMPARE(textOf(&card, "staffRowRole"), shownRole.isEmpty() ? u"<missing>"_qs : shownRole);
        QCOMPARE(textOf(&card, "staffRowCheckIn"), shownIn);
        QCOMPARE(textOf(&card, "staffRowWorkTime"), u"00 Hr 00 Min"_qs);
        // Lower case makes the comparison independent of how the hex digits are written. Text and
        // background colour are both checked: green on pale green when present, red on pale red
        // when absent.
        const QString pill = card.findChild<QLabel*>(u"staffRowPill"_qs)->styleSheet().toLower();
        QVERIFY2(pill.contains(present ? u"#047857"_qs : u"#dc2626"_qs), qPrintable(pill));
        QVERIFY2(pill.contains(present ? u"#ecfdf5"_qs : u"#fef2f2"_qs), qPrintable(pill));
    }

    // Which rows can be marked, what a press does, and which open the activity log.
    void markAndOpenByUserId_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<bool>("pressable");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("opensSheet");
        // The three cases of an id: without one the button is dead; with 0 it can be pressed but
        // gives only the toast and sends nothing; with 9 the press is a real mark. Only the last
        // one opens the activity log.
        QTest::newRow("no user id") << "Nobody" << false << "" << false;
        QTest::newRow("user id 0") << "Zero" << true << "Invalid employee ID" << false;
        QTest::newRow("user id 9") << "Ravi Teja" << true << "" << true;
    }
    void markAndOpenByUserId() {
        QFETCH(QString, who);
        QFETCH(bool, pressable);
        QFETCH(QString, toast);
        QFETCH(bool, opensSheet);
        f->env.answer(kReport, answer({withoutId(flatRow(1, "Nobody")), flatRow(0, "Zero"),
                                       flatRow(9, "Ravi Teja", {session("09:00 AM", "-")}, 1)}));
        std::unique_ptr<corvane::AttendanceScreen> holder;
        StaffAttendanceListScreen* view = ownerReport(holder);
        QVERIFY(view);
        QTRY_COMPARE(cards(view).size(), 3);
        // Cards can be there while the controller is still loading. Waiting for the end of the
        // load makes the button state below depend on the row's id and not on a load in progress.
        QTRY_VERIFY(!view->controller()->isLoading.get());
        StaffAttendanceRowCard* card = cardOf(view, who);
        QVERIFY(card);
        QCOMPARE(card->markButton()->isPressable(), pressable);

        const int marks = f->requests(kMark);
        QTest::mouseClick(card->markButton(), Qt::LeftButton);
        if (!toast.isEmpty())
            QTRY_COMPARE(f->window.toast(), toast);
        // A request that must not be sent cannot be waited for. The round trip gives a wrongly
        // sent mark time to reach the server, so that the unchanged count below means something.
        QVERIFY(f->env.server.roundTrip());
        if (who != u"Ravi Teja")
            QCOMPARE(f->requests(kMark), marks);
        // Clears the lock that the press above may have left, so that it cannot decide whether the
        // sheet opens.
        corvane::AppDialogHelper::resetLock();

        // The click lands on the name label, not on the card itself. A plain QLabel ignores mouse
        // events and Qt passes them on to the parent, so this checks that a press on the card's
        // contents opens the row.
        QTest::mouseClick(card->findChild<QLabel*>(u"staffRowName"_qs), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(openSheet() != nullptr, opensSheet);
        if (opensSheet) {
            QCOMPARE(textOf(openSheet(), "activityLogSubtitle"), u"Ravi Teja • "_qs);
            QCOMPARE(openSheet()->values().sessions.size(), 1);
        }
    }

    void markingSpinsThatRowOnly() {
        f->env.answer(kReport, answer({flatRow(7, "Asha Rao"), flatRow(8, "Ravi Teja")}));
        std::unique_ptr<corvane::AttendanceScreen> holder;
        StaffAttendanceListScreen* view = ownerReport(holder);
        QTRY_COMPARE(cards(view).size(), 2);
        QTRY_VERIFY(!view->controller()->isLoading.get());
        // The held answer keeps the mark request open, so the state in between can be looked at
        // for as long as needed. It is set after the report has loaded and before the click that
        // sends the request.
        f->env.server.setAnswer(
            u"/api/"_qs + kMark,
            FakeAnswer::json(R"({"status":1,"message":"Checked in"})").heldBack());
        StaffAttendanceRowCard* asha = cardOf(view, u"Asha Rao"_qs);
        StaffAttendanceRowCard* ravi = cardOf(view, u"Ravi Teja"_qs);
        QCOMPARE(asha->markButton()->text(), u"Check In"_qs);
        QTest::mouseClick(asha->markButton(), Qt::LeftButton);
        QVERIFY(f->env.server.waitForHeld(1));
        QVERIFY(!asha->markButton()->isPressable());
        QVERIFY(asha->markButton()->dots()->isVisible());
        QVERIFY(ravi->markButton()->isPressable());
        QVERIFY(!ravi->markButton()->dots()->isVisible());
        // The body is compared as a whole: the id of the pressed row and no other key.
        QCOMPARE(hometest::jsonText(hometest::bodyOf(f->env.requestsTo(kMark).at(0))),
                 QByteArray(R"({"user_id":7})"));
        // The owner's own check-in holds every row.
        view->controller()->isMarking.set(true);
        QVERIFY(!ravi->markButton()->isPressable());
        // Put back before the held answer is released, so the rest of the test runs with the flag
        // as the controller had it.
        view->controller()->isMarking.set(false);
        QVERIFY(f->env.server.releaseHeld());
        QTRY_COMPARE(f->window.toast(), u"Checked in"_qs);
    }

    void spinnerThenEmptyTexts() {
        // Held back before the screen exists, because building the screen starts the first load;
        // set any later, the answer could miss that request and the spinner would be gone before
        // the check.
        f->env.server.setAnswer(u"/api/"_qs + kReport, FakeAnswer::json(answer({})).heldBack());
        std::unique_ptr<corvane::AttendanceScreen> holder;
        StaffAttendanceListScreen* view = ownerReport(holder);
        QVERIFY(f->env.server.waitForHeld(1));
        QCOMPARE(view->body(), StaffAttendanceListScreen::Body::Spinner);
        // The filter header stays above the spinner.
        QVERIFY(view->employeeFilter()->isVisible());
        // Replaces the held answer for later requests before the first one is let go. Otherwise
        // the report asked for by chooseEmployee() further down would be held too and never
        // finish.
        f->env.server.setAnswer(u"/api/"_qs + kReport, FakeAnswer::json(answer({})));
        QVERIFY(f->env.server.releaseHeld());
        QTRY_COMPARE(view->body(), StaffAttendanceListScreen::Body::Empty);
        auto* empty = view->findChild<corvane::EmptyStateWidget*>(u"staffAttendanceEmpty"_qs);
        QVERIFY(empty);
        QCOMPARE(empty->shownText(), u"No attendance records found"_qs);

        // "All Employees" is a filter too, and stays "all".
        view->chooseEmployee(QVariant(u"all"_qs));
        QCOMPARE(view->controller()->selectedEmployeeId.get(), u"all"_qs);
        QTRY_COMPARE(view->body(), StaffAttendanceListScreen::Body::Empty);
        // The text changes from "No attendance records found" to "No Data found" once a filter is
        // chosen. The widget is looked up again on each try, so the check does not depend on the
        // pointer found earlier.
        QTRY_COMPARE(
            view->findChild<corvane::EmptyStateWidget*>(u"staffAttendanceEmpty"_qs)->shownText(),
            u"No Data found"_qs);
    }

    // The opening asks for the employees and the report once each: the screen's own ask while
    // the controller's first load runs is answered by that load.
    void theOpeningAsksOnce() {
        f->env.answer(kReport, answer({flatRow(7, "Asha Rao")}));
        std::unique_ptr<corvane::AttendanceScreen> holder;
        StaffAttendanceListScreen* view = ownerReport(holder);
        QTRY_COMPARE(cards(view).size(), 1);
        QTRY_VERIFY(!view->controller()->isLoading.get());
        // A second request sent late would escape a count taken right after the first load. The
        // round trip lets it arrive, and the wait after it lets a load that it started come to an
        // end.
        QVERIFY(f->env.server.roundTrip());
        QTRY_VERIFY(!view->controller()->isLoading.get());
        QCOMPARE(f->requests(kEmployees), 1);
        QCOMPARE(f->requests(kReport), 1);
    }

    // F5 and the refresh button reload both lists, past the freshness window.
    void f5AndRefreshReloadEverything() {
        f->env.answer(kReport, answer({flatRow(7, "Asha Rao")}));
        std::unique_ptr<corvane::AttendanceScreen> holder;
        StaffAttendanceListScreen* view = ownerReport(holder);
        QTRY_COMPARE(cards(view).size(), 1);
        QTRY_VERIFY(!view->controller()->isLoading.get());
        const int employees = f->requests(kEmployees);
        view->list()->setFocus();
        QTest::keyClick(view->list(), Qt::Key_F5);
        QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kEmployees, employees + 1));
        // The first reload must be over before the button is pressed. An ask made during a running
        // load may be answered by that load, and the request number employees + 2 would then never
        // come.
        QTRY_VERIFY(!view->controller()->isLoading.get());
        auto* button = view->findChild<QToolButton*>(u"staffAttendanceRefresh"_qs);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kEmployees, employees + 2));
    }

    void employeeFilterListsRealEmployees() {
        // The controller keeps all four employees, but the dropdown offers just those with a
        // usable id: the one without an id and the one with id 0 are left out, and "All Employees"
        // is put first.
        f->env.answer(kEmployees, answer({withoutId(flatRow(1, "Nobody")), flatRow(0, "Zero"),
                                          flatRow(7, "Asha Rao"), flatRow(9, "Ravi Teja")}));
        std::unique_ptr<corvane::AttendanceScreen> holder;
        StaffAttendanceListScreen* view = ownerReport(holder);
        QTRY_COMPARE(view->controller()->employeeList.size(), 4);
        corvane::CustomSearchDropdown* box = view->employeeFilter();
        box->toggleDropdown();
        QStringList shown;
        // Gathers the texts of the entries in their order. Labels of one or two characters are
        // skipped, so that only the names are compared.
        for (QWidget* row : box->rows())
            for (auto* label : row->findChildren<QLabel*>())
                if (!label->text().isEmpty() && label->text().size() > 2)
                    shown.append(label->text());
        QCOMPARE(shown, (QStringList{"All Employees", "Asha Rao", "Ravi Teja"}));
        box->closeDropdown();

        view->chooseEmployee(QVariant(u"9"_qs));
        QCOMPARE(view->controller()->selectedEmployeeName.get(), u"Ravi Teja"_qs);
        // The opening loads may still be on their way; a report for the chosen employee follows
        // them, whatever their order.
        QTRY_VERIFY(reportAskedFor("9"));
        QTRY_COMPARE(box->text(), u"Ravi Teja"_qs);
        QVERIFY(box->clearButton()->isVisible());
        QTest::mouseClick(box->clearButton(), Qt::LeftButton);
        // Clearing leaves an empty id, which is not the same as choosing "All Employees", where
        // the id is "all".
        QTRY_COMPARE(view->controller()->selectedEmployeeId.get(), QString());
    }

    // An employee chosen while the first report is still on its way is not dropped: the
    // report loads again for that employee once the first answer is in.
    void employeeChosenDuringFirstLoadIsApplied() {
        f->env.answer(kEmployees, answer({flatRow(7, "Asha Rao"), flatRow(9, "Ravi Teja")}));
        f->env.server.setAnswer(u"/api/"_qs + kReport, FakeAnswer::json(answer({})).heldBack());
        std::unique_ptr<corvane::AttendanceScreen> holder;
        StaffAttendanceListScreen* view = ownerReport(holder);
        // Waits for the held report by its path, since the employee request runs beside it and is
        // answered normally. The employee list must be in before one of them is chosen.
        QVERIFY(f->env.server.waitForHeld(u"/api/"_qs + kReport, 1));
        QTRY_COMPARE(view->controller()->employeeList.size(), 2);
        view->chooseEmployee(QVariant(u"9"_qs));
        // Set while the first request is still held. That one is answered with an empty list and
        // the next with one row, so a list of size 1 can only come from the second report.
        f->env.answer(kReport, answer({flatRow(9, "Ravi Teja")}));
        QVERIFY(f->env.server.releaseHeld());
        QTRY_VERIFY(reportAskedFor("9"));
        QTRY_COMPARE(view->controller()->reportList.size(), 1);
    }

    void presetAndSearch() {
        f->env.answer(kReport, answer({flatRow(7, "Asha Rao"), flatRow(9, "Ravi Teja")}));
        std::unique_ptr<corvane::AttendanceScreen> holder;
        StaffAttendanceListScreen* view = ownerReport(holder);
        QTRY_COMPARE(view->controller()->reportList.size(), 2);
        QTRY_VERIFY(!view->controller()->isLoading.get());

        // The count after the opening load is the baseline: an unknown preset must leave it as it
        // is, and "Yesterday" must raise it by one.
        int reports = f->requests(kReport);
        view->choosePreset(u"Not a preset"_qs);
        QVERIFY(f->env.server.roundTrip());
        QCOMPARE(f->requests(kReport), reports);
        view->choosePreset(u"Yesterday"_qs);
        QVERIFY(f->env.server.waitForRequestsTo(u"/api/"_qs + kReport, reports + 1));
        const auto body = hometest::bodyOf(f->env.requestsTo(kReport).last());
        // The fixture's day is 1 March 2024, so yesterday is 29 February, a leap day. A single-day
        // preset sends the same date as start and end.
        QCOMPARE(body.at("start_date"), boost::json::value("2024-02-29"));
        QCOMPARE(body.at("end_date"), boost::json::value("2024-02-29"));
        QTRY_VERIFY(!view->controller()->isLoading.get());

        auto* field = view->searchRow()->searchField()->editor();
        QVERIFY(field);
        field->setFocus();
        QTest::keyClicks(field, u"ravi"_qs);
        QCOMPARE(view->controller()->searchQuery.get(), u"ravi"_qs); // the field capitalises
        QCOMPARE(view->controller()->reportList.size(), 2);          // not before the pause
        // Moves the fixture's clock past the typing pause, so the test does not wait in real time.
        // The list is filtered only then, which is why it still had two rows on the line above.
        f->env.clock.advance(500);
        QTRY_COMPARE(attendancetest::namesOf(view->controller()->reportList.get()),
                     QStringList{u"Ravi Teja"_qs});
        QTRY_COMPARE(cards(view).size(), 1);
    }

    void exportEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("logged");
        QTest::newRow("excel") << "Excel File"
                               << "mode=download, format=excel";
        QTest::newRow("pdf") << "PDF File"
                             << "mode=download, format=pdf";
        QTest::newRow("print") << "Print"
                               << "mode=print, format=pdf";
        QTest::newRow("whatsapp") << "Whatsapp"
                                  << "mode=whatsapp, format=pdf";
    }
    void exportEntries() {
        QFETCH(QString, entry);
        QFETCH(QString, logged);
        std::unique_ptr<corvane::AttendanceScreen> holder;
        StaffAttendanceListScreen* view = ownerReport(holder);
        QTRY_VERIFY(view->controller()->hasLoaded.get());
        // Created after the load, so it collects only what the export logs. The entry must log one
        // trigger line and one parameter line. With no employee chosen, the employee_id key must
        // be absent from the parameters, not merely empty.
        testsupport::LogCapture capture;
        chooseExport(view->exportButton(), entry);
        QCOMPARE(capture.withStart(u"Attendance export triggered: "_qs + logged).size(), 1);
        const QStringList params = capture.withStart(u"Export parameters: "_qs);
        QCOMPARE(params.size(), 1);
        QVERIFY2(!params.at(0).contains(u"employee_id"_qs), qPrintable(params.at(0)));
    }

    // The activity log's export is that employee's, even while "All Employees" is chosen.
    void sheetReportExportsItsEmployee() {
        f->env.answer(kReport, attendancetest::threeRows());
        std::unique_ptr<corvane::AttendanceScreen> holder;
        StaffAttendanceListScreen* view = ownerReport(holder);
        QTRY_COMPARE(view->controller()->reportList.size(), 3);
        view->chooseEmployee(QVariant(u"all"_qs));
        QTRY_VERIFY(!view->controller()->isLoading.get());
        QTRY_COMPARE(cards(view).size(), 3);
        StaffAttendanceRowCard* ravi = cardOf(view, u"Ravi Teja"_qs);
        QVERIFY(ravi);
        // Opens the row through the view's own method instead of a click. "all" is the chosen
        // filter at this point, so the id 9 in the export below can come only from the row the
        // sheet was opened for.
        view->openRow(ravi->row());
        QTRY_VERIFY(openSheet());
        ActivityLogBottomSheet* sheet = openSheet();
        // The day's entry wins over the row.
        QCOMPARE(sheet->values().workTime, u"03 Hr 00 Min"_qs);
        QCOMPARE(sheet->reportTitle(), u"Attendance Ravi Teja 01-03-2024"_qs);
        testsupport::LogCapture capture;
        chooseExport(sheet->findChild<QToolButton*>(u"activityLogReport"_qs), u"PDF File"_qs);
        const QStringList params = capture.withStart(u"Export parameters: "_qs);
        QCOMPARE(params.size(), 1);
        QVERIFY2(params.at(0).contains(u"employee_id: 9"_qs), qPrintable(params.at(0)));
        // The viewer it opens fetches the employee's document; that request is in, and its
        // answer read, before the requests are counted.
        const QString exportPath = u"/api/attendance_report_single_export"_qs;
        QVERIFY(f->env.server.waitForRequestsTo(exportPath, 1));
        QCOMPARE(f->env.server.requestsTo(exportPath)
                     .constFirst()
                     .query.queryItemValue(u"employee_id"_qs),
                 u"9"_qs);
        QTRY_VERIFY(testsupport::noOpenRequests());

        // "Reviewed" changes nothing; the close button closes the sheet.
        QVERIFY(f->env.server.roundTrip());
        const int sent = int(f->env.server.requests().size());
        QTest::mouseClick(sheet->findChild<QPushButton*>(u"activityLogReviewed"_qs),
                          Qt::LeftButton);
        QVERIFY(f->env.server.roundTrip());
        QCOMPARE(int(f->env.server.requests().size()), sent);
        QVERIFY(openSheet());
        QTest::mouseClick(sheet->findChild<QToolButton*>(u"activityLogClose"_qs), Qt::LeftButton);
        // Waited for, because the sheet need not be gone by the time the click returns. `sheet`
        // must not be used after this point.
        QTRY_VERIFY(!openSheet());
    }

    void sheetValues_data() {
        QTest::addColumn<QString>("entry"); // JSON; "" for none
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("pause");
        QTest::addColumn<QStringList>("sessions"); // "in|out|worked"
        QTest::newRow("no entry: the row") << ""
                                           << "Present"
                                           << "02 Hr 00 Min"
                                           << "0m" << QStringList{"09:00 AM|-|2h 0m"};
        // An entry without a status gives "N/A" and does not fall back to the row's "Present". An
        // empty array is a valid history, so the row's session is not used and the list stays
        // empty.
        QTest::newRow("entry without status keys")
            << R"({"total_work_time":"1h","check_in_history":[]})"
            << "N/A"
            << "1h"
            << "0m" << QStringList{};
        // The status comes from the "attendance" key, the missing work time from the row, and the
        // number 15 becomes the text "15". The 7 in the history is not an object and is skipped.
        // In the first session the missing check-out becomes "N/A" and the missing hours "0h 0m".
        QTest::newRow("attendance key, numbers as text")
            << R"({"attendance":"Half Day","total_break_time":15,"check_in_history":[{"check_in_time":"10:00"},7,{"check_in_time":"11:00","check_out_time":"12:00","total_work_hours":"1h 0m"}]})"
            << "Half Day"
            << "02 Hr 00 Min"
            << "15" << QStringList{"10:00|N/A|0h 0m", "11:00|12:00|1h 0m"};
        // An empty status counts as given and is kept. "none" is not an array, so the history
        // falls back to the row's session, whose missing check-out shows as "-" and not as the
        // "N/A" used for an entry.
        QTest::newRow("empty status stays empty") << R"({"status":"","check_in_history":"none"})"
                                                  << ""
                                                  << "02 Hr 00 Min"
                                                  << "0m" << QStringList{"09:00 AM|-|2h 0m"};
    }
    void sheetValues() {
        QFETCH(QString, entry);
        QFETCH(QString, status);
        QFETCH(QString, work);
        QFETCH(QString, pause);
        QFETCH(QStringList, sessions);
        Row row;
        row.userId = 7;
        row.status = QStringLiteral("Present");
        row.totalWorkTime = QStringLiteral("02 Hr 00 Min");
        row.checkInHistory = QList<Session>{
            Session{QStringLiteral("09:00 AM"), std::nullopt, QStringLiteral("2h 0m")}};
        std::optional<JsonObject> dayEntry;
        if (!entry.isEmpty())
            dayEntry = platform::json::parseJsonObject(entry.toUtf8());
        const auto values = ActivityLogBottomSheet::valuesOf(row, dayEntry);
        QCOMPARE(values.status, status);
        QCOMPARE(values.workTime, work);
        QCOMPARE(values.breakTime, pause);
        QStringList shown;
        for (const auto& s : values.sessions)
            shown.append(s.checkIn + u'|' + s.checkOut + u'|' + s.worked);
        QCOMPARE(shown, sessions);
    }

    // The rail of each tile: nothing above the first dot, nothing below the last.
    void sheetTimeline_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("three") << 3;
        QTest::newRow("one") << 1;
        QTest::newRow("none") << 0;
    }
    void sheetTimeline() {
        QFETCH(int, count);
        Row row;
        row.userId = 7;
        row.status = QStringLiteral("Absent");
        QList<Session> list;
        for (int i = 0; i < count; ++i)
            list.append(Session{QStringLiteral("0%1:00 AM").arg(i + 1), QStringLiteral("-"), {}});
        row.checkInHistory = list;
        ActivityLogBottomSheet sheet(u"01-03-2024"_qs, row, u"Asha Rao"_qs, std::nullopt);
        sheet.resize(420, 800);
        // Needed for the rail checks below: until the sheet is shown, isVisible() is false for
        // every line in it, whatever the tile has set.
        sheet.show();
        const auto tiles = sheet.findChildren<QWidget*>(u"activityLogSessionTile"_qs);
        QCOMPARE(tiles.size(), count);
        QCOMPARE(sheet.findChild<QLabel*>(u"activityLogNoSessions"_qs) != nullptr, count == 0);
        for (int i = 0; i < count; ++i) {
            QWidget* above = tiles.at(i)->findChild<QWidget*>(u"timelineLineAbove"_qs);
            QWidget* below = tiles.at(i)->findChild<QWidget*>(u"timelineLineBelow"_qs);
            // With three tiles, the first has a line only below, the middle one has both and the
            // last only above. With one tile, i is 0 and count - 1 is 0, so both lines are hidden.
            QCOMPARE(above->isVisible(), i > 0);
            QCOMPARE(below->isVisible(), i < count - 1);
        }
        QCOMPARE(sheet.findChild<QWidget*>(u"activityLogStatusDot"_qs)->property("present"),
                 QVariant(false));
        QCOMPARE(textOf(&sheet, "activityLogChip"), u"Approved"_qs);
    }

    void thousandRowsKeepFewCards() {
        JsonArray rows;
        for (int i = 1; i <= 1000; ++i)
            rows.push_back(flatRow(i, "Employee"));
        f->env.answer(kReport, answer(rows));
        std::unique_ptr<corvane::AttendanceScreen> holder;
        StaffAttendanceListScreen* view = ownerReport(holder);
        QTRY_COMPARE(view->controller()->reportList.size(), 1000);
        corvane::PagedListView* list = view->list();
        list->layoutNow();
        QScrollBar* bar = list->verticalScrollBar();
        int most = 0;
        while (bar->value() < bar->maximum()) {
            // The step is at least a page and at least a twelfth of the range, so a maximum of
            // 120000 takes about twelve steps of 10000 instead of hundreds of pages. setValue()
            // clamps to the maximum, so the loop ends exactly at the bottom.
            bar->setValue(bar->value() + std::max(bar->pageStep(), bar->maximum() / 12));
            list->layoutNow();
            most = std::max(most, list->builtCardCount());
            // Card 0 may exist only while the view is less than two viewport heights from the top.
            // Further down it must have been let go, or the cards would pile up while scrolling.
            QVERIFY(list->cardAt(0) == nullptr || bar->value() < 2 * list->viewport()->height());
        }
        // `most` is the highest number of cards seen at any stop, so a peak halfway down fails
        // too, not just the count at the end. The last row, index 999, must have its card once the
        // bottom is reached.
        QVERIFY2(most < 60, qPrintable(QString::number(most)));
        QVERIFY(list->cardAt(999) != nullptr);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated .moc must be included here,
// after the class; without it the meta-object code is missing at link time.
VELKORA_TEST(StaffAttendanceTest)
#include "tst_staff_attendance.moc"
