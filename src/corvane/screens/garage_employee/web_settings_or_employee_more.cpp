/*
 * Fills its whole area with one EmployeeMore, which it creates as a Qt child and so owns; menu()
 * hands out that child without giving it up.
 */
#include "corvane/screens/garage_employee/web_settings_or_employee_more.h"

#include "corvane/screens/garage_employee/employee_more.h"

#include <QVBoxLayout>

namespace corvane {

WebSettingsOrEmployeeMore::WebSettingsOrEmployeeMore(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("webSettingsOrEmployeeMore"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menu_ = new EmployeeMore(this);
    layout->addWidget(menu_);
}

WebSettingsOrEmployeeMore::~WebSettingsOrEmployeeMore() = default;

} // namespace corvane
