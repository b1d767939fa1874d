// The contact actions of the cards: the server's WhatsApp message through the gateway first,
// the WhatsApp app choice, the click-to-chat link and the phone rule, the call and the
// external browser.
#include "support/test_registry.h"

#include "card_action_fixture.h"
#include "card_metatypes.h"

#include "corvane/utils/helper/whatsapp_business_dialog.h"
#include "corvane/utils/helper/whatsapp_url_helper.h"
#include "corvane/widget/controllers/send_email_controller.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/fakes/fake_preferences.h"
#include "platform/services/fakes/fake_url_launcher.h"
#include "platform/services/host_channels.h"
#include "platform/state/registry.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"

#include <QPushButton>
#include <QTest>

using cardtest::Environment;
using cardtest::kNotInstalled;
using cardtest::kWhatsApp;
using cardtest::text;
using corvane::CardActionHelper;
using corvane::CardRecord;
using corvane::WhatsAppUrlHelper;
using testsupport::FakeAnswer;

// Runs the card actions against two loopback servers, one for the API and one for the gateway,
// with fake host channels and a fake URL launcher. A WhatsApp send passes through stages: the API
// composes the text, the gateway sends it if a profile is stored and linked, then comes the choice
// of an installed app, and last the browser link. The tests stop the path at different stages and
// check which later ones were reached. Each test and data row gets a fresh Environment. The
// metatype declared here lets data tables carry prepared answers.
Q_DECLARE_METATYPE(testsupport::FakeAnswer)

namespace {

// An accessor is set for each of the three fields even when its value is absent, so nullopt means
// "accessor there, no value". getStatus stays unset, which is a case of its own in the tests.
CardRecord customer(const std::optional<QString>& id = QStringLiteral("77"),
                    const std::optional<QString>& phone = QStringLiteral("9876543210"),
                    const std::optional<QString>& countryCode = QStringLiteral("+91")) {
    CardRecord record;
    record.getId = text(id);
    record.getPhoneNumber = text(phone);
    record.getCountryCode = text(countryCode);
    return record;
}

// The text is pasted into the JSON unescaped, so it must not hold quotes or backslashes. The key's
// spelling is the one the action reads and has to stay as it is.
FakeAnswer composed(const QByteArray& message = "Hello there") {
    return FakeAnswer::json(R"({"success":1,"send_wp_messge":")" + message + R"("})");
}

QString statusSent(const testsupport::RecordedRequest& request) {
    const auto& body = request.json().as_object();
    if (!body.contains("status"))
        return QStringLiteral("<none>");
    return QString::fromStdString(std::string(body.at("status").as_string()));
}

// Named arguments first: GCC 12 may destroy a temporary handed to a coroutine twice.
void runWhatsApp(const CardRecord& record, const QString& type) {
    // The copies live until runTask() returns, so the coroutine can refer to them during its whole
    // run.
    CardRecord bound = record;
    QString messageType = type;
    auto task = CardActionHelper::handleWhatsApp(bound, messageType);
    testsupport::runTask(std::move(task));
}

} // namespace

// Keeps one Environment at a time; tests set answers on its servers and fakes first, then run an
// action, then read what was recorded.
class ContactActionsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Environment> env;

private slots:
    // QtTest calls init() and cleanup() around each data row as well as each test function, so
    // counts of requests and launches start from zero in every row.
    void init() { env = std::make_unique<Environment>(); }
    void cleanup() { env.reset(); }

    // Each row gives the server's answer and the record, followed by what must come of them.
    // "requests" is 0 where the action has to stop before asking the server; sentStatus is then
    // not compared.
    void messageFromTheServer_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<std::optional<QString>>("status");
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<std::optional<QString>>("id");
        QTest::addColumn<std::optional<QString>>("phone");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("sentStatus");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("linkOpened");
        const std::optional<QString> none;
        const std::optional<QString> id = QStringLiteral("77");
        const std::optional<QString> phone = QStringLiteral("9876543210");
        // A job card always carries a status in its request: with no accessor on the record,
        // "Unknown" is sent in its place.
        QTest::newRow("jobcard without status accessor")
            << "jobcard" << none << composed() << id << phone << 1 << "Unknown"
            << "" << true;
        QTest::newRow("jobcard with status")
            << "jobcard" << std::optional<QString>(QStringLiteral("pending")) << composed() << id
            << phone << 1 << "pending"
            << "" << true;
        // The record does have a status here, yet an inquiry must leave it out of the request.
        QTest::newRow("inquiry sends no status")
            << "inquiry" << std::optional<QString>(QStringLiteral("pending")) << composed() << id
            << phone << 1 << "<none>"
            << "" << true;
        QTest::newRow("refused without a message")
            << "jobcard" << none << FakeAnswer::json(R"({"success":0})") << id << phone << 1
            << "Unknown"
            << "Failed to send message" << false;
        QTest::newRow("refused with a message")
            << "inquiry" << none << FakeAnswer::json(R"({"success":0,"message":"No template"})")
            << id << phone << 1 << "<none>"
            << "No template" << false;
        // Success has to be the number 1. The text "1" is taken as a refusal, and as the answer
        // has no message the general wording is shown.
        QTest::newRow("success as text is no success")
            << "inquiry" << none << FakeAnswer::json(R"({"success":"1","send_wp_messge":"x"})")
            << id << phone << 1 << "<none>"
            << "Failed to send message" << false;
        // The server agreed but gave nothing to send: the action ends quietly, with neither a
        // toast nor a link.
        QTest::newRow("success without a message text")
            << "inquiry" << none << FakeAnswer::json(R"({"success":1})") << id << phone << 1
            << "<none>"
            << "" << false;
        QTest::newRow("server error")
            << "inquiry" << none << FakeAnswer::json("{}", 500) << id << phone << 1 << "<none>"
            << "Error sending message. Status code: 500" << false;
        // Without an id the server could not fill a template, so the action stops before the
        // request and says so. The next row expects the same of an id that is present but empty.
        QTest::newRow("no id") << "inquiry" << none << composed() << none << phone << 0 << ""
                               << "ID not found for WhatsApp template." << false;
        QTest::newRow("empty id") << "inquiry" << none << composed()
                                  << std::optional<QString>(QString()) << phone << 0 << ""
                                  << "ID not found for WhatsApp template." << false;
        // A missing phone also stops the action before the request, but without a toast, unlike a
        // missing id.
        QTest::newRow("no phone") << "inquiry" << none << composed() << id << none << 0 << ""
                                  << "" << false;
    }
    void messageFromTheServer() {
        QFETCH(QString, type);
        QFETCH(std::optional<QString>, status);
        QFETCH(FakeAnswer, answer);
        QFETCH(std::optional<QString>, id);
        QFETCH(std::optional<QString>, phone);
        QFETCH(int, requests);
        QFETCH(QString, sentStatus);
        QFETCH(QString, toast);
        QFETCH(bool, linkOpened);
        env->api.setAnswer(cardtest::kComposePath, answer);
        logouttest::AppWindow app;
        CardRecord record = customer(id, phone);
        // The accessor is set just for rows that have a status. An unset accessor and one that
        // returns nothing are different states of a record.
        if (status)
            record.getStatus = text(status);
        runWhatsApp(record, type);
        const auto sent = env->api.requestsTo(cardtest::kComposePath);
        QCOMPARE(sent.size(), requests);
        // sent[0] exists only when a request was expected and the count above has matched.
        if (requests > 0) {
            QCOMPARE(QString::fromStdString(
                         std::string(sent[0].json().as_object().at("id").as_string())),
                     QStringLiteral("77"));
            QCOMPARE(statusSent(sent[0]), sentStatus);
        }
        QCOMPARE(app.toastText(), toast);
        // The gateway is never asked without a stored profile.
        QCOMPARE(env->other.requests().size(), 0);
        // No answer is set for the WhatsApp host channel in this test, so a composed message ends
        // in the URL launcher. For the default customer, "+91" and "9876543210" join to
        // 919876543210. The fully encoded form is compared because QUrl's default text would show
        // %20 as a space.
        QCOMPARE(env->fakes.urlLauncher->launched().size(), linkOpened ? 1 : 0);
        if (linkOpened)
            QCOMPARE(env->fakes.urlLauncher->launched().first().toString(QUrl::FullyEncoded),
                     QStringLiteral("https://wa.me/919876543210?text=Hello%20there"));
    }

    void unreachableServerShowsTheFailure() {
        testsupport::RefusedPort refused;
        // This override lies on top of the Environment's own and ends with the test. The refused
        // port is declared before it and so outlives it.
        platform::config::AppConfig::ScopedOverride config(refused.baseUrl());
        testsupport::LogCapture capture;
        logouttest::AppWindow app;
        runWhatsApp(customer(), QStringLiteral("inquiry"));
        // Only the start of the toast is fixed; the rest comes from the network error, whose
        // wording can differ between systems.
        QVERIFY2(app.toastText().startsWith(QStringLiteral("Error sending message: Exception: ")),
                 qPrintable(app.toastText()));
        QCOMPARE(
            capture.withStart(QStringLiteral("Error sending direct whatsapp message: ")).size(), 1);
        // The browser is a way to send a composed message, and here there is none, so a failure at
        // this stage ends the action.
        QVERIFY(env->fakes.urlLauncher->launched().isEmpty());
    }

    void gatewaySendsWhenLinked() {
        // The profile id is stored as a number here and as text in the tests below; both forms
        // must lead to the same "profile_42".
        env->fakes.preferences->setValue(corvane::Constants::kBussinessProfileId, qint64(42));
        env->api.setAnswer(cardtest::kComposePath, composed());
        env->other.setAnswer(QStringLiteral("/status/profile_42"),
                             FakeAnswer::json(R"({"ready":true})"));
        env->other.setAnswer(QStringLiteral("/send"), FakeAnswer::json(R"({"success":true})"));
        int reloads = 0;
        // The connection ends with this function: it counts into a local.
        QObject counter;
        // Passing "counter" as the context object ties the connection to it, so it is cut when
        // this function returns and later sends do not write to a dead local.
        QObject::connect(&corvane::DirectWhatsappWebSendHelper::events(),
                         &corvane::DirectWhatsappWebSendHelper::messageSent, &counter,
                         [&reloads] { ++reloads; });
        logouttest::AppWindow app;
        runWhatsApp(customer(), QStringLiteral("inquiry"));
        const auto sends = env->other.requestsTo(QStringLiteral("/send"));
        // The count is compared first, so sends[0] is read only when there is exactly one message.
        QCOMPARE(sends.size(), 1);
        const auto& body = sends[0].json().as_object();
        QCOMPARE(body.at("to").as_string(), "919876543210");
        QCOMPARE(body.at("userId").as_string(), "profile_42");
        QCOMPARE(body.at("message").as_string(), "Hello there");
        QCOMPARE(app.toastText(), QStringLiteral("WhatsApp message sent successfully"));
        // One sent message gives one signal; a second one would make listeners reload twice.
        QCOMPARE(reloads, 1);
        // Neither the app list nor the browser.
        QVERIFY(env->fakes.hostChannels->calls().isEmpty());
        QVERIFY(env->fakes.urlLauncher->launched().isEmpty());
    }

    // Three sends run against a clock the test moves by hand. Requests to the status address show
    // when the remembered connection was used and when it had run out.
    void connectionIsRememberedForFourWholeMinutes() {
        env->fakes.preferences->setValue(corvane::Constants::kBussinessProfileId,
                                         QStringLiteral("42"));
        env->api.setAnswer(cardtest::kComposePath, composed());
        // This answer has no "ready" field. Status 1 together with a message that speaks of being
        // ready counts as connected, in whatever case the word is written; the table below shows
        // that status 1 alone does not.
        env->other.setAnswer(QStringLiteral("/status/profile_42"),
                             FakeAnswer::json(R"({"status":1,"message":"Client is READY"})"));
        // Accepted with HTTP 201: the gateway created the message.
        env->other.setAnswer(QStringLiteral("/send"), FakeAnswer::json(R"({"status":1})", 201));
        logouttest::AppWindow app;
        const auto send = [] { runWhatsApp(customer(), QStringLiteral("inquiry")); };
        send();
        QCOMPARE(env->other.requestsTo(QStringLiteral("/status/profile_42")).size(), 1);
        // 4 minutes 59 seconds is 299000 ms, still four whole minutes, so the next send reuses the
        // connection. The further 1000 ms below makes 300000 ms, five whole minutes, and the
        // status is asked for again.
        env->clock.advance(4 * 60 * 1000 + 59 * 1000);
        send();
        QCOMPARE(env->other.requestsTo(QStringLiteral("/status/profile_42")).size(), 1);
        env->clock.advance(1000);
        send();
        QCOMPARE(env->other.requestsTo(QStringLiteral("/status/profile_42")).size(), 2);
        // Remembering the connection saves status checks, not messages: three presses give three
        // sends.
        QCOMPARE(env->other.requestsTo(QStringLiteral("/send")).size(), 3);
    }

    // "sends" tells how far the gateway was used: 0 when the status check already rules it out, so
    // the prepared send answer goes unused, and 1 when the send itself fails.
    void gatewayFailureFallsBackToTheBrowser_data() {
        QTest::addColumn<FakeAnswer>("status");
        QTest::addColumn<FakeAnswer>("send");
        QTest::addColumn<int>("sends");
        // "ready" being false outweighs a connection_status that says "connected".
        QTest::newRow("not connected")
            << FakeAnswer::json(R"({"ready":false,"connection_status":"connected"})")
            << FakeAnswer::json("{}") << 0;
        QTest::newRow("status 1 without the words")
            << FakeAnswer::json(R"({"status":1,"message":"waiting"})") << FakeAnswer::json("{}")
            << 0;
        QTest::newRow("status check fails")
            << FakeAnswer::json("{}", 500) << FakeAnswer::json("{}") << 0;
        QTest::newRow("status is no JSON")
            << FakeAnswer::raw("down", "text/plain") << FakeAnswer::json("{}") << 0;
        // A 201 with an empty body is not enough. The same code together with status 1 in the body
        // is accepted in the test above.
        QTest::newRow("send answered 201")
            << FakeAnswer::json(R"({"ready":true})") << FakeAnswer::json("{}", 201) << 1;
        QTest::newRow("send fails")
            << FakeAnswer::json(R"({"ready":true})") << FakeAnswer::json("{}", 500) << 1;
        // An HTTP 200 is not enough: the gateway must say the message went out.
        QTest::newRow("send refused with 200")
            << FakeAnswer::json(R"({"ready":true})")
            << FakeAnswer::json(R"({"success":false,"message":"not on WhatsApp"})") << 1;
        QTest::newRow("send answer is no JSON")
            << FakeAnswer::json(R"({"ready":true})") << FakeAnswer::raw("OK", "text/plain") << 1;
    }
    // Whatever goes wrong at the gateway, the user sees the same thing: one browser link and no
    // error toast. The failure shows up in the log alone.
    void gatewayFailureFallsBackToTheBrowser() {
        QFETCH(FakeAnswer, status);
        QFETCH(FakeAnswer, send);
        QFETCH(int, sends);
        env->fakes.preferences->setValue(corvane::Constants::kBussinessProfileId,
                                         QStringLiteral("42"));
        env->api.setAnswer(cardtest::kComposePath, composed());
        env->other.setAnswer(QStringLiteral("/status/profile_42"), status);
        env->other.setAnswer(QStringLiteral("/send"), send);
        testsupport::LogCapture capture;
        logouttest::AppWindow app;
        runWhatsApp(customer(), QStringLiteral("inquiry"));
        QCOMPARE(env->other.requestsTo(QStringLiteral("/send")).size(), sends);
        // The message must go out once by the fallback; none would lose it, and a second link
        // would open the browser twice.
        QCOMPARE(env->fakes.urlLauncher->launched().size(), 1);
        QCOMPARE(app.toastText(), QString());
        QCOMPARE(capture
                     .withStart(QStringLiteral("DirectWhatsappWebSendHelper returned false. "
                                               "Falling back to traditional intent."))
                     .size(),
                 1);
        // A failed send forgets the connection: the next send asks for the status again.
        if (sends > 0) {
            // The connection was remembered before the send failed. Asking for the status a second
            // time, with the clock unmoved, proves that the failure dropped it.
            runWhatsApp(customer(), QStringLiteral("inquiry"));
            QCOMPARE(env->other.requestsTo(QStringLiteral("/status/profile_42")).size(), 2);
        }
    }

    void unreachableGatewayFallsBack() {
        testsupport::RefusedPort refused;
        // Only the gateway's address is replaced; the API stays reachable so that there is a
        // composed message to fall back with.
        platform::config::AppConfig::ScopedOverride config(env->api.baseUrl(), refused.baseUrl());
        env->fakes.preferences->setValue(corvane::Constants::kBussinessProfileId,
                                         QStringLiteral("42"));
        env->api.setAnswer(cardtest::kComposePath, composed());
        logouttest::AppWindow app;
        runWhatsApp(customer(), QStringLiteral("inquiry"));
        QCOMPARE(env->fakes.urlLauncher->launched().size(), 1);
        QCOMPARE(app.toastText(), QString());
    }

    // The helper is called directly here, since the card action is not needed to show the rule:
    // with an empty id both calls answer false and no request leaves.
    void emptyProfileIdSkipsTheGateway() {
        QVERIFY(!testsupport::runTask(corvane::DirectWhatsappWebSendHelper::sendViaWhatsappWeb(
            QStringLiteral("hi"), QString(), QStringLiteral("9876543210"))));
        QVERIFY(!testsupport::runTask(
            corvane::DirectWhatsappWebSendHelper::isProfileConnected(QString())));
        QCOMPARE(env->other.requests().size(), 0);
    }

    // A profile id is one path segment of the gateway's address, whatever it holds.
    void gatewayProfileIdIsEncoded() {
        // The id holds the three characters that would split an address: a slash, a question mark
        // and a hash.
        env->fakes.preferences->setValue(corvane::Constants::kBussinessProfileId,
                                         QStringLiteral("4/2?x=1#y"));
        env->api.setAnswer(cardtest::kComposePath, composed());
        logouttest::AppWindow app;
        runWhatsApp(customer(), QStringLiteral("inquiry"));
        const auto asked = env->other.requests();
        // The one request is the status check. No answer that reports a connection was prepared
        // for it, so no send follows.
        QCOMPARE(asked.size(), 1);
        // The server reads the path decoded: had the id not been encoded, "/2" would be a path
        // of its own and "x=1" a query.
        QCOMPARE(asked.first().path, QStringLiteral("/status/profile_4/2?x=1#y"));
        QVERIFY(asked.first().query.isEmpty());
        // Not connected: the click-to-chat link follows.
        QCOMPARE(env->fakes.urlLauncher->launched().size(), 1);
    }

    // Whatever a stored phone text holds, the "tel:" link and the click-to-chat address carry
    // its digits (and a leading "+" for a call) alone.
    void phoneTextsInAddresses_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("chat");
        QTest::newRow("spaces and dash") << "+91 98765-43210"
                                         << "tel:+919876543210"
                                         << "https://wa.me/919876543210?text=Hi";
        QTest::newRow("hash at the end") << "98765 43210#"
                                         << "tel:9876543210"
                                         << "https://wa.me/9876543210?text=Hi";
        // The letters of the tag go and it holds no digits, so nothing is added after 98765.
        QTest::newRow("markup") << "+91 98765<script>"
                                << "tel:+9198765"
                                << "https://wa.me/9198765?text=Hi";
        // Separators go but later digits stay: 98765, 43210 and the 1 of the query run together to
        // 98765432101. What counts is that no ";" or "?" reaches the address.
        QTest::newRow("second number and query") << "98765;43210?call=1"
                                                 << "tel:98765432101"
                                                 << "https://wa.me/98765432101?text=Hi";
    }
    void phoneTextsInAddresses() {
        QFETCH(QString, phone);
        QFETCH(QString, tel);
        QFETCH(QString, chat);
        testsupport::runTask(CardActionHelper::makePhoneCall(phone));
        QCOMPARE(env->fakes.urlLauncher->launched().size(), 1);
        QCOMPARE(env->fakes.urlLauncher->launched().first().toString(QUrl::FullyEncoded), tel);
        // With no country code the chat link is built from the phone text alone. It drops the
        // leading plus that the "tel:" link keeps.
        QCOMPARE(WhatsAppUrlHelper::clickToChatLink(std::nullopt, phone, QStringLiteral("Hi")),
                 chat);
    }

    void aDoubleClickSendsOneMessage() {
        env->fakes.preferences->setValue(corvane::Constants::kBussinessProfileId,
                                         QStringLiteral("42"));
        // The held answer keeps the first send open while the second press arrives.
        env->api.setAnswer(cardtest::kComposePath, composed().heldBack());
        env->other.setAnswer(QStringLiteral("/status/profile_42"),
                             FakeAnswer::json(R"({"ready":true})"));
        env->other.setAnswer(QStringLiteral("/send"), FakeAnswer::json("{}"));
        logouttest::AppWindow app;
        // Record and type are named locals because the first task stays unfinished across several
        // statements and may refer to them until it ends.
        const CardRecord record = customer();
        const QString jobcard = QStringLiteral("jobcard");
        // The send starts with this call and is not waited for yet, so it is under way when the
        // next line presses again.
        auto first = CardActionHelper::handleWhatsApp(record, jobcard);
        // This second press must end by itself. If it joined or repeated the send, runTask() would
        // be waiting for an answer that is released only further down.
        runWhatsApp(customer(), QStringLiteral("jobcard"));
        QVERIFY(env->api.waitForHeld(1));
        QVERIFY(env->api.releaseHeld());
        testsupport::runTask(std::move(first));
        // Both presses together gave one composed message and, on the next line, one gateway send.
        QCOMPARE(env->api.requestsTo(cardtest::kComposePath).size(), 1);
        QCOMPARE(env->other.requestsTo(QStringLiteral("/send")).size(), 1);
        // Another message type of the same record is its own send; after the first ended a
        // new press sends again.
        env->api.setAnswer(cardtest::kComposePath, composed());
        // The guard lasts only as long as a send is running: the same record and type go out again
        // once the first has finished, which makes two gateway sends in all.
        runWhatsApp(customer(), QStringLiteral("jobcard"));
        QCOMPARE(env->other.requestsTo(QStringLiteral("/send")).size(), 2);
    }

    // "pick" is an index into "apps", with two negative values for the cases without a chosen row.
    // A package is expected exactly when a link is to be opened.
    void appChoice_data() {
        QTest::addColumn<QStringList>("apps");
        QTest::addColumn<int>("pick"); // -1: cancel; -2: no dialog expected
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("package"); // empty: no link opened
        QTest::newRow("none") << QStringList() << -2 << kNotInstalled << "";
        QTest::newRow("one whatsapp") << QStringList{QStringLiteral("whatsapp")} << -2 << ""
                                      << "com.whatsapp";
        // The host may name an app by a short word or by its full package. "whatsapp" becomes
        // com.whatsapp and "business" com.whatsapp.w4b, while a name that is already a package is
        // used as it is.
        QTest::newRow("one other id") << QStringList{QStringLiteral("com.whatsapp.w4b")} << -2 << ""
                                      << "com.whatsapp.w4b";
        // Cancelling ends the action quietly: no toast, no launch through the channel and no
        // browser link instead.
        QTest::newRow("two, cancelled")
            << QStringList{QStringLiteral("whatsapp"), QStringLiteral("business")} << -1 << ""
            << "";
        QTest::newRow("two, business chosen")
            << QStringList{QStringLiteral("whatsapp"), QStringLiteral("business")} << 1 << ""
            << "com.whatsapp.w4b";
        QTest::newRow("two, whatsapp chosen")
            << QStringList{QStringLiteral("whatsapp"), QStringLiteral("business")} << 0 << ""
            << "com.whatsapp";
    }
    void appChoice() {
        QFETCH(QStringList, apps);
        QFETCH(int, pick);
        QFETCH(QString, toast);
        QFETCH(QString, package);
        env->api.setAnswer(cardtest::kComposePath, composed());
        auto& channels = *env->fakes.hostChannels;
        channels.setAnswer(kWhatsApp, QStringLiteral("getInstalledWhatsAppApps"), apps);
        channels.setAnswer(kWhatsApp, QStringLiteral("canLaunchWhatsAppUrl"), true);
        // The launch answers with an empty value, which still counts as done; a refusal by the
        // host is set with setError() in a later test.
        channels.setAnswer(kWhatsApp, QStringLiteral("launchWhatsAppUrl"), QVariant());
        logouttest::AppWindow app;
        const CardRecord record = customer();
        const QString inquiry = QStringLiteral("inquiry");
        // The action is started but not run to its end, because with two apps it waits for the
        // dialog, and the test has to answer that dialog first.
        auto running = CardActionHelper::handleWhatsApp(record, inquiry);
        if (pick != -2) {
            QVERIFY(QTest::qWaitFor(
                [&app] { return app.topDialog<corvane::WhatsAppBusinessDialog>() != nullptr; }));
            auto* dialog = app.topDialog<corvane::WhatsAppBusinessDialog>();
            // Each app reported by the host must have its own row, or a choice would be missing.
            QCOMPARE(dialog->rows().size(), apps.size());
            // Row buttons carry the id as the host gave it, not the package: picking index 1 looks
            // for "whatsAppRow_business".
            const QString button = pick < 0 ? QStringLiteral("whatsAppDialogCancel")
                                            : QStringLiteral("whatsAppRow_") + apps.at(pick);
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        }
        testsupport::runTask(std::move(running));
        QCOMPARE(app.toastText(), toast);
        QList<platform::services::HostChannelCall> launches;
        for (const auto& call : channels.calls())
            if (call.method == QLatin1String("launchWhatsAppUrl"))
                launches.append(call);
        // The count is checked before launches[0] is read; a cancelled or empty choice must give
        // no launch.
        QCOMPARE(launches.size(), package.isEmpty() ? 0 : 1);
        if (!package.isEmpty()) {
            QCOMPARE(launches[0].arguments.value(QStringLiteral("packageName")).toString(),
                     package);
            QCOMPARE(launches[0].arguments.value(QStringLiteral("url")).toString(),
                     QStringLiteral("https://wa.me/919876543210?text=Hello%20there"));
        }
        // Once the host has answered with its list of apps, the browser is out of the game, even
        // after a cancel or with no app installed.
        QVERIFY(env->fakes.urlLauncher->launched().isEmpty());
    }

    // No AppWindow exists in this test, so there is nowhere to ask. The first app in the host's
    // order is taken, here "business", which gives com.whatsapp.w4b.
    void withoutScreenTheFirstAppIsTaken() {
        env->fakes.hostChannels->setAnswer(
            kWhatsApp, QStringLiteral("getInstalledWhatsAppApps"),
            QStringList{QStringLiteral("business"), QStringLiteral("whatsapp")});
        const auto choice = testsupport::runTask(CardActionHelper::chooseWhatsAppApp(false));
        QVERIFY(!choice.abandoned);
        QCOMPARE(choice.packageName, std::optional<QString>(QStringLiteral("com.whatsapp.w4b")));
    }

    void hostRefusalsOfTheWhatsAppChannel() {
        auto& channels = *env->fakes.hostChannels;
        // The code and the message are set separately; it is the message, "boom", that has to
        // appear in the log line.
        channels.setError(kWhatsApp, QStringLiteral("getInstalledWhatsAppApps"),
                          QStringLiteral("ERR"), QStringLiteral("boom"));
        channels.setError(kWhatsApp, QStringLiteral("canLaunchWhatsAppUrl"), QStringLiteral("ERR"));
        channels.setError(kWhatsApp, QStringLiteral("launchWhatsAppUrl"), QStringLiteral("ERR"));
        testsupport::LogCapture capture;
        // A refused list is logged and read as "no apps"; the error does not reach the caller.
        QVERIFY(testsupport::runTask(WhatsAppUrlHelper::getInstalledWhatsAppApps()).isEmpty());
        QCOMPARE(
            capture.withStart(QStringLiteral("Error getting installed WhatsApp apps: boom")).size(),
            1);
        // A host that answers "no app" abandons even for the message (unlike a missing channel).
        const auto choice = testsupport::runTask(CardActionHelper::chooseWhatsAppApp(true));
        QVERIFY(choice.abandoned);
        // A refusal of the question whether the address can be opened is read as no, again without
        // an exception.
        QVERIFY(
            !testsupport::runTask(WhatsAppUrlHelper::canLaunchWhatsAppUrl(QStringLiteral("x"))));
        // Launching is different: the caller has to learn that it failed, so the refusal passes on
        // as an exception. QFAIL leaves the test at once, so a launch that throws nothing cannot
        // pass.
        try {
            testsupport::runTask(
                WhatsAppUrlHelper::launchWhatsAppUrl(QStringLiteral("x"), std::nullopt));
            QFAIL("the refusal should pass on");
        } catch (const std::exception& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Could not launch WhatsApp URL"));
        }
    }

    void browserFallbackFailsWhenNothingOpens() {
        env->fakes.urlLauncher->setLaunchSucceeds(false);
        try {
            testsupport::runTask(WhatsAppUrlHelper::openWhatsAppWithCustomMessage(
                QStringLiteral("91"), QStringLiteral("hi"), std::nullopt, QStringLiteral("98")));
            // Reached only when nothing was thrown. The caught text joins two messages: the launch
            // failure and, in front of it, the wording of the function that tried to open
            // WhatsApp.
            QFAIL("the failure should pass on");
        } catch (const std::exception& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Could not open WhatsApp: Could not launch WhatsApp URL. "
                                    "WhatsApp may not be installed."));
        }
    }

    void phoneRule_data() {
        QTest::addColumn<std::optional<QString>>("countryCode");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("expected");
        // The code loses its plus and the number its leading zeros, but the space inside stays:
        // "+44" and "0012 345" give "4412 345".
        QTest::newRow("plus and leading zeros")
            << std::optional<QString>(QStringLiteral("+44")) << "0012 345"
            << "4412 345";
        QTest::newRow("no country code") << std::optional<QString>() << "09876"
                                         << "9876";
        // The plus goes although a country code is put in front, while the dash stays: "91" and
        // "+98-76" give "9198-76".
        QTest::newRow("plus inside the number")
            << std::optional<QString>(QStringLiteral("91")) << "+98-76"
            << "9198-76";
        // Of "IN +91" only the digits count, so the words in front do not reach the number.
        QTest::newRow("country code with words")
            << std::optional<QString>(QStringLiteral("IN +91")) << "98 76"
            << "9198 76";
    }
    // The number a bill shared to WhatsApp is addressed to.
    void phoneRule() {
        QFETCH(std::optional<QString>, countryCode);
        QFETCH(QString, phone);
        QFETCH(QString, expected);
        // The rule is observed through the whole share: the PDF download answers with a path, one
        // installed app avoids the dialog, and the share call then carries the number.
        auto& channels = *env->fakes.hostChannels;
        const QString pdfDownload(platform::services::host_channel::pdfDownload);
        channels.setAnswer(pdfDownload, QStringLiteral("downloadPdf"),
                           QStringLiteral("/tmp/b.pdf"));
        channels.setAnswer(kWhatsApp, QStringLiteral("getInstalledWhatsAppApps"),
                           QStringList{QStringLiteral("whatsapp")});
        channels.setAnswer(kWhatsApp, QStringLiteral("shareFileToWhatsApp"), QVariant());
        CardRecord record;
        record.getInvoiceUrl = text(QStringLiteral("https://api.example/b.pdf"));
        record.getPhoneNumber = text(phone);
        if (countryCode)
            record.getCountryCode = text(*countryCode);
        logouttest::AppWindow app;
        testsupport::runTask(CardActionHelper::handlePdfShareWhatsApp(record));
        // The starting text tells "never shared" apart from "shared with an empty number", which
        // would otherwise look alike.
        QString sentTo = QStringLiteral("<not shared>");
        for (const auto& call : channels.calls())
            if (call.method == QLatin1String("shareFileToWhatsApp"))
                sentTo = call.arguments.value(QStringLiteral("phoneNumber")).toString();
        QCOMPARE(sentTo, expected);
    }

    void gatewayPhoneRule_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("expected");
        // Spaces are removed first, and the count is made afterwards: 9876543210 has ten digits
        // and gets 91 in front.
        QTest::newRow("ten digits get 91") << "98765 43210"
                                           << "919876543210";
        // Without the plus this has twelve digits, so no 91 is added. The zero after 44 stays,
        // since it is not at the start of the number.
        QTest::newRow("with code and leading zero") << "+440123456789"
                                                    << "440123456789";
        QTest::newRow("brackets and dashes") << "(98) [765]-43210"
                                             << "919876543210";
        // Dots are not among the characters removed. The text therefore does not come down to ten
        // digits, and no code is put in front.
        QTest::newRow("other characters stay") << "98.765.43210"
                                               << "98.765.43210";
    }
    // The number a message sent through the linked WhatsApp goes to.
    void gatewayPhoneRule() {
        QFETCH(QString, phone);
        QFETCH(QString, expected);
        env->other.setAnswer(QStringLiteral("/status/profile_42"),
                             FakeAnswer::json(R"({"ready":true})"));
        env->other.setAnswer(QStringLiteral("/send"), FakeAnswer::json(R"({"success":true})"));
        // The helper is called directly with the id as an argument, so neither the API nor the
        // stored preference takes part.
        QVERIFY(testsupport::runTask(corvane::DirectWhatsappWebSendHelper::sendViaWhatsappWeb(
            QStringLiteral("Hello"), QStringLiteral("42"), phone)));
        const auto sends = env->other.requestsTo(QStringLiteral("/send"));
        QCOMPARE(sends.size(), 1);
        QCOMPARE(
            QString::fromStdString(std::string(sends[0].json().as_object().at("to").as_string())),
            expected);
    }

    void clickToChatLink_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("spaces") << "Your bill is ready"
                                << "Your%20bill%20is%20ready";
        // A raw ampersand would end the "text" parameter and cut the message after "Tom", so it
        // becomes %26. The apostrophe may stay.
        QTest::newRow("ampersand and quotes") << "Tom & Jerry's \"car\""
                                              << "Tom%20%26%20Jerry's%20%22car%22";
        // Characters outside ASCII are written as their UTF-8 bytes: the rupee sign alone becomes
        // the three bytes E2 82 B9.
        QTest::newRow("non-ASCII") << "₹500 बाकी"
                                   << "%E2%82%B9500%20%E0%A4%AC%E0%A4%BE%E0%A4%95%E0%A5%80";
        QTest::newRow("kept marks") << "Hi! (ok) *now*"
                                    << "Hi!%20(ok)%20*now*";
        // A raw plus could be read as a space at the other end, so it becomes %2B; the slash,
        // question mark and equals sign are encoded as well.
        QTest::newRow("plus, slash and question") << "a+b/c?d=e"
                                                  << "a%2Bb%2Fc%3Fd%3De";
    }
    void clickToChatLink() {
        QFETCH(QString, message);
        QFETCH(QString, encoded);
        // Here the space inside the number goes too: "+44" and "0012 345" give 4412345, whereas
        // the number for a shared bill keeps it as "4412 345".
        QCOMPARE(WhatsAppUrlHelper::clickToChatLink(QStringLiteral("+44"),
                                                    QStringLiteral("0012 345"), message),
                 QStringLiteral("https://wa.me/4412345?text=") + encoded);
    }

    void phoneCall_data() {
        QTest::addColumn<std::optional<QString>>("countryCode");
        QTest::addColumn<bool>("canLaunch");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("failure");
        QTest::newRow("with country code")
            << std::optional<QString>(QStringLiteral("+44")) << true << "tel:+449876543210"
            << "";
        // An empty country code acts like a missing one: the number is dialled as it stands, with
        // no lone plus in front.
        QTest::newRow("empty country code")
            << std::optional<QString>(QString()) << true << "tel:9876543210"
            << "";
        QTest::newRow("no country code") << std::optional<QString>() << true << "tel:9876543210"
                                         << "";
        // The exception names the number with its country code, and nothing is launched.
        QTest::newRow("no program for tel")
            << std::optional<QString>(QStringLiteral("+44")) << false << ""
            << "Could not launch +449876543210";
    }
    void phoneCall() {
        QFETCH(std::optional<QString>, countryCode);
        QFETCH(bool, canLaunch);
        QFETCH(QString, link);
        QFETCH(QString, failure);
        env->fakes.urlLauncher->setCanLaunch(canLaunch);
        CardRecord record = customer(QStringLiteral("1"), QStringLiteral("9876543210"));
        // A row without a code leaves the accessor itself unset, so the call must test for it
        // before using it.
        record.getCountryCode = countryCode ? text(countryCode) : CardRecord::Text();
        // The text stays empty when nothing is thrown, so one comparison covers the rows that
        // succeed and the row that fails.
        QString thrown;
        try {
            testsupport::runTask(CardActionHelper::handleCall(record));
        } catch (const std::exception& error) {
            thrown = QString::fromUtf8(error.what());
        }
        QCOMPARE(thrown, failure);
        const auto& launched = env->fakes.urlLauncher->launched();
        QCOMPARE(launched.size(), link.isEmpty() ? 0 : 1);
        // first() needs a non-empty list, so the address is compared only in rows that expect a
        // launch.
        if (!link.isEmpty())
            QCOMPARE(launched.first().toString(), link);
    }

    // The phone accessor is there but gives an empty text. The call must then end without opening
    // "tel:" and without an exception, which would fail this test.
    void callWithoutPhoneDoesNothing() {
        testsupport::runTask(
            CardActionHelper::handleCall(customer(QStringLiteral("1"), QString())));
        QVERIFY(env->fakes.urlLauncher->launched().isEmpty());
    }

    // The first send creates the controller in the registry, and the second has to find and reuse
    // it. Both send a request, while a record with an empty address sends none.
    void emailThroughTheSharedController() {
        const QString path = QStringLiteral("/api/click_to_mail_send");
        env->api.setAnswer(path, FakeAnswer::json(R"({"status":1})"));
        logouttest::AppWindow app;
        CardRecord record;
        record.getEmail = text(QStringLiteral("ravi@example.in"));
        auto sending = CardActionHelper::handleEmail(record);
        testsupport::runTask(std::move(sending));
        QCOMPARE(app.toastText(), QStringLiteral("Email sent successfully"));
        QCOMPARE(env->api.requestsTo(path).size(), 1);
        QCOMPARE(env->api.lastRequest().json().as_object().at("email").as_string(),
                 "ravi@example.in");
        auto& registry = platform::state::Registry::instance();
        QVERIFY(registry.isRegistered<corvane::SendEmailController>());
        // The controller is kept for comparison: the second send must leave this very instance in
        // the registry and not put in a new one.
        const auto controller = registry.find<corvane::SendEmailController>();
        auto again = CardActionHelper::handleEmail(record);
        testsupport::runTask(std::move(again));
        QCOMPARE(registry.find<corvane::SendEmailController>(), controller);
        CardRecord noAddress;
        noAddress.getEmail = text(QString());
        auto nothing = CardActionHelper::handleEmail(noAddress);
        testsupport::runTask(std::move(nothing));
        // Two addresses gave two requests; the count would be three if the empty address had been
        // sent as well.
        QCOMPARE(env->api.requestsTo(path).size(), 2);
        // The registry is shared by the whole process, so the controller is taken out here to keep
        // later tests from finding it.
        registry.remove<corvane::SendEmailController>({}, true);
    }

    // An invalid QVariant stands for a host without the channel, which is not the same as a
    // channel that answers false. The URL launcher is used in both cases, but left alone when the
    // channel answers true.
    void externalBrowser_data() {
        QTest::addColumn<QVariant>("channelAnswer"); // invalid: no channel
        QTest::addColumn<bool>("canLaunch");
        QTest::addColumn<int>("launched");
        QTest::addColumn<QString>("failure");
        QTest::newRow("no channel") << QVariant() << true << 1 << "";
        QTest::newRow("channel answers false") << QVariant(false) << true << 1 << "";
        QTest::newRow("channel opened it") << QVariant(true) << true << 0 << "";
        QTest::newRow("nothing can open it")
            << QVariant() << false << 0 << "Could not launch URL: https://example.in/x";
    }
    void externalBrowser() {
        QFETCH(QVariant, channelAnswer);
        QFETCH(bool, canLaunch);
        QFETCH(int, launched);
        QFETCH(QString, failure);
        // Nothing is set for an invalid value, so the call meets a channel that has no answer.
        if (channelAnswer.isValid())
            env->fakes.hostChannels->setAnswer(
                QString(platform::services::host_channel::externalBrowser),
                QStringLiteral("openUrl"), channelAnswer);
        env->fakes.urlLauncher->setCanLaunch(canLaunch);
        testsupport::LogCapture capture;
        QString thrown;
        try {
            testsupport::runTask(
                CardActionHelper::openUrlInChrome(QStringLiteral("https://example.in/x")));
        } catch (const std::exception& error) {
            thrown = QString::fromUtf8(error.what());
        }
        QCOMPARE(thrown, failure);
        QCOMPARE(env->fakes.urlLauncher->launched().size(), launched);
        // The log tells the two fallbacks apart: a missing channel is logged as an error, while an
        // answer of false is an ordinary reply and leaves no line.
        QCOMPARE(capture.withStart(QStringLiteral("openUrlInChrome (native) error: ")).size(),
                 channelAnswer.isValid() ? 0 : 1);
    }
};

// As this class too is declared in a .cpp file, the moc code is included after it; without that
// the test slots could not be found or linked.
VELKORA_TEST(ContactActionsTest)
#include "tst_contact_actions.moc"
