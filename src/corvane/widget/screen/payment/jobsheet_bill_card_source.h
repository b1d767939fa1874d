// The job sheet's bill as the bill summary card reads it: a BillCardSource over a
// GenericJobsheetController. The controller keeps its members under their own names (data
// members such as `isEditMode` cannot double as the interface's functions), so this adapter
// hands them through; the voucher-only members are zero, empty or false.
//
//     auto card = new BillAmountCard(std::make_shared<JobsheetBillCardSource>(jobsheet), id,
//                                    onDeletePayment, formatAmount);
#pragma once

#include "corvane/widget/cards/payment/bill_card_source.h"

#include <memory>

namespace corvane {

// A declaration is enough here, as this header only stores a shared_ptr and hands out a reference.
// Code that uses a member of what controller() returns needs the full type.
class GenericJobsheetController;

// Many functions return a reference instead of a value, so the reader can watch a field and write
// to it. Such a reference must not outlive what it points into: zero_ and noGstType_ end with this
// adapter.
class JobsheetBillCardSource final : public BillCardSource {
public:
    // The controller must not be null, because controller() dereferences the pointer without a
    // check.
    explicit JobsheetBillCardSource(std::shared_ptr<GenericJobsheetController> controller);
    ~JobsheetBillCardSource() override;

    // The result is mutable although the function is const: constness of the adapter covers the
    // pointer it holds, not the object behind it.
    [[nodiscard]] GenericJobsheetController& controller() const { return *controller_; }

    [[nodiscard]] bool isVoucher() const override { return false; }
    // A pointer, unlike the references around it, because the source may have no trigger:
    // VoucherBillCardSource returns nullptr here. Code that works on the interface has to test it
    // before use.
    [[nodiscard]] platform::state::Rx<qint64>* paymentAmountTrigger() override;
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
    [[nodiscard]] bool isDeliveredStatus() const override;
    [[nodiscard]] platform::state::Rx<bool>& shouldDisableFields() override;
    [[nodiscard]] MessageCallback onErrorMessage() const override;
    [[nodiscard]] platform::state::Rx<std::optional<QString>>& selectedJobsheetId() override;
    [[nodiscard]] std::shared_ptr<GenericCustomerController> genericCustomerController() override;
    [[nodiscard]] platform::state::Rx<platform::number::Money>& roundOffAmount() override;
    [[nodiscard]] platform::state::Rx<bool>& roundOffFlag() override;
    [[nodiscard]] platform::state::Rx<QString>& roundOffErrorText() override;
    [[nodiscard]] std::optional<QString> invoiceTransportationSetting() const override;
    [[nodiscard]] std::optional<QString> invoiceRoundOffSetting() const override;
    // The id is taken by value so that the coroutine keeps its own copy; a reference could dangle
    // once the task is suspended and the caller has gone on.
    QCoro::Task<> fetchJobListDetail(QString jobsheetId) override;
    [[nodiscard]] QString resolvedGstOption() const override;
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalTaxableAmount() override;
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalIgstAmount() override;
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalSgstAmount() override;
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalCgstAmount() override;
    [[nodiscard]] platform::state::Rx<QString>& calculatedInvoiceType() override;
    [[nodiscard]] bool isReadyStatus() const override;
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalAmountWithTax() override;
    [[nodiscard]] platform::state::Rx<QString>& paymentReceiveOrPending() override;
    void recalculateRoundOff() override;
    [[nodiscard]] platform::state::Rx<QString>& transportationErrorText() override;
    [[nodiscard]] platform::state::Rx<QString>& discountErrorText() override;

    // A job sheet has none of these.
    [[nodiscard]] platform::state::Rx<platform::number::Money>& taxableAmount() override {
        // The six amounts in this group share the one zero_ object. A value written through any of
        // them would show up in the other five, so treat them as read-only.
        return zero_;
    }
    [[nodiscard]] platform::state::Rx<platform::number::Money>& igstAmount() override {
        return zero_;
    }
    [[nodiscard]] platform::state::Rx<platform::number::Money>& sgstAmount() override {
        return zero_;
    }
    [[nodiscard]] platform::state::Rx<platform::number::Money>& cgstAmount() override {
        return zero_;
    }
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalTax() override {
        return zero_;
    }
    [[nodiscard]] platform::state::Rx<std::optional<QString>>& gstType() override {
        return noGstType_;
    }
    [[nodiscard]] platform::state::Rx<platform::number::Money>& totalAmount() override {
        // Zero for a job sheet, even when the bill has an amount. The figures that belong to a job
        // sheet are declared above: computedTotal(), finalTotalAmount() and totalAmountWithTax().
        return zero_;
    }
    [[nodiscard]] bool isGstRelated() const override { return false; }
    [[nodiscard]] bool isGstSettingOn() const override { return false; }
    // Does nothing, so code that holds a BillCardSource can call it without asking isVoucher()
    // first. The job sheet's counterpart in this interface is recalculateRoundOff(), which the
    // voucher's source leaves empty in turn.
    void calculateTotals() override {}
    void noteTotalsInputEdited() override {}

private:
    // Shared ownership keeps the controller alive for at least as long as the adapter.
    std::shared_ptr<GenericJobsheetController> controller_;
    // Not const, since the interface returns mutable references. It stays as constructed only
    // while no caller writes to it.
    platform::state::Rx<platform::number::Money> zero_;
    platform::state::Rx<std::optional<QString>> noGstType_;
};

} // namespace corvane
