/*
 * Works out the amounts of a job sheet's payment form and builds the form around them: a summary
 * of what was billed and paid, the entry fields, and the submit button. The static amount rules
 * turn the record and the typed text into Money values and display text, and the widgets show
 * their results. Typed text and the error and valid flags live outside the form, in the objects
 * its arguments point to. Edits write to those flags, and subscriptions on them restyle the
 * fields. The constructor builds all sections first, because the closing updates touch widgets
 * from them.
 */
#include "corvane/widget/screen/due_payment/generic/receive_payment_form.h"

#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/enter_key_submit.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/payment/cash_bank_account_dropdown.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/number/amount.h"
#include "platform/state/rx.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::number::Money;

constexpr int kRowIconSize = 28;
constexpr int kRowGlyphSize = 16;

// The switch has no default label, so a compiler can warn when a new kind is not handled. The
// return after it covers values outside the enumeration.
QString kindWord(DuePaymentKind kind) {
    switch (kind) {
    case DuePaymentKind::Advance:
        return QStringLiteral("Advance");
    case DuePaymentKind::Received:
        return QStringLiteral("Received");
    case DuePaymentKind::Discount:
        return QStringLiteral("Discount");
    }
    return {};
}

// Turns one optional list of entries into payments of a single kind, appended in their stored
// order. A missing list adds nothing; a missing id, payer text or date becomes an empty string.
template <typename Entry>
void appendEntries(QList<RecordedPayment>& out, const std::optional<QList<Entry>>& entries,
                   DuePaymentKind kind) {
    if (!entries)
        return;
    int number = 0;
    for (const Entry& entry : *entries) {
        RecordedPayment payment;
        payment.kind = kind;
        // Counts from 1 within each kind: two advances and one received payment become Advance 1,
        // Advance 2 and Received 1. The number is a position, not an identity, so it shifts when
        // an earlier entry disappears; use `id` to address a payment.
        payment.number = ++number;
        payment.id = entry.id ? QString::number(*entry.id) : QString();
        payment.paymentBy = entry.paymentBy.value_or(QString());
        payment.amount = entry.paymentAmount;
        payment.paymentDate = entry.paymentDate.value_or(QString());
        out.append(payment);
    }
}

// Called before a button's action, so the field being edited handles its loss of focus first.
// There may be no focused widget at all.
void dropKeyboardFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// The sheet passes through `themed()` because it may contain colour names such as `@danger`, which
// Qt style sheets do not know. The label has no parent until a layout takes it in.
QLabel* textLabel(const QString& text, const QString& objectName, const QString& sheet = {}) {
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    if (!sheet.isEmpty())
        label->setStyleSheet(themed(sheet));
    return label;
}

// A label and its amount at the right, in one row.
QWidget* amountRow(QLabel* label, QLabel* amount, QWidget* between = nullptr) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(6);
    layout->addWidget(label);
    if (between)
        layout->addWidget(between);
    // The stretch takes up the spare width, which keeps the label and any icons at the left and
    // the amount at the right edge.
    layout->addStretch(1);
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(amount);
    return row;
}

} // namespace

// ---- The amount rules ----

Money ReceivePaymentForm::_parseAmount(const QString& text) {
    // Blanks around the number are ignored, and text that cannot be used counts as zero, so an
    // empty discount simply subtracts nothing.
    return Money::fromTextOrZero(text.trimmed());
}

QString ReceivePaymentForm::_formatCurrency(Money value) {
    return value.toTextWithoutPointZero();
}

Money ReceivePaymentForm::amountOf(const std::optional<double>& value) {
    return Money::fromNumberOrZero(value);
}

// The single source for both the summary rows and the bill total, which keeps the total in step
// with the rows shown. The order is fixed: advances, then received payments, then discounts.
QList<RecordedPayment> ReceivePaymentForm::recordedPayments(const Item& item) {
    QList<RecordedPayment> out;
    appendEntries(out, item.jobsheetAdvancePayments, DuePaymentKind::Advance);
    appendEntries(out, item.jobsheetReceivedPayments, DuePaymentKind::Received);
    appendEntries(out, item.jobsheetDiscountPayments, DuePaymentKind::Discount);
    return out;
}

// A second received payment with payer text "Cash" reads "Received 2 (Cash)"; with no payer text
// it is just "Received 2".
QString ReceivePaymentForm::rowLabel(const RecordedPayment& payment) {
    QString label = kindWord(payment.kind) + QLatin1Char(' ') + QString::number(payment.number);
    if (!payment.paymentBy.isEmpty())
        label += QStringLiteral(" (") + payment.paymentBy + QLatin1Char(')');
    return label;
}

// Keeps two cases apart: an amount marked unreadable gives no value, while one that is merely
// absent counts as zero. The callers pass the missing value on instead of calculating with a false
// zero.
std::optional<Money> ReceivePaymentForm::dueAmountOf(const Item& item) {
    if (item.dueAmountUnreadable)
        return std::nullopt;
    return amountOf(item.dueAmount);
}

// Rebuilds the total from what is still due plus everything already recorded, discounts included.
// With 300 due, an advance of 500, a received payment of 150 and a discount of 50, the total is
// 1000. A payment without an amount adds zero.
std::optional<Money> ReceivePaymentForm::billTotalOf(const Item& item) {
    std::optional<Money> total = dueAmountOf(item);
    if (!total)
        return std::nullopt;
    for (const RecordedPayment& payment : recordedPayments(item))
        *total += amountOf(payment.amount);
    return total;
}

// With 300 due, an amount of 250 and a discount of 20 leave 30. Nothing here limits the result to
// zero when the two entries exceed the due amount.
std::optional<Money> ReceivePaymentForm::remainingAfter(const Item& item, const QString& amount,
                                                        const QString& discount) {
    const std::optional<Money> due = dueAmountOf(item);
    if (!due)
        return std::nullopt;
    return *due - _parseAmount(amount) - _parseAmount(discount);
}

// An unreadable amount gets its own text, so it cannot be mistaken for a real zero.
QString ReceivePaymentForm::amountText(const std::optional<Money>& value) {
    return value ? _formatCurrency(*value) : platform::number::unreadableAmountText();
}

// ---- The form ----

ReceivePaymentForm::ReceivePaymentForm(ReceivePaymentFormParams params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("receivePaymentForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("SUMMARY"), 12));
    column->addWidget(buildSummary());
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("PAYMENT DETAILS")));
    column->addWidget(buildDetails());
    column->addWidget(buildSubmit());
    // Has to follow `buildSubmit()`, which creates the button handed over here.
    EnterKeySubmit::install(this, submit_);
    // Both updates run once by hand because the shared controllers and flags may already hold
    // values from before this form existed.
    updateRemaining();
    updateAmountLook();
}

// The flag callbacks capture this form and restyle its fields, so they are dropped before the
// members and child widgets go away.
ReceivePaymentForm::~ReceivePaymentForm() {
    watches_.clear();
}

// The amounts are computed once from the record given to the form. Typing does not change them;
// only the "Remaining After Payment" row reacts to it.
QWidget* ReceivePaymentForm::buildSummary() {
    QList<QWidget*> rows;
    billTotal_ = textLabel(amountText(billTotalOf(params_.item)), QStringLiteral("billTotalAmount"),
                           QStringLiteral("font-weight: 600;"));
    rows.append(amountRow(textLabel(QStringLiteral("Bill Total"), QStringLiteral("billTotalLabel"),
                                    QStringLiteral("font-weight: 600;")),
                          billTotal_));
    for (const RecordedPayment& payment : recordedPayments(params_.item))
        rows.append(buildSummaryRow(payment));
    const QString red = QStringLiteral("color: @danger; font-weight: 600;");
    pending_ =
        textLabel(amountText(dueAmountOf(params_.item)), QStringLiteral("pendingAmount"), red);
    rows.append(
        amountRow(textLabel(QStringLiteral("Pending Payment"), QStringLiteral("pendingLabel"), red),
                  pending_));
    return FormUIHelper::buildRedesignCard(rows);
}

QWidget* ReceivePaymentForm::buildSummaryRow(const RecordedPayment& payment) {
    const QString text = rowLabel(payment);
    auto* label = textLabel(text, QStringLiteral("paymentRowLabel"));
    auto* amount =
        textLabel(_formatCurrency(amountOf(payment.amount)), QStringLiteral("paymentRowAmount"));
    // Labels, amounts, edit buttons and delete buttons are appended once per row, so the same
    // index in these four lists refers to the same payment.
    rowLabels_.append(label);
    rowAmounts_.append(amount);

    auto* icons = new QWidget;
    auto* iconRow = new QHBoxLayout(icons);
    iconRow->setContentsMargins(0, 0, 0, 0);
    iconRow->setSpacing(4);
    ActionIconButton::Params edit;
    edit.icon = QStringLiteral("edit");
    edit.color = ThemeColors::accent();
    edit.size = kRowIconSize;
    edit.iconSize = kRowGlyphSize;
    edit.tooltip = QStringLiteral("Edit");
    // Captures copies of the callback and the payment, so the handler always acts on the payment
    // of its own row and does not reach back into the form.
    edit.onTap = [onEdit = params_.onEditPayment, payment] {
        dropKeyboardFocus();
        if (onEdit)
            onEdit(payment);
    };
    auto* editButton = new ActionIconButton(edit);
    editButton->setObjectName(QStringLiteral("editPaymentButton"));
    // The tooltips are the same in every row; adding the row label gives assistive tools a
    // distinct name such as "Edit Advance 1".
    editButton->setAccessibleName(QStringLiteral("Edit ") + text);
    ActionIconButton::Params remove;
    remove.icon = QStringLiteral("delete");
    remove.color = ThemeColors::danger();
    remove.size = kRowIconSize;
    remove.iconSize = kRowGlyphSize;
    remove.tooltip = QStringLiteral("Delete");
    remove.onTap = [onDelete = params_.onDeletePayment, payment] {
        dropKeyboardFocus();
        if (onDelete)
            onDelete(payment);
    };
    auto* deleteButton = new ActionIconButton(remove);
    deleteButton->setObjectName(QStringLiteral("deletePaymentButton"));
    deleteButton->setAccessibleName(QStringLiteral("Delete ") + text);
    editButtons_.append(editButton);
    deleteButtons_.append(deleteButton);
    iconRow->addWidget(editButton);
    iconRow->addWidget(deleteButton);
    return amountRow(label, amount, icons);
}

QWidget* ReceivePaymentForm::buildDetails() {
    // The handlers below that capture `args` by value store a copy of the whole structure, not
    // this reference. The flags and controllers it points to are still the shared ones.
    const DuePaymentFormArgs& args = params_.args;
    QList<QWidget*> rows;

    account_ = new CashBankAccountDropdown(params_.customers);
    account_->setObjectName(QStringLiteral("paymentAccountField"));
    // An empty method name means nothing has been chosen, which the dropdown expects as no value
    // rather than as an account with an empty name.
    account_->setSelectedAccount(args.selectedPaymentMethod.isEmpty()
                                     ? std::nullopt
                                     : std::optional<QString>(args.selectedPaymentMethod));
    account_->setIsError(args.methodError && args.methodError->get());
    account_->setIsValid(args.methodValid && args.methodValid->get());
    // The choice is reported first, then the error flag is cleared and the valid flag set. The
    // dropdown's look is not touched directly: the subscriptions at the end of this method carry
    // the flag changes to it.
    account_->setOnChanged([args](const QString& name) {
        if (args.onPaymentMethodSelected)
            args.onPaymentMethodSelected(name);
        if (args.methodError)
            args.methodError->set(false);
        if (args.methodValid)
            args.methodValid->set(true);
    });
    rows.append(account_);

    // One formatter list serves both the amount and the discount, so the two fields accept the
    // same kind of input.
    const auto amountFormatters =
        TextInputFormatterList{std::make_shared<LeadingAmountInputFormatter>()};
    amount_ = new BorderTextField;
    amount_->setObjectName(QStringLiteral("paymentAmountField"));
    amount_->setLabel(QStringLiteral("Amount (₹) *"));
    amount_->setHint(QStringLiteral("0.00"));
    if (args.amountController)
        amount_->setController(args.amountController);
    amount_->setInputFormatters(amountFormatters);
    // The flags depend only on whether there is text: clearing the field turns the error on and
    // valid off, and typing "0" does the reverse. The remaining amount is refreshed whether or not
    // the flags exist.
    amount_->setOnChanged([this, args](const QString& text) {
        if (args.amountError)
            args.amountError->set(text.isEmpty());
        if (args.amountValid)
            args.amountValid->set(!text.isEmpty());
        updateRemaining();
    });
    rows.append(amount_);

    discount_ = new BorderTextField;
    discount_->setObjectName(QStringLiteral("paymentDiscountField"));
    discount_->setLabel(QStringLiteral("Discount (₹)"));
    discount_->setHint(QStringLiteral("0.00"));
    if (args.discountController)
        discount_->setController(args.discountController);
    discount_->setInputFormatters(amountFormatters);
    // The discount is optional, so it has no flags to update and only affects the remaining
    // amount.
    discount_->setOnChanged([this](const QString&) { updateRemaining(); });
    rows.append(discount_);

    const QString red = QStringLiteral("color: @danger; font-weight: 600;");
    // Starts out blank; the constructor fills it through `updateRemaining()` once all sections are
    // built.
    remaining_ = textLabel(QString(), QStringLiteral("remainingAmount"), red);
    rows.append(amountRow(
        textLabel(QStringLiteral("Remaining After Payment"), QStringLiteral("remainingLabel"), red),
        remaining_));

    date_ = new CustomDateTimePicker;
    date_->setObjectName(QStringLiteral("paymentDateField"));
    date_->setIncludeTime(true);
    date_->setBorderless(true);
    date_->setLabel(QStringLiteral("Date & Time *"));
    date_->setHint(QStringLiteral("Select Date & Time"));
    date_->setSelectedDate(args.selectedPaymentDate);
    // A cleared date is not passed on, since the callback is given a plain date and not an
    // optional one. The earlier selection therefore stays in place for the form's owner.
    date_->setOnDateSelected([pick = args.onPaymentDateSelected](std::optional<QDateTime> date) {
        if (date && pick)
            pick(*date);
    });
    rows.append(date_);

    // The highlights follow the card's flags.
    for (platform::state::Rx<bool>* flag : {args.amountError, args.amountValid}) {
        // One handler fits both flags because `updateAmountLook()` reads the pair again, whichever
        // of them changed. Flags that were not supplied are skipped.
        if (flag)
            watches_.push_back(flag->listen([this](const bool&) { updateAmountLook(); }));
    }
    // The dropdown's starting state was set when it was created; these subscriptions pass on later
    // changes.
    if (args.methodError)
        watches_.push_back(
            args.methodError->listen([this](const bool& on) { account_->setIsError(on); }));
    if (args.methodValid)
        watches_.push_back(
            args.methodValid->listen([this](const bool& on) { account_->setIsValid(on); }));
    return FormUIHelper::buildRedesignCard(rows);
}

QWidget* ReceivePaymentForm::buildSubmit() {
    const DuePaymentFormArgs& args = params_.args;
    // Focus is dropped before submitting, so the field last typed in has finished its editing when
    // the callback runs.
    submit_ = new NormalButton(QStringLiteral("Receipt Payment"), [submit = args.onSubmit] {
        dropKeyboardFocus();
        if (submit)
            submit();
    });
    submit_->setObjectName(QStringLiteral("receiptPaymentButton"));
    submit_->setIsLoading(args.isSubmitting);
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(12, 12, 12, 0);
    // With a key, the button is wrapped and the wrapper is stored through the key, which lets the
    // form's owner reach the shake effect of this particular form. Without one, the button goes
    // into the layout directly.
    if (args.shakeKey) {
        auto* shake = new ShakeWidget(submit_);
        *args.shakeKey = shake;
        layout->addWidget(shake);
    } else {
        layout->addWidget(submit_);
    }
    return area;
}

void ReceivePaymentForm::updateRemaining() {
    // The shared text controllers hold what was typed (also before this form was built).
    const DuePaymentFormArgs& args = params_.args;
    // A missing controller reads as empty text and so counts as zero: without either of them, the
    // remaining amount equals the due amount.
    const QString amount = args.amountController ? args.amountController->text() : QString();
    const QString discount = args.discountController ? args.discountController->text() : QString();
    remaining_->setText(amountText(remainingAfter(params_.item, amount, discount)));
}

// Applies both flags together, treating a missing one as off. It needs `amount_`, so it may only
// run after `buildDetails()`.
void ReceivePaymentForm::updateAmountLook() {
    const DuePaymentFormArgs& args = params_.args;
    amount_->setHasError(args.amountError && args.amountError->get());
    amount_->setShowValidState(args.amountValid && args.amountValid->get());
}

} // namespace corvane
