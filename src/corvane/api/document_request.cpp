/*
 * Downloads a document or picture through one coroutine that sends a GET, waits for its end and
 * follows redirects itself. Both public entry points lead there and differ only in where the body
 * is kept and which cap applies. Each hop checks the address, builds its own headers and gets what
 * is left of a single deadline. A failure to get an answer is thrown as an exception, while an
 * HTTP error status is returned like any other answer. The limits are process-wide values that a
 * download reads once, at its start.
 */
#include "corvane/api/document_request.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/api_log_text.h"
#include "corvane/api/build_headers.h"
#include "corvane/api/capped_read.h"
#include "corvane/api/reply_end.h"
#include "corvane/core/session.h"
#include "platform/async/clock.h"
#include "platform/async/timer.h"
#include "platform/services/app_network_manager.h"
#include "platform/services/desktop_paths.h"
#include "platform/services/link_rule.h"
#include "platform/services/services.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QUrl>

#include <qcoro/qcoronetworkreply.h>

#include <stdexcept>

namespace corvane {

namespace {

// Returned as a mutable reference so that the setter can replace it. A new limit applies to
// downloads started afterwards, not to one already running.
std::chrono::milliseconds& transferLimit() {
    static std::chrono::milliseconds limit = DocumentRequest::kTransferTimeLimit;
    return limit;
}

qint64& bodyCap() {
    static qint64 cap = DocumentRequest::kMaxBodyBytes;
    return cap;
}

qint64& pictureCap() {
    static qint64 cap = DocumentRequest::kMaxPictureBytes;
    return cap;
}

// Where a body goes while it comes: a document into a temporary file, a picture in memory.
enum class Keep { OnDisk, InMemory };

// Declared ahead because the public methods above its definition call it.
QCoro::Task<DocumentAnswer> fetch(QString url, bool withAppHeaders, Keep keep);

// The manager is shared by all downloads. The QPointer turns null if it is destroyed, and the next
// call then makes a new one with the redirect policy set again.
QNetworkAccessManager& network() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = platform::services::createAppNetworkManager();
        // Redirects are followed here, one hop at a time, so that each hop gets the headers
        // its own address may carry.
        manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return *manager;
}

// Failures raised in this file pass through here, so their text goes through ApiLogText::urlText
// before it can reach a log or the user. Being noreturn, it can also end a coroutine path without
// a co_return.
[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(ApiLogText::urlText(text).toStdString());
}

} // namespace

QCoro::Task<HeaderMap> DocumentRequest::documentHeaders(QString url) {
    const QUrl target(url);
    QCoro::Task<HeaderMap> building = buildHeaders();
    HeaderMap headers = co_await std::move(building);
    headers.remove(QStringLiteral("Accept"));
    headers.remove(QStringLiteral("Content-Type"));
    // The decision is made for this very address, so a redirect to another host gets no token even
    // if the first hop carried one.
    if (ApiHelper::mayCarryToken(target, false)) {
        QString token;
        try {
            QCoro::Task<QString> reading = Session::accessToken();
            token = co_await std::move(reading);
        } catch (const std::exception&) {
            // A token that cannot be read does not stop the download: the request goes out without
            // Authorization and the service decides.
            token.clear();
        }
        if (!token.isEmpty())
            headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
    }
    co_return headers;
}

void DocumentRequest::setTransferTimeLimit(std::chrono::milliseconds limit) {
    transferLimit() = limit;
}

void DocumentRequest::setMaxBodyBytes(qint64 bytes) {
    bodyCap() = bytes;
}

QCoro::Task<DocumentAnswer> DocumentRequest::get(QString url, bool withAppHeaders) {
    QCoro::Task<DocumentAnswer> fetching = fetch(std::move(url), withAppHeaders, Keep::OnDisk);
    co_return co_await std::move(fetching);
}

QCoro::Task<DocumentAnswer> DocumentRequest::getPicture(QString url, bool withAppHeaders) {
    QCoro::Task<DocumentAnswer> fetching = fetch(std::move(url), withAppHeaders, Keep::InMemory);
    co_return co_await std::move(fetching);
}

void DocumentRequest::setMaxPictureBytes(qint64 bytes) {
    pictureCap() = bytes;
}

namespace {

QCoro::Task<DocumentAnswer> fetch(QString url, bool withAppHeaders, Keep keep) {
    QUrl current(url);
    // Only absolute addresses with a host pass. A relative path such as bills/12.pdf has neither
    // scheme nor host and fails here, before any request.
    if (url.isEmpty() || !current.isValid() || current.scheme().isEmpty() ||
        current.host().isEmpty())
        fail(QStringLiteral("Invalid URL: ") + url);

    // One limit for the whole download: a server that keeps sending a little at a time cannot
    // keep it open, and its body cannot grow without end.
    auto& clock = platform::async::Clock::instance();
    // A fixed point in time, not a limit per hop. With 120,000 ms in total, a first hop that takes
    // 50,000 leaves 70,000 for the next.
    const qint64 deadline = clock.nowMs() + qint64(transferLimit().count());
    const bool onDisk = keep == Keep::OnDisk;
    const qint64 cap = onDisk ? bodyCap() : pictureCap();
    const QString what = onDisk ? QStringLiteral("document") : QStringLiteral("picture");
    // Hop 0 is the original request, so ten redirects allow eleven requests. A redirect in the
    // eleventh answer leaves the loop and fails below.
    for (int hop = 0; hop <= DocumentRequest::kMaxRedirects; ++hop) {
        // A redirect may name any address: only a web address is followed, never a local
        // file, data or one of the app's resources (read, they would come back as the answer).
        if (!platform::services::LinkRule::mayDownload(current))
            fail(QStringLiteral("This link cannot be opened: ") + current.toString());
        HeaderMap headers;
        if (withAppHeaders) {
            QCoro::Task<HeaderMap> building = DocumentRequest::documentHeaders(current.toString());
            headers = co_await std::move(building);
        }
        // Taken after the headers are built, because that step can wait too and its time counts
        // against the deadline.
        const qint64 remaining = deadline - clock.nowMs();
        if (remaining <= 0)
            fail(QStringLiteral("The download did not finish in time from ") + url);
        QNetworkRequest request(current);
        for (const auto& [name, value] : headers.entries())
            request.setRawHeader(name.toUtf8(), value.toUtf8());

        // Removed with this hop unless it is read back whole.
        std::unique_ptr<QTemporaryFile> spool;
        // Each hop has its own spool, so the body of a redirect answer never mixes with that of
        // the final one. A picture leaves it null, which later selects the in-memory body.
        if (onDisk) {
            const QString folder =
                platform::services::Services::instance().desktopPaths().temporaryDirectory();
            spool = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/download-XXXXXX"));
            if (!spool->open())
                fail(QStringLiteral("The document could not be written to ") + folder +
                     QStringLiteral(": ") + spool->errorString());
        }

        // The reply can be destroyed while this coroutine waits, so it is held by a QPointer and
        // tested before use afterwards.
        QPointer<QNetworkReply> reply = network().get(request);
        const auto release = qScopeGuard([&reply] {
            if (reply)
                reply->deleteLater();
        });
        bool timedOut = false;
        // The callback refers to locals of this hop. The guard below cancels the timer on every
        // way out, before those locals are gone.
        platform::async::Timer limitTimer =
            clock.callAfter(remaining, reply.data(), [&timedOut, &reply] {
                timedOut = true;
                if (reply)
                    reply->abort();
            });
        const auto stopLimit = qScopeGuard([&limitTimer] { limitTimer.cancel(); });
        // Counted as it comes, the announced length at the headers and every piece after.
        CappedRead body(reply.data(), cap, spool.get());

        co_await ReplyEnd(reply.data());
        // Stopped as soon as the reply has ended, so that the limit cannot run out during the
        // steps that follow.
        limitTimer.cancel();
        body.finish();
        if (!reply)
            fail(QStringLiteral("The request was cancelled"));
        // The time limit and the cap are tested before the status. A reply aborted halfway may
        // already have a valid status such as 200, and its partial body would otherwise be
        // returned as the answer.
        if (timedOut)
            fail(QStringLiteral("The download did not finish in time from ") + current.toString());
        if (body.tooLarge())
            fail(QStringLiteral("The %1 is larger than %2: ").arg(what, CappedRead::sizeText(cap)) +
                 current.toString());
        if (body.sinkFailed())
            fail(QStringLiteral("The document could not be written: ") + spool->errorString());

        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No status means no HTTP answer came, for example when the host was not found. A 404 has
        // one and goes on to the caller.
        if (!status.isValid())
            fail(reply->errorString());
        const int code = status.toInt();
        const QVariant location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
        if (code >= 300 && code < 400 && location.isValid()) {
            // A relative target is resolved against the current address, so /files/7.pdf keeps its
            // scheme and host. The next round checks the new address like the first.
            current = current.resolved(location.toUrl());
            continue;
        }
        DocumentAnswer answer;
        answer.statusCode = code;
        answer.contentType = QString::fromUtf8(reply->rawHeader("content-type"));
        answer.contentDisposition = QString::fromUtf8(reply->rawHeader("content-disposition"));
        if (spool) {
            // Buffered bytes are written out first, then the position returns to the start.
            // Without the seek, readAll would begin at the end and give nothing.
            if (!spool->flush() || !spool->seek(0))
                fail(QStringLiteral("The document could not be read back: ") +
                     spool->errorString());
            answer.body = spool->readAll();
        } else {
            answer.body = body.takeBody();
        }
        co_return answer;
    }
    fail(QStringLiteral("Too many redirects from ") + url);
}

} // namespace

} // namespace corvane
