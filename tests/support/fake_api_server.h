// A real HTTP server on a loopback address of its own (127.x.y.z, a free port) that stands in
// for the service API in tests.
// Each test scripts the answers per path and reads back every request it received.
//
//     FakeApiServer server;
//     server.setAnswer("/api/verifyphone", FakeAnswer::json(R"({"status":1})"));
//     AppConfig::ScopedOverride api(server.baseUrl());
//     ... run the flow ...
//     QVERIFY(server.waitForRequestsTo("/api/verifyphone", 1));
//     QCOMPARE(server.lastRequest().header("authorization"), "Bearer t");
//
// Scripting per path: queued answers are used first, one per call, in order; then the
// path's standing answer or handler; a path with neither gets 404 with a JSON body.
#pragma once

#include "support/fake_answer.h"
#include "support/recorded_request.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QHttpServerRequest;
class QHttpServerResponder;
class QTcpSocket;

namespace testsupport {

class FakeApiServer final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<FakeAnswer(const RecordedRequest&)>;

    // Starts listening at once; check isListening().
    explicit FakeApiServer(QObject* parent = nullptr);
    ~FakeApiServer() override;

    [[nodiscard]] bool isListening() const { return m_port != 0; }
    [[nodiscard]] quint16 port() const { return m_port; }
    // "http://127.X.Y.Z:PORT", no trailing slash.
    [[nodiscard]] QString baseUrl() const;
    // baseUrl() followed by the path ("/api/x" or "api/x").
    [[nodiscard]] QUrl url(const QString& path) const;

    // Paths are URL paths without the query, such as "/api/verifyphone" (the leading slash
    // may be left out). A standing answer and a handler replace each other.
    void setAnswer(const QString& path, const FakeAnswer& answer);
    void setHandler(const QString& path, Handler handler);
    void queueAnswer(const QString& path, const FakeAnswer& answer);
    void queueAnswers(const QString& path, const QList<FakeAnswer>& answers);

    // Every request received, oldest first.
    [[nodiscard]] QList<RecordedRequest> requests() const { return m_requests; }
    [[nodiscard]] QList<RecordedRequest> requestsTo(const QString& path) const;
    // The newest request; an empty one (no method) when none came.
    [[nodiscard]] RecordedRequest lastRequest() const;

    // Run the event loop until at least `count` requests (in all, or to `path`) have come in;
    // false when the time ran out first.
    bool waitForRequests(int count, int timeoutMs = 5000);
    bool waitForRequestsTo(const QString& path, int count, int timeoutMs = 5000);

    // Held answers (FakeAnswer::heldBack) still waiting, in all or on one path.
    [[nodiscard]] int heldCount() const;
    [[nodiscard]] int heldCount(const QString& path) const;
    // Run the event loop until `count` held answers wait (in all, or on `path`).
    bool waitForHeld(int count, int timeoutMs = 5000);
    bool waitForHeld(const QString& path, int count, int timeoutMs = 5000);
    // Sends the oldest held answer (of one path, or of any path); false when none waits.
    bool releaseHeld();
    bool releaseHeld(const QString& path);
    // Sends the newest held answer of a path first: an older request answered last.
    bool releaseNewestHeld(const QString& path);

    // Sends a request of its own to this server and runs the event loop until its answer has
    // come back (the request is neither recorded nor scripted). A test that checks that
    // nothing was sent waits for this instead of sleeping: what the app sent before is in.
    bool roundTrip(int timeoutMs = 5000);

    // Sends one chunk to every open streamed answer (FakeAnswer::stream) of a path; the number
    // of answers that got it.
    int sendChunk(const QString& path, const QByteArray& bytes);

    // Forget every script and every recorded request. Answers already on their way (delayed
    // or silent) stay as they are.
    void reset();

signals:
    // A request has been recorded (before it is answered).
    void requestReceived(const QString& path);
    // A held answer has started waiting.
    void heldChanged();

private:
    class Listener;
    friend class Listener;
    struct Script {
        std::optional<FakeAnswer> answer;
        Handler handler;
        QList<FakeAnswer> queue;
    };
    struct PendingAnswer;

    void handleRequest(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    [[nodiscard]] FakeAnswer answerFor(const RecordedRequest& request);
    void deliver(quint64 id);
    [[nodiscard]] QList<quint64> heldIds(const QString& path) const;
    bool waitUntil(const std::function<bool()>& done, int timeoutMs);

    std::unique_ptr<Listener> m_listener;
    QString m_host;
    quint16 m_port = 0;
    QHash<QString, Script> m_scripts;
    QList<RecordedRequest> m_requests;
    std::map<quint64, std::unique_ptr<PendingAnswer>> m_pending;
    quint64 m_nextPendingId = 1;
};

} // namespace testsupport
