/*
 * Cleans each proposed edit of a text field and works out where the caret lands in the cleaned
 * text. The formatters keep no state between calls: a result rests on the old and the new value
 * alone. The free-text and capitals formatters count the characters removed before the caret,
 * through the helpers of the unnamed namespace, while the digit and decimal ones shift the caret
 * by the change in length. The date mask instead rebuilds the whole text from its digits.
 */
#include "corvane/widget/input_formatters.h"

#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcMobileSuggestions, "MobileSuggestions")

namespace corvane {

namespace {

int clampInt(int value, int low, int high) {
    return qMax(low, qMin(value, high));
}

// The text with every character matched by `removal` taken out.
QString removeMatches(const QString& text, const QRegularExpression& removal) {
    QString copy = text;
    copy.remove(removal);
    return copy;
}

// How many of the first `count` characters of `text` (at most all of them, none for a
// negative count) are not kept.
int removedBefore(const QString& text, int count, const QRegularExpression& keptChar) {
    const int limit = clampInt(count, 0, static_cast<int>(text.size()));
    int removed = 0;
    for (int i = 0; i < limit; ++i) {
        if (!keptChar.match(QString(text.at(i))).hasMatch())
            ++removed;
    }
    return removed;
}

// Free text as typed: only control characters go (line breaks too, unless `keepLineBreaks`);
// the caret moves back by the characters removed before it. The composing range survives an
// edit that removed nothing.
TextEditingValue keepTypedText(const TextEditingValue& newValue, bool keepLineBreaks) {
    // With keepLineBreaks only \n and \r are spared; a tab is a control character too and still
    // goes.
    const auto dropped = [keepLineBreaks](QChar ch) {
        if (keepLineBreaks && (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')))
            return false;
        return ch.category() == QChar::Other_Control;
    };
    QString result;
    result.reserve(newValue.text.size());
    const int caret = newValue.selectionBase;
    int removedBeforeCaret = 0;
    for (int i = 0; i < newValue.text.size(); ++i) {
        const QChar ch = newValue.text.at(i);
        if (!dropped(ch))
            result.append(ch);
        else if (i < caret)
            ++removedBeforeCaret;
    }
    // Example: "a", a tab, "b" with the caret at 3 becomes "ab"; one character went before the
    // caret, so it lands at 2.
    const int newCaret = clampInt(caret - removedBeforeCaret, 0, static_cast<int>(result.size()));
    TextRange composing;
    // Characters are only ever removed here, so an equal length means an equal text. After a
    // removal the composing offsets would point at the wrong characters, so the range is left out.
    if (result.size() == newValue.text.size() && newValue.composing.isValid())
        composing = newValue.composing;
    return TextEditingValue::withCaret(result, newCaret, composing);
}

// Filters, collapses spaces, capitalises and drops leading spaces, in that order. `removal` and
// `keptChar` must be exact complements: one cuts the text, the other counts what was cut before
// the caret, and a mismatch would put the caret in the wrong place. Example: "ab  #c" with the
// caret at 5 filters to "ab  c" and splits at 4 into "ab  " and "c"; the result is "AB C" with the
// caret at 3.
TextEditingValue capsWithSpaces(const TextEditingValue& newValue, const QRegularExpression& removal,
                                const QRegularExpression& keptChar,
                                const QRegularExpression& spaceRun) {
    const int caret = newValue.selectionBase;
    const int removed = removedBefore(newValue.text, caret, keptChar);
    const QString filtered = removeMatches(newValue.text, removal);
    const int split = clampInt(caret - removed, 0, static_cast<int>(filtered.size()));
    // The text is cut at the caret and each part is collapsed by itself, so the length of the
    // first part is the new caret without mapping positions through the replacement.
    QString before = filtered.left(split);
    QString after = filtered.mid(split);
    before.replace(spaceRun, QStringLiteral(" "));
    after.replace(spaceRun, QStringLiteral(" "));
    const QString joined = (before + after).toUpper();
    int leading = 0;
    while (leading < joined.size() && joined.at(leading).isSpace())
        ++leading;
    const QString result = joined.mid(leading);
    // The first part is measured before toUpper, which is sound because the kept characters are
    // ASCII and keep their length in capitals. The clamp covers a caret that stood among the
    // dropped leading spaces: it goes to 0.
    const int newCaret =
        clampInt(static_cast<int>(before.size()) - leading, 0, static_cast<int>(result.size()));
    return TextEditingValue::withCaret(result, newCaret);
}

QString rangeText(const TextRange& range) {
    return QStringLiteral("TextRange(start: %1, end: %2)").arg(range.start).arg(range.end);
}

} // namespace

TextEditingValue
CapitalizingTextInputFormatter::formatEditUpdate(const TextEditingValue& /*oldValue*/,
                                                 const TextEditingValue& newValue) const {
    return keepTypedText(newValue, false);
}

TextEditingValue
AddressTextInputFormatter::formatEditUpdate(const TextEditingValue& /*oldValue*/,
                                            const TextEditingValue& newValue) const {
    return keepTypedText(newValue, true);
}

TextEditingValue
AllCapsNoSpaceInputFormatter::formatEditUpdate(const TextEditingValue& /*oldValue*/,
                                               const TextEditingValue& newValue) const {
    static const QRegularExpression removal(QStringLiteral("[^a-zA-Z0-9\\-/]"));
    static const QRegularExpression keptChar(QStringLiteral("[a-zA-Z0-9\\-/]"));
    const int caret = newValue.selectionBase;
    const QString result = removeMatches(newValue.text, removal).toUpper();
    // Equal text means nothing was cut or capitalised, so the caret stays as it came. Text that
    // only changes case goes on below, where the removed count is 0.
    if (result == newValue.text)
        return TextEditingValue::withCaret(result, caret);
    const int removed = removedBefore(newValue.text, caret, keptChar);
    return TextEditingValue::withCaret(
        result, clampInt(caret - removed, 0, static_cast<int>(result.size())));
}

TextEditingValue
AllCapsWithSpaceInputFormatter::formatEditUpdate(const TextEditingValue& /*oldValue*/,
                                                 const TextEditingValue& newValue) const {
    static const QRegularExpression removal(QStringLiteral("[^a-zA-Z0-9 ./_-]"));
    static const QRegularExpression keptChar(QStringLiteral("[a-zA-Z0-9 ./_-]"));
    // Only plain spaces are left of all white space once `removal` has run, so \s+ finds runs of
    // spaces alone.
    static const QRegularExpression spaceRun(QStringLiteral("\\s+"));
    return capsWithSpaces(newValue, removal, keptChar, spaceRun);
}

TextEditingValue
AllCapsForInquiryWithSpaceInputFormatter::formatEditUpdate(const TextEditingValue& /*oldValue*/,
                                                           const TextEditingValue& newValue) const {
    static const QRegularExpression removal(QStringLiteral("[^a-zA-Z0-9 .]"));
    static const QRegularExpression keptChar(QStringLiteral("[a-zA-Z0-9 .]"));
    static const QRegularExpression spaceRun(QStringLiteral(" +"));
    return capsWithSpaces(newValue, removal, keptChar, spaceRun);
}

TextEditingValue
DigitsOnlyPreservingComposingFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                         const TextEditingValue& newValue) const {
    static const QRegularExpression removal(QStringLiteral("[^0-9]"));
    const QString result = removeMatches(newValue.text, removal);
    // The length difference is zero or negative: "98 76" with the caret at 5 becomes "9876", and 5
    // + (4 - 5) gives 4, the end of the text.
    const int caret =
        clampInt(newValue.selectionBase + static_cast<int>(result.size() - newValue.text.size()), 0,
                 static_cast<int>(result.size()));
    const bool textChanged = result != newValue.text;
    const bool validComposing = newValue.composing.isValid();
    // The range indexes the incoming text, so it is passed on only when that text is kept whole;
    // otherwise an empty TextRange goes out.
    const bool preserve = !textChanged && validComposing;
    // Plain typing of digits with no composing range is not logged.
    if (textChanged || validComposing) {
        // Lengths only: the typed digits are a phone number and stay out of every log.
        qCDebug(lcMobileSuggestions).noquote().nospace()
            << "DigitsOnlyPreservingComposingFormatter: textChanged=" << textChanged
            << ", hasValidComposing=" << validComposing << ", shouldPreserveComposing=" << preserve
            << ", oldTextLength=" << oldValue.text.size() << ", newTextLength=" << result.size()
            << ", oldComposing=" << rangeText(oldValue.composing)
            << ", newComposing=" << rangeText(newValue.composing);
    }
    return TextEditingValue::withCaret(result, caret, preserve ? newValue.composing : TextRange{});
}

TextEditingValue
DecimalTextInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                            const TextEditingValue& newValue) const {
    static const QRegularExpression removal(QStringLiteral("[^0-9.]"));
    // With maxDecimals at 2 this accepts an empty text, "5.", ".5" and a lone ".", so an amount
    // can be typed one character at a time; "1.234" and "1..2" fail.
    static const QRegularExpression rule(
        QStringLiteral("^[0-9]*(\\.[0-9]{0,%1})?$").arg(maxDecimals));
    const QString result = removeMatches(newValue.text, removal);
    // Tested after the removal, so a pasted "1,234.50" passes as "1234.50". A failure hands back
    // the whole old value, its selection included, which undoes the edit.
    if (!rule.match(result).hasMatch())
        return oldValue;
    // Returned as it came, so the selection and the composing range survive when nothing was
    // removed.
    if (result == newValue.text)
        return newValue;
    const int caret =
        clampInt(newValue.selectionBase + static_cast<int>(result.size() - newValue.text.size()), 0,
                 static_cast<int>(result.size()));
    return TextEditingValue::withCaret(result, caret);
}

TextEditingValue DateMaskInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                          const TextEditingValue& newValue) const {
    // A shorter text is left alone, because rebuilding it would undo the deletion of a dash:
    // "12-3" without its dash is "123", which the code below would write as "12-3" again.
    if (newValue.text.size() < oldValue.text.size())
        return newValue;
    QString digits;
    for (const QChar ch : newValue.text) {
        // QChar::isDigit also accepts the digits of other scripts; the bound of 128 leaves only 0
        // to 9.
        if (ch.isDigit() && ch.unicode() < 128)
            digits.append(ch);
    }
    digits.truncate(8);
    const int end = newValue.selectionEnd();
    // The caret is carried over as a number of digits before it, since the dashes may move.
    // Example: "25122024" with the caret at its end counts 8 and becomes "25-12-2024" with the
    // caret at 10.
    int typedDigits = 0;
    for (int i = 0; i < clampInt(end, 0, static_cast<int>(newValue.text.size())); ++i) {
        const QChar ch = newValue.text.at(i);
        if (ch.isDigit() && ch.unicode() < 128)
            ++typedDigits;
    }
    QString result;
    int caret = 0;
    for (int i = 0; i < digits.size(); ++i) {
        // A dash is written only when a third or fifth digit follows it, so "12" gets none yet.
        // The caret passes the dash only when that following digit also stood before it.
        if (i == 2 || i == 4) {
            result.append(QLatin1Char('-'));
            if (i < typedDigits)
                ++caret;
        }
        result.append(digits.at(i));
        if (i + 1 <= typedDigits)
            ++caret;
    }
    // Positions 2 and 5 lie just before a dash, so the caret steps over it: typing 2 into "13" to
    // make "123" gives "12-3" with the caret at 3. For "12" alone there is no dash yet, and the
    // clamp below brings 3 back to 2.
    if (caret == 2 || caret == 5)
        ++caret;
    return TextEditingValue::withCaret(result, clampInt(caret, 0, static_cast<int>(result.size())));
}

} // namespace corvane
