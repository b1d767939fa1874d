// The sign-in screens used with the keyboard and the mouse as on a desktop: the first field has
// the focus when a screen opens, a click on the code boxes lets the user type the code, Enter
// runs the form's main action, and the number's errors wait until the field is left.
#include "sign_in_app.h"
#include "sign_in_bodies.h"

#include "corvane/core/constants.h"
#include "corvane/screens/register/email.h"
#include "corvane/screens/register/email_controller.h"
#include "corvane/screens/register/email_otp.h"
#include "corvane/screens/register/email_otp_controller.h"
#include "corvane/screens/register/login.h"
#include "corvane/screens/register/login_controller.h"
#include "corvane/screens/register/login_otp.h"
#include "corvane/screens/register/login_otp_controller.h"
#include "corvane/screens/register/otp_code_controller.h"
#include "corvane/screens/register/otp_code_panel.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/formatted_line_edit.h"
#include "platform/services/preferences.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <boost/json.hpp>

using corvane::Constants;
using corvane::CustomOtpInput;
using corvane::Email;
using corvane::EmailOtp;
using corvane::Login;
using corvane::LoginOtp;
using corvane::OtpCodeController;
using corvane::OtpCodePanel;
using signintest::q;
using signintest::SignInApp;
using signintest::textOf;
using testsupport::FakeAnswer;

namespace {

// Names the page a data row opens; open() turns it into routes.
enum class Screen { Login, Email, PhoneCode, EmailCode };

} // namespace

Q_DECLARE_METATYPE(Screen)

class SignInKeyboardTest : public QObject {
    Q_OBJECT
private:
    // Built anew for each data row, so requests, toasts and preferences of one row do not reach
    // the next.
    std::unique_ptr<SignInApp> app;

    // Opens a screen as the app does (code screens on top of the step that sends the code)
    // and lets it be shown.
    QWidget* open(Screen screen) {
        switch (screen) {
        case Screen::Login:
            app->navigator.replaceAllNamed(QStringLiteral("/login"));
            break;
        case Screen::Email:
            app->navigator.replaceAllNamed(QStringLiteral("/garageemail"));
            break;
        case Screen::PhoneCode:
            // The number screen goes underneath first, because changing the number from the code
            // screen has to lead back to it.
            app->navigator.replaceAllNamed(QStringLiteral("/login"));
            app->navigator.push(
                [](const platform::nav::RouteSettings&) -> QWidget* {
                    // The first argument is the same 42 that init() stores under
                    // Constants::kUserId.
                    return new LoginOtp(QStringLiteral("42"), QStringLiteral("+91"),
                                        QStringLiteral("9876543210"));
                },
                LoginOtp::routeName);
            break;
        case Screen::EmailCode:
            app->navigator.replaceAllNamed(QStringLiteral("/garageemail"));
            app->navigator.push(
                [](const platform::nav::RouteSettings&) -> QWidget* {
                    return new EmailOtp(QStringLiteral("Ravi"), QStringLiteral("ravi@garage.in"));
                },
                EmailOtp::routeName);
            break;
        }
        SignInApp::settle();
        // The page comes back as a plain QWidget, and the tests narrow it with qobject_cast. It is
        // read after settle(), when the navigation has had its turn.
        return app->navigator.currentPage();
    }

    // Gives null for the number and e-mail screens, which have no code panel. Tests that use the
    // result unchecked open a code screen first.
    static OtpCodePanel* panelOf(QWidget* page) {
        if (auto* phone = qobject_cast<LoginOtp*>(page))
            return phone->panel();
        if (auto* email = qobject_cast<EmailOtp*>(page))
            return email->panel();
        return nullptr;
    }

    // Returns the shared base class, so one test body can watch isLoading and otpError on either
    // code screen.
    static OtpCodeController* codeControllerOf(QWidget* page) {
        if (auto* phone = qobject_cast<LoginOtp*>(page))
            return phone->controller();
        if (auto* email = qobject_cast<EmailOtp*>(page))
            return email->controller();
        return nullptr;
    }

    // Keys go where the keyboard focus is, as a user's typing does.
    static void type(const QString& text) {
        // The widget is looked up once, so the whole text goes to it even if the focus moves part
        // way. A failed QVERIFY here ends this helper but not the test that called it.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        QTest::keyClicks(focused, text);
    }
    static void pressEnter() {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        // This is the main Enter key; the one on the number pad is a different key, Qt::Key_Enter.
        QTest::keyClick(focused, Qt::Key_Return);
    }

private slots:
    void init() {
        app = std::make_unique<SignInApp>();
        app->fakes.preferences->setInt(Constants::kUserId, 42);
        // Qt reports no focus widget until a window of the application is active, so without this
        // wait the focus checks and type() would depend on timing.
        QVERIFY(QTest::qWaitForWindowActive(&app->window));
    }
    void cleanup() { app.reset(); }

    void firstFieldHasTheFocusWhenTheScreenOpens_data() {
        QTest::addColumn<Screen>("screen");
        QTest::newRow("mobile number") << Screen::Login;
        QTest::newRow("name and e-mail") << Screen::Email;
        QTest::newRow("phone code") << Screen::PhoneCode;
        QTest::newRow("e-mail code") << Screen::EmailCode;
    }
    void firstFieldHasTheFocusWhenTheScreenOpens() {
        QFETCH(Screen, screen);
        QWidget* page = open(screen);
        QWidget* expected = nullptr;
        // The number and e-mail screens are told apart by type, and both code screens fall through
        // to panelOf().
        if (auto* login = qobject_cast<Login*>(page))
            expected = login->mobileField()->editor();
        else if (auto* email = qobject_cast<Email*>(page))
            expected = email->usernameField()->editor();
        else if (OtpCodePanel* panel = panelOf(page))
            expected = panel->codeInput()->editor();
        // A page of an unexpected type leaves this null. If nothing had the focus either, the
        // comparison below would match null with null and pass.
        QVERIFY(expected != nullptr);
        QCOMPARE(QApplication::focusWidget(), expected);
    }

    void numberScreenGetsTheFocusBackFromTheCodeScreen() {
        QWidget* code = open(Screen::PhoneCode);
        // Sends the label's signal directly, as activating the link would, so the test need not
        // know where the link is drawn.
        emit panelOf(code)->changeLink()->linkActivated(QStringLiteral("link"));
        SignInApp::settle();
        Login* login = app->page<Login>();
        QVERIFY(login != nullptr);
        // The page found here is the one open() put below the code screen, and its field must have
        // the focus again without a click.
        QCOMPARE(QApplication::focusWidget(), login->mobileField()->editor());
    }

    void clickOnACodeBoxThenTypingVerifiesOnce_data() {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<int>("box");
        // Boxes count from 0, so 0 and 3 are the two ends of a four digit code.
        QTest::newRow("phone code, first box") << Screen::PhoneCode << "/api/verifyphone" << 0;
        QTest::newRow("phone code, last box") << Screen::PhoneCode << "/api/verifyphone" << 3;
        QTest::newRow("e-mail code") << Screen::EmailCode << "/api/verifyemail" << 1;
    }
    void clickOnACodeBoxThenTypingVerifiesOnce() {
        QFETCH(Screen, screen);
        QFETCH(QString, endpoint);
        QFETCH(int, box);
        app->server.setAnswer(endpoint, FakeAnswer::json(q("{'status':0,'message':'Wrong'}")));
        QWidget* page = open(screen);
        CustomOtpInput* input = panelOf(page)->codeInput();
        // The focus is elsewhere when the user reaches for the mouse.
        input->editor()->clearFocus();
        // The screen opens with the focus in this very editor, so unless it is cleared first the
        // check after the click would prove nothing.
        QVERIFY(!input->editor()->hasFocus());

        // The click goes to the input widget, not to its editor, at a point in the widget's own
        // coordinates. The widget has to pass the focus on to the editor.
        QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, input->boxRect(box).center());
        QVERIFY(input->editor()->hasFocus());
        // No Enter follows: the fourth digit alone must start the check.
        type(QStringLiteral("1234"));

        OtpCodeController* controller = codeControllerOf(page);
        QVERIFY(app->server.waitForRequestsTo(endpoint, 1));
        QVERIFY(app->waitFor(controller->isLoading, false));
        // The first request has been answered by now. One more round of events gives a second,
        // unwanted request the chance to show up before the count is taken.
        SignInApp::settle();
        const auto requests = app->server.requestsTo(endpoint);
        QCOMPARE(requests.size(), 1);
        // The code arrives whole and in order whichever box was clicked; a click on the last box
        // does not make typing start at the fourth digit.
        QCOMPARE(textOf(requests.first().json(), "otp"), QStringLiteral("1234"));
        QCOMPARE(app->toastText(), QStringLiteral("Wrong"));
    }

    void clickBesideTheBoxesTakesTheFocus() {
        QWidget* page = open(Screen::PhoneCode);
        CustomOtpInput* input = panelOf(page)->codeInput();
        QVERIFY(input->editor()->hasFocus());
        auto* title = page->findChild<QLabel*>(QStringLiteral("signInTitle"));
        QVERIFY(title != nullptr);
        // A QLabel takes no focus from a click by default, so the editor loses it only if
        // something beyond the label deals with the press.
        QTest::mouseClick(title, Qt::LeftButton);
        QVERIFY(!input->editor()->hasFocus());
    }

    void enterRunsTheMainAction_data() {
        QTest::addColumn<Screen>("screen");
        QTest::newRow("send the number") << Screen::Login;
        QTest::newRow("send the e-mail") << Screen::Email;
        QTest::newRow("check the phone code") << Screen::PhoneCode;
        QTest::newRow("check the e-mail code") << Screen::EmailCode;
    }
    void enterRunsTheMainAction() {
        QFETCH(Screen, screen);
        // Both steps answer with a refusal, as the test is about the request that Enter sends and
        // not about moving on.
        app->server.setAnswer("/api/step1", FakeAnswer::json(q("{'status':0,'message':'No'}")));
        app->server.setAnswer("/api/step2", FakeAnswer::json(q("{'status':0,'message':'No'}")));
        QWidget* page = open(screen);
        switch (screen) {
        case Screen::Login:
            type(QStringLiteral("9876543210"));
            pressEnter();
            QVERIFY(app->server.waitForRequestsTo("/api/step1", 1));
            QCOMPARE(textOf(app->server.requestsTo("/api/step1").first().json(), "phoneno"),
                     QStringLiteral("9876543210"));
            break;
        case Screen::Email: {
            auto* email = qobject_cast<Email*>(page);
            // The screen can still be loading after open(), so typing waits until that has ended.
            QVERIFY(app->waitFor(email->controller()->isLoading, false));
            type(QStringLiteral("Ravi"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // type() follows the focus, so this makes sure that Tab has reached the second field
            // before the address is typed.
            QCOMPARE(QApplication::focusWidget(), email->emailField()->editor());
            type(QStringLiteral("ravi@garage.in"));
            pressEnter();
            QVERIFY(app->server.waitForRequestsTo("/api/step2", 1));
            QCOMPARE(textOf(app->server.requestsTo("/api/step2").first().json(), "email"),
                     QStringLiteral("ravi@garage.in"));
            break;
        }
        case Screen::PhoneCode:
        case Screen::EmailCode: {
            // Three digits do not start the check by themselves: Enter does, and refuses them.
            type(QStringLiteral("123"));
            pressEnter();
            OtpCodeController* controller = codeControllerOf(page);
            // The refusal is awaited on the controller's error flag, since no request exists to
            // wait for.
            QVERIFY(app->waitUntil([controller] { return controller->otpError.get(); }));
            QCOMPARE(panelOf(page)->feedbackLabel()->text(),
                     QStringLiteral("Please enter a valid OTP"));
            // Both endpoints are checked whichever screen is open: a code that is too short must
            // be stopped before it reaches the server.
            QCOMPARE(app->server.requestsTo("/api/verifyphone").size(), 0);
            QCOMPARE(app->server.requestsTo("/api/verifyemail").size(), 0);
            break;
        }
        }
    }

    void numberErrorsWaitUntilTheFieldIsLeft() {
        auto* login = qobject_cast<Login*>(open(Screen::Login));
        QVERIFY(login != nullptr);
        corvane::LoginController* controller = login->controller();

        // Typing shows no error: the line under the field does not appear at the first digit.
        type(QStringLiteral("58765"));
        // No error and not valid hold at the same time: the controller knows that five digits are
        // not enough but does not say so yet.
        QVERIFY(!controller->mobileError.get());
        QVERIFY(!controller->mobileValid.get());
        QVERIFY(login->errorLabel()->isHidden());
        QVERIFY(!login->mobileField()->hasError());

        // Leaving the field tells what is wrong.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!login->mobileField()->editor()->hasFocus());
        QVERIFY(controller->mobileError.get());
        // isVisibleTo() asks whether the label would show if the page did, so the answer does not
        // depend on the windows above it.
        QVERIFY(login->errorLabel()->isVisibleTo(login));
        QCOMPARE(login->errorLabel()->text(),
                 QStringLiteral("Mobile number must be 10 digits for India"));

        // Once shown, the error follows the typing, and goes when the number is right.
        login->mobileField()->editor()->setFocus();
        type(QStringLiteral("43210"));
        // 58765 and 43210 make 5876543210. The length is now right, so the message changes from
        // the digit count to the format.
        QCOMPARE(login->errorLabel()->text(),
                 QStringLiteral("Invalid mobile number format for India"));
        login->mobileField()->editor()->clear();
        // The field and its controller are both emptied, so that the next ten digits are the whole
        // number and not the tail of the old one.
        controller->mobileController.clear();
        type(QStringLiteral("9876543210"));
        // 9876543210 differs from the refused number in its first digit alone, and that is enough
        // to clear the error while the field still has the focus.
        QVERIFY(!controller->mobileError.get());
        QVERIFY(controller->mobileValid.get());
        QVERIFY(login->errorLabel()->isHidden());
    }

    void leavingAnEmptyNumberFieldShowsNoError() {
        auto* login = qobject_cast<Login*>(open(Screen::Login));
        // Tab leaves the field just as in the test above, but with nothing typed: an empty field
        // is not reported as a wrong number.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!login->controller()->mobileError.get());
        QVERIFY(login->errorLabel()->isHidden());
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output is included below, after the full class
// definition.
VELKORA_TEST(SignInKeyboardTest)
#include "tst_sign_in_keyboard.moc"
