/*
 * Turns a report row into the options of its card, and the net tax into a title, colour and value,
 * without keeping any state. One helper normalises the entry type, which is then judged twice: by
 * whole names for label and colour, mostly by partial names for the list a click opens. The card
 * builder calls the other text helpers and leaves the click for its caller to add. Missing values
 * become a dash, a zero, an empty line or an unset option.
 */
#include "corvane/widget/screen/account/report/gst_report/gst_report_rows.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"

namespace corvane {

// Each whitespace character becomes one underscore and nothing is trimmed or merged: "Sales
// Invoice" gives "sales_invoice", but with two blanks it gives "sales__invoice", which equals no
// name in kindOf. A missing type gives an empty text, which matches no rule.
QString GstReportRows::normalisedType(const std::optional<QString>& entryType) {
    if (!entryType)
        return QString();
    QString out = entryType->toLower();
    for (QChar& c : out)
        if (c.isSpace())
            c = QLatin1Char('_');
    return out;
}

GstReportRows::Kind GstReportRows::kindOf(const std::optional<QString>& entryType) {
    const QString type = normalisedType(entryType);
    const auto is = [&type](std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (type == QLatin1String(name))
                return true;
        return false;
    };
    if (is({"sales_invoice", "sales"}))
        return {QStringLiteral("Sales Invoice"), QColor::fromRgba(Shades::teal600)};
    if (is({"purchase_invoice", "purchase"}))
        return {QStringLiteral("Purchase Invoice"), QColor::fromRgba(Shades::violet600)};
    if (is({"gst_expense", "gst_expenses", "expense"}))
        return {QStringLiteral("GST Expenses"), QColor::fromRgba(Shades::amber600)};
    if (is({"sales_return", "credit_note"}))
        return {QStringLiteral("Sales Return"), QColor::fromRgba(Shades::green600)};
    if (is({"purchase_return", "debit_note"}))
        return {QStringLiteral("Purchase Return"), QColor::fromRgba(Shades::alertRed)};
    const QColor grey = QColor::fromRgba(Shades::gray500);
    if (!entryType || entryType->isEmpty())
        return {QStringLiteral("-"), grey};
    // The label is the received text, not the normalised one, so "Bank Charge" keeps its capitals
    // and its blank.
    return {*entryType, grey};
}

std::optional<QString> GstReportRows::sourceRoute(const std::optional<QString>& entryType) {
    const QString type = normalisedType(entryType);
    // The short name is compared whole because "sales_return" also contains "sales" and would
    // otherwise open the sales list. The same holds for "purchase" and "purchase_return" below.
    if (type.contains(QLatin1String("sales_invoice")) || type == QLatin1String("sales"))
        return QStringLiteral("/salesEntry");
    if (type.contains(QLatin1String("purchase_invoice")) || type == QLatin1String("purchase"))
        return QStringLiteral("/purchaseEntry");
    if (type.contains(QLatin1String("gst_expense")) || type == QLatin1String("expense"))
        return QStringLiteral("/gstExpenseEntry");
    if (type.contains(QLatin1String("sales_return")) || type.contains(QLatin1String("credit_note")))
        return QStringLiteral("/creditNoteWithStock");
    if (type.contains(QLatin1String("purchase_return")) ||
        type.contains(QLatin1String("debit_note")))
        return QStringLiteral("/debitNoteWithStock");
    return std::nullopt;
}

QString GstReportRows::amountText(const std::optional<platform::json::JsonNumber>& value) {
    return value ? account_report::numberText(*value) : QStringLiteral("0");
}

std::optional<QString> GstReportRows::dateText(const GstReportData& row,
                                               const std::optional<QDate>& start) {
    // The row's own text goes through unparsed, in whatever form it came; only the fallback day is
    // formatted here.
    if (row.invoiceDate && !row.invoiceDate->isEmpty())
        return *row.invoiceDate;
    if (start && start->isValid())
        return start->toString(QStringLiteral("yyyy-MM-dd"));
    return std::nullopt;
}

QString GstReportRows::detailLine(const GstReportData& row) {
    return QStringLiteral("Taxable: ₹") + amountText(row.taxableAmount) +
           QStringLiteral(" | CGST: ₹") + amountText(row.cgstAmount) +
           QStringLiteral(" | SGST: ₹") + amountText(row.sgstAmount) +
           QStringLiteral(" | IGST: ₹") + amountText(row.igstAmount);
}

std::optional<QString> GstReportRows::gstLine(const GstReportData& row) {
    if (!row.gstNumber || row.gstNumber->isEmpty() || *row.gstNumber == QLatin1String("-"))
        return std::nullopt;
    return QStringLiteral("GST No: ") + *row.gstNumber;
}

AccountCardOptions GstReportRows::cardOptions(const GstReportData& row,
                                              const std::optional<QDate>& start) {
    AccountCardOptions o;
    o.useEntryLayout = true;
    o.title =
        row.accountName && !row.accountName->isEmpty() ? *row.accountName : QStringLiteral("-");
    o.subtitle = gstLine(row).value_or(QString());
    o.detail = detailLine(row);
    const Kind kind = kindOf(row.entryType);
    o.typeText = kind.label;
    o.typeColor = kind.colour;
    o.dateText = dateText(row, start);
    const QString number = row.invoiceNumberDisplay();
    // A dash counts as no number, so numberText keeps its default.
    if (number != QLatin1String("-"))
        o.numberText = number;
    o.amountText = QStringLiteral("₹") + amountText(row.totalAmount);
    o.amountColor = ThemeColors::accent();
    return o;
}

QString GstReportRows::cardValue(platform::number::Money amount) {
    return QStringLiteral("₹") + amount.toFixed2();
}

GstReportRows::NetCard GstReportRows::netCard(platform::number::Money net) {
    // The sign picks the title and is then dropped from a credit: a net of -25000 paise reads "GST
    // Credit" with "₹250.00", while exactly 0 falls through to "Net GST".
    if (net.paise() > 0)
        return {QStringLiteral("Net GST Payable"), QColor::fromRgba(Shades::alertRed),
                cardValue(net)};
    if (net.paise() < 0)
        return {QStringLiteral("GST Credit"), QColor::fromRgba(Shades::green600), cardValue(-net)};
    return {QStringLiteral("Net GST"), QColor::fromRgba(Shades::sky600), cardValue(net)};
}

} // namespace corvane
