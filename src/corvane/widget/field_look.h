// The state look shared by the form fields: error, valid, focused and idle colours, tested in
// that order, and the fills that go with them.
#pragma once

#include "corvane/utils/theme_colors.h"

#include <QColor>

namespace corvane::field_look {

// Short names of the field roles of ThemeColors.
inline constexpr QColor errorColor = ThemeColors::fieldError;
inline constexpr QColor errorFill = ThemeColors::fieldErrorFill;
inline constexpr QColor validColor = ThemeColors::fieldValid;
inline constexpr QColor validFill = ThemeColors::fieldValidFill;
inline constexpr QColor idleLabel = ThemeColors::fieldIdleLabel;
inline constexpr QColor idleHint = ThemeColors::fieldHint;
inline constexpr QColor outlinedHint = ThemeColors::fieldOutlinedHint;
inline constexpr QColor disabledFill = ThemeColors::fieldDisabledFill;
inline constexpr QColor sectionBorder = ThemeColors::fieldOutline;

// The state colour: error first, then valid, then focused (the primary colour), else idle.
[[nodiscard]] QColor stateColor(bool error, bool valid, bool focused);
// The hint colour: the state colour at 50 % on error or valid, else `idle`.
[[nodiscard]] QColor hintColor(bool error, bool valid, const QColor& idle);
// `color` at `opacity` (0 to 1).
[[nodiscard]] QColor withOpacity(QColor color, qreal opacity);

} // namespace corvane::field_look
