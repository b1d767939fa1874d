#include "corvane/api/document_request.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/api_log_text.h"
#include "corvane/api/build_headers.h"
#include "corvane/api/reply_end.h"
#include "corvane/core/session.h"
#include "platform/async/clock.h"
#include "platform/async/timer.h"
#include "platform/services/app_network_manager.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QUrl>

#include <qcoro/qcoronetworkreply.h>

#include <stdexcept>

namespace corvane {

namespace {

std::chrono::milliseconds& transferLimit() {
    static std::chrono::milliseconds limit = DocumentRequest::kTransferTimeLimit;
    return limit;
}

qint64& bodyCap() {
    static qint64 cap = DocumentRequest::kMaxBodyBytes;
    return cap;
}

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
    if (ApiHelper::mayCarryToken(target, false)) {
        QString token;
        try {
            QCoro::Task<QString> reading = Session::accessToken();
            token = co_await std::move(reading);
        } catch (const std::exception&) {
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
    QUrl current(url);
    if (url.isEmpty() || !current.isValid() || current.scheme().isEmpty() ||
        current.host().isEmpty())
        fail(QStringLiteral("Invalid URL: ") + url);

    // One limit for the whole download: a server that keeps sending a little at a time cannot
    // keep it open, and its body cannot grow without end.
    auto& clock = platform::async::Clock::instance();
    const qint64 deadline = clock.nowMs() + qint64(transferLimit().count());
    const qint64 cap = bodyCap();
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        HeaderMap headers;
        if (withAppHeaders) {
            QCoro::Task<HeaderMap> building = documentHeaders(current.toString());
            headers = co_await std::move(building);
        }
        const qint64 remaining = deadline - clock.nowMs();
        if (remaining <= 0)
            fail(QStringLiteral("The download did not finish in time from ") + url);
        QNetworkRequest request(current);
        for (const auto& [name, value] : headers.entries())
            request.setRawHeader(name.toUtf8(), value.toUtf8());

        QPointer<QNetworkReply> reply = network().get(request);
        const auto release = qScopeGuard([&reply] {
            if (reply) {
                // The size checks read this frame's locals: they end with it.
                QObject::disconnect(reply.data(), &QNetworkReply::downloadProgress, nullptr,
                                    nullptr);
                QObject::disconnect(reply.data(), &QIODevice::readyRead, reply.data(), nullptr);
                reply->deleteLater();
            }
        });
        bool timedOut = false;
        bool tooLarge = false;
        platform::async::Timer limitTimer =
            clock.callAfter(remaining, reply.data(), [&timedOut, &reply] {
                timedOut = true;
                if (reply)
                    reply->abort();
            });
        const auto stopLimit = qScopeGuard([&limitTimer] { limitTimer.cancel(); });
        // The announced length and what has come so far, checked as the data arrives.
        QObject::connect(reply.data(), &QNetworkReply::downloadProgress, reply.data(),
                         [&tooLarge, &reply, cap](qint64 received, qint64 total) {
                             if (tooLarge || (received <= cap && total <= cap))
                                 return;
                             tooLarge = true;
                             if (reply)
                                 reply->abort();
                         });
        // The progress signal is spaced out in time, so a body that stops just past the cap
        // would only end at the time limit: every piece that arrives is counted as well.
        QObject::connect(reply.data(), &QIODevice::readyRead, reply.data(),
                         [&tooLarge, &reply, cap] {
                             if (tooLarge || !reply || reply->bytesAvailable() <= cap)
                                 return;
                             tooLarge = true;
                             reply->abort();
                         });

        co_await ReplyEnd(reply.data());
        limitTimer.cancel();
        if (!reply)
            fail(QStringLiteral("The request was cancelled"));
        if (timedOut)
            fail(QStringLiteral("The download did not finish in time from ") + current.toString());
        if (tooLarge || reply->bytesAvailable() > cap)
            fail(QStringLiteral("The document is larger than %1 bytes: ").arg(cap) +
                 current.toString());

        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            fail(reply->errorString());
        const int code = status.toInt();
        const QVariant location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
        if (code >= 300 && code < 400 && location.isValid()) {
            current = current.resolved(location.toUrl());
            continue;
        }
        DocumentAnswer answer;
        answer.statusCode = code;
        answer.contentType = QString::fromUtf8(reply->rawHeader("content-type"));
        answer.contentDisposition = QString::fromUtf8(reply->rawHeader("content-disposition"));
        answer.body = reply->readAll();
        co_return answer;
    }
    fail(QStringLiteral("Too many redirects from ") + url);
}

} // namespace corvane
