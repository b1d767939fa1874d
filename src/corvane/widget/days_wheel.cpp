/*
 * Draws a vertical strip of numbers and turns keys, wheel notches, drags and clicks into
 * setValue() calls. QAbstractSlider holds the number and its range and limits each new value to
 * that range, so the handlers do no bounds checks of their own. During a drag only dragOffset_
 * moves and the picture shifts with it; the value is settled on release.
 */
#include "corvane/widget/days_wheel.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace corvane {

DaysWheel::DaysWheel(QWidget* parent)
    : QAbstractSlider(parent) {
    setObjectName(QStringLiteral("daysWheel"));
    setOrientation(Qt::Vertical);
    setFocusPolicy(Qt::StrongFocus);
    setSingleStep(1);
    setPageStep(pageRows);
    setFixedHeight(windowHeight);
    setAccessibleName(QStringLiteral("Days"));
    setCursor(Qt::OpenHandCursor);
    connect(this, &QAbstractSlider::valueChanged, this, [this] { update(); });
}

QSize DaysWheel::sizeHint() const {
    return {200, windowHeight};
}

void DaysWheel::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal middleTop = (height() - rowHeight) / 2.0;
    const QRectF band(8, middleTop, width() - 16, rowHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeColors::rowHighlight());
    p.drawRoundedRect(band, 8, 8);
    if (hasFocus()) {
        p.setPen(QPen(ThemeColors::accent(), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(band.adjusted(1, 1, -1, -1), 8, 8);
    }
    // The row at the middle band, shifted by a drag in progress.
    const qreal shown = value() - dragOffset_ / rowHeight;
    // Eight rows are tried so that partly visible ones at both edges are drawn. With value 10 and
    // a drag of 20, shown is 9.5 and the rows run from 6 to 13; row 7 starts at -20 and row 12 at
    // 180, both cut by the 200 high window.
    const int firstRow = static_cast<int>(std::floor(shown)) - 3;
    for (int row = firstRow; row <= firstRow + 7; ++row) {
        if (row < minimum() || row > maximum())
            continue;
        const qreal top = middleTop + (row - shown) * rowHeight;
        const qreal distance = std::abs(row - shown);
        const bool centre = distance < 0.5;
        QFont font = getAppTextStyle(ThemeColors::text(), 500, centre ? 24 : 20).font;
        p.setFont(font);
        QColor colour = centre ? ThemeColors::accent() : ThemeColors::text();
        // Rows fade with their distance from the middle: 0.7 one row away, 0.4 at two, and 0.25
        // from two and a half rows on.
        colour.setAlphaF(std::max(0.25, 1.0 - distance * 0.3));
        p.setPen(colour);
        p.drawText(QRectF(0, top, width(), rowHeight), Qt::AlignCenter, QString::number(row));
    }
}

// Up leads to the smaller number, since that is the one drawn above; the base class would raise
// the value instead. Other keys are ignored so that they travel on to the parent widget.
void DaysWheel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        setValue(value() - 1);
        break;
    case Qt::Key_Down:
        setValue(value() + 1);
        break;
    case Qt::Key_PageUp:
        setValue(value() - pageRows);
        break;
    case Qt::Key_PageDown:
        setValue(value() + pageRows);
        break;
    case Qt::Key_Home:
        setValue(minimum());
        break;
    case Qt::Key_End:
        setValue(maximum());
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}

void DaysWheel::wheelEvent(QWheelEvent* event) {
    // Turning the wheel towards the user brings the later numbers up; one notch is one row.
    wheelRemainder_ += event->angleDelta().y();
    // Small deltas add up until they make a row: three of 50 give 150, which turns one row and
    // keeps 30. The division truncates towards zero, so -150 likewise gives -1 and keeps -30.
    const int rows = wheelRemainder_ / 120;
    if (rows != 0) {
        wheelRemainder_ -= rows * 120;
        setValue(value() - rows);
    }
    event->accept();
}

void DaysWheel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    dragging_ = true;
    dragStartValue_ = value();
    dragStartY_ = event->position().y();
    dragOffset_ = 0;
    setCursor(Qt::ClosedHandCursor);
}

void DaysWheel::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_)
        return;
    // The value stays put here, so listeners to valueChanged hear nothing from the drag until the
    // button is released.
    dragOffset_ = event->position().y() - dragStartY_;
    update();
}

void DaysWheel::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_)
        return;
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
    const qreal moved = event->position().y() - dragStartY_;
    dragOffset_ = 0;
    // Dragging up by one row brings the next number to the middle; it snaps to a whole row.
    const int rows = static_cast<int>(std::lround(moved / rowHeight));
    // A movement of 4 or more that still rounds to no row is not a click; it takes the other
    // branch and snaps back to the start value.
    if (rows == 0 && std::abs(moved) < 4) {
        // A click on a row above or below the middle turns the wheel to it.
        const qreal middleTop = (height() - rowHeight) / 2.0;
        // floor is needed for rows above the middle. At full height middleTop is 80, so a click at
        // 130 gives 1.25 and offset 1, while one at 70 gives -0.25 and offset -1, where truncation
        // would give 0.
        const int offset =
            static_cast<int>(std::floor((event->position().y() - middleTop) / rowHeight));
        setValue(dragStartValue_ + offset);
    } else {
        setValue(dragStartValue_ - rows);
    }
    // If the value did not change there is no valueChanged, and this repaint is what removes the
    // drag shift.
    update();
}

} // namespace corvane
