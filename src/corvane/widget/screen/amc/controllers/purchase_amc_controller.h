// The sale of an AMC plan to a customer ("Purchase Package"): the customer picked or entered,
// the plan chosen, the whole-rupee amount to pay, the payment method ("UPI (QR)", "Cash" or
// "Bank") and the business's own UPI address for the QR code. The sale itself goes through the
// one AMC sale controller (AmcRevenueReportController::purchasePackage).
//
//     auto purchase = Registry::instance().put<PurchaseAmcController>(
//         [] { return std::make_shared<PurchaseAmcController>(); });
//     purchase->choosePlan(plan);          // the amount field follows
//     if (!purchase->validateAllFields())
//         const bool sold = co_await purchase->submitPurchase();
#pragma once

#include "corvane/widget/screen/amc/models/amc_list_plans.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class CustomerSelectionController;

class PurchaseAmcController final : public platform::state::Controller {
    Q_OBJECT

public:
    static inline const QString kUpi = QStringLiteral("UPI (QR)");
    static inline const QString kCash = QStringLiteral("Cash");
    static inline const QString kBank = QStringLiteral("Bank");

    PurchaseAmcController();
    ~PurchaseAmcController() override;

    // The amount to pay, shown read-only and sent (whole rupees).
    TextEditingController amountController;
    // The customer of the sale (owned: the customer form's state is no registered controller).
    std::unique_ptr<CustomerSelectionController> customerSelectionController;
    // Every change rewrites the amount at once.
    platform::state::Rx<std::optional<AmcListPlans>> selectedPlan{};
    // Sent as given.
    platform::state::Rx<QString> paymentMethod{kUpi};
    // The business's UPI payment address; empty without a UPI id.
    platform::state::Rx<QString> qrUrl{};
    platform::state::Rx<bool> isSubmitting{false};
    platform::state::Rx<bool> packageHasError{false};
    platform::state::Rx<bool> packageIsValid{false};

    // Fills qrUrl from the business's first bank record. Without a UPI address the method
    // "UPI (QR)" gives way to "Cash" (also for the next emptied form).
    QCoro::Task<> fetchEffectiveQrUrl();
    // "upi://pay?pa=<id>&cu=INR" for the primary UPI id of the business's first bank record
    // (else its first one), trimmed; none without a record, a UPI row or an id.
    static QCoro::Task<std::optional<QString>> getEffectiveQrUrl();

    // The plan picked in the drop-down: the amount becomes its selling price rounded to whole
    // rupees (empty when that does not read).
    void choosePlan(std::optional<AmcListPlans> plan);
    // "Customer", else "Package", else none; sets the fields' error flags.
    std::optional<QString> validateAllFields();
    // Sells the plan; true when the sale was recorded (the form is then emptied). False with
    // nothing sent when the plan, the customer or the amount is missing.
    QCoro::Task<bool> submitPurchase();
    // Empties the form; the UPI address stays. The method starts as "UPI (QR)", or "Cash"
    // once the business is known to have no UPI address.
    void clearForm();

    // The amount text of a selling price: two decimals with a fraction, else whole rupees;
    // empty without a plan.
    [[nodiscard]] static QString finalAmountText(const std::optional<AmcListPlans>& plan);

protected:
    void onInit() override;

private:
    static void showError(const QString& text);

    // The UPI address was looked up (found or not).
    bool qrChecked_ = false;
};

} // namespace corvane
