// What a text field shows at one moment: its text, the caret or selection, and the range the
// input method is still composing. Input formatters turn one such value into another.
#pragma once

#include <QString>

namespace corvane {

// A range of character positions; start and end of -1 mean "none".
struct TextRange {
    int start = -1;
    int end = -1;

    [[nodiscard]] bool isValid() const { return start >= 0 && end >= 0; }
    [[nodiscard]] static TextRange empty() { return {}; }
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

struct TextEditingValue {
    QString text;
    // The selection's anchor (base) and moving end (extent); equal for a caret, -1 for none.
    int selectionBase = -1;
    int selectionExtent = -1;
    TextRange composing;

    [[nodiscard]] static TextEditingValue withCaret(const QString& text, int caret,
                                                    TextRange composing = {}) {
        return TextEditingValue{text, caret, caret, composing};
    }
    [[nodiscard]] bool isCollapsed() const { return selectionBase == selectionExtent; }
    [[nodiscard]] int selectionStart() const { return qMin(selectionBase, selectionExtent); }
    [[nodiscard]] int selectionEnd() const { return qMax(selectionBase, selectionExtent); }
    friend bool operator==(const TextEditingValue&, const TextEditingValue&) = default;
};

} // namespace corvane
