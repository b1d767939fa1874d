// The contact verification view offscreen: what a fresh block shows, the code section after a
// send with its countdown, the fourth digit verifying once, the red code cleared by a deleted
// digit, the two badges with no button, the pencil's edit with "Cancel" and "Update", the digit
// limit for India and the labels of the redesigned style only.
#include "support/test_registry.h"

#include "otp_test_support.h"

#include "corvane/logout/app_window_fixture.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/mobileemailaddupdate/generic_otp_verification_view.h"
#include "support/run_task.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

using corvane::GenericOtpController;
using corvane::GenericOtpVerificationView;
using testsupport::FakeAnswer;

// Drives the view with real key and mouse events against a scripted server and a clock that the
// test moves itself. A test scripts its server answers first, then calls build(), which creates
// the controller and the view and pushes their page on the window's navigator. Checks read both
// sides, what the view shows and what the shared controller holds, so a break in the binding
// between them fails too. Results that arrive through the event loop are awaited with the QTRY
// macros, the others are read at once.
class OtpVerificationViewTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;
    std::shared_ptr<otptest::Calls> calls;
    std::shared_ptr<GenericOtpController> block;
    // Not owned here: the view is a child of the page, so Qt deletes it together with that page.
    GenericOtpVerificationView* view = nullptr;

    // Runs once per test, after init(). The route builder hands back the page made here instead of
    // creating one, so the view pointer refers to the very widget on screen.
    void build(bool redesign = true) {
        block = otptest::makeBlock(calls);
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        view = new GenericOtpVerificationView(block, corvane::CountryInitializer{}, redesign, page);
        layout->addWidget(view);
        layout->addStretch(1);
        QVERIFY(app->navigator.push([page](const platform::nav::RouteSettings&) { return page; },
                                    u"otp"_qs) != nullptr);
        QTRY_VERIFY(view->isVisible());
    }
    // isVisible() is also false when a parent is hidden, so this answers for the whole chain up to
    // the window. Null counts as not shown, so a negated check passes for an absent widget as well
    // as a hidden one.
    static bool shown(QWidget* widget) { return widget != nullptr && widget->isVisible(); }
    // Sends one key event per character, so the editor's own input handling runs as it does for a
    // user; setText() would skip that path.
    void type(QWidget* editor, const QString& text) {
        editor->setFocus();
        QTest::keyClicks(editor, text);
    }

private slots:
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<logouttest::AppWindow>();
        calls = std::make_shared<otptest::Calls>();
    }
    // The window goes before the test drops its own hold on the controller, and the environment
    // goes last, so the server and clock outlive both.
    void cleanup() {
        view = nullptr;
        app.reset();
        block.reset();
        env.reset();
    }

    void freshBlockOffersTheMobileOnly() {
        build();
        QVERIFY(shown(view->mobileField()));
        QVERIFY(!shown(view->phoneOtpInput()));
        QVERIFY(!shown(view->nameField()));
        QVERIFY(!shown(view->mobileBadge()) && !shown(view->emailBadge()));
        QVERIFY(shown(view->actionButton()));
        QCOMPARE(view->actionButton()->text(), u"Send Mobile OTP"_qs);
    }

    void sendShowsTheCodeAndItsCountdown() {
        // Both answers must be in place before the clicks and keys that trigger the requests.
        // Status 1 leads to the code section, status 0 to the error state checked further down.
        env->answer(u"send_resend_otp"_qs, R"({"status":1,"user_id":31})");
        env->answer(u"verify_phone"_qs, R"({"status":0,"message":"Wrong code"})");
        build();
        type(view->mobileField()->editor(), u"9876543210"_qs);
        QTest::mouseClick(view->actionButton(), Qt::LeftButton);
        QTRY_VERIFY(shown(view->phoneOtpInput()));
        QCOMPARE(view->phoneResend()->accessibleName(), u"Resend OTP in 30s"_qs);
        QCOMPARE(view->actionButton()->text(), u"Verify Mobile OTP"_qs);
        // Either way of locking the number is accepted, disabled or read-only, while its code is
        // pending.
        QVERIFY(!view->mobileField()->editor()->isEnabled() ||
                view->mobileField()->editor()->isReadOnly());
        // Three seconds pass on the environment's clock without real waiting: 30 - 3 = 27.
        env->clock.advance(3000);
        QCOMPARE(view->phoneResend()->accessibleName(), u"Resend OTP in 27s"_qs);

        // The fourth digit verifies at once, once.
        type(view->phoneOtpInput()->editor(), u"1234"_qs);
        QTRY_COMPARE(env->requestsTo(u"verify_phone"_qs).size(), 1);
        // The request can be counted before its answer is handled, so the error is read only once
        // loading has ended.
        QTRY_VERIFY(!block->isLoading.get());
        QVERIFY(block->phoneOtpError.get());
        QVERIFY(view->phoneOtpInput()->hasError());
        // The wait above stops at the first request. Running the pending events and counting again
        // catches a second one queued by the same digit.
        QCoreApplication::processEvents();
        QCOMPARE(env->requestsTo(u"verify_phone"_qs).size(), 1);
        // A deleted digit clears the red state; nothing typed elsewhere is lost.
        QTest::keyClick(view->phoneOtpInput()->editor(), Qt::Key_Backspace);
        QVERIFY(!block->phoneOtpError.get());
        QCOMPARE(block->mobile->text(), u"9876543210"_qs);
    }

    void bothVerifiedShowTwoBadgesAndNoButton() {
        build();
        block->loadExistingData({.countryCode = u"+91"_qs,
                                 .email = u"asha@example.com"_qs,
                                 .emailVerified = true,
                                 .existingUserId = u"5"_qs,
                                 .mobile = u"9876543210"_qs,
                                 .mobileVerified = true,
                                 .name = u"Asha"_qs});
        QVERIFY(shown(view->mobileBadge()));
        QVERIFY(shown(view->emailBadge()));
        // The badge joins country code and number with a space: "+91" and "9876543210" give "+91
        // 9876543210".
        QCOMPARE(view->mobileBadgeValue()->text(), u"+91 9876543210"_qs);
        QCOMPARE(view->nameBadgeValue()->text(), u"Asha"_qs);
        QCOMPARE(view->emailBadgeValue()->text(), u"asha@example.com"_qs);
        QVERIFY(!shown(view->actionButton()));
        QVERIFY(!shown(view->mobileField()) && !shown(view->nameField()));

        // The pencil opens the edit: the number filled in, "Cancel" and "Update", no action.
        QTest::mouseClick(view->mobileEditButton(), Qt::LeftButton);
        QVERIFY(shown(view->mobileField()));
        QCOMPARE(view->mobileField()->editor()->text(), u"9876543210"_qs);
        QVERIFY(shown(view->mobileCancelButton()) && shown(view->mobileUpdateButton()));
        QCOMPARE(view->mobileCancelButton()->text(), u"Cancel"_qs);
        QCOMPARE(view->mobileUpdateButton()->text(), u"Update"_qs);
        QVERIFY(!shown(view->actionButton()));
        QVERIFY(!shown(view->mobileBadge()));
        // Editing is per contact: only the mobile badge gives way to its field.
        QVERIFY(shown(view->emailBadge()));
        QTest::mouseClick(view->mobileCancelButton(), Qt::LeftButton);
        QVERIFY(shown(view->mobileBadge()));
    }

    // The mobile edit and the e-mail edit open together, each "Update" in its own wrapper: a
    // refused check shakes the pressed one only.
    void eachUpdateShakesAlone() {
        build();
        block->loadExistingData({.countryCode = u"+91"_qs,
                                 .email = u"asha@example.com"_qs,
                                 .emailVerified = true,
                                 .existingUserId = u"5"_qs,
                                 .mobile = u"9876543210"_qs,
                                 .mobileVerified = true,
                                 .name = u"Asha"_qs});
        QTest::mouseClick(view->mobileEditButton(), Qt::LeftButton);
        QTest::mouseClick(view->emailEditButton(), Qt::LeftButton);
        QVERIFY(shown(view->mobileUpdateButton()) && shown(view->emailUpdateButton()));
        // Two distinct wrappers are the precondition for comparing their animations below.
        QVERIFY(view->mobileUpdateShake() != view->emailUpdateShake());
        block->email->setText(u"not-an-address"_qs);
        QTest::mouseClick(view->emailUpdateButton(), Qt::LeftButton);
        // Polls for a running animation, since the shake need not start within the click itself.
        QTRY_VERIFY(view->emailUpdateShake()->animation()->state() != QAbstractAnimation::Stopped);
        QCOMPARE(view->mobileUpdateShake()->animation()->state(), QAbstractAnimation::Stopped);
        // The address was refused locally, before anything reached the server.
        QVERIFY(env->server.requests().isEmpty());
    }

    void indiaKeepsTenDigits() {
        build();
        // Twelve digits are typed and the last two, "12", are dropped, leaving "9876543210".
        type(view->mobileField()->editor(), u"987654321012"_qs);
        QCOMPARE(block->mobile->text(), u"9876543210"_qs);
        QVERIFY(block->mobileSuccess.get());
    }

    // Each row runs the test below with its own init() and cleanup(). The column name and type
    // must match the QFETCH there.
    void labelsOnlyInTheRedesign_data() {
        QTest::addColumn<bool>("redesign");
        QTest::newRow("redesign") << true;
        QTest::newRow("lead form") << false;
    }
    void labelsOnlyInTheRedesign() {
        QFETCH(bool, redesign);
        build(redesign);
        // The label names the input when there is one; the hint names it otherwise.
        QCOMPARE(view->mobileField()->editor()->accessibleName(),
                 redesign ? u"Mobile Number"_qs : u"Enter mobile number"_qs);
        // A fresh block hides the name and e-mail fields; setting the flag directly opens them
        // without a verification round.
        block->showNameEmailSection.set(true);
        QCOMPARE(view->nameField()->editor()->accessibleName(),
                 redesign ? u"Full Name"_qs : u"Enter your name"_qs);
        QCOMPARE(view->emailField()->editor()->accessibleName(),
                 redesign ? u"Email Address"_qs : u"Enter your email"_qs);
    }
};

// Because the Q_OBJECT class is defined in a .cpp file, the moc output has to be included after
// it, as the last line does.
VELKORA_TEST(OtpVerificationViewTest)
#include "tst_otp_verification_view.moc"
