// The keyboard stop of a choice control (a chip, a swatch, a list row, an edit line): the
// control wrapped in a KeyboardFocusHelper that runs `activate` on Enter or Space. A click does
// not take the keyboard focus (as a tap on a touch screen gives none). Assistive tools read the
// stop with `role` and `name`, and as checked or not when `checked` is given.
#pragma once

#include "corvane/utils/keyboard_focus_helper.h"

#include <QAccessible>
#include <QString>

#include <functional>
#include <optional>

namespace corvane {

[[nodiscard]] KeyboardFocusHelper* makeChoiceFocusStop(QWidget* control,
                                                       std::function<void()> activate,
                                                       const QString& name, QAccessible::Role role,
                                                       KeyboardFocusHelper::FocusLook look,
                                                       std::optional<bool> checked = std::nullopt);

} // namespace corvane
