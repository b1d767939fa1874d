/*
 * Tracks the attached screen without owning it: the QPointer turns null once the screen is
 * destroyed, so a handle that outlives its screen does nothing.
 */
#include "corvane/widget/screen/more/more_refresh_handle.h"

#include "corvane/widget/screen/more/generic_more_screen.h"

namespace corvane {

void MoreRefreshHandle::attach(GenericMoreScreen* screen) {
    screen_ = screen;
}

GenericMoreScreen* MoreRefreshHandle::screen() const {
    return screen_.data();
}

bool MoreRefreshHandle::isOnScreen() const {
    return !screen_.isNull() && screen_->isVisible();
}

QCoro::Task<> MoreRefreshHandle::show() {
    if (!isOnScreen())
        co_return;
    QPointer<GenericMoreScreen> screen = screen_;
    // The named task stays in this coroutine's frame until the refresh ends.
    auto refreshing = screen->runRefresh();
    co_await std::move(refreshing);
}

} // namespace corvane
