/*
 * Builds the edit form, keeps its state in a few members and mirrors that state into the child
 * widgets through refresh(). The account and date callbacks store the new value and refresh, while
 * the amount text lives in amountController_, shared with its field. update() takes a snapshot
 * with currentResult(), checks it, awaits the caller's save and, on success, emits saved() before
 * it closes the overlay. The dialog can be deleted during either wait, so a QPointer is tested
 * after each. showPaymentEditDialog() wraps all this in one awaitable call and collects the result
 * from the signal.
 */
#include "corvane/widget/payment/payment_edit_dialog.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/decimal_amount_input_formatter.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/normal_text_button.h"
#include "corvane/widget/payment/cash_bank_account_dropdown.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

const QString kUpdate = QStringLiteral("Update");
const QString kUpdating = QStringLiteral("Updating...");

// The first account with the name decides: if it has no id, the answer is nothing and the search
// ends. An id of 42 becomes the text "42".
std::optional<QString> idOfAccount(const QList<CustomerListData>& accounts, const QString& name) {
    for (const CustomerListData& account : accounts) {
        if (account.displayName() == name)
            return account.id ? std::optional<QString>(QString::number(*account.id)) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

PaymentEditDialog::PaymentEditDialog(Params params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("paymentEditDialog"));
    setFixedWidth(dialogWidth);
    // The title alone sets the mode, so "Edit Discount" turns it on. It changes the amount field's
    // texts and lets update() accept a missing account.
    discountMode_ = params_.title.toLower().contains(QLatin1String("discount"));
    controller_ = platform::state::Registry::instance().put<GenericCustomerController>(
        [] { return std::make_shared<GenericCustomerController>(); });
    amountController_ = std::make_unique<TextEditingController>(params_.initialAmount);
    // An empty name stays unset, which refresh() marks as an error on the account field.
    if (!params_.initialAccountName.isEmpty())
        selectedAccount_ = params_.initialAccountName;
    selectedDateTime_ = PaymentEditResult::parseRecordedDate(params_.initialPaymentDate);

    // A list that is already filled is left as it is, even when the caller passed accounts. An
    // empty one takes the caller's accounts or, without those, is fetched without waiting; the
    // dropdown watches the list and redraws when it fills.
    if (controller_->cashBankList.get().isEmpty()) {
        if (!params_.accounts.isEmpty())
            controller_->cashBankList.assignAll(params_.accounts);
        else
            platform::async::fireAndForget(controller_->fetchAllPartyLists(), controller_.get());
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 16, 20, 16);
    outer->setSpacing(14);

    auto* heading = new QHBoxLayout;
    title_ = new QLabel(params_.title, this);
    title_->setObjectName(QStringLiteral("paymentEditTitle"));
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title_->setFont(titleFont);
    heading->addWidget(title_, 1);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("paymentEditClose"));
    close->setAutoRaise(true);
    close->setToolTip(QStringLiteral("Close"));
    close->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), 20,
                                                          detail::argb(Shades::grey700))));
    close->setIconSize(QSize(20, 20));
    // Closes without the `true` that update() passes, so showPaymentEditDialog() gives nothing.
    connect(close, &QToolButton::clicked, this,
            [this] { platform::ui::OverlayHost::closeEnclosing(this); });
    close_ = close;
    heading->addWidget(close);
    outer->addLayout(heading);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("paymentEditCard"));
    // The selector must match the object name set above; it keeps the card's look off the widgets
    // inside the card.
    card->setStyleSheet(AppTheme::cardSheet(QStringLiteral("#paymentEditCard"),
                                            CardLook().withOutline(AppColors::grey300)));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(12, 12, 12, 12);
    cardLayout->setSpacing(12);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    // No account type is set, so the dropdown shows the combined list, the one filled above, and
    // never picks an account by itself.
    account_ = new CashBankAccountDropdown(controller_, card);
    account_->setOnChanged([this](const QString& name) {
        selectedAccount_ = name;
        refresh();
    });
    row->addWidget(account_, 3);
    amount_ = new BorderTextField(card);
    amount_->setObjectName(QStringLiteral("paymentEditAmount"));
    // The field gets a plain pointer while amountController_ keeps ownership; the destructor has
    // to undo this link.
    amount_->setController(amountController_.get());
    amount_->setLabel(discountMode_ ? QStringLiteral("Discount") : QStringLiteral("Amount"));
    amount_->setHint(discountMode_ ? QStringLiteral("Enter Discount")
                                   : QStringLiteral("Enter Amount"));
    amount_->setInputFormatters(
        {std::make_shared<DecimalAmountInputFormatter>(amountMaxIntegerDigits)});
    // The text is already in the shared controller, so only the redraw is needed.
    amount_->setOnChanged([this](const QString&) { refresh(); });
    row->addWidget(amount_, 2);
    cardLayout->addLayout(row);
    auto* divider = new QFrame(card);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(AppTheme::dividerSheet(AppColors::grey200, AppTheme::Divider::Rule));
    cardLayout->addWidget(divider);
    date_ = new CustomDateTimePicker(card);
    date_->setObjectName(QStringLiteral("paymentEditDate"));
    date_->setLabel(QStringLiteral("Payment Date"));
    date_->setHint(QStringLiteral("Select date & time"));
    date_->setIncludeTime(true);
    // The range runs from 1 January five years back to the start of 1 January five years ahead: in
    // 2030 that is 2025 to 2035, with the rest of 2035 outside.
    const int year = platform::async::Clock::instance().now().date().year();
    date_->setFirstDate(QDateTime(QDate(year - 5, 1, 1), QTime(0, 0)));
    date_->setLastDate(QDateTime(QDate(year + 5, 1, 1), QTime(0, 0)));
    date_->setSelectedDate(selectedDateTime_);
    date_->setOnDateSelected([this](std::optional<QDateTime> picked) {
        selectedDateTime_ = picked;
        refresh();
    });
    cardLayout->addWidget(date_);
    outer->addWidget(card);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new NormalTextButton(
        QStringLiteral("Cancel"), [this] { platform::ui::OverlayHost::closeEnclosing(this); },
        this);
    cancel->setObjectName(QStringLiteral("paymentEditCancel"));
    cancel_ = cancel;
    buttons->addWidget(cancel);
    update_ = new NormalButton(kUpdate, [this] { platform::async::fireAndForget(update(), this); });
    update_->setObjectName(QStringLiteral("paymentEditUpdate"));
    // The wrapper around the button is what update() hands to the validation helper.
    shake_ = new ShakeWidget(update_, this);
    buttons->addWidget(shake_);
    outer->addLayout(buttons);

    // Has to come last, because it uses the account, amount, date and update widgets without null
    // checks.
    refresh();
}

// Members are destroyed before the QWidget base deletes its children, so the amount field outlives
// amountController_ and would keep a dangling pointer without this step.
PaymentEditDialog::~PaymentEditDialog() {
    // The field lets go of the text before the controller goes.
    if (amount_ != nullptr)
        amount_->setController(nullptr);
}

// Blank text, "0" and "-5" are all errors; "12.50" is not.
bool PaymentEditDialog::amountInError() const {
    const QString text = amountController_->text().trimmed();
    return text.isEmpty() || !platform::number::Money::fromTextOrZero(text).isPositive();
}

// State flows one way, from the members to the widgets, so every callback changes a member first
// and then calls this.
void PaymentEditDialog::refresh() {
    account_->setSelectedAccount(selectedAccount_);
    account_->setIsError(!selectedAccount_ || selectedAccount_->isEmpty());
    amount_->setHasError(amountInError());
    date_->setSelectedDate(selectedDateTime_);
    date_->setHasError(!selectedDateTime_);
    update_->setText(isUpdating_ ? kUpdating : kUpdate);
}

// Can be called at any time and checks nothing: a missing account gives an empty paymentBy, and
// update() applies the rules.
PaymentEditResult PaymentEditDialog::currentResult() const {
    PaymentEditResult result;
    result.amount = amountController_->text().trimmed();
    result.paymentBy = selectedAccount_.value_or(QString()).trimmed();
    result.paymentDate = PaymentEditResult::formatDateTime(selectedDateTime_);
    if (!result.paymentBy.isEmpty()) {
        // The dialog lists the party controller's accounts when it was given none.
        result.accountId = idOfAccount(params_.accounts, result.paymentBy);
        // The controller's list is a fallback only when the caller gave no accounts. A name
        // missing from a list the caller did give leaves accountId unset instead of taking an id
        // from elsewhere.
        if (!result.accountId && params_.accounts.isEmpty())
            result.accountId = idOfAccount(controller_->cashBankList.get(), result.paymentBy);
    }
    return result;
}

QCoro::Task<> PaymentEditDialog::update() {
    if (isUpdating_)
        co_return;
    QPointer<PaymentEditDialog> self(this);
    // The check and the save both use this snapshot, so edits made during the waits do not slip
    // into the payment being saved.
    const PaymentEditResult result = currentResult();
    const bool positive = platform::number::Money::fromTextOrZero(result.amount).isPositive();
    const bool discount = discountMode_;
    const bool hasDate = selectedDateTime_.has_value();
    // The rule captures plain values and not `this`, so running it never touches the dialog.
    std::function<bool()> rule = [result, positive, discount, hasDate] {
        // An amount of "250" with a date but no account passes in discount mode and fails
        // otherwise; a missing date fails in both.
        return !result.amount.isEmpty() && positive && (discount || !result.paymentBy.isEmpty()) &&
               hasDate;
    };
    // Busy from the click: a second click while this one runs does nothing.
    isUpdating_ = true;
    auto validating = FormValidationUX::runValidation(this, shake_, rule);
    const bool valid = co_await std::move(validating);
    if (!self)
        co_return;
    // The busy flag is released, or every later click would return at the top.
    if (!valid) {
        isUpdating_ = false;
        refresh();
        co_return;
    }
    // The check has passed, so the button now changes to "Updating...".
    refresh();
    // Stays false when there is no save action, when the save refuses and when it throws; in each
    // case the dialog stays open with the user's values.
    bool accepted = false;
    try {
        // A copy: the dialog (and its parameters) may be closed while the save runs.
        const OnSave onSave = params_.onSave;
        if (onSave) {
            // onSave stays in scope until the awaited task ends, so a save written as a coroutine
            // lambda can still reach its captures.
            auto saving = onSave(result);
            accepted = co_await std::move(saving);
        }
    } catch (...) {
        // Uses no member of the dialog, which may already be gone when the save fails.
        AppLogger::e(QStringLiteral("Error updating payment: "),
                     ControllerRequest::errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    if (accepted) {
        // The signal must come before the close, as showPaymentEditDialog() reads the value once
        // the dialog has closed. `result` is a local copy, so it stays valid whatever the handlers
        // do.
        saved_ = result;
        emit saved(result);
        platform::ui::OverlayHost::closeEnclosing(this, true);
    }
    if (!self)
        co_return;
    // Reached after a refused or failed save, and after a close that has not deleted the dialog
    // yet; the button can then be used again.
    isUpdating_ = false;
    refresh();
}

QCoro::Task<std::optional<PaymentEditResult>>
showPaymentEditDialog(QWidget* parent, QList<CustomerListData> accounts, QString amountText,
                      QString accountName, PaymentEditDialog::OnSave onSave, QString title,
                      QString initialPaymentDate) {
    // Owned jointly by this coroutine and the signal handler, so the value is still there when the
    // dialog and its handler are gone.
    auto outcome = std::make_shared<std::optional<PaymentEditResult>>();
    // Filled by position, in the order of the fields in Params. Four of them are strings, so
    // swapping two would still compile and put the values in the wrong fields.
    PaymentEditDialog::Params params{title,    amountText, accountName, initialPaymentDate,
                                     accounts, onSave};
    // The builder holds copies, so it does not depend on this coroutine's locals.
    AppDialogHelper::ContentBuilder build = [params, outcome]() -> QWidget* {
        auto* dialog = new PaymentEditDialog(params);
        // The result outlives the dialog, which is deleted when it closes.
        QObject::connect(dialog, &PaymentEditDialog::saved,
                         [outcome](const PaymentEditResult& result) { *outcome = result; });
        return dialog;
    };
    auto showing = AppDialogHelper::showDialog(parent, build);
    const QVariant closedWith = co_await std::move(showing);
    std::optional<PaymentEditResult> result;
    // A dialog that was dismissed may close with no value at all, hence the isValid() test. The
    // last condition guards the double dereference below, which needs a stored result.
    if (closedWith.isValid() && closedWith.toBool() && *outcome)
        result = **outcome;
    co_return result;
}

} // namespace corvane
