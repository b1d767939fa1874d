/*
 * Draws a menu row by hand on top of QAbstractButton, which supplies the mouse handling and the
 * clicked signal. The mark is fixed at construction and decides the colours, the weight and the
 * dot in paintEvent; the hover and focus tint appears only on an unmarked row.
 */
#include "corvane/widget/web_menu_item.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QKeyEvent>
#include <QPainter>

namespace corvane {

namespace {

constexpr QColor kMarkTint = detail::argb(Shades::indigoTone97);
constexpr QColor kAccent = detail::argb(Shades::deepIndigo);
constexpr QColor kIconGrey = detail::argb(Shades::gray500);
constexpr QColor kLabel = detail::argb(Shades::blueTone12);
constexpr int kIconSize = 18;

} // namespace

WebMenuItem::WebMenuItem(const QString& icon, const QString& label, bool isSelected,
                         QWidget* parent)
    : QAbstractButton(parent)
    , icon_(icon)
    , label_(label)
    , selected_(isSelected) {
    setObjectName(QStringLiteral("webMenuItem"));
    setText(label);
    setAccessibleName(label);
    setCheckable(false);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint the row when the pointer enters or leaves, which the underMouse() tint
    // depends on.
    setAttribute(Qt::WA_Hover);
}

QSize WebMenuItem::sizeHint() const {
    return {220, 40};
}

void WebMenuItem::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits the same signal as a mouse click, so listeners need only one connection.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void WebMenuItem::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect box = rect().adjusted(6, 2, -6, -2);
    if (selected_) {
        p.setPen(Qt::NoPen);
        p.setBrush(kMarkTint);
        p.drawRoundedRect(box, 8, 8);
    } else if (underMouse() || hasFocus()) {
        p.setPen(Qt::NoPen);
        p.setBrush(detail::argb(Shades::gray100));
        p.drawRoundedRect(box, 8, 8);
    }
    const QColor iconColor = selected_ ? kAccent : kIconGrey;
    const QPixmap glyph = platform::ui::materialIconPixmap(icon_, kIconSize, iconColor);
    const int iconX = box.left() + 10;
    // The added 1 offsets the rounded-down centre: in a row 40 high the box spans 2 to 37 and its
    // centre is 19, so an 18 pixel glyph covers 11 to 28, with 9 free on both sides.
    p.drawPixmap(iconX, box.center().y() - kIconSize / 2 + 1, glyph);
    int right = box.right() - 10;
    if (selected_) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(right - 3, box.center().y() + 0.5), 3, 3);
        // Keeps the label clear of the dot. At width 220 the text starts at 46 and may run 157
        // wide in an unmarked row, 145 in a marked one, before it is elided.
        right -= 12;
    }
    const AppTextStyle style =
        selected_ ? getAppTextStyle(kAccent, 600, 14) : getAppTextStyle(kLabel, 400, 14);
    p.setFont(style.font);
    p.setPen(style.color);
    const QRect text(iconX + kIconSize + 12, box.top(), right - (iconX + kIconSize + 12),
                     box.height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(label_, Qt::ElideRight, text.width()));
}

} // namespace corvane
