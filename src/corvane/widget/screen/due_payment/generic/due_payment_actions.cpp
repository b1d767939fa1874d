/*
 * Records, edits and deletes the payments of a job sheet and reloads the due list after a write
 * that went through. The public calls only hand a copy of the object to a static coroutine, which
 * does the work. Adding a payment and editing one that is not a discount raise the controller's
 * isSubmitting, while a delete keeps a busy flag for its own dialog. The static rules turn the
 * form's date text and account names into the values that are sent. Results of an add are shown as
 * toasts; an edit reports back to its dialog as true or false.
 */
#include "corvane/widget/screen/due_payment/generic/due_payment_actions.h"

#include "corvane/core/account_session_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/jobsheet_payment_add.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/payment/payment_edit_dialog.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/due_payment/controllers/generic_due_payment_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"
#include "platform/json/rules.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QStringList>

#include <exception>

namespace corvane {

namespace {

using platform::state::Registry;

const QString kAddFailed = QStringLiteral("Failed to add payment");
const QString kAdded = QStringLiteral("Payment added successfully");
const QString kReceivedType = QStringLiteral("Received Payment");
const QString kDiscountType = QStringLiteral("Discount");
// A payment whose answer never came: the check found nothing, or could not be made.
const QString kNotRecorded = QStringLiteral("The payment was not recorded. You can add it again.");
const QString kUnconfirmedPayment =
    QStringLiteral("We could not confirm that the payment was recorded. Check the job card's "
                   "payments before adding it again.");

// Reuses the registered controller when there is one and registers a new one otherwise, so callers
// need not care who came first.
std::shared_ptr<CustomAddUpdateController> writer() {
    auto& registry = Registry::instance();
    if (registry.isRegistered<CustomAddUpdateController>())
        return registry.find<CustomAddUpdateController>();
    return registry.put<CustomAddUpdateController>(
        [] { return std::make_shared<CustomAddUpdateController>(); }, QString(), true);
}

// A text of the answer ("message", "msg"): the text itself, a number as its digits; empty when
// absent, null or blank.
QString answerText(const boost::json::object& answer, const char* key) {
    const auto* value = platform::json::find(answer, key);
    if (!value || value->is_null())
        return {};
    const QString text = value->is_string()
                             ? platform::json::toQString(value->get_string())
                             : platform::json::rules::anyAsText(*value).value_or(QString());
    // Trimming only decides whether the text is blank; a text with content is returned with its
    // outer spaces.
    return text.trimmed().isEmpty() ? QString() : text;
}

void dropKeyboardFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// Reads base 10, so "05" is 5. `*out` is overwritten with 0 on failure too, so the result must be
// tested before the number is used.
bool readInt(const QString& text, int* out) {
    bool ok = false;
    *out = text.toInt(&ok);
    return ok;
}

} // namespace

DuePaymentActions::DuePaymentActions(std::shared_ptr<GenericDuePaymentController> controller,
                                     std::shared_ptr<GenericCustomerController> customers)
    : controller_(std::move(controller))
    , customers_(std::move(customers)) {}

// Without a customer controller the list is empty: no account id is found, and the account's name
// is then sent as the method.
QList<CustomerListData> DuePaymentActions::accounts() const {
    return customers_ ? customers_->cashBankList.get() : QList<CustomerListData>{};
}

// ---- Rules ----

std::optional<QDateTime> DuePaymentActions::parsePaymentDate(const QString& text,
                                                             const QDateTime& now) {
    // Two kinds of failure are kept apart. Text of the wrong shape, such as "05-03-2025" without a
    // time, gives no date; text of the right shape with an unreadable number, such as "05-xx-2025
    // 02:07 PM", gives `now`.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return std::nullopt;
    const QStringList date = parts.at(0).split(QLatin1Char('-'));
    const QStringList time = parts.at(1).split(QLatin1Char(':'));
    // Without a third part the time is taken as AM, which changes only hour 12: "14:30" stays
    // 14:30, while "12:10" becomes 00:10.
    const QString period = parts.size() > 2 ? parts.at(2) : QStringLiteral("AM");
    if (date.size() != 3 || time.size() != 2)
        return std::nullopt;
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    if (!readInt(date.at(0), &day) || !readInt(date.at(1), &month) || !readInt(date.at(2), &year) ||
        !readInt(time.at(0), &hour) || !readInt(time.at(1), &minute))
        return now;
    const QString upper = period.toUpper();
    // From the 12-hour to the 24-hour clock: 02:07 PM becomes hour 14, 12:07 PM stays at 12 and
    // 12:07 AM becomes hour 0.
    if (upper == QLatin1String("PM") && hour != 12)
        hour += 12;
    if (upper == QLatin1String("AM") && hour == 12)
        hour = 0;
    // "31-02-2025 10:00 AM" passes the number checks but names no real day, so it ends as `now`.
    const QDateTime read(QDate(year, month, day), QTime(hour, minute));
    // A date or time that does not exist cannot be sent back as one.
    if (!read.isValid())
        return now;
    return read;
}

// The first account with this display name decides, by its group in any letter case:
// "Cash-in-Hand" gives "Cash", "Bank Accounts" gives "Bank". Cash is tested first and wins if a
// group holds both words. Another group, or no matching account, gives the name back unchanged.
QString DuePaymentActions::_getMappedMethod(const QList<CustomerListData>& accounts,
                                            const QString& accountName) {
    for (const CustomerListData& account : accounts) {
        if (account.displayName() != accountName)
            continue;
        const QString group = account.groupName.value_or(QString()).toLower();
        if (group.contains(QLatin1String("cash")))
            return QStringLiteral("Cash");
        if (group.contains(QLatin1String("bank")))
            return QStringLiteral("Bank");
        return accountName;
    }
    return accountName;
}

// The search ends at the first account with the name, even when that one has no id; a later
// account with the same name is not tried.
std::optional<QString> DuePaymentActions::accountIdOf(const QList<CustomerListData>& accounts,
                                                      const QString& accountName) {
    for (const CustomerListData& account : accounts) {
        if (account.displayName() == accountName)
            return account.id ? std::optional(QString::number(*account.id)) : std::nullopt;
    }
    return std::nullopt;
}

// Matched by username, not by display name, and in any letter case. None is returned when no such
// account is listed or the first one has no id.
std::optional<QString>
DuePaymentActions::discountAccountIdOf(const QList<CustomerListData>& accounts) {
    for (const CustomerListData& account : accounts) {
        if (account.username.value_or(QString()).toLower() == QLatin1String("discount"))
            return account.id ? std::optional(QString::number(*account.id)) : std::nullopt;
    }
    return std::nullopt;
}

QString DuePaymentActions::editTitle(DuePaymentKind kind) {
    switch (kind) {
    case DuePaymentKind::Advance:
        return QStringLiteral("Edit Advance Payment");
    case DuePaymentKind::Received:
        return QStringLiteral("Edit Received Payment");
    case DuePaymentKind::Discount:
        return QStringLiteral("Edit Discount");
    }
    // Reached only by a value outside the enumerators, since the switch handles the three kinds.
    return {};
}

// The type sent with an edit. An edited discount goes out as "Discount Payment", whereas the check
// after an add looks for kDiscountType, "Discount"; the two texts are not interchangeable.
QString DuePaymentActions::paymentType(DuePaymentKind kind) {
    switch (kind) {
    case DuePaymentKind::Advance:
        return QStringLiteral("Advance Payment");
    case DuePaymentKind::Received:
        return QStringLiteral("Received Payment");
    case DuePaymentKind::Discount:
        return QStringLiteral("Discount Payment");
    }
    return {};
}

// ---- Recording a payment ----

QCoro::Task<> DuePaymentActions::addPayment(QString jobsheetId, QString amount, QString accountName,
                                            QString dateText,
                                            std::optional<QString> discount) const {
    // A member coroutine would keep only a bare `this` across its awaits. The static one takes the
    // object by value, so its frame holds the controllers until the work is done.
    return runAdd(*this, std::move(jobsheetId), std::move(amount), std::move(accountName),
                  std::move(dateText), std::move(discount));
}

QCoro::Task<> DuePaymentActions::runAdd(DuePaymentActions self, QString jobsheetId, QString amount,
                                        QString accountName, QString dateText,
                                        std::optional<QString> discount) {
    // The reference stays valid through the awaits because `self` shares ownership of the
    // controller.
    GenericDuePaymentController& due = *self.controller_;
    // One payment per press: a second press while one is being recorded does nothing.
    if (due.isSubmitting.get())
        co_return;
    // Set before the first await, with nothing suspending between the test and this line, so a
    // second press finds it true.
    due.isSubmitting.set(true);
    // The text is parsed here and formatted again for the request, which evens it out: "5-3-2025
    // 2:7 PM" is sent as "05-03-2025 02:07 PM". No date, or one of the wrong shape, is sent as
    // empty text.
    const std::optional<QDateTime> date =
        dateText.isEmpty() ? std::nullopt
                           : parsePaymentDate(dateText, platform::async::Clock::instance().now());
    // One copy serves the lookups below, so the ids and the method come from the same state of the
    // list.
    const QList<CustomerListData> accounts = self.accounts();
    JobsheetPaymentOptions options;
    options.accountId = accountIdOf(accounts, accountName);
    options.discountAccountId = discountAccountIdOf(accounts);
    options.discountAmount = discount.value_or(QString());
    options.note = due.noteController.text().trimmed();
    // Created before the request, so that ended() refers to the account that was signed in when
    // the payment was sent.
    const AccountSessionGuard account;
    // The entry the check looks for: the received amount, else (a discount alone) the discount.
    const auto received = platform::number::Money::fromText(amount.trimmed());
    // Amount "500" with discount "50" looks for a received payment of "500"; amount "0" or
    // unreadable text with discount "50" looks for a discount of "50".
    const bool paid = received && !received->isZero();
    const QString checkType = paid ? kReceivedType : kDiscountType;
    const QString checkAmount = paid ? amount : discount.value_or(QString());
    try {
        // The payment goes out as kReceivedType even for a discount alone; checkType and
        // checkAmount only tell the check what to look for.
        auto adding = guardedJobsheetPaymentAdd(
            jobsheetId, amount,
            date ? GenericDuePaymentController::_formatPaymentDateForApi(*date) : QString(),
            _getMappedMethod(accounts, accountName), kReceivedType, std::move(options), checkType,
            checkAmount);
        const SaveGuard::Result saved = co_await std::move(adding);
        // Signed out meanwhile: what shows now is another account's (or the sign-in screen).
        if (account.ended() || saved.answer.ownerGone()) {
            AppLogger::i(QStringLiteral("Due payment answered after its account ended"));
            co_return;
        }
        const ApiResult& result = saved.answer;
        // True only for a real answer with a good HTTP status. Whether the server took the payment
        // is still to be read from the body.
        const bool answered =
            saved.outcome == SaveGuard::Outcome::Answered && !result.failed() && result.isHttpOk();
        // Two ways to success: the check found the entry, which needs no answer, or the answer's
        // body accepts the payment.
        if (saved.outcome == SaveGuard::Outcome::Confirmed ||
            (answered && CustomAddUpdateController::paymentAddAccepted(result.object()))) {
            // The reload comes before the form closes, so the card already shows the new figures.
            // The fetch handles its own errors, so a failed reload still leads to the success
            // message: the payment itself is recorded.
            auto reloading = due.fetchDuePaymentList(
                {.forceRefresh = true, .notifySuccessRefresh = true, .silent = true});
            co_await std::move(reloading);
            // An empty id is skipped, as it would add an entry that belongs to no card.
            if (!jobsheetId.isEmpty())
                due.formVisibility.insert(jobsheetId, false);
            due.resetPaymentForm();
            // A confirmed payment has no answer to quote, so the standard text is used.
            const QString message = answered ? answerText(result.object(), "message") : QString();
            ModernToast::showSuccess(message.isEmpty() ? kAdded : message);
        } else if (saved.outcome == SaveGuard::Outcome::NotStored) {
            ModernToast::showError(kNotRecorded);
        } else if (saved.outcome == SaveGuard::Outcome::Unconfirmed) {
            ModernToast::showError(kUnconfirmedPayment);
        } else {
            // Refused, another HTTP status or no answer: the form stays open as it was.
            QString message = answered ? answerText(result.object(), "message") : QString();
            // "msg" is only the second choice, read when "message" is absent or blank.
            if (message.isEmpty() && answered)
                message = answerText(result.object(), "msg");
            ModernToast::showError(message.isEmpty() ? kAddFailed : message);
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error adding due payment: ") +
                     QString::fromUtf8(error.what()));
        ModernToast::showError(kAddFailed);
    }
    due.isSubmitting.set(false);
}

// ---- Editing a recorded payment ----

QCoro::Task<> DuePaymentActions::editPayment(QWidget* context, QString jobsheetId,
                                             RecordedPayment payment) const {
    return runEdit(*this, QPointer<QWidget>(context), std::move(jobsheetId), std::move(payment));
}

QCoro::Task<> DuePaymentActions::runEdit(DuePaymentActions self, QPointer<QWidget> context,
                                         QString jobsheetId, RecordedPayment payment) {
    dropKeyboardFocus();
    // A payment without a recorded amount opens the dialog with empty text rather than a zero.
    const QString amountText =
        payment.amount ? ReceivePaymentForm::amountOf(payment.amount).toTextWithoutPointZero()
                       : QString();
    // The callback may run long after this line, so it holds copies. It is not a coroutine itself:
    // it returns the task of saveEdit, whose parameters live in that coroutine's own frame and no
    // longer depend on the captures.
    PaymentEditDialog::OnSave onSave = [self, jobsheetId,
                                        payment](PaymentEditResult result) -> QCoro::Task<bool> {
        return saveEdit(self, jobsheetId, payment, std::move(result));
    };
    // The dialog starts at the payment's recorded date: an edit keeps it unless changed.
    auto showing =
        showPaymentEditDialog(context.data(), self.accounts(), amountText, payment.paymentBy,
                              std::move(onSave), editTitle(payment.kind), payment.paymentDate);
    co_await std::move(showing);
}

QCoro::Task<bool> DuePaymentActions::saveEdit(DuePaymentActions self, QString jobsheetId,
                                              RecordedPayment payment, PaymentEditResult result) {
    GenericDuePaymentController& due = *self.controller_;
    const bool discount = payment.kind == DuePaymentKind::Discount;
    // Editing a discount leaves isSubmitting alone. The same local decides on setting and
    // clearing, so the flag is never cleared by an edit that did not set it.
    const bool busy = !discount;
    if (busy)
        due.isSubmitting.set(true);
    bool saved = false;
    try {
        JobsheetPaymentOptions options;
        options.accountId = result.accountId;
        // An edited discount of "50" is sent both as the amount and as the discount amount; for
        // the other kinds the discount stays empty.
        options.discountAmount = discount ? result.amount : QString();
        auto updating = writer()->updateJobsheetPayment(
            jobsheetId, result.amount, result.paymentDate, payment.id, result.paymentBy,
            paymentType(payment.kind), std::move(options));
        saved = co_await std::move(updating);
        if (saved) {
            // Only an edited advance payment asks for onSuccessRefresh; received payments and
            // discounts end in onRefresh.
            auto reloading = due.fetchDuePaymentList(
                {.forceRefresh = true,
                 .notifySuccessRefresh = payment.kind == DuePaymentKind::Advance,
                 .silent = true});
            co_await std::move(reloading);
        }
    } catch (const std::exception& error) {
        // Nothing is shown to the user here; the dialog gets false as the result of its save
        // callback.
        AppLogger::e(QStringLiteral("Error updating due payment: ") +
                     QString::fromUtf8(error.what()));
    }
    if (busy)
        due.isSubmitting.set(false);
    co_return saved;
}

// ---- Deleting a recorded payment ----

QCoro::Task<> DuePaymentActions::deletePayment(QString jobsheetId, RecordedPayment payment) const {
    return runDelete(*this, std::move(jobsheetId), std::move(payment));
}

QCoro::Task<> DuePaymentActions::runDelete(DuePaymentActions self, QString jobsheetId,
                                           RecordedPayment payment) {
    dropKeyboardFocus();
    const bool discount = payment.kind == DuePaymentKind::Discount;
    // Shared by the dialog's loading display, the confirm callback and the running delete,
    // whichever of them ends last.
    auto busy = std::make_shared<platform::state::Rx<bool>>(false);
    // The callback must be in the parameters before the dialog can be built from them, so it
    // captures this empty box, which is filled once the dialog exists. The QPointer inside turns
    // null if the dialog is destroyed.
    auto dialogHandle = std::make_shared<QPointer<QWidget>>();
    CustomLogoutDialog::Params params;
    params.title = discount ? QStringLiteral("Delete Discount") : QStringLiteral("Delete Payment");
    params.message = discount ? QStringLiteral("Are you sure you want to delete this discount?")
                              : QStringLiteral("Are you sure you want to delete this payment?");
    params.icon = QStringLiteral("delete_outline");
    params.color = ThemeColors::danger();
    params.confirmText = QStringLiteral("Delete");
    params.cancelText = QStringLiteral("Cancel");
    params.confirmLoading = busy;
    params.onConfirm = [self, jobsheetId, payment, busy, dialogHandle] {
        // A second press on the confirm button during a running delete does nothing.
        if (busy->get())
            return;
        busy->set(true);
        // Captures nothing and takes everything as parameters: a coroutine copies its parameters
        // into its frame, while captures would stay in the lambda object, which is gone as soon as
        // onConfirm returns.
        const auto confirmed =
            [](DuePaymentActions self, QString jobsheetId, RecordedPayment payment,
               std::shared_ptr<platform::state::Rx<bool>> busy,
               std::shared_ptr<QPointer<QWidget>> dialogHandle) -> QCoro::Task<> {
            bool deleted = false;
            try {
                auto deleting = writer()->deleteJobsheetPayment(jobsheetId, payment.id);
                deleted = co_await std::move(deleting);
                // A delete that was refused leaves the list as it is; one that went through
                // reloads it and awaits onRefresh, not onSuccessRefresh.
                if (deleted) {
                    auto reloading = self.controller_->fetchDuePaymentList(
                        {.forceRefresh = true, .silent = true});
                    co_await std::move(reloading);
                }
            } catch (const std::exception& error) {
                AppLogger::e(QStringLiteral("Error deleting due payment: ") +
                             QString::fromUtf8(error.what()));
            }
            // The dialog closes whether or not the delete went through.
            if (*dialogHandle)
                platform::ui::OverlayHost::closeEnclosing(*dialogHandle, QVariant(deleted));
            // Cleared after the dialog was told to close, so a press before that still meets the
            // busy test.
            busy->set(false);
        };
        // onConfirm is a plain callback and cannot await, so the delete runs detached.
        platform::async::fireAndForget(confirmed(self, jobsheetId, payment, busy, dialogHandle));
    };
    auto* dialog = new CustomLogoutDialog(params);
    dialog->setObjectName(QStringLiteral("deletePaymentDialog"));
    *dialogHandle = dialog;
    auto asking = AppDialogHelper::getDialog(dialog, false, self.controller_.get());
    // The dialog's result is not needed here, because the confirm coroutine has already done the
    // delete and the reload.
    co_await std::move(asking);
}

} // namespace corvane
