// Reading the ISO date and time texts of the service's records quickly: conversations and
// inboxes read and sort thousands of them at once.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QStringView>

#include <array>
#include <cstddef>
#include <limits>
#include <optional>

namespace corvane {

// The same as QDateTime::fromString(text, Qt::ISODateWithMs), with the plain form
// "yyyy-MM-ddTHH:mm:ss" (or a blank for the "T"), by far the most common, read without the
// general parser: a date and time of local time. Every other text goes to the general parser.
[[nodiscard]] QDateTime isoDateTime(QStringView text);

// The local calendar day of an ISO text as isoDateTime reads it (the plain form's own date,
// without building its date and time); nothing when it does not read.
[[nodiscard]] std::optional<QDate> isoLocalDay(QStringView text);

// The date of the last plain text ("yyyy-MM-ddTHH:mm:ss", or a blank for the "T") a reader of
// many read: a plain text of the same date, with a clock time that reads, has that date
// without building it again.
class PlainDatePrefix {
public:
    // The clock time of `text` in milliseconds since midnight when it is a plain text of the
    // date remembered; -1 otherwise.
    [[nodiscard]] int clockIfFollows(QStringView text) const;
    void remember(QStringView text, QDate date);
    [[nodiscard]] QDate date() const { return date_; }

private:
    char16_t chars_[10] = {};
    QDate date_;
    bool known_ = false;
};

// The local days of many ISO texts, each as isoLocalDay reads it.
class LocalDays {
public:
    [[nodiscard]] std::optional<QDate> ofText(QStringView text);

private:
    PlainDatePrefix last_;
};

// Milliseconds since the epoch of many local times, for sorting thousands of them: the zone's
// offset from UTC is looked up once per local hour (zones change their offset at the start of
// an hour), not by the C library's conversion for every time. The same instants as
// QDateTime::toMSecsSinceEpoch.
class LocalEpochs {
public:
    [[nodiscard]] qint64 of(const QDateTime& at);
    // The instant of an ISO text as isoDateTime reads it; nothing when it does not read.
    [[nodiscard]] std::optional<qint64> ofText(QStringView text);

private:
    [[nodiscard]] qint64 ofLocal(QDate date, QTime time);
    // The zone's offset in the local hour `hourOfDay` of a day, the last one asked kept at hand.
    [[nodiscard]] qint64 offsetOf(qint64 julianDay, int hourOfDay);
    QHash<qint64, qint64> offsets_; // milliseconds, by the local hour's number
    // The offset of a local hour from the C library's broken-down UTC instants when the zone
    // is seen to keep one offset for days around it (one lookup of the zone's rules per sort,
    // where converting a local time reads them again each time); nothing near a change.
    [[nodiscard]] std::optional<qint64> steadyOffsetOf(qint64 naiveSeconds);
    qint64 steadyFrom_ = 0; // seconds since the epoch
    qint64 steadyUntil_ = 0;
    qint64 steadyOffset_ = 0; // seconds
    bool steadyKnown_ = false;
    bool zoneRead_ = false;
    // The instant of the start of the local hour of a plain text. The starts of the hours read
    // are kept by their texts' first 13 characters (date and hour), 61 at once: the
    // times of a conversation follow one of the same hour, and an inbox's contacts, sorted, come
    // back to the same few days again and again.
    [[nodiscard]] qint64 hourStart(qint64 julianDay, int hourOfDay);
    void rememberHour(QStringView text, qint64 start);
    struct KnownHour {
        char16_t chars[13] = {};
        bool known = false;
        qint64 start = 0;
    };
    static constexpr std::size_t kKnownHours = 61; // a prime: see slotOf
    [[nodiscard]] static std::size_t slotOf(QStringView text);
    qint64 lastHour_ = std::numeric_limits<qint64>::min();
    qint64 lastOffset_ = 0;
    PlainDatePrefix last_;
    std::array<KnownHour, kKnownHours> hours_{};
};

} // namespace corvane
