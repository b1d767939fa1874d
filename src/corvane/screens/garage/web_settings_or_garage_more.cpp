/*
 * Fills its whole area with one GarageMore, which it creates as a Qt child and so owns; menu()
 * only lends that child out.
 */
#include "corvane/screens/garage/web_settings_or_garage_more.h"

#include "corvane/screens/garage/garage_more.h"

#include <QVBoxLayout>

namespace corvane {

WebSettingsOrGarageMore::WebSettingsOrGarageMore(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("webSettingsOrGarageMore"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menu_ = new GarageMore(this);
    layout->addWidget(menu_);
}

WebSettingsOrGarageMore::~WebSettingsOrGarageMore() = default;

} // namespace corvane
