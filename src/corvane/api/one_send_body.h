// The body of a request, handed to the network manager so that it goes out once. Qt's HTTP
// client sends a request again by itself when the connection drops after sending (it takes
// the drop for a stale kept-alive connection); for a save that repeat may store the record a
// second time. Qt resends by rewinding the body; this body refuses to rewind past what it has
// handed out, so the client gives up with ContentReSendError instead, and the request path
// reports an unknown outcome.
//
// Every request with a body goes out this way, reads included: the service reads lists by POST
// as well, and nothing in a request tells a read from a write (a guess by the endpoint's name
// that took a write for a read could store a record twice). A read whose connection dropped
// fails once instead of being sent again unseen; a list then shows the failure with Retry. A
// GET has no body and is left to the client.
#pragma once

#include <QByteArray>
#include <QIODevice>

namespace corvane {

class OneSendBody final : public QIODevice {
    Q_OBJECT
public:
    // Opened for reading.
    explicit OneSendBody(QByteArray bytes, QObject* parent = nullptr);

    [[nodiscard]] bool isSequential() const override { return false; }
    [[nodiscard]] qint64 size() const override { return m_bytes.size(); }
    bool seek(qint64 pos) override;
    bool reset() override { return seek(0); }

    // Whether the network manager asked to send the body again (and was refused).
    [[nodiscard]] bool resendRefused() const { return m_resendRefused; }
    // The whole body, whatever has been sent of it (it goes with its reply, whose child it is).
    [[nodiscard]] const QByteArray& bytes() const { return m_bytes; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_at = 0;
    // The furthest byte handed out so far.
    qint64 m_handedOut = 0;
    bool m_resendRefused = false;
};

} // namespace corvane
