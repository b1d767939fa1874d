// Asks for a calendar year (manufacturing year) on pages of twelve.
#pragma once

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace corvane {

class CustomYearPicker final {
public:
    // Opens the year sheet through the app's dialog lock: the years from the current year Y
    // (the app's Clock) minus 100 to Y + 1, on `initialYear` or Y. Gives the chosen year, or
    // nothing when it was cancelled, dismissed or refused by the lock.
    static QCoro::Task<std::optional<int>> showYearPicker(QWidget* context,
                                                          std::optional<int> initialYear);
};

} // namespace corvane
