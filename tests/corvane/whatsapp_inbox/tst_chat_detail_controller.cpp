// One inbox conversation: the answer shapes that give the same two messages, the one total order
// of the messages, the search, the picked file's kind, and the send (what goes out, what stays
// after a refused or failed send, one send at a time).
#include "support/test_registry.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/api_result.h"
#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"

#include "corvane/whatsapp_chat/controllers/whatsapp_chat_detail_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "support/run_task.h"

#include <QTemporaryDir>
#include <QTest>

using corvane::WhatsAppChatDetailController;
using corvane::WhatsAppMessageLog;
using platform::json::Json;

namespace {

// Without a time the key is left out, which gives the untimed messages that the ordering tests
// need.
boost::json::object message(qint64 id, const char* text, const char* at = nullptr) {
    boost::json::object out;
    out["_id"] = id;
    out["message"] = text;
    if (at != nullptr)
        out["messaged_at"] = at;
    return out;
}

QByteArray text(const boost::json::value& value) {
    return platform::json::compactJson(value).toUtf8();
}

// Neither message has a time. They are expected back as "Hello", "Bye", the order of the answer,
// which shows that readAnswer() doesn't sort; that is left to newestFirst().
boost::json::array twoMessages() {
    return {message(1, "Hello"), message(2, "Bye")};
}

// An HTTP 200 answer as the request path reads it on its way in.
corvane::ApiResult asReceived(const QByteArray& body, const QByteArray& contentType) {
    corvane::ApiResponse response;
    response.statusCode = 200;
    response.bodyBytes = body;
    // An empty content type stands for an answer with no such header, not for a header with an
    // empty value.
    if (!contentType.isEmpty())
        response.headers.append({QByteArray("Content-Type"), contentType});
    // The body is read once the status, bytes and header are all in place, and before the response
    // is moved into the result.
    corvane::ApiHelper::readBody(response);
    return corvane::ApiResult::fromResponse(std::move(response));
}

// A record without a message shows as "-", so templates and media still count in a comparison
// instead of vanishing from the list.
QStringList texts(const QList<WhatsAppMessageLog>& list) {
    QStringList out;
    for (const WhatsAppMessageLog& m : list)
        out << m.message.value_or(QStringLiteral("-"));
    return out;
}

// With a null uid the key is still there and holds an invalid QVariant, so the controller meets an
// argument without a value rather than a missing one.
QVariantMap route(const char* uid) {
    return {{QStringLiteral("contact_uid"), uid ? QVariant(QString::fromLatin1(uid)) : QVariant()},
            {QStringLiteral("contact_name"), QStringLiteral("Priya")}};
}

} // namespace

// Each test row gets an API environment of its own, so request counts start from nothing. Tests
// that start a controller also close it before they end, while the environment is still there.
class ChatDetailControllerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<hometest::ApiEnvironment> env;

    // Makes a controller, starts it and waits up to five seconds for its first load, so whoever
    // calls it can count one list request as already made, or none without a uid. The wait sits in
    // a lambda because the macro returns nothing on a timeout, and this function has to return the
    // controller.
    std::shared_ptr<WhatsAppChatDetailController> started(const char* uid = "c-1") {
        auto c = std::make_shared<WhatsAppChatDetailController>(route(uid));
        c->initialize();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.get(), 5000); }();
        return c;
    }

private slots:
    void init() { env = std::make_unique<hometest::ApiEnvironment>(); }
    void cleanup() { env.reset(); }

    void answerShapes_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("found");
        const QStringList both{"Hello", "Bye"};
        // Makes an object from key and value pairs. It returns a plain JSON value, so calls can be
        // nested to write an answer's shape in one expression.
        const auto object =
            [](std::initializer_list<std::pair<const char*, boost::json::value>> entries) {
                boost::json::object out;
                for (const auto& [key, value] : entries)
                    out[key] = value;
                return boost::json::value(out);
            };
        QTest::newRow("data.data.whatsappMessageLogs")
            << text(
                   object({{"data",
                            object({{"data", object({{"whatsappMessageLogs", twoMessages()}})}})}}))
            << both;
        QTest::newRow("data.whatsappMessageLogs")
            << text(object({{"data", object({{"whatsappMessageLogs", twoMessages()}})}})) << both;
        QTest::newRow("data an array") << text(object({{"data", twoMessages()}})) << both;
        QTest::newRow("messages at the top") << text(object({{"messages", twoMessages()}})) << both;
        // The object under "data" is written out as JSON, encoded and put back as text, so the
        // reader has to decode it before it can look for the messages.
        QTest::newRow("data as Base64 text")
            << text(object(
                   {{"data",
                     boost::json::string(
                         text(object({{"messages", twoMessages()}})).toBase64().toStdString())}}))
            << both;
        // Here the body isn't JSON until it is decoded, so the reader must try Base64 after a
        // plain parse has led nowhere.
        QTest::newRow("the whole body as Base64")
            << text(object({{"data", object({{"messages", twoMessages()}})}})).toBase64() << both;
        // The logs come as an object under keys of no meaning: its values are the messages, in the
        // order they stand in.
        QTest::newRow("logs as an object")
            << text(object(
                   {{"data", object({{"data", object({{"whatsappMessageLogs",
                                                       object({{"a", message(1, "Hello")},
                                                               {"b", message(2, "Bye")}})}})}})}}))
            << both;
        QTest::newRow("an element as JSON text")
            << text(object(
                   {{"messages", boost::json::array{boost::json::string(
                                                        text(message(1, "Hello")).toStdString()),
                                                    message(2, "Bye")}}}))
            << both;
        // An element that can't be a message is passed over by itself, and those on both sides of
        // it are kept.
        QTest::newRow("a number skipped")
            << text(object(
                   {{"messages", boost::json::array{message(1, "Hello"), 5, message(2, "Bye")}}}))
            << both;
        QTest::newRow("no messages")
            << QByteArray(R"({"status":1,"message":"none"})") << QStringList();
        // An unreadable body gives an empty list, not an exception.
        QTest::newRow("not JSON at all")
            << QByteArray("<html>gateway down</html>") << QStringList();
    }
    void answerShapes() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, found);
        // Every shape is read twice, here from the bare bytes and below from a result as the
        // request path hands it on. Both ways must find the same messages.
        QCOMPARE(texts(WhatsAppChatDetailController::readAnswer(body)), found);
        // The same answer as the request path has read it.
        QCOMPARE(texts(WhatsAppChatDetailController::readAnswer(
                     asReceived(body, "application/json; charset=utf-8"))),
                 found);
    }

    // The request path's tree is read only where it was read from the bytes themselves, and
    // there it is read rather than the bytes parsed again: an answer it read from text of
    // another charset, or after a byte-order mark, reads from its bytes as before.
    void answerAsReceived_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        // Whether the result may hand on its tree in place of the bytes.
        QTest::addColumn<bool>("treeRead");
        const QByteArray cafe =
            QStringLiteral(R"({"messages":[{"_id":1,"message":"café"}]})").toUtf8();
        QTest::newRow("JSON without a charset") << cafe << QByteArray("application/json") << true;
        QTest::newRow("UTF-8 named") << cafe << QByteArray("text/plain; charset=UTF-8") << true;
        // Read as Latin-1, the two bytes of é turn into two characters, so the request path's tree
        // holds a spoilt "café". The reader has to leave that tree aside and go back to the bytes.
        QTest::newRow("Latin-1 named, UTF-8 bytes")
            << cafe << QByteArray("application/json; charset=iso-8859-1") << false;
        // No charset named: UTF-8 bytes read as UTF-8, from the bytes; others as Latin-1.
        QTest::newRow("no content type") << cafe << QByteArray() << true;
        // The byte 0xE9 is é in Latin-1 and can't stand before a quotation mark in UTF-8. The
        // request path falls back to Latin-1, so its tree wasn't read from the bytes as they are.
        QTest::newRow("no content type, Latin-1 bytes")
            << QByteArray("{\"messages\":[{\"_id\":1,\"message\":\"caf\xe9\"}]}") << QByteArray()
            << false;
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + cafe << QByteArray("application/json") << false;
        // The header says JSON, but the bytes are Base64 text and hold no object on arrival, so
        // there is no tree to use.
        QTest::newRow("Base64 text") << cafe.toBase64() << QByteArray("application/json") << false;
    }
    void answerAsReceived() {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, treeRead);
        const corvane::ApiResult received = asReceived(body, contentType);
        QCOMPARE(received.objectReadsTheBytes(), treeRead);
        // Reading from the bytes sets the measure: whichever route is taken, the texts must come
        // out the same.
        QCOMPARE(texts(WhatsAppChatDetailController::readAnswer(received)),
                 texts(WhatsAppChatDetailController::readAnswer(body)));
    }

    // The records of one answer share a status, text or time with the same bytes as the
    // record's before (one text, not a copy); other texts, and a record given as JSON text,
    // read as each record alone reads.
    void repeatedTextsShared_data() {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("shared");
        // One time serves for all three time fields, so a single argument decides whether the
        // second record repeats the first in all of them.
        const auto record = [](const char* status, const char* body, const char* at) {
            boost::json::object out = message(2, body, at);
            out["status"] = status;
            out["formatted_time"] = at;
            out["created_at"] = at;
            return out;
        };
        QTest::newRow("the same texts")
            << text(record("read", "Thank you", "2025-03-07 10:00:00")) << true;
        QTest::newRow("other texts")
            << text(record("sent", "Thanks, café", "2025-03-07 10:01:00")) << false;
        // The same texts as in the first row, but the record is a JSON string that holds JSON. It
        // is parsed apart from the others, so its texts are equal without being shared.
        QTest::newRow("a record as JSON text")
            << text(boost::json::value(
                   platform::json::compactJson(record("read", "Thank you", "2025-03-07 10:00:00"))
                       .toStdString()))
            << false;
    }
    void repeatedTextsShared() {
        QFETCH(QByteArray, second);
        QFETCH(bool, shared);
        // These are the texts that the row "the same texts" repeats; a change here has to be made
        // there as well. Only the id differs between the two records.
        boost::json::object first = message(1, "Thank you", "2025-03-07 10:00:00");
        first["status"] = "read";
        first["formatted_time"] = "2025-03-07 10:00:00";
        first["created_at"] = "2025-03-07 10:00:00";
        // Joined by hand because the second record comes from its row as finished JSON, either an
        // object or a quoted string.
        const QByteArray body = "{\"messages\":[" + text(first) + "," + second + "]}";
        const QList<WhatsAppMessageLog> read = WhatsAppChatDetailController::readAnswer(body);
        QCOMPARE(read.size(), 2);
        const Json secondValue = platform::json::parseJson(second);
        // The second record read by itself, as the measure for its values in the list. Where the
        // row gives a string, its content has to be parsed once more to reach the object.
        const WhatsAppMessageLog alone = WhatsAppMessageLog::fromJson(
            secondValue.is_object() ? secondValue.get_object()
                                    : platform::json::parseJsonObject(QByteArray::fromStdString(
                                          std::string(secondValue.get_string()))));
        const WhatsAppMessageLog& a = read.at(0);
        const WhatsAppMessageLog& b = read.at(1);
        QCOMPARE(b.status, alone.status);
        QCOMPARE(b.message, alone.message);
        QCOMPARE(b.messagedAt, alone.messagedAt);
        QCOMPARE(b.formattedTime, alone.formattedTime);
        QCOMPARE(b.createdAt, alone.createdAt);
        // isSharedWith() asks whether two strings use the same buffer, which an equal copy does
        // not. The comparisons above check that the values are right; these check that a repeated
        // text was not stored again, and that a differing one was not mixed up with its neighbour.
        QCOMPARE(b.status->isSharedWith(*a.status), shared);
        QCOMPARE(b.message->isSharedWith(*a.message), shared);
        QCOMPARE(b.messagedAt->isSharedWith(*a.messagedAt), shared);
        QCOMPARE(b.formattedTime->isSharedWith(*a.formattedTime), shared);
        QCOMPARE(b.createdAt->isSharedWith(*a.createdAt), shared);
    }

    void order_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("newestFirst");
        // Puts the records under "messages" in the order given, which matters because the last tie
        // is settled by the order of the answer.
        const auto list = [](std::initializer_list<boost::json::object> messages) {
            boost::json::array out;
            for (const auto& m : messages)
                out.push_back(m);
            boost::json::object answer;
            answer["messages"] = out;
            return text(answer);
        };
        // The ids run against the times, so this row fails if the id is looked at first: id 1 is
        // newer than id 9.
        QTest::newRow("times apart") << list({message(9, "old", "2025-03-07 10:00:00"),
                                              message(1, "new", "2025-03-07 11:00:00")})
                                     << QStringList{"new", "old"};
        // With equal times the higher id counts as the newer message.
        QTest::newRow("equal times, ids") << list({message(7, "seven", "2025-03-07 10:00:00"),
                                                   message(9, "nine", "2025-03-07 10:00:00")})
                                          << QStringList{"nine", "seven"};
        QTest::newRow("untimed, ids")
            << list({message(3, "three"), message(5, "five")}) << QStringList{"five", "three"};
        // A message without a time comes after all those that have one, however high its id, here
        // 99. The "T" in one of the times must not keep it from being compared with the other
        // form.
        QTest::newRow("timed and untimed mixed")
            << list({message(1, "ten", "2025-03-07 10:00:00"), message(99, "untimed"),
                     message(2, "eleven", "2025-03-07T11:00:00")})
            << QStringList{"eleven", "ten", "untimed"};
        // These two have neither an id nor a time, so nothing but their place in the answer can
        // order them.
        boost::json::object first;
        first["message"] = "first";
        boost::json::object second;
        second["message"] = "second";
        QTest::newRow("neither: answer order")
            << list({first, second}) << QStringList{"first", "second"};
        // Answers already in an order: kept, turned round, or sorted when a tie keeps its
        // answer order.
        QTest::newRow("newest first already, with a tie")
            << list({message(5, "eleven", "2025-03-07 11:00:00"),
                     message(3, "ten, three", "2025-03-07 10:00:00"),
                     message(1, "ten, one", "2025-03-07 10:00:00"), first, second})
            << QStringList{"eleven", "ten, three", "ten, one", "first", "second"};
        // Every pair here is strictly older before newer, so turning the list round is all it
        // takes.
        QTest::newRow("oldest first, no ties")
            << list({message(1, "nine", "2025-03-07 09:00:00"),
                     message(2, "ten", "2025-03-07 10:00:00"),
                     message(3, "eleven", "2025-03-07 11:00:00")})
            << QStringList{"eleven", "ten", "nine"};
        // Turned round, this list would end in "second", "first". The two tie and must keep the
        // order of the answer, so oldest first is no licence to reverse when there is a tie.
        QTest::newRow("oldest first, a tie keeps its answer order")
            << list({first, second, message(0, "ten", "2025-03-07 10:00:00"),
                     message(0, "eleven", "2025-03-07 11:00:00")})
            << QStringList{"eleven", "ten", "first", "second"};
        // The first two and the last are in rising order, yet reversing would give twelve, ten,
        // eleven, nine. The whole list has to be checked before it is taken for oldest first.
        QTest::newRow("oldest first, one out of place")
            << list({message(1, "nine", "2025-03-07 09:00:00"),
                     message(3, "eleven", "2025-03-07 11:00:00"),
                     message(2, "ten", "2025-03-07 10:00:00"),
                     message(4, "twelve", "2025-03-07 12:00:00")})
            << QStringList{"twelve", "eleven", "ten", "nine"};
    }
    void order() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, newestFirst);
        // Goes through readAnswer(), so the order tested is that of records as they arrive, with
        // times and ids as the reader takes them.
        QCOMPARE(texts(WhatsAppChatDetailController::newestFirst(
                     WhatsAppChatDetailController::readAnswer(body))),
                 newestFirst);
    }

    void search_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        // The search text is trimmed and compared without regard to case: "  World " finds "Hello
        // world".
        QTest::newRow("blanks and a capital") << "  World " << QStringList{"Hello world"};
        // The template holds "Invoice" inside its HTML. The record found has no message of its
        // own, so it shows as "-".
        QTest::newRow("template text") << "invoice" << QStringList{"-"};
        // "png" does occur in the media's address, so this row fails if the search looks into
        // addresses.
        QTest::newRow("media only is never found") << "png" << QStringList();
        QTest::newRow("empty: all") << "" << QStringList{"Hello world", "-", "-"};
    }
    void search() {
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        // Never initialized, so nothing is requested: the messages are set by hand and the search
        // works on those alone.
        WhatsAppChatDetailController c;
        boost::json::object templated;
        templated["template_message"] = "<p>Your Invoice is ready</p>";
        boost::json::object media;
        boost::json::object values;
        values["type"] = "image";
        values["media_url"] = "https:"
                              "//example.com/car.png";
        media["media_values"] = values;
        c.messages.assignAll({WhatsAppMessageLog::fromJson(message(1, "Hello world")),
                              WhatsAppMessageLog::fromJson(templated),
                              WhatsAppMessageLog::fromJson(media)});
        c.searchText.set(search);
        QCOMPARE(texts(c.filteredMessages()), found);
    }

    // A message shows only with something to show: white space of any kind is nothing.
    void whatShows_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("shown");
        QTest::newRow("text") << QByteArray(R"({"message":" Hello "})") << true;
        QTest::newRow("blanks, tab and line break")
            << QByteArray(R"({"message":"  \t\n "})") << false;
        QTest::newRow("no-break and ideographic spaces")
            << QByteArray(R"({"message":"\u00a0\u3000"})") << false;
        QTest::newRow("a letter after blanks") << QByteArray(R"({"message":"   x"})") << true;
        QTest::newRow("empty text") << QByteArray(R"({"message":""})") << false;
        QTest::newRow("template text") << QByteArray(R"({"template_message":"<p>Hi</p>"})") << true;
        // Two blank texts don't add up to something to show.
        QTest::newRow("blank template")
            << QByteArray(R"({"template_message":"  ","message":" "})") << false;
        // A thumbnail is enough without an address; the next row has a file name and neither of
        // the two, and stays hidden.
        QTest::newRow("thumbnail only")
            << QByteArray(R"({"media_values":{"type":"image","thumbnail":"AAAA"}})") << true;
        QTest::newRow("media without address or thumbnail")
            << QByteArray(R"({"media_values":{"type":"document","file_name":"a.pdf"}})") << false;
        // The message is an object here and holds no text at all: a single quick reply button is
        // enough to make the record show.
        QTest::newRow("a quick reply only")
            << QByteArray(R"({"message":{"templateMessage":{"hydratedTemplate":{"hydratedButtons":)"
                          R"([{"quickReplyButton":{"displayText":"Yes","id":"1"}}]}}}})")
            << true;
        // An id alone gives nothing to show, so such a record stays out of the conversation.
        QTest::newRow("nothing") << QByteArray(R"({"_id":4})") << false;
    }
    void whatShows() {
        QFETCH(QByteArray, record);
        QFETCH(bool, shown);
        QCOMPARE(WhatsAppChatDetailController::isShown(
                     WhatsAppMessageLog::fromJson(platform::json::parseJsonObject(record))),
                 shown);
    }

    void pickedFileKind_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        // The ending is compared without regard to case.
        QTest::newRow("PDF upper case") << "/home/me/REPORT.PDF"
                                        << "document";
        QTest::newRow("MOV upper case") << "/home/me/CLIP.MOV"
                                        << "video";
        QTest::newRow("jpeg") << "car.jpeg"
                              << "image";
        QTest::newRow("webp") << "car.webp"
                              << "image";
        QTest::newRow("m4a") << "note.m4a"
                             << "audio";
        // A name without an ending still needs a kind, and falls back to "document".
        QTest::newRow("no dot") << "/home/me/README"
                                << "document";
    }
    void pickedFileKind() {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        // The kind comes from the path's text alone; the test makes none of these files.
        QCOMPARE(WhatsAppChatDetailController::mediaTypeFor(path), kind);
    }

    void noUidAsksNothing() {
        // With no uid there is nothing to load, so started() returns without a request and the
        // loading flag must be down.
        const auto c = started(nullptr);
        QVERIFY(!c->isLoading.get());
        QVERIFY(env->requestsTo(WhatsAppChatDetailController::kListEndpoint).isEmpty());
        // The text is there, so the missing uid is the only thing that can hold this send back.
        c->messageInput.set(QStringLiteral("Hi"));
        testsupport::runTask(c->sendCurrentMessage());
        QVERIFY(env->requestsTo(WhatsAppChatDetailController::kSendEndpoint).isEmpty());
        c->close();
    }

    // What a send puts on the wire and what the composer holds afterwards.
    void send_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fileName"); // empty: no file
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sent"); // a request went out
        QTest::addColumn<bool>("kept"); // text and file stay
        QTest::addColumn<QString>("toast");
        // The answer carries a message, yet the rows that use it expect no toast: a send that went
        // through says nothing.
        const QByteArray ok = R"({"status":1,"message":"Message sent"})";
        QTest::newRow("text") << "  Hi there "
                              << ""
                              << "" << ok << 200 << true << false << "";
        // Nothing goes out and the blanks stay as typed: the composer is cleared by a send that
        // was accepted, not by pressing Enter.
        QTest::newRow("blank text, no file: nothing") << "   "
                                                      << ""
                                                      << "" << ok << 200 << false << true << "";
        // With a file chosen, blank text doesn't stop the send; it only goes without a caption.
        QTest::newRow("file with blank caption") << "  "
                                                 << "car.png"
                                                 << "image" << ok << 200 << true << false << "";
        // The kind is left empty, and the request must then name "document".
        QTest::newRow("file without kind: document") << "the bill"
                                                     << "bill.bin"
                                                     << "" << ok << 200 << true << false << "";
        QTest::newRow("success true")
            << "Hi"
            << ""
            << "" << QByteArray(R"({"success":true})") << 200 << true << false << "";
        // HTTP 200 with a status of 0 is a refusal. The gateway's own message becomes the toast,
        // and both text and file stay so that the user can try again.
        QTest::newRow("refused") << "Hi"
                                 << "bill.pdf"
                                 << "document" << QByteArray(R"({"status":0,"message":"x"})") << 200
                                 << true << true << "x";
        // There is no message to take from this body, so the controller shows its own text.
        QTest::newRow("500") << "Hi"
                             << ""
                             << "" << QByteArray("<html>oops</html>") << 500 << true << true
                             << WhatsAppChatDetailController::kSendFailed;
    }
    void send() {
        QFETCH(QString, typed);
        QFETCH(QString, fileName);
        QFETCH(QString, kind);
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(bool, sent);
        QFETCH(bool, kept);
        QFETCH(QString, toast);
        logouttest::AppWindow app;
        // The folder is removed along with its contents when this object goes, so it has to
        // outlive the send that reads the file.
        QTemporaryDir folder;
        QString file;
        if (!fileName.isEmpty()) {
            file = folder.filePath(fileName);
            // Local to this block on purpose: its destructor flushes and closes the file, so the
            // content is on disk before the controller opens it.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("content");
        }
        // The conversation is empty, and the same answer serves both the first load and the one
        // after a successful send.
        env->answer(WhatsAppChatDetailController::kListEndpoint, R"({"messages":[]})");
        env->server.setAnswer(QStringLiteral("/api/") + WhatsAppChatDetailController::kSendEndpoint,
                              testsupport::FakeAnswer::raw(answer, "application/json", status));
        const auto c = started();
        c->messageInput.set(typed);
        // In rows without a file this sets an empty path, which must count as no file.
        c->setSelectedMedia(file, kind);
        testsupport::runTask(c->sendCurrentMessage());
        const auto requests = env->requestsTo(WhatsAppChatDetailController::kSendEndpoint);
        QCOMPARE(requests.size(), sent ? 1 : 0);
        // Compared with the text as typed, blanks included: the trimming is for the request and
        // must not show in the composer.
        QCOMPARE(c->messageInput.get(), kept ? typed : QString());
        QCOMPARE(c->selectedFile.get(), kept ? file : QString());
        // Has to be down after a failure as well. A flag left up would block every later send, as
        // oneSendAtATime() shows what it does while it is up.
        QVERIFY(!c->isSending.get());
        QCOMPARE(app.toastText(), toast);
        if (sent) {
            const testsupport::RecordedRequest& request = requests.first();
            // A text alone goes out as JSON under "message_body"; with a file the request is
            // multipart and the text moves to "caption".
            if (file.isEmpty()) {
                QCOMPARE(QString::fromStdString(
                             std::string(request.json().at("message_body").as_string())),
                         typed.trimmed());
                QCOMPARE(QString::fromStdString(
                             std::string(request.json().at("contact_uid").as_string())),
                         QStringLiteral("c-1"));
            } else {
                QVERIFY(request.isMultipart());
                QCOMPARE(request.field(QStringLiteral("contact_uid")), QStringLiteral("c-1"));
                QCOMPARE(request.field(QStringLiteral("media_type")),
                         kind.isEmpty() ? QStringLiteral("document") : kind);
                // Blank text leaves the part out altogether, so it isn't enough for the caption to
                // be empty.
                QCOMPARE(request.part(QStringLiteral("caption")).has_value(),
                         !typed.trimmed().isEmpty());
                QVERIFY(request.part(QStringLiteral("media_file")).has_value());
                QCOMPARE(request.part(QStringLiteral("media_file"))->data, QByteArray("content"));
            }
            // A send that went through loads the conversation again.
            QCOMPARE(env->requestsTo(WhatsAppChatDetailController::kListEndpoint).size(),
                     kept ? 1 : 2);
        }
        c->close();
    }

    // Enter pressed again while a send runs sends nothing more.
    void oneSendAtATime() {
        const QString sendPath =
            QStringLiteral("/api/") + WhatsAppChatDetailController::kSendEndpoint;
        env->answer(WhatsAppChatDetailController::kListEndpoint, R"({"messages":[]})");
        // The answer is held back on the server, which keeps the first send running for as long as
        // the test needs.
        env->server.setAnswer(sendPath,
                              testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        const auto c = started();
        c->messageInput.set(QStringLiteral("Hi"));
        // Not waited for: its answer comes only after the release further down, so waiting here
        // would never end.
        platform::async::fireAndForget(c->sendCurrentMessage(), c.get());
        // Only once the server holds the first request is it certain that the second call falls
        // inside the first send.
        QVERIFY(env->server.waitForHeld(sendPath, 1));
        // This one can be waited for, because a call made during a send returns without asking the
        // server.
        testsupport::runTask(c->sendCurrentMessage());
        QVERIFY(env->server.releaseHeld(sendPath));
        QTRY_VERIFY_WITH_TIMEOUT(!c->isSending.get(), 5000);
        // Comes before the count, so that a second request still on its way would be seen in it.
        QVERIFY(env->server.roundTrip());
        QCOMPARE(env->requestsTo(WhatsAppChatDetailController::kSendEndpoint).size(), 1);
        c->close();
    }

    // Only the newest load lands: the first load's answer, coming after the reload's, changes
    // nothing.
    void newestLoadWins() {
        const QString listPath =
            QStringLiteral("/api/") + WhatsAppChatDetailController::kListEndpoint;
        // Each answer holds one message with a telling word and is held back, so the test decides
        // which of the two lands first.
        const auto answerWith = [](const char* word) {
            boost::json::object answer;
            answer["messages"] = boost::json::array{message(1, word)};
            return testsupport::FakeAnswer::json(text(answer)).heldBack();
        };
        // The answers go out in the order the requests arrive: "old" to the first load, "new" to
        // the second.
        env->server.queueAnswers(listPath, {answerWith("old"), answerWith("new")});
        // Not made by started(), which waits for the loading to end; with the answer held back it
        // would run into its timeout.
        auto c = std::make_shared<WhatsAppChatDetailController>(route("c-1"));
        c->initialize();
        // The first request must have reached the server before the second load begins, or the two
        // could swap their answers.
        QVERIFY(env->server.waitForHeld(listPath, 1));
        platform::async::fireAndForget(c->fetchMessages(), c.get());
        QVERIFY(env->server.waitForHeld(listPath, 2));
        // Lets the second load finish first. The first load's answer is still held and is now out
        // of date.
        QVERIFY(env->server.releaseNewestHeld(listPath));
        QTRY_COMPARE_WITH_TIMEOUT(texts(c->messages.get()), QStringList{"new"}, 5000);
        QVERIFY(env->server.releaseHeld(listPath));
        // Gives the late answer time to arrive before the list is looked at again; without it the
        // check could pass merely by being early.
        QVERIFY(env->server.roundTrip());
        QCOMPARE(texts(c->messages.get()), QStringList{"new"});
        // The outdated load must leave the loading flag alone too, and not only the messages.
        QVERIFY(!c->isLoading.get());
        c->close();
    }
};

VELKORA_TEST(ChatDetailControllerTest)
#include "tst_chat_detail_controller.moc"
