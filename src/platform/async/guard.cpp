/*
 * Tests the QPointer before asking closable_, which points into the same object and dangles once
 * that is destroyed.
 */
#include "platform/async/guard.h"

#include "platform/async/closable.h"

namespace platform::async {

Guard::Guard(const QObject* object)
    : object_(object)
    , closable_(dynamic_cast<const Closable*>(object)) {}

bool Guard::isAlive() const {
    if (!object_)
        return false;
    return !closable_ || !closable_->isClosed();
}

} // namespace platform::async
