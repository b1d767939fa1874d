/*
 * Turns one voucher, or one of its items, into the texts and colours the screen shows, without
 * keeping any state. Amounts go through JournalReportController::moneyOf, so cards, badge and
 * dialog treat missing and whole-number amounts alike. cardOptions gathers the other helpers into
 * one card, and itemLine serves the lines of the details dialog.
 */
#include "corvane/widget/screen/account/report/journal_report/journal_report_rows.h"

#include "corvane/utils/app_colors.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_controller.h"

#include <QStringList>

namespace corvane {

using platform::number::Money;

QString JournalReportRows::title(const JournalReportData& row) {
    return QStringLiteral("Voucher #") + row.voucherNumber.value_or(QStringLiteral("-"));
}

std::optional<QString> JournalReportRows::accountsLine(const JournalReportData& row) {
    QStringList names;
    // Items without a name are passed over and don't count towards "more", but an account named
    // twice counts twice.
    for (const JournalReportItem& item : row.items.value_or(QList<JournalReportItem>{}))
        if (!item.accountName.value_or(QString()).isEmpty())
            names.append(*item.accountName);
    if (names.isEmpty())
        return std::nullopt;
    // Three names Cash, Bank and Sales give "Accounts: Cash, Bank +1 more"; a single name stands
    // alone.
    QString line = QStringLiteral("Accounts: ") + names.mid(0, 2).join(QStringLiteral(", "));
    if (names.size() > 2)
        line += QStringLiteral(" +%1 more").arg(names.size() - 2);
    return line;
}

Money JournalReportRows::difference(const JournalReportData& row) {
    // A missing side counts as zero, so a debit of 500 without a credit differs by 500.00.
    const Money d = JournalReportController::moneyOf(row.totalDebit) -
                    JournalReportController::moneyOf(row.totalCredit);
    return d.isNegative() ? -d : d;
}

bool JournalReportRows::balanced(const JournalReportData& row) {
    // The comparison is exact to the paisa: 100.00 against 100.01 is already a mismatch.
    return difference(row).isZero();
}

QString JournalReportRows::rupees(Money amount) {
    return QStringLiteral("₹") + amount.toFixed2();
}

AccountCardOptions JournalReportRows::cardOptions(const JournalReportData& row) {
    AccountCardOptions o;
    o.useStackedLayout = true;
    o.title = title(row);
    o.subtitle = accountsLine(row).value_or(QString());
    // A "-" stands for no remark, as it does for the date below, so neither is put on the card.
    if (row.remark && *row.remark != QLatin1String("-"))
        o.detail = *row.remark;
    if (row.voucherDate && *row.voucherDate != QLatin1String("-"))
        o.dateText = row.voucherDate;
    if (!row.docNumber.value_or(QString()).isEmpty())
        o.numberText = QStringLiteral("Doc: ") + *row.docNumber;
    const bool even = balanced(row);
    o.badgeText = even ? QStringLiteral("Balanced") : QStringLiteral("Mismatch");
    o.badgeColor = QColor::fromRgba(even ? Shades::materialGreen : Shades::materialRed);
    o.columns = {
        {QStringLiteral("Total Debit"), rupees(JournalReportController::moneyOf(row.totalDebit))},
        {QStringLiteral("Total Credit"), rupees(JournalReportController::moneyOf(row.totalCredit))},
        {QStringLiteral("Difference"), rupees(difference(row))},
    };
    return o;
}

JournalReportRows::ItemLine JournalReportRows::itemLine(const JournalReportItem& item) {
    ItemLine line;
    line.account = item.accountName.value_or(QStringLiteral("-"));
    if (item.accountDetail && item.accountDetail->groupName)
        line.group = item.accountDetail->groupName;
    // A missing type becomes an empty text and therefore counts as credit.
    line.debit = item.entryType.value_or(QString()).toLower() == QLatin1String("debit");
    // Just the amount of the chosen side is read; one filled in on the other side is ignored.
    line.amount =
        JournalReportController::moneyOf(line.debit ? item.debitAmount : item.creditAmount)
            .toFixed2();
    return line;
}

} // namespace corvane
