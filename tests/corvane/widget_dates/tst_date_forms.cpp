/*
 * Drives a small form through its date, days and year pickers, and then a date range dialog by
 * itself. The form's buttons start coroutines that take the field's text as the opening value,
 * await a picker and write the number back, while the date field reports through a callback. The
 * tests send key and mouse events and call datetest::drain() before they look up a dialog or check
 * what a pick has changed. Range results are gathered in an Outcome, whose done flag tells a
 * finished call without a value from one that is still waiting.
 */
#include "support/test_registry.h"

#include "picker_test_support.h"

#include "corvane/widget/app_button.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/custom_days_picker.h"
#include "corvane/widget/custom_year_picker.h"
#include "corvane/widget/date_calendar_dialog.h"
#include "corvane/widget/days_picker_dialog.h"
#include "corvane/widget/days_wheel.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/text_input_action.h"
#include "corvane/widget/year_picker_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/date_range_picker.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using corvane::CustomDateTimePicker;
using datetest::Outcome;
using datetest::TestWindow;
using platform::ui::DateRange;
using platform::ui::DateRangePickerDialog;

namespace {

// A small form as the screens build it: a date field that moves on after a pick, a credit
// days field and a manufacturing year field, each with a button that opens its picker and
// writes the awaited number into the field, and a remarks field.
class PickerForm final : public QWidget {
    Q_OBJECT
public:
    explicit PickerForm(QWidget* parent = nullptr)
        : QWidget(parent) {
        // Installing the layout on the form makes addWidget() below reparent the fields and
        // buttons to it, so the form owns them although they are created without a parent.
        auto* column = new QVBoxLayout(this);
        date = new CustomDateTimePicker;
        date->setLabel(QStringLiteral("Bill Date"));
        date->setHint(QStringLiteral("DD-MM-YYYY"));
        date->setTextInputAction(corvane::TextInputAction::Next);
        // The reported date is kept in value and handed back to the field, so both are set from
        // the same optional, empty or not. The lambda captures a bare this, which holds because
        // the date field is a child of the form.
        date->setOnDateSelected([this](std::optional<QDateTime> v) {
            value = v;
            date->setSelectedDate(v);
        });
        days = new QLineEdit;
        days->setAccessibleName(QStringLiteral("Credit days"));
        daysButton = new QPushButton(QStringLiteral("Pick days"));
        year = new QLineEdit;
        year->setAccessibleName(QStringLiteral("Manufacturing year"));
        yearButton = new QPushButton(QStringLiteral("Pick year"));
        remarks = new QLineEdit;
        remarks->setAccessibleName(QStringLiteral("Remarks"));
        // The list order is the order on screen. The keyboard test expects the focus to go from
        // date to days, its neighbour here, once a day is picked.
        for (QWidget* w : QList<QWidget*>{date, days, daysButton, year, yearButton, remarks})
            column->addWidget(w);
        // A click handler cannot await, so it starts the task and returns while the picker is
        // still open. With this as the context object, the connection ends with the form.
        connect(daysButton, &QPushButton::clicked, this,
                [this] { platform::async::fireAndForget(pickDays(), this); });
        connect(yearButton, &QPushButton::clicked, this,
                [this] { platform::async::fireAndForget(pickYear(), this); });
    }

    // Suspends while the picker is open, so the form may be destroyed before the method resumes.
    // The QPointer is taken before the wait because it turns null when the form dies, which a bare
    // this would not show.
    QCoro::Task<> pickDays() {
        QPointer<PickerForm> self(this);
        // An empty field means no opening value, not 0. Text that is not a number would give 0,
        // since toInt() returns 0 when it fails.
        const std::optional<int> current =
            days->text().isEmpty() ? std::nullopt : std::optional<int>(days->text().toInt());
        // The upper bound comes before the lower one: 30 then 1 gives a wheel from 1 to 30. The
        // task is kept in a local so that it lives in the coroutine frame for the whole wait.
        auto picking = corvane::CustomDaysPicker::showDaysPicker(this, current, 30, 1);
        const std::optional<int> picked = co_await picking;
        // No member may be touched before this check, as setText() below would go through a dead
        // form.
        if (!self)
            co_return;
        // An empty result means the picker was cancelled, and the old text stays.
        if (picked)
            days->setText(QString::number(*picked));
    }

    // Works like pickDays(), with the same check after the wait, but passes no bounds, so the
    // range of years is left to the picker.
    QCoro::Task<> pickYear() {
        QPointer<PickerForm> self(this);
        const std::optional<int> current =
            year->text().isEmpty() ? std::nullopt : std::optional<int>(year->text().toInt());
        auto picking = corvane::CustomYearPicker::showYearPicker(this, current);
        const std::optional<int> picked = co_await picking;
        if (!self)
            co_return;
        if (picked)
            year->setText(QString::number(*picked));
    }

    CustomDateTimePicker* date = nullptr;
    // Last value reported by the date field's callback, empty until the first report.
    std::optional<QDateTime> value;
    QLineEdit* days = nullptr;
    QPushButton* daysButton = nullptr;
    QLineEdit* year = nullptr;
    QPushButton* yearButton = nullptr;
    QLineEdit* remarks = nullptr;
};

// Opens the range dialog with bounds from 1 January 2000 to 1 January 2100 and returns it while it
// is still open. The caller reads the outcome later, after closing the dialog. The result is null
// if the top item is not a range dialog.
DateRangePickerDialog* openRange(TestWindow& w, Outcome<std::optional<DateRange>>* into,
                                 std::optional<DateRange> initial) {
    datetest::track(
        platform::ui::showDateRangePicker(&w.window, QDate(2000, 1, 1), QDate(2100, 1, 1), initial),
        into);
    datetest::drain();
    return qobject_cast<DateRangePickerDialog*>(w.top());
}

} // namespace

class DateFormsTest : public QObject {
    Q_OBJECT
private slots:
    void formIsFilledByKeyboardAndPickers() {
        TestWindow w;
        auto* form = w.add(new PickerForm);
        w.show();

        // Eight typed digits become a date with its separators, and the callback has already fired
        // by then: value is 15 August 2024 at midnight.
        form->date->requestFocus();
        QTest::keyClicks(form->date->editor(), QStringLiteral("15082024"));
        QCOMPARE(form->date->text(), QStringLiteral("15-08-2024"));
        QCOMPARE(form->value, std::optional<QDateTime>(QDateTime(QDate(2024, 8, 15), QTime(0, 0))));

        // Return in the date field opens the calendar, which still shows August 2024, so clicking
        // day 20 gives 20-08-2024.
        QTest::keyClick(form->date->editor(), Qt::Key_Return);
        datetest::drain();
        auto* calendar = qobject_cast<corvane::DateCalendarDialog*>(w.top());
        QVERIFY(calendar != nullptr);
        QVERIFY(datetest::clickDay(calendar->calendar(), 20));
        datetest::drain();
        QCOMPARE(form->date->text(), QStringLiteral("20-08-2024"));
        QCOMPARE(form->value->date(), QDate(2024, 8, 20));
        QVERIFY(form->days->hasFocus()); // "next": the focus moved on

        // The lock is released by hand before each further picker in this test is opened.
        w.releaseLock();
        QTest::mouseClick(form->daysButton, Qt::LeftButton);
        datetest::drain();
        auto* daysDialog = qobject_cast<corvane::DaysPickerDialog*>(w.top());
        QVERIFY(daysDialog != nullptr);
        // The days field is still empty, so the wheel opens at its lower bound of 1. Two steps
        // down give 1 + 2 = 3.
        QCOMPARE(daysDialog->selectedDays(), 1);
        QTest::keyClick(daysDialog->wheel(), Qt::Key_Down);
        QTest::keyClick(daysDialog->wheel(), Qt::Key_Down);
        QTest::mouseClick(daysDialog->confirmButton(), Qt::LeftButton);
        datetest::drain();
        QCOMPARE(form->days->text(), QStringLiteral("3"));

        w.releaseLock();
        QTest::mouseClick(form->yearButton, Qt::LeftButton);
        datetest::drain();
        auto* years = qobject_cast<corvane::YearPickerDialog*>(w.top());
        QVERIFY(years != nullptr);
        // A click on a year cell is enough to return it; no confirm button is pressed here.
        QTest::mouseClick(years->cellFor(2024), Qt::LeftButton);
        datetest::drain();
        QCOMPARE(form->year->text(), QStringLiteral("2024"));

        // A cancelled picker leaves the field as it was.
        w.releaseLock();
        QTest::mouseClick(form->daysButton, Qt::LeftButton);
        datetest::drain();
        datetest::clickOutside(w.overlays);
        datetest::drain();
        QCOMPARE(form->days->text(), QStringLiteral("3"));
    }

    void rangePresetIsShownAndReturned() {
        TestWindow w;
        w.show();
        Outcome<std::optional<DateRange>> result;
        // Confirming an untouched preset must give back the same two dates, which shows that
        // opening the dialog does not shift or clear them.
        auto* dialog = openRange(w, &result, DateRange{QDate(2024, 8, 1), QDate(2024, 8, 15)});
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->startCalendar()->selectedDate(), QDate(2024, 8, 1));
        QCOMPARE(dialog->endCalendar()->selectedDate(), QDate(2024, 8, 15));
        QCOMPARE(dialog->startCalendar()->minimumDate(), QDate(2000, 1, 1));
        QCOMPARE(dialog->endCalendar()->maximumDate(), QDate(2100, 1, 1));
        QVERIFY(dialog->okButton()->isEnabled());
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        datetest::drain();
        QVERIFY(result.done);
        QCOMPARE(result.value,
                 std::optional<DateRange>(DateRange{QDate(2024, 8, 1), QDate(2024, 8, 15)}));
    }

    void rangeIsPickedAndAnEndBeforeTheStartIsRefused() {
        TestWindow w; // the clock reads 10 March 2026
        w.show();
        Outcome<std::optional<DateRange>> result;
        auto* dialog = openRange(w, &result, std::nullopt);
        QVERIFY(dialog != nullptr);
        // Without a preset there is no range to return yet, so OK starts disabled.
        QVERIFY(!dialog->okButton()->isEnabled());
        QCOMPARE(dialog->startCalendar()->monthShown(), 3);
        QVERIFY(datetest::clickDay(dialog->startCalendar(), 20));
        // The end, 16 March, lies before the start, 20 March. The dialog takes the click but
        // blocks OK and says why in the summary. Moving the end to 22 March makes the range valid
        // again without a new start.
        QVERIFY(datetest::clickDay(dialog->endCalendar(), 16));
        QVERIFY(!dialog->canConfirm());
        QVERIFY(!dialog->okButton()->isEnabled());
        QVERIFY(dialog->summary()->text().contains(QStringLiteral("before")));
        QVERIFY(datetest::clickDay(dialog->endCalendar(), 22));
        QVERIFY(dialog->okButton()->isEnabled());
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        datetest::drain();
        QCOMPARE(result.value,
                 std::optional<DateRange>(DateRange{QDate(2026, 3, 20), QDate(2026, 3, 22)}));
    }

    void rangeCancelGivesNothing() {
        TestWindow w;
        w.show();
        Outcome<std::optional<DateRange>> result;
        // The dialog opens with a valid preset, so an empty result shows that Cancel drops it and
        // does not hand it back.
        auto* dialog = openRange(w, &result, DateRange{QDate(2024, 8, 1), QDate(2024, 8, 15)});
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        datetest::drain();
        QVERIFY(result.done);
        QVERIFY(!result.value.has_value());
    }

    void rangeOpensOverASheetThatHoldsTheLock() {
        TestWindow w;
        w.show();
        Outcome<QVariant> sheet;
        // The sheet takes the dialog lock and stays open below. The range dialog must open all the
        // same, unlike the month and days pickers, which return nothing while another sheet is
        // open.
        datetest::track(corvane::AppDialogHelper::showModalBottomSheet(
                            &w.window, [] { return new QLabel(QStringLiteral("filters")); }),
                        &sheet);
        datetest::drain();
        QVERIFY(corvane::AppDialogHelper::isLocked());
        Outcome<std::optional<DateRange>> result;
        auto* dialog = openRange(w, &result, DateRange{QDate(2025, 1, 1), QDate(2025, 1, 31)});
        QVERIFY(dialog != nullptr);
        QCOMPARE(w.overlays->modalCount(), 2);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        datetest::drain();
        QVERIFY(result.value.has_value());
        // Closing the range dialog removes one modal, and the sheet's own call must still be
        // waiting.
        QCOMPARE(w.overlays->modalCount(), 1);
        QVERIFY(!sheet.done);
    }
};

// The .moc include that follows is needed because classes with Q_OBJECT are defined in this source
// file and not in a header.
VELKORA_TEST(DateFormsTest)
#include "tst_date_forms.moc"
