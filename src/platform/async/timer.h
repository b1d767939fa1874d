// Handle of one timer scheduled on a Clock.
#pragma once

#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace platform::async {

namespace detail {

// Shared state of one scheduled timer. Clock implementations create it and call fire(); callers
// only see it through Timer.
struct TimerState {
    std::function<void()> fn;
    QPointer<const QObject> context; // the timer is dropped once this object is gone
    bool hasContext = false;
    bool active = true;
    qint64 intervalMs = 0;      // 0: single shot; otherwise repeats every intervalMs
    std::function<void()> stop; // clock-specific release, run once on cancel or last fire

    // Runs the callback when still active and its context lives. A single-shot timer is
    // inactive afterwards. Exceptions of the callback are reported, never thrown to the caller.
    // Returns whether the timer stays scheduled.
    bool fire();
    void cancel();
};

} // namespace detail

// A cheap, copyable handle: every copy names the same timer. Dropping a handle does not cancel
// the timer; cancel() does (a Controller cancels the timers it owns when it closes).
class Timer final {
public:
    Timer() = default;
    explicit Timer(std::shared_ptr<detail::TimerState> state)
        : state_(std::move(state)) {}

    // Stops the timer; its callback will not run (again). Safe on an empty or finished handle.
    void cancel();
    // True while the callback is still due to run (a repeating timer until cancelled).
    [[nodiscard]] bool isActive() const;

private:
    std::shared_ptr<detail::TimerState> state_;
};

} // namespace platform::async
