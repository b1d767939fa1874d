/*
 * Builds the sheet that adds or edits one quick entry, checks it and saves it. The fields read and
 * write a registered controller that outlives the form, so its values are reset on closing and
 * after a save. Value and error changes come back either by rebuilding a whole field or through
 * listeners kept in watches_. A save marks the missing fields, or sends the entry and closes the
 * sheet with true. Party search and the shortcuts to the account form work on a second shared
 * controller, whose list changes refresh the account dropdown and the party suggestions.
 */
#include "corvane/widget/screen/account/ui/quick_entry_mobile_form.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/generic_bottom_sheet_wrapper.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/account/controllers/quick_entry/quick_entry_controller.h"
#include "corvane/widget/screen/account/models/account_customer_data.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/screen/account/ui/quick_entry_list_screen.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/suggestion_overlay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Registry;

// Both shortcuts to the account form pass this entry type; what tells them apart is
// isCashBankEntry, which only the cash and bank one sets.
const QString kCashBankEntry = QStringLiteral("CashBank");

// The button shows only an icon, so one text serves as both its tooltip and its accessible name.
QToolButton* iconButton(const QString& icon, const QString& name, const QString& accessible,
                        QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 18, ThemeColors::accent())));
    button->setAutoRaise(true);
    button->setFixedSize(24, 24);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(accessible);
    button->setAccessibleName(accessible);
    return button;
}

// Absent, empty and blank text all come out empty, so callers need a single isEmpty test.
QString trimmed(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed();
}

// The country code with its "+"; empty when there is none.
QString plusCode(const CustomerListData& party) {
    // "91" and " 91 " both become "+91", while "+91" is left as it is, so the sign is not doubled.
    QString code = trimmed(party.countryCode);
    if (!code.isEmpty() && !code.startsWith(QLatin1Char('+')))
        code.prepend(QLatin1Char('+'));
    return code;
}

// The number decides: a country code without a number gives an empty line. Code "91" with number
// "5550100" gives "+91 5550100", and without a code the bare number is returned.
QString phoneLine(const CustomerListData& party) {
    const QString phone = trimmed(party.phoneno);
    if (phone.isEmpty())
        return {};
    const QString code = plusCode(party);
    return code.isEmpty() ? phone : code + QLatin1Char(' ') + phone;
}

// Decides whether the account field shows its edit button. An account with no recorded creator
// counts as not made by the admin and so can be edited.
bool isAdmin(const CustomerListData& account) {
    return account.accountCreatedBy.value_or(QString()).toLower() == QLatin1String("admin");
}

} // namespace

// ---- Rules -------------------------------------------------------------------------------------

QString QuickEntryMobileForm::amountInput(const QString& text) {
    // Keeps the longest leading part that is a number with at most two decimals: "12.345" gives
    // "12.34" and "12a" gives "12". "7." is kept so that typing can go on to the decimals, and
    // ".5" gives an empty text because a digit must come first.
    static const QRegularExpression leading(QStringLiteral("^\\d+\\.?\\d{0,2}"));
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? match.captured(0) : QString();
}

// With a company name the title is that name alone, and suggestionPhone supplies the second line.
// Without one, user name and phone share the title: "user1" with "+91 5550100" reads "user1 +91
// 5550100".
QString QuickEntryMobileForm::suggestionTitle(const CustomerListData& party) {
    const QString company = trimmed(party.companyName);
    if (!company.isEmpty())
        return company;
    const QString user = trimmed(party.username);
    const QString phone = phoneLine(party);
    return phone.isEmpty() ? user : user + QLatin1Char(' ') + phone;
}

// The counterpart of suggestionTitle: filled only when the title is the company name, so the phone
// appears either in the title or on its own line.
QString QuickEntryMobileForm::suggestionPhone(const CustomerListData& party) {
    return trimmed(party.companyName).isEmpty() ? QString() : phoneLine(party);
}

// Tries company, user name and phone in that order and skips blank ones, so a company name made of
// spaces gives way to the user name. The loop goes over pointers to avoid copying the texts.
QString QuickEntryMobileForm::displayText(const CustomerListData& party) {
    for (const std::optional<QString>* text : {&party.companyName, &party.username, &party.phoneno})
        if (!trimmed(*text).isEmpty())
            return trimmed(*text);
    return {};
}

// Names are compared without regard to case, the phone with the text exactly as typed. An empty
// text is contained in every string, so clearing the field brings back the full list. The order of
// the parties is kept.
QList<CustomerListData> QuickEntryMobileForm::matching(const QList<CustomerListData>& parties,
                                                       const QString& text) {
    const QString lower = text.toLower();
    QList<CustomerListData> out;
    for (const CustomerListData& party : parties) {
        if (party.companyName.value_or(QString()).toLower().contains(lower) ||
            party.username.value_or(QString()).toLower().contains(lower) ||
            party.phoneno.value_or(QString()).contains(text))
            out.append(party);
    }
    return out;
}

// ---- The form ----------------------------------------------------------------------------------

QuickEntryMobileForm::QuickEntryMobileForm(bool isEdit, QWidget* parent)
    : QWidget(parent)
    , isEdit_(isEdit)
    , c_(Registry::instance().put<QuickEntryController>(
          [] { return std::make_shared<QuickEntryController>(); }))
    , parties_(Registry::instance().put<GenericCustomerController>(
          [] { return std::make_shared<GenericCustomerController>(); })) {
    setObjectName(QStringLiteral("quickEntryMobileForm"));
    // Only the party's text is set here; the other values must already be in the controller. The
    // user name goes first, as in the titles of the list's cards, whereas a pick from the
    // suggestions puts the company first.
    if (isEdit_) {
        if (const auto entry = c_->editingEntry.get()) {
            QString name;
            if (entry->partyUserDetail)
                name = entry->partyUserDetail->username.value_or(
                    entry->partyUserDetail->companyName.value_or(QString()));
            c_->partyController.setText(name);
        }
    }

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Details")));
    column->addWidget(buildFields());
    column->addSpacing(16);
    saveButton_ = new NormalButton(
        isEdit_ ? QStringLiteral("Update Entry") : QStringLiteral("Add Entry"), [this] { save(); });
    saveButton_->setObjectName(QStringLiteral("saveQuickEntryButton"));
    saveButton_->setAccessibleName(saveButton_->text());
    // The button is given a pointer to a member of this form, so the destructor has to take it
    // back before that member is gone.
    saveButton_->setIsLoading(&buttonBusy_);
    shakeKey_ = new ShakeWidget(saveButton_);
    auto* buttonRow = new QWidget;
    auto* buttonBox = new QVBoxLayout(buttonRow);
    buttonBox->setContentsMargins(16, 0, 16, 0);
    buttonBox->addWidget(shakeKey_);
    column->addWidget(buttonRow);
    // The button is busy while either this form saves or the controller loads. The closure runs
    // once by hand for the starting state and then on each change of either flag.
    const auto busy = [this] { buttonBusy_.set(saving_.get() || c_->isLoading.get()); };
    busy();
    watches_.push_back(saving_.listen([busy](const bool&) { busy(); }));
    watches_.push_back(c_->isLoading.listen([busy](const bool&) { busy(); }));

    // Shared by the close callback and the delayed fetch below, both of which may run after the
    // form has been destroyed.
    const QPointer<QuickEntryMobileForm> self(this);
    auto* sheet = new GenericBottomSheetWrapper(isEdit_ ? QStringLiteral("Edit Quick Entry")
                                                        : QStringLiteral("Add Quick Entry"),
                                                body, [self] {
                                                    if (self)
                                                        self->close();
                                                });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(sheet);

    // The list screen asks for the same accounts, so this runs only if none have arrived one frame
    // after opening. A form already closed or hidden by then asks for nothing.
    platform::async::afterNextFrame(this, [self] {
        if (!self || !self->isVisible() || !self->parties_->cashBankList.isEmpty())
            return;
        PartyListRequest request;
        request.cashBank = true;
        platform::async::fireAndForget(self->parties_->fetchRequiredPartyLists(request), self);
    });
}

// QWidget deletes the child widgets only after this class's members are destroyed. The listeners,
// which hold plain pointers to the form and its fields, and the button's pointer to buttonBusy_
// must therefore both be cut here.
QuickEntryMobileForm::~QuickEntryMobileForm() {
    watches_.clear();
    if (saveButton_)
        saveButton_->setIsLoading(nullptr);
}

NormalButton* QuickEntryMobileForm::saveButton() const {
    return saveButton_;
}

ShakeWidget* QuickEntryMobileForm::shakeKey() const {
    return shakeKey_;
}

// The type and account fields are rebuilt whole when a value they watch changes. The amount and
// party fields stay in place and only have their error marks updated, so typing in them is not
// interrupted.
QWidget* QuickEntryMobileForm::buildFields() {
    const std::shared_ptr<QuickEntryController> c = c_;
    auto* date = new CustomDateTimePicker;
    date->setObjectName(QStringLiteral("quickEntryDateField"));
    date->setHint(QStringLiteral("Date"));
    date->setIncludeTime(false);
    // The date is read once, at building time, so the controller must hold the entry's date before
    // the form is created. After that the picker only writes to it.
    date->setSelectedDate(c->voucherDate.get());
    date->setOnDateSelected([c](std::optional<QDateTime> value) { c->voucherDate.set(value); });

    auto* type = new platform::ui::RxRebuilder([c]() -> QWidget* {
        auto* field = new BorderTextField;
        field->setObjectName(QStringLiteral("quickEntryTypeField"));
        field->setHint(QStringLiteral("Type"));
        field->setDropdownItems(
            QList<DropdownItem>{{QStringLiteral("Payment"), QStringLiteral("Payment"), {}},
                                {QStringLiteral("Receipt"), QStringLiteral("Receipt"), {}}});
        // With no type set, nothing is selected, and the check before saving then asks for one.
        if (!c->paymentReceiptType.get().isEmpty())
            field->setSelectedValue(c->paymentReceiptType.get());
        field->setHasError(c->paymentReceiptTypeError.get());
        // A choice clears the error mark at once, without waiting for the next save.
        field->setOnDropdownChanged([c](const QVariant& value) {
            c->paymentReceiptType.set(value.toString());
            c->paymentReceiptTypeError.set(false);
        });
        return field;
    });
    // The builder reads both values, so both must be watched; a missing watch would leave the
    // field showing an old type or an old mark.
    type->watch(c->paymentReceiptType);
    type->watch(c->paymentReceiptTypeError);

    auto* amount = new BorderTextField;
    amount->setObjectName(QStringLiteral("quickEntryAmountField"));
    amount->setHint(QStringLiteral("Amount"));
    amount->setController(&c->amountController);
    amount->editor()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The text is written back only when amountInput has cut something, so a valid keystroke is
    // not disturbed. A text already cut passes amountInput unchanged, so the write cannot set off
    // a chain of further ones.
    amount->setOnChanged([c](const QString& text) {
        const QString kept = amountInput(text);
        if (kept != text)
            c->amountController.setText(kept);
        c->amountError.set(false);
    });
    // Holds the field by plain pointer. That works because the listener is kept in watches_, which
    // the destructor clears before the field is deleted.
    const auto amountMark = [amount, c] { amount->setHasError(c->amountError.get()); };
    amountMark();
    watches_.push_back(c->amountError.listen([amountMark](const bool&) { amountMark(); }));

    auto* remark = new BorderTextField;
    remark->setObjectName(QStringLiteral("quickEntryRemarkField"));
    remark->setHint(QStringLiteral("Remark (Optional)"));
    remark->setController(&c->remarkController);

    return FormUIHelper::buildRedesignCard(
        {date, buildAccountField(), buildPartyField(), type, amount, remark});
}

QWidget* QuickEntryMobileForm::buildAccountField() {
    const std::shared_ptr<QuickEntryController> c = c_;
    const std::shared_ptr<GenericCustomerController> parties = parties_;
    const QPointer<QuickEntryMobileForm> self(this);
    // Items, selection, error mark and edit icon all depend on the watched values, so the whole
    // field is made anew instead of being patched piece by piece.
    auto* block = new platform::ui::RxRebuilder([self, c, parties]() -> QWidget* {
        auto* field = new BorderTextField;
        field->setObjectName(QStringLiteral("quickEntryAccountField"));
        field->setHint(QStringLiteral("Cash/Bank Account"));
        QList<DropdownItem> items;
        std::optional<CustomerListData> chosen;
        // The chosen account is looked for only among the offered ones. If the id in the
        // controller belongs to an account that is not offered or not loaded yet, the field shows
        // no selection but the id is kept.
        for (const CustomerListData& account : parties->cashBankList.get()) {
            if (!QuickEntryListScreen::isOfferedAccount(account))
                continue;
            // A short-lived record filled only to get the label from its displayName.
            AccountCustomerData named;
            named.username = account.username;
            named.companyName = account.companyName;
            named.id = account.id;
            // An account without an id gets the value 0, which the check before saving treats as
            // no account.
            items.append({QVariant(account.id.value_or(0)), named.displayName(), {}});
            if (account.id && *account.id == c->cashBankAccountId.get())
                chosen = account;
        }
        field->setDropdownItems(items);
        // The id can be read without a test, because chosen is set only for an account that has
        // one.
        if (chosen)
            field->setSelectedValue(QVariant(*chosen->id));
        field->setHasError(c->cashBankAccountError.get());
        field->setOnDropdownChanged([c](const QVariant& value) {
            // toLongLong gives 0 for a value that is not a number, which again means no account.
            c->cashBankAccountId.set(value.toLongLong());
            c->cashBankAccountError.set(false);
        });
        field->setAddAction(QStringLiteral("Add Bank Account"), [self] {
            if (self)
                self->openCashBankAccount(false);
        });
        auto* icons = new QWidget(field);
        auto* row = new QHBoxLayout(icons);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        QToolButton* add = iconButton(QStringLiteral("add"), QStringLiteral("accountAddButton"),
                                      QStringLiteral("Add cash or bank account"), icons);
        // The icons widget is the connection's context, so the connection goes away together with
        // the widget when the field is rebuilt.
        QObject::connect(add, &QToolButton::clicked, icons, [self] {
            if (self)
                self->openCashBankAccount(false);
        });
        row->addWidget(add);
        // The edit icon needs a chosen account that the admin did not create. It comes and goes
        // with the selection, because a change of the id rebuilds the field.
        if (chosen && !isAdmin(*chosen)) {
            QToolButton* edit =
                iconButton(QStringLiteral("edit"), QStringLiteral("accountEditButton"),
                           QStringLiteral("Edit cash or bank account"), icons);
            QObject::connect(edit, &QToolButton::clicked, icons, [self] {
                if (self)
                    self->openCashBankAccount(true);
            });
            row->addWidget(edit);
        }
        auto* arrow = new QLabel(icons);
        arrow->setObjectName(QStringLiteral("accountArrow"));
        arrow->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("keyboard_arrow_down"), 20,
                                                          ThemeColors::controlText()));
        row->addWidget(arrow);
        field->setSuffixWidget(icons);
        return field;
    });
    block->setObjectName(QStringLiteral("quickEntryAccountBlock"));
    // These are the three values the builder reads. Watching the list also makes accounts appear
    // that arrive after the form has opened, or after one was added through the shortcut.
    block->watch(parties_->cashBankList);
    block->watch(c_->cashBankAccountId);
    block->watch(c_->cashBankAccountError);
    return block;
}

// The field is created once and kept in party_, so new search results replace only its suggestions
// and leave the typed text alone.
QWidget* QuickEntryMobileForm::buildPartyField() {
    const std::shared_ptr<QuickEntryController> c = c_;
    party_ = new ModernSuggestionField<CustomerListData>;
    party_->setObjectName(QStringLiteral("quickEntryPartyField"));
    party_->setLabel(QStringLiteral("Company / Customer Name"));
    party_->setHint(QStringLiteral("Search Company / Customer Name..."));
    party_->setController(&c->partyController);
    party_->setDebounceDuration(500);
    party_->setDisplayStringForOption(
        [](const CustomerListData& party) { return displayText(party); });
    party_->setItemBuilder([](const CustomerListData& party) -> QWidget* {
        auto* row = new QWidget;
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(12, 6, 12, 6);
        column->setSpacing(2);
        auto* title = new QLabel(suggestionTitle(party), row);
        title->setObjectName(QStringLiteral("partySuggestionTitle"));
        title->setStyleSheet(QStringLiteral("font-weight: 700;"));
        column->addWidget(title);
        const QString phone = suggestionPhone(party);
        // No second line is made when there is no phone or when the title already carries it.
        if (!phone.isEmpty()) {
            auto* line = new QLabel(phone, row);
            line->setObjectName(QStringLiteral("partySuggestionPhone"));
            line->setStyleSheet(themed(QStringLiteral("color: @controlText;")));
            column->addWidget(line);
        }
        return row;
    });
    const QPointer<QuickEntryMobileForm> self(this);
    party_->setOnChanged([self](const QString& text) {
        if (self)
            self->onPartyTextReported(text);
    });
    party_->setOnSelected([self](const CustomerListData& party) {
        if (self)
            self->pickParty(party);
    });
    auto* icons = new QWidget(party_);
    auto* row = new QHBoxLayout(icons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    QToolButton* add = iconButton(QStringLiteral("add"), QStringLiteral("partyAddButton"),
                                  QStringLiteral("Add party"), icons);
    connect(add, &QToolButton::clicked, this, [self] {
        if (self)
            self->openParty(false);
    });
    QToolButton* edit = iconButton(QStringLiteral("edit"), QStringLiteral("partyEditButton"),
                                   QStringLiteral("Edit party"), icons);
    connect(edit, &QToolButton::clicked, this, [self] {
        if (self)
            self->openParty(true);
    });
    row->addWidget(add);
    row->addWidget(edit);
    party_->setSuffixWidget(icons);
    // Editing needs a chosen party, so the icon is shown only while there is one. The closure
    // holds plain pointers and may run only while the form lives, which clearing watches_ in the
    // destructor ensures.
    const auto refresh = [this, edit, c] {
        party_->setHasError(c->partyError.get());
        edit->setVisible(c->selectedParty.get().has_value());
    };
    refresh();
    watches_.push_back(c->partyError.listen([refresh](const bool&) { refresh(); }));
    watches_.push_back(
        c->selectedParty.listen([refresh](const std::optional<CustomerListData>&) { refresh(); }));
    // Search results come back through this listener. They are filtered by the text now in the
    // field, not by the text that was sent, so a late reply still fits what the user sees.
    watches_.push_back(parties_->accountCustomerList.listen([self](const QList<CustomerListData>&) {
        if (self)
            self->refreshSuggestions();
    }));
    return party_;
}

void QuickEntryMobileForm::refreshSuggestions() {
    if (party_)
        party_->setSuggestions(
            matching(parties_->accountCustomerList.get(), c_->partyController.text()));
}

void QuickEntryMobileForm::onPartyTextReported(const QString& text) {
    // Typing never clears the chosen party; only another pick replaces it.
    c_->partyError.set(false);
    // Matches among the parties already held are offered at once; the fetch below changes the
    // shared list later, and the listener on that list then refreshes the suggestions again.
    refreshSuggestions();
    PartyListFetchOptions options;
    options.search = text;
    platform::async::fireAndForget(
        parties_->fetchAccountPartyList(QStringLiteral("account_customer"), options),
        parties_.get());
}

// Setting selectedParty is what makes the entry valid, as the check before saving looks at it and
// not at the text. The text follows the same order as displayText but is stored untrimmed.
void QuickEntryMobileForm::pickParty(const CustomerListData& party) {
    c_->selectedParty.set(party);
    QString text;
    for (const std::optional<QString>* value :
         {&party.companyName, &party.username, &party.phoneno}) {
        if (!trimmed(*value).isEmpty()) {
            text = value->value_or(QString());
            break;
        }
    }
    c_->partyController.setText(text);
    // Moves the focus on as the Tab key would, so the user can continue with the next field.
    focusNextChild();
}

// The controller outlives the form, so unsaved values and error marks are cleared before the sheet
// closes. The empty result differs from the true that a successful save returns.
void QuickEntryMobileForm::close() {
    c_->resetForm();
    platform::ui::OverlayHost::closeEnclosing(this, QVariant());
}

void QuickEntryMobileForm::save() {
    if (saving_.get())
        return; // one save at a time, from the press on
    // Set before the coroutine starts, so a second press is turned away during the validation as
    // well as during the request.
    saving_.set(true);
    platform::async::fireAndForget(runSave(), this);
}

QCoro::Task<> QuickEntryMobileForm::runSave() {
    // The form can be destroyed during either wait below. Its members may be touched afterwards
    // only once this guard has been tested.
    const platform::async::Guard alive(this);
    const std::shared_ptr<QuickEntryController> c = c_;
    // Tests all four required values without stopping at the first failure, so every missing field
    // is marked in one go. It captures the controller and not the form.
    std::function<bool()> check = [c] {
        bool valid = true;
        if (c->cashBankAccountId.get() == 0) {
            c->cashBankAccountError.set(true);
            valid = false;
        }
        if (c->paymentReceiptType.get().isEmpty()) {
            c->paymentReceiptTypeError.set(true);
            valid = false;
        }
        // A name that was typed but never picked from the suggestions does not count as a party.
        if (!c->selectedParty.get()) {
            c->partyError.set(true);
            valid = false;
        }
        // amountInput has already shaped the text during typing, so only emptiness is left to
        // test.
        if (c->amountController.text().trimmed().isEmpty()) {
            c->amountError.set(true);
            valid = false;
        }
        return valid;
    };
    // Given the shake widget around the save button, through which a failed check is shown.
    auto checking = FormValidationUX::runValidation(this, shakeKey_, std::move(check));
    const bool valid = co_await std::move(checking);
    if (!alive)
        co_return;
    if (valid) {
        auto saving = c->saveEntry();
        const bool saved = co_await std::move(saving);
        if (!alive)
            co_return;
        // After a failed save the sheet stays open and the values stay in the controller, so the
        // user can try again.
        if (saved) {
            c->resetForm();
            // The sheet may have been hidden while the request ran; then there is nothing left to
            // close.
            if (isVisible())
                platform::ui::OverlayHost::closeEnclosing(this, QVariant(true));
        }
    }
    // Reached after a failed check, a failed save and a successful one. Without it the button
    // would stay busy and save would ignore further presses.
    saving_.set(false);
}

// ---- Shortcuts to the account form
// ---------------------------------------------------------------

void QuickEntryMobileForm::openCashBankAccount(bool edit) {
    // Works on a copy of the account, because the list can be replaced while the account form is
    // open. An edit finds nothing when no account is chosen or the chosen one is not in the list,
    // and then no form opens.
    std::optional<CustomerListData> account;
    if (edit) {
        for (const CustomerListData& listed : parties_->cashBankList.get())
            if (listed.id && *listed.id == c_->cashBankAccountId.get())
                account = listed;
        if (!account)
            return;
    }
    platform::async::fireAndForget(runAccountForm(std::move(account)), this);
}

QCoro::Task<> QuickEntryMobileForm::runAccountForm(std::optional<CustomerListData> account) {
    // After the first wait only locals are used, this share of the controller among them, so the
    // coroutine does not depend on the sheet still being open.
    const std::shared_ptr<GenericCustomerController> parties = parties_;
    AccountCustomerFormArgs args;
    // Left unset when adding, so the account form starts without a customer.
    if (account)
        args.customer = AccountCustomerData::fromCustomerListData(*account);
    args.isCashBankEntry = true;
    args.entryType = kCashBankEntry;
    auto opening = AppNavigation::to(
        [args](const platform::nav::RouteSettings&) { return new AccountCustomerForm(args); },
        QStringLiteral("AccountCustomerForm"));
    co_await std::move(opening);
    // Whatever the result: the cash and bank list is read again.
    PartyListRequest request;
    // The accounts are normally held already, hence force. The changed list then rebuilds the
    // account field through its watch.
    request.cashBank = true;
    request.force = true;
    auto reloading = parties->fetchRequiredPartyLists(request);
    co_await std::move(reloading);
}

// Editing takes a copy of the chosen party and does nothing when none is chosen; adding passes no
// party on.
void QuickEntryMobileForm::openParty(bool edit) {
    std::optional<CustomerListData> party;
    if (edit) {
        party = c_->selectedParty.get();
        if (!party)
            return;
    }
    platform::async::fireAndForget(runPartyForm(std::move(party)), this);
}

QCoro::Task<> QuickEntryMobileForm::runPartyForm(std::optional<CustomerListData> party) {
    const platform::async::Guard alive(this);
    // Local shares of both controllers, since the members of the form must not be read once it may
    // have been destroyed.
    const std::shared_ptr<GenericCustomerController> parties = parties_;
    const std::shared_ptr<QuickEntryController> c = c_;
    AccountCustomerFormArgs args;
    if (party)
        args.customer = AccountCustomerData::fromCustomerListData(*party);
    args.entryType = kCashBankEntry;
    auto opening = AppNavigation::to(
        [args](const platform::nav::RouteSettings&) { return new AccountCustomerForm(args); },
        QStringLiteral("AccountCustomerForm"));
    const QVariant result = co_await std::move(opening);
    // Unlike the cash and bank shortcut, this one reloads only when the account form reports true;
    // a cancelled form changes neither the list nor the chosen party.
    if (result != QVariant(true))
        co_return;
    PartyListRequest request;
    request.accountCustomer = true;
    request.force = true;
    auto reloading = parties->fetchRequiredPartyLists(request);
    co_await std::move(reloading);
    // A newly added party is not chosen automatically; it only becomes available among the
    // suggestions.
    if (!party || !party->id)
        co_return;
    // Replaces the chosen party with the record just read, so the form does not go on with the
    // names from before the edit. If the party is not in the reloaded list, the earlier choice
    // stays.
    for (const CustomerListData& listed : parties->accountCustomerList.get()) {
        // Compares two optionals. The one on the right is known to hold an id here, so a listed
        // party without an id cannot match.
        if (listed.id == party->id) {
            c->selectedParty.set(listed);
            const QString company = listed.companyName.value_or(QString());
            c->partyController.setText(!company.isEmpty() ? company : trimmed(listed.username));
            break;
        }
    }
}

} // namespace corvane
