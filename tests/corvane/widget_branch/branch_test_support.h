// Shared helper of the app bar control tests: deleting the widgets a test let go of and running
// the events they posted, so one case starts with none of the last one's widgets alive.
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace branchtest {

inline void drain() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace branchtest
