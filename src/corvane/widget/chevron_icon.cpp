/*
 * Paints a chevron whose angle comes from an animation: setOpen picks the end angle, each
 * animation step stores the present angle in turn_ and asks for a repaint, and paintEvent rotates
 * the stroke by it.
 */
#include "corvane/widget/chevron_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace corvane {

ChevronIcon::ChevronIcon(int size, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , color_(color)
    , animation_(new QVariantAnimation(this)) {
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    animation_->setDuration(turnDurationMs);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        turn_ = value.toReal();
        update();
    });
}

void ChevronIcon::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ChevronIcon::setOpen(bool open) {
    if (open_ == open)
        return;
    open_ = open;
    // The new run starts from the present angle, so a reversal midway does not jump: reopened at
    // 0.3, it runs from 0.3 to 0.5.
    animation_->stop();
    animation_->setStartValue(turn_);
    animation_->setEndValue(open ? 0.5 : 0.0);
    animation_->start();
}

void ChevronIcon::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = width();
    p.translate(s / 2, s / 2);
    p.rotate(turn_ * 360.0);
    QPainterPath path;
    path.moveTo(-s * 0.22, -s * 0.1);
    path.lineTo(0, s * 0.12);
    path.lineTo(s * 0.22, -s * 0.1);
    // Stroke width follows the size down to a floor: 20 gives 1.8, while 16 would give 1.44 and
    // gets 1.5.
    QPen pen(color_, qMax(1.5, s * 0.09));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawPath(path);
}

} // namespace corvane
