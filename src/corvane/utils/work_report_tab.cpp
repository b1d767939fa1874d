/*
 * Passes tab requests from any screen to one stored callback, the latest one set.
 */
#include "corvane/utils/work_report_tab.h"

#include <utility>

namespace corvane {

namespace {

WorkReportTab::Selector& selector() {
    static WorkReportTab::Selector stored;
    return stored;
}

} // namespace

void WorkReportTab::setSelector(Selector chosen) {
    selector() = std::move(chosen);
}

void WorkReportTab::select(int tab) {
    try {
        // Calls a copy, so the selector may replace itself while running.
        if (const Selector current = selector())
            current(tab);
    } catch (...) {
    }
}

} // namespace corvane
