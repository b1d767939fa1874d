// Reading the gateway's message pages: direction, text by the raw message's branch, template
// body and buttons, the media address (the gateway's media path for the messaging service's
// encrypted media and for records without an address), and the page's strict top level.
#include "corvane/whatsapp_connect/gateway_fixture.h"

#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/whatsapp_chat/models/whatsapp_chat_list_entity.h"
#include "corvane/whatsapp_chat/models/whatsapp_message_list_entity.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_message_bubble.h"
#include "platform/json/json_storage.h"
#include "platform/json/model_type_error.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::WhatsAppMessageData;
using corvane::WhatsAppMessageListEntity;
using Button = corvane::gateway_message::WhatsAppTemplateButton;

namespace {

// A picture host of no messaging service.
const QByteArray kCdn = QByteArray("https:") + "//cdn.example.com/";

// One record on its own, outside a page. Reading looks beyond the JSON: the media address is built
// from the stored profile id and the gateway's base address, so a test needs its environment
// before it calls this.
WhatsAppMessageData read(const QByteArray& json) {
    return WhatsAppMessageData::fromJson(platform::json::parseJsonObject(json));
}

// The chat and the id go in as given, so a caller encodes them first, as
// chatIdEncodedInMediaPath() does with "9198%40". The profile in the path is the id the
// environment stores.
QString media(const QString& chat, const QString& id) {
    return gatewaytest::gw(QStringLiteral("media/profile_42/")) + chat + QLatin1Char('/') + id;
}

} // namespace

class MessageRecordsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<gatewaytest::Environment> env;

    QString base() const { return env->gateway.baseUrl(); }

private slots:
    void init() { env = std::make_unique<gatewaytest::Environment>(); }
    void cleanup() { env.reset(); }

    // One source is enough for a message of one's own: a true flag under one of three names, an
    // incoming mark of 0, or a flag inside "key". With none of them the message is a received one.
    // The flags must be real booleans, so the text "true" does not count.
    void direction_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("fromMe");
        QTest::newRow("fromMe true") << QByteArray(R"json({"fromMe":true})json") << true;
        QTest::newRow("isFromMe true") << QByteArray(R"json({"isFromMe":true})json") << true;
        QTest::newRow("from_me true") << QByteArray(R"json({"from_me":true})json") << true;
        QTest::newRow("fromMe text true") << QByteArray(R"json({"fromMe":"true"})json") << false;
        QTest::newRow("incoming 0") << QByteArray(R"json({"is_incoming_message":0})json") << true;
        // The incoming mark is read more loosely than the flags: 0, "0" and false all mean a
        // message of one's own. A missing mark is not taken for 0, as the last row shows.
        QTest::newRow("incoming text 0")
            << QByteArray(R"json({"is_incoming_message":"0"})json") << true;
        QTest::newRow("incoming false")
            << QByteArray(R"json({"is_incoming_message":false})json") << true;
        QTest::newRow("incoming 1") << QByteArray(R"json({"is_incoming_message":1})json") << false;
        QTest::newRow("incoming 1, key fromMe")
            << QByteArray(R"json({"is_incoming_message":"1","key":{"fromMe":true}})json") << true;
        QTest::newRow("key from_me") << QByteArray(R"json({"key":{"from_me":true}})json") << true;
        QTest::newRow("key fromMe text")
            << QByteArray(R"json({"key":{"fromMe":"true"}})json") << false;
        QTest::newRow("nothing") << QByteArray(R"json({"text":"hi"})json") << false;
    }
    void direction() {
        QFETCH(QByteArray, json);
        QFETCH(bool, fromMe);
        QCOMPARE(read(json).fromMe, fromMe);
    }

    void textAndKind_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("type");
        QTest::newRow("body") << QByteArray(R"json({"body":"Hello"})json") << "Hello"
                              << "text";
        // A value of the wrong kind is passed over rather than refused: 5 is no text, so
        // "message_body" is read instead.
        QTest::newRow("text not a string")
            << QByteArray(R"json({"text":5,"message_body":"From body"})json") << "From body"
            << "text";
        QTest::newRow("own type") << QByteArray(R"json({"text":"x","type":"chat"})json") << "x"
                                  << "chat";
        QTest::newRow("conversation")
            << QByteArray(R"json({"message":{"conversation":"Hi there"}})json") << "Hi there"
            << "text";
        // The record's own text comes before the raw message's conversation. A button reply, two
        // rows below, does replace it: "btn-2" stands where "typed" was, the button's id and not
        // its "Yes".
        QTest::newRow("conversation under a text")
            << QByteArray(R"json({"text":"mine","message":{"conversation":"theirs"}})json")
            << "mine"
            << "text";
        QTest::newRow("extended text")
            << QByteArray(R"json({"message":{"extendedTextMessage":{"text":"Long"}}})json")
            << "Long"
            << "text";
        QTest::newRow("buttons response over a text")
            << QByteArray(R"json({"text":"typed","message":{"buttonsResponseMessage":)json"
                          R"json({"selectedButtonId":"btn-2","selectedDisplayText":"Yes"}}})json")
            << "btn-2"
            << "text";
        QTest::newRow("template reply")
            << QByteArray(
                   R"json({"message":{"templateButtonReplyMessage":{"selectedId":"id-1"}}})json")
            << "id-1"
            << "text";
        QTest::newRow("image, caption")
            << QByteArray(R"json({"message":{"imageMessage":{"caption":"Bumper"}}})json")
            << "Bumper"
            << "image";
        // A picture, video or recording without a caption gets a bracketed name, so the text is
        // not left empty. The branch found in the raw message also sets the kind.
        QTest::newRow("image, none")
            << QByteArray(R"json({"message":{"imageMessage":{}}})json") << "[Image]"
            << "image";
        QTest::newRow("video") << QByteArray(R"json({"message":{"videoMessage":{}}})json")
                               << "[Video]"
                               << "video";
        QTest::newRow("audio") << QByteArray(R"json({"message":{"audioMessage":{}}})json")
                               << "[Audio]"
                               << "audio";
        // A document's text is its caption, else its file name or title, else the word "Document".
        QTest::newRow("document, caption")
            << QByteArray(
                   R"json({"message":{"documentMessage":{"caption":"c","fileName":"f.pdf"}}})json")
            << "c"
            << "document";
        QTest::newRow("document, file name")
            << QByteArray(R"json({"message":{"documentMessage":{"fileName":"f.pdf"}}})json")
            << "f.pdf"
            << "document";
        QTest::newRow("document, title only")
            << QByteArray(R"json({"message":{"documentMessage":{"title":"Invoice"}}})json")
            << "Invoice"
            << "document";
        QTest::newRow("document, nothing")
            << QByteArray(R"json({"message":{"documentMessage":{}}})json") << "Document"
            << "document";
        // A branch that is not a map is treated as absent: both the text "t" and the kind "text"
        // stay.
        QTest::newRow("document not a map")
            << QByteArray(R"json({"text":"t","message":{"documentMessage":"x"}})json") << "t"
            << "text";
    }
    void textAndKind() {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        QFETCH(QString, type);
        const WhatsAppMessageData message = read(json);
        QCOMPARE(message.text, text);
        QCOMPARE(message.type, type);
    }

    void documentFields() {
        // With no "fileName" the title is given for it, so both read "Quote"; a missing caption is
        // no value rather than an empty text.
        const auto message = read(
            R"json({"message":{"documentMessage":{"title":"Quote","mimetype":"application/pdf"}}})json");
        QCOMPARE(message.fileName(), QStringLiteral("Quote"));
        QCOMPARE(message.title(), QStringLiteral("Quote"));
        QCOMPARE(message.mimetype(), QStringLiteral("application/pdf"));
        QCOMPARE(message.caption(), std::nullopt);
        // Other kinds carry none of the document's fields.
        QCOMPARE(read(R"json({"text":"x"})json").fileName(), std::nullopt);
    }

    void templates_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Button>>("buttons");
        // The five places are the label, web address, telephone number, reply id and kind. The
        // labels are the defaults, since none of the buttons in the first row brings a label of
        // its own.
        const QList<Button> three{
            {QStringLiteral("View Detail"),
             QStringLiteral("https://example.com/j/1"),
             {},
             {},
             QStringLiteral("url")},
            {QStringLiteral("Call"),
             {},
             QStringLiteral("+919876543210"),
             {},
             QStringLiteral("call")},
            {QStringLiteral("Reply"), {}, {}, QStringLiteral("ok"), QStringLiteral("quick_reply")}};
        // The list has five entries: a web, a call and a reply button, a map of another kind and a
        // text. The last two are dropped without failing the record, which leaves the three above.
        // The template's body also takes the place of "plain".
        QTest::newRow("hydrated, defaults")
            << QByteArray(
                   R"json({"text":"plain","message":{"templateMessage":{"hydratedTemplate":{)json"
                   R"json("hydratedContentText":"Your job is ready","hydratedButtons":[)json"
                   R"json({"urlButton":{"url":"https://example.com/j/1"}},)json"
                   R"json({"callButton":{"phoneNumber":"+919876543210"}},)json"
                   R"json({"quickReplyButton":{"id":"ok"}},{"other":{}},"x"]}}}})json")
            << "Your job is ready" << three;
        // The body may be a map with its text inside, and the template may stand beside "text"
        // instead of within the raw message. A "displayText" goes before the default label:
        // "Open", not "View Detail".
        QTest::newRow("body map over text")
            << QByteArray(R"json({"text":"plain","template":{"body":{"text":"From body"},)json"
                          R"json("buttons":[{"urlButton":{"displayText":"Open","url":"u"}}]}})json")
            << "From body"
            << QList<Button>{
                   {QStringLiteral("Open"), QStringLiteral("u"), {}, {}, QStringLiteral("url")}};
        QTest::newRow("empty body keeps text")
            << QByteArray(R"json({"text":"plain","templateMessage":{"body":""}})json") << "plain"
            << QList<Button>{};
        QTest::newRow("not a map") << QByteArray(R"json({"text":"plain","template":"x"})json")
                                   << "plain" << QList<Button>{};
    }
    void templates() {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        QFETCH(QList<Button>, buttons);
        const WhatsAppMessageData message = read(json);
        QCOMPARE(message.text, text);
        QCOMPARE(message.buttons, buttons);
    }

    // A picture in the template's header makes the whole record an image: kind, text and address
    // all come from the header, as they would from an image message.
    void templateHeaderImage() {
        const auto message =
            read(QByteArray("{\"template\":{\"header\":{\"imageMessage\":{\"url\":\"") + kCdn +
                 "p.jpg\",\"caption\":\"Car\"}}}}");
        QCOMPARE(message.type, QStringLiteral("image"));
        QCOMPARE(message.text, QStringLiteral("Car"));
        QCOMPARE(message.mediaUrl, QString::fromUtf8(kCdn + "p.jpg"));
    }

    // Two kinds of address lead to the gateway's path: one on the configured media host, and one
    // ending in ".enc", here on an ordinary host. The path is made of the profile id, the chat and
    // the message id; the rows without the profile or the chat end with no address at all.
    void mediaAddress_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("withProfile");
        QTest::addColumn<QString>("url"); // "@media" stands for the gateway path of chat c1, id m1
        QTest::newRow("messaging host")
            << QByteArray("{\"id\":\"m1\",\"key\":{\"remoteJid\":\"c1\"},\"message\":{"
                          "\"imageMessage\":{\"url\":\"https:/") +
                   "/" + platform::config::AppConfig::gatewayMediaHost().toUtf8() + "/x/y\"}}}"
            << true << "@media";
        QTest::newRow(".enc") << QByteArray("{\"id\":\"m1\",\"chatId\":\"c1\",\"mediaUrl\":\"") +
                                     kCdn + "a.enc\"}"
                              << true << "@media";
        QTest::newRow("other host, http")
            << QByteArray("{\"id\":\"m1\",\"chatId\":\"c1\",\"media_url\":\"  http:/"
                          "/cdn.example.com/a.jpg \"}")
            << true << QString::fromUtf8(kCdn + "a.jpg");
        // A record without any media still gets an address when its ids are there, so a filled
        // mediaUrl does not mean that the message has a picture.
        QTest::newRow("plain text with ids")
            << QByteArray(R"json({"id":"m1","key":{"remoteJid":"c1"},"text":"hi"})json") << true
            << "@media";
        // The ids have second places: the "id" inside "key" stands in for the record's own, and
        // "senderJid" for the chat.
        QTest::newRow("key id, sender jid")
            << QByteArray(R"json({"key":{"id":"m1"},"senderJid":"c1"})json") << true << "@media";
        QTest::newRow("no user id")
            << QByteArray(R"json({"id":"m1","key":{"remoteJid":"c1"}})json") << false << "";
        QTest::newRow("no jid") << QByteArray(R"json({"id":"m1","text":"hi"})json") << true << "";
        QTest::newRow("blank address") << QByteArray(R"json({"mediaUrl":"   "})json") << true << "";
    }
    void mediaAddress() {
        QFETCH(QByteArray, json);
        QFETCH(bool, withProfile);
        QFETCH(QString, url);
        // Done before read(), because the address is built while the record is read and then kept
        // in mediaUrl; a removal afterwards would change nothing.
        if (!withProfile)
            env->fakes.preferences->remove(corvane::Constants::kBussinessProfileId);
        const WhatsAppMessageData message = read(json);
        // The mark is resolved here because the base address comes from the running gateway
        // double, which the data function does not ask. An empty column stands for no value, which
        // is not the same as an empty text.
        if (url == QLatin1String("@media"))
            QCOMPARE(message.mediaUrl, base() + media(QStringLiteral("c1"), QStringLiteral("m1")));
        else if (url.isEmpty())
            QCOMPARE(message.mediaUrl, std::nullopt);
        else
            QCOMPARE(message.mediaUrl, url);
    }

    // The gateway's own addresses are used as configured (a plain http gateway serves no
    // https); every other plain http picture is taken over https.
    void gatewayPicturesStayAsConfigured() {
        const QString own = base() + gatewaytest::gw(QStringLiteral("media/profile_42/c1/avatar"));
        // The test rests on the double speaking plain http: with https there would be no
        // difference between an address left alone and one moved over.
        QVERIFY(own.startsWith(QStringLiteral("http:")));
        const QByteArray ownJson = own.toUtf8();
        const auto chat = corvane::WhatsAppChatData::fromJson(platform::json::parseJsonObject(
            QByteArray("{\"id\":\"c1\",\"profilePicUrl\":\" ") + ownJson + " \"}"));
        QCOMPARE(chat.profilePicUrl, own);
        const auto other = corvane::WhatsAppChatData::fromJson(platform::json::parseJsonObject(
            QByteArray("{\"id\":\"c1\",\"avatar\":\"http:/") + "/cdn.example.com/a.jpg\"}"));
        QCOMPARE(other.profilePicUrl, QString::fromUtf8(kCdn + "a.jpg"));
        const auto message =
            read(QByteArray("{\"type\":\"image\",\"mediaUrl\":\"") + ownJson + "\"}");
        QCOMPARE(message.mediaUrl, own);
        QCOMPARE(corvane::WhatsAppMessageBubble::imageAddress(message), own);
        // mediaUrl is set directly here, past the reading, so the move to https has to be made by
        // imageAddress() itself. An address that is neither http nor https, the ftp one below,
        // gives an empty text.
        WhatsAppMessageData outside = message;
        outside.mediaUrl = QStringLiteral("http:/") + QStringLiteral("/cdn.example.com/b.jpg");
        QCOMPARE(corvane::WhatsAppMessageBubble::imageAddress(outside),
                 QString::fromUtf8(kCdn + "b.jpg"));
        outside.mediaUrl = QStringLiteral("ftp:/") + QStringLiteral("/cdn.example.com/b.jpg");
        QCOMPARE(corvane::WhatsAppMessageBubble::imageAddress(outside), QString());
    }

    void chatIdEncodedInMediaPath() {
        const QByteArray domain = platform::config::AppConfig::gatewayUserDomain().toUtf8();
        const auto message =
            read(R"json({"id":"AB12","key":{"remoteJid":"9198@)json" + domain + R"json("}})json");
        QCOMPARE(message.mediaUrl,
                 base() + media(QStringLiteral("9198%40") + QString::fromUtf8(domain),
                                QStringLiteral("AB12")));
    }

    void otherFields() {
        // Other names for the fields, with numbers where a text is expected: the id 7 and the
        // status 3 come out as "7" and "3".
        const auto message = read(R"json({"_id":7,"push_name":"Ravi","message_status":3,)json"
                                  R"json("formatted_message_time":"10:42"})json");
        QCOMPARE(message.id, QStringLiteral("7"));
        QCOMPARE(message.pushName, QStringLiteral("Ravi"));
        QCOMPARE(message.statusText(), QStringLiteral("3"));
        QCOMPARE(message.formattedTime, QStringLiteral("10:42"));
        const auto nested = read(R"json({"message":{"status":"read","conversation":"x"}})json");
        QCOMPARE(nested.statusText(), QStringLiteral("read"));
        QVERIFY(nested.message().has_value());
        // A record made on this side for a text being sent: the id is "local_" and the number
        // passed in, which the controller test uses to tell it from a gateway record. It has
        // neither a status nor a media address.
        const auto local = WhatsAppMessageData::localRecord(QStringLiteral("Hi"), 1700000000123);
        QCOMPARE(local.id, QStringLiteral("local_1700000000123"));
        QVERIFY(local.fromMe);
        QCOMPARE(local.formattedTime, QStringLiteral("Just now"));
        QCOMPARE(local.status, std::nullopt);
        QCOMPARE(local.mediaUrl, std::nullopt);
    }

    void page() {
        // The 7 among the messages is skipped, so three entries give two messages and "b" moves up
        // to index 1.
        const auto entity = WhatsAppMessageListEntity::fromJson(platform::json::parseJson(QByteArray(
            R"json({"success":true,"chatId":5,"page":1,"limit":20,"total":3,)json"
            R"json("messages":[{"text":"a"},7,{"text":"b"}],"hasMore":true,"totalPages":4})json")));
        QCOMPARE(entity.messages.size(), 2);
        QCOMPARE(entity.messages.at(1).text, QStringLiteral("b"));
        QVERIFY(entity.hasMore);
        QCOMPARE(entity.totalPages, 4);
        // Missing fields take defaults: an empty object is a page without messages, one page in
        // all, with nothing more to load.
        const auto bare =
            WhatsAppMessageListEntity::fromJson(platform::json::parseJson(QByteArray("{}")));
        QVERIFY(bare.messages.isEmpty());
        QVERIFY(!bare.hasMore);
        QCOMPARE(bare.totalPages, 1);
    }

    // Texts, ids and times of a page read as written: plain ASCII is widened directly, any other
    // text decoded from UTF-8; a time repeated from the record before is shared, a changed one
    // read again.
    void textsReadAsWritten_data() {
        // The value is JSON as written, quotes included, so it can be set into the answer as it
        // stands; the row without quotes is a number.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii") << QByteArray(R"("Car ready at 5, bill Rs. 1,250/-")")
                               << QStringLiteral("Car ready at 5, bill Rs. 1,250/-");
        QTest::newRow("accented") << QByteArray("\"Caf\xc3\xa9 near the garage\"")
                                  << QStringLiteral("Caf\u00e9 near the garage");
        // Three bytes for each letter or sign: 18 bytes become 6 QChars, where widening byte by
        // byte would give 18.
        QTest::newRow("devanagari")
            << QByteArray(
                   "\"\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87\"")
            << QStringLiteral("\u0928\u092e\u0938\u094d\u0924\u0947");
        // Four bytes become two QChars, a surrogate pair. The first eight bytes are plain ASCII,
        // so a look at those alone would take the whole text for ASCII and miss the emoji behind
        // them.
        QTest::newRow("emoji after eight ascii bytes")
            << QByteArray("\"Thanks!! \xf0\x9f\x91\x8d\"") << QStringLiteral("Thanks!! \U0001F44D");
        // The bytes are ASCII throughout, yet they cannot be copied as they stand: the escapes for
        // the line break, the quotes and the accented letter each shrink to one character.
        QTest::newRow("escapes") << QByteArray("\"line one\\nsaid \\\"ok\\\"\\u00e9\"")
                                 << QStringLiteral("line one\nsaid \"ok\"\u00e9");
        QTest::newRow("empty") << QByteArray(R"("")") << QString();
        QTest::newRow("number") << QByteArray("42") << QStringLiteral("42");
    }

    void textsReadAsWritten() {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        // The value as the id, the text and the time of the middle record; the records around
        // it share or change its time.
        const QByteArray answer = R"({"success":true,"messages":[)"
                                  R"({"id":"a","text":"x","formattedTime":"10:42"},)"
                                  R"({"id":)" +
                                  value + R"(,"text":)" + value + R"(,"formattedTime":)" + value +
                                  R"(},{"id":"c","text":"y","formattedTime":)" + value +
                                  R"(},{"id":"d","text":"z","formattedTime":"10:42"}]})";
        const auto page =
            WhatsAppMessageListEntity::fromJson(*corvane::decodeGatewayAnswer(answer));
        QCOMPARE(page.messages.size(), 4);
        const WhatsAppMessageData& middle = page.messages.at(1);
        QCOMPARE(middle.id, expected);
        QCOMPARE(middle.formattedTime, expected);
        // The times run 10:42, value, value, 10:42. The third record repeats the time before it
        // and may share it; the fourth differs from its neighbour again and must not be given the
        // shared one.
        QCOMPARE(page.messages.at(2).formattedTime, expected);
        QCOMPARE(page.messages.at(0).formattedTime, QStringLiteral("10:42"));
        QCOMPARE(page.messages.at(3).formattedTime, QStringLiteral("10:42"));
        // A text field holds only a string.
        QCOMPARE(middle.text, value.startsWith('"') ? expected : QString());
        // The same fields read alone, through the object parser, must give an equal record, so the
        // way through a page and the way through a single record cannot drift apart.
        QCOMPARE(middle, WhatsAppMessageData::fromJson(platform::json::parseJsonObject(
                             R"({"id":)" + value + R"(,"text":)" + value + R"(,"formattedTime":)" +
                             value + "}")));
    }

    // A page's records keep their status, key and raw message in memory of their own: read
    // from a parse whose values share the answer's memory, the answer's memory goes with the
    // answer (a copy in its storage kept all of it as long as the messages lived); read from
    // an answer tree, no memory is taken through the tree's.
    void pageKeepsNothingOfTheAnswer_data() {
        // Each row fills another part that is kept after reading: a status as a text, a status as
        // a number, a key, and a raw message. A part still tied to the answer would show in the
        // counts.
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("a status") << QByteArray(R"({"id":"a","text":"hi","status":"read"})");
        QTest::newRow("a status number") << QByteArray(R"({"id":"a","text":"hi","status":3})");
        QTest::newRow("a key") << QByteArray(
            R"({"key":{"id":"k","remoteJid":"1@c.example","fromMe":true}})");
        QTest::newRow("a raw message")
            << QByteArray(R"({"id":"a","message":{"status":"sent","conversation":"hi"}})");
    }

    void pageKeepsNothingOfTheAnswer() {
        QFETCH(QByteArray, record);
        const QByteArray answer = R"({"success":true,"messages":[)" + record + "]}";
        const std::size_t arenas = platform::json::liveParseArenas();
        std::optional<WhatsAppMessageListEntity> page;
        {
            const platform::json::Json tree = corvane::decodeGatewayJson(answer);
            // One arena more while the tree lives. Without this check the later one could pass
            // with a parse that took no arena at all.
            QCOMPARE(platform::json::liveParseArenas(), arenas + 1);
            page = WhatsAppMessageListEntity::fromJson(tree);
        }
        QCOMPARE(page->messages.size(), 1);
        // The tree ended with its block while the page lives on, so a count back at its old value
        // shows that nothing in the page holds the arena.
        QCOMPARE(platform::json::liveParseArenas(), arenas);
        const std::size_t blocks = platform::json::answerHeapBlocks();
        // The decoded answer is a temporary destroyed at the end of this statement, so the count
        // of blocks below is taken when the page is what is left of it.
        page = WhatsAppMessageListEntity::fromJson(*corvane::decodeGatewayAnswer(answer));
        QCOMPARE(page->messages.size(), 1);
        QCOMPARE(platform::json::answerHeapBlocks(), blocks);
        // What was kept reads as before.
        QCOMPARE(page->messages.first(),
                 WhatsAppMessageData::fromJson(platform::json::parseJsonObject(record)));
    }

    // A document's names and the raw objects are kept in a block the copies of a record share:
    // records compare by what they hold, and a copy written to has a block of its own.
    void extrasCompareByContentAndStayOwn_data() {
        QTest::addColumn<QByteArray>("record");
        // This record has no document name to begin with. It covers a first write to a field that
        // was unset, and a write back to no value that must equal a record which was not written
        // to.
        QTest::newRow("a plain text") << QByteArray(R"json({"id":"a","text":"hi"})json");
        QTest::newRow("a document") << QByteArray(
            R"json({"id":"d","message":{"documentMessage":{"fileName":"Quote.pdf"}}})json");
        QTest::newRow("a key") << QByteArray(R"json({"id":"k","key":{"remoteJid":"c1"}})json");
    }

    void extrasCompareByContentAndStayOwn() {
        QFETCH(QByteArray, record);
        const WhatsAppMessageData original = read(record);
        // Read twice: the same content in two blocks.
        QCOMPARE(read(record), original);
        WhatsAppMessageData copy = original;
        QCOMPARE(copy, original);
        // extras() gives write access, so the copy has to part from the shared block first. The
        // comparison of the original with a fresh read(record) below would show a write that had
        // reached both.
        copy.extras().fileName = QStringLiteral("Changed.pdf");
        QCOMPARE(copy.fileName(), QStringLiteral("Changed.pdf"));
        QVERIFY(copy != original);
        QCOMPARE(original, read(record));
        // Written back to what it was, the copy equals the original again.
        copy.extras().fileName = original.fileName();
        QCOMPARE(copy, original);
    }

    // A record's id and text of plain ASCII are read into one block of memory the two share:
    // either changed, or left alone when the other is gone, keeps the other's letters.
    void idAndTextShareTheirBlockSafely_data() {
        // The words are matched whole to choose a branch, and searched for "id" and "text" in the
        // last checks, so a new row needs wording that fits both uses.
        QTest::addColumn<QString>("change");
        QTest::newRow("text appended") << QStringLiteral("append text");
        QTest::newRow("id appended") << QStringLiteral("append id");
        QTest::newRow("text prepended") << QStringLiteral("prepend text");
        QTest::newRow("id gone, text prepended") << QStringLiteral("drop id, prepend text");
        QTest::newRow("text gone, id appended") << QStringLiteral("drop text, append id");
        QTest::newRow("text kept, record gone") << QStringLiteral("keep text");
    }

    void idAndTextShareTheirBlockSafely() {
        QFETCH(QString, change);
        std::optional<WhatsAppMessageData> message =
            read(R"json({"id":"m17","text":"Your car is ready"})json");
        QCOMPARE(message->id, QStringLiteral("m17"));
        QCOMPARE(message->text, QStringLiteral("Your car is ready"));
        // Each ends as a text of its own does.
        QCOMPARE(QString(message->id.constData()), QStringLiteral("m17"));
        // A QString made from a bare pointer reads up to the zero character. With both texts in
        // one block, an id without an end of its own would run on into the letters behind it.
        QCOMPARE(QString(message->text.constData()), QStringLiteral("Your car is ready"));
        // These copies share the record's memory until one side is written to. They outlive the
        // record in the later branches, and in the first three they are the unchanged side to
        // compare with.
        QString id = message->id;
        QString text = message->text;
        QString expectedId = QStringLiteral("m17");
        QString expectedText = QStringLiteral("Your car is ready");
        if (change == QLatin1String("append text")) {
            message->text.append(QStringLiteral(" for pick-up"));
            QCOMPARE(message->text, QStringLiteral("Your car is ready for pick-up"));
        } else if (change == QLatin1String("append id")) {
            // The id grows from 3 to 10 letters. Written in place, the new ones could land on the
            // letters of the text, so the append has to move to memory of its own.
            message->id.append(QStringLiteral("-edited"));
            QCOMPARE(message->id, QStringLiteral("m17-edited"));
        } else if (change == QLatin1String("prepend text")) {
            message->text.prepend(QStringLiteral("Hi! "));
            QCOMPARE(message->text, QStringLiteral("Hi! Your car is ready"));
        } else if (change == QLatin1String("drop id, prepend text")) {
            // The record goes first, then the id, which leaves this copy of the text as the one
            // holder of the block. The prepend must still find the letters there.
            message.reset();
            id.clear();
            expectedId.clear();
            text.prepend(QStringLiteral("Sir, "));
            expectedText = QStringLiteral("Sir, Your car is ready");
        } else if (change == QLatin1String("drop text, append id")) {
            message.reset();
            text.clear();
            expectedText.clear();
            id.append(QStringLiteral("-0123456789"));
            expectedId = QStringLiteral("m17-0123456789");
        } else {
            message.reset();
            id.clear();
            expectedId.clear();
        }
        QCOMPARE(id, expectedId);
        QCOMPARE(text, expectedText);
        if (message) {
            // The record is still there in the first three rows alone. The side named in the
            // change must now differ from its copy and the other still equal it: for "append id",
            // "m17-edited" against "m17" is unequal while the texts match.
            QCOMPARE(message->id == id, !change.contains(QLatin1String("id")));
            QCOMPARE(message->text == text, !change.contains(QLatin1String("text")));
        }
    }

    // A page's own fields are strict where a record's are lenient: a missing one takes its
    // default, as page() shows, but one of the wrong kind refuses the whole answer. A number must
    // also be whole, so a limit of 20.5 is not rounded.
    void pageRefusesWrongKinds_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("messages object") << QByteArray(R"json({"messages":{}})json");
        QTest::newRow("success text") << QByteArray(R"json({"success":"true"})json");
        QTest::newRow("hasMore number") << QByteArray(R"json({"hasMore":1})json");
        QTest::newRow("page text") << QByteArray(R"json({"page":"1"})json");
        QTest::newRow("limit decimal") << QByteArray(R"json({"limit":20.5})json");
        QTest::newRow("total text") << QByteArray(R"json({"total":"3"})json");
        QTest::newRow("totalPages flag") << QByteArray(R"json({"totalPages":true})json");
        QTest::newRow("a list") << QByteArray(R"json([])json");
    }
    void pageRefusesWrongKinds() {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(
            platform::json::ModelTypeError,
            (void)WhatsAppMessageListEntity::fromJson(platform::json::parseJson(json)));
    }
};

VELKORA_TEST(MessageRecordsTest)
#include "tst_message_records.moc"
