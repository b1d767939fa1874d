// What the due payments screen does with payments: records a received payment (with an optional
// discount) from the open form of a card, and edits or deletes a payment already recorded on a
// job sheet. Every write goes through the shared CustomAddUpdateController; the due list is then
// reloaded through the due payment controller.
//
// Recording: one payment per press (nothing while one is being recorded); a refused payment or
// a failed request keeps the form open with what was typed and shows the reason. Editing starts
// the dialog at the payment's recorded date, so saving another change keeps that date.
//
// The actions are small values holding shared owners, so a flow that runs on after the screen
// has closed still finds what it writes to.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/payment/payment_edit_result.h"
#include "corvane/widget/screen/due_payment/generic/receive_payment_form.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class GenericCustomerController;
class GenericDuePaymentController;

class DuePaymentActions final {
public:
    DuePaymentActions(std::shared_ptr<GenericDuePaymentController> controller,
                      std::shared_ptr<GenericCustomerController> customers);

    // Records a payment on `jobsheetId`: the amount (left out when empty or "0"), the account
    // by its display name, the date text of the form ("05-03-2025 02:07 PM", empty for none)
    // and the discount or none.
    [[nodiscard]] QCoro::Task<> addPayment(QString jobsheetId, QString amount, QString accountName,
                                           QString dateText, std::optional<QString> discount) const;
    // Opens the edit dialog of a recorded payment and saves through it.
    [[nodiscard]] QCoro::Task<> editPayment(QWidget* context, QString jobsheetId,
                                            RecordedPayment payment) const;
    // Asks for a confirmation, then deletes the recorded payment.
    [[nodiscard]] QCoro::Task<> deletePayment(QString jobsheetId, RecordedPayment payment) const;

    // ---- Rules ----

    // The date text of the form read back: none for fewer than two blank-separated parts or
    // another shape; "AM" when the period is missing; 12 AM is hour 0, PM adds 12 except to 12.
    // `now` when a piece is not a whole number.
    [[nodiscard]] static std::optional<QDateTime> parsePaymentDate(const QString& text,
                                                                   const QDateTime& now);
    // "Cash" for an account in a group whose name contains "cash", "Bank" for "bank", else the
    // name (also when no account has that display name).
    [[nodiscard]] static QString _getMappedMethod(const QList<CustomerListData>& accounts,
                                                  const QString& accountName);
    // The id of the first account with that display name.
    [[nodiscard]] static std::optional<QString> accountIdOf(const QList<CustomerListData>& accounts,
                                                            const QString& accountName);
    // The id of the first account whose user name, lower-cased, is "discount".
    [[nodiscard]] static std::optional<QString>
    discountAccountIdOf(const QList<CustomerListData>& accounts);
    // The edit dialog's title and the "payment_type" of a kind.
    [[nodiscard]] static QString editTitle(DuePaymentKind kind);
    [[nodiscard]] static QString paymentType(DuePaymentKind kind);

    [[nodiscard]] const std::shared_ptr<GenericDuePaymentController>& controller() const {
        return controller_;
    }

private:
    [[nodiscard]] QList<CustomerListData> accounts() const;

    static QCoro::Task<> runAdd(DuePaymentActions self, QString jobsheetId, QString amount,
                                QString accountName, QString dateText,
                                std::optional<QString> discount);
    static QCoro::Task<> runEdit(DuePaymentActions self, QPointer<QWidget> context,
                                 QString jobsheetId, RecordedPayment payment);
    static QCoro::Task<bool> saveEdit(DuePaymentActions self, QString jobsheetId,
                                      RecordedPayment payment, PaymentEditResult result);
    static QCoro::Task<> runDelete(DuePaymentActions self, QString jobsheetId,
                                   RecordedPayment payment);

    std::shared_ptr<GenericDuePaymentController> controller_;
    std::shared_ptr<GenericCustomerController> customers_;
};

} // namespace corvane
