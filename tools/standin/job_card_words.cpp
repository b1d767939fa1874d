/*
 * Holds the job card status lists and turns times into the words and date forms the service
 * answers with. The lists are built once, on first use, and handed out by reference; jobCardStatus
 * searches them to bring a sent status to its stored spelling, which jobCardCountKey then expects.
 * The two functions for stored times parse the text first and give it back unchanged when it
 * doesn't parse.
 */
#include "standin/job_card_words.h"

#include <QLocale>

namespace standin::words {

namespace {

const QString kStoredForm = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Only a count of exactly 1 goes without the plural "s": 1 gives "1 hour ago", 2 gives "2 hours
// ago".
QString counted(qint64 count, const char* unit) {
    return QStringLiteral("%1 %2%3 ago")
        .arg(count)
        .arg(QLatin1String(unit))
        .arg(count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

const QStringList& garageJobCardStatuses() {
    static const QStringList words{QStringLiteral("Created"),       QStringLiteral("In Process"),
                                   QStringLiteral("Parts Pending"), QStringLiteral("In Bodywork"),
                                   QStringLiteral("Ready"),         QStringLiteral("Delivered"),
                                   QStringLiteral("Rework"),        QStringLiteral("Canceled")};
    return words;
}

const QStringList& shopJobCardStatuses() {
    static const QStringList words{QStringLiteral("New Lead"),
                                   QStringLiteral("Job Created"),
                                   QStringLiteral("Engineer Assigned"),
                                   QStringLiteral("Inspection"),
                                   QStringLiteral("Estimate Given"),
                                   QStringLiteral("Approval Pending"),
                                   QStringLiteral("In Progress"),
                                   QStringLiteral("Products Requested"),
                                   QStringLiteral("Parts Pending"),
                                   QStringLiteral("In Testing"),
                                   QStringLiteral("Ready"),
                                   QStringLiteral("Awaiting Customer Pickup"),
                                   QStringLiteral("Closed Job"),
                                   QStringLiteral("Rework"),
                                   QStringLiteral("Cancelled")};
    return words;
}

const QStringList& laundryJobCardStatuses() {
    static const QStringList words{
        QStringLiteral("Received"), QStringLiteral("Sorting"),   QStringLiteral("Washing"),
        QStringLiteral("Drying"),   QStringLiteral("Ironing"),   QStringLiteral("Packing"),
        QStringLiteral("Ready"),    QStringLiteral("Delivered"), QStringLiteral("Cancelled")};
    return words;
}

// The garage list is searched first, then shop, then laundry, and the first match wins. " ready "
// gives "Ready". "canceled" finds the garage's "Canceled", while "cancelled" passes the garage
// list by and finds the shop's "Cancelled", so the two spellings stay distinct.
std::optional<QString> jobCardStatus(const QString& asked) {
    const QString trimmed = asked.trimmed();
    for (const QStringList* list :
         {&garageJobCardStatuses(), &shopJobCardStatuses(), &laundryJobCardStatuses()}) {
        for (const QString& word : *list) {
            if (word.compare(trimmed, Qt::CaseInsensitive) == 0)
                return word;
        }
    }
    return std::nullopt;
}

// The comparison is exact, letter case included, so the status must already have its stored
// spelling.
QString jobCardCountKey(const QString& status) {
    if (status == QLatin1String("Created"))
        return QStringLiteral("Pending");
    if (status == QLatin1String("Parts Pending"))
        return QStringLiteral("Products Pending");
    return status;
}

// Each step rounds down: 119 seconds are "1 minute ago" and 7199 seconds "1 hour ago". A time
// later than now gives a negative difference and so reads "just now".
QString wordedAge(const QDateTime& then, const QDateTime& now) {
    const qint64 seconds = then.secsTo(now);
    if (seconds < 60)
        return QStringLiteral("just now");
    if (seconds < 3600)
        return counted(seconds / 60, "minute");
    if (seconds < 86400)
        return counted(seconds / 3600, "hour");
    // From a full day on, calendar dates are counted rather than spans of 24 hours: from 23:00 on
    // the 1st to 23:30 on the 3rd is 2 days. The floor of 1 below keeps "0 days ago" from ever
    // showing.
    const qint64 days = then.date().daysTo(now.date());
    if (days < 30)
        return counted(std::max<qint64>(1, days), "day");
    // Months are blocks of 30 days and years blocks of 365, so 59 days are "1 month ago" and 364
    // days "12 months ago".
    if (days < 365)
        return counted(days / 30, "month");
    return counted(days / 365, "year");
}

QString wordedAgeOfStored(const QString& stored, const QDateTime& now) {
    const QDateTime then = QDateTime::fromString(stored, kStoredForm);
    return then.isValid() ? wordedAge(then, now) : stored;
}

QString paymentDateText(const QDateTime& when) {
    // The C locale keeps "AM" and "PM" in English whatever the system's language; with the AP mark
    // in the pattern, hh counts on the 12-hour clock.
    return QLocale::c().toString(when, QStringLiteral("dd-MM-yyyy hh:mm AP"));
}

QString paymentDateOfStored(const QString& stored) {
    const QDateTime when = QDateTime::fromString(stored, kStoredForm);
    return when.isValid() ? paymentDateText(when) : stored;
}

} // namespace standin::words
