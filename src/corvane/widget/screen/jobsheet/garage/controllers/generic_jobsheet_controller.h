// The state and the rules of one job sheet (job card) form: every field the form shows or edits
// as an observable, the shared service selection, the customer selection it owns, the login
// type and the shop form's flow, the form lock, the two resets and the lookups made while a job
// sheet is typed (vehicles, product and brand suggestions, the core service's products, the
// instant save of a changed garment line).
//
// Registered under its type by the screens that host a job sheet form; the first registration
// fixes the callbacks for every later user. The customer-app controllers derive from it and
// replace some fields: those are read through the virtual accessors below.
//
//     auto jobsheet = Registry::instance().put<GenericJobsheetController>(
//         [] { return std::make_shared<GenericJobsheetController>(); }, {}, true);
//     jobsheet->loadFormData();
#pragma once

#include "corvane/api/api_helper.h"
#include "corvane/models/entity/customer_list_data.h"
#include "corvane/models/entity/dashboard_shop_product_list_items.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "corvane/models/entity/laundry_garment_item.h"
#include "corvane/models/entity/product_brand.h"
#include "corvane/models/entity/sub_category_service_list_data.h"
#include "corvane/utils/helper/debounce_helper.h"
#include "corvane/utils/helper/jobsheet_bill_calculator.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/request_generation.h"
#include "platform/async/shared_operation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class AccountSettingController;
class CustomListController;
class GenericCustomerController;
class JobsheetBill;
class JobsheetPayments;
class JobsheetSave;

// The optional named arguments of the job sheet controller, all absent by default.
struct GenericJobsheetCallbacks {
    // Moves a job sheet (id as text) to a status word.
    std::function<QCoro::Task<>(QString jobsheetId, QString status)> onStatusUpdate{};
    // Show a save's message instead of the standard toasts.
    std::function<void(const QString& message, QWidget* context)> onSuccessMessage{};
    std::function<void(const QString& message, QWidget* context)> onErrorMessage{};
    // The business's employees.
    std::function<platform::state::RxList<EmployeeListData>&()> getEmployeeList{};
};

// The item of a saved job sheet whose employees change: a service or a spare part, id as text.
struct JobsheetEmployeeChangeItem {
    std::optional<QString> serviceId{};
    std::optional<QString> productId{};
};

// The named arguments of a job sheet save.
struct JobsheetSaveOptions {
    // The calling screen; garage roles use the message callbacks only with one. Held weakly: the
    // screen may close while the save waits for its answer.
    QPointer<QWidget> context = nullptr;
    // "draft" for the draft auto-save.
    std::optional<QString> draftTag{};
    // The customer's booking form books an appointment instead of writing a draft; read only by
    // the customer's booking controller.
    bool isAppointment = false;
};

// What a draft auto-save passes on to the create or the update unchanged: the photo files, the
// photos' status text (the controller's own when absent) and the in-memory photo files.
struct JobsheetDraftPhotos {
    QStringList imageFiles{};
    std::optional<QString> imageStatuses{};
    QList<ApiFilePart> webImageFiles{};
};

// True for the statuses that settle a job sheet and ask for its final payment: the trimmed,
// lower-cased status is "ready", "job done", "awaiting customer pickup", "delivered" or
// "closed job".
[[nodiscard]] bool isSettlementStatus(const QString& status);

class GenericJobsheetController : public platform::state::Controller {
    Q_OBJECT

    // The parts of the form's rules that live in their own classes: the bill and dues, the
    // payments, and the one save path of a create and an update.
    friend class JobsheetBill;
    friend class JobsheetPayments;
    friend class JobsheetSave;

public:
    using StatusUpdate = decltype(GenericJobsheetCallbacks::onStatusUpdate);
    using MessageCallback = decltype(GenericJobsheetCallbacks::onSuccessMessage);
    using EmployeeListGetter = decltype(GenericJobsheetCallbacks::getEmployeeList);

    using Callbacks = GenericJobsheetCallbacks;

    using CountryRx = CustomerSelectionController::CountryRx;
    using GarmentLine = std::shared_ptr<LaundryGarmentItem>;
    using JobCard = GarageShopCustomerEmployeeReminderJobCardListData;
    // employee id -> (service or part id -> value)
    template <typename T>
    using EmployeeItemMap = QHash<qint64, QHash<qint64, T>>;

    // The status words, written exactly so when the controller sets one.
    static inline const QString kStatusCreated = QStringLiteral("Created");
    static inline const QString kStatusInProgress = QStringLiteral("In Progress");
    // A draft create whose answer was lost, when its check cannot be made: nothing is sent.
    static inline const QString kDraftUnconfirmed =
        QStringLiteral("We could not confirm that this job card's draft was saved. Check the job "
                       "card list before saving it again.");
    // "Discard" could not delete the draft the form's auto-save created.
    static inline const QString kDraftNotDeleted = QStringLiteral(
        "The draft of this job card could not be deleted. Delete it from the job card list.");
    static inline const QString kStatusRework = QStringLiteral("Rework");
    static inline const QString kStatusReady = QStringLiteral("Ready");
    static inline const QString kStatusJobDone = QStringLiteral("Job Done");
    static inline const QString kStatusAwaitingPickup = QStringLiteral("Awaiting Customer Pickup");
    static inline const QString kStatusDelivered = QStringLiteral("Delivered");
    static inline const QString kStatusClosedJob = QStringLiteral("Closed Job");

    // Finds or registers (permanently) the shared list controller, the customer controller and
    // the one shared service selection; sends nothing and calls no virtual member.
    explicit GenericJobsheetController(Callbacks callbacks = {});
    ~GenericJobsheetController() override;

    // --- Collaborators --------------------------------------------------------------------------
    std::shared_ptr<CustomListController> customListController;
    std::shared_ptr<GenericCustomerController> genericCustomerController;
    // Whatever the registry holds: every job sheet controller shares one selection.
    std::shared_ptr<GenericServiceSelectionController> serviceSelectionController;
    std::unique_ptr<CustomerSelectionController> customerSelectionController;
    StatusUpdate onStatusUpdate;
    MessageCallback onSuccessMessage;
    MessageCallback onErrorMessage;
    EmployeeListGetter getEmployeeList;

    // --- Login type -----------------------------------------------------------------------------
    // The login type as published to the screens; empty until first read.
    platform::state::Rx<QString> loginType;

    // --- Vehicle and customer -------------------------------------------------------------------
    TextEditingController vehicleNumberController;
    platform::state::RxList<GarageVehicleListData> vehicleList;
    platform::state::RxList<CustomerListData> customerList;
    platform::state::Rx<std::optional<CustomerListData>> selectedCustomer;
    // The laundry job card's customer search text (shop form).
    TextEditingController laundrySearchController;
    // The trimmed primary mobile number as last typed (shop form).
    platform::state::Rx<QString> mobileSearchText;
    CountryRx mobileCountry;
    CountryRx mobile2Country;
    CountryRx mobile3Country;

    // --- Job details ----------------------------------------------------------------------------
    TextEditingController meterReadingController;
    platform::state::Rx<int> fuelLevel{0};
    TextEditingController fuelKmController;
    platform::state::Rx<bool> isFuelLevelLocked{false};
    platform::state::Rx<bool> isFuelKmLocked{false};
    platform::state::Rx<QString> insurance;
    platform::state::Rx<QString> deliveryTypeName;
    platform::state::Rx<std::optional<QDate>> expectedDeliveryDate;
    platform::state::Rx<std::optional<QDateTime>> followUpDateTime;
    platform::state::Rx<QString> followUpDateTimeText;
    TextEditingController internalNotesController;
    TextEditingController remarkController;
    TextEditingController jobTypeController;
    platform::state::RxList<GarmentLine> garmentItems;
    platform::state::RxList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages>
        jobsheetImages;

    // --- Shop core business and product ---------------------------------------------------------
    platform::state::Rx<QString> coreBusiness;
    platform::state::Rx<std::optional<qint64>> coreServiceId;
    platform::state::RxList<SubCategoryServiceListData> coreServiceList;
    platform::state::Rx<std::optional<SubCategoryServiceListData>> selectedCoreService;
    // Read from a loaded job sheet; the product picker adds it when its choices lack it.
    platform::state::Rx<std::optional<DashboardShopProductListItems>> loadedProduct;
    platform::state::RxList<ProductBrand> brandSuggestions;
    platform::state::Rx<bool> isSearchingProducts{false};
    platform::state::Rx<bool> isSearchingBrands{false};
    // The product card: the service drop-down's marks, the new-product form being open, and
    // that form's model number (its marks are skuCodeError/skuCodeSuccess) and description.
    platform::state::Rx<bool> serviceOptionError{false};
    platform::state::Rx<bool> serviceOptionSuccess{false};
    platform::state::Rx<bool> isAddingNewProduct{false};
    TextEditingController productModelController;
    TextEditingController productDescriptionController;
    platform::state::Rx<bool> productDescriptionError{false};
    platform::state::Rx<bool> productDescriptionSuccess{false};

    // --- Payments -------------------------------------------------------------------------------
    TextEditingController advancePaymentController;
    platform::state::Rx<std::optional<QString>> advancePaymentAccountName;
    platform::state::Rx<std::optional<qint64>> advancePaymentAccountId;
    platform::state::Rx<QString> advancePaymentAccountLabel;
    TextEditingController receivedPaymentController;
    platform::state::Rx<std::optional<QString>> receivedPaymentAccountName;
    platform::state::Rx<std::optional<qint64>> receivedPaymentAccountId;
    platform::state::Rx<QString> receivedPaymentAccountLabel;
    TextEditingController receivedDiscountController;
    TextEditingController transportationAmountController;
    // "received": the final payment is taken with this save.
    platform::state::Rx<QString> paymentReceiveOrPending;
    platform::state::Rx<QString> advancePaymentId;
    platform::state::Rx<QString> receivedPaymentId;
    platform::state::Rx<QString> discountPaymentId;
    platform::state::RxList<
        GarageShopCustomerEmployeeReminderJobCardListDataJobsheetAdvancePayments>
        advancePayments;
    platform::state::RxList<
        GarageShopCustomerEmployeeReminderJobCardListDataJobsheetReceivedPayments>
        receivedPayments;
    platform::state::RxList<
        GarageShopCustomerEmployeeReminderJobCardListDataJobsheetDiscountPayments>
        discountPayments;

    // --- Totals (exact money) -------------------------------------------------------------------
    platform::state::Rx<QString> calculatedInvoiceType{QStringLiteral("GST")};
    platform::state::Rx<Money> totalTaxableAmount{};
    platform::state::Rx<Money> totalSgstAmount{};
    platform::state::Rx<Money> totalCgstAmount{};
    platform::state::Rx<Money> totalIgstAmount{};
    platform::state::Rx<Money> totalAmountWithTax{};
    platform::state::Rx<bool> isRoundOffEnabled{false};
    platform::state::Rx<Money> roundOffAmount{};
    platform::state::Rx<Money> finalTotalAmount{};
    // Milliseconds since the epoch of the last recomputation; screens redraw on it.
    platform::state::Rx<qint64> paymentAmountTrigger{0};

    // --- Status, edit mode and form lock --------------------------------------------------------
    platform::state::Rx<QString> jobStatus;
    platform::state::Rx<bool> isEditMode{false};
    platform::state::Rx<std::optional<QString>> selectedJobsheetId;
    // The loaded job sheet, as first and only element.
    platform::state::RxList<JobCard> jobListDetail;
    platform::state::Rx<bool> shouldDisableFields{false};
    platform::state::Rx<bool> isReworkAfterDelivery{false};
    platform::state::Rx<bool> isReworkAfterClose{false};
    platform::state::Rx<bool> markDeliveredOnSave{false};
    platform::state::Rx<bool> markClosedOnSave{false};
    platform::state::Rx<bool> isLoading{false};
    // The detail load is writing a job sheet into the form: the workers hold back.
    platform::state::Rx<bool> isPopulatingForm{false};
    platform::state::Rx<bool> isPickingImage{false};

    // --- Employees and work ticks ---------------------------------------------------------------
    platform::state::RxList<EmployeeListData> selectedEmployees;
    // Commissions stored with the loaded job sheet, in rupees with paise.
    EmployeeItemMap<double> employeeServiceCommissions;
    EmployeeItemMap<double> employeeProductCommissions;
    EmployeeItemMap<int> employeeServiceCheckStatus;
    EmployeeItemMap<int> employeeProductCheckStatus;
    EmployeeItemMap<bool> employeeServiceCheckDisabled;
    EmployeeItemMap<bool> employeeProductCheckDisabled;
    QHash<qint64, int> complaintCheckStatus;

    // --- Draft auto-save ------------------------------------------------------------------------
    platform::state::Rx<bool> isSavingDraft{false};

    // --- Validation display state ---------------------------------------------------------------
    platform::state::Rx<bool> vehicleError{false};
    platform::state::Rx<bool> vehicleSuccess{false};
    platform::state::Rx<bool> vehicleNumberTyping{false};
    platform::state::Rx<bool> meterReadingError{false};
    platform::state::Rx<bool> meterReadingSuccess{false};
    platform::state::Rx<bool> meterReadingTyping{false};
    platform::state::Rx<bool> servicesError{false};
    platform::state::Rx<bool> servicesSuccess{false};
    platform::state::Rx<bool> followUpError{false};
    platform::state::Rx<bool> followUpSuccess{false};
    platform::state::Rx<bool> fuelKmError{false};
    platform::state::Rx<bool> fuelKmSuccess{false};
    platform::state::Rx<bool> fuelKmTyping{false};
    platform::state::Rx<bool> skuCodeError{false};
    platform::state::Rx<bool> skuCodeSuccess{false};
    platform::state::Rx<bool> garmentsError{false};
    platform::state::Rx<bool> paymentStatusError{false};
    platform::state::Rx<bool> receivedPaymentAccountError{false};
    platform::state::Rx<bool> receivedPaymentAmountError{false};
    platform::state::Rx<QString> transportationErrorText;
    platform::state::Rx<QString> discountErrorText;
    platform::state::Rx<QString> roundOffErrorText;
    // True once a validation has run; refuses false while a failed submit is being shown.
    ValidationRxBool isValidationTriggered{false};

    // --- Fields a customer-app subclass replaces ------------------------------------------------
    virtual platform::state::Rx<std::optional<GarageVehicleListData>>& selectedVehicle() {
        return selectedVehicle_;
    }
    virtual TextEditingController& productNameController() { return productNameController_; }
    virtual TextEditingController& brandNameController() { return brandNameController_; }
    virtual platform::state::Rx<std::optional<DashboardShopProductListItems>>& selectedProduct() {
        return selectedProduct_;
    }
    virtual platform::state::Rx<bool>& productNameError() { return productNameError_; }
    virtual platform::state::Rx<bool>& productNameSuccess() { return productNameSuccess_; }
    virtual platform::state::Rx<bool>& brandNameError() { return brandNameError_; }
    virtual platform::state::Rx<bool>& brandNameSuccess() { return brandNameSuccess_; }
    virtual platform::state::Rx<bool>& productNameTyping() { return productNameTyping_; }
    virtual platform::state::RxList<DashboardShopProductListItems>& productSuggestions() {
        return productSuggestions_;
    }
    virtual TextEditingController& jobDescriptionController() { return jobDescriptionController_; }
    virtual platform::state::Rx<qint64>& vehicleSearchStatus() { return vehicleSearchStatus_; }

    // --- Forwarding getters (read through to the customer selection on every call) --------------
    TextEditingController& mobile() { return customerSelectionController->mobile; }
    TextEditingController& ownerName() { return customerSelectionController->ownerName; }
    TextEditingController& email() { return customerSelectionController->email; }
    TextEditingController& mobilephone2() { return customerSelectionController->mobilephone2; }
    TextEditingController& mobilephone3() { return customerSelectionController->mobilephone3; }
    TextEditingController& addressController() {
        return customerSelectionController->addressController;
    }
    TextEditingController& locationController() {
        return customerSelectionController->locationController;
    }
    platform::state::Rx<QString>& city() { return customerSelectionController->city; }
    platform::state::Rx<QString>& state() { return customerSelectionController->state; }
    platform::state::Rx<QString>& country() { return customerSelectionController->country; }
    platform::state::Rx<std::optional<QDate>>& birthDate() {
        return customerSelectionController->birthDate;
    }
    platform::state::Rx<std::optional<QDate>>& anniversaryDate() {
        return customerSelectionController->anniversaryDate;
    }
    platform::state::Rx<QString>& latitude() { return customerSelectionController->latitude; }
    platform::state::Rx<QString>& longitude() { return customerSelectionController->longitude; }
    platform::state::Rx<QString>& customerGradeName() {
        return customerSelectionController->customerGradeName;
    }
    // The grade id as text.
    [[nodiscard]] QString customerGradeId() const;
    platform::state::Rx<bool>& mobileError() { return customerSelectionController->mobileError; }
    platform::state::Rx<bool>& mobileSuccess() {
        return customerSelectionController->mobileSuccess;
    }
    platform::state::Rx<bool>& ownerNameError() {
        return customerSelectionController->ownerNameError;
    }
    platform::state::Rx<bool>& ownerNameSuccess() {
        return customerSelectionController->ownerNameSuccess;
    }
    platform::state::Rx<bool>& emailError() { return customerSelectionController->emailError; }
    platform::state::Rx<bool>& emailSuccess() { return customerSelectionController->emailSuccess; }
    // The shared product list of the list controller.
    platform::state::RxList<DashboardShopProductListItems>& productList();

    // The registered GST settings; registers one (not permanently) when none is.
    [[nodiscard]] std::shared_ptr<AccountSettingController> accountSettingCtrl() const;

    // --- Login type and flows -------------------------------------------------------------------
    // The cached login type, or a fresh read (also with forceRefresh); a value is published.
    QCoro::Task<std::optional<QString>> _getLoginType(bool forceRefresh = false);
    // Re-reads the login type and publishes a change.
    QCoro::Task<> refreshLoginType();
    // From what is known now; false until the first read completes.
    [[nodiscard]] bool isShopUserSync() const;
    [[nodiscard]] bool isGarageUserSync() const;
    [[nodiscard]] virtual bool isCoreBusinessGarageFlow() const;
    [[nodiscard]] bool isCoreBusinessLaundryFlow() const;
    [[nodiscard]] virtual bool isCoreBusinessProductFlow() const;

    // --- Status and lock ------------------------------------------------------------------------
    // Lower-cased comparison, not trimmed.
    [[nodiscard]] bool isReadyStatus() const;
    [[nodiscard]] bool isReadyForDeliveryStatusShop() const;
    [[nodiscard]] bool isDeliveredStatus() const;
    [[nodiscard]] bool isCloseJobStatus() const;
    void _updateShouldDisableFields();

    // --- Form data ------------------------------------------------------------------------------
    QCoro::Task<> refreshCoreBusinessFromProfile();
    QCoro::Task<> fetchServices(qint64 coreServiceId);
    QCoro::Task<> _refetchListsWithoutCoreServiceId();
    // Starts the master-data fetches of the form; returns at once.
    void loadFormData();
    void _initializeServiceController();

    // --- Resets ---------------------------------------------------------------------------------
    virtual void resetForm();
    void _clearAllFields();
    virtual void resetAllFormFields();
    void resetCustomerFields();
    void resetTypingStates();
    void resetErrorStates();
    void resetSuccsesStates();

    // --- Lookups --------------------------------------------------------------------------------
    virtual QCoro::Task<> searchVehicleList(QString query, bool silent = false);
    virtual QCoro::Task<> searchVehicleByNumber(QString number, bool silent = false);
    virtual void onProductNameChanged(const QString& text);
    virtual void onProductBrandChanged(const QString& text);
    void onSkuProductServiceCodeBarcodeChanged(const QString& text);
    void onProductNameTap();
    void onProductBrandTap();
    virtual void onProductNameSuggestionTap(const DashboardShopProductListItems& item);
    virtual void onProductBrandSuggestionTap(const ProductBrand& brand);
    virtual void selectProduct(const DashboardShopProductListItems& item);
    void selectBrand(const QString& brand);
    virtual QCoro::Task<> fetchAllItems(QString serviceId);
    virtual QCoro::Task<> searchProductServiceList(QString serviceId);
    // Saves a changed garment line to the garment catalogue at once.
    QCoro::Task<> _handlePriceUpdate(GarmentLine item);
    QCoro::Task<> handlePriceUpdatePublic(GarmentLine item);

    // --- Saving ---------------------------------------------------------------------------------
    // Validates (not for drafts) and creates the job sheet with its photos ("jobsheet_image[]"
    // files and ready-made parts); true when created. One normal save runs at a time: a second
    // one answers false at once, and one that finds a draft save running waits for it (and
    // updates the job sheet the draft created instead of creating another).
    virtual QCoro::Task<bool> addJobSheet(QStringList imageFiles, QString imageStatuses,
                                          std::optional<QString> vehicleId,
                                          QList<ApiFilePart> webImageFiles,
                                          JobsheetSaveOptions options = {});
    // Sends the same request for the job sheet `jobSheetId`, then records the typed payments
    // and moves the status (normal saves only); true when updated.
    virtual QCoro::Task<bool> editJobSheet(QStringList imageFiles, QString imageStatuses,
                                           QString jobSheetId, std::optional<QString> vehicleId,
                                           QList<ApiFilePart> webImageFiles,
                                           JobsheetSaveOptions options = {});
    // --- Draft auto-save ------------------------------------------------------------------------
    // Saves the form as a draft job sheet when one is due: not for a ready-like or delivered
    // status, nor a job sheet whose load failed, nor while a draft save runs, nor within 5 whole
    // seconds of the last one unless forced, nor for a form without vehicle, owner name and
    // mobile number, nor when the snapshot equals the last saved one. The first draft creates
    // the job sheet, later ones update it. Only an accepted save becomes the new baseline, so a
    // failed draft is tried again. Callers do not await it: start it through fireAndForget.
    QCoro::Task<> saveAsDraft(bool force = false, JobsheetDraftPhotos photos = {});
    // "Discard" on the form: no draft of it stays. The auto-save stops for this form, a draft
    // save already on its way is waited for, and the draft job card this form's auto-save
    // created (also one whose answer was lost and is found by its check) is deleted. A job
    // card the form opened is never deleted. The next new job card saves drafts again.
    QCoro::Task<> discardDraft();
    // The guard's key of this form's draft create (JobCardCreateCheck::draftKey).
    [[nodiscard]] QString draftCreateKey() const;
    // The job card this form's draft auto-save created; nothing before one was.
    [[nodiscard]] std::optional<QString> ownDraftId() const { return _ownDraftId; }
    // The form as it is now becomes the draft baseline (photos' status from the stored photos),
    // and the 5-second gate is opened.
    void seedDraftBaselineHash();
    // The form's snapshot with `imageStatuses` as photo status text; logs it.
    [[nodiscard]] QString _calculateDataHash(const QString& imageStatuses);

    // The records sent with a job sheet.
    [[nodiscard]] platform::json::JsonArray serviceTypeJson() const;
    [[nodiscard]] platform::json::JsonArray partsTypeJson() const;
    [[nodiscard]] virtual platform::json::JsonArray complaintTypeJson() const;
    // Empty outside the laundry flow.
    [[nodiscard]] platform::json::JsonArray garmentItemsJson() const;
    // "Cash" or "Bank" from the account's group name, else `fallback`.
    [[nodiscard]] QString _getPaymentMethodType(const QString& accountId,
                                                const QString& fallback) const;
    // "05-03-2024 02:05 PM".
    [[nodiscard]] static QString _formatPaymentDateForApi(const QDateTime& dateTime);
    // "05/03/2024 at 14:05".
    [[nodiscard]] static QString _formatFollowUpDateTime(const QDateTime& dateTime);
    void setFollowUpDateTime(const QDateTime& dateTime);
    // The stored photos' statuses joined with ",", blanks dropped.
    [[nodiscard]] QString getImageStatuses() const;
    QCoro::Task<bool> deleteJobcardImage(QString imageId);

    // --- Employees, commissions and work ticks --------------------------------------------------
    // The commission entries sent with a job sheet: per assigned employee (ids above 0, each
    // once, first-seen order) and picked item, {"employee_id", "service_id" or "product_id",
    // "commission", "is_check"}, all values texts. A fresh object per entry.
    [[nodiscard]] QList<platform::json::JsonObject> employeeServiceCommissionJson() const;
    [[nodiscard]] QList<platform::json::JsonObject> employeeProductCommissionJson() const;
    // Sends the employees (comma-separated ids) of one service or spare part of a saved job
    // sheet; an accepted change reloads the job sheet silently. True when accepted.
    QCoro::Task<bool> changeJobsheetEmployees(QString employeeIds, QString jobsheetId,
                                              JobsheetEmployeeChangeItem item = {});
    // The stored commission when above 0, else the picked service's entry; 0 without one.
    [[nodiscard]] double getEmployeeServiceCommission(qint64 employeeId, qint64 serviceId) const;
    // The stored map's value when it holds the employee, else the picked part's entry.
    [[nodiscard]] double getEmployeeProductCommission(qint64 employeeId, qint64 productId) const;
    // 1 only when the stored tick is 1.
    [[nodiscard]] int getEmployeeServiceCheckStatus(qint64 employeeId, qint64 serviceId) const;
    [[nodiscard]] int getEmployeeProductCheckStatus(qint64 employeeId, qint64 productId) const;
    void updateEmployeeServiceCheckStatus(qint64 employeeId, qint64 serviceId, int tick);
    void updateEmployeeProductCheckStatus(qint64 employeeId, qint64 productId, int tick);
    [[nodiscard]] bool getEmployeeServiceCheckDisabled(qint64 employeeId, qint64 serviceId) const;
    [[nodiscard]] bool getEmployeeProductCheckDisabled(qint64 employeeId, qint64 productId) const;
    // Sets one employee's work tick on a service (or else a spare part) at once and sends it;
    // the previous tick comes back when the server refuses. True when the tick stands.
    QCoro::Task<bool> updateCheckWorkStatus(qint64 employeeId, int tick, QString jobsheetId,
                                            std::optional<qint64> productId,
                                            std::optional<qint64> serviceId);
    void setComplaintCheckStatus(qint64 complaintId, int tick);
    [[nodiscard]] int getComplaintCheckStatus(qint64 complaintId) const;
    // Fetches page 1 of the business's employees again, even when a list is cached.
    QCoro::Task<> refreshEmployeeList();

    // --- Detail load ----------------------------------------------------------------------------
    // Loads a stored job sheet into the form, the customer selection and the shared selection.
    // Never shows a message; `silent` leaves isLoading alone. The same id is skipped while it
    // loads and for 1500 ms after it ended; only the latest load writes, and none after a
    // reset (resetForm, resetAllFormFields) that came while it ran.
    virtual QCoro::Task<> fetchJobListDetail(QString jobsheetId, bool silent = false);
    // The last load of the form's job sheet ended without filling the form: saving it would
    // overwrite the stored job sheet with an empty one. Cleared by a successful load or a reset.
    [[nodiscard]] bool isJobsheetNotLoaded() const { return _jobsheetNotLoaded; }
    // --- Form validation ------------------------------------------------------------------------
    // The garage form: stops at the first failing rule with its error toast; sets the flags of
    // the fields it reaches.
    virtual bool validateFields();
    // The shop form (garage, product, laundry or plain service flow); false at once for a user
    // who is not a shop user.
    bool validateFieldsShop(bool requireCustomer = true);
    // The flags of a garage form when it opens, without toasts.
    virtual void triggerInitialValidation();
    // The flags of a shop form when it opens, without toasts; only for shop users.
    void triggerInitialValidationShop();
    // True when the field's text is not blank; `error` is set to the opposite.
    bool validateField(const TextEditingController& field, platform::state::Rx<bool>& error);

    // --- Bill: totals, GST, round-off and dues (JobsheetBill) ----------------------------------
    // One item's GST breakdown for the job sheet's GST option and the customer's GST type.
    [[nodiscard]] ItemGstBreakdown _calculateItemGst(const QString& rateText, bool gstOn,
                                                     bool inclusive, Money amount) const;
    // Rebuilds the five sums from the picked items; they are published on the next turn of
    // the event loop, followed by the final total and round-off.
    void _recalculateTotals();
    void recalculateTotalsPublic() { _recalculateTotals(); }
    // The final total and round-off from the published sums; stamps paymentAmountTrigger.
    void recalculateRoundOff();
    // "GST" or "IGST" for the business and the customer; then recomputes the totals.
    void _updateCalculatedInvoiceType();
    // "With GST" or "Without GST"; a job sheet created on an earlier day keeps the GST
    // treatment it was saved with.
    [[nodiscard]] QString resolvedGstOption() const;
    // The bill before discounts and round-off (garments, items, transportation). Reading the
    // items creates a missing GST rate field, as the selection does.
    [[nodiscard]] Money computedTotal();
    [[nodiscard]] Money garmentItemsTotalSum() const;
    [[nodiscard]] Money computedExistingPaidFromDetails() const;
    [[nodiscard]] Money computedDynamicDueFromDetails() const;
    [[nodiscard]] Money computedDue() const { return computedDynamicDueFromDetails(); }
    [[nodiscard]] Money computedDynamicDueBeforeCurrentPayment() const;
    // An amount text through the price parser; 0 when it does not read.
    [[nodiscard]] static Money _parseAmount(const QString& text);
    [[nodiscard]] static QString _formatNumberWithoutTrailingZero(Money value);
    // The field's text trimmed (empty when blank).
    [[nodiscard]] static QString _discountOrZero(const TextEditingController& field);

    // Read by tests and by the detail load.
    [[nodiscard]] bool isDisposed() const { return _isDisposed; }

protected:
    void onInit() override;
    void onClose() override;

    // The customer-app subclass counts laundry garments in computedTotal whatever the login.
    [[nodiscard]] virtual bool countsGarmentsForAnyLogin() const { return false; }

    platform::state::Rx<std::optional<GarageVehicleListData>> selectedVehicle_;
    TextEditingController productNameController_;
    TextEditingController brandNameController_;
    platform::state::Rx<std::optional<DashboardShopProductListItems>> selectedProduct_;
    platform::state::Rx<bool> productNameError_{false};
    platform::state::Rx<bool> productNameSuccess_{false};
    platform::state::Rx<bool> brandNameError_{false};
    platform::state::Rx<bool> brandNameSuccess_{false};
    platform::state::Rx<bool> productNameTyping_{false};
    platform::state::RxList<DashboardShopProductListItems> productSuggestions_;
    TextEditingController jobDescriptionController_;
    platform::state::Rx<qint64> vehicleSearchStatus_{0};

private:
    // Resets the picked services, parts and complaints only for another vehicle (by id, else
    // by number): the same vehicle set again (a late completion of its pick, a tap on it
    // again) keeps every tick.
    void onVehicleChanged(const std::optional<GarageVehicleListData>& vehicle);
    // The vehicle onVehicleChanged saw last (see vehicleIdentity); empty for none.
    QString shownVehicleIdentity_;
    void onCustomerChanged(const std::optional<CustomerListData>& customer);
    void onCoreServiceChanged(const std::optional<SubCategoryServiceListData>& service);
    QCoro::Task<> refreshVehicleAmcAfterPurchase();
    void attachMobileListener();
    void detachMobileListener();
    void onMobileTextChanged(const QString& text);
    QCoro::Task<> runProductSearch(QString text);
    QCoro::Task<> runBrandSearch(QString text);
    // One suggestion search of typing, fetched for the chosen core service's id: only the newest
    // search of its kind fills its list and ends its flag.
    QCoro::Task<> runSuggestionSearch(platform::async::RequestGeneration* searches,
                                      platform::state::Rx<bool>* searching, QString failureLog,
                                      std::function<QCoro::Task<bool>(QString)> fetch,
                                      std::function<void()> fill);
    // Validation steps shared by the two forms.
    // Whether the form offers, and so requires, the service of the business's kind of work.
    [[nodiscard]] bool asksForCoreService() const;
    [[nodiscard]] bool hasServiceOrPart() const;
    [[nodiscard]] bool hasAnyPickedItem() const;
    void setReminderFlags();
    // Follow-up flags, the transportation, discount and round-off rows.
    bool validateBillRows();
    // Whether a settled status still leaves something due before this save's payments.
    [[nodiscard]] bool finalPaymentDue() const;
    // Picks the one cached customer whose phone matches the typed number.
    void autoPickCustomer();

    // Saving steps.
    struct SaveRequest {
        bool update = false;
        QString jobsheetId{};
        std::optional<QString> vehicleId{};
        QString imageStatuses{};
        std::optional<QString> draftTag{};
        std::optional<QString> employeeIdText{};
    };
    [[nodiscard]] bool isDraft(const JobsheetSaveOptions& options) const;
    [[nodiscard]] platform::json::JsonObject buildJobsheetFields(const SaveRequest& request);
    // The employee id text of a save; adds the "Employee" placeholder when it applies.
    std::optional<QString> saveEmployeeIdText();
    // Both go through the one save path (JobsheetSave).
    QCoro::Task<bool> createJobSheet(QStringList imageFiles, QString imageStatuses,
                                     std::optional<QString> vehicleId,
                                     QList<ApiFilePart> webImageFiles, JobsheetSaveOptions options);
    QCoro::Task<bool> updateJobSheet(QStringList imageFiles, QString imageStatuses,
                                     QString jobSheetId, std::optional<QString> vehicleId,
                                     QList<ApiFilePart> webImageFiles, JobsheetSaveOptions options);
    // Waits for a running draft save; false when the controller went away meanwhile.
    QCoro::Task<bool> awaitDraftSave();
    QCoro::Task<> sellChosenAmcPlan();
    QCoro::Task<> refreshBusinessHome();
    // After an accepted save: the business home reloads, and a save that was no draft returns
    // to the first screen. False when the controller went away meanwhile.
    QCoro::Task<bool> leaveAfterSave(bool draft);
    // A save that threw, inside its handler: the error logged after `logPrefix`, then shown
    // through the error callback or as the fixed toast.
    void reportSaveFailure(const QString& logPrefix, QWidget* context);
    QCoro::Task<> moveStatusAfterUpdate(QString jobSheetId);
    void showSaveMessage(bool success, const QString& message, QWidget* context, bool viaCallback);

    // Detail load steps.
    enum class DetailOutcome { Filled, NotFilled, HttpError, Stopped, Gone };
    QCoro::Task<DetailOutcome> runDetailLoad(QString jobsheetId, quint64 load);
    [[nodiscard]] bool detailLoadStopped(quint64 load) const;
    // A reset starts another job card: a detail load still on its way (the card was left
    // before its answer came) must not fill the new form with the old card and its id.
    void stopDetailLoad();
    void resetFormForDetailLoad();
    void applyDetailCustomer(const JobCard& record);
    void applyDetailVehicle(const JobCard& record);
    void applyDetailEmployees(const JobCard& record);
    void applyDetailGarments(const JobCard& record);
    void applyDetailMasterSelections(const JobCard& record);
    // The shop form's customer, core service and product; false when stopped.
    QCoro::Task<bool> applyDetailShopForm(JobCard record, quint64 load);
    void applyShopCustomer(const JobCard& record);
    void applyShopProduct(const JobCard& record);
    // Picked items restored from the stored job sheet.
    void restoreLoadedServices(const JobCard& record);
    void restoreLoadedComplaints(const JobCard& record);
    void restoreLoadedParts(const JobCard& record);

    template <typename T>
    void startDetached(QCoro::Task<T> task) {
        platform::async::fireAndForget(std::move(task), this);
    }

    bool _isDisposed = false;
    bool _isFetchingDetail = false;
    // Serial of the latest detail load and whether it leaves isLoading alone.
    quint64 _detailLoadSerial = 0;
    bool _detailLoadSilent = false;
    bool _jobsheetNotLoaded = false;
    // A normal (not draft) save runs; the running draft save, awaited by a normal save.
    bool _normalSaveRunning = false;
    // A draft asked for while the form's normal save ran (the page left meanwhile): that save
    // carries what was typed, so the draft is made only once it has ended without storing the
    // job card, and only for the same form.
    struct DraftAfterSave {
        quint64 form = 0;
        JobsheetDraftPhotos photos;
    };
    std::optional<DraftAfterSave> _draftAfterSave;
    // Ends a normal save: the draft held back while it ran is made or dropped.
    void draftAfterNormalSave(bool saved);
    platform::async::SharedOperation<bool> _draftSave;
    std::optional<QString> _cachedLoginType;
    std::optional<QString> _fetchingJobsheetId;
    std::optional<QDateTime> _lastFetchDetailTime;
    // App clock milliseconds of the last draft sent; the snapshot it was accepted with.
    std::optional<qint64> _lastDraftSaveTime;
    std::optional<QString> _lastDraftHash;
    // This form's drafts: which form it is (each new job card is another), the job card its
    // auto-save created, and whether "Discard" stopped them.
    quint64 _draftForm = 0;
    std::optional<QString> _ownDraftId;
    bool _draftsStopped = false;
    // 500 ms debounces of product name and brand typing, on the app clock.
    DebounceHelper _productSearchDebounce;
    DebounceHelper _brandSearchDebounce;
    // Newest request per lookup: an older answer never overwrites a newer one.
    platform::async::RequestGeneration vehicleSearches_;
    platform::async::RequestGeneration productSearches_;
    platform::async::RequestGeneration brandSearches_;
    // Primary mobile number listener of the shop form; attached once.
    QMetaObject::Connection _mobileListener;
    bool mobileListenerAttached_ = false;
    // Vehicle searches still waiting for their answer.
    int runningVehicleSearches_ = 0;
    std::shared_ptr<AccountSettingController> accountSettings_;
    std::unique_ptr<JobsheetBill> bill_;
    std::unique_ptr<JobsheetPayments> payments_;
    std::unique_ptr<JobsheetSave> save_;
};

} // namespace corvane
