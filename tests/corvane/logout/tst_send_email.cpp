/*
 * Drives SendEmailController against a local HTTP double and checks what the user sees (toast
 * text, icon, loading flag) together with the request that reached the server. init() installs
 * fake services, starts the double, points the app configuration at it and stores an access token;
 * cleanup() takes the server side down again. The tests set an answer for the send endpoint, open
 * an AppWindow whose toast can be read, and run sendEmail() to its end. The failure and overlap
 * tests follow the same path with a log capture or a held-back answer added.
 */
#include "support/test_registry.h"

#include "app_window_fixture.h"
#include "fake_answer_metatype.h"

#include "corvane/api/api_helper.h"
#include "corvane/core/constants.h"
#include "corvane/widget/controllers/send_email_controller.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "support/fake_api_server.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QEventLoop>
#include <QTest>

#include <memory>

using corvane::Constants;
using corvane::SendEmailController;
using logouttest::AppWindow;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;
using testsupport::LogCapture;

namespace {
const QString kSend = QStringLiteral("/api/click_to_mail_send");
}

class SendEmailTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    std::unique_ptr<FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

private slots:
    void init() {
        // The fakes go in first because the token below is written into the fake secure store. The
        // server must be listening before its base URL is used for the override.
        fakes = platform::services::Services::installFakes();
        server = std::make_unique<FakeApiServer>();
        QVERIFY(server->isListening());
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        corvane::ApiHelper::resetSessionExpiryState();
        fakes.secureStore->setEntry(Constants::kAccessToken, QStringLiteral("tok"));
    }
    void cleanup() {
        // The override was built from the server's URL, so it ends before the server does. Events
        // are drained last, once both are gone.
        config.reset();
        server.reset();
        logouttest::drainEvents();
    }

    void outcomes_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("success");
        QTest::newRow("sent with a message")
            << FakeAnswer::json(R"({"status":1,"message":"Mail queued"})") << "Mail queued" << true;
        QTest::newRow("sent without a message")
            << FakeAnswer::json(R"({"status":1})") << "Email sent successfully" << true;
        // A JSON double of 1.0 is accepted like the integer 1, and a null message is treated as a
        // missing one, so the default text appears.
        QTest::newRow("status 1.0 counts") << FakeAnswer::json(R"({"status":1.0,"message":null})")
                                           << "Email sent successfully" << true;
        QTest::newRow("refused without a message")
            << FakeAnswer::json(R"({"status":0})") << "Failed to send email" << false;
        // Only a numeric status counts: the text "1" gives the error icon, yet the server's
        // message "Sent" is still what the toast shows.
        QTest::newRow("status as text is a failure")
            << FakeAnswer::json(R"({"status":"1","message":"Sent"})") << "Sent" << false;
        QTest::newRow("no status") << FakeAnswer::json(R"({"message":"Hmm"})") << "Hmm" << false;
        QTest::newRow("server error") << FakeAnswer::json(R"({"status":1})", 500)
                                      << "Email sending failed: Internal Server Error" << false;
        QTest::newRow("not found")
            << FakeAnswer::json("{}", 404) << "Email sending failed: Not Found" << false;
        // Status 1 alone does not make a success. The message has the wrong kind, so reading the
        // answer fails and the toast carries the conversion error.
        QTest::newRow("message of another kind")
            << FakeAnswer::json(R"({"status":1,"message":5})")
            << "Something went wrong: \"message\" is not a text: integer" << false;
    }
    void outcomes() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, toast);
        QFETCH(bool, success);
        server->setAnswer(kSend, answer);
        AppWindow app;
        SendEmailController controller;
        testsupport::runTask(controller.sendEmail(QStringLiteral("ravi@example.in")));
        QCOMPARE(app.toastText(), toast);
        QCOMPARE(app.overlays->toast()->spec().icon,
                 success ? QStringLiteral("check_circle") : QStringLiteral("error"));
        QVERIFY(!controller.isLoading.get());
        const auto request = server->lastRequest();
        QCOMPARE(request.method, QStringLiteral("POST"));
        QCOMPARE(request.json().as_object().at("email").as_string(), "ravi@example.in");
        QCOMPARE(request.header("authorization"), QByteArray("Bearer tok"));
    }

    void failuresAreLoggedAndShown_data() {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("failure");
        QTest::newRow("no connection") << true << "Exception: No Internet Connection";
        // The empty failure text makes the prefix check accept whatever follows "Something went
        // wrong: ", so this row does not pin the parser's wording.
        QTest::newRow("no JSON object") << false << "";
    }
    void failuresAreLoggedAndShown() {
        QFETCH(bool, offline);
        QFETCH(QString, failure);
        LogCapture capture;
        fakes.connectivity->setOnline(!offline);
        server->setAnswer(kSend, FakeAnswer::raw("<html></html>", "text/html"));
        AppWindow app;
        SendEmailController controller;
        testsupport::runTask(controller.sendEmail(QStringLiteral("a@b.in")));
        QVERIFY(app.toastText().startsWith(QStringLiteral("Something went wrong: ") + failure));
        const QStringList logged = capture.withStart(QStringLiteral("Error sending email: "));
        QCOMPARE(logged.size(), 1);
        // "Something went wrong: " is 22 characters long, so mid(22) leaves the bare failure text,
        // and the log line must end with the same text.
        QVERIFY(logged.first().endsWith(app.toastText().mid(22)));
        QVERIFY(!controller.isLoading.get());
    }

    void aSecondTapWhileSendingIsIgnored() {
        server->setAnswer(kSend, FakeAnswer::json(R"({"status":1})").heldBack());
        AppWindow app;
        SendEmailController controller;
        auto first = controller.sendEmail(QStringLiteral("a@b.in"));
        // The flag is already up when sendEmail() returns its unfinished task, which is what a
        // second call can see.
        QVERIFY(controller.isLoading.get());
        // Waiting until the server holds the first request makes the two calls truly overlap; the
        // second one then finishes while the first still has no answer.
        QVERIFY(server->waitForHeld(kSend, 1));
        testsupport::runTask(controller.sendEmail(QStringLiteral("a@b.in")));
        QVERIFY(server->releaseHeld(kSend));
        testsupport::runTask(std::move(first));
        QCOMPARE(server->requestsTo(kSend).size(), 1);
        QCOMPARE(app.toastText(), QStringLiteral("Email sent successfully"));
    }
};

VELKORA_TEST(SendEmailTest)
#include "tst_send_email.moc"
