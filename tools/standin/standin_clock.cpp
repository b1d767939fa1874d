/*
 * Parses the start moment given on the command line and runs a clock from it. TodayOption::parse
 * checks the form, then the day, then the time; startAt fills in a missing time, and StartedClock
 * adds the base clock's elapsed milliseconds to the result.
 */
#include "standin/standin_clock.h"

#include <QRegularExpression>

namespace standin {

// `reason` is written without a null check, so callers must pass a valid pointer.
std::optional<TodayOption> TodayOption::parse(const QString& text, QString* reason) {
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})(?:T([0-9]{2}):([0-9]{2}))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        *reason = QStringLiteral("--today needs YYYY-MM-DD or YYYY-MM-DDTHH:MM, such as"
                                 " 2027-03-31T23:59 (got \"%1\")")
                      .arg(text);
        return std::nullopt;
    }
    TodayOption option;
    option.date =
        QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // The pattern checks digits only: 2027-02-30 passes it and is refused here.
    if (!option.date.isValid()) {
        *reason = QStringLiteral("--today: there is no day %1").arg(text.left(10));
        return std::nullopt;
    }
    // Without this test a date alone would read as 00:00, since missing captures convert to 0.
    if (match.hasCaptured(4)) {
        const QTime time(match.captured(4).toInt(), match.captured(5).toInt());
        if (!time.isValid()) {
            *reason = QStringLiteral("--today: %1 is no time of day").arg(text.mid(11));
            return std::nullopt;
        }
        option.time = time;
    }
    return option;
}

QDateTime TodayOption::startAt(const QDateTime& wallNow) const {
    return QDateTime(date, time.value_or(wallNow.time()));
}

StartedClock::StartedClock(QDateTime start, platform::async::Clock& base)
    : m_base(base)
    , m_start(std::move(start))
    , m_startMs(base.nowMs()) {}

qint64 StartedClock::nowMs() const {
    return m_base.nowMs();
}

QDateTime StartedClock::now() const {
    // Started at 23:59, it gives 00:00:30 of the next day after 90,000 ms.
    return m_start.addMSecs(m_base.nowMs() - m_startMs);
}

platform::async::Timer StartedClock::callAfter(qint64 ms, const QObject* context,
                                               std::function<void()> fn) {
    return m_base.callAfter(ms, context, std::move(fn));
}

platform::async::Timer StartedClock::callEvery(qint64 ms, const QObject* context,
                                               std::function<void()> fn) {
    return m_base.callEvery(ms, context, std::move(fn));
}

} // namespace standin
