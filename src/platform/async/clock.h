// The app's source of time. Every time gate and timer reads Clock::instance(), so tests swap
// in a FakeClock (see ScopedClock) and never wait on real time.
#pragma once

#include "platform/async/timer.h"

#include <QtGlobal>

#include <functional>

class QDateTime;
class QObject;

namespace platform::async {

class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock();

    // Monotonic milliseconds for time gates and elapsed times; the origin is arbitrary (never
    // 0 at start), so keep "never happened" apart with std::optional rather than 0.
    [[nodiscard]] virtual qint64 nowMs() const = 0;
    // The wall-clock local date and time.
    [[nodiscard]] virtual QDateTime now() const = 0;

    // Runs fn once, ms milliseconds from now (a negative ms counts as 0), on the event loop.
    // With a context, the timer is dropped when that object is destroyed first.
    virtual Timer callAfter(qint64 ms, const QObject* context, std::function<void()> fn) = 0;
    // Runs fn every ms milliseconds (at least 1) until the handle is cancelled or the context is
    // destroyed.
    virtual Timer callEvery(qint64 ms, const QObject* context, std::function<void()> fn) = 0;

    // The process-wide clock: the system clock unless a test installed another.
    [[nodiscard]] static Clock& instance();
    // Installs clock as the process-wide one (not owned); nullptr restores the system clock.
    static void setDefault(Clock* clock);
    // The real clock over QDateTime and QTimer.
    [[nodiscard]] static Clock& system();
};

} // namespace platform::async
