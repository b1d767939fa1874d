// What the bill summary card and its inline edit rows read and call on the controller of the
// bill they show: the job sheet controller or a trading voucher controller. Both implement
// this interface under their own member names; a voucher answers the job-sheet-only members
// with empty lists, false or none, and the job sheet the voucher-only ones likewise.
//
// Observables are the controllers' Rx members; the two amount fields are the controllers'
// own TextEditingControllers, so the rows type straight into them. Every amount is exact money.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_advance_payments.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_discount_payments.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_jobsheet_received_payments.h"
#include "platform/number/money.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class GenericCustomerController;
class TextEditingController;

class BillCardSource {
public:
    using JobCard = GarageShopCustomerEmployeeReminderJobCardListData;
    using AdvancePayment = GarageShopCustomerEmployeeReminderJobCardListDataJobsheetAdvancePayments;
    using ReceivedPayment =
        GarageShopCustomerEmployeeReminderJobCardListDataJobsheetReceivedPayments;
    using DiscountPayment =
        GarageShopCustomerEmployeeReminderJobCardListDataJobsheetDiscountPayments;
    using MessageCallback = std::function<void(const QString& message, QWidget* context)>;

    BillCardSource() = default;
    BillCardSource(const BillCardSource&) = delete;
    BillCardSource& operator=(const BillCardSource&) = delete;
    virtual ~BillCardSource();

    // A trading voucher (GenericEntryController) rather than a job sheet.
    [[nodiscard]] virtual bool isVoucher() const = 0;

    // --- Both kinds -----------------------------------------------------------------------
    // Stamped whenever the job sheet's payment amounts are recomputed; null for a voucher.
    [[nodiscard]] virtual platform::state::Rx<qint64>* paymentAmountTrigger() = 0;
    [[nodiscard]] virtual platform::state::Rx<bool>& isEditMode() = 0;
    [[nodiscard]] virtual platform::state::RxList<JobCard>& jobListDetail() = 0;
    // The bill total (a voucher: its totalAmount).
    [[nodiscard]] virtual platform::number::Money computedTotal() = 0;
    // The amount still due (a voucher: its finalTotalAmount).
    [[nodiscard]] virtual platform::number::Money computedDue() = 0;
    [[nodiscard]] virtual platform::number::Money computedDynamicDueFromDetails() = 0;
    [[nodiscard]] virtual TextEditingController& receivedDiscountController() = 0;
    [[nodiscard]] virtual TextEditingController& transportationAmountController() = 0;
    [[nodiscard]] virtual platform::state::Rx<platform::number::Money>& finalTotalAmount() = 0;
    [[nodiscard]] virtual platform::state::RxList<AdvancePayment>& advancePayments() = 0;
    [[nodiscard]] virtual platform::state::RxList<ReceivedPayment>& receivedPayments() = 0;
    [[nodiscard]] virtual platform::state::RxList<DiscountPayment>& discountPayments() = 0;
    // The job sheet's status is "Delivered" (any case); a voucher: false.
    [[nodiscard]] virtual bool isDeliveredStatus() const = 0;
    [[nodiscard]] virtual platform::state::Rx<bool>& shouldDisableFields() = 0;
    // How the owner wants errors shown; empty for a toast.
    [[nodiscard]] virtual MessageCallback onErrorMessage() const = 0;
    [[nodiscard]] virtual platform::state::Rx<std::optional<QString>>& selectedJobsheetId() = 0;
    [[nodiscard]] virtual std::shared_ptr<GenericCustomerController>
    genericCustomerController() = 0;
    // The round-off amount, its flag and the save validation's round-off message (a job
    // sheet: roundOffAmount, isRoundOffEnabled, roundOffErrorText; a voucher: roundOffAmount,
    // isRoundOff, roundOffMessage).
    [[nodiscard]] virtual platform::state::Rx<platform::number::Money>& roundOffAmount() = 0;
    [[nodiscard]] virtual platform::state::Rx<bool>& roundOffFlag() = 0;
    [[nodiscard]] virtual platform::state::Rx<QString>& roundOffErrorText() = 0;
    // The invoice settings "is_check_transportation" and "is_check_round_off" ("1" on); none
    // when the invoice settings controller is not registered.
    [[nodiscard]] virtual std::optional<QString> invoiceTransportationSetting() const = 0;
    [[nodiscard]] virtual std::optional<QString> invoiceRoundOffSetting() const = 0;
    // The user typed into an input of the totals (the round-off row): a voucher opened for
    // editing stops showing its stored totals. A job sheet does nothing.
    virtual void noteTotalsInputEdited() = 0;

    // --- Job sheet ------------------------------------------------------------------------
    // Reloads the job sheet after a payment change; a voucher does nothing.
    virtual QCoro::Task<> fetchJobListDetail(QString jobsheetId) = 0;
    // "With GST" or "Without GST".
    [[nodiscard]] virtual QString resolvedGstOption() const = 0;
    [[nodiscard]] virtual platform::state::Rx<platform::number::Money>& totalTaxableAmount() = 0;
    [[nodiscard]] virtual platform::state::Rx<platform::number::Money>& totalIgstAmount() = 0;
    [[nodiscard]] virtual platform::state::Rx<platform::number::Money>& totalSgstAmount() = 0;
    [[nodiscard]] virtual platform::state::Rx<platform::number::Money>& totalCgstAmount() = 0;
    // "GST" or "IGST".
    [[nodiscard]] virtual platform::state::Rx<QString>& calculatedInvoiceType() = 0;
    // Status "Ready", "Job Done" or "Awaiting Customer Pickup".
    [[nodiscard]] virtual bool isReadyStatus() const = 0;
    // The items' total with tax, before transportation and discounts.
    [[nodiscard]] virtual platform::state::Rx<platform::number::Money>& totalAmountWithTax() = 0;
    [[nodiscard]] virtual platform::state::Rx<QString>& paymentReceiveOrPending() = 0;
    virtual void recalculateRoundOff() = 0;
    [[nodiscard]] virtual platform::state::Rx<QString>& transportationErrorText() = 0;
    [[nodiscard]] virtual platform::state::Rx<QString>& discountErrorText() = 0;

    // --- Voucher --------------------------------------------------------------------------
    [[nodiscard]] virtual platform::state::Rx<platform::number::Money>& taxableAmount() = 0;
    [[nodiscard]] virtual platform::state::Rx<platform::number::Money>& igstAmount() = 0;
    [[nodiscard]] virtual platform::state::Rx<platform::number::Money>& sgstAmount() = 0;
    [[nodiscard]] virtual platform::state::Rx<platform::number::Money>& cgstAmount() = 0;
    [[nodiscard]] virtual platform::state::Rx<platform::number::Money>& totalTax() = 0;
    // "GST", "IGST" or none.
    [[nodiscard]] virtual platform::state::Rx<std::optional<QString>>& gstType() = 0;
    // The total before round-off (transportation and discount included).
    [[nodiscard]] virtual platform::state::Rx<platform::number::Money>& totalAmount() = 0;
    [[nodiscard]] virtual bool isGstRelated() const = 0;
    // The GST flag of the voucher's account settings.
    [[nodiscard]] virtual bool isGstSettingOn() const = 0;
    virtual void calculateTotals() = 0;
};

} // namespace corvane
