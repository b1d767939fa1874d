// Enter in a form presses the form's primary button: from which focused widget, with which key
// and in which state of the button the press happens, and when the key is left alone.
#include "support/test_registry.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/enter_key_submit.h"
#include "corvane/widget/normal_button.h"
#include "platform/state/rx.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

// Counts presses through the submit button's callback, so what is checked is the effect of a key
// and not the inner state of the installed helper.
class EnterKeySubmitTest : public QObject {
    Q_OBJECT

private slots:
    void pressesThePrimaryButton_data() {
        QTest::addColumn<QString>("focus");  // line, text, plain, remarks, form
        QTest::addColumn<int>("key");        // Qt::Key
        // Key and modifiers travel as plain ints, which need no metatype of their own, and are
        // cast back at the key click.
        QTest::addColumn<int>("modifiers");  // Qt::KeyboardModifiers
        QTest::addColumn<QString>("button"); // enabled, disabled, hidden, busy
        QTest::addColumn<int>("presses");
        const int none = Qt::NoModifier;
        QTest::newRow("Return in a line")
            << "line" << int(Qt::Key_Return) << none << "enabled" << 1;
        // The keypad's Enter arrives with KeypadModifier set, so that modifier has to be let
        // through while Shift and Ctrl stop the press.
        QTest::newRow("keypad Enter in a line")
            << "line" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "enabled" << 1;
        // Here the form itself has the focus, so the key needs no input widget to start from.
        QTest::newRow("Return on the form")
            << "form" << int(Qt::Key_Return) << none << "enabled" << 1;
        QTest::newRow("Shift+Return")
            << "line" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "enabled" << 0;
        QTest::newRow("Ctrl+Return")
            << "line" << int(Qt::Key_Return) << int(Qt::ControlModifier) << "enabled" << 0;
        QTest::newRow("a letter") << "line" << int(Qt::Key_A) << none << "enabled" << 0;
        QTest::newRow("line break in a text editor")
            << "text" << int(Qt::Key_Return) << none << "enabled" << 0;
        QTest::newRow("line break in a plain editor")
            << "plain" << int(Qt::Key_Return) << none << "enabled" << 0;
        // The multi-line field's inner editor is a QLineEdit, as in the first row, so the widget's
        // class alone cannot decide whether Enter submits.
        QTest::newRow("Return in a multi-line field")
            << "remarks" << int(Qt::Key_Return) << none << "enabled" << 0;
        // The next rows repeat the plain Return that works above and change only the button's
        // state, so a count of 0 can come only from that state.
        QTest::newRow("button off") << "line" << int(Qt::Key_Return) << none << "disabled" << 0;
        QTest::newRow("button hidden") << "line" << int(Qt::Key_Return) << none << "hidden" << 0;
        QTest::newRow("button busy") << "line" << int(Qt::Key_Return) << none << "busy" << 0;
    }
    void pressesThePrimaryButton() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, button);
        QFETCH(int, presses);
        int sent = 0;
        // Outlives the form's button, which reads it.
        platform::state::Rx<bool> busy(button == QLatin1String("busy"));
        QWidget form;
        auto* column = new QVBoxLayout(&form);
        auto* line = new QLineEdit;
        auto* text = new QTextEdit;
        auto* plain = new QPlainTextEdit;
        auto* remarks = new corvane::BorderTextField;
        remarks->setMultiline(true);
        auto* submit = new corvane::NormalButton(QStringLiteral("Submit"), [&sent] { ++sent; });
        submit->setIsLoading(&busy);
        for (QWidget* child : {static_cast<QWidget*>(line), static_cast<QWidget*>(text),
                               static_cast<QWidget*>(plain), static_cast<QWidget*>(remarks),
                               static_cast<QWidget*>(submit)})
            column->addWidget(child);
        corvane::EnterKeySubmit::install(&form, submit);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Set after install(), so the button's state has to be read when the key arrives; a state
        // remembered at installation would make the disabled and hidden rows fail.
        submit->setEnabled(button != QLatin1String("disabled"));
        submit->setVisible(button != QLatin1String("hidden"));
        // Stays the target for "form", the one focus name without a branch below.
        QWidget* target = &form;
        if (focus == QLatin1String("line"))
            target = line;
        else if (focus == QLatin1String("text"))
            target = text;
        else if (focus == QLatin1String("plain"))
            target = plain;
        else if (focus == QLatin1String("remarks"))
            target = remarks->findChild<QLineEdit*>();
        // findChild() gives null when nothing matches, and the test should stop here instead of
        // sending a key to a null widget.
        QVERIFY(target != nullptr);
        form.activateWindow();
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // keyClick() delivers the key synchronously, so the count is already final.
        QCOMPARE(sent, presses);
        // The key left alone goes on as before: the editors keep their line break.
        if (focus == QLatin1String("text"))
            QCOMPARE(text->toPlainText(), u"\n"_qs);
        // The document was empty, so exactly one line break proves that the key reached the editor
        // once and was not swallowed.
        if (focus == QLatin1String("plain"))
            QCOMPARE(plain->toPlainText(), u"\n"_qs);
    }

    // Held keys send once: the repeats of a held Enter press nothing more.
    void aHeldEnterSendsOnce() {
        int sent = 0;
        QWidget form;
        auto* column = new QVBoxLayout(&form);
        auto* line = new QLineEdit;
        auto* submit = new corvane::NormalButton(QStringLiteral("Submit"), [&sent] { ++sent; });
        column->addWidget(line);
        column->addWidget(submit);
        corvane::EnterKeySubmit::install(&form, submit);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        line->setFocus();
        // Sends a press with no release, which is how a key being held down begins.
        QTest::sendKeyEvent(QTest::KeyAction::Press, line, Qt::Key_Return, '\r', Qt::NoModifier);
        for (int i = 0; i < 3; ++i) {
            // Built by hand because the QTest key calls have no argument for auto-repeat; the
            // final true sets it. Without that flag these would be three separate presses.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_qs, true);
            // sendEvent() runs at once and does not take ownership, so an event on the stack is
            // fine here.
            QApplication::sendEvent(line, &repeat);
        }
        // One real press plus three repeats would give 4 if the auto-repeat flag were ignored.
        QCOMPARE(sent, 1);
    }
};

VELKORA_TEST(EnterKeySubmitTest)
#include "tst_enter_key_submit.moc"
