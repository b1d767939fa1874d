/*
 * Drives the suggestion field in a shown window with simulated keys, clicks and focus changes, and
 * checks what its owner hears and what the list shows. Typed text waits for a quiet time on the
 * fake clock before it reaches the owner's change callback, while a picked row goes out through a
 * callback of its own. Changes made by the owner, such as new suggestions or the loading flag, are
 * drawn in a later turn of the event loop, so the tests settle before they look at the list.
 * Moving the clock, settling and finishing animations are separate steps, and their order decides
 * which case a test reaches.
 */
#include "support/test_registry.h"

#include "suggest_fixture.h"

#include "corvane/widget/field_look.h"
#include "corvane/widget/suggestion_field_core.h"
#include "support/log_capture.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>

using corvane::ModernSuggestionField;
using corvane::TextEditingController;
using suggesttest::finishAnimations;
using suggesttest::settle;
using suggesttest::SuggestHost;

namespace {

// The order matters, as tests pick by index: 0 is Maruti, 1 is Mahindra, 2 is Mazda. The field
// does not filter what the owner gives it, so all three rows show whatever is typed.
const QStringList kBrands{QStringLiteral("Maruti"), QStringLiteral("Mahindra"),
                          QStringLiteral("Mazda")};

} // namespace

// Holds no state of its own. Nearly every test makes a fresh SuggestHost with its own clock,
// window and recorded callbacks; the test for a deleted controller builds a bare field, because it
// has to destroy the controller itself.
class ModernSuggestionFieldTest : public QObject {
    Q_OBJECT
private slots:
    // The owner hears the settled text once per pause; a zero quiet time hears every key.
    void typingIsDebounced_data() {
        QTest::addColumn<int>("debounceMs");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("500 ms, quick keys") << 500 << QStringList{"ab"};
        QTest::newRow("zero: one per key") << 0 << QStringList{"a", "ab"};
    }
    void typingIsDebounced() {
        QFETCH(int, debounceMs);
        QFETCH(QStringList, heard);
        SuggestHost host;
        // Set before the field gets focus, so every key of the test already runs under the quiet
        // time in the table.
        host.field->setDebounceDuration(debounceMs);
        host.focusField();
        QTest::keyClick(host.editor(), Qt::Key_A);
        if (debounceMs > 0) {
            // With 500 ms, A is typed at 0 and nothing is heard at 499. B then starts the wait
            // afresh: still nothing at 998, and "ab" at 999. Had B not restarted it, the text
            // would have been heard at 500.
            host.clock.advance(debounceMs - 1);
            QVERIFY(host.changes.isEmpty());
        } else {
            // Lets the first key's text go out before the second key is pressed, so that "a" and
            // "ab" are heard as two separate changes.
            settle();
        }
        QTest::keyClick(host.editor(), Qt::Key_B);
        if (debounceMs > 0) {
            host.clock.advance(debounceMs - 1);
            QVERIFY(host.changes.isEmpty());
            host.clock.advance(1);
        }
        settle();
        QCOMPARE(host.changes, heard);
        QVERIFY(!host.field->isDebouncePending());
        // Typing opened the list even before the owner answered.
        QVERIFY(host.field->isOverlayShown());
    }

    // A pick and the clear button drop a typed text that is still waiting.
    void pickAndClearCancelTheWaitingText_data() {
        QTest::addColumn<bool>("pick");
        QTest::newRow("row clicked") << true;
        QTest::newRow("clear button") << false;
    }
    void pickAndClearCancelTheWaitingText() {
        QFETCH(bool, pick);
        SuggestHost host;
        host.field->setSuggestions(kBrands);
        host.focusField();
        QTest::keyClicks(host.editor(), QStringLiteral("ma"));
        settle();
        // 200 ms of the host's 500 have passed, so the text is still waiting when the pick or the
        // clear comes.
        host.clock.advance(200);
        QVERIFY(host.field->isDebouncePending());
        if (pick) {
            // Three rows for "ma", the whole list of the owner; index 1 is Mahindra.
            QCOMPARE(host.rows().size(), 3);
            QTest::mouseClick(host.rows().at(1), Qt::LeftButton);
            QCOMPARE(host.picks, QStringList{"Mahindra"});
            QCOMPARE(host.controller.text(), QStringLiteral("Mahindra"));
        } else {
            QVERIFY(host.field->clearButton()->isVisible());
            QTest::mouseClick(host.field->clearButton(), Qt::LeftButton);
            // The clear button tells the owner about the empty text at once, without a quiet time:
            // the clock has not moved since the click.
            QCOMPARE(host.changes, QStringList{QString()});
            QVERIFY(host.controller.text().isEmpty());
        }
        // Far beyond the 500 ms, so a wait that had not been cancelled would have ended by now and
        // added "ma" to the changes.
        host.clock.advance(2000);
        settle();
        // A pick reaches the owner through the selection callback alone, so no change is heard for
        // it. The clear is heard once, as an empty text.
        QCOMPARE(host.changes, pick ? QStringList{} : QStringList{QString()});
    }

    // The highlight goes round the three rows. From no highlight, Down gives index 0 and Up gives
    // index 2. Three Downs reach index 2, a fourth wraps to 0, and Up from index 0 wraps to 2.
    void arrowKeysMoveTheHighlight_data() {
        QTest::addColumn<int>("downsFirst");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("none, Down: first") << 0 << int(Qt::Key_Down) << 0;
        QTest::newRow("none, Up: last") << 0 << int(Qt::Key_Up) << 2;
        QTest::newRow("first, Up: last") << 1 << int(Qt::Key_Up) << 2;
        QTest::newRow("first, Down: second") << 1 << int(Qt::Key_Down) << 1;
        QTest::newRow("last, Down: first") << 3 << int(Qt::Key_Down) << 0;
        QTest::newRow("last, Up: second") << 3 << int(Qt::Key_Up) << 1;
    }
    void arrowKeysMoveTheHighlight() {
        QFETCH(int, downsFirst);
        QFETCH(int, key);
        QFETCH(int, expected);
        SuggestHost host;
        host.field->setSuggestions(kBrands);
        host.focusField();
        host.typeAndSettle(QStringLiteral("m"));
        for (int i = 0; i < downsFirst; ++i)
            QTest::keyClick(host.editor(), Qt::Key_Down);
        QTest::keyClick(host.editor(), static_cast<Qt::Key>(key));
        QCOMPARE(host.field->highlightedIndex(), expected);
        // Each row is checked, not just the expected one, so a row that kept its highlight after
        // the move fails the test.
        for (corvane::SuggestionRow* row : host.rows())
            QCOMPARE(row->isHighlighted(), row->index() == expected);
        QCOMPARE(host.rows().at(expected)->background(), corvane::ThemeColors::rowHighlight());
    }

    // Enter picks the highlighted row and always leaves the field; with no highlight it is the
    // field's own submit.
    void enterAndEscape() {
        SuggestHost host;
        host.field->setTextInputAction(corvane::TextInputAction::Next);
        host.field->setSuggestions(kBrands);
        host.focusField();
        host.typeAndSettle(QStringLiteral("m"));
        // The spy tells whether Enter got through to the line edit or was used up by the list,
        // which the picks alone cannot show.
        QSignalSpy submitted(host.editor(), &QLineEdit::returnPressed);
        QTest::keyClick(host.editor(), Qt::Key_Return);
        QCOMPARE(submitted.size(), 1); // not consumed by the list
        QVERIFY(host.picks.isEmpty());

        // The submit may have moved the focus away, so the field is focused again before the
        // Escape part. This also empties the recorded changes.
        host.focusField();
        host.typeAndSettle(QStringLiteral("a"));
        QTest::keyClick(host.editor(), Qt::Key_Escape);
        QVERIFY(!host.field->isOverlayShown());
        // An index of -1 means no highlight.
        QCOMPARE(host.field->highlightedIndex(), -1);
        QVERIFY(host.editor()->hasFocus());

        QTest::keyClick(host.editor(), Qt::Key_B); // typing opens it again
        settle();
        QVERIFY(host.field->isOverlayShown());
        // The first Down highlights index 0 and the second index 1, so Enter has to pick Mahindra.
        QTest::keyClick(host.editor(), Qt::Key_Down);
        QTest::keyClick(host.editor(), Qt::Key_Down);
        // Forgets the earlier submit, so the count after the next key speaks for that key alone.
        submitted.clear();
        // This is the keypad's Enter, while the first part pressed Return. Qt gives the two keys
        // different codes, and the list has to answer both.
        QTest::keyClick(host.editor(), Qt::Key_Enter);
        QCOMPARE(submitted.size(), 0);
        QCOMPARE(host.picks, QStringList{"Mahindra"});
        QCOMPARE(host.controller.text(), QStringLiteral("Mahindra"));
        QVERIFY(!host.field->isOverlayShown());
        // A keyboard pick leaves the field even though its action is "next".
        QVERIFY(!host.editor()->hasFocus());
        // Focus must leave the editor without going to the next field. A mouse pick with the same
        // action does move on, as mousePickMovesOnWithNext checks.
        QVERIFY(!host.next->hasFocus());
    }

    // A list closed with Escape stays closed when what it waited for comes in after the key
    // (the search's end, its rows); typing again opens it.
    void escapeKeepsTheListClosedWhenItsRowsComeLater_data() {
        QTest::addColumn<bool>("rowsToo");
        QTest::newRow("the loading ends") << false;
        QTest::newRow("the loading ends with rows") << true;
    }
    void escapeKeepsTheListClosedWhenItsRowsComeLater() {
        QFETCH(bool, rowsToo);
        SuggestHost host;
        host.focusField();
        host.typeAndSettle(QStringLiteral("m"));
        // Loading is switched on and drawn first, so the list is open with something to wait for
        // when the end of the search comes.
        host.field->setIsLoading(true);
        settle();
        QVERIFY(host.field->isOverlayShown());
        // The search ends, and the key comes before the list has taken its end in.
        host.field->setIsLoading(false);
        if (rowsToo)
            host.field->setSuggestions(kBrands);
        // There must be no settling between the owner's calls above and this key. The redraw they
        // asked for is still queued when Escape closes the list, and that is the case under test.
        QTest::keyClick(host.editor(), Qt::Key_Escape);
        QVERIFY(!host.field->isOverlayShown());
        // Now the queued redraw runs. It finds the field focused and perhaps new rows at hand, and
        // still must not open the list again.
        settle();
        QVERIFY(!host.field->isOverlayShown());
        QVERIFY(host.editor()->hasFocus());
        QTest::keyClick(host.editor(), Qt::Key_A);
        settle();
        QVERIFY(host.field->isOverlayShown());
    }

    // While the spinner stands in for the rows, the keys cannot reach rows nobody sees.
    void keysIgnoreRowsWhileLoading() {
        SuggestHost host;
        host.field->setSuggestions(kBrands);
        host.focusField();
        host.typeAndSettle(QStringLiteral("m"));
        host.field->setIsLoading(true);
        settle();
        // The three brands are still set in the field, but the list draws the spinner in their
        // place. A highlight set now would point to a row that is not on screen, and Enter could
        // pick it.
        QTest::keyClick(host.editor(), Qt::Key_Down);
        QCOMPARE(host.field->highlightedIndex(), -1);
        QVERIFY(host.field->overlay()->spinner() != nullptr);
        QVERIFY(host.rows().isEmpty());
    }

    // After a pick the list stays closed for a second: a focus gain or the owner's new
    // suggestions open nothing and search nothing.
    void pickSuppressesTheListForOneSecond() {
        SuggestHost host;
        host.field->setSuggestions(kBrands);
        host.focusField();
        host.typeAndSettle(QStringLiteral("ma"));
        // The fake clock stands still during the click, so the second of silence is counted from
        // here.
        QTest::mouseClick(host.rows().at(0), Qt::LeftButton);
        // Runs the closing animation to its end, so the checks below do not see the old list while
        // it fades.
        finishAnimations(&host.window);
        QVERIFY(!host.editor()->hasFocus()); // action "done": the focus leaves
        host.changes.clear();

        // One millisecond short of the full second. The focus gain and the new suggestions are
        // both tried here, and neither may open the list or reach the owner.
        host.clock.advance(999);
        host.editor()->setFocus(Qt::MouseFocusReason);
        host.field->setSuggestions({QStringLiteral("Maruti Suzuki")});
        settle();
        QVERIFY(host.changes.isEmpty());
        QVERIFY(!host.field->isOverlayShown());

        // The focus has to leave and come back, because the field reacts to gaining it. Setting it
        // on an editor that already has it would change nothing.
        host.next->setFocus();
        settle();
        host.clock.advance(1);
        host.editor()->setFocus(Qt::MouseFocusReason);
        settle();
        // At 1000 ms the focus gain searches again. The owner hears "Maruti", the text left by the
        // pick, and hears it without the quiet time, as the clock does not move after the focus.
        QCOMPARE(host.changes, QStringList{"Maruti"});
        QVERIFY(host.field->isOverlayShown());
    }

    // A mouse pick in a field whose action is "next" moves on to the next field.
    void mousePickMovesOnWithNext() {
        SuggestHost host;
        host.field->setTextInputAction(corvane::TextInputAction::Next);
        host.field->setSuggestions(kBrands);
        host.focusField();
        host.typeAndSettle(QStringLiteral("ma"));
        QTest::mouseClick(host.rows().at(2), Qt::LeftButton);
        QCOMPARE(host.picks, QStringList{"Mazda"});
        QVERIFY(host.next->hasFocus());
        QVERIFY(host.field->hasInteracted());
        // The mark of a fresh pick is still set because the clock has not moved since the click.
        QVERIFY(host.field->justSelected());
    }

    // Decides what happens to "ABC" when the focus leaves. It stays if an option reads exactly the
    // same, if it was just picked, or if the field is disabled; otherwise it is cleared. The
    // comparison respects letter case, so "abc" does not save it.
    void requireMatchOnLeaving_data() {
        QTest::addColumn<QStringList>("suggestions");
        QTest::addColumn<bool>("pickFirst");
        QTest::addColumn<bool>("disable");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("unmatched") << QStringList{"ABCD", "XYZ"} << false << false << true;
        QTest::newRow("case-only match") << QStringList{"ABCD", "abc"} << false << false << true;
        QTest::newRow("exact match") << QStringList{"ABCD", "ABC"} << false << false << false;
        QTest::newRow("just picked") << QStringList{"ABC"} << true << false << false;
        QTest::newRow("disabled") << QStringList{"ABCD"} << false << true << false;
    }
    void requireMatchOnLeaving() {
        QFETCH(QStringList, suggestions);
        QFETCH(bool, pickFirst);
        QFETCH(bool, disable);
        QFETCH(bool, cleared);
        SuggestHost host;
        host.field->setRequireMatch(true);
        host.field->setSuggestions(suggestions);
        host.focusField();
        host.typeAndSettle(QStringLiteral("ABC"));
        if (pickFirst) {
            // The click picks "ABC" and sends the focus away. The options are then emptied and the
            // focus returns, so the second leaving finds no match at all and the fresh pick is the
            // one reason to keep the text.
            QTest::mouseClick(host.rows().at(0), Qt::LeftButton); // leaves the field
            // The owner's list no longer holds the picked text.
            host.field->setSuggestions({});
            host.editor()->setFocus(Qt::MouseFocusReason);
        }
        // Drops what was heard while typing and picking, so only the effect of leaving the field
        // is compared.
        host.changes.clear();
        // Disabled just before the focus moves, with the unmatched text already in place, so the
        // table row shows that a disabled field leaves its text alone.
        if (disable)
            host.field->setDisabled(true);
        host.next->setFocus(Qt::TabFocusReason);
        settle();
        QCOMPARE(host.controller.text().isEmpty(), cleared);
        // The owner is told of the clearing with one empty text. When the text is kept, it hears
        // nothing.
        QCOMPARE(host.changes, cleared ? QStringList{QString()} : QStringList{});
        QVERIFY(!host.field->isOverlayShown());
    }

    // A text still waiting to be heard does not follow the clear of unmatched text.
    void requireMatchClearDropsTheWaitingText() {
        SuggestHost host;
        host.field->setRequireMatch(true);
        host.field->setSuggestions({QStringLiteral("ABCD")});
        host.focusField();
        // The clock is not advanced after these keys, so "AB" is still waiting when the field is
        // left.
        QTest::keyClicks(host.editor(), QStringLiteral("AB"));
        host.next->setFocus(Qt::TabFocusReason);
        settle();
        // Twice the quiet time. If the wait had survived the clear, "AB" would be heard here after
        // the empty text, and the owner would search for a text no longer in the field.
        host.clock.advance(1000);
        QCOMPARE(host.changes, QStringList{QString()});
    }

    // Focus lost while the list scrolls, or up to 150 ms after, keeps the list and the text;
    // once the scroll has ended the list goes.
    void scrollGuardKeepsTheList_data() {
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<bool>("kept");
        QTest::newRow("during the scroll") << 0 << true;
        QTest::newRow("150 ms after") << 150 << true;
        QTest::newRow("after the scroll ended") << 200 << false;
    }
    void scrollGuardKeepsTheList() {
        QFETCH(int, afterMs);
        QFETCH(bool, kept);
        SuggestHost host;
        QStringList many;
        for (int i = 0; i < 30; ++i)
            many << QStringLiteral("Brand %1").arg(i);
        host.field->setRequireMatch(true);
        host.field->setSuggestions(many);
        host.focusField();
        host.typeAndSettle(QStringLiteral("Bra"));
        // The opening animation is finished first, so the list has its final size when the range
        // of its scroll bar is read.
        finishAnimations(&host.window);
        QScrollBar* bar = host.field->overlay()->scrollArea()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // The arrow keys scroll the highlight into view; that is not the user scrolling.
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(host.editor(), Qt::Key_Down);
        settle();
        finishAnimations(&host.window);
        QVERIFY(bar->value() > 0);
        // The viewport and the row are compared in the viewport's coordinates. Twelve Downs from
        // no highlight reach index 11, and that row must be in view as a whole, not just in part.
        const QRect shown = host.field->overlay()->scrollArea()->viewport()->rect();
        const QRect row(
            host.rows().at(11)->mapTo(host.field->overlay()->scrollArea()->viewport(), QPoint()),
            host.rows().at(11)->size());
        QVERIFY(shown.contains(row));
        QVERIFY(!host.field->isScrolling());
        // Unlike setting the value, a triggered action makes the scroll bar report an action by
        // the user. That tells this scroll apart from the one the arrow keys caused.
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd); // as the wheel does
        QVERIFY(bar->value() > 0);
        QVERIFY(host.field->isScrolling());
        QVERIFY(host.field->scrollJustStarted());
        host.clock.advance(afterMs);
        // This flag covers the time before 150 ms and is already off at 150. The list is still
        // kept at that point, so the guard cannot rest on this flag alone.
        QCOMPARE(host.field->scrollJustStarted(), afterMs < 150);
        host.next->setFocus(Qt::TabFocusReason);
        settle();
        QCOMPARE(host.field->isOverlayShown(), kept);
        // No option reads exactly "Bra", as they are all "Brand" with a number, so the required
        // match clears the text once the guard no longer holds.
        QCOMPARE(host.controller.text(), kept ? QStringLiteral("Bra") : QString());
        // When the scroll ends without the focus, the list has nothing left to serve.
        host.clock.advance(corvane::SuggestionFieldCore::scrollEndMs);
        QVERIFY(!host.field->isScrolling());
        QVERIFY(!host.field->isOverlayShown());
    }

    // The list goes where the owner puts it: rebuilds after the turn, with the debug line.
    void rebuildShowsRedrawsOrHides() {
        SuggestHost host;
        // The capture starts after the window is set up, so the count further down covers only
        // what this test causes.
        testsupport::LogCapture log;
        host.focusField();
        host.typeAndSettle(QStringLiteral("ma"));
        // With no suggestions and no loading, the list still opens on typing and shows its empty
        // state.
        QVERIFY(host.field->overlay()->emptyState() != nullptr);
        host.field->setIsLoading(true);
        settle();
        QVERIFY(host.field->overlay()->spinner() != nullptr);
        // Two changes in one turn. They are drawn together after it, so they make one redraw and
        // one log line, and that line already has both values: 3 suggestions and loading off.
        host.field->setSuggestions(kBrands);
        host.field->setIsLoading(false);
        settle();
        QCOMPARE(host.rows().size(), 3);
        QVERIFY(log.texts().contains(QStringLiteral(
            "[VELKORA] ModernSuggestionField context: Brand | hasFocus: true | suggestions: 3 | "
            "isLoading: false")));
        // The first line comes from switching the loading on and the second from the pair of
        // changes above. Focusing and typing write none, and a redraw for each call would make
        // three.
        QCOMPARE(log.withStart(QStringLiteral("ModernSuggestionField context:")).size(),
                 2); // one per turn of owner changes

        host.next->setFocus();
        settle();
        // The list fades out before it is removed, so the fade is run to its end before the
        // overlay is checked for null.
        finishAnimations(&host.window);
        QVERIFY(host.field->overlay() == nullptr); // faded out and removed
        // Without focus, an owner's change must not bring the list back.
        host.field->setSuggestions({});
        settle();
        QVERIFY(host.field->overlay() == nullptr);
    }

    void rebuildAfterTheControllerWentAway() {
        testsupport::LogCapture log;
        QWidget window;
        auto* controller = new TextEditingController;
        auto* field = new ModernSuggestionField<QString>(&window);
        field->setLabel(QStringLiteral("Bank"));
        field->setController(controller);
        // The controller is deleted while the field still refers to it. The suggestions set next
        // ask for a redraw after the turn, which has to notice the missing controller and write
        // one log line in place of reading its text.
        delete controller;
        field->setSuggestions({QStringLiteral("HDFC")});
        settle();
        QCOMPARE(log.withStart(QStringLiteral("ModernSuggestionField context: Bank - "
                                              "controller disposed during frame update: "))
                     .size(),
                 1);
    }

    // In a field labelled "Customer Name" a blank text closes the list; elsewhere the list
    // stays up with "No Data Found".
    void blankCustomerNameHidesTheList_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("shown");
        // The mixed case in the label is on purpose: the rule for this name ignores letter case.
        QTest::newRow("customer name") << QStringLiteral("Customer NAME") << false;
        QTest::newRow("other label") << QStringLiteral("Brand") << true;
    }
    void blankCustomerNameHidesTheList() {
        QFETCH(QString, label);
        QFETCH(bool, shown);
        SuggestHost host(label);
        host.focusField();
        host.typeAndSettle(QStringLiteral("a"));
        QVERIFY(host.field->isOverlayShown());
        // The text goes from "a" to empty and then to one space. It ends blank but not empty, so a
        // check for an empty text would not be enough to close the list.
        QTest::keyClick(host.editor(), Qt::Key_Backspace);
        QTest::keyClick(host.editor(), Qt::Key_Space);
        settle();
        QCOMPARE(host.field->isOverlayShown(), shown);
        if (shown) {
            auto* empty = host.field->overlay()->emptyState();
            QVERIFY(empty != nullptr);
            // The text may be in the first or the last label of the empty state, so the test does
            // not depend on how many labels there are or on their order.
            QVERIFY(empty->findChild<QLabel*>()->text() == QStringLiteral("No Data Found") ||
                    empty->findChildren<QLabel*>().last()->text() ==
                        QStringLiteral("No Data Found"));
        }
    }

    // The row that reads like the field is tinted; the list sits 4 px under the field, as wide.
    void tintAndPlace() {
        SuggestHost host;
        host.field->setSuggestions(kBrands);
        host.focusField();
        host.typeAndSettle(QStringLiteral("Mazda"));
        // The position and height are read below, so the opening animation must be over first.
        finishAnimations(&host.window);
        QVERIFY(!host.rows().at(0)->isMatched());
        QVERIFY(host.rows().at(2)->isMatched());
        QCOMPARE(host.rows().at(2)->background(),
                 corvane::field_look::withOpacity(corvane::AppColors::primaryColor, 0.05));
        // The field's rectangle is moved into the window's coordinates, the ones the box is
        // compared in.
        const QRect field(host.field->mapTo(&host.window, QPoint()), host.field->size());
        const QRect box = host.field->overlay()->boxGeometry();
        QCOMPARE(box.left(), field.left());
        QCOMPARE(box.width(), field.width());
        // QRect::bottom() gives the last row of pixels inside the rectangle, one less than top
        // plus height. For a field at 10 that is 50 high it is 59, so the 1 gives the true edge,
        // 60, before the gap is added.
        QCOMPARE(box.top(), field.bottom() + 1 + corvane::SuggestionOverlay::gap);
        // The list may take up to 35 percent of the window's height, which is 210 px for a window
        // of 600.
        QVERIFY(box.height() <= host.window.height() * 0.35);
    }

    // Clear button: only with text, not disabled, not with a suffix.
    void clearButtonRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("suffix");
        QTest::addColumn<bool>("shown");
        QTest::newRow("text") << "abc" << false << false << true;
        QTest::newRow("empty") << "" << false << false << false;
        QTest::newRow("disabled") << "abc" << true << false << false;
        QTest::newRow("suffix") << "abc" << false << true << false;
    }
    void clearButtonRules() {
        QFETCH(QString, text);
        QFETCH(bool, disabled);
        QFETCH(bool, suffix);
        QFETCH(bool, shown);
        SuggestHost host;
        host.controller.setText(text);
        host.field->setDisabled(disabled);
        // The field gets a label of its own as suffix, and the clear button then gives way even
        // though there is text to clear.
        if (suffix)
            host.field->setSuffixWidget(new QLabel(QStringLiteral("kg")));
        settle();
        QCOMPARE(host.field->clearButton()->isVisible(), shown);
        // A disabled field must also keep its list closed when its editor is given the focus, so
        // this is tried in the same table row.
        if (disabled) {
            host.editor()->setFocus();
            settle();
            QVERIFY(!host.field->isOverlayShown());
        }
    }

    // The look: error first, valid only after typing, and the filter style shows neither.
    void look_data() {
        QTest::addColumn<bool>("filter");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("state");
        const QColor white = corvane::ThemeColors::fieldFill();
        QTest::newRow("error") << false << true << true << corvane::field_look::errorFill()
                               << corvane::field_look::errorColor();
        QTest::newRow("valid") << false << false << true << corvane::field_look::validFill()
                               << corvane::field_look::validColor();
        // Error and valid are both switched on here, and the filter style still shows the plain
        // white fill and the primary colour.
        QTest::newRow("filter ignores error")
            << true << true << true << white << corvane::AppColors::primaryColor;
    }
    void look() {
        QFETCH(bool, filter);
        QFETCH(bool, error);
        QFETCH(bool, valid);
        QFETCH(QColor, fill);
        QFETCH(QColor, state);
        SuggestHost host;
        host.field->setFilterStyle(filter);
        host.field->setHasError(error);
        host.field->setShowValidState(valid);
        // Checked before any typing: switching the valid state on is not enough, the user has to
        // have typed first.
        QVERIFY(!host.field->validLook()); // nothing typed yet
        host.focusField();
        host.typeAndSettle(QStringLiteral("x"));
        QCOMPARE(host.field->fillColor(), fill);
        QCOMPARE(host.field->stateColor(), state);
        // The error flag stays as the owner set it even where the filter style does not show it,
        // so the look and the state are checked apart.
        QCOMPARE(host.field->isError(), error);
        QVERIFY(!host.field->focusesOnError());
    }
};

VELKORA_TEST(ModernSuggestionFieldTest)
#include "tst_modern_suggestion_field.moc"
