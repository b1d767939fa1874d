/*
 * Paints a rounded box in the given fill, with a one pixel outline when a colour is set.
 */
#include "corvane/widget/cards/productservice/product_card_chip.h"

#include <QPainter>

namespace corvane {

ProductCardChip::ProductCardChip(QColor fill, qreal radius, std::optional<QColor> outline,
                                 QWidget* parent)
    : QFrame(parent)
    , fill_(fill)
    , radius_(radius)
    , outline_(outline) {}

void ProductCardChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill_);
    if (outline_)
        painter.setPen(QPen(*outline_, 1));
    else
        painter.setPen(Qt::NoPen);
    // A one pixel pen is centred on its path, so the half pixel inset keeps the outline inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
}

} // namespace corvane
