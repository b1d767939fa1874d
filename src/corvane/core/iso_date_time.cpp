#include "corvane/core/iso_date_time.h"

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

} // namespace

QDateTime isoDateTime(QStringView text) {
    if (text.size() == 19 && text.at(4) == u'-' && text.at(7) == u'-' &&
        (text.at(10) == u'T' || text.at(10) == u' ') && text.at(13) == u':' &&
        text.at(16) == u':') {
        const int year = digitsAt(text, 0, 4);
        const int month = digitsAt(text, 5, 2);
        const int day = digitsAt(text, 8, 2);
        const int hour = digitsAt(text, 11, 2);
        const int minute = digitsAt(text, 14, 2);
        const int second = digitsAt(text, 17, 2);
        const QDate date(year, month, day);
        const QTime time(hour, minute, second);
        // "24:00:00" and other values the general parser reads its own way are left to it.
        if (year >= 0 && month >= 0 && day >= 0 && hour >= 0 && minute >= 0 && second >= 0 &&
            date.isValid() && time.isValid())
            return QDateTime(date, time);
    }
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

} // namespace corvane
