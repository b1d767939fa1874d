#include "corvane/widget/custom_radio_button.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvane {

namespace {
QFont labelFont() {
    return getAppTextStyle(QColor(0x61, 0x61, 0x61), 500, 14).font;
}
} // namespace

CustomRadioButton::CustomRadioButton(const QString& label, const QVariant& value,
                                     const QVariant& groupValue,
                                     std::function<void(const QVariant&)> onChanged,
                                     QWidget* parent)
    : QWidget(parent)
    , label_(label)
    , value_(value)
    , groupValue_(groupValue)
    , onChanged_(std::move(onChanged)) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void CustomRadioButton::setGroupValue(const QVariant& groupValue) {
    groupValue_ = groupValue;
    update();
}

bool CustomRadioButton::isSelected() const {
    return groupValue_.isValid() && groupValue_ == value_;
}

QSize CustomRadioButton::sizeHint() const {
    int width = 18;
    if (!label_.isEmpty())
        width += 8 + QFontMetrics(labelFont()).horizontalAdvance(label_);
    return QSize(width, 24);
}

void CustomRadioButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(1, (height() - 18) / 2.0 + 1, 16, 16);
    const bool selected = isSelected();
    p.setPen(QPen(selected ? AppColors::primaryColor : QColor(0xE4, 0xE4, 0xE4), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring);
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(AppColors::primaryColor);
        p.drawEllipse(ring.center(), 4.5, 4.5);
    }
    if (!label_.isEmpty()) {
        p.setFont(labelFont());
        p.setPen(QColor(0x61, 0x61, 0x61));
        p.drawText(QRectF(26, 0, width() - 26, height()), Qt::AlignVCenter | Qt::AlignLeft, label_);
    }
}

void CustomRadioButton::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) ||
        !onChanged_)
        return;
    onChanged_(isSelected() ? QVariant() : value_);
}

} // namespace corvane
