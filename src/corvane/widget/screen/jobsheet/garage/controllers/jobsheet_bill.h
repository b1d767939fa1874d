// The bill and dues of a job sheet form, on the form's own fields: each picked item's GST
// breakdown, the five sums (published on the next turn of the event loop), the bill after
// transportation and discounts, the round-off, the amounts paid and still due, the GST option
// and the CGST/SGST or IGST choice. The arithmetic itself is JobsheetBillCalculator's, in exact
// money. Owned by GenericJobsheetController, whose bill members call it.
#pragma once

#include "corvane/utils/helper/jobsheet_bill_calculator.h"

#include <QString>

#include <functional>

namespace corvane {

class GenericJobsheetController;
struct GarageShopCustomerEmployeeReminderJobCardListData;

class JobsheetBill final {
public:
    using JobCard = GarageShopCustomerEmployeeReminderJobCardListData;

    // A laundry job sheet bills its garments as one further item at this GST rate, switched
    // on, prices excluding GST.
    static const QString kLaundryGarmentGstRate;

    explicit JobsheetBill(GenericJobsheetController& form);
    JobsheetBill(const JobsheetBill&) = delete;
    JobsheetBill& operator=(const JobsheetBill&) = delete;

    // A spare part's quantity as the selection holds it, used unchanged (0 and negatives
    // too); a number that cannot be read counts 0.
    [[nodiscard]] static Quantity partQuantity(double quantity);

    // "GST" or "IGST" for the business's state and the customer's GSTIN and state.
    [[nodiscard]] QString gstType() const;
    // "With GST" or "Without GST"; a job sheet created on an earlier day keeps the GST
    // treatment it was saved with.
    [[nodiscard]] QString resolvedGstOption() const;
    [[nodiscard]] ItemGstBreakdown itemGst(const QString& rateText, bool gstOn, bool inclusive,
                                           Money amount) const;
    // Calls `add` with the breakdown of every counted service and spare part, in list order:
    // each taxed at its rate in GST mode, its price including GST or not as its switch says.
    void forEachItem(const std::function<void(const ItemGstBreakdown&)>& add);

    // Rebuilds the five sums; they are published on the next turn, then the final total.
    void recalculateTotals();
    // The final total and round-off from the published sums.
    void applyFinalTotal();
    // applyFinalTotal, then stamps paymentAmountTrigger.
    void recalculateRoundOff();
    // calculatedInvoiceType from gstType, then recalculateTotals.
    void updateCalculatedInvoiceType();
    // The stored job sheet's totals, round-off, transportation and final total, as loaded.
    void applyStoredTotals(const JobCard& record);

    // The bill before discounts and round-off (garments, items, transportation).
    [[nodiscard]] Money computedTotal();
    [[nodiscard]] Money garmentSum() const;
    [[nodiscard]] Money transportation() const;
    // The typed discount and the loaded job sheet's discount records.
    [[nodiscard]] Money discount() const;
    // The loaded job sheet's advance and received payments.
    [[nodiscard]] Money paidEarlier() const;
    [[nodiscard]] Money dueFromDetails() const;
    [[nodiscard]] Money dueBeforeCurrentPayment() const;
    // The due from the current fields, after typed and stored discounts and the round-off.
    [[nodiscard]] Money dueAfterDiscounts() const;

private:
    [[nodiscard]] bool hasLoadedRecord() const;

    GenericJobsheetController& form_;
};

} // namespace corvane
