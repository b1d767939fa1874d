#include "corvane/api/capped_read.h"

#include <QIODevice>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace corvane {

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

} // namespace

CappedRead::CappedRead(QNetworkReply* reply, qint64 cap, QIODevice* sink)
    : reply_(reply)
    , cap_(cap)
    , sink_(sink) {
    if (!reply_)
        return;
    // The network thread learns the read buffer's size only once the request has been handed to
    // it: a reply that starts at once (a GET) is told here, but a request with a body (a POST,
    // an upload) starts on a later turn of the event loop, and a size set before that is lost.
    // The network thread would then read the answer without a bound until told again, and on a
    // busy window that is tens of megabytes or the whole answer. So it is told again as soon as
    // the request is on its way (the connection started, the request sent), before any answer
    // can come, and once more when the headers are in.
    reply_->setReadBufferSize(kReadBufferBytes);
    const auto tellAgain = [this] {
        if (reply_)
            reply_->setReadBufferSize(kReadBufferBytes);
    };
    connecting_ = QObject::connect(reply_.data(), &QNetworkReply::socketStartedConnecting,
                                   reply_.data(), tellAgain);
    sent_ = QObject::connect(reply_.data(), &QNetworkReply::requestSent, reply_.data(), tellAgain);
    metaData_ = QObject::connect(reply_.data(), &QNetworkReply::metaDataChanged, reply_.data(),
                                 [this, tellAgain] {
                                     tellAgain();
                                     checkAnnouncedLength();
                                 });
    readyRead_ =
        QObject::connect(reply_.data(), &QIODevice::readyRead, reply_.data(), [this] { drain(); });
    // Headers that came before the connections were made.
    checkAnnouncedLength();
}

CappedRead::~CappedRead() {
    // The connections read this object, which ends with the frame that holds it.
    QObject::disconnect(connecting_);
    QObject::disconnect(sent_);
    QObject::disconnect(metaData_);
    QObject::disconnect(readyRead_);
}

void CappedRead::finish() {
    drain();
}

QString CappedRead::sizeText(qint64 bytes) {
    if (bytes >= kMegabyte && bytes % kMegabyte == 0)
        return QStringLiteral("%1 MB").arg(bytes / kMegabyte);
    return QStringLiteral("%1 bytes").arg(bytes);
}

void CappedRead::checkAnnouncedLength() {
    if (!reply_ || tooLarge_)
        return;
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    bool known = false;
    const qint64 announced = length.toLongLong(&known);
    if (length.isValid() && known && announced > cap_) {
        tooLarge_ = true;
        stop();
    }
}

void CappedRead::drain() {
    if (!reply_ || tooLarge_ || sinkFailed_)
        return;
    while (reply_->bytesAvailable() > 0) {
        const qint64 room = cap_ - received_;
        // One byte past the cap is enough to know the body is over it.
        const QByteArray piece = reply_->read(std::min(reply_->bytesAvailable(), room + 1));
        if (piece.isEmpty())
            break;
        received_ += piece.size();
        if (received_ > cap_) {
            tooLarge_ = true;
            stop();
            return;
        }
        if (sink_) {
            if (sink_->write(piece) != piece.size()) {
                sinkFailed_ = true;
                stop();
                return;
            }
        } else {
            // A body that outgrows one read buffer gets its room at once (the announced length,
            // else the cap): grown step by step, each step would copy it, and for a moment hold
            // it twice. Room not yet written takes no memory.
            if (body_.size() + piece.size() > kReadBufferBytes && body_.capacity() <= cap_) {
                bool known = false;
                const qint64 announced =
                    reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
                body_.reserve(known && announced > 0 && announced <= cap_ ? announced : cap_ + 1);
            }
            body_.append(piece);
        }
    }
}

void CappedRead::stop() {
    body_.clear();
    if (reply_ && reply_->isRunning())
        reply_->abort();
}

} // namespace corvane
