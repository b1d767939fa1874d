#include "corvane/utils/helper/phone_link_text.h"

namespace corvane {

QString PhoneLinkText::chatNumber(const QString& number) {
    QString digits;
    for (const QChar c : number)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    return digits;
}

QString PhoneLinkText::dialNumber(const QString& number) {
    const QString digits = chatNumber(number);
    return number.trimmed().startsWith(QLatin1Char('+')) ? QLatin1Char('+') + digits : digits;
}

} // namespace corvane
