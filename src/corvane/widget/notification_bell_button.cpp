/*
 * Draws a fixed-size round button by hand and narrows mouse presses to its circle. Painting reads
 * the down and focus state that QAbstractButton keeps, while the hit test decides which presses
 * reach that state. Both take their geometry from the class constants, so a change of diameter
 * moves them together.
 */
#include "corvane/widget/notification_bell_button.h"

#include "platform/ui/material_icon.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

NotificationBellButton::NotificationBellButton(QWidget* parent)
    : QAbstractButton(parent) {
    setFixedSize(diameter, diameter);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Notifications"));
    setAccessibleName(QStringLiteral("Notifications"));
}

// Compares squared distances from the centre, so a press in a corner misses: at (2, 2) the offsets
// are -18 and -18, giving 648 against 400.
bool NotificationBellButton::hitButton(const QPoint& pos) const {
    const QPointF centre = QRectF(rect()).center();
    const QPointF offset = QPointF(pos) - centre;
    const qreal radius = diameter / 2.0;
    return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

void NotificationBellButton::keyPressEvent(QKeyEvent* event) {
    // Return and Enter click on key down; Space and the other keys keep the base class's handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void NotificationBellButton::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(0.5, 0.5, diameter - 1.0, diameter - 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isDown() ? fill.darker(108) : fill);
    painter.drawEllipse(circle);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
    }

    const QPixmap bell = platform::ui::materialIconPixmap(QStringLiteral("notifications_none"),
                                                          iconSize, iconColor, devicePixelRatioF());
    const QPointF at((diameter - iconSize) / 2.0, (diameter - iconSize) / 2.0);
    painter.drawPixmap(at, bell);

    // Drawn last so that it lies over the bell. With diameter 40, inset 8 and size 8 its box
    // starts at x = 24, y = 8.
    const QRectF dot(diameter - dotInset - dotSize, dotInset, dotSize, dotSize);
    painter.setBrush(dotColor);
    painter.setPen(QPen(Qt::white, ringWidth));
    painter.drawEllipse(dot);
}

} // namespace corvane
