#include "platform/async/timer.h"

#include "platform/async/fire_and_forget.h"

#include <QString>

namespace platform::async {

namespace detail {

namespace {
void invokeReporting(const std::function<void()>& callback) {
    if (!callback)
        return;
    try {
        callback();
    } catch (...) {
        reportUnhandled(QStringLiteral("timer callback"), std::current_exception());
    }
}
} // namespace

bool TimerState::fire() {
    if (!active)
        return false;
    if (hasContext && !context) {
        cancel();
        return false;
    }
    if (intervalMs == 0) {
        // Moved out first: the callback may cancel or reschedule through its own handle.
        active = false;
        const auto callback = std::move(fn);
        fn = nullptr;
        const auto release = std::move(stop);
        stop = nullptr;
        invokeReporting(callback);
        if (release)
            release();
        return false;
    }
    const auto callback = fn; // a copy, so cancel() inside the callback cannot destroy it
    invokeReporting(callback);
    return active;
}

void TimerState::cancel() {
    active = false;
    fn = nullptr;
    if (stop) {
        const auto release = std::move(stop);
        stop = nullptr;
        release();
    }
}

} // namespace detail

void Timer::cancel() {
    if (state_)
        state_->cancel();
}

bool Timer::isActive() const {
    return state_ && state_->active && (!state_->hasContext || state_->context);
}

} // namespace platform::async
