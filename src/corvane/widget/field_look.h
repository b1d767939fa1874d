// The state look shared by the form fields: error, valid, focused and idle colours, tested in
// that order, and the fills that go with them.
#pragma once

#include "corvane/utils/theme_colors.h"

#include <QColor>

namespace corvane::field_look {

// Short names of the field roles of ThemeColors.
inline QColor errorColor() {
    return ThemeColors::fieldError();
}
inline QColor errorFill() {
    return ThemeColors::fieldErrorFill();
}
inline QColor validColor() {
    return ThemeColors::fieldValid();
}
inline QColor validFill() {
    return ThemeColors::fieldValidFill();
}
inline QColor idleLabel() {
    return ThemeColors::fieldIdleLabel();
}
inline QColor idleHint() {
    return ThemeColors::fieldHint();
}
inline QColor outlinedHint() {
    return ThemeColors::fieldOutlinedHint();
}
inline QColor disabledFill() {
    return ThemeColors::fieldDisabledFill();
}
inline QColor sectionBorder() {
    return ThemeColors::fieldOutline();
}

// The state colour: error first, then valid, then focused (the primary colour), else idle.
[[nodiscard]] QColor stateColor(bool error, bool valid, bool focused);
// The hint colour: the state colour at 50 % on error or valid, else `idle`.
[[nodiscard]] QColor hintColor(bool error, bool valid, const QColor& idle);
// `color` at `opacity` (0 to 1).
[[nodiscard]] QColor withOpacity(QColor color, qreal opacity);

} // namespace corvane::field_look
