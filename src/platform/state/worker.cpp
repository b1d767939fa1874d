/*
 * Stops a worker on request, on destruction or before another is moved in, through state its
 * callbacks reach weakly.
 */
#include "platform/state/worker.h"

namespace platform::state {

Worker& Worker::operator=(Worker&& other) noexcept {
    if (this != &other) {
        // A callback running now keeps the old state alive, so dropping the pointer alone would
        // leave it listening.
        cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

Worker::~Worker() {
    cancel();
}

void Worker::cancel() {
    if (!state_)
        return;
    state_->active = false;
    state_->subscription.cancel();
    state_->timer.cancel();
}

bool Worker::isActive() const {
    return state_ && state_->active;
}

} // namespace platform::state
