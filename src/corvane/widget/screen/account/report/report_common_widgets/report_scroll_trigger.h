// The further-page trigger of the reports that page by their own scroll rule: with m the
// largest scroll position and p the position, the next page is asked for when m - p (0 when
// negative) is below 300, or p is at least m - 300, or m is 0 or less (the list cannot scroll).
// The report's loadMore decides whether a page is actually asked for.
#pragma once

#include <functional>

class QScrollBar;

namespace corvane::account_report {

class ReportScrollTrigger final {
public:
    ReportScrollTrigger() = delete;

    static constexpr int kDistance = 300;

    [[nodiscard]] static bool shouldLoadMore(int maxExtent, int position);
    // Runs `loadMore` at every change of the bar's position or range that meets the rule, as
    // long as the bar lives.
    static void attach(QScrollBar* bar, std::function<void()> loadMore);
};

} // namespace corvane::account_report
