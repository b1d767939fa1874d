// A bill controller for the bill card tests: every member BillCardSource reads is a plain
// field the test sets, and the operations count their calls.
#pragma once

#include "corvane/widget/cards/payment/bill_card_source.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/text_editing_controller.h"

#include <QStringList>

namespace billtest {

using corvane::BillCardSource;
using platform::number::Money;
using platform::state::Rx;
using platform::state::RxList;

// An amount the tests write in rupees, as exact money.
inline Money money(double rupees) {
    return Money::fromNumberOrZero(rupees);
}

// The accessors hand out the fields themselves, mostly by reference, so what a card writes is
// visible to the test and what the test sets is visible to the card. Nothing is worked out here:
// filling the payment or job lists changes no total, and a test that needs matching amounts sets
// both. The voucher flag decides which fields the total and the due come from and whether there is
// a payment trigger.
class FakeBillSource final : public BillCardSource {
public:
    explicit FakeBillSource(bool voucher = false)
        : voucher_(voucher) {}

    bool voucher_;
    // recalculateRoundOff() raises this by one. A voucher source does not expose it.
    Rx<qint64> trigger{0};
    Rx<bool> editMode{false};
    RxList<JobCard> details;
    // These two are plain values, so changing them notifies nobody. A test that wants observers to
    // run for a job bill has to change an observable field, such as the trigger, afterwards.
    Money total{};
    Money dueAmount{};
    corvane::TextEditingController discount;
    corvane::TextEditingController transport;
    Rx<Money> finalTotal{};
    RxList<AdvancePayment> advances;
    RxList<ReceivedPayment> received;
    RxList<DiscountPayment> discounts;
    bool delivered = false;
    Rx<bool> disabled{false};
    MessageCallback onError;
    Rx<std::optional<QString>> selectedId;
    // Null until a test sets it, so by default the source has no customer controller to offer.
    std::shared_ptr<corvane::GenericCustomerController> customers;
    Rx<Money> roundOff{};
    Rx<bool> roundOffOn{false};
    Rx<QString> roundOffError;
    // Ids are kept in the order of the calls, with repeats, so a test can see a double fetch.
    QStringList fetchedIds;
    QString gstOption = QStringLiteral("With GST");
    Rx<Money> taxableJob{};
    Rx<Money> igstJob{};
    Rx<Money> sgstJob{};
    Rx<Money> cgstJob{};
    Rx<QString> invoiceType{QStringLiteral("GST")};
    bool ready = true;
    Rx<Money> withTax{};
    Rx<QString> receiveOrPending;
    // Counts recalculateRoundOff(), while calculations counts calculateTotals() and totalsEdits
    // counts noteTotalsInputEdited(). They are separate so a test can tell which operation was
    // asked for.
    int recalculations = 0;
    Rx<QString> transportError;
    Rx<QString> discountError;
    Rx<platform::number::Money> taxable;
    Rx<platform::number::Money> igst;
    Rx<platform::number::Money> sgst;
    Rx<platform::number::Money> cgst;
    Rx<platform::number::Money> tax;
    Rx<std::optional<QString>> gst;
    Rx<platform::number::Money> voucherTotal;
    bool gstRelated = false;
    bool gstSetting = false;
    int calculations = 0;
    // The invoice settings; none: the settings controller is not registered.
    std::optional<QString> transportationSetting;
    std::optional<QString> roundOffSetting;

    bool isVoucher() const override { return voucher_; }
    // Null for a voucher, so a caller must check the pointer before using it.
    Rx<qint64>* paymentAmountTrigger() override { return voucher_ ? nullptr : &trigger; }
    Rx<bool>& isEditMode() override { return editMode; }
    RxList<JobCard>& jobListDetail() override { return details; }
    // A voucher reads the observable voucherTotal and a job bill the plain total. With
    // FakeBillSource(true), setting total to money(500) has no effect on the result.
    Money computedTotal() override { return voucher_ ? voucherTotal.get() : total; }
    // For a voucher the due is the same field that finalTotalAmount() returns, so a write through
    // that reference changes the due too.
    Money computedDue() override { return voucher_ ? finalTotal.get() : dueAmount; }
    // The job details are not consulted. The result is whatever computedDue() gives.
    Money computedDynamicDueFromDetails() override { return computedDue(); }
    corvane::TextEditingController& receivedDiscountController() override { return discount; }
    corvane::TextEditingController& transportationAmountController() override { return transport; }
    Rx<Money>& finalTotalAmount() override { return finalTotal; }
    RxList<AdvancePayment>& advancePayments() override { return advances; }
    RxList<ReceivedPayment>& receivedPayments() override { return received; }
    RxList<DiscountPayment>& discountPayments() override { return discounts; }
    bool isDeliveredStatus() const override { return delivered; }
    Rx<bool>& shouldDisableFields() override { return disabled; }
    MessageCallback onErrorMessage() const override { return onError; }
    Rx<std::optional<QString>>& selectedJobsheetId() override { return selectedId; }
    std::shared_ptr<corvane::GenericCustomerController> genericCustomerController() override {
        return customers;
    }
    Rx<Money>& roundOffAmount() override { return roundOff; }
    Rx<bool>& roundOffFlag() override { return roundOffOn; }
    Rx<QString>& roundOffErrorText() override { return roundOffError; }
    std::optional<QString> invoiceTransportationSetting() const override {
        return transportationSetting;
    }
    std::optional<QString> invoiceRoundOffSetting() const override { return roundOffSetting; }
    // Nothing is awaited, so the id is already recorded when the call returns. The job details are
    // not filled in: a test that needs them sets them itself.
    QCoro::Task<> fetchJobListDetail(QString jobsheetId) override {
        fetchedIds.append(jobsheetId);
        co_return;
    }
    QString resolvedGstOption() const override { return gstOption; }
    Rx<Money>& totalTaxableAmount() override { return taxableJob; }
    Rx<Money>& totalIgstAmount() override { return igstJob; }
    Rx<Money>& totalSgstAmount() override { return sgstJob; }
    Rx<Money>& totalCgstAmount() override { return cgstJob; }
    Rx<QString>& calculatedInvoiceType() override { return invoiceType; }
    bool isReadyStatus() const override { return ready; }
    Rx<Money>& totalAmountWithTax() override { return withTax; }
    Rx<QString>& paymentReceiveOrPending() override { return receiveOrPending; }
    void recalculateRoundOff() override {
        // The count goes up before the trigger is set, so an observer of the trigger already sees
        // the new count. The round-off amount itself is left as it was.
        ++recalculations;
        trigger.set(trigger.get() + 1);
    }
    Rx<QString>& transportationErrorText() override { return transportError; }
    Rx<QString>& discountErrorText() override { return discountError; }
    Rx<platform::number::Money>& taxableAmount() override { return taxable; }
    Rx<platform::number::Money>& igstAmount() override { return igst; }
    Rx<platform::number::Money>& sgstAmount() override { return sgst; }
    Rx<platform::number::Money>& cgstAmount() override { return cgst; }
    Rx<platform::number::Money>& totalTax() override { return tax; }
    Rx<std::optional<QString>>& gstType() override { return gst; }
    Rx<platform::number::Money>& totalAmount() override { return voucherTotal; }
    bool isGstRelated() const override { return gstRelated; }
    bool isGstSettingOn() const override { return gstSetting; }
    // The tax and total fields keep the values the test gave them.
    void calculateTotals() override { ++calculations; }
    void noteTotalsInputEdited() override { ++totalsEdits; }
    int totalsEdits = 0;
};

// The amount and the payer may be missing and are passed on as they are. The date is the same for
// all advances, written year first with a 24-hour time.
inline BillCardSource::AdvancePayment advance(qint64 id, std::optional<double> amount,
                                              std::optional<QString> by) {
    BillCardSource::AdvancePayment p;
    p.id = id;
    p.paymentAmount = amount;
    p.paymentBy = std::move(by);
    p.paymentDate = QStringLiteral("2024-02-20 10:00:00");
    return p;
}

// No date is set here, unlike for an advance, so the field keeps its default.
inline BillCardSource::ReceivedPayment receivedPayment(qint64 id, std::optional<double> amount,
                                                       std::optional<QString> by) {
    BillCardSource::ReceivedPayment p;
    p.id = id;
    p.paymentAmount = amount;
    p.paymentBy = std::move(by);
    return p;
}

// The date is written day first with AM or PM, a different form from the one in advance(), so a
// bill with both kinds of payment carries both forms. The payer is left unset.
inline BillCardSource::DiscountPayment discountPayment(qint64 id, std::optional<double> amount) {
    BillCardSource::DiscountPayment p;
    p.id = id;
    p.paymentAmount = amount;
    p.paymentDate = QStringLiteral("05-03-2024 02:07 PM");
    return p;
}

// Both the id and the bill amount may be missing, which lets a test build a job without an id or
// without a bill.
inline BillCardSource::JobCard jobCard(std::optional<qint64> id, std::optional<double> bill) {
    BillCardSource::JobCard card;
    card.id = id;
    card.billAmount = bill;
    return card;
}

} // namespace billtest
