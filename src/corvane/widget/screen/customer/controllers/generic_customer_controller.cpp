/*
 * Keeps the state and the rules of the customer form and the account party form and carries their
 * record between the fields and the service. The texts and marks of the person live in
 * customerSelectionController, while the customer list, its paging and the group names live in the
 * shared CustomListController. On start the controller fills in default group, registration type
 * and GST mode, then listens so that late lists and typed text keep these in step. A stored record
 * comes in through fetchcustomerListDetail and copyIntoForm; a save goes through
 * validateCustomerFields, customerBody and customerAddUpdate, which then resets the form and
 * reloads the list. Flags such as isPopulating and isAutoFilling tell the listeners that code and
 * not the user is writing, so they have to be raised and lowered around such writes.
 */
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/api/status_reading.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/account_master_entity.h"
#include "corvane/models/entity/customer_add_entity.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/country_code_helper.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/bank/bank_detail_form_state.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "corvane/widget/screen/customer/controllers/customer_save_check.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/rules.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/number/amount.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <boost/json.hpp>

#include <exception>
#include <vector>

namespace corvane {

namespace {

// A voucher names its party by a party this controller holds when its own details name none:
// the account parties, the expense accounts, the cash and bank accounts, then the shared
// customer list. Nothing is looked up while no controller is registered (none is made here).
std::optional<CustomerListData> heldParty(qint64 id) {
    auto& registry = platform::state::Registry::instance();
    if (!registry.isRegistered<GenericCustomerController>())
        return std::nullopt;
    const auto controller = registry.find<GenericCustomerController>();
    // Gives the record back by value, so the caller's party stays whole when the list is replaced
    // later.
    const auto findIn = [id](const platform::state::RxList<CustomerListData>& list)
        -> std::optional<CustomerListData> {
        for (qsizetype i = 0; i < list.size(); ++i) {
            // Row ids are optional, and a row without one equals no number, so it is passed over.
            // The first match in list order is taken.
            if (list.at(i).id == id)
                return list.at(i);
        }
        return std::nullopt;
    };
    // The order of the lists decides when an id occurs in more than one: an account party comes
    // before an expense account, and that before a cash or bank account.
    for (const auto* list : {&controller->accountCustomerList, &controller->expensesAccountList,
                             &controller->cashBankList}) {
        if (auto party = findIn(*list))
            return party;
    }
    if (registry.isRegistered<CustomListController>())
        return findIn(registry.find<CustomListController>()->customerList);
    return std::nullopt;
}

// The value itself is not read. The constant exists so that its initialiser runs and hands the
// lookup over, without a user of the controller having to call anything.
[[maybe_unused]] const bool kPartyLookupInstalled = [] {
    AccountingEntryData::setPartyLookup(&heldParty);
    return true;
}();

} // namespace

namespace {

using platform::json::Json;
using platform::json::JsonObject;
using platform::state::Registry;

// Logout deletes the customers and parties of the business that signed out.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::bindStep<GenericCustomerController>(LogoutCleanup::Step::GenericCustomer);
});

// The two values of partyType for which the default group, the default registration type and the
// form's lists are handled. Another kind, such as "bank_list", gets none of these.
const QString kCustomer = QStringLiteral("customer");
const QString kAccountCustomer = QStringLiteral("account_customer");
// The two values of withWithout. They follow the GST setting of the account: "With" while it is
// on, "Without" while it is off.
const QString kWith = QStringLiteral("With");
const QString kWithout = QStringLiteral("Without");
// These ids are compared with and written to the selected ids, while the names of the types and
// groups come from the service, so they must agree with the ids the service lists. The first makes
// the location, company and GSTIN compulsory in validateAccountForm; the other two are what the
// "Without" mode chooses.
constexpr qint64 kRegularRegistration = 3;
constexpr qint64 kWithoutRegistration = 2;
constexpr qint64 kWithoutGroup = 1;

// The blocks of the account form a group shows.
enum class GroupClass { Bank, TaxAndTrading, Internal, CapitalAndLiability, Other };

// Sorts a group into the class that updateVisibilityFlags switches on. The sets are built once, on
// the first call, and their entries must be lower case because the name is lowered before the
// lookup. "Bank Accounts" gives Bank, while "Bank OD" is in no set and gives Other, which hides
// nothing.
GroupClass classOf(const QString& groupName) {
    static const QSet<QString> bank{QStringLiteral("bank"), QStringLiteral("bank accounts")};
    static const QSet<QString> taxAndTrading{QStringLiteral("duties & taxes"),
                                             QStringLiteral("purchase account"),
                                             QStringLiteral("sales account")};
    static const QSet<QString> internal{QStringLiteral("expenses (direct)"),
                                        QStringLiteral("jobwork expense"),
                                        QStringLiteral("expense account"),
                                        QStringLiteral("income (trading)"),
                                        QStringLiteral("jobwork income (trading)"),
                                        QStringLiteral("income"),
                                        QStringLiteral("cash-in-hand"),
                                        QStringLiteral("current assets"),
                                        QStringLiteral("fixed assets"),
                                        QStringLiteral("investments"),
                                        QStringLiteral("profit & loss a/c"),
                                        QStringLiteral("stock-in-hand"),
                                        QStringLiteral("suspense account"),
                                        QStringLiteral("partner remuneration"),
                                        QStringLiteral("partner interest"),
                                        QStringLiteral("misc. expenses (asset)")};
    static const QSet<QString> capitalAndLiability{
        QStringLiteral("capital account"),  QStringLiteral("current liabilities"),
        QStringLiteral("deposits (asset)"), QStringLiteral("loans (liability)"),
        QStringLiteral("secured loans"),    QStringLiteral("unsecured loans"),
        QStringLiteral("provisions")};
    const QString name = groupName.toLower(); // exact match, no trimming
    if (bank.contains(name))
        return GroupClass::Bank;
    if (taxAndTrading.contains(name))
        return GroupClass::TaxAndTrading;
    if (internal.contains(name))
        return GroupClass::Internal;
    if (capitalAndLiability.contains(name))
        return GroupClass::CapitalAndLiability;
    return GroupClass::Other;
}

// Wider than the bank set of classOf: a name that merely holds "bank", such as "bank od", passes
// too. It serves to find a group to preselect, not to decide what is hidden. The caller lowers the
// name first.
bool isBankGroupName(const QString& lowerName) {
    return lowerName == QLatin1String("bank") || lowerName.contains(QLatin1String("bank"));
}

// Expects a lowered name, like isBankGroupName. Each name holding "expense" passes, so "jobwork
// expense" is taken as well as the indirect and direct expenses; the first such group in the list
// is preselected.
bool isExpenseGroupName(const QString& lowerName) {
    return lowerName == QLatin1String("expenses (indirect)") ||
           lowerName == QLatin1String("indirect expenses") ||
           lowerName == QLatin1String("expenses (direct)") ||
           lowerName.contains(QLatin1String("expense"));
}

// Knows the spelling with a hyphen and the one with a space, in either case. A type without a name
// counts as registered, so the company name stays required for it.
bool isUnregisteredName(const std::optional<QString>& name) {
    const QString upper = name.value_or(QString()).toUpper();
    return upper == QLatin1String("UNREGISTERED-CONSUMER") ||
           upper == QLatin1String("UNREGISTERED CONSUMER") ||
           upper == QLatin1String("UNREGISTERED");
}

const QRegularExpression& emailPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    return pattern;
}

bool isValidEmail(const QString& text) {
    return emailPattern().match(text).hasMatch();
}

// Compares with the characters 0 to 9 instead of asking QChar::isDigit, which also accepts the
// digits of other scripts. A space inside the number counts as a wrong character and adds to the
// length.
bool isDigits(const QString& text, int count) {
    if (text.size() != count)
        return false;
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Callers pass trimmed text, so blanks around a short name do not help it: " Al " has length 2
// here and is refused.
bool ownerNameRule(const QString& text) {
    return text.size() >= 3;
}

// Returns false without exception, so that a check can show its message and refuse the save in a
// single return statement.
bool fail(const QString& message) {
    ModernToast::showError(message);
    return false;
}

void releaseFocus() {
    KeyboardDismissHelper::dismiss(QApplication::focusWidget());
}

// The text of a record value; null or missing gives the empty text.
QString textOf(const std::optional<Json>& value) {
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

// The integer of an id sent as a number (truncated) or as numeric text; none otherwise.
std::optional<qint64> idOf(const std::optional<Json>& value) {
    if (!value || value->is_null())
        return std::nullopt;
    if (value->is_string())
        return platform::json::rules::parsedInteger(*value);
    // A boolean, an array or an object matches neither branch and gives no id.
    if (value->is_int64() || value->is_uint64() || value->is_double())
        return platform::json::rules::numberAsInteger(*value);
    return std::nullopt;
}

// Tells a value that was sent from one that was not. An empty text counts as present, so
// copyIntoForm writes it into the field, while null leaves the field alone.
bool isPresent(const std::optional<Json>& value) {
    return value && !value->is_null();
}

QString callingCode(const std::optional<CountryInfo>& country) {
    return country ? country->callingCode : QString();
}

boost::json::value jsonText(const QString& text) {
    // The bytes are held in a local because the string_view only points at them; the JSON string
    // makes its own copy before the local goes.
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// A stored date: ISO 8601 first, then "dd-MM-yyyy", "dd/MM/yyyy", "yyyy-MM-dd".
std::optional<QDate> readStoredDate(const QString& text) {
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    // A valid date means that at least ten characters were there, so when the size is not 10 the
    // character at index 10 exists. It must begin a time part: "2024-03-05T10:30" gives 5 March,
    // while "2024-03-0512" is not accepted here.
    if (date.isValid() &&
        (text.size() == 10 || text.at(10) == QLatin1Char('T') || text.at(10) == QLatin1Char(' ')))
        return date;
    // Day first for the two written forms: "05-03-2024" is 5 March 2024. The whole text has to fit
    // the pattern, so a trailing time is refused.
    for (const char* pattern : {"dd-MM-yyyy", "dd/MM/yyyy", "yyyy-MM-dd"}) {
        date = QDate::fromString(text, QString::fromLatin1(pattern));
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

} // namespace

// currentPage and hasMore are initialised from the shared list controller, so customListController
// has to be set up before them.
GenericCustomerController::GenericCustomerController(QObject* parent)
    : Controller(parent)
    , customListController(Registry::instance().put<CustomListController>(
          [] { return std::make_shared<CustomListController>(); }))
    , customerSelectionController(std::make_unique<CustomerSelectionController>())
    , currentPage(customListController->customerPage)
    , hasMore(customListController->hasMoreCustomers) {
    // The bank block starts with one blank row. validateBankFields looks at the first row, and
    // resetAccountForm returns a new form to the same state.
    bankDetailForms.add(std::make_shared<BankDetailFormState>());
}

// Defined here, where CustomerSelectionController is a complete type, as the unique_ptr needs in
// order to delete it.
GenericCustomerController::~GenericCustomerController() = default;

// --- Forwarding getters ---------------------------------------------------------------------

TextEditingController& GenericCustomerController::mobile() const {
    // This getter and those after it hand out the selection controller's own objects, so a write
    // through them reaches the same text or value that the checks and listeners here use. The
    // references end with this controller and must not be kept longer.
    return customerSelectionController->mobile;
}
TextEditingController& GenericCustomerController::mobilephone2() const {
    return customerSelectionController->mobilephone2;
}
TextEditingController& GenericCustomerController::mobilephone3() const {
    return customerSelectionController->mobilephone3;
}
TextEditingController& GenericCustomerController::ownerName() const {
    return customerSelectionController->ownerName;
}
TextEditingController& GenericCustomerController::email() const {
    return customerSelectionController->email;
}
TextEditingController& GenericCustomerController::companyNameController() const {
    return customerSelectionController->companyNameController;
}
TextEditingController& GenericCustomerController::addressController() const {
    return customerSelectionController->addressController;
}
TextEditingController& GenericCustomerController::locationController() const {
    return customerSelectionController->locationController;
}
TextEditingController& GenericCustomerController::pincodeController() const {
    return customerSelectionController->pincodeController;
}
TextEditingController& GenericCustomerController::cityController() const {
    return customerSelectionController->cityController;
}
TextEditingController& GenericCustomerController::stateController() const {
    return customerSelectionController->stateController;
}
TextEditingController& GenericCustomerController::countryController() const {
    return customerSelectionController->countryController;
}
platform::state::Rx<QString>& GenericCustomerController::city() const {
    return customerSelectionController->city;
}
platform::state::Rx<QString>& GenericCustomerController::state() const {
    return customerSelectionController->state;
}
platform::state::Rx<QString>& GenericCustomerController::country() const {
    return customerSelectionController->country;
}
platform::state::Rx<std::optional<QDate>>& GenericCustomerController::anniversaryDate() const {
    return customerSelectionController->anniversaryDate;
}
platform::state::Rx<qint64>& GenericCustomerController::customerGradeId() const {
    return customerSelectionController->customerGradeId;
}
platform::state::Rx<QString>& GenericCustomerController::customerGradeName() const {
    return customerSelectionController->customerGradeName;
}

// --- Lifecycle ------------------------------------------------------------------------------

void GenericCustomerController::onInit() {
    _setupMobileTextListener();

    // The defaults are applied at once and again at each change of the list, because the types and
    // groups may already be loaded or may arrive after the form has opened. Both functions keep a
    // choice that has been made.
    applyDefaultRegistrationType(registrationTypes.get());
    ever(registrationTypes,
         [this](const QList<AccountMasterData>& types) { applyDefaultRegistrationType(types); });
    applyDefaultGroup(customListController->groupNameList.get());
    ever(customListController->groupNameList,
         [this](const QList<AccountMasterData>& groups) { applyDefaultGroup(groups); });

    // Held as a member so that the settings controller stays alive as long as this one listens to
    // its isGst value.
    accountSettings_ = _accountCtrl();
    onWithWithoutChanged(accountSettings_->isGstEnabled() ? kWith : kWithout);
    // Any value but 0 counts as GST being on. Turning it to 0 drops a GSTIN already typed together
    // with its marks, then switches the mode.
    ever(accountSettings_->isGst, [this](const int& value) {
        if (value != 0) {
            onWithWithoutChanged(kWith);
            return;
        }
        auto& selection = *customerSelectionController;
        selection.gstController.clear();
        selection.gstError.set(false);
        selection.gstSuccess.set(false);
        onWithWithoutChanged(kWithout);
    });

    // From here on a change of the group, by a tap, a default or a loaded record, recomputes which
    // blocks the form shows.
    ever(selectedGroupId, [this](const std::optional<qint64>& id) { updateVisibilityFlags(id); });

    gstListener_ = connect(&customerSelectionController->gstController,
                           &TextEditingController::textChanged, this, [this](const QString& text) {
                               // A GSTIN in the field makes the party a regular one. copyIntoForm
                               // writes the GSTIN while isPopulating is still down, so this can
                               // run there too; the record's own type is written after it and
                               // decides.
                               if (isPopulating)
                                   return;
                               // Only a filled field acts. Emptying the GSTIN leaves the
                               // registration type as it stands.
                               if (!text.trimmed().isEmpty() &&
                                   selectedRegistrationTypeId.get() != kRegularRegistration) {
                                   selectedRegistrationTypeId.set(kRegularRegistration);
                                   registrationTypeError.set(false);
                                   registrationTypeValid.set(true);
                               }
                           });
}

void GenericCustomerController::onClose() {
    for (QMetaObject::Connection* listener :
         {&mobileListener_, &phone2Listener_, &phone3Listener_, &gstListener_}) {
        // A connection that was never made is skipped, and each is emptied after the disconnect,
        // so a second call finds nothing left to do.
        if (*listener)
            disconnect(*listener);
        *listener = {};
    }
    // A delayed search or fetch still waiting on a timer would otherwise start its request after
    // the controller has closed.
    searchTimer.cancel();
    for (const std::shared_ptr<DebounceHelper>& timer : std::as_const(partyFetchTimers_))
        timer->cancel();
    groupSearchTimer.cancel();
    bankNameTimer.cancel();
}

void GenericCustomerController::_setupMobileTextListener() {
    auto& selection = *customerSelectionController;
    // The present texts are noted before the signals are connected, so the first change is
    // compared with what the field really held.
    lastMobileText_ = selection.mobile.text();
    lastPhone2Text_ = selection.mobilephone2.text();
    lastPhone3Text_ = selection.mobilephone3.text();
    mobileListener_ = connect(&selection.mobile, &TextEditingController::textChanged, this,
                              [this](const QString&) { onMobileTextChanged(); });
    phone2Listener_ = connect(&selection.mobilephone2, &TextEditingController::textChanged, this,
                              [this](const QString& text) { lastPhone2Text_ = text; });
    phone3Listener_ = connect(&selection.mobilephone3, &TextEditingController::textChanged, this,
                              [this](const QString& text) { lastPhone3Text_ = text; });
}

// Reacts to one event only, the number being emptied by the user, and then undoes what a phone
// search had put into the form. All other changes are merely noted in lastMobileText_.
void GenericCustomerController::onMobileTextChanged() {
    auto& selection = *customerSelectionController;
    const QString text = selection.mobile.text();
    // Copied before the selection is cleared further down, since the code there still asks whether
    // a record had been matched.
    const std::optional<CustomerListData> loaded = selectedCustomer.get();
    // While a load fills the form, or a stored record with an id is in it, the text is noted and
    // nothing is cleared. Without this, emptying the number of a customer being edited would drop
    // the record and its name.
    if (isFetchingDetail.get() || selection.isAutoFilling.get() || (loaded && loaded->id)) {
        lastMobileText_ = text;
        return;
    }
    // A signal that brings the same text again is no change and must not clear anything.
    if (text == lastMobileText_)
        return;
    lastMobileText_ = text;
    if (!text.isEmpty())
        return;

    // The field was emptied: the phone search's match goes with it.
    selectedCustomer.set(std::nullopt);
    selection.selectedCustomer.set(std::nullopt);
    // The guard above has let only a match without an id through. Name and e-mail are cleared when
    // they came with such a match; typed by hand with no match, they stay.
    if (loaded) {
        selection.ownerName.clear();
        selection.email.clear();
        selection.ownerNameError.set(false);
        selection.ownerNameSuccess.set(false);
        selection.emailError.set(false);
        selection.emailSuccess.set(false);
    }
    followUpDate.set(std::nullopt);
    customerStatus.set(QString());
    followUpError.set(false);
    followUpValid.set(false);
    selection.validationActive.set(false);
}

// --- Inquiry block --------------------------------------------------------------------------

void GenericCustomerController::addInquiry() {
    releaseFocus();
    const QString text = inquiryController.text().trimmed();
    if (text.isEmpty()) {
        inquiryError.set(true);
        inquiryValid.set(false);
        ModernToast::showError(QStringLiteral("Please enter an inquiry before adding"));
        return;
    }
    // The comparison is exact after trimming, so "Oil change" and "oil change" count as two
    // inquiries.
    if (inquiryList.get().contains(text)) {
        inquiryError.set(true);
        inquiryValid.set(false);
        ModernToast::showError(QStringLiteral("This inquiry has already been added"));
        return;
    }
    inquiryList.add(text);
    inquiryController.clear();
    inquiryError.set(false);
    // Adding an entry leaves both marks down. The valid mark is raised by validateCustomerFields,
    // once the status and the follow-up date are judged along with the inquiry.
    inquiryValid.set(false);
}

void GenericCustomerController::removeInquiry(const QString& text) {
    // Removes by text and not by position, which names one entry as long as addInquiry keeps the
    // list free of repeats.
    inquiryList.removeWhere([&text](const QString& entry) { return entry == text; });
    if (inquiryList.get().isEmpty())
        inquiryValid.set(false);
}

void GenericCustomerController::onFollowupDateSelected(std::optional<QDateTime> value) {
    followUpError.set(false);
    // Asked before the value is moved into followUpDate in the next statement; after the move it
    // could no longer be relied on.
    followUpValid.set(value.has_value());
    followUpDate.set(std::move(value));
    if (customerSelectionController->validationActive.get())
        customerSelectionController->validationActive.set(false);
}

// --- Resets ---------------------------------------------------------------------------------

void GenericCustomerController::resetForm() {
    // Returns the controller to a new customer after a save: the loaded record, the busy flags and
    // the kind of party go too. resetAndInitialize differs in that it empties the amounts and the
    // search and does not itself touch selectedCustomer or partyType.
    auto& selection = *customerSelectionController;
    selection.resetFormState();

    inquiryList.clear();
    inquiryController.clear();
    followUpDate.set(std::nullopt);
    customerStatus.set(QString());
    followUpError.set(false);
    followUpValid.set(false);
    selection.mobilephone2Error.set(false);
    selection.mobilephone2Success.set(false);
    selection.mobilephone3Error.set(false);
    selection.mobilephone3Success.set(false);

    addUpdateCheck.set(false);
    selectedCustomer.set(std::nullopt);
    selection.selectedCustomer.set(std::nullopt);
    isLoading.set(false);
    selection.isAutoFilling.set(false);
    isFetchingDetail.set(false);
    // The noted texts start empty again, so the next number is not compared with one from the form
    // before.
    lastMobileText_.clear();
    lastPhone2Text_.clear();
    lastPhone3Text_.clear();

    groupNameController.clear();
    // Has to be lowered before applyDefaultGroup runs at the end; while it is set, that function
    // leaves without choosing a group.
    defaultGroupApplied = false;
    groupSuggestions.clear();
    // Taking the group away also makes the listener from onInit show all blocks again.
    selectedGroupId.set(std::nullopt);
    selectedRegistrationTypeId.set(std::nullopt);
    groupValid.set(false);
    groupError.set(false);
    registrationTypeValid.set(false);
    registrationTypeError.set(false);
    // Put back before the two defaults below, because both read partyType to decide whether the
    // form gets a default at all.
    partyType.set(kCustomer);

    applyDefaultRegistrationType(registrationTypes.get());
    applyDefaultGroup(customListController->groupNameList.get());
}

void GenericCustomerController::resetAndInitialize() {
    // Prepares a blank form with its checks switched on from the start, and takes the shared list
    // back to its first page without a search.
    auto& selection = *customerSelectionController;
    selection.resetFormState();
    selection.validationActive.set(true);

    inquiryList.clear();
    inquiryController.clear();
    followUpDate.set(std::nullopt);
    customerStatus.set(QString());
    followUpError.set(false);
    followUpValid.set(false);
    inquiryError.set(false);
    inquiryValid.set(false);

    addUpdateCheck.set(false);
    currentPage.set(1);
    hasMore.set(true);
    searchQuery.set(QString());

    openingBalanceController.clear();
    creditLimitController.clear();
    creditDaysController.clear();
    groupNameController.clear();
    // As in resetForm, the latch and the selected group must both be empty when the defaults are
    // applied below, or no default group is chosen.
    defaultGroupApplied = false;
    selectedGroupId.set(std::nullopt);
    selectedGroupName.set(QString());
    selectedRegistrationTypeId.set(std::nullopt);
    acEntryType.set(QString());
    groupError.set(false);
    groupValid.set(false);
    registrationTypeError.set(false);
    registrationTypeValid.set(false);
    openingBalanceError.set(false);
    openingBalanceValid.set(false);
    selection.birthDate.set(std::nullopt);
    selection.anniversaryDate.set(std::nullopt);

    applyDefaultRegistrationType(registrationTypes.get());
    applyDefaultGroup(customListController->groupNameList.get());
}

void GenericCustomerController::resetErrorStates() {
    // Lowers the marks of the contact, grade and date fields and of the customer status. The marks
    // of company, GSTIN, PAN, Aadhaar, city, state and country are not in this set and keep their
    // value.
    auto& s = *customerSelectionController;
    for (auto* mark :
         {&s.mobileError, &s.ownerNameError, &s.emailError, &s.addressError, &s.locationError,
          &s.mobilephone2Error, &s.mobilephone3Error, &s.pincodeError, &s.gradeError,
          &s.birthDateError, &s.anniversaryDateError, &customerStatusError})
        mark->set(false);
}

void GenericCustomerController::resetSucsessStates() {
    // Covers the same fields as resetErrorStates, so after both calls each of them shows neither
    // mark.
    auto& s = *customerSelectionController;
    for (auto* mark :
         {&s.mobileSuccess, &s.ownerNameSuccess, &s.emailSuccess, &s.addressSuccess,
          &s.locationSuccess, &s.mobilephone2Success, &s.mobilephone3Success, &s.pincodeSuccess,
          &s.gradeSuccess, &s.birthDateSuccess, &s.anniversaryDateSuccess, &customerStatusValid})
        mark->set(false);
}

// Starts the requests the form needs and returns without waiting. What arrives reaches the form
// through the listeners set in onInit, so the form can be shown at once.
void GenericCustomerController::loadFormData() {
    auto& registry = Registry::instance();
    if (registry.isRegistered<ProfileDetailController>()) {
        const auto profile = registry.find<ProfileDetailController>();
        // Asked for only when there is no profile yet and no load is running, so opening the form
        // repeatedly does not repeat the request.
        if (profile->businessProfileData.get().isEmpty() && !profile->isLoading.get())
            platform::async::fireAndForget(profile->fetchUserProfile({.skipCategoryData = true}),
                                           profile.get());
    } else {
        // With no profile controller registered there can be no profile either, so one is made and
        // loaded without further questions.
        const auto profile = registry.put<ProfileDetailController>(
            [] { return std::make_shared<ProfileDetailController>(); });
        platform::async::fireAndForget(profile->fetchUserProfile({.skipCategoryData = true}),
                                       profile.get());
    }
    const QString kind = partyType.get();
    if (kind != kCustomer && kind != kAccountCustomer)
        return;
    // An already loaded list is kept and used again; only an empty one is fetched.
    if (registrationTypes.get().isEmpty())
        platform::async::fireAndForget(fetchRegistrationTypeList(), this);
    if (customListController->groupNameList.get().isEmpty())
        platform::async::fireAndForget(fetchGroupNameList(), this);
}

QString GenericCustomerController::_formatAmount(const std::optional<QString>& text) {
    // The text "null" is treated like a missing amount, so the word does not turn up in the field.
    if (!text || text->isEmpty() || *text == QLatin1String("null"))
        return {};
    bool ok = false;
    const double value = text->toDouble(&ok);
    // A text that is no number is shown as it came: "30 days" stays "30 days". The same happens
    // below when the number cannot be made into an amount.
    if (!ok)
        return *text;
    const auto amount = platform::number::Money::fromNumber(value);
    return amount ? amount->toTextWithoutPointZero() : *text;
}

// --- Customer checks ------------------------------------------------------------------------

bool GenericCustomerController::hasContext() const {
    // Without a navigator there is no screen to work on. validateCustomerFields then refuses, and
    // copyIntoForm leaves out the country lookup.
    return platform::nav::Navigator::current() != nullptr;
}

void GenericCustomerController::validateMobile() {
    auto& s = *customerSelectionController;
    // The number is judged by the rules of the country chosen beside it, so the same digits can
    // pass for one country and fail for another.
    const bool valid =
        MobileValidator::validateMobile(s.mobile.text().trimmed(), s.mobileCountry.get()).isValid;
    s.mobileError.set(!valid);
    s.mobileSuccess.set(valid);
}

bool GenericCustomerController::validateField(const TextEditingController& field,
                                              platform::state::Rx<bool>& errorMark,
                                              const std::function<bool(const QString&)>& rule) {
    // Writes only the error mark. The success mark is left to the caller, which sets it from the
    // returned value.
    const bool valid = rule(field.text().trimmed());
    errorMark.set(!valid);
    return valid;
}

bool GenericCustomerController::validateCustomerFields() {
    // The checks run in a fixed order and stop at the first one that fails, so the marks of the
    // fields after it stay as they were. validateAccountForm works the other way and marks all it
    // finds. Without a navigator the save is refused with no message.
    if (!hasContext())
        return false;
    auto& s = *customerSelectionController;
    const bool isAccount = partyType.get() == kAccountCustomer;

    // 1-2: the mobile number, required in both kinds.
    releaseFocus();
    s.validationActive.set(true);
    validateMobile();
    if (s.mobileError.get()) {
        // Validated a second time because validateMobile keeps only the marks, and the message to
        // show is in the result.
        const ValidationResult result =
            MobileValidator::validateMobile(s.mobile.text().trimmed(), s.mobileCountry.get());
        return fail(
            result.errorMessage.value_or(QStringLiteral("Please enter a valid mobile number")));
    }

    // 3: the e-mail, when given.
    const QString emailText = s.email.text().trimmed();
    // An optional field that is empty ends with neither mark. Setting both also removes the mark
    // of an earlier, wrong entry.
    if (!emailText.isEmpty()) {
        const bool valid = isValidEmail(emailText);
        s.emailError.set(!valid);
        s.emailSuccess.set(valid);
        if (!valid)
            return fail(QStringLiteral("Please enter a valid email address"));
    } else {
        s.emailError.set(false);
        s.emailSuccess.set(false);
    }

    // 4: the owner name; optional for an account party.
    if (isAccount) {
        const QString name = s.ownerName.text().trimmed();
        if (!name.isEmpty()) {
            // Optional does not mean unchecked: an account party may leave the name out, but a
            // typed name must have three characters.
            const bool valid = ownerNameRule(name);
            s.ownerNameError.set(!valid);
            s.ownerNameSuccess.set(valid);
            if (!valid)
                return fail(
                    QStringLiteral("Please enter valid owner name (at least 3 characters)"));
        } else {
            s.ownerNameError.set(false);
            s.ownerNameSuccess.set(false);
        }
    } else {
        // No exception for an empty text here. It has length 0, fails the rule of three
        // characters, and so makes the name required for a plain customer.
        const bool valid = validateField(s.ownerName, s.ownerNameError, ownerNameRule);
        s.ownerNameSuccess.set(valid);
        if (!valid)
            return fail(QStringLiteral("Please enter owner name (at least 3 characters)"));
    }

    // 5: the company name of an account party.
    if (isAccount) {
        const bool valid = !s.companyNameController.text().trimmed().isEmpty();
        s.companyNameError.set(!valid);
        s.companyNameSuccess.set(valid);
        if (!valid)
            return fail(QStringLiteral("Please enter customer name"));
    }

    // 6: the inquiry block: all or nothing.
    if (inquiryList.get().isEmpty() && !inquiryController.text().trimmed().isEmpty()) {
        // customerBody sends the entries of inquiryList and not the text box, so an inquiry typed
        // but not added would be lost without a word.
        inquiryError.set(true);
        inquiryValid.set(false);
        return fail(QStringLiteral("Please click the add button to add the inquiry"));
    }
    // Any one of status, inquiry and follow-up date makes the other two required. With only a date
    // picked, for example, the save stops at the missing status, and once that is chosen, at the
    // missing inquiry.
    if (!customerStatus.get().isEmpty() || !inquiryList.get().isEmpty() || followUpDate.get()) {
        if (customerStatus.get().isEmpty()) {
            customerStatusError.set(true);
            customerStatusValid.set(false);
            return fail(QStringLiteral("Please select Customer Status"));
        }
        customerStatusError.set(false);
        customerStatusValid.set(true);
        if (inquiryList.get().isEmpty()) {
            inquiryError.set(true);
            inquiryValid.set(false);
            return fail(QStringLiteral("Please add at least one Inquiry"));
        }
        inquiryError.set(false);
        inquiryValid.set(true);
        if (!followUpDate.get()) {
            followUpError.set(true);
            followUpValid.set(false);
            return fail(QStringLiteral("Please select Follow-up Date & Time"));
        }
        followUpError.set(false);
        followUpValid.set(true);
    } else {
        // None of the three was given, which is allowed; marks left from an earlier attempt are
        // taken down.
        inquiryError.set(false);
        inquiryValid.set(false);
        customerStatusError.set(false);
        customerStatusValid.set(false);
        followUpError.set(false);
        followUpValid.set(false);
    }

    // 7: the GSTIN, when given, with what it makes required.
    const QString gstin = s.gstController.text().trimmed();
    if (!gstin.isEmpty()) {
        // validateGst leaves its reason in gstErrorMessage, which is read straight after. The
        // fixed text stands in when that is empty.
        if (!s.validateGst(gstin)) {
            const QString message = s.gstErrorMessage.get();
            return fail(message.isEmpty() ? QStringLiteral("Please enter a valid GST number")
                                          : message);
        }
        const bool panMissing = s.panController.text().trimmed().isEmpty();
        if (panMissing) {
            // Marked so that the user sees why the save does nothing.
            s.panError.set(true);
            s.panSuccess.set(false);
        }
        // A GSTIN makes the PAN, the company name, the city, the state, the country of the mobile
        // number and the pincode required. One of them missing is enough to refuse the save.
        if (panMissing || s.companyNameController.text().trimmed().isEmpty() ||
            s.cityController.text().trimmed().isEmpty() ||
            s.stateController.text().trimmed().isEmpty() || !s.mobileCountry.get() ||
            s.pincodeController.text().trimmed().isEmpty())
            return false;
    }

    // 8: the pincode, when given.
    const QString pincode = s.pincodeController.text().trimmed();
    // Exactly six digits. When a GSTIN was given, the step before has already refused an empty
    // pincode, so the empty case here belongs to customers without one.
    if (!pincode.isEmpty() && !isDigits(pincode, 6)) {
        s.pincodeError.set(true);
        s.pincodeSuccess.set(false);
        return fail(QStringLiteral("Please enter a valid 6-digit Pincode"));
    }

    // 9-10: the extra phones, with the mobile's country when they have none of their own.
    const auto checkPhone = [&s](TextEditingController& phone,
                                 const std::optional<CountryInfo>& own,
                                 platform::state::Rx<bool>& error,
                                 platform::state::Rx<bool>& success, const QString& prefix) {
        const QString text = phone.text().trimmed();
        // Both extra phones are optional, and an empty one passes with its marks lowered.
        if (text.isEmpty()) {
            error.set(false);
            success.set(false);
            return true;
        }
        // A number with no country of its own is judged by the country of the main mobile.
        // customerBody uses the same fallback for the calling code, so what is checked is what is
        // sent.
        const ValidationResult result =
            MobileValidator::validateMobile(text, own ? own : s.mobileCountry.get());
        error.set(!result.isValid);
        success.set(result.isValid);
        if (!result.isValid)
            return fail(prefix + result.errorMessage.value_or(QStringLiteral("Invalid number")));
        return true;
    };
    if (!checkPhone(s.mobilephone2, s.mobilephone2Country.get(), s.mobilephone2Error,
                    s.mobilephone2Success, QStringLiteral("Phone 2: ")))
        return false;
    if (!checkPhone(s.mobilephone3, s.mobilephone3Country.get(), s.mobilephone3Error,
                    s.mobilephone3Success, QStringLiteral("Phone 3: ")))
        return false;

    // 11: the PAN, when given.
    const QString pan = s.panController.text().trimmed();
    if (!pan.isEmpty()) {
        // validatePan returns nothing that is used here; its verdict is read from panError.
        s.validatePan(pan);
        if (s.panError.get())
            return fail(QStringLiteral("Please enter a valid PAN Number matching GST"));
    } else {
        s.panError.set(false);
        s.panSuccess.set(false);
    }

    // 12: the Aadhaar number, when given.
    const QString aadhaar = s.aadhaarController.text().trimmed();
    // The last check of the form, so an empty number accepts the whole of it.
    if (aadhaar.isEmpty()) {
        s.aadhaarError.set(false);
        s.aadhaarSuccess.set(false);
        return true;
    }
    // Only blanks at the ends have been trimmed. "1234 5678 9012" has 14 characters and is
    // refused, while "123456789012" passes.
    const bool aadhaarValid = isDigits(aadhaar, 12);
    s.aadhaarError.set(!aadhaarValid);
    s.aadhaarSuccess.set(aadhaarValid);
    if (!aadhaarValid)
        return fail(QStringLiteral("Please enter a valid 12-digit Aadhar Number"));
    return true;
}

// Sets marks only: it shows no message and returns no verdict, unlike the two checks that stand
// before a save.
void GenericCustomerController::triggerInitialValidation() {
    auto& s = *customerSelectionController;
    s.validationActive.set(true);
    validateMobile();
    s.ownerNameSuccess.set(validateField(s.ownerName, s.ownerNameError, ownerNameRule));
    const QString emailText = s.email.text().trimmed();
    if (emailText.isEmpty()) {
        s.emailError.set(false);
        s.emailSuccess.set(false);
    } else {
        const bool valid = isValidEmail(emailText);
        s.emailError.set(!valid);
        s.emailSuccess.set(valid);
    }
    if (partyType.get() == kAccountCustomer) {
        // The company name is judged for an account party alone; for a plain customer its marks
        // are not touched.
        const bool filled = !s.companyNameController.text().trimmed().isEmpty();
        s.companyNameError.set(!filled);
        s.companyNameSuccess.set(filled);
    }
}

// --- Account party rules --------------------------------------------------------------------

std::shared_ptr<AccountSettingController> GenericCustomerController::_accountCtrl() const {
    return Registry::instance().put<AccountSettingController>(
        [] { return std::make_shared<AccountSettingController>(); });
}

std::optional<AccountMasterData> GenericCustomerController::groupById(qint64 id) const {
    // Finds nothing while the group list is still loading or when a search has narrowed it.
    // Callers have to be ready for that, even for an id that came from a stored record.
    for (const AccountMasterData& group : customListController->groupNameList.get()) {
        if (group.id == id)
            return group;
    }
    return std::nullopt;
}

// Keeps the id, the shown text and the remembered name together. onGroupNameChanged compares the
// last two to find out whether the user has typed over the choice. Raising defaultGroupApplied
// stops a later list from choosing again.
void GenericCustomerController::setGroup(const AccountMasterData& group) {
    selectedGroupId.set(group.id);
    groupNameController.setText(group.name.value_or(QString()));
    selectedGroupName.set(group.name.value_or(QString()));
    groupValid.set(true);
    groupError.set(false);
    defaultGroupApplied = true;
}

// Decides from the name of the group which blocks the form shows. validateAccountForm reads the
// same flags, so a field hidden here is not asked for there.
void GenericCustomerController::updateVisibilityFlags(std::optional<qint64> groupId) {
    auto& s = *customerSelectionController;
    // All flags start down, so nothing hidden by the group before stays hidden. With no group the
    // method ends there and the full form is shown.
    for (auto* flag : {&hideRegistrationType, &hideTaxSettings, &hideBankDetails, &showTaxType,
                       &s.hideOwnerName, &s.hideMobile, &s.hideEmail, &s.hideGradeSection,
                       &s.hideAadhaar, &s.hideIdentitySection, &s.hideLocationSection})
        flag->set(false);
    if (!groupId)
        return;
    const std::optional<AccountMasterData> group = groupById(*groupId);
    // The id is known but its group is not, as when a record is loaded before the groups.
    // applyDefaultGroup calls this method again once the list is there.
    if (!group)
        return;

    const GroupClass kind = classOf(group->name.value_or(QString()));
    switch (kind) {
    case GroupClass::Bank:
        // A bank account has no owner, mobile, grade or Aadhaar block. The identity and location
        // blocks stay, as does the bank block, which is checked right below.
        s.hideOwnerName.set(true);
        s.hideMobile.set(true);
        s.hideGradeSection.set(true);
        s.hideAadhaar.set(true);
        break;
    case GroupClass::TaxAndTrading:
    case GroupClass::Internal:
        // Both classes hide the same blocks and differ in the tax type alone, which the next
        // statement shows for the tax and trading groups. "Sales Account" asks for a tax type,
        // "Investments" does not.
        for (auto* flag : {&s.hideOwnerName, &s.hideMobile, &s.hideEmail, &s.hideIdentitySection,
                           &s.hideLocationSection, &s.hideGradeSection, &s.hideAadhaar,
                           &hideTaxSettings, &hideBankDetails, &hideRegistrationType})
            flag->set(true);
        showTaxType.set(kind == GroupClass::TaxAndTrading);
        break;
    case GroupClass::CapitalAndLiability:
        s.hideOwnerName.set(true);
        break;
    case GroupClass::Other:
        break;
    }

    // A new bank account starts as a regular one. With a record loaded or being copied in, the
    // stored type must stay, and this assignment would replace it.
    if (kind == GroupClass::Bank && !isPopulating && !selectedCustomer.get()) {
        selectedRegistrationTypeId.set(kRegularRegistration);
        registrationTypeError.set(false);
        registrationTypeValid.set(true);
    }
    // Whether an empty company name is allowed depends on the registration type, which may have
    // just changed, so its marks are brought up to date.
    validateCompanyName();
    if (kind == GroupClass::Bank) {
        // For a bank the required fields are marked as soon as the group is chosen, not only at
        // the save.
        validateBankFields();
        validateRegistrationDependentFields();
    }
}

void GenericCustomerController::applyDefaultGroup(const QList<AccountMasterData>& groups) {
    // The group may have been set before its list came, and its blocks could not be worked out
    // then. With the list at hand they are.
    if (selectedGroupId.get() && !groups.isEmpty())
        updateVisibilityFlags(selectedGroupId.get());
    // Filled only while empty, so the results of a running group search are not replaced by the
    // full list.
    if (groupSuggestions.get().isEmpty() && !customListController->groupNameList.get().isEmpty())
        groupSuggestions.assignAll(customListController->groupNameList.get());
    // A default is given once. After that, or after setGroup has been called for another reason, a
    // refreshed list no longer changes the group.
    if (defaultGroupApplied)
        return;

    const auto firstWhere =
        [&groups](
            const std::function<bool(const QString&)>& test) -> std::optional<AccountMasterData> {
        // Takes the first group in list order whose lowered name passes. A group without a name is
        // tested as empty text.
        for (const AccountMasterData& group : groups) {
            if (test(group.name.value_or(QString()).toLower()))
                return group;
        }
        return std::nullopt;
    };
    // A function and not a value, so each step below asks anew whether a group is still to be
    // chosen and whether there are groups to choose from.
    const auto open = [this, &groups] { return !selectedGroupId.get() && !groups.isEmpty(); };

    std::optional<AccountMasterData> chosen;
    // The cases go from special to general: a cash or bank entry, then an expense account, then
    // the entry type. A cash or bank entry without a matching group does not fall through to the
    // entry type.
    if (isCashBankEntry.get() && open())
        chosen = firstWhere(isBankGroupName);
    if (!chosen && isExpenseAccount && open())
        chosen = firstWhere(isExpenseGroupName);
    const QString kind = partyType.get();
    if (!chosen && !isCashBankEntry.get() && !isExpenseAccount && open() &&
        (kind == kCustomer || kind == kAccountCustomer)) {
        // Without an entry type the target is "customer"; "Sales" gives "sundry debtors", and
        // "Purchase" or "GstExpense" gives "sundry creditors". Another entry type, such as
        // "Account", leaves the target empty, and the user has to choose.
        QString target;
        if (!entryType)
            target = QStringLiteral("customer");
        else if (*entryType == QLatin1String("Sales"))
            target = QStringLiteral("sundry debtors");
        else if (*entryType == QLatin1String("Purchase"))
            target = QStringLiteral("sundry creditors");
        else if (*entryType == QLatin1String("GstExpense") && !isExpenseAccount)
            target = QStringLiteral("sundry creditors");
        if (!target.isEmpty())
            chosen = firstWhere([&target](const QString& name) { return name == target; });
    }
    // When nothing was found, defaultGroupApplied stays down, so the next list gets another try.
    if (chosen)
        setGroup(*chosen);
}

void GenericCustomerController::applyDefaultRegistrationType(
    const QList<AccountMasterData>& types) {
    const QString kind = partyType.get();
    if (kind != kCustomer && kind != kAccountCustomer)
        return;
    // A chosen type is never replaced, and an empty list waits for the listener in onInit to call
    // again.
    if (selectedRegistrationTypeId.get() || types.isEmpty())
        return;
    // A party made from an entry gets no default type; resetAccountForm marks the type as missing
    // so that the user chooses. The expense account is the exception and is treated as
    // unregistered.
    if (entryType && !isExpenseAccount)
        return;
    for (const AccountMasterData& type : types) {
        // The type is found by its name, so this default does not depend on the fixed ids at the
        // top.
        if (!isUnregisteredName(type.name))
            continue;
        selectedRegistrationTypeId.set(type.id);
        registrationTypeValid.set(true);
        registrationTypeError.set(false);
        // The mode is written directly. Going through onWithWithoutChanged would also clear the
        // GSTIN and could set the group.
        if (isExpenseAccount)
            withWithout.set(kWithout);
        return;
    }
}

// Brings group, registration type and GSTIN in line with the GST mode. Called on start, at each
// change of the GST setting and when the account form is reset.
void GenericCustomerController::onWithWithoutChanged(const QString& mode) {
    withWithout.set(mode);
    if (mode == kWithout) {
        // The fixed group and type are only for a plain new party. An entry type, a cash or bank
        // entry or a loaded record has its own group and type, which must not be overwritten.
        if (!entryType && !isCashBankEntry.get() && !selectedCustomer.get()) {
            selectedGroupId.set(kWithoutGroup);
            selectedRegistrationTypeId.set(kWithoutRegistration);
            // The name can be shown only if the list holds the group. If not, the id is set all
            // the same and fetchGroupNameList puts the text in later.
            _updateGroupTextById(kWithoutGroup);
            groupValid.set(true);
            registrationTypeValid.set(true);
            groupError.set(false);
            registrationTypeError.set(false);
        }
        auto& s = *customerSelectionController;
        // Outside the condition above, so the GSTIN goes in the "Without" mode for each kind of
        // entry, also when a record is loaded.
        s.gstController.clear();
        s.gstError.set(false);
        s.gstSuccess.set(false);
    } else if (mode == kWith) {
        // The type chosen by the "Without" mode does not fit here, so it is taken away and marked
        // as missing. Any other type, such as the regular one, stays.
        if (!isCashBankEntry.get() && selectedRegistrationTypeId.get() == kWithoutRegistration) {
            selectedRegistrationTypeId.set(std::nullopt);
            registrationTypeValid.set(false);
            registrationTypeError.set(true);
        }
    }
}

void GenericCustomerController::resetAccountForm(std::optional<QString> entryTypeArg,
                                                 bool isCashBankEntryArg, bool isEditing,
                                                 bool isExpenseAccountArg) {
    // 1
    entryType = std::move(entryTypeArg);
    // The entry type and this flag have to be set first: onWithWithoutChanged in step 4 and the
    // later steps decide by them.
    isExpenseAccount = isExpenseAccountArg;
    openingBalanceController.clear();
    creditLimitController.clear();
    creditDaysController.clear();
    // 2
    if (!isEditing) {
        // Editing keeps the group and the bank rows; a new party begins with no group and one
        // blank bank row.
        groupNameController.clear();
        defaultGroupApplied = false;
        selectedGroupId.set(std::nullopt);
        bankDetailForms.assignAll({std::make_shared<BankDetailFormState>()});
        bankNameSuggestions.clear();
        selectedBankIndex.set(0);
    }
    // 3
    tdsApplicable.set(QString());
    // Cleared when editing too. The record's own type comes back when copyIntoForm runs.
    selectedRegistrationTypeId.set(std::nullopt);
    acEntryType.set(QString());
    partyType.set(kAccountCustomer);
    // Like the kind of party, needed before step 4, where a cash or bank entry keeps the fixed
    // group and type from being set.
    isCashBankEntry.set(isCashBankEntryArg);
    // 4
    if (!isEditing)
        onWithWithoutChanged(_accountCtrl()->isGstEnabled() ? kWith : kWithout);
    // 5
    for (auto* mark : {&groupError, &groupValid, &registrationTypeError, &registrationTypeValid,
                       &openingBalanceError, &openingBalanceValid})
        mark->set(false);

    const QList<AccountMasterData> groups = customListController->groupNameList.get();
    // The same search as in applyDefaultGroup, over a copy of the list taken just above: the first
    // group whose lowered name passes.
    const auto firstWhere =
        [&groups](
            const std::function<bool(const QString&)>& test) -> std::optional<AccountMasterData> {
        for (const AccountMasterData& group : groups) {
            if (test(group.name.value_or(QString()).toLower()))
                return group;
        }
        return std::nullopt;
    };

    if (isCashBankEntryArg) {
        // 6
        if (const auto bank = firstWhere(isBankGroupName))
            setGroup(*bank);
        else if (!selectedGroupId.get())
            groupError.set(true);
        // A new cash or bank account is a regular one in the "With" mode, whatever step 4 has set
        // before. When editing, neither is touched.
        if (!isEditing) {
            selectedRegistrationTypeId.set(kRegularRegistration);
            registrationTypeValid.set(true);
            registrationTypeError.set(false);
            withWithout.set(kWith);
        }
    } else {
        // 7
        if (!selectedGroupId.get())
            groupError.set(true);
        // Marks the missing choices at once. After step 4 a plain party in the "Without" mode has
        // both ids already and gets no mark.
        if (!selectedRegistrationTypeId.get())
            registrationTypeError.set(true);
    }
    // 8
    _updateCompanyOptionalState();
    // Shows the required bank fields as missing as soon as the form opens.
    if (isCashBankEntryArg)
        validateBankFields();
    // 9
    if (isEditing || !entryType || isCashBankEntryArg)
        return;
    // Only a new party made from an entry, and no cash or bank one, comes this far. Its type has
    // to be chosen by the user, except for the expense account below.
    selectedRegistrationTypeId.set(std::nullopt);
    registrationTypeValid.set(false);
    registrationTypeError.set(true);
    // Three ways on: a trade entry takes the debtor or creditor group, an expense account takes an
    // expense group with the unregistered type, and "Account" begins with no group. A trade entry
    // of an unknown type returns and leaves the group as it is.
    if (*entryType != QLatin1String("Account") && !isExpenseAccount) {
        QString target;
        if (*entryType == QLatin1String("Sales"))
            target = QStringLiteral("sundry debtors");
        else if (*entryType == QLatin1String("Purchase") ||
                 *entryType == QLatin1String("GstExpense"))
            target = QStringLiteral("sundry creditors");
        else
            return;
        if (const auto group =
                firstWhere([&target](const QString& name) { return name == target; }))
            setGroup(*group);
    } else if (isExpenseAccount) {
        if (const auto group = firstWhere(isExpenseGroupName))
            setGroup(*group);
        else if (!selectedGroupId.get())
            groupError.set(true);
        // Takes back the missing mark set a few lines above, since an expense account needs no
        // choice of type.
        selectedRegistrationTypeId.set(kWithoutRegistration);
        registrationTypeValid.set(true);
        registrationTypeError.set(false);
        withWithout.set(kWithout);
    } else {
        // The group is emptied and marked as missing, and with the latch down a later list may try
        // a default again.
        selectedGroupId.set(std::nullopt);
        groupNameController.clear();
        defaultGroupApplied = false;
        groupValid.set(false);
        groupError.set(true);
    }
}

void GenericCustomerController::onGroupNameChanged(const QString& text) {
    if (!text.trimmed().isEmpty()) {
        // Typing over a chosen name drops the id, or the form would save a group other than the
        // one shown. With "Customer" chosen, the text "Custome" leaves no group. The last
        // comparison keeps the id when code has written the group's own name.
        if (selectedGroupId.get() && !selectedGroupName.get().isEmpty() &&
            selectedGroupName.get() != text) {
            selectedGroupId.set(std::nullopt);
            selectedGroupName.set(QString());
            groupValid.set(false);
        }
        // The text is captured by value because the search starts later, when the argument no
        // longer exists.
        groupSearchTimer.run(
            [this, text] { platform::async::fireAndForget(searchGroups(text), this); });
    } else {
        // An emptied field means no group, and the empty search below brings the full list back as
        // suggestions.
        selectedGroupId.set(std::nullopt);
        selectedGroupName.set(QString());
        groupValid.set(false);
        groupSearchTimer.run(
            [this] { platform::async::fireAndForget(searchGroups(QString()), this); });
    }
    _updateCompanyOptionalState();
}

QCoro::Task<> GenericCustomerController::searchGroups(QString text) {
    // The controller may be destroyed while the request runs. The guard is asked after the wait,
    // before a member is touched.
    const platform::async::Guard alive(this);
    auto fetching = customListController->fetchGroupNameList(text, true);
    const bool fetched = co_await std::move(fetching);
    if (!alive || !fetched)
        co_return; // an overtaken search leaves the newer suggestions
    // The search leaves its result in the shared group list, and the suggestions are taken from
    // there.
    groupSuggestions.assignAll(customListController->groupNameList.get());
}

void GenericCustomerController::onGroupNameSuggestionTap(const AccountMasterData& group) {
    // Comes first: a search still waiting on the timer would fill the suggestions again after they
    // are cleared here.
    groupSearchTimer.cancel();
    selectedGroupId.set(group.id);
    // Set before the text, so that onGroupNameChanged sees a text equal to the chosen name and
    // keeps the id.
    selectedGroupName.set(group.name.value_or(QString()));
    groupNameController.setText(group.name.value_or(QString()));
    groupSuggestions.clear();
    groupValid.set(true);
    groupError.set(false);
    _updateCompanyOptionalState();
}

void GenericCustomerController::_updateGroupTextById(qint64 id) {
    // When the list does not hold the id, text and name stay as they are instead of being emptied.
    if (const auto group = groupById(id)) {
        groupNameController.setText(group->name.value_or(QString()));
        selectedGroupName.set(group->name.value_or(QString()));
    }
}

void GenericCustomerController::_updateCompanyOptionalState() {
    // The flag is false for each group. The one exception, an unregistered party without a company
    // name, is made in validateCompanyName.
    customerSelectionController->isCompanyOptional.set(false);
}

QCoro::Task<> GenericCustomerController::fetchGroupNameList() {
    const platform::async::Guard alive(this);
    auto fetching = customListController->fetchGroupNameList(QString(), true);
    co_await std::move(fetching);
    if (!alive)
        co_return;
    // A default is given only where no group is set. An id that came from a record before the list
    // did is kept and gets its name now.
    if (!selectedGroupId.get())
        applyDefaultGroup(customListController->groupNameList.get());
    else
        _updateGroupTextById(*selectedGroupId.get());
}

QCoro::Task<> GenericCustomerController::fetchRegistrationTypeList() {
    isRegistrationTypeLoading.set(true);
    auto sending =
        ControllerRequest::post(this, QStringLiteral("registration_type_list"), JsonObject());
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    const QString logText = QStringLiteral("Error fetching registration type list: ");
    // After a failure or an answer that cannot be read, the types already held stay in use; only a
    // good answer replaces them.
    if (result.failed()) {
        ControllerRequest::logFailure(result, logText);
    } else if (result.isHttpOk() && isStatusOne(result)) {
        const auto entity =
            ControllerRequest::read(result, logText, &AccountMasterEntity::fromJson);
        if (entity)
            registrationTypes.assignAll(entity->data.value_or(QList<AccountMasterData>()));
    }
    // Reached on each way but the one where the controller is gone, so the loading mark does not
    // stay up.
    isRegistrationTypeLoading.set(false);
}

// Goes by the text in the group field and not by the selected id, so it also answers while the
// user types. "Cash / Bank charges" counts because it contains the phrase; "bank charges" counts
// only when the form was opened as a cash or bank entry.
bool GenericCustomerController::isCashBankAccount() const {
    const QString text = groupNameController.text().trimmed().toLower();
    if (text.contains(QLatin1String("cash / bank")) || text.contains(QLatin1String("cash/bank")) ||
        text == QLatin1String("bank") || text == QLatin1String("bank accounts"))
        return true;
    return isCashBankEntry.get();
}

bool GenericCustomerController::validateCompanyName() {
    auto& s = *customerSelectionController;
    // Without the list of types nobody can tell whether the name is required, so the field passes
    // unmarked until the list is there.
    if (registrationTypes.get().isEmpty()) {
        s.companyNameError.set(false);
        s.companyNameSuccess.set(false);
        return true;
    }
    const bool empty = s.companyNameController.text().trimmed().isEmpty();
    const std::optional<qint64> typeId = selectedRegistrationTypeId.get();
    bool unregistered = false;
    if (typeId) {
        for (const AccountMasterData& type : registrationTypes.get()) {
            if (type.id == typeId) {
                // The type is judged by its name in the list and not by a fixed id. A selected id
                // missing from the list counts as registered.
                unregistered = isUnregisteredName(type.name);
                break;
            }
        }
    }
    // The only case in which an empty company name passes once the types are loaded. It gets
    // neither mark.
    if (unregistered && empty) {
        s.companyNameError.set(false);
        s.companyNameSuccess.set(false);
        return true;
    }
    s.companyNameError.set(empty);
    s.companyNameSuccess.set(!empty);
    return !empty;
}

// Marks what a regular registration needs while the form is being filled in. It returns no
// verdict; the refusal is made by validateAccountForm.
void GenericCustomerController::validateRegistrationDependentFields() {
    auto& s = *customerSelectionController;
    // Each field comes with its error mark first and its success mark second.
    const std::pair<TextEditingController*,
                    std::pair<platform::state::Rx<bool>*, platform::state::Rx<bool>*>>
        fields[] = {{&s.cityController, {&s.cityError, &s.citySuccess}},
                    {&s.stateController, {&s.stateError, &s.stateSuccess}},
                    {&s.countryController, {&s.countryError, &s.countrySuccess}},
                    {&s.pincodeController, {&s.pincodeError, &s.pincodeSuccess}},
                    {&s.gstController, {&s.gstError, &s.gstSuccess}}};
    // For other types only the error marks go down, and success marks already earned stay.
    if (selectedRegistrationTypeId.get() != kRegularRegistration) {
        for (const auto& field : fields)
            field.second.first->set(false);
        return;
    }
    validateCompanyName();
    for (const auto& field : fields) {
        // Only empty fields are marked. A filled one keeps its marks, since a filled pincode or
        // GSTIN may still be wrong and is judged elsewhere.
        if (field.first->text().trimmed().isEmpty()) {
            field.second.first->set(true);
            field.second.second->set(false);
        }
    }
}

bool GenericCustomerController::validateBankFields() {
    if (bankDetailForms.get().isEmpty())
        return true;
    // The first row alone is checked; further rows do not affect the result.
    BankDetailFormState& row = *bankDetailForms.get().first();
    struct Field {
        TextEditingController* text;
        platform::state::Rx<bool>* error;
        platform::state::Rx<bool>* valid;
    };
    const Field required[] = {
        {&row.bankNameController, &row.bankNameError, &row.bankNameValid},
        {&row.ifscController, &row.ifscError, &row.ifscValid},
        {&row.accountNumberController, &row.accountNumberError, &row.accountNumberValid}};
    bool anyFilled = false;
    for (const Field& field : required)
        anyFilled = anyFilled || !field.text->text().trimmed().isEmpty();
    // Bank details are optional except for a cash or bank account, but a row once begun must be
    // complete. An IFSC typed alone makes the bank name and the account number required as well.
    if (!isCashBankAccount() && !anyFilled) {
        for (const Field& field : required) {
            field.error->set(false);
            field.valid->set(false);
        }
        row.branchError.set(false);
        row.branchValid.set(false);
        return true;
    }
    bool valid = true;
    for (const Field& field : required) {
        const bool filled = !field.text->text().trimmed().isEmpty();
        field.error->set(!filled);
        field.valid->set(filled);
        // The loop does not stop at the first gap, so each missing field gets its mark in one
        // pass.
        valid = valid && filled;
    }
    // The branch is never required. It can gain a valid mark here but no error.
    if (!row.branchController.text().trimmed().isEmpty())
        row.branchValid.set(true);
    return valid;
}

// Runs all its checks and collects the verdict in one flag, so the user sees the gaps together.
// Hidden blocks are left out, so updateVisibilityFlags has to have run for the chosen group.
bool GenericCustomerController::validateAccountForm() {
    auto& s = *customerSelectionController;
    bool valid = true;
    // Judges only whether there is text, sets both marks to fit, and returns true when the field
    // is filled.
    const auto markEmpty = [](TextEditingController& field, platform::state::Rx<bool>& error,
                              platform::state::Rx<bool>& success) {
        const bool empty = field.text().trimmed().isEmpty();
        error.set(empty);
        if (!empty)
            success.set(true);
        else
            success.set(false);
        return !empty;
    };

    // 1: bank rows
    if (!hideBankDetails.get() && !validateBankFields())
        valid = false;
    // 2: customer name
    if (!s.hideOwnerName.get()) {
        if (!markEmpty(s.ownerName, s.ownerNameError, s.ownerNameSuccess))
            valid = false;
    } else {
        // A hidden field cannot be corrected by the user, so it is not judged and loses its marks.
        s.ownerNameError.set(false);
        s.ownerNameSuccess.set(false);
    }
    // 3: company
    if (!validateCompanyName())
        valid = false;
    // 4: mobile
    if (!s.hideMobile.get()) {
        const QString mobileText = s.mobile.text().trimmed();
        // The mobile is optional here and only its length is tested, with no regard to the
        // country: empty passes without a mark, "98765" is refused, and ten characters or more
        // earn the success mark.
        if (!mobileText.isEmpty() && mobileText.size() < 10) {
            s.mobileError.set(true);
            s.mobileSuccess.set(false);
            valid = false;
        } else {
            s.mobileError.set(false);
            s.mobileSuccess.set(mobileText.size() >= 10);
        }
    }
    // 5: group
    groupError.set(!selectedGroupId.get());
    // The group is judged by its id. Text typed without picking a suggestion leaves no id and does
    // not count.
    groupValid.set(selectedGroupId.get().has_value());
    if (!selectedGroupId.get())
        valid = false;
    // 6: registration type
    const bool regular =
        !hideRegistrationType.get() && selectedRegistrationTypeId.get() == kRegularRegistration;
    if (!hideRegistrationType.get()) {
        const bool chosen = selectedRegistrationTypeId.get().has_value();
        registrationTypeError.set(!chosen);
        registrationTypeValid.set(chosen);
        if (!chosen)
            valid = false;
        if (regular) {
            bool complete = true;
            if (!s.hideLocationSection.get()) {
                // markEmpty stands on the left of the && so that it runs for each field. The other
                // way round, the first gap would skip the call and the fields after it would stay
                // unmarked.
                complete = markEmpty(s.cityController, s.cityError, s.citySuccess) && complete;
                complete = markEmpty(s.stateController, s.stateError, s.stateSuccess) && complete;
                complete =
                    markEmpty(s.countryController, s.countryError, s.countrySuccess) && complete;
                complete =
                    markEmpty(s.pincodeController, s.pincodeError, s.pincodeSuccess) && complete;
            }
            complete =
                markEmpty(s.companyNameController, s.companyNameError, s.companyNameSuccess) &&
                complete;
            // A regular party must have a GSTIN unless the group hides the identity block. Whether
            // a given one is valid is tested in step 8.
            if (!s.hideIdentitySection.get() && s.gstController.text().trimmed().isEmpty()) {
                s.gstError.set(true);
                s.gstSuccess.set(false);
                complete = false;
            }
            if (!complete) {
                valid = false;
                // One message for all the gaps; the marks show which fields are meant.
                ModernToast::showError(
                    QStringLiteral("Company/Party, City, State, Country, Pincode and GST are "
                                   "compulsory for REGISTERED-REGULAR"));
            }
        }
    } else {
        registrationTypeError.set(false);
        registrationTypeValid.set(false);
    }
    // 7: tax type
    if (showTaxType.get() && taxType.get().isEmpty())
        valid = false;
    // 8: GSTIN
    const QString gstin = s.gstController.text().trimmed();
    if (!s.hideIdentitySection.get()) {
        if (!gstin.isEmpty()) {
            if (!s.validateGst(gstin)) {
                valid = false;
                const QString message = s.gstErrorMessage.get();
                ModernToast::showError(message.isEmpty()
                                           ? QStringLiteral("Please enter a valid GSTIN Number")
                                           : message);
            }
            // What a GSTIN makes required is marked where missing, so the refusal shows why.
            bool complete = markEmpty(s.panController, s.panError, s.panSuccess);
            complete =
                markEmpty(s.companyNameController, s.companyNameError, s.companyNameSuccess) &&
                complete;
            if (!s.hideLocationSection.get()) {
                complete = markEmpty(s.cityController, s.cityError, s.citySuccess) && complete;
                complete = markEmpty(s.stateController, s.stateError, s.stateSuccess) && complete;
                complete =
                    markEmpty(s.pincodeController, s.pincodeError, s.pincodeSuccess) && complete;
                // The country is judged by the one chosen for the mobile number, not by the text
                // of the country field, though the mark goes to that field.
                if (!s.mobileCountry.get()) {
                    s.countryError.set(true);
                    s.countrySuccess.set(false);
                    complete = false;
                }
            }
            if (!complete)
                valid = false;
        } else if (!regular) {
            // Only for a party that is not regular. For a regular one an empty GSTIN has been
            // marked as an error in step 6, and that mark must stay.
            s.gstError.set(false);
            s.gstSuccess.set(false);
        }
    }
    // 9: PAN
    const QString pan = s.panController.text().trimmed();
    if (!pan.isEmpty()) {
        s.validatePan(pan);
        // As in validateCustomerFields, the verdict of validatePan is read from its error mark.
        if (s.panError.get()) {
            valid = false;
            ModernToast::showError(QStringLiteral("Please enter a valid PAN Number matching GST"));
        }
    }
    // 10
    if (!valid && gstin.isEmpty() && !regular)
        ModernToast::showError(QStringLiteral("Please fill all required fields"));
    return valid;
}

// --- Save, load, list, delete ---------------------------------------------------------------

JsonObject GenericCustomerController::customerBody(const std::optional<QString>& customerId) {
    // Reads the form as it stands and changes nothing. Empty fields are sent as empty texts. The
    // id, customer status, group, registration type, tax and grade are left out when they have no
    // value.
    auto& s = *customerSelectionController;
    JsonObject body;
    // Ids and numbers go out as text through here too. The one value written past it is
    // use_for_bank, a boolean.
    const auto put = [&body](const char* key, const QString& value) {
        body[key] = jsonText(value);
    };
    if (customerId)
        put("customer_id", *customerId);
    const QString mobileText = s.mobile.text().trimmed();
    // A calling code is sent only with a number. A country preselected beside an empty field is
    // not passed on.
    const QString countryCode =
        mobileText.isEmpty() ? QString() : callingCode(s.mobileCountry.get());
    put("countryCode", countryCode);
    put("mobile_number", s.mobile.text());
    put("email", s.email.text());
    put("name", s.ownerName.text());
    put("company_name", s.companyNameController.text());
    put("inquiry", inquiryList.get().join(QStringLiteral(", ")));
    const std::optional<QDateTime> followUp = followUpDate.get();
    // Sent without a time zone, as the date and time stand in the form: 5 March 2024 at 14:30 goes
    // out as 2024-03-05T14:30:00.000.
    put("follow_up",
        followUp ? followUp->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) : QString());
    if (!customerStatus.get().isEmpty())
        put("customer_status", customerStatus.get());
    put("address", s.addressController.text());
    put("business_countrycode", countryCode);
    put("business_phoneno", mobileText);
    // An empty phone sends no code, and a phone without its own country takes that of the mobile,
    // the same fallback as in the check of the extra phones.
    const auto extraCode = [&s](const QString& phone, const std::optional<CountryInfo>& own) {
        if (phone.isEmpty())
            return QString();
        return own ? own->callingCode : callingCode(s.mobileCountry.get());
    };
    const QString phone2 = s.mobilephone2.text().trimmed();
    const QString phone3 = s.mobilephone3.text().trimmed();
    put("business_countrycode2", extraCode(phone2, s.mobilephone2Country.get()));
    put("business_phoneno2", phone2);
    put("business_countrycode3", extraCode(phone3, s.mobilephone3Country.get()));
    put("business_phoneno3", phone3);
    put("location", s.locationController.text());
    // The split address is sent in the laundry flow alone; the keys are absent otherwise.
    if (s.isLaundryFlow.get()) {
        put("flat_house_number", s.flatHouseNumberController.text());
        put("building_society_name", s.buildingSocietyNameController.text());
        put("wing", s.wingController.text());
        put("area", s.areaController.text());
    }
    put("city", s.cityController.text());
    put("state", s.stateController.text());
    put("country", s.countryController.text());
    put("latitude", s.latitude.get());
    put("longitude", s.longitude.get());
    const auto dateText = [](const std::optional<QDate>& date) {
        return date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    };
    put("birthday_date", dateText(s.birthDate.get()));
    put("anniversary_date", dateText(s.anniversaryDate.get()));
    put("pin_code", s.pincodeController.text());
    put("pan_number", s.panController.text());
    put("aadhar_number", s.aadhaarController.text());
    put("gst_number", s.gstController.text());
    if (const std::optional<qint64> groupId = selectedGroupId.get()) {
        put("group_name_id", QString::number(*groupId));
        const std::optional<AccountMasterData> group = groupById(*groupId);
        const QString name = group ? group->name.value_or(QString()).toLower() : QString();
        // Matches the same two names as the bank class of classOf. When the list does not hold the
        // group its name is empty, so false is sent although the id is there.
        body["use_for_bank"] =
            name == QLatin1String("bank") || name == QLatin1String("bank accounts");
    }
    if (const std::optional<qint64> typeId = selectedRegistrationTypeId.get())
        put("registration_type_id", QString::number(*typeId));
    // The tax type comes first and the TDS value fills in when it is empty. The chosen one is sent
    // under both keys.
    const QString tax = !taxType.get().isEmpty() ? taxType.get() : tdsApplicable.get();
    if (!tax.isEmpty()) {
        put("TDS", tax);
        put("tax_type", tax);
    }
    // 0 stands for no grade. copyIntoForm also stores 0 for a grade it cannot read, so such a
    // grade is not sent back.
    if (s.customerGradeId.get() != 0)
        put("customer_grade_id", QString::number(s.customerGradeId.get()));
    QStringList tagIds;
    for (const qint64 id : s.selectedTagIds.get())
        tagIds.append(QString::number(id));
    put("tag_id", tagIds.join(QLatin1Char(',')));
    QStringList tagNames;
    // Empty names and repeats are left out and the order is kept: "VIP", "", "VIP", "Fleet" become
    // "VIP,Fleet".
    for (const QString& name : s.selectedTagNames.get()) {
        if (!name.isEmpty() && !tagNames.contains(name))
            tagNames.append(name);
    }
    put("tags_name", tagNames.join(QLatin1Char(',')));
    return body;
}

QCoro::Task<bool> GenericCustomerController::customerAddUpdate(std::optional<QString> customerId,
                                                               CustomerSaveOptions options) {
    // The form pressed on; without one named, the screen on top at the press.
    const QPointer<const QWidget> screen =
        options.screen ? options.screen : QPointer<const QWidget>(AppNavigation::currentScreen());
    // Ties the request to the form's screen where there is one, so that the code after the wait
    // can tell whether that form is still open.
    const RequestScope scope =
        screen ? RequestScope(this).onScreen(screen.data()) : RequestScope(this);
    // One save at a time for a form: a form opened again while the save of a closed one runs
    // is a new form, whose own save goes.
    if (saving_ && !ControllerRequest::screenGone(savingScope_))
        co_return false;
    // Stands before saving_ is raised, so a refused form leaves no flag behind and can be saved
    // again at once.
    if (!validateCustomerFields())
        co_return false;
    saving_ = true;
    savingScope_ = scope;
    // Each save takes the next number. After the wait, comparing it with saveNumber_ tells whether
    // a later save has begun in the meantime.
    const quint64 number = ++saveNumber_;
    const bool editing = customerId.has_value();
    const QString verb = editing ? QStringLiteral("update") : QStringLiteral("add");
    if (!options.silent)
        isLoading.set(true);

    // A new customer's save whose answer never came is checked, never sent again blindly.
    std::function<QCoro::Task<ApiResult>()> send = [scope, body = customerBody(customerId)] {
        // The body was built once, when the lambda was made. A further send carries the same data,
        // not what the fields hold by then.
        return ControllerRequest::post(scope, QStringLiteral("customer_add_update"), body);
    };
    SaveGuard::Result saved;
    if (editing) {
        auto sending = send();
        saved.answer = co_await std::move(sending);
    } else {
        // The trimmed number and its code name this customer for the guard. Both are read before
        // the wait, while the fields still belong to this save.
        const QString mobile = customerSelectionController->mobile.text().trimmed();
        const QString code = mobile.isEmpty()
                                 ? QString()
                                 : callingCode(customerSelectionController->mobileCountry.get());
        auto guarding = SaveGuard::run(CustomerSaveCheck::key(code, mobile),
                                       CustomerSaveCheck::check(code, mobile), send);
        saved = co_await std::move(guarding);
    }
    const ApiResult& result = saved.answer;
    // Must stay the first test after the wait: the code below touches members, which are gone when
    // this is true.
    if (result.ownerGone())
        co_return false;
    // A newer save (of a form opened meanwhile) keeps the busy state its own.
    const bool newest = number == saveNumber_;
    if (newest) {
        // Lowered for a failed save as well, or the form could not be sent again. With a newer
        // save running, its flag and scope are left to it.
        saving_ = false;
        savingScope_ = RequestScope(nullptr);
        if (!options.silent)
            isLoading.set(false);
    }
    // The form is gone: nothing of what shows now is this save's (another form may be open
    // with the user's typing). Only the list of the same account learns of a stored customer.
    const bool screenGone = result.screenGone() || ControllerRequest::screenGone(scope);
    const auto showError = [screenGone](const QString& text) {
        if (screenGone)
            AppLogger::i(QStringLiteral("Customer save answered after its form closed: ") + text);
        else
            ModernToast::showError(text);
    };

    // The two outcomes of a check that found no customer come before the tests of the answer,
    // because the answer itself says nothing usable in these cases.
    if (saved.outcome == SaveGuard::Outcome::NotStored) {
        showError(SaveGuard::kNotStored);
        co_return false;
    }
    if (saved.outcome == SaveGuard::Outcome::Unconfirmed) {
        AppLogger::e(QStringLiteral("Error: ") + result.failureLog());
        showError(SaveGuard::kUnconfirmed);
        co_return false;
    }
    // Confirmed means that the check found the customer stored although the add had no answer. The
    // tests of transport, HTTP status and body below would all refuse that missing answer, so each
    // is skipped.
    const bool confirmed = saved.outcome == SaveGuard::Outcome::Confirmed;
    if (!confirmed && result.failed()) {
        AppLogger::e(QStringLiteral("Error: ") + result.failureLog());
        showError(QStringLiteral("An error occurred: ") + result.failure());
        co_return false;
    }
    if (!confirmed && !result.isHttpOk()) {
        showError(QStringLiteral("Customer ") + verb + QStringLiteral(" failed: ") +
                  CustomAddUpdateController::reasonPhrase(result.httpStatus()));
        co_return false;
    }
    // A status neither accepted nor refused says nothing of what was stored (a new customer's
    // save was checked by the guard): never a failure with no reason, nor a success text
    // shown as an error.
    const auto statusOne = [](const platform::json::JsonObject& answer) {
        return isStatusOne(answer);
    };
    if (!confirmed && readStatus(result.object(), statusOne) == StatusReading::Unreadable) {
        AppLogger::e(QStringLiteral("Error: the status of the customer save cannot be read"));
        showError(kUnreadableAnswer);
        co_return false;
    }
    // Found by the check: stored, with no message of its own.
    const auto entity = confirmed ? std::optional<CustomerAddEntity>(CustomerAddEntity{})
                                  : ControllerRequest::read(result, QStringLiteral("Error: "),
                                                            &CustomerAddEntity::fromJson);
    if (!entity) {
        showError(kUnreadableAnswer);
        co_return false;
    }
    // A readable refusal. The service's own message is shown, and the general text only when there
    // is none.
    if (!confirmed && entity->status != 1) {
        const QString message = entity->message.value_or(QString());
        showError(message.isEmpty() ? QStringLiteral("Customer ") + verb + QStringLiteral(" failed")
                                    : message);
        co_return false;
    }
    const QString message = entity->message.value_or(QString());
    // The cached record shows the customer before this update. Without the removal the next load
    // could show the old values until the entry expires.
    if (editing)
        dropCachedCustomer(*customerId);
    if (!screenGone) {
        // The silent option holds back the success message and the busy mark. Errors are shown in
        // either case.
        if (!options.silent)
            ModernToast::showSuccess(message.isEmpty() ? QStringLiteral("Customer ") +
                                                             (editing ? QStringLiteral("updated")
                                                                      : QStringLiteral("added"))
                                                       : message);
        // Only while the form that saved is still there; otherwise it would empty a form opened
        // since, with what the user has typed into it.
        resetForm();
        // The form that saved closes, whichever page is on top now.
        AppNavigation::close(screen.data(), true);
    }
    // The customer is stored, so the answer is true even when the controller has closed. Only the
    // reload is left out.
    if (isClosed())
        co_return true;
    auto reloading = reloadCustomerList();
    // A reload that throws is logged inside and does not reach this point, so it cannot turn a
    // stored customer into a failed save.
    co_await std::move(reloading);
    co_return true;
}

QCoro::Task<> GenericCustomerController::reloadCustomerList() {
    auto& registry = Registry::instance();
    // Read before any wait, so the list is reloaded for the kind that was shown when the reload
    // began.
    const QString kind = partyType.get();
    // A save or a delete just changed the rows: this reload must not be taken for a repeat.
    customListController->customersChanged();
    if (registry.isRegistered<GarageEmpHomeController>()) {
        // The local pointer keeps the home controller alive across the wait. Where there is one,
        // its refresh takes the place of the fetch below.
        const auto home = registry.find<GarageEmpHomeController>();
        try {
            auto refreshing = home->refreshCustomerData(kind);
            co_await std::move(refreshing);
        } catch (const std::exception& error) {
            AppLogger::e(QStringLiteral("Error refreshing customer data in home: ") +
                         QString::fromUtf8(error.what()));
        }
        co_return;
    }
    // Also a local copy: the list controller outlives this one if this is destroyed during the
    // wait, and no member is used afterwards.
    const auto lists = customListController;
    try {
        auto fetching = lists->fetchCustomers(1, true, kind);
        co_await std::move(fetching);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error refreshing customer list: ") +
                     QString::fromUtf8(error.what()));
    }
}

void GenericCustomerController::dropCachedCustomer(const QString& customerId) {
    customerDetailCache_.remove(customerId);
}

QCoro::Task<bool>
GenericCustomerController::fetchcustomerListDetail(QString customerId,
                                                   CustomerDetailOptions options) {
    // Finds one customer, from the cache or from the service. A hit in the cache publishes the
    // record through selectedCustomer, while an answer of the service is also written into the
    // fields by copyIntoForm. The result is true only when the customer was found.
    const qint64 now = platform::async::Clock::instance().nowMs();
    if (!options.force) {
        const auto cached = customerDetailCache_.constFind(customerId);
        // The age must be below the lifetime; an entry exactly that old is asked for again. The
        // force option skips the cache altogether.
        if (cached != customerDetailCache_.constEnd() &&
            now - cached->storedAtMs < detailCacheLifetimeMs) {
            // A load still on its way must not replace the record chosen now.
            detailGeneration_.invalidate();
            selectedCustomer.set(cached->record);
            co_return true;
        }
    }
    // Counted because loads can overlap. With two on their way, the end of the first leaves the
    // count at 1 and the flags up, and the second one takes them down.
    ++detailLoadsInFlight_;
    isFetchingDetail.set(true);
    if (!options.silent) {
        AppLogger::d(QStringLiteral("fetchcustomerListDetail: setting isLoading = true"));
        isLoading.set(true);
        // Remembers that a load, and not a save, raised isLoading, so that a run of silent loads
        // does not take down the busy mark of something else.
        detailRaisedLoading_ = true;
    }
    JsonObject body;
    body["customer_id"] = jsonText(customerId);
    body["search"] = "";
    body["page"] = 1;
    if (partyType.get() == QLatin1String("bank_list"))
        body["type"] = "bank_list";
    auto sending = ControllerRequest::post({this, detailGeneration_},
                                           QStringLiteral("customer_list"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    // From here on each way out has to call finish, or isFetchingDetail stays up and
    // onMobileTextChanged goes on ignoring the user.
    --detailLoadsInFlight_;
    // The flags come down when the last load in flight has ended.
    const auto finish = [this] {
        if (detailLoadsInFlight_ > 0)
            return;
        if (detailRaisedLoading_)
            isLoading.set(false);
        detailRaisedLoading_ = false;
        customerSelectionController->isAutoFilling.set(false);
        isFetchingDetail.set(false);
    };
    if (result.overtaken()) {
        finish();
        co_return false; // a newer load, or a record taken from the cache, owns the form
    }
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error fetching Customer details: "));
        finish();
        co_return false;
    }
    std::optional<CustomerListData> found;
    if (result.isHttpOk()) {
        const auto entity =
            ControllerRequest::read(result, QStringLiteral("Error fetching Customer details: "),
                                    &CustomerListEntity::fromJson);
        if (entity) {
            for (const CustomerListData& row : entity->data.value_or(QList<CustomerListData>())) {
                // The answer is a list, so the asked customer is looked for by id and the first
                // row is not simply taken. Rows without an id are passed over.
                if (row.id && QString::number(*row.id) == customerId) {
                    found = row;
                    break;
                }
            }
        }
    }
    if (found) {
        // Stamped with the time the request began, so the wait for the answer already counts
        // towards the age of the entry.
        customerDetailCache_.insert(customerId, {*found, now});
        copyIntoForm(*found);
    }
    // Follows copyIntoForm on purpose: while isFetchingDetail is up, the listener of the mobile
    // field only notes the texts written there.
    finish();
    const bool loaded = found.has_value();
    co_return loaded;
}

void GenericCustomerController::copyIntoForm(const CustomerListData& record) {
    // Writes a stored record into all parts of the form. The order of the steps matters, because
    // several writes set off listeners or are read by later steps. The defaults, the blocks and
    // the marks come last, when texts and ids are in place.
    auto& s = *customerSelectionController;
    // 1
    selectedCustomer.set(record);
    s.selectedCustomer.set(record);
    // Tells the listener of the mobile field that the writes up to step 16 are not typed by the
    // user.
    s.isAutoFilling.set(true);
    // 2
    resetErrorStates();
    resetSucsessStates();
    followUpError.set(false);
    followUpValid.set(false);
    s.validationActive.set(true);
    // 3
    s.ownerName.setText(record.username.value_or(QString()));
    // Noted before the field is written, so the change signal brings a number that is already
    // known.
    lastMobileText_ = record.phoneno.value_or(QString());
    s.mobile.setText(lastMobileText_);
    const QString emailText = record.email.value_or(QString());
    s.email.setText(emailText);
    if (!emailText.isEmpty())
        s.maskedEmailController.setText(CustomerSelectionController::maskEmail(emailText));
    else
        s.maskedEmailController.clear();
    // 4
    s.companyNameController.setText(record.companyName.value_or(QString()));
    s.panController.setText(record.panNumber.value_or(QString()));
    s.aadhaarController.setText(record.aadharNumber.value_or(QString()));
    s.gstController.setText(record.gstNumber.value_or(QString()));
    // 5
    s.recordEmail.set(emailText);
    // The stored values are kept beside the editable texts, and typing in a field does not alter
    // them. Here null becomes empty text, also where step 7 leaves the field alone.
    s.recordOwnerName.set(record.username.value_or(QString()));
    s.recordCompanyName.set(record.companyName.value_or(QString()));
    s.recordPan.set(record.panNumber.value_or(QString()));
    s.recordAadhaar.set(record.aadharNumber.value_or(QString()));
    s.recordGst.set(record.gstNumber.value_or(QString()));
    s.recordAddress.set(textOf(record.address));
    s.recordPincode.set(textOf(record.pinCode));
    s.recordLocation.set(textOf(record.location));
    s.recordCity.set(textOf(record.city));
    s.recordState.set(textOf(record.state));
    s.recordCountry.set(textOf(record.country));
    // 6
    addUpdateCheck.set(record.addUpdateCheck == QStringLiteral("true"));
    // 7
    const auto present = isPresent;
    // A value that is null or missing does not touch the field, so its former text stays. An empty
    // text that was sent is written and clears it.
    if (present(record.address))
        s.addressController.setText(textOf(record.address));
    if (present(record.location))
        s.locationController.setText(textOf(record.location));
    if (present(record.pinCode))
        s.pincodeController.setText(textOf(record.pinCode));
    // 8
    s.flatHouseNumberController.setText(textOf(record.flatHouseNumber));
    // These four fields are always written, so a record without them empties what stood there,
    // unlike the address fields of step 7.
    s.buildingSocietyNameController.setText(textOf(record.buildingSocietyName));
    s.wingController.setText(textOf(record.wing));
    s.areaController.setText(textOf(record.area));
    s.recordFlatHouseNumber.set(textOf(record.flatHouseNumber));
    s.recordBuildingSocietyName.set(textOf(record.buildingSocietyName));
    s.recordWing.set(textOf(record.wing));
    s.recordArea.set(textOf(record.area));
    // 9
    if (present(record.customerGradeId)) {
        bool ok = false;
        const qint64 grade = textOf(record.customerGradeId).toLongLong(&ok);
        // A grade that is no whole number becomes 0, which customerBody treats as no grade. "3"
        // gives 3, "A" gives 0.
        s.customerGradeId.set(ok ? grade : 0);
        s.customerGradeName.set(textOf(record.customerGradeName));
        s.gradeSuccess.set(true);
    }
    s.gradeError.set(false);
    // 10
    QList<qint64> tagIds;
    for (const QString& part : textOf(record.tagId).split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        // Parts that are empty, not numeric or 0 are dropped: "4, 7,,x" gives the ids 4 and 7. A
        // record without tags gives an empty list and so clears the tags of the one before.
        if (ok && id != 0)
            tagIds.append(id);
    }
    s.selectedTagIds.assignAll(tagIds);
    QStringList names;
    for (const QString& part : textOf(record.tagsName).split(QLatin1Char(','))) {
        if (!part.trimmed().isEmpty())
            names.append(part.trimmed());
    }
    s.selectedTagNames.assignAll(names);
    // 11
    isPopulating = true;
    // The change of group runs updateVisibilityFlags through its listener. The raised flag keeps
    // that from making a bank account regular before the record's own type is in.
    selectedGroupId.set(idOf(record.groupNameId));
    isPopulating = false;
    // Has to come after the GSTIN text of step 4, whose listener may have chosen the regular type.
    // This write puts the stored one in its place.
    selectedRegistrationTypeId.set(idOf(record.registrationTypeId));
    acEntryType.set(record.acEntryType.value_or(QString()));
    // 12
    const std::optional<AccountMasterData> group =
        selectedGroupId.get() ? groupById(*selectedGroupId.get()) : std::nullopt;
    if (group) {
        groupNameController.setText(group->name.value_or(QString()));
        groupError.set(false);
        groupValid.set(true);
        // The record's group counts as the choice, so a list that arrives later does not put a
        // default over it.
        defaultGroupApplied = true;
    } else {
        // The id stays selected although its group is not in the list. When the list comes,
        // fetchGroupNameList fills in the name.
        groupNameController.clear();
        groupValid.set(false);
    }
    // 13
    openingBalanceController.setText(_formatAmount(record.openingBalance));
    creditLimitController.setText(_formatAmount(record.creditLimit));
    creditDaysController.setText(_formatAmount(record.creditDays));
    // 14-15
    const bool ui = hasContext();
    // Used for both extra phones. A present number is written and its field shown; without one,
    // the text and its visibility stay as they are.
    const auto extraPhone = [&s, ui](const std::optional<Json>& phone,
                                     const std::optional<Json>& code, TextEditingController& field,
                                     platform::state::Rx<bool>& shown,
                                     CustomerSelectionController::CountryRx& country) {
        if (isPresent(phone)) {
            field.setText(textOf(phone));
            shown.set(true);
        }
        const QString codeText = textOf(code);
        if (!codeText.isEmpty()) {
            // The country is looked up only with a screen at hand. Without one, or with an unknown
            // code, the former country stays.
            if (ui) {
                if (const auto found = CountryCodeHelper::getCountryFromCode(codeText))
                    country.set(found);
            }
        } else if (!textOf(phone).isEmpty()) {
            // A number stored without a code takes the country of the mobile, as the check and the
            // body do.
            country.set(s.mobileCountry.get());
        }
    };
    extraPhone(record.businessPhoneno2, record.businessCountrycode2, s.mobilephone2,
               s.mobilephone2Visible, s.mobilephone2Country);
    extraPhone(record.businessPhoneno3, record.businessCountrycode3, s.mobilephone3,
               s.mobilephone3Visible, s.mobilephone3Country);
    // 16
    s.isAutoFilling.set(false);
    // 17
    if (present(record.city)) {
        // City, state and country are each held twice, as a value and as the text of a field. Both
        // are written together so that they agree.
        s.city.set(textOf(record.city));
        s.cityController.setText(textOf(record.city));
    }
    if (present(record.state)) {
        s.state.set(textOf(record.state));
        s.stateController.setText(textOf(record.state));
    }
    if (present(record.country)) {
        s.country.set(textOf(record.country));
        s.countryController.setText(textOf(record.country));
    }
    // 18
    if (!s.gstController.text().isEmpty())
        s.validateGst(s.gstController.text());
    // 19
    const auto readDate = [](const std::optional<Json>& value,
                             platform::state::Rx<std::optional<QDate>>& date,
                             platform::state::Rx<bool>& success, const QString& errorText) {
        // A record without the date leaves the one in the form as it is. A date that is there but
        // cannot be read clears it and gives no success mark.
        const QString text = textOf(value);
        if (text.isEmpty())
            return;
        try {
            const std::optional<QDate> parsed = readStoredDate(text);
            date.set(parsed);
            success.set(parsed.has_value());
        } catch (const std::exception& error) {
            AppLogger::e(errorText + QString::fromUtf8(error.what()));
        }
    };
    readDate(record.birthdayDate, s.birthDate, s.birthDateSuccess,
             QStringLiteral("Error parsing birth date: "));
    readDate(record.anniversaryDate, s.anniversaryDate, s.anniversaryDateSuccess,
             QStringLiteral("Error parsing anniversary date: "));
    // 20
    if (!selectedRegistrationTypeId.get())
        applyDefaultRegistrationType(registrationTypes.get());
    // Only where the record names no group. applyDefaultGroup still follows its own rules, so it
    // may leave the group open.
    if (!selectedGroupId.get())
        applyDefaultGroup(customListController->groupNameList.get());
    // 21
    isPopulating = true;
    // Called outright and not left to the listener of step 11, since the type and the company name
    // that the marks depend on were not all settled then. The flag again protects the stored type.
    updateVisibilityFlags(selectedGroupId.get());
    isPopulating = false;
    // Last, because it reads the type and the texts written by the steps above and marks what the
    // stored record lacks.
    validateRegistrationDependentFields();
}

void GenericCustomerController::updateSearchCustomer(const QString& text) {
    // The same search on its way is left to land, unless the customers changed since it was
    // asked for.
    if (customListController->isCustomerLoading.get() && text == searchQuery.get() &&
        !customListController->changedSinceFirstPageAsked())
        return;
    // Query and paging are set at once, before the delay, so that loadMoreCustomers does not go on
    // with the pages of the former search.
    searchQuery.set(text);
    hasMore.set(true);
    currentPage.set(1);
    // The request goes out only after the timer's delay, and the text is captured by value for it.
    searchTimer.run([this, text] { platform::async::fireAndForget(runSearch(text), this); });
}

QCoro::Task<> GenericCustomerController::runSearch(QString text) {
    // Keeps the list controller alive across the wait even if this controller goes. No member is
    // used afterwards.
    const auto lists = customListController;
    CustomerListFilters filters;
    filters.query = text;
    auto fetching = lists->fetchCustomers(1, true, partyType.get(), filters);
    co_await std::move(fetching);
}

QCoro::Task<> GenericCustomerController::loadMoreCustomers() {
    // Stops a second call, as from further scrolling, from asking for the same page twice, and
    // stops paging when there is no more to load.
    if (isLoadingMore.get() || !hasMore.get())
        co_return;
    isLoadingMore.set(true);
    const platform::async::Guard alive(this);
    const auto lists = customListController;
    CustomerListFilters filters;
    // The same query as the running search, so the added rows belong to the list they are appended
    // to.
    filters.query = searchQuery.get();
    // Asks for the page after the current one: with currentPage at 2 it is page 3. The page number
    // is not advanced in this method.
    auto fetching = lists->fetchCustomers(currentPage.get() + 1, false, partyType.get(), filters);
    co_await std::move(fetching);
    if (!alive)
        co_return;
    isLoadingMore.set(false);
}

QCoro::Task<bool> GenericCustomerController::deleteCustomer(CustomerListData record,
                                                            QWidget* context) {
    Q_UNUSED(context);
    // Guards the wait for the user's answer, during which the controller may go. The record was
    // taken by value, so a reload of the list meanwhile does not change which customer is deleted.
    const platform::async::Guard alive(this);
    const QString name = record.username.value_or(QString());
    auto* dialog = new YesNoDialog(QStringLiteral("Delete Customer"),
                                   QStringLiteral("Are you sure you want to delete ") +
                                       (name.isEmpty() ? QStringLiteral("this customer") : name) +
                                       QStringLiteral("?"));
    auto asking = AppDialogHelper::getDialog(dialog, true, this);
    const QVariant answer = co_await std::move(asking);
    // Only a clear true goes on. A dialog closed without an answer counts as no.
    if (!alive || answer != QVariant(true))
        co_return false;

    const bool account = partyType.get() == kAccountCustomer;
    const QString id = record.id ? QString::number(*record.id) : QString();
    JsonObject body;
    // The key and the endpoint are chosen by the same test and have to change together: a party
    // goes as party_id to account_party_delete, a customer as customer_id to customer_delete.
    body[account ? "party_id" : "customer_id"] = jsonText(id);
    auto sending = ControllerRequest::post(
        this, account ? QStringLiteral("account_party_delete") : QStringLiteral("customer_delete"),
        std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    // Covers a failed request as well as an answer that is no JSON object. The details go to the
    // log and the user sees a general text.
    if (!result.hasObject()) {
        AppLogger::e(QStringLiteral("Error deleting customer: ") +
                     (result.failed() ? result.failureLog() : QStringLiteral("no JSON answer")));
        ModernToast::showError(QStringLiteral("Something went wrong. Please try again."));
        co_return false;
    }
    const JsonObject& answerObject = result.object();
    // A status of 1 or of true is accepted here, and any other is a refusal shown with the
    // service's message when there is one.
    if (!isStatusOneOrTrue(answerObject)) {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to delete")));
        co_return false;
    }
    // Otherwise a load of this id could still bring the deleted customer back from the cache until
    // its entry expires.
    dropCachedCustomer(id);
    ModernToast::showSuccess(result.plainMessageOr(QStringLiteral("Deleted successfully")));
    auto reloading = reloadCustomerList();
    // As after a save, a failing reload is only logged, so the delete still answers true.
    co_await std::move(reloading);
    co_return true;
}

} // namespace corvane
