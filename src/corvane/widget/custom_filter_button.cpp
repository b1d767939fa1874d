#include "corvane/widget/custom_filter_button.h"

#include "platform/ui/material_icon.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>

namespace corvane {

CustomFilterButton::CustomFilterButton(std::function<void()> onTap, int size, QWidget* parent)
    : QWidget(parent)
    , onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("customFilterButton"));
    setFixedSize(size, size);
    setCursor(Qt::PointingHandCursor);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 30));
    setGraphicsEffect(shadow);
}

void CustomFilterButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(rect());
    const int icon = qRound(width() * 0.5);
    p.drawPixmap((width() - icon) / 2, (height() - icon) / 2,
                 platform::ui::materialIconPixmap(QStringLiteral("tune"), icon,
                                                  QColor(0x75, 0x75, 0x75), devicePixelRatioF()));
}

void CustomFilterButton::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
        onTap_();
}

} // namespace corvane
