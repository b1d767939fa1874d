// The app's one progress spinner: an endless arc on a light track, optionally over the
// caption "Loading…", with empty space above and below.
#pragma once

#include "corvane/utils/theme_colors.h"
#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace corvane {

class ScrollToLoadSpinner final : public QWidget {
    Q_OBJECT
public:
    static constexpr QColor trackColor = detail::argb(Shades::neutralTone90);

    explicit ScrollToLoadSpinner(bool showLabel = false, int padding = 0, int size = 24,
                                 const QColor& color = detail::argb(Shades::neutralTone10),
                                 qreal strokeWidth = 2.5, QWidget* parent = nullptr);

    [[nodiscard]] bool showsLabel() const { return showLabel_; }
    [[nodiscard]] int spinnerSize() const { return size_; }
    // The arc's turn, 0 to 1 (tests and snapshots fix it).
    void setPhase(qreal phase);
    [[nodiscard]] QVariantAnimation* animation() const { return animation_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool showLabel_;
    int padding_;
    int size_;
    QColor color_;
    qreal strokeWidth_;
    qreal phase_ = 0.0;
    QVariantAnimation* animation_;
};

} // namespace corvane
