/*
 * Adapts a job sheet controller to the accessors and types of BillCardSource. It keeps no figures
 * of its own: the accessors that return references or pointers hand out the controller's own
 * observables, lists and text controllers, so a write through them changes the controller
 * directly. Totals and status checks are asked of the controller on each call. The two invoice
 * settings are the exception, as they come from the registry and not from the controller.
 */
#include "corvane/widget/screen/payment/jobsheet_bill_card_source.h"

#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/settings/invoice_setting/controller/invoice_setting_controller.h"
#include "platform/state/registry.h"

namespace corvane {

// The controller must not be null, since the accessors dereference it unchecked. Sharing ownership
// keeps the references they return valid at least as long as this source lives.
JobsheetBillCardSource::JobsheetBillCardSource(
    std::shared_ptr<GenericJobsheetController> controller)
    : controller_(std::move(controller)) {}

JobsheetBillCardSource::~JobsheetBillCardSource() = default;

// Returned as a pointer, unlike the other observables, but it is the address of a controller
// member and so is not null here. It must not be used after the controller is gone.
platform::state::Rx<qint64>* JobsheetBillCardSource::paymentAmountTrigger() {
    return &controller_->paymentAmountTrigger;
}
platform::state::Rx<bool>& JobsheetBillCardSource::isEditMode() {
    return controller_->isEditMode;
}
// Returning a reference requires the controller's list to hold this same element type. Converting
// to another type would need a separate list, and edits would no longer reach the controller.
platform::state::RxList<BillCardSource::JobCard>& JobsheetBillCardSource::jobListDetail() {
    return controller_->jobListDetail;
}
// This and the next two totals are returned by value: a caller holds a snapshot and must call
// again after an amount changes.
platform::number::Money JobsheetBillCardSource::computedTotal() {
    return controller_->computedTotal();
}
platform::number::Money JobsheetBillCardSource::computedDue() {
    return controller_->computedDue();
}
platform::number::Money JobsheetBillCardSource::computedDynamicDueFromDetails() {
    return controller_->computedDynamicDueFromDetails();
}
TextEditingController& JobsheetBillCardSource::receivedDiscountController() {
    return controller_->receivedDiscountController;
}
TextEditingController& JobsheetBillCardSource::transportationAmountController() {
    return controller_->transportationAmountController;
}
platform::state::Rx<platform::number::Money>& JobsheetBillCardSource::finalTotalAmount() {
    return controller_->finalTotalAmount;
}
platform::state::RxList<BillCardSource::AdvancePayment>& JobsheetBillCardSource::advancePayments() {
    return controller_->advancePayments;
}
platform::state::RxList<BillCardSource::ReceivedPayment>&
JobsheetBillCardSource::receivedPayments() {
    return controller_->receivedPayments;
}
platform::state::RxList<BillCardSource::DiscountPayment>&
JobsheetBillCardSource::discountPayments() {
    return controller_->discountPayments;
}
// A plain bool cannot be observed, so a view that depends on it needs some other trigger to ask
// again.
bool JobsheetBillCardSource::isDeliveredStatus() const {
    return controller_->isDeliveredStatus();
}
platform::state::Rx<bool>& JobsheetBillCardSource::shouldDisableFields() {
    return controller_->shouldDisableFields;
}
// The caller gets the callback held at this moment; one set on the controller later is seen only
// by calling again.
BillCardSource::MessageCallback JobsheetBillCardSource::onErrorMessage() const {
    return controller_->onErrorMessage;
}
// The observable itself is there at all times, but its value may be empty, so check it before use.
platform::state::Rx<std::optional<QString>>& JobsheetBillCardSource::selectedJobsheetId() {
    return controller_->selectedJobsheetId;
}
// The caller receives a share of the ownership, so the customer controller can outlive this
// source.
std::shared_ptr<GenericCustomerController> JobsheetBillCardSource::genericCustomerController() {
    return controller_->genericCustomerController;
}
platform::state::Rx<platform::number::Money>& JobsheetBillCardSource::roundOffAmount() {
    return controller_->roundOffAmount;
}
// The name differs from the controller's: this is isRoundOffEnabled, and writing it switches that
// same flag.
platform::state::Rx<bool>& JobsheetBillCardSource::roundOffFlag() {
    return controller_->isRoundOffEnabled;
}
platform::state::Rx<QString>& JobsheetBillCardSource::roundOffErrorText() {
    return controller_->roundOffErrorText;
}
// Looks the settings controller up on every call, so one registered later is picked up without
// rebuilding this source. The result is a copy of the current value, not something to observe.
std::optional<QString> JobsheetBillCardSource::invoiceTransportationSetting() const {
    auto& registry = platform::state::Registry::instance();
    // Asking first means find() is reached only for a registered controller; otherwise the caller
    // gets nullopt and has to choose its own default.
    if (!registry.isRegistered<InvoiceSettingController>())
        return std::nullopt;
    return registry.find<InvoiceSettingController>()->isCheckTransportation.get();
}
// Follows the same lookup and nullopt rule as invoiceTransportationSetting().
std::optional<QString> JobsheetBillCardSource::invoiceRoundOffSetting() const {
    auto& registry = platform::state::Registry::instance();
    if (!registry.isRegistered<InvoiceSettingController>())
        return std::nullopt;
    return registry.find<InvoiceSettingController>()->isCheckRoundOff.get();
}
QCoro::Task<> JobsheetBillCardSource::fetchJobListDetail(QString jobsheetId) {
    // The local copy keeps the controller alive while the load is suspended, even if this source
    // is destroyed meanwhile. For that to hold, nothing after the co_await may touch a member.
    const auto controller = controller_;
    auto loading = controller->fetchJobListDetail(std::move(jobsheetId));
    co_await std::move(loading);
}
QString JobsheetBillCardSource::resolvedGstOption() const {
    return controller_->resolvedGstOption();
}
// No tax is worked out here: this and the three accessors below expose the amounts stored in the
// controller.
platform::state::Rx<platform::number::Money>& JobsheetBillCardSource::totalTaxableAmount() {
    return controller_->totalTaxableAmount;
}
platform::state::Rx<platform::number::Money>& JobsheetBillCardSource::totalIgstAmount() {
    return controller_->totalIgstAmount;
}
platform::state::Rx<platform::number::Money>& JobsheetBillCardSource::totalSgstAmount() {
    return controller_->totalSgstAmount;
}
platform::state::Rx<platform::number::Money>& JobsheetBillCardSource::totalCgstAmount() {
    return controller_->totalCgstAmount;
}
platform::state::Rx<QString>& JobsheetBillCardSource::calculatedInvoiceType() {
    return controller_->calculatedInvoiceType;
}
bool JobsheetBillCardSource::isReadyStatus() const {
    return controller_->isReadyStatus();
}
platform::state::Rx<platform::number::Money>& JobsheetBillCardSource::totalAmountWithTax() {
    return controller_->totalAmountWithTax;
}
platform::state::Rx<QString>& JobsheetBillCardSource::paymentReceiveOrPending() {
    return controller_->paymentReceiveOrPending;
}
// Returns nothing, so the caller reads the outcome from the controller's observables, through
// accessors such as roundOffAmount().
void JobsheetBillCardSource::recalculateRoundOff() {
    controller_->recalculateRoundOff();
}
// Transportation, discount and round-off each map to their own error text in the controller, so
// clearing one message means writing to its own accessor.
platform::state::Rx<QString>& JobsheetBillCardSource::transportationErrorText() {
    return controller_->transportationErrorText;
}
platform::state::Rx<QString>& JobsheetBillCardSource::discountErrorText() {
    return controller_->discountErrorText;
}

} // namespace corvane
