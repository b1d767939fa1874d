/*
 * Computes each preset's period from a single reading of today() and passes it to the callback
 * through call(), before the setter returns. The formatting and parsing functions are independent
 * of the presets and turn dates into text and back. Nothing is stored between calls.
 */
#include "corvane/utils/helper/date_preset_helper.h"

#include "platform/async/clock.h"

#include <QDateTime>

namespace corvane {

const QString DatePresetHelper::kToday = QStringLiteral("Today");
const QString DatePresetHelper::kYesterday = QStringLiteral("Yesterday");
const QString DatePresetHelper::kLast7Days = QStringLiteral("Last 7 Days");
const QString DatePresetHelper::kLast30Days = QStringLiteral("Last 30 Days");
const QString DatePresetHelper::kThisMonth = QStringLiteral("This Month");
const QString DatePresetHelper::kLastMonth = QStringLiteral("Last Month");
const QString DatePresetHelper::kCustomRange = QStringLiteral("Custom Range");

namespace {

// Lets a caller pass an empty callback; invoking an empty std::function would throw
// std::bad_function_call.
void call(const DatePresetHelper::Callback& onSelected, const QDate& start, const QDate& end,
          const QString& label) {
    if (onSelected)
        onSelected(start, end, label);
}

QDate firstOfMonth(const QDate& date) {
    return QDate(date.year(), date.month(), 1);
}

// Taking the length from the date itself covers leap years: any day in February 2024 gives the
// 29th.
QDate lastOfMonth(const QDate& date) {
    return QDate(date.year(), date.month(), date.daysInMonth());
}

std::optional<QDate> parseWith(const QString& text, const QString& pattern) {
    const QDate date = QDate::fromString(text, pattern);
    if (date.isValid())
        return date;
    return std::nullopt;
}

// An ISO 8601 date ("2025-03-15") or date-time ("2025-03-15T10:30:00", with a blank in place
// of the "T", with fractions or a zone): its date as written.
std::optional<QDate> parseIso(const QString& text) {
    if (const QDate date = QDate::fromString(text, Qt::ISODate); date.isValid())
        return date;
    QString dateTimeText = text;
    // Position 10 is just after "yyyy-MM-dd", so "2025-03-15 10:30:00" gets its "T" there. The
    // size test keeps at(10) within the text.
    if (dateTimeText.size() > 10 && dateTimeText.at(10) == QLatin1Char(' '))
        dateTimeText[10] = QLatin1Char('T');
    for (const Qt::DateFormat format : {Qt::ISODateWithMs, Qt::ISODate}) {
        const QDateTime dateTime = QDateTime::fromString(dateTimeText, format);
        // Takes the date in the value's own zone, without converting to local time:
        // "2025-03-15T23:30:00Z" stays 15 March everywhere.
        if (dateTime.isValid())
            return dateTime.date();
    }
    return std::nullopt;
}

} // namespace

QDate DatePresetHelper::today() {
    return platform::async::Clock::instance().now().date();
}

void DatePresetHelper::setToday(const Callback& onSelected) {
    const QDate day = today();
    call(onSelected, day, day, kToday);
}

void DatePresetHelper::setYesterday(const Callback& onSelected) {
    const QDate day = today().addDays(-1);
    call(onSelected, day, day, kYesterday);
}

void DatePresetHelper::setLast7Days(const Callback& onSelected) {
    // Read once and used for both ends, so a call around midnight cannot mix two days.
    const QDate day = today();
    // Both ends count, hence 6 and not 7: on 15 March the period is 9 to 15 March.
    call(onSelected, day.addDays(-6), day, kLast7Days);
}

void DatePresetHelper::setLast30Days(const Callback& onSelected) {
    const QDate day = today();
    call(onSelected, day.addDays(-29), day, kLast30Days);
}

void DatePresetHelper::setThisMonth(const Callback& onSelected) {
    const QDate day = today();
    // The end is the last day of the month, so it usually lies after today.
    call(onSelected, firstOfMonth(day), lastOfMonth(day), kThisMonth);
}

void DatePresetHelper::setLastMonth(const Callback& onSelected) {
    // Going to the first of the month before stepping back keeps the start on day 1: 15 January
    // 2025 becomes 1 January, then 1 December 2024, and the end is 31 December 2024.
    const QDate previous = firstOfMonth(today()).addMonths(-1);
    call(onSelected, previous, lastOfMonth(previous), kLastMonth);
}

void DatePresetHelper::setCustomRange(const QDate& start, const QDate& end,
                                      const Callback& onSelected) {
    call(onSelected, start, end, kCustomRange);
}

QString DatePresetHelper::formatDate(const QDate& date) {
    if (!date.isValid())
        return {};
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString DatePresetHelper::formatDate(const QDateTime& dateTime) {
    return formatDate(dateTime.date());
}

std::optional<QDate> DatePresetHelper::parseDate(const QString& text) {
    if (text.isEmpty() || text == QLatin1String("null"))
        return std::nullopt;
    // The first dash tells the orders apart: it is at index 2 in "05-07-2025", read day first, and
    // at index 4 in "2025-07-05", read as ISO. Text without a dash gives -1 and also tries ISO
    // first.
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    std::optional<QDate> date =
        (dash >= 0 && dash < 4) ? parseWith(text, QStringLiteral("dd-MM-yyyy")) : parseIso(text);
    // Reached by "15/03/2025", which has no dash and fails as ISO.
    if (!date)
        date = parseWith(text, QStringLiteral("dd/MM/yyyy"));
    return date;
}

} // namespace corvane
