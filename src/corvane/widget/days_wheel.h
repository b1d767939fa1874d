// The wheel of the days picker: the numbers of its range in rows 40 high, in a window 200 high
// with the chosen row in the middle band. The mouse wheel, a drag and the arrow keys (Page Up,
// Page Down, Home and End too) turn it; it always comes to rest on a whole row. Its value is
// the number in the middle band.
#pragma once

#include <QAbstractSlider>

namespace corvane {

class DaysWheel final : public QAbstractSlider {
    Q_OBJECT
public:
    static constexpr int rowHeight = 40;
    static constexpr int windowHeight = 200;
    static constexpr int pageRows = 5;

    explicit DaysWheel(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    // The drag distance not yet settled into rows (tests, painting).
    [[nodiscard]] qreal dragOffset() const { return dragOffset_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int wheelRemainder_ = 0;
    bool dragging_ = false;
    int dragStartValue_ = 0;
    qreal dragStartY_ = 0;
    qreal dragOffset_ = 0;
};

} // namespace corvane
