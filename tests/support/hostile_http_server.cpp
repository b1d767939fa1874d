/*
 * Writes HTTP by hand on plain sockets, so that the bytes need not form a proper answer. accept()
 * gives a socket its Connection, readRequest() gathers input until a request is complete, and
 * answer() sends the head. From there pump() keeps an endless body flowing as the socket drains,
 * while the other shapes wait for drip(). `answering` guards both: it is set by a complete request
 * and cleared when the connection ends.
 */
#include "support/hostile_http_server.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace testsupport {

// Lives until the server's destructor, even after its socket has gone, because the socket
// callbacks hold a plain pointer to it.
struct HostileHttpServer::Connection {
    QPointer<QTcpSocket> socket;
    QByteArray request;
    bool answering = false;
    // Set before the server closes at its write limit, so that the disconnect is not counted as
    // the client's.
    bool closedHere = false;
    // Zero means that not even the head has gone out, which is how release() recognises a held
    // request.
    qint64 written = 0;
};

namespace {

// Kept queued in the socket at most: enough to keep the line busy, little enough to count.
constexpr qint64 kQueuedBytes = 256 * 1024;

} // namespace

HostileHttpServer::HostileHttpServer(Shape shape, QObject* parent)
    : QObject(parent)
    , shape_(shape)
    , server_(new QTcpServer(this)) {
    // On failure port_ stays 0, which isListening() reports.
    if (server_->listen(QHostAddress::LocalHost, 0))
        port_ = server_->serverPort();
    connect(server_, &QTcpServer::newConnection, this, &HostileHttpServer::accept);
}

HostileHttpServer::~HostileHttpServer() {
    for (Connection* connection : std::as_const(connections_)) {
        if (connection->socket) {
            // abort() emits disconnected; without this the handler would run during teardown and
            // could count the close as the client's.
            connection->socket->disconnect(this);
            connection->socket->abort();
        }
        delete connection;
    }
}

QString HostileHttpServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

void HostileHttpServer::drip(const QByteArray& bytes) {
    for (Connection* connection : std::as_const(connections_)) {
        if (!connection->answering || !connection->socket)
            continue;
        // Only Drip announced chunked framing among the two dripped shapes. Under LyingLength the
        // bytes go raw and count towards the announced length.
        const QByteArray chunk =
            shape_ == Shape::Drip ? QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n"
                                  : bytes;
        connection->socket->write(chunk);
        written_ += chunk.size();
    }
}

void HostileHttpServer::accept() {
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        // The kernel's own send buffer on loopback grows to megabytes: kept small, what this
        // server counts as written is what the client's side took, give or take the client's
        // receive buffer.
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, int(kQueuedBytes));
        auto* connection = new Connection{socket, {}, false, false, 0};
        connections_.append(connection);
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this,
                [this, connection] { readRequest(*connection); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, connection] { pump(*connection); });
        connect(socket, &QTcpSocket::disconnected, this, [this, connection] {
            if (connection->written > 0 && !connection->closedHere)
                ++closedByClient_;
            connection->answering = false;
            if (connection->socket)
                connection->socket->deleteLater();
        });
    }
}

void HostileHttpServer::readRequest(Connection& connection) {
    if (!connection.socket)
        return;
    connection.request += connection.socket->readAll();
    if (connection.answering)
        return; // the rest of an upload: read and dropped
    // A request may arrive in several reads; until the blank line is in, the bytes just
    // accumulate.
    const qsizetype end = connection.request.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // The whole request, its body included, before the answer starts.
    qint64 length = 0;
    for (const QByteArray& line : connection.request.left(end).split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.toLower().startsWith("content-length:"))
            length = trimmed.mid(15).trimmed().toLongLong();
    }
    // With the headers ending at 120 and a length of 30, 154 bytes are needed: 120, the 4 of the
    // blank line, and 30.
    if (connection.request.size() < end + 4 + length)
        return;
    ++requests_;
    connection.answering = true;
    connection.request.clear();
    if (holding_)
        return; // answered by release()
    answer(connection);
}

void HostileHttpServer::release() {
    holding_ = false;
    for (Connection* connection : std::as_const(connections_))
        if (connection->answering && connection->written == 0 && connection->socket)
            answer(*connection);
}

void HostileHttpServer::answer(Connection& connection) {
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: " + contentType_ + "\r\n";
    if (shape_ == Shape::LyingLength)
        head += "Content-Length: " + QByteArray::number(announcedBytes_) + "\r\n\r\n";
    else
        head += "Transfer-Encoding: chunked\r\n\r\n";
    connection.socket->write(head);
    written_ += head.size();
    connection.written += head.size();
    pump(connection);
}

void HostileHttpServer::pump(Connection& connection) {
    if (!connection.answering || !connection.socket || shape_ != Shape::EndlessChunks)
        return;
    // Refills up to kQueuedBytes and returns; bytesWritten calls back once the client has taken
    // some. From an empty queue the default 64 KiB pieces, 65545 bytes each with framing, stop
    // after four.
    while (connection.socket->bytesToWrite() < kQueuedBytes) {
        // Tested before a piece is added, so the total can pass the limit by up to one framed
        // piece.
        if (connection.written >= writeLimit_) {
            connection.answering = false;
            connection.closedHere = true;
            connection.socket->disconnectFromHost();
            return;
        }
        QByteArray piece(chunkBytes_, '7');
        piece = QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        connection.socket->write(piece);
        written_ += piece.size();
        connection.written += piece.size();
    }
}

} // namespace testsupport
