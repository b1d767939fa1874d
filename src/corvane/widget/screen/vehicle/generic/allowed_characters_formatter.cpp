/*
 * Filters an edit one QChar at a time against an anchored pattern and shifts both selection ends
 * by the characters dropped before them. An edit that loses nothing is returned unchanged.
 */
#include "corvane/widget/screen/vehicle/generic/allowed_characters_formatter.h"

namespace corvane {

AllowedCharactersFormatter::AllowedCharactersFormatter(const QString& pattern)
    : allowed_(QRegularExpression::anchoredPattern(pattern)) {}

TextEditingValue
AllowedCharactersFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                             const TextEditingValue& newValue) const {
    Q_UNUSED(oldValue);
    QString kept;
    kept.reserve(newValue.text.size());
    int base = newValue.selectionBase;
    int extent = newValue.selectionExtent;
    bool dropped = false;
    for (int i = 0; i < newValue.text.size(); ++i) {
        const QString one = newValue.text.mid(i, 1);
        if (allowed_.match(one).hasMatch()) {
            kept.append(one);
            continue;
        }
        // With "ab-c" and the caret at 3, dropping "-" at index 2 gives "abc" and caret 2. A
        // selection end of -1 is never greater than i, so it stays -1.
        dropped = true;
        // A dropped character before the caret moves the caret back by one.
        if (newValue.selectionBase > i)
            --base;
        if (newValue.selectionExtent > i)
            --extent;
    }
    if (!dropped)
        return newValue;
    TextEditingValue out;
    out.text = kept;
    out.selectionBase = qBound(-1, base, int(kept.size()));
    out.selectionExtent = qBound(-1, extent, int(kept.size()));
    return out;
}

} // namespace corvane
