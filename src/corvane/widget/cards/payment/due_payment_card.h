// One job sheet of the due payments list: the generic record card (AllCustomCard) with the due
// amount in the header ("Due Amount"), the billing date and due days in its body and a
// "Received Payment" toggle at the right of its footer; under it, while the list says this
// record's form is open, the list's payment form, folding open and shut over 300 ms.
//
// The card keeps the form's four validation flags (set from the inputs whenever the form is
// drawn, all false while it is closed), checks the form on submit and hands the payment to the
// list's `onSubmitPayment`. A submit does nothing while the list is recording a payment or the
// card's own previous submit is still running, so a double click or Enter pays once.
#pragma once

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/payment/due_payment_card_inputs.h"
#include "corvane/widget/owned_part.h"

#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QDateTime>
#include <QPointer>
#include <QPushButton>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QPropertyAnimation;
class QVBoxLayout;

namespace corvane {

class AllCustomCard;
class RecordCardState;
class ShakeWidget;

class DuePaymentCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFormAnimationMs = 300;
    static constexpr int kBillingGap = 4;
    static constexpr QRgb kOpenColor = Shades::green600;     // green
    static constexpr QRgb kClosedColor = Shades::slate500;   // slate
    static constexpr QRgb kDueDaysColor = Shades::orange700; // dark orange

    explicit DuePaymentCard(DuePaymentCardInputs inputs,
                            std::shared_ptr<RecordCardState> state = {}, QWidget* parent = nullptr);
    ~DuePaymentCard() override;

    // ---- The rules ----

    // "d/M/yyyy H:m", no leading zeros, 24-hour clock (the form's display of a picked date).
    [[nodiscard]] static QString displayDateText(const QDateTime& date);
    // "dd-MM-yyyy hh:mm AM/PM" on the 12-hour clock (12 for hours 0 and 12); empty for none.
    [[nodiscard]] static QString submitDateText(const std::optional<QDateTime>& date);

    // What a submit finds wrong with the trimmed inputs, and the first reason, shown to the
    // user: a missing account ("Please select a payment method") before the amount ("Please
    // enter payment amount"; "Amount cannot be greater than the pending payment" when amount
    // and discount together pass the pending payment; "Amount is too large" for a text beyond
    // any amount while the pending payment is unknown). The texts are judged as typed: a
    // text that no amount can hold is refused, never cut down to one.
    struct PaymentCheck {
        bool methodMissing = false;
        bool amountFault = false;
        QString reason{};
        [[nodiscard]] bool ok() const { return reason.isEmpty(); }
    };
    [[nodiscard]] static PaymentCheck checkPayment(const QString& amount, const QString& discount,
                                                   const QString& method,
                                                   const std::optional<QString>& pending);

    // ---- Actions (the form calls them through its arguments) ----

    // The toggle: clears the keyboard focus, then asks the list to open or close this form.
    void togglePaymentForm();
    void selectPaymentMethod(const QString& method);
    void selectPaymentDate(const QDateTime& date);
    // Checks the inputs and hands the payment on; nothing while a submit runs.
    void submit();

    // ---- What the card shows now (tests) ----

    [[nodiscard]] AllCustomCard* card() const { return card_; }
    [[nodiscard]] QString id() const;
    [[nodiscard]] bool isFormShown() const { return !formContent_.isNull(); }
    [[nodiscard]] QWidget* formContent() const { return formContent_; }
    [[nodiscard]] QWidget* formArea() const { return formArea_; }
    [[nodiscard]] QPushButton* toggleButton() const { return toggle_; }
    [[nodiscard]] QPropertyAnimation* formAnimation() const { return animation_; }
    [[nodiscard]] bool isSubmitBusy() const { return submitting_.get(); }
    platform::state::Rx<bool> amountError{false};
    platform::state::Rx<bool> amountValid{false};
    platform::state::Rx<bool> methodError{false};
    platform::state::Rx<bool> methodValid{false};

private:
    [[nodiscard]] AllCustomCardInputs cardInputs();
    [[nodiscard]] QWidget* buildToggle();
    [[nodiscard]] QWidget* buildBillingBlock() const;
    [[nodiscard]] bool formOpen() const;
    void refreshForm();
    void updateToggle();
    void updateSubmitting();
    void animateForm(int target);
    static QCoro::Task<> runSubmit(QPointer<DuePaymentCard> self);

    DuePaymentCardInputs inputs_;
    QWidget* formArea_ = nullptr;
    QVBoxLayout* formLayout_ = nullptr;
    QPointer<QWidget> formContent_;
    QPointer<QPushButton> toggle_;
    QPropertyAnimation* animation_ = nullptr;
    QPointer<ShakeWidget> shakeKey_;
    platform::state::Rx<bool> submitting_{false};
    bool ownSubmitRunning_ = false;
    // The watches stop, then the card goes, before what its builders read.
    OwnedPart<AllCustomCard> card_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
