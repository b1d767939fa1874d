// A raw-socket HTTP server on 127.0.0.1 that writes scripted bytes no honest server sends: an
// endless chunked body, a length that lies, a slow drip. It counts what it wrote, so a test
// can show that the client stopped reading (and closed) near its cap rather than at the end. It
// may run on a thread of its own (created there), so that it keeps sending while the test's
// window is busy; its counts may be read from any thread.
//
//     HostileHttpServer server(HostileHttpServer::Shape::EndlessChunks);
//     ... request server.url("/api/list") ...
//     QVERIFY(server.bytesWritten() < cap + 8 * 1024 * 1024);
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>

class QTcpServer;
class QTcpSocket;

namespace testsupport {

class HostileHttpServer final : public QObject {
    Q_OBJECT
public:
    enum class Shape {
        // Status 200 and a chunked body of `chunkBytes` pieces that never ends.
        EndlessChunks,
        // "Content-Length: announcedBytes", then only the body bytes the test drips.
        LyingLength,
        // A chunked body whose pieces go only when the test calls drip().
        Drip,
    };

    explicit HostileHttpServer(Shape shape, QObject* parent = nullptr);
    ~HostileHttpServer() override;

    [[nodiscard]] bool isListening() const { return port_ != 0; }
    // "http://127.0.0.1:PORT"
    [[nodiscard]] QString baseUrl() const;
    [[nodiscard]] QString url(const QString& path) const { return baseUrl() + path; }

    void setContentType(const QByteArray& type) { contentType_ = type; }
    void setChunkBytes(qint64 bytes) { chunkBytes_ = bytes; }
    void setAnnouncedBytes(qint64 bytes) { announcedBytes_ = bytes; }
    // The most it writes on one connection before it closes it itself (a bound on the test).
    void setWriteLimit(qint64 bytes) { writeLimit_ = bytes; }

    // Requests that come while held are answered only once release() is called.
    void hold() { holding_ = true; }
    void release();

    // One piece of `bytes` on every open connection (a chunk of a Drip body).
    void drip(const QByteArray& bytes);

    // Body and header bytes handed to the connections so far, in all.
    [[nodiscard]] qint64 bytesWritten() const { return written_; }
    // Requests whose headers came in.
    [[nodiscard]] int requestCount() const { return requests_; }
    // Connections that the client closed.
    [[nodiscard]] int closedByClient() const { return closedByClient_; }

private:
    struct Connection;
    void accept();
    void readRequest(Connection& connection);
    void answer(Connection& connection);
    void pump(Connection& connection);

    Shape shape_;
    QTcpServer* server_;
    quint16 port_ = 0;
    QByteArray contentType_ = "application/json";
    qint64 chunkBytes_ = 64 * 1024;
    qint64 announcedBytes_ = 0;
    qint64 writeLimit_ = 8LL * 1024 * 1024 * 1024;
    bool holding_ = false;
    // Read by a test on another thread while this server answers on its own.
    std::atomic<qint64> written_ = 0;
    std::atomic<int> requests_ = 0;
    int closedByClient_ = 0;
    QList<Connection*> connections_;
};

} // namespace testsupport
