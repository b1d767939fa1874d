/*
 * Wraps a ShopMore in a layout without margins, so the menu fills the whole tab; Qt's parent
 * ownership deletes it together with this widget.
 */
#include "corvane/screens/shop/web_settings_or_shop_more.h"

#include "corvane/screens/shop/shop_more.h"

#include <QVBoxLayout>

namespace corvane {

WebSettingsOrShopMore::WebSettingsOrShopMore(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("webSettingsOrShopMore"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menu_ = new ShopMore(this);
    layout->addWidget(menu_);
}

WebSettingsOrShopMore::~WebSettingsOrShopMore() = default;

} // namespace corvane
