// Running what the navigation and toast tests left queued: deferred deletes and posted events.
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace navtest {

// Deletes what was scheduled for deletion and runs posted events, a few rounds so that work
// queued by that work runs too.
inline void drainEvents() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace navtest
