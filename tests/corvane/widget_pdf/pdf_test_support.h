// Shared helper of the PDF viewer tests: deleting the widgets a test let go of and running the
// events they posted, so the viewer's pending loads and the window settle between steps.
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace pdftest {

inline void drain() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace pdftest
