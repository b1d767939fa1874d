#include "corvane/widget/web_auth_layout.h"

#include "corvane/utils/app_colors.h"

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
    // A click on the background (outside every field) takes the keyboard focus away.
    if (QWidget* focused = window()->focusWidget())
        focused->clearFocus();
    QWidget::mousePressEvent(event);
}

} // namespace corvane
