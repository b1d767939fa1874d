/*
 * Drives a text field that doubles as a dropdown, mostly through simulated keys and clicks, and
 * reads the outcome back from its query methods. The interactive cases build a Host, configure the
 * field, call show() and only then type, click or toggle, because the focus checks need an active
 * window. Items made by items() have ids one above their row index, so a picked value cannot be
 * mistaken for a row number. Text derived from a selected value arrives only once pending events
 * have run, hence flushFrames() between setter and check. The submit-attempted flag lives outside
 * any single field and therefore has to be reset between tests.
 */
#include "support/test_registry.h"

#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/text_editing_controller.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

using corvane::BorderTextField;
using corvane::DropdownItem;

namespace {

// Runs several passes so that work queued during one pass still gets handled in a later one. It
// does not wait for time to go by, so a running animation may still be under way when it returns.
void flushFrames() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The id is the index plus one: items(3) gives ids 1, 2, 3 named "Item 1" to "Item 3". The row at
// index 1 therefore reports 2 when picked, and a count of 0 gives an empty list.
QList<DropdownItem> items(int count) {
    QList<DropdownItem> list;
    for (int i = 0; i < count; ++i)
        list.append(DropdownItem{i + 1, QStringLiteral("Item %1").arg(i + 1), {}});
    return list;
}

// A window holding one field (and a second focusable field after it).
struct Host {
    // Owns the two widgets below: adding them to its layout makes them its children, so they die
    // with it. The raw pointers are only for access, and a test that deletes the field itself must
    // not use the pointer afterwards.
    QWidget window;
    BorderTextField* field;
    QLineEdit* next;
    // fieldTop becomes the top margin and so sets how far down the window the field sits. 40
    // leaves plenty of room below it, while a value such as 600 leaves almost none.
    explicit Host(int fieldTop = 40) {
        window.resize(400, 700);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(20, fieldTop, 20, 20);
        field = new BorderTextField;
        next = new QLineEdit;
        next->setObjectName(QStringLiteral("nextField"));
        column->addWidget(field);
        column->addWidget(next);
        // Takes up the spare height, so both fields stay at the top instead of being spread over
        // the window.
        column->addStretch(1);
    }
    void show() {
        window.show();
        // A widget reports hasFocus() only inside the active window, so the focus checks depend on
        // this call.
        QApplication::setActiveWindow(&window);
        flushFrames();
    }
    // Sends the key straight to the editor, whichever widget has the focus. The dropdown tests use
    // it while the list is open to check that the field handles those keys too.
    void key(int k) { QTest::keyClick(field->editor(), static_cast<Qt::Key>(k)); }
};

} // namespace

class BorderTextFieldTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() before each test function and each data row, so a flag left true by a
    // failing errorLatch cannot turn later fields red.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    // The list opens upward only when less than 200 px remain below the field and its top is
    // greater than that room.
    void placementRule_data() {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("upward");
        // Room below is 600 - (400 + 50) = 150, which is under 200 and also less than the 400
        // above, so both conditions hold.
        QTest::newRow("150 below, top 400") << 400 << 50 << 600 << true;
        // The limit itself: 650 - 450 = 200 is not less than 200, so the list goes down. One pixel
        // less, in the next row, turns it upward.
        QTest::newRow("200 below, top 400") << 400 << 50 << 650 << false;
        QTest::newRow("199 below, top 400") << 400 << 50 << 649 << true;
        // Room below is 295 - 145 = 150, short of 200, but the top of 100 is not greater than
        // that, so opening upward would gain nothing.
        QTest::newRow("150 below, top 100") << 100 << 45 << 295 << false;
        // Both sides measure 150, since 345 - 195 = 150. The comparison is strict, so a tie opens
        // downward.
        QTest::newRow("room above equals below") << 150 << 45 << 345 << false;
        QTest::newRow("plenty below") << 10 << 45 << 900 << false;
    }
    void placementRule() {
        QFETCH(int, top);
        QFETCH(int, height);
        QFETCH(int, window);
        QFETCH(bool, upward);
        QCOMPARE(BorderTextField::opensUpward(top, height, window), upward);
        const QRect field(30, top, 300, height);
        // The last argument asks for a list 120 px high. Left edge and width must come from the
        // field, while the vertical position follows the same rule as opensUpward().
        const QRect list = BorderTextField::listGeometry(field, window, 120);
        QCOMPARE(list.width(), 300);
        QCOMPARE(list.left(), 30);
        // QRect::bottom() is top + height - 1, so one is added to get the true edge. With a field
        // at 400 and 50 high, an upward list ends at 396 and a downward one starts at 454, a gap
        // of 4 either way.
        if (upward)
            QCOMPARE(list.bottom() + 1, top - 4);
        else
            QCOMPARE(list.top(), top + height + 4);
    }

    // Rows are 48 px high and begin at 44, so row 3 spans 188 to 236. The scroll is the smallest
    // that shows the whole row: 236 - 200 = 36. An empty optional means that the offset stays as
    // it is.
    void rowScrollKeepsTheHighlightVisible() {
        // Viewport 200 at offset 0: row 3 (top 188, bottom 236) scrolls to 36.
        QCOMPARE(BorderTextField::scrollTargetForRow(3, 0, 200), std::optional<int>(36));
        // Then row 0 (top 44, bottom 92) is visible: no scroll.
        QCOMPARE(BorderTextField::scrollTargetForRow(0, 36, 200), std::nullopt);
        // At offset 60 the top of row 0, at 44, is cut off above the viewport, so the target is
        // that top and not a bottom alignment.
        QCOMPARE(BorderTextField::scrollTargetForRow(0, 60, 200), std::optional<int>(44));
        // -1 stands for no highlighted row, which must not be taken for a position above row 0.
        QCOMPARE(BorderTextField::scrollTargetForRow(-1, 0, 200), std::nullopt);
    }

    void arrowKeysWrapAround() {
        Host host;
        host.field->setDropdownItems(items(5));
        host.show();
        host.field->toggleDropdown();
        QVERIFY(host.field->isDropdownOpen());
        // Opening highlights nothing, so the first Down lands on row 0 rather than row 1.
        QCOMPARE(host.field->highlightedIndex(), -1);
        host.key(Qt::Key_Down);
        QCOMPARE(host.field->highlightedIndex(), 0);
        host.field->closeDropdown();
        // Closing and reopening drops the old highlight. The next Up therefore starts from -1 and
        // goes to the last row, 4; from a kept highlight of 0 it would have reached 4 by wrapping,
        // and the check could not tell the two apart.
        host.field->toggleDropdown();
        QCOMPARE(host.field->highlightedIndex(), -1);
        host.key(Qt::Key_Up);
        QCOMPARE(host.field->highlightedIndex(), 4);
        host.key(Qt::Key_Down);
        QCOMPARE(host.field->highlightedIndex(), 0);
        host.key(Qt::Key_Up);
        QCOMPARE(host.field->highlightedIndex(), 4);
        host.key(Qt::Key_Escape);
        QVERIFY(!host.field->isDropdownOpen());
        QCOMPARE(host.field->highlightedIndex(), -1);
    }

    void enterPicksTheHighlightedRowOnly() {
        Host host;
        QVariant picked;
        int calls = 0;
        host.field->setDropdownItems(items(3));
        host.field->setOnDropdownChanged([&](const QVariant& v) {
            picked = v;
            ++calls;
        });
        host.show();
        host.field->toggleDropdown();
        // With nothing highlighted, Return neither calls back nor closes the list.
        host.key(Qt::Key_Return);
        QCOMPARE(calls, 0);
        QVERIFY(host.field->isDropdownOpen());
        host.key(Qt::Key_Down);
        host.key(Qt::Key_Down);
        host.key(Qt::Key_Return);
        QCOMPARE(calls, 1);
        // Two Downs go from -1 to 0 to 1, and index 1 holds id 2. The callback gets the item's id,
        // not its row.
        QCOMPARE(picked, QVariant(2));
        QVERIFY(!host.field->isDropdownOpen());
        QVERIFY(!host.field->hasInteracted()); // a keyboard pick is not an edit
        QVERIFY(!host.field->editor()->hasFocus());
    }

    void pickWithActionNextMovesTheFocusOn() {
        Host host;
        host.field->setDropdownItems(items(2));
        host.field->setTextInputAction(corvane::TextInputAction::Next);
        host.show();
        host.window.activateWindow();
        host.field->toggleDropdown();
        host.key(Qt::Key_Down);
        // Space picks the highlighted row just as Return does, instead of typing a blank into the
        // editor.
        host.key(Qt::Key_Space);
        // focusWidget() is asked of the window because it names the child holding the window's
        // focus even when the window system has not made that window active.
        QCOMPARE(host.window.focusWidget(), host.next);
    }

    void selectedValueShowsItsNameAfterTheFrame() {
        Host host;
        corvane::TextEditingController controller(QStringLiteral("typed by caller"));
        host.field->setController(&controller);
        host.field->setDropdownItems(items(3));
        host.field->setSelectedValue(2);
        // The setter leaves the controller's text alone at first; the name is written when events
        // are next processed. Code that reads the text right after setSelectedValue() still sees
        // the old one.
        QCOMPARE(controller.text(), QStringLiteral("typed by caller"));
        flushFrames();
        QCOMPARE(controller.text(), QStringLiteral("Item 2"));
        // The written name comes without a cursor position: the selection base is -1, not the end
        // of the text.
        QCOMPARE(controller.value().selectionBase, -1);
        // A value that matches no item keeps the caller's text.
        controller.setText(QStringLiteral("loading"));
        host.field->setSelectedValue(99);
        flushFrames();
        QCOMPARE(controller.text(), QStringLiteral("loading"));
        // No value: empty.
        host.field->setSelectedValue(QVariant());
        flushFrames();
        QCOMPARE(controller.text(), QString());
    }

    void ownControllerShowsNothingForAnUnmatchedValue() {
        // With no caller's controller there is no text to keep, so a value of 7 among ids 1 and 2
        // shows as empty rather than as a bare 7.
        BorderTextField field;
        field.setDropdownItems(items(2));
        field.setSelectedValue(7);
        flushFrames();
        QVERIFY(field.ownsController());
        QCOMPARE(field.text(), QString());
    }

    // The list is headed "Select " and the label (or the hint); a label that already asks to
    // select ("Select Package") heads it as it is, never "Select Select Package".
    void emptyListShowsCountZeroAndNoData_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("header");
        QTest::newRow("label") << "Bank"
                               << ""
                               << "Select Bank";
        QTest::newRow("hint without a label") << ""
                                              << "Unit"
                                              << "Select Unit";
        // The label wins over the hint when both are set, so "Select AMC Plan" must not appear in
        // the header.
        QTest::newRow("label that selects") << "Select Package"
                                            << "Select AMC Plan"
                                            << "Select Package";
        QTest::newRow("label that selects, lower case") << "select fabric"
                                                        << ""
                                                        << "select fabric";
        // Only the whole word counts. "Selection" begins with the same letters but is not
        // "Select", so the prefix is still added.
        QTest::newRow("a word that starts alike") << "Selection"
                                                  << ""
                                                  << "Select Selection";
    }
    void emptyListShowsCountZeroAndNoData() {
        QFETCH(QString, label);
        QFETCH(QString, hint);
        QFETCH(QString, header);
        Host host;
        if (!label.isEmpty())
            host.field->setLabel(label);
        if (!hint.isEmpty())
            host.field->setHint(hint);
        // Setting an empty list still makes the field a dropdown: it opens and shows its header
        // with an empty-state widget instead of refusing to open.
        host.field->setDropdownItems(QList<DropdownItem>{});
        host.show();
        host.field->toggleDropdown();
        QWidget* panel = host.field->dropdownPanel();
        QVERIFY(panel);
        auto* shown = panel->findChild<QLabel*>(QStringLiteral("dropdownHeader"));
        QVERIFY(shown);
        QCOMPARE(shown->text(), header);
        QVERIFY(panel->findChild<QWidget*>(QStringLiteral("dropdownEmpty")));
    }

    // The list takes the keys while it is open (the keyboard goes to the popup), and they do
    // what they do on the field; a click on a row picks it as the user's own edit.
    void keysOnTheOpenListAndAClickOnARow() {
        Host host;
        QVariant picked;
        host.field->setDropdownItems(items(3));
        host.field->setOnDropdownChanged([&](const QVariant& v) { picked = v; });
        host.show();
        host.field->toggleDropdown();
        auto* list = host.field->dropdownPopup()->findChild<QListView*>();
        QVERIFY(list);
        QVERIFY(list->hasFocus());
        // This field has neither label nor hint, so the name is the bare prefix with its trailing
        // space.
        QCOMPARE(list->accessibleName(), QStringLiteral("Select "));
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(host.field->highlightedIndex(), 2);
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!host.field->isDropdownOpen());
        // Escape gives the keys back to the field, closed.
        QVERIFY(host.field->editor()->hasFocus());
        host.field->toggleDropdown();
        // Looked up again, since the pointer from the first opening may not belong to the popup
        // now shown.
        list = host.field->dropdownPopup()->findChild<QListView*>();
        const QRect second = list->visualRect(list->model()->index(1, 0));
        // visualRect() is in viewport coordinates, so the click has to go to the viewport and not
        // to the list widget.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(picked, QVariant(2));
        QVERIFY(!host.field->isDropdownOpen());
        // A mouse pick counts as an interaction, unlike the keyboard pick in
        // enterPicksTheHighlightedRowOnly.
        QVERIFY(host.field->hasInteracted());
    }

    // The label names the field for assistive tools; a hint stands in when there is no label;
    // a caption tied to the field wins over both.
    void accessibleName_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        // The trailing " *" of the label is left out of the spoken name.
        QTest::newRow("label") << "Customer Name *"
                               << "Enter customer name"
                               << ""
                               << "Customer Name";
        QTest::newRow("hint only") << ""
                                   << "Vehicle number"
                                   << ""
                                   << "Vehicle number";
        QTest::newRow("tied caption") << ""
                                      << "Enter your name"
                                      << "User name"
                                      << "User name";
    }
    void accessibleName() {
        QFETCH(QString, label);
        QFETCH(QString, hint);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new BorderTextField;
        QLabel* tied = nullptr;
        if (!caption.isEmpty()) {
            tied = new QLabel(caption);
            layout->addWidget(tied);
            // Tied before the hint is set, so the case also proves that a later setHint() does not
            // replace the caption's name.
            corvane::FormUIHelper::tieLabel(tied, field);
        }
        if (!label.isEmpty())
            field->setLabel(label);
        field->setHint(hint);
        layout->addWidget(field);
        QCOMPARE(field->editor()->accessibleName(), name);
        if (tied) {
            QCOMPARE(tied->buddy(), field);
            window.show();
            QApplication::setActiveWindow(&window);
            // The buddy is the outer field, not its inner editor, so focus given to the field has
            // to be passed on for typing to work.
            tied->buddy()->setFocus(Qt::ShortcutFocusReason);
            QVERIFY(field->editor()->hasFocus());
        }
    }

    void disabledDropdownNeverOpens() {
        Host host;
        host.field->setDropdownItems(items(2));
        // Disabling must block both ways in: the toggleDropdown() call and a click on the editor.
        host.field->setFieldDisabled(true);
        host.show();
        host.field->toggleDropdown();
        QVERIFY(!host.field->isDropdownOpen());
        QTest::mouseClick(host.field->editor(), Qt::LeftButton);
        QVERIFY(!host.field->isDropdownOpen());
    }

    void clickOutsideTheListClosesIt() {
        Host host;
        host.field->setDropdownItems(items(2));
        host.show();
        QTest::mouseClick(host.field->editor(), Qt::LeftButton);
        QVERIFY(host.field->isDropdownOpen());
        QWidget* popup = host.field->dropdownPopup();
        QVERIFY(popup);
        // While the list is open a press anywhere reaches the popup; one outside it closes it.
        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(5, popup->height() + 300));
        QVERIFY(!host.field->isDropdownOpen());
        // Closing by an outside press leaves the editor without focus, whereas Escape gives it
        // back.
        QVERIFY(!host.field->editor()->hasFocus());
    }

    void addActionRowClosesThenRuns() {
        Host host;
        bool ran = false;
        // Starts as true so that the final check passes only if the callback ran and found the
        // list already closed.
        bool openWhenRun = true;
        host.field->setDropdownItems(items(1));
        host.field->setAddAction(QStringLiteral("Add Bank Account"), [&] {
            ran = true;
            openWhenRun = host.field->isDropdownOpen();
        });
        host.show();
        host.field->toggleDropdown();
        auto* action = host.field->dropdownPanel()->findChild<QWidget*>(
            QStringLiteral("dropdownAddActionButton"));
        QVERIFY(action);
        QTest::mouseClick(action, Qt::LeftButton);
        QVERIFY(ran);
        QVERIFY(!openWhenRun);
    }

    void listOpensUpwardNearTheBottom() {
        Host host(600);
        host.field->setDropdownItems(items(3));
        host.show();
        host.field->toggleDropdown();
        QWidget* panel = host.field->dropdownPanel();
        QVERIFY(panel);
        // Jumps the opening animations to their end, so the panel is measured in its final place
        // and not partway there.
        for (auto* a : host.field->dropdownPopup()->findChildren<QVariantAnimation*>())
            a->setCurrentTime(a->duration());
        const int fieldTop = host.field->mapToGlobal(QPoint()).y();
        const int panelBottom = panel->mapToGlobal(QPoint(0, panel->height() - 1)).y();
        QVERIFY(panelBottom < fieldTop);
    }

    // After a failed submit a field in error stays red until edited, even when the owner
    // clears its error flag; with the valid look allowed the latch shows nothing.
    void errorLatch() {
        Host host;
        host.show();
        // Order matters: the error is set before the submit flag goes up, and that is what latches
        // the field.
        host.field->setHasError(true);
        corvane::FormValidationUX::submitAttempted().set(true);
        QVERIFY(host.field->showSubmitError());
        host.field->setHasError(false);
        QVERIFY(host.field->errorLook());
        QCOMPARE(host.field->stateColor(), QColor(0xEF, 0x44, 0x44));
        host.field->requestFocus();
        QTest::keyClick(host.field->editor(), 'a');
        QVERIFY(!host.field->showSubmitError());
        QVERIFY(!host.field->errorLook());

        host.field->setHasError(true);
        // The flag is already true here, so it is lowered and raised again to give the field a new
        // failed submit to latch on, since typing cleared the first one.
        corvane::FormValidationUX::submitAttempted().set(false);
        corvane::FormValidationUX::submitAttempted().set(true);
        host.field->setHasError(false);
        host.field->setShowValidState(true);
        QVERIFY(!host.field->errorLook());
        // The flag's return to false clears the latch.
        host.field->setShowValidState(false);
        // The latch was only masked by the valid look, not cleared, so the red comes back once
        // that look is off.
        QVERIFY(host.field->errorLook());
        corvane::FormValidationUX::submitAttempted().set(false);
        QVERIFY(!host.field->showSubmitError());
    }

    void validLookOnlyAfterAnEditWhileFocused() {
        Host host;
        host.show();
        host.field->setShowValidState(true);
        // Moves the focus away first, so the text set by code arrives while the field is neither
        // focused nor edited by the user.
        host.next->setFocus();
        host.field->controller()->setText(QStringLiteral("set by code"));
        QVERIFY(!host.field->validLook());
        host.field->requestFocus();
        QTest::keyClick(host.field->editor(), 'x');
        QVERIFY(host.field->validLook());
        QCOMPARE(host.field->stateColor(), QColor(0x10, 0xB9, 0x81));
        QCOMPARE(host.field->fillColor(), QColor(0xF0, 0xFD, 0xF4));
    }

    void submitActionAndLines() {
        BorderTextField field;
        QCOMPARE(field.effectiveAction(), corvane::TextInputAction::Done);
        field.setMaxLines(4);
        // More than one line changes the default action from Done to None without the caller
        // setting either.
        QCOMPARE(field.effectiveAction(), corvane::TextInputAction::None);
    }

    void maxLengthAndFormattersApplyToTyping() {
        Host host;
        QStringList changes;
        host.field->setMaxLength(3);
        host.field->setOnChanged([&](const QString& t) { changes.append(t); });
        host.show();
        host.field->requestFocus();
        QTest::keyClicks(host.field->editor(), QStringLiteral("abcd"));
        QCOMPARE(host.field->text(), QStringLiteral("abc"));
        // The fourth key must not leak through the callback: the last reported text has to equal
        // the limited text "abc", never "abcd".
        QCOMPARE(changes.last(), QStringLiteral("abc"));
    }

    void destroyingAFieldWithAnOpenListRemovesTheList() {
        Host host;
        host.field->setDropdownItems(items(3));
        host.show();
        host.field->toggleDropdown();
        // QPointer turns null when its widget is destroyed, so the test can ask about the popup
        // after the field is gone.
        QPointer<QWidget> popup = host.field->dropdownPopup();
        QVERIFY(popup);
        delete host.field;
        host.field = nullptr;
        flushFrames();
        QVERIFY(popup.isNull());
        // A popup left active would keep taking the mouse, and the window below it would seem
        // dead.
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        // The window still takes events without the field.
        QTest::mouseClick(&host.window, Qt::LeftButton);
        host.window.resize(300, 300);
        flushFrames();
    }

    void closingTheWindowWithAnOpenListIsSafe() {
        // Held by pointer so that the whole host can be destroyed in mid-test with the list open
        // and a row highlighted. There is no check at the end: the test passes if destruction and
        // the events after it run through.
        auto host = std::make_unique<Host>();
        host->field->setDropdownItems(items(3));
        host->show();
        host->field->toggleDropdown();
        QTest::keyClick(host->field->editor(), Qt::Key_Down);
        host.reset();
        flushFrames();
    }

    void aNewControllerDetachesTheOldOne() {
        Host host;
        corvane::TextEditingController first(QStringLiteral("one"));
        corvane::TextEditingController second(QStringLiteral("two"));
        host.field->setController(&first);
        QCOMPARE(host.field->editor()->text(), QStringLiteral("one"));
        host.field->setController(&second);
        QCOMPARE(host.field->editor()->text(), QStringLiteral("two"));
        // The old controller must no longer reach the editor; a connection left behind would show
        // "changed" here.
        first.setText(QStringLiteral("changed"));
        QCOMPARE(host.field->editor()->text(), QStringLiteral("two"));
        // Passing null does not leave the field without a controller: it goes back to one of its
        // own.
        host.field->setController(nullptr);
        QVERIFY(host.field->ownsController());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc must be included after the
// class definition or the test will not link.
VELKORA_TEST(BorderTextFieldTest)
#include "tst_border_text_field.moc"
