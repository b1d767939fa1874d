// The state and the rules of one vehicle form: the vehicle's own fields with their error, typing
// and success flags, the owner block (a CustomerSelectionController owned here), the owner's
// account group, registration type and tax type, the suggestion lists, the defaults of group and
// registration type, the detail load of a registered vehicle, the owner selection, the field
// handlers, the checks, the two saves and the deletion.
//
// The screens that need a vehicle form share one instance: each offers a new one to the registry
// without a tag and keeps what the registry returns. The shop shell keeps its own under a tag.
//
//     auto vehicles = Registry::instance().put<GenericVehicleController>(
//         [] { return std::make_shared<GenericVehicleController>(); });
//     vehicles->resetForm();
//     vehicles->isEditMode.set(true);
//     auto loading = vehicles->fetchVehicleListDetail(QStringLiteral("42"));
#pragma once

#include "corvane/utils/helper/debounce_helper.h"

#include "corvane/models/entity/account_master_data.h"
#include "corvane/models/entity/customer_list_data.h"
#include "corvane/models/entity/fetch_vehicle_company_company.h"
#include "corvane/models/entity/fetch_vehicle_name_v_name.h"
#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "corvane/models/entity/vehicle_variant_v_variant.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/request_generation.h"
#include "platform/async/shared_operation.h"
#include "platform/async/timer.h"
#include "platform/json/json.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>
#include <QMetaObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class CustomListController;

class GenericVehicleController : public platform::state::Controller {
    Q_OBJECT

public:
    using Flag = platform::state::Rx<bool>;
    using DateRx = platform::state::Rx<std::optional<QDate>>;

    // The registration type whose owners must give their business details.
    static constexpr qint64 kRegisteredRegularTypeId = 3;

    // Finds (or registers) the shared CustomListController and makes the owner block; sends
    // nothing.
    GenericVehicleController();
    ~GenericVehicleController() override;

    // --- Collaborators ----------------------------------------------------------------------
    std::shared_ptr<CustomListController> customListController;

    // --- Flags ------------------------------------------------------------------------------
    // A save, a deletion or an owner search runs (held by a count: it drops when none runs).
    Flag isLoading{false};
    // A loaded vehicle is being written into the form; the text listeners are silent.
    Flag isPopulating{false};
    Flag isEditMode{false};
    Flag isOwnerEditable{true};
    Flag isCustomerLogin{false};
    Flag identitySectionExpanded{false};

    // --- Vehicle fields ---------------------------------------------------------------------
    TextEditingController vehicleNumberController;
    Flag vehicleNumberError{false};
    Flag vehicleNumberTyping{false};
    Flag vehicleNumberSuccess{false};
    TextEditingController vehicleNameController;
    Flag vehicleNameError{false};
    Flag vehicleNameTyping{false};
    Flag vehicleNameSuccess{false};
    TextEditingController brandController;
    Flag brandError{false};
    Flag brandTyping{false};
    Flag brandSuccess{false};
    TextEditingController variantController;
    Flag variantError{false};
    Flag variantTyping{false};
    Flag variantSuccess{false};
    TextEditingController chassisNumberController;
    Flag chassisNumberError{false};
    Flag chassisNumberTyping{false};
    Flag chassisNumberSuccess{false};
    TextEditingController engineNumberController;
    Flag engineNumberError{false};
    Flag engineNumberTyping{false};
    Flag engineNumberSuccess{false};
    TextEditingController policyNumberController;
    Flag policyNumberError{false};
    Flag policyNumberTyping{false};
    Flag policyNumberSuccess{false};
    DateRx purchaseDate;
    Flag purchaseDateError{false};
    Flag purchaseDateSuccess{false};
    DateRx insuranceExpiryDate;
    Flag insuranceExpiryError{false};
    Flag insuranceExpirySuccess{false};
    DateRx pucExpiryDate;
    Flag pucExpiryError{false};
    Flag pucExpirySuccess{false};

    // --- Lists ------------------------------------------------------------------------------
    // The list answer of the last detail load.
    platform::state::RxList<GarageVehicleListData> vehicleList;
    platform::state::RxList<FetchVehicleCompanyCompany> brandSuggestions;
    platform::state::RxList<VehicleVariantVVariant> variantSuggestions;
    platform::state::RxList<CustomerListData> customerSuggestions;
    platform::state::RxList<AccountMasterData> groupSuggestions;
    platform::state::RxList<AccountMasterData> registrationTypes;

    // --- Owner, group, registration type ----------------------------------------------------
    platform::state::Rx<std::optional<CustomerListData>> selectedCustomer;
    // The trimmed owner mobile as the mobile listener last saw it.
    platform::state::Rx<QString> mobileText;
    // The last trimmed mobile the mobile listener acted on.
    QString lastMobileText;
    TextEditingController groupNameController;
    platform::state::Rx<std::optional<qint64>> selectedGroupId;
    Flag groupNameError{false};
    Flag groupNameSuccess{false};
    // A default group was put in; no further default until resetCustomerFields.
    bool defaultGroupApplied = false;
    platform::state::Rx<std::optional<qint64>> selectedRegistrationTypeId;
    Flag registrationTypeError{false};
    Flag registrationTypeSuccess{false};
    // Both true for a tax or sales/purchase group: no registration type, a tax type instead.
    Flag hideRegistrationType{false};
    Flag showTaxType{false};
    // "GST", "TDS" or empty.
    platform::state::Rx<QString> taxType;

    // --- Owner block --------------------------------------------------------------------------
    std::unique_ptr<CustomerSelectionController> customerSelection;

    // Field errors are shown. Made last (its creation clears a pending submit attempt).
    ValidationRxBool showValidation{false};

    // --- The quiet times of the field handlers' searches -------------------------------------
    DebounceHelper nameDebounce;
    DebounceHelper brandDebounce;
    DebounceHelper variantDebounce;
    DebounceHelper groupDebounce;

    // --- Getters of the owner block ---------------------------------------------------------
    TextEditingController& mobile() { return customerSelection->mobile; }
    TextEditingController& mobilephone2() { return customerSelection->mobilephone2; }
    TextEditingController& mobilephone3() { return customerSelection->mobilephone3; }
    TextEditingController& ownerName() { return customerSelection->ownerName; }
    TextEditingController& email() { return customerSelection->email; }
    TextEditingController& locationController() { return customerSelection->locationController; }
    TextEditingController& addressController() { return customerSelection->addressController; }
    TextEditingController& pincodeController() { return customerSelection->pincodeController; }
    TextEditingController& cityController() { return customerSelection->cityController; }
    TextEditingController& stateController() { return customerSelection->stateController; }
    TextEditingController& countryController() { return customerSelection->countryController; }
    platform::state::Rx<QString>& city() { return customerSelection->city; }
    platform::state::Rx<QString>& state() { return customerSelection->state; }
    platform::state::Rx<QString>& country() { return customerSelection->country; }
    DateRx& anniversaryDate() { return customerSelection->anniversaryDate; }
    platform::state::Rx<QString>& customerGradeName() {
        return customerSelection->customerGradeName;
    }
    // A new holder of the grade id as text at each call: a copy, not a live view.
    [[nodiscard]] std::unique_ptr<platform::state::Rx<QString>> customerGradeId() const;

    // --- Defaults, visibility, login type ---------------------------------------------------
    // POST "registration_type_list"; concurrent calls share one request, and a failed load
    // may be tried again by a later call.
    QCoro::Task<> fetchRegistrationTypeList();
    void applyDefaultRegistrationType(const QList<AccountMasterData>& list);
    void applyDefaultGroup(const QList<AccountMasterData>& list);
    void updateVisibilityFlags(std::optional<qint64> groupId);
    QCoro::Task<> _checkLoginType();

    // A date of ISO text, "dd-MM-yyyy", "dd/MM/yyyy", "yyyy-MM-dd", "yyyy/MM/dd" or a bare year
    // between 1900 and 2100 (exclusive); none for anything else. Never throws.
    [[nodiscard]] static std::optional<QDate>
    _parseRobustDate(const std::optional<platform::json::Json>& value);
    [[nodiscard]] static std::optional<QDate> _parseRobustDate(const QString& text);

    // --- Resets (those of the form do nothing once closed) -----------------------------------
    void resetForm();
    void resetAllFormFields(bool skipRequiredFieldErrors = false);
    void resetCustomerFields();
    void resetErrorStates();
    void resetSuccessStates();
    void resetVehicleErrorStates();
    void resetVehicleSuccessStates();
    void resetVehicleTypingStates();

    // --- Detail load and owner selection -----------------------------------------------------
    // Fills the form from the cached business vehicle list, then from the server's record. A
    // newer load (or resetForm) ends the writes of an older one.
    QCoro::Task<> fetchVehicleListDetail(QString vehicleId);
    QCoro::Task<> _populateFromVehicleData(GarageVehicleListData record);
    void onCustomerSelected(const CustomerListData& customer);

    // --- Field handlers -----------------------------------------------------------------------
    void onVehicleNameChanged(const QString& text);
    void onVehicleNameSuggestionTap(const FetchVehicleNameVName& suggestion);
    void onVehicleBrandChanged(const QString& text);
    void onVehicleBrandSuggestionTap(const FetchVehicleCompanyCompany& company);
    void onVehicleVariantChanged(const QString& text);
    void onVehicleVariantSuggestionTap(const VehicleVariantVVariant& variant);
    void onPurchaseDateSelected(std::optional<QDate> date);
    void onInsuranceExpiryDateSelected(std::optional<QDate> date);
    void onPucExpiryDateSelected(std::optional<QDate> date);
    void onGroupNameChanged(const QString& text);
    void onGroupNameSuggestionTap(const AccountMasterData& group);
    void validateRegistrationDependentFields();
    // True when an owner was found and selected. With `stillWanted`, an answer that arrives
    // when it gives false is dropped (the user has moved on): nothing is written.
    QCoro::Task<bool> searchCustomerList(QString text, std::function<bool()> stillWanted = {});
    void populateFromSharedSettings();
    QCoro::Task<> ensureIndiaCountry();
    void triggerInitialValidation();
    void loadFormData();
    QCoro::Task<> fetchGroupNameList();
    void _updateGroupTextById(qint64 groupId);
    QCoro::Task<> deleteVehicle(QWidget* context, QString vehicleId);
    void resetFormAddNewVehicle();
    void _clearAllFields();

    // --- Validation and save ------------------------------------------------------------------
    // `condition` tests the trimmed text; without one the text must not be empty.
    bool validateField(const TextEditingController& holder, Flag& errorFlag,
                       const std::function<bool(const QString&)>& condition = {});
    bool validateFields(bool requireCustomer = false);
    // The body both saves send (keys in order; empty texts are left out on the wire).
    [[nodiscard]] boost::json::object registrationBody(const QString& customerId,
                                                       const QString& vehicleId) const;
    QCoro::Task<> vehicleRegistration(QString customerId, QString vehicleId);
    QCoro::Task<> editVehicleRegistration(QString vehicleId, QString customerId);

    // The vehicle the last successful save wrote, as its answer gave it (the answer's "vehicle"
    // record, else the number sent); none before a save and after a refused one. An opener of
    // the form reads it when the form closes with true, to pick the vehicle.
    struct SavedVehicle {
        std::optional<qint64> id{};
        QString vehicleNumber{};
    };
    [[nodiscard]] const std::optional<SavedVehicle>& lastSavedVehicle() const {
        return lastSavedVehicle_;
    }

protected:
    void onInit() override;
    void onClose() override;

private:
    struct SaveTexts;
    QCoro::Task<> save(QString endpoint, QString customerId, QString vehicleId, SaveTexts texts);
    QCoro::Task<> loadRegistrationTypes();
    QCoro::Task<> populate(GarageVehicleListData record, std::function<bool()> stillCurrent);
    void applyOwnerFill(const std::optional<CustomerListData>& customer);
    void onMobileTextChanged();
    void setDefaultCountry();
    void attachFieldListeners();
    QMetaObject::Connection listenField(TextEditingController& field, Flag& typing, Flag& error,
                                        Flag& success, std::function<bool(const QString&)> valid,
                                        bool errorWhenInvalid);
    // Restarts one of the field timers (500 ms on the app clock).
    void endRunningDetailLoad();
    void holdBusy();
    void releaseBusy();

    platform::async::SharedOperation<void> registrationTypeLoad_;
    platform::async::RequestGeneration detailGeneration_;
    bool detailLoadRunning_ = false;
    int busyCount_ = 0;
    bool saveRunning_ = false;
    bool deleteRunning_ = false;
    std::optional<SavedVehicle> lastSavedVehicle_;

    QMetaObject::Connection mobileListener;
    QMetaObject::Connection vehicleNumberListener;
    QMetaObject::Connection vehicleNameListener;
    QMetaObject::Connection brandListener;
    QMetaObject::Connection variantListener;
    QMetaObject::Connection chassisNumberListener;
    QMetaObject::Connection engineNumberListener;
    QMetaObject::Connection policyNumberListener;
};

} // namespace corvane
