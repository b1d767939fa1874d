/*
 * Turns a clock timer into a coroutine suspension; the timer gets no context object, so the
 * awaiter's own cancel is what stops it from resuming a destroyed coroutine.
 */
#include "platform/async/delay.h"

#include "platform/async/clock.h"

namespace platform::async {

DelayAwaiter::DelayAwaiter(qint64 ms, Clock* clock)
    : ms_(ms)
    , clock_(clock) {}

DelayAwaiter::~DelayAwaiter() {
    timer_.cancel();
}

void DelayAwaiter::await_suspend(std::coroutine_handle<> handle) {
    Clock& clock = clock_ ? *clock_ : Clock::instance();
    timer_ = clock.callAfter(ms_, nullptr, [handle] { handle.resume(); });
}

DelayAwaiter delay(qint64 ms, Clock* clock) {
    return DelayAwaiter(ms, clock);
}

} // namespace platform::async
