// Reads a reply's body as it comes, counted against a cap, into memory or into a file.
//
//     CappedRead body(reply, ApiHelper::maxAnswerBytes());
//     co_await ReplyEnd(reply);
//     body.finish();
//     if (body.tooLarge()) ... // "The answer is larger than 32 MB"
//
// Whatever the sender does (an endless body, a length that lies), the bytes held stay under the
// cap plus one read buffer: the reply's read buffer keeps the toolkit's network thread from
// reading ahead of the count, a length announced over the cap ends the reply at its headers, and
// the piece that takes the count over the cap ends it at once.
#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <utility>

class QIODevice;
class QNetworkReply;

namespace corvane {

class CappedRead final {
public:
    // What the toolkit's network thread may hold of a body before it is read here.
    static constexpr qint64 kReadBufferBytes = 256 * 1024;

    // With a `sink` the body goes there as it comes (a file being written); else it is kept.
    CappedRead(QNetworkReply* reply, qint64 cap, QIODevice* sink = nullptr);
    ~CappedRead();
    CappedRead(const CappedRead&) = delete;
    CappedRead& operator=(const CappedRead&) = delete;

    // Reads what is left once the reply has ended.
    void finish();

    // The reply was ended because its body is, or was announced as, larger than the cap.
    [[nodiscard]] bool tooLarge() const { return tooLarge_; }
    // The sink refused a write (a full disk); the reply was ended.
    [[nodiscard]] bool sinkFailed() const { return sinkFailed_; }
    [[nodiscard]] qint64 received() const { return received_; }
    // The body kept in memory (nothing when it went to a sink).
    [[nodiscard]] QByteArray takeBody() { return std::exchange(body_, {}); }

    // "32 MB" for a whole number of megabytes, else "1000 bytes".
    [[nodiscard]] static QString sizeText(qint64 bytes);

private:
    void checkAnnouncedLength();
    void drain();
    void stop();

    QPointer<QNetworkReply> reply_;
    qint64 cap_;
    QIODevice* sink_;
    QByteArray body_;
    qint64 received_ = 0;
    bool tooLarge_ = false;
    bool sinkFailed_ = false;
    QMetaObject::Connection connecting_;
    QMetaObject::Connection sent_;
    QMetaObject::Connection metaData_;
    QMetaObject::Connection readyRead_;
};

} // namespace corvane
