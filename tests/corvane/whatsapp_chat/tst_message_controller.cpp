// One conversation against a gateway double and the fake clock: the first page and the older
// ones, answers of a chat no longer open dropped, the recipient of a reply, the outcomes of a
// send and the refetch 1.5 s after it.
#include "message_answers.h"

#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "corvane/whatsapp_chat/controllers/whatsapp_message_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/config/app_config.h"
#include "support/app_network.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::WhatsAppMessageController;
using gatewaytest::kSend;
using messagetest::chat;
using messagetest::kChat;
using messagetest::messagesPath;
using messagetest::page;
using testsupport::FakeAnswer;

namespace {

QStringList texts(const WhatsAppMessageController& c) {
    QStringList out;
    for (const auto& message : c.messages.get())
        out << message.text;
    return out;
}

} // namespace

// QtTest calls init() and cleanup() around each test function and each data row, so env is built
// anew and the request counts start at zero. The tests read what the controller asked for from
// env->gateway, by path, and move env->clock by hand where a delay matters.
class MessageControllerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<gatewaytest::Environment> env;

    // initialize() comes before setChat(), which starts the first page. The controller is handed
    // back once that load has ended, well or badly, so a test can look at the list or the error at
    // once; its answer for the first page must be set before this call.
    std::shared_ptr<WhatsAppMessageController> opened(const QString& id = kChat) {
        auto c = std::make_shared<WhatsAppMessageController>();
        c->initialize();
        c->setChat(chat(id, QStringLiteral("Ravi")));
        // On a timeout the macro records the failure and leaves with a plain return, which a
        // function that returns a value does not allow. The lambda takes that return, so the
        // controller is still handed back after a failed wait.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.get(), 5000); }();
        return c;
    }

private slots:
    void init() {
        env = std::make_unique<gatewaytest::Environment>();
        env->gateway.setAnswer(
            messagesPath(kChat),
            FakeAnswer::json(page({QStringLiteral("newest"), QStringLiteral("older")})));
    }
    void cleanup() { env.reset(); }

    void setChatAsksForTheFirstPage() {
        const auto c = opened();
        const auto asked = env->gateway.requestsTo(messagesPath(kChat));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).query.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(asked.at(0).query.queryItemValue(QStringLiteral("limit")), QStringLiteral("20"));
        QCOMPARE(texts(*c), (QStringList{QStringLiteral("newest"), QStringLiteral("older")}));
        QCOMPARE(c->chatName.get(), QStringLiteral("Ravi"));
        QVERIFY(!c->hasMore.get());
        c->close();
    }

    // The blank, the plus and the at sign become %20, %2B and %40, and the digits stay. The limit
    // of 20 is added by messagesUrl() itself, and endsWith() keeps the configured base address out
    // of the comparison.
    void chatIdIsEncodedInThePath() {
        const QString url = corvane::WhatsAppChatConstants::messagesUrl(
            QStringLiteral("profile_42"), QStringLiteral("91 98+76@c.example"), 2);
        QVERIFY(url.endsWith(
            QStringLiteral("messages/profile_42/91%2098%2B76%40c.example?page=2&limit=20")));
    }

    // Both answers are held back and released in reverse order. The first chat's answer then
    // arrives late, while another chat is open, and has to leave the list as it is.
    void anotherChatsAnswerIsDropped() {
        const QString second = QStringLiteral("c2@c.example");
        env->gateway.setAnswer(messagesPath(kChat),
                               FakeAnswer::json(page({QStringLiteral("first chat")})).heldBack());
        env->gateway.setAnswer(messagesPath(second),
                               FakeAnswer::json(page({QStringLiteral("second chat")})).heldBack());
        auto c = std::make_shared<WhatsAppMessageController>();
        c->initialize();
        c->setChat(chat(kChat, QStringLiteral("Ravi")));
        // The first request has to be at the gateway before the chat is changed; otherwise there
        // might be no late answer to drop.
        QVERIFY(env->gateway.waitForHeld(messagesPath(kChat), 1));
        c->messageController->setText(QStringLiteral("draft"));
        c->setChat(chat(second, QStringLiteral("Priya")));
        QVERIFY(c->messages.get().isEmpty());
        QVERIFY(env->gateway.waitForHeld(messagesPath(second), 1));
        QVERIFY(env->gateway.releaseHeld(messagesPath(second)));
        QTRY_COMPARE_WITH_TIMEOUT(texts(*c), QStringList{QStringLiteral("second chat")}, 5000);
        QVERIFY(env->gateway.releaseHeld(messagesPath(kChat)));
        // That a list stays unchanged cannot be waited for. This waits until the app has no answer
        // outstanding, so the late one has been taken in by the time the list is compared.
        QTRY_VERIFY(testsupport::appAwaitsNoAnswer(env->gateway.baseUrl()));
        QCOMPARE(texts(*c), QStringList{QStringLiteral("second chat")});
        QVERIFY(!c->isLoading.get());
        QCOMPARE(c->messageController->text(), QStringLiteral("draft"));
        c->close();
    }

    // The queued answers are used up in order: page 1, page 2, a failure, then page 3. The
    // arguments after the texts are "hasMore" and the number of pages; page 3 of 3 with "hasMore"
    // false ends the list.
    void olderPages() {
        env->gateway.queueAnswers(
            messagesPath(kChat),
            {FakeAnswer::json(page({QStringLiteral("p1")}, false, 3)),
             FakeAnswer::json(page({QStringLiteral("p2")}, true, 3, QStringLiteral("b"))),
             FakeAnswer::json(R"({"error":"down"})", 500),
             FakeAnswer::json(page({QStringLiteral("p3")}, false, 3, QStringLiteral("c")))});
        const auto c = opened();
        // "hasMore" false on page 1 of 3 still has more.
        QVERIFY(c->hasMore.get());
        testsupport::runTask(c->loadOlderMessages());
        QCOMPARE(texts(*c), (QStringList{QStringLiteral("p1"), QStringLiteral("p2")}));
        QCOMPARE(c->currentPage.get(), 2);
        // A failed older page shows the error and gives its page number back.
        testsupport::runTask(c->loadOlderMessages());
        QCOMPARE(c->errorMessage.get(), WhatsAppMessageController::kLoadFailed);
        QCOMPARE(c->currentPage.get(), 2);
        QVERIFY(!c->isLoadingMore.get());
        testsupport::runTask(c->loadOlderMessages());
        // Page 3 again, not 4: had the failed load kept its number, the retry would have skipped
        // the messages of page 3. last() picks the newest of the four requests.
        QCOMPARE(env->gateway.requestsTo(messagesPath(kChat))
                     .last()
                     .query.queryItemValue(QStringLiteral("page")),
                 QStringLiteral("3"));
        QCOMPARE(texts(*c),
                 (QStringList{QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")}));
        QCOMPARE(c->errorMessage.get(), QString());
        QVERIFY(!c->hasMore.get());
        c->close();
    }

    // Two errors are told apart. The 404 row carries a readable body with a "messages" list, so
    // the HTTP status alone brings kLoadFailed; the other two fail in the reading, as no JSON or
    // with a text for "messages", and bring kLoadError.
    void loadFailures_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("HTTP 404") << FakeAnswer::json(R"({"messages":[]})", 404)
                                  << WhatsAppMessageController::kLoadFailed;
        QTest::newRow("not JSON") << FakeAnswer::raw("<html>", "text/html")
                                  << WhatsAppMessageController::kLoadError;
        QTest::newRow("wrong kind")
            << FakeAnswer::json(R"({"messages":"none"})") << WhatsAppMessageController::kLoadError;
    }
    void loadFailures() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, error);
        env->gateway.setAnswer(messagesPath(kChat), answer);
        const auto c = opened();
        QCOMPARE(c->errorMessage.get(), error);
        QVERIFY(!c->isLoading.get());
        c->close();
    }

    // The rows settle an order: a chat id ending in "@lid" goes out whole, even with a raw phone
    // at hand; a group id loses its domain; a raw phone comes before a user chat id, which is used
    // when there is no phone.
    void recipient_data() {
        const QString group = platform::config::AppConfig::gatewayGroupDomain();
        const QString user = platform::config::AppConfig::gatewayUserDomain();
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<QString>("rawPhone");
        QTest::addColumn<QString>("to");
        QTest::newRow("linked device") << "123456789012345@lid"
                                       << "919876543210"
                                       << "123456789012345@lid";
        QTest::newRow("group") << "1203630412@" + group << ""
                               << "1203630412";
        // 13 digits become an "@lid" address without blanks or plus, while the 12 of the next row
        // go out as typed, with the outer blanks cut. The user chat ids are split at the same
        // point: 919876543210 has 12 digits and stays bare, 1234567890123 has 13.
        QTest::newRow("raw phone, 13 digits") << "x@" + user << " +91 98765 432101 "
                                              << "9198765432101@lid";
        QTest::newRow("raw phone, 12 digits") << "x@" + user << " +91 98765 43210 "
                                              << "+91 98765 43210";
        QTest::newRow("user chat id") << "919876543210@" + user << ""
                                      << "919876543210";
        QTest::newRow("long user chat id") << "1234567890123@" + user << ""
                                           << "1234567890123@lid";
    }
    void recipient() {
        QFETCH(QString, chatId);
        QFETCH(QString, rawPhone);
        QFETCH(QString, to);
        QCOMPARE(WhatsAppMessageController::recipientFor(chatId, rawPhone), to);
    }

    // The body decides as well as the status: 200 with "success" false is not sent, 201 with
    // "status" 1 is. The toast of a failed send takes the gateway's words where there are some
    // ("message", or "details" before "error") and a fixed text otherwise.
    void sendOutcomes_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("sent");
        QTest::newRow("200 success")
            << FakeAnswer::json(R"({"success":true})") << "Message sent" << true;
        QTest::newRow("201 status 1")
            << FakeAnswer::json(R"({"status":1})", 201) << "Message sent" << true;
        QTest::newRow("200 not sent, message")
            << FakeAnswer::json(R"({"success":false,"message":"x"})") << "x" << false;
        QTest::newRow("200 not sent, none")
            << FakeAnswer::json(R"({"success":false})") << "Failed to send message" << false;
        QTest::newRow("400 details")
            << FakeAnswer::json(R"({"details":"d","error":"e"})", 400) << "d" << false;
        QTest::newRow("400 error") << FakeAnswer::json(R"({"error":"e"})", 400) << "e" << false;
        QTest::newRow("500 not JSON")
            << FakeAnswer::raw("oops", "text/plain", 500) << "Failed to send message" << false;
    }
    void sendOutcomes() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, toast);
        QFETCH(bool, sent);
        logouttest::AppWindow app;
        env->gateway.setAnswer(kSend, answer);
        const auto c = opened();
        // The blanks tell what is sent from what is kept: the body carries "On my way", while a
        // failed send leaves the field with its blanks, ready to be sent again.
        c->messageController->setText(QStringLiteral("  On my way  "));
        testsupport::runTask(c->sendMessage());
        QCOMPARE(app.toastText(), toast);
        const auto body = env->gateway.requestsTo(kSend).at(0).json().as_object();
        QCOMPARE(body.at("message").as_string(), "On my way");
        QCOMPARE(body.at("userId").as_string(), "profile_42");
        QCOMPARE(body.at("to").as_string(), "c1@c.example");
        QCOMPARE(c->messageController->text(), sent ? QString() : QStringLiteral("  On my way  "));
        // After a success a record of the sent text heads the list; after a failure "newest" is
        // still first, so the unsent text leaves no entry behind.
        QCOMPARE(texts(*c).first(), sent ? QStringLiteral("On my way") : QStringLiteral("newest"));
        QVERIFY(!c->isSending.get());
        c->close();
    }

    void refusedSendShowsTheError() {
        logouttest::AppWindow app;
        env->gateway.setAnswer(kSend, FakeAnswer::silent());
        const auto c = opened();
        testsupport::RefusedPort refused;
        // Put in place after opened(), so the first page still comes from the gateway double and
        // the send meets the refused port. The override has to live until the send is over.
        platform::config::AppConfig::ScopedOverride down(env->api.baseUrl(), refused.baseUrl());
        c->messageController->setText(QStringLiteral("Hi"));
        testsupport::runTask(c->sendMessage());
        QVERIFY(app.toastText().startsWith(QStringLiteral("Error sending message: ")));
        QCOMPARE(c->messageController->text(), QStringLiteral("Hi"));
        c->close();
    }

    void sendsOnceAndRefetchesAfterAPause() {
        logouttest::AppWindow app;
        env->gateway.setAnswer(kSend, FakeAnswer::json(R"({"status":1})", 201));
        const auto c = opened();
        c->messageController->setText(QStringLiteral("Coming at 5"));
        // Enter twice: the second send finds one running.
        auto first = c->sendMessage();
        auto second = c->sendMessage();
        testsupport::runTask(std::move(first));
        testsupport::runTask(std::move(second));
        QCOMPARE(env->gateway.requestsTo(kSend).size(), 1);
        QCOMPARE(c->messages.get().first().id.left(6), QStringLiteral("local_"));
        QCOMPARE(c->messages.get().first().formattedTime, QStringLiteral("Just now"));
        env->gateway.setAnswer(
            messagesPath(kChat),
            FakeAnswer::json(page({QStringLiteral(">Coming at 5"), QStringLiteral("newest")})));
        // One millisecond short of the pause. The one request so far is the first page from
        // opened(); the round trip below gives a request sent too early the time to reach the
        // gateway before the count.
        env->clock.advance(WhatsAppMessageController::kRefetchAfterSendMs - 1);
        QVERIFY(env->gateway.roundTrip());
        QCOMPARE(env->gateway.requestsTo(messagesPath(kChat)).size(), 1);
        env->clock.advance(1);
        QTRY_COMPARE_WITH_TIMEOUT(env->gateway.requestsTo(messagesPath(kChat)).size(), 2, 5000);
        // The refetch empties the list before its answer lands: read the first id only once
        // there is one.
        const auto firstId = [&c] {
            const auto& list = c->messages.get();
            return list.isEmpty() ? QString() : list.first().id;
        };
        // An id from the gateway's page in place of the "local_" one: the refetch replaces the
        // local record instead of adding to it, which leaves two messages and not three.
        QTRY_COMPARE_WITH_TIMEOUT(firstId(), QStringLiteral("m1"), 5000);
        QCOMPARE(c->messages.get().size(), 2);
        c->close();
    }

    void noRefetchAfterSwitchingChats() {
        logouttest::AppWindow app;
        const QString second = QStringLiteral("c2@c.example");
        env->gateway.setAnswer(kSend, FakeAnswer::json(R"({"success":true})"));
        env->gateway.setAnswer(messagesPath(second),
                               FakeAnswer::json(page({QStringLiteral("hello")})));
        const auto c = opened();
        c->messageController->setText(QStringLiteral("Bye"));
        testsupport::runTask(c->sendMessage());
        c->setChat(chat(second, QStringLiteral("Priya")));
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.get(), 5000);
        // Twice the pause, so a refetch still pending after the switch would have come due. The
        // counts stay at one for each chat, their first pages.
        env->clock.advance(WhatsAppMessageController::kRefetchAfterSendMs * 2);
        QVERIFY(env->gateway.roundTrip());
        QCOMPARE(env->gateway.requestsTo(messagesPath(kChat)).size(), 1);
        QCOMPARE(env->gateway.requestsTo(messagesPath(second)).size(), 1);
        c->close();
    }
};

VELKORA_TEST(MessageControllerTest)
#include "tst_message_controller.moc"
