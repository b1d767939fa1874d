// A round icon button tinted with its colour: the circle is the colour at 15 % (5 % while
// disabled or busy), holding the icon in the colour (half transparent while disabled), a
// given child in its place, or while busy a spinner. Clicks do nothing while busy or
// disabled; a press shows a circular ripple. A tooltip is set only for a non-empty text.
//
// List rows painted by a delegate draw the same face with paintFace().
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPointer>

#include <functional>

class QVariantAnimation;

namespace corvane {

class ScrollToLoadSpinner;

class ActionIconButton final : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        // A Material icon name; drawn when there is no child.
        QString icon{};
        // Drawn instead of the icon (taken over).
        QWidget* child = nullptr;
        QColor color{};
        std::function<void()> onTap{};
        QString tooltip{};
        qreal size = 40;
        qreal iconSize = 20;
        bool isLoading = false;
        bool isDisabled = false;
    };

    static constexpr qreal tintAlpha = 0.15;
    static constexpr qreal fadedTintAlpha = 0.05;
    static constexpr qreal disabledIconOpacity = 0.5;
    static constexpr qreal spinnerScale = 0.47;

    explicit ActionIconButton(Params params, QWidget* parent = nullptr);

    [[nodiscard]] const Params& params() const { return params_; }
    // The circle's fill as drawn now.
    [[nodiscard]] QColor tint() const;
    // The icon's opacity as drawn now (1, or 0.5 while disabled).
    [[nodiscard]] qreal iconOpacity() const;
    // The spinner shown while busy (null otherwise).
    [[nodiscard]] ScrollToLoadSpinner* spinner() const { return spinner_; }
    // The child shown in place of the icon (null when none, or hidden behind the spinner).
    [[nodiscard]] QWidget* shownChild() const;

    // The button's face in `circle`: the tint, a ripple of `ripple` (0 to 1) and the icon.
    static void paintFace(QPainter& painter, const QRectF& circle, const QString& icon,
                          const QColor& color, qreal iconSize, bool faded, bool disabled,
                          bool drawIcon, qreal ripple = 0.0);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    [[nodiscard]] bool blocked() const { return params_.isLoading || params_.isDisabled; }

    Params params_;
    QPointer<QWidget> child_;
    ScrollToLoadSpinner* spinner_ = nullptr;
    QVariantAnimation* ripple_ = nullptr;
    qreal rippleValue_ = 0.0;
};

} // namespace corvane
