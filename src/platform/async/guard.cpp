#include "platform/async/guard.h"

#include "platform/state/controller.h"

namespace platform::async {

Guard::Guard(const QObject* object)
    : object_(object)
    , controller_(qobject_cast<const state::Controller*>(object)) {}

bool Guard::isAlive() const {
    if (!object_)
        return false;
    return !controller_ || !controller_->isClosed();
}

} // namespace platform::async
