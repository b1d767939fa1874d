/*
 * Drives the code steps of the profile's two contact channels, mobile number and e-mail, against a
 * fake server and a fake clock, and checks the toast, the request bodies and the state left in the
 * controller. A table of expected texts is expanded into one row per operation and outcome, and an
 * operation's name picks the controller call to run. Tests that send something build the API
 * environment first, then a window to show toasts, then a profile already filled with valid input,
 * so a test changes just the value it is about. Countdown tests move the clock tick by tick, and
 * tests of overlapping or late answers hold the server's reply back and release it by hand.
 */
#include "support/test_registry.h"

#include "profile_fixture.h"

#include "support/refused_port.h"
#include "support/run_task.h"

#include <QTest>

using corvane::Constants;
using corvane::ProfileDetailController;
using profiletest::ApiEnvironment;
using profiletest::AppWindow;
using testsupport::FakeAnswer;
using testsupport::runTask;

namespace {

// The toasts of one code operation, by outcome.
struct OperationTexts {
    // Serves as the row's label and as the key runOperation compares, and its first word decides
    // which channel's stage is checked, so it has to be spelled as it is there.
    const char* name;
    const char* endpoint;
    const char* accepted;    // status 1 without "message"
    const char* refused;     // another status without "message"
    // Compared in full, including the server's reason phrase after the colon.
    const char* httpError;   // HTTP 500
    // Compared as a prefix, because the rest of the toast is the network error's own text.
    const char* failedStart; // no answer: the start of the toast
    // In the form mobileStage and emailStage produce. The other outcomes have no field for it,
    // since they must leave the stage as it was.
    const char* stageOnSuccess;
};

// The channel's stage as "send section verified seconds".
QString mobileStage(const ProfileDetailController& p) {
    // The flags print as 0 or 1, so "0 1 0 30" reads: send button hidden, code section shown, not
    // verified, 30 seconds until a resend. One string lets a test compare the four values at once
    // and shows them all when it fails.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(p.showSendMobileOtp.get())
        .arg(p.showMobileOtpSection.get())
        .arg(p.isMobileVerified.get())
        .arg(p.mobileResendSeconds.get());
}

QString emailStage(const ProfileDetailController& p) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(p.showSendEmailOtp.get())
        .arg(p.showEmailOtpSection.get())
        .arg(p.isEmailVerified.get())
        .arg(p.emailResendSeconds.get());
}

// The operations run on a new profile with no code sent before. That is why the resend rows expect
// the code section still at 0 and only the countdown at 30, and why the two channels differ in the
// first digit: the mobile send button starts shown, the e-mail one hidden.
const OperationTexts kOperations[] = {
    {"mobile send", "change_mobile", "OTP sent", "Failed to send OTP",
     "Failed to send OTP: Internal Server Error", "Error: ", "0 1 0 30"},
    {"mobile resend", "change_mobile", "OTP resent", "Failed to resend OTP",
     "Error: Internal Server Error", "Error: ", "1 0 0 30"},
    {"mobile verify", "verify_mobile_otp", "Mobile OTP verified", "Mobile OTP verification failed",
     "Mobile OTP verification failed: Internal Server Error", "Error: ", "0 0 1 0"},
    {"email send", "change_email", "Email OTP sent", "Failed to send email OTP",
     "Failed to update email: Internal Server Error",
     "Something went wrong. Please try again.: ", "0 1 0 30"},
    {"email resend", "change_email", "Email OTP resent", "Failed to send email OTP",
     "Failed to update email: Internal Server Error",
     "Something went wrong. Please try again.: ", "0 0 0 30"},
    {"email verify", "verify_email_otp", "Email verified", "Email verification failed",
     "Email verification failed: Internal Server Error", "Error: ", "0 0 1 0"},
};

// A plain function, not a coroutine: it hands back the controller's task, so the name is needed
// only during the call, while the profile and the context are still in use until the task ends.
QCoro::Task<> runOperation(ProfileDetailController& profile, const QString& name,
                           QWidget* context) {
    if (name == QLatin1String("mobile send"))
        return profile.sendToChangeMobileOtp(context);
    if (name == QLatin1String("mobile resend"))
        return profile.sendToChangeMobileOtp(context, true);
    if (name == QLatin1String("mobile verify"))
        return profile.verifyToChangeMobileOtp(context);
    if (name == QLatin1String("email send"))
        return profile.sendToChangeEmailOtp(context);
    if (name == QLatin1String("email resend"))
        return profile.sendToChangeEmailOtp(context, true);
    // The fallback for "email verify", and for any name not matched above: a new operation needs
    // its own branch before this line.
    return profile.verifyToChangeEmailOtp(context);
}

// A profile in the middle of the contact steps: a valid number and address, both codes typed.
std::shared_ptr<ProfileDetailController> contactProfile() {
    auto profile = profiletest::makeProfile();
    corvane::GetAllProfileProfile loaded;
    // The id becomes "user_id" in the requests; requestBodies takes this profile away again to
    // reach the other sources of the id.
    loaded.id = 7;
    profile->userProfile.set(loaded);
    profile->usernameController.setText(QStringLiteral("Ravi"));
    profile->mobile.setText(QStringLiteral("9876543210"));
    profile->email.setText(QStringLiteral("new@example.in"));
    // Four digits, since the mobile check turns down a shorter code before anything is sent.
    profile->mobileOtp.setText(QStringLiteral("1234"));
    profile->emailOtp.setText(QStringLiteral("1234"));
    return profile;
}

void tick(ApiEnvironment& env, int seconds) {
    for (int i = 0; i < seconds; ++i) {
        // One tick period per step, with the event loop run after each, so the countdown handles a
        // tick before the next one comes. A tick lowers the count by one: from 30, five ticks
        // leave 25.
        env.clock.advance(ProfileDetailController::resendTickMs);
        QCoreApplication::processEvents();
    }
}

} // namespace

class ProfileContactsTest : public QObject {
    Q_OBJECT
private slots:
    // Six operations with six outcomes each make 36 rows.
    void operationOutcomes_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("refusedPort");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("stage");
        for (const OperationTexts& op : kOperations) {
            const QString name = QString::fromLatin1(op.name);
            const QString endpoint = QString::fromLatin1(op.endpoint);
            const QString success = QString::fromLatin1(op.stageOnSuccess);
            // Returns the new row so that the values can be streamed into it in column order; the
            // row is named, for example, "mobile send, refused".
            const auto row = [&](const char* outcome) -> QTestData& {
                return QTest::addRow("%s, %s", op.name, outcome);
            };
            // A message from the service takes the place of the controller's own text.
            row("accepted with message")
                << name << endpoint << QByteArray(R"({"status":1,"message":"Done here"})") << 200
                << false << "Done here" << success;
            row("accepted") << name << endpoint << QByteArray(R"({"status":1})") << 200 << false
                            << QString::fromLatin1(op.accepted) << success;
            // An empty stage stands for "unchanged" and is compared with the stage taken before
            // the call.
            row("refused with message")
                << name << endpoint << QByteArray(R"({"status":0,"message":"Wrong code"})") << 200
                << false << "Wrong code" << QString();
            row("refused") << name << endpoint << QByteArray(R"({"status":0})") << 200 << false
                           << QString::fromLatin1(op.refused) << QString();
            // The body still says status 1, so the row shows that the HTTP status decides over the
            // body.
            row("HTTP 500") << name << endpoint << QByteArray(R"({"status":1})") << 500 << false
                            << QString::fromLatin1(op.httpError) << QString();
            // The body and the 200 only fill their columns here, because the request goes to a
            // port that refuses it.
            row("transport error") << name << endpoint << QByteArray() << 200 << true
                                   << QString::fromLatin1(op.failedStart) << QString();
        }
    }
    void operationOutcomes() {
        QFETCH(QString, operation);
        QFETCH(QString, endpoint);
        QFETCH(QByteArray, body);
        QFETCH(int, httpStatus);
        QFETCH(bool, refusedPort);
        QFETCH(QString, toast);
        QFETCH(QString, stage);
        ApiEnvironment env;
        AppWindow window;
        env.answer(endpoint, body, httpStatus);
        testsupport::RefusedPort port;
        // Stays empty except in the transport rows, so the others reach the fake server. Declared
        // after the port and the environment, it is destroyed before them, and the override ends
        // while both still exist.
        std::optional<platform::config::AppConfig::ScopedOverride> refusing;
        if (refusedPort)
            refusing.emplace(port.baseUrl(), port.baseUrl());
        const auto profile = contactProfile();
        const bool mobile = operation.startsWith(QLatin1String("mobile"));
        // Read before the call because the starting stage is not the same for both channels.
        const QString before = mobile ? mobileStage(*profile) : emailStage(*profile);

        runTask(runOperation(*profile, operation, window.navigator.currentPage()));

        QVERIFY2(refusedPort ? window.toast().startsWith(toast) : window.toast() == toast,
                 qPrintable(window.toast()));
        QCOMPARE(mobile ? mobileStage(*profile) : emailStage(*profile),
                 stage.isEmpty() ? before : stage);
        // Holds for every outcome: a failed request must not leave the screen loading.
        QVERIFY(!profile->isLoading.get());
    }

    // The id and the old e-mail each have sources in order of preference, and each row empties the
    // ones before the source it tests. A profileId of 0 means no profile, a storedId of 0 nothing
    // stored, and an empty userId that the key must be missing from the body.
    void requestBodies_data() {
        QTest::addColumn<qint64>("profileId");
        QTest::addColumn<qint64>("storedId");
        QTest::addColumn<QString>("profileEmail");
        QTest::addColumn<QString>("emailBeforeEdit");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("email");
        // All sources are filled with different values, so 7 winning over 55 proves the order.
        QTest::newRow("the profile's id and e-mail") << qint64(7) << qint64(55) << "old@example.in"
                                                     << "before@example.in"
                                                     << "7"
                                                     << "old@example.in";
        QTest::newRow("the stored id, the e-mail before the change")
            << qint64(0) << qint64(55) << ""
            << "before@example.in"
            << "55"
            << "before@example.in";
        QTest::newRow("no id, the typed e-mail") << qint64(0) << qint64(0) << ""
                                                 << ""
                                                 << ""
                                                 << "new@example.in";
    }
    void requestBodies() {
        QFETCH(qint64, profileId);
        QFETCH(qint64, storedId);
        QFETCH(QString, profileEmail);
        QFETCH(QString, emailBeforeEdit);
        QFETCH(QString, userId);
        QFETCH(QString, email);
        ApiEnvironment env;
        AppWindow window;
        // A refusal leaves the stage unchanged, so the four calls can follow one another on the
        // same profile; their toasts are not looked at here.
        for (const char* endpoint :
             {"change_mobile", "verify_mobile_otp", "change_email", "verify_email_otp"})
            env.answer(QString::fromLatin1(endpoint), R"({"status":0})");
        if (storedId != 0)
            env.fakes.preferences->setInt(Constants::kUserId, storedId);
        const auto profile = contactProfile();
        if (profileId == 0)
            profile->userProfile.set(std::nullopt);
        profile->profileEmail.set(profileEmail);
        profile->emailBeforeEdit = emailBeforeEdit;
        QWidget* context = window.navigator.currentPage();

        runTask(profile->sendToChangeMobileOtp(context));
        runTask(profile->verifyToChangeMobileOtp(context));
        runTask(profile->sendToChangeEmailOtp(context));
        runTask(profile->verifyToChangeEmailOtp(context));

        const auto body = [&](const char* endpoint) {
            return hometest::bodyOf(env.requestsTo(QString::fromLatin1(endpoint)).first());
        };
        // A missing key and a value that is not a string both give "(absent)", so the comparisons
        // below also demand that the id is sent as text: "7", not 7.
        const auto text = [](const profiletest::JsonObject& object, const char* key) {
            const auto* value = object.if_contains(key);
            return value && value->is_string()
                       ? QString::fromStdString(std::string(value->get_string()))
                       : QStringLiteral("(absent)");
        };
        const QString sentId = userId.isEmpty() ? QStringLiteral("(absent)") : userId;
        QCOMPARE(text(body("change_mobile"), "user_id"), sentId);
        QCOMPARE(text(body("change_mobile"), "phoneno"), QStringLiteral("9876543210"));
        // The test sets no country code, so this is the controller's starting value.
        QCOMPARE(text(body("change_mobile"), "countryCode"), QStringLiteral("+91"));
        QCOMPARE(text(body("verify_mobile_otp"), "otp"), QStringLiteral("1234"));
        QCOMPARE(text(body("change_email"), "user_id"), sentId);
        // "email" carries the address on record and "new_email" the typed one; they are equal only
        // in the row that has no older address to fall back on.
        QCOMPARE(text(body("change_email"), "email"), email);
        QCOMPARE(text(body("change_email"), "new_email"), QStringLiteral("new@example.in"));
        QCOMPARE(text(body("verify_email_otp"), "email"), email);
        QCOMPARE(text(body("verify_email_otp"), "otp"), QStringLiteral("1234"));
    }

    void checksBeforeSending_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("otp");
        QTest::addColumn<QString>("toast");
        QTest::newRow("e-mail without a name") << "email send"
                                               << ""
                                               << "new@example.in"
                                               << "1234"
                                               << "Please enter username";
        QTest::newRow("e-mail malformed") << "email send"
                                          << "Ravi"
                                          << "new@example"
                                          << "1234"
                                          << "Please enter a valid email";
        // With name and address both empty a first send would stop at the checks, yet the resend
        // goes out.
        QTest::newRow("a resend skips both") << "email resend"
                                             << ""
                                             << ""
                                             << "1234"
                                             << "Email OTP sent";
        QTest::newRow("short mobile code") << "mobile verify"
                                           << "Ravi"
                                           << ""
                                           << "123"
                                           << "Please enter a valid 4-digit OTP";
    }
    void checksBeforeSending() {
        QFETCH(QString, operation);
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, otp);
        QFETCH(QString, toast);
        ApiEnvironment env;
        AppWindow window;
        // The only endpoint with a prepared answer, as the resend is the only row expected to
        // reach the server.
        env.answer(QStringLiteral("change_email"), R"({"status":1,"message":"Email OTP sent"})");
        const auto profile = contactProfile();
        profile->usernameController.setText(name);
        profile->email.setText(email);
        profile->mobileOtp.setText(otp);
        runTask(runOperation(*profile, operation, window.navigator.currentPage()));
        QCOMPARE(window.toast(), toast);
        // The count shows that the other toasts come from the checks themselves and not from an
        // answer.
        QCOMPARE(env.server.requests().size(), operation.endsWith(QLatin1String("resend")) ? 1 : 0);
    }

    void wellFormedAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("wellFormed");
        // The accepted rows cover the rarer forms: a space is allowed inside quotes, and an IPv4
        // address inside brackets. The rejected ones each break one rule: the ending needs at
        // least two letters, and neither the local part nor the domain may have an empty piece
        // between its separators.
        QTest::newRow("plain") << "ravi.kumar@mail.example.in" << true;
        QTest::newRow("quoted local part") << "\"ravi kumar\"@example.in" << true;
        QTest::newRow("IPv4 domain") << "ravi@[192.168.1.20]" << true;
        QTest::newRow("one-letter ending") << "ravi@example.i" << false;
        QTest::newRow("two dots") << "ravi..kumar@example.in" << false;
        QTest::newRow("no domain label") << "ravi@.in" << false;
    }
    void wellFormedAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, wellFormed);
        QCOMPARE(ProfileDetailController::isWellFormedEmail(address), wellFormed);
    }

    void theCountdownRunsFromThirtyAndOffersTheResendOnTheNextTick() {
        ApiEnvironment env;
        AppWindow window;
        env.answer(QStringLiteral("change_mobile"), R"({"status":1})");
        const auto profile = contactProfile();
        runTask(profile->sendToChangeMobileOtp(window.navigator.currentPage()));
        QCOMPARE(profile->mobileResendSeconds.get(), 30);
        QVERIFY(!profile->canResendMobileOtp.get());

        // After 30 ticks the count is 0 but the resend is not offered yet; the 31st tick offers it
        // and stops the timer.
        tick(env, 30);
        QCOMPARE(profile->mobileResendSeconds.get(), 0);
        QVERIFY(!profile->canResendMobileOtp.get());
        tick(env, 1);
        QVERIFY(profile->canResendMobileOtp.get());
        QVERIFY(!profile->mobileResendTimer.isActive());
    }

    void aFailedResendKeepsTheCountdown() {
        ApiEnvironment env;
        AppWindow window;
        // Queued answers are used in order: the first send succeeds and starts the countdown, the
        // resend gets the HTTP 500.
        env.server.queueAnswer(QStringLiteral("/api/change_email"),
                               FakeAnswer::json(R"({"status":1})"));
        env.server.queueAnswer(QStringLiteral("/api/change_email"),
                               FakeAnswer::json(R"({"status":0})", 500));
        const auto profile = contactProfile();
        runTask(profile->sendToChangeEmailOtp(window.navigator.currentPage()));
        tick(env, 5);
        QCOMPARE(profile->emailResendSeconds.get(), 25);

        runTask(profile->sendToChangeEmailOtp(window.navigator.currentPage(), true));
        // Only an accepted resend starts again from 30. After the failure the old countdown stands
        // at 25 and goes on to 24 with the next tick.
        QCOMPARE(profile->emailResendSeconds.get(), 25);
        QVERIFY(profile->showEmailOtpSection.get());
        tick(env, 1);
        QCOMPARE(profile->emailResendSeconds.get(), 24);
    }

    void oneRequestPerChannelAtATime() {
        ApiEnvironment env;
        AppWindow window;
        const QString path = QStringLiteral("/api/verify_mobile_otp");
        env.server.setAnswer(path, FakeAnswer::json(R"({"status":1})").heldBack());
        const auto profile = contactProfile();
        QWidget* context = window.navigator.currentPage();
        // A QCoro task runs at once up to its first wait, so this call already occupies the mobile
        // channel when the next two start.
        const auto first = profiletest::start(profile->verifyToChangeMobileOtp(context));
        const auto second = profiletest::start(profile->verifyToChangeMobileOtp(context));
        const auto send = profiletest::start(profile->sendToChangeMobileOtp(context));
        QVERIFY(env.server.waitForHeld(path, 1));
        // Checked before the release: the repeated verify and the send must have ended on their
        // own, without waiting for the first answer.
        QVERIFY(*second && *send);
        QVERIFY(env.server.releaseHeld(path));
        QVERIFY(hometest::spinUntil([&] { return *first; }));
        QCOMPARE(env.server.requests().size(), 1);
        QVERIFY(profile->isMobileVerified.get());
    }

    void aClosedScreenGetsNoToast() {
        ApiEnvironment env;
        AppWindow window;
        const QString path = QStringLiteral("/api/change_mobile");
        env.server.setAnswer(path, FakeAnswer::json(R"({"status":1})").heldBack());
        const auto profile = contactProfile();
        // A widget apart from the navigator's page, so it can be deleted alone while the window
        // that would show the toast lives on.
        auto* screen = new QWidget(&window.window);
        const auto done = profiletest::start(profile->sendToChangeMobileOtp(screen));
        QVERIFY(env.server.waitForHeld(path, 1));
        // Must happen while the answer is held; the controller then resumes with its context gone.
        // The accepted answer neither shows a toast nor hides the send button, but loading is
        // still cleared.
        delete screen;
        QVERIFY(env.server.releaseHeld(path));
        QVERIFY(hometest::spinUntil([&] { return *done; }));
        QCOMPARE(window.toast(), QString());
        QVERIFY(profile->showSendMobileOtp.get());
        QVERIFY(!profile->isLoading.get());
    }

    void editingAndCancelling() {
        ApiEnvironment env;
        const auto profile = contactProfile();
        // Starts from a verified number, the state that cancelling has to bring back.
        profile->isMobileVerified.set(true);
        profile->showSendMobileOtp.set(false);
        // Keeps the current number for a later cancel, offers the send button again, and drops
        // both the verified mark and the typed code "1234".
        profile->editMobileNumber();
        QCOMPARE(profile->mobileBeforeEdit, QStringLiteral("9876543210"));
        QVERIFY(profile->isEditingMobile.get() && profile->showSendMobileOtp.get());
        QVERIFY(!profile->isMobileVerified.get());
        QVERIFY(profile->mobileOtp.text().isEmpty());
        profile->mobile.setText(QStringLiteral("9000000001"));
        profile->showMobileOtpSection.set(true); // a code was sent meanwhile
        profile->mobileOtp.setText(QStringLiteral("5555"));
        profile->cancelEditMobile();
        QCOMPARE(profile->mobile.text(), QStringLiteral("9876543210"));
        // Cancelling hides the section opened meanwhile and marks the number verified again, since
        // it is the old one; the seconds are 0 because no countdown was started.
        QCOMPARE(mobileStage(*profile), QStringLiteral("0 0 1 0"));
        QVERIFY(!profile->isEditingMobile.get() && profile->mobileOtp.text().isEmpty());

        profile->isEmailVerified.set(true);
        profile->editEmail();
        QVERIFY(profile->isEditingEmail.get() && !profile->isEmailVerified.get());
        profile->email.setText(QStringLiteral("other@example.in"));
        profile->showEmailOtpSection.set(true);
        profile->cancelEditEmail();
        // The address from the moment editEmail was called, not the one typed after it.
        QCOMPARE(profile->email.text(), QStringLiteral("new@example.in"));
        QCOMPARE(emailStage(*profile), QStringLiteral("0 0 1 0"));
        QVERIFY(profile->emailOtp.text().isEmpty());
    }

    void closingStopsTheCountdowns() {
        ApiEnvironment env;
        const auto profile = contactProfile();
        // Started directly, so no request or window is needed; close has to stop both timers, not
        // just one channel's.
        profile->startMobileResendTimer();
        profile->startEmailResendTimer();
        profile->close();
        QVERIFY(!profile->mobileResendTimer.isActive());
        QVERIFY(!profile->emailResendTimer.isActive());
    }
};

// The class has Q_OBJECT in a source file, so its moc output is included here at the end, after
// the full class definition it depends on.
VELKORA_TEST(ProfileContactsTest)

#include "tst_profile_contacts.moc"
