// Opens a number sheet through the app's dialog lock (transparent background, free height)
// and reads its result as a whole number.
#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

QCoro::Task<std::optional<int>> showNumberSheet(QWidget* context, std::function<QWidget*()> build);

} // namespace corvane
