// The journal's lines on the voucher form: one card per line (its side, its account searched and
// chosen, edited or added, the account's group, and its amount on the side's field), the
// "Add Line" button that leans to the short side, and the summary of both sides with their
// difference. Amounts are summed as money by the controller.
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"

#include "corvane/widget/screen/account/generic/generic_entry_form_fields.h"

#include "corvane/utils/app_colors.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/suggestion_overlay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/number/money.h"
#include "platform/ui/rx_rebuilder.h"

#include <QMenu>
#include <QPushButton>

namespace corvane {

namespace {

using namespace entry_form_fields;
using platform::number::Money;

// These two short strings are the values held in a line's itemType and compared when a card is
// built. The longer labels below them are display text for the side button and its menu.
const QString kDebit = QStringLiteral("Dr");
const QString kCredit = QStringLiteral("Cr");
const QString kDebitLabel = QStringLiteral("Dr — Debit");
const QString kCreditLabel = QStringLiteral("Cr — Credit");

using AccountField = ModernSuggestionField<CustomerListData>;

// The inset of a line card's own texts, the same as its fields'.
constexpr int kLineInset = 12;

// The name a chosen account gives its line: the company name, else the user name, else the
// phone, each when not blank.
QString lineNameOf(const CustomerListData& account) {
    // The test trims but the returned text is not trimmed, so code that compares this name trims
    // it first. With a companyName of two spaces and a username of "ASHA", the first candidate is
    // skipped and "ASHA" is returned.
    for (const std::optional<QString>& candidate :
         {account.companyName, account.username, account.phoneno}) {
        if (!candidate.value_or(QString()).trimmed().isEmpty())
            return *candidate;
    }
    // An account with none of the three names gives an empty line name, not a placeholder.
    return {};
}

// A line keeps its account's id in quantity as a double, so the id is converted before the
// comparison. Null and 0 both mean that no account is chosen; a line added by "Add Line" starts at
// 0. The result is a copy, so a button handler can hold it after the list has been reloaded.
std::optional<CustomerListData> accountById(const QList<CustomerListData>& accounts,
                                            const std::optional<double>& id) {
    if (!id || *id == 0)
        return std::nullopt;
    for (const CustomerListData& account : accounts)
        if (account.id && double(*account.id) == *id)
            return account;
    return std::nullopt;
}

// What decides the cards' build: the number of lines, each line's side and account. A typed
// name or amount is written back without a rebuild, so the field keeps the keyboard.
QString shapeOf(const QList<AccountingEntryItem>& lines) {
    // A debit line on account 42 without errors gives "Dr:42:..", and an amount error turns it
    // into "Dr:42:.!". The error flags count as shape too, so setting or clearing one gets the
    // cards rebuilt, while the two valid flags are left out. A missing quantity gives an empty
    // part and 0 gives "0", so those two differ as well.
    QStringList parts;
    for (const AccountingEntryItem& line : lines)
        parts.append(line.itemType.value_or(QString()) + QLatin1Char(':') +
                     (line.quantity ? QString::number(*line.quantity, 'f', 0) : QString()) +
                     QLatin1Char(':') +
                     (line.hasAccountError ? QLatin1Char('!') : QLatin1Char('.')) +
                     (line.hasAmountError ? QLatin1Char('!') : QLatin1Char('.')));
    return parts.join(QLatin1Char('|'));
}

// The object name goes on the value label, not on the row, because buildJournalSummarySection
// finds that label by name to write the amount later. The row has no parent yet; the caller places
// it in a layout.
QWidget* summaryRow(const QString& label, const QString& value, const QColor& valueColor,
                    const QString& name, bool boldLabel) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* left = new QLabel(label, row);
    left->setStyleSheet(boldLabel ? themed(QStringLiteral("font-weight: 700; color: @strongText;"))
                                  : themed(QStringLiteral("color: @neutralText;")));
    auto* right = new QLabel(value, row);
    right->setObjectName(name);
    right->setStyleSheet(QStringLiteral("font-weight: 700; color: %1;").arg(valueColor.name()));
    layout->addWidget(left);
    layout->addStretch(1);
    layout->addWidget(right);
    return row;
}

} // namespace

// A missing or zero rate becomes an empty text, so the field shows its hint and the user does not
// have to delete a zero before typing.
QString GenericEntryFormScreen::journalAmountText(const std::optional<double>& rate) {
    if (!rate || *rate == 0.0)
        return {};
    return Money::fromNumberOrZero(*rate).toTextWithPointZero();
}

// Card callbacks carry the index they were built with, and the list may have become shorter before
// the cards are rebuilt. An index outside the list is therefore ignored here.
void GenericEntryFormScreen::writeJournalLine(int index, const AccountingEntryItem& line) {
    if (index < 0 || index >= c_->items.size())
        return;
    c_->items.setAt(index, line);
}

// Builds the cards from the controller's list and rebuilds them when shapeOf gives a text other
// than the one stored at the last build. Edits that leave the shape alone reach the list while the
// widgets stay as they are.
QWidget* GenericEntryFormScreen::buildJournalLinesSection() {
    GenericEntryController* c = c_.get();
    const QPointer<GenericEntryFormScreen> self(this);
    auto* lines = new platform::ui::RxRebuilder([self, c]() -> QWidget* {
        if (!self)
            return nullptr;
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(16);
        const QList<AccountingEntryItem> all = c->items.get();
        for (int i = 0; i < all.size(); ++i)
            layout->addWidget(self->buildJournalLineRow(i, all.at(i)));
        // Records the shape that the cards now show. The listener below compares against it, so it
        // has to be set at each build; with an old value, later edits would keep asking for a
        // rebuild.
        self->journalShape_ = shapeOf(all);
        return box;
    });
    lines->setObjectName(QStringLiteral("journalLines"));
    // Rebuilt on the next turn when the shape changed: the controller renumbers its row fields
    // after it removed a line, and the new cards must take the renumbered ones.
    const QPointer<platform::ui::RxRebuilder> rebuilder(lines);
    subscriptions_.push_back(c->items.listen([self, rebuilder, c](const auto&) {
        if (!self || !rebuilder || shapeOf(c->items.get()) == self->journalShape_ ||
            self->journalRebuildQueued_)
            return;
        // Several list changes in one turn, such as a removal followed by other writes, lead to
        // one rebuild because the flag stops further requests. It is cleared just before the
        // rebuild, so a later change of shape can queue the next one. Waiting for the event loop
        // also lets the handler of a card's own button or field finish before that card is
        // replaced.
        self->journalRebuildQueued_ = true;
        QMetaObject::invokeMethod(
            rebuilder.data(),
            [self, rebuilder] {
                if (self)
                    self->journalRebuildQueued_ = false;
                if (rebuilder)
                    rebuilder->rebuild();
            },
            Qt::QueuedConnection);
    }));
    QWidget* add = FormUIHelper::buildRedesignAddButton(
        [c] {
            // The new line has no account (quantity 0) and no amount. With a debit total of 500
            // and a credit total of 300 it becomes a credit line; when the totals are equal, as on
            // an empty journal, it becomes a debit line.
            AccountingEntryItem line;
            line.itemName = QString();
            line.quantity = 0.0;
            line.rate = 0.0;
            line.itemType = c->totalDebit.get() > c->totalCredit.get() ? kCredit : kDebit;
            c->items.add(line);
        },
        QStringLiteral("Add Line"));
    add->setObjectName(QStringLiteral("journalAddLineButton"));
    return titled(QStringLiteral("JOURNAL LINES"), column({lines, add}, 12));
}

// Builds one card from a snapshot of the line. The callbacks below capture the index and not the
// line: they read the item again from the controller, change their own fields and write it back.
// Starting from the snapshot instead would undo whatever was typed or chosen since the card was
// built.
QWidget* GenericEntryFormScreen::buildJournalLineRow(int index, const AccountingEntryItem& line) {
    GenericEntryController* c = c_.get();
    const QPointer<GenericEntryFormScreen> self(this);
    const std::shared_ptr<GenericCustomerController> parties = c->genericCustomerController;
    // A line whose itemType is missing or is anything other than "Cr" is treated as a debit.
    const bool debit = line.itemType != kCredit;
    const GenericEntryController::Field account =
        c->getJournalPartyController(index, line.itemName.value_or(QString()));
    // The rate is offered to the field of the line's own side and the other side gets an empty
    // text. A credit line with a rate of 250 passes an empty text for debit and the text of 250
    // for credit.
    const GenericEntryController::Field debitText =
        c->getJournalDebitController(index, debit ? journalAmountText(line.rate) : QString());
    const GenericEntryController::Field creditText =
        c->getJournalCreditController(index, debit ? QString() : journalAmountText(line.rate));

    // ---- Side ----
    auto* side = new QPushButton(debit ? kDebitLabel : kCreditLabel);
    side->setObjectName(QStringLiteral("journalSideButton"));
    side->setAccessibleName(QStringLiteral("Type"));
    side->setCursor(Qt::PointingHandCursor);
    const QColor ink = QColor(debit ? Shades::red600 : Shades::green700);
    const QColor fill = QColor(debit ? Shades::red50 : Shades::green50);
    side->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none;"
                                       " border-radius: 6px; padding: 8px 12px; font-weight: 600;"
                                       " text-align: left; }")
                            .arg(ink.name(), fill.name()));
    // The menu is a child of the button and is deleted with it when the card is rebuilt.
    auto* menu = new QMenu(side);
    menu->setObjectName(QStringLiteral("journalSideMenu"));
    for (const auto& [value, label] :
         {std::pair{kDebit, kDebitLabel}, std::pair{kCredit, kCreditLabel}}) {
        QAction* action = menu->addAction(label);
        action->setData(value);
        // Both sides are listed whatever the present one is. The value is copied under its own
        // name because a structured binding cannot be captured portably by a lambda before C++20.
        connect(action, &QAction::triggered, side, [self, index, value = value] {
            if (self)
                self->chooseJournalSide(index, value);
        });
    }
    connect(side, &QPushButton::clicked, side,
            [side, menu] { menu->popup(side->mapToGlobal(QPoint(0, 48))); });
    auto* typeLabel = new QLabel(QStringLiteral("Type"));
    typeLabel->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; color: %1;")
                                 .arg(QColor(Shades::gray600).name()));
    // The card has no padding of its own (its fields bring theirs): the side box and the group
    // line take the fields' inset, so the rounded corner does not cut them.
    typeLabel->setContentsMargins(kLineInset, kLineInset, kLineInset, 0);
    auto* sideRow = new QWidget;
    auto* sideLayout = new QHBoxLayout(sideRow);
    sideLayout->setContentsMargins(kLineInset, 0, kLineInset, 0);
    sideLayout->addWidget(side, 1);
    // The delete button appears from three lines up, so deleting through the cards leaves at least
    // two, enough for one debit and one credit. Going from three lines to two changes the shape,
    // and the rebuild then takes the button off the remaining cards.
    if (c->items.size() > 2) {
        QToolButton* remove =
            iconButton(QStringLiteral("delete"), QStringLiteral("journalDeleteButton"),
                       QStringLiteral("Delete line"), ThemeColors::danger(), sideRow);
        connect(remove, &QToolButton::clicked, remove, [self, index] {
            if (!self)
                return;
            // The line is removed first so that the totals are worked out without it. The rebuild
            // this causes is queued, so the clicked button still exists while its handler runs.
            self->c_->deleteJournalItem(index);
            self->c_->calculateJournalTotals();
        });
        sideLayout->addSpacing(12);
        sideLayout->addWidget(remove);
    }

    // ---- Account ----
    auto* field = new AccountField;
    field->setObjectName(QStringLiteral("journalAccountField"));
    field->setLabel(QStringLiteral("Company / Customer Name / Account"));
    field->setHint(QStringLiteral("Search Company / Customer Name..."));
    field->setAccessibleName(QStringLiteral("Company / Customer Name / Account"));
    field->setController(account.get());
    field->setInputFormatters({std::make_shared<AllCapsWithSpaceInputFormatter>()});
    field->setDebounceDuration(kFieldDelayMs);
    field->setHasError(line.hasAccountError);
    field->setShowValidState(line.isAccountValid);
    field->setDisplayStringForOption(
        [](const CustomerListData& party) { return partyDisplayText(party); });
    field->setItemBuilder([](const CustomerListData& party) -> QWidget* {
        auto* row = new QWidget;
        auto* rows = new QVBoxLayout(row);
        rows->setContentsMargins(12, 6, 12, 6);
        rows->setSpacing(2);
        auto* title = new QLabel(suggestionTitle(party), row);
        title->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 16px;"));
        rows->addWidget(title);
        const QString second = suggestionSubtitle(party);
        if (!second.isEmpty()) {
            auto* sub = new QLabel(second, row);
            sub->setStyleSheet(themed(QStringLiteral("color: @controlText; font-size: 12px;")));
            rows->addWidget(sub);
        }
        return row;
    });
    const QPointer<AccountField> fieldGuard(field);
    // Filters the accounts already loaded by the field's present text. It runs after typing and
    // again when the account list changes, so the results of a search reach the suggestions
    // without another keystroke. The pointer is guarded because the list can change after the card
    // has gone.
    const auto refresh = [fieldGuard, parties, account] {
        if (fieldGuard)
            fieldGuard->setSuggestions(
                matching(parties->accountCustomerList.get(), account->text()));
    };
    watch(field, parties->accountCustomerList, refresh);
    // Stores the account's id in quantity and its name in itemName, then puts that name in the
    // field. A new id changes the shape, so the card is rebuilt and can show the edit button and
    // the group of the chosen account.
    field->setOnSelected([self, index, account](const CustomerListData& chosen) {
        if (!self || index >= self->c_->items.size())
            return;
        AccountingEntryItem updated = self->c_->items.at(index);
        updated.itemName = lineNameOf(chosen);
        updated.quantity = chosen.id ? std::optional<double>(double(*chosen.id)) : std::nullopt;
        updated.isAccountValid = true;
        updated.hasAccountError = false;
        account->setText(updated.itemName.value_or(QString()));
        self->writeJournalLine(index, updated);
    });
    field->setOnChanged([self, index, parties, refresh](const QString& text) {
        if (!self || index >= self->c_->items.size())
            return;
        AccountingEntryItem updated = self->c_->items.at(index);
        updated.itemName = text;
        updated.isAccountValid = !text.isEmpty();
        updated.hasAccountError = false;
        // A text that no longer names the chosen account drops the account, so the submit
        // asks for one instead of sending a line without it.
        if (text.trimmed().isEmpty()) {
            // A blank text drops the account without looking it up, so this also works when the
            // account is not in the loaded list.
            updated.quantity.reset();
        } else if (const std::optional<CustomerListData> chosen =
                       accountById(parties->accountCustomerList.get(), updated.quantity)) {
            // The text still names the account if it equals either the line name or the longer
            // display text. For an account named "ACME", typing "ACME " keeps the id and "ACME L"
            // drops it. If the id is not found in the loaded list there is nothing to compare
            // with, and the id is kept.
            if (text.trimmed() != lineNameOf(*chosen).trimmed() &&
                text.trimmed() != partyDisplayText(*chosen))
                updated.quantity.reset();
        }
        PartyListFetchOptions options;
        options.search = text;
        // The search runs in the background while the line is written and the loaded accounts are
        // filtered at once. The watch on accountCustomerList filters again when the list changes.
        platform::async::fireAndForget(
            parties->fetchAccountPartyList(QStringLiteral("account_customer"), options),
            parties.get());
        self->writeJournalLine(index, updated);
        refresh();
    });
    auto* icons = new QWidget(field);
    auto* iconRow = new QHBoxLayout(icons);
    iconRow->setContentsMargins(0, 0, 0, 0);
    iconRow->setSpacing(6);
    // The edit button and the group line below both depend on this lookup. If the line has no
    // account, or its id is not in the loaded list, the card offers the add button alone.
    const std::optional<CustomerListData> chosen =
        accountById(parties->accountCustomerList.get(), line.quantity);
    if (chosen) {
        QToolButton* edit =
            iconButton(QStringLiteral("edit"), QStringLiteral("journalAccountEditButton"),
                       QStringLiteral("Edit account"), ThemeColors::accent(), icons);
        connect(edit, &QToolButton::clicked, edit, [self, index, chosen] {
            if (self)
                platform::async::fireAndForget(self->runJournalAccountForm(index, chosen),
                                               self.data());
        });
        iconRow->addWidget(edit);
    }
    QToolButton* add =
        iconButton(QStringLiteral("add_circle_outline"), QStringLiteral("journalAccountAddButton"),
                   QStringLiteral("Add account"), ThemeColors::accent(), icons);
    connect(add, &QToolButton::clicked, add, [self, index] {
        if (self)
            platform::async::fireAndForget(self->runJournalAccountForm(index, std::nullopt),
                                           self.data());
    });
    iconRow->addWidget(add);
    field->setSuffixWidget(icons);

    // ---- Group ----
    QWidget* group = nullptr;
    // The first two conditions make sure that both chosen and groupName hold a value before they
    // are dereferenced in the next line.
    if (chosen && !chosen->groupName.value_or(QString()).isEmpty()) {
        auto* label = new QLabel(QStringLiteral("Group: ") + *chosen->groupName);
        label->setObjectName(QStringLiteral("journalGroupText"));
        label->setContentsMargins(kLineInset, 0, kLineInset, 0);
        label->setStyleSheet(
            themed(QStringLiteral("color: @controlText; font-size: 11px; font-style: italic;")));
        group = label;
    }

    // ---- Amounts ----
    const auto amountField = [](const QString& label, GenericEntryController::Field text,
                                bool enabled) {
        auto* amount = new BorderTextField;
        amount->setLabel(label);
        amount->setAccessibleName(label);
        amount->setHint(enabled ? QStringLiteral("0.00") : QStringLiteral("—"));
        amount->setController(text.get());
        amount->setFieldDisabled(!enabled);
        amount->setEnabled(enabled);
        return amount;
    };
    BorderTextField* debitField = amountField(QStringLiteral("Debit Amount (₹)"), debitText, debit);
    debitField->setObjectName(QStringLiteral("journalDebitField"));
    BorderTextField* creditField =
        amountField(QStringLiteral("Credit Amount (₹)"), creditText, !debit);
    creditField->setObjectName(QStringLiteral("journalCreditField"));
    // Error mark, valid mark and change handler go to the enabled field alone, since a line has a
    // single rate.
    BorderTextField* own = debit ? debitField : creditField;
    own->setHasError(line.hasAmountError);
    own->setShowValidState(line.isAmountValid);
    own->setOnChanged([self, index, own](const QString& typed) {
        if (!self || index >= self->c_->items.size())
            return;
        AccountingEntryItem updated = self->c_->items.at(index);
        bool ok = false;
        const double value = typed.trimmed().toDouble(&ok);
        updated.rate = ok ? value : 0.0;
        updated.isAmountValid = ok && value > 0.0;
        updated.hasAmountError = false;
        // The marks are set on the widget directly because the valid flag is not part of the
        // shape, so a change to it would not bring a rebuild to show it.
        own->setHasError(false);
        own->setShowValidState(updated.isAmountValid);
        self->writeJournalLine(index, updated);
        self->c_->calculateJournalTotals();
    });

    // The group label is added when there is one, so a line without a group leaves no empty gap in
    // the column.
    QList<QWidget*> parts{typeLabel, sideRow, field};
    if (group != nullptr)
        parts.append(group);
    parts.append(FormUIHelper::buildRedesignRow({debitField, creditField}));
    QWidget* card = FormUIHelper::buildRedesignCard({column(parts, 8)});
    card->setObjectName(QStringLiteral("journalLineCard"));
    return card;
}

// Changing the side starts the amount again. A debit line of 500 switched to credit ends with a
// rate of 0 and both texts empty, and the totals are then worked out without the 500.
void GenericEntryFormScreen::chooseJournalSide(int index, const QString& side) {
    if (index < 0 || index >= c_->items.size())
        return;
    AccountingEntryItem updated = c_->items.at(index);
    updated.itemType = side;
    updated.rate = 0.0;
    // Both texts are cleared along with the rate. The amount belongs to a different field after
    // the switch, and a text left behind would show an amount that the line no longer has.
    c_->getJournalDebitController(index, QString())->clear();
    c_->getJournalCreditController(index, QString())->clear();
    writeJournalLine(index, updated);
    c_->calculateJournalTotals();
}

// Opens the account form, reloads the account lists after a save, and updates the line if an
// existing account was edited. The arguments are taken by value because the coroutine outlives the
// click that started it, and references to the caller's data could dangle after the first
// co_await.
QCoro::Task<>
GenericEntryFormScreen::runJournalAccountForm(int index, std::optional<CustomerListData> account) {
    const platform::async::Guard alive(this);
    std::optional<AccountCustomerData> customer;
    if (account)
        customer = AccountCustomerData::fromCustomerListData(*account);
    bool saved = false;
    // The callback writes to a local of this coroutine, which stays in the coroutine's frame while
    // the form is open. If the form closes without a save, the lists and the line stay as they
    // were.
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
    // The screen may have closed and lines may have been removed during the reload, so both are
    // checked again. For an added account there is no id to look for: the lists are fresh, but the
    // line is left for the user to choose from them.
    if (!alive || !account || !account->id || index >= c_->items.size())
        co_return;
    for (const CustomerListData& fresh : parties->accountCustomerList.get()) {
        // The id being looked for is known to be set, so an entry that passes this test has an id
        // too and can be dereferenced below.
        if (fresh.id != account->id)
            continue;
        AccountingEntryItem updated = c_->items.at(index);
        updated.itemName = fresh.username;
        updated.quantity = double(*fresh.id);
        // The id is the same as before the edit, so the shape usually does not change and no
        // rebuild would bring the new name into the card. The text is therefore set on the field
        // itself.
        c_->getJournalPartyController(index, QString())
            ->setText(fresh.username.value_or(QString()));
        writeJournalLine(index, updated);
        break;
    }
}

QWidget* GenericEntryFormScreen::buildJournalSummarySection() {
    GenericEntryController* c = c_.get();
    QWidget* debitRow = summaryRow(QStringLiteral("Total Debit"), QString(), QColor(Shades::red600),
                                   QStringLiteral("journalTotalDebit"), false);
    QWidget* creditRow =
        summaryRow(QStringLiteral("Total Credit"), QString(), QColor(Shades::green700),
                   QStringLiteral("journalTotalCredit"), false);
    QWidget* differenceRow =
        summaryRow(QStringLiteral("Difference"), QString(), QColor(Shades::red600),
                   QStringLiteral("journalDifference"), true);
    QWidget* card = FormUIHelper::buildRedesignCard({debitRow, creditRow, differenceRow});
    // The three amounts are written in place at each change of a total: the card keeps its
    // widgets, so a typed amount does not lay the form's column out again.
    const QPointer<QLabel> debitText =
        debitRow->findChild<QLabel*>(QStringLiteral("journalTotalDebit"));
    const QPointer<QLabel> creditText =
        creditRow->findChild<QLabel*>(QStringLiteral("journalTotalCredit"));
    const QPointer<QLabel> differenceText =
        differenceRow->findChild<QLabel*>(QStringLiteral("journalDifference"));
    // Remembers which colour the difference has. It starts empty, which is unequal to both true
    // and false, so the first run sets the style; later runs touch the style sheet just when the
    // balance tips.
    auto balancedShown = std::make_shared<std::optional<bool>>();
    const auto show = [c, debitText, creditText, differenceText, balancedShown] {
        if (!debitText || !creditText || !differenceText)
            return;
        const Money debit = c->totalDebit.get();
        const Money credit = c->totalCredit.get();
        Money difference = debit - credit;
        if (difference < Money{})
            difference = -difference;
        // The difference was made positive above, so one test covers both directions. Totals of
        // 500.00 and 499.99 differ by one paisa, which is not less than one paisa, and the amount
        // stays red; equal totals give zero and turn it green.
        const bool balanced = difference < Money::fromPaise(1);
        const QString rupee = QStringLiteral("₹");
        debitText->setText(rupee + debit.toFixed2());
        creditText->setText(rupee + credit.toFixed2());
        differenceText->setText(rupee + difference.toFixed2());
        if (*balancedShown != balanced) {
            *balancedShown = balanced;
            differenceText->setStyleSheet(
                QStringLiteral("font-weight: 700; color: %1;")
                    .arg(QColor(balanced ? Shades::green700 : Shades::red600).name()));
        }
    };
    // Either total can change alone, so both are watched. When both change, show runs for each and
    // the last run leaves the final figures.
    watch(card, c->totalDebit, show);
    watch(card, c->totalCredit, show);
    return titled(QStringLiteral("SUMMARY"), card);
}

} // namespace corvane
