// Asks for a number of days on a wheel (credit days, the repeat days of a reminder).
#pragma once

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace corvane {

class CustomDaysPicker final {
public:
    // Opens the days dialog through the app's dialog lock, on `initialDays` (`minDays` when
    // none) limited to `minDays`..`maxDays`. Gives the confirmed number, or nothing when it
    // was cancelled, dismissed or refused by the lock.
    static QCoro::Task<std::optional<int>> showDaysPicker(QWidget* context,
                                                          std::optional<int> initialDays,
                                                          int maxDays = 365, int minDays = 0);
};

} // namespace corvane
