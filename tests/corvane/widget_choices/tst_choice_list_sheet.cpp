// The bottom-sheet choice list: filtering, the counter and the button label, "Select All" /
// "Deselect All", the length repair of the flags, taps under a filter, confirm and closing
// without confirm, and the dialog lock.
#include "support/test_registry.h"

#include "choices_test_support.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/dropdowns/choice_list_row.h"
#include "corvane/widget/dropdowns/choice_list_sheet.h"
#include "corvane/widget/dropdowns/dropdowns.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/ui/toast_bar.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

using choicetest::TestWindow;
using corvane::BoolFlagRef;
using corvane::ChoiceListRow;
using corvane::ChoiceListSheet;
using corvane::SelectionType;
using corvane::TextEditingController;
using platform::state::Rx;
using platform::state::RxList;

namespace {

// The mixed case and the shared letters are what the filter rows rely on: "tune" has to find
// "Engine TUNEUP", and "a" has to find items 0 and 3. Tests refer to these items by index, so
// their order is part of the fixture.
const QStringList services{QStringLiteral("Car Wash"), QStringLiteral("Oil Service"),
                           QStringLiteral("Engine TUNEUP"), QStringLiteral("AC Repair")};

// A form's choice field: its flags, text, error and valid flags, and the taps it got. Its tap
// rule toggles one flag (checkbox) or keeps exactly one set (radio).
struct Field {
    // The sheet works on this list and on the members below directly and not on copies, so a test
    // reads the outcome from the Field and keeps it alive while driving the sheet.
    RxList<bool> flags;
    TextEditingController controller;
    // Error starts true and valid false, the opposite of what a successful confirm leaves, so a
    // test can tell whether the sheet wrote them.
    Rx<bool> error{true};
    Rx<bool> valid{false};
    QList<int> taps;
    SelectionType type = SelectionType::checkbox;

    Field(QList<bool> initial, SelectionType selectionType)
        : flags(std::move(initial))
        , type(selectionType) {}

    // Passes the members by reference and the tap rule as a lambda holding this. The sheet reports
    // a tap, the lambda changes the flags, and the sheet redraws from the flags; it doesn't decide
    // itself what a tap means.
    void open(TestWindow& w, const QStringList& items = services) {
        corvane::showBottomSheetFunc(
            &w.window, BoolFlagRef::of(error), BoolFlagRef::of(valid), flags, items,
            [this](int index, QWidget*) {
                // Logged before the flags change, so taps shows what the sheet reported, including
                // repeated indices.
                taps.append(index);
                // Edits a copy and assigns it in one go, so listeners don't see the moment in
                // which a radio tap has cleared the old choice and not yet set the new one.
                QList<bool> next = flags.get();
                if (type == SelectionType::radio) {
                    next.fill(false);
                    next[index] = true;
                } else {
                    next[index] = !next[index];
                }
                flags.assignAll(next);
            },
            type, &controller, QStringLiteral("Service Name"));
        // Delivers posted events, so the sheet is built and laid out before the test looks at it.
        choicetest::drain();
    }
};

// Gives null when no modal is open or when the top one is of another type, so tests can compare
// the result with the sheet they expect.
ChoiceListSheet* sheetOf(const TestWindow& w) {
    return qobject_cast<ChoiceListSheet*>(w.top());
}

// isVisible() is true only if the ancestors are shown too, so the window must have been shown
// before. A position in the result counts the rows on screen; under a filter it is not the item's
// index.
QList<ChoiceListRow*> visibleRows(ChoiceListSheet* sheet) {
    QList<ChoiceListRow*> rows;
    for (auto* row : sheet->findChildren<ChoiceListRow*>()) {
        if (row->isVisible())
            rows.append(row);
    }
    return rows;
}

QStringList rowTexts(ChoiceListSheet* sheet) {
    QStringList texts;
    for (auto* row : visibleRows(sheet))
        texts.append(row->text());
    return texts;
}

// Looks the widget up by object name. A missing widget and a hidden one both count as not shown.
bool emptyStateShown(ChoiceListSheet* sheet) {
    auto* empty = sheet->findChild<QWidget*>(QStringLiteral("choiceEmptyState"));
    return empty != nullptr && empty->isVisible();
}

// Sends real key events, so the query takes the same path as a user's typing. The editor needs the
// focus first, because the sheet opens without giving it any, and the drain lets the filter take
// effect.
void type(ChoiceListSheet* sheet, const QString& text) {
    auto* editor = sheet->searchField()->editor();
    editor->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(editor, text);
    choicetest::drain();
}

// Returns an empty text when there is no toast, so a missing toast fails the comparison instead of
// dereferencing null.
QString toastText(const TestWindow& w) {
    return w.overlays->toast() != nullptr ? w.overlays->toast()->text() : QString();
}

} // namespace

// Tests build their own TestWindow, whose constructor and destructor reset the dialog lock;
// without that, a sheet left open by one test would keep the next from opening. The usual order is
// to show the window, make a Field, open the sheet and fetch it with sheetOf().
class ChoiceListSheetTest : public QObject {
    Q_OBJECT
private slots:
    void opensTallWithTitleAndAllRows() {
        TestWindow w;
        w.show();
        Field field({false, false, false, false}, SelectionType::checkbox);
        field.open(w);
        auto* sheet = sheetOf(w);
        QVERIFY(sheet != nullptr);
        // Rounded the same way as the expected share of the window height, since widget heights
        // are whole pixels.
        QCOMPARE(sheet->height(), qRound(w.window.height() * ChoiceListSheet::heightShare));
        QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("choiceTitle"))->text(),
                 QStringLiteral("Service Name"));
        QCOMPARE(rowTexts(sheet), services);
        QVERIFY(!sheet->searchField()->editor()->hasFocus()); // no automatic focus
        QCOMPARE(sheet->searchField()->editor()->placeholderText(),
                 QStringLiteral("Search options..."));
    }

    void filter_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no match") << "xyz" << QStringList();
        QTest::newRow("lower case, found in capitals mid-word")
            << "tune" << QStringList{QStringLiteral("Engine TUNEUP")};
        QTest::newRow("several, in order") << "ser" << QStringList{QStringLiteral("Oil Service")};
        // Matches ignore case and may lie anywhere in the text: the "a" of "Car" and the capital
        // "A" of "AC". The other two services contain no such letter.
        QTest::newRow("a letter in many")
            << "a" << QStringList{QStringLiteral("Car Wash"), QStringLiteral("AC Repair")};
    }
    void filter() {
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        TestWindow w;
        w.show();
        // Items 0 and 3 start chosen, so the later comparison would notice if hiding or showing
        // rows cleared or set a flag.
        Field field({true, false, false, true}, SelectionType::checkbox);
        field.open(w);
        auto* sheet = sheetOf(w);
        type(sheet, query);
        QCOMPARE(rowTexts(sheet), shown);
        // Ties the empty state to the rows in both directions: shown when nothing matches, hidden
        // as soon as one row does.
        QCOMPARE(emptyStateShown(sheet), shown.isEmpty());
        if (shown.isEmpty()) {
            QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("choiceEmptyTitle"))->text(),
                     QStringLiteral("No items found"));
            QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("choiceEmptySubtitle"))->text(),
                     QStringLiteral("Try adjusting your search terms"));
        }
        // Filtering never touches the flags; the clear icon shows everything again.
        QCOMPARE(field.flags.get(), (QList<bool>{true, false, false, true}));
        QTest::mouseClick(sheet->searchField()->clearButton(), Qt::LeftButton);
        choicetest::drain();
        QCOMPARE(rowTexts(sheet), services);
        QVERIFY(!emptyStateShown(sheet));
        QCOMPARE(sheet->searchField()->editor()->text(), QString());
        // An empty query shows all in order.
        sheet->filter(QString());
        choicetest::drain();
        // visibleIndices() holds positions in the full list, so an unfiltered sheet gives 0 to 3.
        QCOMPARE(sheet->visibleIndices(), (QList<int>{0, 1, 2, 3}));
    }

    void counterAndButtonLabel_data() {
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("pill");
        // With nothing chosen the button label carries no number at all, not "(0)".
        QTest::newRow("none") << QList<bool>{false, false, false, false} << "0 of 4 selected"
                              << "Continue with Selection"
                              << "Select All";
        // One choice out of four leaves the pill at "Select All"; it changes to "Deselect All"
        // when the last flag is set, as the row below shows.
        QTest::newRow("one") << QList<bool>{false, true, false, false} << "1 of 4 selected"
                             << "Continue with Selection (1)"
                             << "Select All";
        QTest::newRow("all") << QList<bool>{true, true, true, true} << "4 of 4 selected"
                             << "Continue with Selection (4)"
                             << "Deselect All";
    }
    void counterAndButtonLabel() {
        QFETCH(QList<bool>, flags);
        QFETCH(QString, counter);
        QFETCH(QString, button);
        QFETCH(QString, pill);
        TestWindow w;
        w.show();
        Field field(flags, SelectionType::checkbox);
        field.open(w);
        auto* sheet = sheetOf(w);
        QCOMPARE(sheet->counter()->text(), counter);
        QCOMPARE(sheet->confirmButton()->text(), button);
        QCOMPARE(sheet->pill()->text(), pill);
    }

    // A chosen item hidden by the search still counts and is still written.
    void filteredOutChoicesCountAndAreWritten() {
        TestWindow w;
        w.show();
        // Items 0 and 2 are chosen and "oil" leaves just item 1 on screen, so the single visible
        // row is one that is not chosen. Counter and written text can therefore not come from the
        // visible rows.
        Field field({true, false, true, false}, SelectionType::checkbox);
        field.open(w);
        auto* sheet = sheetOf(w);
        type(sheet, QStringLiteral("oil"));
        QCOMPARE(rowTexts(sheet), QStringList{QStringLiteral("Oil Service")});
        QCOMPARE(sheet->counter()->text(), QStringLiteral("2 of 4 selected"));
        QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
        choicetest::drain();
        QCOMPARE(field.controller.text(), QStringLiteral("Car Wash, Engine TUNEUP"));
    }

    void pillSetsAndClearsEveryFlag() {
        TestWindow w;
        w.show();
        // Starts with one of four set, a mixed state, from which the first click has to select the
        // rest and not clear the one.
        Field field({false, true, false, false}, SelectionType::checkbox);
        field.open(w);
        auto* sheet = sheetOf(w);
        type(sheet, QStringLiteral("oil")); // the pill works on every flag, hidden ones too
        QTest::mouseClick(sheet->pill(), Qt::LeftButton);
        // No drain comes between click and check, so the flags, the pill and the counter have to
        // be up to date when the click returns.
        QCOMPARE(field.flags.get(), (QList<bool>{true, true, true, true}));
        QCOMPARE(sheet->pill()->text(), QStringLiteral("Deselect All"));
        QCOMPARE(sheet->counter()->text(), QStringLiteral("4 of 4 selected"));
        QTest::mouseClick(sheet->pill(), Qt::LeftButton);
        QCOMPARE(field.flags.get(), (QList<bool>{false, false, false, false}));
        QCOMPARE(sheet->pill()->text(), QStringLiteral("Select All"));
        // The pill writes the flags itself and doesn't go through the tap callback, so a caller
        // that reacts to taps hears nothing of it.
        QVERIFY(field.taps.isEmpty());
    }

    void radioHasNoPillAndKeepsTheCallersRule() {
        TestWindow w;
        w.show();
        Field field({false, false, false, false}, SelectionType::radio);
        field.open(w);
        auto* sheet = sheetOf(w);
        // "Select All" would break the rule of a single choice, so a radio sheet has no pill. The
        // accessor and the lookup by object name are both checked, so a pill that exists without
        // being reported fails too.
        QVERIFY(sheet->pill() == nullptr);
        QVERIFY(sheet->findChild<corvane::AppButton*>(QStringLiteral("choiceSelectAll")) ==
                nullptr);
        QTest::mouseClick(visibleRows(sheet).at(1), Qt::LeftButton);
        // The second tap has to clear row 1. That is done by the Field's tap rule, and the rows
        // and the counter then follow the flags.
        QTest::mouseClick(visibleRows(sheet).at(3), Qt::LeftButton);
        QCOMPARE(field.taps, (QList<int>{1, 3}));
        QCOMPARE(field.flags.get(), (QList<bool>{false, false, false, true}));
        const auto rows = visibleRows(sheet);
        QVERIFY(!rows.at(1)->isChosen());
        QVERIFY(rows.at(3)->isChosen());
        QCOMPARE(sheet->counter()->text(), QStringLiteral("1 of 4 selected"));
    }

    void emptyItems() {
        TestWindow w;
        w.show();
        Field field({}, SelectionType::checkbox);
        // The explicit empty list replaces the default services. Zero chosen out of zero counts as
        // everything chosen, which is why the pill reads "Deselect All".
        field.open(w, {});
        auto* sheet = sheetOf(w);
        QCOMPARE(sheet->counter()->text(), QStringLiteral("0 of 0 selected"));
        QCOMPARE(sheet->pill()->text(), QStringLiteral("Deselect All"));
        QVERIFY(emptyStateShown(sheet));
        QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
        choicetest::drain();
        QCOMPARE(toastText(w), QStringLiteral("Please select at least one field."));
        // Confirm found nothing to write, so the same sheet must still be on top after the toast.
        QCOMPARE(sheetOf(w), sheet);
    }

    void wrongLengthFlagsAreReplacedWhenARowIsDrawn() {
        TestWindow w;
        w.show();
        // Two flags meet four items. The caller's list is replaced by one of the right length with
        // every flag false, so both earlier choices are dropped instead of being carried over to
        // items 0 and 1.
        Field field({true, true}, SelectionType::checkbox);
        field.open(w);
        auto* sheet = sheetOf(w);
        QCOMPARE(field.flags.get(), (QList<bool>{false, false, false, false}));
        QCOMPARE(sheet->counter()->text(), QStringLiteral("0 of 4 selected"));
        QCOMPARE(visibleRows(sheet).size(), 4);
        for (auto* row : visibleRows(sheet))
            QVERIFY(!row->isEmptyRow() && !row->isChosen());
    }

    void aRowOutsideTheListsIsEmpty() {
        RxList<bool> flags({false, true});
        const QStringList items{QStringLiteral("A"), QStringLiteral("B")};
        // Index 5 lies beyond both two-element lists. The row must turn into an empty one of
        // height 0 and not read past the end, while index 1 below draws as a chosen row.
        ChoiceListRow outside(5, items, flags, SelectionType::checkbox, {});
        QVERIFY(outside.isEmptyRow());
        QCOMPARE(outside.height(), 0);
        ChoiceListRow inside(1, items, flags, SelectionType::checkbox, {});
        QVERIFY(!inside.isEmptyRow() && inside.isChosen());
    }

    // A tap under a filter reports the item's index in the full list, by mouse and by key.
    void tapUnderAFilterReportsTheItemsIndex() {
        TestWindow w;
        w.show();
        Field field({false, false, false, false}, SelectionType::checkbox);
        field.open(w);
        auto* sheet = sheetOf(w);
        type(sheet, QStringLiteral("tune"));
        QCOMPARE(visibleRows(sheet).size(), 1);
        QTest::mouseClick(visibleRows(sheet).at(0), Qt::LeftButton);
        // The row is at position 0 on screen, but the reported index is 2, the place of "Engine
        // TUNEUP" in the full list.
        QCOMPARE(field.taps, QList<int>{2});
        QVERIFY(visibleRows(sheet).at(0)->isChosen());
        // Relies on the row being a direct child of its focus helper, which takes the keyboard
        // focus for it. With another widget in between, the cast would give null.
        auto* stop =
            qobject_cast<corvane::KeyboardFocusHelper*>(visibleRows(sheet).at(0)->parentWidget());
        stop->setFocus(Qt::TabFocusReason);
        QTest::keyClick(stop, Qt::Key_Space);
        // Space reports the same index as the mouse did, and the checkbox rule toggles the flag
        // back off. The row is fetched again for the last check.
        QCOMPARE(field.taps, (QList<int>{2, 2}));
        QVERIFY(!visibleRows(sheet).at(0)->isChosen());
    }

    void confirmWithNoneKeepsTheSheetOpen() {
        TestWindow w;
        w.show();
        Field field({false, false, false, false}, SelectionType::checkbox);
        // Text from an earlier choice makes it visible whether a refused confirm writes to the
        // controller.
        field.controller.setText(QStringLiteral("Old text"));
        field.open(w);
        auto* sheet = sheetOf(w);
        QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
        choicetest::drain();
        QCOMPARE(toastText(w), QStringLiteral("Please select at least one field."));
        QCOMPARE(sheetOf(w), sheet);
        QCOMPARE(field.controller.text(), QStringLiteral("Old text"));
        // Both flags keep their starting values, and the sheet must not stay busy, or the user
        // could not choose something and confirm again.
        QVERIFY(field.error.get());
        QVERIFY(!field.valid.get());
        QVERIFY(!sheet->isBusy());
    }

    void confirmWritesTheChosenTextsInIndexOrder() {
        TestWindow w;
        w.show();
        Field field({false, false, false, false}, SelectionType::checkbox);
        field.open(w);
        auto* sheet = sheetOf(w);
        // Tapped in the order 3, 1, while the expected text is "Oil Service, AC Repair": the order
        // of the items decides, not the order of the taps.
        QTest::mouseClick(visibleRows(sheet).at(3), Qt::LeftButton);
        QTest::mouseClick(visibleRows(sheet).at(1), Qt::LeftButton);
        QCOMPARE(sheet->confirmButton()->text(), QStringLiteral("Continue with Selection (2)"));
        // QPointer becomes null when the sheet is destroyed. The plain pointer could dangle after
        // confirm, so the checks below go through the guard, which allows for a sheet that is
        // already gone.
        const QPointer<ChoiceListSheet> guard(sheet);
        QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
        QVERIFY(guard.isNull() || !guard->isBusy());
        choicetest::drain();
        QCOMPARE(field.controller.text(), QStringLiteral("Oil Service, AC Repair"));
        QVERIFY(!field.error.get());
        QVERIFY(field.valid.get());
        QCOMPARE(w.overlays->modalCount(), 0);
        // Closing must also delete the sheet, not just hide it; the drain above delivers the
        // deferred deletions.
        QVERIFY(guard.isNull());
        QCOMPARE(field.flags.get(), (QList<bool>{false, true, false, true}));
    }

    void closingWithoutConfirmChangesNothing_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("close icon") << false;
        QTest::newRow("Esc") << true;
    }
    void closingWithoutConfirmChangesNothing() {
        QFETCH(bool, byEsc);
        TestWindow w;
        w.show();
        Field field({false, false, false, false}, SelectionType::checkbox);
        field.controller.setText(QStringLiteral("Old text"));
        field.open(w);
        auto* sheet = sheetOf(w);
        // One tap before closing leaves a choice that a confirm would have accepted, so unchanged
        // text and flags show that closing isn't treated as confirming.
        QTest::mouseClick(visibleRows(sheet).at(0), Qt::LeftButton);
        // Esc is sent to the search editor, so the key must close the sheet even when it arrives
        // at the text field.
        if (byEsc)
            QTest::keyClick(sheet->searchField()->editor(), Qt::Key_Escape);
        else
            QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
        choicetest::drain();
        QCOMPARE(w.overlays->modalCount(), 0);
        QCOMPARE(field.controller.text(), QStringLiteral("Old text"));
        QVERIFY(field.error.get());
        QVERIFY(!field.valid.get());
        // The caller's own tap rule did change its flags; the sheet left them as they were.
        QCOMPARE(field.flags.get(), (QList<bool>{true, false, false, false}));
        // Nothing of the sheet still listens to the caller's flags.
        QCOMPARE(field.flags.listenerCount(), 0);
    }

    // Opening the first sheet takes the lock, and it stays held as the test doesn't release it.
    // The second call must then do nothing at all: no further modal, the same sheet on top, and no
    // listener left on the second field's flags.
    void nothingOpensWhileTheLockIsHeld() {
        TestWindow w;
        w.show();
        Field first({false, false, false, false}, SelectionType::checkbox);
        first.open(w);
        auto* sheet = sheetOf(w);
        Field second({false, false}, SelectionType::radio);
        second.open(w, {QStringLiteral("Yes"), QStringLiteral("No")});
        QCOMPARE(w.overlays->modalCount(), 1);
        QCOMPARE(sheetOf(w), sheet);
        QCOMPARE(second.flags.listenerCount(), 0);
    }
};

VELKORA_TEST(ChoiceListSheetTest)
#include "tst_choice_list_sheet.moc"
