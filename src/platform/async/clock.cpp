/*
 * Provides the current clock, the real clock with its timers, and the scoped replacement of one
 * clock by another. Callers reach time through one process-wide pointer that falls back to the
 * system clock when null. Both kinds of system timer share one scheduling routine, in which a
 * QTimer owns the state and the returned handle refers to it.
 */
#include "platform/async/clock.h"

#include "platform/async/scoped_clock.h"
#include "platform/async/system_clock.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <limits>

namespace platform::async {

namespace {
// Null stands for the system clock; the pointer owns nothing.
Clock* g_current = nullptr;
} // namespace

// A clock destroyed while installed uninstalls itself, so later calls get the system clock and not
// a dangling pointer.
Clock::~Clock() {
    if (g_current == this)
        g_current = nullptr;
}

Clock& Clock::instance() {
    return g_current ? *g_current : system();
}

void Clock::setDefault(Clock* clock) {
    g_current = clock;
}

Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}

qint64 SystemClock::nowMs() const {
    using namespace std::chrono;
    // The steady clock does not jump when the system's date or time is changed.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

Timer SystemClock::callAfter(qint64 ms, const QObject* context, std::function<void()> fn) {
    return schedule(ms, false, context, std::move(fn));
}

Timer SystemClock::callEvery(qint64 ms, const QObject* context, std::function<void()> fn) {
    return schedule(ms, true, context, std::move(fn));
}

Timer SystemClock::schedule(qint64 ms, bool repeat, const QObject* context,
                            std::function<void()> fn) {
    const qint64 minimum = repeat ? 1 : 0;
    // QTimer takes an int, so longer delays are cut to its maximum, about 24.8 days. A delay of -5
    // becomes 0 for a single shot and 1 for a repeating timer.
    const auto interval =
        static_cast<int>(std::clamp<qint64>(ms, minimum, std::numeric_limits<int>::max()));

    auto state = std::make_shared<detail::TimerState>();
    state->fn = std::move(fn);
    state->hasContext = context != nullptr;
    state->context = context;
    state->intervalMs = repeat ? interval : 0;

    // The QTimer keeps the state alive until it fires for the last time or is cancelled;
    // both delete the QTimer, which releases the state.
    auto* timer = new QTimer;
    timer->setSingleShot(!repeat);
    timer->setInterval(interval);
    // Stopping after the QTimer is gone does nothing. Deletion is deferred because a callback may
    // cancel its own timer while that timer is still emitting.
    QPointer<QTimer> guard(timer);
    state->stop = [guard] {
        if (guard) {
            guard->stop();
            guard->deleteLater();
        }
    };
    QObject::connect(timer, &QTimer::timeout, timer, [state] { state->fire(); });
    if (context) {
        // Held weakly so that watching the context does not prolong the state's life.
        std::weak_ptr<detail::TimerState> weak = state;
        QObject::connect(context, &QObject::destroyed, timer, [weak] {
            if (const auto s = weak.lock())
                s->cancel();
        });
    }
    timer->start();
    return Timer(state);
}

// The clock in force is noted before it is replaced, so nested scopes must end in reverse order to
// restore correctly.
ScopedClock::ScopedClock(Clock& clock)
    : previous_(&Clock::instance()) {
    Clock::setDefault(&clock);
}

ScopedClock::~ScopedClock() {
    // Going back to the system clock stores null again, the form the pointer had before any clock
    // was installed.
    Clock::setDefault(previous_ == &Clock::system() ? nullptr : previous_);
}

} // namespace platform::async
