// The list card of one voucher: the account card's entry layout with the party and account
// (Debit/Credit tags), date, number, the type chip, the amount and the remark, and a menu to
// view or share the voucher's document, start a sale or purchase return, edit and delete.
#pragma once

#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"

#include <QString>

#include <functional>

class QWidget;

namespace corvane {

struct AccountingEntryCardInputs {
    AccountingEntryData entry;
    // The list's noun: "Sale", "Purchase", "Estimate/Sales Order", "Purchase Order", "Cash",
    // "Bank", "Journal", "Expense", "GstExpense", "Credit Note", "Debit Note".
    QString kindLabel;
    std::function<void()> onEdit;
    std::function<void()> onDelete;
    // Without these the card opens or shares the document itself.
    std::function<void()> onView{};
    std::function<void(const AccountingEntryData&)> onShare{};
};

class AccountingEntryCard final {
public:
    AccountingEntryCard() = delete;

    // The card's inputs for the account card.
    [[nodiscard]] static AccountCardOptions options(const AccountingEntryCardInputs& inputs);
    [[nodiscard]] static GenericAccountMobileCard* build(const AccountingEntryCardInputs& inputs,
                                                         QWidget* parent = nullptr);

    // A credit or debit note (by the kind label).
    [[nodiscard]] static bool isNote(const QString& kindLabel);
    [[nodiscard]] static bool hasDocument(const AccountingEntryData& entry, bool note);
    // "₹" and the amount without a trailing ".00"; "₹0" when there is none.
    [[nodiscard]] static QString amountText(const std::optional<QString>& totalAmount);

    // Opens the credit note (sale) or debit note (purchase) with stock, prefilled from the
    // invoice; `entryType` is "Sales" or "Purchase". A missing party or items stops with a toast.
    static void triggerReturnFlow(const AccountingEntryData& entry, const QString& entryType,
                                  QWidget* context = nullptr);
    // The route and the argument map of that return (none when a check fails; `error` then holds
    // the toast's text).
    struct ReturnRoute {
        QString route;
        QVariantMap arguments;
    };
    [[nodiscard]] static std::optional<ReturnRoute>
    returnRoute(const AccountingEntryData& entry, const QString& entryType, QString* error);
};

} // namespace corvane
