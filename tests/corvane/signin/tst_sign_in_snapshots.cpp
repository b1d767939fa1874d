// Renders the sign-in screens in their states to PNG files under gallery/ beside this test
// program, for people to look at. Nothing is compared.
#include "sign_in_app.h"

#include "corvane/screens/register/email.h"
#include "corvane/screens/register/email_controller.h"
#include "corvane/screens/register/email_otp.h"
#include "corvane/screens/register/email_otp_controller.h"
#include "corvane/screens/register/login.h"
#include "corvane/screens/register/login_controller.h"
#include "corvane/screens/register/login_otp.h"
#include "corvane/screens/register/login_otp_controller.h"
#include "corvane/screens/register/otp_code_panel.h"
#include "corvane/screens/register/selection.h"
#include "corvane/screens/register/selection_choice_block.h"
#include "corvane/screens/register/selection_controller.h"
#include "corvane/screens/register/selection_role_card.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>

using signintest::q;
using signintest::SignInApp;
using testsupport::FakeAnswer;

namespace {

// The result of mkpath is ignored, because a folder that can't be made shows up later as a failed
// save in shoot. A folder that already exists counts as success.
QString galleryDir() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

// Within one test method the pictures build on each other: text, toasts, clock time and window
// size carry over from one shot to the next, so the order of the steps matters. Between methods
// nothing carries over, since init builds a new app.
class SignInSnapshotTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<SignInApp> app;

    // Settles first, so that pending layout and posted updates are in the picture. The name
    // becomes part of the file name: "login_empty" gives signin_login_empty.png, and a later run
    // overwrites it. A failed save marks the test as failed but returns only from this helper, so
    // the calling test goes on to its next shot.
    void shoot(const QString& name) {
        SignInApp::settle();
        QVERIFY(app->window.grab().save(galleryDir() + QStringLiteral("/signin_") + name +
                                        QStringLiteral(".png")));
    }

private slots:
    // The size is set anew for each test, so the 420 pixel width that loginScreen ends with
    // doesn't reach the next one.
    void init() {
        app = std::make_unique<SignInApp>();
        app->window.resize(960, 720);
    }
    void cleanup() { app.reset(); }

    void loginScreen() {
        app->navigator.replaceAllNamed(QStringLiteral("/login"));
        auto* login = app->page<corvane::Login>();
        QVERIFY(login != nullptr);
        shoot(QStringLiteral("login_empty"));

        // Typed as key events into the focused editor, so the digits take the way a user's typing
        // takes. The next step sets the controller's text directly instead.
        login->mobileField()->editor()->setFocus();
        QTest::keyClicks(login->mobileField()->editor(), QStringLiteral("9876543210"));
        shoot(QStringLiteral("login_filled"));

        // Five digits replace the ten typed above, and the press is run before the animation is
        // touched, because the error shown comes from that press.
        login->controller()->mobileController.setText(QStringLiteral("98765"));
        testsupport::runTask(login->onSendPressed());
        // Moves the animation to its 500 ms mark by hand, so the picture doesn't depend on how
        // much real time has passed. findChild gives null when there is no such child, so the
        // screen must own an animation by now; with several, it is the first one found.
        login->findChild<QVariantAnimation*>()->setCurrentTime(500);
        shoot(QStringLiteral("login_error"));

        app->window.resize(420, 760);
        shoot(QStringLiteral("login_error_narrow"));
    }

    void phoneCodeScreen() {
        app->navigator.replaceAllNamed(QStringLiteral("/login"));
        // Pushed with fixed values over the login page, so no code has to be requested from the
        // server first.
        app->navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new corvane::LoginOtp(QStringLiteral("42"), QStringLiteral("+91"),
                                             QStringLiteral("9876543210"));
            },
            corvane::LoginOtp::routeName);
        auto* screen = app->page<corvane::LoginOtp>();
        QVERIFY(screen != nullptr);
        app->clock.advance(12'000);
        shoot(QStringLiteral("phone_code_countdown"));

        // Has to be scripted before the code is entered, as entering it sends the request. Holding
        // the answer back keeps the screen in its waiting state long enough to be pictured.
        app->server.setAnswer(
            "/api/verifyphone",
            FakeAnswer::json(q("{'status':0,'message':'Invalid OTP'}")).heldBack());
        // Four digits start the check without a press: the next line already waits for the
        // request. The two digits used further down need onVerifyPressed.
        screen->controller()->otpController.setText(QStringLiteral("1234"));
        QVERIFY(app->server.waitForHeld("/api/verifyphone", 1));
        shoot(QStringLiteral("phone_code_verifying"));
        QVERIFY(app->server.releaseHeld("/api/verifyphone"));
        // Releasing the answer only sends it. The refusal is on the screen once the controller has
        // read it and stopped loading, so the shot waits for that.
        QVERIFY(app->waitFor(screen->controller()->isLoading, false));
        shoot(QStringLiteral("phone_code_refused"));

        // Clears the toast left by the refusal, which would otherwise still be in the next
        // picture.
        app->dismissToast();
        screen->controller()->otpController.setText(QStringLiteral("12"));
        testsupport::runTask(screen->panel()->onVerifyPressed());
        // Together with the 12 000 ms above this makes 32 s of clock time since the screen opened,
        // without any real waiting.
        app->clock.advance(20'000);
        shoot(QStringLiteral("phone_code_error_resend"));
    }

    void emailScreens() {
        // Set before the route opens, so that a request sent while the page loads finds its
        // answer.
        app->server.setAnswer("/api/user_registration_step",
                              FakeAnswer::json(q("{'status':1,'registration_step':'1'}")));
        app->navigator.replaceAllNamed(QStringLiteral("/garageemail"));
        auto* email = app->page<corvane::Email>();
        QVERIFY(email != nullptr);
        QVERIFY(app->waitFor(email->controller()->isLoading, false));
        shoot(QStringLiteral("email_empty"));

        // A one-letter name and an address without a dot after the @ are there to bring up the
        // error state; the valid pair follows below.
        email->controller()->usernameController.setText(QStringLiteral("R"));
        email->controller()->emailController.setText(QStringLiteral("ravi@garage"));
        testsupport::runTask(email->onSendPressed());
        shoot(QStringLiteral("email_error"));

        email->controller()->usernameController.setText(QStringLiteral("Ravi Patel"));
        email->controller()->emailController.setText(QStringLiteral("ravi@garage.in"));
        // Called by hand once both texts are in place, so each handler sees the final values.
        email->controller()->onUsernameChanged();
        email->controller()->onEmailChanged();
        shoot(QStringLiteral("email_filled"));

        app->navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new corvane::EmailOtp(QStringLiteral("Ravi Patel"),
                                             QStringLiteral("ravi@garage.in"));
            },
            corvane::EmailOtp::routeName);
        auto* code = app->page<corvane::EmailOtp>();
        QVERIFY(code != nullptr);
        app->clock.advance(31'000);
        shoot(QStringLiteral("email_code_resend"));
    }

    void selectionScreen() {
        // The login flag and the answers all stand before the route opens, so whatever the page
        // reads or requests while it is being built finds them.
        app->fakes.preferences->setBool(QStringLiteral("is_logged_in"), true);
        app->server.setAnswer("/api/user_registration_step", FakeAnswer::silent());
        app->server.setAnswer(
            "/api/categorylist",
            FakeAnswer::json(
                q("{'status':1,'data':[{'id':5,'name':'Garage'},{'id':6,'name':'Shop'},"
                  "{'id':8,'name':'Laundry'},{'id':9,'name':'Mobile Repair'}]}")));
        app->server.setAnswer(
            "/api/sub_categorylist",
            FakeAnswer::json(q("{'status':1,'data':[{'id':9,'name':'Car Repair'},{'id':10,"
                               "'name':'Bike Repair'},{'id':11,'name':'Truck Service'}]}")));
        app->server.setAnswer(
            "/api/register_servicelist",
            FakeAnswer::json(q("{'status':1,'data':[{'id':12,'name':'Oil Change'},{'id':7,"
                               "'name':'Wheel Alignment'},{'id':30,'name':'Denting & Painting'},"
                               "{'id':31,'name':'Car Wash'},{'id':32,'name':'AC Service'}]}")));
        app->navigator.replaceAllNamed(QStringLiteral("/selection"));
        auto* screen = app->page<corvane::Selection>();
        QVERIFY(screen != nullptr);
        // Four cards for the four categories scripted above; the two numbers must change together,
        // or this wait can't succeed.
        QVERIFY(app->waitUntil([screen] { return screen->cards().size() == 4; }));
        QVERIFY(app->waitFor(screen->controller()->isLoading, false));
        shoot(QStringLiteral("selection_cards"));

        screen->cards().first()->activate();
        // isHidden tells whether the block itself was hidden, whatever the state of its parents.
        // The wait for isLoading after it lets the load finish before the form is submitted.
        QVERIFY(app->waitUntil([screen] { return !screen->subCategoryBlock()->isHidden(); }));
        QVERIFY(app->waitFor(screen->controller()->isLoading, false));
        // Submitted with a category but no sub-category chosen, which is what brings up the error;
        // its animation is then put at a fixed 300 ms.
        testsupport::runTask(screen->onSubmitPressed());
        screen->subCategoryBlock()->errorAnimation()->setCurrentTime(300);
        shoot(QStringLiteral("selection_error"));

        // Ids are looked up within their block: 9 is "Car Repair" here, although the category list
        // also uses 9, for "Mobile Repair".
        screen->subCategoryBlock()->chip(9)->click();
        QVERIFY(app->waitUntil([screen] { return !screen->serviceBlock()->isHidden(); }));
        QVERIFY(app->waitFor(screen->controller()->isLoading, false));
        SignInApp::settle();
        screen->serviceBlock()->chip(12)->click();
        // Events run between the two clicks, and chip 30 is looked up only afterwards, so no chip
        // pointer is held while the block may change.
        SignInApp::settle();
        screen->serviceBlock()->chip(30)->click();
        screen->subCategoryBlock()->errorAnimation()->setCurrentTime(300);
        shoot(QStringLiteral("selection_chosen"));
    }
};

VELKORA_TEST(SignInSnapshotTest)
#include "tst_sign_in_snapshots.moc"
