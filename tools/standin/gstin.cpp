/*
 * Computes the check character in one function, which both completing a number and validating one
 * rely on.
 */
#include "standin/gstin.h"

namespace standin::gstin {

namespace {

constexpr int kBase = 36;

int valueOf(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'Z')
        return c.unicode() - u'A' + 10;
    return -1;
}

QChar characterOf(int value) {
    return value < 10 ? QChar(u'0' + value) : QChar(u'A' + value - 10);
}

} // namespace

QChar checkCharacter(const QString& gstin) {
    if (gstin.size() < 14)
        return {};
    int sum = 0;
    for (int i = 0; i < 14; ++i) {
        const int value = valueOf(gstin.at(i));
        if (value < 0)
            return {};
        const int product = value * (i % 2 == 0 ? 1 : 2);
        // Z at an odd index gives 70, which adds 1 + 34 = 35.
        sum += product / kBase + product % kBase;
    }
    // The outer remainder turns a complement of 36 into 0, so a sum of 72 gives '0'.
    return characterOf((kBase - sum % kBase) % kBase);
}

QString complete(const QString& first14) {
    return first14.left(14) + checkCharacter(first14);
}

bool isValid(const QString& gstin) {
    // Without the null test, a bad character among the first 14 and a null one in last place would
    // compare equal.
    return gstin.size() == 15 && !checkCharacter(gstin).isNull() &&
           gstin.at(14) == checkCharacter(gstin);
}

} // namespace standin::gstin
