#include "corvane/web/web_theme.h"
#include "corvane/utils/theme_colors.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

namespace corvane {

QList<BoxShadow> WebTheme::cardShadow() {
    QColor black = detail::argb(Shades::black);
    black.setAlphaF(0.035f);
    return {BoxShadow{black, QPointF(0, 6), 14}};
}

void WebTheme::applyCardShadow(QWidget* card) {
    if (card == nullptr) {
        return;
    }
    const BoxShadow shadow = cardShadow().constFirst();
    auto* effect = new QGraphicsDropShadowEffect(card);
    effect->setColor(shadow.color);
    effect->setOffset(shadow.offset);
    effect->setBlurRadius(shadow.blurRadius);
    card->setGraphicsEffect(effect);
}

QStringList WebScreenTitles::getTransactionBreadcrumbs(const QString& title) {
    return {QStringLiteral("Transaction"), title};
}

} // namespace corvane
