// The configuration of a due payment card for a record type T (the due payments list's job
// sheet record): the record, getters over it, the card actions and the list's payment form
// with its state. makeDuePaymentCard binds the record in and builds the card.
//
//     DuePaymentCardConfig<JobCard> config;
//     config.item = job;
//     config.getId = [](const JobCard& j) { return j.idText(); };
//     config.getDueAmount = [](const JobCard& j) { return j.dueAmount; };
//     config.isPaymentFormOpen = [list](QString id) { return list->isFormVisible(id); };
//     DuePaymentCard* card = makeDuePaymentCard(config, parent);
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"
#include "corvane/widget/cards/payment/due_payment_card.h"
#include "corvane/widget/cards/payment/due_payment_card_inputs.h"

#include <memory>

namespace corvane {

// Every field is optional: an empty function or null pointer is carried over as it is, so a list
// sets only what its cards need. The aliases come from the generic card's configuration, which
// lets most getters and actions be handed to it without conversion.
template <typename T>
struct DuePaymentCardConfig final {
    using Generic = AllCustomCardConfig<T>;
    using Record = typename Generic::Record;
    using Text = typename Generic::Text;
    using Action = typename Generic::Action;

    // May be empty. The due payment parts that need a record, namely the billing date, the due
    // days and the form, are then left unset by bindDuePaymentCard.
    Record item{};
    std::function<QString(const T&)> getId{};
    Text getVehicleNumber{};
    Text getVehicleName{};
    Text getVehicleModel{};
    Text getCompanyBrand{};
    Text getOwnerName{};
    // Can return no value, unlike the generic card's status getter, so the binding wraps it
    // instead of copying it.
    Text getStatus{};
    Text getOwnerMobileNumber{};
    Text getBillingDate{};
    Text getDueDays{};
    Text getDueAmount{};
    // Given the record and what the card hands the form.
    std::function<QWidget*(const T&, const DuePaymentFormArgs&)> buildPaymentForm{};
    Action onTap{};
    Action onCall{};
    Action onWhatsApp{};
    Action onPdfView{};
    Action onPdfShare{};
    Action onHistory{};
    Action onActivity{};
    DuePaymentCardInputs::SubmitPayment onSubmitPayment{};
    // The Rx and controller pointers here and below are copied as bare pointers. The card shares
    // these objects with the list and takes no ownership through this struct.
    platform::state::Rx<bool>* hideVehicleInfo = nullptr;
    platform::state::Rx<bool>* hideMeterInfo = nullptr;
    std::function<bool(QString)> isPaymentFormOpen{};
    std::function<void(QString)> onTogglePaymentForm{};
    std::function<platform::state::Subscription(std::function<void()>)> watchPaymentForms{};
    TextEditingController* amountController = nullptr;
    TextEditingController* discountController = nullptr;
    platform::state::Rx<QString>* selectedPaymentMethod = nullptr;
    platform::state::Rx<std::optional<QDateTime>>* selectedPaymentDate = nullptr;
    platform::state::Rx<QString>* paymentDateText = nullptr;
    platform::state::Rx<bool>* isSubmitting = nullptr;
};

// Works in two steps: fills a generic configuration and has bindAllCustomCard turn it into
// `inputs.card`, then adds the billing and form parts. The lambdas made here capture copies of
// their getter and record, never `config` itself, so they stay usable after the configuration is
// gone.
template <typename T>
[[nodiscard]] DuePaymentCardInputs bindDuePaymentCard(const DuePaymentCardConfig<T>& config) {
    typename DuePaymentCardConfig<T>::Generic generic;
    generic.item = config.item;
    generic.getId = config.getId;
    // The wrapper is made only for a set getter. Made unconditionally, it would look like a set
    // getter to the generic card and throw std::bad_function_call when called. A record without a
    // status yields an empty string.
    if (config.getStatus) {
        generic.getStatus = [get = config.getStatus](const T& record) {
            return get(record).value_or(QString());
        };
    }
    generic.getVehicleNumber = config.getVehicleNumber;
    generic.getVehicleName = config.getVehicleName;
    generic.getVehicleModel = config.getVehicleModel;
    generic.getCompanyBrand = config.getCompanyBrand;
    generic.getOwnerName = config.getOwnerName;
    generic.getOwnerMobileNumber = config.getOwnerMobileNumber;
    // The due amount travels in the generic card's bill amount slot, which is why the label is
    // replaced on the next line.
    generic.getBillAmount = config.getDueAmount;
    generic.billAmountLabel = QStringLiteral("Due Amount");
    generic.hideStatusBanner = true;
    generic.onTap = config.onTap;
    generic.onCall = config.onCall;
    generic.onWhatsApp = config.onWhatsApp;
    generic.onPdfView = config.onPdfView;
    generic.onPdfShare = config.onPdfShare;
    generic.onHistory = config.onHistory;
    generic.onActivity = config.onActivity;
    generic.hideVehicleInfo = config.hideVehicleInfo;
    generic.hideMeterInfo = config.hideMeterInfo;

    DuePaymentCardInputs inputs;
    inputs.card = bindAllCustomCard(generic);
    // One copy of the record, captured by value in each lambda below.
    const auto record = config.item;
    // Both tests are needed: the lambda dereferences the record and calls the getter without
    // checking again. If either is missing, the input stays an empty function, which the reader of
    // the inputs can test for.
    if (config.getBillingDate && record)
        inputs.getBillingDate = [get = config.getBillingDate, record] { return get(*record); };
    if (config.getDueDays && record)
        inputs.getDueDays = [get = config.getDueDays, record] { return get(*record); };
    if (config.buildPaymentForm && record)
        inputs.buildPaymentForm = [build = config.buildPaymentForm,
                                   record](const DuePaymentFormArgs& args) {
            return build(*record, args);
        };
    // These callbacks take a record id or plain payment values rather than the record, so nothing
    // has to be bound into them.
    inputs.isPaymentFormOpen = config.isPaymentFormOpen;
    inputs.onTogglePaymentForm = config.onTogglePaymentForm;
    inputs.watchPaymentForms = config.watchPaymentForms;
    inputs.onSubmitPayment = config.onSubmitPayment;
    inputs.amountController = config.amountController;
    inputs.discountController = config.discountController;
    inputs.selectedPaymentMethod = config.selectedPaymentMethod;
    inputs.selectedPaymentDate = config.selectedPaymentDate;
    inputs.paymentDateText = config.paymentDateText;
    inputs.isSubmitting = config.isSubmitting;
    return inputs;
}

// The configuration is read only during this call, so a temporary will do. `state` may be left
// empty and is moved into the card. With a parent, Qt's ownership applies; without one, the caller
// has to delete the card.
template <typename T>
[[nodiscard]] DuePaymentCard* makeDuePaymentCard(const DuePaymentCardConfig<T>& config,
                                                 QWidget* parent = nullptr,
                                                 std::shared_ptr<RecordCardState> state = {}) {
    return new DuePaymentCard(bindDuePaymentCard(config), std::move(state), parent);
}

} // namespace corvane
