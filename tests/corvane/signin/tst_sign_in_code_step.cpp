// The step both code screens share (phone and e-mail), driven through each controller: one
// check at a time, and the resend countdown.
#include "sign_in_app.h"

#include "corvane/screens/register/email_otp_controller.h"
#include "corvane/screens/register/login_otp_controller.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

#include <functional>
#include <memory>

using corvane::EmailOtpController;
using corvane::LoginOtpController;
using corvane::OtpCodeController;
using signintest::q;
using signintest::SignInApp;
using testsupport::FakeAnswer;

namespace {

// Both test functions run once for the phone road and once for the e-mail road, so the type
// travels as a QTest data column.
enum class Road { Phone, Email };

// One controller of a code screen and its two operations.
struct CodeStep {
    // The step owns the controller, while verify and resend hold a plain pointer to the same
    // object. Moving a CodeStep leaves that pointer good because the object itself stays where it
    // is, but neither function may be called once the step is gone.
    std::unique_ptr<OtpCodeController> controller;
    std::function<QCoro::Task<>()> verify;
    std::function<QCoro::Task<>()> resend;
    QString verifyPath;
    QString resendPath;
};

CodeStep codeStep(Road road) {
    CodeStep step;
    if (road == Road::Phone) {
        auto* phone = new LoginOtpController;
        // The base class pointer takes ownership, while the local keeps the derived type that the
        // lambdas need to reach verifyPhoneOtp and resendOtp.
        step.controller.reset(phone);
        step.verify = [phone] {
            return phone->verifyPhoneOtp(QStringLiteral("9876543210"), QStringLiteral("+91"),
                                         QStringLiteral("1234"), QStringLiteral("42"));
        };
        step.resend = [phone] {
            return phone->resendOtp(nullptr, QStringLiteral("9876543210"), QStringLiteral("+91"),
                                    QStringLiteral("42"));
        };
        step.verifyPath = QStringLiteral("/api/verifyphone");
        step.resendPath = QStringLiteral("/api/step1_resendotp");
    } else {
        auto* email = new EmailOtpController;
        step.controller.reset(email);
        step.verify = [email] {
            return email->verifyEmailOtp(nullptr, QStringLiteral("Asha"),
                                         QStringLiteral("asha@example.in"));
        };
        step.resend = [email] {
            return email->resendOtpEmail(QStringLiteral("Asha"), QStringLiteral("asha@example.in"));
        };
        step.verifyPath = QStringLiteral("/api/verifyemail");
        step.resendPath = QStringLiteral("/api/step2_resendotp");
    }
    step.controller->initialize();
    // The phone check is handed its code as an argument and the e-mail check is not, so the code
    // also goes into the controller's own field.
    step.controller->otpController.setText(QStringLiteral("1234"));
    return step;
}

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace and before
// the first addColumn<Road>.
Q_DECLARE_METATYPE(Road)

class SignInCodeStepTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<SignInApp> app;

    // Not a slot, so QTest does not run it as a test of its own.
    static void roads() {
        QTest::addColumn<Road>("road");
        QTest::newRow("phone") << Road::Phone;
        QTest::newRow("e-mail") << Road::Email;
    }

private slots:
    void init() { app = std::make_unique<SignInApp>(); }
    // The CodeStep is a local of the test function, so its controller is destroyed before the app
    // goes here.
    void cleanup() { app.reset(); }

    void aCheckInFlightSwallowsASecondPress_data() { roads(); }
    void aCheckInFlightSwallowsASecondPress() {
        QFETCH(Road, road);
        CodeStep step = codeStep(road);
        app->server.setAnswer(
            step.verifyPath,
            FakeAnswer::json(q("{'status':0,'message':'Invalid OTP'}")).heldBack());
        // A QCoro task starts running when it is called, so the request goes out now; the handle
        // is kept to be finished later.
        auto first = step.verify();
        // Without this wait the second press might come before the first request has reached the
        // server, and the two would not overlap.
        QVERIFY(app->server.waitForHeld(step.verifyPath, 1));
        QVERIFY(step.controller->isLoading.get());
        // The second press ends at once and sends nothing.
        testsupport::runTask(step.verify());
        QCOMPARE(app->server.requestsTo(step.verifyPath).size(), 1);
        QVERIFY(app->server.releaseHeld(step.verifyPath));
        // The held answer has to be released before this, as the first check cannot end without
        // it.
        testsupport::runTask(std::move(first));
        QVERIFY(!step.controller->isLoading.get());
        QCOMPARE(app->toastText(), QStringLiteral("Invalid OTP"));
        // Once it has ended, a press checks again.
        app->server.setAnswer(step.verifyPath, FakeAnswer::json(q("{'status':0}")));
        testsupport::runTask(step.verify());
        // Two in all: the held request and this one. The swallowed press left no trace in the
        // count.
        QCOMPARE(app->server.requestsTo(step.verifyPath).size(), 2);
    }

    void resendRestartsTheCountdown_data() {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("restarted");
        QTest::addColumn<QString>("toast");
        for (const Road road : {Road::Phone, Road::Email}) {
            const char* name = road == Road::Phone ? "phone" : "e-mail";
            QTest::addRow("%s, sent", name)
                << road << q("{'status':1,'message':'OTP resent'}") << true << "OTP resent";
            // The refusal carries no message, so the expected toast is the controller's own text
            // instead of the server's.
            QTest::addRow("%s, refused", name)
                << road << q("{'status':0}") << false << "Failed to resend OTP.";
        }
    }
    void resendRestartsTheCountdown() {
        QFETCH(Road, road);
        QFETCH(QByteArray, answer);
        QFETCH(bool, restarted);
        QFETCH(QString, toast);
        CodeStep step = codeStep(road);
        QCOMPARE(step.controller->resendCountdown.get(), 30);
        // The countdown starts at 30, so 31 seconds of the fake clock carry it past its end.
        app->clock.advance(31'000);
        QVERIFY(step.controller->canResend.get());
        app->server.setAnswer(step.resendPath, FakeAnswer::json(answer));
        testsupport::runTask(step.resend());
        QCOMPARE(app->toastText(), toast);
        QCOMPARE(step.controller->canResend.get(), !restarted);
        // A refused resend leaves the count at 0 and the button open, so the user can try again at
        // once.
        QCOMPARE(step.controller->resendCountdown.get(), restarted ? 30 : 0);
        if (!restarted)
            return;
        app->clock.advance(1000);
        QCOMPARE(step.controller->resendCountdown.get(), 29);
        // With the second above this makes 31 seconds since the restart, the same span that ended
        // the first countdown.
        app->clock.advance(30'000);
        QVERIFY(step.controller->canResend.get());
        QVERIFY(!step.controller->isCountdownRunning());
    }
};

VELKORA_TEST(SignInCodeStepTest)
#include "tst_sign_in_code_step.moc"
