/*
 * Binds the shared shop frame to the role "shop" on the owner's side, and forwards the static
 * calls to BusinessHome, which finds the live home by that role.
 */
#include "corvane/screens/shop/shop_home.h"

namespace corvane {

ShopHome::ShopHome(QWidget* parent)
    : ShopHomeFrame(kRole, false, parent) {}

ShopHome::~ShopHome() = default;

ShopHome* ShopHome::current() {
    return qobject_cast<ShopHome*>(BusinessHome::currentOf(kRole));
}

void ShopHome::scrollToTop() {
    BusinessHome::scrollToTopOf(kRole);
}

QCoro::Task<> ShopHome::refresh() {
    return BusinessHome::refreshOf(kRole);
}

QCoro::Task<bool> ShopHome::handleBackButton() {
    return BusinessHome::handleBackButtonOf(kRole);
}

} // namespace corvane
