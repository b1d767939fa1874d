/*
 * Runs each user edit through the formatters and keeps the field and an optional controller on the
 * same text. handleEdited gives the formatters lastValue_, the value from before the edit, then
 * writes their result to the field and the controller; syncFromController goes the other way,
 * without the formatters. applying_ is set during both writes, so that the signals they cause do
 * not start another round.
 */
#include "corvane/widget/formatted_line_edit.h"

#include "corvane/widget/text_editing_controller.h"

namespace corvane {

FormattedLineEdit::FormattedLineEdit(QWidget* parent)
    : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, &FormattedLineEdit::handleEdited);
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        // Text that differs from lastValue_ means an edit that handleEdited has not yet formatted;
        // it still needs the old value.
        if (!applying_ && text() == lastValue_.text)
            rememberValue();
    });
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (!applying_ && text() == lastValue_.text)
            rememberValue();
    });
}

void FormattedLineEdit::setInputFormatters(TextInputFormatterList formatters) {
    formatters_ = std::move(formatters);
}

void FormattedLineEdit::setController(TextEditingController* controller) {
    if (controller_ == controller)
        return;
    disconnect(controllerConnection_);
    controller_ = controller;
    if (controller_) {
        controllerConnection_ = connect(controller_, &TextEditingController::valueChanged, this,
                                        &FormattedLineEdit::syncFromController);
        syncFromController();
    }
}

TextEditingValue FormattedLineEdit::currentValue() const {
    if (hasSelectedText()) {
        const int start = selectionStart();
        const int end = start + static_cast<int>(selectedText().size());
        // The caret end goes last: "bcd" selected in "abcdef" with the caret at 1 gives 4, 1,
        // otherwise 1, 4.
        const bool caretAtStart = cursorPosition() == start;
        return TextEditingValue{text(), caretAtStart ? end : start, caretAtStart ? start : end, {}};
    }
    return TextEditingValue::withCaret(text(), cursorPosition());
}

void FormattedLineEdit::rememberValue() {
    lastValue_ = currentValue();
}

void FormattedLineEdit::handleEdited(const QString& text) {
    if (applying_)
        return;
    const TextEditingValue edited = TextEditingValue::withCaret(text, cursorPosition());
    const TextEditingValue result = applyFormatters(formatters_, lastValue_, edited);
    applying_ = true;
    if (result.text != text)
        setText(result.text);
    const int caret = qBound(0, result.selectionExtent, static_cast<int>(result.text.size()));
    if (cursorPosition() != caret || hasSelectedText())
        setCursorPosition(caret);
    lastValue_ = TextEditingValue::withCaret(result.text, caret);
    if (controller_)
        controller_->setValue(TextEditingValue::withCaret(result.text, caret, result.composing));
    // Cleared before the signal, so that a listener that changes the controller is still synced
    // into the field.
    applying_ = false;
    emit userEdited(result.text);
}

void FormattedLineEdit::syncFromController() {
    if (applying_ || !controller_)
        return;
    const TextEditingValue& value = controller_->value();
    applying_ = true;
    if (value.text != text()) {
        setText(value.text);
        // A negative extent puts the caret at the end; others are clamped, so 9 in a text of 4
        // characters gives 4.
        const int caret = value.selectionExtent < 0 ? static_cast<int>(value.text.size())
                                                    : qBound(0, value.selectionExtent,
                                                             static_cast<int>(value.text.size()));
        setCursorPosition(caret);
    }
    applying_ = false;
    rememberValue();
}

} // namespace corvane
