#include "corvane/widget/custom_three_dot_animation.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace corvane {

CustomThreeDotAnimation::CustomThreeDotAnimation(const QColor& color, QWidget* parent)
    : QWidget(parent)
    , color_(color)
    , animation_(new QVariantAnimation(this)) {
    setFixedSize(50, 30);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    animation_->setDuration(loopMs);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setLoopCount(-1);
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { setPhase(v.toReal()); });
}

void CustomThreeDotAnimation::setColor(const QColor& color) {
    color_ = color;
    update();
}

void CustomThreeDotAnimation::setPhase(qreal phase) {
    phase_ = phase;
    update();
}

void CustomThreeDotAnimation::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    animation_->start();
}

void CustomThreeDotAnimation::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    animation_->stop();
}

void CustomThreeDotAnimation::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        // Each dot peaks a third of a loop after the one before it.
        const qreal local = std::fmod(phase_ - i / 3.0 + 1.0, 1.0);
        const qreal wave = 0.5 + 0.5 * std::cos(local * 2 * M_PI);
        const qreal radius = 3.0 + 1.5 * wave;
        QColor c = color_;
        c.setAlphaF(static_cast<float>(0.4 + 0.6 * wave));
        p.setBrush(c);
        p.drawEllipse(QPointF(13 + i * 12, 15), radius, radius);
    }
}

} // namespace corvane
