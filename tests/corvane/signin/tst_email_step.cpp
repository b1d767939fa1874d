// The e-mail road of sign-up against the API double: the registration step fetched when the
// screen opens, the name and address checks, "step2", then "verifyemail" and "step2_resendotp"
// on the code screen, which always ends on the business type selection.
#include "sign_in_app.h"
#include "sign_in_bodies.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/screens/register/email.h"
#include "corvane/screens/register/email_controller.h"
#include "corvane/screens/register/email_otp.h"
#include "corvane/screens/register/email_otp_controller.h"
#include "corvane/screens/register/otp_code_panel.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/normal_button.h"
#include "platform/services/preferences.h"
#include "platform/state/registry.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTest>

#include <boost/json.hpp>

using corvane::Constants;
using corvane::Email;
using corvane::EmailController;
using corvane::EmailOtp;
using corvane::EmailOtpController;
using signintest::q;
using signintest::SignInApp;
using signintest::textOf;
using signintest::valueOf;
using testsupport::FakeAnswer;

// Drives the e-mail step and its code screen against a fake server and checks what a user or the
// next screen would notice: the requests sent, the toast, the route stack and the stored
// preferences. A test sets the server's answer first, then opens a screen through openEmail() or
// openCodeScreen(), then runs the controller's coroutine to its end with runTask(). Answers marked
// heldBack() stay on the server until they are released, which lets a test look at the busy state
// in between. The slots ending in _data feed rows to the slot of the same name, and init() builds
// a fresh app with user id 42 before each row.
class EmailStepTest : public QObject {
    Q_OBJECT
private:
    // Built in init() and dropped in cleanup(), so the raw screen and controller pointers the
    // helpers hand out are for use within one test run and must not be kept in members.
    std::unique_ptr<SignInApp> app;

    platform::services::Preferences& prefs() { return *app->fakes.preferences; }

    // Opens the screen by its route and fills the fields through the controller. The defaults pass
    // both field checks, so a test that is not about validation gets straight to the request. When
    // the page is not found, the null pointer is returned and nothing is filled.
    Email* openEmail(const QString& name = QStringLiteral("Ravi Patel"),
                     const QString& address = QStringLiteral("ravi@garage.in")) {
        app->navigator.replaceAllNamed(QStringLiteral("/garageemail"));
        Email* screen = app->page<Email>();
        // isLoading is raised by the opening fetch and by sending alike. Were the fetch still
        // running here, a following sendOtpEmail() would meet a busy controller, and a later check
        // of isLoading could not tell which of the two it saw.
        if (screen != nullptr) {
            // The step fetch of the screen's start is over before the test goes on.
            app->waitFor(screen->controller()->isLoading, false);
            screen->controller()->usernameController.setText(name);
            screen->controller()->emailController.setText(address);
        }
        return screen;
    }

    // Puts the code screen over the e-mail step without a "step2" request, so the tests of the
    // code screen do not depend on sending. The default name and address carry blanks at both ends
    // on purpose: they show whether the later requests and the stored values keep the text as it
    // was handed over.
    EmailOtp* openCodeScreen(const QString& name = QStringLiteral(" Ravi "),
                             const QString& address = QStringLiteral(" ravi@garage.in ")) {
        app->navigator.replaceAllNamed(QStringLiteral("/garageemail"));
        // The route name is given along with the builder because the tests compare the stack by
        // names; a refused code must leave "/garageemail" with EmailOtp::routeName above it.
        app->navigator.push(
            [name, address](const platform::nav::RouteSettings&) -> QWidget* {
                return new EmailOtp(name, address);
            },
            EmailOtp::routeName);
        return app->page<EmailOtp>();
    }

    // Fills in a code and runs one check to its end. The code is no argument of verifyEmailOtp():
    // the controller takes it from otpController, so it has to be in the field before the call.
    void verify(EmailOtp* screen, const QString& code = QStringLiteral("4321")) {
        EmailOtpController* controller = screen->controller();
        {
            // Four characters in the field start a check by themselves, as
            // fourthCharacterVerifiesOnce() shows. With the signals blocked, the explicit call
            // below is the one request the tests count. The inner scope ends the blocking before
            // the check runs, so changes the controller makes later are signalled again.
            const QSignalBlocker blocker(&controller->otpController);
            controller->otpController.setText(code);
        }
        // A successful check replaces the whole stack with "/selection", which takes the code
        // screen away while the coroutine may still be running. This shared pointer keeps the
        // controller alive until runTask() is done.
        const std::shared_ptr<EmailOtpController> keep =
            platform::state::Registry::instance().find<EmailOtpController>();
        testsupport::runTask(keep->verifyEmailOtp(screen, screen->username(), screen->email()));
    }

private slots:
    // Qt Test calls this before every test function and again for every data row, so no row sees
    // preferences, answers or routes of the one before. The id has to be stored before a screen
    // opens, as the requests read it from the preferences.
    void init() {
        app = std::make_unique<SignInApp>();
        prefs().setInt(Constants::kUserId, 42);
    }
    // Also runs after a failed check, so a test that stops halfway still takes its windows and
    // fakes with it.
    void cleanup() { app.reset(); }

    // The answer is held back to make the busy state visible: without that, the fetch could be
    // over before the first check of isLoading.
    void openingFetchesTheRegistrationStep() {
        app->server.setAnswer(
            "/api/user_registration_step",
            FakeAnswer::json(q("{'status':1,'registration_step':'2'}")).heldBack());
        // Opened by hand and not through openEmail(), which waits for isLoading to fall; with the
        // answer held that wait could not succeed.
        app->navigator.replaceAllNamed(QStringLiteral("/garageemail"));
        Email* screen = app->page<Email>();
        QVERIFY(screen != nullptr);
        // "Send OTP" is busy until the step has come.
        QVERIFY(screen->controller()->isLoading.get());
        QVERIFY(screen->sendButton()->isBusy());
        // Waits until the request has reached the server. Releasing earlier would find nothing to
        // release, and the check after this one shows that sending the request alone does not end
        // the busy state.
        QVERIFY(app->server.waitForHeld("/api/user_registration_step", 1));
        QVERIFY(screen->controller()->isLoading.get());
        QVERIFY(app->server.releaseHeld("/api/user_registration_step"));
        QVERIFY(app->waitFor(screen->controller()->isLoading, false));
        QCOMPARE(app->server.requestsTo("/api/user_registration_step").size(), 1);
        // The body is an empty JSON object. The user id 42 is in the preferences at this point but
        // is not part of this request.
        QCOMPARE(app->server.requestsTo("/api/user_registration_step").first().json(),
                 boost::json::value(boost::json::object()));
        // The answer carries the step as the text '2', yet it is stored as the integer 2; this
        // endpoint's reader has to accept a number written as text.
        QCOMPARE(prefs().getInt(Constants::kRegistrationStep), std::optional<qint64>(2));
    }

    // Each row states the expected verdict for name and address separately, so a bad name must not
    // mark the address and the other way round. "Al" is the shortest name that passes here.
    void fieldChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("nameOk");
        QTest::addColumn<bool>("addressOk");
        QTest::newRow("both fine") << "Al"
                                   << "al@mail.co" << true << true;
        // Three characters with the blanks, but one after trimming, so the length is judged on the
        // trimmed name.
        QTest::newRow("one-letter name") << " A "
                                         << "al@mail.co" << false << true;
        QTest::newRow("empty name") << ""
                                    << "al@mail.co" << false << true;
        QTest::newRow("one-letter top domain") << "Al"
                                               << "al@mail.c" << true << false;
        QTest::newRow("dots and plus before @")
            << "Al"
            << "first.last+tag@mail.example.com" << true << true;
        QTest::newRow("blanks around") << "  Al  "
                                       << "  al@mail.co  " << true << true;
        QTest::newRow("no @") << "Al"
                              << "al.mail.co" << true << false;
        // Three blanks count as no address, again because the text is trimmed before it is judged.
        QTest::newRow("empty address") << "Al"
                                       << "   " << true << false;
    }
    // Checks the two stages of validation in order: typing updates the valid flags and leaves the
    // error flags down, and pressing send raises an error for each field that fails. The request
    // goes out when both pass.
    void fieldChecks() {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(bool, nameOk);
        QFETCH(bool, addressOk);
        // A refusal keeps the user on this screen. With a success the code screen would open and
        // the valid flags would be reset, which has its own test.
        app->server.setAnswer("/api/step2", FakeAnswer::json(q("{'status':0}")));
        Email* screen = openEmail(name, address);
        EmailController* controller = screen->controller();

        // Typing never raises an error; it shows the valid look.
        controller->onUsernameChanged();
        controller->onEmailChanged();
        QVERIFY(!controller->usernameError.get());
        QVERIFY(!controller->emailError.get());
        QCOMPARE(controller->usernameValid.get(), nameOk);
        QCOMPARE(controller->emailValid.get(), addressOk);

        // Goes through the button's handler on the screen, so the way from the press to the
        // controller and back to the red fields is covered too.
        testsupport::runTask(screen->onSendPressed());
        QCOMPARE(controller->usernameError.get(), !nameOk);
        QCOMPARE(controller->emailError.get(), !addressOk);
        // The widgets must follow the controller's flags; a flag raised without the field showing
        // it would leave the user without a hint.
        QCOMPARE(screen->usernameField()->hasError(), !nameOk);
        QCOMPARE(screen->emailField()->hasError(), !addressOk);
        QCOMPARE(app->server.requestsTo("/api/step2").size(), nameOk && addressOk ? 1 : 0);
    }

    // The same input takes two forms: "step2" gets the trimmed name and address, while the code
    // screen gets them with their blanks. Trimming in the controller must therefore not write back
    // to the fields or to what is handed on.
    void step2OpensTheCodeScreen() {
        app->server.setAnswer(
            "/api/step2", FakeAnswer::json(q("{'status':1,'message':'OTP sent to your email'}")));
        Email* screen =
            openEmail(QStringLiteral("  Ravi Patel "), QStringLiteral(" ravi@garage.in "));
        testsupport::runTask(screen->controller()->sendOtpEmail());

        const auto requests = app->server.requestsTo("/api/step2");
        QCOMPARE(requests.size(), 1);
        const boost::json::value& body = requests.first().json();
        QCOMPARE(textOf(body, "user_id"), QStringLiteral("42"));
        QCOMPARE(textOf(body, "username"), QStringLiteral("Ravi Patel"));
        QCOMPARE(textOf(body, "email"), QStringLiteral("ravi@garage.in"));
        QCOMPARE(app->toastText(), QStringLiteral("OTP sent to your email"));
        // The parentheses are needed. QCOMPARE is a macro, and the comma inside the braces would
        // otherwise split the list into two macro arguments.
        QCOMPARE(app->stack(), (QStringList{"/garageemail", EmailOtp::routeName}));
        EmailOtp* code = app->page<EmailOtp>();
        // Handed on as typed.
        QCOMPARE(code->username(), QStringLiteral("  Ravi Patel "));
        QCOMPARE(code->email(), QStringLiteral(" ravi@garage.in "));
        // After a success the name loses its valid look, while the address text stays in its
        // field, blanks included, for a user who comes back.
        QVERIFY(!screen->controller()->usernameValid.get());
        QCOMPARE(screen->controller()->emailController.text(), QStringLiteral(" ravi@garage.in "));
        // The countdown starts with the screen, not with a first resend, so the label already
        // shows the full 30 seconds.
        QVERIFY(code->panel()->resendLabel()->text().contains(QStringLiteral("Resend OTP in 30s")));
    }

    // A second press while the code is being sent sends nothing.
    void secondPressWhileSendingSendsNothing() {
        // Holding the answer keeps the first send open for as long as the test needs to press
        // again.
        app->server.setAnswer("/api/step2",
                              FakeAnswer::json(q("{'status':0,'message':'Try later'}")).heldBack());
        Email* screen = openEmail();
        // The task is kept and not run to its end here: it starts on the call and stops at the
        // held request.
        auto first = screen->controller()->sendOtpEmail();
        QVERIFY(app->server.waitForHeld("/api/step2", 1));
        // This call has to come back while the first answer is still held, which it can do only by
        // leaving early on a busy controller. If it sent a request of its own, the count below
        // would be 2.
        testsupport::runTask(screen->controller()->sendOtpEmail());
        QVERIFY(app->server.releaseHeld("/api/step2"));
        // The first send is finished here, after the release, so that its toast and the lowered
        // isLoading can be checked.
        testsupport::runTask(std::move(first));
        QCOMPARE(app->server.requestsTo("/api/step2").size(), 1);
        QCOMPARE(app->toastText(), QStringLiteral("Try later"));
        QVERIFY(!screen->controller()->isLoading.get());
    }

    // One row for each way the send can fail. The toast is the server's message if there is one, a
    // fixed text if there is none, the HTTP status for a server error, and a general text when no
    // answer could be had.
    void step2Failures_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused") << q("{'status':0,'message':'Email already used'}") << 200 << false
                                 << "Email already used";
        QTest::newRow("refused without a message")
            << q("{'status':0}") << 200 << false << "Failed to send OTP.";
        QTest::newRow("server error") << QByteArray("{}") << 503 << false << "Server error: 503";
        QTest::newRow("no connection")
            << QByteArray("{}") << 200 << true << "An error occurred. Please try again.";
    }
    void step2Failures() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(bool, offline);
        QFETCH(QString, toast);
        app->server.setAnswer("/api/step2", FakeAnswer::json(answer, httpStatus));
        Email* screen = openEmail();
        // The connection is cut after openEmail(), so the opening fetch still gets through and the
        // offline case is met by the send alone.
        app->fakes.connectivity->setOnline(!offline);
        testsupport::runTask(screen->controller()->sendOtpEmail());
        QCOMPARE(app->toastText(), toast);
        QVERIFY(app->toastIsError());
        QCOMPARE(app->stack(), QStringList{"/garageemail"});
        // Every failure has to lower isLoading again; if it stayed up, the next press would be
        // ignored and the user would be stuck.
        QVERIFY(!screen->controller()->isLoading.get());
    }

    // The register_step in the answer decides whether the stored role survives, not where the user
    // goes. Step 2 drops it, steps 3 and 4 leave it.
    void verifyAlwaysEndsOnSelection_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<bool>("roleCleared");
        QTest::newRow("step 2 clears the role") << 2 << "garage" << true;
        QTest::newRow("step 3 keeps it") << 3 << "garage" << false;
        QTest::newRow("step 4 of a shop") << 4 << "shop" << false;
    }
    // Runs a successful check for several register steps. The route is the same for all rows; the
    // stored role and category are what differs.
    void verifyAlwaysEndsOnSelection() {
        QFETCH(int, step);
        QFETCH(QString, loginType);
        QFETCH(bool, roleCleared);
        // Both values are stored up front, because a removed key can only be told from one that
        // was never there if it existed before the check.
        prefs().setString(Constants::kSelectedLoginType, QStringLiteral("garage"));
        prefs().setInt(Constants::kSelectedCategoryId, 3);
        boost::json::object user;
        user["countryCode"] = "+91";
        user["phoneno"] = "9876543210";
        user["verify_email"] = 1;
        boost::json::object root;
        root["status"] = 1;
        root["message"] = "Email verified";
        root["register_step"] = step;
        root["login_type"] = loginType.toStdString();
        root["user"] = user;
        app->server.setAnswer("/api/verifyemail", FakeAnswer::json(QByteArray::fromStdString(
                                                      boost::json::serialize(root))));
        // Created before the check runs, so that the line about the cleared role is among the
        // captured ones.
        testsupport::LogCapture log;
        EmailOtp* screen = openCodeScreen();

        verify(screen);

        const auto requests = app->server.requestsTo("/api/verifyemail");
        QCOMPARE(requests.size(), 1);
        const boost::json::value& body = requests.first().json();
        const boost::json::value* userId = valueOf(body, "user_id");
        // Looks at the JSON type and not just the text: the id must go out as a number here. The
        // null test comes first, so a body without the key fails the check and does not crash it.
        QVERIFY(userId != nullptr && userId->is_int64());
        QCOMPARE(userId->as_int64(), 42);
        // Unlike "step2", this request sends name and address with their blanks, and the same
        // untrimmed text ends up in the preferences below.
        QCOMPARE(textOf(body, "username"), QStringLiteral(" Ravi "));
        QCOMPARE(textOf(body, "email"), QStringLiteral(" ravi@garage.in "));
        QCOMPARE(textOf(body, "otp"), QStringLiteral("4321"));

        QCOMPARE(app->stack(), QStringList{"/selection"});
        QCOMPARE(app->toastText(), QStringLiteral("Email verified"));
        QCOMPARE(prefs().getString(Constants::kUsername), std::optional<QString>(" Ravi "));
        QCOMPARE(prefs().getString(Constants::kEmail), std::optional<QString>(" ravi@garage.in "));
        QCOMPARE(prefs().getString(Constants::kCountryCode), std::optional<QString>("+91"));
        QCOMPARE(prefs().getString(Constants::kPhoneNumber), std::optional<QString>("9876543210"));
        QCOMPARE(prefs().getInt(Constants::kVerifyEmail), std::optional<qint64>(1));
        // Role and category go together. For step 2 roleCleared is true, so neither key may be
        // left; for 3 and 4 both must still be there.
        QCOMPARE(prefs().containsKey(Constants::kSelectedLoginType), !roleCleared);
        QCOMPARE(prefs().containsKey(Constants::kSelectedCategoryId), !roleCleared);
        // Development builds log the cleared role; a release build writes no lines.
        if (corvane::AppLogger::writesLines())
            QCOMPARE(log.withStart("Email verified with register_step=2").size(),
                     roleCleared ? 1 : 0);
    }

    // A success without a user object and without a stored id must still finish. The id is left
    // out of the request, and the profile values are written with defaults.
    void verifyWithoutUserStoresDefaults() {
        app->server.setAnswer("/api/verifyemail", FakeAnswer::json(q("{'status':1}")));
        // Undoes what init() stored, and does so before the screen opens, so that no part of the
        // screen can have read the id 42.
        prefs().remove(Constants::kUserId);
        EmailOtp* screen = openCodeScreen();
        verify(screen);
        // The key has to be absent altogether; a zero or a null under "user_id" would fail here.
        QVERIFY(!app->server.requestsTo("/api/verifyemail")
                     .first()
                     .json()
                     .as_object()
                     .contains("user_id"));
        QCOMPARE(prefs().getString(Constants::kCountryCode), std::optional<QString>(""));
        QCOMPARE(prefs().getString(Constants::kPhoneNumber), std::optional<QString>(""));
        QCOMPARE(prefs().getInt(Constants::kVerifyEmail), std::optional<qint64>(0));
        QCOMPARE(app->stack(), QStringList{"/selection"});
    }

    void verifyFailures_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("toast");
        QTest::newRow("wrong code")
            << q("{'status':0,'message':'Invalid OTP'}") << 200 << "Invalid OTP";
        QTest::newRow("refused without a message")
            << q("{'status':0}") << 200 << "Verification failed.";
        QTest::newRow("server error") << QByteArray("{}") << 500 << "Server error: 500";
        // The answer reports success, but its user is an array. Reading it fails, and the user
        // sees the general error, not a half-finished sign-up.
        QTest::newRow("user not an object")
            << q("{'status':1,'user':[1]}") << 200 << "An error occurred. Please try again.";
    }
    // After any of these failures the code screen is still on top, nothing of the profile is
    // stored and the typed code is still in the field, so the user can correct it.
    void verifyFailures() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(QString, toast);
        app->server.setAnswer("/api/verifyemail", FakeAnswer::json(answer, httpStatus));
        EmailOtp* screen = openCodeScreen();
        verify(screen);
        QCOMPARE(app->toastText(), toast);
        QVERIFY(app->toastIsError());
        QCOMPARE(app->stack(), (QStringList{"/garageemail", EmailOtp::routeName}));
        // This also holds for the row with status 1 and a broken user, so the answer has to be
        // read in full before the name and address are written.
        QVERIFY(!prefs().containsKey(Constants::kUsername));
        QVERIFY(!prefs().containsKey(Constants::kEmail));
        QCOMPARE(screen->controller()->otpController.text(), QStringLiteral("4321"));
    }

    // Fills the field with its signals on, as typing would, so that the check starts by itself;
    // pressing the button during that check must not start another.
    void fourthCharacterVerifiesOnce() {
        app->server.setAnswer(
            "/api/verifyemail",
            FakeAnswer::json(q("{'status':0,'message':'Invalid OTP'}")).heldBack());
        EmailOtp* screen = openCodeScreen();
        EmailOtpController* controller = screen->controller();
        controller->otpController.setText(QStringLiteral("4321"));
        // Already true right after setText(), with no event loop in between. That is what makes
        // the guard against a second check work from the first moment.
        QVERIFY(controller->isLoading.get());
        QVERIFY(app->server.waitForHeld("/api/verifyemail", 1));
        testsupport::runTask(screen->panel()->onVerifyPressed());
        QVERIFY(app->server.releaseHeld("/api/verifyemail"));
        QVERIFY(app->waitFor(controller->isLoading, false));
        QCOMPARE(app->server.requestsTo("/api/verifyemail").size(), 1);
    }

    void resend_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("restarted");
        QTest::newRow("sent") << q("{'status':1,'message':'OTP resent'}") << "OTP resent" << true;
        // A message of one blank is treated like none, so the fixed text appears and not an empty
        // toast.
        QTest::newRow("refused") << q("{'status':0,'message':' '}") << "Failed to resend OTP."
                                 << false;
    }
    // A successful resend starts the countdown anew at 30 and hides the link; a refused one leaves
    // the link and a count of 0, so the user can try again at once.
    void resend() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        QFETCH(bool, restarted);
        app->server.setAnswer("/api/step2_resendotp", FakeAnswer::json(answer));
        EmailOtp* screen = openCodeScreen();
        // The count runs from 30 to 0 in 30 seconds and the link comes one second later, hence 31.
        // The clock is the fake's, so nothing really waits.
        app->clock.advance(31'000);
        QVERIFY(screen->controller()->canResend.get());
        testsupport::runTask(
            screen->controller()->resendOtpEmail(screen->username(), screen->email()));
        const boost::json::value& body =
            app->server.requestsTo("/api/step2_resendotp").first().json();
        QCOMPARE(textOf(body, "user_id"), QStringLiteral("42"));
        QCOMPARE(textOf(body, "username"), QStringLiteral(" Ravi "));
        QCOMPARE(textOf(body, "email"), QStringLiteral(" ravi@garage.in "));
        QCOMPARE(app->toastText(), toast);
        QCOMPARE(screen->controller()->canResend.get(), !restarted);
        QCOMPARE(screen->controller()->resendCountdown.get(), restarted ? 30 : 0);
    }

    // The link has two outcomes: with screens below, just the e-mail step is taken off; as the
    // only screen, it is replaced by "/login".
    void backToLogin_data() {
        QTest::addColumn<bool>("opensFromTheSplash");
        QTest::addColumn<QStringList>("stack");
        QTest::newRow("over the code screen") << false << QStringList{"/login", "LoginOtp"};
        QTest::newRow("alone") << true << QStringList{"/login"};
    }
    void backToLogin() {
        QFETCH(bool, opensFromTheSplash);
        QFETCH(QStringList, stack);
        if (opensFromTheSplash) {
            app->navigator.replaceAllNamed(QStringLiteral("/garageemail"));
        } else {
            app->navigator.replaceAllNamed(QStringLiteral("/login"));
            // A plain widget is enough under this route name, as the test looks at the names on
            // the stack and not at the screen itself.
            app->navigator.push([](const platform::nav::RouteSettings&) { return new QWidget; },
                                QStringLiteral("LoginOtp"));
            app->navigator.pushNamed(QStringLiteral("/garageemail"));
        }
        Email* screen = app->page<Email>();
        QVERIFY(screen != nullptr);
        emit screen->backLink()->linkActivated(QStringLiteral("link"));
        QCOMPARE(app->stack(), stack);
    }
};

// Makes the class known to the test runner. The moc file has to be included after it, because a
// class with Q_OBJECT that is declared in a .cpp file gets its meta code from there.
VELKORA_TEST(EmailStepTest)
#include "tst_email_step.moc"
