/*
 * Forwards the bill card's calls to a voucher's GenericEntryController. Observable fields are
 * returned by reference, so the card and the controller work on the same objects and no copy has
 * to be kept in step. Totals are asked of the controller at each call, and edits and
 * recalculations are passed on to it. The two invoice settings come from elsewhere: they are
 * looked up in the global registry each time and may be absent.
 */
#include "corvane/widget/screen/payment/voucher_bill_card_source.h"

#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"
#include "corvane/widget/screen/settings/invoice_setting/controller/invoice_setting_controller.h"
#include "platform/state/registry.h"

namespace corvane {

using platform::number::Money;

// Takes the pointer by value and moves it into place. It must not be null, since the functions
// below dereference it unchecked.
VoucherBillCardSource::VoucherBillCardSource(std::shared_ptr<GenericEntryController> controller)
    : controller_(std::move(controller)) {}

VoucherBillCardSource::~VoucherBillCardSource() = default;

platform::state::Rx<bool>& VoucherBillCardSource::isEditMode() {
    return controller_->isEditMode;
}
platform::state::RxList<BillCardSource::JobCard>& VoucherBillCardSource::jobListDetail() {
    return controller_->jobListDetail;
}
Money VoucherBillCardSource::computedTotal() {
    // Returned by value: a result for this moment, which does not follow later changes. To watch
    // an amount, use a function that returns an Rx, such as finalTotalAmount().
    return controller_->computedTotal();
}
Money VoucherBillCardSource::computedDue() {
    return controller_->computedDue();
}
Money VoucherBillCardSource::computedDynamicDueFromDetails() {
    return controller_->computedDynamicDueFromDetails();
}
TextEditingController& VoucherBillCardSource::receivedDiscountController() {
    // The controller holds this one through a pointer, which must be set before the call. The
    // reference stays with the object found now and would not follow the pointer if it were set
    // anew.
    return *controller_->receivedDiscountController;
}
TextEditingController& VoucherBillCardSource::transportationAmountController() {
    return *controller_->transportationAmountController;
}
platform::state::Rx<Money>& VoucherBillCardSource::finalTotalAmount() {
    return controller_->finalTotalAmount;
}
platform::state::RxList<BillCardSource::AdvancePayment>& VoucherBillCardSource::advancePayments() {
    return controller_->advancePayments;
}
platform::state::RxList<BillCardSource::ReceivedPayment>&
VoucherBillCardSource::receivedPayments() {
    return controller_->receivedPayments;
}
platform::state::RxList<BillCardSource::DiscountPayment>&
VoucherBillCardSource::discountPayments() {
    return controller_->discountPayments;
}
platform::state::Rx<bool>& VoucherBillCardSource::shouldDisableFields() {
    return controller_->shouldDisableFields;
}
BillCardSource::MessageCallback VoucherBillCardSource::onErrorMessage() const {
    return controller_->onErrorMessage;
}
platform::state::Rx<std::optional<QString>>& VoucherBillCardSource::selectedJobsheetId() {
    return controller_->selectedJobsheetId;
}
std::shared_ptr<GenericCustomerController> VoucherBillCardSource::genericCustomerController() {
    return controller_->genericCustomerController;
}
platform::state::Rx<Money>& VoucherBillCardSource::roundOffAmount() {
    return controller_->roundOffAmount;
}
platform::state::Rx<bool>& VoucherBillCardSource::roundOffFlag() {
    // The names differ here: the interface's flag is the controller's isRoundOff, and the error
    // text below is its roundOffMessage.
    return controller_->isRoundOff;
}
platform::state::Rx<QString>& VoucherBillCardSource::roundOffErrorText() {
    return controller_->roundOffMessage;
}
std::optional<QString> VoucherBillCardSource::invoiceTransportationSetting() const {
    auto& registry = platform::state::Registry::instance();
    // The settings controller may not be registered, so this is checked before find(). A result of
    // nullopt then means that the setting is unknown, not that it is off.
    if (!registry.isRegistered<InvoiceSettingController>())
        return std::nullopt;
    // Reads the current value and returns a copy; a caller that needs a later change has to ask
    // again.
    return registry.find<InvoiceSettingController>()->isCheckTransportation.get();
}
std::optional<QString> VoucherBillCardSource::invoiceRoundOffSetting() const {
    auto& registry = platform::state::Registry::instance();
    if (!registry.isRegistered<InvoiceSettingController>())
        return std::nullopt;
    return registry.find<InvoiceSettingController>()->isCheckRoundOff.get();
}
void VoucherBillCardSource::noteTotalsInputEdited() {
    controller_->noteTotalsInputEdited();
}
QCoro::Task<> VoucherBillCardSource::fetchJobListDetail(QString /*jobsheetId*/) {
    // The co_return makes this function a coroutine, so the caller gets a proper task to await,
    // one that finishes without loading anything.
    co_return;
}

platform::state::Rx<Money>& VoucherBillCardSource::taxableAmount() {
    return controller_->taxableAmount;
}
platform::state::Rx<Money>& VoucherBillCardSource::igstAmount() {
    return controller_->igstAmount;
}
platform::state::Rx<Money>& VoucherBillCardSource::sgstAmount() {
    return controller_->sgstAmount;
}
platform::state::Rx<Money>& VoucherBillCardSource::cgstAmount() {
    return controller_->cgstAmount;
}
platform::state::Rx<Money>& VoucherBillCardSource::totalTax() {
    return controller_->totalTax;
}
platform::state::Rx<std::optional<QString>>& VoucherBillCardSource::gstType() {
    // The interface's GST type is the controller's invoiceType, not a field of the same name.
    return controller_->invoiceType;
}
platform::state::Rx<Money>& VoucherBillCardSource::totalAmount() {
    return controller_->totalAmount;
}
bool VoucherBillCardSource::isGstRelated() const {
    return controller_->isGstRelated();
}
bool VoucherBillCardSource::isGstSettingOn() const {
    // Goes one step further than the other functions, through the controller's
    // accountSettingController, which must be set by then.
    return controller_->accountSettingController->isGstEnabled();
}
void VoucherBillCardSource::calculateTotals() {
    controller_->calculateTotals();
}

} // namespace corvane
