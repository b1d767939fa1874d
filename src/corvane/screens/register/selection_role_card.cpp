/*
 * Draws one selectable card with a header and an initially empty layout below it for details. A
 * click on the header or a key press only emits tapped() with the card's key; the card does not
 * select itself. Its owner answers by calling setSelected(), which swaps the indicator icon and
 * repaints. The outline and background are painted by hand from the selected, focus and hover
 * states, so a change in any of these has to cause a repaint.
 */
#include "corvane/screens/register/selection_role_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QColor kIdleBorder = detail::argb(Shades::gray200);
const QColor kTitleColor = detail::argb(Shades::gray900);
const QColor kSubtitleColor = detail::argb(Shades::gray500);
const QColor kUnchecked = detail::argb(Shades::blueTone79);
constexpr qreal kRadius = 14.0;

} // namespace

SelectionRoleCard::SelectionRoleCard(const QString& title, const QString& subtitle,
                                     const QString& roleKey, QWidget* parent)
    : QFrame(parent)
    , roleKey_(roleKey) {
    setObjectName(QStringLiteral("selectionRoleCard"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the card when the pointer enters or leaves, which the underMouse() test in
    // paintEvent() relies on.
    setAttribute(Qt::WA_Hover);

    auto* column = new QVBoxLayout(this);
    // mouseReleaseEvent() repeats the 16 and 14 of these margins to grow the header's click area,
    // so the two places must change together.
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(0);

    header_ = new QWidget(this);
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);

    auto* badge = new QLabel(header_);
    badge->setObjectName(QStringLiteral("roleBadge"));
    badge->setFixedSize(44, 44);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("storefront"), 22,
                                                      ThemeColors::accent(), devicePixelRatioF()));
    badge->setStyleSheet(QStringLiteral("#roleBadge { background: %1; border-radius: 12px; }")
                             .arg(AppColors::blue50.name()));
    row->addWidget(badge, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new QLabel(title, header_);
    title_->setObjectName(QStringLiteral("roleTitle"));
    title_->setWordWrap(true);
    title_->setFont(getAppTextStyle(kTitleColor, 600, 16).font);
    title_->setStyleSheet(QStringLiteral("color: %1;").arg(kTitleColor.name()));
    subtitle_ = new QLabel(subtitle, header_);
    subtitle_->setObjectName(QStringLiteral("roleSubtitle"));
    subtitle_->setWordWrap(true);
    subtitle_->setFont(getAppTextStyle(kSubtitleColor, 400, 13).font);
    subtitle_->setStyleSheet(QStringLiteral("color: %1;").arg(kSubtitleColor.name()));
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    row->addLayout(texts, 1);

    indicator_ = new QLabel(header_);
    indicator_->setObjectName(QStringLiteral("roleIndicator"));
    indicator_->setFixedSize(26, 26);
    row->addWidget(indicator_, 0, Qt::AlignVCenter);
    column->addWidget(header_);

    // Stays empty here; callers fill it through detailLayout().
    details_ = new QVBoxLayout;
    details_->setContentsMargins(0, 0, 0, 0);
    details_->setSpacing(12);
    column->addLayout(details_);
    refreshIndicator();
}

void SelectionRoleCard::setSelected(bool selected) {
    if (selected_ == selected)
        return;
    selected_ = selected;
    refreshIndicator();
    update();
}

// Leaves selected_ as it is, so a card that is already selected emits again too.
void SelectionRoleCard::activate() {
    emit tapped(roleKey_);
}

void SelectionRoleCard::refreshIndicator() {
    indicator_->setPixmap(platform::ui::materialIconPixmap(
        selected_ ? QStringLiteral("check_circle") : QStringLiteral("radio_button_unchecked"), 26,
        selected_ ? ThemeColors::accent() : kUnchecked, devicePixelRatioF()));
}

// The header's rectangle is grown by the card's margins, so the padding around it counts as
// header: its left edge at 16 and top edge at 14 both move to 0. The area also reaches 14 px below
// the header.
void SelectionRoleCard::mouseReleaseEvent(QMouseEvent* event) {
    // Only the header selects: taps on the chips below belong to the chips.
    if (event->button() == Qt::LeftButton &&
        header_->geometry().adjusted(-16, -14, 16, 14).contains(event->position().toPoint()))
        activate();
    QFrame::mouseReleaseEvent(event);
}

void SelectionRoleCard::keyPressEvent(QKeyEvent* event) {
    // Keys that a chip inside the card let through (Enter on a service) are not a tap on the
    // card: they go on to the screen instead of starting the choice over.
    if (!hasFocus()) {
        QFrame::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate();
        event->accept();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

void SelectionRoleCard::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    // The border colour depends on hasFocus(), so gaining focus needs a repaint, as does losing it
    // below.
    update();
}

void SelectionRoleCard::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

void SelectionRoleCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = selected_ ? 2.0 : 1.0;
    // A pen is centred on its path, so the box is inset by half the line width: 1 px for the 2 px
    // outline and 0.5 px for the 1 px one. Without this the outer half of the line would be cut
    // off at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    QPainterPath path;
    path.addRoundedRect(box, kRadius, kRadius);
    painter.fillPath(path, selected_ ? detail::argb(Shades::neutralTone99) : QColor(Qt::white));
    QColor border = selected_ ? ThemeColors::accent() : kIdleBorder;
    // Focus and hover change the border only while the card is unselected; a selected card keeps
    // the accent colour.
    if (!selected_ && (hasFocus() || underMouse()))
        border = AppColors::blue200;
    painter.setPen(QPen(border, width));
    painter.drawPath(path);
}

} // namespace corvane
