// Style helpers of the wide layouts.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QStringList>

class QWidget;

namespace corvane {

struct BoxShadow {
    QColor color;
    QPointF offset;
    qreal blurRadius = 0;
};

struct WebTheme final {
    // The shadow of wide-layout cards: black at 3.5 % opacity, 6 px down, blur 14.
    [[nodiscard]] static QList<BoxShadow> cardShadow();
    // Gives `card` the card shadow (as its graphics effect).
    static void applyCardShadow(QWidget* card);
};

struct WebScreenTitles final {
    // The breadcrumb path of a transaction screen: "Transaction", then the title.
    [[nodiscard]] static QStringList getTransactionBreadcrumbs(const QString& title);
};

} // namespace corvane
