/*
 * Passes scroll and reload requests on to the registered screen through a guarded pointer, so a
 * request made after the screen's destruction does nothing.
 */
#include "corvane/widget/screen/shop/generic_shop_screen_state.h"

#include "corvane/widget/screen/shop/generic_shop_screen.h"

namespace corvane {

void GenericShopScreenState::scrollToTop() const {
    if (screen_)
        screen_->scrollListToTop();
}

QCoro::Task<> GenericShopScreenState::refresh() const {
    const QPointer<GenericShopScreen> screen = screen_;
    if (!screen)
        co_return;
    auto reloading = screen->reload();
    co_await std::move(reloading);
}

} // namespace corvane
