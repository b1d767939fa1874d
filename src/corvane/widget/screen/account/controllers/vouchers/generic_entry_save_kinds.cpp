// The bodies and save sequences of the credit and debit notes (a return of an invoice carries
// the return keys), the GST expense, the expense and the cash and bank vouchers.
#include "corvane/widget/screen/account/controllers/vouchers/cash_bank_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/widget/text_editing_controller.h"

#include <QPointer>

namespace corvane {

namespace {

const QString kCreditNote = QStringLiteral("Credit Note");

// An account without an id gives the same empty text as no account at all, so the bodies below can
// pass any selection here without testing it first.
QString accountIdText(const std::optional<CustomerListData>& account) {
    return account && account->id ? QString::number(*account->id) : QString();
}

} // namespace

// ---- Credit and debit notes ----

boost::json::object
GenericEntryController::noteSaveBody(const std::optional<AccountingEntryData>& existing,
                                     const QList<AccountingEntryItem>& lines) const {
    // Any entry type other than exactly "Credit Note" takes the debit keys. saveNoteEntry makes
    // the same test to choose its endpoint stem, so the two tests have to change together or a
    // body would go out with the other note's keys.
    const bool credit = entryType == kCreditNote;
    const bool update = existing.has_value();
    boost::json::object body;
    if (update)
        body[credit ? "credit_note_id" : "debit_note_id"] = jsonText(idText(existing->id));
    body["party_user_id"] = jsonText(accountIdText(selectedParty.get()));
    if (!update)
        body["entry_type"] = jsonText(entryType);
    // An unset payment type goes out as "Debit", while the GST expense and the expense hand an
    // unset one to textOrNull.
    body["payment_type"] = jsonText(paymentType.get().value_or(QStringLiteral("Debit")));
    body["invoice_type"] = ControllerRequest::textOrNull(invoiceType.get());
    body["effect_on"] = ControllerRequest::textOrNull(effectOn.get());
    // The date the header shows is always sent; the number only while its row is on.
    body[credit ? "cn_date" : "dn_date"] = jsonText(dateText(voucherDate.get()));
    // An update sends the number even with its row switched off; the switch decides just for a new
    // note. The document fields below follow the same rule.
    if (update || showVoucherNumber.get())
        body[credit ? "cn_number" : "dn_number"] = jsonText(fullVoucherNumber());
    if (update || showDocumentFields.get()) {
        body["doc_date"] = jsonText(dateText(docDate.get()));
        body["doc_number"] = jsonText(docNumberController->text());
    }
    body["original_bill_date"] = jsonText(dateText(originalBillDate.get()));
    body["original_bill_number"] = jsonText(originalBillNumberController->text());
    // boost::json::object keeps insertion order, so an update writes the remark and expense
    // account ahead of the totals and a new note writes them after. The same two keys are sent
    // either way; just their place differs.
    if (update) {
        body["remark"] = jsonText(remarkController->text());
        body["expense_account_id"] = jsonText(accountIdText(selectedExpenseAccount.get()));
    }
    writeTotals(body);
    if (!update) {
        body["remark"] = jsonText(remarkController->text());
        body["expense_account_id"] = jsonText(accountIdText(selectedExpenseAccount.get()));
    }
    body["items"] = linesJson(lines);
    // A return names its source twice: once under the general source_entry_id and once under the
    // key of the invoice kind it reverses. A credit note for a source whose id text is "42" sends
    // "42" as both source_entry_id and sales_invoice_id.
    if (isReturnFlow.get()) {
        const QString source = idText(sourceEntryId.get());
        body["is_return_flow"] = 1;
        body["return_type"] = jsonText(returnType.get());
        body["source_entry_type"] = jsonText(sourceEntryType.get());
        body["source_entry_id"] = jsonText(source);
        body[credit ? "sales_invoice_id" : "purchase_entry_id"] = jsonText(source);
    }
    return body;
}

// The existing entry is taken by value so that the coroutine frame owns it. It is read again after
// the HSN sync, when a reference to the caller's object might no longer be valid.
QCoro::Task<bool>
GenericEntryController::saveNoteEntry(std::optional<AccountingEntryData> existing) {
    if (!beginSave())
        co_return false;
    // beginSave has succeeded by now, so a form that fails validation has to clear savingEntry_
    // before leaving. isLoading is raised after this check and needs no reset here.
    if (!validateForm()) {
        savingEntry_ = false;
        co_return false;
    }
    isLoading.set(true);
    // The controller can be destroyed while the sync is awaited. The QPointer lives in the
    // coroutine frame and turns null in that case, which lets the code after the await find out
    // without touching a member.
    QPointer<GenericEntryController> self(this);
    auto syncing = syncHsnUpdates();
    co_await std::move(syncing);
    // The null test has to come first, because isClosed is itself a member call. A controller that
    // is gone or closed posts nothing and reports false.
    if (!self || self->isClosed())
        co_return false;
    const bool credit = entryType == kCreditNote;
    // The lines are collected after the sync, not before it, so the body holds the items as they
    // stand once the awaited work is done.
    const QList<AccountingEntryItem> lines = allItemsForSave();
    const QString stem = credit ? QStringLiteral("credit_note") : QStringLiteral("debit_note");
    // The stem and the suffix together form the action: a credit note with an existing entry posts
    // to "credit_note_update", a new debit note to "debit_note_add". The body is built in this
    // same expression, after the last liveness check.
    auto posting = postSave(stem + (existing ? QStringLiteral("_update") : QStringLiteral("_add")),
                            noteSaveBody(existing, lines),
                            credit ? QStringLiteral("Error saving Credit Note entry: ")
                                   : QStringLiteral("Error saving Debit Note entry: "),
                            false);
    co_return co_await std::move(posting);
}

// ---- GST expenses ----

boost::json::object
GenericEntryController::gstExpenseSaveBody(const std::optional<AccountingEntryData>& existing,
                                           const QList<AccountingEntryItem>& lines) const {
    const bool update = existing.has_value();
    boost::json::object body;
    // An update identifies the entry by its id and leaves out the payment type and, further down,
    // the invoice type; a new entry sends both and no id.
    if (update)
        body["gst_expense_id"] = jsonText(idText(existing->id));
    else
        body["payment_type"] = ControllerRequest::textOrNull(paymentType.get());
    body["party_user_id"] = jsonText(accountIdText(selectedParty.get()));
    if (!update)
        body["invoice_type"] = ControllerRequest::textOrNull(invoiceType.get());
    body["inv_number"] = jsonText(fullInvNumber());
    body["inv_date"] = jsonText(dateText(invDate.get()));
    // Unlike in the notes, the voucher date depends on the number's row here: with the row off,
    // neither is sent, for a new entry and an update alike.
    if (showVoucherNumber.get()) {
        body["voucher_date"] = jsonText(dateText(voucherDate.get()));
        body["voucher_number"] = jsonText(fullVoucherNumber());
    }
    if (showDocumentFields.get()) {
        body["doc_number"] = jsonText(docNumberController->text());
        body["doc_date"] = jsonText(dateText(docDate.get()));
    }
    // As in the notes, the remark goes ahead of the totals in an update and after them in a new
    // entry.
    if (update)
        body["remark"] = jsonText(remarkController->text());
    writeTotals(body);
    if (!update)
        body["remark"] = jsonText(remarkController->text());
    body["expense_account_id"] = jsonText(accountIdText(selectedExpenseAccount.get()));
    body["items"] = linesJson(lines);
    return body;
}

QCoro::Task<bool>
GenericEntryController::saveGstExpenseEntry(std::optional<AccountingEntryData> existing) {
    if (!beginSave())
        co_return false;
    if (!validateForm()) {
        savingEntry_ = false;
        co_return false;
    }
    isLoading.set(true);
    QPointer<GenericEntryController> self(this);
    // The same sequence as saveNoteEntry: sync first, then check that the controller still exists
    // and is open, and only then read the lines and build the body.
    auto syncing = syncHsnUpdates();
    co_await std::move(syncing);
    if (!self || self->isClosed())
        co_return false;
    const QList<AccountingEntryItem> lines = allItemsForSave();
    auto posting = postSave(existing ? QStringLiteral("gst_expense_update")
                                     : QStringLiteral("gst_expense_add"),
                            gstExpenseSaveBody(existing, lines),
                            QStringLiteral("Error saving GST Expense entry: "), false);
    co_return co_await std::move(posting);
}

// ---- Expenses ----

boost::json::object
GenericEntryController::expenseSaveBody(const std::optional<AccountingEntryData>& existing) const {
    boost::json::object body;
    if (existing)
        body["expense_voucher_id"] = jsonText(idText(existing->id));
    body["party_user_id"] = jsonText(accountIdText(selectedParty.get()));
    body["expense_account_id"] = jsonText(accountIdText(selectedExpenseAccount.get()));
    // The key is entry_type, but the value is the payment type, not the controller's entryType.
    body["entry_type"] = ControllerRequest::textOrNull(paymentType.get());
    body["inv_number"] = jsonText(fullInvNumber());
    body["inv_date"] = jsonText(dateText(invDate.get()));
    if (showVoucherNumber.get()) {
        body["voucher_date"] = jsonText(dateText(voucherDate.get()));
        body["voucher_number"] = jsonText(fullVoucherNumber());
    }
    if (showDocumentFields.get()) {
        body["doc_number"] = jsonText(docNumberController->text());
        body["doc_date"] = jsonText(dateText(docDate.get()));
    }
    // An expense has no item lines and takes its total straight from the amount field. The typed
    // text is passed on unparsed; an empty field becomes "0.00".
    const QString total = amountController->text();
    body["total_amount"] = jsonText(total.isEmpty() ? QStringLiteral("0.00") : total);
    // The form shows a remark for every kind; an expense keeps it too.
    body["remark"] = jsonText(remarkController->text());
    return body;
}

QCoro::Task<bool>
GenericEntryController::saveExpenseEntry(std::optional<AccountingEntryData> existing) {
    if (!beginSave())
        co_return false;
    if (!validateForm()) {
        savingEntry_ = false;
        co_return false;
    }
    // With no item lines in the body there is no HSN sync to wait for. The body is therefore built
    // before the first await, and no liveness check is needed in between.
    isLoading.set(true);
    auto posting =
        postSave(existing ? QStringLiteral("expense_update") : QStringLiteral("expense_add"),
                 expenseSaveBody(existing), QStringLiteral("Error saving Expense entry: "), false);
    co_return co_await std::move(posting);
}

// ---- Cash and bank ----

boost::json::object
CashBankController::saveBody(const std::optional<AccountingEntryData>& existing) const {
    boost::json::object body;
    body["cash_bank_account_id"] = jsonText(idText(cashBankAccountId.get()));
    body["payment_receipt_type"] = jsonText(paymentReceiptType.get().value_or(QString()));
    // The party picked in the shared form is the other side of the cash or bank movement, so it is
    // sent as the opposite account.
    body["opposite_account_id"] = jsonText(accountIdText(selectedParty.get()));
    if (showVoucherNumber.get())
        body["voucher_number_manual"] = jsonText(fullVoucherNumber());
    // The date the header shows is always sent.
    body["entry_date"] = jsonText(dateText(voucherDate.get()));
    body["amount"] = jsonText(amountController->text());
    if (showDocumentFields.get()) {
        body["doc_number"] = jsonText(docNumberController->text());
        body["doc_date"] = jsonText(dateText(docDate.get()));
    }
    body["check_dd_number"] = jsonText(checkDdNumberController->text());
    body["check_dd_date"] = jsonText(dateText(checkDdDate.get()));
    body["remark"] = jsonText(remarkController->text());
    // The voucher id is the one difference between the body of an update and that of a new
    // voucher.
    if (existing)
        body["cash_bank_voucher_id"] = jsonText(idText(existing->id));
    return body;
}

QCoro::Task<bool> CashBankController::saveEntry(std::optional<AccountingEntryData> existing) {
    if (!beginSave())
        co_return false;
    if (!validateForm()) {
        savingEntry_ = false;
        co_return false;
    }
    isLoading.set(true);
    // Everything that is not exactly "Bank" is saved as cash, so an existing bank voucher posts to
    // "bank_update" and a new one of any other type to "cash_add".
    const QString stem =
        entryType == QLatin1String("Bank") ? QStringLiteral("bank") : QStringLiteral("cash");
    // This call passes true as the last argument of postSave, where the note, GST expense and
    // expense saves pass false.
    auto posting =
        postSave(stem + (existing ? QStringLiteral("_update") : QStringLiteral("_add")),
                 saveBody(existing), QStringLiteral("Error saving CashBank entry: "), true);
    co_return co_await std::move(posting);
}

} // namespace corvane
