/*
 * Drives a speech-enabled text field inside a real, shown window and checks its text, hint, focus,
 * colours and change reports. Clicks and key presses go in through QTest, while recognised words
 * come from a fake speech service that the test feeds by hand. The microphone button toggles
 * listening: partial words appear as the hint, and a final result goes through the field into the
 * controller and out through the change callback. The fake services and the submit-attempted flag
 * are shared state, so both are set up again before a test runs.
 */
#include "support/test_registry.h"

#include "suggest_fixture.h"

#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/field_look.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/microphone_button.h"
#include "corvane/widget/speech_text_field.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/services/unavailable_speech_to_text.h"

#include <QToolButton>

using corvane::SpeechTextField;
using corvane::TextEditingController;
using suggesttest::settle;

namespace {

// A shown window with a speech field over a plain line edit.
struct SpeechHost {
    QWidget window;
    TextEditingController controller;
    // Both widgets are children of the window, which deletes them; these pointers are not owners.
    SpeechTextField* field;
    QLineEdit* other;
    // Texts reported by the field's change callback, in order. Setting the controller's text from
    // code adds nothing here, as secondPressStops() checks.
    QStringList changes;

    explicit SpeechHost(const QString& text = {}) {
        // The text goes in before the field is attached, so the field sees it as pre-filled and
        // not as a user edit. colours() and validOnlyAfterAnEdit() depend on that difference.
        controller.setText(text);
        window.resize(420, 300);
        auto* column = new QVBoxLayout(&window);
        field = new SpeechTextField(&window);
        field->setController(&controller);
        field->setHint(QStringLiteral("Search services"));
        field->setOnChanged([this](const QString& t) { changes << t; });
        other = new QLineEdit(&window);
        other->setAccessibleName(QStringLiteral("Other"));
        column->addWidget(field);
        column->addWidget(other);
        column->addStretch(1);
        window.show();
        // Qt gives keyboard focus only to widgets in the active window, so the hasFocus() checks
        // need this.
        QApplication::setActiveWindow(&window);
        settle();
    }
    // Starts listening when the field is idle and stops it when the field is listening.
    void clickMicrophone() {
        QTest::mouseClick(field->microphone(), Qt::LeftButton);
        settle();
    }
};

} // namespace

// Qt Test runs the private slots as tests, calls init() before each test and data row, and takes
// the rows from the slot with the same name plus _data.
class SpeechTextFieldTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;

private slots:
    void init() {
        // Fresh fakes let tests compare listen, stop and cancel counts with exactly 1, whatever
        // ran before.
        fakes = platform::services::Services::installFakes();
        // The flag is reached through a static accessor and outlives a test; colours() sets it
        // without restoring it.
        corvane::FormValidationUX::submitAttempted().set(false);
    }

    // Idle, listening, partial words as the hint, a final result into the text.
    void dictationCycle() {
        SpeechHost host;
        QVERIFY(host.field->microphone()->isVisible());
        QVERIFY(!host.field->clearButton()->isVisible());
        QCOMPARE(host.field->shownHint(), QStringLiteral("Search services"));

        host.clickMicrophone();
        QVERIFY(host.field->isListening());
        QVERIFY(host.field->microphone()->isListening());
        QCOMPARE(host.field->editor()->placeholderText(), QStringLiteral("Listening..."));
        QCOMPARE(fakes.speechToText->listenCount(), 1);

        QVERIFY(fakes.speechToText->deliver(QStringLiteral("brake"), false));
        QCOMPARE(host.field->editor()->placeholderText(), QStringLiteral("Brake"));
        QVERIFY(host.controller.text().isEmpty()); // partial words only as the hint

        // The final words are changed on the way in: "oil change" is expected as "Oil Service",
        // with one word replaced and both capitalised.
        QVERIFY(fakes.speechToText->deliver(QStringLiteral("oil change"), true));
        QVERIFY(!host.field->isListening());
        QCOMPARE(host.controller.text(), QStringLiteral("Oil Service"));
        // The selection base is expected at -1, not at the end of the new text, which would be 11.
        QCOMPARE(host.controller.value().selectionBase, -1);
        QCOMPARE(host.changes, QStringList{"Oil Service"});
        settle();
        QVERIFY(host.field->editor()->hasFocus());
        QCOMPARE(host.field->shownHint(), QStringLiteral("Search services"));
        QVERIFY(!host.field->microphone()->isVisible()); // the text is there now
        // Checked again after events have run, so that regaining focus and restoring the hint do
        // not report the same text twice.
        QCOMPARE(host.changes.size(), 1);
    }

    // Dictated words pass through the field's formatters, partial and final alike.
    void inquiryFormatter() {
        SpeechHost host;
        host.field->setInputFormatters(
            {std::make_shared<corvane::AllCapsForInquiryWithSpaceInputFormatter>()});
        host.clickMicrophone();
        fakes.speechToText->deliver(QStringLiteral("wheel"), false);
        QCOMPARE(host.field->partialText(), QStringLiteral("WHEEL"));
        fakes.speechToText->deliver(QStringLiteral("oil change"), true);
        // The word replacement still applies with a formatter set, and the formatter decides the
        // case: "OIL SERVICE" here, against "Oil Service" in dictationCycle().
        QCOMPARE(host.controller.text(), QStringLiteral("OIL SERVICE"));
        QCOMPARE(host.changes, QStringList{"OIL SERVICE"});
    }

    // A second press stops listening and leaves the text as it was.
    void secondPressStops() {
        SpeechHost host;
        host.clickMicrophone();
        // Text normally hides the microphone. Setting it during listening shows that the button
        // stays, since the user still needs it to stop.
        host.controller.setText(QStringLiteral("kept"));
        QVERIFY(host.field->microphone()->isVisible()); // shown while listening
        host.clickMicrophone();
        QVERIFY(!host.field->isListening());
        QCOMPARE(fakes.speechToText->stopCount(), 1);
        QCOMPARE(host.controller.text(), QStringLiteral("kept"));
        QVERIFY(!host.field->microphone()->isVisible());
        QVERIFY(host.changes.isEmpty());
    }

    // When nothing can listen the field goes back to idle at once and keeps its text.
    void cannotListen_data() {
        QTest::addColumn<int>("why");
        QTest::newRow("desktop: no recognition") << 0;
        QTest::newRow("microphone refused") << 1;
        QTest::newRow("already listening") << 2;
    }
    void cannotListen() {
        QFETCH(int, why);
        if (why == 0) {
            // Lasts for this row only, because init() installs the fakes again before the next
            // one.
            platform::services::Services::instance().setSpeechToText(
                std::make_shared<platform::services::UnavailableSpeechToText>());
        } else if (why == 1) {
            fakes.speechToText->setPermissionGranted(false);
        }
        SpeechHost host;
        if (why == 2) {
            // The first host holds the recogniser, so the second host's click is refused. The row
            // returns inside this block because leaving it destroys the first host, which would
            // end the state being tested.
            SpeechHost first;
            first.clickMicrophone();
            QVERIFY(first.field->isListening());
            host.clickMicrophone();
            QVERIFY(!host.field->isListening());
            QCOMPARE(host.field->shownHint(), QStringLiteral("Search services"));
            return;
        }
        host.controller.setText(QString());
        host.clickMicrophone();
        QVERIFY(!host.field->isListening());
        QVERIFY(!host.field->microphone()->isListening());
        QCOMPARE(host.field->editor()->placeholderText(), QStringLiteral("Search services"));
        QVERIFY(host.changes.isEmpty());
    }

    // Error look: with the error flag, typed or empty text shows it at once; untouched
    // pre-filled text only after a failed submit. Valid only after an edit.
    void colours_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("submitFailed");
        // The expected errorState(); the other columns are the conditions that lead to it.
        QTest::addColumn<bool>("error");
        QTest::newRow("pre-filled, untouched") << "Wash" << false << false << false;
        QTest::newRow("pre-filled, failed submit") << "Wash" << false << true << true;
        QTest::newRow("typed") << "Wash" << true << false << true;
        QTest::newRow("empty") << "" << false << false << true;
    }
    void colours() {
        QFETCH(QString, text);
        QFETCH(bool, typed);
        QFETCH(bool, submitFailed);
        QFETCH(bool, error);
        SpeechHost host(text);
        host.field->setFormStyle(true);
        host.field->setLabel(QStringLiteral("Inquiry"));
        host.field->setIsError(true);
        if (typed) {
            host.field->editor()->setFocus();
            // One real key press marks the field as edited, which is enough to show the error
            // without a submit.
            QTest::keyClick(host.field->editor(), Qt::Key_S);
            host.other->setFocus();
            settle();
        }
        // A focused field can use the primary colour as its accent, so focus must be elsewhere
        // before the idle colours are compared.
        host.other->setFocus();
        // Set after the field exists and has its error flag, so the field has to take account of a
        // later change to the shared flag.
        corvane::FormValidationUX::submitAttempted().set(submitFailed);
        QCOMPARE(host.field->errorState(), error);
        QCOMPARE(host.field->accentColor(),
                 error ? corvane::field_look::errorColor() : corvane::field_look::idleLabel());
        QCOMPARE(host.field->fillColor(),
                 error ? corvane::field_look::errorFill() : corvane::ThemeColors::fieldFill());
        QCOMPARE(host.field->outlineColor(),
                 error ? corvane::field_look::errorColor() : QColor(0xE4, 0xE4, 0xE4));
    }

    void validOnlyAfterAnEdit() {
        SpeechHost host(QStringLiteral("Wash"));
        host.field->setIsValid(true);
        // The valid flag alone does not show: pre-filled text must be edited first.
        QVERIFY(!host.field->validState());
        host.field->editor()->setFocus();
        settle();
        // Focus without an edit gives the primary accent. After the key press below the field is
        // still focused, yet the valid colour wins.
        QCOMPARE(host.field->accentColor(), corvane::AppColors::primaryColor);
        QTest::keyClick(host.field->editor(), Qt::Key_X);
        QVERIFY(host.field->validState());
        QCOMPARE(host.field->accentColor(), corvane::field_look::validColor());
        QCOMPARE(host.field->hintColor(),
                 corvane::field_look::withOpacity(corvane::field_look::validColor(), 0.6));
    }

    // The clear button and the microphone follow the text; clearing reports "".
    void clearAndMicrophoneFollowTheText() {
        SpeechHost host;
        host.field->editor()->setFocus();
        QTest::keyClick(host.field->editor(), Qt::Key_A);
        QCOMPARE(host.changes, QStringList{"a"});
        QVERIFY(host.field->clearButton()->isVisible());
        QVERIFY(!host.field->microphone()->isVisible());
        QTest::mouseClick(host.field->clearButton(), Qt::LeftButton);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(host.changes, (QStringList{"a", ""}));
        QVERIFY(host.controller.text().isEmpty());
        QVERIFY(!host.field->clearButton()->isVisible());
        QVERIFY(host.field->microphone()->isVisible());
        // Clearing does not undo the edit: the field is empty again but still counts as touched.
        QVERIFY(host.field->hasUserEdited());
    }

    void scopeChip_data() {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("reads");
        // The value that one click on the chip reports, which is the scope to switch to and not
        // the current one.
        QTest::addColumn<QString>("reports");
        QTest::newRow("your") << "your"
                              << "Your"
                              << "all";
        QTest::newRow("all") << "all"
                             << "All"
                             << "your";
        // An unknown scope reads as "All" but is not treated as "all": a click reports "all",
        // where a real "all" would report "your".
        QTest::newRow("other") << "mine"
                               << "All"
                               << "all";
    }
    void scopeChip() {
        QFETCH(QString, scope);
        QFETCH(QString, reads);
        QFETCH(QString, reports);
        SpeechHost host;
        QStringList reported;
        host.field->setShowScopeChip(true);
        host.field->setScopeValue(scope);
        host.field->setOnScopeChanged([&reported](const QString& s) { reported << s; });
        settle();
        QVERIFY(host.field->scopeChip()->isVisible());
        QCOMPARE(host.field->scopeChip()->text(), reads);
        QTest::mouseClick(host.field->scopeChip(), Qt::LeftButton);
        QCOMPARE(reported, QStringList{reports});
        QCOMPARE(host.field->scopeChip()->text(), reads); // the caller owns the value
    }

    // Dictation keeps the keyboard in the field; the field's own microphone may take it.
    void focusComesBackWhileDictating() {
        SpeechHost host;
        host.field->editor()->setFocus();
        host.clickMicrophone();
        host.other->setFocus(Qt::MouseFocusReason);
        // The other field does get the focus at first; the dictating field takes it back only once
        // events are processed.
        QVERIFY(host.other->hasFocus());
        settle();
        QVERIFY(host.field->editor()->hasFocus());

        host.field->microphone()->setFocus(Qt::TabFocusReason);
        settle();
        QVERIFY(host.field->microphone()->hasFocus());
        // Space on the focused microphone works like a click, so it ends the dictation.
        QTest::keyClick(host.field->microphone(), Qt::Key_Space);
        settle();
        QVERIFY(!host.field->isListening());
    }

    void requestFocus() {
        SpeechHost host;
        host.other->setFocus();
        host.field->requestFocus();
        QVERIFY(host.field->editor()->hasFocus());
        // True without any setter having been called, so this is the default.
        QVERIFY(host.field->focusesOnError());
        host.field->setIsError(true);
        QVERIFY(host.field->isError());
    }

    // The field's helper cancels recognition when the field goes; the controller stays.
    void disposal() {
        // Declared outside the block so that it outlives the field and its text can be read
        // afterwards.
        TextEditingController controller(QStringLiteral("keep"));
        {
            SpeechHost host;
            host.field->setController(&controller);
            host.clickMicrophone();
        }
        QCOMPARE(fakes.speechToText->cancelCount(), 1);
        QVERIFY(!fakes.speechToText->isListening());
        QCOMPARE(controller.text(), QStringLiteral("keep"));
    }
};

// Q_OBJECT is used in a .cpp file here, so the generated moc file has to be included after the
// class to supply its meta-object code.
VELKORA_TEST(SpeechTextFieldTest)
#include "tst_speech_text_field.moc"
