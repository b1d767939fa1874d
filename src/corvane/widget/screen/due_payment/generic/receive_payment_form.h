// The form under a due payment card while its "Received Payment" toggle is on: a summary of what
// the job sheet was billed and what has been paid ("Bill Total", each recorded advance, received
// payment and discount with its edit and delete icons, "Pending Payment"), then the entry of a
// new payment: the cash or bank account, "Amount (₹) *", an optional "Discount (₹)", the
// "Remaining After Payment" and the date and time, and the "Receipt Payment" button.
//
// The form holds no state of its own: the fields and choices are the due payment controller's
// (handed in by the card through DuePaymentFormArgs), the validation flags and the shake slot
// the card's. The card builds the form again whenever a choice changes, so the texts typed live
// in the shared text controllers. Every amount is computed in paise (Money), never in doubles.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/widget/cards/payment/due_payment_form_args.h"
#include "corvane/widget/leading_amount_input_formatter.h"
#include "platform/number/money.h"
#include "platform/state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;

namespace corvane {

class BorderTextField;
class CashBankAccountDropdown;
class CustomDateTimePicker;
class GenericCustomerController;
class NormalButton;

// The kinds of payment recorded on a job sheet.
enum class DuePaymentKind { Advance, Received, Discount };

// One payment recorded on a job sheet, as the summary lists it.
struct RecordedPayment {
    DuePaymentKind kind = DuePaymentKind::Advance;
    // 1-based, per kind.
    int number = 1;
    // The entry's `id` as text, empty when absent.
    QString id{};
    QString paymentBy{};
    std::optional<double> amount{};
    // The recorded "payment_date", empty when absent.
    QString paymentDate{};
};

struct ReceivePaymentFormParams {
    using Item = GarageShopCustomerEmployeeReminderJobCardListData;

    Item item{};
    DuePaymentFormArgs args{};
    // Holds the combined cash-and-bank account list the picker shows.
    std::shared_ptr<GenericCustomerController> customers{};
    // The edit and delete icons of a recorded payment.
    std::function<void(RecordedPayment)> onEditPayment{};
    std::function<void(RecordedPayment)> onDeletePayment{};
};

class ReceivePaymentForm final : public QWidget {
    Q_OBJECT
public:
    using Item = ReceivePaymentFormParams::Item;

    explicit ReceivePaymentForm(ReceivePaymentFormParams params, QWidget* parent = nullptr);
    ~ReceivePaymentForm() override;

    // ---- The amount rules ----

    // The trimmed text in paise (a half paisa rounds away from zero); 0 when empty or no number.
    [[nodiscard]] static platform::number::Money _parseAmount(const QString& text);
    // A whole amount without decimals ("1500", "-200"), else two decimals with one trailing
    // "0" dropped ("12.5", "12.05"); no sign, no grouping.
    [[nodiscard]] static QString _formatCurrency(platform::number::Money value);
    // A recorded amount (a number of the answer, or none) in paise.
    [[nodiscard]] static platform::number::Money amountOf(const std::optional<double>& value);

    // ---- What the summary shows ----

    // The advances, the received payments and the discounts, in that order.
    [[nodiscard]] static QList<RecordedPayment> recordedPayments(const Item& item);
    // "Advance 1 (Cash)", "Received 2", "Discount 1 (Discount)".
    [[nodiscard]] static QString rowLabel(const RecordedPayment& payment);
    // None when the answer's due amount does not read as money (shown as "--"); an absent
    // one is 0.
    [[nodiscard]] static std::optional<platform::number::Money> dueAmountOf(const Item& item);
    // Every recorded payment plus the due amount; none with an unreadable due amount.
    [[nodiscard]] static std::optional<platform::number::Money> billTotalOf(const Item& item);
    // The due amount less the amount and the discount typed (unreadable typed text counts as
    // 0); none with an unreadable due amount.
    [[nodiscard]] static std::optional<platform::number::Money>
    remainingAfter(const Item& item, const QString& amount, const QString& discount);
    // _formatCurrency of a known amount, "--" for an unknown one.
    [[nodiscard]] static QString amountText(const std::optional<platform::number::Money>& value);

    // ---- For tests and the gallery ----
    [[nodiscard]] QLabel* billTotalLabel() const { return billTotal_; }
    [[nodiscard]] QLabel* pendingLabel() const { return pending_; }
    [[nodiscard]] QLabel* remainingLabel() const { return remaining_; }
    // The label and amount of each recorded payment, in summary order.
    [[nodiscard]] const QList<QLabel*>& rowLabels() const { return rowLabels_; }
    [[nodiscard]] const QList<QLabel*>& rowAmounts() const { return rowAmounts_; }
    [[nodiscard]] const QList<QAbstractButton*>& editButtons() const { return editButtons_; }
    [[nodiscard]] const QList<QAbstractButton*>& deleteButtons() const { return deleteButtons_; }
    [[nodiscard]] CashBankAccountDropdown* accountField() const { return account_; }
    [[nodiscard]] BorderTextField* amountField() const { return amount_; }
    [[nodiscard]] BorderTextField* discountField() const { return discount_; }
    [[nodiscard]] CustomDateTimePicker* dateField() const { return date_; }
    [[nodiscard]] NormalButton* submitButton() const { return submit_; }

private:
    [[nodiscard]] QWidget* buildSummary();
    [[nodiscard]] QWidget* buildSummaryRow(const RecordedPayment& payment);
    [[nodiscard]] QWidget* buildDetails();
    [[nodiscard]] QWidget* buildSubmit();
    void updateRemaining();
    void updateAmountLook();

    ReceivePaymentFormParams params_;
    QLabel* billTotal_ = nullptr;
    QLabel* pending_ = nullptr;
    QLabel* remaining_ = nullptr;
    QList<QLabel*> rowLabels_;
    QList<QLabel*> rowAmounts_;
    QList<QAbstractButton*> editButtons_;
    QList<QAbstractButton*> deleteButtons_;
    CashBankAccountDropdown* account_ = nullptr;
    BorderTextField* amount_ = nullptr;
    BorderTextField* discount_ = nullptr;
    CustomDateTimePicker* date_ = nullptr;
    NormalButton* submit_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
