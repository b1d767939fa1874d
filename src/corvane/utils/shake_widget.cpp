/*
 * Plays a sideways shake by moving one child widget inside a wrapper that otherwise behaves like
 * the child. shake() restarts an animation from 0 to 1; each value goes through offsetAt() into
 * offset_, and placeChild() applies it. Resizing uses the same placeChild(), so a resize in
 * mid-shake keeps the current offset. Size questions are handed to the child while it exists.
 */
#include "corvane/utils/shake_widget.h"

#include "corvane/utils/ease_curves.h"

#include <QEvent>
#include <QVariantAnimation>

#include <array>

namespace corvane {

namespace {

struct Segment {
    qreal from;
    qreal to;
    qreal weight;
};

constexpr std::array<Segment, 7> kSegments{{
    {0, 15, 1},
    {15, -15, 2},
    {-15, 12, 2},
    {12, -12, 2},
    {-12, 8, 2},
    {8, -8, 2},
    {-8, 0, 1},
}};

} // namespace

ShakeWidget::ShakeWidget(QWidget* child, QWidget* parent)
    : QWidget(parent)
    , child_(child)
    , animation_(new QVariantAnimation(this)) {
    if (child_)
        child_->setParent(this);
    animation_->setDuration(durationMs);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        offset_ = offsetAt(value.toReal());
        placeChild();
    });
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        offset_ = 0.0;
        placeChild();
    });
    // Copied once here, so a policy the child gets later does not reach the wrapper.
    setSizePolicy(child_ ? child_->sizePolicy() : sizePolicy());
}

qreal ShakeWidget::offsetAt(qreal progress) {
    static const QEasingCurve curve = easeInOutCurve();
    const qreal t = curve.valueForProgress(qBound(0.0, progress, 1.0));
    qreal total = 0;
    for (const Segment& s : kSegments)
        total += s.weight;
    qreal start = 0;
    for (const Segment& s : kSegments) {
        // Weights are shares of their total, 12. The second segment runs from 1/12 to 3/12, so t =
        // 1/6 is halfway and gives 15 + (-30) * 0.5 = 0.
        const qreal end = start + s.weight / total;
        if (t <= end || &s == &kSegments.back()) {
            const qreal local = s.weight > 0 ? (t - start) / (end - start) : 1.0;
            return s.from + (s.to - s.from) * qBound(0.0, local, 1.0);
        }
        start = end;
    }
    return 0.0;
}

void ShakeWidget::shake() {
    // start() does nothing on a running animation, so it must be stopped first.
    animation_->stop();
    animation_->setCurrentTime(0);
    animation_->start();
}

void ShakeWidget::placeChild() {
    if (child_)
        child_->setGeometry(qRound(offset_), 0, width(), height());
}

QSize ShakeWidget::sizeHint() const {
    return child_ ? child_->sizeHint() : QSize();
}

QSize ShakeWidget::minimumSizeHint() const {
    return child_ ? child_->minimumSizeHint() : QSize();
}

bool ShakeWidget::hasHeightForWidth() const {
    return child_ && child_->hasHeightForWidth();
}

int ShakeWidget::heightForWidth(int width) const {
    return child_ ? child_->heightForWidth(width) : -1;
}

void ShakeWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChild();
}

bool ShakeWidget::event(QEvent* event) {
    // The wrapper has no layout of its own, so a child's changed size hint arrives as this event
    // and must be passed outwards.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

} // namespace corvane
