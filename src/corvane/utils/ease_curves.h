// The motion curves the app's animations share.
#pragma once

#include <QEasingCurve>

namespace corvane {

// Slow start and end: the cubic (0.42, 0) (0.58, 1).
[[nodiscard]] QEasingCurve easeInOutCurve();
// Slow end: the cubic (0, 0) (0.58, 1).
[[nodiscard]] QEasingCurve easeOutCurve();
// Slow start: the cubic (0.42, 0) (1, 1).
[[nodiscard]] QEasingCurve easeInCurve();

} // namespace corvane
