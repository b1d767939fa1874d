#include "corvane/widget/web_auth_layout.h"

#include "corvane/utils/app_colors.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace corvane {

WebAuthLayout::WebAuthLayout(QWidget* child, QWidget* parent)
    : QWidget(parent)
    , child_(child) {
    setObjectName(QStringLiteral("webAuthLayout"));
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, AppColors::background);
    setPalette(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child_)
        layout->addWidget(child_);
}

void WebAuthLayout::mousePressEvent(QMouseEvent* event) {
    // A click on the background (outside every field) takes the keyboard focus away. A click
    // that a field let through keeps the focus the click has just given it.
    QWidget* focused = window()->focusWidget();
    if (focused != nullptr && !leadsFocusTo(childAt(event->position().toPoint()), focused))
        focused->clearFocus();
    QWidget::mousePressEvent(event);
}

bool WebAuthLayout::leadsFocusTo(QWidget* hit, const QWidget* focused) const {
    for (QWidget* widget = hit; widget != nullptr && widget != this;
         widget = widget->parentWidget()) {
        QWidget* target = widget;
        while (target->focusProxy() != nullptr)
            target = target->focusProxy();
        if (widget == focused || target == focused)
            return true;
    }
    return false;
}

} // namespace corvane
