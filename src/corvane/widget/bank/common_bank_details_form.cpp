/*
 * Builds the whole bank block once, in its constructor, and then keeps it current through
 * subscriptions. Typed text goes from each field to the owner's callback, while the error and
 * valid flags and the bank suggestions come back from the owner's observables. The fields are
 * wired first and then put in two rows of two, with the UPI ids below. Callbacks are looked up in
 * options_ when they fire and skipped when empty, and the subscriptions are held by the form, so
 * they last no longer than it does.
 */
#include "corvane/widget/bank/common_bank_details_form.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/widget/bank/multiple_upi_fields.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_input_formatter.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Returned without a parent; the layout it is added to hands it to the form.
QFrame* divider() {
    auto* line = new QFrame();
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(AppTheme::dividerSheet(FormUIHelper::hairLineColor()));
    return line;
}

} // namespace

CommonBankDetailsForm::CommonBankDetailsForm(CommonBankDetailsFormOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options)) {
    setObjectName(QStringLiteral("commonBankDetailsForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    // Keeps a field's error and valid looks on its two flags.
    const auto follow = [this](auto* field, platform::state::Rx<bool>* error,
                               platform::state::Rx<bool>* valid) {
        // The listener keeps the typed pointer for the call and this guard to tell whether the
        // field still exists, since a subscription lasts as long as the form, not the field.
        const QPointer<QWidget> guard(field);
        if (error) {
            field->setHasError(error->get());
            subscriptions_.push_back(error->listen([field, guard](const bool& on) {
                if (guard)
                    field->setHasError(on);
            }));
        }
        if (valid) {
            field->setShowValidState(valid->get());
            subscriptions_.push_back(valid->listen([field, guard](const bool& on) {
                if (guard)
                    field->setShowValidState(on);
            }));
        }
    };

    auto* bankName = new ModernSuggestionField<FetchBranchNameBank>();
    bankName->setObjectName(QStringLiteral("bankNameField"));
    bankName->setLabel(QStringLiteral("Bank Name"));
    bankName->setHint(QStringLiteral("Enter bank name"));
    bankName->setController(options_.bankNameController);
    bankName->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
    bankName->setDebounceDuration(bankNamePauseMs);
    // A plain bool, taken once while building; unlike the suggestions below it is not followed
    // afterwards.
    bankName->setIsLoading(options_.isBankSuggestionLoading);
    bankName->setDisplayStringForOption(
        [](const FetchBranchNameBank& bank) { return bank.name.value_or(QString()); });
    bankName->setOnChanged([this](const QString& text) {
        if (options_.onBankNameChanged)
            options_.onBankNameChanged(text);
    });
    bankName->setOnSelected([this, bankName](const FetchBranchNameBank& bank) {
        // The keyboard goes first, so the pick is not typed over.
        KeyboardDismissHelper::dismiss(bankName);
        // The callback takes the controller by reference, so without a controller the pick is not
        // reported.
        if (options_.onBankSuggestionSelected && options_.bankNameController)
            options_.onBankSuggestionSelected(bank, *options_.bankNameController);
    });
    if (options_.bankSuggestions) {
        bankName->setSuggestions(options_.bankSuggestions->get());
        const QPointer<QWidget> guard(bankName);
        // Ignores the value it is handed and reads the list again from options_, the same source
        // as the first fill above.
        subscriptions_.push_back(
            options_.bankSuggestions->listen([this, bankName, guard](const auto&) {
                if (guard)
                    bankName->setSuggestions(options_.bankSuggestions->get());
            }));
    }
    follow(bankName, options_.bankNameError, options_.bankNameValid);

    auto* ifsc = new BorderTextField();
    ifsc->setObjectName(QStringLiteral("ifscField"));
    ifsc->setLabel(QStringLiteral("IFSC Code"));
    ifsc->setHint(QStringLiteral("Enter IFSC Code"));
    ifsc->setController(options_.ifscController);
    ifsc->setInputFormatters({std::make_shared<AllCapsNoSpaceInputFormatter>()});
    // Sets no pause, unlike the bank name, whose changes are debounced by bankNamePauseMs.
    ifsc->setOnChanged([this](const QString& text) {
        if (options_.onIfscChanged)
            options_.onIfscChanged(text);
    });
    follow(ifsc, options_.ifscError, options_.ifscValid);

    auto* branch = new BorderTextField();
    branch->setObjectName(QStringLiteral("branchField"));
    branch->setLabel(QStringLiteral("Branch Name"));
    branch->setHint(QStringLiteral("Enter branch"));
    branch->setController(options_.branchController);
    branch->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
    branch->setOnChanged([this](const QString& text) {
        if (options_.onBranchChanged)
            options_.onBranchChanged(text);
    });
    follow(branch, options_.branchError, options_.branchValid);

    auto* account = new BorderTextField();
    account->setObjectName(QStringLiteral("accountNumberField"));
    account->setLabel(QStringLiteral("Account Number"));
    account->setHint(QStringLiteral("Enter account no."));
    account->setController(options_.accountNumberController);
    // Digits are listed before the length limit. Run in that order, 18 digits pasted with 4 blanks
    // between them lose the blanks first and fit whole; cutting to 18 characters first would drop
    // digits from the end.
    account->setInputFormatters(
        {std::make_shared<DigitsOnlyPreservingComposingFormatter>(),
         std::make_shared<LengthLimitingTextInputFormatter>(accountNumberMaxDigits)});
    account->setMaxLength(accountNumberMaxDigits);
    account->setOnChanged([this](const QString& text) {
        if (options_.onAccountNumberChanged)
            options_.onAccountNumberChanged(text);
    });
    follow(account, options_.accountNumberError, options_.accountNumberValid);

    // Equal stretch gives both fields the same share of the width. The row and its fields have no
    // parent yet; adding the row to the column gives them to the form.
    const auto pair = [](QWidget* left, QWidget* right) {
        auto* row = new QHBoxLayout();
        row->setSpacing(12);
        row->addWidget(left, 1);
        row->addWidget(right, 1);
        return row;
    };
    column->addLayout(pair(bankName, ifsc));
    column->addWidget(divider());
    column->addLayout(pair(branch, account));
    column->addWidget(divider());
    // Receives copies of the callbacks but the owner's own list pointer, so both widgets depend on
    // that list staying alive. With a null list this part stays empty.
    column->addWidget(new MultipleUpiFields({.upiDetails = options_.upiDetails,
                                             .onAddUpi = options_.onAddUpi,
                                             .onRemoveUpi = options_.onRemoveUpi,
                                             .onSetPrimaryUpi = options_.onSetPrimaryUpi,
                                             .onUpiChanged = options_.onUpiChanged}));
}

} // namespace corvane
