/*
 * Cleans the text of an edit before the field takes it over, and places the caret to match. The
 * body filter compares old and new text and checks only the inserted stretch, while the other
 * three run the whole new text through keepOnly with their own character test and ignore the old
 * value.
 */
#include "corvane/screens/whatsapp/templates/template_body_filter.h"

#include <functional>

namespace corvane {

namespace {

// Keeps the characters of `value` that `keep` lets through; the caret keeps its place counted
// from the end.
TextEditingValue keepOnly(const TextEditingValue& value, const std::function<bool(QChar)>& keep) {
    QString text;
    text.reserve(value.text.size());
    for (const QChar c : value.text)
        if (keep(c))
            text += c;
    // A negative extent counts as 0. For "ab-cd" with the caret at 3 and "-" dropped, 2 characters
    // follow the caret, so it lands at 4 - 2 = 2 in "abcd". Dropped characters after the caret
    // could push the result below 0, hence the bound.
    const int fromEnd = int(value.text.size()) - qMax(0, value.selectionExtent);
    const int caret = qBound(0, int(text.size()) - fromEnd, int(text.size()));
    return TextEditingValue::withCaret(text, caret);
}

} // namespace

// The letter ranges are ASCII only, so an accented letter is dropped.
bool TemplateBodyFilter::allowed(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'.' || u == u',' || u == u' ' || u == u'/' || u == u'-' || u == u'\n' ||
           u == u'\r' || u == u'{' || u == u'}';
}

TextEditingValue TemplateBodyFilter::formatEditUpdate(const TextEditingValue& oldValue,
                                                      const TextEditingValue& newValue) const {
    const QString& before = oldValue.text;
    const QString& after = newValue.text;
    // The inserted stretch: what lies between the common start and the common end.
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && before.at(start) == after.at(start))
        ++start;
    qsizetype end = 0;
    // The end may not overlap the common start: going from "aa" to "aaa", the start takes 2
    // characters, the end 0, and one "a" counts as inserted.
    while (end < before.size() - start && end < after.size() - start &&
           before.at(before.size() - 1 - end) == after.at(after.size() - 1 - end))
        ++end;
    const QString inserted = after.mid(start, after.size() - start - end);
    QString kept;
    for (const QChar c : inserted)
        if (allowed(c))
            kept += c;
    // Nothing was dropped, which includes a plain deletion, so the edit passes with its own
    // selection intact.
    if (kept.size() == inserted.size())
        return newValue;
    // From "a#b" to "a#x!b" the inserted stretch is "x!", of which "x" is kept: the text becomes
    // "a#xb" with the caret at 3, and the old "#" stays.
    const QString text = after.left(start) + kept + after.right(end);
    return TextEditingValue::withCaret(text, int(start + kept.size()));
}

TextEditingValue TemplateNameFilter::formatEditUpdate(const TextEditingValue&,
                                                      const TextEditingValue& newValue) const {
    return keepOnly(newValue, [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_';
    });
}

// Control characters go as well, so a pasted line break or tab disappears and the text stays on
// one line.
TextEditingValue TemplateTextFilter::formatEditUpdate(const TextEditingValue&,
                                                      const TextEditingValue& newValue) const {
    return keepOnly(newValue, [](QChar c) {
        return c != u'{' && c != u'}' && c.category() != QChar::Other_Control;
    });
}

TextEditingValue ButtonPhoneFilter::formatEditUpdate(const TextEditingValue&,
                                                     const TextEditingValue& newValue) const {
    return keepOnly(newValue, [](QChar c) { return c.isDigit() || c == u'+'; });
}

} // namespace corvane
