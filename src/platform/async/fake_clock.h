// A clock for tests: time moves only when advance() is called, and due timers run then,
// synchronously, in the order they fall due.
#pragma once

#include "platform/async/clock.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace platform::async {

class FakeClock final : public Clock {
public:
    // Starts at the given local date-time (default 2024-01-15 10:00:00 local time).
    explicit FakeClock(QDateTime start = {});
    ~FakeClock() override;

    [[nodiscard]] qint64 nowMs() const override;
    [[nodiscard]] QDateTime now() const override;
    Timer callAfter(qint64 ms, const QObject* context, std::function<void()> fn) override;
    Timer callEvery(qint64 ms, const QObject* context, std::function<void()> fn) override;

    // Moves time forward by ms. Every timer due by then fires in due order (equal due times in
    // scheduling order); while one fires, now() reads its due moment. Timers scheduled by a
    // callback fire in the same call when they fall due before its end.
    void advance(qint64 ms);
    // Sets the wall clock without moving the monotonic time or any timer.
    void setDateTime(const QDateTime& dateTime);
    // Timers still scheduled (not fired, not cancelled, context alive).
    [[nodiscard]] int pendingTimers() const;
    // How long until the next of those fires; none when no timer is scheduled.
    [[nodiscard]] std::optional<qint64> msToNextTimer() const;

private:
    struct Scheduled {
        qint64 due;
        quint64 order;
        std::shared_ptr<detail::TimerState> state;
    };
    Timer schedule(qint64 ms, bool repeat, const QObject* context, std::function<void()> fn);

    qint64 nowMs_ = 0;
    QDateTime base_; // wall time at baseMs_
    qint64 baseMs_ = 0;
    quint64 nextOrder_ = 0;
    std::vector<Scheduled> timers_;
};

} // namespace platform::async
