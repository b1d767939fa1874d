// A voucher's bill as the bill summary card reads it: a BillCardSource over a
// GenericEntryController. The controller keeps its members under their own names (data members
// such as `isEditMode` cannot double as the interface's functions), so this adapter hands them
// through; the job-sheet-only members are zero, empty, false or none.
//
//     auto card = new BillAmountCard(std::make_shared<VoucherBillCardSource>(voucher),
//                                    std::nullopt, onDeletePayment, formatAmount);
#pragma once

#include "corvane/widget/cards/payment/bill_card_source.h"

#include <memory>

namespace corvane {

// Enough for the shared_ptr member and the returned reference; the functions that reach into the
// controller are defined in the .cpp, where its header is included.
class GenericEntryController;

// References returned from here point either into the controller or into this adapter's own
// fields. The shared_ptr keeps the first kind valid while the adapter lives, and the second kind
// ends with it.
class VoucherBillCardSource final : public BillCardSource {
public:
    explicit VoucherBillCardSource(std::shared_ptr<GenericEntryController> controller);
    ~VoucherBillCardSource() override;

    // Gives mutable access from a const function, since the pointer's constness does not extend to
    // the controller. The pointer must not be null.
    [[nodiscard]] GenericEntryController& controller() const { return *controller_; }

    [[nodiscard]] bool isVoucher() const override { return true; }
    // A voucher has no trigger to watch. Null is the agreed answer, so callers must test the
    // pointer before they subscribe to it.
    [[nodiscard]] platform::state::Rx<qint64>* paymentAmountTrigger() override { return nullptr; }
    [[nodiscard]] platform::state::Rx<bool>& isEditMode() override;
    [[nodiscard]] platform::state::RxList<JobCard>& jobListDetail() override;
    [[nodiscard]] platform::number::Money computedTotal() override;
    [[nodiscard]] platform::number::Money computedDue() override;
    [[nodiscard]] platform::number::Money computedDynamicDueFromDetails() override;
    [[nodiscard]] TextEditingController& receivedDiscountController() override;
    [[nodiscard]] TextEditingController& transportationAmountController() override;
    [[nodiscard]] platform::state::Rx<platform::number::Money>& finalTotalAmount() override;
    [[nodiscard]] platform::state::RxList<AdvancePayment>& advancePayments() override;
    [[nodiscard]] platform::state::RxList<ReceivedPayment>& receivedPayments() override;
    [[nodiscard]] platform::state::RxList<DiscountPayment>& discountPayments() override;
    [[nodiscard]] bool isDeliveredStatus() const override { return false; }
    [[nodiscard]] platform::state::Rx<bool>& shouldDisableFields() override;
    [[nodiscard]] MessageCallback onErrorMessage() const override;
    [[nodiscard]] platform::state::Rx<std::optional<QString>>& selectedJobsheetId() override;
    [[nodiscard]] std::shared_ptr<GenericCustomerController> genericCustomerController() override;
    [[nodiscard]] platform::state::Rx<platform::number::Money>& roundOffAmount() override;
    [[nodiscard]] platform::state::Rx<bool>& roundOffFlag() override;
    [[nodiscard]] platform::state::Rx<QString>& roundOffErrorText() override;
    [[nodiscard]] std::optional<QString> invoiceTransportationSetting() const override;
    [[nodiscard]] std::optional<QString> invoiceRoundOffSetting() const override;
    // Passed on to the controller, while JobsheetBillCardSource does nothing here. Code that
    // changes an input of the totals can therefore call it for either kind of bill.
    void noteTotalsInputEdited() override;

    // A voucher has none of these.
    QCoro::Task<> fetchJobListDetail(QString jobsheetId) override;
    [[nodiscard]] QString resolvedGstOption() const override { return {}; }
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalTaxableAmount() override {
        // The five amounts in this group share zero_: writing to one would change what the other
        // four report.
        return zero_;
    }
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalIgstAmount() override {
        return zero_;
    }
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalSgstAmount() override {
        return zero_;
    }
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalCgstAmount() override {
        return zero_;
    }
    // Shares noText_ with paymentReceiveOrPending(), so neither is meant to be written to.
    [[nodiscard]] platform::state::Rx<QString>& calculatedInvoiceType() override { return noText_; }
    [[nodiscard]] bool isReadyStatus() const override { return false; }
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalAmountWithTax() override {
        // Zero even when the voucher has tax. Its own figures come from totalTax() and
        // totalAmount() below, which in turn are zero for a job sheet.
        return zero_;
    }
    [[nodiscard]] platform::state::Rx<QString>& paymentReceiveOrPending() override {
        return noText_;
    }
    // Does nothing for a voucher, whose recalculation goes through calculateTotals().
    void recalculateRoundOff() override {}
    [[nodiscard]] platform::state::Rx<QString>& transportationErrorText() override {
        // The two error texts have a field each, not the shared noText_, so a message written to
        // one does not appear under the other. They live in this adapter, and the controller does
        // not see them.
        return transportError_;
    }
    [[nodiscard]] platform::state::Rx<QString>& discountErrorText() override {
        return discountError_;
    }

    [[nodiscard]] platform::state::Rx<platform::number::Money>& taxableAmount() override;
    [[nodiscard]] platform::state::Rx<platform::number::Money>& igstAmount() override;
    [[nodiscard]] platform::state::Rx<platform::number::Money>& sgstAmount() override;
    [[nodiscard]] platform::state::Rx<platform::number::Money>& cgstAmount() override;
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalTax() override;
    // Optional, unlike calculatedInvoiceType() above, which is plain text: a reader has to handle
    // the case without a value.
    [[nodiscard]] platform::state::Rx<std::optional<QString>>& gstType() override;
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalAmount() override;
    [[nodiscard]] bool isGstRelated() const override;
    [[nodiscard]] bool isGstSettingOn() const override;
    void calculateTotals() override;

private:
    // Keeps the controller, and with it the fields returned by reference, alive as long as the
    // adapter.
    std::shared_ptr<GenericEntryController> controller_;
    // Stands in for amounts a voucher lacks. It is mutable because the interface returns non-const
    // references, and keeps its initial value only if no one writes to it.
    platform::state::Rx<platform::number::Money> zero_;
    platform::state::Rx<QString> noText_;
    platform::state::Rx<QString> transportError_;
    platform::state::Rx<QString> discountError_;
};

} // namespace corvane
