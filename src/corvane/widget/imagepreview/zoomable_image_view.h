// A picture fitted inside the widget that the user zooms (0.5 to 4 times: mouse wheel, + and
// -) and pans (drag, arrows) with a free margin of 20 around it. A click without a drag emits
// clicked().
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

namespace corvane {

class ZoomableImageView final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMinScale = 0.5;
    static constexpr double kMaxScale = 4.0;
    static constexpr int kFreeMargin = 20;

    explicit ZoomableImageView(QImage image, QWidget* parent = nullptr);

    [[nodiscard]] const QImage& image() const { return m_image; }
    // The zoom over the fitted size (1 = fitted).
    [[nodiscard]] double zoom() const { return m_zoom; }
    [[nodiscard]] QPointF pan() const { return m_pan; }
    void setZoom(double zoom);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] QRectF shownRect() const;
    void panBy(QPointF delta);

    QImage m_image;
    double m_zoom = 1.0;
    QPointF m_pan;
    QPointF m_pressAt;
    QPointF m_last;
    bool m_pressed = false;
    bool m_dragged = false;
};

} // namespace corvane
