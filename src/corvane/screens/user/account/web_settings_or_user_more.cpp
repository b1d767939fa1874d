/*
 * Wraps one UserMore in a layout without margins, so the menu fills this widget; as a child it is
 * deleted by Qt together with its parent.
 */
#include "corvane/screens/user/account/web_settings_or_user_more.h"

#include "corvane/screens/user/account/user_more.h"

#include <QVBoxLayout>

namespace corvane {

WebSettingsOrUserMore::WebSettingsOrUserMore(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("webSettingsOrUserMore"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menu_ = new UserMore(this);
    layout->addWidget(menu_);
}

WebSettingsOrUserMore::~WebSettingsOrUserMore() = default;

} // namespace corvane
