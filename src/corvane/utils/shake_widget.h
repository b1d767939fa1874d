// Wraps one child (a submit button or a form body) and shakes it sideways once when a
// submission fails: 500 ms, offsets 0, 15, -15, 12, -12, 8, -8, 0 along an ease-in-out curve.
#pragma once

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace corvane {

class ShakeWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr int durationMs = 500;

    explicit ShakeWidget(QWidget* child, QWidget* parent = nullptr);

    // Plays the shake once; a shake already running starts again.
    void shake();

    [[nodiscard]] QWidget* child() const { return child_; }
    // The child's current sideways offset in logical pixels.
    [[nodiscard]] qreal offset() const { return offset_; }
    // The offset at `progress` (0 to 1 of the 500 ms) of a shake.
    [[nodiscard]] static qreal offsetAt(qreal progress);
    // The animation that runs the shake (tests drive it by its current time).
    [[nodiscard]] QVariantAnimation* animation() const { return animation_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void placeChild();

    QPointer<QWidget> child_;
    QVariantAnimation* animation_;
    qreal offset_ = 0.0;
};

} // namespace corvane
