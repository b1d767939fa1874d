/*
 * Drives a FakeApiServer with real HTTP requests and checks both ends of the exchange: what the
 * client receives and what the server recorded. Qt Test calls init() and cleanup() around every
 * test function, so scripts, queues and recorded requests never carry over from one test to the
 * next. A typical test scripts an answer for a path, sends with post(), runs the event loop in
 * finishes(), then compares status, body and lastRequest(). Where the order of events matters, the
 * test waits until the server has seen a request before it takes the next step.
 */
#include "support/fake_api_server.h"
#include "support/refused_port.h"
#include "support/test_registry.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <boost/json.hpp>

using testsupport::FakeAnswer;
using testsupport::FakeApiServer;
using testsupport::RecordedRequest;

// Lets FakeAnswer travel in a QVariant, which addColumn() and QFETCH need for the "answer" column
// below. The macro specialises a Qt template, so it stands outside any namespace and uses the
// qualified name.
Q_DECLARE_METATYPE(testsupport::FakeAnswer)

namespace {

// Runs the event loop until the reply is finished; false when the time ran out first.
bool finishes(QNetworkReply* reply, int timeoutMs = 5000) {
    // A finished reply does not emit finished() again, so entering the loop for one would wait out
    // the whole timeout.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The loop is the timer's context object: when the reply finishes first, the loop is
        // destroyed at the end of this block and the pending timeout goes with it.
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The signal and the timer both quit the loop in the same way, so only the reply's own state
    // tells which came first.
    return reply->isFinished();
}

// Gives 0 when no HTTP response came, because the missing attribute is an invalid QVariant.
int statusOf(QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

class FakeApiServerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeApiServer> m_server;
    // Declared after the server, so it is also destroyed before it if cleanup() has not run.
    std::unique_ptr<QNetworkAccessManager> m_nam;

    // The returned reply is a child of m_nam. A check that fails returns from the test before its
    // deleteLater(), and the reply then goes when cleanup() resets the manager.
    QNetworkReply* post(const QString& path, const QByteArray& body,
                        const QByteArray& contentType = "application/json") {
        QNetworkRequest request(m_server->url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        return m_nam->post(request, body);
    }
    QNetworkReply* get(const QString& path) {
        return m_nam->get(QNetworkRequest(m_server->url(path)));
    }

private slots:
    void init() {
        m_server = std::make_unique<FakeApiServer>();
        // A failed check here makes Qt Test skip the test function that init() prepares.
        QVERIFY(m_server->isListening());
        m_nam = std::make_unique<QNetworkAccessManager>();
        // Keeps a proxy set for the application or the system from standing between the client and
        // the loopback server.
        m_nam->setProxy(QNetworkProxy::NoProxy);
    }
    void cleanup() {
        // The client goes first, taking its unfinished replies with it while the server they talk
        // to still exists.
        m_nam.reset();
        m_server.reset();
    }

    void baseUrlIsLoopbackWithThePort() {
        const QUrl base(m_server->baseUrl());
        QCOMPARE(base.scheme(), QStringLiteral("http"));
        QVERIFY2(QHostAddress(base.host()).isLoopback(), qPrintable(base.host()));
        QCOMPARE(base.port(), int(m_server->port()));
        // The empty path means that baseUrl() has no trailing slash. The next check relies on it:
        // url("api/x") has to supply the slash that the test adds by hand.
        QCOMPARE(base.path(), QString());
        QCOMPARE(m_server->url("api/x"), QUrl(m_server->baseUrl() + "/api/x"));
        // Before the first request lastRequest() gives an empty record, so a test can read it
        // without checking requests() first.
        QCOMPARE(m_server->lastRequest().method, QString());
        QVERIFY(m_server->requests().isEmpty());
    }

    void jsonPostIsRecordedWithHeadersAndBody() {
        m_server->setAnswer("/api/verifyphone", FakeAnswer::json(R"({"status":1})"));
        // The answer is scripted for the bare path, and an unscripted path would give a 404 and
        // with it a reply error. NoError below therefore also shows that the query takes no part
        // in choosing the answer.
        QNetworkRequest request(m_server->url("/api/verifyphone?lang=en&page=2"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("Authorization", "Bearer abc");
        request.setRawHeader("x-device", "linux");
        const QByteArray body = R"({"phone":"9876543210","code":12,"amount":12.0,"name":"टेस्ट"})";
        // Created before the post, since a spy records only what is emitted during its lifetime.
        QSignalSpy received(m_server.get(), &FakeApiServer::requestReceived);
        QNetworkReply* reply = m_nam->post(request, body);
        QVERIFY(finishes(reply));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(received.size(), 1);
        // The signal carries the path without "?lang=en&page=2"; the query is kept apart in the
        // record.
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("/api/verifyphone"));

        QCOMPARE(m_server->requests().size(), 1);
        const RecordedRequest recorded = m_server->lastRequest();
        QCOMPARE(recorded.method, QStringLiteral("POST"));
        QCOMPARE(recorded.path, QStringLiteral("/api/verifyphone"));
        QCOMPARE(recorded.query.queryItemValue("lang"), QStringLiteral("en"));
        QCOMPARE(recorded.query.queryItemValue("page"), QStringLiteral("2"));
        // Names are matched without regard to case: the header was sent as "Authorization" and is
        // found in lower and upper case alike.
        QCOMPARE(recorded.header("authorization"), QByteArray("Bearer abc"));
        QCOMPARE(recorded.header("AUTHORIZATION"), QByteArray("Bearer abc"));
        QCOMPARE(recorded.header("X-Device"), QByteArray("linux"));
        QVERIFY(recorded.hasHeader("content-type"));
        QVERIFY(!recorded.hasHeader("x-version"));
        // An absent header reads as an empty value, so hasHeader() is the way to tell it from one
        // sent empty.
        QCOMPARE(recorded.header("x-version"), QByteArray());
        // Compared byte for byte, which also covers the UTF-8 text in the name.
        QCOMPARE(recorded.body, body);

        QVERIFY(recorded.isJson());
        QVERIFY(!recorded.isMultipart());
        const boost::json::object& json = recorded.json().as_object();
        QCOMPARE(json.at("phone").as_string(), "9876543210");
        // Integers and decimals stay apart, as the app's own reader sees them.
        QVERIFY(json.at("code").is_int64());
        QVERIFY(json.at("amount").is_double());
        QCOMPARE(QString::fromUtf8(json.at("name").as_string().c_str()), QString::fromUtf8("टेस्ट"));
        reply->deleteLater();
    }

    // A body counts as JSON only if the content type says so and the text parses. The rows break
    // one condition at a time: "{\"a\":" is declared but cut short, while "{}" as text/plain is
    // valid but not declared. A top-level array such as [1,2] counts too.
    void bodyIsJsonOnlyWhenDeclaredAndValid_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("isJson");
        QTest::newRow("json") << QByteArray("application/json") << QByteArray("[1,2]") << true;
        QTest::newRow("json with charset")
            << QByteArray("application/json; charset=utf-8") << QByteArray("{}") << true;
        QTest::newRow("broken json")
            << QByteArray("application/json") << QByteArray("{\"a\":") << false;
        QTest::newRow("form") << QByteArray("application/x-www-form-urlencoded")
                              << QByteArray("a=1") << false;
        QTest::newRow("json text as plain text")
            << QByteArray("text/plain") << QByteArray("{}") << false;
    }
    void bodyIsJsonOnlyWhenDeclaredAndValid() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(bool, isJson);
        // Nothing is scripted for this path, so the client gets a 404; the request is recorded all
        // the same, and only the record matters here.
        QNetworkReply* reply = post("/api/x", body, contentType);
        QVERIFY(finishes(reply));
        QCOMPARE(m_server->lastRequest().isJson(), isJson);
        // The raw body is kept whatever isJson() says, so a test can still look at a broken one.
        QCOMPARE(m_server->lastRequest().body, body);
        // json() gives a null value for such a body instead of throwing.
        if (!isJson)
            QVERIFY(m_server->lastRequest().json().is_null());
        reply->deleteLater();
    }

    void scriptedAnswerIsReturned_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QByteArray>("expectedType");
        QTest::newRow("json 200") << FakeAnswer::json(R"({"status":1,"message":"ok"})")
                                  << QByteArray("application/json");
        QTest::newRow("json 500") << FakeAnswer::json(R"({"message":"boom"})", 500)
                                  << QByteArray("application/json");
        QTest::newRow("text 422") << FakeAnswer::raw("bad input", "text/plain", 422)
                                  << QByteArray("text/plain");
        QTest::newRow("html 502") << FakeAnswer::raw("<h1>gateway</h1>", "text/html", 502)
                                  << QByteArray("text/html");
        // 299 is not an assigned status code, so the server must be able to send a number that has
        // no standard reason phrase.
        QTest::newRow("status without a library text")
            << FakeAnswer::json("{}", 299) << QByteArray("application/json");
        // An empty content type leaves the client with no Content-Type value, not with a default
        // one; the next row checks the same with an empty body.
        QTest::newRow("no content type") << FakeAnswer::raw("plain", "", 200) << QByteArray();
        QTest::newRow("empty body") << FakeAnswer::raw("", "", 401) << QByteArray();
    }
    void scriptedAnswerIsReturned() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QByteArray, expectedType);
        // The extra header is added for all rows, so it is checked on success and error statuses
        // alike.
        m_server->setAnswer("/api/step1", answer.withHeader("X-Extra", "yes"));
        QNetworkReply* reply = post("/api/step1", "{}");
        QVERIFY(finishes(reply));
        QCOMPARE(statusOf(reply), answer.statusCode);
        // Qt reports 4xx and 5xx statuses as reply errors but still delivers their body. That is
        // why this test compares status and body and leaves error() alone.
        QCOMPARE(reply->readAll(), answer.body);
        QCOMPARE(reply->rawHeader("Content-Type"), expectedType);
        QCOMPARE(reply->rawHeader("X-Extra"), QByteArray("yes"));
        reply->deleteLater();
    }

    void queuedAnswersComeFirstThenTheStandingOne() {
        m_server->queueAnswers("/api/list", {FakeAnswer::json(R"({"page":1})"),
                                             FakeAnswer::json(R"({"page":2})", 500)});
        // Set after the queue was filled and without the leading slash: it neither drops the
        // queued answers nor counts as another path.
        m_server->setAnswer("api/list", FakeAnswer::json(R"({"page":"last"})"));
        // Two answers are queued and four requests are sent: the first gets page 1 with 200, the
        // second page 2 with 500, and the third and fourth both get the standing "last" answer,
        // which is not used up.
        const QList<std::pair<int, QByteArray>> expected{{200, R"({"page":1})"},
                                                         {500, R"({"page":2})"},
                                                         {200, R"({"page":"last"})"},
                                                         {200, R"({"page":"last"})"}};
        // Each reply is finished before the next request goes out, which fixes the order in which
        // the queue is drained.
        for (const auto& [status, body] : expected) {
            QNetworkReply* reply = post("/api/list", "{}");
            QVERIFY(finishes(reply));
            QCOMPARE(statusOf(reply), status);
            QCOMPARE(reply->readAll(), body);
            reply->deleteLater();
        }
        QCOMPARE(m_server->requestsTo("/api/list").size(), 4);
    }

    void drainedQueueWithoutStandingAnswerIsNotFound() {
        m_server->queueAnswer("/api/once", FakeAnswer::json(R"({"status":1})"));
        QNetworkReply* first = post("/api/once", "{}");
        QVERIFY(finishes(first));
        QCOMPARE(statusOf(first), 200);
        // The single queued answer went to the first request and is not repeated, so this one is
        // treated like a path that was never scripted.
        QNetworkReply* second = post("/api/once", "{}");
        QVERIFY(finishes(second));
        QCOMPARE(statusOf(second), 404);
        first->deleteLater();
        second->deleteLater();
    }

    void handlerAnswersFromTheRequest() {
        int calls = 0;
        m_server->setHandler("/api/echo", [&calls](const RecordedRequest& request) {
            ++calls;
            // Plain auto copies the string, so the text does not depend on how long the value from
            // json() lives.
            const auto phone = request.json().as_object().at("phone").as_string();
            // Body and status both come from the request: the phone is echoed back, and a missing
            // or empty Authorization header turns 200 into 401.
            return FakeAnswer::json(QByteArray("{\"you\":\"") + phone.c_str() + "\"}",
                                    request.header("authorization").isEmpty() ? 401 : 200);
        });
        QNetworkRequest withToken(m_server->url("/api/echo"));
        withToken.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        withToken.setRawHeader("Authorization", "Bearer t");
        QNetworkReply* authorised = m_nam->post(withToken, R"({"phone":"111"})");
        QVERIFY(finishes(authorised));
        QCOMPARE(statusOf(authorised), 200);
        QCOMPARE(authorised->readAll(), QByteArray(R"({"you":"111"})"));

        // post() sends no Authorization header, so the handler answers 401 but still echoes 222.
        QNetworkReply* anonymous = post("/api/echo", R"({"phone":"222"})");
        QVERIFY(finishes(anonymous));
        QCOMPARE(statusOf(anonymous), 401);
        QCOMPARE(anonymous->readAll(), QByteArray(R"({"you":"222"})"));
        QCOMPARE(calls, 2);

        // A standing answer replaces the handler.
        m_server->setAnswer("/api/echo", FakeAnswer::json("{}", 202));
        QNetworkReply* replaced = post("/api/echo", R"({"phone":"333"})");
        QVERIFY(finishes(replaced));
        QCOMPARE(statusOf(replaced), 202);
        // Still 2 after the third request: once replaced, the handler is not even called.
        QCOMPARE(calls, 2);
        authorised->deleteLater();
        anonymous->deleteLater();
        replaced->deleteLater();
    }

    void delayedAnswerArrivesLaterWithoutHoldingOthers() {
        constexpr int delayMs = 150;
        m_server->setAnswer("/api/slow", FakeAnswer::json(R"({"slow":1})").delayedBy(delayMs));
        m_server->setAnswer("/api/fast", FakeAnswer::json(R"({"fast":1})"));
        QElapsedTimer clock;
        // Started before the request is sent, so the time measured includes the server's whole
        // delay.
        clock.start();
        QNetworkReply* slow = post("/api/slow", "{}");
        // Makes sure the slow request reached the server first. Without this wait the fast one
        // might simply have arrived earlier, and the test would prove nothing about overtaking.
        QVERIFY(m_server->waitForRequestsTo("/api/slow", 1));
        QNetworkReply* fast = post("/api/fast", "{}");
        QVERIFY(finishes(fast));
        // The 150 ms have to be longer than the fast round trip for this to hold; keep that in
        // mind when changing delayMs.
        QVERIFY(!slow->isFinished());
        QCOMPARE(fast->readAll(), QByteArray(R"({"fast":1})"));

        QVERIFY(finishes(slow));
        // Only a lower bound is checked, since a busy machine can make the answer later but not
        // earlier.
        QVERIFY(clock.elapsed() >= delayMs);
        QCOMPARE(slow->error(), QNetworkReply::NoError);
        QCOMPARE(slow->readAll(), QByteArray(R"({"slow":1})"));
        slow->deleteLater();
        fast->deleteLater();
    }

    void silentServerNeverAnswersUntilTheClientAborts() {
        m_server->setAnswer("/api/silent", FakeAnswer::silent());
        m_server->setAnswer("/api/ping", FakeAnswer::json("{}"));
        QNetworkReply* silent = post("/api/silent", R"({"a":1})");
        // The abort below is meant to hit a request that the server already holds, not one still
        // on its way.
        QVERIFY(m_server->waitForRequestsTo("/api/silent", 1));
        // Other exchanges go on meanwhile; the silent one stays open.
        for (int i = 0; i < 3; ++i) {
            QNetworkReply* ping = post("/api/ping", "{}");
            QVERIFY(finishes(ping));
            QCOMPARE(statusOf(ping), 200);
            ping->deleteLater();
        }
        QVERIFY(!silent->isFinished());
        // Not even part of a body has come, so the answer is missing and not just incomplete.
        QCOMPARE(silent->bytesAvailable(), 0);

        // abort() finishes the reply at once, so the state can be checked without running the
        // event loop.
        silent->abort();
        QVERIFY(silent->isFinished());
        QCOMPARE(silent->error(), QNetworkReply::OperationCanceledError);
        silent->deleteLater();

        // The server stays usable after the client gave up.
        QNetworkReply* after = post("/api/ping", "{}");
        QVERIFY(finishes(after));
        QCOMPARE(statusOf(after), 200);
        after->deleteLater();
    }

    // Held answers go out only when the test says so, in the order it chooses: an older
    // request can be answered after a newer one without any timer.
    void heldAnswersWaitForTheTestAndGoInTheChosenOrder() {
        // The queue hands out page 1 and then page 2, and heldBack() parks each with its request.
        // The two bodies show below which request was answered.
        m_server->queueAnswers("/api/list", {FakeAnswer::json(R"({"page":1})").heldBack(),
                                             FakeAnswer::json(R"({"page":2})").heldBack()});
        QNetworkReply* older = post("/api/list", "{}");
        QNetworkReply* newer = post("/api/list", "{}");
        // Both answers must be parked before the first release, because "newest" means something
        // only once the two are there.
        QVERIFY(m_server->waitForHeld("/api/list", 2));
        QCOMPARE(m_server->heldCount(), 2);
        QVERIFY(!older->isFinished());

        // Releasing the newest lets the second request finish with page 2 while the first stays
        // open, the reverse of the order in which they were sent.
        QVERIFY(m_server->releaseNewestHeld("/api/list"));
        QVERIFY(finishes(newer));
        QCOMPARE(newer->readAll(), QByteArray(R"({"page":2})"));
        QVERIFY(!older->isFinished());

        QVERIFY(m_server->releaseHeld("/api/list"));
        QVERIFY(finishes(older));
        QCOMPARE(older->readAll(), QByteArray(R"({"page":1})"));
        QCOMPARE(m_server->heldCount(), 0);
        // Called without a path and with nothing left to release, it reports false.
        QVERIFY(!m_server->releaseHeld());
        older->deleteLater();
        newer->deleteLater();
    }

    void closedConnectionDropsADelayedAnswer() {
        m_server->setAnswer("/api/slow", FakeAnswer::json("{}").delayedBy(50));
        QNetworkReply* slow = post("/api/slow", "{}");
        // The delay starts counting only once the server has the request; aborting earlier could
        // leave no pending answer to drop.
        QVERIFY(m_server->waitForRequestsTo("/api/slow", 1));
        slow->abort(); // closes the connection before the answer is due
        // The answer falls due on a closed connection; the server goes on serving.
        m_server->setAnswer("/api/later", FakeAnswer::json("{}").delayedBy(100));
        // The dropped answer is due 50 ms after its request, this one 100 ms after a later
        // request. When this reply arrives, the moment for the dropped answer has passed, so a
        // server upset by it would show here.
        QNetworkReply* later = post("/api/later", "{}");
        QVERIFY(finishes(later));
        QCOMPARE(statusOf(later), 200);
        slow->deleteLater();
        later->deleteLater();
    }

    void multipartPartsAreParsed() {
        m_server->setAnswer("/api/upload", FakeAnswer::json(R"({"status":1})"));
        // FormDataType makes the manager send multipart/form-data with a boundary that
        // QHttpMultiPart generates.
        auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        // The name is put between quotes as it is, so names passed here must not contain quotes or
        // backslashes.
        const auto addField = [multipart](const QByteArray& name, const QByteArray& value) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           "form-data; name=\"" + name + "\"");
            part.setBody(value);
            multipart->append(part);
        };
        const auto addFile = [multipart](const QByteArray& name, const QByteArray& fileName,
                                         const QByteArray& type, const QByteArray& bytes) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           "form-data; name=\"" + name + "\"; filename=\"" + fileName + "\"");
            part.setHeader(QNetworkRequest::ContentTypeHeader, type);
            part.setBody(bytes);
            multipart->append(part);
        };
        // Binary data with line breaks and dashes that must not end the part early.
        QByteArray photo("\xFF\xD8\xFF\xE0\r\n--\r\n\r\n\x00\x01", 14);
        // The explicit length of 14 above keeps the zero byte: 4 bytes of prefix, 2 for a line
        // break, 2 dashes, 4 for two line breaks and 2 at the end. With this filler the file has
        // 4110 bytes.
        photo.append(QByteArray(4096, 'x'));
        // The "--boundary" line looks like a delimiter but follows a bare line feed and does not
        // carry the generated boundary, so it has to stay part of the file.
        const QByteArray pdf = "%PDF-1.4\n--boundary\n%%EOF";
        addField("job_id", "42");
        addField("note", QString::fromUtf8("नमस्ते; \"quoted\"").toUtf8());
        addField("empty", "");
        addFile("images[]", "front view.jpg", "image/jpeg", photo);
        // The semicolon sits inside the quoted file name and must not end the parameter.
        addFile("document", "bill;1.pdf", "application/pdf", pdf);

        // No content type is set here, because the manager writes it itself together with the
        // boundary the parser needs.
        QNetworkRequest request(m_server->url("/api/upload"));
        request.setRawHeader("Authorization", "Bearer t");
        QNetworkReply* reply = m_nam->post(request, multipart);
        // The parts are read while the upload runs, so they must live as long as the reply; as its
        // child they are deleted with it.
        multipart->setParent(reply);
        QVERIFY(finishes(reply));
        QCOMPARE(reply->error(), QNetworkReply::NoError);

        const RecordedRequest recorded = m_server->lastRequest();
        QVERIFY(recorded.isMultipart());
        QVERIFY(!recorded.isJson());
        QCOMPARE(recorded.header("authorization"), QByteArray("Bearer t"));
        QCOMPARE(recorded.parts.size(), 5);

        QCOMPARE(recorded.field("job_id"), QStringLiteral("42"));
        QCOMPARE(recorded.field("note"), QString::fromUtf8("नमस्ते; \"quoted\""));
        // An empty field is a part with empty data, whereas a missing one gives no value at all.
        QVERIFY(recorded.part("empty").has_value());
        QVERIFY(recorded.part("empty")->data.isEmpty());
        QVERIFY(!recorded.part("empty")->isFile());
        QVERIFY(!recorded.part("missing").has_value());

        const auto image = recorded.part("images[]");
        QVERIFY(image.has_value());
        QVERIFY(image->isFile());
        QCOMPARE(image->fileName, QStringLiteral("front view.jpg"));
        QCOMPARE(image->contentType, QStringLiteral("image/jpeg"));
        QCOMPARE(image->data, photo);
        QCOMPARE(recorded.field("images[]"), QString()); // a file is not a field

        const auto document = recorded.part("document");
        QVERIFY(document.has_value());
        QCOMPARE(document->fileName, QStringLiteral("bill;1.pdf"));
        QCOMPARE(document->contentType, QStringLiteral("application/pdf"));
        QCOMPARE(document->data, pdf);
        QCOMPARE(recorded.partsNamed("images[]").size(), 1);
        reply->deleteLater();
    }

    void unscriptedPathIsNotFoundWithJson() {
        m_server->setAnswer("/api/known", FakeAnswer::json("{}"));
        QNetworkReply* reply = get("/api/unknown?x=1");
        QVERIFY(finishes(reply));
        QCOMPARE(statusOf(reply), 404);
        QCOMPARE(reply->rawHeader("Content-Type"), QByteArray("application/json"));
        // The default answer is real JSON: parse() throws on anything else, and the checks below
        // need a status of 0 and a message that names the path.
        const boost::json::value body = boost::json::parse(reply->readAll().toStdString());
        QCOMPARE(body.at("status").as_int64(), 0);
        QVERIFY(body.at("message").as_string().find("/api/unknown") != boost::json::string::npos);
        QCOMPARE(m_server->lastRequest().method, QStringLiteral("GET"));
        // The query "?x=1" is left out of the recorded path, for a GET as for a POST.
        QCOMPARE(m_server->lastRequest().path, QStringLiteral("/api/unknown"));
        reply->deleteLater();
    }

    void resetForgetsScriptsAndRequests() {
        m_server->setAnswer("/api/a", FakeAnswer::json("{}"));
        // The path gets both a standing 200 and a queued 201. The first request uses up the 201,
        // so the standing answer is still there when reset() is called, and the 404 afterwards
        // shows that it was forgotten.
        m_server->queueAnswer("/api/a", FakeAnswer::json("{}", 201));
        QNetworkReply* before = post("/api/a", "{}");
        QVERIFY(finishes(before));
        QCOMPARE(statusOf(before), 201);
        m_server->reset();
        QVERIFY(m_server->requests().isEmpty());
        QNetworkReply* after = post("/api/a", "{}");
        QVERIFY(finishes(after));
        QCOMPARE(statusOf(after), 404);
        // Counts only the request made after the reset.
        QCOMPARE(m_server->requests().size(), 1);
        before->deleteLater();
        after->deleteLater();
    }

    void waitingForMoreRequestsThanCameTimesOut() {
        QNetworkReply* reply = post("/api/a", "{}");
        // The unscripted path is answered with 404, but its request counts towards the wait.
        QVERIFY(m_server->waitForRequests(1));
        QVERIFY(finishes(reply));
        // These two waits are expected to run out, so they get 50 ms each to keep the test short.
        QVERIFY(!m_server->waitForRequests(2, 50));
        // The wait goes by path: the request to /api/a does not count for /api/b.
        QVERIFY(!m_server->waitForRequestsTo("/api/b", 1, 50));
        reply->deleteLater();
    }

    void refusedPortRefuses() {
        const testsupport::RefusedPort refused;
        QVERIFY(refused.port() != 0);
        // On the same port the fake server would answer, and the request would not be refused.
        QVERIFY(refused.port() != m_server->port());
        QNetworkRequest request(QUrl(refused.baseUrl() + "/api/x"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // Sent through m_nam directly, because post() builds its URL from the fake server.
        QNetworkReply* reply = m_nam->post(request, "{}");
        QVERIFY(finishes(reply));
        // The failure is one of connecting, not an HTTP error status such as the 404 of an
        // unscripted path.
        QCOMPARE(reply->error(), QNetworkReply::ConnectionRefusedError);
        reply->deleteLater();
    }
};

// The .moc file included next holds the meta-object code for the Q_OBJECT class defined in this
// source file; moc needs that include for a class that has no header.
VELKORA_TEST(FakeApiServerTest)
#include "tst_fake_api_server.moc"
