/*
 * Cuts an amount at the first character that does not fit, using one forward pass that
 * formatEditUpdate applies to the new text.
 */
#include "corvane/widget/leading_amount_input_formatter.h"

namespace corvane {

QString LeadingAmountInputFormatter::kept(const QString& typed) {
    QString out;
    bool point = false;
    int decimals = 0;
    for (const QChar ch : typed) {
        if (ch == QLatin1Char('.')) {
            if (point)
                break;
            point = true;
        } else if (ch.isDigit() && ch.unicode() < 128) {
            if (point && decimals == 2)
                break;
            if (point)
                ++decimals;
        } else {
            // The pass stops here instead of skipping, so "12a3" keeps "12" and not "123".
            break;
        }
        out.append(ch);
    }
    return out;
}

TextEditingValue
LeadingAmountInputFormatter::formatEditUpdate(const TextEditingValue&,
                                              const TextEditingValue& newValue) const {
    const QString result = kept(newValue.text);
    // An untouched text keeps its selection and composing range; a shortened one gets the caret at
    // its end, where the cut was made.
    if (result == newValue.text)
        return newValue;
    return TextEditingValue::withCaret(result, int(result.size()));
}

} // namespace corvane
