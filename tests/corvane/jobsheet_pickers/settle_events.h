// The event turns the picker tests wait for, shared by the picker fixture and the vehicle card
// host so the folder's files can share one translation unit.
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace pickertest {

// Lets posted work run and deferred deletes happen, `turns` times.
inline void settle(int turns = 6) {
    for (int i = 0; i < turns; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace pickertest
