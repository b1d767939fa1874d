// The small dialog that corrects one payment already recorded on a job sheet (an advance, a
// received payment or a discount): the amount, the cash or bank account it went through and
// the payment date and time. It checks them and hands them to the caller's save action, and
// closes with the edited values once that save succeeds. It sends nothing itself.
//
// The payment keeps its recorded date: the dialog starts at `initialPaymentDate` and, when that
// is missing or unreadable, with an empty date that must be picked before "Update" saves.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/payment/payment_edit_result.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QLabel;

namespace corvane {

class BorderTextField;
class CashBankAccountDropdown;
class CustomDateTimePicker;
class GenericCustomerController;
class NormalButton;
class ShakeWidget;
class TextEditingController;

class PaymentEditDialog final : public QWidget {
    Q_OBJECT
public:
    // Performs the update; true means saved. Its own failures it shows itself.
    using OnSave = std::function<QCoro::Task<bool>(PaymentEditResult)>;

    static constexpr int amountMaxIntegerDigits = 10;
    static constexpr int dialogWidth = 460;

    struct Params {
        QString title;
        QString initialAmount;
        // The display name of the payment's account; may be empty.
        QString initialAccountName;
        // The recorded "payment_date"; may be empty.
        QString initialPaymentDate;
        QList<CustomerListData> accounts;
        OnSave onSave;
    };

    explicit PaymentEditDialog(Params params, QWidget* parent = nullptr);
    ~PaymentEditDialog() override;

    // The title lower-cased contains "discount": the account may stay empty.
    [[nodiscard]] bool isDiscountMode() const { return discountMode_; }
    [[nodiscard]] bool isUpdating() const { return isUpdating_; }
    [[nodiscard]] std::optional<QString> selectedAccountName() const { return selectedAccount_; }
    [[nodiscard]] std::optional<QDateTime> selectedDateTime() const { return selectedDateTime_; }
    // The values as they would be saved now.
    [[nodiscard]] PaymentEditResult currentResult() const;
    // The result the dialog closed with after a successful save.
    [[nodiscard]] const std::optional<PaymentEditResult>& savedResult() const { return saved_; }

    // "Update": checks, then saves through the caller.
    QCoro::Task<> update();

    // For tests and the gallery.
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QAbstractButton* closeButton() const { return close_; }
    [[nodiscard]] CashBankAccountDropdown* accountField() const { return account_; }
    [[nodiscard]] BorderTextField* amountField() const { return amount_; }
    [[nodiscard]] CustomDateTimePicker* dateField() const { return date_; }
    [[nodiscard]] QAbstractButton* cancelButton() const { return cancel_; }
    [[nodiscard]] NormalButton* updateButton() const { return update_; }
    [[nodiscard]] ShakeWidget* updateShake() const { return shake_; }
    [[nodiscard]] GenericCustomerController* customerController() const {
        return controller_.get();
    }

signals:
    // A save succeeded; the dialog closes next.
    void saved(const corvane::PaymentEditResult& result);

private:
    void refresh();
    [[nodiscard]] bool amountInError() const;

    Params params_;
    bool discountMode_ = false;
    std::shared_ptr<GenericCustomerController> controller_;
    std::unique_ptr<TextEditingController> amountController_;
    std::optional<QString> selectedAccount_;
    std::optional<QDateTime> selectedDateTime_;
    bool isUpdating_ = false;
    std::optional<PaymentEditResult> saved_;

    QLabel* title_ = nullptr;
    QAbstractButton* close_ = nullptr;
    CashBankAccountDropdown* account_ = nullptr;
    BorderTextField* amount_ = nullptr;
    CustomDateTimePicker* date_ = nullptr;
    QAbstractButton* cancel_ = nullptr;
    NormalButton* update_ = nullptr;
    ShakeWidget* shake_ = nullptr;
};

// Opens the dialog over `parent`'s window through AppDialogHelper (one dialog at a time: with
// another open it gives nothing at once). Gives the edited values when a save succeeded,
// nothing when the dialog was closed otherwise (outside click, close icon, "Cancel").
QCoro::Task<std::optional<PaymentEditResult>>
showPaymentEditDialog(QWidget* parent, QList<CustomerListData> accounts, QString amountText,
                      QString accountName, PaymentEditDialog::OnSave onSave, QString title,
                      QString initialPaymentDate = {});

} // namespace corvane
