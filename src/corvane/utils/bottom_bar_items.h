// The bottom-bar items of the role shells: five texts and five icons (Material Icons names)
// per role, in bar order. The garage and shop owners share one pair, and so do the two
// employee roles.
#pragma once

#include <QStringList>

namespace corvane {

struct BottomBarItems final {
    [[nodiscard]] static QStringList bottomBarTextsGarage();
    [[nodiscard]] static QStringList bottomBarTextsShop();
    [[nodiscard]] static QStringList bottomBarTextsGarageEmployee();
    [[nodiscard]] static QStringList bottomBarTextsShopEmployee();
    [[nodiscard]] static QStringList bottomBarTextsSales();
    [[nodiscard]] static QStringList bottomBarTextsUser();

    [[nodiscard]] static QStringList bottomBarIconsGarage();
    [[nodiscard]] static QStringList bottomBarIconsShop();
    [[nodiscard]] static QStringList bottomBarIconsGarageEmployee();
    [[nodiscard]] static QStringList bottomBarIconsShopEmployee();
    [[nodiscard]] static QStringList bottomBarIconsSales();
    [[nodiscard]] static QStringList bottomBarIconsUser();

    // Index of the "App Share" item of the four business shells, which shares the app
    // instead of opening a tab.
    static constexpr int appShareIndex = 3;
};

} // namespace corvane
