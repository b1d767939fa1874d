/*
 * Turns scroll bar movement into paging calls: the area constructor hands its vertical bar to the
 * bar constructor, which does the whole setup, and onScrolled() then tests each new value.
 */
#include "corvane/widget/cards/paged_list_scroll_trigger.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace corvane {

PagedListScrollTrigger::PagedListScrollTrigger(QAbstractScrollArea* area,
                                               std::function<bool()> isListEmpty,
                                               std::function<void()> loadFirstPage,
                                               std::function<void()> loadMore)
    : PagedListScrollTrigger(area->verticalScrollBar(), std::move(isListEmpty),
                             std::move(loadFirstPage), std::move(loadMore)) {}

PagedListScrollTrigger::PagedListScrollTrigger(QScrollBar* bar, std::function<bool()> isListEmpty,
                                               std::function<void()> loadFirstPage,
                                               std::function<void()> loadMore)
    : QObject(bar)
    , bar_(bar)
    , loadMore_(std::move(loadMore)) {
    // Without an isListEmpty callback no first page is requested.
    if (isListEmpty && isListEmpty() && loadFirstPage)
        loadFirstPage();
    connect(bar_, &QScrollBar::valueChanged, this, &PagedListScrollTrigger::onScrolled);
}

PagedListScrollTrigger::~PagedListScrollTrigger() = default;

// With a maximum of 1000, positions from 800 on count as near the end; with a maximum of 150 the
// limit is -50, so every position does.
bool PagedListScrollTrigger::isNearEnd(int position, int maximum) {
    return position >= maximum - kEdge;
}

void PagedListScrollTrigger::onScrolled(int position) {
    // The maximum is read anew on each call because it changes as rows are added.
    if (loadMore_ && isNearEnd(position, bar_->maximum()))
        loadMore_();
}

} // namespace corvane
