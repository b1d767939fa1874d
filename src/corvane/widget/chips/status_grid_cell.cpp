/*
 * Paints one status cell by hand and makes it act as a button whose check mark the user cannot
 * change. The constructor fixes the entry, colour, selection and size variant, and paintEvent
 * reads them on each repaint, so showing another selection takes a new cell. Painting runs from
 * back to front: frame, focus ring, icon box, icon, text and badge.
 */
#include "corvane/widget/chips/status_grid_cell.h"

#include "corvane/widget/chips/status_chip_style.h"
#include "platform/ui/material_icon.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace corvane {

namespace {

using S = StatusChipStyle;

// `text` in at most two lines of `width`, the rest of the second line cut with an ellipsis.
QStringList twoLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (int i = 0; i < 2; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width must be set before the line's start and length are read, because it is what
        // decides where the line breaks.
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        // A second line that stops short of the end means a third would be needed. The whole
        // remainder from the start of line two is then elided, so the ellipsis shows that text was
        // left out.
        if (i == 1 && line.textStart() + line.textLength() < text.size()) {
            lines.last() = QFontMetrics(font).elidedText(text.mid(line.textStart()).trimmed(),
                                                         Qt::ElideRight, width);
        }
    }
    layout.endLayout();
    return lines;
}

} // namespace

StatusGridCell::StatusGridCell(StatusEntry entry, const QColor& color, bool selected, bool compact,
                               QWidget* parent)
    : QAbstractButton(parent)
    , entry_(std::move(entry))
    , color_(color)
    , selected_(selected)
    , compact_(compact) {
    setObjectName(QStringLiteral("statusCell"));
    setText(entry_.value);
    setAccessibleName(entry_.value);
    setCheckable(true);
    // Tells assistive tools which status is current. Painting looks at selected_ instead, and the
    // empty nextCheckState keeps a click from changing the check state.
    setChecked(selected_);
    setEnabled(!entry_.disabled);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(entry_.disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Lets the height follow the width: a cell laid out 140 wide asks for a height of 140 and
    // stays square.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize StatusGridCell::sizeHint() const {
    const int side = S::px(compact_ ? 96 : 112);
    return {side, side};
}

void StatusGridCell::keyPressEvent(QKeyEvent* event) {
    // Clicks on Return and Enter too, besides the keys the base class handles. Returning here
    // leaves the event accepted, so it does not travel on to a parent dialog; click() does nothing
    // on a disabled cell.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void StatusGridCell::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal radius = S::px(S::cellRadius);

    // Frame: the current status stands out; keyboard focus adds the focus ring.
    const qreal borderWidth = selected_ ? S::selectedBorderWidth : S::cellBorderWidth;
    const QColor border = selected_ ? S::selectedBorder : S::cellBorder;
    // A pen paints half its width on either side of the path. With a width of 2 on a 112-wide cell
    // the frame runs from 1 to 111, and the stroke fills 0 to 112 without being clipped.
    const QRectF frame = QRectF(rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2,
                                                 -borderWidth / 2);
    p.setPen(QPen(border, borderWidth));
    p.setBrush(S::dialogSurface);
    p.drawRoundedRect(frame, radius, radius);
    if (hasFocus()) {
        const qreal ring = S::px(S::focusRingWidth);
        p.setPen(QPen(S::focusRing, ring));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2), radius,
                          radius);
    }

    // Icon box and icon (a filled circle when the entry has no icon).
    const int box = S::px(compact_ ? S::iconBoxCompact : S::iconBoxWide);
    const int iconSize = S::px(compact_ ? S::iconCompact : S::iconWide);
    const int gap = S::px(compact_ ? S::iconGapCompact : S::iconGapWide);
    const int padX = S::px(S::cellPaddingX);
    const int padY = S::px(compact_ ? S::cellPaddingYCompact : S::cellPaddingYWide);
    const QFont font =
        S::font(selected_ ? 600 : 500, compact_ ? S::cellTextCompact : S::cellTextWide);
    const QFontMetrics metrics(font);
    // Keeps the wrap width positive when the cell is narrower than its two paddings.
    const int textWidth = qMax(1, width() - 2 * padX);
    const QStringList lines = twoLines(entry_.value, font, textWidth);
    const int textHeight = int(lines.size()) * metrics.height();
    const int content = box + gap + textHeight;
    // Centres box, gap and text as one block but never starts above the padding. At height 112,
    // content 80 starts at 16; content 108 would start at 2, so a padding of 8 wins.
    const int top = qMax(padY, (height() - content) / 2);

    const QRectF boxRect((width() - box) / 2.0, top, box, box);
    p.setPen(Qt::NoPen);
    p.setBrush(S::withOpacity(color_, 0.10));
    p.drawRoundedRect(boxRect, box / 4.0, box / 4.0);
    if (entry_.icon.isEmpty()) {
        p.setBrush(color_);
        const qreal dot = iconSize * 0.6;
        p.drawEllipse(boxRect.center(), dot / 2, dot / 2);
    } else {
        const QPixmap glyph =
            platform::ui::materialIconPixmap(entry_.icon, iconSize, color_, devicePixelRatioF());
        p.drawPixmap(
            QPointF(boxRect.center().x() - iconSize / 2.0, boxRect.center().y() - iconSize / 2.0),
            glyph);
    }

    // The status text, centred, at most two lines.
    p.setFont(font);
    p.setPen(S::cellText);
    // For a QRectF the bottom is exactly top plus height, so the text starts one gap below the
    // box, as the content height assumed.
    qreal y = boxRect.bottom() + gap;
    for (const QString& line : lines) {
        p.drawText(QRectF(padX, y, textWidth, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                   line);
        y += metrics.height();
    }

    // Check badge at the top-right corner of the current status.
    if (selected_) {
        const qreal badge = S::px(S::badgeSize);
        const qreal inset = S::px(4);
        const QRectF badgeRect(width() - badge - inset, inset, badge, badge);
        p.setPen(QPen(S::onBadge, S::px(1.5)));
        p.setBrush(S::selectedBadge);
        p.drawEllipse(badgeRect);
        // The tick is placed in fractions of the badge, so it scales with it. For a badge of 20
        // its points lie at (5.6, 10.4), (8.8, 13.6) and (14.6, 7.2) from the badge's corner.
        QPainterPath check;
        check.moveTo(badgeRect.left() + badge * 0.28, badgeRect.top() + badge * 0.52);
        check.lineTo(badgeRect.left() + badge * 0.44, badgeRect.top() + badge * 0.68);
        check.lineTo(badgeRect.left() + badge * 0.73, badgeRect.top() + badge * 0.36);
        p.setPen(
            QPen(S::onBadge, qMax(1.5, badge * 0.11), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Without this the badge brush would fill the area the open path encloses.
        p.setBrush(Qt::NoBrush);
        p.drawPath(check);
    }
}

} // namespace corvane
