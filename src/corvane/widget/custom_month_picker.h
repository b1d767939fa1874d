// Asks for a number of months from 1 to 60 (warranty months) on pages of twelve.
#pragma once

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace corvane {

class CustomMonthPicker final {
public:
    // Opens the month sheet (1 to 60, on `initialMonth` limited to that range) through the
    // app's dialog lock. Gives the chosen number of months, or nothing when it was cancelled,
    // dismissed or refused by the lock.
    static QCoro::Task<std::optional<int>> showMonthPicker(QWidget* context, int initialMonth);
};

} // namespace corvane
