#include "corvane/core/iso_date_time.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

namespace corvane {

namespace {

// The number of the `count` ASCII digits at `at`; -1 when one is not a digit.
int digitsAt(QStringView text, qsizetype at, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text.at(at + i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

// The clock time of the plain form after its date ("THH:mm:ss" or " HH:mm:ss") in
// milliseconds since midnight, when it is one QTime takes as valid; -1 for anything else.
int plainClockMs(QStringView text) {
    if (text.size() != 19 || (text.at(10) != u'T' && text.at(10) != u' ') || text.at(13) != u':' ||
        text.at(16) != u':')
        return -1;
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return -1;
    return ((hour * 60 + minute) * 60 + second) * 1000;
}

// The date and time of the plain form "yyyy-MM-ddTHH:mm:ss" (or a blank for the "T"); false
// for any other text, "24:00:00" and other values the general parser reads its own way.
bool plainLocal(QStringView text, QDate& date, QTime& time) {
    if (text.size() != 19 || text.at(4) != u'-' || text.at(7) != u'-' ||
        (text.at(10) != u'T' && text.at(10) != u' ') || text.at(13) != u':' || text.at(16) != u':')
        return false;
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return false;
    date = QDate(year, month, day);
    time = QTime(hour, minute, second);
    return date.isValid() && time.isValid();
}

constexpr qint64 kMsPerDay = 24 * 60 * 60 * 1000;
constexpr qint64 kMsPerHour = 60 * 60 * 1000;
constexpr qint64 kEpochJulianDay = 2440588; // 1 January 1970

} // namespace

QDateTime isoDateTime(QStringView text) {
    QDate date;
    QTime time;
    if (plainLocal(text, date, time))
        return QDateTime(date, time);
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

std::optional<QDate> isoLocalDay(QStringView text) {
    QDate date;
    QTime time;
    if (plainLocal(text, date, time))
        return date;
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    return at.isValid() ? std::optional<QDate>(at.toLocalTime().date()) : std::nullopt;
}

int PlainDatePrefix::clockIfFollows(QStringView text) const {
    return known_ && text.size() == 19 &&
                   std::equal(text.utf16(), text.utf16() + 10, std::begin(chars_))
               ? plainClockMs(text)
               : -1;
}

void PlainDatePrefix::remember(QStringView text, QDate date) {
    std::copy(text.utf16(), text.utf16() + 10, std::begin(chars_));
    date_ = date;
    known_ = true;
}

std::optional<QDate> LocalDays::ofText(QStringView text) {
    if (last_.clockIfFollows(text) >= 0)
        return last_.date();
    QDate date;
    QTime time;
    if (plainLocal(text, date, time)) {
        last_.remember(text, date);
        return date;
    }
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    return at.isValid() ? std::optional<QDate>(at.toLocalTime().date()) : std::nullopt;
}

namespace {

constexpr qint64 kSecondsPerDay = 24 * 60 * 60;
// The farthest two offsets of zones lie apart (from UTC-12 to UTC+14).
constexpr qint64 kWidestOffsetGap = 26 * 60 * 60;
// The days around an instant whose offsets are read to find a steady one.
constexpr int kSteadyDays = 3;

// The zone's offset from UTC at an instant, in seconds, by the C library's broken-down time
// (which reads the zone's rules once, not at every call as its conversion of a local time).
std::optional<qint64> utcOffsetAt(qint64 secondsSinceEpoch) {
#if defined(Q_OS_UNIX)
    const std::time_t at = std::time_t(secondsSinceEpoch);
    std::tm parts{};
    if (localtime_r(&at, &parts) == nullptr)
        return std::nullopt;
    return qint64(parts.tm_gmtoff);
#else
    (void)secondsSinceEpoch;
    return std::nullopt;
#endif
}

} // namespace

std::optional<qint64> LocalEpochs::steadyOffsetOf(qint64 naiveSeconds) {
    // Times from 1971 to 2099 only: the library's range and Qt's own handling differ beyond.
    if (naiveSeconds < 365 * kSecondsPerDay || naiveSeconds > 4102444800LL)
        return std::nullopt;
    if (!zoneRead_) {
        // The zone as it is now (a sort reads it once, as Qt's conversion does every time).
        tzset();
        zoneRead_ = true;
    }
    // Within the span seen steady, farther from its ends than two offsets can lie apart, the
    // local time exists and reads only one way: any other offset would put its instant inside
    // the span too, where the zone has this one.
    if (steadyKnown_) {
        const qint64 at = naiveSeconds - steadyOffset_;
        if (at >= steadyFrom_ + kWidestOffsetGap && at <= steadyUntil_ - kWidestOffsetGap)
            return steadyOffset_;
    }
    std::optional<qint64> offset = utcOffsetAt(naiveSeconds);
    if (!offset)
        return std::nullopt;
    // The instant of the local time at that offset, then checked against the offset it has.
    qint64 at = naiveSeconds - *offset;
    const std::optional<qint64> there = utcOffsetAt(at);
    if (!there)
        return std::nullopt;
    if (*there != *offset) {
        offset = there;
        at = naiveSeconds - *offset;
        if (utcOffsetAt(at) != offset)
            return std::nullopt;
    }
    // Zones change their offset at most once in a few days: the same offset a day apart on
    // each side of the instant for three days means none changes there.
    for (int day = -kSteadyDays; day <= kSteadyDays; ++day)
        if (day != 0 && utcOffsetAt(at + day * kSecondsPerDay) != offset)
            return std::nullopt;
    steadyFrom_ = at - kSteadyDays * kSecondsPerDay;
    steadyUntil_ = at + kSteadyDays * kSecondsPerDay;
    steadyOffset_ = *offset;
    steadyKnown_ = true;
    return offset;
}

qint64 LocalEpochs::offsetOf(qint64 julianDay, int hourOfDay) {
    const qint64 hour = julianDay * 24 + hourOfDay;
    if (hour == lastHour_)
        return lastOffset_;
    auto offset = offsets_.constFind(hour);
    if (offset == offsets_.constEnd()) {
        const qint64 naive =
            (julianDay - kEpochJulianDay) * kMsPerDay + qint64(hourOfDay) * kMsPerHour;
        if (const std::optional<qint64> steady = steadyOffsetOf(naive / 1000)) {
            offset = offsets_.insert(hour, *steady * 1000);
        } else {
            // Near a change of the offset (or where the library does not tell it), Qt's own
            // conversion of the hour's start decides.
            const QDateTime start(QDate::fromJulianDay(julianDay), QTime(hourOfDay, 0));
            offset = offsets_.insert(hour, naive - start.toMSecsSinceEpoch());
        }
    }
    lastHour_ = hour;
    lastOffset_ = offset.value();
    return lastOffset_;
}

qint64 LocalEpochs::ofLocal(QDate date, QTime time) {
    return (date.toJulianDay() - kEpochJulianDay) * kMsPerDay + time.msecsSinceStartOfDay() -
           offsetOf(date.toJulianDay(), time.hour());
}

qint64 LocalEpochs::of(const QDateTime& at) {
    if (at.timeSpec() != Qt::LocalTime)
        return at.toMSecsSinceEpoch();
    return ofLocal(at.date(), at.time());
}

qint64 LocalEpochs::hourStart(qint64 julianDay, int hourOfDay) {
    return (julianDay - kEpochJulianDay) * kMsPerDay + qint64(hourOfDay) * kMsPerHour -
           offsetOf(julianDay, hourOfDay);
}

// The slot of a plain text's hour, from its month, day and hour characters (any characters: a
// slot is taken only when all 13 are equal): their hour of the year, modulo the prime number of
// slots, so that the hours of one day and the same hour of 61 days in a row all differ.
std::size_t LocalEpochs::slotOf(QStringView text) {
    const auto at = [&](qsizetype i) { return std::uint32_t(text.at(i).unicode()); };
    const std::uint32_t hour =
        ((at(5) * 10 + at(6)) * 31 + at(8) * 10 + at(9)) * 24 + at(11) * 10 + at(12);
    return std::size_t(hour % kKnownHours);
}

void LocalEpochs::rememberHour(QStringView text, qint64 start) {
    KnownHour& hour = hours_[slotOf(text)];
    std::copy(text.utf16(), text.utf16() + 13, std::begin(hour.chars));
    hour.start = start;
    hour.known = true;
}

std::optional<qint64> LocalEpochs::ofText(QStringView text) {
    // A plain text of a local hour read before: only its minutes and seconds are read (its date
    // and hour were, and the text is plain when they read).
    if (text.size() == 19 && text.at(13) == u':' && text.at(16) == u':') {
        const KnownHour& hour = hours_[slotOf(text)];
        if (hour.known && std::equal(text.utf16(), text.utf16() + 13, std::begin(hour.chars))) {
            const int minute = digitsAt(text, 14, 2);
            const int second = digitsAt(text, 17, 2);
            if (minute >= 0 && minute <= 59 && second >= 0 && second <= 59)
                return hour.start + qint64((minute * 60 + second) * 1000);
        }
    }
    // Messages of one day follow each other: a plain text of the day read last takes its date.
    if (const int ms = last_.clockIfFollows(text); ms >= 0) {
        const int hour = ms / int(kMsPerHour);
        const qint64 start = hourStart(last_.date().toJulianDay(), hour);
        rememberHour(text, start);
        return start + (ms - hour * kMsPerHour);
    }
    QDate date;
    QTime time;
    if (plainLocal(text, date, time)) {
        last_.remember(text, date);
        const qint64 start = hourStart(date.toJulianDay(), time.hour());
        rememberHour(text, start);
        return start + (time.msecsSinceStartOfDay() - time.hour() * kMsPerHour);
    }
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    return at.isValid() ? std::optional<qint64>(of(at)) : std::nullopt;
}

} // namespace corvane
