// The round notification bell of the customer home's app bar: a 40 x 40 light-grey circle with
// an outlined bell and a red dot in a thin white ring at its top right (always shown). A focus
// stop: Space, Enter and Return click it.
#pragma once

#include "corvane/utils/theme_colors.h"
#include <QAbstractButton>
#include <QColor>

namespace corvane {

class NotificationBellButton final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int diameter = 40;
    static constexpr int iconSize = 22;
    static constexpr int dotSize = 8;
    static constexpr int dotInset = 8; // from the top and right edges
    static constexpr qreal ringWidth = 1.5;
    static constexpr QColor fill = detail::argb(Shades::grey200);
    static constexpr QColor iconColor = detail::argb(Shades::slate700);
    static constexpr QColor dotColor = detail::argb(Shades::materialRed);

    explicit NotificationBellButton(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {diameter, diameter}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace corvane
