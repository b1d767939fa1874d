/*
 * Turns a payment's date and time into display text and reads recorded dates back. The first
 * format that parseRecordedDate tries is the one formatDateTime writes, so its text for a
 * four-digit year reads back to the minute.
 */
#include "corvane/widget/payment/payment_edit_result.h"

#include <QLocale>

namespace corvane {

QString PaymentEditResult::formatDateTime(const std::optional<QDateTime>& dateTime) {
    if (!dateTime || !dateTime->isValid())
        return {};
    const QDate day = dateTime->date();
    const QTime time = dateTime->time();
    // Hour 0 gives 12 and hour 13 gives 1; 12 % 12 is 0, so noon gives 12 too.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1-%2-%3 %4:%5 %6")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.year())
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

std::optional<QDateTime> PaymentEditResult::parseRecordedDate(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // The C locale keeps AM and PM readable whatever the user's language.
    const QLocale c = QLocale::c();
    for (const QString& format :
         {QStringLiteral("dd-MM-yyyy hh:mm AP"), QStringLiteral("yyyy-MM-dd HH:mm:ss")}) {
        const QDateTime read = c.toDateTime(trimmed, format);
        if (read.isValid())
            return read;
    }
    const QDate day = c.toDate(trimmed, QStringLiteral("yyyy-MM-dd"));
    if (day.isValid())
        return QDateTime(day, QTime(0, 0));
    return std::nullopt;
}

} // namespace corvane
