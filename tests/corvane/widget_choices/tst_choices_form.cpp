// A form built the way the app's forms use the choice builders: a palette, a field and a
// swatch row bound to observables through rebuilding containers, and a read-only text field
// whose tap opens the choice list sheet. Driven with Tab, Space, Enter, typing and clicks.
#include "support/test_registry.h"

#include "choices_test_support.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/dropdowns/choice_list_row.h"
#include "corvane/widget/dropdowns/choice_list_sheet.h"
#include "corvane/widget/dropdowns/dropdowns.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/ui/rx_rebuilder.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using choicetest::same;
using choicetest::TestWindow;
using corvane::ChoiceChip;
using corvane::ColorSwatch;
using corvane::FormUIHelper;
using corvane::KeyboardFocusHelper;
using platform::state::Rx;
using platform::state::RxList;
using platform::ui::RxRebuilder;

namespace {

using Choice = std::optional<QString>;

// Other names go to QColor's named-colour constructor, which ignores case, so "Red" gives pure red
// and a name Qt does not know gives an invalid colour.
QColor paint(const QString& name) {
    return name == QStringLiteral("White") ? QColor(Qt::white) : QColor(name);
}

// The form's state, as a controller would hold it.
struct FormState {
    Rx<Choice> reverseCharge;
    Rx<Choice> unit;
    Rx<Choice> colour;
    int colourReports = 0;
    RxList<bool> serviceFlags;
    // Both flags start at the opposite of what a confirmed choice must leave, so the closing
    // checks show that the sheet wrote them.
    Rx<bool> serviceError{true};
    Rx<bool> serviceValid{false};
    corvane::TextEditingController serviceText;
    const QStringList services{QStringLiteral("Car Wash"), QStringLiteral("Oil Service"),
                               QStringLiteral("Wheel Alignment")};
};

// Holds plain pointers to the widgets placed in the window. It keeps the containers rather than
// their chips, because a rebuild makes new chips and a stored chip pointer would go stale.
struct Form {
    QLineEdit* name = nullptr;
    RxRebuilder* palette = nullptr;
    RxRebuilder* field = nullptr;
    RxRebuilder* swatches = nullptr;
    corvane::BorderTextField* serviceField = nullptr;
};

// Adds the widgets in the order Tab is to visit them. The closures take s by reference, so a
// rebuild draws the current value rather than the one at the time of building.
Form buildForm(TestWindow& w, FormState& s) {
    Form form;
    form.name = w.add(new QLineEdit);
    form.palette = w.add(new RxRebuilder([&s] {
        return FormUIHelper::buildRedesignSelectionPalette<QString>(
            &same, {QStringLiteral("Yes"), QStringLiteral("No")}, QStringLiteral("Reverse Charge"),
            [&s](Choice c) { s.reverseCharge.set(c); }, s.reverseCharge.get(),
            {.hint = QStringLiteral("Select if tax is payable by the recipient")});
    }));
    // Closes the loop: a chip's callback sets the observable, and watching it makes the container
    // build the palette again. Without this the value would change while the old chips stayed on
    // screen.
    form.palette->watch(s.reverseCharge);
    form.field = w.add(new RxRebuilder([&s] {
        return FormUIHelper::buildRedesignSelectionField<QString>(
            &same, {QStringLiteral("Hour"), QStringLiteral("Day"), QStringLiteral("Visit")},
            QStringLiteral("Unit"), [&s](Choice c) { s.unit.set(c); }, s.unit.get(),
            {.hint = QStringLiteral("Select Unit of Measurement")});
    }));
    form.field->watch(s.unit);
    form.swatches = w.add(new RxRebuilder([&s] {
        return FormUIHelper::buildRedesignColorPalette<QString>(
            &paint, &same, {QStringLiteral("White"), QStringLiteral("Red")},
            QStringLiteral("Vehicle Color"),
            [&s](Choice c) {
                // Counted before the set, and whether or not the value differs, so a repeated
                // choice still shows up.
                ++s.colourReports;
                s.colour.set(c);
            },
            s.colour.get());
    }));
    form.swatches->watch(s.colour);
    form.serviceField = w.add(new corvane::BorderTextField);
    form.serviceField->setLabel(QStringLiteral("Service Name"));
    form.serviceField->setController(&s.serviceText);
    form.serviceField->setReadOnly(true);
    // The tap handler runs after this function has returned, so it captures a copy of the pointer
    // and not the local form.
    auto* serviceField = form.serviceField;
    form.serviceField->setOnTap([&s, serviceField] {
        corvane::showBottomSheetFunc(
            serviceField, corvane::BoolFlagRef::of(s.serviceError),
            corvane::BoolFlagRef::of(s.serviceValid), s.serviceFlags, s.services,
            [&s](int index, QWidget*) {
                // Flips one flag in a copy and publishes the whole list at once. The list must
                // already hold a flag for this index: indexing an empty QList is out of range.
                QList<bool> flags = s.serviceFlags.get();
                flags[index] = !flags[index];
                s.serviceFlags.assignAll(flags);
            },
            corvane::SelectionType::checkbox, &s.serviceText, QStringLiteral("Service Name"));
    });
    return form;
}

// Null when nothing has the focus or when the focused widget is no KeyboardFocusHelper, such as a
// line edit.
KeyboardFocusHelper* focusedStop() {
    return qobject_cast<KeyboardFocusHelper*>(QApplication::focusWidget());
}

// Gives the label only if the stop has the keyboard focus and its chip also draws itself as
// focused; a stop whose chip does not gives "(no ring)". Comparing with a label therefore checks
// both.
QString focusedChipLabel() {
    KeyboardFocusHelper* stop = focusedStop();
    if (stop == nullptr)
        return {};
    if (auto* chip = qobject_cast<ChoiceChip*>(stop->child()))
        return chip->isFocused() ? chip->label() : QStringLiteral("(no ring)");
    if (auto* swatch = qobject_cast<ColorSwatch*>(stop->child()))
        return swatch->isFocused() ? swatch->label() : QStringLiteral("(no ring)");
    return {};
}

// The key goes to whichever widget has the focus, so one must have it. Draining afterwards lets
// the resulting rebuilds finish before the next check.
void tab() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    choicetest::drain();
}

void key(Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
    choicetest::drain();
}

} // namespace

class ChoicesFormTest : public QObject {
    Q_OBJECT
private slots:
    void chipsWorkWithTheKeyboardAndTheMouse() {
        TestWindow w;
        FormState s;
        Form form = buildForm(w, s);
        w.show();
        form.name->setFocus(Qt::TabFocusReason);

        // Tab reaches the palette; Space chooses; the rebuilt palette draws it and keeps the
        // focus on the same chip.
        tab();
        QCOMPARE(focusedChipLabel(), QStringLiteral("Yes"));
        key(Qt::Key_Space);
        QCOMPARE(s.reverseCharge.get(), Choice(QStringLiteral("Yes")));
        QCOMPARE(choicetest::chosenLabels<ChoiceChip>(form.palette),
                 QStringList{QStringLiteral("Yes")});
        QCOMPARE(focusedChipLabel(), QStringLiteral("Yes"));
        tab();
        QCOMPARE(focusedChipLabel(), QStringLiteral("No"));
        key(Qt::Key_Return);
        QCOMPARE(s.reverseCharge.get(), Choice(QStringLiteral("No")));
        QCOMPARE(focusedChipLabel(), QStringLiteral("No"));

        // On to the field's chips, in order.
        tab();
        QCOMPARE(focusedChipLabel(), QStringLiteral("Hour"));
        tab();
        QCOMPARE(focusedChipLabel(), QStringLiteral("Day"));
        key(Qt::Key_Space);
        QCOMPARE(s.unit.get(), Choice(QStringLiteral("Day")));
        QCOMPARE(choicetest::chosenLabels<ChoiceChip>(form.field),
                 QStringList{QStringLiteral("Day")});
        key(Qt::Key_Space); // the chosen chip again: nothing chosen
        QCOMPARE(s.unit.get(), Choice());
        QVERIFY(choicetest::chosenLabels<ChoiceChip>(form.field).isEmpty());

        // A click on the chosen palette chip clears it once the focus has settled.
        QTest::mouseClick(choicetest::chipLabelled<ChoiceChip>(form.palette, "No"), Qt::LeftButton);
        // The palette holds a mouse click back, so the old choice still stands here even though
        // the click has already taken the focus out of the palette.
        QCOMPARE(s.reverseCharge.get(), Choice(QStringLiteral("No")));
        QVERIFY(QApplication::focusWidget() == nullptr ||
                !form.palette->isAncestorOf(QApplication::focusWidget()));
        w.clock.advance(FormUIHelper::paletteClickDelayMs);
        choicetest::drain();
        QCOMPARE(s.reverseCharge.get(), Choice());
        QVERIFY(choicetest::chosenLabels<ChoiceChip>(form.palette).isEmpty());

        // Field and swatch clicks report at once; a swatch reports again when chosen.
        QTest::mouseClick(choicetest::chipLabelled<ChoiceChip>(form.field, "Visit"),
                          Qt::LeftButton);
        QCOMPARE(s.unit.get(), Choice(QStringLiteral("Visit")));
        QTest::mouseClick(choicetest::chipLabelled<ColorSwatch>(form.swatches, "White"),
                          Qt::LeftButton);
        choicetest::drain();
        QTest::mouseClick(choicetest::chipLabelled<ColorSwatch>(form.swatches, "White"),
                          Qt::LeftButton);
        choicetest::drain();
        QCOMPARE(s.colour.get(), Choice(QStringLiteral("White")));
        // Unlike the palette and field chips, a chosen swatch is not cleared by a second click:
        // two clicks give two reports and White stays.
        QCOMPARE(s.colourReports, 2);
        QCOMPARE(choicetest::chosenLabels<ColorSwatch>(form.swatches),
                 QStringList{QStringLiteral("White")});
    }

    // Follows one choice from the field's tap through the sheet and back: rows write the flags as
    // they are ticked, and confirming leaves the text and the two validity flags set.
    void theServiceFieldOpensTheSheetAndTakesItsChoice() {
        TestWindow w;
        FormState s;
        Form form = buildForm(w, s);
        w.show();
        QTest::mouseClick(form.serviceField->editor(), Qt::LeftButton);
        choicetest::drain();
        auto* sheet = qobject_cast<corvane::ChoiceListSheet*>(w.top());
        QVERIFY(sheet != nullptr);
        // The caller's empty flags were replaced by one per service when the rows were drawn.
        QCOMPARE(s.serviceFlags.get(), (QList<bool>{false, false, false}));

        auto* search = sheet->searchField()->editor();
        QTest::mouseClick(search, Qt::LeftButton);
        QTest::keyClicks(search, QStringLiteral("AL"));
        choicetest::drain();
        // The search ignores case: "AL" is found in "Wheel Alignment" alone. The 2 is its index in
        // the full list, not its place among the matches.
        QCOMPARE(sheet->visibleIndices(), (QList<int>{2}));
        // Tab walks from the search box to the row; Space ticks it.
        for (int i = 0; i < 6 && !(focusedStop() &&
                                   qobject_cast<corvane::ChoiceListRow*>(focusedStop()->child()));
             ++i)
            tab();
        // The walk gives up after six Tabs, so a row that cannot be reached does not loop for
        // ever. This check comes before focusedStop() is dereferenced below.
        QVERIFY(focusedStop() != nullptr);
        key(Qt::Key_Space);
        QCOMPARE(s.serviceFlags.get(), (QList<bool>{false, false, true}));
        QVERIFY(qobject_cast<corvane::ChoiceListRow*>(focusedStop()->child())->isChosen());
        // Clear the search and tick another with the mouse.
        QTest::mouseClick(sheet->searchField()->clearButton(), Qt::LeftButton);
        choicetest::drain();
        const auto rows = sheet->findChildren<corvane::ChoiceListRow*>();
        for (auto* row : rows) {
            // findChildren also returns hidden rows, so visibility is tested before the row is
            // picked by its service index; 0 is Car Wash.
            if (row->isVisible() && row->index() == 0)
                QTest::mouseClick(row, Qt::LeftButton);
        }
        // The tick made under the search still counts after it is cleared: indices 2 and 0 make
        // two.
        QCOMPARE(sheet->counter()->text(), QStringLiteral("2 of 3 selected"));
        QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
        choicetest::drain();

        QCOMPARE(w.overlays->modalCount(), 0);
        // The names follow the order of the services, not of the ticks: Wheel Alignment was ticked
        // first but comes last.
        QCOMPARE(s.serviceText.text(), QStringLiteral("Car Wash, Wheel Alignment"));
        QCOMPARE(form.serviceField->editor()->text(), QStringLiteral("Car Wash, Wheel Alignment"));
        QVERIFY(!s.serviceError.get());
        QVERIFY(s.serviceValid.get());
        QCOMPARE(s.serviceFlags.get(), (QList<bool>{true, false, true}));
    }
};

VELKORA_TEST(ChoicesFormTest)
#include "tst_choices_form.moc"
