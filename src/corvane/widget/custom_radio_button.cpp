/*
 * The group value is the one source of the selection: the constructor and setGroupValue copy the
 * result of isSelected into Qt's checked flag, while painting and the click handler ask isSelected
 * afresh. The mark moves only when the owner answers onChanged with setGroupValue.
 */
#include "corvane/widget/custom_radio_button.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"

#include <QPainter>

namespace corvane {

CustomRadioButton::CustomRadioButton(const QString& label, const QVariant& value,
                                     const QVariant& groupValue,
                                     std::function<void(const QVariant&)> onChanged,
                                     QWidget* parent)
    : QRadioButton(label, parent)
    , value_(value)
    , groupValue_(groupValue)
    , onChanged_(std::move(onChanged)) {
    // Qt's own exclusivity would uncheck sibling buttons and refuse to clear a checked one; here
    // the group value decides both.
    setAutoExclusive(false);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setFont(getAppTextStyle(ThemeColors::optionText(), 500, 14).font);
    setEnabled(static_cast<bool>(onChanged_));
    setChecked(isSelected());
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onChanged_)
            onChanged_(isSelected() ? QVariant() : value_);
    });
}

void CustomRadioButton::setGroupValue(const QVariant& groupValue) {
    groupValue_ = groupValue;
    setChecked(isSelected());
    update();
}

bool CustomRadioButton::isSelected() const {
    // Two invalid variants compare equal, so without the first test a button with an invalid value
    // would show as selected in an empty group.
    return groupValue_.isValid() && groupValue_ == value_;
}

QSize CustomRadioButton::sizeHint() const {
    const int mark = ThemeMetrics::get(Metric::RadioSize);
    int width = mark;
    if (!text().isEmpty())
        width += ThemeMetrics::px(8) + fontMetrics().horizontalAdvance(text());
    return QSize(width, qMax(ThemeMetrics::px(24), fontMetrics().height()));
}

bool CustomRadioButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void CustomRadioButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal mark = ThemeMetrics::get(Metric::RadioSize);
    // The pen is 2 wide and straddles the outline, hence the inset of 1. With a mark of 20 and a
    // height of 24, the ring is 18 across from y = 3, and its stroke fills 2 to 22.
    const QRectF ring(1, (height() - mark) / 2.0 + 1, mark - 2, mark - 2);
    const bool selected = isSelected();
    if (hasFocus()) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeColors::focusRing());
        p.drawEllipse(ring.adjusted(-1, -1, 1, 1));
    }
    p.setPen(QPen(selected ? ThemeColors::accent() : ThemeColors::radioOff(), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring);
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeColors::accent());
        p.drawEllipse(ring.center(), mark / 4, mark / 4);
    }
    if (!text().isEmpty()) {
        // The same gap as in sizeHint; if they differ, the label is cut or leaves spare room.
        const qreal left = mark + ThemeMetrics::px(8);
        p.setFont(font());
        p.setPen(ThemeColors::optionText());
        p.drawText(QRectF(left, 0, width() - left, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   text());
    }
}

} // namespace corvane
