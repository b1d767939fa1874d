// Shared helper of the preset menu and select box tests: deleting the widgets a test let go of
// and running the events they posted, so the menus and lists settle between steps.
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace filtertest {

inline void drain() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace filtertest
