// The real clock: steady time, QDateTime, and QTimer-backed timers on the event loop.
#pragma once

#include "platform/async/clock.h"

namespace platform::async {

class SystemClock final : public Clock {
public:
    [[nodiscard]] qint64 nowMs() const override;
    [[nodiscard]] QDateTime now() const override;
    Timer callAfter(qint64 ms, const QObject* context, std::function<void()> fn) override;
    Timer callEvery(qint64 ms, const QObject* context, std::function<void()> fn) override;

private:
    Timer schedule(qint64 ms, bool repeat, const QObject* context, std::function<void()> fn);
};

} // namespace platform::async
