/*
 * Calls a report's load callback when its scroll bar comes near the end; attach ties the bar's
 * signals to shouldLoadMore, and a null bar or empty callback connects nothing.
 */
#include "corvane/widget/screen/account/report/report_common_widgets/report_scroll_trigger.h"

#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace corvane::account_report {

bool ReportScrollTrigger::shouldLoadMore(int maxExtent, int position) {
    if (maxExtent <= 0)
        return true;
    const int remaining = std::max(0, maxExtent - position);
    // At 1000, position 700 passes by the second test alone; 699 passes neither.
    return remaining < kDistance || position >= maxExtent - kDistance;
}

void ReportScrollTrigger::attach(QScrollBar* bar, std::function<void()> loadMore) {
    if (bar == nullptr || !loadMore)
        return;
    auto action = std::make_shared<std::function<void()>>(std::move(loadMore));
    const auto check = [bar, action] {
        if (shouldLoadMore(bar->maximum(), bar->value()))
            (*action)();
    };
    QObject::connect(bar, &QScrollBar::valueChanged, bar, check);
    // Added rows can change the range without moving the position.
    QObject::connect(bar, &QScrollBar::rangeChanged, bar, check);
}

} // namespace corvane::account_report
