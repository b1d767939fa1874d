/*
 * Drives the date field with key and mouse events and checks its text, its error message, the
 * values it reports and the dialogs it opens. The window tests add and set up their fields first,
 * then show the window, then send input; queued work such as opening a dialog or writing an
 * outside value has to be drained before its result is read. A small owner object records each
 * report and writes it back into the field, so the recorded lists also show that a write-back
 * causes no second report. The calendar and time dialogs are reached through the overlay host's
 * top modal content, and the fake clock fixes both "today" and the release of the dialog lock.
 */
#include "support/test_registry.h"

#include "picker_test_support.h"
#include "support/run_task.h"

#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/date_calendar_dialog.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_text_button.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/pending_result.h"
#include "platform/ui/time_picker_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>

using corvane::CustomDateTimePicker;
using corvane::DateCalendarDialog;
using datetest::TestWindow;

namespace {

// A form's use of the field: every reported value is kept and written back into the field,
// as an owner that stores it in an observable and rebuilds does.
struct FieldOwner {
    // Not owned here: the field belongs to the window's layout. The callback captures this
    // object's address, so the owner must not be copied or moved and must outlive the last input
    // sent to the field.
    CustomDateTimePicker* field = nullptr;
    // One entry per report. An entry without a value means that the field reported an emptied
    // text, while an empty list means that it reported nothing at all.
    QList<std::optional<QDateTime>> reports;

    explicit FieldOwner(CustomDateTimePicker* f)
        : field(f) {
        // The value is recorded first and then written back from inside the field's own report. If
        // setSelectedDate reported in its turn, this would call itself again, and the exact list
        // comparisons in the tests would fail.
        field->setOnDateSelected([this](std::optional<QDateTime> value) {
            reports.append(value);
            field->setSelectedDate(value);
        });
    }
};

// Writes a missing value as "none", so a cleared date can stand in the same string list as real
// ones. Seconds are left out, so two values within the same minute compare equal.
QString shown(const std::optional<QDateTime>& value) {
    return value ? value->toString(QStringLiteral("yyyy-MM-dd hh:mm")) : QStringLiteral("none");
}

// Keeps the order and the duplicates, so comparing the result with an expected list also checks
// how many reports were made.
QStringList shownAll(const QList<std::optional<QDateTime>>& values) {
    QStringList out;
    for (const auto& v : values)
        out << shown(v);
    return out;
}

// Sends the key to the editor, then drains, because the dialog is not yet on the overlay when the
// key event returns. The result is null when the top modal content is of another type, so callers
// check it before use.
DateCalendarDialog* openCalendarByKey(TestWindow& w, CustomDateTimePicker* field, int key) {
    field->requestFocus();
    QTest::keyClick(field->editor(), static_cast<Qt::Key>(key));
    datetest::drain();
    return qobject_cast<DateCalendarDialog*>(w.top());
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table that
// the slot of the same name reads with QFETCH. The column names must match the QFETCH names, and
// each row must stream its values in column order.
class DateFieldTest : public QObject {
    Q_OBJECT
private slots:
    // Here "held" is an ISO date set before typing, or empty for none, and "keys" is digits alone.
    // The dashes in "text" come from the field's mask: 31042024 becomes 31-04-2024. "reports" is
    // the complete list expected, not just its last entry.
    void typedText_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("reports");
        const QStringList none;
        // The day is checked as soon as its two digits are there, with no month or year typed yet.
        QTest::newRow("day 00") << ""
                                << "00"
                                << "00"
                                << "Invalid day" << none;
        QTest::newRow("day 32") << ""
                                << "32"
                                << "32"
                                << "Invalid day" << none;
        // Without a month, 31 is still a possible day, so it passes here and can only fail once
        // the month is known.
        QTest::newRow("day 31") << ""
                                << "31"
                                << "31"
                                << "" << none;
        // Four digits are enough for the month check. The day 15 exists in every month, so only
        // the month can be at fault.
        QTest::newRow("month 13") << ""
                                  << "1513"
                                  << "15-13"
                                  << "Invalid month" << none;
        QTest::newRow("month 00") << ""
                                  << "1500"
                                  << "15-00"
                                  << "Invalid month" << none;
        // 31 passes the plain day range, but April has 30 days, so the whole date fails with the
        // message for the month's length.
        QTest::newRow("31 April") << ""
                                  << "31042024"
                                  << "31-04-2024"
                                  << "Invalid day for this month" << none;
        QTest::newRow("29 Feb 2023") << ""
                                     << "29022023"
                                     << "29-02-2023"
                                     << "Invalid day for this month" << none;
        QTest::newRow("29 Feb 2024 (leap)") << ""
                                            << "29022024"
                                            << "29-02-2024"
                                            << "" << QStringList{"2024-02-29 00:00"};
        // 2000 divides by 400, so it is a leap year although it also divides by 100.
        QTest::newRow("29 Feb 2000 (leap)") << ""
                                            << "29022000"
                                            << "29-02-2000"
                                            << "" << QStringList{"2000-02-29 00:00"};
        // 1900 divides by 100 but not by 400, so it has no 29 February. The message must name the
        // day, not the year.
        QTest::newRow("29 Feb 1900 before the year test") << ""
                                                          << "29021900"
                                                          << "29-02-1900"
                                                          << "Invalid day for this month" << none;
        QTest::newRow("31 Feb never lenient") << ""
                                              << "31022024"
                                              << "31-02-2024"
                                              << "Invalid day for this month" << none;
        // 10 October exists in every year, so this row and the next can fail on the year alone.
        QTest::newRow("year 1899") << ""
                                   << "10101899"
                                   << "10-10-1899"
                                   << "Invalid year" << none;
        QTest::newRow("year 2101") << ""
                                   << "10102101"
                                   << "10-10-2101"
                                   << "Invalid year" << none;
        // A partial year is neither an error nor a value while the user is still typing; the
        // message for unfinished text comes only when the focus leaves.
        QTest::newRow("incomplete") << ""
                                    << "120520"
                                    << "12-05-20"
                                    << "" << none;
        QTest::newRow("whole date") << ""
                                    << "15082024"
                                    << "15-08-2024"
                                    << "" << QStringList{"2024-08-15 00:00"};
        // The first key replaces the selected text, so the text is never empty on the way and no
        // "none" is reported. The finished date equals the held one, so it is not reported either.
        QTest::newRow("the held date reports nothing") << "2024-08-15"
                                                       << "15082024"
                                                       << "15-08-2024"
                                                       << "" << none;
    }
    void typedText() {
        QFETCH(QString, held);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QStringList, reports);
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        FieldOwner owner(field);
        if (!held.isEmpty())
            field->setSelectedDate(QDateTime(QDate::fromString(held, Qt::ISODate), QTime(0, 0)));
        // show() also drains, so the text of a held value is in the editor before it is selected
        // below.
        w.show();
        field->requestFocus();
        field->editor()->selectAll(); // typing replaces the held text
        QTest::keyClicks(field->editor(), keys);
        QCOMPARE(field->text(), text);
        QCOMPARE(field->errorText(), message);
        // isVisibleTo looks at the label relative to the field, so the check does not depend on
        // the window really being on the screen.
        QCOMPARE(field->errorLabel()->isVisibleTo(field), !message.isEmpty());
        QCOMPARE(shownAll(owner.reports), reports);
        // Holds for every row: typing counts as interaction even when it gives an error or no
        // report.
        QVERIFY(field->hasInteracted());
    }

    // Date-time mode takes the date mask too; the time after the date is optional and typed as
    // it comes, spaces included.
    void dateTimeTyped_data() {
        // "last" is the last report only. The keys arrive one by one, so a finished date is
        // reported at midnight before the time is typed: 05012027 gives 2027-01-05 00:00, and the
        // rest of ", 10:30 AM" then gives 10:30.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("last");
        QTest::newRow("digits only") << "05012027"
                                     << "05-01-2027"
                                     << "2027-01-05 00:00";
        QTest::newRow("digits, then the time") << "05012027, 10:30 AM"
                                               << "05-01-2027, 10:30 AM"
                                               << "2027-01-05 10:30";
        QTest::newRow("dashes with time") << "05-01-2027, 10:30 AM"
                                          << "05-01-2027, 10:30 AM"
                                          << "2027-01-05 10:30";
        QTest::newRow("slashes become dashes") << "12/05/2024, 10:30 AM"
                                               << "12-05-2024, 10:30 AM"
                                               << "2024-05-12 10:30";
        // The comma may be missing and the marker may be lower case; the text stays as typed.
        // 07:45 pm is read as 7 + 12 = 19:45.
        QTest::newRow("a space, lower-case pm") << "12-05-2024 07:45 pm"
                                                << "12-05-2024 07:45 pm"
                                                << "2024-05-12 19:45";
        QTest::newRow("dash without time is midnight") << "12-05-2024"
                                                       << "12-05-2024"
                                                       << "2024-05-12 00:00";
        // On the 12-hour clock 12 AM is hour 0, so 12:05 AM is 00:05, while 12 PM in the next row
        // stays hour 12.
        QTest::newRow("12 AM is midnight") << "12-05-2024, 12:05 AM"
                                           << "12-05-2024, 12:05 AM"
                                           << "2024-05-12 00:05";
        QTest::newRow("12 PM is noon") << "12-05-2024, 12:30 PM"
                                       << "12-05-2024, 12:30 PM"
                                       << "2024-05-12 12:30";
        // 13 is no hour of a 12-hour clock, so the time is not taken and the last report stays the
        // date at midnight.
        QTest::newRow("hour 13 keeps the date") << "12-05-2024, 13:30 PM"
                                                << "12-05-2024, 13:30 PM"
                                                << "2024-05-12 00:00";
    }
    void dateTimeTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, last);
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        field->setIncludeTime(true);
        FieldOwner owner(field);
        w.show();
        field->requestFocus();
        QTest::keyClicks(field->editor(), typed);
        datetest::drain();
        QCOMPARE(field->text(), text);
        // Several rows type a space, which opens the calendar when the field is empty. After a
        // date it must go into the text and open nothing.
        QCOMPARE(w.overlays->modalCount(), 0);
        // Guards the next line: last() must not be called on an empty list, and a failed QVERIFY
        // returns from the test.
        QVERIFY(!owner.reports.isEmpty());
        QCOMPARE(shown(owner.reports.last()), last);
    }

    // A typed text the field cannot read says how to write it once the focus leaves; typing
    // again clears the message, and a readable or empty text leaves none.
    void unreadableTextSaysTheForm_data() {
        QTest::addColumn<bool>("withTime");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString form = CustomDateTimePicker::unreadableText;
        QTest::newRow("date, incomplete") << false << "120520" << form;
        QTest::newRow("date, whole") << false << "12052024"
                                     << "";
        // A message that was already given while typing stays when the focus leaves; it is not
        // replaced by the general one.
        QTest::newRow("date, checked already") << false << "1513"
                                               << "Invalid month";
        // The date part alone is readable, yet the unfinished time after it makes the whole text
        // count as unreadable.
        QTest::newRow("date-time, half a time") << true << "05012027, 10:3" << form;
        QTest::newRow("date-time, no marker") << true << "05012027, 10:30" << form;
        QTest::newRow("date-time, hour 13") << true << "05012027, 13:30 PM" << form;
        QTest::newRow("date-time, whole") << true << "05012027, 10:30 AM"
                                          << "";
        // The time is optional, so a bare date is complete in this mode too and leaves no message.
        QTest::newRow("date-time, date only") << true << "05012027"
                                              << "";
    }
    void unreadableTextSaysTheForm() {
        QFETCH(bool, withTime);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        field->setIncludeTime(withTime);
        // A second widget that can take the focus; the message for unreadable text appears only
        // when the field loses it.
        auto* next = w.add(new QLineEdit);
        w.show();
        field->requestFocus();
        QTest::keyClicks(field->editor(), typed);
        next->setFocus(Qt::TabFocusReason);
        datetest::drain();
        QCOMPARE(field->errorText(), message);
        QCOMPARE(field->errorLabel()->isVisibleTo(field), !message.isEmpty());
        // Coming back and deleting one character is an edit, which must clear the general message.
        // Rows with another message or none are not checked after this point.
        field->requestFocus();
        QTest::keyClick(field->editor(), Qt::Key_Backspace);
        if (message == CustomDateTimePicker::unreadableText)
            QCOMPARE(field->errorText(), QString());
    }

    void spaceInAnEmptyDateTimeFieldOpensTheCalendar() {
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        field->setIncludeTime(true);
        w.show();
        // The counterpart of typing a space after a date: with no text in the field, Space acts as
        // a key that opens the calendar, even in the mode where times are typed.
        QVERIFY(openCalendarByKey(w, field, Qt::Key_Space) != nullptr);
    }

    void emptiedTextReportsNoValueOnlyWhenADateWasSet() {
        TestWindow w;
        auto* withDate = w.add(new CustomDateTimePicker);
        withDate->setSelectedDate(QDateTime(QDate(2024, 8, 15), QTime(0, 0)));
        FieldOwner owner(withDate);
        auto* empty = w.add(new CustomDateTimePicker);
        FieldOwner emptyOwner(empty);
        w.show();
        QCOMPARE(withDate->text(), QStringLiteral("15-08-2024"));
        withDate->requestFocus();
        // Selecting everything and deleting it empties the text in one edit, so exactly one "none"
        // is expected.
        QTest::keyClick(withDate->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(withDate->editor(), Qt::Key_Backspace);
        QCOMPARE(shownAll(owner.reports), QStringList{"none"});
        empty->requestFocus();
        // The text goes from empty to "1" and back to empty, but no date was ever set, so there is
        // nothing to clear and nothing to report.
        QTest::keyClick(empty->editor(), '1');
        QTest::keyClick(empty->editor(), Qt::Key_Backspace);
        QCOMPARE(empty->text(), QString());
        QVERIFY(emptyOwner.reports.isEmpty());
    }

    void textFormsAreEnglishWhateverTheLocale() {
        // A default-constructed QLocale is the current default. That default is shared by the
        // whole process, so it is kept here and put back at the end for the tests that follow.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
        const QDateTime fiveAfterMidnight(QDate(2024, 8, 15), QTime(0, 5));
        // The texts must keep the day-month-year order, two-digit hours and the AM and PM markers:
        // 00:05 gives 12:05 AM, and 13:07 gives 01:07 PM.
        QCOMPARE(CustomDateTimePicker::dateText(fiveAfterMidnight, true),
                 QStringLiteral("15-08-2024, 12:05 AM"));
        QCOMPARE(CustomDateTimePicker::dateText(QDateTime(QDate(2024, 8, 15), QTime(13, 7)), true),
                 QStringLiteral("15-08-2024, 01:07 PM"));
        QCOMPARE(CustomDateTimePicker::dateText(fiveAfterMidnight, false),
                 QStringLiteral("15-08-2024"));
        // No value gives an empty text, also when the time is asked for.
        QCOMPARE(CustomDateTimePicker::dateText(std::nullopt, true), QString());
        QLocale::setDefault(before);
    }

    void outsideValueWaitsForTheFocusToLeave() {
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        auto* other = w.add(new QLineEdit);
        other->setAccessibleName(QStringLiteral("other"));
        w.show();
        // The focus is put elsewhere first, so the write that follows is held back only by the
        // turn of the event loop and not by a focused editor.
        other->setFocus();
        QVERIFY(!field->editor()->hasFocus());
        field->setSelectedDate(QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
        // Written after this turn, not at once.
        QCOMPARE(field->text(), QString());
        datetest::drain();
        QCOMPARE(field->text(), QStringLiteral("02-01-2024"));

        field->requestFocus();
        field->editor()->selectAll();
        // Leaves a partial date in the focused field: 1508 is shown as 15-08. The value set next
        // must not replace it, even after draining.
        QTest::keyClicks(field->editor(), QStringLiteral("1508"));
        field->setSelectedDate(QDateTime(QDate(2025, 5, 6), QTime(0, 0)));
        datetest::drain();
        QCOMPARE(field->text(), QStringLiteral("15-08")); // typing is never overwritten
        // Losing the focus does not bring in the value that was held back: the text stays 15-08
        // and does not become 06-05-2025. Only the next setSelectedDate, made while the field is
        // without focus, is written.
        other->setFocus();
        datetest::drain();
        QCOMPARE(field->text(), QStringLiteral("15-08"));
        field->setSelectedDate(QDateTime(QDate(2025, 7, 8), QTime(0, 0)));
        datetest::drain();
        QCOMPARE(field->text(), QStringLiteral("08-07-2025"));
    }

    // "page" is the date whose month the calendar must show: the value itself, or the nearer bound
    // when the value lies outside. 2019-01-01 opens on March 2020, and 2023-06-01 on September
    // 2022.
    void calendarOpensInsideTheBounds_data() {
        QTest::addColumn<QDate>("value");
        QTest::addColumn<QDate>("page");
        const QDate first(2020, 3, 5);
        const QDate last(2022, 9, 20);
        QTest::newRow("before firstDate") << QDate(2019, 1, 1) << first;
        QTest::newRow("after lastDate") << QDate(2023, 6, 1) << last;
        QTest::newRow("inside") << QDate(2021, 7, 16) << QDate(2021, 7, 16);
    }
    void calendarOpensInsideTheBounds() {
        QFETCH(QDate, value);
        QFETCH(QDate, page);
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        field->setFirstDate(QDateTime(QDate(2020, 3, 5), QTime(0, 0)));
        field->setLastDate(QDateTime(QDate(2022, 9, 20), QTime(0, 0)));
        field->setSelectedDate(QDateTime(value, QTime(0, 0)));
        w.show();
        auto* dialog = openCalendarByKey(w, field, Qt::Key_Return);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->calendar()->yearShown(), page.year());
        QCOMPARE(dialog->calendar()->monthShown(), page.month());
        QCOMPARE(dialog->selection(), value); // its own selection is not moved
        // No label was set on this field, so the dialog shows the default title. An empty label
        // set explicitly gives an empty title instead, as the next test shows.
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Select Date"));
        QCOMPARE(dialog->width(), DateCalendarDialog::dialogWidth);
    }

    void defaultBoundsFollowTheClock() {
        TestWindow w(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        auto* field = w.add(new CustomDateTimePicker);
        field->setLabel(QString()); // an empty label: an empty title
        w.show();
        auto* dialog = openCalendarByKey(w, field, Qt::Key_Enter);
        QVERIFY(dialog != nullptr);
        // With the clock in 2026, the bounds run from 1 January 100 years back to 1 January 10
        // years ahead. Of 2036, only its first day can be chosen.
        QCOMPARE(dialog->calendar()->minimumDate(), QDate(1926, 1, 1));
        QCOMPARE(dialog->calendar()->maximumDate(), QDate(2036, 1, 1));
        QCOMPARE(dialog->titleLabel()->text(), QString());
        // The field has no value, so the dialog's selection starts on the clock's day.
        QCOMPARE(dialog->selection(), QDate(2026, 3, 10));
        // Calls the handler directly with the day after the last allowed one. A day in another
        // year leaves the dialog open anyway, so the unchanged selection is what shows that the
        // day was refused.
        dialog->dayChosen(QDate(2036, 1, 2)); // not offered
        QCOMPARE(dialog->selection(), QDate(2026, 3, 10));
        QCOMPARE(w.top(), dialog);
    }

    void clickInTheSelectionsYearClosesAtOnce() {
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        field->setLabel(QStringLiteral("Payment Date"));
        field->setSelectedDate(QDateTime(QDate(2024, 8, 15), QTime(0, 0)));
        FieldOwner owner(field);
        w.show();
        QTest::mouseClick(field->calendarButton(), Qt::LeftButton);
        datetest::drain();
        auto* dialog = qobject_cast<DateCalendarDialog*>(w.top());
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Payment Date"));
        // The 20th is in August 2024, the year of the selection, so this one click closes the
        // dialog and reports the date without the Select button.
        QVERIFY(datetest::clickDay(dialog->calendar(), 20));
        datetest::drain();
        QCOMPARE(w.overlays->modalCount(), 0);
        QCOMPARE(field->text(), QStringLiteral("20-08-2024"));
        QCOMPARE(shown(owner.reports.last()), QStringLiteral("2024-08-20 00:00"));
        QVERIFY(field->hasInteracted());
    }

    void clickInAnotherYearStaysUntilSelect() {
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        field->setSelectedDate(QDateTime(QDate(2024, 8, 15), QTime(0, 0)));
        FieldOwner owner(field);
        w.show();
        auto* dialog = openCalendarByKey(w, field, Qt::Key_Space);
        QVERIFY(dialog != nullptr);
        // Qt gives the calendar's month buttons these object names; the calendar has no public
        // accessor for them.
        auto* next =
            dialog->calendar()->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
        // Five months on from August 2024 is January 2025, so the day clicked below lies in
        // another year than the selection.
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(dialog->calendar()->yearShown(), 2025);
        QVERIFY(datetest::clickDay(dialog->calendar(), 20));
        datetest::drain();
        QCOMPARE(w.top(), dialog);
        // The click moved the dialog's selection but reported nothing; the field learns of the new
        // date only through Select.
        QCOMPARE(dialog->selection(), QDate(2025, 1, 20));
        QVERIFY(owner.reports.isEmpty());
        QTest::mouseClick(dialog->selectButton(), Qt::LeftButton);
        datetest::drain();
        QCOMPARE(w.overlays->modalCount(), 0);
        QCOMPARE(field->text(), QStringLiteral("20-01-2025"));
    }

    void calendarIsDrivenByKeyboard() {
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        field->setSelectedDate(QDateTime(QDate(2024, 8, 15), QTime(0, 0)));
        FieldOwner owner(field);
        w.show();
        auto* dialog = openCalendarByKey(w, field, Qt::Key_Return);
        QVERIFY(dialog != nullptr);
        // Opening the dialog must put the focus on a widget inside the calendar, or the arrow keys
        // would not reach the days.
        QWidget* days = QApplication::focusWidget();
        QVERIFY(days != nullptr && dialog->calendar()->isAncestorOf(days));
        // The arrows move the highlight; Enter chooses the day.
        QTest::keyClick(days, Qt::Key_Right);
        // Right adds one day and Down adds a week: 15 + 1 + 7 = 23. The selection stays on the
        // 15th until Enter, and as the 23rd is in the same year, Enter also closes the dialog.
        QTest::keyClick(days, Qt::Key_Down);
        QCOMPARE(dialog->selection(), QDate(2024, 8, 15));
        QTest::keyClick(days, Qt::Key_Return);
        datetest::drain();
        QCOMPARE(w.overlays->modalCount(), 0);
        QCOMPARE(field->text(), QStringLiteral("23-08-2024"));
        QVERIFY(field->editor()->hasFocus()); // back in the field
    }

    void cancelAndClickOutsideChangeNothing() {
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        field->setSelectedDate(QDateTime(QDate(2024, 8, 15), QTime(0, 0)));
        FieldOwner owner(field);
        w.show();
        auto* dialog = openCalendarByKey(w, field, Qt::Key_Return);
        QVERIFY(dialog != nullptr);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        datetest::drain();
        // The lock outlasts the closed dialog by a delay that runs on the fake clock. Without this
        // step it would still be held when the calendar is asked to open again.
        w.releaseLock();
        QVERIFY(openCalendarByKey(w, field, Qt::Key_Return) != nullptr);
        datetest::clickOutside(w.overlays);
        datetest::drain();
        w.releaseLock();
        QVERIFY(openCalendarByKey(w, field, Qt::Key_Return) != nullptr);
        QTest::keyClick(w.top(), Qt::Key_Escape);
        datetest::drain();
        QCOMPARE(w.overlays->modalCount(), 0);
        QCOMPARE(field->text(), QStringLiteral("15-08-2024"));
        QVERIFY(owner.reports.isEmpty());
        // Opening and leaving the calendar is no interaction as long as no day was chosen; compare
        // the test that cancels the time dialog.
        QVERIFY(!field->hasInteracted());
    }

    void nothingOpensWhileASheetHoldsTheLock() {
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        w.show();
        datetest::Outcome<QVariant> sheet;
        // A QCoro task starts at once and goes on when its Task object is dropped, so the sheet
        // opens without being awaited. Its outcome must stay alive as long as the coroutine may
        // still write to it.
        datetest::track(corvane::AppDialogHelper::showModalBottomSheet(
                            &w.window, [] { return new QLabel(QStringLiteral("sheet")); }),
                        &sheet);
        datetest::drain();
        QCOMPARE(w.overlays->modalCount(), 1);
        // Asks the field directly, with no key or click in between, so the unchanged count shows
        // that the field itself gives way to the lock.
        testsupport::runTask(field->showDateTimePicker());
        QCOMPARE(w.overlays->modalCount(), 1);
    }

    // The counterpart of the test above: the lock is held here too, but by the dialog that
    // contains the field, and the calendar must still open on top of it.
    void aFieldInsideAnOpenDialogOpensItsCalendar() {
        TestWindow w;
        w.show();
        // Filled by the builder below when the dialog creates its content. A QPointer turns null
        // if the widget is deleted, so the check after draining covers both a builder that did not
        // run and a field that is already gone.
        QPointer<CustomDateTimePicker> inner;
        datetest::Outcome<QVariant> outer;
        datetest::track(corvane::AppDialogHelper::showDialog(&w.window,
                                                             [&inner]() -> QWidget* {
                                                                 auto* box = new QWidget;
                                                                 auto* col = new QVBoxLayout(box);
                                                                 inner = new CustomDateTimePicker;
                                                                 inner->setLabel(QStringLiteral(
                                                                     "Payment Date"));
                                                                 // Adding the field to the layout makes the box its
                                                                 // parent, so returning the box hands over both
                                                                 // widgets.
                                                                 col->addWidget(inner);
                                                                 return box;
                                                             }),
                        &outer);
        datetest::drain();
        QVERIFY(inner != nullptr);
        QVERIFY(corvane::AppDialogHelper::isLocked());
        std::optional<QDateTime> got;
        inner->setOnDateSelected([&got](std::optional<QDateTime> v) { got = v; });
        inner->requestFocus();
        QTest::keyClick(inner->editor(), Qt::Key_Return);
        datetest::drain();
        auto* dialog = qobject_cast<DateCalendarDialog*>(w.top());
        QVERIFY(dialog != nullptr);
        QCOMPARE(w.overlays->modalCount(), 2);
        // The field has no value, so the calendar stands on the clock's March 2026. The 18th is in
        // the same year and closes the calendar at once, leaving one modal.
        QVERIFY(datetest::clickDay(dialog->calendar(), 18));
        datetest::drain();
        QCOMPARE(w.overlays->modalCount(), 1);
        QVERIFY(got.has_value());
        QCOMPARE(got->date(), QDate(2026, 3, 18));
        // Choosing a day must end the calendar alone; the dialog around the field has not
        // completed.
        QVERIFY(!outer.done);
    }

    // The time dialog starts at the value's time, or at the fake clock's 14:20 when the field has
    // none.
    void timeDialogStartsFromTheInitialTime_data() {
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<QTime>("start");
        QTest::newRow("with a value") << true << QTime(9, 45);
        QTest::newRow("without: the clock's time") << false << QTime(14, 20);
    }
    void timeDialogStartsFromTheInitialTime() {
        QFETCH(bool, hasValue);
        QFETCH(QTime, start);
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        field->setIncludeTime(true);
        // The value's date is in the clock's month, so both rows open on March 2026, and clicking
        // the 20th moves on to the time dialog without Select.
        if (hasValue)
            field->setSelectedDate(QDateTime(QDate(2026, 3, 15), QTime(9, 45)));
        FieldOwner owner(field);
        w.show();
        QTest::mouseClick(field->calendarButton(), Qt::LeftButton);
        datetest::drain();
        auto* dialog = qobject_cast<DateCalendarDialog*>(w.top());
        QVERIFY(dialog != nullptr);
        QVERIFY(datetest::clickDay(dialog->calendar(), 20));
        datetest::drain();
        // The lock of the calendar is still held: the time dialog opens all the same.
        QVERIFY(corvane::AppDialogHelper::isLocked());
        auto* time = qobject_cast<platform::ui::TimePickerDialog*>(w.top());
        QVERIFY(time != nullptr);
        QCOMPARE(time->time(), start);
        // A time just after midnight checks the text and the value at once: 00:05 must be shown as
        // 12:05 AM but reported as hour 0.
        time->timeEdit()->setTime(QTime(0, 5));
        QTest::mouseClick(time->okButton(), Qt::LeftButton);
        datetest::drain();
        QCOMPARE(field->text(), QStringLiteral("20-03-2026, 12:05 AM"));
        QCOMPARE(shown(owner.reports.last()), QStringLiteral("2026-03-20 00:05"));
    }

    void cancelledTimeKeepsTextAndValue() {
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        field->setIncludeTime(true);
        field->setShowValidState(true);
        field->setSelectedDate(QDateTime(QDate(2026, 3, 15), QTime(9, 45)));
        FieldOwner owner(field);
        w.show();
        QCOMPARE(field->text(), QStringLiteral("15-03-2026, 09:45 AM"));
        QTest::mouseClick(field->calendarButton(), Qt::LeftButton);
        datetest::drain();
        auto* dialog = qobject_cast<DateCalendarDialog*>(w.top());
        QVERIFY(datetest::clickDay(dialog->calendar(), 20));
        datetest::drain();
        auto* time = qobject_cast<platform::ui::TimePickerDialog*>(w.top());
        QVERIFY(time != nullptr);
        // The day was already chosen here, but date and time are taken together or not at all, so
        // cancelling the time drops the new day as well.
        QTest::mouseClick(time->cancelButton(), Qt::LeftButton);
        datetest::drain();
        QCOMPARE(w.overlays->modalCount(), 0);
        QCOMPARE(field->text(), QStringLiteral("15-03-2026, 09:45 AM"));
        QVERIFY(owner.reports.isEmpty());
        // Choosing the day counted as interaction although nothing was reported, so the field
        // shows its valid look for the value it kept.
        QVERIFY(field->hasInteracted());
        QVERIFY(field->validLook());
    }

    void disabledFieldOpensNothing() {
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        field->setFieldDisabled(true);
        w.show();
        QTest::mouseClick(field->calendarButton(), Qt::LeftButton);
        // The keys go straight to the editor, so the test does not depend on whether a disabled
        // field can take the focus; that is checked separately below.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(field->editor(), key);
        datetest::drain();
        QCOMPARE(w.overlays->modalCount(), 0);
        field->requestFocus();
        QVERIFY(!field->editor()->hasFocus());
        QCOMPARE(field->fillColor(), QColor(0xFFFFFFFF)); // bordered: white when disabled
        field->setBorderless(true);
        QCOMPARE(field->fillColor(), QColor(0xFFF3F4F6));
    }

    void autoRepeatOpensNothing() {
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        w.show();
        field->requestFocus();
        // Built by hand because the last argument marks the press as a repeat, which
        // QTest::keyClick does not offer. Return would open the calendar on a first press.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(field->editor(), &repeat);
        datetest::drain();
        QCOMPARE(w.overlays->modalCount(), 0);
    }

    // The rows fix the order of the colours: an error wins over the valid look, and the valid look
    // wins over the focus. The last two rows type the same date and differ only in showValid.
    void looks_data() {
        QTest::addColumn<bool>("hasError");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("showValid");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("message");
        // hasError set from outside only colours the field; the label needs a message of the
        // field's own, as in the next row.
        QTest::newRow("hasError alone: red, no message")
            << true << "" << false << QColor(0xFFEF4444) << false;
        QTest::newRow("typed error: red with message")
            << false << "32" << false << QColor(0xFFEF4444) << true;
        QTest::newRow("valid after typing")
            << false << "15082024" << true << QColor(0xFF10B981) << false;
        QTest::newRow("typed, no valid look: focused")
            << false << "15082024" << false << QColor(0xFF3E3C98) << false;
    }
    void looks() {
        QFETCH(bool, hasError);
        QFETCH(QString, typed);
        QFETCH(bool, showValid);
        QFETCH(QColor, colour);
        QFETCH(bool, message);
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        field->setHasError(hasError);
        field->setShowValidState(showValid);
        w.show();
        // Typing leaves the focus in the field, so the typed rows are checked while it is focused.
        // The row without text never gets the focus.
        if (!typed.isEmpty()) {
            field->requestFocus();
            QTest::keyClicks(field->editor(), typed);
        }
        QCOMPARE(field->stateColor(), colour);
        QCOMPARE(field->errorLabel()->isVisibleTo(field), message);
    }

    void requestFocusTakesTheFocus() {
        TestWindow w;
        auto* field = w.add(new CustomDateTimePicker);
        w.show();
        field->requestFocus();
        // Both are checked because the focus sits on the inner editor, while isFocused() is the
        // field's own answer and has to agree with it.
        QVERIFY(field->editor()->hasFocus());
        QVERIFY(field->isFocused());
    }
};

// The moc output included below holds the meta-object code of a Q_OBJECT class defined in a source
// file, so it has to come after the class.
VELKORA_TEST(DateFieldTest)
#include "tst_date_field.moc"
