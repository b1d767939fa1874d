/*
 * Holds a cancel function and runs it at most once, whichever of cancel(), reassignment or
 * destruction comes first.
 */
#include "platform/services/event_subscription.h"

#include <utility>

namespace platform::services {

EventSubscription::EventSubscription(std::function<void()> canceller)
    : canceller_(std::move(canceller)) {}

// A moved-from std::function may still hold its target; the exchange surely empties it, so the
// source cannot cancel too.
EventSubscription::EventSubscription(EventSubscription&& other) noexcept
    : canceller_(std::exchange(other.canceller_, {})) {}

EventSubscription& EventSubscription::operator=(EventSubscription&& other) noexcept {
    if (this != &other) {
        // The subscription held so far ends before the new one is taken over.
        cancel();
        canceller_ = std::exchange(other.canceller_, {});
    }
    return *this;
}

EventSubscription::~EventSubscription() {
    cancel();
}

void EventSubscription::cancel() {
    // Emptied before the call, so a canceller that calls cancel() again finds nothing to run.
    if (auto canceller = std::exchange(canceller_, {}))
        canceller();
}

} // namespace platform::services
