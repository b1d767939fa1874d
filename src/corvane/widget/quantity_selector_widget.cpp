#include "corvane/widget/quantity_selector_widget.h"

#include "corvane/utils/app_text_style.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace corvane {

namespace {
const QColor kAccent(0x37, 0x30, 0xA3);

QToolButton* iconButton(const QString& name, std::function<void()> onTap, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(name, 18, kAccent, 2.0)));
    button->setIconSize(QSize(18, 18));
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 4px; }"));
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
    , minus_(iconButton(QStringLiteral("remove"), std::move(onDecrement), this))
    , quantity_(new QLabel(this))
    , plus_(iconButton(QStringLiteral("add"), std::move(onIncrement), this)) {
    setFixedHeight(36);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(2);
    row->addWidget(minus_);
    quantity_->setFont(getAppTextStyle(Qt::black, 700, 14).font);
    quantity_->setAlignment(Qt::AlignCenter);
    quantity_->setMinimumWidth(20);
    row->addWidget(quantity_);
    row->addWidget(plus_);
    setQuantity(quantity);
}

void QuantitySelectorWidget::setQuantity(int quantity) {
    quantity_->setText(QString::number(quantity));
}

void QuantitySelectorWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xE2, 0xE8, 0xF0), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

} // namespace corvane
