// The choice builders of the form helper: colour lookup, the click and key rules of each
// builder (palette waits for the focus to settle, field and swatches report at once), the
// header and error line, the balance type palette, the responsive row and the edit line.
#include "support/test_registry.h"

#include "choices_test_support.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/form_ui_helper.h"
#include "platform/state/rx.h"
#include "platform/ui/rx_rebuilder.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVariantAnimation>

#include <optional>

using choicetest::same;
using choicetest::TestWindow;
using corvane::ChoiceChip;
using corvane::ColorSwatch;
using corvane::FormUIHelper;
using corvane::ItemColors;
using corvane::KeyboardFocusHelper;

namespace {

using Picks = QList<std::optional<QString>>;

enum class Builder { palette, field, swatches };

// The lookup tests give this colour to the item under test, so a match can be told from a miss
// only while it differs from defaultItemColor().
const QColor green(0x3B, 0x6D, 0x11);
const QColor red(0xA3, 0x2D, 0x2D);

// Any other name gives transparent, which is what makes "Clear" the transparent swatch in
// chosenLooks().
QColor swatchColor(const QString& name) {
    if (name == QStringLiteral("White"))
        return Qt::white;
    if (name == QStringLiteral("Red"))
        return Qt::red;
    return Qt::transparent;
}

// Builds `builder` over `items` with `selected`, recording each report into `picks`.
QWidget* build(Builder builder, const QStringList& items, const std::optional<QString>& selected,
               Picks* picks, const std::optional<ItemColors>& colors = std::nullopt) {
    // Keeps the pointer, so picks must live as long as the chips can report. A cleared choice is
    // appended as an empty optional, which keeps it apart from no report at all, where the list
    // stays empty.
    auto record = [picks](std::optional<QString> pick) { picks->append(pick); };
    switch (builder) {
    case Builder::palette:
        return FormUIHelper::buildRedesignSelectionPalette<QString>(
            &same, items, QStringLiteral("Reverse Charge"), record, selected,
            {.itemColors = colors});
    case Builder::field:
        return FormUIHelper::buildRedesignSelectionField<QString>(
            &same, items, QStringLiteral("Unit"), record, selected, {.itemColors = colors});
    case Builder::swatches:
        return FormUIHelper::buildRedesignColorPalette<QString>(
            &swatchColor, &same, items, QStringLiteral("Vehicle Color"), record, selected);
    }
    return nullptr;
}

// Relies on each chip being a direct child of its focus stop; with any other kind of parent the
// result is null.
KeyboardFocusHelper* stopOf(QWidget* chip) {
    return qobject_cast<KeyboardFocusHelper*>(chip->parentWidget());
}

// The lookup is by widget class, so the class has to follow the builder. Callers cast the result
// back by the same rule.
QWidget* chipOf(Builder builder, QWidget* root, const QString& label) {
    if (builder == Builder::swatches)
        return choicetest::chipLabelled<ColorSwatch>(root, label);
    return choicetest::chipLabelled<ChoiceChip>(root, label);
}

// Null when the builder made no such label, which header() uses to test for absence.
QLabel* labelNamed(QWidget* root, const char* name) {
    return root->findChild<QLabel*>(QLatin1String(name));
}

} // namespace

// Qt Test feeds a slot from the one with the same name plus _data, once per row. Reports are
// collected in Picks lists and compared whole, so a missing, extra or repeated report fails.
class FormChoicesTest : public QObject {
    Q_OBJECT
private slots:
    // The rows spell out two rules. The palette looks a label up in capitals only: "Yes" finds the
    // key "YES" and nothing else. The field accepts the capitals or the label as written: "Yes"
    // finds "YES" or "Yes", but not "yes".
    void colourLookup_data() {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QColor>("expected");
        const QColor primary = FormUIHelper::defaultItemColor();
        QTest::newRow("palette, upper-case key") << Builder::palette << "Yes"
                                                 << "YES" << green;
        QTest::newRow("palette, key as the label") << Builder::palette << "Yes"
                                                   << "Yes" << primary;
        // Equal strings still miss here: the label "yes" is looked up as "YES", and keys are
        // matched with their case.
        QTest::newRow("palette, lower-case key") << Builder::palette << "yes"
                                                 << "yes" << primary;
        QTest::newRow("palette, no entry") << Builder::palette << "Yes"
                                           << "NO" << primary;
        QTest::newRow("field, upper-case key") << Builder::field << "Yes"
                                               << "YES" << green;
        QTest::newRow("field, key as the label") << Builder::field << "Yes"
                                                 << "Yes" << green;
        QTest::newRow("field, lower-case key, label in capitals") << Builder::field << "Yes"
                                                                  << "yes" << primary;
        QTest::newRow("field, lower-case key, label as written") << Builder::field << "yes"
                                                                 << "yes" << green;
        QTest::newRow("field, no entry") << Builder::field << "Yes"
                                         << "NO" << primary;
        // Swatches take colorOf and never the item colours.
        QTest::newRow("swatches, colorOf") << Builder::swatches << "Red"
                                           << "RED" << QColor(Qt::red);
    }
    void colourLookup() {
        QFETCH(Builder, builder);
        QFETCH(QString, label);
        QFETCH(QString, key);
        QFETCH(QColor, expected);
        Picks picks;
        // The widget has no parent, so the unique_ptr deletes it. "Other" is added as an item that
        // has no colour entry.
        std::unique_ptr<QWidget> root(build(builder, {label, QStringLiteral("Other")}, std::nullopt,
                                            &picks, ItemColors{{key, green}}));
        QWidget* chip = chipOf(builder, root.get(), label);
        QVERIFY(chip != nullptr);
        if (builder == Builder::swatches) {
            QCOMPARE(static_cast<ColorSwatch*>(chip)->color(), expected);
        } else {
            QCOMPARE(static_cast<ChoiceChip*>(chip)->itemColor(), expected);
            // An item without an entry always takes the primary colour.
            QCOMPARE(choicetest::chipLabelled<ChoiceChip>(root.get(), QStringLiteral("Other"))
                         ->itemColor(),
                     FormUIHelper::defaultItemColor());
        }
    }

    // With a text field focused: what a click reports, when, and what becomes of the focus.
    void clickRules_data() {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("releasesFocus");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<Picks>("expected");
        // A list with one empty optional: a single report that the choice was cleared, not a lack
        // of reports.
        const Picks none{std::optional<QString>()};
        // The 50 ms is written out and not read from paletteClickDelayMs, so these rows fix the
        // length of the wait itself.
        QTest::newRow("palette, another item")
            << Builder::palette << "No" << true << 50 << Picks{QStringLiteral("No")};
        QTest::newRow("palette, the chosen item")
            << Builder::palette << "Yes" << true << 50 << none;
        QTest::newRow("field, another item")
            << Builder::field << "No" << false << 0 << Picks{QStringLiteral("No")};
        QTest::newRow("field, the chosen item") << Builder::field << "Yes" << false << 0 << none;
        QTest::newRow("swatches, another item")
            << Builder::swatches << "No" << false << 0 << Picks{QStringLiteral("No")};
        // The palette and the field clear the item when it is chosen again; swatches report it
        // once more.
        QTest::newRow("swatches, the chosen item")
            << Builder::swatches << "Yes" << false << 0 << Picks{QStringLiteral("Yes")};
    }
    void clickRules() {
        QFETCH(Builder, builder);
        QFETCH(QString, clicked);
        QFETCH(bool, releasesFocus);
        QFETCH(int, delayMs);
        QFETCH(Picks, expected);
        TestWindow w;
        // Something outside the chips must hold the focus before the click, or its release could
        // not be seen.
        auto* text = w.add(new QLineEdit);
        Picks picks;
        QWidget* root = w.add(build(builder, {QStringLiteral("Yes"), QStringLiteral("No")},
                                    QStringLiteral("Yes"), &picks));
        w.show();
        text->setFocus(Qt::TabFocusReason);
        QVERIFY(text->hasFocus());

        QTest::mouseClick(chipOf(builder, root, clicked), Qt::LeftButton);
        // Checked before the clock moves: the palette takes the focus from the text at the click,
        // ahead of the report.
        QCOMPARE(!text->hasFocus(), releasesFocus);
        if (delayMs > 0) {
            // Brackets the delay: no report at 0 or 49 ms, one at 50 ms. Builders with no delay
            // skip this and must have reported during the click.
            QVERIFY(picks.isEmpty());
            w.clock.advance(delayMs - 1);
            QVERIFY(picks.isEmpty());
            w.clock.advance(1);
        }
        QCOMPARE(picks, expected);
        // A click never leaves the keyboard focus on the chip.
        QVERIFY(!stopOf(chipOf(builder, root, clicked))->hasFocus());
    }

    // Enter or Space on a focused chip applies the builder's choice rule at once, and the
    // focus stays where it is.
    void keysReportAtOnce_data() {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<Picks>("expected");
        QTest::newRow("palette, Enter on another item")
            << Builder::palette << int(Qt::Key_Return) << "No" << Picks{QStringLiteral("No")};
        QTest::newRow("palette, Space on the chosen item")
            << Builder::palette << int(Qt::Key_Space) << "Yes" << Picks{std::nullopt};
        // Qt gives the keypad's Enter its own code, Key_Enter, apart from the main Key_Return, so
        // both need a row.
        QTest::newRow("field, keypad Enter")
            << Builder::field << int(Qt::Key_Enter) << "No" << Picks{QStringLiteral("No")};
        QTest::newRow("swatches, Space on the chosen item")
            << Builder::swatches << int(Qt::Key_Space) << "Yes" << Picks{QStringLiteral("Yes")};
    }
    void keysReportAtOnce() {
        QFETCH(Builder, builder);
        QFETCH(int, key);
        QFETCH(QString, focused);
        QFETCH(Picks, expected);
        TestWindow w;
        Picks picks;
        QWidget* root = w.add(build(builder, {QStringLiteral("Yes"), QStringLiteral("No")},
                                    QStringLiteral("Yes"), &picks));
        w.show();
        // This test only records reports and never rebuilds, so the chip and its stop are still
        // the same widgets after the key.
        QWidget* chip = chipOf(builder, root, focused);
        KeyboardFocusHelper* stop = stopOf(chip);
        stop->setFocus(Qt::TabFocusReason);
        QVERIFY(stop->hasFocus());
        // The focus goes to the stop, but the chip draws it, so the chip's own state is checked as
        // well. The cast follows the builder as in chipOf().
        QVERIFY(chip->property("focused").toBool() ||
                (builder == Builder::swatches ? static_cast<ColorSwatch*>(chip)->isFocused()
                                              : static_cast<ChoiceChip*>(chip)->isFocused()));
        QTest::keyClick(stop, Qt::Key(key));
        // The clock is not moved before this, so the palette's wait for mouse clicks does not
        // apply to keys.
        QCOMPARE(picks, expected);
        QVERIFY(stop->hasFocus());
    }

    // The focus ring: in the item colour for chips, in the primary colour for swatches.
    void focusRing() {
        TestWindow w;
        Picks picks;
        // The key is in capitals because the palette looks up "Yes" as "YES"; otherwise the ring
        // would take the default colour.
        QWidget* palette = w.add(build(Builder::palette, {QStringLiteral("Yes")}, std::nullopt,
                                       &picks, ItemColors{{QStringLiteral("YES"), green}}));
        w.show();
        auto* chip = choicetest::chipLabelled<ChoiceChip>(palette, QStringLiteral("Yes"));
        // Without the focus the ring is transparent; gaining and losing the focus must take it to
        // the item colour and back.
        QCOMPARE(chip->ringColor(), QColor(Qt::transparent));
        stopOf(chip)->setFocus(Qt::TabFocusReason);
        QCOMPARE(chip->ringColor(), green);
        stopOf(chip)->clearFocus();
        QCOMPARE(chip->ringColor(), QColor(Qt::transparent));
    }

    // A header needs a non-empty title or a non-empty hint; a present but empty hint counts as
    // none. The error line needs both isError and a non-empty text, so "Please select" without the
    // error shows nothing.
    void header_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<QString>>("hint");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<std::optional<QString>>("errorText");
        QTest::addColumn<bool>("hasHeader");
        QTest::addColumn<bool>("hasErrorLine");
        using Text = std::optional<QString>;
        QTest::newRow("no title, no hint") << "" << Text() << false << Text() << false << false;
        QTest::newRow("no title, empty hint")
            << "" << Text(QString()) << false << Text() << false << false;
        QTest::newRow("title only") << "Unit" << Text() << false << Text() << true << false;
        QTest::newRow("hint only") << "" << Text("Pick one") << false << Text() << true << false;
        QTest::newRow("error with its text")
            << "Unit" << Text("Pick one") << true << Text("Please select") << true << true;
        QTest::newRow("error with an empty text")
            << "Unit" << Text() << true << Text(QString()) << true << false;
        QTest::newRow("error without a text")
            << "Unit" << Text() << true << Text() << true << false;
        QTest::newRow("a text but no error")
            << "Unit" << Text() << false << Text("Please select") << true << false;
    }
    // Builds all three kinds from the same row, since they treat an error differently: the palette
    // turns its title, hint and labels red, while the field keeps its hint and labels out of red.
    // The swatch builder is given no hint or error.
    void header() {
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, hint);
        QFETCH(bool, isError);
        QFETCH(std::optional<QString>, errorText);
        QFETCH(bool, hasHeader);
        QFETCH(bool, hasErrorLine);
        const QStringList items{QStringLiteral("Yes"), QStringLiteral("No")};
        const QColor errorRed(0xEF, 0x44, 0x44);
        const QColor neutral(0x4B, 0x55, 0x63);
        Picks picks;
        auto record = [&picks](std::optional<QString> p) { picks.append(p); };

        std::unique_ptr<QWidget> palette(FormUIHelper::buildRedesignSelectionPalette<QString>(
            &same, items, title, record, std::nullopt,
            {.errorText = errorText, .hint = hint, .isError = isError}));
        QCOMPARE(palette->findChild<QWidget*>(QStringLiteral("choiceHeader")) != nullptr,
                 hasHeader);
        // The closing gap goes with the header: both are there or neither is.
        QCOMPARE(palette->findChild<QWidget*>(QStringLiteral("choiceClosingGap")) != nullptr,
                 hasHeader);
        QLabel* errorLine = labelNamed(palette.get(), "choiceErrorLine");
        // A mismatch ends the test here, so errorText is dereferenced below only in a row that
        // expects an error line and therefore has a text.
        QCOMPARE(errorLine != nullptr, hasErrorLine);
        if (errorLine != nullptr)
            QCOMPARE(errorLine->text(), *errorText);
        for (auto* chip : palette->findChildren<ChoiceChip*>()) {
            QCOMPARE(chip->isError(), isError);
            QCOMPARE(chip->fillColor(), isError ? QColor(0xFE, 0xF2, 0xF2) : QColor(Qt::white));
            QCOMPARE(chip->labelColor(), isError ? errorRed : neutral);
        }
        if (QLabel* t = labelNamed(palette.get(), "choiceTitle"))
            QCOMPARE(t->palette().color(QPalette::WindowText), isError ? errorRed : neutral);
        if (QLabel* h = labelNamed(palette.get(), "choiceHint")) {
            const QColor shown = h->palette().color(QPalette::WindowText);
            // rgb() leaves the alpha out, so a hint drawn in a translucent red still counts as
            // red.
            QCOMPARE(shown.rgb() == errorRed.rgb(), isError);
        }

        // The field: the title turns red, the hint does not, and there is no error line.
        std::unique_ptr<QWidget> field(FormUIHelper::buildRedesignSelectionField<QString>(
            &same, items, title, record, std::nullopt, {.hint = hint, .isError = isError}));
        QCOMPARE(field->findChild<QWidget*>(QStringLiteral("choiceHeader")) != nullptr, hasHeader);
        QCOMPARE(field->findChild<QWidget*>(QStringLiteral("choiceClosingGap")) != nullptr,
                 hasHeader);
        QVERIFY(labelNamed(field.get(), "choiceErrorLine") == nullptr);
        if (QLabel* t = labelNamed(field.get(), "choiceTitle"))
            QCOMPARE(t->palette().color(QPalette::WindowText), isError ? errorRed : neutral);
        if (QLabel* h = labelNamed(field.get(), "choiceHint"))
            QVERIFY(h->palette().color(QPalette::WindowText).rgb() != errorRed.rgb());
        for (auto* chip : field->findChildren<ChoiceChip*>()) {
            QCOMPARE(chip->borderColor(), isError ? errorRed : chip->borderColor());
            // The field's labels keep the neutral colour even under an error, where the palette's
            // turn red.
            QCOMPARE(chip->labelColor(), neutral);
        }

        // The swatches: a header only with a title.
        std::unique_ptr<QWidget> swatches(FormUIHelper::buildRedesignColorPalette<QString>(
            &swatchColor, &same, items, title, record, std::nullopt));
        // A hint cannot bring a header here, so the "hint only" row has one in the palette and the
        // field but none in the swatches.
        QCOMPARE(swatches->findChild<QWidget*>(QStringLiteral("choiceHeader")) != nullptr,
                 !title.isEmpty());
        QCOMPARE(swatches->findChild<QWidget*>(QStringLiteral("choiceClosingGap")) != nullptr,
                 !title.isEmpty());
        // Building with nothing chosen, in an error or not, must not call the callback.
        QVERIFY(picks.isEmpty());
    }

    // Checks how each builder draws a chosen item: the palette fills it with the item colour under
    // a white label, while the field keeps a light tint and puts the colour on label and border.
    void chosenLooks() {
        Picks picks;
        const ItemColors colors{{QStringLiteral("YES"), green}};
        std::unique_ptr<QWidget> palette(build(Builder::palette,
                                               {QStringLiteral("Yes"), QStringLiteral("No")},
                                               QStringLiteral("Yes"), &picks, colors));
        auto* chosen = choicetest::chipLabelled<ChoiceChip>(palette.get(), "Yes");
        QVERIFY(chosen->isChosen());
        QCOMPARE(chosen->fillColor(), green);
        QCOMPARE(chosen->labelColor(), QColor(Qt::white));
        QVERIFY(!choicetest::chipLabelled<ChoiceChip>(palette.get(), "No")->isChosen());

        std::unique_ptr<QWidget> field(build(Builder::field,
                                             {QStringLiteral("Yes"), QStringLiteral("No")},
                                             QStringLiteral("Yes"), &picks, colors));
        auto* tinted = choicetest::chipLabelled<ChoiceChip>(field.get(), "Yes");
        QCOMPARE(tinted->fillColor().rgb(), green.rgb());
        // The tint is the item colour at a tenth of full opacity. QColor stores alpha as a 16-bit
        // integer, which cannot hold 0.1 exactly, hence the tolerance.
        QVERIFY(qAbs(tinted->fillColor().alphaF() - 0.1F) < 0.001F);
        QCOMPARE(tinted->labelColor(), green);
        QCOMPARE(tinted->borderColor(), green);
        QCOMPARE(tinted->animation()->duration(), ChoiceChip::fieldAnimationMs);

        // Swatches: the outline on white and transparent, the check mark's colour.
        std::unique_ptr<QWidget> swatches(
            build(Builder::swatches,
                  {QStringLiteral("White"), QStringLiteral("Red"), QStringLiteral("Clear")},
                  QStringLiteral("White"), &picks));
        auto* white = choicetest::chipLabelled<ColorSwatch>(swatches.get(), "White");
        auto* redSwatch = choicetest::chipLabelled<ColorSwatch>(swatches.get(), "Red");
        auto* clear = choicetest::chipLabelled<ColorSwatch>(swatches.get(), "Clear");
        QVERIFY(white->isChosen() && !redSwatch->isChosen());
        // The outline depends on the colour and not on the choice: Clear has one without being
        // chosen, and Red has none.
        QVERIFY(white->hasOutline() && clear->hasOutline() && !redSwatch->hasOutline());
        // The mark contrasts with its swatch: black on white, white on red.
        QCOMPARE(white->checkColor(), QColor(Qt::black));
        QCOMPARE(redSwatch->checkColor(), QColor(Qt::white));
        QCOMPARE(white->labelColor(), QColor(Qt::black));
        QVERIFY(picks.isEmpty());
    }

    // The field is built again on every choice: the newly chosen chip blends into its look
    // over 200 ms as it shows; the others are drawn at rest.
    void fieldChipBlendsInWhenBuiltChosen() {
        TestWindow w;
        // A real observable is used here, since the blend belongs to the rebuild that follows a
        // choice and not to a change on a living chip.
        platform::state::Rx<std::optional<QString>> unit;
        auto* box = w.add(new platform::ui::RxRebuilder([&unit] {
            return FormUIHelper::buildRedesignSelectionField<QString>(
                &same, {QStringLiteral("Hour"), QStringLiteral("Day")}, QStringLiteral("Unit"),
                [&unit](std::optional<QString> c) { unit.set(c); }, unit.get());
        }));
        box->watch(unit);
        w.show();
        QTest::mouseClick(choicetest::chipLabelled<ChoiceChip>(box, "Day"), Qt::LeftButton);
        choicetest::drain();
        auto* day = choicetest::chipLabelled<ChoiceChip>(box, "Day");
        QVERIFY(day->isChosen());
        QCOMPARE(day->animation()->state(), QAbstractAnimation::Running);
        QCOMPARE(day->animation()->duration(), ChoiceChip::fieldAnimationMs);
        // The blend's progress ends at 1.0, the full chosen look; catching it still running shows
        // that it did not jump there.
        QCOMPARE(day->animation()->endValue().toReal(), 1.0);
        QCOMPARE(choicetest::chipLabelled<ChoiceChip>(box, "Hour")->animation()->state(),
                 QAbstractAnimation::Stopped);
    }

    // With no items a builder still returns a widget rather than null, and that widget adds no
    // focus stop to the Tab order.
    void emptyItemsBuildEmptyRows() {
        Picks picks;
        for (const Builder builder : {Builder::palette, Builder::field, Builder::swatches}) {
            std::unique_ptr<QWidget> root(build(builder, {}, std::nullopt, &picks));
            QVERIFY(root != nullptr);
            QVERIFY(root->findChildren<ChoiceChip*>().isEmpty());
            QVERIFY(root->findChildren<ColorSwatch*>().isEmpty());
            QVERIFY(root->findChildren<KeyboardFocusHelper*>().isEmpty());
        }
    }

    void debitCredit_data() {
        // selected holds the item as stored, "Dr" or "Cr"; filled holds the label its chip shows,
        // and is empty when no chip may be chosen.
        QTest::addColumn<std::optional<QString>>("selected");
        QTest::addColumn<QString>("filled");
        QTest::newRow("Dr") << std::optional<QString>(QStringLiteral("Dr")) << "Debit";
        QTest::newRow("Cr") << std::optional<QString>(QStringLiteral("Cr")) << "Credit";
        QTest::newRow("nothing") << std::optional<QString>() << "";
    }
    void debitCredit() {
        QFETCH(std::optional<QString>, selected);
        QFETCH(QString, filled);
        TestWindow w;
        Picks picks;
        QWidget* root = w.add(FormUIHelper::buildDebitCreditSelection(
            [&picks](std::optional<QString> p) { picks.append(p); }, selected));
        w.show();
        QCOMPARE(labelNamed(root, "choiceTitle")->text(), QStringLiteral("Balance Type"));
        auto* debit = choicetest::chipLabelled<ChoiceChip>(root, "Debit");
        auto* credit = choicetest::chipLabelled<ChoiceChip>(root, "Credit");
        // The builder brings its own colours, as the caller passes only the callback and the
        // selection: red for Debit, green for Credit.
        QCOMPARE(debit->itemColor(), red);
        QCOMPARE(credit->itemColor(), green);
        QCOMPARE(choicetest::chosenLabels<ChoiceChip>(root),
                 filled.isEmpty() ? QStringList() : QStringList{filled});
        if (!filled.isEmpty()) {
            auto* chosen = filled == QStringLiteral("Debit") ? debit : credit;
            QCOMPARE(chosen->fillColor(), filled == QStringLiteral("Debit") ? red : green);
        }
        // The palette reports the items, not their labels.
        QTest::mouseClick(credit, Qt::LeftButton);
        w.clock.advance(FormUIHelper::paletteClickDelayMs);
        // With "Dr" or nothing selected, the click on Credit reports "Cr"; with "Cr" selected it
        // clears the choice and reports an empty optional.
        QCOMPARE(picks, Picks{selected == QStringLiteral("Cr") ? std::nullopt
                                                               : std::optional<QString>("Cr")});
    }

    void responsiveRow_data() {
        QTest::addColumn<int>("children");
        // Each width is what the 8 px gaps leave of 400, shared equally: for two, (400 - 8) / 2 =
        // 196; for three, (400 - 16) / 3 = 128.
        QTest::addColumn<int>("cellWidth");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one: the full width") << 1 << 400;
        QTest::newRow("two") << 2 << 196;
        QTest::newRow("three") << 3 << 128;
    }
    void responsiveRow() {
        QFETCH(int, children);
        QFETCH(int, cellWidth);
        QList<QWidget*> cells;
        for (int i = 0; i < children; ++i) {
            // Unequal widths and heights: the cells are equal all the same, aligned at the top.
            auto* cell = new QLineEdit(QString(10 + 30 * i, QLatin1Char('x')));
            // Heights of 30, 40 and 50, so the shorter cells would not sit at y 0 if they were
            // centred.
            cell->setFixedHeight(30 + 10 * i);
            cells.append(cell);
        }
        std::unique_ptr<QWidget> row(FormUIHelper::buildResponsiveRow(cells));
        row->setFixedWidth(400);
        row->show();
        choicetest::drain();
        QCOMPARE(row->layout()->count(), children);
        int x = 0;
        for (QWidget* cell : cells) {
            QCOMPARE(cell->width(), cellWidth);
            QCOMPARE(cell->y(), 0);
            QCOMPARE(cell->x(), x);
            // For three cells this gives x of 0, 136 and 272, and the last one ends at 400, the
            // row's right edge.
            x += cellWidth + 8;
        }
    }

    void editButton() {
        TestWindow w;
        int taps = 0;
        QWidget* button = w.add(FormUIHelper::buildRedesignEditButton(
            [&taps] { ++taps; }, QStringLiteral("Edit Service details")));
        w.show();
        QCOMPARE(button->height(), 40);
        // The button fills the column: the page's inner width less the column's left and right
        // margins.
        QCOMPARE(button->width(), w.page->contentsRect().width() -
                                      w.column->contentsMargins().left() -
                                      w.column->contentsMargins().right());
        // Here the returned widget is itself the focus stop, so the click goes to its child and
        // the keys to the stop.
        auto* stop = qobject_cast<KeyboardFocusHelper*>(button);
        QVERIFY(stop != nullptr);
        QTest::mouseClick(stop->child(), Qt::LeftButton);
        QCOMPARE(taps, 1);
        // A mouse click runs the action but leaves neither the focus nor the focused look behind.
        QVERIFY(!stop->hasFocus());
        QVERIFY(!stop->child()->property("focused").toBool());
        stop->setFocus(Qt::TabFocusReason);
        QVERIFY(stop->child()->property("focused").toBool());
        QTest::keyClick(stop, Qt::Key_Return);
        QTest::keyClick(stop, Qt::Key_Space);
        QCOMPARE(taps, 3);
    }
};

VELKORA_TEST(FormChoicesTest)
#include "tst_form_choices.moc"
