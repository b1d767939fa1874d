// The busy animation of a busy button: three dots that grow and fade in turn, in a 50 x 30
// box, looping.
#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace corvane {

class CustomThreeDotAnimation final : public QWidget {
    Q_OBJECT
public:
    static constexpr int loopMs = 900;

    explicit CustomThreeDotAnimation(const QColor& color = Qt::white, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    // Position in the loop, 0 to 1 (tests and snapshots fix it).
    void setPhase(qreal phase);
    [[nodiscard]] QVariantAnimation* animation() const { return animation_; }
    [[nodiscard]] QSize sizeHint() const override { return QSize(50, 30); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor color_;
    qreal phase_ = 0.0;
    QVariantAnimation* animation_;
};

} // namespace corvane
