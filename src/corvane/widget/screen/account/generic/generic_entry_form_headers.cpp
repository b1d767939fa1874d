// The voucher form's party picker, its field bindings and the headers of sales, orders, notes
// and the default details section. Every field writes into the controller and follows its
// error and filled marks; the picker searches the account parties after a pause.
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"

#include "corvane/widget/screen/account/generic/generic_entry_form_fields.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"
#include "corvane/widget/screen/account/widgets/cash_debit_dropdown.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using namespace entry_form_fields;

// These texts are compared with the controller's entryType by exact, case-sensitive equality, so a
// kind spelled differently falls through to the default labels and sections. kDefaultNumberLabel
// has a second job: numberLabelFor treats a setting equal to it as no custom label.
const QString kSales = QStringLiteral("Sales");
const QString kCreditNote = QStringLiteral("Credit Note");
const QString kDebitNote = QStringLiteral("Debit Note");
const QString kPurchase = QStringLiteral("Purchase");
const QString kExpense = QStringLiteral("Expense");
const QString kDefaultNumberLabel = QStringLiteral("Voucher Number");
const QString kNoVehicles = QStringLiteral("No vehicles found for this customer.");

} // namespace

// ---- Texts --------------------------------------------------------------------------------------

QString GenericEntryFormScreen::suggestionTitle(const CustomerListData& party) {
    const QString company = trimmedText(party.companyName);
    if (!company.isEmpty())
        return company;
    const QString user = trimmedText(party.username);
    const QString phone = phoneWithCode(party);
    if (phone.isEmpty())
        return user;
    return user + QLatin1Char(' ') + phone;
}

// Pairs with suggestionTitle so the phone is shown once. When the company name is blank the title
// already carries the phone, so the second line is empty and the item builder adds no label for
// it. With a company name the phone goes here, and may itself be empty.
QString GenericEntryFormScreen::suggestionSubtitle(const CustomerListData& party) {
    if (trimmedText(party.companyName).isEmpty())
        return {};
    return phoneWithCode(party);
}

// Filters the list already held, without a request, and keeps its order. Empty text returns the
// whole list. Names are compared in lower case, while the phone is searched with the text as
// typed. With "AV", a party named "Ravi" matches because "ravi" contains "av". Text is not
// trimmed, so spaces take part in the match.
QList<CustomerListData> GenericEntryFormScreen::matching(const QList<CustomerListData>& parties,
                                                         const QString& text) {
    if (text.isEmpty())
        return parties;
    const QString lower = text.toLower();
    QList<CustomerListData> found;
    for (const CustomerListData& party : parties) {
        // A missing name or phone is read as an empty string, which cannot contain the non-empty
        // text reached here, so an absent field simply never matches.
        if (party.companyName.value_or(QString()).toLower().contains(lower) ||
            party.username.value_or(QString()).toLower().contains(lower) ||
            party.phoneno.value_or(QString()).contains(text))
            found.append(party);
    }
    return found;
}

QString GenericEntryFormScreen::groupText(const CustomerListData& party) {
    return party.groupName.value_or(QString());
}

// The state is held as a JSON value and not as a plain string, so it is turned into text before
// trimming. A party without a state gives an empty string, which buildGroupStateLine uses to leave
// the label out.
QString GenericEntryFormScreen::stateText(const CustomerListData& party) {
    if (!party.state)
        return {};
    return platform::json::anyAsText(*party.state).trimmed();
}

// A label from the settings wins over the kind, but only if it is non-empty and differs from the
// default "Voucher Number". For a "Credit Note", the setting "Ref No" gives "Ref No", while
// "Voucher Number" or an empty setting gives "CN Number". Kinds without a label of their own end
// with the default.
QString GenericEntryFormScreen::numberLabelFor(const QString& kind, const QString& settingLabel) {
    if (!settingLabel.isEmpty() && settingLabel != kDefaultNumberLabel)
        return settingLabel;
    if (kind == kCreditNote)
        return QStringLiteral("CN Number");
    if (kind == kDebitNote)
        return QStringLiteral("DN Number");
    if (kind == kPurchase)
        return QStringLiteral("Purchase Number");
    return kDefaultNumberLabel;
}

// Unlike the number label, the date label depends on the kind alone; no setting overrides it. A
// "Debit Note" gives "DN Date", and a kind not tested here gives "Voucher Date".
QString GenericEntryFormScreen::dateLabelFor(const QString& kind) {
    if (kind == kCreditNote)
        return QStringLiteral("CN Date");
    if (kind == kDebitNote)
        return QStringLiteral("DN Date");
    if (kind == kPurchase)
        return QStringLiteral("Purchase Date");
    return QStringLiteral("Voucher Date");
}

// Reads the label setting at the moment of the call, so a caller that must follow later changes
// has to watch voucherNumberLabel and call again, as the voucher row of the credit and debit note
// header does.
QString GenericEntryFormScreen::numberLabel() const {
    return numberLabelFor(c_->entryType, c_->voucherNumberLabel.get());
}

QString GenericEntryFormScreen::dateLabel() const {
    return dateLabelFor(c_->entryType);
}

// ---- The party picker ---------------------------------------------------------------------------

QWidget* GenericEntryFormScreen::buildPartySelection(bool redesigned) {
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("partyBlock"));
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, redesigned ? 0 : 4, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(buildPartyField());
    layout->addWidget(buildGroupStateLine());
    return block;
}

// Joins one text controller, one suggestion list and three suffix buttons to the controller's
// selectedParty. Typing goes through onPartyTextReported, picking through chooseParty, and changes
// made elsewhere come back through the watches at the end. The raw controller pointer captured
// here relies on the controller outliving the field.
QWidget* GenericEntryFormScreen::buildPartyField() {
    GenericEntryController* c = c_.get();
    auto* field = new ModernSuggestionField<CustomerListData>;
    partyField_ = field;
    field->setObjectName(QStringLiteral("partyField"));
    field->setLabel(QStringLiteral("Company / Customer Name"));
    field->setHint(QStringLiteral("Search Company / Customer Name"));
    field->setAccessibleName(QStringLiteral("Company / Customer Name"));
    field->setController(partyText_.get());
    field->setInputFormatters({std::make_shared<AllCapsWithSpaceInputFormatter>()});
    field->setDebounceDuration(kFieldDelayMs);
    // The shown text has to be the same partyDisplayText that chooseParty writes and
    // onPartyTextReported compares with. If the two differed, a freshly picked party would look
    // like edited text and be dropped again.
    field->setDisplayStringForOption(
        [](const CustomerListData& party) { return partyDisplayText(party); });
    field->setItemBuilder([](const CustomerListData& party) -> QWidget* {
        auto* row = new QWidget;
        auto* lines = new QVBoxLayout(row);
        lines->setContentsMargins(12, 6, 12, 6);
        lines->setSpacing(2);
        auto* title = new QLabel(suggestionTitle(party), row);
        title->setObjectName(QStringLiteral("partySuggestionTitle"));
        title->setStyleSheet(QStringLiteral("font-weight: 700;"));
        lines->addWidget(title);
        const QString second = suggestionSubtitle(party);
        if (!second.isEmpty()) {
            auto* line = new QLabel(second, row);
            line->setObjectName(QStringLiteral("partySuggestionSubtitle"));
            line->setStyleSheet(themed(QStringLiteral("color: @controlText; font-size: 12px;")));
            lines->addWidget(line);
        }
        return row;
    });
    // The callbacks hold a QPointer, which turns null when the screen is destroyed, so a late call
    // from the field or a button does nothing instead of reaching a dead screen.
    const QPointer<GenericEntryFormScreen> self(this);
    field->setOnChanged([self](const QString& text) {
        if (self)
            self->onPartyTextReported(text);
    });
    field->setOnSelected([self](const CustomerListData& party) {
        if (self)
            self->chooseParty(party);
    });

    auto* icons = new QWidget(field);
    auto* row = new QHBoxLayout(icons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    QToolButton* clear =
        iconButton(QStringLiteral("close"), QStringLiteral("partyClearButton"),
                   QStringLiteral("Clear party"), ThemeColors::controlText(), icons);
    QToolButton* edit = iconButton(QStringLiteral("edit"), QStringLiteral("partyEditButton"),
                                   QStringLiteral("Edit party"), ThemeColors::accent(), icons);
    QToolButton* add =
        iconButton(QStringLiteral("add_circle_outline"), QStringLiteral("partyAddButton"),
                   QStringLiteral("Add party"), ThemeColors::accent(), icons);
    connect(clear, &QToolButton::clicked, this, [self] {
        if (self)
            self->clearParty();
    });
    connect(edit, &QToolButton::clicked, this, [self] {
        if (self)
            self->openPartyForm(true);
    });
    connect(add, &QToolButton::clicked, this, [self] {
        if (self)
            self->openPartyForm(false);
    });
    row->addWidget(clear);
    row->addWidget(edit);
    row->addWidget(add);
    field->setSuffixWidget(icons);

    TextEditingController* text = partyText_.get();
    // The two buttons follow different things. Clear is shown as soon as there is text, even if it
    // matches no party, while edit needs a chosen party because the form is filled from it. That
    // is why this runs both on text changes and on changes of selectedParty. The add button is
    // left out as it does not depend on either.
    const auto buttons = [clear, edit, c, text] {
        clear->setVisible(!text->text().isEmpty());
        edit->setVisible(c->selectedParty.get().has_value());
    };
    // The clear button is the context object of this connection. The text controller belongs to
    // the screen and can outlive the field, so the connection must end with the button that the
    // lambda touches.
    connect(text, &TextEditingController::textChanged, clear,
            [buttons](const QString&) { buttons(); });
    watch(field, c->selectedParty, buttons);
    watch(field, c->partyError, [field, c] { field->setHasError(c->partyError.get()); });
    watch(field, c->partyValid, [field, c] { field->setShowValidState(c->partyValid.get()); });
    // Replies to the fetches arrive by way of this list. When it changes, the suggestions are
    // filtered again with the text now in the field, not with the text that started the request.
    watch(field, c->genericCustomerController->accountCustomerList, [self] {
        if (self)
            self->refreshPartySuggestions();
    });
    return field;
}

// The stored pointer has a general type, so it is cast back to the suggestion field. The cast
// gives null before the field is built and after it is gone, and the refresh is then skipped.
// Callers may therefore call this at any time.
void GenericEntryFormScreen::refreshPartySuggestions() {
    auto* field = dynamic_cast<ModernSuggestionField<CustomerListData>*>(partyField_.data());
    if (field == nullptr)
        return;
    field->setSuggestions(
        matching(c_->genericCustomerController->accountCustomerList.get(), partyText_->text()));
}

// Builds the line anew on each change of selectedParty. It shows nothing without a party, or when
// both group and state are empty. With group "Retail" and state "Goa" it reads "Group: Retail", a
// bar, "State: Goa"; with only one of them the bar is left out.
QWidget* GenericEntryFormScreen::buildGroupStateLine() {
    GenericEntryController* c = c_.get();
    auto* line = new platform::ui::RxRebuilder([c]() -> QWidget* {
        const std::optional<CustomerListData> party = c->selectedParty.get();
        if (!party)
            return nullptr;
        const QString group = groupText(*party);
        const QString state = stateText(*party);
        if (group.isEmpty() && state.isEmpty())
            return nullptr;
        auto* box = new QWidget;
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(4, 0, 4, 0);
        row->setSpacing(0);
        if (!group.isEmpty()) {
            auto* label = new QLabel(QStringLiteral("Group: ") + group, box);
            label->setObjectName(QStringLiteral("partyGroupText"));
            label->setStyleSheet(themed(
                QStringLiteral("color: @controlText; font-size: 12px; font-style: italic;")));
            row->addWidget(label);
        }
        if (!group.isEmpty() && !state.isEmpty()) {
            auto* bar = new QLabel(QStringLiteral("|"), box);
            bar->setObjectName(QStringLiteral("partyGroupStateBar"));
            bar->setStyleSheet(themed(QStringLiteral("color: @controlText; font-size: 12px;")));
            bar->setContentsMargins(12, 0, 12, 0);
            row->addWidget(bar);
        }
        if (!state.isEmpty()) {
            auto* label = new QLabel(QStringLiteral("State: ") + state, box);
            label->setObjectName(QStringLiteral("partyStateText"));
            label->setStyleSheet(
                themed(QStringLiteral("color: @accent; font-size: 12px; font-style: italic;")));
            row->addWidget(label);
        }
        row->addStretch(1);
        return box;
    });
    line->setObjectName(QStringLiteral("partyGroupStateLine"));
    line->watch(c_->selectedParty);
    return line;
}

// Marks the party as chosen and valid. The party is set before the text, so anything reacting to
// the text change already finds a selection whose display text matches it.
void GenericEntryFormScreen::chooseParty(const CustomerListData& party) {
    c_->selectedParty.set(party);
    // A vehicle belongs to one customer, so its id may not survive a change of party. The other
    // places where this form drops the party reset the vehicle in the same way.
    c_->selectedVehicleId.set(std::nullopt);
    c_->partyError.set(false);
    c_->partyValid.set(true);
    partyText_->setText(partyDisplayText(party));
}

// Handles typed text in three steps: it stops the search still waiting, drops a choice the text no
// longer matches, and starts a new search. Text of only spaces counts as empty. The local filter
// at the end answers at once from the list in hand, while the fetched list arrives later through
// the watch.
void GenericEntryFormScreen::onPartyTextReported(const QString& text) {
    const std::shared_ptr<GenericCustomerController> parties = c_->genericCustomerController;
    // Cancelling first means only the last text within the pause is searched. If "RA" is reported
    // and then "RAV" before the delay ends, the search for "RA" never starts. It also stops an old
    // search from following the reload done for an empty field.
    partySearchTimer_.cancel();
    if (!text.trimmed().isEmpty()) {
        const std::optional<CustomerListData> chosen = c_->selectedParty.get();
        // The choice is kept while the trimmed text equals its display text, so a trailing space
        // does no harm. With "ACME" chosen, "ACME " keeps the party, but "ACM" drops it together
        // with its vehicle.
        if (chosen && text.trimmed() != partyDisplayText(*chosen)) {
            c_->selectedParty.set(std::nullopt);
            c_->selectedVehicleId.set(std::nullopt);
        }
        // The callback holds the customer controller by shared pointer and the text by value, so
        // both are still valid when the delay ends. The screen is passed as the timer's context.
        partySearchTimer_ = platform::async::Clock::instance().callAfter(
            kPartySearchDelayMs, this, [parties, text] {
                PartyListFetchOptions options;
                options.search = text;
                platform::async::fireAndForget(
                    parties->fetchAccountPartyList(QStringLiteral("account_customer"), options),
                    parties.get());
            });
    } else {
        // An emptied field drops the party and asks for the list with default options straight
        // away. There is no pause here, as there is no more typing to wait for.
        c_->selectedParty.set(std::nullopt);
        c_->selectedVehicleId.set(std::nullopt);
        platform::async::fireAndForget(
            parties->fetchAccountPartyList(QStringLiteral("account_customer"), {}), parties.get());
    }
    refreshPartySuggestions();
}

// Returns the picker to its unsearched state: text, party and vehicle are emptied, and a search
// still waiting is cancelled so that it cannot replace the unfiltered list requested next. The
// refresh then shows the list already held until the reply comes.
void GenericEntryFormScreen::clearParty() {
    partyText_->clear();
    c_->selectedParty.set(std::nullopt);
    c_->selectedVehicleId.set(std::nullopt);
    partySearchTimer_.cancel();
    const std::shared_ptr<GenericCustomerController> parties = c_->genericCustomerController;
    platform::async::fireAndForget(
        parties->fetchAccountPartyList(QStringLiteral("account_customer"), {}), parties.get());
    refreshPartySuggestions();
}

void GenericEntryFormScreen::openPartyForm(bool edit) {
    platform::async::fireAndForget(runPartyForm(edit), this);
}

// Opens the customer form and waits for it, then reloads the party list if something was saved.
// Editing without a chosen party ends at once. After an edit the reloaded copy of the same party
// becomes the selection; after an addition the list is reloaded but the selection stays as it was.
QCoro::Task<> GenericEntryFormScreen::runPartyForm(bool edit) {
    // The screen can be destroyed while this coroutine is suspended. The guard has to be tested
    // after each co_await, before any member is used again.
    const platform::async::Guard alive(this);
    const std::optional<CustomerListData> chosen = c_->selectedParty.get();
    if (edit && !chosen)
        co_return;
    std::optional<AccountCustomerData> customer;
    if (edit)
        customer = AccountCustomerData::fromCustomerListData(*chosen);
    // The flag lives in the coroutine frame, so the callback's reference stays valid while the
    // form is awaited. It tells a save from a mere close: if it is still false afterwards, no
    // reload takes place.
    bool saved = false;
    auto opening = openAccountCustomerForm([&saved] { saved = true; }, customer, false);
    co_await std::move(opening);
    if (!alive || !saved)
        co_return;
    const std::shared_ptr<GenericCustomerController> parties = c_->genericCustomerController;
    PartyListRequest request;
    request.accountCustomer = true;
    request.force = true;
    auto reloading = parties->fetchRequiredPartyLists(request);
    co_await std::move(reloading);
    if (!alive || !edit || !chosen->id)
        co_return;
    // The party is found by id, since the edit may have changed its name or phone. Selection and
    // text are updated together so that they still match. The vehicle choice is left alone because
    // the customer is the same one. If the id is not in the reloaded list, the old selection
    // stays.
    for (const CustomerListData& party : parties->accountCustomerList.get()) {
        if (party.id == chosen->id) {
            c_->selectedParty.set(party);
            partyText_->setText(partyDisplayText(party));
            break;
        }
    }
}

// ---- The note's expense account
// ------------------------------------------------------------------

QWidget* GenericEntryFormScreen::buildExpenseAccountField(const QString& hint) {
    GenericEntryController* c = c_.get();
    auto* field = new ModernSuggestionField<CustomerListData>;
    expenseField_ = field;
    field->setObjectName(QStringLiteral("expenseAccountField"));
    field->setLabel(QStringLiteral("Expense Account"));
    field->setHint(hint);
    field->setAccessibleName(QStringLiteral("Expense Account"));
    field->setController(expenseText_.get());
    field->setInputFormatters({std::make_shared<AllCapsWithSpaceInputFormatter>()});
    field->setDebounceDuration(kFieldDelayMs);
    field->setDisplayStringForOption(
        [](const CustomerListData& account) { return partyDisplayText(account); });
    field->setItemBuilder([](const CustomerListData& account) -> QWidget* {
        auto* row = new QWidget;
        auto* lines = new QVBoxLayout(row);
        lines->setContentsMargins(12, 6, 12, 6);
        auto* title = new QLabel(partyDisplayText(account), row);
        title->setObjectName(QStringLiteral("expenseSuggestionTitle"));
        title->setStyleSheet(QStringLiteral("font-weight: 700;"));
        lines->addWidget(title);
        return row;
    });
    const QPointer<GenericEntryFormScreen> self(this);
    const std::shared_ptr<GenericCustomerController> parties = c_->genericCustomerController;
    // The expense accounts are requested when the field is tapped, so a user who never enters it
    // causes no request from here. The request does not set force, unlike the reload after the
    // account form, which must bring in the saved change. The lambda needs only the customer
    // controller, so it holds that and not the screen.
    field->setOnTap([parties] {
        PartyListRequest request;
        request.expenses = true;
        platform::async::fireAndForget(parties->fetchRequiredPartyLists(request), parties.get());
    });
    field->setOnChanged([self](const QString& text) {
        if (self)
            self->onExpenseTextReported(text);
    });
    field->setOnSelected([self](const CustomerListData& account) {
        if (self)
            self->chooseExpenseAccount(account);
    });
    auto* icons = new QWidget(field);
    auto* row = new QHBoxLayout(icons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    QToolButton* edit =
        iconButton(QStringLiteral("edit"), QStringLiteral("expenseAccountEditButton"),
                   QStringLiteral("Edit expense account"), ThemeColors::accent(), icons);
    QToolButton* add =
        iconButton(QStringLiteral("add_circle_outline"), QStringLiteral("expenseAccountAddButton"),
                   QStringLiteral("Add expense account"), ThemeColors::accent(), icons);
    connect(edit, &QToolButton::clicked, this, [self] {
        if (self)
            self->openExpenseAccountForm(true);
    });
    connect(add, &QToolButton::clicked, this, [self] {
        if (self)
            self->openExpenseAccountForm(false);
    });
    row->addWidget(edit);
    row->addWidget(add);
    field->setSuffixWidget(icons);
    // Editing needs an account to fill the form with, so the edit button is visible only while one
    // is chosen. Adding is possible at any time.
    watch(field, c->selectedExpenseAccount,
          [edit, c] { edit->setVisible(c->selectedExpenseAccount.get().has_value()); });
    watch(field, c->expenseAccountError,
          [field, c] { field->setHasError(c->expenseAccountError.get()); });
    watch(field, c->expenseAccountValid,
          [field, c] { field->setShowValidState(c->expenseAccountValid.get()); });
    watch(field, c->genericCustomerController->expensesAccountList, [self] {
        if (self)
            self->refreshExpenseSuggestions();
    });
    return field;
}

void GenericEntryFormScreen::refreshExpenseSuggestions() {
    auto* field = dynamic_cast<ModernSuggestionField<CustomerListData>*>(expenseField_.data());
    if (field == nullptr)
        return;
    field->setSuggestions(
        matching(c_->genericCustomerController->expensesAccountList.get(), expenseText_->text()));
}

// The account is set before its text for the same reason as in chooseParty: the text must match
// the selection whenever the change is handled. No vehicle is reset, because vehicles depend on
// the party and not on the expense account.
void GenericEntryFormScreen::chooseExpenseAccount(const CustomerListData& account) {
    c_->selectedExpenseAccount.set(account);
    c_->expenseAccountError.set(false);
    c_->expenseAccountValid.set(true);
    expenseText_->setText(partyDisplayText(account));
}

// Unlike the party text, each report starts its fetch at once, with no timer of this screen in
// between; the only wait set up here is the field's own debounce. Empty text takes the same path
// and is sent as an empty search.
void GenericEntryFormScreen::onExpenseTextReported(const QString& text) {
    const std::optional<CustomerListData> chosen = c_->selectedExpenseAccount.get();
    // The choice falls away when the text is blank or no longer equals the account's display text.
    // With "RENT" chosen, "RENT " keeps it, while "REN" or an empty field drops it. If nothing was
    // chosen, other text changes no selection.
    if (text.trimmed().isEmpty() || (chosen && text.trimmed() != partyDisplayText(*chosen)))
        c_->selectedExpenseAccount.set(std::nullopt);
    const std::shared_ptr<GenericCustomerController> parties = c_->genericCustomerController;
    PartyListFetchOptions options;
    options.search = text;
    platform::async::fireAndForget(
        parties->fetchAccountPartyList(QStringLiteral("expenses_account"), options), parties.get());
    refreshExpenseSuggestions();
}

void GenericEntryFormScreen::openExpenseAccountForm(bool edit) {
    platform::async::fireAndForget(runExpenseAccountForm(edit), this);
}

// Follows the same course as runPartyForm, including the guard after each wait and the saved flag,
// but reloads the expense accounts. It passes true as the last argument of the form, where the
// party's version passes false.
QCoro::Task<> GenericEntryFormScreen::runExpenseAccountForm(bool edit) {
    const platform::async::Guard alive(this);
    const std::optional<CustomerListData> chosen = c_->selectedExpenseAccount.get();
    if (edit && !chosen)
        co_return;
    std::optional<AccountCustomerData> customer;
    if (edit)
        customer = AccountCustomerData::fromCustomerListData(*chosen);
    bool saved = false;
    auto opening = openAccountCustomerForm([&saved] { saved = true; }, customer, true);
    co_await std::move(opening);
    if (!alive || !saved)
        co_return;
    const std::shared_ptr<GenericCustomerController> parties = c_->genericCustomerController;
    PartyListRequest request;
    request.expenses = true;
    request.force = true;
    auto reloading = parties->fetchRequiredPartyLists(request);
    co_await std::move(reloading);
    // An "Expense" keeps its choice after an edit; the other kinds take the edited account.
    if (!alive || !edit || !chosen->id || c_->entryType == kExpense)
        co_return;
    // Matching by id finds the account even after it was renamed. A "RENT" saved as "OFFICE RENT"
    // thus replaces both the selection and the text in the field. When no entry has the id,
    // nothing is changed.
    for (const CustomerListData& account : parties->expensesAccountList.get()) {
        if (account.id == chosen->id) {
            c_->selectedExpenseAccount.set(account);
            expenseText_->setText(partyDisplayText(account));
            break;
        }
    }
}

// ---- Sections
// -------------------------------------------------------------------------------------

QWidget* GenericEntryFormScreen::buildPaymentTypeRow(const QString& invoiceHint, bool redesigned) {
    GenericEntryController* c = c_.get();
    const std::shared_ptr<AccountSettingController> settings = c_->accountSettingController;
    auto* slot =
        new platform::ui::RxRebuilder([c, settings, invoiceHint, redesigned]() -> QWidget* {
            CashDebitDropdownOptions options;
            options.hint = QStringLiteral("Select account");
            options.label = QStringLiteral("Cash / Debit");
            options.redesigned = redesigned;
            // A rebuild creates a new dropdown, so it is started with the value held in the
            // controller. Without this a change of the tax settings could make the earlier choice
            // vanish from view.
            options.selectedValue = c->paymentType.get();
            options.onChanged = [c](const std::optional<QString>& value) {
                c->paymentType.set(value);
                // A payment type is required: an empty choice sets the error and clears the valid
                // mark, and a real choice does the reverse, so the two marks are never both set
                // from here.
                c->paymentTypeError.set(!value);
                c->paymentTypeValid.set(value.has_value());
            };
            auto* payment = new CashDebitDropdown(*c->genericCustomerController, options);
            payment->setObjectName(QStringLiteral("paymentTypeField"));
            payment->setAccessibleName(QStringLiteral("Cash / Debit"));
            watch(payment, c->paymentType,
                  [payment, c] { payment->setSelectedValue(c->paymentType.get()); });
            watch(payment, c->paymentTypeError,
                  [payment, c] { payment->setHasError(c->paymentTypeError.get()); });
            watch(payment, c->paymentTypeValid,
                  [payment, c] { payment->field()->setShowValidState(c->paymentTypeValid.get()); });
            // The invoice type is offered only when both settings are on. If either is off, the
            // payment field stands alone in a plain row, also in the redesigned layout.
            if (!settings->isGstEnabled() || !settings->isSubGstEnabled())
                return plainRow({payment});
            auto* invoice = choiceField(QStringLiteral("Invoice Type"), invoiceHint, kInvoiceTypes,
                                        c->invoiceType, c->invoiceTypeError, c->invoiceTypeValid,
                                        [c](const std::optional<QString>& value) {
                                            // The new type is stored before the totals are
                                            // recalculated, so the calculation can only see the
                                            // new value. The edit is reported after that, when the
                                            // totals are up to date.
                                            c->invoiceType.set(value);
                                            c->invoiceTypeError.set(!value);
                                            c->invoiceTypeValid.set(value.has_value());
                                            c->calculateTotals();
                                            c->noteTotalsInputEdited();
                                        });
            invoice->setObjectName(QStringLiteral("invoiceTypeField"));
            return redesigned ? FormUIHelper::buildRedesignRow({payment, invoice})
                              : plainRow({payment, invoice});
        });
    slot->setObjectName(QStringLiteral("paymentTypeRow"));
    slot->watch(settings->isGst);
    slot->watch(settings->isSubGst);
    return slot;
}

// Both fields here are optional. Emptying the date clears its valid mark but raises no error, and
// the number is given no error text to show. The sales header and the note header build this row
// while showDocumentFields is set.
QWidget* GenericEntryFormScreen::buildDocumentDateNumberRow() {
    GenericEntryController& c = *c_;
    GenericEntryController* cp = c_.get();
    auto* date = dateField(QStringLiteral("Document Date"), c.docDate, c.docDateError,
                           c.docDateValid, [cp](const std::optional<QDateTime>& value) {
                               cp->docDate.set(value);
                               cp->docDateError.set(false);
                               cp->docDateValid.set(value.has_value());
                           });
    date->setObjectName(QStringLiteral("docDateField"));
    auto* number =
        numberField(c, QStringLiteral("Document Number"), QStringLiteral("Optional"),
                    c.docNumberController, c.docNumberError, c.docNumberValid, false, nullptr);
    number->setObjectName(QStringLiteral("docNumberField"));
    auto* row = FormUIHelper::buildRedesignRow({date, number});
    row->setObjectName(QStringLiteral("documentRow"));
    return row;
}

// Stacks payment, party, voucher and invoice rows for kinds without a header of their own. The
// date label is fixed here, and the number takes its label straight from the setting, without the
// kind-based names of numberLabelFor.
QWidget* GenericEntryFormScreen::buildGenericInfoSection() {
    GenericEntryController& c = *c_;
    GenericEntryController* cp = c_.get();
    const QPointer<GenericEntryFormScreen> self(this);
    auto* voucherRow = new platform::ui::RxRebuilder([self, cp]() -> QWidget* {
        if (!self)
            return nullptr;
        auto* date =
            dateField(QStringLiteral("Voucher Date"), cp->voucherDate, cp->voucherDateError,
                      cp->voucherDateValid, [cp](const std::optional<QDateTime>& value) {
                          cp->voucherDate.set(value);
                          // The voucher date is required, so emptying it sets the error. The
                          // invoice date further down may be left empty: its handler clears the
                          // error whatever the value is.
                          cp->voucherDateError.set(!value);
                          cp->voucherDateValid.set(value.has_value());
                      });
        date->setObjectName(QStringLiteral("voucherDateField"));
        // When numbering is hidden, the number field is not built at all and the date has the row
        // to itself. Its text is kept in the controller, so turning the setting on again brings
        // the same number back.
        if (!cp->showVoucherNumber.get())
            return plainRow({date});
        auto* number = numberField(*cp, cp->voucherNumberLabel.get(), QString(),
                                   cp->voucherNumberController, cp->voucherNumberError,
                                   cp->voucherNumberValid, true, &cp->voucherNumberErrorText);
        number->setObjectName(QStringLiteral("voucherNumberField"));
        return plainRow({date, number});
    });
    // Both values are read inside the builder, so both must be watched. Without the second watch,
    // a renamed label would appear only after something else caused a rebuild.
    voucherRow->watch(c.showVoucherNumber);
    voucherRow->watch(c.voucherNumberLabel);
    auto* invDate = dateField(QStringLiteral("Invoice Date"), c.invDate, c.invDateError,
                              c.invDateValid, [cp](const std::optional<QDateTime>& value) {
                                  cp->invDate.set(value);
                                  cp->invDateError.set(false);
                                  cp->invDateValid.set(value.has_value());
                              });
    invDate->setObjectName(QStringLiteral("invDateField"));
    auto* invNumber =
        numberField(c, QStringLiteral("Invoice Number"), QString(), c.invNumberController,
                    c.invNumberError, c.invNumberValid, true, &c.invNumberErrorText);
    invNumber->setObjectName(QStringLiteral("invNumberField"));
    auto* body = column({buildPaymentTypeRow(QStringLiteral("Invoice Type"), false),
                         buildPartySelection(false), voucherRow, plainRow({invDate, invNumber})},
                        12);
    auto* wrap = new QWidget;
    auto* pad = new QVBoxLayout(wrap);
    pad->setContentsMargins(12, 0, 12, 0);
    pad->addWidget(body);
    return wrap;
}

// Puts the cards together in a fixed order: details, party, vehicle, source. The document row and
// the vehicle card are rebuilders that return nothing while they do not apply, so they appear and
// vanish without the other cards being rebuilt.
QWidget* GenericEntryFormScreen::buildSalesHeaderSection() {
    GenericEntryController& c = *c_;
    GenericEntryController* cp = c_.get();
    const QPointer<GenericEntryFormScreen> self(this);

    auto* invDate = dateField(QStringLiteral("Invoice Date"), c.invDate, c.invDateError,
                              c.invDateValid, [cp](const std::optional<QDateTime>& value) {
                                  cp->invDate.set(value);
                                  cp->invDateError.set(false);
                                  cp->invDateValid.set(value.has_value());
                              });
    invDate->setObjectName(QStringLiteral("invDateField"));
    auto* invNumber = numberField(c, QStringLiteral("Invoice Number"),
                                  QStringLiteral("Invoice number"), c.invNumberController,
                                  c.invNumberError, c.invNumberValid, true, &c.invNumberErrorText);
    invNumber->setObjectName(QStringLiteral("invNumberField"));
    auto* documents = new platform::ui::RxRebuilder([self, cp]() -> QWidget* {
        if (!self || !cp->showDocumentFields.get())
            return nullptr;
        return self->buildDocumentDateNumberRow();
    });
    documents->watch(c.showDocumentFields);
    auto* details = titled(QStringLiteral("VOUCHER DETAILS"),
                           FormUIHelper::buildRedesignCard(
                               {FormUIHelper::buildRedesignRow({invDate, invNumber}), documents}));
    auto* party = titled(QStringLiteral("PARTY"),
                         FormUIHelper::buildRedesignCard({buildPartySelection(true)}));
    // A sale names the customer's vehicle once a customer is chosen; an order never does.
    auto* vehicle = new platform::ui::RxRebuilder([self, cp]() -> QWidget* {
        if (!self || cp->entryType != kSales || !cp->selectedParty.get())
            return nullptr;
        return titled(QStringLiteral("VEHICLE (OPTIONAL)"),
                      FormUIHelper::buildRedesignCard({self->buildCustomerVehicleSelection()}));
    });
    vehicle->setObjectName(QStringLiteral("vehicleSection"));
    // Only the party is watched here. The entry type is read at each rebuild but does not trigger
    // one. Picking a vehicle does not rebuild this card either; the list inside it watches
    // selectedVehicleId itself.
    vehicle->watch(c.selectedParty);
    auto* source = titled(QStringLiteral("SOURCE"),
                          FormUIHelper::buildRedesignCard(
                              {buildPaymentTypeRow(QStringLiteral("Invoice Type"), true)}));
    return column({details, party, vehicle, source}, 0);
}

// Serves both kinds of note. The type is read once for the card title, and anything other than a
// "Credit Note" is titled "DN DETAILS". The voucher row takes its labels from dateLabel and
// numberLabel, so a credit note shows "CN Date" and, without a custom label, "CN Number".
QWidget* GenericEntryFormScreen::buildCreditDebitNoteHeaderSection() {
    GenericEntryController& c = *c_;
    GenericEntryController* cp = c_.get();
    const QPointer<GenericEntryFormScreen> self(this);
    const bool credit = c.entryType == kCreditNote;

    auto* voucherRow = new platform::ui::RxRebuilder([self, cp]() -> QWidget* {
        if (!self)
            return nullptr;
        auto* date = dateField(self->dateLabel(), cp->voucherDate, cp->voucherDateError,
                               cp->voucherDateValid, [cp](const std::optional<QDateTime>& value) {
                                   cp->voucherDate.set(value);
                                   cp->voucherDateError.set(!value);
                                   cp->voucherDateValid.set(value.has_value());
                               });
        date->setObjectName(QStringLiteral("voucherDateField"));
        if (!cp->showVoucherNumber.get())
            return FormUIHelper::buildRedesignRow({date});
        auto* number = numberField(*cp, self->numberLabel(), QStringLiteral("Auto / Manual"),
                                   cp->voucherNumberController, cp->voucherNumberError,
                                   cp->voucherNumberValid, true, &cp->voucherNumberErrorText);
        number->setObjectName(QStringLiteral("voucherNumberField"));
        return FormUIHelper::buildRedesignRow({date, number});
    });
    // numberLabel reads the label setting inside the builder, so that setting is watched along
    // with the visibility of the number.
    voucherRow->watch(c.showVoucherNumber);
    voucherRow->watch(c.voucherNumberLabel);
    // The original bill's date and number are references only. An empty date is accepted without
    // an error, in contrast to the voucher date above, and the number has no error text.
    auto* billDate =
        dateField(QStringLiteral("Original Bill Date"), c.originalBillDate, c.originalBillDateError,
                  c.originalBillDateValid, [cp](const std::optional<QDateTime>& value) {
                      cp->originalBillDate.set(value);
                      cp->originalBillDateError.set(false);
                      cp->originalBillDateValid.set(value.has_value());
                  });
    billDate->setObjectName(QStringLiteral("originalBillDateField"));
    auto* billNumber =
        numberField(c, QStringLiteral("Original Bill Number"), QStringLiteral("Ref bill no."),
                    c.originalBillNumberController, c.originalBillNumberError,
                    c.originalBillNumberValid, false, nullptr);
    billNumber->setObjectName(QStringLiteral("originalBillNumberField"));
    auto* documents = new platform::ui::RxRebuilder([self, cp]() -> QWidget* {
        if (!self || !cp->showDocumentFields.get())
            return nullptr;
        return self->buildDocumentDateNumberRow();
    });
    documents->watch(c.showDocumentFields);
    auto* details = titled(
        credit ? QStringLiteral("CN DETAILS") : QStringLiteral("DN DETAILS"),
        FormUIHelper::buildRedesignCard(
            {voucherRow, FormUIHelper::buildRedesignRow({billDate, billNumber}), documents}));
    auto* party =
        titled(QStringLiteral("PARTY"),
               FormUIHelper::buildRedesignCard(
                   {buildPartySelection(true),
                    buildExpenseAccountField(QStringLiteral("Search expense account..."))}));
    // "Effect On" is required: clearing it sets the error mark. Unlike the invoice type, a change
    // here does not recalculate the totals.
    auto* effect =
        choiceField(QStringLiteral("Effect On"), QStringLiteral("Select"), kEffectItems, c.effectOn,
                    c.effectOnError, c.effectOnValid, [cp](const std::optional<QString>& value) {
                        cp->effectOn.set(value);
                        cp->effectOnError.set(!value);
                        cp->effectOnValid.set(value.has_value());
                    });
    effect->setObjectName(QStringLiteral("effectOnField"));
    auto* source = titled(
        QStringLiteral("SOURCE & TYPE"),
        FormUIHelper::buildRedesignCard({buildPaymentTypeRow(QStringLiteral("Select type"), true),
                                         FormUIHelper::buildRedesignRow({effect})}));
    return column({details, party, source}, 0);
}

// ---- The sale's vehicle
// ---------------------------------------------------------------------------

QWidget* GenericEntryFormScreen::buildCustomerVehicleSelection() {
    GenericEntryController* c = c_.get();
    const QPointer<GenericEntryFormScreen> self(this);
    auto* rows = new platform::ui::RxRebuilder([self, c]() -> QWidget* {
        const std::optional<CustomerListData> party = c->selectedParty.get();
        if (!self || !party)
            return nullptr;
        // A party without a vehicle list is treated like one with an empty list, and both lead to
        // the "no vehicles" text.
        const QList<CustomerListDataVehicleList> vehicles =
            party->vehicleList.value_or(QList<CustomerListDataVehicleList>());
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (vehicles.isEmpty()) {
            auto* none = new QLabel(kNoVehicles, box);
            none->setObjectName(QStringLiteral("noVehiclesText"));
            none->setStyleSheet(themed(QStringLiteral("color: @controlText; font-size: 13px;")));
            none->setContentsMargins(4, 8, 4, 8);
            layout->addWidget(none);
        }
        const std::optional<qint64> chosen = c->selectedVehicleId.get();
        for (qsizetype i = 0; i < vehicles.size(); ++i) {
            if (i > 0)
                layout->addWidget(divider());
            // The has_value test matters because two empty optionals compare as equal. Without it,
            // a vehicle lacking an id would be drawn as chosen whenever nothing is chosen.
            const bool isChosen = chosen.has_value() && vehicles.at(i).vehicleId == chosen;
            layout->addWidget(self->buildVehicleRow(vehicles.at(i), isChosen));
        }
        layout->addWidget(divider());
        auto* add = new QPushButton(box);
        add->setObjectName(QStringLiteral("addVehicleButton"));
        add->setAccessibleName(QStringLiteral("Add Vehicle"));
        add->setText(QStringLiteral("Add Vehicle"));
        add->setIcon(QIcon(
            platform::ui::materialIconPixmap(QStringLiteral("add"), 20, ThemeColors::accent())));
        add->setFlat(true);
        add->setCursor(Qt::PointingHandCursor);
        add->setStyleSheet(themed(QStringLiteral(
            "QPushButton { color: @accent; background: transparent; font-weight: 600;"
            " text-align: left; padding: 10px 4px; border: none; }"
            " QPushButton:hover { background: @hoverTint; }")));
        QObject::connect(add, &QPushButton::clicked, box, [self] {
            if (self)
                self->openAddVehicle();
        });
        layout->addWidget(add);
        return box;
    });
    rows->setObjectName(QStringLiteral("vehicleSelection"));
    rows->watch(c->selectedParty);
    rows->watch(c->selectedVehicleId);
    return rows;
}

// Draws one vehicle as a flat button with a radio mark, its number and, if known, its model. The
// chosen state is fixed when the row is built; a click changes the controller, and the list then
// builds new rows.
QWidget* GenericEntryFormScreen::buildVehicleRow(const CustomerListDataVehicleList& vehicle,
                                                 bool chosen) {
    const QString number = trimmedText(vehicle.vehicleNumber);
    const QString title = number.isEmpty() ? QStringLiteral("Unknown") : number;
    // Trimming removes the space left over when one part is missing. A missing brand with the
    // variant "LX" gives " LX" and so "LX"; with both missing the text is empty, no second line is
    // added and the row gets the lower minimum height of 40 instead of 52.
    const QString second = (vehicle.companyBrand.value_or(QString()) + QLatin1Char(' ') +
                            vehicle.vehicleVariant.value_or(QString()))
                               .trimmed();
    auto* row = new QPushButton;
    row->setObjectName(QStringLiteral("vehicleRow"));
    row->setAccessibleName(title);
    row->setProperty("vehicleId", vehicle.vehicleId ? QVariant(*vehicle.vehicleId) : QVariant());
    row->setProperty("chosen", chosen);
    row->setCursor(Qt::PointingHandCursor);
    row->setFlat(true);
    row->setStyleSheet(themed(chosen ? QStringLiteral("QPushButton { background: @rowHighlight;"
                                                      " border: none; border-radius: 6px; }")
                                     : QStringLiteral("QPushButton { background: transparent;"
                                                      " border: none; }")));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    auto* mark = new QLabel(row);
    mark->setObjectName(QStringLiteral("vehicleRadio"));
    // The icon lies on top of the button, so it must let mouse events through; otherwise a click
    // on the radio mark would not reach the row.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    mark->setPixmap(platform::ui::materialIconPixmap(
        chosen ? QStringLiteral("radio_button_checked") : QStringLiteral("radio_button_unchecked"),
        20, chosen ? ThemeColors::accent() : ThemeColors::controlText()));
    layout->addWidget(mark);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(rowLabel(title, QStringLiteral("vehicleNumberText"),
                              QStringLiteral("font-weight: 700; color: @headingText;"), row));
    if (!second.isEmpty())
        lines->addWidget(rowLabel(second, QStringLiteral("vehicleModelText"),
                                  QStringLiteral("color: @controlText; font-size: 12px;"), row));
    layout->addLayout(lines, 1);
    row->setMinimumHeight(second.isEmpty() ? 40 : 52);
    const QPointer<GenericEntryFormScreen> self(this);
    // The id is copied because the vehicle reference points into a list that exists only while the
    // rows are being built, long before a click.
    const std::optional<qint64> id = vehicle.vehicleId;
    connect(row, &QPushButton::clicked, row, [self, id] {
        if (self)
            self->toggleVehicle(id);
    });
    return row;
}

// A click on the chosen vehicle takes the choice back, since a vehicle is optional on a sale. With
// 7 chosen, clicking 7 leaves none and clicking 9 gives 9. A row without an id passes an empty
// value, so clicking it always ends with no vehicle chosen.
void GenericEntryFormScreen::toggleVehicle(std::optional<qint64> vehicleId) {
    if (c_->selectedVehicleId.get() == vehicleId)
        c_->selectedVehicleId.set(std::nullopt);
    else
        c_->selectedVehicleId.set(vehicleId);
}

void GenericEntryFormScreen::openAddVehicle() {
    platform::async::fireAndForget(runAddVehicle(), this);
}

// Opens the vehicle form filled in with the party's details, waits for its result, then reloads
// the party so that its vehicle list is current and selects a vehicle from it. The party is copied
// at the start, and that copy supplies the search text and the id used after the waits.
QCoro::Task<> GenericEntryFormScreen::runAddVehicle() {
    const platform::async::Guard alive(this);
    const std::optional<CustomerListData> party = c_->selectedParty.get();
    if (!party)
        co_return;
    const std::shared_ptr<GenericVehicleController> vehicles =
        platform::state::Registry::instance().put<GenericVehicleController>(
            [] { return std::make_shared<GenericVehicleController>(); });
    vehicles->resetForm();
    VehicleFormOptions options;
    options.preFilledCustomerPhone = party->phoneno;
    options.preFilledCustomerName = party->username;
    options.preFilledCustomerEmail = party->email;
    options.preFilledCountryCode = party->countryCode;
    options.hideScaffold = false;
    // The vehicle controller's save closes the vehicle form with true once the vehicle is
    // stored and leaves it open with what was typed after a refusal; closing it here as well
    // would take this form off the navigator or drop the typed vehicle.
    options.onSubmit = [vehicles](std::optional<QString> vehicleId,
                                  std::optional<QString> customerId) -> QCoro::Task<> {
        // The two calls take the same ids in opposite order: editing expects vehicle then
        // customer, registering expects customer then vehicle. All are strings, so the compiler
        // would not notice a swap. A missing id is passed as an empty string.
        if (vehicles->isEditMode.get())
            return vehicles->editVehicleRegistration(vehicleId.value_or(QString()),
                                                     customerId.value_or(QString()));
        return vehicles->vehicleRegistration(customerId.value_or(QString()),
                                             vehicleId.value_or(QString()));
    };
    auto opening = AppNavigation::to(
        [vehicles, options](const platform::nav::RouteSettings&) -> QWidget* {
            return new VehicleForm(vehicles, CountryInitializer{}, false, QString(), options);
        },
        QStringLiteral("VehicleForm"));
    // The form's result decides what follows. Anything but true, such as leaving the form without
    // saving, ends here with the party and the vehicle choice untouched.
    const QVariant result = co_await std::move(opening);
    if (!alive || result != QVariant(true))
        co_return;
    const std::shared_ptr<GenericCustomerController> parties = c_->genericCustomerController;
    PartyListFetchOptions fetch;
    // The reload is narrowed to this customer by phone, or by username when the phone is blank.
    // The debounce is skipped because this is a single request whose result is needed right after
    // the wait.
    fetch.search = trimmedText(party->phoneno);
    if (fetch.search.isEmpty())
        fetch.search = trimmedText(party->username);
    fetch.skipDebounce = true;
    auto reloading = parties->fetchAccountPartyList(QStringLiteral("account_customer"), fetch);
    co_await std::move(reloading);
    if (!alive || !party->id)
        co_return;
    // The search can return several parties, so the right one is found by id. A party without an
    // id has already ended the method above, which keeps two missing ids from being taken for a
    // match. If the id is not among the results, the selection stays as it was.
    for (const CustomerListData& fresh : parties->accountCustomerList.get()) {
        if (fresh.id != party->id)
            continue;
        // The fresh party is set first, so the list is rebuilt with its current vehicles before
        // one of them is marked. The last entry becomes the choice: with ids 4 and 9 in the list,
        // 9 is selected. An empty list leaves the earlier vehicle choice as it is.
        c_->selectedParty.set(fresh);
        const QList<CustomerListDataVehicleList> list =
            fresh.vehicleList.value_or(QList<CustomerListDataVehicleList>());
        if (!list.isEmpty())
            c_->selectedVehicleId.set(list.last().vehicleId);
        break;
    }
}

} // namespace corvane
