/*
 * Paints a colour circle inside the room for a ring, with the label beneath, and reports a left
 * click through a callback. sizeHint and paintEvent both build on ringBox and labelFont, so the
 * size asked for matches what is drawn. The chosen state is fixed at construction; focus can
 * change later and needs a repaint but no new layout.
 */
#include "corvane/widget/color_swatch.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvane {

namespace {

constexpr int ringGap = 3;   // between the circle and the chosen ring
constexpr int ringWidth = 2; // the chosen ring and the focus ring
constexpr int labelGap = 6;
QColor outlineColor() {
    return ThemeColors::ring();
}

QFont labelFont(bool chosen) {
    return getAppTextStyle(Qt::black, chosen ? 600 : 500, 11.5).font;
}

// The circle with gap and ring on both sides: 36 + 2 * (3 + 2) = 46. This room is kept even when
// no ring is drawn, so gaining focus does not shift the circle.
int ringBox() {
    return ColorSwatch::circleSize + 2 * (ringGap + ringWidth);
}

} // namespace

ColorSwatch::ColorSwatch(const QString& label, const QColor& color, bool chosen, QWidget* parent)
    : QWidget(parent)
    , label_(label)
    , color_(color)
    , chosen_(chosen) {
    setObjectName(QStringLiteral("colorSwatch"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ColorSwatch::setFocused(bool focused) {
    if (focused == focused_)
        return;
    focused_ = focused;
    update();
}

bool ColorSwatch::hasOutline() const {
    // rgb() leaves alpha out, so a half-transparent white gets the outline too.
    return color_.alpha() == 0 || color_.rgb() == QColor(Qt::white).rgb();
}

QColor ColorSwatch::checkColor() const {
    return color_.rgba() == QColor(Qt::white).rgba() ? QColor(Qt::black) : QColor(Qt::white);
}

QColor ColorSwatch::labelColor() const {
    return chosen_ ? QColor(Qt::black) : ThemeColors::secondaryText();
}

QSize ColorSwatch::sizeHint() const {
    const QFontMetrics metrics(labelFont(chosen_));
    // A label 60 px wide gives 68; a short one falls back to the 46 of the ring box.
    const int width = qMax(ringBox(), metrics.horizontalAdvance(label_) + 8);
    return {width, ringBox() + labelGap + metrics.height()};
}

void ColorSwatch::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring((width() - ringBox()) / 2.0, 0, ringBox(), ringBox());
    const QRectF circle = ring.adjusted(ringGap + ringWidth, ringGap + ringWidth,
                                        -(ringGap + ringWidth), -(ringGap + ringWidth));
    const QColor primary = ThemeColors::accent();
    // The ring looks the same for chosen and focused, so on a chosen swatch the glow is what shows
    // the focus.
    if (focused_) {
        QColor glow = primary;
        glow.setAlphaF(0.18F);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(ring.adjusted(-1, -1, 1, 1));
    }
    if (chosen_ || focused_) {
        p.setPen(QPen(primary, ringWidth));
        p.setBrush(Qt::NoBrush);
        // Inset by half the 2 px pen, which keeps the stroke inside the ring box and leaves the 3
        // px gap to the circle.
        p.drawEllipse(ring.adjusted(1, 1, -1, -1));
    }
    p.setPen(hasOutline() ? QPen(outlineColor(), 1) : QPen(Qt::NoPen));
    p.setBrush(color_);
    p.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
    if (chosen_) {
        const int size = 20;
        p.drawPixmap(QPointF(circle.center().x() - size / 2.0, circle.center().y() - size / 2.0),
                     platform::ui::materialIconPixmap(QStringLiteral("check"), size, checkColor(),
                                                      devicePixelRatioF()));
    }
    p.setFont(labelFont(chosen_));
    p.setPen(labelColor());
    // QRectF::bottom() is the true edge, 46 here, so the label starts at 46 + 6 = 52.
    p.drawText(QRectF(0, ring.bottom() + labelGap, width(), height() - ring.bottom() - labelGap),
               Qt::AlignHCenter | Qt::AlignTop, label_);
}

void ColorSwatch::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Reset before the callback, so that nothing has to touch the swatch once onClick_ has run.
    pressed_ = false;
    event->accept();
    if (click && onClick_)
        onClick_();
}

} // namespace corvane
