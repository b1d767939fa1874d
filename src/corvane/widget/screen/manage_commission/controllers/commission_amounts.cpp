/*
 * Reads typed commissions, prices and quantities into numbers and writes amounts back as text,
 * turning unreadable input into zero, a fallback or an error message.
 */
#include "corvane/widget/screen/manage_commission/controllers/commission_amounts.h"

namespace corvane::commission {

using platform::number::Money;

Money amountOf(const QString& text) {
    return Money::fromTextOrZero(text.trimmed());
}

QString priceText(const std::optional<double>& price) {
    return Money::fromNumberOrZero(price).toTextWithPointZero();
}

std::optional<QString> commissionError(const QString& text, const QString& itemPriceText) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == QStringLiteral("0"))
        return std::nullopt;
    // Unlike fromTextOrZero, this tells an unreadable text from a zero, so a typing mistake is
    // reported.
    const std::optional<Money> amount = Money::fromText(trimmed);
    if (!amount)
        return QStringLiteral("Invalid commission amount");
    if (amount->isNegative())
        return QStringLiteral("Commission cannot be negative");
    const Money price = Money::fromTextOrZero(itemPriceText.trimmed());
    // A missing or unreadable price reads as 0 and sets no upper limit. Against "500.0", "500"
    // passes and "500.01" is refused.
    if (price.isPositive() && *amount > price)
        return QStringLiteral("Commission cannot exceed original price (₹") + price.toFixed2() +
               QStringLiteral(")");
    return std::nullopt;
}

namespace {

QString shown(const Money& amount) {
    QString text = amount.toFixed2();
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    return text;
}

} // namespace

QString amountText(const QString& text) {
    return shown(Money::fromTextOrZero(text.trimmed()));
}

QString amountText(double amount) {
    return shown(Money::fromNumberOrZero(amount));
}

// Only the exact text "0" is left out, so "0.00" counts as entered.
bool isEnteredCommission(const QString& text) {
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed != QStringLiteral("0");
}

double quantityOf(const std::optional<QString>& text, double fallback) {
    if (!text)
        return fallback;
    bool ok = false;
    const double value = text->trimmed().toDouble(&ok);
    // "2.5 " gives 2.5, while "2 pcs" gives the fallback because the whole text must read as a
    // number.
    return ok ? value : fallback;
}

} // namespace corvane::commission
