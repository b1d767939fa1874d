/*
 * Pushes the voucher form on the current navigator and suspends until the form closes, then
 * answers whether it was saved. openByType turns a type text into a kind and hands over to open,
 * which is also the entry for callers that know the kind. The page itself comes from the builder
 * kept by setFormPage, which has to be installed before the first open.
 */
#include "corvane/widget/screen/account/report/report_common_widgets/voucher_form_opener.h"

#include "corvane/utils/modern_toast.h"
#include "corvane/widget/screen/account/controllers/vouchers/cash_bank_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/credit_note_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/debit_note_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/gst_expense_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QVariant>

#include <utility>

namespace corvane::account_report {

namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised.
// It stays empty, and tests false in open, until setFormPage fills it.
VoucherFormOpener::FormPage& formPage() {
    static VoucherFormOpener::FormPage page;
    return page;
}

template <typename C>
std::shared_ptr<GenericEntryController> registered(VoucherKind kind) {
    const QString name = LedgerVoucherKinds::kindName(kind);
    return platform::state::Registry::instance().put<C>(
        [name, kind] {
            auto fresh = std::make_shared<C>(name);
            // Set inside the factory, so it applies to a newly made controller; one that is
            // already registered keeps the payment type it has.
            if (kind == VoucherKind::GstExpense)
                fresh->paymentType.set(QStringLiteral("Debit"));
            return fresh;
        },
        LedgerVoucherKinds::registryTag(kind), false);
}

} // namespace

const QString VoucherFormOpener::kPageName = QStringLiteral("GenericEntryFormScreen");

void VoucherFormOpener::setFormPage(FormPage page) {
    formPage() = std::move(page);
}

AccountingEntryData VoucherFormOpener::stubOf(qint64 voucherId) {
    AccountingEntryData stub;
    stub.id = voucherId;
    return stub;
}

std::shared_ptr<GenericEntryController> VoucherFormOpener::controllerFor(VoucherKind kind) {
    // With no default label, a compiler can warn about a kind that is added but not listed. A
    // value matching no case ends at the null return.
    switch (kind) {
    case VoucherKind::Purchase:
        return registered<PurchaseEntryController>(kind);
    case VoucherKind::Sales:
        return registered<SalesEntryController>(kind);
    case VoucherKind::Journal:
        return registered<JournalEntryController>(kind);
    case VoucherKind::CreditNote:
        return registered<CreditNoteController>(kind);
    case VoucherKind::DebitNote:
        return registered<DebitNoteController>(kind);
    case VoucherKind::GstExpense:
        return registered<GstExpenseController>(kind);
    // Both kinds use one controller class, so they can differ only by the name and tag that
    // registered takes from the kind.
    case VoucherKind::Bank:
    case VoucherKind::Cash:
        return registered<CashBankController>(kind);
    }
    return nullptr;
}

QCoro::Task<bool> VoucherFormOpener::open(VoucherKind kind,
                                          std::optional<AccountingEntryData> stub) {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    // A copy, which the route's builder captures in turn, so a later setFormPage does not change a
    // form already being opened.
    const FormPage page = formPage();
    if (navigator == nullptr || !page)
        co_return false;
    // The controller is made inside the page's builder, so one registered there leaves with
    // the form.
    auto pending = navigator->push(
        [kind, stub, page](const platform::nav::RouteSettings&) -> QWidget* {
            return page(kind, controllerFor(kind), stub);
        },
        kPageName);
    if (!pending)
        co_return false;
    auto waiting = platform::async::PendingResult::wait(std::move(pending));
    const QVariant result = co_await std::move(waiting);
    // The type is tested first because toBool also converts other types, and a number 1 would
    // count as saved. A form closed without a result gives an invalid variant and so false.
    co_return result.typeId() == QMetaType::Bool&& result.toBool();
}

// The text is taken by value because the coroutine can outlive the caller's string.
QCoro::Task<bool> VoucherFormOpener::openByType(QString typeText, qint64 voucherId) {
    const std::optional<VoucherKind> kind = LedgerVoucherKinds::kindFor(typeText);
    if (!kind) {
        ModernToast::showError(QStringLiteral("Unsupported entry type: ") + typeText.toLower());
        co_return false;
    }
    auto opening = open(*kind, stubOf(voucherId));
    co_return co_await std::move(opening);
}

} // namespace corvane::account_report
