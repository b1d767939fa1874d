#include "corvane/widget/custom_switch.h"

#include "corvane/utils/ease_curves.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"

#include <QPainter>
#include <QVariantAnimation>

namespace corvane {

CustomSwitch::CustomSwitch(bool value, std::function<void(bool)> onChanged, QWidget* parent)
    : QAbstractButton(parent)
    , value_(value)
    , onChanged_(std::move(onChanged))
    , position_(value ? 1.0 : 0.0)
    , animation_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("customSwitch"));
    setCheckable(true);
    setChecked(value);
    setFixedSize(sizeHint());
    setEnabled(isSwitchEnabled());
    setCursor(onChanged_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    animation_->setDuration(durationMs);
    animation_->setEasingCurve(easeInOutCurve());
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        position_ = v.toReal();
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onChanged_)
            onChanged_(!value_);
    });
}

QSize CustomSwitch::sizeHint() const {
    return QSize(ThemeMetrics::get(Metric::SwitchWidth), ThemeMetrics::get(Metric::SwitchHeight));
}

void CustomSwitch::setValue(bool value) {
    if (value_ == value)
        return;
    value_ = value;
    setChecked(value);
    animation_->stop();
    animation_->setStartValue(position_);
    animation_->setEndValue(value ? 1.0 : 0.0);
    animation_->start();
}

void CustomSwitch::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Faded while it cannot be changed: without an action, or disabled by its screen.
    if (!isSwitchEnabled() || !isEnabled())
        p.setOpacity(0.5);
    const QColor off = ThemeColors::switchOff();
    const QColor on = ThemeColors::accent();
    const QColor track = QColor::fromRgbF(
        static_cast<float>(off.redF() + (on.redF() - off.redF()) * position_),
        static_cast<float>(off.greenF() + (on.greenF() - off.greenF()) * position_),
        static_cast<float>(off.blueF() + (on.blueF() - off.blueF()) * position_));
    const qreal radius = height() / 2.0;
    p.setPen(hasFocus() ? QPen(ThemeColors::focusRing(), ThemeMetrics::get(Metric::FocusRingWidth))
                        : QPen(Qt::NoPen));
    p.setBrush(track);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setPen(Qt::NoPen);
    const qreal thumb = height() - 6;
    const qreal x = 3 + (width() - 6 - thumb) * position_;
    p.setBrush(detail::argb(Shades::blackA30));
    p.drawEllipse(QRectF(x, 4, thumb, thumb));
    p.setBrush(ThemeColors::surface());
    p.drawEllipse(QRectF(x, 3, thumb, thumb));
}

} // namespace corvane
