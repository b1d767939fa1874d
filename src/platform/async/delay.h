// co_await delay(ms): resumes after ms on the process-wide Clock (or the given one), so a
// FakeClock's advance() resumes it in tests.
#pragma once

#include "platform/async/timer.h"

#include <QtGlobal>

#include <coroutine>

namespace platform::async {

class Clock;

class DelayAwaiter final {
public:
    DelayAwaiter(qint64 ms, Clock* clock);
    // Movable (the coroutine machinery may move it into the frame); a moved-from awaiter owns
    // no timer.
    DelayAwaiter(DelayAwaiter&&) noexcept = default;
    DelayAwaiter(const DelayAwaiter&) = delete;
    DelayAwaiter& operator=(const DelayAwaiter&) = delete;
    // Cancels the timer when the waiting coroutine is destroyed before it fires.
    ~DelayAwaiter();

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}

private:
    qint64 ms_;
    Clock* clock_;
    Timer timer_;
};

// clock: null means Clock::instance() at the moment of the co_await.
[[nodiscard]] DelayAwaiter delay(qint64 ms, Clock* clock = nullptr);

} // namespace platform::async
