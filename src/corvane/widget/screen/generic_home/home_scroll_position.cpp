/*
 * Follows one attached scroll area through a guarded pointer, reads its vertical offset and glides
 * it to a new one. Once the area is destroyed the pointer reads null, so offset() gives 0 and
 * animateTo() does nothing.
 */
#include "corvane/widget/screen/generic_home/home_scroll_position.h"

#include <QAbstractScrollArea>
#include <QPointF>
#include <QScrollBar>
#include <QVariantAnimation>

namespace corvane {

HomeScrollPosition::~HomeScrollPosition() {
    if (animation_)
        animation_->stop();
}

void HomeScrollPosition::attach(QAbstractScrollArea* area) {
    area_ = area;
}

int HomeScrollPosition::offset() const {
    return area_ ? area_->verticalScrollBar()->value() : 0;
}

void HomeScrollPosition::animateTo(int offset, int durationMs) {
    if (!area_)
        return;
    // Two glides would both write to the same scroll bar, so the running one ends where it stands.
    // It was started with DeleteWhenStopped, so stopping also disposes of it.
    if (animation_)
        animation_->stop();
    QScrollBar* bar = area_->verticalScrollBar();
    // The animation belongs to the list, so it ends with it.
    auto* glide = new QVariantAnimation(area_);
    glide->setStartValue(bar->value());
    glide->setEndValue(offset);
    glide->setDuration(durationMs);
    // The standard ease-in-out: a cubic Bézier through (0.42, 0) and (0.58, 1).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    glide->setEasingCurve(curve);
    const QPointer<QScrollBar> target(bar);
    QObject::connect(glide, &QVariantAnimation::valueChanged, bar, [target](const QVariant& v) {
        if (target)
            target->setValue(v.toInt());
    });
    animation_ = glide;
    glide->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace corvane
