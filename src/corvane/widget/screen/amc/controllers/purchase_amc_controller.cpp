/*
 * Keeps the state of a sale form and hands a complete one to the shared
 * AmcRevenueReportController. At the start it looks for a UPI address in the bank details, builds
 * the payment link from it and, when there is none, moves the payment method from UPI to cash.
 * Choosing a plan fills in the amount, and validateAllFields marks what is missing. submitPurchase
 * reads the ids and the amount again itself; a recorded sale clears the form, while a refused one
 * leaves the entries for another try.
 */
#include "corvane/widget/screen/amc/controllers/purchase_amc_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/widget/bank/bank_detail_form_state.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/amc/controllers/amc_revenue_report_controller.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"

#include <QPointer>

#include <exception>

namespace corvane {

using platform::number::Money;

PurchaseAmcController::PurchaseAmcController() {
    // The customer form follows the app's shared lists.
    platform::state::Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); }, QString(), true);
    // Kept after the registration above, so the shared lists exist by the time the customer form
    // is built.
    customerSelectionController = std::make_unique<CustomerSelectionController>();
}

// Defined here, where CustomerSelectionController is a complete type, as destroying a unique_ptr
// to it requires.
PurchaseAmcController::~PurchaseAmcController() = default;

void PurchaseAmcController::onInit() {
    Controller::onInit();
    ever(selectedPlan, [this](const std::optional<AmcListPlans>& plan) {
        amountController.setText(finalAmountText(plan));
    });
    // Started without waiting, so the form can be used before the lookup ends; qrChecked_ tells
    // whether it has.
    ControllerRequest::startLogged(fetchEffectiveQrUrl(),
                                   QStringLiteral("Error fetching the UPI address: "), this);
}

void PurchaseAmcController::showError(const QString& text) {
    AppLogger::e(QStringLiteral("Purchase Offer Error: ") + text);
}

// Paise appear only when there are some: 99900 paise give "999" and 99950 give "999.50". A plan
// without a price gives "0", and no plan gives an empty text.
QString PurchaseAmcController::finalAmountText(const std::optional<AmcListPlans>& plan) {
    if (!plan)
        return {};
    const Money price = Money::fromTextOrZero(plan->effectivePrice.value_or(QStringLiteral("0")));
    return price.paisePart().isZero() ? QString::number(price.paise() / 100) : price.toFixed2();
}

// Requests the bank details only when none are held, and reads the first record alone. It touches
// no member of this class after the wait, so the check that the form still exists is left to
// fetchEffectiveQrUrl.
QCoro::Task<std::optional<QString>> PurchaseAmcController::getEffectiveQrUrl() {
    const auto customers = platform::state::Registry::instance().put<GenericCustomerController>(
        [] { return std::make_shared<GenericCustomerController>(); });
    if (customers->bankDetailForms.get().isEmpty()) {
        auto loading = customers->fetchGetBankDetails();
        co_await std::move(loading);
    }
    // These references are taken after the wait, and nothing suspends while they are in use, so a
    // reload cannot change the lists under them.
    const auto& records = customers->bankDetailForms.get();
    if (records.isEmpty() || !records.first())
        co_return std::nullopt;
    const auto& rows = records.first()->upiDetails.get();
    if (rows.isEmpty())
        co_return std::nullopt;
    // The first row marked primary wins, otherwise the first row. If the chosen row's address is
    // blank the result is empty; the other rows are not tried.
    std::shared_ptr<UpiDetailState> chosen = rows.first();
    for (const auto& row : rows) {
        if (row && row->isPrimary.get()) {
            chosen = row;
            break;
        }
    }
    const QString id = chosen ? chosen->upiController.text().trimmed() : QString();
    if (id.isEmpty())
        co_return std::nullopt;
    // The link names the payee and the currency but no amount.
    co_return QStringLiteral("upi://pay?pa=") + id + QStringLiteral("&cu=INR");
}

QCoro::Task<> PurchaseAmcController::fetchEffectiveQrUrl() {
    QPointer<PurchaseAmcController> self(this);
    auto reading = getEffectiveQrUrl();
    const std::optional<QString> url = co_await std::move(reading);
    if (!self)
        co_return;
    if (url)
        qrUrl.set(*url);
    // Set only when the lookup has finished. If it throws, this stays false and clearForm goes on
    // offering UPI first.
    qrChecked_ = true;
    // Without a UPI address the form does not offer the QR first.
    if (qrUrl.get().isEmpty() && paymentMethod.get() == kUpi)
        paymentMethod.set(kCash);
}

void PurchaseAmcController::choosePlan(std::optional<AmcListPlans> plan) {
    selectedPlan.set(plan);
    packageHasError.set(false);
    packageIsValid.set(plan.has_value());
    if (!plan)
        return;
    // What the field shows and the sale sends: the selling price in whole rupees.
    const std::optional<Money> price =
        Money::fromText(plan->effectivePrice.value_or(QStringLiteral("0")));
    // The selectedPlan listener writes this field too, through finalAmountText, which would show
    // 999.50 with its paise; this line puts in whole rupees. A price that cannot be read leaves
    // the field empty, and submitPurchase then refuses the form.
    amountController.setText(price ? price->toWholeRupeeText() : QString());
}

// Both marks are updated before the first return, so a form lacking customer and plan shows both
// at once although only "Customer" is returned. The amount is not checked here but in
// submitPurchase.
std::optional<QString> PurchaseAmcController::validateAllFields() {
    const bool hasPlan = selectedPlan.get().has_value();
    packageHasError.set(!hasPlan);
    packageIsValid.set(hasPlan);
    const bool hasCustomer = customerSelectionController->selectedCustomer.get().has_value();
    customerSelectionController->validationActive.set(!hasCustomer);
    if (!hasCustomer)
        return QStringLiteral("Customer");
    if (!hasPlan)
        return QStringLiteral("Package");
    return std::nullopt;
}

QCoro::Task<bool> PurchaseAmcController::submitPurchase() {
    QPointer<PurchaseAmcController> self(this);
    isSubmitting.set(true);
    bool sold = false;
    try {
        const std::optional<qint64> planId =
            selectedPlan.get() ? selectedPlan.get()->id : std::nullopt;
        const std::optional<qint64> customerId =
            customerSelectionController->selectedCustomer.get()
                ? customerSelectionController->selectedCustomer.get()->id
                : std::nullopt;
        // The amount as a number, its fraction dropped.
        const std::optional<Money> amount = Money::fromText(amountController.text().trimmed());
        // A plan or customer can be selected and still carry no id, so the ids are tested here and
        // not just the selections.
        if (!planId || !customerId || !amount) {
            showError(QStringLiteral("Invalid form data"));
        } else {
            const auto sales = AmcRevenueReportController::findOrPut();
            // Integer division drops the paise: "999.50" is 99950 paise and is sent as 999.
            auto selling = sales->purchasePackage(*customerId, amount->paise() / 100,
                                                  paymentMethod.get(), *planId);
            sold = co_await std::move(selling);
            // If the form was closed during the sale, the result is still returned but no field is
            // touched.
            if (!self)
                co_return sold;
            if (sold)
                clearForm();
        }
    } catch (...) {
        if (!self)
            co_return false;
        const QString error = ControllerRequest::errorText(std::current_exception());
        AppLogger::e(QStringLiteral("Error submitting purchase: ") + error);
        showError(QStringLiteral("Error: ") + error);
        sold = false;
    }
    isSubmitting.set(false);
    co_return sold;
}

void PurchaseAmcController::clearForm() {
    amountController.clear();
    selectedPlan.set(std::nullopt);
    customerSelectionController->resetFormState();
    // Cash is the default only once the lookup has ended without an address; while it still runs,
    // or when an address was found, the form goes back to UPI.
    paymentMethod.set(qrChecked_ && qrUrl.get().isEmpty() ? kCash : kUpi);
    packageHasError.set(false);
    packageIsValid.set(false);
}

} // namespace corvane
