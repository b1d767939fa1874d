/*
 * Turns free type text into a voucher kind by substring search, and turns a kind into the fixed
 * strings used to name and find its controller. The three functions share no state beyond one
 * constant rule table, and the kind is all that passes between them.
 */
#include "corvane/widget/screen/account/report/report_common_widgets/ledger_voucher_kinds.h"

#include <QList>
#include <QPair>

namespace corvane::account_report {

std::optional<VoucherKind> LedgerVoucherKinds::kindFor(const QString& typeText) {
    // The first match wins, so a phrase must stand above any shorter word it contains: "Sales
    // Return" also contains "sales" and would open as Sales if that rule came first. Words match
    // anywhere in the text, so "Bank Receipt" gives Bank because "bank" stands above "receipt".
    static const QList<QPair<const char*, VoucherKind>> rules{
        {"credit note", VoucherKind::CreditNote},
        {"sales return", VoucherKind::CreditNote},
        {"sale return", VoucherKind::CreditNote},
        {"debit note", VoucherKind::DebitNote},
        {"purchase return", VoucherKind::DebitNote},
        {"purchase", VoucherKind::Purchase},
        {"sales", VoucherKind::Sales},
        {"sale", VoucherKind::Sales},
        {"journal", VoucherKind::Journal},
        {"expense", VoucherKind::GstExpense},
        {"bank", VoucherKind::Bank},
        {"cash", VoucherKind::Cash},
        {"receipt", VoucherKind::Cash},
        {"payment", VoucherKind::Cash},
    };
    const QString lower = typeText.toLower();
    for (const auto& [word, kind] : rules)
        if (lower.contains(QLatin1String(word)))
            return kind;
    return std::nullopt;
}

QString LedgerVoucherKinds::kindName(VoucherKind kind) {
    switch (kind) {
    case VoucherKind::Purchase:
        return QStringLiteral("Purchase");
    case VoucherKind::Sales:
        return QStringLiteral("Sales");
    case VoucherKind::Journal:
        return QStringLiteral("Journal");
    case VoucherKind::CreditNote:
        return QStringLiteral("Credit Note");
    case VoucherKind::DebitNote:
        return QStringLiteral("Debit Note");
    case VoucherKind::GstExpense:
        return QStringLiteral("GstExpense");
    case VoucherKind::Bank:
        return QStringLiteral("Bank");
    case VoucherKind::Cash:
        return QStringLiteral("Cash");
    }
    // Reached only by a value outside the enumerators, as the switch names each of them.
    return QString();
}

QString LedgerVoucherKinds::registryTag(VoucherKind kind) {
    switch (kind) {
    case VoucherKind::Bank:
        return QStringLiteral("bank");
    case VoucherKind::Cash:
        return QStringLiteral("cash");
    default:
        return QString();
    }
}

} // namespace corvane::account_report
