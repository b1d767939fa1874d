/*
 * Wraps a ShopEmployeeMore in a layout without margins, so the menu fills the whole tab; Qt's
 * parent ownership deletes it together with this widget, so menu_ needs no delete.
 */
#include "corvane/screens/shop_employee/web_settings_or_shop_employee_more.h"

#include "corvane/screens/shop_employee/shop_employee_more.h"

#include <QVBoxLayout>

namespace corvane {

WebSettingsOrShopEmployeeMore::WebSettingsOrShopEmployeeMore(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("webSettingsOrShopEmployeeMore"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menu_ = new ShopEmployeeMore(this);
    layout->addWidget(menu_);
}

WebSettingsOrShopEmployeeMore::~WebSettingsOrShopEmployeeMore() = default;

} // namespace corvane
