// What the purchase bill reader looks for in a bill's text: the patterns of a GSTIN, a mobile
// number, an e-mail address, a date and an amount, the keyword lists of each field and of the
// item table (all lower case; a line holds a word when the word is part of the lower-cased
// line), and the clean-up of currency marks around an amount. Read-only data, no state.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace corvane {

class PurchasePdfKeywordRules final {
public:
    PurchasePdfKeywordRules() = delete;

    // Case-insensitive; digits and word boundaries are ASCII.
    static const QRegularExpression gstRegex;
    // Ten digits from 6 to 9, also written as 5 + 5 with a blank or a hyphen, "+91" or not.
    static const QRegularExpression mobileRegex;
    static const QRegularExpression emailRegex;
    // Case-insensitive: day, month (digits or a name) and year, or year, month and day.
    static const QRegularExpression dateRegex;
    // An amount after optional ":", "=", blanks and a currency sign (group 1). A number written
    // with thousands separators needs at least one "," group (Western 1,250,000 or Indian
    // 12,50,000), so a plain 1500.00 is read whole, never cut to 150.
    static const QRegularExpression moneyAmountRegex;

    static const QStringList supplierNameKeywords;
    static const QStringList invoiceNumberKeywords;
    static const QStringList invoiceDateKeywords;
    static const QStringList dueDateKeywords;
    static const QStringList orderNumberKeywords;
    static const QStringList placeOfSupplyKeywords;
    static const QStringList grandTotalKeywords;
    static const QStringList taxableAmountKeywords;
    static const QStringList cgstKeywords;
    static const QStringList sgstKeywords;
    static const QStringList igstKeywords;
    static const QStringList totalTaxKeywords;
    static const QStringList roundOffKeywords;
    static const QStringList discountKeywords;
    static const QStringList headerDescriptionKeywords;
    static const QStringList headerRateKeywords;
    static const QStringList headerQuantityKeywords;
    static const QStringList headerTotalKeywords;
    // Lines holding one of these are never the table's header.
    static const QStringList headerExcludedKeywords;
    // Whole lines that start a table whose columns run down the page.
    static const QStringList verticalHeaderKeywords;
    // The first line holding one of these ends the item table.
    static const QStringList tableEndKeywords;
    // Whole lines of column names skipped before rows written over several lines.
    static const QStringList columnWords;

    // Drops every "₹", "$", "Rs.", "Rs", "INR" and "," (in that order, case-sensitive) and
    // trims.
    [[nodiscard]] static QString cleanCurrencyText(QString text);
    // Whether the lower-cased text holds one of `words`.
    [[nodiscard]] static bool containsAny(const QString& lower, const QStringList& words);
};

} // namespace corvane
