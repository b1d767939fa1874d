// One scripted answer of FakeApiServer: status, body, content type, extra headers, and when
// (after a delay, or never) it is sent.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace testsupport {

struct FakeAnswer final {
    int statusCode = 200;
    QByteArray body;
    // Sent as "Content-Type" unless empty.
    QByteArray contentType = "application/json";
    // Further header lines; "Content-Length" is always computed by the server.
    QList<QPair<QByteArray, QByteArray>> headers;
    // Milliseconds between the request's arrival and the answer; the server keeps serving
    // other connections meanwhile.
    int delayMs = 0;
    // The server keeps the connection open and never answers (a silent server).
    bool neverAnswer = false;
    // The answer waits until the test releases it (FakeApiServer::releaseHeld), so a test
    // orders answers itself instead of relying on delays.
    bool held = false;
    // The status and headers go at once, with a chunked body that never ends: the test sends
    // its pieces with FakeApiServer::sendChunk (a slow, endless download).
    bool streamed = false;
    // When it is sent: the connection is closed instead, with no answer at all (a connection
    // dropped after the request went out). Left alone, Qt's HTTP client sends the request
    // again by itself on a new connection; the app's request path must not let it.
    bool dropped = false;
    // When it is sent: the status, the headers and half of the body go, with the whole body's
    // length, and the connection is closed (an answer cut short).
    bool cutShort = false;

    // A JSON text (give it verbatim, so number forms such as 12 and 12.0 stay as written).
    [[nodiscard]] static FakeAnswer json(const QByteArray& jsonText, int statusCode = 200);
    // Any body with any content type (an empty type sends no "Content-Type").
    [[nodiscard]] static FakeAnswer raw(const QByteArray& body, const QByteArray& contentType,
                                        int statusCode = 200);
    // No answer at all: the request stays open until the client gives up.
    [[nodiscard]] static FakeAnswer silent();
    // An endless chunked body of this content type (see `streamed`).
    [[nodiscard]] static FakeAnswer stream(const QByteArray& contentType);

    [[nodiscard]] FakeAnswer delayedBy(int ms) const;
    // This answer, kept back until FakeApiServer::releaseHeld lets it go.
    [[nodiscard]] FakeAnswer heldBack() const;
    // This answer, with the connection dropped (or its body cut short) in its place.
    [[nodiscard]] FakeAnswer droppedInstead() const;
    [[nodiscard]] FakeAnswer cutShortInstead() const;
    [[nodiscard]] FakeAnswer withHeader(const QByteArray& name, const QByteArray& value) const;
};

} // namespace testsupport
