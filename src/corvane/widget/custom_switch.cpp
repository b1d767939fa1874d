#include "corvane/widget/custom_switch.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/ease_curves.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace corvane {

CustomSwitch::CustomSwitch(bool value, std::function<void(bool)> onChanged, QWidget* parent)
    : QWidget(parent)
    , value_(value)
    , onChanged_(std::move(onChanged))
    , position_(value ? 1.0 : 0.0)
    , animation_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("customSwitch"));
    setFixedSize(42, 24);
    setCursor(onChanged_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    animation_->setDuration(durationMs);
    animation_->setEasingCurve(easeInOutCurve());
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        position_ = v.toReal();
        update();
    });
}

void CustomSwitch::setValue(bool value) {
    if (value_ == value)
        return;
    value_ = value;
    animation_->stop();
    animation_->setStartValue(position_);
    animation_->setEndValue(value ? 1.0 : 0.0);
    animation_->start();
}

void CustomSwitch::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isSwitchEnabled())
        p.setOpacity(0.5);
    const QColor off(0xE2, 0xE8, 0xF0);
    const QColor on = AppColors::primaryColor;
    const QColor track = QColor::fromRgbF(
        static_cast<float>(off.redF() + (on.redF() - off.redF()) * position_),
        static_cast<float>(off.greenF() + (on.greenF() - off.greenF()) * position_),
        static_cast<float>(off.blueF() + (on.blueF() - off.blueF()) * position_));
    p.setPen(Qt::NoPen);
    p.setBrush(track);
    p.drawRoundedRect(rect(), 12, 12);
    const qreal x = 3 + (width() - 6 - 18) * position_;
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(QRectF(x, 4, 18, 18));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, 3, 18, 18));
}

void CustomSwitch::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onChanged_)
        onChanged_(!value_);
}

} // namespace corvane
