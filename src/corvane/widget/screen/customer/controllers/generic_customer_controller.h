// The business's customers and account parties: one controller behind the customer book, the
// job sheet's customer and the accounting module's parties.
//
// It owns the customer's fields (a CustomerSelectionController, never registered), adds the
// sales inquiry block (inquiries, lead status, follow-up), keeps the customer list's paging
// state, and holds one account party (group, registration type, opening balance, credit, tax,
// bank and UPI rows) with the rules that decide which blocks of the account form show. It
// checks a customer or an account party field by field, with every mark and message.
//
// Registered once without a tag; the first registration fixes the instance:
//
//     auto customers = Registry::instance().put<GenericCustomerController>(
//         [] { return std::make_shared<GenericCustomerController>(); });
//     customers->loadFormData();
//     customers->resetAndInitialize();      // when the form opens
//     if (customers->validateCustomerFields()) ...
#pragma once

#include "corvane/api/controller_request.h"
#include "corvane/models/entity/account_master_data.h"
#include "corvane/models/entity/customer_list_data.h"
#include "corvane/models/entity/fetch_branch_name_bank.h"
#include "corvane/utils/helper/debounce_helper.h"
#include "corvane/widget/bank/upi_id_reader.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/request_generation.h"
#include "platform/async/shared_operation.h"
#include "platform/json/json.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class AccountSettingController;
class BankDetailFormState;
class CustomListController;
class CustomerSelectionController;

// The options of GenericCustomerController::customerAddUpdate.
struct CustomerSaveOptions {
    // No success toast.
    bool silent = false;
    // The form the save was pressed on (none: the screen on top at the press). Its answer belongs
    // to that form alone: once it has closed, the answer resets, closes and toasts nothing (a form
    // opened meanwhile is another form), and that form's own save is not refused as a second one.
    QPointer<const QWidget> screen;
};

// The options of GenericCustomerController::fetchGetBankDetails.
struct BankDetailsFetchOptions {
    // Load even when the rows are already loaded.
    bool force = false;
};

// The options of GenericCustomerController::updateSelectedBankDetails.
struct BankSaveOptions {
    // Close the current screen with true once saved.
    bool goBack = true;
};

// The options of GenericCustomerController::fetchcustomerListDetail.
struct CustomerDetailOptions {
    // Ask the server even when a fresh copy is cached.
    bool force = false;
    // Leave isLoading alone.
    bool silent = false;
};

// The lists GenericCustomerController::fetchRequiredPartyLists loads, and how.
struct PartyListRequest {
    bool accountCustomer = false;
    bool cashBank = false;
    // The "customer_list" type of the cash and bank load: "cash_bank", "cash" or "bank".
    QString cashBankType = QStringLiteral("cash_bank");
    bool expenses = false;
    bool fetchBank = false;
    bool fetchCash = false;
    // Ask the server even when the kind's list is remembered (the reload after an account was
    // added or edited). The lists are replaced when the answer arrives, never emptied first.
    bool force = false;
};

// The options of GenericCustomerController::fetchAccountPartyList.
struct PartyListFetchOptions {
    QString search;
    bool skipDebounce = false;
    // See PartyListRequest::force.
    bool force = false;
};

class GenericCustomerController final : public platform::state::Controller {
    Q_OBJECT

public:
    // Registers the shared CustomListController (or takes the registered one) and makes the
    // selection controller. Sends nothing.
    explicit GenericCustomerController(QObject* parent = nullptr);
    ~GenericCustomerController() override;

    // How long a customer loaded by id is served from the cache.
    static constexpr qint64 detailCacheLifetimeMs = 5 * 60 * 1000;
    // Quiet time of the list search and of the group search.
    static constexpr int searchDelayMs = 500;

    // --- Collaborators ----------------------------------------------------------------------
    std::shared_ptr<CustomListController> customListController;
    std::unique_ptr<CustomerSelectionController> customerSelectionController;

    // --- The customer side ------------------------------------------------------------------
    // The "Inquiry" input.
    TextEditingController inquiryController;
    // Inquiries added, in the order added, no duplicates.
    platform::state::RxList<QString> inquiryList;
    platform::state::Rx<std::optional<QDateTime>> followUpDate;
    // The lead status chosen.
    platform::state::Rx<QString> customerStatus;
    platform::state::Rx<bool> inquiryError{false};
    platform::state::Rx<bool> inquiryValid{false};
    platform::state::Rx<bool> customerStatusError{false};
    platform::state::Rx<bool> customerStatusValid{false};
    platform::state::Rx<bool> followUpError{false};
    platform::state::Rx<bool> followUpValid{false};
    // A save or a detail load runs.
    platform::state::Rx<bool> isLoading{false};
    // A detail load runs.
    platform::state::Rx<bool> isFetchingDetail{false};
    // The record loaded into the form.
    platform::state::Rx<std::optional<CustomerListData>> selectedCustomer;
    // "customer", "account_customer", "bank_list", or what the list filter sets ("customer_lead"
    // or empty for every kind).
    platform::state::Rx<QString> partyType{QStringLiteral("customer")};
    // The loaded record's "add_update_check" is the text "true".
    platform::state::Rx<bool> addUpdateCheck{false};
    // The paging of the shared customer list (customListController's), which holds the rows.
    platform::state::Rx<int>& currentPage;
    platform::state::Rx<bool>& hasMore;
    platform::state::Rx<bool> isLoadingMore{false};
    platform::state::Rx<QString> searchQuery;

    // --- The account side -------------------------------------------------------------------
    platform::state::RxList<AccountMasterData> registrationTypes;
    platform::state::Rx<bool> isRegistrationTypeLoading{false};
    // The cash and bank accounts (party type "cash_bank"); the job sheet's payments read them.
    platform::state::RxList<CustomerListData> cashBankAccounts;
    platform::state::RxList<CustomerListData>& cashBankList = cashBankAccounts;
    platform::state::RxList<CustomerListData> cashList;
    platform::state::RxList<CustomerListData> bankList;
    platform::state::RxList<CustomerListData> expensesAccountList;
    platform::state::RxList<CustomerListData> accountCustomerList;
    platform::state::RxList<CustomerListData> accountCustomerCache;
    platform::state::RxList<CustomerListData> expensesAccountCache;
    platform::state::RxList<CustomerListData> cashBankCache;
    TextEditingController openingBalanceController;
    TextEditingController creditLimitController;
    TextEditingController creditDaysController;
    TextEditingController groupNameController;
    platform::state::Rx<std::optional<qint64>> selectedGroupId;
    platform::state::Rx<QString> selectedGroupName;
    // "Yes", "No" or empty (a loaded record may bring other text).
    platform::state::Rx<QString> tdsApplicable;
    platform::state::Rx<std::optional<qint64>> selectedRegistrationTypeId;
    // "Dr", "Cr" or empty: the side of the opening balance.
    platform::state::Rx<QString> acEntryType;
    // GST mode: "With" or "Without".
    platform::state::Rx<QString> withWithout{QStringLiteral("With")};
    // The voucher kind the account form was opened for ("Sales", "Purchase", "GstExpense",
    // "Account", ...); none outside vouchers.
    std::optional<QString> entryType;
    bool isExpenseAccount = false;
    // A loaded record is being copied into the form: the GSTIN listener does nothing.
    bool isPopulating = false;
    platform::state::Rx<bool> groupError{false};
    platform::state::Rx<bool> groupValid{false};
    platform::state::Rx<bool> registrationTypeError{false};
    platform::state::Rx<bool> registrationTypeValid{false};
    platform::state::Rx<bool> openingBalanceError{false};
    platform::state::Rx<bool> openingBalanceValid{false};
    platform::state::RxList<AccountMasterData> groupSuggestions;
    // A default group has been put in; no further default is applied.
    bool defaultGroupApplied = false;
    platform::state::RxList<FetchBranchNameBank> bankNameSuggestions;
    platform::state::Rx<bool> isBankNameLoading{false};
    platform::state::Rx<bool> isCashBankEntry{false};
    platform::state::Rx<bool> hideRegistrationType{false};
    // The "TAX SETTINGS" block.
    platform::state::Rx<bool> hideTaxSettings{false};
    // The "BANK DETAILS" block.
    platform::state::Rx<bool> hideBankDetails{false};
    // A "Tax Type" picker ("GST", "TDS") in place of the registration type.
    platform::state::Rx<bool> showTaxType{false};
    // "GST", "TDS" or empty.
    platform::state::Rx<QString> taxType;
    // Party list loads in flight, by list key (type, "_", search; a forced load has a key of
    // its own): equal loads share one.
    QHash<QString, std::shared_ptr<platform::async::SharedOperation<void>>> partyFetchesInFlight;
    // The bank rows; the account form edits the first.
    platform::state::RxList<std::shared_ptr<BankDetailFormState>> bankDetailForms;
    // The bank screen's name for the same rows.
    platform::state::RxList<std::shared_ptr<BankDetailFormState>>& bankForms = bankDetailForms;
    // The row used for payments.
    platform::state::Rx<int> selectedBankIndex{0};

    // The timers: the list search, the group search and the bank name search (each party
    // list type has a timer of its own, see fetchAccountPartyList). All run on the app Clock.
    DebounceHelper searchTimer{searchDelayMs};
    DebounceHelper groupSearchTimer{searchDelayMs};
    DebounceHelper bankNameTimer{searchDelayMs};

    // --- The selection controller's fields ----------------------------------------------------
    [[nodiscard]] TextEditingController& mobile() const;
    [[nodiscard]] TextEditingController& mobilephone2() const;
    [[nodiscard]] TextEditingController& mobilephone3() const;
    [[nodiscard]] TextEditingController& ownerName() const;
    [[nodiscard]] TextEditingController& email() const;
    [[nodiscard]] TextEditingController& companyNameController() const;
    [[nodiscard]] TextEditingController& addressController() const;
    [[nodiscard]] TextEditingController& locationController() const;
    [[nodiscard]] TextEditingController& pincodeController() const;
    [[nodiscard]] TextEditingController& cityController() const;
    [[nodiscard]] TextEditingController& stateController() const;
    [[nodiscard]] TextEditingController& countryController() const;
    [[nodiscard]] platform::state::Rx<QString>& city() const;
    [[nodiscard]] platform::state::Rx<QString>& state() const;
    [[nodiscard]] platform::state::Rx<QString>& country() const;
    [[nodiscard]] platform::state::Rx<std::optional<QDate>>& anniversaryDate() const;
    [[nodiscard]] platform::state::Rx<qint64>& customerGradeId() const;
    [[nodiscard]] platform::state::Rx<QString>& customerGradeName() const;

    // --- Form state ---------------------------------------------------------------------------
    // Clears the form for a new customer (also handed to screens as a plain callback).
    void resetForm();
    // The reset the generic customer form runs when it opens; keeps partyType and
    // selectedCustomer.
    void resetAndInitialize();
    void resetErrorStates();
    void resetSucsessStates();
    // Makes sure the business profile, the registration types and the groups are loaded.
    void loadFormData();

    void addInquiry();
    void removeInquiry(const QString& text);
    void onFollowupDateSelected(std::optional<QDateTime> value);

    // --- Checks -------------------------------------------------------------------------------
    void validateMobile();
    bool validateField(const TextEditingController& field, platform::state::Rx<bool>& errorMark,
                       const std::function<bool(const QString&)>& rule);
    // Whether the customer may be saved; one error toast for the first failing step.
    bool validateCustomerFields();
    // Marks the required fields of a form just opened for an add; no toast.
    void triggerInitialValidation();

    // The display form of an amount stored as text: 1500.00 gives "1500", 99.50 "99.5".
    [[nodiscard]] static QString _formatAmount(const std::optional<QString>& text);

    // --- Account party rules -------------------------------------------------------------------
    void resetAccountForm(std::optional<QString> entryType, bool isCashBankEntry, bool isEditing,
                          bool isExpenseAccount);
    void onWithWithoutChanged(const QString& mode);
    void applyDefaultGroup(const QList<AccountMasterData>& groups);
    void applyDefaultRegistrationType(const QList<AccountMasterData>& types);
    void updateVisibilityFlags(std::optional<qint64> groupId);
    void onGroupNameChanged(const QString& text);
    void onGroupNameSuggestionTap(const AccountMasterData& group);
    void _updateGroupTextById(qint64 id);
    void _updateCompanyOptionalState();
    QCoro::Task<> fetchGroupNameList();
    QCoro::Task<> fetchRegistrationTypeList();
    [[nodiscard]] bool isCashBankAccount() const;
    bool validateCompanyName();
    void validateRegistrationDependentFields();
    bool validateBankFields();
    bool validateAccountForm();
    // The registered AccountSettingController, registered first when none is.
    [[nodiscard]] std::shared_ptr<AccountSettingController> _accountCtrl() const;

    // --- Bank rows (the business's own bank accounts, party type "bank_list") -----------------
    // Loads the bank rows: one per "bank_list" party with bank details, else the one
    // "STORE_BANK" placeholder. Without force nothing is sent while the first row has an id; a
    // call during a load joins it. A failed load keeps the rows.
    QCoro::Task<> fetchGetBankDetails(BankDetailsFetchOptions options = {});
    // fetchGetBankDetails with force.
    QCoro::Task<> refreshData();
    // Saves the row at index as its account party (through accountPartyAddUpdate): the row's
    // record goes into the party fields, the name is the row's holder name, and the bank fields
    // and UPI ids are the row's own. No bank row is rewritten and selectedBankIndex stays. True
    // when the server accepted it (status 1); with goBack the current screen then closes.
    QCoro::Task<bool> updateSelectedBankDetails(int index, BankSaveOptions options = {});
    // The "account_party_add_update" body; the bank fields come from the selected row.
    [[nodiscard]] platform::json::JsonObject
    prepareAccountSubmitBody(std::optional<qint64> customerId);
    // Posts an account body. On status 1 reloads the party lists the account belongs to, runs
    // onSuccess (else goes back with true) and shows the success toast; otherwise the error
    // toast. Nothing is shown once `context` is gone. A call while a save runs returns false at
    // once. True when accepted.
    QCoro::Task<bool> accountPartyAddUpdate(platform::json::JsonObject body, QWidget* context,
                                            std::function<void()> onSuccess = {});
    // Fills the party form from a party record; the first bank row takes its bank fields at
    // once and its UPI ids on the next turn of the event loop.
    void onCustomerSelected(const CustomerListData& record);
    // The UPI ids of a stored value, as the bank rows load reads them and as the account form's
    // copy reads them (they differ only in their debug lines).
    [[nodiscard]] static QList<UpiIdReader::Entry>
    processBankUpiValue(const platform::json::Json& value);
    [[nodiscard]] static QList<UpiIdReader::Entry>
    processUpiValue(const platform::json::Json& value);
    // The UPI rows of the first bank row (the account form's).
    void addUpiField();
    void removeUpiField(int index);
    void setPrimaryUpi(int index);
    // The bank name search: 500 ms after the last change.
    void onBankNameChanged(const QString& text);
    QCoro::Task<> fetchBankName(QString search);
    void onBankNameSuggestionTap(const FetchBranchNameBank& bank);

    // --- Save, load, list, delete ---------------------------------------------------------------
    // Checks the form, then posts "customer_add_update" (an id edits that customer). True when
    // saved. A call while a save of this controller runs for a form still open returns false
    // at once. Once saved, the form that saved closes (CustomerSaveOptions::screen).
    QCoro::Task<bool> customerAddUpdate(std::optional<QString> customerId,
                                        CustomerSaveOptions options = {});
    // Loads one customer by id into the form; served from the cache when fresh and not forced.
    // True when the record is in the form (or came from the cache).
    QCoro::Task<bool> fetchcustomerListDetail(QString customerId,
                                              CustomerDetailOptions options = {});
    // The list search: page 1 with the text, 500 ms after the last call.
    void updateSearchCustomer(const QString& text);
    QCoro::Task<> loadMoreCustomers();
    // Asks for a confirmation, then deletes the customer (or account party). True when deleted.
    QCoro::Task<bool> deleteCustomer(CustomerListData record, QWidget* context = nullptr);
    // Drops a cached customer (an account save of that id calls it too).
    void dropCachedCustomer(const QString& customerId);

    // --- Party lists -------------------------------------------------------------------------
    // One "customer_list" kind: "cash_bank", "cash", "bank", "expenses_account",
    // "account_customer" or "party". Unsearched and unforced, a remembered list answers; a
    // searched call (without skipDebounce) returns at once and loads after the quiet time of
    // its type's own timer. An answer never replaces the lists of a newer answer of its type.
    QCoro::Task<> fetchAccountPartyList(QString type, PartyListFetchOptions options = {});
    // The request itself; replaces the lists of its kind on an accepted answer.
    QCoro::Task<> _performAccountPartyFetch(QString search, QString type);
    // Starts every load asked for at once and completes when all have.
    QCoro::Task<> fetchRequiredPartyLists(PartyListRequest request);
    // The cash and bank, expense and trading party lists.
    QCoro::Task<> fetchAllPartyLists();

    // Body of the save, in key order; exposed for the account save which shares its rules.
    [[nodiscard]] platform::json::JsonObject customerBody(const std::optional<QString>& customerId);

protected:
    void onInit() override;
    void onClose() override;

private:
    void _setupMobileTextListener();
    void onMobileTextChanged();
    [[nodiscard]] std::optional<AccountMasterData> groupById(qint64 id) const;
    [[nodiscard]] bool hasContext() const;
    void setGroup(const AccountMasterData& group);
    void refreshCustomerListAfterChange();
    QCoro::Task<> reloadCustomerList();
    QCoro::Task<> searchGroups(QString text);
    QCoro::Task<> runSearch(QString text);
    void copyIntoForm(const CustomerListData& record);
    // onCustomerSelected; withBank false leaves the bank rows alone.
    void copyPartyRecord(const CustomerListData& record, bool withBank);
    // The account body with the bank fields of `row` (none: no bank fields).
    [[nodiscard]] platform::json::JsonObject accountBody(std::optional<qint64> customerId,
                                                         const BankDetailFormState* row);

    struct CachedCustomer {
        CustomerListData record;
        qint64 storedAtMs = 0;
    };
    QHash<QString, CachedCustomer> customerDetailCache_;

    QMetaObject::Connection mobileListener_;
    QMetaObject::Connection phone2Listener_;
    QMetaObject::Connection phone3Listener_;
    QMetaObject::Connection gstListener_;
    QString lastMobileText_;
    QString lastPhone2Text_;
    QString lastPhone3Text_;

    // Keeps the settings alive while the GST worker listens to them.
    std::shared_ptr<AccountSettingController> accountSettings_;
    // One save at a time per form: the form whose save runs, and the number of the newest save.
    bool saving_ = false;
    RequestScope savingScope_{nullptr};
    quint64 saveNumber_ = 0;
    // One account save at a time.
    bool accountSaving_ = false;
    // Only the answer to the newest bank name search fills the suggestions.
    platform::async::RequestGeneration bankNameGeneration_;
    // The quiet time of each party list type's search.
    QHash<QString, std::shared_ptr<DebounceHelper>> partyFetchTimers_;
    // Per party list type: the number of the newest request sent and of the newest answer
    // applied, so that an older answer never replaces a newer one.
    QHash<QString, quint64> partyFetchSent_;
    QHash<QString, quint64> partyFetchApplied_;
    // Only the newest detail load copies into the form.
    platform::async::RequestGeneration detailGeneration_;
    int detailLoadsInFlight_ = 0;
    bool detailRaisedLoading_ = false;
    QCoro::Task<> loadBankDetails();
    // One bank row load at a time; a second call joins it.
    platform::async::SharedOperation<void> bankLoad_;
    // The search text of the first page in flight, to skip a repeat.
    std::optional<QString> searchInFlight_;
};

} // namespace corvane
