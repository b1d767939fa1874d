// The state look shared by the form fields: error, valid, focused and idle colours, tested in
// that order, and the fills that go with them.
#pragma once

#include <QColor>

namespace corvane::field_look {

inline constexpr QColor errorColor{0xEF, 0x44, 0x44};
inline constexpr QColor errorFill{0xFE, 0xF2, 0xF2};
inline constexpr QColor validColor{0x10, 0xB9, 0x81};
inline constexpr QColor validFill{0xF0, 0xFD, 0xF4};
inline constexpr QColor idleLabel{0x4B, 0x55, 0x63};
inline constexpr QColor idleHint{0x9C, 0xA3, 0xAF};
inline constexpr QColor outlinedHint{0xCC, 0xCC, 0xCC};
inline constexpr QColor disabledFill{0xF3, 0xF4, 0xF6};
inline constexpr QColor sectionBorder{0x1E, 0x29, 0x3B};

// The state colour: error first, then valid, then focused (the primary colour), else idle.
[[nodiscard]] QColor stateColor(bool error, bool valid, bool focused);
// The hint colour: the state colour at 50 % on error or valid, else `idle`.
[[nodiscard]] QColor hintColor(bool error, bool valid, const QColor& idle);
// `color` at `opacity` (0 to 1).
[[nodiscard]] QColor withOpacity(QColor color, qreal opacity);

} // namespace corvane::field_look
