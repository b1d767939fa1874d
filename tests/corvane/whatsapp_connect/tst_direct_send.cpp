// The direct send of a card's message through the gateway: sent only when the gateway says so,
// the success toast, and the memory of a connected profile.
#include "gateway_fixture.h"

#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::DirectWhatsappWebSendHelper;
using gatewaytest::gw;
using gatewaytest::kSend;
using gatewaytest::kStatus;
using testsupport::FakeAnswer;

namespace {

// Runs the send to its end on the test's thread of work, with fixed arguments, so that a test
// varies only what the gateway answers. The profile is given bare and the number with a plus sign
// and blanks; outcome() checks that they leave as "profile_42" and "919876543210".
bool send() {
    return testsupport::runTask(DirectWhatsappWebSendHelper::sendViaWhatsappWeb(
        QStringLiteral("Your car is ready"), QStringLiteral("42"),
        QStringLiteral("+91 98765 43210")));
}

} // namespace

class DirectSendTest : public QObject {
    Q_OBJECT
    std::unique_ptr<gatewaytest::Environment> env;
private slots:
    void init() {
        env = std::make_unique<gatewaytest::Environment>();
        // Every test starts with a gateway that is ready, so a send that fails does so for the
        // reason its own test sets up.
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"ready":true})"));
    }
    void cleanup() { env.reset(); }

    void outcome_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("200 success") << FakeAnswer::json(R"({"success":true})") << true;
        QTest::newRow("201 status 1") << FakeAnswer::json(R"({"status":1})", 201) << true;
        QTest::newRow("200 success false") << FakeAnswer::json(R"({"success":false})") << false;
        QTest::newRow("200 not JSON") << FakeAnswer::raw("sent", "text/plain") << false;
        // The body claims success, so this row fails if the body is believed without a look at the
        // HTTP status.
        QTest::newRow("500") << FakeAnswer::json(R"({"success":true})", 500) << false;
    }
    void outcome() {
        QFETCH(FakeAnswer, answer);
        QFETCH(bool, sent);
        env->gateway.setAnswer(kSend, answer);
        logouttest::AppWindow app;
        QCOMPARE(send(), sent);
        QCOMPARE(app.toastText(),
                 sent ? QStringLiteral("WhatsApp message sent successfully") : QString());
        // The send request is expected in the refused rows too: there the status check passed and
        // only the answer to the send was bad.
        const auto body = env->gateway.requestsTo(kSend).at(0).json().as_object();
        QCOMPARE(body.at("to").as_string(), "919876543210");
        QCOMPARE(body.at("userId").as_string(), "profile_42");
        QVERIFY(env->gateway.requestsTo(kSend).at(0).header("authorization").isEmpty());
        // The connection is remembered only after a send that went out.
        send();
        // Counts over both sends. After a success the second send skips the status call, which
        // leaves 1; after a refusal it asks again, which makes 2.
        QCOMPARE(env->gateway.requestsTo(kStatus).size(), sent ? 1 : 2);
    }

    void unreachableGatewayIsNotSent() {
        testsupport::RefusedPort refused;
        platform::config::AppConfig::ScopedOverride down(env->api.baseUrl(), refused.baseUrl());
        logouttest::AppWindow app;
        QVERIFY(!send());
        QCOMPARE(app.toastText(), QString());
    }

    void noGatewayOrNoProfileSendsNothing() {
        {
            // The override ends with this block, so the blank profile below is tried with a
            // gateway configured again.
            platform::config::AppConfig::ScopedOverride none(env->api.baseUrl(), QString());
            QVERIFY(!send());
        }
        QVERIFY(!testsupport::runTask(DirectWhatsappWebSendHelper::sendViaWhatsappWeb(
            QStringLiteral("hi"), QStringLiteral("  "), QStringLiteral("9876543210"))));
        QVERIFY(env->gateway.roundTrip());
        QCOMPARE(env->gateway.requests().size(), 0);
    }

    void connectionMemoryLastsUnderFiveMinutes() {
        env->gateway.setAnswer(kSend, FakeAnswer::json(R"({"success":true})"));
        QVERIFY(send());
        // 299,000 ms, one second short of the limit. The later step reaches 300,000 ms exactly and
        // the status is asked again, so the limit itself is already too old. It also shows that
        // the send made here does not renew the memory, or the third send would find it one second
        // old.
        env->clock.advance(4 * 60 * 1000 + 59 * 1000);
        QVERIFY(send());
        QCOMPARE(env->gateway.requestsTo(kStatus).size(), 1);
        env->clock.advance(1000);
        QVERIFY(send());
        QCOMPARE(env->gateway.requestsTo(kStatus).size(), 2);
    }
};

VELKORA_TEST(DirectSendTest)
#include "tst_direct_send.moc"
