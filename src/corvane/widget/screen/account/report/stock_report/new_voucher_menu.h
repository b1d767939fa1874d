// The "+" menu of the stock report and the stock product ledger: a bottom sheet with a drag
// handle and six entries, "Purchase Entry", "Sales Invoice", "Journal Entry", "Credit Note",
// "Debit Note" and "GST Expense", each with its icon in a tinted circle. An entry closes the
// sheet and opens the voucher form for a new voucher of its kind, with the kind's own
// controller ("GST Expense" starts with the payment type "Debit").
#pragma once

#include "corvane/widget/screen/account/report/report_common_widgets/ledger_voucher_kinds.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

namespace corvane::account_report {

class NewVoucherMenu final {
public:
    NewVoucherMenu() = delete;

    struct Entry {
        QString title;
        QString icon;
        VoucherKind kind;
    };
    // The six, in order.
    [[nodiscard]] static const QList<Entry>& entries();

    // The sheet's content; a click on an entry closes the sheet with the entry's index.
    [[nodiscard]] static QWidget* build();

    // Shows the sheet over `context` and opens the chosen kind's form; true when the form
    // closed with true (a voucher was saved).
    static QCoro::Task<bool> show(QWidget* context);
};

} // namespace corvane::account_report
