/*
 * Turns one voucher of the cash or bank book into the texts and colours of its list card. The
 * functions are free of state and cardOptions joins them; title and subtitle apply the same test
 * to the opposite account, so that together they name each account once.
 */
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_rows.h"

#include "corvane/utils/app_colors.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"

#include <QStringList>

namespace corvane {

namespace {

// The answer may carry "-" as a name, which counts as no name.
bool named(const std::optional<CashBankReportAccountDetail>& account) {
    return account && account->name && *account->name != QLatin1String("-");
}

} // namespace

// With opposite account "Rent" and book account "Cash" the title is "Rent" and the subtitle
// "Cash". If the opposite name is "-", "Cash" moves up to the title and there is no subtitle.
QString CashBankReportRows::title(const CashBankReportData& row) {
    if (named(row.oppositeAccountDetail))
        return *row.oppositeAccountDetail->name;
    if (row.cashBankAccountDetail && row.cashBankAccountDetail->name)
        return *row.cashBankAccountDetail->name;
    return QStringLiteral("-");
}

std::optional<QString> CashBankReportRows::subtitle(const CashBankReportData& row) {
    if (!named(row.oppositeAccountDetail))
        return std::nullopt;
    if (row.cashBankAccountDetail && row.cashBankAccountDetail->name)
        return *row.cashBankAccountDetail->name;
    return QStringLiteral("-");
}

// Looks for the word anywhere and in any case, so "Bank Payment" is red. Every other type, and a
// missing one, is green.
QColor CashBankReportRows::typeColour(const CashBankReportData& row) {
    const bool payment =
        row.paymentReceiptType.value_or(QString()).toLower().contains(QLatin1String("payment"));
    return QColor::fromRgba(payment ? Shades::alertRed : Shades::green600);
}

QString CashBankReportRows::amountText(const CashBankReportData& row) {
    return QStringLiteral("₹") +
           (row.amount ? account_report::numberText(*row.amount) : QStringLiteral("0"));
}

// The number is required and the date optional: number "004512" without a date gives "Cheque/DD:
// 004512".
std::optional<QString> CashBankReportRows::chequeLine(const CashBankReportData& row,
                                                      bool bankBook) {
    if (!bankBook || row.checkDdNumber.value_or(QString()).isEmpty())
        return std::nullopt;
    QString line = QStringLiteral("Cheque/DD: ") + *row.checkDdNumber;
    if (row.checkDdDate)
        line += QStringLiteral(" (") + *row.checkDdDate + QLatin1Char(')');
    return line;
}

bool CashBankReportRows::hasPdf(const CashBankReportData& row) {
    return !row.invoiceUrl.value_or(QString()).isEmpty();
}

AccountCardOptions CashBankReportRows::cardOptions(const CashBankReportData& row, bool bankBook) {
    AccountCardOptions o;
    o.useEntryLayout = true;
    o.title = title(row);
    o.subtitle = subtitle(row).value_or(QString());
    // Remark and cheque each take a line; a missing part leaves no blank line behind.
    QStringList detail;
    if (row.remark && *row.remark != QLatin1String("-") && !row.remark->isEmpty())
        detail.append(*row.remark);
    if (const auto cheque = chequeLine(row, bankBook))
        detail.append(*cheque);
    o.detail = detail.join(QLatin1Char('\n'));
    // The entry date wins, and the voucher date is used only when there is none.
    if (row.entryDate)
        o.dateText = row.entryDate;
    else if (row.voucherDate)
        o.dateText = row.voucherDate;
    // An empty voucher number leaves numberText as it was, so it is treated like a missing one.
    if (!row.voucherNumber.value_or(QString()).isEmpty())
        o.numberText = row.voucherNumber;
    o.typeText = row.paymentReceiptType.value_or(QStringLiteral("-"));
    o.typeColor = typeColour(row);
    o.amountColor = typeColour(row);
    o.amountText = amountText(row);
    return o;
}

} // namespace corvane
