/*
 * Supplies the labels and icon names of the bottom bar for each role. Texts and icons come from
 * separate methods and belong together by position, so an entry added, removed or moved in one
 * list needs the same change in its partner. Each call builds a new list, and no state is kept.
 */
#include "corvane/utils/bottom_bar_items.h"

namespace corvane {

namespace {

// Shared by the garage and shop roles: an edit here changes both bars.
QStringList owners() {
    return {QStringLiteral("Home"), QStringLiteral("Marketplace"), QStringLiteral("Job Card"),
            QStringLiteral("App Share"), QStringLiteral("Dashboard")};
}

QStringList ownerIcons() {
    return {QStringLiteral("home"), QStringLiteral("storefront"), QStringLiteral("add"),
            QStringLiteral("share"), QStringLiteral("menu")};
}

QStringList employees() {
    return {QStringLiteral("Home"), QStringLiteral("Attendence"), QStringLiteral("Job Card"),
            QStringLiteral("App Share"), QStringLiteral("Dashboard")};
}

// Differs from ownerIcons() only at index 1, where "schedule" stands beside the attendance label
// in place of "storefront".
QStringList employeeIcons() {
    return {QStringLiteral("home"), QStringLiteral("schedule"), QStringLiteral("add"),
            QStringLiteral("share"), QStringLiteral("menu")};
}

} // namespace

QStringList BottomBarItems::bottomBarTextsGarage() {
    return owners();
}
QStringList BottomBarItems::bottomBarTextsShop() {
    return owners();
}
QStringList BottomBarItems::bottomBarTextsGarageEmployee() {
    return employees();
}
QStringList BottomBarItems::bottomBarTextsShopEmployee() {
    return employees();
}

// Index 1 pairs "Follow Up" with "directions_walk" in bottomBarIconsSales().
QStringList BottomBarItems::bottomBarTextsSales() {
    return {QStringLiteral("Home"), QStringLiteral("Follow Up"), QStringLiteral("Add"),
            QStringLiteral("App Share"), QStringLiteral("Dashboard")};
}

QStringList BottomBarItems::bottomBarTextsUser() {
    return {QStringLiteral("Home"), QStringLiteral("Marketplace"), QStringLiteral("Job Card"),
            QStringLiteral("Order"), QStringLiteral("Dashboard")};
}

QStringList BottomBarItems::bottomBarIconsGarage() {
    return ownerIcons();
}
QStringList BottomBarItems::bottomBarIconsShop() {
    return ownerIcons();
}
QStringList BottomBarItems::bottomBarIconsGarageEmployee() {
    return employeeIcons();
}
QStringList BottomBarItems::bottomBarIconsShopEmployee() {
    return employeeIcons();
}

QStringList BottomBarItems::bottomBarIconsSales() {
    return {QStringLiteral("home"), QStringLiteral("directions_walk"), QStringLiteral("add"),
            QStringLiteral("share"), QStringLiteral("menu")};
}

// Index 3 pairs "shopping_cart" with "Order"; the other four icons equal those of ownerIcons(),
// but this list is separate and does not follow edits there.
QStringList BottomBarItems::bottomBarIconsUser() {
    return {QStringLiteral("home"), QStringLiteral("storefront"), QStringLiteral("add"),
            QStringLiteral("shopping_cart"), QStringLiteral("menu")};
}

} // namespace corvane
