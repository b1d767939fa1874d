#include "corvane/screens/shop_employee/shop_employee_home.h"

namespace corvane {

ShopEmployeeHome::ShopEmployeeHome(QWidget* parent)
    : ShopHomeFrame(kRole, true, parent) {}

ShopEmployeeHome::~ShopEmployeeHome() = default;

ShopEmployeeHome* ShopEmployeeHome::current() {
    return qobject_cast<ShopEmployeeHome*>(BusinessHome::currentOf(kRole));
}

void ShopEmployeeHome::scrollToTop() {
    BusinessHome::scrollToTopOf(kRole);
}

QCoro::Task<> ShopEmployeeHome::refresh() {
    return BusinessHome::refreshOf(kRole);
}

QCoro::Task<bool> ShopEmployeeHome::handleBackButton() {
    return BusinessHome::handleBackButtonOf(kRole);
}

} // namespace corvane
