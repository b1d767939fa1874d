// The leave screen offscreen against the API double, in both views over one set of requests:
// the titles, the status chips and which actions show; the owner's approve (one request for a
// double click); the employee's delete after the confirmation only; and the add-leave sheet:
// its marks, the end moved by a later start, the filing by keys with the body each view sends,
// a refusal that keeps the sheet as filled, and a success that closes it and reloads.
#include "support/test_registry.h"

#include "attendance_fixture.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/attendance/ui/leave_management_screen.h"
#include "corvane/widget/screen/attendance/widgets/add_leave_sheet.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/fire_and_forget.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>

using attendancetest::answer;
using attendancetest::Fixture;
using attendancetest::flatRow;
using attendancetest::kEmployees;
using attendancetest::kLeaves;
using corvane::AddLeaveSheet;
using corvane::LeaveManagementScreen;
using platform::json::JsonArray;
using platform::json::JsonObject;
using testsupport::FakeAnswer;

namespace {

// These names lack the "/api/" prefix, as env.answer(), requestsTo() and requests() take them.
// server.setAnswer() is given the full path instead.
const QString kAdd = QStringLiteral("leave_add");
const QString kStatus = QStringLiteral("leave_status_update");
const QString kDelete = QStringLiteral("leave_delete");

// A null status or name leaves its key out of the row altogether, while an empty reason is still
// written as an empty string. The tests rely on this difference between missing and empty.
JsonObject leave(int id, const char* status, const char* reason, const char* name) {
    JsonObject row;
    row["id"] = id;
    row["user_id"] = 7;
    row["start_date"] = "2024-03-04";
    row["end_date"] = "2024-03-05";
    if (status)
        row["status"] = status;
    row["reason"] = reason;
    if (name) {
        JsonObject user;
        user["username"] = name;
        row["user_info"] = user;
    }
    return row;
}

// Pending in capitals with a reason; decided without a requester or reason; no status at all.
QByteArray threeLeaves() {
    // The order counts: index 0 is the pending leave with id 5, which the approve and delete tests
    // press, so both expect "5" as the leave_id.
    return answer({leave(5, "pENDING", "Fever", "Asha Rao"), leave(6, "Approved", "", nullptr),
                   leave(8, nullptr, "Wedding", "Ravi Teja")});
}

// Filled by the coroutine in openSheet() when the sheet closes. `filed` is written before `done`,
// so it has its final value as soon as `done` is true; until then it says nothing.
struct Opened {
    bool done = false;
    bool filed = false;
};

} // namespace

// The view depends on the flag given to the screen and not on the account: init() signs in a
// garage for the employee's view too.
class LeaveManagementTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Fixture> f;

    LeaveManagementScreen* open(bool owner) {
        f->window.window.resize(520, 900);
        f->window.window.show();
        f->window.navigator.push(
            [owner](const platform::nav::RouteSettings&) {
                return new LeaveManagementScreen(owner);
            },
            QString(LeaveManagementScreen::kPageName));
        return qobject_cast<LeaveManagementScreen*>(f->window.navigator.currentPage());
    }
    // Laying out first makes the list build its cards. Callers fetch the card again after each
    // change of state and do not keep the pointer, since the list may have replaced the card
    // meanwhile.
    static corvane::AllCustomCard* card(LeaveManagementScreen* screen, int index) {
        screen->list()->layoutNow();
        return qobject_cast<corvane::AllCustomCard*>(screen->list()->cardAt(index));
    }
    // Null means that the card does not offer this action, or that there is no card. A button that
    // is merely disabled is still found.
    static QPushButton* button(QWidget* card, const char* name) {
        return card ? card->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
    }
    // Null while no sheet exists, so the tests also use it to see that a closed sheet is gone.
    AddLeaveSheet* sheet() const { return f->window.window.findChild<AddLeaveSheet*>(); }
    // Opens the sheet with "+"; `opened` learns how it closed.
    AddLeaveSheet* openSheet(LeaveManagementScreen* screen, Opened* opened) {
        // The screen and the result are passed as parameters and not captured. Parameters are
        // copied into the coroutine frame, whereas captures would live in the lambda object, which
        // is gone after this statement while the coroutine still waits for the sheet to close.
        platform::async::fireAndForget([](LeaveManagementScreen* s, Opened* out) -> QCoro::Task<> {
            out->filed = co_await s->openAddLeave();
            out->done = true;
        }(screen, opened));
        // The sheet appears some time after the call, so the event loop runs until it is visible.
        // On a timeout the caller gets null, which the tests check with QVERIFY.
        if (!QTest::qWaitFor([this] { return sheet() != nullptr && sheet()->isVisible(); }))
            return nullptr;
        return sheet();
    }
    // The digits are day, month, year without separators: "04032024" becomes 4 March 2024.
    // Selecting everything first makes them replace what the field already holds.
    static void typeDate(corvane::CustomDateTimePicker* field, const QString& digits) {
        field->editor()->setFocus();
        field->editor()->selectAll();
        QTest::keyClicks(field->editor(), digits);
    }
    static QWidget* reasonEditor(AddLeaveSheet* s) { return s->reasonField()->editor(); }

private slots:
    void init() {
        // The lock is static and outlives the fixture, so it is reset before and after each test;
        // otherwise the state of one test's dialogs would carry over into the next.
        corvane::AppDialogHelper::resetLock();
        f = std::make_unique<Fixture>();
        f->signInAs("garage", 1);
        f->env.answer(kLeaves, threeLeaves());
        // These two are the choices in the owner's employee field, in this order. filedByKeys()
        // counts key presses by it.
        f->env.answer(kEmployees, answer({flatRow(7, "Asha Rao"), flatRow(9, "Ravi Teja")}));
    }
    void cleanup() {
        f.reset();
        corvane::AppDialogHelper::resetLock();
    }

    // The spellings differ on purpose, as the colour must not depend on capitals. A status outside
    // the three known ones gets the slate colour.
    void statusColours_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("approved") << "APPROVED" << QColor(corvane::StandardShades::green);
        QTest::newRow("rejected") << "rejected" << QColor(corvane::StandardShades::red);
        QTest::newRow("pending") << "Pending" << QColor(corvane::StandardShades::orange);
        QTest::newRow("other") << "Cancelled"
                               << QColor(corvane::detail::argb(corvane::Shades::slate500));
    }
    void statusColours() {
        QFETCH(QString, status);
        QFETCH(QColor, colour);
        QCOMPARE(LeaveManagementScreen::statusColor(status), colour);
    }

    // The owner sees who asked, with "Unknown" for leave 6, which has no user_info. The employee
    // sees the same fixed title on each card.
    void cardsInBothViews_data() {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("owner") << true << QStringList{"Asha Rao", "Unknown", "Ravi Teja"};
        QTest::newRow("employee") << false
                                  << QStringList{"Leave Request", "Leave Request", "Leave Request"};
    }
    void cardsInBothViews() {
        QFETCH(bool, owner);
        QFETCH(QStringList, titles);
        LeaveManagementScreen* screen = open(owner);
        QVERIFY(screen);
        QTRY_COMPARE(screen->list()->rowCount(), 3);
        QCOMPARE(f->requests(kLeaves), 1);
        // "pENDING" is shown as "Pending", and so is leave 8, which has no status at all. A
        // missing status thus counts as pending and keeps its actions.
        const QStringList chips{"Pending", "Approved", "Pending"};
        const QList<bool> pending{true, false, true};
        for (int i = 0; i < 3; ++i) {
            corvane::AllCustomCard* shown = card(screen, i);
            QVERIFY(shown);
            // The title is looked for among the texts of all labels on the card; on a failure the
            // joined texts show what was there instead.
            QStringList texts;
            for (QLabel* label : shown->findChildren<QLabel*>())
                texts << label->text();
            QVERIFY2(texts.contains(titles.at(i)), qPrintable(texts.join(u'|')));
            QCOMPARE(corvane::AllCustomCard::statusChipText(shown->status()), chips.at(i));
            // Lower case on both sides: the chip may style its capitals as it likes, as long as
            // the word is right.
            QCOMPARE(shown->findChild<QLabel*>(u"leaveStatusChipValue"_qs)->text().toLower(),
                     chips.at(i).toLower());
            QCOMPARE(shown->findChild<QLabel*>(u"leaveStartChipValue"_qs)->text(),
                     u"2024-03-04"_qs);
            // Leave 6, at index 1, has an empty reason, and for that no label is made at all, not
            // even an empty one.
            QCOMPARE(shown->findChild<QLabel*>(u"leaveReason"_qs) != nullptr, i != 1);
            // The actions need a pending leave. The owner then gets approve and reject, the
            // employee gets delete, and neither sees the other's buttons.
            QCOMPARE(button(shown, "leaveApproveButton") != nullptr, owner && pending.at(i));
            QCOMPARE(button(shown, "leaveRejectButton") != nullptr, owner && pending.at(i));
            QCOMPARE(button(shown, "leaveDeleteButton") != nullptr, !owner && pending.at(i));
        }
    }

    void emptyList() {
        // Replaces the three leaves from init(), and must do so before the screen opens and sends
        // its request.
        f->env.answer(kLeaves, answer({}));
        LeaveManagementScreen* screen = open(true);
        QTRY_COMPARE(screen->list()->shown(), corvane::PagedListView::Shown::Empty);
        QCOMPARE(screen->list()->emptyState()->shownText(), u"No leave records found"_qs);
    }

    // "Approve" sends the decision at once; a second click while it runs sends nothing; the
    // list is read again after the server took it.
    void ownerApprovesOnce() {
        LeaveManagementScreen* screen = open(true);
        QTRY_COMPARE(screen->list()->rowCount(), 3);
        // Holding the answer back keeps the approval running while the second click is tried.
        f->env.server.setAnswer(u"/api/leave_status_update"_qs,
                                FakeAnswer::json(R"json({"status":1})json").heldBack());
        QPushButton* approve = button(card(screen, 0), "leaveApproveButton");
        QVERIFY(approve);
        QTest::mouseClick(approve, Qt::LeftButton);
        QVERIFY(f->env.server.waitForHeld(1));
        // The button is fetched again because the card may have been rebuilt for the busy state.
        // It must still be there but disabled, and the reject button with it.
        QPushButton* again = button(card(screen, 0), "leaveApproveButton");
        QVERIFY(again && !again->isEnabled());
        QTest::mouseClick(again, Qt::LeftButton);
        QVERIFY(!button(card(screen, 0), "leaveRejectButton")->isEnabled());
        // Counted while the answer is still held, so that the one request more can only be the
        // reload after the approval.
        const int lists = f->requests(kLeaves);
        QVERIFY(f->env.server.releaseHeld());
        QTRY_COMPARE(f->requests(kLeaves), lists + 1);
        QCOMPARE(f->requests(kStatus), 1);
        const auto body = hometest::bodyOf(f->env.requestsTo(kStatus).first());
        // The id travels as a string here, unlike the user_id of a new leave, which is sent as a
        // number.
        QVERIFY(body.at("leave_id") == "5");
        QVERIFY(body.at("status") == "Approved");
    }

    // "Delete" asks first; only "Delete" in the dialog sends the request.
    void employeeDeletesAfterConfirming_data() {
        QTest::addColumn<int>("answer"); // 0 Cancel, 1 Esc, 2 Delete
        QTest::newRow("cancel") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("delete") << 2;
    }
    void employeeDeletesAfterConfirming() {
        // This local hides attendancetest::answer() for the rest of the function, so the reply
        // below is written out as JSON.
        QFETCH(int, answer);
        f->env.answer(kDelete, R"json({"status":1,"message":"Leave deleted successfully"})json");
        LeaveManagementScreen* screen = open(false);
        QTRY_COMPARE(screen->list()->rowCount(), 3);
        QTest::mouseClick(button(card(screen, 0), "leaveDeleteButton"), Qt::LeftButton);
        corvane::YesNoDialog* dialog = nullptr;
        // The dialog opens some time after the click, so the search is repeated, and the
        // assignment inside the macro keeps the pointer it finally finds.
        QTRY_VERIFY((dialog = f->window.window.findChild<corvane::YesNoDialog*>(
                         u"deleteLeaveDialog"_qs)) != nullptr);
        corvane::CustomLogoutDialog* body = dialog->dialog();
        QCOMPARE(body->confirmButton()->text(), u"Delete"_qs);
        QCOMPARE(body->cancelButton()->text(), u"Cancel"_qs);
        if (answer == 0)
            QTest::mouseClick(body->cancelButton(), Qt::LeftButton);
        else if (answer == 1)
            QTest::keyClick(body->cancelButton(), Qt::Key_Escape);
        else
            QTest::mouseClick(body->confirmButton(), Qt::LeftButton);
        // Waiting for the dialog to go means the choice has been taken before any requests are
        // counted.
        QTRY_VERIFY(f->window.window.findChild<corvane::YesNoDialog*>(u"deleteLeaveDialog"_qs) ==
                    nullptr);
        if (answer == 2) {
            QTRY_COMPARE(f->requests(kDelete), 1);
            QVERIFY(hometest::bodyOf(f->env.requestsTo(kDelete).first()).at("leave_id") == "5");
        } else {
            // After a round trip a request sent by mistake would have arrived, so the zero below
            // is not just a count made too early.
            QVERIFY(f->env.server.roundTrip());
            QCOMPARE(f->requests(kDelete), 0);
        }
    }

    // The check marks every input at once; only what is missing is in error.
    void sheetMarks_data() {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<bool>("chooseEmployee");
        QTest::addColumn<QString>("reason");
        // The order of the flags is the order in which sheetMarks() compares them. A reason of
        // three blanks counts as missing.
        QTest::addColumn<QList<bool>>("errors"); // employee, start, end, reason
        QTest::newRow("owner without an employee")
            << true << false << "Fever" << QList<bool>{true, false, false, false};
        QTest::newRow("a reason of blanks")
            << false << false << "   " << QList<bool>{false, false, false, true};
        QTest::newRow("owner, all given")
            << true << true << "Fever" << QList<bool>{false, false, false, false};
    }
    void sheetMarks() {
        QFETCH(bool, owner);
        QFETCH(bool, chooseEmployee);
        QFETCH(QString, reason);
        QFETCH(QList<bool>, errors);
        // The sheet is built directly, without a screen or a navigator, since validate() can be
        // called on it alone.
        AddLeaveSheet s(Fixture::bare(), owner);
        QCOMPARE(s.employeeField() != nullptr, owner);
        if (chooseEmployee)
            s.chooseEmployee(u"7"_qs);
        s.chooseStart(QDate(2024, 3, 4));
        s.chooseEnd(QDate(2024, 3, 5));
        s.reasonField()->controller()->setText(reason);
        const bool valid = s.validate();
        // The sheet is valid exactly when no mark is in error. In the employee's view the missing
        // employee is no error, because that view has no such field.
        QCOMPARE(valid, !errors.contains(true));
        QCOMPARE(s.employeeMarks().error, errors.at(0));
        QCOMPARE(s.startMarks().error, errors.at(1));
        QCOMPARE(s.endMarks().error, errors.at(2));
        QCOMPARE(s.reasonMarks().error, errors.at(3));
        // Marks and fields are checked separately: the mark holds the result, and isError() tells
        // whether the field shows it.
        if (owner)
            QCOMPARE(s.employeeField()->isError(), errors.at(0));
        QCOMPARE(s.reasonField()->isError(), errors.at(3));
    }

    void aLaterStartMovesTheEnd() {
        AddLeaveSheet s(Fixture::bare(), false);
        // Without a start, the earliest end on offer is 1 March 2024. Once a start is chosen, that
        // start becomes the limit.
        QCOMPARE(s.endField()->effectiveFirstDate(), QDate(2024, 3, 1));
        s.chooseEnd(QDate(2024, 3, 5));
        // The start of 8 March lies after the end of 5 March, so the end is moved to the 8th
        // rather than cleared, and it counts as valid.
        s.chooseStart(QDate(2024, 3, 8));
        QCOMPARE(s.endDate(), std::optional<QDate>(QDate(2024, 3, 8)));
        QVERIFY(s.endMarks().valid);
        QCOMPARE(s.endField()->effectiveFirstDate(), QDate(2024, 3, 8));
        // Moving the start back to the 6th leaves the end on the 8th, since it is still not before
        // the start. The end does not return to the 5th.
        s.chooseStart(QDate(2024, 3, 6));
        QCOMPARE(s.endDate(), std::optional<QDate>(QDate(2024, 3, 8)));
    }

    // Filed by keys: the dates typed, the reason as typed (not trimmed), the employee chosen
    // with the keys in the owner's view; Space on "Submit Request".
    void filedByKeys_data() {
        QTest::addColumn<bool>("owner");
        QTest::newRow("owner") << true;
        QTest::newRow("employee") << false;
    }
    void filedByKeys() {
        QFETCH(bool, owner);
        f->env.answer(kAdd, R"json({"status":1,"message":"Leave added successfully"})json");
        LeaveManagementScreen* screen = open(owner);
        QTRY_COMPARE(screen->list()->rowCount(), 3);
        // The employees load separately from the leaves. Both must be there before the sheet
        // opens, or the dropdown below would lack its rows.
        if (owner)
            QTRY_COMPARE(screen->controller()->employeeList.size(), 2);
        Opened opened;
        AddLeaveSheet* s = openSheet(screen, &opened);
        QVERIFY(s);
        if (owner) {
            corvane::BorderTextField* who = s->employeeField();
            QTest::mouseClick(who->editor(), Qt::LeftButton);
            QTRY_VERIFY(who->isDropdownOpen());
            // The first Down goes to Asha Rao, id 7, the second to Ravi Teja, id 9, and Return
            // takes the latter.
            QTest::keyClick(who->editor(), Qt::Key_Down);
            QTest::keyClick(who->editor(), Qt::Key_Down);
            QTest::keyClick(who->editor(), Qt::Key_Return);
            QTRY_COMPARE(s->userId(), std::optional<qint64>(9));
        }
        typeDate(s->startField(), u"04032024"_qs);
        typeDate(s->endField(), u"06032024"_qs);
        QTRY_COMPARE(s->endDate(), std::optional<QDate>(QDate(2024, 3, 6)));
        QWidget* reason = reasonEditor(s);
        reason->setFocus();
        // The blanks at both ends and the apostrophe must reach the server unchanged, although
        // validation does not accept blanks alone.
        QTest::keyClicks(reason, u" Sister's wedding "_qs);
        const int lists = f->requests(kLeaves);
        s->submitButton()->setFocus();
        QTest::keyClick(s->submitButton(), Qt::Key_Space);
        // openAddLeave() returns once the sheet has closed, so after this wait the filing is
        // finished and its request can be read.
        QTRY_VERIFY(opened.done);
        QVERIFY(opened.filed);
        QCOMPARE(f->requests(kAdd), 1);
        const auto body = hometest::bodyOf(f->env.requestsTo(kAdd).first());
        QVERIFY(body.at("start_date") == "2024-03-04");
        QVERIFY(body.at("end_date") == "2024-03-06");
        QVERIFY(body.at("reason") == " Sister's wedding ");
        // The owner's body names the employee as a JSON integer. The employee's body must not have
        // the key at all, not even as null.
        if (owner)
            QVERIFY2(body.at("user_id").is_int64() && body.at("user_id").as_int64() == 9,
                     qPrintable(hometest::jsonText(body)));
        else
            QVERIFY(!body.contains("user_id"));
        QTRY_COMPARE(f->requests(kLeaves), lists + 1);
        QTRY_VERIFY(sheet() == nullptr);
    }

    // A refused filing keeps the sheet open with its values; the toast gives the reason. A
    // second press while the filing runs sends nothing more.
    void aRefusalKeepsTheSheet() {
        // The refusal lies in the status 0 of the body. It is held back so that a second submit
        // can fall into the running filing.
        f->env.server.setAnswer(
            u"/api/leave_add"_qs,
            FakeAnswer::json(R"json({"status":0,"message":"Leave already applied"})json")
                .heldBack());
        LeaveManagementScreen* screen = open(false);
        QTRY_COMPARE(screen->list()->rowCount(), 3);
        Opened opened;
        AddLeaveSheet* s = openSheet(screen, &opened);
        QVERIFY(s);
        // Start and end on the same day are accepted as a leave of one day, so the sheet passes
        // its own check and the refusal comes from the server.
        s->chooseStart(QDate(2024, 3, 4));
        s->chooseEnd(QDate(2024, 3, 4));
        s->reasonField()->controller()->setText(u"Fever"_qs);
        QTest::mouseClick(s->submitButton(), Qt::LeftButton);
        QVERIFY(f->env.server.waitForHeld(1));
        QVERIFY(!s->submitButton()->isPressable());
        // Called directly, past the button that no longer takes presses, to show that submit()
        // itself ignores a call while a filing runs.
        s->submit();
        QVERIFY(f->env.server.releaseHeld());
        QTRY_COMPARE(f->window.toast(), u"Leave already applied"_qs);
        QTRY_VERIFY(s->submitButton()->isPressable());
        QCOMPARE(f->requests(kAdd), 1);
        // The call that opened the sheet is still waiting, and the sheet found is the same object,
        // not a new one filled in again.
        QVERIFY(!opened.done);
        QCOMPARE(sheet(), s);
        QCOMPARE(s->reason(), u"Fever"_qs);
        QCOMPARE(s->startDate(), std::optional<QDate>(QDate(2024, 3, 4)));
    }

    // Nothing filled: nothing is sent and the button shakes.
    void anEmptySheetSendsNothing() {
        // The owner's view is used because it has all four inputs, so each of the four marks can
        // be in error.
        LeaveManagementScreen* screen = open(true);
        QTRY_COMPARE(screen->list()->rowCount(), 3);
        Opened opened;
        AddLeaveSheet* s = openSheet(screen, &opened);
        QVERIFY(s);
        QTest::mouseClick(s->submitButton(), Qt::LeftButton);
        // The shake is caught while it runs, so this check comes first. The button must take
        // presses again afterwards, or the sheet could not be corrected and sent.
        QTRY_VERIFY(s->shakeKey()->animation()->state() == QAbstractAnimation::Running);
        QVERIFY(s->employeeMarks().error && s->startMarks().error && s->endMarks().error &&
                s->reasonMarks().error);
        QCOMPARE(f->requests(kAdd), 0);
        QTRY_VERIFY(s->submitButton()->isPressable());
    }
};

VELKORA_TEST(LeaveManagementTest)
#include "tst_leave_management.moc"
