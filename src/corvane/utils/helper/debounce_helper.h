// Runs an action once a burst of calls has paused: every run() restarts one single-shot timer,
// so only the last action of the burst runs, `milliseconds` after the last call. The owner
// cancels it in its close hook; destroying the helper cancels it too.
#pragma once

#include "platform/async/timer.h"

#include <QtGlobal>

#include <functional>

namespace platform::async {
class Clock;
}

namespace corvane {

class DebounceHelper final {
public:
    // The quiet time most owners use.
    static constexpr int defaultMilliseconds = 500;

    // clock: null means the process-wide clock at the moment of each run().
    explicit DebounceHelper(int milliseconds = defaultMilliseconds,
                            platform::async::Clock* clock = nullptr);
    ~DebounceHelper();
    DebounceHelper(const DebounceHelper&) = delete;
    DebounceHelper& operator=(const DebounceHelper&) = delete;

    // Drops the pending action, if any, and schedules `action` after the quiet time.
    void run(std::function<void()> action);
    // Drops the pending action, if any.
    void cancel();

    [[nodiscard]] int milliseconds() const { return milliseconds_; }
    // True while an action waits for the quiet time to pass.
    [[nodiscard]] bool isPending() const { return timer_.isActive(); }

private:
    int milliseconds_;
    platform::async::Clock* clock_;
    platform::async::Timer timer_;
};

} // namespace corvane
