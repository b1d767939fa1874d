// What the keyboard's submit key does in a field.
#pragma once

namespace corvane {

enum class TextInputAction {
    Done, // remove the focus
    Next, // move the focus to the next field
    None, // multi-line fields: no submit
};

} // namespace corvane

class QWidget;

namespace corvane {

// Moves the keyboard focus from `from` to the next widget of the window's tab order that
// takes focus by Tab; false when there is none.
bool focusNextField(QWidget* from);

} // namespace corvane
