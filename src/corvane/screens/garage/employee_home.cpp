/*
 * Ties the garage employee's home to one role key: the constructor hands kRole to GarageHomeFrame,
 * and the statics pass the same key to BusinessHome.
 */
#include "corvane/screens/garage/employee_home.h"

namespace corvane {

EmployeeHome::EmployeeHome(QWidget* parent)
    : GarageHomeFrame(kRole, true, parent) {}

EmployeeHome::~EmployeeHome() = default;

EmployeeHome* EmployeeHome::current() {
    // The cast gives null for a home of another class.
    return qobject_cast<EmployeeHome*>(BusinessHome::currentOf(kRole));
}

void EmployeeHome::scrollToTop() {
    BusinessHome::scrollToTopOf(kRole);
}

QCoro::Task<> EmployeeHome::refresh() {
    return BusinessHome::refreshOf(kRole);
}

QCoro::Task<bool> EmployeeHome::handleBackButton() {
    return BusinessHome::handleBackButtonOf(kRole);
}

} // namespace corvane
