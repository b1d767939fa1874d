// Dashed rounded outlines: the toolkit strokes solid borders only, so draft cards, unread
// notifications, empty "add" boxes, image thumbnails and the invoice header box cut their
// outline into dashes here.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QSizeF>

class QPainter;

namespace platform::ui {

class DashedBorderPainter {
public:
    // How the outline is laid out and cut.
    enum class Mode {
        // Inset by half the stroke; dashes with gaps, the last dash cut at each contour's end.
        Card,
        // The whole painted rectangle; fixed pieces every dash + gap along each contour.
        Pattern,
    };

    DashedBorderPainter() = default;
    DashedBorderPainter(QColor color, qreal strokeWidth, qreal gap, qreal dash, qreal radius,
                        Mode mode = Mode::Card);

    // The outline of draft cards and unread notifications.
    [[nodiscard]] static DashedBorderPainter draft();
    // The empty services and garment boxes: red while their section shows its error.
    [[nodiscard]] static DashedBorderPainter emptyBox(bool error);
    // The image thumbnail: its colour and width, 4 on and 4 off, radius 8, no inset.
    [[nodiscard]] static DashedBorderPainter thumbnail(QColor color, qreal strokeWidth);
    // The thumbnail's look while highlighted: the primary colour at width 2.5.
    [[nodiscard]] static DashedBorderPainter thumbnailHighlighted();
    // The empty invoice header image box: grey, width 1, radius 12, 6 on and 4 off.
    [[nodiscard]] static DashedBorderPainter invoiceHeader();

    // Draws the dashed outline of a `size` area at the painter's origin.
    void paint(QPainter& painter, const QSizeF& size) const;
    // The outline of a `size` area before it is cut.
    [[nodiscard]] QPainterPath outline(const QSizeF& size) const;
    // The dashes of the outline of a `size` area, each a separate subpath.
    [[nodiscard]] QPainterPath dashedOutline(const QSizeF& size) const;
    // The dashes of each contour of `source`, starting with a dash at distance 0.
    [[nodiscard]] QPainterPath buildDashedPath(const QPainterPath& source) const;
    // Whether this painter draws differently from `old`: any of its values differs.
    [[nodiscard]] bool shouldRepaint(const DashedBorderPainter& old) const;

    [[nodiscard]] QColor color() const { return color_; }
    [[nodiscard]] qreal strokeWidth() const { return strokeWidth_; }
    [[nodiscard]] qreal gap() const { return gap_; }
    [[nodiscard]] qreal dash() const { return dash_; }
    [[nodiscard]] qreal radius() const { return radius_; }
    [[nodiscard]] Mode mode() const { return mode_; }

private:
    QColor color_;
    qreal strokeWidth_ = 1;
    qreal gap_ = 4;
    qreal dash_ = 6;
    qreal radius_ = 0;
    Mode mode_ = Mode::Card;
};

} // namespace platform::ui
