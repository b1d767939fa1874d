#include "corvane/widget/microphone_button.h"

#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/field_look.h"
#include "platform/ui/material_icon.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace corvane {

MicrophoneButton::MicrophoneButton(QWidget* parent)
    : QAbstractButton(parent)
    , accent_(field_look::idleLabel())
    , animation_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("speechMicrophone"));
    // Reached with Tab; a click leaves the keyboard where it was (in the field).
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Voice input"));
    setToolTip(QStringLiteral("Voice input"));
    animation_->setObjectName(QStringLiteral("microphoneAnimation"));
    animation_->setDuration(loopMs);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setLoopCount(-1);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        phase_ = v.toReal();
        update();
    });
}

QSize MicrophoneButton::sizeHint() const {
    const int side = ThemeMetrics::px(animationSize + 2 * padding);
    return {side, side};
}

void MicrophoneButton::setListening(bool listening) {
    if (listening_ == listening)
        return;
    listening_ = listening;
    setAccessibleName(listening ? QStringLiteral("Stop voice input")
                                : QStringLiteral("Voice input"));
    setToolTip(accessibleName());
    runAnimation();
    update();
}

void MicrophoneButton::setAccent(const QColor& accent) {
    if (accent_ == accent)
        return;
    accent_ = accent;
    update();
}

void MicrophoneButton::setPhase(qreal phase) {
    animation_->stop();
    phase_ = phase;
    update();
}

void MicrophoneButton::runAnimation() {
    if (listening_ && isVisible()) {
        if (animation_->state() != QAbstractAnimation::Running)
            animation_->start();
    } else {
        animation_->stop();
        phase_ = 0.0;
    }
}

void MicrophoneButton::showEvent(QShowEvent* event) {
    QAbstractButton::showEvent(event);
    runAnimation();
}

void MicrophoneButton::hideEvent(QHideEvent* event) {
    QAbstractButton::hideEvent(event);
    animation_->stop();
}

void MicrophoneButton::focusInEvent(QFocusEvent* event) {
    keyboardFocus_ = KeyboardFocusHelper::isKeyboardFocus(event->reason());
    QAbstractButton::focusInEvent(event);
}

void MicrophoneButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area =
        QRectF(rect()).adjusted(ThemeMetrics::px(padding), ThemeMetrics::px(padding),
                                -ThemeMetrics::px(padding), -ThemeMetrics::px(padding));
    if (hasFocus() && keyboardFocus_) {
        p.setPen(QPen(ThemeColors::focusRing(), ThemeMetrics::get(Metric::FocusRingWidth)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    if (!listening_) {
        const int size = ThemeMetrics::px(iconSize);
        const QPixmap icon = platform::ui::materialIconPixmap(QStringLiteral("mic_none"), size,
                                                              accent_, devicePixelRatioF());
        p.drawPixmap(QPointF(area.center().x() - size / 2.0, area.center().y() - size / 2.0), icon);
        return;
    }
    // Two rings grow out of the microphone and fade, half a loop apart.
    const QPointF centre = area.center();
    const qreal half = area.width() / 2.0;
    for (const qreal offset : {0.0, 0.5}) {
        qreal t = phase_ + offset;
        t -= static_cast<int>(t);
        QColor ring = accent_;
        ring.setAlphaF(static_cast<float>(0.45 * (1.0 - t)));
        p.setPen(QPen(ring, 1.5));
        p.setBrush(Qt::NoBrush);
        const qreal r = half * (0.45 + 0.55 * t);
        p.drawEllipse(centre, r, r);
    }
    // The microphone: a capsule on a stand, breathing a little with the loop.
    const qreal unit = area.width() / 24.0;
    const qreal breathe = 1.0 + 0.06 * std::sin(phase_ * 2.0 * M_PI);
    p.save();
    p.translate(centre);
    p.scale(breathe, breathe);
    p.setPen(Qt::NoPen);
    p.setBrush(accent_);
    p.drawRoundedRect(QRectF(-3 * unit, -7 * unit, 6 * unit, 10 * unit), 3 * unit, 3 * unit);
    QPen stand(accent_, 1.6 * unit, Qt::SolidLine, Qt::RoundCap);
    p.setPen(stand);
    p.setBrush(Qt::NoBrush);
    QPainterPath cup;
    cup.moveTo(-5 * unit, -1 * unit);
    cup.cubicTo(-5 * unit, 6 * unit, 5 * unit, 6 * unit, 5 * unit, -1 * unit);
    p.drawPath(cup);
    p.drawLine(QPointF(0, 4.5 * unit), QPointF(0, 7 * unit));
    p.restore();
}

} // namespace corvane
