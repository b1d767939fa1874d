// The app's requests still open: asked for, and not yet answered and read.
//
// A fixture that goes while some are open lets them end first. A request still queued in the
// network manager would be sent after the test's server is gone, to whatever listens on its
// port by then (a later test's server, or another suite's on a loaded machine), and its answer
// read by the next test.
#pragma once

#include "support/fake_api_server.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>

namespace testsupport {

// The number of the app's requests still open.
inline int openRequests() {
    const auto replies = QCoreApplication::instance()->findChildren<QNetworkReply*>();
    return int(std::count_if(replies.cbegin(), replies.cend(),
                             [](const QNetworkReply* reply) { return reply->isRunning(); }));
}

// No request of the app is open: every answer it was sent has been read (the app reads an
// answer when its reply finishes).
inline bool noOpenRequests() {
    return openRequests() == 0;
}

// Runs the event loop until the only requests of the app still open are those whose answers
// `server` holds back, those that reading the answers starts included. False when others are
// still open after `timeoutMs`.
inline bool endOpenRequests(const FakeApiServer& server, int timeoutMs = 10000) {
    const auto ended = [&server] { return openRequests() <= server.heldCount(); };
    for (int round = 0; round < 10; ++round) {
        if (!QTest::qWaitFor(ended, timeoutMs))
            return false;
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        if (ended())
            return true;
    }
    return ended();
}

} // namespace testsupport
