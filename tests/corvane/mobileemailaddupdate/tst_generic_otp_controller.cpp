// The contact verification block against the API double: which endpoint and body each step
// sends (editing or not, id known or not, per role), the toast and state of every outcome, the
// ids the answers carry, the "verify_email" rule of the mobile verification, the code checks,
// the countdowns on a fake clock, one request at a time, the existing-data, edit and reset
// flows.
#include "support/test_registry.h"

#include "otp_test_support.h"

#include "corvane/logout/app_window_fixture.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/text_forms.h"
#include "support/run_task.h"

#include <QPointer>
#include <QTest>

using corvane::GenericOtpController;
using corvane::OtpRole;
using testsupport::FakeAnswer;

namespace {

// Takes GenericOtpController through sending, resending and verifying a code for mobile and
// e-mail, mostly by tables. A test sets the server's answers, makes a block wired to the shared
// Calls record, fills its inputs, runs a step to its end and then reads the requests, the toast
// and the block's state. The person's id links the steps: the first mobile send may go out without
// it, its answer can supply it, and verifying a code or sending an e-mail needs it. The
// environment, the window and the record are made anew for each table row.
enum class Step { SendMobile, ResendMobile, VerifyMobile, SendEmail, ResendEmail, VerifyEmail };

// Maps a table's step to the controller call, with true as the second argument for a resend. It is
// a coroutine that takes the block by reference and the host by bare pointer, so the block must
// outlive the task; the host may be null and may go earlier.
QCoro::Task<> run(GenericOtpController& block, Step step, QWidget* host) {
    switch (step) {
    case Step::SendMobile: {
        auto task = block.sendMobileOtp(host);
        co_await std::move(task);
        break;
    }
    case Step::ResendMobile: {
        auto task = block.sendMobileOtp(host, true);
        co_await std::move(task);
        break;
    }
    case Step::VerifyMobile: {
        auto task = block.verifyMobileOtp(host);
        co_await std::move(task);
        break;
    }
    case Step::SendEmail: {
        auto task = block.sendEmailOtp(host);
        co_await std::move(task);
        break;
    }
    case Step::ResendEmail: {
        auto task = block.sendEmailOtp(host, true);
        co_await std::move(task);
        break;
    }
    case Step::VerifyEmail: {
        auto task = block.verifyEmailOtp(host);
        co_await std::move(task);
        break;
    }
    }
}

// Compact text keeps the order of the keys, so a body with the right values in another order fails
// the comparison.
QString sentBody(const testsupport::RecordedRequest& request) {
    return platform::json::compactJson(hometest::bodyOf(request));
}

} // namespace

// A table column of a type that Qt does not know needs a declared metatype, and the macro has to
// stand outside namespaces, hence its place here.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(OtpRole)

class GenericOtpControllerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;
    // Shared with the callbacks of the block, which append to it; the test reads the same object
    // afterwards.
    std::shared_ptr<otptest::Calls> calls;

    // mid(5) cuts the five characters of "/api/", so "/api/change_email" becomes "change_email".
    // With no request sent the result is an empty string.
    QString lastEndpoint() const {
        const auto all = env->server.requests();
        return all.isEmpty() ? QString() : all.constLast().path.mid(5);
    }

private slots:
    // Qt Test calls this before each table row too, so a row starts without requests, toasts or
    // callback records from the one before.
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<logouttest::AppWindow>();
        QVERIFY(app->navigator.pushNamed(u"/garage"_qs));
        calls = std::make_shared<otptest::Calls>();
    }
    void cleanup() {
        // The window goes first, in the reverse of the order in init().
        app.reset();
        env.reset();
    }

    // Each step, editing or not, with or without an id: the endpoint and the body, in order.
    void requests_data() {
        // An empty endpoint marks a step that is refused before a request is made; the body column
        // is then not compared.
        QTest::addColumn<Step>("step");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("idKnown");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("body");
        // Written as the exact text to be sent. Without an id the user_id key is left out instead
        // of being sent empty.
        const QString mobileNoId = uR"({"countryCode":"+91","phoneno":"9876543210"})"_qs;
        const QString mobileId =
            uR"({"countryCode":"+91","phoneno":"9876543210","user_id":"77"})"_qs;
        const QString emailId =
            uR"({"user_id":"77","username":"Ravi Kumar","email":"ravi@example.com"})"_qs;
        QTest::newRow("send, new, no id")
            << Step::SendMobile << false << false << "send_resend_otp" << mobileNoId;
        QTest::newRow("send, new, id")
            << Step::SendMobile << false << true << "send_resend_otp" << mobileId;
        // Editing alone is not enough for change_mobile: without an id there is no person to
        // change, so the number goes out as a new one.
        QTest::newRow("send, editing, no id")
            << Step::SendMobile << true << false << "send_resend_otp" << mobileNoId;
        QTest::newRow("send, editing, id")
            << Step::SendMobile << true << true << "change_mobile" << mobileId;
        // A mobile resend works without an id, unlike the e-mail steps below, which are refused.
        QTest::newRow("resend, no id")
            << Step::ResendMobile << false << false << "send_resend_otp" << mobileNoId;
        QTest::newRow("verify mobile, new")
            << Step::VerifyMobile << false << true << "verify_phone"
            << uR"({"countryCode":"+91","phoneno":"9876543210","user_id":"77","otp":"1234","is_verify":"partner"})"_qs;
        QTest::newRow("verify mobile, editing")
            << Step::VerifyMobile << true << true << "verify_mobile_otp"
            << uR"({"countryCode":"+91","phoneno":"9876543210","user_id":"77","otp":"1234","is_verify":"partner"})"_qs;
        QTest::newRow("verify mobile, no id") << Step::VerifyMobile << false << false << ""
                                              << "";
        QTest::newRow("send e-mail, new")
            << Step::SendEmail << false << true << "send_resend_email_otp" << emailId;
        QTest::newRow("send e-mail, editing")
            << Step::SendEmail << true << true << "change_email" << emailId;
        QTest::newRow("send e-mail, no id") << Step::SendEmail << false << false << ""
                                            << "";
        QTest::newRow("resend e-mail, no id") << Step::ResendEmail << false << false << ""
                                              << "";
        QTest::newRow("verify e-mail, new")
            << Step::VerifyEmail << false << true << "verify_email"
            << uR"({"user_id":"77","username":"Ravi Kumar","email":"ravi@example.com","otp":"5678","is_verify":"partner"})"_qs;
        QTest::newRow("verify e-mail, editing")
            << Step::VerifyEmail << true << true << "verify_email_otp"
            << uR"({"user_id":"77","username":"Ravi Kumar","email":"ravi@example.com","otp":"5678","is_verify":"partner"})"_qs;
        QTest::newRow("verify e-mail, no id") << Step::VerifyEmail << false << false << ""
                                              << "";
    }
    void requests() {
        QFETCH(Step, step);
        QFETCH(bool, editing);
        QFETCH(bool, idKnown);
        QFETCH(QString, endpoint);
        QFETCH(QString, body);
        // The eight endpoints answer alike, so a step sent to the wrong one shows up as a wrong
        // name. Status 0 keeps the follow-up of a success, such as callbacks and countdowns, out
        // of this test.
        for (const char* name :
             {"send_resend_otp", "change_mobile", "verify_phone", "verify_mobile_otp",
              "send_resend_email_otp", "change_email", "verify_email", "verify_email_otp"})
            env->answer(QString::fromLatin1(name), R"({"status":0})");
        auto block = otptest::makeBlock(calls);
        otptest::fillAll(*block);
        block->phoneOtp->setText(u" 1234 "_qs); // trimmed before it is sent
        if (idKnown)
            block->userId.set(u"77"_qs);
        block->isEditingMobile.set(editing);
        block->isEditingEmail.set(editing);
        testsupport::runTask(run(*block, step, nullptr));
        if (endpoint.isEmpty()) {
            QVERIFY(env->server.requests().isEmpty());
            // What is missing is the id in both cases, but the advice differs: verifying needs a
            // code sent first, e-mail needs the mobile step done. The id decides this, not
            // isMobileVerified, which the test leaves alone.
            QCOMPARE(app->toastText(), step == Step::VerifyMobile
                                           ? u"Please send OTP first"_qs
                                           : u"Please verify mobile number first"_qs);
            return;
        }
        QCOMPARE(env->server.requests().size(), 1);
        QCOMPARE(lastEndpoint(), endpoint);
        QCOMPARE(sentBody(env->server.requests().constFirst()), body);
        QVERIFY(!block->isLoading.get());
    }

    // Each role is sent under its own name as is_verify, in both verifications.
    void roleNamesTheVerification_data() {
        QTest::addColumn<OtpRole>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("branch") << OtpRole::branch << "branch";
        QTest::newRow("partner") << OtpRole::partner << "partner";
        QTest::newRow("employee") << OtpRole::employee << "employee";
        QTest::newRow("salesman") << OtpRole::salesman << "salesman";
    }
    void roleNamesTheVerification() {
        QFETCH(OtpRole, role);
        QFETCH(QString, name);
        env->answer(u"verify_phone"_qs, R"({"status":0})");
        env->answer(u"verify_email"_qs, R"({"status":0})");
        auto block = otptest::makeBlock(calls, role);
        otptest::fillAll(*block);
        block->userId.set(u"5"_qs);
        // The refusal of the first verification leaves the id in place, so the second can be sent
        // with the same block.
        testsupport::runTask(block->verifyMobileOtp(nullptr));
        testsupport::runTask(block->verifyEmailOtp(nullptr));
        for (const char* endpoint : {"verify_phone", "verify_email"}) {
            const auto sent = env->requestsTo(QString::fromLatin1(endpoint));
            QCOMPARE(sent.size(), 1);
            QCOMPARE(platform::json::anyAsText(hometest::bodyOf(sent.at(0)).at("is_verify")), name);
        }
    }

    // Every outcome of every step: its toast, and the state it leaves.
    void outcomes_data() {
        // The success state and the red code field are separate columns because a refused send
        // leaves both false, while a refused verification sets the second.
        QTest::addColumn<Step>("step");
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("advanced"); // the step's success state (code shown or verified)
        QTest::addColumn<bool>("codeRed");
        const auto json = [](const char* text, int status = 200) {
            return FakeAnswer::json(QByteArray(text), status);
        };
        const FakeAnswer any = json(R"({"status":1})");
        // One entry holds what differs between the steps; the loop below crosses the six entries
        // with six answers into 36 rows.
        struct Texts {
            Step step;
            const char* name;
            const char* success;
            const char* refusal;
            const char* httpPrefix;
            const char* exceptionPrefix;
            bool isVerify;
        };
        // The prefixes are not uniform. Offline, sending e-mail gives "Exception: No Internet
        // Connection", the other steps "Error: No Internet Connection"; with HTTP 500 the
        // verifications put "OTP verification failed: " in front.
        const Texts steps[] = {
            {Step::SendMobile, "send mobile", "Mobile OTP sent successfully", "Failed to send OTP",
             "Error: ", "Error: ", false},
            {Step::ResendMobile, "resend mobile", "OTP resent successfully", "Failed to resend OTP",
             "Error: ", "Error: ", false},
            {Step::SendEmail, "send e-mail", "Email OTP sent successfully", "Failed to send OTP",
             "Error: ", "Exception: ", false},
            {Step::ResendEmail, "resend e-mail", "OTP resent successfully", "Failed to resend OTP",
             "Error: ", "Exception: ", false},
            {Step::VerifyMobile, "verify mobile", "Mobile OTP verified successfully",
             "OTP verification failed", "OTP verification failed: ", "Error: ", true},
            {Step::VerifyEmail, "verify e-mail", "Email OTP verified successfully",
             "OTP verification failed", "OTP verification failed: ", "Error: ", true},
        };
        for (const Texts& t : steps) {
            // A resend does not open the code section again: it is already open.
            const bool opens = t.step != Step::ResendMobile && t.step != Step::ResendEmail;
            // A message from the server replaces the controller's own text, for refusals as for
            // successes.
            QTest::addRow("%s: status 1 with message", t.name)
                << t.step << json(R"({"status":1,"message":"Done here"})") << false << "Done here"
                << opens << false;
            QTest::addRow("%s: status 1", t.name)
                << t.step << any << false << t.success << opens << false;
            // isVerify fills the codeRed column: a refused verification marks the code field, a
            // refused send has no code to mark.
            QTest::addRow("%s: status 0 with message", t.name)
                << t.step << json(R"({"status":0,"message":"Blocked number"})") << false
                << "Blocked number" << false << t.isVerify;
            QTest::addRow("%s: status 0", t.name)
                << t.step << json(R"({"status":0})") << false << t.refusal << false << t.isVerify;
            // The body claims success, yet with status 500 it is not used: the toast is built from
            // the HTTP reason and the step does not advance.
            QTest::addRow("%s: HTTP 500", t.name)
                << t.step << json(R"({"status":1,"message":"ignored"})", 500) << false
                << QString::fromLatin1(t.httpPrefix) + u"Internal Server Error"_qs << false
                << t.isVerify;
            // The answer set here would be a success, so the row passes only when the missing
            // connection ends the step.
            QTest::addRow("%s: offline", t.name)
                << t.step << any << true
                << QString::fromLatin1(t.exceptionPrefix) + u"No Internet Connection"_qs << false
                << t.isVerify;
        }
    }
    void outcomes() {
        QFETCH(Step, step);
        QFETCH(FakeAnswer, answer);
        QFETCH(bool, offline);
        QFETCH(QString, toast);
        QFETCH(bool, advanced);
        QFETCH(bool, codeRed);
        // accepted and advanced differ for a resend: the server takes it and the countdown starts
        // at 30, but the section is not opened by it. Here it was closed from the start, so it
        // stays closed.
        const bool accepted =
            !offline && answer.statusCode == 200 && answer.body.contains("\"status\":1");
        // Four endpoints are enough, since the block is not editing and the endpoints for edits
        // are not reached.
        for (const char* name :
             {"send_resend_otp", "verify_phone", "send_resend_email_otp", "verify_email"})
            env->server.setAnswer(u"/api/"_qs + QString::fromLatin1(name), answer);
        env->fakes.connectivity->setOnline(!offline);
        auto block = otptest::makeBlock(calls);
        otptest::fillAll(*block);
        block->userId.set(u"77"_qs);
        // The host sits in the window, as a screen does.
        QWidget host(&app->window);
        testsupport::runTask(run(*block, step, &host));
        QCOMPARE(app->toastText(), toast);
        QVERIFY(!block->isLoading.get());
        switch (step) {
        case Step::SendMobile:
        case Step::ResendMobile:
            QCOMPARE(block->showMobileOtpSection.get(), advanced);
            // Only an accepted send starts the countdown.
            QCOMPARE(block->phoneResendTimer.get(), accepted ? 30 : 0);
            break;
        case Step::SendEmail:
        case Step::ResendEmail:
            QCOMPARE(block->showEmailOtpSection.get(), advanced);
            QCOMPARE(block->emailResendTimer.get(), accepted ? 30 : 0);
            break;
        case Step::VerifyMobile:
            QCOMPARE(block->isMobileVerified.get(), advanced);
            QCOMPARE(block->phoneOtpError.get(), codeRed);
            // The callback runs once for an accepted verification and not at all after a refusal,
            // an HTTP error or a lost connection.
            QCOMPARE(calls->mobile.size(), advanced ? 1 : 0);
            break;
        case Step::VerifyEmail:
            QCOMPARE(block->isEmailVerified.get(), advanced);
            QCOMPARE(block->emailOtpError.get(), codeRed);
            QCOMPARE(calls->email.size(), advanced ? 1 : 0);
            break;
        }
        // Nothing typed is lost.
        QCOMPARE(block->mobile->text(), u"9876543210"_qs);
        QCOMPARE(block->email->text(), u"ravi@example.com"_qs);
    }

    // An answer that comes after the host is gone changes nothing but isLoading.
    void answerAfterTheHostWentChangesOnlyLoading_data() {
        QTest::addColumn<Step>("step");
        QTest::newRow("send mobile") << Step::SendMobile;
        QTest::newRow("verify mobile") << Step::VerifyMobile;
        QTest::newRow("send e-mail") << Step::SendEmail;
        QTest::newRow("verify e-mail") << Step::VerifyEmail;
    }
    void answerAfterTheHostWentChangesOnlyLoading() {
        QFETCH(Step, step);
        // Status 1 with another id is the answer that would change the most: section, verified
        // flag, callback and userId.
        for (const char* name :
             {"send_resend_otp", "verify_phone", "send_resend_email_otp", "verify_email"})
            env->server.setAnswer(u"/api/"_qs + QString::fromLatin1(name),
                                  FakeAnswer::json(R"({"status":1,"user_id":9})").heldBack());
        auto block = otptest::makeBlock(calls);
        otptest::fillAll(*block);
        block->userId.set(u"77"_qs);
        // The host is a child of the window but owned here; deleting it early takes it out of the
        // window's children, so it is not deleted twice.
        auto host = std::make_unique<QWidget>(&app->window);
        // The step runs up to its network call and is kept here unfinished, so the host can be
        // deleted in between.
        auto running = run(*block, step, host.get());
        QVERIFY(env->server.waitForHeld(1));
        QVERIFY(block->isLoading.get());
        // The order matters: the request has arrived and its answer is still held, so the host is
        // gone when the controller resumes.
        host.reset();
        QVERIFY(env->server.releaseHeld());
        testsupport::runTask(std::move(running));
        // The loading flag belongs to the block, which outlives the host, and left set it would
        // show a step that is over as still running.
        QVERIFY(!block->isLoading.get());
        QCOMPARE(app->toastText(), QString());
        QCOMPARE(block->userId.get(), u"77"_qs);
        QVERIFY(!block->showMobileOtpSection.get() && !block->isMobileVerified.get());
        QVERIFY(!block->showEmailOtpSection.get() && !block->isEmailVerified.get());
        QVERIFY(calls->mobile.isEmpty() && calls->email.isEmpty());
    }

    // The person's id comes from "user_id", else "employee_id".
    void idsFromTheAnswers_data() {
        // The block starts with id 77, so 77 as a result means that the answer gave no id or that
        // it was not used.
        QTest::addColumn<Step>("step");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("id");
        // The id may come as a number or, as in the next row, as text; both end up as text in
        // userId.
        QTest::newRow("send: user_id")
            << Step::SendMobile << QByteArray(R"({"status":1,"user_id":41})") << "41";
        QTest::newRow("send: employee_id")
            << Step::SendMobile << QByteArray(R"({"status":1,"employee_id":"42"})") << "42";
        // With both keys present user_id wins: 43 is taken, 44 is not.
        QTest::newRow("send: both")
            << Step::SendMobile << QByteArray(R"({"status":1,"user_id":43,"employee_id":44})")
            << "43";
        QTest::newRow("send: none keeps the id")
            << Step::SendMobile << QByteArray(R"({"status":1})") << "77";
        QTest::newRow("verify: employee_id")
            << Step::VerifyMobile << QByteArray(R"({"status":1,"employee_id":45})") << "45";
        QTest::newRow("verify e-mail: user_id")
            << Step::VerifyEmail << QByteArray(R"({"status":1,"user_id":46})") << "46";
        // A send for e-mail runs for a person already known, and 47 in its answer leaves 77 in
        // place.
        QTest::newRow("send e-mail: ids not read")
            << Step::SendEmail << QByteArray(R"({"status":1,"user_id":47})") << "77";
    }
    void idsFromTheAnswers() {
        QFETCH(Step, step);
        QFETCH(QByteArray, answer);
        QFETCH(QString, id);
        for (const char* name :
             {"send_resend_otp", "verify_phone", "send_resend_email_otp", "verify_email"})
            env->answer(QString::fromLatin1(name), answer);
        auto block = otptest::makeBlock(calls);
        otptest::fillAll(*block);
        block->userId.set(u"77"_qs);
        testsupport::runTask(run(*block, step, nullptr));
        QCOMPARE(block->userId.get(), id);
        // The callback is given the id after the answer was read, not the one sent: 77 goes out,
        // 45 comes back and 45 is handed on.
        if (step == Step::VerifyMobile)
            QCOMPARE(calls->mobile, QStringList{id});
        if (step == Step::VerifyEmail)
            QCOMPARE(calls->email, QStringList{id});
    }

    // The mobile verification's answer may report the e-mail as verified already.
    void verifyPhoneAnswers_data() {
        // The e-mail counts as verified when verify_email reads as 1 and a name and an e-mail are
        // known, from the answer's user or else from the inputs. Otherwise the name and e-mail
        // entry opens so that the e-mail can be verified on its own.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("inputsFilled");
        QTest::addColumn<bool>("emailVerified");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("entryOpen");
        QTest::newRow("text 1 with user")
            << QByteArray(
                   R"({"status":1,"verify_email":"1","user":{"username":"Asha R","email":"asha@example.com"}})")
            << false << true << "Asha R" << false;
        // The inputs hold Ravi Kumar here, but the answer's user takes precedence.
        QTest::newRow("number 1 with user")
            << QByteArray(
                   R"({"status":1,"verify_email":1,"user":{"username":"Asha R","email":"asha@example.com"}})")
            << true << true << "Asha R" << false;
        // JSON 1.0 is another way to write the number and still has to count as one.
        QTest::newRow("1.0 with user")
            << QByteArray(
                   R"({"status":1,"verify_email":1.0,"user":{"username":"Asha R","email":"asha@example.com"}})")
            << false << true << "Asha R" << false;
        QTest::newRow("1 without user, inputs filled")
            << QByteArray(R"({"status":1,"verify_email":1})") << true << true << "Ravi Kumar"
            << false;
        // The flag alone does not do: with neither a user nor typed values there is nothing to
        // record as verified, so the e-mail entry opens.
        QTest::newRow("1 without user, inputs empty")
            << QByteArray(R"({"status":1,"verify_email":1})") << false << false << "" << true;
        QTest::newRow("1 with an empty user name, inputs empty")
            << QByteArray(
                   R"({"status":1,"verify_email":1,"user":{"username":"","email":"a@b.co"}})")
            << false << false << "" << true;
        // The filled inputs are not copied to verifiedName while the e-mail is unverified.
        QTest::newRow("0") << QByteArray(R"({"status":1,"verify_email":0})") << true << false << ""
                           << true;
        QTest::newRow("absent") << QByteArray(R"({"status":1})") << true << false << "" << true;
    }
    void verifyPhoneAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, inputsFilled);
        QFETCH(bool, emailVerified);
        QFETCH(QString, name);
        QFETCH(bool, entryOpen);
        env->answer(u"verify_phone"_qs, answer);
        auto block = otptest::makeBlock(calls);
        otptest::fillAll(*block);
        if (!inputsFilled) {
            block->username->clear();
            block->email->clear();
        }
        block->userId.set(u"77"_qs);
        // Opened first, so that the last check sees it being closed and not merely never opened.
        block->showMobileOtpSection.set(true);
        QVERIFY(testsupport::runTask(block->verifyMobileOtp(nullptr)));
        QVERIFY(block->isMobileVerified.get());
        QCOMPARE(block->verifiedMobile.get(), u"9876543210"_qs);
        QCOMPARE(block->verifiedCountryCode.get(), u"+91"_qs);
        QCOMPARE(calls->mobile, QStringList{u"77"_qs});
        // A single mobile verification may thus run both callbacks, with no e-mail request made.
        QCOMPARE(block->isEmailVerified.get(), emailVerified);
        QCOMPARE(calls->email.size(), emailVerified ? 1 : 0);
        QCOMPARE(block->verifiedName.get(), name);
        QCOMPARE(block->showNameEmailSection.get(), entryOpen);
        QVERIFY(!block->showMobileOtpSection.get());
    }

    // A callback that throws ends in the exception branch of its verification.
    void callbackThrowing() {
        env->answer(u"verify_phone"_qs, R"({"status":1})");
        // The server accepts the code, but the callback is part of the verification: its exception
        // is shown as the toast, marks the code and makes the result false.
        calls->throwFromMobile = u"boom"_qs;
        auto block = otptest::makeBlock(calls);
        otptest::fillAll(*block);
        block->userId.set(u"77"_qs);
        QVERIFY(!testsupport::runTask(block->verifyMobileOtp(nullptr)));
        QCOMPARE(app->toastText(), u"Error: boom"_qs);
        QVERIFY(block->phoneOtpError.get());
        QVERIFY(!block->isLoading.get());
    }

    // Codes are checked after trimming; a wrong length sends nothing.
    void codeLengths_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("sent");
        QTest::newRow("3") << "123" << false;
        QTest::newRow("4") << "1234" << true;
        QTest::newRow("5") << "12345" << false;
        QTest::newRow("padded") << " 1234 " << true;
        QTest::newRow("empty") << "" << false;
    }
    void codeLengths() {
        QFETCH(QString, code);
        QFETCH(bool, sent);
        env->answer(u"verify_phone"_qs, R"({"status":0})");
        env->answer(u"verify_email"_qs, R"({"status":0})");
        auto block = otptest::makeBlock(calls);
        otptest::fillAll(*block);
        block->userId.set(u"77"_qs);
        block->phoneOtp->setText(code);
        block->emailOtp->setText(code);
        testsupport::runTask(block->verifyMobileOtp(nullptr));
        testsupport::runTask(block->verifyEmailOtp(nullptr));
        // Both verifications run in each row, so there are two requests or none.
        QCOMPARE(env->server.requests().size(), sent ? 2 : 0);
        if (!sent) {
            QCOMPARE(app->toastText(), u"Please enter a valid 4-digit OTP"_qs);
            QVERIFY(block->phoneOtpError.get());
            QVERIFY(block->emailOtpError.get());
        } else {
            // The padded row expects "1234" as well, so the trimmed text is what is sent.
            QCOMPARE(hometest::bodyOf(env->server.requests().at(0)).at("otp").as_string(), "1234");
        }
    }

    // The checks before a send: each refusal's toast, flags, and no request.
    void validation_data() {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty mobile") << Step::SendMobile << ""
                                      << "A"
                                      << "a@b.co"
                                      << "Mobile number cannot be empty";
        // No country is chosen in this test, so the ten-digit rule of India, the starting country,
        // applies to the five digits.
        QTest::newRow("short mobile") << Step::SendMobile << "98765"
                                      << "A"
                                      << "a@b.co"
                                      << "Mobile number must be 10 digits for India";
        // A single space is text as typed but empty once trimmed.
        QTest::newRow("no name") << Step::SendEmail << "9876543210"
                                 << " "
                                 << "a@b.co"
                                 << "Please enter a valid name Full Name";
        QTest::newRow("bad e-mail") << Step::SendEmail << "9876543210"
                                    << "A"
                                    << "a@b"
                                    << "Please enter a valid email";
    }
    void validation() {
        QFETCH(Step, step);
        QFETCH(QString, mobile);
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, toast);
        auto block = otptest::makeBlock(calls);
        otptest::fillAll(*block);
        // With the id set, a missing person cannot be the reason for a refusal.
        block->userId.set(u"77"_qs);
        block->mobile->setText(mobile);
        block->username->setText(name);
        block->email->setText(email);
        testsupport::runTask(run(*block, step, nullptr));
        QVERIFY(env->server.requests().isEmpty());
        QCOMPARE(app->toastText(), toast);
        if (step == Step::SendMobile) {
            QVERIFY(block->mobileError.get());
        } else {
            // The two flags are independent: a blank name leaves the e-mail unmarked and the other
            // way round.
            QCOMPARE(block->nameError.get(), name.trimmed().isEmpty());
            QCOMPARE(block->emailError.get(), !email.contains(u".co"_qs));
        }
    }

    // The countdown runs 30 down to 0 and offers the resend one tick later; a second send
    // starts it again.
    void countdown() {
        env->answer(u"send_resend_otp"_qs, R"({"status":1,"user_id":5})");
        auto block = otptest::makeBlock(calls);
        otptest::fillAll(*block);
        testsupport::runTask(block->sendMobileOtp(nullptr));
        QCOMPARE(block->phoneResendTimer.get(), 30);
        QVERIFY(!block->canResendPhoneOtp.get());
        // The fake clock counts milliseconds: ten seconds take the 30 to 20.
        env->clock.advance(10'000);
        QCOMPARE(block->phoneResendTimer.get(), 20);
        // A resend with 20 left does not add to the countdown; it starts it again at 30.
        testsupport::runTask(block->sendMobileOtp(nullptr, true));
        QCOMPARE(block->phoneResendTimer.get(), 30);
        // Thirty ticks reach 0, but the resend is not offered yet; the 31st tick sets the flag.
        env->clock.advance(30'000);
        QCOMPARE(block->phoneResendTimer.get(), 0);
        QVERIFY(!block->canResendPhoneOtp.get());
        env->clock.advance(1000);
        QVERIFY(block->canResendPhoneOtp.get());
        // The countdown has ended, so further time does not take it below zero.
        env->clock.advance(5000);
        QCOMPARE(block->phoneResendTimer.get(), 0);
        // The e-mail countdown is its own.
        QVERIFY(block->canResendEmailOtp.get());
    }

    // Two verifications asked for together send one request.
    void oneRequestAtATime() {
        // Held back, so that the first verification is still waiting when the others are asked
        // for.
        env->server.setAnswer(u"/api/verify_phone"_qs,
                              FakeAnswer::json(R"({"status":1})").heldBack());
        auto block = otptest::makeBlock(calls);
        otptest::fillAll(*block);
        block->userId.set(u"77"_qs);
        auto first = block->verifyMobileOtp(nullptr);
        QVERIFY(env->server.waitForHeld(1));
        // Refused with false while the first is still held; it neither queues nor joins it.
        QVERIFY(!testsupport::runTask(block->verifyMobileOtp(nullptr)));
        // Mobile and e-mail are not independent here: a verification of the other kind is refused
        // too.
        QVERIFY(!testsupport::runTask(block->verifyEmailOtp(nullptr)));
        QVERIFY(env->server.releaseHeld());
        // The refused calls leave the first one undisturbed: it ends in success and its callback
        // runs once.
        QVERIFY(testsupport::runTask(std::move(first)));
        QCOMPARE(env->server.requests().size(), 1);
        QCOMPARE(calls->mobile.size(), 1);
    }

    // In these rows a section is open exactly when its contact is not verified.
    void existingData_data() {
        QTest::addColumn<bool>("mobileVerified");
        QTest::addColumn<bool>("emailVerified");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("mobileOpen");
        QTest::addColumn<bool>("emailOpen");
        QTest::newRow("both verified") << true << true << "a@b.co" << false << false;
        QTest::newRow("mobile verified, e-mail given")
            << true << false << "a@b.co" << false << true;
        // Without an e-mail the entry still opens, so "Send Email OTP" has its inputs.
        QTest::newRow("mobile verified, no e-mail") << true << false << "" << false << true;
        QTest::newRow("nothing verified") << false << false << "a@b.co" << true << true;
    }
    void existingData() {
        QFETCH(bool, mobileVerified);
        QFETCH(bool, emailVerified);
        QFETCH(QString, email);
        QFETCH(bool, mobileOpen);
        QFETCH(bool, emailOpen);
        auto block = otptest::makeBlock(calls);
        // Set beforehand to show that loading clears an error left from earlier input.
        block->mobileError.set(true);
        block->loadExistingData({.countryCode = u"+971"_qs,
                                 .email = email,
                                 .emailVerified = emailVerified,
                                 .existingUserId = u"12"_qs,
                                 .mobile = u"501234567"_qs,
                                 .mobileVerified = mobileVerified,
                                 .name = u"Asha"_qs});
        QCOMPARE(block->showMobileSection.get(), mobileOpen);
        QCOMPARE(block->isMobileVerified.get(), mobileVerified);
        QCOMPARE(block->showNameEmailSection.get(), emailOpen);
        QCOMPARE(block->isEmailVerified.get(), emailVerified);
        QCOMPARE(block->userId.get(), u"12"_qs);
        QCOMPARE(block->verifiedCountryCode.get(), u"+971"_qs);
        QCOMPARE(block->mobile->text(), u"501234567"_qs);
        // The loaded +971 goes to verifiedCountryCode; the country selected for entry is left at
        // India.
        QCOMPARE(block->selectedCountry.get()->isoCode, u"IN"_qs);
        QVERIFY(!block->mobileError.get());
    }

    // A mobile edit with a code sent and then cancelled shows the verified number again.
    void mobileEditCancelled() {
        // An id is loaded and the edit flag is on by the time of the send, so it goes to
        // change_mobile and not to send_resend_otp.
        env->answer(u"change_mobile"_qs, R"({"status":1})");
        auto block = otptest::makeBlock(calls);
        block->loadExistingData({.countryCode = u"+91"_qs,
                                 .email = u"a@b.co"_qs,
                                 .emailVerified = true,
                                 .existingUserId = u"12"_qs,
                                 .mobile = u"9876543210"_qs,
                                 .mobileVerified = true,
                                 .name = u"Asha"_qs});
        block->editMobileNumber();
        QVERIFY(block->isEditingMobile.get() && block->showMobileSection.get());
        // Editing takes the verified state away until the new number is verified or the edit is
        // cancelled.
        QVERIFY(!block->isMobileVerified.get());
        block->mobile->setText(u"9123456789"_qs);
        testsupport::runTask(block->sendMobileOtp(nullptr));
        QCOMPARE(env->requestsTo(u"change_mobile"_qs).size(), 1);
        QVERIFY(block->showMobileOtpSection.get());
        // A half-typed code is left behind for the cancel to clear.
        block->phoneOtp->setText(u"12"_qs);
        block->cancelEditMobile();
        // The number comes back from the verified value, not from the input, which held
        // 9123456789.
        QCOMPARE(block->mobile->text(), u"9876543210"_qs);
        QVERIFY(block->isMobileVerified.get());
        QVERIFY(!block->isEditingMobile.get() && !block->showMobileOtpSection.get());
        QCOMPARE(block->phoneOtp->text(), QString());
        // The e-mail state is left alone.
        QVERIFY(block->isEmailVerified.get());
    }

    void emailEditCancelled() {
        auto block = otptest::makeBlock(calls);
        block->loadExistingData({.countryCode = QString(),
                                 .email = u"a@b.co"_qs,
                                 .emailVerified = true,
                                 .existingUserId = u"12"_qs,
                                 .mobile = u"9876543210"_qs,
                                 .mobileVerified = true,
                                 .name = u"Asha"_qs});
        // Emptied so that editEmail() has to fill it from the loaded value.
        block->email->clear();
        block->editEmail();
        QCOMPARE(block->email->text(), u"a@b.co"_qs);
        QVERIFY(block->isEditingEmail.get() && block->showNameEmailSection.get());
        block->email->setText(u"new@b.co"_qs);
        // The name is part of the same edit, so cancelling restores both.
        block->username->setText(u"Asha R"_qs);
        block->cancelEditEmail();
        QCOMPARE(block->email->text(), u"a@b.co"_qs);
        QCOMPARE(block->username->text(), u"Asha"_qs);
        QVERIFY(block->isEmailVerified.get() && !block->isEditingEmail.get());
        QVERIFY(block->isMobileVerified.get());
    }

    void resetAllKeepsTheCountry() {
        // The accepted send gives the block an id and a running countdown, so the reset has both
        // to clear.
        env->answer(u"send_resend_otp"_qs, R"({"status":1,"user_id":5})");
        auto block = otptest::makeBlock(calls);
        otptest::fillAll(*block);
        const std::optional<corvane::CountryInfo> uae = corvane::CountryList::byIsoCode(u"AE"_qs);
        QVERIFY(uae.has_value());
        block->selectedCountry.set(uae);
        // Nine digits fit the chosen country; with India selected the length check would stop the
        // send.
        block->mobile->setText(u"501234567"_qs);
        testsupport::runTask(block->sendMobileOtp(nullptr));
        QCOMPARE(block->userId.get(), u"5"_qs);
        block->resetAll();
        QCOMPARE(block->selectedCountry.get(), uae);
        QCOMPARE(block->mobile->text(), QString());
        QCOMPARE(block->userId.get(), QString());
        QVERIFY(block->showMobileSection.get() && !block->showMobileOtpSection.get());
        // After a reset the resend is offered at once, without the tick that ends a countdown.
        QVERIFY(block->canResendPhoneOtp.get());
        QCOMPARE(block->phoneResendTimer.get(), 0);
        // Longer than a full countdown of 30 seconds, so a timer still running after the reset
        // would show.
        env->clock.advance(40'000);
        QCOMPARE(block->phoneResendTimer.get(), 0);
    }

    // Closing stops the countdowns and releases the inputs; a reset afterwards copes.
    void closeReleasesTheInputs() {
        env->answer(u"send_resend_otp"_qs, R"({"status":1,"user_id":5})");
        auto block = otptest::makeBlock(calls);
        otptest::fillAll(*block);
        testsupport::runTask(block->sendMobileOtp(nullptr));
        // A QPointer turns null when its object is deleted, which shows that close() really
        // destroys the input.
        const QPointer<corvane::TextEditingController> mobile = block->mobile;
        block->close();
        QVERIFY(mobile.isNull());
        env->clock.advance(5000);
        // Still 30 after five seconds: the countdown was stopped where it was, not put back to 0.
        QCOMPARE(block->phoneResendTimer.get(), 30);
        block->resetAll();
        // The old input is gone, so the text is asked for through textOf(), which answers with an
        // empty string here.
        QCOMPARE(GenericOtpController::textOf(block->mobile), QString());
    }
};

VELKORA_TEST(GenericOtpControllerTest)
#include "tst_generic_otp_controller.moc"
