// The inputs of the due payment card (DuePaymentCard) with the record already bound in:
// makeDuePaymentCard builds them from a DuePaymentCardConfig. `card` holds what goes to the
// generic record card; the rest is the billing block and the payment form, whose open state,
// fields and choices belong to the list (they must outlive the card).
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_inputs.h"
#include "corvane/widget/cards/payment/due_payment_form_args.h"

#include "platform/state/subscription.h"

#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

struct DuePaymentCardInputs final {
    // (id, amount, method, date text, discount or none), awaited.
    using SubmitPayment =
        std::function<QCoro::Task<>(QString, QString, QString, QString, std::optional<QString>)>;

    // The generic card's inputs: "Due Amount" with the due amount, no status banner.
    AllCustomCardInputs card{};
    AllCustomCardInputs::Text getBillingDate{};
    AllCustomCardInputs::Text getDueDays{};
    // Whether the form of record `id` is open now.
    std::function<bool(QString)> isPaymentFormOpen{};
    std::function<void(QString)> onTogglePaymentForm{};
    // Calls the given function whenever the list's open forms change (the card then shows or
    // hides its form and redraws its toggle); the card keeps the subscription.
    std::function<platform::state::Subscription(std::function<void()>)> watchPaymentForms{};
    // The list's form, made for this card; none shows no form.
    std::function<QWidget*(const DuePaymentFormArgs&)> buildPaymentForm{};
    SubmitPayment onSubmitPayment{};
    TextEditingController* amountController = nullptr;
    TextEditingController* discountController = nullptr;
    platform::state::Rx<QString>* selectedPaymentMethod = nullptr;
    platform::state::Rx<std::optional<QDateTime>>* selectedPaymentDate = nullptr;
    platform::state::Rx<QString>* paymentDateText = nullptr;
    platform::state::Rx<bool>* isSubmitting = nullptr;
};

} // namespace corvane
