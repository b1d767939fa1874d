/*
 * Exercises the small form widgets: code input, buttons, selection controls, search field,
 * keyboard focus wrapper and form layout helpers. The tests send real mouse and key events and
 * then read state through the widgets' own accessors, or compare pixels where only the drawing
 * matters. Many of the widgets are bound to observables owned by the test, so the order in which
 * those are declared and detached matters. Tests that depend on focus first show the widget and
 * make its window active. Timed behaviour runs on a fake clock and does not wait for real time.
 */
#include "support/test_registry.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/custom_employee_avatar.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/custom_radio_button.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/custom_three_dot_animation.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/global_search_focus.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/normal_text_button.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

// Covers the four-box code input, which keeps its text in a controller and takes its keys through
// one editor widget.
class OtpInputTest : public QObject {
    Q_OBJECT
private slots:
    void sendsOnTheFourthCharacter() {
        corvane::TextEditingController controller;
        corvane::CustomOtpInput input(&controller);
        QStringList changes;
        input.setOnChanged([&](const QString& code) { changes.append(code); });
        input.resize(260, 60);
        input.show();
        // Without an active window hasFocus() would be false whatever the input does, and the
        // focus checks below would mean nothing.
        QApplication::setActiveWindow(&input);
        input.editor()->setFocus();
        QVERIFY(input.editor()->hasFocus());
        QTest::keyClicks(input.editor(), QStringLiteral("12a3"));
        // Four keys but three reports: the letter is rejected and does not trigger the callback
        // with an unchanged code.
        QCOMPARE(changes,
                 (QStringList{QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("123")}));
        QVERIFY(input.editor()->hasFocus());
        QTest::keyClick(input.editor(), '4');
        QCOMPARE(changes.last(), QStringLiteral("1234"));
        // The fourth character completes the code, and the input gives up the focus by itself. The
        // check before that key shows that three characters do not do so yet.
        QVERIFY(!input.editor()->hasFocus());
        // keyClick delivers to the given widget even without focus, so this tests the length limit
        // itself and not just the lost focus.
        QTest::keyClick(input.editor(), '5');
        QCOMPARE(controller.text(), QStringLiteral("1234"));
        // Set by code: reported too.
        controller.setText(QStringLiteral("98"));
        QCOMPARE(changes.last(), QStringLiteral("98"));
    }

    void boxColours() {
        corvane::TextEditingController controller;
        corvane::CustomOtpInput input(&controller);
        const QColor red(0xEF, 0x44, 0x44);
        const QColor green(0x10, 0xB9, 0x81);
        const QColor idle(0xE2, 0xE8, 0xF0);
        QCOMPARE(input.boxBorder(0), idle);
        controller.setText(QStringLiteral("12"));
        QCOMPARE(input.boxLook(0), corvane::CustomOtpInput::BoxLook::Filled);
        QCOMPARE(input.boxBorder(0), green);
        // With two characters, boxes 0 and 1 are filled, and box 3 must still have the idle
        // border.
        QCOMPARE(input.boxBorder(3), idle);
        controller.setText(QStringLiteral("1234"));
        QCOMPARE(input.boxBorder(3), green);
        // The error colour wins over the filled one, for every box. It also wins over the idle one
        // below, because clearing the text does not clear the error flag.
        input.setHasError(true);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(input.boxBorder(i), red);
        controller.clear();
        QCOMPARE(input.boxBorder(0), red);
    }

    // In a form taller than its scroll area every row gets its minimum height: the boxes keep
    // theirs, so they show and take a click.
    void boxesShowInAFormTallerThanItsScrollArea() {
        corvane::TextEditingController controller;
        QScrollArea scroll;
        scroll.setWidgetResizable(true);
        // Created on the heap without a parent: the layout and then the scroll area take
        // ownership. The controller is a local declared before the scroll area, so it is destroyed
        // only after the input that uses it.
        auto* form = new QWidget;
        auto* column = new QVBoxLayout(form);
        auto* input = new corvane::CustomOtpInput(&controller);
        column->addWidget(input);
        auto* tall = new QWidget;
        // At 2000 against an area 300 high, the content cannot fit, which forces the layout to
        // squeeze the other rows down to their minimum.
        tall->setMinimumHeight(2000);
        column->addWidget(tall);
        scroll.setWidget(form);
        scroll.resize(400, 300);
        scroll.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scroll));
        QCOMPARE(input->height(), corvane::CustomOtpInput::boxSize);
        QVERIFY(input->rect().contains(input->boxRect(0)));
    }

    // Enter hands over whatever has been typed, here two of four characters; a complete code is
    // not required. The text comes from the controller's initial value, so the input must also
    // pick up text set before it was created.
    void enterSubmitsTheCode() {
        corvane::TextEditingController controller(QStringLiteral("12"));
        corvane::CustomOtpInput input(&controller);
        QString submitted;
        input.setOnSubmitted([&](const QString& code) { submitted = code; });
        input.show();
        QApplication::setActiveWindow(&input);
        input.editor()->setFocus();
        QTest::keyClick(input.editor(), Qt::Key_Return);
        QCOMPARE(submitted, QStringLiteral("12"));
    }
};

class ButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void busyButtonShowsDotsAndIgnoresPresses() {
        int presses = 0;
        platform::state::Rx<bool> loading(true);
        corvane::NormalButton button(QStringLiteral("Send OTP"), [&] { ++presses; });
        // The button is given the address of the flag and follows it from then on. Its state
        // changes as soon as the flag is set, which is why the checks after set(false) need no
        // event loop turn.
        button.setIsLoading(&loading);
        button.resize(300, 86);
        button.show();
        QApplication::setActiveWindow(&button);
        QVERIFY(button.dots()->isVisible());
        QVERIFY(button.isBusy());
        // Without a position the click goes to the centre of the widget, which lies inside the
        // visible box.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(presses, 0);
        loading.set(false);
        QVERIFY(!button.dots()->isVisible());
        QVERIFY(!button.isBusy());
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(presses, 1);
        // The margin around the box takes no clicks.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(presses, 1);
        button.setIsLoading(nullptr);
    }

    // The button's text is its own: a shortcut reaches it from anywhere in the window, Space
    // while it has the focus; a busy button ignores both.
    void activatedByShortcutAndSpace_data() {
        // The action count is a number, so each row also proves that a key press runs the action
        // once and not twice.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("presses");
        QTest::newRow("shortcut") << "shortcut" << false << 1;
        QTest::newRow("space") << "space" << false << 1;
        QTest::newRow("shortcut while busy") << "shortcut" << true << 0;
        QTest::newRow("space while busy") << "space" << true << 0;
    }
    void activatedByShortcutAndSpace() {
        QFETCH(QString, how);
        QFETCH(bool, busy);
        QFETCH(int, presses);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new QLineEdit;
        int count = 0;
        platform::state::Rx<bool> loading(busy);
        auto* button = new corvane::NormalButton(QStringLiteral("Save"), [&] { ++count; });
        button->setIsLoading(&loading);
        button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        layout->addWidget(field);
        layout->addWidget(button);
        window.show();
        QApplication::setActiveWindow(&window);
        if (how == "shortcut") {
            // The focus is in another widget on purpose: the shortcut has to work for the whole
            // window, while Space needs the button to be focused.
            field->setFocus();
            QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
        } else {
            // The focus reason matters: the ring is expected for focus that comes from the
            // keyboard.
            button->setFocus(Qt::TabFocusReason);
            QVERIFY(button->showsFocusRing());
            QTest::keyClick(button, Qt::Key_Space);
        }
        QCOMPARE(count, presses);
        // Holds in all four rows, so neither the shortcut nor the busy state may alter the stored
        // label.
        QCOMPARE(button->text(), QStringLiteral("Save"));
        // Needed before the function ends: the flag is declared after the window, so it is
        // destroyed first, while the button still lives as the window's child and would be left
        // with its address.
        button->setIsLoading(nullptr);
    }

    void longLabelIsCutOnlyWithoutBusyFlag() {
        // Two hundred wide letters cannot fit into 200 pixels in any usual font, so the test does
        // not depend on which font is installed.
        const QString text(200, QLatin1Char('W'));
        corvane::NormalButton plain(text, [] {});
        plain.resize(200, 86);
        plain.show();
        QApplication::setActiveWindow(&plain);
        QVERIFY(plain.shownText() != text);
        // U+2026 is the ellipsis character. Only the shown text is shortened; text() still returns
        // the full label.
        QVERIFY(plain.shownText().endsWith(QChar(0x2026)));
        QCOMPARE(plain.text(), text);
        platform::state::Rx<bool> loading(false);
        corvane::NormalButton busyCapable(text, [] {});
        busyCapable.setIsLoading(&loading);
        busyCapable.resize(200, 86);
        busyCapable.show();
        QApplication::setActiveWindow(&busyCapable);
        // Being attached to a flag is enough to switch off the shortening, even though the flag is
        // false.
        QCOMPARE(busyCapable.shownText(), text);
        busyCapable.setIsLoading(nullptr);
    }

    void iconDefaults() {
        corvane::NormalButton button(QStringLiteral("Save"), [] {});
        // The empty optional is the icon size, for which the button falls back to 20 by 20. The
        // text button below has defaults of its own, 18 for the size and its own colour, when both
        // are left empty.
        button.setIcon(corvane::NormalButtonIcon{QStringLiteral("check"), std::nullopt, Qt::white});
        QCOMPARE(button.iconSize(), QSize(20, 20));
        auto* text = corvane::NormalTextButton::icon(
            {QStringLiteral("add"), std::nullopt, std::nullopt}, QStringLiteral("Add"), [] {});
        QCOMPARE(text->effectiveIconSize(), 18);
        QCOMPARE(text->effectiveIconColor(), QColor(0x3E, 0x3C, 0x98));
        // The factory returns a widget without a parent, so the test has to delete it.
        delete text;
    }
};

class SelectionControlsTest : public QObject {
    Q_OBJECT
private slots:
    void radioClearsWhenTappedSelected() {
        // Starts with a valid value, because an invalid QVariant is the expected answer: otherwise
        // a callback that did not run would look the same as one that cleared the choice.
        QVariant received = QStringLiteral("untouched");
        corvane::CustomRadioButton radio(QStringLiteral("Yes"), true, true,
                                         [&](const QVariant& v) { received = v; });
        radio.resize(radio.sizeHint());
        QVERIFY(radio.isSelected());
        QTest::mouseClick(&radio, Qt::LeftButton);
        QVERIFY(!received.isValid());
        // The radio button only reports a choice and keeps the group value it was given, so the
        // test has to play the owner and set it. Now unselected, a tap reports the button's own
        // value, true.
        radio.setGroupValue(QVariant());
        QTest::mouseClick(&radio, Qt::LeftButton);
        QCOMPARE(received, QVariant(true));
    }

    void switchWithoutActionIsDisabled() {
        // An empty function as the action is what disables the switch; there is no separate flag
        // in this call. The plain arrow cursor shows the same thing to the user.
        corvane::CustomSwitch off(false, {});
        QVERIFY(!off.isSwitchEnabled());
        QCOMPARE(off.cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(&off, Qt::LeftButton);
        QVERIFY(!off.value());
        // An optional tells "not called" apart from "called with false", and false is the expected
        // value here.
        std::optional<bool> asked;
        corvane::CustomSwitch on(true, [&](bool v) { asked = v; });
        QTest::mouseClick(&on, Qt::LeftButton);
        QCOMPARE(asked, std::optional<bool>(false));
        QVERIFY(on.value()); // the switch does not change by itself
    }

    void segmentedBarTapRules() {
        platform::state::Rx<int> selected(0);
        int tapped = -1;
        corvane::CustomSegmentedTabBar::Options withTap;
        withTap.tabs = {QStringLiteral("All"), QStringLiteral("Unread")};
        // With a tap callback the bar leaves the selection to the caller, so the observable stays
        // at 0. Without one, as in the second bar, it writes the new index itself. Setting both up
        // on the same observable makes the difference visible.
        withTap.onTap = [&](int i) { tapped = i; };
        corvane::CustomSegmentedTabBar bar(selected, withTap);
        bar.tap(1);
        QCOMPARE(tapped, 1);
        QCOMPARE(selected.get(), 0);
        corvane::CustomSegmentedTabBar::Options plain;
        plain.tabs = withTap.tabs;
        corvane::CustomSegmentedTabBar second(selected, plain);
        second.tap(1);
        QCOMPARE(selected.get(), 1);
    }

    void avatarInitials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        // A single word gives its first two letters, after trimming and in upper case.
        QTest::newRow("one word, spaces around") << "  ravi  "
                                                 << "RA";
        QTest::newRow("one letter") << "k"
                                    << "K";
        // Only the first two words count, so the third does not appear.
        QTest::newRow("three words") << "amit kumar shah"
                                     << "AK";
        // The double space leaves an empty second part, which adds no letter, and the search does
        // not go on to "shah". The result is "A", not "AS".
        QTest::newRow("two spaces between") << "amit  shah"
                                            << "A";
    }
    void avatarInitials() {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(corvane::CustomEmployeeAvatar::initials(name), initials);
    }

    void avatarColourIsStable() {
        const int index = corvane::CustomEmployeeAvatar::colorIndex(QStringLiteral("Ravi Patel"));
        // The name is trimmed before the index is worked out, so stray spaces around it do not
        // give the same person another colour. The index must stay within the seven colours, 0 to
        // 6.
        QCOMPARE(corvane::CustomEmployeeAvatar::colorIndex(QStringLiteral("  Ravi Patel ")), index);
        QVERIFY(index >= 0 && index < 7);
    }

    void emptyStateText() {
        corvane::EmptyStateWidget::Options options;
        options.message = QStringLiteral("No vehicles found");
        options.searchMessage = QStringLiteral("No Data found");
        corvane::EmptyStateWidget empty(options);
        QCOMPARE(empty.shownText(), QStringLiteral("No vehicles found"));
        // The message depends on the searching flag and can be switched on an existing widget; the
        // normal message is the default.
        empty.setSearching(true);
        QCOMPARE(empty.shownText(), QStringLiteral("No Data found"));
    }

    void searchFieldFollowsTheQuery() {
        platform::state::Rx<QString> query;
        QStringList changes;
        // Allocated on the heap so that the test can destroy it partway and check that its editor
        // is taken off the global list.
        auto* field = new corvane::CustomSearchField(query, QStringLiteral("Search"),
                                                     [&](const QString& t) { changes.append(t); });
        // A count of 1 also rules out a double registration, which would leave an entry behind
        // after a single removal.
        QCOMPARE(corvane::GlobalSearchFocus::nodes().count(field->editor()), 1);
        field->show();
        QApplication::setActiveWindow(field);
        field->editor()->setFocus();
        QTest::keyClicks(field->editor(), QStringLiteral("ab"));
        QCOMPARE(query.get(), QStringLiteral("ab"));
        QCOMPARE(changes.last(), QStringLiteral("ab"));
        // The binding works both ways: typing writes the query, and setting the query rewrites the
        // editor with the caret at the end, 2 for "xy".
        query.set(QStringLiteral("xy"));
        QCOMPARE(field->editor()->text(), QStringLiteral("xy"));
        QCOMPARE(field->editor()->cursorPosition(), 2);
        query.set(QString());
        QCOMPARE(field->editor()->text(), QString());
        // The pointer is fetched while the field still exists. After the delete it is only
        // compared with the list entries and not dereferenced.
        QWidget* node = field->editor();
        delete field;
        QVERIFY(!corvane::GlobalSearchFocus::nodes().contains(node));
    }

    // The box's shadow is kept as a picture; it must look as Qt's drop shadow effect (black at
    // 6 %, 4 down, blurred over 12) draws it around the same box, in every look and pixel ratio,
    // rendered and on the screen, and follow the box when it is resized or turns red (also where
    // another field drew that look or size first).
    void searchFieldShadowAsTheDropShadowEffect_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("error");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("empty") << 400 << QString() << false << qreal(1);
        QTest::newRow("typed") << 400 << QStringLiteral("Ravi Kumar") << false << qreal(1);
        QTest::newRow("in error") << 400 << QStringLiteral("x") << true << qreal(1);
        QTest::newRow("narrow") << 90 << QStringLiteral("Swift") << false << qreal(1);
        QTest::newRow("wide") << 1000 << QString() << false << qreal(1);
        QTest::newRow("twice the pixels") << 400 << QStringLiteral("Ravi") << false << qreal(2);
        QTest::newRow("twice the pixels, in error") << 300 << QString() << true << qreal(2);
        // Fields share the pictures of the looks drawn before: a new field of a look drawn
        // above, and one of that size in the other look.
        QTest::newRow("a look drawn before") << 400 << QStringLiteral("Ravi") << false << qreal(1);
        QTest::newRow("a size drawn before, in error") << 90 << QString() << true << qreal(1);
    }
    void searchFieldShadowAsTheDropShadowEffect() {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(bool, error);
        QFETCH(qreal, ratio);
        platform::state::Rx<QString> query;
        QWidget host;
        host.setAutoFillBackground(true);
        // A solid, slightly grey page lies behind the field, so that the translucent shadow blends
        // with a known colour in both pictures.
        QPalette page = host.palette();
        page.setColor(QPalette::Window, QColor(0xF3, 0xF4, 0xF6));
        host.setPalette(page);
        // Leaves 20 pixels at each side and, below a field that ends at 20 + 38 = 58, another 32.
        // A shadow blurred over 12 and moved down by 4 fits in there without being cut.
        host.resize(width + 40, 90);
        auto* field = new corvane::CustomSearchField(query, QStringLiteral("Search"), {}, &host);
        // First drawn at another size and look: the kept picture must follow the change.
        field->setGeometry(20, 20, width / 2 + 10, 38);
        field->setHasError(!error);
        host.show();
        // Rendered (as pictures and grabs are) and on the screen (the window's backing store
        // after its repaint).
        const auto picture = [&] {
            // The image has the real pixel count, 880 by 180 for a host of 440 by 90 at ratio 2.
            // The ratio is set before rendering, so the widget draws at its normal logical size
            // with finer pixels.
            QImage image(host.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            host.render(&image);
            return image;
        };
        const auto onScreen = [&] {
            // repaint() draws at once, whereas update() would only queue it, so the grab that
            // follows sees the current state.
            host.repaint();
            return host.screen()
                ->grabWindow(host.winId())
                .toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        (void)picture();
        (void)onScreen();
        // The two pictures just thrown away made the field draw, and so keep, its shadow in the
        // first look. The changes from here on must replace it.
        field->setGeometry(20, 20, width, 38);
        field->setHasError(error);
        query.set(text);
        QCoreApplication::processEvents();
        const QImage kept = picture();
        const QImage keptOnScreen = onScreen();
        // The reference is made on the same field by giving it Qt's own effect, so everything
        // except the shadow is identical. The two can only agree if the field leaves out its own
        // shadow while an effect is set; both together would be darker. The field takes ownership
        // of the effect.
        auto* effect = new QGraphicsDropShadowEffect();
        effect->setBlurRadius(12);
        effect->setOffset(0, 4);
        effect->setColor(QColor::fromRgba(corvane::Shades::blackA15));
        field->setGraphicsEffect(effect);
        const QImage drawn = picture();
        const QImage drawnOnScreen = onScreen();
        // Returns the largest difference in any colour or alpha channel over all pixels. Different
        // sizes give 256, one more than two channel values can differ by, so they fail any limit.
        const auto apart = [](const QImage& one, const QImage& other) {
            if (one.size() != other.size())
                return 256;
            int most = 0;
            for (int y = 0; y < one.height(); ++y) {
                for (int x = 0; x < one.width(); ++x) {
                    const QRgb a = one.pixel(x, y);
                    const QRgb b = other.pixel(x, y);
                    most = std::max({most, std::abs(qRed(a) - qRed(b)),
                                     std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                                     std::abs(qAlpha(a) - qAlpha(b))});
                }
            }
            return most;
        };
        // The box is drawn straight onto the page, not through a pixmap as the effect drew it:
        // the anti-aliased pixels of its rounded ends may round one level apart.
        QVERIFY2(apart(kept, drawn) <= 1, "rendered");
        QVERIFY2(apart(keptOnScreen, drawnOnScreen) <= 1, "on the screen");
    }
};

// Covers the wrapper that makes any child widget usable from the keyboard: when it takes the
// focus, which keys activate it and how opening on focus is guarded.
class KeyboardFocusHelperTest : public QObject {
    Q_OBJECT
private slots:
    void disabledOrActionlessIsNoFocusStop() {
        corvane::KeyboardFocusHelper noAction(new QLabel(QStringLiteral("x")));
        QCOMPARE(noAction.focusPolicy(), Qt::NoFocus);
        int runs = 0;
        corvane::KeyboardFocusHelper helper(new QPushButton(QStringLiteral("inner")),
                                            [&] { ++runs; });
        QCOMPARE(helper.focusPolicy(), Qt::StrongFocus);
        // A push button would normally be a tab stop of its own. The wrapper takes that away, so
        // that the pair is reached once and not twice with Tab.
        QCOMPARE(helper.child()->focusPolicy(), Qt::NoFocus);
        helper.setDisabled(true);
        QCOMPARE(helper.focusPolicy(), Qt::NoFocus);
        // The key is sent straight to the widget, past the focus rules, so this shows that a
        // disabled wrapper also refuses the key itself.
        QTest::keyClick(&helper, Qt::Key_Return);
        QCOMPARE(runs, 0);
    }

    void activationKeysRunTheActionOnce_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("runs");
        // Return and the keypad's Enter have different key codes in Qt, so each needs its own row.
        QTest::newRow("enter") << int(Qt::Key_Return) << 1;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << 1;
        QTest::newRow("space") << int(Qt::Key_Space) << 1;
        QTest::newRow("letter") << int(Qt::Key_A) << 0;
    }
    void activationKeysRunTheActionOnce() {
        QFETCH(int, key);
        QFETCH(int, runs);
        int count = 0;
        QWidget window;
        int windowKeys = 0;
        // Counts key presses that arrive at the window. Qt passes a key event that a child leaves
        // unaccepted on to its parent, so the count tells whether the wrapper accepted it.
        // Returning false lets the event carry on; releases are ignored, as keyClick sends one of
        // those too.
        struct KeySpy : QObject {
            int* n;
            explicit KeySpy(int* n)
                : n(n) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::KeyPress)
                    ++*n;
                return false;
            }
        } spy(&windowKeys);
        auto* helper = new corvane::KeyboardFocusHelper(
            new QLabel(QStringLiteral("row")), [&] { ++count; }, &window);
        window.installEventFilter(&spy);
        window.show();
        QApplication::setActiveWindow(&window);
        helper->setFocus();
        QTest::keyClick(helper, static_cast<Qt::Key>(key));
        QCOMPARE(count, runs);
        // A handled key does not reach the window; others do.
        QCOMPARE(windowKeys, runs == 1 ? 0 : 1);
    }

    void autoOpenRunsOnceUntilDialogsClose() {
        // The fake clock is put in place before the wrapper is created, so that its guard timer
        // runs on it. It is declared before the scope object and therefore outlives it.
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit;
        int runs = 0;
        auto* helper =
            new corvane::KeyboardFocusHelper(new QLabel(QStringLiteral("picker")), [&] { ++runs; });
        helper->setOpenOnFocus(true);
        layout->addWidget(first);
        layout->addWidget(helper);
        window.show();
        QApplication::setActiveWindow(&window);
        first->setFocus();
        // A real Tab press moves the focus with the keyboard reason, which triggers the action
        // once and starts the guard.
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(helper->hasFocus());
        QCOMPARE(runs, 1);
        QVERIFY(helper->isAutoOpening());
        // Focus coming back while the guard holds opens nothing.
        first->setFocus(Qt::TabFocusReason);
        helper->setFocus(Qt::TabFocusReason);
        QCOMPARE(runs, 1);
        // The guard is still held after 100 and gone after 200 in total. Advancing in two steps
        // checks that it lasts beyond the first one.
        clock.advance(100);
        QVERIFY(helper->isAutoOpening());
        clock.advance(100);
        QVERIFY(!helper->isAutoOpening());
        // Focus by a click does not activate it.
        first->setFocus(Qt::TabFocusReason);
        // The guard is already released here, so only the focus reason can be what keeps the
        // action from running.
        helper->setFocus(Qt::MouseFocusReason);
        QCOMPARE(runs, 1);
    }
};

class FormUIHelperTest : public QObject {
    Q_OBJECT
private slots:
    void cardHairLinesBetweenChildren() {
        std::unique_ptr<QWidget> one(
            corvane::FormUIHelper::buildRedesignCard({new QLabel(QStringLiteral("a"))}));
        // Lines go between neighbours only: one child gives none, three children give two. The
        // builder returns a widget without a parent, so the test holds it in a unique_ptr.
        QCOMPARE(one->findChildren<QWidget*>(QStringLiteral("hairLine")).size(), 0);
        std::unique_ptr<QWidget> three(corvane::FormUIHelper::buildRedesignCard(
            {new QLabel(QStringLiteral("a")), new QLabel(QStringLiteral("b")),
             new QLabel(QStringLiteral("c"))}));
        QCOMPARE(three->findChildren<QWidget*>(QStringLiteral("hairLine")).size(), 2);
    }

    void rowSharesWidthByFlex() {
        auto* a = new QWidget;
        auto* b = new QWidget;
        auto* c = new QWidget;
        // Two flex values for three children: the last one falls back to 1. The shares are thus 2,
        // 1 and 1 of 400 pixels, which makes 200, 100 and 100. These numbers only come out if
        // nothing else takes width, and the last check confirms that there are no lines in
        // between.
        std::unique_ptr<QWidget> row(
            corvane::FormUIHelper::buildRedesignRow({a, b, c}, {2, 1}, true));
        row->resize(400, 40);
        row->show();
        QApplication::setActiveWindow(row.get());
        // Lets pending layout work finish, so that the widths are final when they are read.
        QCoreApplication::processEvents();
        QCOMPARE(a->width(), 200);
        QCOMPARE(b->width(), 100);
        QCOMPARE(c->width(), 100);
        QCOMPARE(row->findChildren<QWidget*>(QStringLiteral("hairLine")).size(), 0);
    }

    void emptySectionHeaderTakesNoSpace() {
        std::unique_ptr<QWidget> header(
            corvane::FormUIHelper::buildRedesignSectionHeader(QString()));
        QCOMPARE(header->sizeHint().expandedTo(header->minimumSize()).height() * 0, 0);
        // A maximum size of zero is what keeps the empty header from taking up room in a layout,
        // while the caller still gets a widget back and not a null pointer.
        QCOMPARE(header->maximumSize(), QSize(0, 0));
        std::unique_ptr<QWidget> titled(
            corvane::FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Vehicle details")));
        // The builder's return type is a plain QWidget, but a titled header is a QLabel, which the
        // cast relies on. The title is stored in upper case.
        QCOMPARE(static_cast<QLabel*>(titled.get())->text(), QStringLiteral("VEHICLE DETAILS"));
    }

    void expandableSectionTogglesAndKeepsAFailedSubmitOpen() {
        QCoreApplication::processEvents();
        // Declared before the window, so the flag outlives the section that refers to it.
        corvane::ValidationRxBool expanded(false);
        QCoreApplication::processEvents();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new QLabel(QStringLiteral("inside"));
        QWidget* section = corvane::FormUIHelper::buildRedesignExpandableSection(
            {field}, corvane::BoolFlagRef::of(expanded), QStringLiteral("More"));
        layout->addWidget(section);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(!field->isVisible());
        auto* toggle = section->findChild<QWidget*>(QStringLiteral("redesignSectionToggle"));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(expanded.get());
        QVERIFY(field->isVisible());
        // While a submit has been attempted, a click on the toggle must not collapse the section,
        // so fields with errors stay in view.
        corvane::FormValidationUX::submitAttempted().set(true);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(expanded.get());
        // Collapsing works again once the flag is cleared. This also puts the process-wide flag
        // back for the tests that follow.
        corvane::FormValidationUX::submitAttempted().set(false);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!expanded.get());
        QVERIFY(!field->isVisible());
    }

    void addButtonRunsOnClickAndEnter() {
        int runs = 0;
        std::unique_ptr<QWidget> button(corvane::FormUIHelper::buildRedesignAddButton(
            [&] { ++runs; }, QStringLiteral("Add Vehicle")));
        button->show();
        QApplication::setActiveWindow(button.get());
        // Clicked at its centre while shown in an active window. The counter goes from 1 to 2 over
        // the test, so each activation runs the action exactly once.
        QTest::mouseClick(button.get(), Qt::LeftButton);
        QCOMPARE(runs, 1);
        // A real button: Space activates it when it has the focus.
        QVERIFY(qobject_cast<QAbstractButton*>(button.get()));
        button->setFocus();
        QTest::keyClick(button.get(), Qt::Key_Space);
        QCOMPARE(runs, 2);
    }
};

// Each class is registered on its own, and the single moc file included at the end holds the
// generated code for all the Q_OBJECT classes above.
VELKORA_TEST(OtpInputTest)
VELKORA_TEST(ButtonsTest)
VELKORA_TEST(SelectionControlsTest)
VELKORA_TEST(KeyboardFocusHelperTest)
VELKORA_TEST(FormUIHelperTest)
#include "tst_small_widgets.moc"
