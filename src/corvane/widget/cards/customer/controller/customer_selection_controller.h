// The customer of the record a form edits: the contact, identity, tax, address, grade, date and
// tag fields with their error and success flags, the search that finds a customer by a full
// mobile number and fills the form from the stored record, and the GSTIN and PAN checks.
//
// A plain object, never registered: each host controller that records something for a
// customer (job sheet, customer and account party, vehicle, AMC purchase) makes one in its
// constructor and owns it for its whole life. The shared CustomListController must be
// registered first.
//
//     customerSelection_ = std::make_unique<CustomerSelectionController>();
//     auto searching = customerSelection_->searchCustomerByPhone(
//         customerSelection_->mobile.text().trimmed(),
//         {.onFetchVehicleList = [this](QString id) { return loadVehicles(id); }});
//     co_await std::move(searching);     // scheduled; the search runs 500 ms later
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/utils/country_list.h"
#include "corvane/utils/helper/debounce_helper.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/request_generation.h"
#include "platform/async/timer.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class CustomListController;
class ProfileDetailController;

// Loads the vehicles of a customer, given the customer's id as text (empty: no customer).
using CustomerVehicleListCallback = std::function<QCoro::Task<>(QString customerId)>;

// The options of CustomerSelectionController::searchCustomerByPhone.
struct CustomerSearchOptions {
    // Fill the form from the first record found (or apply the no-match rules); false only
    // stores the results.
    bool autoSelect = true;
    // Search again even when a search for the same number is running.
    bool forceSearch = false;
    CustomerVehicleListCallback onFetchVehicleList{};
    // Use the answer even when the mobile field no longer holds the number searched for (the
    // laundry card searches from a field of its own).
    bool skipStaleCheck = false;
};

class CustomerSelectionController final : public QObject {
    Q_OBJECT

public:
    using VehicleListCallback = CustomerVehicleListCallback;
    using SearchOptions = CustomerSearchOptions;
    using CountryRx = CountryInitializer::CountryRx;

    // Finds the registered CustomListController (throws when none is) and starts following
    // the business profile for isLaundryFlow. Sends nothing.
    explicit CustomerSelectionController(QObject* parent = nullptr);
    ~CustomerSelectionController() override;

    // --- Collaborators ----------------------------------------------------------------------
    std::shared_ptr<CustomListController> customListController;
    CountryInitializer countryInitializer;
    // Where the laundry form and its customer card move the keyboard focus: the customer
    // search field, the name and the mobile number. The fields bind themselves here.
    QPointer<QWidget> searchFocusNode;
    QPointer<QWidget> ownerNameFocusNode;
    QPointer<QWidget> mobileFocusNode;

    // --- Text fields --------------------------------------------------------------------------
    TextEditingController mobile;
    TextEditingController mobilephone2;
    TextEditingController mobilephone3;
    TextEditingController ownerName;
    TextEditingController companyNameController;
    TextEditingController email;
    // Shown instead of the e-mail for customers who registered themselves.
    TextEditingController maskedEmailController;
    TextEditingController locationController;
    TextEditingController addressController;
    // Address parts of the laundry flow.
    TextEditingController flatHouseNumberController;
    TextEditingController buildingSocietyNameController;
    TextEditingController wingController;
    TextEditingController areaController;
    TextEditingController pincodeController;
    TextEditingController cityController;
    TextEditingController stateController;
    TextEditingController countryController;
    TextEditingController gradeNameController;
    TextEditingController panController;
    TextEditingController aadhaarController;
    TextEditingController gstController;

    // --- Values of the customer -----------------------------------------------------------------
    // The customer the search picked or the host loaded; none for a new customer.
    platform::state::Rx<std::optional<CustomerListData>> selectedCustomer;
    // The answer of the last search.
    platform::state::RxList<CustomerListData> searchResults;
    CountryRx mobileCountry;
    CountryRx mobilephone2Country;
    CountryRx mobilephone3Country;
    // City, state and country of the customer record, kept apart from the text fields.
    platform::state::Rx<QString> city;
    platform::state::Rx<QString> state;
    platform::state::Rx<QString> country;
    // The customer's position, sent by the hosts when they save.
    platform::state::Rx<QString> latitude;
    platform::state::Rx<QString> longitude;
    platform::state::Rx<std::optional<QDate>> birthDate;
    platform::state::Rx<std::optional<QDate>> anniversaryDate;
    // 0: no grade.
    platform::state::Rx<qint64> customerGradeId{0};
    platform::state::Rx<QString> customerGradeName;
    platform::state::RxList<qint64> selectedTagIds;
    platform::state::RxList<QString> selectedTagNames;
    // The business's core business is a laundry.
    platform::state::Rx<bool> isLaundryFlow{false};
    // The number of the search in flight.
    std::optional<QString> lastSearchedPhone;

    // --- Record values ----------------------------------------------------------------------
    // What the picked customer's stored record held when a search filled the form. A field
    // with a record value is read-only for a customer who registered themselves; a field still
    // equal to its record value counts as untouched; a cancelled change of the mobile number
    // restores recordMobile.
    platform::state::Rx<QString> recordMobile;
    platform::state::Rx<QString> recordOwnerName;
    platform::state::Rx<QString> recordCompanyName;
    platform::state::Rx<QString> recordEmail;
    platform::state::Rx<QString> recordPan;
    platform::state::Rx<QString> recordAadhaar;
    platform::state::Rx<QString> recordGst;
    platform::state::Rx<QString> recordAddress;
    platform::state::Rx<QString> recordFlatHouseNumber;
    platform::state::Rx<QString> recordBuildingSocietyName;
    platform::state::Rx<QString> recordWing;
    platform::state::Rx<QString> recordArea;
    platform::state::Rx<QString> recordPincode;
    platform::state::Rx<QString> recordLocation;
    platform::state::Rx<QString> recordCity;
    platform::state::Rx<QString> recordState;
    platform::state::Rx<QString> recordCountry;
    platform::state::Rx<QString> recordPhone2;
    platform::state::Rx<QString> recordPhone3;
    platform::state::Rx<QString> recordPhone2CountryCode;
    platform::state::Rx<QString> recordPhone3CountryCode;

    // --- Error and success flags (red while the error flag is set, green while only the
    // success flag is) -------------------------------------------------------------------------
    platform::state::Rx<bool> mobileError{false};
    platform::state::Rx<bool> mobileSuccess{false};
    platform::state::Rx<bool> mobilephone2Error{false};
    platform::state::Rx<bool> mobilephone2Success{false};
    platform::state::Rx<bool> mobilephone3Error{false};
    platform::state::Rx<bool> mobilephone3Success{false};
    platform::state::Rx<bool> ownerNameError{false};
    platform::state::Rx<bool> ownerNameSuccess{false};
    platform::state::Rx<bool> companyNameError{false};
    platform::state::Rx<bool> companyNameSuccess{false};
    platform::state::Rx<bool> emailError{false};
    platform::state::Rx<bool> emailSuccess{false};
    platform::state::Rx<bool> locationError{false};
    platform::state::Rx<bool> locationSuccess{false};
    platform::state::Rx<bool> addressError{false};
    platform::state::Rx<bool> addressSuccess{false};
    platform::state::Rx<bool> flatHouseNumberError{false};
    platform::state::Rx<bool> flatHouseNumberSuccess{false};
    platform::state::Rx<bool> buildingSocietyNameError{false};
    platform::state::Rx<bool> buildingSocietyNameSuccess{false};
    platform::state::Rx<bool> wingError{false};
    platform::state::Rx<bool> wingSuccess{false};
    platform::state::Rx<bool> areaError{false};
    platform::state::Rx<bool> areaSuccess{false};
    platform::state::Rx<bool> cityError{false};
    platform::state::Rx<bool> citySuccess{false};
    platform::state::Rx<bool> stateError{false};
    platform::state::Rx<bool> stateSuccess{false};
    platform::state::Rx<bool> countryError{false};
    platform::state::Rx<bool> countrySuccess{false};
    platform::state::Rx<bool> pincodeError{false};
    platform::state::Rx<bool> pincodeSuccess{false};
    platform::state::Rx<bool> gradeError{false};
    platform::state::Rx<bool> gradeSuccess{false};
    platform::state::Rx<bool> gstError{false};
    platform::state::Rx<bool> gstSuccess{false};
    platform::state::Rx<bool> panError{false};
    platform::state::Rx<bool> panSuccess{false};
    platform::state::Rx<bool> aadhaarError{false};
    platform::state::Rx<bool> aadhaarSuccess{false};
    platform::state::Rx<bool> birthDateError{false};
    platform::state::Rx<bool> birthDateSuccess{false};
    platform::state::Rx<bool> anniversaryDateError{false};
    platform::state::Rx<bool> anniversaryDateSuccess{false};

    // The message of the last GSTIN check that failed.
    platform::state::Rx<QString> gstErrorMessage;

    // --- Touched flags: the user (or a fill) has changed the field ---------------------------
    platform::state::Rx<bool> mobileTouched{false};
    platform::state::Rx<bool> gstTouched{false};
    platform::state::Rx<bool> ownerNameTouched{false};
    platform::state::Rx<bool> emailTouched{false};
    platform::state::Rx<bool> companyNameTouched{false};
    platform::state::Rx<bool> locationTouched{false};
    platform::state::Rx<bool> addressTouched{false};
    platform::state::Rx<bool> flatHouseNumberTouched{false};
    platform::state::Rx<bool> buildingSocietyNameTouched{false};
    platform::state::Rx<bool> wingTouched{false};
    platform::state::Rx<bool> areaTouched{false};
    platform::state::Rx<bool> cityTouched{false};
    platform::state::Rx<bool> stateTouched{false};
    platform::state::Rx<bool> countryTouched{false};
    platform::state::Rx<bool> pincodeTouched{false};
    platform::state::Rx<bool> gradeTouched{false};

    // --- Further flags --------------------------------------------------------------------------
    // Raised when a search fills the form; the hosts set and read it around their own
    // validation. Cleared by resetFormState unless a failed submit is on record.
    ValidationRxBool validationActive{false};
    // The user is changing the mobile number of a picked customer.
    platform::state::Rx<bool> isEditingMobile{false};
    // The second and third phone rows are shown.
    platform::state::Rx<bool> mobilephone2Visible{false};
    platform::state::Rx<bool> mobilephone3Visible{false};
    // A search request is in flight.
    platform::state::Rx<bool> isSearching{false};
    // The last search has completed (with or without a match) or failed.
    platform::state::Rx<bool> hasSearched{false};
    // The form is being filled from a record: hosts ignore their own text listeners meanwhile.
    platform::state::Rx<bool> isAutoFilling{false};
    // Expanded state of the card's sections.
    platform::state::Rx<bool> contactExpanded{true};
    platform::state::Rx<bool> identityExpanded{true};
    platform::state::Rx<bool> locationExpanded{true};
    platform::state::Rx<bool> gradeSectionExpanded{true};
    // An empty company name is not an error.
    platform::state::Rx<bool> isCompanyOptional{false};
    // Parts of the card to hide (the account-party host sets them by account group).
    platform::state::Rx<bool> hideOwnerName{false};
    platform::state::Rx<bool> hideMobile{false};
    platform::state::Rx<bool> hideEmail{false};
    platform::state::Rx<bool> hideGradeSection{false};
    platform::state::Rx<bool> hideAadhaar{false};
    platform::state::Rx<bool> hideIdentitySection{false};
    platform::state::Rx<bool> hideLocationSection{false};
    // The customer host raises it while it loads the business's bank rows.
    platform::state::Rx<bool> bankDetailsLoading{false};

    // --- Operations -----------------------------------------------------------------------------
    // An empty phone with autoSelect drops the customer at once. Otherwise the search runs 500
    // ms after the last call (a call within that time replaces the pending one); the returned
    // task ends when the search is scheduled, not when it has run.
    QCoro::Task<> searchCustomerByPhone(QString phone, SearchOptions options = {});

    // Empties the whole form: the mobile number (unless optional) and the name become
    // required.
    void resetFormState(bool isMobileOptional = false);

    // Checks the GSTIN against the state typed; with autoPopulatePan a well-formed PAN is taken
    // from its 3rd to 12th characters first. A GSTIN makes company, city, state, pincode and
    // country required. Returns whether it is valid (an empty GSTIN is).
    bool validateGst(const QString& gstin, bool autoPopulatePan = false);
    // Sets panError and panSuccess: a well-formed PAN that agrees with a 15-character GSTIN.
    void validatePan(const QString& pan);
    // "jxxe@mail.com" for "jane@mail.com"; a text without "@", or starting with it, trimmed.
    [[nodiscard]] static QString maskEmail(const QString& email);

private:
    // The search proper, run by the debounce: skips a number already on its way, asks the
    // server, then fills the form or applies the no-match rules.
    QCoro::Task<> executeSearch(QString phone, bool autoSelect,
                                VehicleListCallback onFetchVehicleList, bool skipStaleCheck);
    QCoro::Task<> fillFromRecord(CustomerListData record, VehicleListCallback onFetchVehicleList);
    QCoro::Task<> applyNoMatch(VehicleListCallback onFetchVehicleList);
    // A record's birth or anniversary date into `date`; success when a date came out.
    void fillDate(const QString& text, platform::state::Rx<std::optional<QDate>>& date,
                  platform::state::Rx<bool>& success, const QString& errorPrefix);
    // A search for an empty number drops the customer.
    void dropCustomer();
    void clearRecordValues();
    void initLaundryFlowListener();
    void updateLaundryFlow();

    // The pending search, replaced by every call within the quiet time.
    DebounceHelper searchDebounce_;
    // Every search takes a ticket: only the newest search may change the form.
    platform::async::RequestGeneration searchGeneration_;
    std::shared_ptr<ProfileDetailController> profile_;
    platform::state::Subscription profileListWatch_;
};

} // namespace corvane
