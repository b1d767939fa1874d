/*
 * Answers HTTP requests on a loopback port with what a test scripted for their path, and keeps a
 * record of them. The listener passes a request to FakeApiServer::handleRequest, which records it,
 * announces it, picks an answer through answerFor, and then either writes it at once or parks it
 * in m_pending. A parked answer leaves when its timer or the test calls deliver, or when its
 * socket is destroyed. The waiting methods run a nested event loop, so requests are served on the
 * same thread while the test waits.
 */
#include "support/fake_api_server.h"

#include "support/multipart_form_data.h"

#include <QAbstractHttpServer>
#include <QEventLoop>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

namespace testsupport {

namespace {

// The path of roundTrip's own request.
const QString kRoundTripPath = QStringLiteral("/__round_trip__");

// Scripts are stored under the path as a request URL carries it, with a leading slash: "api/x" and
// "/api/x" both become "/api/x", and an empty path becomes "/".
QString normalizedPath(const QString& path) {
    return path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path;
}

QString methodName(QHttpServerRequest::Method method) {
    using Method = QHttpServerRequest::Method;
    switch (method) {
    case Method::Get:
        return QStringLiteral("GET");
    case Method::Put:
        return QStringLiteral("PUT");
    case Method::Delete:
        return QStringLiteral("DELETE");
    case Method::Post:
        return QStringLiteral("POST");
    case Method::Head:
        return QStringLiteral("HEAD");
    case Method::Options:
        return QStringLiteral("OPTIONS");
    case Method::Patch:
        return QStringLiteral("PATCH");
    case Method::Connect:
        return QStringLiteral("CONNECT");
    case Method::Trace:
        return QStringLiteral("TRACE");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

// A code without a text here still gives a well-formed status line: 418 goes out as "HTTP/1.1 418
// Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 422:
        return "Unprocessable Entity";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Parameters and letter case do not matter: "Application/Problem+JSON; charset=utf-8" is cut to
// "application/problem+json" and matches the suffix. An empty type splits into one empty part, so
// first() has something to return, and the result is false.
bool isJsonType(const QByteArray& contentType) {
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    return type == "application/json" || type.endsWith("+json");
}

// The raw body is kept whatever its type. The parsed forms are extras: a body that does not parse
// leaves them unset and the request is still recorded.
RecordedRequest record(const QHttpServerRequest& request) {
    RecordedRequest recorded;
    recorded.method = methodName(request.method());
    recorded.path = request.url().path();
    recorded.query = request.query();
    recorded.headers = request.headers();
    recorded.body = request.body();

    const QByteArray contentType = recorded.contentType();
    if (isJsonType(contentType)) {
        boost::system::error_code error;
        // This overload reports malformed JSON through `error` instead of throwing, so a bad body
        // cannot unwind through the server's request handling.
        boost::json::value value = boost::json::parse(
            std::string_view(recorded.body.constData(), size_t(recorded.body.size())), error);
        // The value is shared and const, so the copies of a record handed to tests and handlers
        // all point at one parsed tree.
        if (!error)
            recorded.jsonBody = std::make_shared<const boost::json::value>(std::move(value));
    } else if (recorded.isMultipart()) {
        if (auto parts = parseMultipartFormData(contentType, recorded.body))
            recorded.parts = std::move(*parts);
        else
            qWarning("FakeApiServer: malformed multipart body to %s", qPrintable(recorded.path));
    }
    return recorded;
}

void writeAnswer(QTcpSocket* socket, const FakeAnswer& answer, bool withBody) {
    // A delayed or released answer may come after the client has gone; there is then nobody to
    // write to.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (answer.dropped) {
        socket->disconnectFromHost();
        return;
    }
    // The status line and headers are written here rather than through the responder so that
    // any status code can be scripted, including ones the server library has no text for.
    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.statusCode) + ' ' +
                     reasonPhrase(answer.statusCode) + "\r\n";
    // An empty type leaves the header out altogether, so a test can see how the client treats an
    // untyped body.
    if (!answer.contentType.isEmpty())
        out += "Content-Type: " + answer.contentType + "\r\n";
    for (const auto& [name, value] : answer.headers) {
        // A scripted length is skipped in any letter case: it would contradict the one computed
        // below, or stand beside chunked encoding in a streamed answer.
        if (name.compare("content-length", Qt::CaseInsensitive) != 0)
            out += name + ": " + value + "\r\n";
    }
    // Only the head goes out here. With chunked encoding the client goes on waiting for pieces,
    // which sendChunk supplies.
    if (answer.streamed) {
        out += "Transfer-Encoding: chunked\r\n\r\n";
        socket->write(out);
        return;
    }
    // The length is that of the whole body even when less follows. A 10-byte body cut short
    // announces 10 and sends 5; a HEAD answer announces 10 and sends none.
    out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n";
    if (withBody)
        out += answer.cutShort ? answer.body.left(answer.body.size() / 2) : answer.body;
    socket->write(out);
    // disconnectFromHost closes only after the queued bytes are written, so the client does get
    // the head and the first half; abort() would discard them.
    if (answer.cutShort)
        socket->disconnectFromHost();
}

} // namespace

// The HTTP side: hands every complete request to the FakeApiServer, so that no path goes
// through the library's router or its missing-handler answer.
class FakeApiServer::Listener final : public QAbstractHttpServer {
public:
    explicit Listener(FakeApiServer* owner)
        : m_owner(owner) {}

protected:
    // Returning true tells the library that the request is taken, which keeps it from calling
    // missingHandler.
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        m_owner->handleRequest(request, makeResponder(request, socket));
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    // Not owned: the FakeApiServer holds this listener and destroys it in its own destructor.
    FakeApiServer* m_owner;
};

// An answer waiting for its delay to end, or forever. The responder is kept for as long as
// the exchange is open; the socket is watched because the client may close it first.
struct FakeApiServer::PendingAnswer {
    QHttpServerResponder responder;
    // Turns null by itself when the socket is deleted, which writeAnswer and sendChunk check for.
    QPointer<QTcpSocket> socket;
    FakeAnswer answer;
    bool withBody = true;
    // The path as recorded, with its leading slash; heldIds and sendChunk compare it with a
    // normalized one.
    QString path;
};

FakeApiServer::FakeApiServer(QObject* parent)
    : QObject(parent)
    , m_listener(std::make_unique<Listener>(this)) {
    // A loopback address of its own (any of 127.0.0.0/8 reaches this machine), not only a port
    // of its own: test programs run side by side, and the operating system hands a port that
    // one program's server has just closed to the next server of another. An app that still
    // sends to its closed server then reaches no one, rather than being recorded by another
    // test's server as a request of that test.
    auto* random = QRandomGenerator::global();
    const QHostAddress own(QStringLiteral("127.%1.%2.%3")
                               .arg(random->bounded(1, 255))
                               .arg(random->bounded(0, 256))
                               .arg(random->bounded(1, 255)));
    // Port 0 asks the operating system for a free port; a result of 0 means that listening failed.
    m_port = m_listener->listen(own, 0);
    m_host = own.toString();
    if (m_port == 0) {
        m_port = m_listener->listen(QHostAddress::LocalHost, 0);
        m_host = QStringLiteral("127.0.0.1");
    }
    if (m_port == 0)
        qWarning("FakeApiServer: could not listen on a loopback address");
}

FakeApiServer::~FakeApiServer() {
    // Responders first: they point at sockets that the listener owns.
    m_pending.clear();
    // Done here and not left to the members' own destruction: sockets that die with the listener
    // still run the handler that erases from m_pending, so the map must exist until then.
    m_listener.reset();
}

QString FakeApiServer::baseUrl() const {
    return QStringLiteral("http://%1:%2").arg(m_host).arg(m_port);
}

QUrl FakeApiServer::url(const QString& path) const {
    return QUrl(baseUrl() + normalizedPath(path));
}

void FakeApiServer::setAnswer(const QString& path, const FakeAnswer& answer) {
    Script& script = m_scripts[normalizedPath(path)];
    script.answer = answer;
    // Only the handler is replaced. Answers already queued stay and are still used first, here as
    // in setHandler.
    script.handler = nullptr;
}

void FakeApiServer::setHandler(const QString& path, Handler handler) {
    Script& script = m_scripts[normalizedPath(path)];
    script.answer.reset();
    script.handler = std::move(handler);
}

void FakeApiServer::queueAnswer(const QString& path, const FakeAnswer& answer) {
    m_scripts[normalizedPath(path)].queue.append(answer);
}

void FakeApiServer::queueAnswers(const QString& path, const QList<FakeAnswer>& answers) {
    m_scripts[normalizedPath(path)].queue.append(answers);
}

QList<RecordedRequest> FakeApiServer::requestsTo(const QString& path) const {
    const QString wanted = normalizedPath(path);
    QList<RecordedRequest> found;
    for (const auto& request : m_requests) {
        if (request.path == wanted)
            found.append(request);
    }
    return found;
}

RecordedRequest FakeApiServer::lastRequest() const {
    return m_requests.isEmpty() ? RecordedRequest{} : m_requests.constLast();
}

bool FakeApiServer::waitForRequests(int count, int timeoutMs) {
    return waitUntil([&] { return m_requests.size() >= count; }, timeoutMs);
}

bool FakeApiServer::waitForRequestsTo(const QString& path, int count, int timeoutMs) {
    return waitUntil([&] { return requestsTo(path).size() >= count; }, timeoutMs);
}

// The base of all the waitForX methods. `done` is tested before the loop starts because the
// awaited request may already be in, and no further signal would then come to wake the loop.
bool FakeApiServer::waitUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done())
        return true;
    // Wake on each recorded request instead of polling: QTest::qWaitFor sleeps 10 ms between
    // rounds, which adds tens of milliseconds to every loopback exchange.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // quit() only marks the loop to end. The handleRequest call that emitted the signal runs to
    // its end first, so an immediate answer is already handed to its socket when the wait returns.
    const auto check = [&] {
        if (done())
            loop.quit();
    };
    // With the loop as context, these connections end with it; the lambda refers to locals of this
    // call and must not run later.
    connect(this, &FakeApiServer::requestReceived, &loop, check);
    connect(this, &FakeApiServer::heldChanged, &loop, check);
    timeout.start(timeoutMs);
    loop.exec();
    // Asked again rather than remembered, so a condition met just as the time runs out still
    // counts.
    return done();
}

// Ids grow with arrival and the map is sorted by id, so the list runs from oldest to newest; the
// release methods take its first or last entry. An empty path stands for all paths, and is tested
// before normalizing would turn it into "/".
QList<quint64> FakeApiServer::heldIds(const QString& path) const {
    const QString wanted = path.isEmpty() ? QString() : normalizedPath(path);
    QList<quint64> ids;
    for (const auto& [id, pending] : m_pending) {
        if (pending->answer.held && (wanted.isEmpty() || pending->path == wanted))
            ids.append(id);
    }
    return ids;
}

int FakeApiServer::heldCount() const {
    return int(heldIds(QString()).size());
}

int FakeApiServer::heldCount(const QString& path) const {
    return int(heldIds(path).size());
}

bool FakeApiServer::waitForHeld(int count, int timeoutMs) {
    return waitUntil([&] { return heldCount() >= count; }, timeoutMs);
}

bool FakeApiServer::waitForHeld(const QString& path, int count, int timeoutMs) {
    return waitUntil([&] { return heldCount(path) >= count; }, timeoutMs);
}

bool FakeApiServer::releaseHeld() {
    const QList<quint64> ids = heldIds(QString());
    if (ids.isEmpty())
        return false;
    deliver(ids.constFirst());
    return true;
}

bool FakeApiServer::releaseHeld(const QString& path) {
    const QList<quint64> ids = heldIds(path);
    if (ids.isEmpty())
        return false;
    deliver(ids.constFirst());
    return true;
}

bool FakeApiServer::releaseNewestHeld(const QString& path) {
    const QList<quint64> ids = heldIds(path);
    if (ids.isEmpty())
        return false;
    deliver(ids.constLast());
    return true;
}

bool FakeApiServer::roundTrip(int timeoutMs) {
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(url(kRoundTripPath)));
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec();
    // A timeout leaves the reply unfinished, which gives false, as does a connection error.
    const bool answered = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    // Ends a request that timed out; a finished reply is not affected.
    reply->abort();
    reply->deleteLater();
    return answered;
}

int FakeApiServer::sendChunk(const QString& path, const QByteArray& bytes) {
    const QString wanted = normalizedPath(path);
    int sent = 0;
    for (const auto& [id, pending] : m_pending) {
        if (!pending->answer.streamed || pending->path != wanted || !pending->socket)
            continue;
        // The chunk size is written in hexadecimal: 26 bytes go out after "1a". Empty `bytes`
        // produce "0" and two line ends, which in HTTP is the last chunk and completes the body.
        pending->socket->write(QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n");
        ++sent;
    }
    return sent;
}

void FakeApiServer::reset() {
    m_scripts.clear();
    m_requests.clear();
}

void FakeApiServer::handleRequest(const QHttpServerRequest& request,
                                  QHttpServerResponder&& responder) {
    // Handled ahead of the recording, so roundTrip neither adds to the request counts nor wakes a
    // waiting test.
    if (request.url().path() == kRoundTripPath) {
        writeAnswer(responder.socket(), FakeAnswer::json("{}"), true);
        return;
    }
    m_requests.append(record(request));
    // The handler may script more answers; work on a copy of the record.
    const RecordedRequest recorded = m_requests.constLast();
    // Emitted before answerFor, so a directly connected slot can still script the answer to this
    // very request.
    emit requestReceived(recorded.path);
    const FakeAnswer answer = answerFor(recorded);

    // A HEAD answer carries the headers of the answer but never its body.
    const bool withBody = recorded.method != QLatin1String("HEAD");
    if (!answer.neverAnswer && !answer.held && !answer.streamed && answer.delayMs <= 0) {
        writeAnswer(responder.socket(), answer, withBody);
        return;
    }

    // The callbacks below capture the id, not the entry: one that comes after the entry has gone
    // finds nothing and does nothing.
    const quint64 id = m_nextPendingId++;
    // Read before the responder is moved into the entry.
    QTcpSocket* socket = responder.socket();
    m_pending.emplace(id, std::unique_ptr<PendingAnswer>(new PendingAnswer{
                              std::move(responder), socket, answer, withBody, recorded.path}));
    // A closed connection ends the exchange; its request object goes with the socket.
    connect(socket, &QObject::destroyed, this, [this, id] { m_pending.erase(id); });
    if (answer.held) {
        emit heldChanged();
        return;
    }
    // The entry stays in m_pending after the head is written, because sendChunk looks there for
    // open streams. A delay is not applied to a streamed answer.
    if (answer.streamed) {
        writeAnswer(socket, answer, withBody);
        return;
    }
    // A silent answer gets no timer: its entry just keeps the exchange open until the socket is
    // destroyed.
    if (!answer.neverAnswer)
        QTimer::singleShot(answer.delayMs, this, [this, id] { deliver(id); });
}

// Queued answers come before the handler or standing answer. With 401 and 200 queued and a
// standing 500, four calls get 401, 200, 500 and 500.
FakeAnswer FakeApiServer::answerFor(const RecordedRequest& request) {
    const auto it = m_scripts.find(request.path);
    if (it != m_scripts.end()) {
        Script& script = it.value();
        if (!script.queue.isEmpty())
            return script.queue.takeFirst();
        if (script.handler) {
            // Copy the handler: it may replace itself on this path while it runs.
            const Handler handler = script.handler;
            // `it` and `script` are not used after this call: the handler may script new paths,
            // and a growing hash moves its entries.
            return handler(request);
        }
        if (script.answer)
            return *script.answer;
    }
    // Names the request in the body, so an unscripted call is easy to recognise in a failing test:
    // "No answer scripted for GET /api/x".
    const QJsonObject body{
        {QStringLiteral("status"), 0},
        {QStringLiteral("message"),
         QStringLiteral("No answer scripted for %1 %2").arg(request.method, request.path)}};
    return FakeAnswer::json(QJsonDocument(body).toJson(QJsonDocument::Compact), 404);
}

void FakeApiServer::deliver(quint64 id) {
    const auto it = m_pending.find(id);
    // The client may have closed the connection before the delay ended.
    if (it == m_pending.end())
        return;
    // Taken out of the map before writing, so the answer cannot be delivered twice; the responder
    // lives until this function returns.
    const std::unique_ptr<PendingAnswer> pending = std::move(it->second);
    m_pending.erase(it);
    writeAnswer(pending->socket, pending->answer, pending->withBody);
}

} // namespace testsupport
