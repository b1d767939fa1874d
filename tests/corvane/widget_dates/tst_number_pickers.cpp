/*
 * Tests three pickers that return one number: a turning wheel for days and paged grids of cells
 * for months and years. A typical test starts a picker through its static show method, ties the
 * task to a Result, drains, finds the dialog as the top item of the window and then drives it by
 * mouse or keyboard. A second drain lets the awaited number arrive before it is compared. The
 * paging tests build the grid sheets directly and await nothing. Data tables cover opening values
 * inside, outside and at the edges of the ranges.
 */
#include "support/test_registry.h"

#include "picker_test_support.h"

#include "corvane/widget/app_button.h"
#include "corvane/widget/custom_days_picker.h"
#include "corvane/widget/custom_month_picker.h"
#include "corvane/widget/custom_year_picker.h"
#include "corvane/widget/days_picker_dialog.h"
#include "corvane/widget/days_wheel.h"
#include "corvane/widget/month_picker_dialog.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/year_picker_dialog.h"

#include <QLabel>
#include <QWheelEvent>

using corvane::AppButton;
using corvane::CustomDaysPicker;
using corvane::CustomMonthPicker;
using corvane::CustomYearPicker;
using corvane::DaysPickerDialog;
using corvane::MonthPickerDialog;
using corvane::NumberGridSheet;
using corvane::YearPickerDialog;
using datetest::Outcome;
using datetest::TestWindow;

namespace {

using Result = Outcome<std::optional<int>>;

// The values of the cells shown, and the cell filled as the selection.
QList<int> cellValues(const NumberGridSheet* sheet) {
    // The numbers are read back from the button texts, so they show what the user sees and in the
    // order that cells() gives.
    QList<int> values;
    for (const AppButton* cell : sheet->cells())
        values << cell->text().toInt();
    return values;
}

// Returns the first cell marked as selected, or nothing when no visible cell is. The latter
// happens for a year outside the range, such as 3000.
std::optional<int> filledCell(const NumberGridSheet* sheet) {
    for (const AppButton* cell : sheet->cells()) {
        if (sheet->cellKind(cell->text().toInt()) == NumberGridSheet::CellKind::Selected)
            return cell->text().toInt();
    }
    return std::nullopt;
}

// Gives the visible range as text, for example "13-24". Callers write ::window because
// monthOpening() has a local of the same name from QFETCH, which would hide this function.
QString window(const NumberGridSheet* sheet) {
    return QStringLiteral("%1-%2").arg(sheet->displayStart()).arg(sheet->displayEnd());
}

} // namespace

class NumberPickersTest : public QObject {
    Q_OBJECT
private slots:
    void daysOpeningValue_data() {
        // The type given here must match both QFETCH and the values streamed in, so the rows spell
        // out std::optional<int>; a bare 500 would be an int and not fit the column.
        QTest::addColumn<std::optional<int>>("initial");
        QTest::addColumn<int>("minDays");
        QTest::addColumn<int>("maxDays");
        QTest::addColumn<int>("start");
        // An opening value is pulled to the nearest bound: 500 becomes 365 in 0 to 365, and 0
        // becomes 1 in 1 to 30. With no value the wheel starts at the lower bound.
        QTest::newRow("no start: minDays") << std::optional<int>() << 0 << 365 << 0;
        QTest::newRow("above maxDays") << std::optional<int>(500) << 0 << 365 << 365;
        QTest::newRow("below minDays") << std::optional<int>(0) << 1 << 30 << 1;
        QTest::newRow("inside") << std::optional<int>(45) << 0 << 365 << 45;
    }
    void daysOpeningValue() {
        QFETCH(std::optional<int>, initial);
        QFETCH(int, minDays);
        QFETCH(int, maxDays);
        QFETCH(int, start);
        TestWindow w;
        w.show();
        Result result;
        // maxDays goes before minDays in this call, the reverse of the table's column order. Both
        // are ints, so a swap would still compile.
        datetest::track(CustomDaysPicker::showDaysPicker(&w.window, initial, maxDays, minDays),
                        &result);
        datetest::drain();
        auto* dialog = qobject_cast<DaysPickerDialog*>(w.top());
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->wheel()->minimum(), minDays);
        QCOMPARE(dialog->wheel()->maximum(), maxDays);
        QCOMPARE(dialog->selectedDays(), start);
        // The wheel must have the focus from the start, so that the keys work without a click
        // first.
        QVERIFY(dialog->wheel()->hasFocus());
        // "Confirm" without turning returns the start value.
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        datetest::drain();
        QVERIFY(result.done);
        QCOMPARE(result.value, std::optional<int>(start));
    }

    void daysWheelTurnsByKeysWheelAndDrag() {
        TestWindow w;
        w.show();
        Result result;
        // No bounds are passed, so the picker's defaults apply; the Home step below shows that the
        // lower one is 0.
        datetest::track(CustomDaysPicker::showDaysPicker(&w.window, 10), &result);
        datetest::drain();
        auto* dialog = qobject_cast<DaysPickerDialog*>(w.top());
        QVERIFY(dialog != nullptr);
        auto* wheel = dialog->wheel();
        // Two rows down and one up: 10 + 2 - 1 = 11.
        QTest::keyClick(wheel, Qt::Key_Down);
        QTest::keyClick(wheel, Qt::Key_Down);
        QTest::keyClick(wheel, Qt::Key_Up);
        QCOMPARE(dialog->selectedDays(), 11);
        // A page is five rows, so 11 becomes 16.
        QTest::keyClick(wheel, Qt::Key_PageDown);
        QCOMPARE(dialog->selectedDays(), 16);
        QTest::keyClick(wheel, Qt::Key_Home);
        QCOMPARE(dialog->selectedDays(), 0);
        QTest::keyClick(wheel, Qt::Key_Up); // stays at the first row
        QCOMPARE(dialog->selectedDays(), 0);
        // Two notches towards the user: two rows on.
        const QPointF centre = QRectF(wheel->rect()).center();
        // Qt counts 120 units of angle delta for one notch of a common mouse wheel, and a negative
        // y turns towards the user. So -240 is two notches, from 0 to 2.
        QWheelEvent notches(centre, wheel->mapToGlobal(centre), QPoint(), QPoint(0, -240),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(wheel, &notches);
        QCOMPARE(dialog->selectedDays(), 2);
        // A drag of two and a quarter rows upwards snaps to two rows on.
        const QPoint from = wheel->rect().center();
        QTest::mousePress(wheel, Qt::LeftButton, {}, from);
        // The move is built by hand to carry the left button as held down, which makes it part of
        // a drag. Its 90 pixels are two and a quarter rows, so a row is 40 pixels high. From row
        // 2, two full rows lead to 4.
        QMouseEvent move(QEvent::MouseMove, QPointF(from.x(), from.y() - 90),
                         wheel->mapToGlobal(QPointF(from.x(), from.y() - 90)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(wheel, &move);
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(from.x(), from.y() - 90));
        QCOMPARE(dialog->selectedDays(), 4);
        // The quarter row left over must be gone after the release, or the wheel would rest
        // between two values.
        QCOMPARE(wheel->dragOffset(), 0.0);
        // Enter on the wheel confirms.
        QTest::keyClick(wheel, Qt::Key_Return);
        datetest::drain();
        QCOMPARE(result.value, std::optional<int>(4));
    }

    void daysCancelAndOutsideReturnNothing() {
        TestWindow w;
        w.show();
        Result cancelled;
        datetest::track(CustomDaysPicker::showDaysPicker(&w.window, 10), &cancelled);
        datetest::drain();
        auto* dialog = qobject_cast<DaysPickerDialog*>(w.top());
        // The wheel is turned to 11 before Cancel, so an empty result shows that neither the new
        // value nor the opening value leaks out.
        QTest::keyClick(dialog->wheel(), Qt::Key_Down);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        datetest::drain();
        QVERIFY(cancelled.done);
        QVERIFY(!cancelled.value.has_value());
        // The lock is released so that the second picker can open in the same window.
        w.releaseLock();
        Result outside;
        datetest::track(CustomDaysPicker::showDaysPicker(&w.window, 10), &outside);
        datetest::drain();
        // A click outside the dialog counts as a cancel: the call finishes, but with no value.
        datetest::clickOutside(w.overlays);
        datetest::drain();
        QVERIFY(outside.done);
        QVERIFY(!outside.value.has_value());
    }

    void monthOpening_data() {
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        // Values are pulled into 1 to 60 and shown in the window of twelve that holds them. The
        // rows agree with a first cell of ((n - 1) / 12) * 12 + 1: for 24 that is 23 / 12 = 1,
        // then 13. The row for 24 guards the edge, since dividing 24 itself would lead to 25.
        QTest::newRow("0") << 0 << 1 << "1-12" << false << true;
        QTest::newRow("negative") << -4 << 1 << "1-12" << false << true;
        QTest::newRow("13") << 13 << 13 << "13-24" << true << true;
        QTest::newRow("60") << 60 << 60 << "49-60" << true << false;
        QTest::newRow("75") << 75 << 60 << "49-60" << true << false;
        QTest::newRow("24") << 24 << 24 << "13-24" << true << true;
    }
    void monthOpening() {
        QFETCH(int, initial);
        QFETCH(int, selected);
        QFETCH(QString, window);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        TestWindow w;
        w.show();
        Result result;
        datetest::track(CustomMonthPicker::showMonthPicker(&w.window, initial), &result);
        datetest::drain();
        auto* sheet = qobject_cast<MonthPickerDialog*>(w.top());
        QVERIFY(sheet != nullptr);
        QCOMPARE(sheet->selected(), selected);
        QCOMPARE(::window(sheet), window);
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("Select Duration (Months)"));
        // The selection is checked twice, as the sheet's own value above and as the cell painted
        // as filled here, because the two could drift apart.
        QCOMPARE(filledCell(sheet), std::optional<int>(selected));
        QCOMPARE(sheet->previousButton()->isEnabled(), previous);
        QCOMPARE(sheet->nextButton()->isEnabled(), next);
        // Sixty months split evenly into five windows, so even the last one is full.
        QCOMPARE(sheet->cells().size(), 12);
        QCOMPARE(sheet->cellFor(selected)->hasFocus(), true);
        // "Select" returns the selection unchanged from the opening.
        QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
        datetest::drain();
        QCOMPARE(result.value, std::optional<int>(selected));
    }

    void monthPagingAcrossAllWindows() {
        // The sheet is built on the stack without a window or a task, as paging needs neither.
        MonthPickerDialog sheet(1);
        QStringList windows{::window(&sheet)};
        // The loop ends when the arrow is disabled, so it depends on the sheet updating its
        // buttons after each page.
        while (sheet.nextButton()->isEnabled()) {
            QTest::mouseClick(sheet.nextButton(), Qt::LeftButton);
            windows << ::window(&sheet);
        }
        QCOMPARE(windows, (QStringList{"1-12", "13-24", "25-36", "37-48", "49-60"}));
        // A disabled button sends no click, so the method is called directly to test its own stop
        // at the last window.
        sheet.navigateNext(); // inert at the end
        QCOMPARE(::window(&sheet), QStringLiteral("49-60"));
        QTest::mouseClick(sheet.previousButton(), Qt::LeftButton);
        QCOMPARE(::window(&sheet), QStringLiteral("37-48"));
        while (sheet.previousButton()->isEnabled())
            QTest::mouseClick(sheet.previousButton(), Qt::LeftButton);
        QCOMPARE(::window(&sheet), QStringLiteral("1-12"));
        QCOMPARE(sheet.selected(), 1); // the arrows never change the selection
        QCOMPARE(cellValues(&sheet).first(), 1);
    }

    void yearOpening_data() {
        QTest::addColumn<std::optional<int>>("initial");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::addColumn<std::optional<int>>("filled");
        QTest::addColumn<std::optional<int>>("outlined");
        // In these rows the outline sits on the year after the filled one. It is missing when no
        // cell is filled, and for 2027, which has no following year in the range.
        QTest::newRow("none: the current year")
            << std::optional<int>() << "2022 - 2027" << true << false << std::optional<int>(2026)
            << std::optional<int>(2027);
        QTest::newRow("first year") << std::optional<int>(1926) << "1926 - 1937" << false << true
                                    << std::optional<int>(1926) << std::optional<int>(1927);
        // A year outside the range picks the nearest window but is not turned into a selection,
        // unlike a month, where 75 becomes 60.
        QTest::newRow("3000: the last window, nothing marked")
            << std::optional<int>(3000) << "2022 - 2027" << true << false << std::optional<int>()
            << std::optional<int>();
        QTest::newRow("1800: the first window, nothing marked")
            << std::optional<int>(1800) << "1926 - 1937" << false << true << std::optional<int>()
            << std::optional<int>();
        QTest::newRow("2027: the last year, no outline")
            << std::optional<int>(2027) << "2022 - 2027" << true << false
            << std::optional<int>(2027) << std::optional<int>();
    }
    void yearOpening() {
        QFETCH(std::optional<int>, initial);
        QFETCH(QString, title);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        QFETCH(std::optional<int>, filled);
        QFETCH(std::optional<int>, outlined);
        // The clock is fixed at 2026 because the range follows from it: 1926 is 100 years before
        // and 2027 is one year after. With the real date the table would go stale.
        TestWindow w(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
        w.show();
        Result result;
        datetest::track(CustomYearPicker::showYearPicker(&w.window, initial), &result);
        datetest::drain();
        auto* sheet = qobject_cast<YearPickerDialog*>(w.top());
        QVERIFY(sheet != nullptr);
        QCOMPARE(sheet->firstYear(), 1926);
        QCOMPARE(sheet->lastYear(), 2027);
        QCOMPARE(sheet->titleLabel()->text(), title);
        QCOMPARE(sheet->previousButton()->isEnabled(), previous);
        QCOMPARE(sheet->nextButton()->isEnabled(), next);
        QCOMPARE(filledCell(sheet), filled);
        // Stays empty if no visible cell is outlined, which is what three of the rows expect.
        std::optional<int> outline;
        for (int value : cellValues(sheet)) {
            if (sheet->cellKind(value) == NumberGridSheet::CellKind::Outlined)
                outline = value;
        }
        QCOMPARE(outline, outlined);
        // Any year of the range can still be picked.
        const int clicked = cellValues(sheet).at(1);
        // The second cell is 2023 in the last window and 1927 in the first. Its value is read
        // before the click, since a pick closes the sheet.
        QTest::mouseClick(sheet->cells().at(1), Qt::LeftButton);
        datetest::drain();
        QCOMPARE(result.value, std::optional<int>(clicked));
    }

    void yearPagingToBothEnds() {
        // The range holds 102 years: eight full windows from 1926 to 2021 and a short one of six
        // from 2022. The sheet opens on the short one, because 2026 lies there.
        YearPickerDialog sheet(1926, 2027, 2026);
        QTest::mouseClick(sheet.previousButton(), Qt::LeftButton);
        QCOMPARE(sheet.titleLabel()->text(), QStringLiteral("2010 - 2021"));
        QCOMPARE(sheet.cells().size(), 12);
        QStringList titles;
        while (sheet.previousButton()->isEnabled()) {
            QTest::mouseClick(sheet.previousButton(), Qt::LeftButton);
            titles << sheet.titleLabel()->text();
        }
        QCOMPARE(titles.last(), QStringLiteral("1926 - 1937"));
        // The first step back to 2010 was taken before the list began, so the list runs from 1998
        // down to 1926 in steps of 12, which makes seven titles.
        QCOMPARE(titles.size(), 7);
        while (sheet.nextButton()->isEnabled())
            QTest::mouseClick(sheet.nextButton(), Qt::LeftButton);
        QCOMPARE(sheet.titleLabel()->text(), QStringLiteral("2022 - 2027"));
        QCOMPARE(sheet.cells().size(), 6);
        // Paging through the whole range and back must leave the selection alone.
        QCOMPARE(sheet.selected(), 2026);
    }

    void cellClickOnTheSelectionReturnsIt_data() {
        QTest::addColumn<bool>("year");
        QTest::newRow("month") << false;
        QTest::newRow("year") << true;
    }
    // Clicking the cell that is already selected must still close the sheet and return its value,
    // and not be ignored as no change.
    void cellClickOnTheSelectionReturnsIt() {
        QFETCH(bool, year);
        TestWindow w;
        w.show();
        Result result;
        if (year)
            datetest::track(CustomYearPicker::showYearPicker(&w.window, 2000), &result);
        else
            datetest::track(CustomMonthPicker::showMonthPicker(&w.window, 12), &result);
        datetest::drain();
        // The cast goes to the shared base type, so the same steps serve both the month and the
        // year sheet.
        auto* sheet = qobject_cast<NumberGridSheet*>(w.top());
        QVERIFY(sheet != nullptr);
        const int selected = sheet->selected();
        QTest::mouseClick(sheet->cellFor(selected), Qt::LeftButton);
        datetest::drain();
        QVERIFY(result.done);
        QCOMPARE(result.value, std::optional<int>(selected));
    }

    void gridIsDrivenByKeyboard() {
        TestWindow w;
        w.show();
        Result result;
        datetest::track(CustomMonthPicker::showMonthPicker(&w.window, 5), &result);
        datetest::drain();
        auto* sheet = qobject_cast<MonthPickerDialog*>(w.top());
        QVERIFY(sheet->cellFor(5)->hasFocus());
        // The grid has three columns, so Down goes from 5 to 8 and Right from there to 9.
        QTest::keyClick(sheet->cellFor(5), Qt::Key_Down);
        QVERIFY(sheet->cellFor(8)->hasFocus());
        QTest::keyClick(sheet->cellFor(8), Qt::Key_Right);
        QVERIFY(sheet->cellFor(9)->hasFocus());
        // Return on a focused cell picks that cell at once, so the result is 9 and not the 5 that
        // was selected on opening.
        QTest::keyClick(sheet->cellFor(9), Qt::Key_Return);
        datetest::drain();
        QCOMPARE(result.value, std::optional<int>(9));
        w.releaseLock();
        Result escaped;
        datetest::track(CustomMonthPicker::showMonthPicker(&w.window, 5), &escaped);
        datetest::drain();
        // Escape is sent to whichever widget has the focus, as a real key press would be, and must
        // end the call without a value.
        QTest::keyClick(w.top()->focusWidget(), Qt::Key_Escape);
        datetest::drain();
        QVERIFY(escaped.done);
        QVERIFY(!escaped.value.has_value());
    }

    void aSecondPickerWhileASheetIsOpenReturnsNothing() {
        TestWindow w;
        w.show();
        Result first;
        // The year sheet stays open through the whole test, so the two later calls meet it while
        // it is still waiting.
        datetest::track(CustomYearPicker::showYearPicker(&w.window, std::nullopt), &first);
        datetest::drain();
        Result month;
        Result days;
        datetest::track(CustomMonthPicker::showMonthPicker(&w.window, 3), &month);
        datetest::track(CustomDaysPicker::showDaysPicker(&w.window, 3), &days);
        datetest::drain();
        // The refused calls must finish with an empty result. If they stayed pending, the code
        // awaiting them would hang.
        QVERIFY(month.done && !month.value.has_value());
        QVERIFY(days.done && !days.value.has_value());
        // One modal means that neither refused picker was put on screen, and the first call goes
        // on waiting undisturbed.
        QCOMPARE(w.overlays->modalCount(), 1);
        QVERIFY(!first.done);
    }
};

VELKORA_TEST(NumberPickersTest)
#include "tst_number_pickers.moc"
