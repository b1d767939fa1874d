/*
 * Paints a round icon button by hand and passes its clicks to a stored callback. The constructor
 * fixes the square size and connects the base class's click signal to that callback; painting
 * reads the theme colours and the focus state afresh on each repaint.
 */
#include "corvane/widget/custom_filter_button.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "platform/ui/material_icon.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

namespace corvane {

CustomFilterButton::CustomFilterButton(std::function<void()> onTap, int size, QWidget* parent)
    : QAbstractButton(parent)
    , onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("customFilterButton"));
    setToolTip(QStringLiteral("Filter"));
    setAccessibleName(QStringLiteral("Filter"));
    const int side = ThemeMetrics::px(size);
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 2);
    shadow->setColor(detail::argb(Shades::blackA30));
    setGraphicsEffect(shadow);
    // The signal comes from mouse and keyboard presses alike. With an empty callback a click does
    // nothing.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onTap_)
            onTap_();
    });
}

void CustomFilterButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(hasFocus() ? QPen(ThemeColors::focusRing(), ThemeMetrics::get(Metric::FocusRingWidth))
                        : QPen(Qt::NoPen));
    p.setBrush(ThemeColors::surface());
    // The outline straddles the ellipse's edge, so the inset of 1 keeps a pen up to 2 wide inside
    // the widget.
    p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    // A side of 38 pixels gives an icon of 19, placed at (38 - 19) / 2 = 9 by integer division.
    const int icon = qRound(width() * 0.5);
    p.drawPixmap((width() - icon) / 2, (height() - icon) / 2,
                 platform::ui::materialIconPixmap(QStringLiteral("tune"), icon,
                                                  ThemeColors::controlText(), devicePixelRatioF()));
}

} // namespace corvane
