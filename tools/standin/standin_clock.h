// The stand-in's day on its command line: `--today YYYY-MM-DD[THH:MM]` starts its clock at that
// local date (and time), and from there the clock runs on as the wall clock does.
//
//     QString reason;
//     const auto today = TodayOption::parse(QStringLiteral("2027-03-31T23:59"), &reason);
//     StartedClock clock(today->startAt(QDateTime::currentDateTime()));
//     StandinServer server({..., .clock = &clock});
#pragma once

#include "platform/async/clock.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace standin {

// The value of `--today`.
struct TodayOption {
    QDate date;
    // None for a date alone: the day then starts at the wall clock's time of day.
    std::optional<QTime> time;

    // "2027-03-31" or "2027-03-31T23:59"; none, with the reason in `reason`, for anything else
    // (a day that does not exist, an hour past 23, seconds, a space for the "T").
    [[nodiscard]] static std::optional<TodayOption> parse(const QString& text, QString* reason);
    // The local moment the clock starts at, given the wall clock's now.
    [[nodiscard]] QDateTime startAt(const QDateTime& wallNow) const;
};

// A clock whose date and time start at `start` and then move as `base`'s milliseconds do; its
// milliseconds and timers are base's.
class StartedClock final : public platform::async::Clock {
public:
    explicit StartedClock(QDateTime start,
                          platform::async::Clock& base = platform::async::Clock::system());

    [[nodiscard]] qint64 nowMs() const override;
    [[nodiscard]] QDateTime now() const override;
    platform::async::Timer callAfter(qint64 ms, const QObject* context,
                                     std::function<void()> fn) override;
    platform::async::Timer callEvery(qint64 ms, const QObject* context,
                                     std::function<void()> fn) override;

private:
    platform::async::Clock& m_base;
    QDateTime m_start;
    qint64 m_startMs;
};

} // namespace standin
