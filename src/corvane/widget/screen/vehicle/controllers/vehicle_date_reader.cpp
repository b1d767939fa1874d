/*
 * Turns date texts into a QDate by trying accepted forms in a fixed order and taking the first
 * that gives a valid calendar date. Beside Qt's ISO parser stand two building blocks: one reads
 * whole numbers made of digits only, the other splits a text into three of them. The public
 * methods differ in the forms they chain and in how wide a range of bare years they take. The
 * calls share no state.
 */
#include "corvane/widget/screen/vehicle/controllers/vehicle_date_reader.h"

#include <QDateTime>
#include <QStringList>

namespace corvane {

namespace {

enum class Order { DayMonthYear, YearMonthDay };

// Accepts digits only, so a sign, space or decimal point gives none, where toLongLong alone would
// take "-5". A run of digits too long for qint64 clears ok and gives none as well.
std::optional<qint64> wholeNumber(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        if (!c.isDigit())
            return std::nullopt;
    }
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<QDate> threeNumbers(const QString& text, QChar separator, Order order) {
    const QStringList parts = text.split(separator);
    if (parts.size() != 3)
        return std::nullopt;
    const auto first = wholeNumber(parts.at(0).trimmed());
    const auto second = wholeNumber(parts.at(1).trimmed());
    const auto third = wholeNumber(parts.at(2).trimmed());
    if (!first || !second || !third)
        return std::nullopt;
    const QDate date = order == Order::DayMonthYear ? QDate(int(*third), int(*second), int(*first))
                                                    : QDate(int(*first), int(*second), int(*third));
    // Refusing impossible dates lets a caller try the orders in turn: "2024-3-5" read as
    // day-month-year would need day 2024 and fails, then read as year-month-day it gives 5 March
    // 2024.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> firstOfJanuary(const QString& text) {
    const auto year = wholeNumber(text);
    // The limit is tested on the 64-bit value, before the narrowing to int. Year "0" passes it but
    // gives none below, since QDate has no year 0.
    if (!year || *year > 9999)
        return std::nullopt;
    const QDate date(int(*year), 1, 1);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

std::optional<QDate> VehicleDateReader::iso(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid())
        return date;
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid() && text.contains(QLatin1Char(' '))) {
        QString withT = text;
        withT[withT.indexOf(QLatin1Char(' '))] = QLatin1Char('T');
        moment = QDateTime::fromString(withT, Qt::ISODateWithMs);
    }
    if (moment.isValid() && moment.date().isValid())
        return moment.date();
    return std::nullopt;
}

std::optional<QDate> VehicleDateReader::dayMonthYear(const QString& text) {
    const QChar separator = text.contains(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char('/');
    return threeNumbers(text, separator, Order::DayMonthYear);
}

std::optional<QDate> VehicleDateReader::robust(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const auto date = iso(trimmed))
        return date;
    // Day-month-year goes first, so "03/04/2024" is 3 April and not 4 March.
    for (const auto& [separator, order] : {std::pair{QLatin1Char('-'), Order::DayMonthYear},
                                           std::pair{QLatin1Char('/'), Order::DayMonthYear},
                                           std::pair{QLatin1Char('-'), Order::YearMonthDay},
                                           std::pair{QLatin1Char('/'), Order::YearMonthDay}}) {
        if (const auto date = threeNumbers(trimmed, separator, order))
            return date;
    }
    const auto year = wholeNumber(trimmed);
    if (year && *year > 1900 && *year < 2100)
        return QDate(int(*year), 1, 1);
    return std::nullopt;
}

std::optional<QDate> VehicleDateReader::purchase(const QString& text) {
    if (const auto date = isoOrDayMonthYear(text))
        return date;
    return firstOfJanuary(text);
}

std::optional<QDate> VehicleDateReader::isoOrDayMonthYear(const QString& text) {
    if (const auto date = iso(text))
        return date;
    return dayMonthYear(text);
}

} // namespace corvane
