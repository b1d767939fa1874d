// What the app's own network traffic shows a test: whether it still waits for an answer.
//
// A test that checks that an answer changed nothing (an answer to a request the app has since
// dropped, say) first lets the answer go and then waits until the app has read it:
//
//     QVERIFY(server.releaseHeld("/api/list"));
//     QTRY_VERIFY(testsupport::appAwaitsNoAnswer(server.baseUrl()));
//     QCOMPARE(rowsShown(), before);
#pragma once

#include <QCoreApplication>
#include <QNetworkReply>
#include <QStringList>

namespace testsupport {

// The replies still running of the app's network managers (children of the application
// object) to addresses under `base` ("http://127.0.0.1:PORT"; any address when it is empty).
// A reply finishes as the app's code reading it runs, so a finished one has been read.
[[nodiscard]] inline QList<const QNetworkReply*> appRepliesRunning(const QString& base = {}) {
    const QString prefix =
        base.isEmpty() || base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    QList<const QNetworkReply*> running;
    for (const QNetworkReply* reply : QCoreApplication::instance()->findChildren<QNetworkReply*>())
        if (reply->isRunning() && reply->url().toString().startsWith(prefix))
            running.append(reply);
    return running;
}

// True when the app has read the answer of every request it sent to addresses under `base`.
[[nodiscard]] inline bool appAwaitsNoAnswer(const QString& base = {}) {
    return appRepliesRunning(base).isEmpty();
}

// The addresses of the replies still running, for a failure's message.
[[nodiscard]] inline QStringList appRepliesRunningUrls() {
    QStringList urls;
    for (const QNetworkReply* reply : appRepliesRunning())
        urls.append(reply->url().toString());
    return urls;
}

} // namespace testsupport
