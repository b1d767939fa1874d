// The connection controller against a gateway double: the status and its poll, the pairing
// code, logout, what reaches the gateway and what reaches the log.
#include "gateway_fixture.h"

#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/whatsapp_connect/controllers/whatsapp_web_connect_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using corvane::WhatsappWebConnectController;
using gatewaytest::gw;
using gatewaytest::kPairing;
using gatewaytest::kQr;
using gatewaytest::kStatus;
using testsupport::FakeAnswer;

namespace {

// The state stands in connection_status here and status is the number 1. Other answers in these
// tests put the state straight into status, so the controller has to read both shapes.
const QByteArray kQrReady = R"({"status":1,"connection_status":"QR_READY"})";

// initialize() sends the first status request, so a test sets its gateway answers before calling
// this.
std::shared_ptr<WhatsappWebConnectController> started() {
    auto controller = std::make_shared<WhatsappWebConnectController>();
    controller->initialize();
    return controller;
}

void waitLoaded(const WhatsappWebConnectController& c) {
    QTRY_VERIFY_WITH_TIMEOUT(!c.isLoading.get(), 5000);
}

} // namespace

// Drives the controller without any screen. Poll intervals and pauses run on the FakeClock, while
// the http exchange with the gateway double is real and has to be waited for.
class ConnectControllerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<gatewaytest::Environment> env;

    // One poll tick, and its answers (the QR's too) taken in.
    void tick(const WhatsappWebConnectController& c, int requestsBefore) {
        // The poll timer hangs on the fake clock, so advancing by one interval makes it due
        // without real waiting.
        env->clock.advance(WhatsappWebConnectController::kPollIntervalMs);
        // The count is cumulative for the test: the first load is request 1, so the first tick
        // passes 1 and waits for 2. Waiting for the arrival comes first, because
        // isFetchingStatus() would also be false if the tick had asked nothing.
        QVERIFY(env->gateway.waitForRequestsTo(kStatus, requestsBefore + 1));
        QTRY_VERIFY_WITH_TIMEOUT(!c.isFetchingStatus(), 5000);
        // Lets queued work run, so that the caller sees the state after the answer has been taken
        // in.
        logouttest::drainEvents();
    }

private slots:
    // Qt Test runs this before each data row too, so a row starts with fresh doubles, request
    // counts at zero and profile 42 stored.
    void init() { env = std::make_unique<gatewaytest::Environment>(); }
    void cleanup() { env.reset(); }

    // An empty state stands for no status at all. The poll is expected to run while linking is
    // still under way (QR_READY, INITIALIZING) and not once connected or after a failed first
    // load.
    void firstStatus_data() {
        QTest::addColumn<FakeAnswer>("status");
        QTest::addColumn<FakeAnswer>("qr");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("hasQr");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("polling");
        QTest::newRow("QR ready with QR")
            << FakeAnswer::json(kQrReady) << FakeAnswer::json(R"({"qrCode":"QUFB"})")
            << QStringLiteral("QR_READY") << true << QString() << true;
        // A QR that cannot be read is not a status failure: the state stays, no error is shown and
        // the poll goes on, so a later tick can bring the image.
        QTest::newRow("QR fetch failing")
            << FakeAnswer::json(kQrReady) << FakeAnswer::raw("down", "text/plain")
            << QStringLiteral("QR_READY") << false << QString() << true;
        QTest::newRow("initializing")
            << FakeAnswer::json(R"({"status":"INITIALIZING"})") << FakeAnswer::json("{}")
            << QStringLiteral("INITIALIZING") << false << QString() << true;
        QTest::newRow("connected")
            << FakeAnswer::json(R"({"status":"CONNECTED"})") << FakeAnswer::json("{}")
            << QStringLiteral("CONNECTED") << false << QString() << false;
        // A numeric 0 in status means the call failed, in contrast to a text there, which is the
        // state. The gateway's message becomes the error.
        QTest::newRow("status 0 with message")
            << FakeAnswer::json(R"({"status":0,"message":"Session busy"})")
            << FakeAnswer::json("{}") << QString() << false << QStringLiteral("Session busy")
            << false;
        QTest::newRow("status 0 without message")
            << FakeAnswer::json(R"({"status":0})") << FakeAnswer::json("{}") << QString() << false
            << QStringLiteral("Failed to fetch status") << false;
        // The body claims CONNECTED, but the http code decides, so the state must not be taken
        // from it.
        QTest::newRow("http 500") << FakeAnswer::json(R"({"status":"CONNECTED"})", 500)
                                  << FakeAnswer::json("{}") << QString() << false
                                  << QStringLiteral("Failed to fetch status") << false;
        // An answer that is not JSON gets a text of its own, different from that of a readable but
        // failed answer.
        QTest::newRow("no JSON") << FakeAnswer::raw("<html>", "text/html") << FakeAnswer::json("{}")
                                 << QString() << false
                                 << QStringLiteral("An error occurred while fetching status.")
                                 << false;
    }
    void firstStatus() {
        QFETCH(FakeAnswer, status);
        QFETCH(FakeAnswer, qr);
        QFETCH(QString, state);
        QFETCH(bool, hasQr);
        QFETCH(QString, error);
        QFETCH(bool, polling);
        env->gateway.setAnswer(kStatus, status);
        env->gateway.setAnswer(kQr, qr);
        const auto c = started();
        waitLoaded(*c);
        // webStatus holds nothing until a status has been read, hence the check before each
        // access.
        QCOMPARE(c->webStatus.get() ? c->webStatus.get()->connectionStatus : QString(), state);
        QCOMPARE(c->webStatus.get() && c->webStatus.get()->hasQr(), hasQr);
        QCOMPARE(c->errorMessage.get(), error);
        QCOMPARE(c->isPolling(), polling);
        c->close();
    }

    void withoutAProfileNothingIsAsked() {
        env->fakes.preferences->remove(corvane::Constants::kBussinessProfileId);
        // Another id is in the preferences, to show that the controller does not fall back on
        // user_id when the business profile is absent.
        env->fakes.preferences->setValue(QStringLiteral("user_id"), qint64(7));
        const auto c = started();
        waitLoaded(*c);
        QCOMPARE(c->errorMessage.get(), QStringLiteral("Business profile not found."));
        // A number that would pass the checks, so the missing profile is the one reason left for
        // refusing the code.
        c->phoneNumberController->setText(QStringLiteral("9876543210"));
        testsupport::runTask(c->requestPairingCode());
        QCOMPARE(c->pairingError.get(), QStringLiteral("Business profile not found."));
        QVERIFY(!testsupport::runTask(c->logout()));
        // Zero requests proves little while one could still be under way. The round trip gives
        // such a request time to arrive and is not itself counted in requests().
        QVERIFY(env->gateway.roundTrip());
        QCOMPARE(env->gateway.requests().size(), 0);
        c->close();
    }

    // The gateway over plain http never gets the bearer token, and its "not authorised" answer
    // does not end the session.
    void tokenStaysHomeAndSessionStays() {
        env->gateway.setAnswer(kStatus,
                               FakeAnswer::json(R"({"status":0,"message":"User not authorized"})"));
        const auto c = started();
        waitLoaded(*c);
        QCOMPARE(c->errorMessage.get(), QStringLiteral("User not authorized"));
        // The environment has stored a token, so an empty header means it was held back, not that
        // there was none to send.
        QVERIFY(env->gateway.lastRequest().header("authorization").isEmpty());
        QVERIFY(env->fakes.secureStore->entries().contains(corvane::Constants::kAccessToken));
        c->close();
    }

    void pollTicks() {
        env->gateway.setAnswer(kStatus, FakeAnswer::json(kQrReady));
        env->gateway.setAnswer(kQr, FakeAnswer::json(R"({"qrCode":"QUFB"})"));
        const auto c = started();
        waitLoaded(*c);
        QVERIFY(c->isPolling());
        // Counting starts after the first load, so only changes made by the ticks show up.
        int redraws = 0;
        auto watch = c->webStatus.listen([&redraws](const auto&) { ++redraws; });
        // The same QR again: nothing to redraw.
        tick(*c, 1);
        QCOMPARE(redraws, 0);
        // No QR this time: the last one stays.
        env->gateway.setAnswer(kQr, FakeAnswer::json(R"({"qrCode":null})"));
        tick(*c, 2);
        // The null in the answer must not overwrite the code from the first load, or the image
        // would vanish from the screen between two ticks.
        QCOMPARE(c->webStatus.get()->qrCode, std::optional<QString>(QStringLiteral("QUFB")));
        // Linked: the poll stops, the code goes, the open chat screens hear of it once.
        QSignalSpy linked(&corvane::WhatsAppGatewayEvents::instance(),
                          &corvane::WhatsAppGatewayEvents::accountLinked);
        // Set by hand, without a pairing request, so that the check below sees the code being
        // cleared and not merely never set.
        c->pairingCode.set(QStringLiteral("ABCD1234"));
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"CONNECTED"})"));
        tick(*c, 3);
        QVERIFY(c->webStatus.get()->isConnected());
        QVERIFY(!c->isPolling());
        QCOMPARE(c->pairingCode.get(), QString());
        // One signal for the change from QR_READY to CONNECTED.
        QCOMPARE(linked.size(), 1);
        c->close();
    }

    // ERROR comes as a state in a well-formed answer, so it lands in webStatus and isError() is
    // true. That differs from a numeric status 0, which puts a text in errorMessage.
    void anErrorStopsThePoll() {
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"INITIALIZING"})"));
        const auto c = started();
        waitLoaded(*c);
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"ERROR"})"));
        tick(*c, 1);
        QVERIFY(c->webStatus.get()->isError());
        QVERIFY(!c->isPolling());
        c->close();
    }

    void pairingModeTicksFetchNoQr() {
        env->gateway.setAnswer(kStatus, FakeAnswer::json(kQrReady));
        env->gateway.setAnswer(kQr, FakeAnswer::json(R"({"qrCode":"QUFB"})"));
        const auto c = started();
        waitLoaded(*c);
        c->togglePairingMode();
        tick(*c, 1);
        // The one request is from the first load, before the toggle. The tick asked for the status
        // alone.
        QCOMPARE(env->gateway.requestsTo(kQr).size(), 1);
        // The status of the tick carried no QR, yet the earlier one is kept, so going back to the
        // QR page has an image to show.
        QCOMPARE(c->webStatus.get()->qrCode, std::optional<QString>(QStringLiteral("QUFB")));
        c->close();
    }

    // A gateway slower than the poll: one status request out at a time.
    void slowGatewayHasOneRequestInFlight() {
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"INITIALIZING"})"));
        const auto c = started();
        waitLoaded(*c);
        // Replaced only after the first load, which needs its answer at once. From here on a
        // status request stays open until releaseHeld().
        env->gateway.setAnswer(kStatus,
                               FakeAnswer::json(R"({"status":"INITIALIZING"})").heldBack());
        env->clock.advance(WhatsappWebConnectController::kPollIntervalMs);
        QVERIFY(env->gateway.waitForHeld(kStatus, 1));
        // Two more intervals pass while the request is held. Each would send a further one if the
        // controller did not skip a tick during a fetch.
        env->clock.advance(WhatsappWebConnectController::kPollIntervalMs);
        env->clock.advance(WhatsappWebConnectController::kPollIntervalMs);
        QVERIFY(env->gateway.roundTrip());
        // The first load and the held request. The round trip before it gives a stray third one
        // time to show.
        QCOMPARE(env->gateway.requestsTo(kStatus).size(), 2);
        QVERIFY(env->gateway.releaseHeld(kStatus));
        QVERIFY(env->gateway.roundTrip());
        // The next poll asks only once the released answer is read, which on a loaded machine
        // can come after the gateway's own round trip.
        QTRY_VERIFY(!c->isFetchingStatus());
        logouttest::drainEvents();
        env->clock.advance(WhatsappWebConnectController::kPollIntervalMs);
        QVERIFY(env->gateway.waitForRequestsTo(kStatus, 3));
        // The held answer is still the one set for the status, so this third request waits too and
        // is let go before the controller closes.
        QVERIFY(env->gateway.releaseHeld(kStatus));
        c->close();
    }

    // An empty "sent" means that the number is refused locally and no pairing request may leave.
    void pairingNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("sent");
        // Spaces alone count as empty and get the prompt to enter a number, not the text for an
        // invalid one.
        QTest::newRow("empty") << QStringLiteral("   ")
                               << QStringLiteral("Enter WhatsApp phone number") << QString();
        QTest::newRow("three digits") << QStringLiteral("9 8 7")
                                      << QStringLiteral("Enter valid WhatsApp number") << QString();
        QTest::newRow("a letter") << QStringLiteral("98765x43210")
                                  << QStringLiteral("Only digits, +, and spaces are allowed")
                                  << QString();
        // The plus and the spaces go and the country code stays: "+91 98765 43210" is sent as
        // 919876543210.
        QTest::newRow("+91 and ten")
            << QStringLiteral("+91 98765 43210") << QString() << QStringLiteral("919876543210");
        // Digits without a plus are sent as typed; nothing is cut to ten digits and no country
        // code is put in front.
        QTest::newRow("eleven digits")
            << QStringLiteral("98765432101") << QString() << QStringLiteral("98765432101");
    }
    void pairingNumber() {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        QFETCH(QString, sent);
        env->gateway.setAnswer(kStatus, FakeAnswer::json(kQrReady));
        env->gateway.setAnswer(kPairing, FakeAnswer::json(R"({"success":true,"code":"WXYZ1234"})"));
        const auto c = started();
        waitLoaded(*c);
        c->phoneNumberController->setText(typed);
        testsupport::runTask(c->requestPairingCode());
        QCOMPARE(c->pairingError.get(), error);
        const auto asked = env->gateway.requestsTo(kPairing);
        // Checked for refused numbers as well, so an error text next to a request sent anyway
        // would fail.
        QCOMPARE(asked.size(), sent.isEmpty() ? 0 : 1);
        if (!sent.isEmpty()) {
            QCOMPARE(asked[0].json().at("phoneNumber").as_string(), sent.toStdString());
            // The gateway knows the account as "profile_" plus the profile id, the same form as in
            // its status path.
            QCOMPARE(asked[0].json().at("userId").as_string(), "profile_42");
        }
        c->close();
    }

    void pairingAnswer_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("polling");
        // 201 has to count as success just like 200.
        QTest::newRow("201 with code")
            << FakeAnswer::json(R"({"success":true,"code":"ABCD1234"})", 201)
            << QStringLiteral("ABCD1234") << QString() << true;
        QTest::newRow("no code") << FakeAnswer::json(R"({"success":true})") << QString()
                                 << QStringLiteral("Unable to generate pairing code") << false;
        // The message in a 400 body is still read and shown, so the user learns the gateway's own
        // reason.
        QTest::newRow("400 with message")
            << FakeAnswer::json(R"({"success":false,"message":"Number not on WhatsApp"})", 400)
            << QString() << QStringLiteral("Number not on WhatsApp") << false;
        QTest::newRow("no JSON")
            << FakeAnswer::raw("gateway down", "text/plain") << QString()
            << QStringLiteral("Network error. Please check your connection and try again.")
            << false;
    }
    void pairingAnswer() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, code);
        QFETCH(QString, error);
        QFETCH(bool, polling);
        // DISCONNECTED leaves no poll running after the first load. The poll seen in the 201 row
        // therefore comes from the code, which needs it to notice the account being linked.
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"DISCONNECTED"})"));
        env->gateway.setAnswer(kPairing, answer);
        const auto c = started();
        waitLoaded(*c);
        c->phoneNumberController->setText(QStringLiteral("9876543210"));
        testsupport::runTask(c->requestPairingCode());
        QCOMPARE(c->pairingCode.get(), code);
        QCOMPARE(c->pairingError.get(), error);
        QCOMPARE(c->isPolling(), polling);
        // Checked for failures too: if the flag stayed set after one, the next press would be
        // ignored.
        QVERIFY(!c->isRequestingCode.get());
        c->close();
    }

    void secondPressWhileRequestingSendsNothing() {
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"DISCONNECTED"})"));
        env->gateway.setAnswer(
            kPairing, FakeAnswer::json(R"({"success":true,"code":"ABCD1234"})").heldBack());
        const auto c = started();
        waitLoaded(*c);
        c->phoneNumberController->setText(QStringLiteral("9876543210"));
        // The task runs until it waits for the held answer. It is kept in a variable so that it
        // can be finished after the second press.
        QCoro::Task<> first = c->requestPairingCode();
        QVERIFY(env->gateway.waitForHeld(kPairing, 1));
        // Completes while the first request is still open, so the second press neither waits for
        // the first nor sends one of its own.
        testsupport::runTask(c->requestPairingCode());
        QVERIFY(env->gateway.roundTrip());
        QCOMPARE(env->gateway.requestsTo(kPairing).size(), 1);
        QVERIFY(env->gateway.releaseHeld(kPairing));
        // A task can be moved but not copied, so it is handed over to be run to its end.
        testsupport::runTask(std::move(first));
        QCOMPARE(c->pairingCode.get(), QStringLiteral("ABCD1234"));
        c->close();
    }

    void codesAndQrImagesNeverReachTheLog() {
        // Created before the controller, so lines logged during the first status and QR fetch are
        // captured as well.
        testsupport::LogCapture capture;
        env->gateway.setAnswer(kStatus, FakeAnswer::json(kQrReady));
        env->gateway.setAnswer(kQr, FakeAnswer::json(R"({"qrCode":"SECRETQRIMAGE"})"));
        env->gateway.setAnswer(kPairing,
                               FakeAnswer::json(R"({"success":true,"code":"PAIRCODE9"})"));
        const auto c = started();
        waitLoaded(*c);
        c->phoneNumberController->setText(QStringLiteral("9876543210"));
        testsupport::runTask(c->requestPairingCode());
        QCOMPARE(c->pairingCode.get(), QStringLiteral("PAIRCODE9"));
        // Guards the two checks below, which an empty log would pass without proving anything.
        QVERIFY(!capture.lines().isEmpty());
        QVERIFY(!capture.joined().contains(QStringLiteral("SECRETQRIMAGE")));
        QVERIFY(!capture.joined().contains(QStringLiteral("PAIRCODE9")));
        c->close();
    }

    void logoutPostsTwiceThenAsksAgain() {
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"CONNECTED"})"));
        // Both logout calls answer with http errors, and logout() must still return true at the
        // end: a gateway that answers at all is enough, while one that cannot be reached is
        // covered by the next test.
        env->gateway.setAnswer(gw(QStringLiteral("logout")), FakeAnswer::json("{}", 500));
        env->gateway.setAnswer(gw(QStringLiteral("logout/profile_42")),
                               FakeAnswer::json("{}", 404));
        const auto c = started();
        waitLoaded(*c);
        QSignalSpy loggedOut(&corvane::WhatsAppGatewayEvents::instance(),
                             &corvane::WhatsAppGatewayEvents::accountLoggedOut);
        // Set while no request is out, so the answer waits for the status asked after the logout.
        // The local DISCONNECTED and the later QR_READY can then be told apart.
        env->gateway.setAnswer(kStatus, FakeAnswer::json(kQrReady));
        QCoro::Task<bool> loggingOut = c->logout();
        // Checked before any answer is awaited: the state changes and the signal goes out as soon
        // as logout() is called, not when the gateway replies.
        QCOMPARE(c->webStatus.get()->connectionStatus, QStringLiteral("DISCONNECTED"));
        QCOMPARE(loggedOut.size(), 1);
        QVERIFY(env->gateway.waitForRequestsTo(gw(QStringLiteral("logout/profile_42")), 1));
        const auto first = env->gateway.requestsTo(gw(QStringLiteral("logout")));
        QCOMPARE(first.size(), 1);
        // The body names the account in three fields, and both profile fields carry the id as
        // text, "42" and not the number 42.
        QCOMPARE(first[0].json().at("userId").as_string(), "profile_42");
        QCOMPARE(first[0].json().at("profileId").as_string(), "42");
        QCOMPARE(first[0].json().at("profile_id").as_string(), "42");
        // A second press while the first runs sends nothing.
        QVERIFY(!testsupport::runTask(c->logout()));
        QVERIFY(env->gateway.roundTrip());
        // Still only the first load: the status is not asked until the pause has run out.
        QCOMPARE(env->gateway.requestsTo(kStatus).size(), 1);
        // The pause before asking again starts once the second answer is read, which on a
        // loaded machine can come after the gateway's own round trip (until then the timer due
        // first is the request's own time limit).
        QTRY_COMPARE(env->clock.msToNextTimer(),
                     std::optional<qint64>(WhatsappWebConnectController::kStatusAfterLogoutMs));
        // Brackets the pause, which is 500 ms: after 499 ms there is no new status request, and
        // the last millisecond brings the second one.
        env->clock.advance(499);
        QVERIFY(env->gateway.roundTrip());
        QCOMPARE(env->gateway.requestsTo(kStatus).size(), 1);
        env->clock.advance(1);
        QVERIFY(testsupport::runTask(std::move(loggingOut)));
        QCOMPARE(env->gateway.requestsTo(kStatus).size(), 2);
        QVERIFY(c->webStatus.get()->isQrReady());
        QVERIFY(!c->isLoggingOut.get());
        QCOMPARE(env->gateway.requestsTo(gw(QStringLiteral("logout"))).size(), 1);
        c->close();
    }

    void logoutThatFailsAsksAtOnce() {
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"CONNECTED"})"));
        const auto c = started();
        waitLoaded(*c);
        testsupport::RefusedPort refused;
        // The controller already exists and has loaded from the working gateway, so the new
        // address takes effect only because it is looked up for each call. The override lasts
        // until the end of the test.
        platform::config::AppConfig::ScopedOverride down(env->api.baseUrl(), refused.baseUrl());
        QVERIFY(!testsupport::runTask(c->logout()));
        // The fake clock is not advanced in this test, so the task could not finish if it waited
        // for the pause after a logout. The error text is that of the status fetch, which meets
        // the same refused port.
        QCOMPARE(c->errorMessage.get(), QStringLiteral("An error occurred while fetching status."));
        QVERIFY(!c->isLoggingOut.get());
        c->close();
    }
};

VELKORA_TEST(ConnectControllerTest)
#include "tst_connect_controller.moc"
