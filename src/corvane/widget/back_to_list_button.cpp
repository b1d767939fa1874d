#include "corvane/widget/back_to_list_button.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/web/web_shortcut_helper.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace corvane {

namespace {
const QColor kRed(0xF4, 0x43, 0x36);
}

BackToListButton::BackToListButton(std::function<void()> onPressed, QWidget* parent)
    : QWidget(parent)
    , onPressed_(std::move(onPressed)) {
    setObjectName(QStringLiteral("backToListButton"));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    row->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("arrow_back"), 20, kRed, this));
    auto* label = new QLabel(QStringLiteral("Back to List"), this);
    label->setFont(getAppTextStyle(kRed, 600, 14).font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(kRed.name()));
    row->addWidget(label);
    row->addStretch(1);
    registerShortcut();
}

BackToListButton::~BackToListButton() {
    WebShortcutHelper::instance().unregister(this);
}

void BackToListButton::setOnPressed(std::function<void()> onPressed) {
    onPressed_ = std::move(onPressed);
    registerShortcut();
}

void BackToListButton::registerShortcut() {
    WebShortcutConfig::Changes changes;
    changes.onBack = [this] {
        if (onPressed_)
            onPressed_();
    };
    auto& registry = WebShortcutHelper::instance();
    registry.registerConfig(this, registry.activeOrDefault().copyWith(changes));
}

void BackToListButton::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onPressed_)
        onPressed_();
}

} // namespace corvane
