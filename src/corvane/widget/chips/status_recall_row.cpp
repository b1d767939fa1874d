/*
 * Draws and sizes a clickable two-line row with a round icon on the left and an arrow on the
 * right. sizeHint and paintEvent use the same fonts and measures, so a change to the spacing in
 * one has to be made in the other. The row does nothing about a recall by itself: a click by mouse
 * or key ends in the button's clicked signal, and whoever connects to it decides what follows.
 */
#include "corvane/widget/chips/status_recall_row.h"

#include "corvane/widget/chips/status_chip_style.h"
#include "platform/ui/material_icon.h"

#include <QKeyEvent>
#include <QPainter>

namespace corvane {

namespace {
using S = StatusChipStyle;
}

StatusRecallRow::StatusRecallRow(QWidget* parent)
    : QAbstractButton(parent) {
    setObjectName(QStringLiteral("statusRecallRow"));
    // paintEvent draws kTitle and kSubtitle directly, so a later setText would leave the painted
    // row as it is.
    setText(QString(kTitle));
    setAccessibleName(QString(kTitle));
    setAccessibleDescription(QString(kSubtitle));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize StatusRecallRow::sizeHint() const {
    const QFontMetrics title(S::font(600, S::recallTitleSize));
    const QFontMetrics subtitle(S::font(400, S::recallSubtitleSize));
    const int textHeight = title.height() + subtitle.height();
    const int height = qMax(S::px(S::recallIconCircle), textHeight) + 2 * S::px(S::recallPadding);
    // The four paddings are left edge, icon to text, text to arrow and right edge, as paintEvent
    // lays them out. Just the subtitle is measured; a wider title would be elided.
    const int width = S::px(S::recallIconCircle) + subtitle.horizontalAdvance(QString(kSubtitle)) +
                      S::px(S::recallArrowSize) + 4 * S::px(S::recallPadding);
    return {width, height};
}

QSize StatusRecallRow::minimumSizeHint() const {
    return {S::px(160), sizeHint().height()};
}

// Return and Enter click at once; other keys, Space included, keep the base class's handling.
void StatusRecallRow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void StatusRecallRow::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green = S::recallColor;
    const qreal radius = S::px(S::recallRadius);
    // The 1-wide pen is centred on the path, so an inset of 0.5 keeps the whole line inside the
    // widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(S::withOpacity(green, 0.20), 1));
    p.setBrush(S::withOpacity(green, 0.08));
    p.drawRoundedRect(frame, radius, radius);
    if (hasFocus()) {
        const qreal ring = S::px(S::focusRingWidth);
        p.setPen(QPen(S::focusRing, ring));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2), radius,
                          radius);
    }

    const int pad = S::px(S::recallPadding);
    const int circle = S::px(S::recallIconCircle);
    const QRectF circleRect(pad, (height() - circle) / 2.0, circle, circle);
    p.setPen(Qt::NoPen);
    p.setBrush(S::withOpacity(green, 0.15));
    p.drawEllipse(circleRect);
    const int iconSize = S::px(S::recallIconSize);
    p.drawPixmap(
        QPointF(circleRect.center().x() - iconSize / 2.0, circleRect.center().y() - iconSize / 2.0),
        platform::ui::materialIconPixmap(QStringLiteral("refresh"), iconSize, green,
                                         devicePixelRatioF()));

    const int arrow = S::px(S::recallArrowSize);
    const qreal textLeft = circleRect.right() + pad;
    // With width 300, padding 12, circle 40 and arrow 14, textLeft is 64 and textWidth is 300 - 64
    // - 14 - 24 = 198. The text then ends at 262, one padding before the arrow at 274.
    const qreal textWidth = width() - textLeft - arrow - 2 * pad;
    const QFont titleFont = S::font(600, S::recallTitleSize);
    const QFont subtitleFont = S::font(400, S::recallSubtitleSize);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics subtitleMetrics(subtitleFont);
    const qreal top = (height() - titleMetrics.height() - subtitleMetrics.height()) / 2.0;
    p.setFont(titleFont);
    p.setPen(S::cellText);
    p.drawText(QRectF(textLeft, top, textWidth, titleMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               titleMetrics.elidedText(QString(kTitle), Qt::ElideRight, int(textWidth)));
    p.setFont(subtitleFont);
    p.setPen(S::recallSubtitle);
    p.drawText(QRectF(textLeft, top + titleMetrics.height(), textWidth, subtitleMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               subtitleMetrics.elidedText(QString(kSubtitle), Qt::ElideRight, int(textWidth)));
    p.drawPixmap(QPointF(width() - pad - arrow, (height() - arrow) / 2.0),
                 platform::ui::materialIconPixmap(QStringLiteral("arrow_forward_ios"), arrow, green,
                                                  devicePixelRatioF()));
}

} // namespace corvane
