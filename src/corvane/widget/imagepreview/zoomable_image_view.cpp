/*
 * Draws an image scaled to fit the widget, multiplied by a zoom and shifted by a pan, and turns
 * wheel, drag and key input into changes of those two values. Input goes through setZoom() and
 * panBy(), which clamp, and painting derives the target rectangle afresh from shownRect(). A
 * press, its moves and its release share state that tells a drag from a click.
 */
#include "corvane/widget/imagepreview/zoomable_image_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace corvane {

ZoomableImageView::ZoomableImageView(QImage image, QWidget* parent)
    : QWidget(parent)
    , m_image(std::move(image)) {
    setObjectName(QStringLiteral("zoomableImageView"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(40, 40);
}

void ZoomableImageView::setZoom(double zoom) {
    m_zoom = std::clamp(zoom, kMinScale, kMaxScale);
    panBy({}); // keeps the pan inside the new bounds
    update();
}

QRectF ZoomableImageView::shownRect() const {
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return {};
    // The smaller ratio keeps the whole picture visible: 800 by 600 in a 400 by 400 view gives
    // min(0.5, 0.67) = 0.5, so 400 by 300 at zoom 1.
    const double fit = std::min(static_cast<double>(width()) / m_image.width(),
                                static_cast<double>(height()) / m_image.height());
    const QSizeF size(m_image.width() * fit * m_zoom, m_image.height() * fit * m_zoom);
    const QPointF centre = QRectF(rect()).center() + m_pan;
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
            size.height()};
}

void ZoomableImageView::panBy(QPointF delta) {
    // The picture may leave the view by at most its overhang plus the free margin.
    const QRectF shown = shownRect();
    // A picture 800 wide in a view 400 wide overhangs by 200 on each side and may move 220; one
    // narrower than the view may move 20.
    const double limitX = std::max(0.0, (shown.width() - width()) / 2) + kFreeMargin;
    const double limitY = std::max(0.0, (shown.height() - height()) / 2) + kFreeMargin;
    m_pan = QPointF(std::clamp(m_pan.x() + delta.x(), -limitX, limitX),
                    std::clamp(m_pan.y() + delta.y(), -limitY, limitY));
    update();
}

void ZoomableImageView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shownRect(), m_image);
}

void ZoomableImageView::wheelEvent(QWheelEvent* event) {
    // One wheel notch reports 120. The integer division drops a smaller delta, and two notches up
    // multiply the zoom by 1.5625.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        setZoom(m_zoom * std::pow(1.25, steps));
    event->accept();
}

void ZoomableImageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_dragged = false;
    m_pressAt = event->position();
    m_last = event->position();
}

void ZoomableImageView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed)
        return;
    // Once set, the flag stays until the next press, so dragging back to the start is still no
    // click.
    if ((event->position() - m_pressAt).manhattanLength() > 4)
        m_dragged = true;
    panBy(event->position() - m_last);
    m_last = event->position();
}

void ZoomableImageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (!m_dragged)
        emit clicked();
}

void ZoomableImageView::keyPressEvent(QKeyEvent* event) {
    constexpr double step = 40;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        setZoom(m_zoom * 1.25);
        break;
    case Qt::Key_Minus:
        setZoom(m_zoom / 1.25);
        break;
    // The arrows move the view, so the picture shifts the opposite way.
    case Qt::Key_Left:
        panBy({step, 0});
        break;
    case Qt::Key_Right:
        panBy({-step, 0});
        break;
    case Qt::Key_Up:
        panBy({0, step});
        break;
    case Qt::Key_Down:
        panBy({0, -step});
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace corvane
