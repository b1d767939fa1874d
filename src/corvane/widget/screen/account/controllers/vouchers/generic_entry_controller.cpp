/*
 * Holds the form state and behaviour that the voucher kinds share: party, account, dates, numbers,
 * lines and GST. The constructor joins the shared controllers from the registry, and onInit puts
 * watchers on them and on the form's own values. A change in the picker, a setting or a field then
 * travels through those watchers to a calculation, with `entryType` choosing the path and the
 * populating flag holding it back while a form is filled. The order of the steps in a reset
 * matters, because the watchers react to values as they are set.
 */
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

#include "corvane/utils/gst_validator.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/account_date_helper.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/config/app_config.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"

#include <QPointer>
#include <QRegularExpression>
#include <cmath>

#include <limits>

namespace corvane {

namespace {

using platform::state::Registry;

// One id for the whole process, shared by all controllers. As a function static it is built on
// first use, so it does not depend on the order in which static objects start.
std::optional<qint64>& lastBankAccount() {
    static std::optional<qint64> id;
    return id;
}

// `entryType` is compared with these texts exactly, case included, so the kind passed to the
// constructor must match letter for letter to reach its branch.
const QString kSales = QStringLiteral("Sales");
const QString kPurchase = QStringLiteral("Purchase");
const QString kEstimateSale = QStringLiteral("Estimate/Sales Order");
const QString kPurchaseOrder = QStringLiteral("Purchase Order");
const QString kCash = QStringLiteral("Cash");
const QString kBank = QStringLiteral("Bank");
const QString kJournal = QStringLiteral("Journal");
const QString kExpense = QStringLiteral("Expense");
const QString kGstExpense = QStringLiteral("GstExpense");
const QString kCreditNote = QStringLiteral("Credit Note");
const QString kDebitNote = QStringLiteral("Debit Note");

// The kinds whose picked items become item lines and whose totals can carry GST.
bool carriesItems(const QString& kind) {
    // Plain "Expense" is not in the list while "GstExpense" is. A kind left out here is never GST
    // related, whatever the account settings say.
    return kind == kGstExpense || kind == kCreditNote || kind == kDebitNote || kind == kSales ||
           kind == kEstimateSale || kind == kPurchase || kind == kPurchaseOrder;
}

// An account called "discount" is never a voucher's cash or bank account.
bool isDiscountAccount(const CustomerListData& account) {
    // A missing user name matches nothing. The whole name has to match after trimming, so "
    // Discount " counts and "Discount allowed" does not.
    const auto named = [](const std::optional<QString>& name) {
        return name && name->trimmed().compare(QLatin1String("discount"), Qt::CaseInsensitive) == 0;
    };
    return named(account.username) || account.displayName().trimmed().compare(
                                          QLatin1String("discount"), Qt::CaseInsensitive) == 0;
}

// A substring test in any case: a group "Cash-in-hand" matches "cash". An account without a group
// name never matches.
bool groupContains(const CustomerListData& account, QLatin1String word) {
    return account.groupName && account.groupName->contains(word, Qt::CaseInsensitive);
}

// Missing bank details and a missing flag both count as no; only the value 1 means yes.
bool usedForBank(const CustomerListData& account) {
    return account.userBankDetail && account.userBankDetail->useForBank.value_or(0) == 1;
}

// Accounts without an id are passed over, so they can never be the match.
bool listHasId(const QList<CustomerListData>& list, qint64 id) {
    for (const CustomerListData& account : list) {
        if (account.id && *account.id == id)
            return true;
    }
    return false;
}

GenericEntryController::Field newField() {
    return std::make_shared<TextEditingController>();
}

// The slash before the endpoint is added here, so callers pass "service_list" and not
// "/service_list".
QString apiAddress(const char* endpoint) {
    return platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/") +
           QString::fromLatin1(endpoint);
}

// Logout removes an untagged voucher controller (the kinds list their own tags) and forgets the
// bank account last used.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::bindStep<GenericEntryController>(LogoutCleanup::Step::GenericEntry);
    // The id lives outside the controllers, so removing them would leave it in place for the next
    // user; it needs a step of its own.
    LogoutCleanup::addAccountAction(QStringLiteral("the last bank account"),
                                    [] { lastBankAccount().reset(); });
});

} // namespace

// Order matters here: isGstOn() reads through accountSettingController, so that one has to be
// assigned before the picker is set up. The watchers on the form's own values wait for onInit.
GenericEntryController::GenericEntryController(const QString& kind)
    : voucherNumberController(newField())
    , invNumberController(newField())
    , docNumberController(newField())
    , remarkController(newField())
    , transportationAmountController(newField())
    , receivedDiscountController(newField())
    , hsnCodeController(newField())
    , originalBillNumberController(newField())
    , amountController(newField())
    , checkDdNumberController(newField())
    , checkDdDate(AccountDateHelper::getDefaultDate(true)) {
    // The shared collaborators: an instance already registered is kept (first wins). They and
    // the kind's picker outlive the route that made this controller: the voucher engine never
    // removes them, so they are bound to no route.
    Registry& registry = Registry::instance();
    // Has to stay a named local: it lasts to the end of the constructor and so covers the picker's
    // registration below as well.
    const platform::state::RouteBinding unbound = registry.bindToRoute(QString());
    genericCustomerController = registry.put<GenericCustomerController>(
        [] { return std::make_shared<GenericCustomerController>(); });
    profileController = registry.put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); });
    // The result is not kept, as this class only needs one to be registered.
    registry.put<CustomListController>([] { return std::make_shared<CustomListController>(); });
    accountSettingController = registry.put<AccountSettingController>(
        [] { return std::make_shared<AccountSettingController>(); });

    entryType = kind;

    // The kind's picker, shared by every controller of the kind. Its selection hook reaches the
    // controller that made it only while that one is open; the others follow the selection
    // through their own watchers.
    QPointer<GenericEntryController> self(this);
    serviceSelectionController = registry.put<GenericServiceSelectionController>(
        [self] {
            GenericServiceSelectionController::Options options;
            options.serviceListUrl = apiAddress("service_list");
            options.productListUrl = apiAddress("product_list");
            // A change the picker reports (a pick, a typed price, quantity or rate) is the
            // user's change of the totals.
            options.onSelectionChanged = [self] {
                // The picker can outlive this controller, so the guarded pointer is tested first.
                // The closed state is tested too, because closing can come before destruction.
                if (self && !self->isClosed()) {
                    // Noted before the calculation, which then runs with the user's edit already
                    // on record.
                    self->noteTotalsInputEdited();
                    self->syncAndCalculate();
                }
            };
            return std::make_shared<GenericServiceSelectionController>(
                GenericServiceSelectionController::complaintIdBody(),
                GenericServiceSelectionController::serviceIdBody(),
                GenericServiceSelectionController::productIdBody(), std::move(options));
        },
        kind);

    serviceSelectionController->isWithGst.set(isGstOn());
    // A substring test on the lowered kind: "Purchase" and "Purchase Order" give "purchase", and
    // the other kinds, "Debit Note" included, give "sale".
    serviceSelectionController->entryType.set(kind.toLower().contains(QLatin1String("purchase"))
                                                  ? QStringLiteral("purchase")
                                                  : QStringLiteral("sale"));
    // The picker got the present state above; the two watchers below carry later changes of either
    // switch to it.
    const auto followSwitches = [this] { serviceSelectionController->isWithGst.set(isGstOn()); };
    ever(accountSettingController->isGst, followSwitches);
    ever(accountSettingController->isSubGst, followSwitches);
    // A burst of search edits ends in one reload, started kSearchDebounceMs after the last of
    // them.
    debounce(
        searchEdits_, [this] { platform::async::fireAndForget(fetchEntryList(true), this); },
        kSearchDebounceMs);
}

GenericEntryController::~GenericEntryController() = default;

std::optional<qint64> GenericEntryController::lastBankAccountId() {
    return lastBankAccount();
}

// An empty id clears the memory, and applyDefaultCashBankAccount then falls back to its first
// candidate.
void GenericEntryController::setLastBankAccountId(std::optional<qint64> id) {
    lastBankAccount() = id;
}

QCoro::Task<> GenericEntryController::forceRefreshOnOpen() {
    // Page and more flag go back to their starting values before the load, so paging begins anew
    // with the reloaded list.
    currentPage.set(1);
    hasMore.set(true);
    auto reloading = fetchEntryList(true);
    co_await std::move(reloading);
}

// ---- Getters ----

bool GenericEntryController::isGstOn() const {
    // Both switches are needed: turning off either one turns GST off for the voucher.
    return accountSettingController->isGstEnabled() && accountSettingController->isSubGstEnabled();
}

bool GenericEntryController::isGstRelated() const {
    return isGstOn() && carriesItems(entryType);
}

// The returned texts are keys and not wording for the user, so their spelling must stay as it is.
// A kind that matches no branch gives an empty string. The two note kinds have two keys each,
// chosen by the present value of `withStock`, so the answer can change while the controller lives.
QString GenericEntryController::voucherSettingType() const {
    if (entryType == kSales)
        return QStringLiteral("sales_invoice");
    if (entryType == kEstimateSale)
        return QStringLiteral("sales_order_performa_eastimate");
    if (entryType == kPurchase)
        return QStringLiteral("purchase_voucher");
    if (entryType == kPurchaseOrder)
        return QStringLiteral("purchase_order");
    if (entryType == kCreditNote)
        return withStock.get() ? QStringLiteral("credit_note_with_stock")
                               : QStringLiteral("credit_note_without_stock");
    if (entryType == kDebitNote)
        return withStock.get() ? QStringLiteral("debit_note_with_stock")
                               : QStringLiteral("debit_note_without_stock");
    if (entryType == kGstExpense)
        return QStringLiteral("gst_expense_voucher");
    if (entryType == kExpense)
        return QStringLiteral("expense_voucher");
    // This kind is decided from the form: a payment type equal to "cash", or an account name
    // containing it, means a cash voucher. Anything else, including a form with neither set, means
    // a bank voucher.
    if (entryType == QLatin1String("CashBank")) {
        const bool cash =
            paymentType.get().value_or(QString()).compare(kCash, Qt::CaseInsensitive) == 0 ||
            cashBankAccountName.get().value_or(QString()).contains(QLatin1String("cash"),
                                                                   Qt::CaseInsensitive);
        return cash ? QStringLiteral("cash_voucher") : QStringLiteral("bank_voucher");
    }
    if (entryType == kJournal)
        return QStringLiteral("journal_voucher");
    if (entryType == kCash)
        return QStringLiteral("cash_voucher");
    if (entryType == kBank)
        return QStringLiteral("bank_voucher");
    return {};
}

QString GenericEntryController::fullVoucherNumber() const {
    const QString text = voucherNumberController->text();
    // With prefix "INV-", text "7" and suffix "/A" the result is "INV-7/A". With the switch off
    // the affixes are ignored even if they are filled.
    return useSequenceAffixes.get() ? sequencePrefix.get() + text + sequenceSuffix.get() : text;
}

QString GenericEntryController::fullInvNumber() const {
    const QString text = invNumberController->text();
    // A bill read from a supplier's PDF keeps the supplier's number as printed: the running
    // number and its affixes are the voucher's own.
    if (isPdfImport.get())
        return text;
    return useSequenceAffixes.get() ? sequencePrefix.get() + text + sequenceSuffix.get() : text;
}

// Only the day part of the value is used. Month 3 and day 7 come out as "03-07" after the year,
// and an invalid date gives "0-00-00".
QString GenericEntryController::formatDate(const QDateTime& date) {
    const QDate day = date.date();
    return QStringLiteral("%1-%2-%3")
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

// Raises the first run of digits that stands alone between hyphens or the ends of the text and
// keeps the rest: "INV-009" gives "INV-010" and "12-34" gives "13-34". "INV9" has no such run, so
// it gives nothing.
std::optional<QString> GenericEntryController::nextNumberAfter(const QString& number) {
    static const QRegularExpression run(QStringLiteral("(?<=^|-)(\\d+)(?=$|-)"));
    const QRegularExpressionMatch match = run.match(number);
    if (!match.hasMatch())
        return std::nullopt;
    const QString digits = match.captured(1);
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    // Digits that do not fit in 64 bits, and the largest value itself, give no number instead of a
    // wrapped one.
    if (!ok || value == std::numeric_limits<qint64>::max())
        return std::nullopt;
    // Padded to the old width, which grows only when it must: "009" becomes "010", but "999"
    // becomes "1000".
    const QString next = QString::number(value + 1).rightJustified(digits.size(), QLatin1Char('0'));
    QString result = number;
    result.replace(match.capturedStart(1), match.capturedLength(1), next);
    return result;
}

// ---- Populating gate ----

bool GenericEntryController::startPopulating() {
    // A plain flag and not a counter: if fills are nested, the first stopPopulating already opens
    // the gate. The call is never refused, even during another fill.
    isPopulating = true;
    return true;
}

void GenericEntryController::stopPopulating() {
    // Dropped before the call below, which returns at once while the flag is set. That single run
    // makes up for the ones held back during the fill.
    isPopulating = false;
    syncAndCalculate();
}

void GenericEntryController::syncAndCalculate() {
    // The watchers call this for one value after another while a form is being filled; leaving
    // here keeps half-filled lines out of the totals.
    if (isPopulating)
        return;
    if (carriesItems(entryType)) {
        // The copy ends with the calculation.
        _syncJournalItemsFromSelection();
    } else if (entryType == kJournal) {
        calculateJournalTotals();
    } else {
        calculateTotals();
    }
}

// ---- Lifecycle ----

void GenericEntryController::onInit() {
    Controller::onInit();
    installWatchers();
    // No watcher has fired yet, so one calculation by hand brings the totals in line with the
    // starting state.
    calculateTotals();
}

void GenericEntryController::installWatchers() {
    // Only a bank voucher is remembered, and an emptied account does not erase the memory, so
    // clearing the form keeps the last id.
    ever(cashBankAccountId, [this](const std::optional<qint64>& id) {
        if (entryType == kBank && id)
            setLastBankAccountId(id);
    });
    GenericCustomerController& parties = *genericCustomerController;
    watchAccountList(parties.cashBankList, false);
    watchAccountList(parties.cashList, false);
    // Only this list is flagged as the bank list, so only its arrival can fill an empty last bank
    // account from the loaded entries.
    watchAccountList(parties.bankList, true);

    // In edit mode the items count as valid and unchanged from the start. A new voucher starts
    // with the items error on, except a journal, which does not depend on picked items.
    if (isEditMode.get()) {
        itemsValid.set(true);
        itemsChanged.set(false);
    } else {
        if (entryType != kJournal)
            itemsError.set(true);
        // With GST off there is no type to choose, so it is settled here, before the watcher on
        // `invoiceType` below is in place.
        if (!isGstOn()) {
            invoiceType.set(kWithoutGst);
            invoiceTypeValid.set(true);
            invoiceTypeError.set(false);
        }
    }

    ever(selectedParty,
         [this](const std::optional<CustomerListData>& party) { onPartyChanged(party); });
    // An empty type is an error only while GST is on. With GST off an empty type has neither mark,
    // since the valid mark asks only whether there is a type.
    ever(invoiceType, [this](const std::optional<QString>& type) {
        invoiceTypeError.set(!type && isGstOn());
        invoiceTypeValid.set(type.has_value());
        calculateTotals();
    });
    ever(gstRate, [this] { calculateTotals(); });
    // The constructor's watchers on the same two switches update the picker; these two bring the
    // form's invoice type and totals up to date.
    ever(accountSettingController->isGst, [this] { applyGstSettings(); });
    ever(accountSettingController->isSubGst, [this] { applyGstSettings(); });
    GenericServiceSelectionController& picker = *serviceSelectionController;
    ever(picker.serviceGstTaxs, [this] { syncAndCalculate(); });
    ever(picker.productGstTaxs, [this] { syncAndCalculate(); });
    const auto selectionChanged = [this] {
        // Picks placed while the form is being filled are not counted as a change of the items.
        if (!isPopulating)
            itemsChanged.set(true);
        // One pick in either list is enough: a service without products is as good as a product
        // without services.
        const bool none = serviceSelectionController->selectedServices.isEmpty() &&
                          serviceSelectionController->selectedVehicleProducts.isEmpty();
        itemsError.set(none);
        itemsValid.set(!none);
        syncAndCalculate();
    };
    ever(picker.selectedServices, selectionChanged);
    ever(picker.selectedVehicleProducts, selectionChanged);
    // Only a journal calculates from its lines here; the kinds with picked items do it through the
    // picker's watchers above.
    ever(items, [this] {
        if (entryType == kJournal)
            calculateJournalTotals();
    });
    // In this watcher and the next two, error and valid are exact opposites. A reset later sets
    // both marks itself, so its marks have to come after the value changes.
    ever(paymentType, [this](const std::optional<QString>& value) {
        paymentTypeError.set(!value);
        paymentTypeValid.set(value.has_value());
    });
    ever(effectOn, [this](const std::optional<QString>& value) {
        effectOnError.set(!value);
        effectOnValid.set(value.has_value());
    });
    ever(selectedExpenseAccount, [this](const std::optional<CustomerListData>& value) {
        expenseAccountError.set(!value);
        expenseAccountValid.set(value.has_value());
    });
    // The mark is only ever set here: a date that is emptied keeps the last mark until a reset or
    // a validation changes it.
    ever(invDate, [this](const std::optional<QDateTime>& value) {
        if (value)
            invDateValid.set(true);
    });
    attachNumberListeners();
    // A typed transport or discount is the user's change of the totals.
    for (const Field& field : {transportationAmountController, receivedDiscountController})
        connect(field.get(), &TextEditingController::textChanged, this,
                [this] { noteTotalsInputEdited(); });
    ever(originalBillDate, [this](const std::optional<QDateTime>& value) {
        if (value)
            originalBillDateValid.set(true);
    });
}

void GenericEntryController::watchAccountList(platform::state::RxList<CustomerListData>& list,
                                              bool bankList) {
    ever(list, [this, bankList](const QList<CustomerListData>& accounts) {
        // In edit mode the voucher keeps its account, whatever the arriving lists contain.
        if (isEditMode.get())
            return;
        // The chosen account stays while it is listed: it is carried by its id, as two
        // accounts may share one display name.
        const std::optional<qint64> chosen = cashBankAccountId.get();
        // Name, id and a listed id are all needed. An account without an id, or one that is
        // missing from the arriving list, goes on to the default below.
        if (cashBankAccountName.get() && chosen && listHasId(accounts, *chosen))
            return;
        // Fills the memory only when it is empty, from the first loaded entry. This has to come
        // before the default is applied, which prefers the remembered account if it is among the
        // candidates.
        if (bankList && entryType == kBank && !lastBankAccountId() && !entries.isEmpty()) {
            const std::optional<qint64> used = entries.at(0).cashBankAccountId;
            if (used)
                setLastBankAccountId(used);
        }
        applyDefaultCashBankAccount();
    });
}

// The connections are stored so that a reset can cut just these two. Text in a field sets its
// valid mark, while emptying the field does not take the mark back.
void GenericEntryController::attachNumberListeners() {
    invNumberListener_ = connect(invNumberController.get(), &TextEditingController::textChanged,
                                 this, [this](const QString& text) {
                                     if (!text.isEmpty())
                                         invNumberValid.set(true);
                                 });
    originalBillNumberListener_ =
        connect(originalBillNumberController.get(), &TextEditingController::textChanged, this,
                [this](const QString& text) {
                    if (!text.isEmpty())
                        originalBillNumberValid.set(true);
                });
}

void GenericEntryController::detachNumberListeners() {
    // Nothing else is cut: the listeners on transport and discount, made once in installWatchers,
    // stay connected through a reset.
    disconnect(invNumberListener_);
    disconnect(originalBillNumberListener_);
}

// A reset clears these ten models and a close disconnects them, so a text field added to the form
// has to be listed here to get both.
QList<GenericEntryController::Field> GenericEntryController::textFields() const {
    return {voucherNumberController,   invNumberController,          remarkController,
            amountController,          checkDdNumberController,      hsnCodeController,
            docNumberController,       originalBillNumberController, transportationAmountController,
            receivedDiscountController};
}

void GenericEntryController::onClose() {
    // The search wait ends with the controller's workers. Each text model is released on its
    // own: one that fails does not keep the others.
    for (const Field& field : textFields()) {
        try {
            // The null arguments are wildcards, so every connection made from the model's signals
            // is cut, whoever made it. The model itself is shared and lives as long as someone
            // holds it.
            QObject::disconnect(field.get(), nullptr, nullptr, nullptr);
        } catch (...) {
            // Ignored: the next one is released all the same.
        }
    }
    // Runs last, when the text models can no longer signal into a controller that is closing.
    Controller::onClose();
}

// ---- Invoice type ----

QString GenericEntryController::businessState() const {
    // The profile's own state stands in when the business state is empty; with neither, the result
    // is an empty text.
    const QString business = profileController->businessState.get();
    const QString state = business.isEmpty() ? profileController->state.get() : business;
    return state.trimmed().toLower();
}

// Runs for a change of party and again from applyGstSettings with the same party, so it must give
// the right result when repeated.
void GenericEntryController::onPartyChanged(const std::optional<CustomerListData>& party) {
    partyError.set(!party);
    partyValid.set(party.has_value());
    if (!party) {
        calculateTotals();
        return;
    }
    const std::optional<QString> current = invoiceType.get();
    // Two types outlast a change of party: the one without GST, and whatever type an imported bill
    // already has. Any other is derived again, because the new party may have another state or GST
    // number.
    const bool kept = current == kWithoutGst || (isPdfImport.get() && current.has_value());
    if (!kept) {
        if (isGstOn()) {
            const QString partyState =
                party->state ? platform::json::anyAsText(*party->state) : QString();
            invoiceType.set(GstValidator::determineGstType(
                businessState(), party->gstNumber.value_or(QString()), partyState));
        } else {
            invoiceType.set(kWithoutGst);
        }
    }
    // Set by hand as well, because a type that was kept does not change and so does not wake the
    // watcher that sets these marks.
    invoiceTypeError.set(false);
    invoiceTypeValid.set(true);
    QPointer<GenericEntryController> self(this);
    // The calculation waits for the next frame, and by then the controller may be closed or gone,
    // hence both tests.
    platform::async::afterNextFrame(this, [self] {
        if (self && !self->isClosed())
            self->calculateTotals();
    });
}

void GenericEntryController::applyGstSettings() {
    if (isGstOn()) {
        // A calculation with GST off empties the type, so an empty type is derived again too.
        const std::optional<QString> current = invoiceType.get();
        if ((!current || current == kWithoutGst) && !isPdfImport.get()) {
            // Emptied first, because onPartyChanged keeps the type without GST and would otherwise
            // leave it standing. Without a party the type stays empty until one is chosen.
            invoiceType.set(std::nullopt);
            if (selectedParty.get())
                onPartyChanged(selectedParty.get());
        }
    } else if (!isPdfImport.get()) {
        // An imported bill keeps its type here even though GST is now off.
        invoiceType.set(kWithoutGst);
    }
    calculateTotals();
}

// ---- Default cash or bank account ----

void GenericEntryController::applyDefaultCashBankAccount() {
    // Other kinds leave at once, so resetBase and the list watchers can call this without asking
    // for the kind.
    if (entryType != kCash && entryType != kBank)
        return;
    const GenericCustomerController& parties = *genericCustomerController;
    QList<CustomerListData> candidates;
    if (entryType == kCash) {
        // A filled cash list is taken whole. Otherwise the mixed list is sifted by group name, and
        // an account flagged for bank use is left out even if its group says cash.
        if (!parties.cashList.isEmpty()) {
            candidates = parties.cashList.get();
        } else {
            for (const CustomerListData& account : parties.cashBankList.get()) {
                if (groupContains(account, QLatin1String("cash")) && !usedForBank(account))
                    candidates.append(account);
            }
        }
    } else {
        const bool fromBankList = !parties.bankList.isEmpty();
        // From the bank list each account counts. From the mixed list either the bank flag or a
        // group containing "bank" is enough.
        for (const CustomerListData& account :
             fromBankList ? parties.bankList.get() : parties.cashBankList.get()) {
            if (fromBankList || usedForBank(account) ||
                groupContains(account, QLatin1String("bank")))
                candidates.append(account);
        }
    }
    candidates.removeIf([](const CustomerListData& account) { return isDiscountAccount(account); });
    // Without a candidate the present account and its marks stay as they are.
    if (candidates.isEmpty())
        return;
    CustomerListData chosen = candidates.first();
    if (entryType == kBank) {
        // With candidates 4, 7 and 9 and a remembered 7, account 7 is chosen. With nothing
        // remembered, or an id that is not among them, account 4 is.
        const std::optional<qint64> last = lastBankAccountId();
        for (const CustomerListData& account : candidates) {
            if (last && account.id == last) {
                chosen = account;
                break;
            }
        }
        // Remembers the result too, so a fallback to the first candidate replaces an id that is
        // not among the candidates.
        setLastBankAccountId(chosen.id);
    }
    // Name and id from the same record.
    cashBankAccountName.set(chosen.displayName());
    cashBankAccountId.set(chosen.id);
    cashBankAccountError.set(false);
    cashBankAccountValid.set(true);
}

// ---- Reset ----

void GenericEntryController::clearReturnFlow() {
    // These fields describe one return together, so they are cleared together; a leftover source
    // or quantity limit would otherwise pass into the next voucher.
    isReturnFlow.set(false);
    returnType.set(QString());
    sourceEntryType.set(QString());
    sourceEntryId.set(std::nullopt);
    sourceData = QVariant();
    maxReturnQuantities.clear();
}

double GenericEntryController::returnableQuantity(std::optional<double> quantity,
                                                  std::optional<double> alreadyReturned) {
    // A missing quantity counts as 1 and a missing return as 0, so a line with neither can be
    // returned once.
    const double sold = quantity.value_or(1.0);
    const double returned = alreadyReturned.value_or(0.0);
    // Thousandths beyond what a quantity can hold are not a number here.
    constexpr double kLimit = 9.0e12;
    // Tested before rounding, since llround has no defined result for a value it cannot hold. At
    // the limit, 9.0e12 times 1000 is 9.0e15, which fits in 64 bits, as does the difference of two
    // such values.
    if (!std::isfinite(sold) || !std::isfinite(returned) || std::abs(sold) > kLimit ||
        std::abs(returned) > kLimit)
        return 0.0;
    // Counting in whole thousandths avoids binary leftovers: 0.3 sold and 0.1 returned give 300 -
    // 100 = 200, so 0.2. More returned than sold gives 0 and never a negative quantity.
    const qint64 open = std::llround(sold * 1000.0) - std::llround(returned * 1000.0);
    return open > 0 ? static_cast<double>(open) / 1000.0 : 0.0;
}

void GenericEntryController::resetForm(bool isNew) {
    // The shared steps sit in a method of their own, so an override can run them and then add its
    // own, as the cash and bank controller does.
    resetBase(isNew);
}

void GenericEntryController::clearPickerErrorMarks() {
    GenericServiceSelectionController& picker = *serviceSelectionController;
    picker.serviceHsnErrors.clear();
    picker.serviceGstTaxErrors.clear();
    picker.productHsnErrors.clear();
    picker.productGstTaxErrors.clear();
}

// The picker belongs to all controllers of the kind, so this empties the picks the others see as
// well. Clearing the two selection lists can also fire the selection watchers, which set the items
// error and calculate.
void GenericEntryController::clearPicker() {
    GenericServiceSelectionController& picker = *serviceSelectionController;
    picker.selectedServices.clear();
    picker.selectedVehicleProducts.clear();
    picker.vehicleProductQuantityControllers.clear();
    picker.priceControllers.clear();
    picker.vehicleProductPriceControllers.clear();
    clearPickerErrorMarks();
}

void GenericEntryController::resetBase(bool isNew) {
    const bool journal = entryType == kJournal;
    // 1. Mode and return flow.
    isEditMode.set(!isNew);
    // Emptied for an edit too, so code that opens a stored voucher has to set it after the reset
    // and not before.
    editingEntry.reset();
    isPdfImport.set(false);
    importedBillTotals.reset();
    clearReturnFlow();

    // 2. Party, vehicle and the ten text fields. The vehicle goes too: a new voucher, or an
    // edit of a voucher without one, must not carry the previous voucher's vehicle.
    selectedParty.set(std::nullopt);
    selectedVehicleId.set(std::nullopt);
    // Cut and attached again as a pair: without the second half the number marks would stop
    // following the text, and without the first each reset would add another pair of connections.
    detachNumberListeners();
    for (const Field& field : textFields())
        field->clear();
    attachNumberListeners();

    // 3. Invoice type, dates, rate.
    invoiceType.set(std::nullopt);
    voucherDate.set(AccountDateHelper::getDefaultDate(isNew));
    invDate.set(AccountDateHelper::getDefaultDate(isNew));
    gstRate.set(std::nullopt);

    // 4. Lines and picks.
    items.clear();
    clearPicker();
    journalPartyControllers.clear();
    journalDebitControllers.clear();
    journalCreditControllers.clear();

    // 5. Cash or bank details.
    paymentReceiptType.set(std::nullopt);
    checkDdDate.set(AccountDateHelper::getDefaultDate(isNew));
    checkDdNumberError.set(false);
    checkDdDateError.set(false);
    entryNumber.set(QString());
    amountText.set(QString());
    checkDdNumberText.set(QString());

    // 6. Default account.
    applyDefaultCashBankAccount();

    // 7. Accounts, journal type, note dates.
    selectedExpenseAccount.set(std::nullopt);
    journalVoucherType.set(journal ? std::optional<QString>(QStringLiteral("Journal Entry"))
                                   : std::nullopt);
    docDate.set(AccountDateHelper::getDefaultDate(isNew));
    originalBillDate.set(AccountDateHelper::getDefaultDate(isNew));
    effectOn.set(std::nullopt);

    // 8. Numbering switches of a new voucher (the numbering setting sets them again).
    if (isNew) {
        showDocumentFields.set(false);
        showVoucherNumber.set(false);
    }

    // 9. Marks, after the watchers above.
    const bool note = entryType == kCreditNote || entryType == kDebitNote;
    // `paymentType` is not emptied by this reset, so a preset type survives and keeps its error
    // off. This mark and the four after it can be on only for a new form; an edit opens without
    // them.
    paymentTypeError.set(isNew && !journal && !paymentType.get());
    partyError.set(isNew && !journal);
    invoiceTypeError.set(isNew && isGstOn());
    effectOnError.set(isNew && note);
    expenseAccountError.set(isNew && (note || entryType == kGstExpense));
    // Valid marks are cleared along with errors, so these fields start neither right nor wrong.
    // That includes the valid mark the default account got in step 6, which is why this loop must
    // follow it.
    for (Flag* cleared : {&voucherDateError,
                          &voucherNumberError,
                          &invNumberError,
                          &invDateError,
                          &cashBankAccountError,
                          &paymentReceiptTypeError,
                          &amountError,
                          &originalBillDateError,
                          &originalBillNumberError,
                          &paymentTypeValid,
                          &partyValid,
                          &invoiceTypeValid,
                          &voucherDateValid,
                          &voucherNumberValid,
                          &invNumberValid,
                          &invDateValid,
                          &effectOnValid,
                          &originalBillDateValid,
                          &originalBillNumberValid,
                          &docDateValid,
                          &docNumberValid,
                          &cashBankAccountValid,
                          &paymentReceiptTypeValid,
                          &amountValid,
                          &checkDdNumberValid,
                          &checkDdDateValid,
                          &journalVoucherTypeValid,
                          &expenseAccountValid})
        cleared->set(false);

    // 10. Totals; a new journal starts with one debit and one credit line.
    calculateTotals();
    // An edit gets no starting lines, since its lines come from the stored voucher.
    if (isNew && journal && items.isEmpty()) {
        for (const char* side : {"Dr", "Cr"}) {
            AccountingEntryItem line;
            line.itemType = QString::fromLatin1(side);
            // A starting line has neither account nor amount, so both errors are on from the
            // beginning.
            line.hasAccountError = true;
            line.hasAmountError = true;
            line.isAccountValid = false;
            line.isAmountValid = false;
            items.add(line);
        }
    }
    calculateTotals();
    // Repeated after the calculations, so that a mark set since step 4 does not stay on an empty
    // form.
    clearPickerErrorMarks();

    // 11. The totals start at zero whatever was computed above.
    for (Amount* total : {&taxableAmount, &sgstAmount, &cgstAmount, &igstAmount, &totalTax,
                          &totalAmount, &roundOffAmount, &finalTotalAmount})
        total->set(Money{});
    isRoundOff.set(false);

    // 12. The next number of a new voucher.
    if (isNew)
        proposeNextNumber();
}

void GenericEntryController::proposeNextNumber() {
    // With no entries loaded, no number on the first one, or no digits standing alone in it, both
    // number fields are left as they are.
    if (entries.isEmpty())
        return;
    // The place in the list decides what counts as newest; neither numbers nor dates are compared.
    const std::optional<QString> newest = entries.at(0).entryNumber;
    if (!newest || newest->isEmpty())
        return;
    const std::optional<QString> next = nextNumberAfter(*newest);
    if (!next)
        return;
    // Both fields get the same number: after "INV-009" each shows "INV-010".
    voucherNumberController->setText(*next);
    invNumberController->setText(*next);
    // Set by hand because the number listeners do not cover this mark. It also has to come after
    // step 9, which clears both marks.
    voucherNumberValid.set(true);
    invNumberValid.set(true);
}

} // namespace corvane
