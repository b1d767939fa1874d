/*
 * Builds a row of a minus button, a number and a plus button, and paints the rounded box behind
 * them. A tap runs only the callback given for that button; the shown number stays as it is until
 * the owner calls setQuantity. So a callback that changes the amount must also see that the new
 * amount gets back to the widget.
 */
#include "corvane/widget/quantity_selector_widget.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace corvane {

namespace {
QToolButton* iconButton(const QString& name, const QString& hint, std::function<void()> onTap,
                        QWidget* parent) {
    auto* button = new QToolButton(parent);
    AppTheme::makeIconButton(button);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setIcon(
        QIcon(platform::ui::materialIconPixmap(name, 18, ThemeColors::shopAccent(), 2.0)));
    button->setIconSize(QSize(18, 18));
    // An empty callback is allowed and makes the tap do nothing. With the button as context, the
    // connection ends with the button.
    QObject::connect(button, &QToolButton::clicked, button, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    return button;
}
} // namespace

QuantitySelectorWidget::QuantitySelectorWidget(int quantity, std::function<void()> onDecrement,
                                               std::function<void()> onIncrement, QWidget* parent)
    : QWidget(parent)
    , minus_(iconButton(QStringLiteral("remove"), QStringLiteral("Decrease quantity"),
                        std::move(onDecrement), this))
    , quantity_(new QLabel(this))
    , plus_(iconButton(QStringLiteral("add"), QStringLiteral("Increase quantity"),
                       std::move(onIncrement), this)) {
    setFixedHeight(ThemeMetrics::get(Metric::SmallButtonHeight));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(2);
    row->addWidget(minus_);
    getAppTextStyle(ThemeColors::text(), 700, 14).applyTo(quantity_);
    quantity_->setAccessibleName(QStringLiteral("Quantity"));
    quantity_->setAlignment(Qt::AlignCenter);
    quantity_->setMinimumWidth(20);
    row->addWidget(quantity_);
    row->addWidget(plus_);
    setQuantity(quantity);
}

// Changes the label text and runs neither callback, so it can be called from inside one without a
// loop.
void QuantitySelectorWidget::setQuantity(int quantity) {
    quantity_->setText(QString::number(quantity));
}

void QuantitySelectorWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeColors::switchOff(), 1));
    p.setBrush(ThemeColors::surface());
    // A 1 px pen is centred on its path, so the half-pixel inset keeps the whole line inside the
    // widget: at width 100 the edges run from x 0.5 to 99.5.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

} // namespace corvane
