/*
 * Turns prices and stock counts, given as text or optional numbers, into strings for display,
 * where an empty result means there is nothing to show. Both startingPriceText overloads end in
 * priceText, so a missing, zero, negative or non-finite price starts its field empty.
 */
#include "corvane/widget/bottomsheets/services/generic/ui/selection_item_texts.h"

#include "platform/number/amount.h"
#include "platform/number/money.h"

#include <cmath>

namespace corvane {

QString SelectionItemTexts::basicPriceText(bool withGst, const QString& priceText,
                                           const QString& rateText, bool priceIncludesGst) {
    if (!withGst)
        return {};
    // The bill's own arithmetic, so that the text and the bill's taxable amount agree.
    platform::number::Money price = platform::number::Money::fromTextOrZero(priceText);
    const platform::number::GstRate rate = platform::number::GstRate::fromTextOrZero(rateText);
    // Only an inclusive price has tax to take out; an exclusive one, or a rate of 0, goes on
    // unchanged.
    if (priceIncludesGst && rate.isPositive())
        price = price.inclusiveTaxable(rate);
    if (!price.isPositive())
        return {};
    return QStringLiteral("(Basic: ₹") + price.toFixed2() + QLatin1Char(')');
}

std::optional<StockBadge> SelectionItemTexts::stockBadge(const QString& stockText) {
    if (stockText.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double read = stockText.trimmed().toDouble(&ok);
    const qint64 count = ok && std::isfinite(read) ? qint64(std::trunc(read)) : 0;
    StockBadge badge;
    badge.text = QString::number(count) + QStringLiteral(" in stock");
    badge.inStock = count >= 1;
    badge.foreground = badge.inStock ? inStockText : outOfStockText;
    badge.background = badge.inStock ? inStockFill : outOfStockFill;
    return badge;
}

QString SelectionItemTexts::priceText(std::optional<double> price) {
    if (!price || !std::isfinite(*price) || !(*price > 0))
        return {};
    return platform::number::textWithoutPointZero(*price);
}

bool SelectionItemTexts::isPurchaseEntry(const QString& entryType) {
    return entryType.toLower().contains(QStringLiteral("purchase"));
}

QString SelectionItemTexts::startingPriceText(const ServiceListVehicleService& service,
                                              bool purchaseEntry) {
    if (!purchaseEntry)
        return priceText(service.price);
    // A service holds its purchase price as text, so it is parsed first, with a missing one read
    // as empty text; a part holds both prices as numbers.
    return priceText(platform::number::parseAmount(service.purchasePrice.value_or(QString())));
}

QString SelectionItemTexts::startingPriceText(const VehicleProductListVehicleProducts& part,
                                              bool purchaseEntry) {
    return priceText(purchaseEntry ? part.purchasePrice : part.price);
}

} // namespace corvane
