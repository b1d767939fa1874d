// The registry handle of the GenericShopScreen on show: the shells reach the marketplace
// screen's scroll-to-top and refresh through it. The first screen to register keeps the
// registration; a screen that closes removes whichever handle is registered.
#pragma once

#include <QPointer>

#include <qcoro/qcorotask.h>

namespace corvane {

class GenericShopScreen;

class GenericShopScreenState final {
public:
    explicit GenericShopScreenState(GenericShopScreen* screen)
        : screen_(screen) {}

    [[nodiscard]] GenericShopScreen* screen() const { return screen_; }
    // Nothing once the screen is gone.
    void scrollToTop() const;
    QCoro::Task<> refresh() const;

private:
    QPointer<GenericShopScreen> screen_;
};

} // namespace corvane
