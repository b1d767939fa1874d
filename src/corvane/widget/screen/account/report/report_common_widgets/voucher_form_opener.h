// Opens a voucher in the voucher entry form from a report or a ledger, and waits for the form's
// result. The kind's own controller is found, or registered while the form page is built (it
// then goes with the form), under the kind's class and the tag of its voucher list route, so a
// Sales controller is never handed a purchase. The form gets a stub record that holds only the
// voucher id (it loads the rest), or none for a new voucher. A GstExpense controller made here
// starts with the payment type "Debit".
//
// The route table installs the form page (setFormPage); until it does, nothing opens.
#pragma once

#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "corvane/widget/screen/account/report/report_common_widgets/ledger_voucher_kinds.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {
class GenericEntryController;
}

namespace corvane::account_report {

class VoucherFormOpener final {
public:
    VoucherFormOpener() = delete;

    // The name the form page is pushed under.
    static const QString kPageName; // "GenericEntryFormScreen"

    // Builds the form page for the kind's controller and the stub (none: a new voucher).
    using FormPage =
        std::function<QWidget*(VoucherKind kind, std::shared_ptr<GenericEntryController> controller,
                               const std::optional<AccountingEntryData>& stub)>;
    static void setFormPage(FormPage page);

    // A record holding only the voucher id.
    [[nodiscard]] static AccountingEntryData stubOf(qint64 voucherId);

    // Pushes the form for the kind and answers whether it closed with the result true (saved).
    // False at once when no form page or navigator is there.
    static QCoro::Task<bool> open(VoucherKind kind, std::optional<AccountingEntryData> stub);

    // The kind from a line's type text: a type no rule knows shows the error toast
    // "Unsupported entry type: " followed by the lower-cased type, opens nothing and answers
    // false.
    static QCoro::Task<bool> openByType(QString typeText, qint64 voucherId);

    // The kind's controller as the form gets it: the registered one, else a new one registered
    // (not permanent) under the kind's class and tag.
    [[nodiscard]] static std::shared_ptr<GenericEntryController> controllerFor(VoucherKind kind);
};

} // namespace corvane::account_report
