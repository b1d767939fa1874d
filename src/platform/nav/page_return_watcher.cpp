/*
 * Turns the navigator's route changes into a current or not-current state for one widget, and
 * calls back only when that state flips.
 */
#include "platform/nav/page_return_watcher.h"

#include "platform/nav/navigator.h"

namespace platform::nav {

PageReturnWatcher::PageReturnWatcher(QWidget* inside, std::function<void(bool current)> onChange,
                                     QObject* parent, Navigator* navigator)
    : QObject(parent)
    , inside_(inside)
    , navigator_(navigator != nullptr ? navigator : Navigator::current())
    , onChange_(std::move(onChange)) {
    if (navigator_)
        connect(navigator_, &Navigator::routeChanged, this, [this] { check(); });
}

bool PageReturnWatcher::isCurrent() const {
    if (!inside_ || !navigator_)
        return false;
    const QWidget* page = navigator_->currentPage();
    // The watched widget may be the page itself, which isAncestorOf alone would not match.
    return page != nullptr && (page == inside_ || page->isAncestorOf(inside_));
}

void PageReturnWatcher::check() {
    const bool now = isCurrent();
    if (now == current_)
        return;
    // Stored before the callback, so a check() made from inside it sees the new state and does not
    // report twice.
    current_ = now;
    if (onChange_)
        onChange_(now);
}

} // namespace platform::nav
