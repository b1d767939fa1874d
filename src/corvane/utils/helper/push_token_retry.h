// The background retries of the device's push token after start-up: at most five, waiting 30,
// 60, 120, 300 and 600 s after the end of the previous attempt, each asking for the token with
// three attempts, and stopping at the first check that finds a token (whoever stored it).
#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

#include <array>

namespace corvane {

class PushTokenRetry final : public QObject {
    Q_OBJECT

public:
    static constexpr std::array<int, 5> delaysSeconds{30, 60, 120, 300, 600};
    static constexpr int attemptsPerRetry = 3;

    explicit PushTokenRetry(QObject* parent = nullptr);

    // The chain of the running app; it lives as long as the process.
    [[nodiscard]] static PushTokenRetry& instance();

    // Schedules the next retry on the app's clock, unless a token is known (Constants) or
    // five retries were scheduled already. Each retry schedules the next when it has ended.
    void scheduleNext();
    [[nodiscard]] int retriesScheduled() const { return retries_; }

private:
    QCoro::Task<> retry();

    int retries_ = 0;
};

} // namespace corvane
