#include "platform/ui/dashed_border_painter.h"

#include "platform/ui/theme.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace platform::ui {

namespace {

// The contours of `source`, each as a path of its own, so lengths and pieces are measured
// along one contour at a time.
QList<QPainterPath> contoursOf(const QPainterPath& source) {
    QList<QPainterPath> contours;
    for (int i = 0; i < source.elementCount(); ++i) {
        const QPainterPath::Element e = source.elementAt(i);
        if (e.isMoveTo()) {
            contours.append(QPainterPath(QPointF(e.x, e.y)));
        } else if (e.isLineTo()) {
            if (contours.isEmpty())
                contours.append(QPainterPath(QPointF()));
            contours.last().lineTo(e.x, e.y);
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = source.elementAt(i + 1);
            const QPainterPath::Element end = source.elementAt(i + 2);
            if (contours.isEmpty())
                contours.append(QPainterPath(QPointF()));
            contours.last().cubicTo(QPointF(e.x, e.y), QPointF(c2.x, c2.y), QPointF(end.x, end.y));
            i += 2;
        }
    }
    return contours;
}

// The piece of `contour` between the distances `from` and `to` along it, sampled finely enough
// that rounded corners stay round.
QPainterPath pieceOf(const QPainterPath& contour, qreal length, qreal from, qreal to) {
    QPainterPath piece;
    if (length <= 0 || to <= from)
        return piece;
    constexpr qreal kStep = 0.5;
    piece.moveTo(contour.pointAtPercent(contour.percentAtLength(from)));
    for (qreal d = from + kStep; d < to; d += kStep)
        piece.lineTo(contour.pointAtPercent(contour.percentAtLength(d)));
    piece.lineTo(contour.pointAtPercent(std::min<qreal>(1.0, contour.percentAtLength(to))));
    return piece;
}

} // namespace

DashedBorderPainter::DashedBorderPainter(QColor color, qreal strokeWidth, qreal gap, qreal dash,
                                         qreal radius, Mode mode)
    : color_(color)
    , strokeWidth_(strokeWidth)
    , gap_(gap)
    , dash_(dash)
    , radius_(radius)
    , mode_(mode) {}

DashedBorderPainter DashedBorderPainter::draft() {
    return {QColor::fromRgba(PlatformColors::draftDash), 1.5, 4, 6, 16};
}

DashedBorderPainter DashedBorderPainter::emptyBox(bool error) {
    return {QColor::fromRgba(error ? PlatformColors::errorDash : PlatformColors::emptyBoxDash), 1.5,
            4, 8, 14};
}

DashedBorderPainter DashedBorderPainter::thumbnail(QColor color, qreal strokeWidth) {
    return {color, strokeWidth, 4, 4, 8, Mode::Pattern};
}

DashedBorderPainter DashedBorderPainter::thumbnailHighlighted() {
    return thumbnail(QColor::fromRgba(PlatformColors::highlightDash), 2.5);
}

DashedBorderPainter DashedBorderPainter::invoiceHeader() {
    return {QColor::fromRgba(PlatformColors::invoiceDash), 1, 4, 6, 12, Mode::Pattern};
}

QPainterPath DashedBorderPainter::outline(const QSizeF& size) const {
    QRectF rect(QPointF(), size);
    if (mode_ == Mode::Card) {
        const qreal half = strokeWidth_ / 2;
        rect = QRectF(half, half, size.width() - strokeWidth_, size.height() - strokeWidth_);
    }
    QPainterPath path;
    if (rect.width() > 0 && rect.height() > 0)
        path.addRoundedRect(rect, radius_, radius_);
    return path;
}

QPainterPath DashedBorderPainter::buildDashedPath(const QPainterPath& source) const {
    QPainterPath dashes;
    for (const QPainterPath& contour : contoursOf(source)) {
        const qreal length = contour.length();
        if (mode_ == Mode::Pattern) {
            // Fixed pieces: one every dash + gap, the last stopped at the contour's end.
            const qreal period = dash_ + gap_;
            if (period <= 0)
                continue;
            for (qreal d = 0; d < length; d += period)
                dashes.addPath(pieceOf(contour, length, d, std::min(d + dash_, length)));
            continue;
        }
        if (dash_ <= 0 && gap_ <= 0)
            continue;
        qreal distance = 0;
        bool drawing = true;
        while (true) {
            const qreal step = drawing ? dash_ : gap_;
            if (distance + step >= length) {
                // A dash reaching the end is cut there; a gap reaching it adds nothing.
                if (drawing)
                    dashes.addPath(pieceOf(contour, length, distance, length));
                break;
            }
            if (drawing)
                dashes.addPath(pieceOf(contour, length, distance, distance + step));
            distance += step;
            drawing = !drawing;
        }
    }
    return dashes;
}

QPainterPath DashedBorderPainter::dashedOutline(const QSizeF& size) const {
    return buildDashedPath(outline(size));
}

void DashedBorderPainter::paint(QPainter& painter, const QSizeF& size) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, strokeWidth_);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(dashedOutline(size));
    painter.restore();
}

bool DashedBorderPainter::shouldRepaint(const DashedBorderPainter& old) const {
    // Every value that shows is compared: the thumbnail and header modes share this painter
    // with other strokes and gaps, so comparing only colour, dash and radius would keep a
    // changed stroke from showing.
    return color_ != old.color_ || !qFuzzyCompare(strokeWidth_, old.strokeWidth_) ||
           !qFuzzyCompare(gap_, old.gap_) || !qFuzzyCompare(dash_, old.dash_) ||
           !qFuzzyCompare(radius_, old.radius_) || mode_ != old.mode_;
}

} // namespace platform::ui
