// What the due payments list's form builder gets from a due payment card, in the order the
// form takes them: the record's id and open flag, the close and submit actions, the list's
// fields and choices with the card's actions that change them, the busy flag, the card's four
// validation flags and the slot for the form's shake wrapper.
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

class ShakeWidget;
class TextEditingController;

struct DuePaymentFormArgs final {
    QString id{};
    // Whether the form was open when the card built it.
    bool isOpen = false;
    // Closes the form (the list's toggle with the id).
    std::function<void()> onClose{};
    // The card's submit: checks the inputs and hands the payment on; does nothing while a
    // submit runs. Enter in the form's fields should call it too.
    std::function<void()> onSubmit{};
    TextEditingController* amountController = nullptr;
    TextEditingController* discountController = nullptr;
    QString selectedPaymentMethod{};
    std::function<void(QString)> onPaymentMethodSelected{};
    std::optional<QDateTime> selectedPaymentDate{};
    std::function<void(QDateTime)> onPaymentDateSelected{};
    QString paymentDateText{};
    // Up while the list records a payment or this card's submit runs: the form disables its
    // submit meanwhile. Lives as long as the card.
    platform::state::Rx<bool>* isSubmitting = nullptr;
    // The card's validation flags (live as long as the card).
    platform::state::Rx<bool>* amountError = nullptr;
    platform::state::Rx<bool>* amountValid = nullptr;
    platform::state::Rx<bool>* methodError = nullptr;
    platform::state::Rx<bool>* methodValid = nullptr;
    // The form puts the shake wrapper of its submit area here; the card shakes it when a
    // submit fails the check.
    QPointer<ShakeWidget>* shakeKey = nullptr;
};

} // namespace corvane
