// The message log records: the list answer's strict reading and its written form, and the
// tolerant conversation message: direction, the text it shows, template text and buttons,
// media values and the gateway's media link, the id, the video link of a template, and the
// message time in two zones.
#include "message_log_fixtures.h"

#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "corvane/core/constants.h"
#include "corvane/whatsapp_integration/models/whatsapp_message_log_entity.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "support/test_registry.h"

#include <QTest>

#include <ctime>

using corvane::WhatsAppMessageLog;
using corvane::WhatsAppMessageLogListEntity;
using platform::json::parseJsonObject;

namespace {

// This is not JSON, so it cannot be mistaken for the written form of an answer that was accepted.
const QString kRefused = QStringLiteral("refused");

WhatsAppMessageLog logOf(const QByteArray& json) {
    return WhatsAppMessageLog::fromJson(parseJsonObject(json));
}

// Keeps a missing value apart from an empty one: no value gives "none", an empty text stays "".
// The text tests rely on that difference.
QString opt(const std::optional<QString>& value) {
    return value ? *value : QStringLiteral("none");
}

// Sets the process's zone for one scope.
class ZoneScope {
public:
    // The old value is read in the initialiser, before the body overwrites it. The variable
    // belongs to the whole process, so scopes must end in the reverse of the order they began.
    explicit ZoneScope(const char* zone)
        : old_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        // The C library takes up a changed TZ for its local time functions through this call;
        // setting the variable alone is not enough.
        tzset();
    }
    ~ZoneScope() {
        // An unset variable reads as an empty array. Writing that back would leave TZ set but
        // empty, which the C library does not treat like an unset one, so the variable is removed
        // instead.
        if (old_.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", old_);
        tzset();
    }

private:
    QByteArray old_;
};

} // namespace

// The list answer is read strictly and a wrong type throws. The single message is tolerant: values
// it cannot use are passed over, and the tests pin down which key is tried next or whether the
// search stops there.
class MessageLogRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives an answer and what it looks like when read and written again. The category
    // moves from __data.template_proforma up into the row as template_category, and a field the
    // row lacks is written as null.
    void listAnswer_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("written");
        QTest::newRow("rows with a category")
            << QByteArray(
                   R"({"success":1,"data":{"result":"ok","data":{"messageLogs":[)"
                   R"({"send_number":"9198","date_time":"07-03-2025 10:30 pm","type":"outgoing",)"
                   R"("status":"read","template_name":"bill","message":"Hi",)"
                   R"("__data":{"template_proforma":{"category":"UTILITY"}}}]}}})")
            << R"({"success":1,"message":null,"data":{"result":"ok","message":null,"data":)"
               R"({"messageLogs":[{"send_number":"9198","date_time":"07-03-2025 10:30 pm",)"
               R"("type":"outgoing","status":"read","template_name":"bill",)"
               R"("template_category":"UTILITY","message":"Hi"}]}}})";
        // With no success key the number in status is used, and it is written back under success.
        // An empty __data is no error; it only leaves the category null.
        QTest::newRow("status when no success, category without proforma")
            << QByteArray(R"({"status":1,"data":{"data":{"messageLogs":[{"__data":{}}]}}})")
            << R"({"success":1,"message":null,"data":{"result":null,"message":null,"data":)"
               R"({"messageLogs":[{"send_number":null,"date_time":null,"type":null,"status":null,)"
               R"("template_name":null,"template_category":null,"message":null}]}}})";
        // A missing list stays missing when written. It becomes neither null nor an empty array,
        // so it can still be told from a page without rows.
        QTest::newRow("no messageLogs is no list")
            << QByteArray(R"({"success":1,"data":{"data":{}}})")
            << R"({"success":1,"message":null,"data":{"result":null,"message":null,"data":{}}})";
        QTest::newRow("no data") << QByteArray(R"({"success":0,"message":"none"})")
                                 << R"({"success":0,"message":"none"})";
        // A JSON flag is not taken for the number 1.
        QTest::newRow("success a flag") << QByteArray(R"({"success":true})") << kRefused;
        QTest::newRow("number as a number")
            << QByteArray(R"({"success":1,"data":{"data":{"messageLogs":[{"send_number":9198}]}}})")
            << kRefused;
        // Strictness reaches down into the nested category: a number there refuses the whole
        // answer, not just the one row.
        QTest::newRow("category a number")
            << QByteArray(R"({"success":1,"data":{"data":{"messageLogs":[)"
                          R"({"__data":{"template_proforma":{"category":3}}}]}}})")
            << kRefused;
        QTest::newRow("data a list") << QByteArray(R"({"success":1,"data":[]})") << kRefused;
    }
    void listAnswer() {
        QFETCH(QByteArray, json);
        QFETCH(QString, written);
        QString read;
        // Only a wrong type counts as a refusal. Another exception is not caught here, so it
        // cannot pass for the expected result.
        try {
            read = platform::json::compactJson(
                WhatsAppMessageLogListEntity::fromJson(parseJsonObject(json)).toJson());
        } catch (const platform::json::ModelTypeError&) {
            read = kRefused;
        }
        QCOMPARE(read, written);
    }

    void direction_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("incoming");
        // The two keys disagree: is_incoming "0" means outgoing, while from_me false on its own
        // would mean incoming. The result 0 shows that is_incoming is asked first.
        QTest::newRow("first group decides")
            << QByteArray(R"({"is_incoming":"0","from_me":false})") << 0;
        QTest::newRow("incoming true") << QByteArray(R"({"incoming":true})") << 1;
        QTest::newRow("is_incoming_message text true")
            << QByteArray(R"({"is_incoming_message":"true"})") << 1;
        // The from_me keys are read the other way round, so "false" gives 1 here and fromMe 1
        // gives 0 below.
        QTest::newRow("from_me text false is incoming")
            << QByteArray(R"({"from_me":"false"})") << 1;
        QTest::newRow("fromMe 1") << QByteArray(R"({"fromMe":1})") << 0;
        QTest::newRow("type RECEIVED") << QByteArray(R"({"type":"RECEIVED"})") << 1;
        QTest::newRow("type outgoing") << QByteArray(R"({"type":"outgoing"})") << 0;
        // A null counts as a missing key, so the search goes on to the type, where "in" means
        // incoming.
        QTest::newRow("null direction falls through")
            << QByteArray(R"({"is_incoming":null,"type":"in"})") << 1;
        // A message that says nothing about its direction counts as outgoing.
        QTest::newRow("nothing") << QByteArray("{}") << 0;
    }
    void direction() {
        QFETCH(QByteArray, json);
        QFETCH(int, incoming);
        QCOMPARE(logOf(json).isIncoming, incoming);
    }

    void text_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // A number is not turned into text; the next key is tried instead.
        QTest::newRow("a number is passed over")
            << QByteArray(R"({"text":5,"body":"Hello"})") << "Hello";
        // An empty text is still a text and ends the search, so body is not reached.
        QTest::newRow("an empty text counts") << QByteArray(R"({"text":"","body":"Hello"})") << "";
        // A plain conversation inside the message object is not looked up, unlike the image
        // caption in the last row.
        QTest::newRow("only inside the message object")
            << QByteArray(R"({"message":{"conversation":"Hi"}})") << "none";
        // A template's text takes the place of the message's own, but only if it has some: the row
        // with an empty body below keeps "own".
        QTest::newRow("template body replaces")
            << QByteArray(R"({"text":"own","message":{"templateMessage":{"hydratedTemplate":)"
                          R"({"body":{"text":"From template"}}}}})")
            << "From template";
        QTest::newRow("content text of the template")
            << QByteArray(R"({"text":"own","template_message":{"hydratedContentText":"Body"}})")
            << "Body";
        QTest::newRow("empty template body keeps the text")
            << QByteArray(R"({"text":"own","template_message":{"body":""}})") << "own";
        QTest::newRow("image caption when no text")
            << QByteArray(R"({"message":{"imageMessage":{"caption":"Look","url":"u"}}})") << "Look";
    }
    void text() {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        QCOMPARE(opt(logOf(json).message), message);
    }

    void buttons() {
        // The list has five entries and gives three buttons. The bare text "skip" and the object
        // of an unknown kind are dropped, and the quick reply after "skip" shows that a bad entry
        // does not end the reading.
        const auto log =
            logOf(R"({"template_message":{"hydratedButtons":[{"urlButton":{"url":"https:/)"
                  R"(/x.test"}},{"callButton":{"displayText":"Ring","phoneNumber":"+9198"}},)"
                  R"("skip",{"quickReplyButton":{"id":"r1"}},{"other":{}}]}})");
        QCOMPARE(log.buttons.size(), 3);
        QCOMPARE(log.buttons.at(0).type, QStringLiteral("url"));
        // This button states no text, so a default for its kind is filled in, as with "Reply"
        // below. The call button keeps its own "Ring".
        QCOMPARE(log.buttons.at(0).displayText, QStringLiteral("View Detail"));
        QCOMPARE(log.buttons.at(1).displayText, QStringLiteral("Ring"));
        QCOMPARE(log.buttons.at(1).phoneNumber, QStringLiteral("+9198"));
        QCOMPARE(log.buttons.at(2).type, QStringLiteral("quick_reply"));
        QCOMPARE(log.buttons.at(2).displayText, QStringLiteral("Reply"));
        QCOMPARE(log.buttons.at(2).id, QStringLiteral("r1"));
        QVERIFY(logOf("{}").buttons.isEmpty());
    }

    // The expected text is type, address, caption and file name joined by bars, with "none" for a
    // missing part. A lone "none" means the message has no media at all.
    void media_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("media");
        QTest::newRow("stated as JSON text wins over the link")
            << messagelogtest::kStatedMediaText << "document|https://b.test/y.pdf|none|y.pdf";
        // "{bad}" cannot be decoded, so the record's own link is used. It is trimmed and moved to
        // https in the same way, and the type comes out as image though the record states none.
        QTest::newRow("undecodable stated values fall back to the link")
            << QByteArray(R"({"media_url":" http:/)"
                          R"(/a.test/x.jpg ","media_values":"{bad}","caption":"c"})")
            << "image|https://a.test/x.jpg|c|none";
        // The address comes from the document part and the file name from the record around it.
        QTest::newRow("document part")
            << QByteArray(
                   R"({"type":"document","file_name":"bill.pdf","message":{"documentMessage":)"
                   R"({"url":"https:/)"
                   R"(/a.test/bill.pdf"}}})")
            << "document|https://a.test/bill.pdf|none|bill.pdf";
        // A chat and an id alone do not make media, or every plain text would get some.
        QTest::newRow("plain text has no media")
            << QByteArray(R"({"id":"ABC","key":{"remoteJid":"9198@c.us"},"text":"Hi"})") << "none";
        QTest::newRow("no link, no media") << QByteArray(R"({"text":"Hi"})") << "none";
    }
    void media() {
        QFETCH(QByteArray, json);
        QFETCH(QString, media);
        const auto log = logOf(json);
        const QString got =
            log.mediaValues
                ? QStringList{opt(log.mediaValues->type), opt(log.mediaValues->mediaUrl),
                              opt(log.mediaValues->caption), opt(log.mediaValues->fileName)}
                      .join(QLatin1Char('|'))
                : QStringLiteral("none");
        QCOMPARE(got, media);
    }

    // A message's media is kept apart from it: a copy (made or assigned, over a message with
    // media or without) has media of its own, and a moved message takes it along.
    void mediaCopiedWithTheMessage_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("hasMedia");
        QTest::newRow("with media") << QByteArray(R"({"media_url":"https:/)"
                                                  R"(/x.test/a.png"})")
                                    << true;
        QTest::newRow("without media") << QByteArray(R"({"text":"Hi"})") << false;
    }
    void mediaCopiedWithTheMessage() {
        QFETCH(QByteArray, json);
        QFETCH(bool, hasMedia);
        WhatsAppMessageLog original = logOf(json);
        const auto address = [](const WhatsAppMessageLog& log) {
            return log.mediaValues ? opt(log.mediaValues->mediaUrl) : QStringLiteral("none");
        };
        const QString before = address(original);
        WhatsAppMessageLog made(original);
        // The target starts with media of its own, so assigning a message without media has to
        // clear it, not just leave it alone.
        WhatsAppMessageLog assigned = logOf(R"({"media_url":"https:/)"
                                            R"(/x.test/old.png"})");
        assigned = original;
        // Each copy is compared first and then changed, and the original is checked after the
        // change. If they shared their media, the new address would show up in the original.
        for (WhatsAppMessageLog* copy : {&made, &assigned}) {
            QCOMPARE(copy->mediaValues.has_value(), hasMedia);
            QCOMPARE(address(*copy), before);
            // A copy without media is given some instead, which must not make the original appear
            // to have any.
            if (copy->mediaValues)
                copy->mediaValues->mediaUrl = QStringLiteral("https://x.test/changed.png");
            else
                copy->mediaValues = corvane::WhatsAppMessageLogMediaValues{};
            QCOMPARE(address(original), before);
            QCOMPARE(original.mediaValues.has_value(), hasMedia);
        }
        // After the loop this message has media in both rows, so a self-assignment that cleared
        // the target before reading the source would lose it.
        assigned = assigned;
        QVERIFY(assigned.mediaValues.has_value());
        // The move comes last because the original is not to be used after it; its address was
        // kept in before.
        const WhatsAppMessageLog moved(std::move(original));
        QCOMPARE(address(moved), before);
    }

    // GATEWAY is a marker that gatewayLink() replaces with the address worked out for the row's
    // chat and id. Other links are compared as written, and "none" means no media.
    void gatewayLink_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("profile");
        QTest::addColumn<QString>("link");
        // The gateway's address needs the user id, the chat and the message id together. The rows
        // that lack the message id or the user id keep the encrypted link.
        QTest::newRow("encrypted link with chat and id")
            << QByteArray(R"({"media_url":"https:/)"
                          R"(/x.test/a.enc","key":{"remoteJid":"9198@c.us"},"id":"M1"})")
            << true << "GATEWAY";
        QTest::newRow("encrypted link without an id keeps it")
            << QByteArray(R"({"media_url":"https:/)"
                          R"(/x.test/a.enc","key":{"remoteJid":"9198@c.us"}})")
            << true << "https://x.test/a.enc";
        // Here the chat comes from chatId and the message id from key. The image part is empty,
        // but its presence is enough for a gateway link.
        QTest::newRow("image part without a link")
            << QByteArray(
                   R"({"chatId":"9198@c.us","key":{"id":"M2"},"message":{"imageMessage":{}}})")
            << true << "GATEWAY";
        // The type alone marks this message as media, and the chat is taken from senderJid.
        QTest::newRow("media type without a link")
            << QByteArray(R"({"senderJid":"9198@c.us","id":"M3","type":"audio"})") << true
            << "GATEWAY";
        QTest::newRow("no gateway user id")
            << QByteArray(R"({"media_url":"https:/)"
                          R"(/x.test/a.enc","key":{"remoteJid":"9198@c.us"},"id":"M1"})")
            << false << "https://x.test/a.enc";
        QTest::newRow("plain text gets no gateway link")
            << QByteArray(R"({"id":"M1","key":{"remoteJid":"9198@c.us"},"text":"Hi"})") << true
            << "none";
        // Chat, id and user id are all present, yet a link not ending in .enc is left alone.
        QTest::newRow("ordinary link stays")
            << QByteArray(R"({"media_url":"https:/)"
                          R"(/x.test/a.jpg","key":{"remoteJid":"9198@c.us"},"id":"M1"})")
            << true << "https://x.test/a.jpg";
    }
    void gatewayLink() {
        QFETCH(QByteArray, json);
        QFETCH(bool, profile);
        QFETCH(QString, link);
        // The fakes and the settings must be in place before logOf(), since the link is made while
        // the record is read and takes the user id from the preferences.
        platform::services::FakeServices fakes = platform::services::Services::installFakes();
        platform::config::AppConfig::ScopedOverride config(
            QStringLiteral("http://127.0.0.1:1"),
            QStringLiteral("http://127.0.0.1:2/api/whatsapp/"));
        // The stored number is used with a prefix: 42 becomes the gateway user profile_42.
        if (profile)
            fakes.preferences->setValue(corvane::Constants::kBussinessProfileId, qint64(42));
        const auto log = logOf(json);
        if (link == QLatin1String("none")) {
            QVERIFY(!log.mediaValues.has_value());
            // This way out does not reach the reset at the end, so it needs its own.
            platform::services::Services::instance().reset();
            return;
        }
        QVERIFY(log.mediaValues.has_value());
        // The id is found by searching the row's JSON text, with M1 as the fallback. A new gateway
        // row with another id has to be added here, or the expected address would carry the wrong
        // one.
        const QString id = json.contains("M3")   ? QStringLiteral("M3")
                           : json.contains("M2") ? QStringLiteral("M2")
                                                 : QStringLiteral("M1");
        // The expected address is built by the same mediaUrl() and under the same settings. The
        // test therefore checks which user, chat and id go into it, not the form of the address.
        const QString expected =
            link == QLatin1String("GATEWAY")
                ? corvane::WhatsAppChatConstants::mediaUrl(QStringLiteral("profile_42"),
                                                           QStringLiteral("9198@c.us"), id)
                : link;
        QCOMPARE(log.mediaValues->mediaUrl, expected);
        platform::services::Services::instance().reset();
    }

    // The value -1 stands for no id.
    void ids_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("id");
        // An _id that is present decides even when it is unusable: "ab" gives no id, and the 5
        // beside it is not tried.
        QTest::newRow("_id letters give none")
            << QByteArray(R"({"_id":"ab","id":5})") << qint64(-1);
        QTest::newRow("_id digits") << QByteArray(R"({"_id":"12","id":5})") << qint64(12);
        QTest::newRow("id number") << QByteArray(R"({"id":5})") << qint64(5);
        // A whole value written as a decimal is refused; 5.0 does not become 5.
        QTest::newRow("id decimal") << QByteArray(R"({"id":5.0})") << qint64(-1);
        // Only a null _id makes way for id, which may also be digits in a text.
        QTest::newRow("null _id falls to id")
            << QByteArray(R"({"_id":null,"id":"7"})") << qint64(7);
    }
    void ids() {
        QFETCH(QByteArray, json);
        QFETCH(qint64, id);
        QCOMPARE(logOf(json).id.value_or(-1), id);
    }

    void forwardedAndTexts() {
        // Unlike the direction keys, this one does not take the text "true" for yes; only "1"
        // gives 1 here. With no key at all the value stays unset instead of 0.
        QCOMPARE(logOf(R"({"is_forwarded":"true"})").isForwarded, 0);
        QCOMPARE(logOf(R"({"is_forwarded":"1"})").isForwarded, 1);
        QVERIFY(!logOf("{}").isForwarded.has_value());
        const auto log = logOf(R"({"status":"read","formatted_time":"10:30","created_at":"c",)"
                               R"("timestamp":"t"})");
        QCOMPARE(log.status, QStringLiteral("read"));
        QCOMPARE(log.formattedTime, QStringLiteral("10:30"));
        // Both created_at and timestamp are given, and timestamp wins.
        QCOMPARE(log.messagedAt, QStringLiteral("t"));
    }

    void videoLink_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("components");
        QTest::addColumn<bool>("linked");
        // The search passes over the BODY and the HEADER with an empty header_handle, and takes
        // the address from the second HEADER. That address holds &, < and > so that the escaping
        // can be checked.
        const QString header =
            QStringLiteral(R"([{"type":"BODY"},{"type":"HEADER","example":{"header_handle":[]}},)"
                           R"({"type":"HEADER","example":{"header_handle":["https:/)"
                           R"(/v.test/a?x=1&y=<2>"]}}])");
        QTest::newRow("one line") << messagelogtest::kVideoOneLine << header << true;
        // A video element with a line break inside is not recognised, so the HTML stays as it
        // came.
        QTest::newRow("spread over two lines") << messagelogtest::kVideoTwoLines << header << false;
        // An example that is a text instead of an object ends the search, so the usable "u" in the
        // next HEADER is not reached.
        QTest::newRow("wrong shape ends the search")
            << "<video>x</video>"
            << QStringLiteral(R"([{"type":"HEADER","example":"x"},)"
                              R"({"type":"HEADER","example":{"header_handle":["u"]}}])")
            << false;
    }
    void videoLink() {
        QFETCH(QString, html);
        QFETCH(QString, components);
        QFETCH(bool, linked);
        // Building the record as an object spares the HTML, with its quotes, from being escaped as
        // JSON.
        platform::json::JsonObject record;
        record["template_message"] = html.toStdString();
        platform::json::JsonObject data;
        data["template_components"] = platform::json::parseJson(components.toStdString());
        record["__data"] = data;
        const QString shown =
            WhatsAppMessageLog::fromJson(record).templateMessage.value_or(QString());
        // Without a link the HTML must come back unchanged, character for character.
        if (!linked) {
            QCOMPARE(shown, html);
            return;
        }
        QVERIFY2(!shown.contains(QLatin1String("<video")), qPrintable(shown));
        // Only the video element is replaced; the paragraph before it stays.
        QVERIFY(shown.startsWith(messagelogtest::kAnchorStart));
        // The address is escaped inside the attribute.
        QVERIFY2(shown.contains(messagelogtest::kEscapedAddress), qPrintable(shown));
        QVERIFY(shown.endsWith(QStringLiteral("\u25B6 Play Video</a>")));
    }

    void messageTime_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("local");
        // Kolkata is five and a half hours ahead of UTC, so 10:00 becomes 15:30.
        QTest::newRow("Kolkata, UTC")
            << QByteArray("Asia/Kolkata") << QByteArray(R"({"messaged_at":"2025-03-07T10:00:00Z"})")
            << "2025-03-07 15:30";
        // New York is still on winter time on 7 March, five hours behind UTC, so 10:00 becomes
        // 05:00. A blank in place of the T and a fraction of a second are both accepted.
        QTest::newRow("New York, UTC with a blank")
            << QByteArray("America/New_York")
            << QByteArray(R"({"messaged_at":"2025-03-07 10:00:00.000Z"})") << "2025-03-07 05:00";
        // Without a zone the time is taken as local and not shifted. With no messaged_at the time
        // comes from created_at.
        QTest::newRow("no zone is local")
            << QByteArray("America/New_York")
            << QByteArray(R"({"created_at":"2025-03-07 10:00:00"})") << "2025-03-07 10:00";
        // 10:00 at five hours behind is 15:00 UTC, which is 20:30 in Kolkata.
        QTest::newRow("offset") << QByteArray("Asia/Kolkata")
                                << QByteArray(R"({"messaged_at":"2025-03-07T10:00:00-05:00"})")
                                << "2025-03-07 20:30";
        // The JSON parser turns \t into a real tab, so blanks in front and a tab behind are both
        // removed before the time is read.
        QTest::newRow("blanks around it")
            << QByteArray("Asia/Kolkata")
            << QByteArray(R"({"messaged_at":"  2025-03-07 10:00:00\t"})") << "2025-03-07 10:00";
        QTest::newRow("a blank after it only")
            << QByteArray("Asia/Kolkata")
            << QByteArray(R"({"messaged_at":"2025-03-07T10:00:00Z "})") << "2025-03-07 15:30";
        // A messaged_at that is present decides even if it cannot be read, so the good created_at
        // is ignored and there is no time.
        QTest::newRow("bad messaged_at does not fall back")
            << QByteArray("Asia/Kolkata")
            << QByteArray(R"({"messaged_at":"yesterday","created_at":"2025-03-07 10:00:00"})")
            << "none";
    }
    void messageTime() {
        QFETCH(QByteArray, zone);
        QFETCH(QByteArray, json);
        QFETCH(QString, local);
        // The zone has to last until the time has been turned into text and checked, so the scope
        // spans the rest of the test.
        ZoneScope scope(zone.constData());
        const auto time = logOf(json).messageTime();
        QCOMPARE(time ? time->toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QStringLiteral("none"),
                 local);
        // The text alone would not show whether the value is in local time or only holds matching
        // digits, so its time spec is checked as well.
        if (time)
            QCOMPARE(time->timeSpec(), Qt::LocalTime);
    }
};

VELKORA_TEST(MessageLogRecordsTest)
#include "tst_message_log_records.moc"
