// The app's side of the WhatsApp Web gateway: the business's gateway user id, every call's
// address, the status record and the three judges of "connected", the send's acceptance and
// the two phone rules.
#include "gateway_fixture.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/api_response.h"
#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "corvane/whatsapp_connect/models/whatsapp_web_status_entity.h"
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::WhatsAppChatConstants;
using corvane::WhatsappWebStatusEntity;
using platform::json::parseJson;
using platform::services::PreferenceValue;

// The data columns of these tests pass through QVariant, so both optional types have to be
// declared to the meta-type system, at global scope and ahead of their first use.
Q_DECLARE_METATYPE(std::optional<PreferenceValue>)
Q_DECLARE_METATYPE(std::optional<QString>)

class GatewayLayerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<gatewaytest::Environment> env;
private slots:
    void init() { env = std::make_unique<gatewaytest::Environment>(); }
    void cleanup() { env.reset(); }

    void userIdFromTheStoredProfile_data() {
        QTest::addColumn<std::optional<PreferenceValue>>("stored");
        QTest::addColumn<std::optional<QString>>("userId");
        QTest::newRow("integer") << std::optional<PreferenceValue>(qint64(4))
                                 << std::optional<QString>(QStringLiteral("profile_4"));
        // The blanks go before the prefix is added: "  17 " gives "profile_17".
        QTest::newRow("text with blanks") << std::optional<PreferenceValue>(QStringLiteral("  17 "))
                                          << std::optional<QString>(QStringLiteral("profile_17"));
        // A stored value that has the prefix already is trimmed but not prefixed a second time.
        QTest::newRow("already prefixed")
            << std::optional<PreferenceValue>(QStringLiteral(" profile_9 "))
            << std::optional<QString>(QStringLiteral("profile_9"));
        QTest::newRow("empty text")
            << std::optional<PreferenceValue>(QString()) << std::optional<QString>();
        // With nothing after the prefix there is no id, so the result is no value rather than
        // "profile_".
        QTest::newRow("prefix alone") << std::optional<PreferenceValue>(QStringLiteral("profile_"))
                                      << std::optional<QString>();
        QTest::newRow("absent") << std::optional<PreferenceValue>() << std::optional<QString>();
    }
    void userIdFromTheStoredProfile() {
        QFETCH(std::optional<PreferenceValue>, stored);
        QFETCH(std::optional<QString>, userId);
        // Cleared first, so that the "absent" row really finds no value; the line that stores one
        // runs only for rows that have one.
        env->fakes.preferences->remove(corvane::Constants::kBussinessProfileId);
        // A user id is never a business profile id: it must not stand in for a missing one.
        env->fakes.preferences->setValue(QStringLiteral("user_id"), qint64(555));
        if (stored)
            env->fakes.preferences->setValue(corvane::Constants::kBussinessProfileId, *stored);
        QCOMPARE(WhatsAppChatConstants::gatewayUserId(), userId);
    }

    void addressesOfEveryCall() {
        // The base ends in a slash and the paths in the table begin without one, so each expected
        // address is a plain joining of the two.
        const QString base = env->gateway.baseUrl() + QStringLiteral("/api/whatsapp/");
        QCOMPARE(WhatsAppChatConstants::nodeApiBaseUrl(), base);
        const QString uid = QStringLiteral("profile_42");
        // A blank, a plus sign and an at sign in one id: as a path segment it must come out as
        // "91%2098%2B76%40c.example".
        const QString chat = QStringLiteral("91 98+76@c.example");
        // Paged addresses carry a limit of 20. A search of blanks adds no parameter at all, while
        // " Ravi K+1 " is trimmed and then encoded; its plus sign must become %2B, since a bare
        // one in a query is commonly read as a blank. The message id at the end of the media
        // address keeps its plus sign as it is.
        const QList<QPair<QString, QString>> table{
            {WhatsAppChatConstants::statusUrl(uid), QStringLiteral("status/profile_42")},
            {WhatsAppChatConstants::qrUrl(uid), QStringLiteral("qr/profile_42")},
            {WhatsAppChatConstants::pairingCodeUrl(), QStringLiteral("pairing-code")},
            {WhatsAppChatConstants::logoutUrl(), QStringLiteral("logout")},
            {WhatsAppChatConstants::logoutByPathUrl(uid), QStringLiteral("logout/profile_42")},
            {WhatsAppChatConstants::chatsUrl(uid, 3),
             QStringLiteral("chats/profile_42?page=3&limit=20")},
            {WhatsAppChatConstants::chatsUrl(uid, 1, QStringLiteral("   ")),
             QStringLiteral("chats/profile_42?page=1&limit=20")},
            {WhatsAppChatConstants::chatsUrl(uid, 1, QStringLiteral(" Ravi K+1 ")),
             QStringLiteral("chats/profile_42?page=1&limit=20&search=Ravi%20K%2B1")},
            {WhatsAppChatConstants::messagesUrl(uid, chat, 2),
             QStringLiteral("messages/profile_42/91%2098%2B76%40c.example?page=2&limit=20")},
            {WhatsAppChatConstants::sendUrl(), QStringLiteral("send")},
            {WhatsAppChatConstants::mediaUrl(uid, chat, QStringLiteral("3EB0+A")),
             QStringLiteral("media/profile_42/91%2098%2B76%40c.example/3EB0+A")},
        };
        for (const auto& [url, path] : table)
            QCOMPARE(url, base + path);
    }

    void withoutAGatewayNoAddressIsMade() {
        // Only the gateway address is emptied, for as long as this object lives. The base address
        // must then be empty as a whole, not a bare "/api/whatsapp/" that could pass for an
        // address.
        platform::config::AppConfig::ScopedOverride none(env->api.baseUrl(), QString());
        QVERIFY(!WhatsAppChatConstants::hasGateway());
        QCOMPARE(WhatsAppChatConstants::nodeApiBaseUrl(), QString());
    }

    // In the rows that fail, the status, state and QR columns are mere placeholders:
    // statusRecord() returns before it compares them.
    void statusRecord_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("state");
        QTest::addColumn<std::optional<QString>>("qr");
        QTest::addColumn<bool>("fails");
        // Text in "status" is taken as the connection state, and the number then becomes 1.
        QTest::newRow("state as status")
            << QByteArray(R"({"status":"CONNECTED"})") << 1 << QStringLiteral("CONNECTED")
            << std::optional<QString>() << false;
        // A number says nothing about the state, so with no "connection_status" the state falls
        // back to "ERROR".
        QTest::newRow("integer without state")
            << QByteArray(R"({"status":1})") << 1 << QStringLiteral("ERROR")
            << std::optional<QString>() << false;
        QTest::newRow("QR under qrCode")
            << QByteArray(R"({"status":1,"connection_status":"QR_READY","qrCode":"AAA"})") << 1
            << QStringLiteral("QR_READY") << std::optional<QString>(QStringLiteral("AAA")) << false;
        // With both spellings present, "qr_code" is read and "qrCode" ignored. The status of 0
        // also shows that a given number is kept and not replaced by the default of 1.
        QTest::newRow("qr_code wins")
            << QByteArray(
                   R"({"status":0,"connection_status":"QR_READY","qr_code":"A","qrCode":"B"})")
            << 0 << QStringLiteral("QR_READY") << std::optional<QString>(QStringLiteral("A"))
            << false;
        QTest::newRow("status true")
            << QByteArray(R"({"status":true})") << 1 << QStringLiteral("ERROR")
            << std::optional<QString>() << false;
        // An empty object is a valid record: status 1 with state "ERROR". A status of 1 therefore
        // doesn't mean connected by itself; the state has to be read with it.
        QTest::newRow("no status") << QByteArray(R"({})") << 1 << QStringLiteral("ERROR")
                                   << std::optional<QString>() << false;
        // A field of the wrong type makes the whole record unreadable, where a missing field only
        // takes its default.
        QTest::newRow("state not text") << QByteArray(R"({"status":1,"connection_status":5})") << 0
                                        << QString() << std::optional<QString>() << true;
        // The state alone would read as connected, yet the wrong type of "ready" is enough to
        // reject the record. The last row of judges_data() meets the same answer from the connect
        // screen's side.
        QTest::newRow("ready not a flag") << QByteArray(R"({"status":"CONNECTED","ready":"yes"})")
                                          << 0 << QString() << std::optional<QString>() << true;
        QTest::newRow("qr not text") << QByteArray(R"({"status":"QR_READY","qrCode":[1]})") << 0
                                     << QString() << std::optional<QString>() << true;
        QTest::newRow("message not text") << QByteArray(R"({"status":"QR_READY","message":{}})")
                                          << 0 << QString() << std::optional<QString>() << true;
        QTest::newRow("not an object")
            << QByteArray(R"([1])") << 0 << QString() << std::optional<QString>() << true;
    }
    void statusRecord() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, state);
        QFETCH(std::optional<QString>, qr);
        QFETCH(bool, fails);
        if (fails) {
            // Only ModelTypeError passes. The answers are all well-formed JSON, so a parse error
            // here would mean a broken row and fails the test.
            QVERIFY_THROWS_EXCEPTION(platform::json::ModelTypeError,
                                     (void)WhatsappWebStatusEntity::fromJson(parseJson(answer)));
            return;
        }
        const WhatsappWebStatusEntity read = WhatsappWebStatusEntity::fromJson(parseJson(answer));
        QCOMPARE(read.status, status);
        QCOMPARE(read.connectionStatus, state);
        QCOMPARE(read.qrCode, qr);
    }

    // The three readers of "connected" side by side on the same answers.
    void judges_data() {
        QTest::addColumn<int>("http");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("chatList");
        QTest::addColumn<bool>("directSend");
        QTest::addColumn<bool>("connectScreen");
        // A bare "ready" convinces the chat list and the direct send, but not the connect screen.
        QTest::newRow("ready") << 200 << QByteArray(R"({"ready":true})") << true << true << false;
        QTest::newRow("state upper")
            << 200 << QByteArray(R"({"status":1,"connection_status":"CONNECTED"})") << true << true
            << true;
        // The chat list accepts the state in lower case; the other two want "CONNECTED" as
        // written.
        QTest::newRow("state lower")
            << 200 << QByteArray(R"({"connection_status":"connected"})") << true << false << false;
        // The state sent as text in "status" is enough for the chat list and the connect screen.
        // The direct send does not take it, though it does take the same word under
        // "connection_status".
        QTest::newRow("status text")
            << 200 << QByteArray(R"({"status":"CONNECTED"})") << true << false << true;
        // The direct send accepts a status of 1 when the message speaks of being ready, in
        // capitals here. The next row keeps the status and changes the message, and only the chat
        // list still says connected, so for the chat list the number alone is enough.
        QTest::newRow("status 1 ready message")
            << 200 << QByteArray(R"({"status":1,"message":"Client is READY"})") << true << true
            << false;
        QTest::newRow("status 1 other message")
            << 200 << QByteArray(R"({"status":1,"message":"waiting"})") << true << false << false;
        // The direct send takes true in place of 1 when the message agrees; the chat list does
        // not.
        QTest::newRow("status true connected message")
            << 200 << QByteArray(R"({"status":true,"message":"connected"})") << false << true
            << false;
        // The body is the one that convinces two of the judges under 200, so here the HTTP status
        // alone turns them down.
        QTest::newRow("http 500") << 500 << QByteArray(R"({"ready":true})") << false << false
                                  << false;
        // The "ready" text makes the status record throw when it is read. The connect screen's
        // judge has to turn that into a plain "not connected", while the chat list still goes by
        // the status text.
        QTest::newRow("unreadable for the screen")
            << 200 << QByteArray(R"({"status":"CONNECTED","ready":"x"})") << true << false << false;
    }
    void judges() {
        QFETCH(int, http);
        QFETCH(QByteArray, answer);
        QFETCH(bool, chatList);
        QFETCH(bool, directSend);
        QFETCH(bool, connectScreen);
        // Parsed once and handed to all three judges, so a difference between them comes from
        // their rules and not from the reading.
        const platform::json::Json json = parseJson(answer);
        QCOMPARE(corvane::chatListSaysConnected(http, json), chatList);
        QCOMPARE(corvane::directSendSaysConnected(http, json), directSend);
        QCOMPARE(corvane::connectControllerSaysConnected(http, json), connectScreen);
    }

    void sendAccepted_data() {
        QTest::addColumn<int>("http");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("200 success") << 200 << QByteArray(R"({"success":true})") << true;
        QTest::newRow("201 status 1") << 201 << QByteArray(R"({"status":1})") << true;
        QTest::newRow("200 success false") << 200 << QByteArray(R"({"success":false})") << false;
        // The text "1" is not the number 1: the acceptance compares without converting.
        QTest::newRow("200 status text 1") << 200 << QByteArray(R"({"status":"1"})") << false;
        // 200 and 201 are accepted, but not every status of the 2xx range: 202 is refused even
        // with a body that says success.
        QTest::newRow("202 success") << 202 << QByteArray(R"({"success":true})") << false;
        QTest::newRow("500 success") << 500 << QByteArray(R"({"success":true})") << false;
        // An accepted object wrapped in a list is refused, and refused without an exception, as
        // the judge is called with whatever JSON came.
        QTest::newRow("list") << 200 << QByteArray(R"([{"success":true}])") << false;
    }
    void sendAccepted() {
        QFETCH(int, http);
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QCOMPARE(corvane::gatewaySendAccepted(http, parseJson(answer)), accepted);
    }

    void decodingToleratesMalformedUtf8() {
        // 0xE9 begins a three-byte sequence in UTF-8, but a quotation mark follows it, so the byte
        // can't be decoded. It must become U+FFFD and leave the rest of the answer readable, here
        // "caf" and the replacement character.
        const QByteArray bytes = QByteArray("{\"message\":\"caf") + char(0xE9) + "\"}";
        const platform::json::Json json = corvane::decodeGatewayJson(bytes);
        QCOMPARE(QString::fromUtf8(json.at("message").as_string().c_str()),
                 QStringLiteral("caf") + QChar(0xFFFD));
        // The tolerance covers bad bytes only. Text that isn't JSON still throws, and
        // listAnswerReadOnce() relies on that exception.
        QVERIFY_THROWS_EXCEPTION(platform::json::JsonParseError,
                                 (void)corvane::decodeGatewayJson("not json"));
    }

    // A list answer is read from the tree the request path made from the very bytes, not
    // parsed again; any other answer takes the tolerant route as before.
    void listAnswerReadOnce_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("bytes");
        // True where the very tree made by the request path must be handed on, false where a tree
        // of the reader's own is expected.
        QTest::addColumn<bool>("requestPathTree");
        QTest::addColumn<QString>("message");
        // The two escapes are the UTF-8 bytes of é. The second ends at the "p" that follows, as
        // that is no hexadecimal digit; a letter from a to f there would be drawn into the escape.
        const QByteArray json = "{\"message\":\"r\xC3\xA9ponse\"}";
        QTest::newRow("JSON") << QByteArray("application/json") << json << true
                              << QStringLiteral("réponse");
        QTest::newRow("UTF-8 named") << QByteArray("application/json; charset=utf-8") << json
                                     << true << QStringLiteral("réponse");
        // Latin-1 text: the request path decodes it by its charset, this reader takes the
        // bytes as UTF-8 (é becomes a replacement character), as it always did.
        QTest::newRow("Latin-1") << QByteArray("text/plain; charset=iso-8859-1")
                                 << QByteArray("{\"message\":\"caf\xE9\"}") << false
                                 << QStringLiteral("caf") + QChar(0xFFFD);
        // The mark is dropped on the way and the text reads in full, but from a tree made anew
        // from the bytes.
        QTest::newRow("byte-order mark")
            << QByteArray("application/json") << QByteArray("\xEF\xBB\xBF") + json << false
            << QStringLiteral("réponse");
        // The empty message marks the row in which an exception is expected.
        QTest::newRow("no JSON") << QByteArray("application/json")
                                 << QByteArray("<html>busy</html>") << false << QString();
    }
    void listAnswerReadOnce() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, requestPathTree);
        QFETCH(QString, message);
        corvane::ApiResponse response;
        response.statusCode = 200;
        response.bodyBytes = bytes;
        // The header goes in before readBody(), which goes by the charset named there when it
        // decodes the body.
        response.headers.append(std::pair{QByteArray("Content-Type"), contentType});
        corvane::ApiHelper::readBody(response);
        std::shared_ptr<const platform::json::Json> tree;
        try {
            tree = corvane::gatewayAnswerOf(response);
        } catch (const platform::json::JsonParseError&) {
            // Rows with a message must not end here, so an unexpected parse error fails the test
            // instead of slipping through as "no JSON".
            QVERIFY(message.isEmpty()); // no JSON on either route
            return;
        }
        QVERIFY(tree);
        // Compares the addresses of the two trees, not their contents. A second parse would give
        // an equal tree, and only the address tells that it was made again.
        QCOMPARE(tree.get() == response.json.get(), requestPathTree);
        QCOMPARE(QString::fromUtf8(tree->at("message").as_string().c_str()), message);
    }

    void phoneRules_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("pairing");
        QTest::addColumn<QString>("directSend");
        // Twelve digits once the plus sign and the blanks are gone, so no country code is added.
        QTest::newRow("+91 and groups")
            << QStringLiteral("+91 98765 43210") << QStringLiteral("919876543210")
            << QStringLiteral("919876543210");
        // Round and square brackets and hyphens all go, which leaves ten digits, and both rules
        // put 91 in front of those.
        QTest::newRow("brackets and hyphens")
            << QStringLiteral("(98765)-[43210]") << QStringLiteral("919876543210")
            << QStringLiteral("919876543210");
        // A leading 0 is kept and counts as one of the ten digits: 0987654321 becomes
        // 910987654321, not 91987654321.
        QTest::newRow("ten starting 0")
            << QStringLiteral("0987654321") << QStringLiteral("910987654321")
            << QStringLiteral("910987654321");
        // The prefix depends on there being ten digits: eleven pass unchanged under both rules.
        QTest::newRow("eleven digits")
            << QStringLiteral("98765432101") << QStringLiteral("98765432101")
            << QStringLiteral("98765432101");
        // Here the rules part. Pairing keeps digits alone and is left with nine, too few for the
        // prefix. The direct send removes the separators it knows, and neither a dot nor a letter
        // is among them, so the text passes unchanged.
        QTest::newRow("letters and dots")
            << QStringLiteral("98.765a4321") << QStringLiteral("987654321")
            << QStringLiteral("98.765a4321");
    }
    void phoneRules() {
        QFETCH(QString, input);
        QFETCH(QString, pairing);
        QFETCH(QString, directSend);
        QCOMPARE(corvane::normalizePairingPhone(input), pairing);
        QCOMPARE(corvane::normalizeDirectSendPhone(input), directSend);
    }
};

VELKORA_TEST(GatewayLayerTest)
#include "tst_gateway_layer.moc"
