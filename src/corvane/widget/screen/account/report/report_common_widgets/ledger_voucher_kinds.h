// The voucher kind of a report or ledger line by its type text, and the registry place of the
// kind's voucher controller. Notes and returns are recognised before the trading kinds they
// come from, so a purchase return opens the debit note, never the purchase it returns. The
// lower-cased type is tested in order:
//   "credit note", "sales return", "sale return"   -> Credit Note
//   "debit note", "purchase return"                -> Debit Note
//   "purchase" -> Purchase; "sales", "sale" -> Sales; "journal" -> Journal;
//   "expense" -> GstExpense; "bank" -> Bank; "cash", "receipt", "payment" -> Cash.
#pragma once

#include <QString>

#include <optional>

namespace corvane::account_report {

enum class VoucherKind { Purchase, Sales, Journal, CreditNote, DebitNote, GstExpense, Bank, Cash };

class LedgerVoucherKinds final {
public:
    LedgerVoucherKinds() = delete;

    // None for a type no rule knows (the empty text too).
    [[nodiscard]] static std::optional<VoucherKind> kindFor(const QString& typeText);
    // The kind name its controller is built with ("Credit Note", "GstExpense").
    [[nodiscard]] static QString kindName(VoucherKind kind);
    // The registry tag of the kind's controller, that of its voucher list route ("cash",
    // "bank"; none for the others, whose controller classes differ).
    [[nodiscard]] static QString registryTag(VoucherKind kind);
};

} // namespace corvane::account_report
