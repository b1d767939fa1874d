// Lets the event loop finish what a step of a test left behind: posted events, deferred
// deletions and whatever those post in turn.
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace platformuitest {

inline void drainEvents() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace platformuitest
