#include "corvane/widget/decimal_amount_input_formatter.h"

namespace corvane {

bool DecimalAmountInputFormatter::accepts(const QString& text) const {
    qsizetype at = 0;
    if (allowNegative_ && text.startsWith(QLatin1Char('-')))
        at = 1;
    int integerDigits = 0;
    while (at < text.size() && text.at(at).isDigit() && text.at(at).unicode() < 128) {
        ++integerDigits;
        ++at;
    }
    if (maxIntegerDigits_ && integerDigits > *maxIntegerDigits_)
        return false;
    if (at == text.size())
        return true;
    if (text.at(at) != QLatin1Char('.'))
        return false;
    ++at;
    int fractionDigits = 0;
    while (at < text.size() && text.at(at).isDigit() && text.at(at).unicode() < 128) {
        ++fractionDigits;
        ++at;
    }
    return at == text.size() && fractionDigits <= 2;
}

TextEditingValue
DecimalAmountInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                              const TextEditingValue& newValue) const {
    if (accepts(newValue.text))
        return newValue;
    // The refused edit leaves the text as it was; the old value may itself come from outside
    // the field (set by code), so it is kept whatever it holds.
    return oldValue;
}

} // namespace corvane
