// Which report the staff work report page shows, asked for by screens that cannot reach the
// report's controller (the homes' "Job Card" tiles, which switch their shell to that page).
// The report page sets the selector when it is made; it acts on the report controller that is
// registered at the time of the request, and does nothing while none is.
#pragma once

#include <functional>

namespace corvane {

class WorkReportTab {
public:
    using Selector = std::function<void(int)>;

    static void setSelector(Selector selector);
    // Selects report `tab` now; without a selector it does nothing. Failures are ignored.
    static void select(int tab);
};

} // namespace corvane
