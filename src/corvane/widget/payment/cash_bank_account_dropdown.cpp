/*
 * Shows one BorderTextField that is redrawn from the owner's settings and from one of three
 * account lists on the shared controller. Nearly every change ends in refresh(), which writes the
 * whole state into the field again and can be repeated at will. A pick travels outwards through
 * the callbacks and shows as chosen once the owner hands the name back through
 * setSelectedAccount(). Editing and adding meet in openAccountForm(), which starts a detached
 * reload for the time the form closes. The list watched, the list shown and the reload type all
 * follow accountType_, so they have to change together.
 */
#include "corvane/widget/payment/cash_bank_account_dropdown.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/border_text_field_choice.h"
#include "corvane/widget/chevron_icon.h"
#include "corvane/widget/dropdown_popup.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/async/pending_result.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantMap>

namespace corvane {

namespace {

constexpr int kEditIconSize = 18;
constexpr int kGap = 8;

// The match is exact: "cash" in lower case, or no type at all, is neither cash nor bank, and
// callers fall through to their combined case.
bool isCash(const std::optional<QString>& type) {
    return type && *type == CashBankAccountDropdown::kCash;
}

bool isBank(const std::optional<QString>& type) {
    return type && *type == CashBankAccountDropdown::kBank;
}

// The reload after the account form closes; it needs no widget, so it runs on when the field
// has gone with its dialog.
QCoro::Task<> reloadAfterForm(std::shared_ptr<platform::async::PendingResult> closing,
                              std::shared_ptr<GenericCustomerController> controller,
                              QString reloadType) {
    // The coroutine owns its parameters by value, so the controller and the pending result stay
    // alive across both waits.
    auto waiting = platform::async::PendingResult::wait(closing);
    co_await std::move(waiting);
    // The form can stay open for long, and the controller may have been closed in the meantime; no
    // request is made then.
    if (!controller || controller->isClosed())
        co_return;
    PartyListRequest request;
    request.cashBank = true;
    // Both kinds are flagged whatever the field shows; the kind itself travels only in
    // cashBankType.
    request.fetchCash = true;
    request.fetchBank = true;
    request.cashBankType = reloadType;
    request.force = true;
    auto reloading = controller->fetchRequiredPartyLists(request);
    co_await std::move(reloading);
}

} // namespace

// The controller must not be null: watchList() and refresh() read its lists before the constructor
// ends.
CashBankAccountDropdown::CashBankAccountDropdown(
    std::shared_ptr<GenericCustomerController> customerController, QWidget* parent)
    : QWidget(parent)
    , controller_(std::move(customerController)) {
    setObjectName(QStringLiteral("cashBankAccountDropdown"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    field_ = new BorderTextField(this);
    field_->setObjectName(QStringLiteral("cashBankAccountField"));
    // onChanged_ is read when a pick happens, so a callback set or replaced later works without
    // wiring the field again.
    field_->setOnDropdownChanged([this](const QVariant& value) {
        if (onChanged_)
            onChanged_(value.toString());
    });
    // The row picked tells which of two accounts of one name was meant.
    connect(field_->choice(), &BorderTextFieldChoice::picked, this, [this](int index, bool) {
        // The index counts dropdown rows, which leave out the discount account. With the list
        // discount, Till, Safe, row 0 is Till, while entry 0 of accounts() would be the discount
        // account. The range check drops a negative index and one past the end of a list that has
        // shrunk.
        const QList<CustomerListData> pickable = choiceAccounts();
        if (onAccountChosen_ && index >= 0 && index < pickable.size())
            onAccountChosen_(pickable.at(index));
    });
    layout->addWidget(field_);
    // accountType_ is still unset here, so a new field follows the combined list until
    // setAccountType() is called.
    watchList();
    refresh();
}

CashBankAccountDropdown::~CashBankAccountDropdown() = default;

QString CashBankAccountDropdown::labelFor(const std::optional<QString>& accountType) {
    if (isCash(accountType))
        return QStringLiteral("Cash Account");
    if (isBank(accountType))
        return QStringLiteral("Bank Account");
    return QStringLiteral("Cash / Bank Account");
}

QString CashBankAccountDropdown::hintFor(const std::optional<QString>& accountType) {
    if (isCash(accountType))
        return QStringLiteral("Select Cash Account");
    if (isBank(accountType))
        return QStringLiteral("Select Bank Account");
    return QStringLiteral("Select account");
}

// The empty text is a signal: refresh() removes the add action when it gets one.
QString CashBankAccountDropdown::addEntryFor(const std::optional<QString>& accountType) {
    return isCash(accountType) ? QString() : QString(kAddBankAccount);
}

QString CashBankAccountDropdown::reloadTypeFor(const std::optional<QString>& accountType) {
    if (isCash(accountType))
        return QStringLiteral("cash");
    if (isBank(accountType))
        return QStringLiteral("bank");
    return QStringLiteral("cash_bank");
}

// Filters by the same test as choicesOf(), so entry n here is the account behind row n. Changing
// one test without the other would report the wrong record for a pick.
QList<CustomerListData> CashBankAccountDropdown::choiceAccounts() const {
    QList<CustomerListData> out;
    for (const CustomerListData& account : accounts()) {
        if (account.username.value_or(QString()).toLower() != QLatin1String("discount"))
            out.append(account);
    }
    return out;
}

QList<DropdownItem> CashBankAccountDropdown::choicesOf(const QList<CustomerListData>& accounts) {
    QList<DropdownItem> out;
    for (const CustomerListData& account : accounts) {
        // The test looks at the username, not the display name; an account without a username is
        // kept.
        if (account.username.value_or(QString()).toLower() == QLatin1String("discount"))
            continue;
        const QString name = account.displayName();
        // The display name is the item's value too, so two accounts of one name give equal values
        // and only the row number tells them apart.
        out.append(DropdownItem{name, name, {}});
    }
    return out;
}

// Gives a reference, not a copy: use it at once, and copy a record that must outlast a change of
// the list.
const QList<CustomerListData>& CashBankAccountDropdown::accounts() const {
    if (isCash(accountType_))
        return controller_->cashList.get();
    if (isBank(accountType_))
        return controller_->bankList.get();
    return controller_->cashBankList.get();
}

// Another kind means another list, so the watch is moved before the redraw. The selected name is
// left alone; replacing one that belongs to the old kind is up to the owner.
void CashBankAccountDropdown::setAccountType(std::optional<QString> accountType) {
    accountType_ = std::move(accountType);
    watchList();
    refresh();
}

void CashBankAccountDropdown::setSelectedAccount(std::optional<QString> selectedAccount) {
    selectedAccount_ = std::move(selectedAccount);
    refresh();
}

void CashBankAccountDropdown::setOnChanged(OnChanged onChanged) {
    onChanged_ = std::move(onChanged);
    // A cash field with nothing chosen gets a new chance to pick its first account here, because
    // the automatic pick does nothing while onChanged_ is empty.
    refresh();
}

void CashBankAccountDropdown::setOnAccountChosen(OnAccountChosen onAccountChosen) {
    onAccountChosen_ = std::move(onAccountChosen);
}

// Goes straight to the field without a full redraw; the flag is stored as well because refresh()
// writes it again.
void CashBankAccountDropdown::setIsError(bool isError) {
    isError_ = isError;
    field_->setHasError(isError);
}

void CashBankAccountDropdown::setIsValid(bool isValid) {
    isValid_ = isValid;
    field_->setShowValidState(isValid);
}

void CashBankAccountDropdown::setIsDisabled(bool isDisabled) {
    isDisabled_ = isDisabled;
    refresh();
}

void CashBankAccountDropdown::watchList() {
    // This choice must match accounts(), or the field would show one list and redraw on changes of
    // another.
    auto& list = isCash(accountType_)   ? controller_->cashList
                 : isBank(accountType_) ? controller_->bankList
                                        : controller_->cashBankList;
    listWatch_ = list.listen([this](const QList<CustomerListData>&) { refresh(); });
}

void CashBankAccountDropdown::refresh() {
    const QList<DropdownItem> items = choices();
    field_->setLabel(labelFor(accountType_));
    field_->setHint(hintFor(accountType_));
    field_->setHasError(isError_);
    field_->setShowValidState(isValid_);
    field_->setDropdownItems(items);
    // An invalid QVariant stands for "nothing chosen".
    field_->setSelectedValue(selectedAccount_ ? QVariant(*selectedAccount_) : QVariant());
    const QString addEntry = addEntryFor(accountType_);
    if (addEntry.isEmpty())
        field_->setAddAction(QString(), nullptr);
    else
        field_->setAddAction(addEntry, [this] { addAccount(); });
    field_->setFieldDisabled(isDisabled_);
    // The suffix is built anew each time, since the pencil depends on both the selected name and
    // the record now in the list.
    field_->setSuffixWidget(buildSuffix());
    // Only an unset selection asks for the automatic pick; an empty string set by the owner counts
    // as a choice and prevents it.
    if (isCash(accountType_) && !selectedAccount_ && !items.isEmpty())
        scheduleAutoPick();
}

QWidget* CashBankAccountDropdown::buildSuffix() {
    auto* suffix = new QWidget;
    suffix->setObjectName(QStringLiteral("cashBankAccountSuffix"));
    auto* row = new QHBoxLayout(suffix);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Cleared first, so editButton() gives null when this pass builds no pencil.
    editButton_ = nullptr;
    if (selectedAccount_ && !selectedAccount_->isEmpty()) {
        std::optional<CustomerListData> found;
        for (const CustomerListData& account : accounts()) {
            if (account.displayName() == *selectedAccount_) {
                found = account;
                break;
            }
        }
        // Accounts created by "admin", in any letter case, get no pencil. A name not found in the
        // list still gets one, but clicking it does nothing, as editSelectedAccount() finds no
        // record either.
        const bool byAdmin = found && found->accountCreatedBy.value_or(QString()).toLower() ==
                                          QLatin1String("admin");
        if (!byAdmin) {
            auto* edit = new QToolButton(suffix);
            edit->setObjectName(QStringLiteral("cashBankAccountEditButton"));
            edit->setAutoRaise(true);
            edit->setCursor(Qt::PointingHandCursor);
            edit->setFocusPolicy(Qt::NoFocus);
            edit->setToolTip(QStringLiteral("Edit account"));
            edit->setIcon(QIcon(
                platform::ui::materialIconPixmap(QStringLiteral("edit"), kEditIconSize,
                                                 ThemeColors::accent(), devicePixelRatioF())));
            edit->setIconSize(QSize(kEditIconSize, kEditIconSize));
            connect(edit, &QToolButton::clicked, this, [this] { editSelectedAccount(); });
            editButton_ = edit;
            row->addWidget(edit);
        }
        row->addSpacing(kGap);
    }
    auto* arrow = new ChevronIcon(20, detail::argb(Shades::grey600), suffix);
    arrow->setObjectName(QStringLiteral("cashBankAccountArrow"));
    // Clicks on the arrow pass through to what lies beneath it.
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(arrow);
    row->addSpacing(kGap);
    return suffix;
}

// The pick is put off because the owner usually answers onChanged_ with setSelectedAccount(),
// which would start a second refresh() inside the first. The flag folds repeated requests into one
// callback.
void CashBankAccountDropdown::scheduleAutoPick() {
    if (autoPickPending_)
        return;
    autoPickPending_ = true;
    platform::async::afterNextFrame(this, [this] {
        // Reset before the callbacks run, so a refresh() they cause can schedule a new pick.
        autoPickPending_ = false;
        // Only while the owner has still chosen nothing.
        if (!isCash(accountType_) || selectedAccount_)
            return;
        // The choices are read again, as the list may have changed since the pick was scheduled.
        // With Till and Safe listed, the owner is told "Till" and then given its record.
        const QList<DropdownItem> items = choices();
        if (items.isEmpty() || !onChanged_)
            return;
        onChanged_(items.first().value.toString());
        const QList<CustomerListData> pickable = choiceAccounts();
        if (onAccountChosen_ && !pickable.isEmpty())
            onAccountChosen_(pickable.first());
    });
}

void CashBankAccountDropdown::editSelectedAccount() {
    // buildSuffix() does not look at isDisabled_, so the disabled case is stopped here.
    if (isDisabled_ || !selectedAccount_ || selectedAccount_->isEmpty())
        return;
    for (const CustomerListData& account : accounts()) {
        if (account.displayName() == *selectedAccount_) {
            openAccountForm(account);
            return;
        }
    }
}

void CashBankAccountDropdown::addAccount() {
    // The dropdown offers no add entry for cash, but this method is public and can be called
    // directly.
    if (isCash(accountType_))
        return;
    openAccountForm(std::nullopt);
}

void CashBankAccountDropdown::openAccountForm(std::optional<CustomerListData> account) {
    auto* navigator = platform::nav::Navigator::current();
    if (navigator == nullptr)
        return;
    QVariantMap arguments;
    // Without an account the "customer" key is left out altogether, which is how an add differs
    // from an edit.
    if (account)
        arguments.insert(QStringLiteral("customer"), QVariant::fromValue(account->toJson()));
    arguments.insert(QStringLiteral("isCashBankEntry"), true);
    // The form gets the type as stored, such as "Bank", while the reload below uses the lower-case
    // form "bank".
    arguments.insert(QStringLiteral("entryType"),
                     accountType_ ? QVariant(*accountType_) : QVariant());
    field_->closeDropdown();
    auto closing = navigator->pushNamed(QString(kAccountEditRoute), arguments);
    if (!closing) {
        AppLogger::w(QStringLiteral("Account form could not be opened"));
        return;
    }
    // The task gets no pointer to this widget, and the reload type is fixed now, so a later
    // setAccountType() does not alter it.
    platform::async::fireAndForget(
        reloadAfterForm(closing, controller_, reloadTypeFor(accountType_)));
}

} // namespace corvane
