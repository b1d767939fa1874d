// The registry handle of the catalogue screen on show (the manage screen or the shop owner's
// Marketplace tab): the shell reaches its scroll-to-top and refresh through it. The first
// screen to register keeps the registration; a screen that closes removes it.
#pragma once

#include <QPointer>

#include <qcoro/qcorotask.h>

namespace corvane {

class ShopProductServiceList;

class ShopProductServiceListState final {
public:
    explicit ShopProductServiceListState(ShopProductServiceList* screen)
        : screen_(screen) {}

    [[nodiscard]] ShopProductServiceList* screen() const { return screen_; }

private:
    QPointer<ShopProductServiceList> screen_;
};

} // namespace corvane
