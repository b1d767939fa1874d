/*
 * Holds a text with its caret and announces changes; setText() goes through setValue(), the one
 * place that emits.
 */
#include "corvane/widget/text_editing_controller.h"

namespace corvane {

TextEditingController::TextEditingController(QObject* parent)
    : QObject(parent) {}

TextEditingController::TextEditingController(const QString& text, QObject* parent)
    : QObject(parent)
    , value_(TextEditingValue::withCaret(text, static_cast<int>(text.size()))) {}

void TextEditingController::setText(const QString& text) {
    setValue(TextEditingValue::withCaret(text, static_cast<int>(text.size())));
}

void TextEditingController::setValue(const TextEditingValue& value) {
    if (value == value_)
        return;
    // Compared before the assignment, which would make both texts equal. A change that leaves the
    // text alone emits only valueChanged.
    const bool textDiffers = value.text != value_.text;
    value_ = value;
    emit valueChanged();
    if (textDiffers)
        emit textChanged(value_.text);
}

} // namespace corvane
