/*
 * Simulates time with a counter and a plain vector of timers. Scheduling stores a TimerState in
 * the vector and returns a Timer sharing it, so a cancel through the handle shows up here as an
 * inactive state. advance() drops dead entries, steps the counter to the earliest due time and
 * fires that timer, until nothing more is due. Wall time is the base date-time plus the counter's
 * progress since the base was set.
 */
#include "platform/async/fake_clock.h"

#include <QDate>
#include <QTime>

#include <algorithm>

namespace platform::async {

FakeClock::FakeClock(QDateTime start)
    : nowMs_(1'000'000'000)
    , base_(start.isValid() ? std::move(start) : QDateTime(QDate(2024, 1, 15), QTime(10, 0)))
    , baseMs_(nowMs_) {}

FakeClock::~FakeClock() = default;

qint64 FakeClock::nowMs() const {
    return nowMs_;
}

QDateTime FakeClock::now() const {
    return base_.addMSecs(nowMs_ - baseMs_);
}

Timer FakeClock::callAfter(qint64 ms, const QObject* context, std::function<void()> fn) {
    return schedule(ms, false, context, std::move(fn));
}

Timer FakeClock::callEvery(qint64 ms, const QObject* context, std::function<void()> fn) {
    return schedule(ms, true, context, std::move(fn));
}

Timer FakeClock::schedule(qint64 ms, bool repeat, const QObject* context,
                          std::function<void()> fn) {
    // A repeating timer with a 0 ms interval would stay due at the same moment and advance() would
    // never end, so its minimum is 1 ms.
    const qint64 delay = std::max<qint64>(ms, repeat ? 1 : 0);
    auto state = std::make_shared<detail::TimerState>();
    state->fn = std::move(fn);
    state->hasContext = context != nullptr;
    state->context = context;
    state->intervalMs = repeat ? delay : 0;
    timers_.push_back({nowMs_ + delay, nextOrder_++, state});
    return Timer(state);
}

void FakeClock::advance(qint64 ms) {
    const qint64 target = nowMs_ + std::max<qint64>(ms, 0);
    for (;;) {
        // Repeated on each pass, because the callback just fired may have cancelled other timers
        // or destroyed their contexts.
        std::erase_if(timers_, [](const Scheduled& s) {
            return !s.state->active || (s.state->hasContext && !s.state->context);
        });
        const auto next = std::min_element(
            timers_.begin(), timers_.end(), [](const Scheduled& a, const Scheduled& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
        if (next == timers_.end() || next->due > target)
            break;
        // Copied before firing: the callback may schedule timers (and so move the vector).
        const Scheduled due = *next;
        if (due.state->intervalMs > 0) {
            // Counted from the old due time, so the period does not drift: at 100 ms, advance(250)
            // right after scheduling fires at 100 and 200 and leaves the timer due at 300.
            next->due += due.state->intervalMs;
            next->order = nextOrder_++;
        } else {
            timers_.erase(next);
        }
        nowMs_ = std::max(nowMs_, due.due);
        due.state->fire();
    }
    nowMs_ = target;
}

void FakeClock::setDateTime(const QDateTime& dateTime) {
    base_ = dateTime;
    baseMs_ = nowMs_;
}

int FakeClock::pendingTimers() const {
    return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [](const Scheduled& s) {
        return s.state->active && (!s.state->hasContext || s.state->context);
    }));
}

std::optional<qint64> FakeClock::msToNextTimer() const {
    std::optional<qint64> next;
    for (const Scheduled& s : timers_)
        if (s.state->active && (!s.state->hasContext || s.state->context))
            next = std::min(next.value_or(s.due), s.due);
    if (!next)
        return std::nullopt;
    return *next - nowMs_;
}

} // namespace platform::async
