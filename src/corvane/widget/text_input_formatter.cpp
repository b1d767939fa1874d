/*
 * Passes an edit through a list of formatters and supplies the one that caps the length. The value
 * from before the edit stays the same for the whole list, while the new value is replaced at each
 * step.
 */
#include "corvane/widget/text_input_formatter.h"

namespace corvane {

TextInputFormatter::~TextInputFormatter() = default;

TextEditingValue applyFormatters(const TextInputFormatterList& formatters,
                                 const TextEditingValue& oldValue,
                                 const TextEditingValue& newValue) {
    TextEditingValue value = newValue;
    for (const auto& formatter : formatters) {
        if (formatter)
            value = formatter->formatEditUpdate(oldValue, value);
    }
    return value;
}

TextEditingValue LengthLimitingTextInputFormatter::truncate(const TextEditingValue& value,
                                                            int maxLength) {
    if (value.text.size() <= maxLength)
        return value;
    TextEditingValue cut;
    cut.text = value.text.left(maxLength);
    cut.selectionBase = qMin(value.selectionStart(), maxLength);
    cut.selectionExtent = qMin(value.selectionEnd(), maxLength);
    const bool composingCollapsed = value.composing.start == value.composing.end;
    // A composing range that starts at or past the cut is dropped, otherwise its end is clamped: 3
    // to 8 at limit 5 becomes 3 to 5.
    if (!composingCollapsed && value.composing.isValid() && maxLength > value.composing.start)
        cut.composing = TextRange{value.composing.start, qMin(value.composing.end, maxLength)};
    return cut;
}

TextEditingValue
LengthLimitingTextInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                   const TextEditingValue& newValue) const {
    if (maxLength_ < 0 || newValue.text.size() <= maxLength_)
        return newValue;
    // With limit 5, "hello" edited to "heXllo" stays "hello"; cutting would give "heXll" and push
    // out the last letter.
    if (oldValue.text.size() == maxLength_ && oldValue.isCollapsed())
        return oldValue;
    return truncate(newValue, maxLength_);
}

} // namespace corvane
