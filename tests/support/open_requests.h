// The app's requests still open: asked for, and not yet answered and read.
//
// A fixture that goes while some are open lets them end first. A request still queued in the
// network manager would be sent after the test's server is gone, to whatever listens on its
// port by then (a later test's server, or another suite's on a loaded machine), and its answer
// read by the next test.
#pragma once

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>

namespace testsupport {

// No request of the app is open: every answer it was sent has been read (the app reads an
// answer when its reply finishes).
inline bool noOpenRequests() {
    const auto replies = QCoreApplication::instance()->findChildren<QNetworkReply*>();
    return std::none_of(replies.cbegin(), replies.cend(),
                        [](const QNetworkReply* reply) { return reply->isRunning(); });
}

// Runs the event loop until no request of the app is open, those that reading the answers
// starts included. False when one is still open after `timeoutMs` (an answer a test held back
// and never released).
inline bool endOpenRequests(int timeoutMs = 10000) {
    for (int round = 0; round < 10; ++round) {
        if (!QTest::qWaitFor(noOpenRequests, timeoutMs))
            return false;
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        if (noOpenRequests())
            return true;
    }
    return noOpenRequests();
}

} // namespace testsupport
