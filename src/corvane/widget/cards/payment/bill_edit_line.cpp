/*
 * Lays out the label, icon, amount field and message of one edit row, and recolours them when the
 * alert flag changes. The constructor creates the widgets once; after that setAlert stores the
 * flag, restyle colours the children and paintEvent draws the tint behind them. Message and alert
 * are independent: setMessage leaves the alert as it is and setAlert leaves the message, so a
 * caller that wants both sets both.
 */
#include "corvane/widget/cards/payment/bill_edit_line.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/formatted_line_edit.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QColor kGrey = detail::argb(Shades::grey600);

} // namespace

BillEditLine::BillEditLine(const QString& label, const QString& icon, const QColor& color,
                           const QString& hint, QWidget* parent)
    : QWidget(parent)
    , iconName_(icon)
    , color_(color) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    label_ = new QLabel(label, this);
    label_->setObjectName(QStringLiteral("billEditLabel"));
    row->addWidget(label_, 1);
    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("billEditIcon"));
    row->addWidget(icon_);
    editor_ = new FormattedLineEdit(this);
    editor_->setObjectName(QStringLiteral("billEditField"));
    editor_->setFixedWidth(fieldWidth);
    editor_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor_->setFrame(false);
    editor_->setPlaceholderText(hint);
    editor_->setAccessibleName(label);
    QFont bold = editor_->font();
    bold.setBold(true);
    bold.setPointSizeF(14);
    editor_->setFont(bold);
    row->addWidget(editor_);
    column->addLayout(row);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("billEditMessage"));
    message_->setAlignment(Qt::AlignRight);
    QFont small = message_->font();
    small.setPointSizeF(11);
    message_->setFont(small);
    message_->hide();
    column->addWidget(message_);
    // Comes last because restyle dereferences the label, icon, editor and message created above.
    restyle();
}

void BillEditLine::setController(TextEditingController* controller) {
    editor_->setController(controller);
}

void BillEditLine::setMessage(const std::optional<QString>& message) {
    // No message and an empty one end the same way: the old text is cleared and the label hidden.
    message_->setText(message.value_or(QString()));
    message_->setVisible(message && !message->isEmpty());
}

QString BillEditLine::message() const {
    // isHidden reads the label's own flag, so a message set before the row is on screen is still
    // returned; isVisible would be false until then.
    return message_->isHidden() ? QString() : message_->text();
}

void BillEditLine::setAlert(bool alert) {
    if (alert_ == alert)
        return;
    alert_ = alert;
    restyle();
    update();
}

void BillEditLine::restyle() {
    const QColor danger = ThemeColors::danger();
    const QColor iconColor = alert_ ? danger : color_;
    icon_->setPixmap(platform::ui::materialIconPixmap(iconName_, 16, iconColor));
    label_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 13px;").arg((alert_ ? danger : kGrey).name()));
    const QColor value = alert_ ? danger : color_;
    QColor hint = alert_ ? danger : kGrey;
    if (alert_)
        hint.setAlphaF(0.5);
    editor_->setStyleSheet(
        QStringLiteral("QLineEdit { color: %1; background: transparent; border: none; }")
            .arg(value.name()));
    // The placeholder has its own palette role, so in alert it can fade to half strength while the
    // typed value keeps the full colour.
    QPalette palette = editor_->palette();
    palette.setColor(QPalette::PlaceholderText, hint);
    editor_->setPalette(palette);
    message_->setStyleSheet(QStringLiteral("color: %1;").arg(danger.name()));
}

// A parent is painted before its children, so the tint lies under them and shows through the
// editor's transparent background.
void BillEditLine::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!alert_)
        return;
    QPainter painter(this);
    QColor fill = ThemeColors::danger();
    fill.setAlphaF(0.05);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect(), 6, 6);
}

} // namespace corvane
