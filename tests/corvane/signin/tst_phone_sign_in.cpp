// The phone road of sign-in against the API double: "step1" from the number screen, then
// "verifyphone" and "step1_resendotp" on the code screen, with the session it stores and where
// the user goes next.
#include "sign_in_app.h"
#include "sign_in_bodies.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/screens/register/login.h"
#include "corvane/screens/register/login_controller.h"
#include "corvane/screens/register/login_otp.h"
#include "corvane/screens/register/login_otp_controller.h"
#include "corvane/screens/register/otp_code_panel.h"
#include "corvane/screens/register/sign_in_form_column.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/screens/register/sms_consent_helper.h"
#include "corvane/widget/custom_otp_input.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"
#include "platform/services/fakes/fake_secure_store.h"
#include "platform/services/preferences.h"
#include "platform/services/service_errors.h"
#include "platform/state/registry.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTest>

#include <boost/json.hpp>

using corvane::AppLogger;
using corvane::Constants;
using corvane::Login;
using corvane::LoginController;
using corvane::LoginOtp;
using corvane::LoginOtpController;
using signintest::q;
using signintest::SignInApp;
using signintest::textOf;
using testsupport::FakeAnswer;

namespace {

// Follows phone sign-in through the controllers: "step1" on the number screen, then "verifyphone"
// and "step1_resendotp" on the code screen. A test scripts the fake server, opens a screen with
// openLogin() or openCodeScreen(), runs the coroutine, and then compares the request, toast, route
// stack, preferences and secure store. Calls that must be seen halfway are started without waiting
// and paired with a held answer. Countdown and SMS limit run on the fake clock, which a test moves
// by hand.
bool hasKey(const boost::json::value& body, const char* key) {
    return body.is_object() && body.as_object().contains(key);
}

} // namespace

// Grouped by stage: sending the number, checking the code, the code input with its SMS filling,
// and resending with the countdown. Every test starts from a new app, without a stored user id.
class PhoneSignInTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<SignInApp> app;

    platform::services::Preferences& prefs() { return *app->fakes.preferences; }

    // Fills the number through the controller, not by keys, so even numbers the input would not
    // let a user finish can be tried. The default is a valid Indian number.
    Login* openLogin(const QString& number = QStringLiteral("9876543210")) {
        app->navigator.replaceAllNamed(QStringLiteral("/login"));
        Login* login = app->page<Login>();
        if (login != nullptr)
            login->controller()->mobileController.setText(number);
        return login;
    }

    // The code screen above the number screen, as "step1" leaves it.
    LoginOtp* openCodeScreen() {
        // Builds the screen directly, without a "step1" request, so that the request counts and
        // the preferences show the code screen's work alone. Nothing has stored the id 42 here; it
        // reaches the requests through the constructor.
        app->navigator.replaceAllNamed(QStringLiteral("/login"));
        app->navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new LoginOtp(QStringLiteral("42"), QStringLiteral("+91"),
                                    QStringLiteral("9876543210"));
            },
            LoginOtp::routeName);
        return app->page<LoginOtp>();
    }

    // Puts a code in without the input seeing it, so that only the call under test checks it.
    static void enterQuietly(LoginOtpController* controller, const QString& code) {
        const QSignalBlocker blocker(&controller->otpController);
        controller->otpController.setText(code);
    }

    // Runs a single check to its end. Here the code is passed as an argument too, but it is also
    // put in the field, because tests look at whether the field keeps or loses it afterwards.
    void verify(LoginOtp* screen, const QString& code = QStringLiteral("1234")) {
        enterQuietly(screen->controller(), code);
        // Steps 3 and 4 replace the whole stack, and the controller goes with its route. Holding
        // it here keeps it alive while its own coroutine is still finishing.
        const std::shared_ptr<LoginOtpController> keep =
            platform::state::Registry::instance().find<LoginOtpController>();
        testsupport::runTask(
            keep->verifyPhoneOtp(screen->mobile(), screen->countryCode(), code, screen->userId()));
    }

private slots:
    void init() { app = std::make_unique<SignInApp>(); }
    void cleanup() { app.reset(); }

    // --- "step1" -----------------------------------------------------------------------------

    void step1OpensTheCodeScreen_data() {
        // The referrer code from a link is optional. It is stored under kReferrerCode but sent as
        // "referral_code", the same body key that "verifyphone" fills from kReferralCode, so the
        // two preferences are easy to mix up.
        QTest::addColumn<QString>("referrer");
        QTest::newRow("no referrer code") << QString();
        QTest::newRow("referrer code from a link") << QStringLiteral("REF42");
    }
    void step1OpensTheCodeScreen() {
        QFETCH(QString, referrer);
        if (!referrer.isEmpty())
            prefs().setString(Constants::kReferrerCode, referrer);
        // The message has blanks around it on purpose; the toast below must show it trimmed.
        app->server.setAnswer(
            "/api/step1", FakeAnswer::json(q("{'status':1,'message':' OTP sent ','user_id':42}")));
        Login* login = openLogin();
        QVERIFY(login != nullptr);

        testsupport::runTask(login->controller()->login(login));

        const auto requests = app->server.requestsTo("/api/step1");
        QCOMPARE(requests.size(), 1);
        const boost::json::value& body = requests.first().json();
        QCOMPARE(textOf(body, "phoneno"), QStringLiteral("9876543210"));
        QCOMPARE(textOf(body, "countryCode"), QStringLiteral("+91"));
        // Without a referrer the key must be left out of the body, not sent empty.
        QCOMPARE(hasKey(body, "referral_code"), !referrer.isEmpty());
        if (!referrer.isEmpty())
            QCOMPARE(textOf(body, "referral_code"), referrer);

        // The user id and the logged-in flag are written as soon as the number is accepted, before
        // any code was checked. No access token exists yet, which the secure store check confirms.
        QCOMPARE(prefs().getInt(Constants::kUserId), std::optional<qint64>(42));
        QCOMPARE(prefs().getBool(Constants::kIsLoggedIn), std::optional<bool>(true));
        QVERIFY(!app->fakes.secureStore->entries().contains(Constants::kAccessToken));
        QCOMPARE(app->toastText(), QStringLiteral("OTP sent"));
        QVERIFY(!app->toastIsError());

        // The code screen is pushed over the number screen, which stays below with its controller
        // and its text.
        QCOMPARE(app->stack(), (QStringList{"/login", LoginOtp::routeName}));
        LoginOtp* code = app->page<LoginOtp>();
        QVERIFY(code != nullptr);
        // The id is stored as a number but handed to the code screen as text, as its constructor
        // takes strings.
        QCOMPARE(code->userId(), QStringLiteral("42"));
        QCOMPARE(code->countryCode(), QStringLiteral("+91"));
        QCOMPARE(code->mobile(), QStringLiteral("9876543210"));
        // The number stays under the code screen for "Change".
        QCOMPARE(login->controller()->mobileController.text(), QStringLiteral("9876543210"));
        QVERIFY(!login->controller()->isLoading.get());
    }

    // An answer without "user_id" is still a success: 0 is stored and handed on as "0".
    void step1WithoutUserIdStoresZero() {
        app->server.setAnswer("/api/step1", FakeAnswer::json(q("{'status':1}")));
        Login* login = openLogin();
        testsupport::runTask(login->controller()->login(login));
        QCOMPARE(prefs().getInt(Constants::kUserId), std::optional<qint64>(0));
        QCOMPARE(app->page<LoginOtp>()->userId(), QStringLiteral("0"));
        // No message, no toast.
        QCOMPARE(app->toastText(), QString());
    }

    // Beside plain refusals this covers answers that cannot be read. A message is trimmed before
    // it is shown, and one made of blanks counts as none.
    void step1Failures_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused with a message")
            << QByteArray(q("{'status':0,'message':'  Number blocked  '}")) << 200 << false
            << "Number blocked";
        QTest::newRow("refused without a message")
            << QByteArray(q("{'status':0,'message':'   '}")) << 200 << false << "Login failed.";
        // For an HTTP error the body is not consulted: the toast shows the status 500 and not the
        // 'boom' sent with it.
        QTest::newRow("server error")
            << QByteArray(q("{'message':'boom'}")) << 500 << false << "Server error: 500";
        QTest::newRow("unreadable answer")
            << QByteArray("<html>") << 200 << false << "An error occurred. Please try again.";
        // The id must be a JSON number. Text is not converted here, and the failed read is
        // reported like any other error, with nothing stored.
        QTest::newRow("user id as text fails the read")
            << QByteArray(q("{'status':1,'user_id':'42'}")) << 200 << false
            << "An error occurred. Please try again.";
        QTest::newRow("no connection")
            << QByteArray("{}") << 200 << true << "An error occurred. Please try again.";
    }
    void step1Failures() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(bool, offline);
        QFETCH(QString, toast);
        app->server.setAnswer("/api/step1", FakeAnswer::json(answer, httpStatus));
        app->fakes.connectivity->setOnline(!offline);
        Login* login = openLogin();
        // Opened once the screen is up, so it holds what the login itself writes.
        testsupport::LogCapture log;

        testsupport::runTask(login->controller()->login(login));

        QCOMPARE(app->toastText(), toast);
        QVERIFY(app->toastIsError());
        QCOMPARE(app->stack(), QStringList{"/login"});
        // Neither key may exist after a failure, even where the answer said status 1. The id
        // therefore has to be read before the first value is stored.
        QVERIFY(!prefs().containsKey(Constants::kUserId));
        QVERIFY(!prefs().containsKey(Constants::kIsLoggedIn));
        QVERIFY(!login->controller()->isLoading.get());
        QCOMPARE(login->controller()->mobileController.text(), QStringLiteral("9876543210"));
        // Development builds log the failure; a release build writes no lines.
        if (offline && AppLogger::writesLines())
            QCOMPARE(log.withStart("Error: Exception: No Internet Connection").size(), 1);
    }

    // One row for each rule. "987654321" has nine digits and fails on length; "5876543210" has ten
    // and fails on its first digit.
    void invalidNumberSendsNothing_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Mobile number cannot be empty";
        QTest::newRow("short") << "987654321"
                               << "Mobile number must be 10 digits for India";
        QTest::newRow("wrong start") << "5876543210"
                                     << "Invalid mobile number format for India";
    }
    // The number is judged before anything is sent, so the server sees no request of any kind and
    // the controller is not left busy.
    void invalidNumberSendsNothing() {
        QFETCH(QString, number);
        QFETCH(QString, message);
        Login* login = openLogin(number);
        testsupport::runTask(login->controller()->login(login));
        QCOMPARE(app->server.requests().size(), 0);
        QVERIFY(login->controller()->mobileError.get());
        QCOMPARE(login->controller()->mobileErrorText.get(), message);
        QVERIFY(!login->controller()->isLoading.get());
    }

    void secondPressWhileSendingSendsNothing() {
        app->server.setAnswer("/api/step1",
                              FakeAnswer::json(q("{'status':0,'message':'later'}")).heldBack());
        Login* login = openLogin();
        LoginController* controller = login->controller();
        // Started without waiting, since its answer is held. isLoading is up as soon as the call
        // returns, which is what turns the second call away.
        platform::async::fireAndForget(controller->login(login));
        QVERIFY(controller->isLoading.get());
        QVERIFY(app->server.waitForHeld("/api/step1", 1));
        // Must finish while the first answer is still held; a call that sent its own request would
        // wait for an answer that is released further down.
        testsupport::runTask(controller->login(login));
        QVERIFY(app->server.releaseHeld("/api/step1"));
        QVERIFY(app->waitFor(controller->isLoading, false));
        QCOMPARE(app->server.requestsTo("/api/step1").size(), 1);
        QCOMPARE(app->toastText(), QStringLiteral("later"));
    }

    // The user leaves between request and answer. The late success must then do nothing: no toast,
    // no code screen, no stored id.
    void screenGoneBeforeTheAnswer() {
        app->server.setAnswer(
            "/api/step1",
            FakeAnswer::json(q("{'status':1,'message':'OTP sent','user_id':9}")).heldBack());
        Login* login = openLogin();
        LoginController* controller = login->controller();
        // A separate widget serves as the context, so it can be deleted while the number screen
        // and its controller stay alive and can still be looked at.
        auto* context = new QWidget;
        platform::async::fireAndForget(controller->login(context));
        // The request has to be out before the widget is deleted; otherwise the test might hit the
        // time before sending and not the wait for the answer.
        QVERIFY(app->server.waitForHeld("/api/step1", 1));
        delete context;
        QVERIFY(app->server.releaseHeld("/api/step1"));
        QVERIFY(app->waitFor(controller->isLoading, false));
        QCOMPARE(app->toastText(), QString());
        QCOMPARE(app->stack(), QStringList{"/login"});
        QVERIFY(!prefs().containsKey(Constants::kUserId));
    }

    // --- "verifyphone" -----------------------------------------------------------------------

    void verifyRoutesByRegistrationStep_data() {
        // Steps 1 and 2 put the next screen on top of the code screen, so the user can go back.
        // Steps 3 and 4 are finished sign-ups: a known role replaces the whole stack with its home
        // screen, and an unknown one leaves the user where they are.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<QString>("storedType");
        const QStringList code{"/login", LoginOtp::routeName};
        QTest::newRow("1: e-mail step on top")
            << 1 << "garage" << (code + QStringList{"/garageemail"}) << "garage";
        QTest::newRow("2: selection on top") << 2 << "" << (code + QStringList{"/selection"}) << "";
        QTest::newRow("3 garage") << 3 << "garage" << QStringList{"/garage"} << "garage";
        QTest::newRow("3 shop") << 3 << "shop" << QStringList{"/shop"} << "shop";
        QTest::newRow("4 garage employee")
            << 4 << "garage_employee" << QStringList{"/employee"} << "garage_employee";
        QTest::newRow("3 shop employee")
            << 3 << "shop_employee" << QStringList{"/shopEmployee"} << "shop_employee";
        QTest::newRow("3 customer") << 3 << "customer" << QStringList{"/customer"} << "customer";
        QTest::newRow("4 salesman") << 4 << "salesman" << QStringList{"/salesmen"} << "salesman";
        // The role is trimmed and put in lower case before it is used: " Shop " opens "/shop" and
        // is stored as "shop".
        QTest::newRow("3 Shop with blanks") << 3 << " Shop " << QStringList{"/shop"} << "shop";
        QTest::newRow("3 unknown role stays") << 3 << "manager" << code << "manager";
        QTest::newRow("3 no role stays") << 3 << "" << code << "";
    }
    // The role is stored and the success toast shown in every row, even where no route follows
    // from the role.
    void verifyRoutesByRegistrationStep() {
        QFETCH(int, step);
        QFETCH(QString, loginType);
        QFETCH(QStringList, stack);
        QFETCH(QString, storedType);
        app->server.setAnswer("/api/verifyphone",
                              FakeAnswer::json(signintest::verifyPhoneAnswer(step, loginType)));
        LoginOtp* screen = openCodeScreen();
        QVERIFY(screen != nullptr);
        testsupport::LogCapture log;

        verify(screen);

        QCOMPARE(app->stack(), stack);
        QCOMPARE(prefs().getString(Constants::kSelectedLoginType),
                 std::optional<QString>(storedType));
        QCOMPARE(app->toastText(), QStringLiteral("Verified"));
        // True for the rows that end on the code screen. Those of steps 1 and 2 also contain it in
        // their stack, but not as the last entry.
        if (stack.last() == LoginOtp::routeName) {
            const QString line =
                storedType.isEmpty()
                    ? QStringLiteral("Invalid registerStep or loginType.")
                    : QStringLiteral("No navigation defined for loginType '%1'").arg(loginType);
            if (AppLogger::writesLines())
                QCOMPARE(log.withStart(line).size(), 1);
            // The screen is left as after any success: empty code, link shown.
            QCOMPARE(screen->controller()->otpController.text(), QString());
            // The clock has not moved since the screen opened, so it is the success that shows the
            // link and not the countdown.
            QVERIFY(screen->controller()->canResend.get());
            QVERIFY(!screen->controller()->isLoading.get());
        }
    }

    // Follows one complete sign-in: what is sent, what is stored and where, and the site settings
    // that are fetched along with it.
    void verifyStoresTheSession() {
        app->server.setAnswer("/api/verifyphone",
                              FakeAnswer::json(signintest::verifyPhoneAnswer(3, "Garage")));
        app->server.setAnswer(
            "/api/site_settings",
            FakeAnswer::json(
                q("{'status':1,'site_settings':{'max_employee_job_sheet_create':5}}")));
        LoginOtp* screen = openCodeScreen();
        // The leading zero matters. Were the code turned into a number on the way, "0427" would
        // arrive as 427.
        verify(screen, QStringLiteral("0427"));

        const auto requests = app->server.requestsTo("/api/verifyphone");
        QCOMPARE(requests.size(), 1);
        const boost::json::value& body = requests.first().json();
        QCOMPARE(textOf(body, "phoneno"), QStringLiteral("9876543210"));
        QCOMPARE(textOf(body, "countryCode"), QStringLiteral("+91"));
        QCOMPARE(textOf(body, "otp"), QStringLiteral("0427"));
        QCOMPARE(textOf(body, "user_id"), QStringLiteral("42"));
        // No push service on this desktop: no token, and the check did not wait for one.
        QVERIFY(!hasKey(body, "fcm_token"));
        QVERIFY(!hasKey(body, "referral_code"));

        // The token belongs in the secure store alone; the next check makes sure that no copy is
        // left in the plain preferences.
        QCOMPARE(app->fakes.secureStore->entries().value(Constants::kAccessToken),
                 QStringLiteral("tok-77"));
        QVERIFY(!prefs().containsKey(Constants::kAccessToken));
        // The request was sent for user 42, but the id in the answer, 77, is the one that counts
        // from now on.
        QCOMPARE(prefs().getInt(Constants::kUserId), std::optional<qint64>(77));
        QCOMPARE(prefs().getBool(Constants::kIsLoggedIn), std::optional<bool>(true));
        QCOMPARE(prefs().getInt(Constants::kVerifySms), std::optional<qint64>(1));
        QCOMPARE(prefs().getInt(Constants::kVerifyEmail), std::optional<qint64>(1));
        QCOMPARE(prefs().getInt(Constants::kSelectedCategoryId), std::optional<qint64>(3));
        QCOMPARE(prefs().getString(Constants::kCountryCode), std::optional<QString>("+91"));
        QCOMPARE(prefs().getString(Constants::kSelectedLoginType),
                 std::optional<QString>("garage"));
        QCOMPARE(app->server.requestsTo("/api/site_settings").size(), 1);
        // A static value on Constants, so it belongs to the process and not to the app object that
        // init() rebuilds.
        QCOMPARE(Constants::maxEmployeeJobSheetCreate, qint64(5));
        QCOMPARE(app->stack(), QStringList{"/garage"});
    }

    // An answer with few fields must still give a session. Numbers that are absent are stored as
    // 0, whereas a country code that is absent must not overwrite the one already known.
    void verifyReadsTheOtherTokenKeyAndDefaults() {
        // "user_token" instead of "userToken", no numbers, no country code.
        app->server.setAnswer(
            "/api/verifyphone",
            FakeAnswer::json(q("{'status':1,'register_step':3,'login_type':'shop',"
                               "'user_data':{'user_token':'alt-token'}}")));
        prefs().setString(Constants::kCountryCode, QStringLiteral("+44"));
        LoginOtp* screen = openCodeScreen();
        verify(screen);
        QCOMPARE(app->fakes.secureStore->entries().value(Constants::kAccessToken),
                 QStringLiteral("alt-token"));
        QCOMPARE(prefs().getInt(Constants::kUserId), std::optional<qint64>(0));
        QCOMPARE(prefs().getInt(Constants::kVerifySms), std::optional<qint64>(0));
        QCOMPARE(prefs().getInt(Constants::kSelectedCategoryId), std::optional<qint64>(0));
        // An empty country code leaves the stored one.
        QCOMPARE(prefs().getString(Constants::kCountryCode), std::optional<QString>("+44"));
        QCOMPARE(app->stack(), QStringList{"/shop"});
    }

    // The push token can come from the preferences or, if none is stored there, from the push
    // service. Both ways must put it in the request and leave it stored.
    void verifySendsTheKnownPushToken_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("fromService");
        QTest::addColumn<QString>("sent");
        QTest::newRow("stored token") << "fcm-stored"
                                      << ""
                                      << "fcm-stored";
        QTest::newRow("asked from the service") << ""
                                                << "fcm-new"
                                                << "fcm-new";
    }
    void verifySendsTheKnownPushToken() {
        QFETCH(QString, stored);
        QFETCH(QString, fromService);
        QFETCH(QString, sent);
        if (!stored.isEmpty())
            prefs().setString(Constants::kFcmToken, stored);
        // Availability and token are set together; without the first, the fake stands for a
        // desktop that has no push service.
        if (!fromService.isEmpty()) {
            app->fakes.pushMessaging->setAvailable(true);
            app->fakes.pushMessaging->setToken(fromService);
        }
        // A refusal is enough, since the request is what matters. It also shows that the token is
        // stored although the sign-in failed.
        app->server.setAnswer("/api/verifyphone", FakeAnswer::json(q("{'status':0}")));
        LoginOtp* screen = openCodeScreen();
        verify(screen);
        const auto requests = app->server.requestsTo("/api/verifyphone");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(textOf(requests.first().json(), "fcm_token"), sent);
        QCOMPARE(prefs().getString(Constants::kFcmToken), std::optional<QString>(sent));
    }

    // The referral code is to be credited once. It goes along with each check until one succeeds
    // and is removed then; removing it on sending would lose it to a mistyped code.
    void referralCodeIsSentOnceAndKeptAfterAFailure() {
        prefs().setString(Constants::kReferralCode, QStringLiteral("RC-7"));
        // Served in this order. The success uses step 2, which puts "/selection" on top and leaves
        // the code screen alive, so the same screen pointer can be used for the third check.
        app->server.queueAnswers("/api/verifyphone",
                                 {FakeAnswer::json(q("{'status':0,'message':'Wrong OTP'}")),
                                  FakeAnswer::json(signintest::verifyPhoneAnswer(2, ""))});
        LoginOtp* screen = openCodeScreen();

        verify(screen);
        QCOMPARE(app->toastText(), QStringLiteral("Wrong OTP"));
        QCOMPARE(prefs().getString(Constants::kReferralCode), std::optional<QString>("RC-7"));

        verify(screen);
        const auto requests = app->server.requestsTo("/api/verifyphone");
        QCOMPARE(requests.size(), 2);
        QCOMPARE(textOf(requests.at(0).json(), "referral_code"), QStringLiteral("RC-7"));
        QCOMPARE(textOf(requests.at(1).json(), "referral_code"), QStringLiteral("RC-7"));
        QVERIFY(!prefs().containsKey(Constants::kReferralCode));

        // Used up: a later check goes without it.
        app->server.setAnswer("/api/verifyphone", FakeAnswer::json(q("{'status':0}")));
        verify(screen);
        QCOMPARE(app->server.requestsTo("/api/verifyphone").size(), 3);
        QVERIFY(!hasKey(app->server.requestsTo("/api/verifyphone").at(2).json(), "referral_code"));
    }

    // Most rows answer with HTTP 200, so success is decided by the content: the status, a known
    // register step, a readable user record and a store that takes the token.
    void verifyFailures_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("keyringDown");
        QTest::newRow("wrong code") << QByteArray(q("{'status':0,'message':' Invalid OTP '}"))
                                    << 200 << "Invalid OTP" << false;
        QTest::newRow("refused without a message")
            << QByteArray(q("{'status':0}")) << 200 << "Verification failed." << false;
        // The status is 1, but step 5 is not one the app knows. The server's text is shown as it
        // came, though as an error, and the token 't' must not be stored.
        QTest::newRow("unknown step shows even a success message")
            << QByteArray(q("{'status':1,'message':'Verified','register_step':5,"
                            "'user_data':{'id':1,'userToken':'t'}}"))
            << 200 << "Verified" << false;
        QTest::newRow("no step") << QByteArray(q("{'status':1,'user_data':{'id':1}}")) << 200
                                 << "Verification failed." << false;
        QTest::newRow("server error") << QByteArray("{}") << 502 << "Server error: 502" << false;
        QTest::newRow("no user record")
            << QByteArray(q("{'status':1,'message':'Verified','register_step':3,"
                            "'login_type':'garage'}"))
            << 200 << "An error occurred. Please try again." << false;
        // Like the user id, the step has to be a JSON number; '3' in quotes fails the read.
        QTest::newRow("step as text") << QByteArray(q("{'status':1,'register_step':'3'}")) << 200
                                      << "An error occurred. Please try again." << false;
        // The right code, but no keyring to keep the session in: the user learns why, and no
        // success is shown.
        QTest::newRow("no system keyring")
            << signintest::verifyPhoneAnswer(3, QStringLiteral("garage")) << 200
            << corvane::SignInSupport::kKeyringUnavailable << true;
    }
    // All rows must leave the same state: an error toast, the code screen on top, no trace of a
    // session and the code still in the field.
    void verifyFailures() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(QString, toast);
        QFETCH(bool, keyringDown);
        app->fakes.secureStore->setFailing(keyringDown);
        // Stored beforehand to show that no failure uses up the referral code, the keyring failure
        // after a right code included.
        prefs().setString(Constants::kReferralCode, QStringLiteral("RC-1"));
        app->server.setAnswer("/api/verifyphone", FakeAnswer::json(answer, httpStatus));
        LoginOtp* screen = openCodeScreen();
        verify(screen);
        QCOMPARE(app->toastText(), toast);
        QVERIFY(app->toastIsError());
        QCOMPARE(app->stack(), (QStringList{"/login", LoginOtp::routeName}));
        // Nothing of the session is stored; the code stays for another try.
        QVERIFY(app->fakes.secureStore->entries().isEmpty());
        // In the keyring row everything but the secure store would work. No preference may be left
        // behind either, as the app would otherwise look signed in without a token.
        QVERIFY(!prefs().containsKey(Constants::kSelectedLoginType));
        QVERIFY(!prefs().containsKey(Constants::kVerifySms));
        QVERIFY(!prefs().containsKey(Constants::kUserId));
        QVERIFY(!prefs().containsKey(Constants::kIsLoggedIn));
        QCOMPARE(prefs().getString(Constants::kReferralCode), std::optional<QString>("RC-1"));
        QCOMPARE(screen->controller()->otpController.text(), QStringLiteral("1234"));
        QVERIFY(!screen->controller()->isLoading.get());
    }

    void verifyWithoutConnectionLogsAndTellsTheUser() {
        app->fakes.connectivity->setOnline(false);
        LoginOtp* screen = openCodeScreen();
        testsupport::LogCapture log;
        verify(screen);
        QCOMPARE(app->toastText(), QStringLiteral("An error occurred. Please try again."));
        if (AppLogger::writesLines())
            QCOMPARE(log.withStart("Error: Exception: No Internet Connection").size(), 1);
        // The code never reaches the log.
        QVERIFY(!log.joined().contains(QStringLiteral("1234")));
    }

    // --- The code input ----------------------------------------------------------------------

    void fourthCharacterVerifiesOnce() {
        // The answer is held to keep the first check open while the test tries three ways to start
        // another.
        app->server.setAnswer(
            "/api/verifyphone",
            FakeAnswer::json(q("{'status':0,'message':'Invalid OTP'}")).heldBack());
        LoginOtp* screen = openCodeScreen();
        LoginOtpController* controller = screen->controller();
        controller->otpController.setText(QStringLiteral("123"));
        // Three characters start nothing; the check belongs to the fourth.
        QVERIFY(!controller->isLoading.get());
        controller->otpController.setText(QStringLiteral("1234"));
        QVERIFY(controller->isLoading.get());
        QCOMPARE(screen->panel()->feedbackLabel()->text(), QStringLiteral("OTP looks good!"));
        QVERIFY(app->server.waitForHeld("/api/verifyphone", 1));

        // The button and a repeated fill while the check runs send nothing more.
        testsupport::runTask(screen->panel()->onVerifyPressed());
        controller->otpController.setText(QStringLiteral("1234"));
        // Going back to three characters and filling up again is a fresh fourth character, so the
        // running check and not a comparison of texts has to hold it off.
        controller->otpController.setText(QStringLiteral("123"));
        controller->otpController.setText(QStringLiteral("1234"));
        QVERIFY(app->server.releaseHeld("/api/verifyphone"));
        QVERIFY(app->waitFor(controller->isLoading, false));
        QCOMPARE(app->server.requestsTo("/api/verifyphone").size(), 1);
        QCOMPARE(app->toastText(), QStringLiteral("Invalid OTP"));
    }

    // The button can be pressed at any length, so its handler has to check the length itself. It
    // reports the error in the panel and sends nothing.
    void shortCodeIsRefusedByTheButton() {
        LoginOtp* screen = openCodeScreen();
        screen->controller()->otpController.setText(QStringLiteral("123"));
        testsupport::runTask(screen->panel()->onVerifyPressed());
        QVERIFY(screen->controller()->otpError.get());
        QCOMPARE(screen->panel()->feedbackLabel()->text(),
                 QStringLiteral("Please enter a valid OTP"));
        QVERIFY(screen->panel()->codeInput()->hasError());
        QCOMPARE(app->server.requests().size(), 0);
    }

    void smsCodeFillsAndVerifiesOnce() {
        // Set before the screen opens, because the screen starts waiting for an SMS as soon as it
        // is there. This one delivers a code at once.
        corvane::SmsConsentHelper::setRetriever([]() -> QCoro::Task<corvane::SmsConsentResult> {
            co_return corvane::SmsConsentResult{
                corvane::SmsConsentResult::Outcome::Received, QStringLiteral("5678"), {}};
        });
        app->server.setAnswer("/api/verifyphone",
                              FakeAnswer::json(q("{'status':0,'message':'Expired'}")));
        testsupport::LogCapture log;
        LoginOtp* screen = openCodeScreen();
        LoginOtpController* controller = screen->controller();
        // The test makes no call to verify: the request comes from the SMS code alone. The check
        // for exactly one request below matters, since filling the field could start a check and
        // the SMS handling another.
        QVERIFY(app->server.waitForRequestsTo("/api/verifyphone", 1));
        QVERIFY(app->waitFor(controller->isLoading, false));
        QCOMPARE(textOf(app->server.requestsTo("/api/verifyphone").first().json(), "otp"),
                 QStringLiteral("5678"));
        QCOMPARE(app->server.requestsTo("/api/verifyphone").size(), 1);
        QVERIFY(!log.joined().contains(QStringLiteral("5678")));
    }

    // On a platform without the SMS service the user must notice nothing: no toast, no code, no
    // request, just a line in the log of a development build.
    void withoutSmsServiceTheFailureIsOnlyLogged() {
        // The desktop's own answer: no SMS service here.
        int asked = 0;
        corvane::SmsConsentHelper::setRetriever(
            [&asked]() -> QCoro::Task<corvane::SmsConsentResult> {
                ++asked;
                throw platform::services::ServiceUnavailableError(QStringLiteral("SMS consent"));
                // Not reached, but it makes the lambda a coroutine. Without it the exception would
                // leave the call itself and not come out when the task is awaited, as a real
                // service's failure does.
                co_return corvane::SmsConsentResult{};
            });
        testsupport::LogCapture log;
        LoginOtp* screen = openCodeScreen();
        // Waits for both: the retriever has been asked, and the helper has finished with its
        // failure. Checking the second alone would also pass before listening began.
        QVERIFY(app->waitUntil(
            [&asked] { return asked == 1 && !corvane::SmsConsentHelper::isListening(); }));
        SignInApp::settle();
        if (AppLogger::writesLines())
            QCOMPARE(log.withStart("Error occurred while getting SMS code: ").size(), 1);
        QCOMPARE(screen->controller()->otpController.text(), QString());
        QCOMPARE(app->toastText(), QString());
        QCOMPARE(app->server.requests().size(), 0);
    }

    void smsWaitEndsAfter45Seconds() {
        corvane::SmsConsentHelper::setRetriever([]() -> QCoro::Task<corvane::SmsConsentResult> {
            // The code would come after 60 seconds on the fake clock, 15 seconds past the limit
            // under test.
            co_await platform::async::delay(60'000);
            co_return corvane::SmsConsentResult{
                corvane::SmsConsentResult::Outcome::Received, QStringLiteral("9999"), {}};
        });
        testsupport::LogCapture log;
        LoginOtp* screen = openCodeScreen();
        // The clock must not be moved before the wait has begun, or the 45 seconds would be
        // counted from a later moment.
        QVERIFY(app->waitUntil([] { return corvane::SmsConsentHelper::isListening(); }));
        // One millisecond short of the limit, where listening must go on; the single millisecond
        // below then ends it. Together they pin the limit to exactly 45 seconds.
        app->clock.advance(44'999);
        QVERIFY(log.withStart("SMS Retrieval Timeout").isEmpty());
        QVERIFY(corvane::SmsConsentHelper::isListening());
        app->clock.advance(1);
        QVERIFY(app->waitUntil([] { return !corvane::SmsConsentHelper::isListening(); }));
        if (AppLogger::writesLines()) {
            QCOMPARE(log.withStart("SMS Retrieval Timeout after 45 seconds").size(), 1);
            QCOMPARE(log.withStart("SMS Consent Timeout: SMS retrieval timed out").size(), 1);
        }
        // A late SMS fills nothing.
        app->clock.advance(20'000);
        SignInApp::settle();
        QCOMPARE(screen->controller()->otpController.text(), QString());
    }

    // --- Resend and the countdown ------------------------------------------------------------

    void countdownShowsTheLinkAfter31Seconds() {
        // The label counts 30, 29 and so on to 0, and 0 is still shown for a second. At 30 seconds
        // it reads "0s" without a link; the link replaces it at 31.
        LoginOtp* screen = openCodeScreen();
        QLabel* resend = screen->panel()->resendLabel();
        QVERIFY(resend->text().contains(QStringLiteral("Resend OTP in 30s")));
        QVERIFY(!screen->controller()->canResend.get());
        app->clock.advance(1000);
        QVERIFY(resend->text().contains(QStringLiteral("Resend OTP in 29s")));
        app->clock.advance(29'000);
        QVERIFY(resend->text().contains(QStringLiteral("Resend OTP in 0s")));
        QVERIFY(!screen->controller()->canResend.get());
        app->clock.advance(1000);
        QVERIFY(screen->controller()->canResend.get());
        QVERIFY(resend->text().contains(QStringLiteral(">Resend OTP</a>")));
        // The timer has to stop with the link; if it ran on, the count would go below zero.
        QVERIFY(!screen->controller()->isCountdownRunning());
    }

    void resend_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("restarted");
        QTest::newRow("sent") << QByteArray(q("{'status':1,'message':'OTP resent','user_id':42}"))
                              << 200 << "OTP resent" << true;
        QTest::newRow("refused") << QByteArray(q("{'status':0}")) << 200 << "Failed to resend OTP."
                                 << false;
        QTest::newRow("server error") << QByteArray("{}") << 500 << "Server error: 500" << false;
    }
    // Goes through the link in the panel, unlike a direct call to the controller, so the
    // connection from the label to the request is tested as well.
    void resend() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(QString, toast);
        QFETCH(bool, restarted);
        app->server.setAnswer("/api/step1_resendotp", FakeAnswer::json(answer, httpStatus));
        LoginOtp* screen = openCodeScreen();
        app->clock.advance(31'000);
        QVERIFY(screen->controller()->canResend.get());

        emit screen->panel()->resendLabel()->linkActivated(QStringLiteral("resend"));
        QVERIFY(app->server.waitForRequestsTo("/api/step1_resendotp", 1));
        // The link gives no task to wait for. The toast is the sign that the answer has been
        // handled, so the countdown is looked at after it.
        QVERIFY(app->waitUntil([this] { return !app->toastText().isEmpty(); }));

        const boost::json::value& body =
            app->server.requestsTo("/api/step1_resendotp").first().json();
        QCOMPARE(textOf(body, "phoneno"), QStringLiteral("9876543210"));
        QCOMPARE(textOf(body, "countryCode"), QStringLiteral("+91"));
        QCOMPARE(textOf(body, "user_id"), QStringLiteral("42"));
        QCOMPARE(app->toastText(), toast);
        // Only a successful resend starts the 30 seconds again. After a refusal or a server error
        // the link stays, so the user need not wait to try once more.
        QCOMPARE(screen->controller()->canResend.get(), !restarted);
        QCOMPARE(screen->controller()->resendCountdown.get(), restarted ? 30 : 0);
    }

    void changeGoesBackToTheNumber() {
        app->server.setAnswer(
            "/api/step1", FakeAnswer::json(q("{'status':1,'message':'OTP sent','user_id':42}")));
        // Comes here through a real login, because the test needs the number screen below with the
        // number it was given.
        Login* login = openLogin();
        testsupport::runTask(login->controller()->login(login));
        LoginOtp* screen = app->page<LoginOtp>();
        QVERIFY(screen != nullptr);
        QCOMPARE(
            screen->panel()->column()->findChild<QLabel*>(QStringLiteral("signInText"))->text(),
            QStringLiteral("Enter the OTP sent to\n+91 9876543210"));
        // Takes off the code screen and uncovers the existing number screen, so the number can be
        // corrected and need not be typed again.
        emit screen->panel()->changeLink()->linkActivated(QStringLiteral("link"));
        QCOMPARE(app->stack(), QStringList{"/login"});
        QCOMPARE(app->page<Login>()->controller()->mobileController.text(),
                 QStringLiteral("9876543210"));
        // Lets pending deletions run first; the controller is released with its route, which may
        // happen after the stack has already changed.
        SignInApp::settle();
        // The code screen's controller went with its route.
        QVERIFY(!platform::state::Registry::instance().isRegistered<LoginOtpController>());
    }
};

// Has to stand outside the class and before the moc include, which supplies the meta code for the
// Q_OBJECT class declared in this .cpp file.
VELKORA_TEST(PhoneSignInTest)
#include "tst_phone_sign_in.moc"
