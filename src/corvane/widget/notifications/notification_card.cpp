/*
 * Shows one notification as a card: the constructor lays out badge, labels and message as child
 * widgets, and the paint handler draws the background beneath them. Whether the record looks read
 * decides both the right margin and the painting, so the two must use the same test. A left click
 * released on the card runs the callback given at construction.
 */
#include "corvane/widget/notifications/notification_card.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/dashed_border_painter.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Used for the layout margin and for the painted strip, which keeps text clear of the strip when
// the width changes.
constexpr int kStripWidth = 24;
constexpr qreal kRadius = 16;
const QColor kAmber = detail::argb(Shades::amber300);
const QColor kPaleAmber = detail::argb(Shades::amber50);
// A function, so the theme's line colour is asked for at each paint; the constants around it are
// fixed at start-up.
QColor kLightGrey() {
    return ThemeColors::line();
}
const QColor kOrange = detail::argb(Shades::orange500);
const QColor kBlue = detail::argb(Shades::blue600);

// Treats an empty text like a missing one: both give the fallback, such as "No Title".
QString orElse(const std::optional<QString>& text, const QString& fallback) {
    return text && !text->isEmpty() ? *text : fallback;
}

} // namespace

NotificationCard::NotificationCard(NotificationListNotification notification, bool isAdmin,
                                   std::function<void()> onTap, QWidget* parent)
    : QWidget(parent)
    , notification_(std::move(notification))
    , isAdmin_(isAdmin)
    , onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("notificationCard"));
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    // An unread card gives up 16 + 24 = 40 px on the right, so that the labels end before the
    // strip.
    column->setContentsMargins(16, 14, looksRead() ? 16 : 16 + kStripWidth, 14);
    column->setSpacing(6);

    auto* head = new QHBoxLayout();
    head->setSpacing(10);
    const QColor badgeColor = isAdmin_ ? kOrange : kBlue;
    auto* badge = platform::ui::makeMaterialIcon(isAdmin_ ? QStringLiteral("admin_panel_settings")
                                                          : QStringLiteral("person"),
                                                 20, badgeColor, this);
    badge->setObjectName(QStringLiteral("badge"));
    // The fixed 36 px square and the 18 px corner radius below make a circle together; change one
    // with the other.
    badge->setFixedSize(36, 36);
    badge->setAlignment(Qt::AlignCenter);
    // The badge's own colour at alpha 38 of 255, about 15 %. HexArgb is needed because the default
    // colour name drops the alpha and would give a solid disc.
    badge->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 18px;")
            .arg(QColor(badgeColor.red(), badgeColor.green(), badgeColor.blue(), 38)
                     .name(QColor::HexArgb)));
    head->addWidget(badge, 0, Qt::AlignTop);

    auto* titles = new QVBoxLayout();
    titles->setSpacing(2);
    auto* titleRow = new QHBoxLayout();
    auto* title = new QLabel(orElse(notification_.title, QStringLiteral("No Title")), this);
    title->setObjectName(QStringLiteral("title"));
    title->setWordWrap(true);
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 2);
    title->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 15px;"));
    // The stretch goes to the title, so the age keeps its own width at the right.
    titleRow->addWidget(title, 1);
    auto* age = new QLabel(notification_.timeAgo.value_or(QString()), this);
    age->setObjectName(QStringLiteral("timeAgo"));
    age->setStyleSheet(themed(QStringLiteral("color: @gray500; font-size: 12px;")));
    titleRow->addWidget(age, 0, Qt::AlignTop);
    titles->addLayout(titleRow);
    auto* kind = new QLabel(isAdmin_ ? QStringLiteral("Admin Notification")
                                     : QStringLiteral("User Notification"),
                            this);
    kind->setObjectName(QStringLiteral("kind"));
    kind->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(badgeColor.name()));
    titles->addWidget(kind);
    head->addLayout(titles, 1);
    column->addLayout(head);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(AppTheme::dividerSheet(ThemeColors::line(), AppTheme::Divider::Rule));
    column->addWidget(divider);
    auto* message = new QLabel(orElse(notification_.message, QStringLiteral("No Message")), this);
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    column->addWidget(message);
}

// Only the value 1 looks read; a missing value or any other number is drawn unread. The
// controller's unread test asks for 0 instead, so the two are not opposites.
bool NotificationCard::looksRead() const {
    return notification_.isRead.has_value() && *notification_.isRead == 1;
}

void NotificationCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the 1 px pen, which straddles the path, inside the widget instead of being
    // cut at its edge.
    const QRectF area = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    QPainterPath outline;
    outline.addRoundedRect(area, kRadius, kRadius);
    if (looksRead()) {
        painter.fillPath(outline, Qt::white);
        painter.setPen(QPen(kLightGrey(), 1));
        painter.drawPath(outline);
        return;
    }
    painter.fillPath(outline, kPaleAmber);
    // The strip along the right edge, inside the rounded outline, with "UNREAD" upwards.
    painter.save();
    // The clip rounds the strip's outer corners to match the card. It must be set before the
    // painter is turned, while outline and painter share coordinates.
    painter.setClipPath(outline);
    const QRectF strip(width() - kStripWidth, 0, kStripWidth, height());
    painter.fillRect(strip, kAmber);
    // Origin to the strip's centre first, then the turn; the other way round the shift would
    // follow the turned axes.
    painter.translate(strip.center());
    painter.rotate(-90);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(10);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // In turned coordinates the text runs along the card's height, so height() is the width here:
    // a 120 px card gives a box from (-60, -12), 120 by 24.
    painter.drawText(QRectF(-height() / 2.0, -kStripWidth / 2.0, height(), kStripWidth),
                     Qt::AlignCenter, QStringLiteral("UNREAD"));
    // Drops clip, rotation and font, so that the dashed border is painted in plain widget
    // coordinates.
    painter.restore();
    platform::ui::DashedBorderPainter::draft().paint(painter, size());
}

void NotificationCard::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the position test lets a user cancel by dragging off the card.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
        onTap_();
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvane
