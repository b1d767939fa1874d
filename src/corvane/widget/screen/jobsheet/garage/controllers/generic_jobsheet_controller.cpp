#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/utils/core/app_logger.h"
#include "corvane/utils/gst_validator.h"
#include "corvane/utils/helper/core_business_flow_helper.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/helper/login_type_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/helper/core_business_refresh_helper.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/settings/invoice_setting/controller/invoice_setting_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/number/amount.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <cmath>

namespace corvane {

namespace {

// Logout removes the job sheet controller (its close hook runs); the shared selection stays.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::bindStep<GenericJobsheetController>(LogoutCleanup::Step::GenericJobsheet);
});

using platform::json::Json;
using platform::state::Registry;

constexpr int kMobileSearchLength = 10;

QString errorText() {
    return ControllerRequest::errorText(std::current_exception());
}

bool isShopType(const QString& type) {
    return type == QStringLiteral("shop") || type == QStringLiteral("shop_employee");
}

bool isGarageType(const QString& type) {
    return type == QStringLiteral("garage") || type == QStringLiteral("garage_employee");
}

// A record value in its text form; missing or null is the empty text.
QString textForm(const std::optional<Json>& value) {
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

// A stored date written as an ISO date, else as day-month-year with hyphens; none otherwise.
std::optional<QDate> readStoredDate(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate).date();
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("dd-MM-yyyy"));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Two optional records hold the same customer record.
bool sameCustomer(const std::optional<CustomerListData>& a,
                  const std::optional<CustomerListData>& b) {
    if (!a || !b)
        return !a && !b;
    return a->toJson() == b->toJson();
}

CustomerListData customerOfVehicle(const GarageVehicleListData& vehicle) {
    CustomerListData customer;
    customer.id = vehicle.userId;
    customer.username = vehicle.username;
    customer.phoneno = vehicle.phoneno;
    customer.countryCode = vehicle.countryCode;
    customer.email = vehicle.email;
    customer.state = vehicle.state;
    customer.city = vehicle.city;
    customer.country = vehicle.country;
    customer.address = vehicle.address;
    customer.companyName = vehicle.companyName;
    customer.gstNumber = vehicle.gstNumber;
    customer.panNumber = vehicle.panNumber;
    customer.aadharNumber = vehicle.aadharNumber;
    return customer;
}

QCoro::Task<> nothingToDo() {
    co_return;
}

boost::json::value jsonText(const QString& value) {
    return platform::json::toJsonString(value);
}

} // namespace

GenericJobsheetController::GenericJobsheetController(Callbacks callbacks)
    : onStatusUpdate(std::move(callbacks.onStatusUpdate))
    , onSuccessMessage(std::move(callbacks.onSuccessMessage))
    , onErrorMessage(std::move(callbacks.onErrorMessage))
    , getEmployeeList(std::move(callbacks.getEmployeeList)) {
    Registry& registry = Registry::instance();
    customListController = registry.put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); }, {}, true);
    genericCustomerController = registry.put<GenericCustomerController>(
        [] { return std::make_shared<GenericCustomerController>(); }, {}, true);
    customerSelectionController = std::make_unique<CustomerSelectionController>();
    _initializeServiceController();
    // Only now: the selection made just above must not see this controller yet.
    GenericServiceSelectionController::setJobsheetLookup({
        .owner = this,
        .isEditMode = &isEditMode,
        .calculatedInvoiceType = &calculatedInvoiceType,
        .jobListDetail = &jobListDetail,
        .resolvedGstOption = [this] { return resolvedGstOption(); },
    });
}

GenericJobsheetController::~GenericJobsheetController() {
    GenericServiceSelectionController::clearJobsheetLookup(this);
    detachMobileListener();
}

void GenericJobsheetController::_initializeServiceController() {
    serviceSelectionController = Registry::instance().put<GenericServiceSelectionController>(
        [] {
            return std::make_shared<GenericServiceSelectionController>(
                GenericServiceSelectionController::complaintIdBody(),
                GenericServiceSelectionController::serviceIdBody(),
                GenericServiceSelectionController::productIdBody());
        },
        {}, true);
}

QString GenericJobsheetController::customerGradeId() const {
    return QString::number(customerSelectionController->customerGradeId.get());
}

platform::state::RxList<DashboardShopProductListItems>& GenericJobsheetController::productList() {
    return customListController->dashboardProductList;
}

std::shared_ptr<AccountSettingController> GenericJobsheetController::accountSettingCtrl() const {
    return Registry::instance().put<AccountSettingController>(
        [] { return std::make_shared<AccountSettingController>(); });
}

// ---- Lifecycle ----

void GenericJobsheetController::onInit() {
    Controller::onInit();
    _isDisposed = false;

    ever(serviceSelectionController->refreshUI, [this] { _recalculateTotals(); });
    ever(selectedCustomer, [this] { _updateCalculatedInvoiceType(); });
    ever(customerSelectionController->selectedCustomer,
         [this](const std::optional<CustomerListData>& picked) {
             if (!sameCustomer(picked, selectedCustomer.get()))
                 selectedCustomer.set(picked);
         });
    ever(paymentReceiveOrPending, [this](const QString& value) {
        if (_isDisposed || value == QStringLiteral("received"))
            return;
        receivedPaymentController.clear();
        receivedDiscountController.clear();
        receivedPaymentAccountLabel.set(QString());
        receivedPaymentAccountName.set(std::nullopt);
        receivedPaymentAccountId.set(std::nullopt);
    });

    // The shop form's mobile listener is attached once the login type is known to be a shop
    // type (a new controller has not read it yet when this hook runs).
    ever(loginType, [this] {
        if (isShopUserSync())
            attachMobileListener();
    });
    if (isShopUserSync())
        attachMobileListener();
    startDetached([](QPointer<GenericJobsheetController> self) -> QCoro::Task<> {
        auto reading = self->_getLoginType();
        const std::optional<QString> type = co_await std::move(reading);
        if (self && type)
            self->loginType.set(*type);
    }(QPointer<GenericJobsheetController>(this)));

    _updateShouldDisableFields();
    ever(jobStatus, [this] { _updateShouldDisableFields(); });
    ever(isReworkAfterDelivery, [this] { _updateShouldDisableFields(); });
    ever(isReworkAfterClose, [this] { _updateShouldDisableFields(); });

    accountSettings_ = accountSettingCtrl();
    const auto onGstSettingsChanged = [this] {
        _updateCalculatedInvoiceType();
        _recalculateTotals();
    };
    ever(accountSettings_->isGst, onGstSettingsChanged);
    ever(accountSettings_->isSubGst, onGstSettingsChanged);

    ever(selectedEmployees, [this](const QList<EmployeeListData>& employees) {
        if (isPopulatingForm.get())
            return;
        QList<qint64> ids;
        for (const EmployeeListData& employee : employees) {
            if (employee.id && *employee.id >= 1)
                ids.append(*employee.id);
        }
        startDetached(serviceSelectionController->refreshListsForEmployees(ids));
    });

    ever(selectedVehicle(), [this](const std::optional<GarageVehicleListData>& vehicle) {
        onVehicleChanged(vehicle);
    });
    serviceSelectionController->onAmcPurchased =
        [self = QPointer<GenericJobsheetController>(this)]() -> QCoro::Task<> {
        if (!self)
            return nothingToDo();
        return self->refreshVehicleAmcAfterPurchase();
    };
    ever(selectedCustomer,
         [this](const std::optional<CustomerListData>& customer) { onCustomerChanged(customer); });
    ever(selectedCoreService, [this](const std::optional<SubCategoryServiceListData>& service) {
        onCoreServiceChanged(service);
    });
}

void GenericJobsheetController::onClose() {
    AppLogger::d(
        QStringLiteral("GenericJobsheetController.onClose() called, setting _isDisposed to true"));
    _isDisposed = true;
    GenericServiceSelectionController::clearJobsheetLookup(this);
    customerSelectionController->resetFormState();
    detachMobileListener();
    if (isShopUserSync()) {
        _productSearchDebounce.cancel();
        _brandSearchDebounce.cancel();
    }
    Controller::onClose();
}

// ---- Login type and flows ----

QCoro::Task<std::optional<QString>> GenericJobsheetController::_getLoginType(bool forceRefresh) {
    // The task's result is moved out of what co_return names: hand it a copy, never the cache.
    if (!forceRefresh && _cachedLoginType) {
        std::optional<QString> cached = _cachedLoginType;
        co_return cached;
    }
    _cachedLoginType = LoginTypeHelper::getLoginType();
    if (_cachedLoginType)
        loginType.set(*_cachedLoginType);
    std::optional<QString> read = _cachedLoginType;
    co_return read;
}

QCoro::Task<> GenericJobsheetController::refreshLoginType() {
    QPointer<GenericJobsheetController> self(this);
    const QString before = loginType.get();
    _cachedLoginType.reset();
    auto reading = _getLoginType(true);
    const std::optional<QString> type = co_await std::move(reading);
    if (!self)
        co_return;
    if (type && *type != before)
        loginType.set(*type);
}

bool GenericJobsheetController::isShopUserSync() const {
    const QString& type = loginType.get();
    if (!type.isEmpty())
        return isShopType(type.toLower());
    return _cachedLoginType && isShopType(*_cachedLoginType);
}

bool GenericJobsheetController::isGarageUserSync() const {
    const QString& type = loginType.get();
    if (!type.isEmpty())
        return isGarageType(type.toLower());
    return _cachedLoginType && isGarageType(*_cachedLoginType);
}

bool GenericJobsheetController::isCoreBusinessGarageFlow() const {
    return isShopUserSync() && CoreBusinessFlowHelper::isGarageFlow(coreBusiness.get());
}

bool GenericJobsheetController::isCoreBusinessLaundryFlow() const {
    return isShopUserSync() && CoreBusinessFlowHelper::isLaundryFlow(coreBusiness.get());
}

bool GenericJobsheetController::isCoreBusinessProductFlow() const {
    return isShopUserSync() && CoreBusinessFlowHelper::isProductFlow(coreBusiness.get());
}

// ---- Status and lock ----

namespace {

bool statusIs(const QString& status, const QString& word) {
    return status.toLower() == word.toLower();
}

} // namespace

bool GenericJobsheetController::isReadyStatus() const {
    const QString& status = jobStatus.get();
    return statusIs(status, kStatusReady) || statusIs(status, kStatusJobDone) ||
           statusIs(status, kStatusAwaitingPickup);
}

bool GenericJobsheetController::isReadyForDeliveryStatusShop() const {
    return isReadyStatus();
}

bool GenericJobsheetController::isDeliveredStatus() const {
    return statusIs(jobStatus.get(), kStatusDelivered);
}

bool GenericJobsheetController::isCloseJobStatus() const {
    return statusIs(jobStatus.get(), kStatusClosedJob);
}

void GenericJobsheetController::_updateShouldDisableFields() {
    if (isShopUserSync())
        shouldDisableFields.set(isCloseJobStatus() && !isReworkAfterClose.get());
    else
        shouldDisableFields.set(isDeliveredStatus() && !isReworkAfterDelivery.get());
}

// ---- Workers ----

void GenericJobsheetController::onVehicleChanged(
    const std::optional<GarageVehicleListData>& vehicle) {
    GenericServiceSelectionController& selection = *serviceSelectionController;
    if (!isPopulatingForm.get())
        selection.resetSelections();
    if (!vehicle) {
        selection.customerId.reset();
        selection.availableAmcSubscriptions.clear();
        selection.selectedAmcSubscription.set(std::nullopt);
        if (!isPopulatingForm.get()) {
            selection.availableAmcPlans.clear();
            selection.selectedAmcPlan.set(std::nullopt);
        }
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
    }
    const std::optional<CustomerListData>& current = selectedCustomer.get();
    if (!current || current->id != vehicle->userId) {
        const CustomerListData owner = customerOfVehicle(*vehicle);
        selectedCustomer.set(owner);
        customerSelectionController->selectedCustomer.set(owner);
    }
    selection.customerId = vehicle->userId;
    selection.availableAmcSubscriptions.clear();
    const QList<VehicleAmcSubscription> plans =
        vehicle->amcSubscription.value_or(QList<VehicleAmcSubscription>());
    if (!plans.isEmpty()) {
        selection.availableAmcSubscriptions.addAll(plans);
        selection.selectedAmcSubscription.set(plans.first());
    } else {
        selection.selectedAmcSubscription.set(std::nullopt);
    }
}

QCoro::Task<> GenericJobsheetController::refreshVehicleAmcAfterPurchase() {
    QPointer<GenericJobsheetController> self(this);
    try {
        const std::optional<GarageVehicleListData> vehicle = selectedVehicle().get();
        if (!vehicle)
            co_return;
        QString number = vehicle->vehicleNumber.value_or(QString()).trimmed();
        if (number.isEmpty())
            number = vehicleNumberController.text().trimmed();
        if (number.isEmpty())
            co_return;
        auto fetching = customListController->fetchVehicleList(
            true, VehicleListQuery{.page = 1, .query = number});
        co_await std::move(fetching);
        if (!self)
            co_return;
        std::optional<GarageVehicleListData> found;
        for (const GarageVehicleListData& row : customListController->vehicleList.get()) {
            const bool sameId = row.id && vehicle->id && *row.id == *vehicle->id;
            const bool sameNumber =
                row.vehicleNumber && row.vehicleNumber->compare(number, Qt::CaseInsensitive) == 0;
            if (sameId || sameNumber) {
                found = row;
                break;
            }
        }
        if (found) {
            GenericServiceSelectionController& selection = *serviceSelectionController;
            selection.availableAmcSubscriptions.clear();
            const QList<VehicleAmcSubscription> plans =
                found->amcSubscription.value_or(QList<VehicleAmcSubscription>());
            if (!plans.isEmpty()) {
                selection.availableAmcSubscriptions.addAll(plans);
                selection.selectedAmcSubscription.set(plans.first());
            }
        }
        // The owner's plan list ("amc_plan_list") joins here with the selection's AMC work.
    } catch (...) {
        AppLogger::e(QStringLiteral("Error refreshing vehicle AMC after purchase: ") + errorText());
    }
}

void GenericJobsheetController::onCustomerChanged(const std::optional<CustomerListData>& customer) {
    serviceSelectionController->customerId = customer ? customer->id : std::nullopt;
    if (isPopulatingForm.get())
        return;
    CustomerSelectionController& cs = *customerSelectionController;
    if (!customer) {
        cs.locationController.clear();
        cs.addressController.clear();
        cs.locationSuccess.set(false);
        cs.locationError.set(false);
        cs.addressSuccess.set(false);
        cs.addressError.set(false);
        cs.city.set(QString());
        cs.state.set(QString());
        cs.country.set(QString());
        cs.birthDate.set(std::nullopt);
        cs.anniversaryDate.set(std::nullopt);
        cs.birthDateSuccess.set(false);
        cs.birthDateError.set(false);
        cs.anniversaryDateSuccess.set(false);
        cs.anniversaryDateError.set(false);
        return;
    }
    loadedProduct.set(std::nullopt);
    const QString location = textForm(customer->location);
    if (!location.isEmpty()) {
        cs.locationController.setText(location);
        cs.locationSuccess.set(true);
        cs.locationError.set(false);
    }
    const QString address = textForm(customer->address);
    if (!address.isEmpty()) {
        cs.addressController.setText(address);
        cs.addressSuccess.set(true);
        cs.addressError.set(false);
    }
    if (customer->city && !customer->city->is_null())
        cs.city.set(textForm(customer->city));
    if (customer->state && !customer->state->is_null())
        cs.state.set(textForm(customer->state));
    if (customer->country && !customer->country->is_null())
        cs.country.set(textForm(customer->country));
    if (customer->birthdayDate && !customer->birthdayDate->is_null()) {
        const std::optional<QDate> date = readStoredDate(textForm(customer->birthdayDate));
        cs.birthDate.set(date);
        cs.birthDateSuccess.set(date.has_value());
        cs.birthDateError.set(false);
    }
    if (customer->anniversaryDate && !customer->anniversaryDate->is_null()) {
        const std::optional<QDate> date = readStoredDate(textForm(customer->anniversaryDate));
        cs.anniversaryDate.set(date);
        cs.anniversaryDateSuccess.set(date.has_value());
        cs.anniversaryDateError.set(false);
    }
    if (isShopUserSync() && isCoreBusinessProductFlow() && !selectedProduct().get() &&
        productNameController().text().trimmed().isEmpty())
        productNameError().set(true);
}

void GenericJobsheetController::onCoreServiceChanged(
    const std::optional<SubCategoryServiceListData>& service) {
    if (!service || !service->id)
        return;
    if (!isShopUserSync() || isCoreBusinessLaundryFlow())
        return;
    const qint64 id = *service->id;
    startDetached(fetchAllItems(QString::number(id)));
    GenericServiceSelectionController& selection = *serviceSelectionController;
    startDetached(selection.complaintServiceList({.reset = true, .coreServiceId = id}));
    startDetached(selection.fetchServiceList({.reset = true, .coreServiceId = id}));
    startDetached(selection.fetchSpareproductList({.reset = true, .coreServiceId = id}));
}

// ---- Mobile listener ----

void GenericJobsheetController::attachMobileListener() {
    if (mobileListenerAttached_)
        return;
    mobileListenerAttached_ = true;
    _mobileListener =
        connect(&customerSelectionController->mobile, &TextEditingController::textChanged, this,
                [this](const QString& text) { onMobileTextChanged(text); });
}

void GenericJobsheetController::detachMobileListener() {
    if (_mobileListener)
        disconnect(_mobileListener);
    _mobileListener = {};
}

void GenericJobsheetController::onMobileTextChanged(const QString& text) {
    const QString trimmed = text.trimmed();
    mobileSearchText.set(trimmed);
    if (trimmed.size() >= kMobileSearchLength)
        return;
    customerList.clear();
    selectedCustomer.set(std::nullopt);
    customerSelectionController->selectedCustomer.set(std::nullopt);
    customerSelectionController->ownerName.clear();
    customerSelectionController->email.clear();
    vehicleList.clear();
    selectedVehicle().set(std::nullopt);
}

// ---- Form data ----

QCoro::Task<> GenericJobsheetController::refreshCoreBusinessFromProfile() {
    if (!isShopUserSync())
        co_return;
    QPointer<GenericJobsheetController> self(this);
    try {
        const auto profile = Registry::instance().put<ProfileDetailController>(
            [] { return std::make_shared<ProfileDetailController>(); });
        CoreBusinessRefreshHelper helper(profile.get());
        auto loading = helper.reloadCoreBusinessFromProfile(
            &jobTypeController, coreBusiness,
            [self](qint64 id) -> QCoro::Task<> {
                if (!self || CoreBusinessFlowHelper::isLaundryFlow(self->coreBusiness.get()))
                    return nothingToDo();
                return self->fetchServices(id);
            },
            coreServiceId, this);
        co_await std::move(loading);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error refreshing core business from profile: ") + errorText());
    }
}

QCoro::Task<> GenericJobsheetController::fetchServices(qint64 id) {
    if (!isShopUserSync())
        co_return;
    QPointer<GenericJobsheetController> self(this);
    auto fetching = customListController->fetchFilterServices(id);
    co_await std::move(fetching);
    if (!self)
        co_return;
    coreServiceList.assignAll(customListController->filterServiceList.get());
    const QList<SubCategoryServiceListData>& services = coreServiceList.get();
    if (services.isEmpty()) {
        selectedCoreService.set(std::nullopt);
        servicesError.set(false);
        servicesSuccess.set(false);
    } else if (services.size() == 1 && !selectedCoreService.get()) {
        selectedCoreService.set(services.first());
        servicesError.set(false);
        servicesSuccess.set(true);
    }
}

QCoro::Task<> GenericJobsheetController::_refetchListsWithoutCoreServiceId() {
    if (!isShopUserSync())
        co_return;
    try {
        GenericServiceSelectionController& selection = *serviceSelectionController;
        // The selection sends its last core service with every list unless it is forgotten.
        selection.coreServiceId.reset();
        auto complaints = selection.complaintServiceList({.reset = true});
        auto services = selection.fetchServiceList({.reset = true});
        auto parts = selection.fetchSpareproductList({.reset = true});
        co_await std::move(complaints);
        co_await std::move(services);
        co_await std::move(parts);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error refetching lists without core_service_id: ") +
                     errorText());
    }
}

void GenericJobsheetController::loadFormData() {
    CustomListController& lists = *customListController;
    if (lists.jobCardTypeList.isEmpty())
        startDetached(lists.fetchJobCardTypeList());
    if (lists.reminderMonthList.isEmpty())
        startDetached(lists.fetchReminderMonths());
    if (lists.reminderKmList.isEmpty())
        startDetached(lists.fetchReminderKm());
    if (!isShopUserSync())
        return;
    if (lists.deliveryTypeList.isEmpty())
        startDetached(lists.fetchDeliveryTypes());
    if (lists.serviceTypeList.isEmpty())
        startDetached(lists.fetchServiceTypes());
    if (lists.fabricTypeList.isEmpty())
        startDetached(lists.fetchFabricTypes());
    if (lists.garmentList.isEmpty())
        startDetached(lists.fetchGarments());
    GenericServiceSelectionController& selection = *serviceSelectionController;
    startDetached(selection.fetchServiceList({.reset = true}));
    startDetached(selection.fetchSpareproductList({.reset = true}));
    // The AMC subscriptions and plans join here with the selection's AMC work.
}

// ---- Flag resets ----

void GenericJobsheetController::resetTypingStates() {
    vehicleNumberTyping.set(false);
    meterReadingTyping.set(false);
    fuelKmTyping.set(false);
    productNameTyping().set(false);
}

void GenericJobsheetController::resetErrorStates() {
    vehicleError.set(false);
    meterReadingError.set(false);
    servicesError.set(false);
    followUpError.set(false);
    fuelKmError.set(false);
    productNameError().set(false);
    brandNameError().set(false);
    skuCodeError.set(false);
    garmentsError.set(false);
    paymentStatusError.set(false);
    receivedPaymentAccountError.set(false);
    receivedPaymentAmountError.set(false);
}

void GenericJobsheetController::resetSuccsesStates() {
    vehicleSuccess.set(false);
    meterReadingSuccess.set(false);
    servicesSuccess.set(false);
    followUpSuccess.set(false);
    fuelKmSuccess.set(false);
    productNameSuccess().set(false);
    brandNameSuccess().set(false);
    skuCodeSuccess.set(false);
}

// ---- Resets ----

void GenericJobsheetController::resetForm() {
    AppLogger::d(
        QStringLiteral("GenericJobsheetController.resetForm() called, resetting _isDisposed flag"));
    _isDisposed = false;
    _lastDraftHash.reset();
    _lastDraftSaveTime.reset();
    employeeServiceCommissions.clear();
    employeeProductCommissions.clear();
    selectedVehicle().set(std::nullopt);
    vehicleList.clear();
    jobListDetail.clear();
    GenericServiceSelectionController& selection = *serviceSelectionController;
    selection.selectedServices.clear();
    selection.selectedComplaints.clear();
    selection.selectedVehicleProducts.clear();
    selection.disposePriceControllers();
    selection.clearPriceControllers();
    selection.selectedAmcPlan.set(std::nullopt);
    selection.selectedAmcSubscription.set(std::nullopt);
    selectedJobsheetId.set(std::nullopt);
    _clearAllFields();
    resetTypingStates();
    resetErrorStates();
    resetSuccsesStates();
    isValidationTriggered.set(false);
    isEditMode.set(false);
    jobsheetImages.clear();
    for (const GarmentLine& line : garmentItems.get()) {
        if (line)
            line->dispose();
    }
    garmentItems.clear();
    CustomListController& lists = *customListController;
    lists.selectedReminderMonth.set(std::nullopt);
    lists.selectedReminderKm.set(std::nullopt);
    lists.selectedJobCardType.set(std::nullopt);
    lists.reminderKmError.set(false);
    lists.reminderMonthError.set(false);
    lists.jobCardTypeError.set(false);
    lists.reminderKmValid.set(false);
    lists.reminderMonthValid.set(false);
    lists.jobCardTypeValid.set(false);
    selectedEmployees.clear();
    insurance.set(QString());
    advancePaymentAccountLabel.set(QString());
    advancePaymentController.clear();
    receivedPaymentAccountLabel.set(QString());
    receivedPaymentController.clear();
    receivedDiscountController.clear();
    transportationAmountController.clear();
    paymentReceiveOrPending.set(QString());
    jobStatus.set(QString());
    markDeliveredOnSave.set(false);
    isReworkAfterDelivery.set(false);
    isReworkAfterClose.set(false);
    markClosedOnSave.set(false);
    receivedPaymentId.set(QString());
    advancePaymentId.set(QString());
    discountPaymentId.set(QString());
    advancePayments.clear();
    receivedPayments.clear();
    discountPayments.clear();
}

void GenericJobsheetController::_clearAllFields() {
    try {
        vehicleNumberController.clear();
        meterReadingController.clear();
        jobDescriptionController().clear();
        advancePaymentController.clear();
        receivedPaymentController.clear();
        receivedDiscountController.clear();
        transportationAmountController.clear();
        receivedPaymentAccountLabel.set(QString());
        receivedPaymentAccountName.set(std::nullopt);
        receivedPaymentAccountId.set(std::nullopt);
        const auto invoiceSettings = Registry::instance().put<InvoiceSettingController>(
            [] { return std::make_shared<InvoiceSettingController>(); });
        isRoundOffEnabled.set(invoiceSettings->isCheckRoundOff.get() == QStringLiteral("1"));
        roundOffAmount.set(0.0);
        finalTotalAmount.set(0.0);
        paymentAmountTrigger.set(platform::async::Clock::instance().now().toMSecsSinceEpoch());
        advancePaymentAccountLabel.set(QString());
        advancePaymentAccountName.set(std::nullopt);
        advancePaymentAccountId.set(std::nullopt);
        fuelKmController.clear();
        fuelLevel.set(0);
        isFuelLevelLocked.set(false);
        isFuelKmLocked.set(false);
        customerSelectionController->birthDate.set(std::nullopt);
        customerSelectionController->anniversaryDate.set(std::nullopt);
        customerSelectionController->resetFormState();
    } catch (...) {
        // A failing step leaves the later ones undone; the reset goes on without a report.
    }
}

void GenericJobsheetController::resetAllFormFields() {
    const bool wasEditing = isEditMode.get();
    employeeServiceCommissions.clear();
    employeeProductCommissions.clear();
    employeeServiceCheckStatus.clear();
    employeeProductCheckStatus.clear();
    employeeServiceCheckDisabled.clear();
    employeeProductCheckDisabled.clear();
    vehicleNumberController.clear();
    meterReadingController.clear();
    fuelKmController.clear();
    vehicleNumberTyping.set(false);
    meterReadingTyping.set(false);
    fuelKmTyping.set(false);
    vehicleError.set(false);
    meterReadingError.set(false);
    servicesError.set(false);
    fuelKmError.set(false);
    vehicleSuccess.set(false);
    meterReadingSuccess.set(false);
    servicesSuccess.set(false);
    fuelKmSuccess.set(false);
    selectedVehicle().set(std::nullopt);
    vehicleList.clear();
    jobListDetail.clear();
    GenericServiceSelectionController& selection = *serviceSelectionController;
    selection.selectedServices.clear();
    selection.selectedComplaints.clear();
    selection.selectedVehicleProducts.clear();
    selection.disposePriceControllers();
    selection.clearPriceControllers();
    jobsheetImages.clear();
    selectedEmployees.clear();
    CustomListController& lists = *customListController;
    lists.selectedReminderMonth.set(std::nullopt);
    lists.selectedReminderKm.set(std::nullopt);
    lists.reminderKmError.set(false);
    lists.reminderMonthError.set(false);
    lists.reminderKmValid.set(false);
    lists.reminderMonthValid.set(false);
    fuelLevel.set(0);
    isFuelLevelLocked.set(false);
    isFuelKmLocked.set(false);
    isEditMode.set(false);
    isLoading.set(false);
    jobStatus.set(QString());
    markDeliveredOnSave.set(false);
    isReworkAfterDelivery.set(false);
    isReworkAfterClose.set(false);
    markClosedOnSave.set(false);
    receivedPaymentId.set(QString());
    advancePaymentId.set(QString());
    discountPaymentId.set(QString());
    advancePayments.clear();
    receivedPayments.clear();
    discountPayments.clear();
    advancePaymentAccountLabel.set(QString());
    advancePaymentController.clear();
    receivedPaymentAccountLabel.set(QString());
    receivedPaymentController.clear();
    receivedDiscountController.clear();
    transportationAmountController.clear();
    paymentReceiveOrPending.set(QString());
    roundOffAmount.set(0.0);
    finalTotalAmount.set(0.0);
    paymentAmountTrigger.set(platform::async::Clock::instance().now().toMSecsSinceEpoch());
    if (!isShopUserSync())
        return;

    selectedCustomer.set(std::nullopt);
    customerSelectionController->resetFormState();
    customerList.clear();
    selectedProduct().set(std::nullopt);
    productSuggestions().clear();
    brandSuggestions.clear();
    for (const GarmentLine& line : garmentItems.get()) {
        if (line)
            line->dispose();
    }
    garmentItems.clear();
    internalNotesController.clear();
    remarkController.clear();
    deliveryTypeName.set(QString());
    expectedDeliveryDate.set(std::nullopt);
    productNameController().clear();
    productNameSuccess().set(false);
    productNameError().set(false);
    brandNameController().clear();
    brandNameError().set(false);
    brandNameSuccess().set(false);
    resetCustomerFields();
    selectedCoreService.set(std::nullopt);
    if (!coreServiceId.get() || *coreServiceId.get() < 1)
        coreServiceList.clear();
    selectedJobsheetId.set(std::nullopt);
    // An edited job sheet may have narrowed the selection's lists to its core service: a new
    // one starts from the lists of every core service.
    if (wasEditing)
        startDetached(_refetchListsWithoutCoreServiceId());
}

void GenericJobsheetController::resetCustomerFields() {
    if (!isShopUserSync())
        return;
    CustomerSelectionController& cs = *customerSelectionController;
    cs.mobile.clear();
    cs.mobilephone2.clear();
    cs.mobilephone3.clear();
    cs.email.clear();
    cs.ownerName.clear();
    cs.mobileError.set(false);
    cs.mobileSuccess.set(false);
    cs.emailError.set(false);
    cs.emailSuccess.set(false);
    cs.ownerNameError.set(false);
    cs.ownerNameSuccess.set(false);
    cs.mobilephone2Error.set(false);
    cs.mobilephone2Success.set(false);
    cs.mobilephone3Error.set(false);
    cs.mobilephone3Success.set(false);
    mobile2Country.set(std::nullopt);
    mobile3Country.set(std::nullopt);
}

// ---- Lookups ----

QCoro::Task<> GenericJobsheetController::searchVehicleList(QString query, bool silent) {
    const auto ticket = vehicleSearches_.next();
    if (query.isEmpty()) {
        vehicleList.clear();
        vehicleSearchStatus().set(0);
        if (!silent)
            isLoading.set(false);
        co_return;
    }
    if (!silent)
        isLoading.set(true);
    QPointer<GenericJobsheetController> self(this);
    ++runningVehicleSearches_;
    try {
        auto fetching = customListController->fetchVehicleList(
            true, VehicleListQuery{.page = 1, .query = query});
        co_await std::move(fetching);
        if (!self)
            co_return;
        // Only the newest search fills the results: an overtaken answer is dropped.
        if (vehicleSearches_.isCurrent(ticket)) {
            vehicleList.assignAll(customListController->vehicleList.get());
            vehicleSearchStatus().set(customListController->vehicleListStatus.get());
        }
    } catch (...) {
        if (!self)
            co_return;
        AppLogger::e(QStringLiteral("Error fetching Vehicle Search: ") + errorText());
    }
    --runningVehicleSearches_;
    // The loading flag ends with the newest search, or with the last one still running.
    if (!silent && (vehicleSearches_.isCurrent(ticket) || runningVehicleSearches_ == 0))
        isLoading.set(false);
}

QCoro::Task<> GenericJobsheetController::searchVehicleByNumber(QString number, bool silent) {
    if (number.size() > 2) {
        try {
            auto searching = searchVehicleList(number, silent);
            co_await std::move(searching);
        } catch (...) {
            AppLogger::e(QStringLiteral("Error searching vehicle by number: ") + errorText());
        }
        co_return;
    }
    // A search still running must not fill the results this clears.
    if (runningVehicleSearches_ > 0) {
        vehicleSearches_.invalidate();
        if (!silent)
            isLoading.set(false);
    }
    vehicleList.clear();
    jobListDetail.clear();
    selectedVehicle().set(std::nullopt);
}

void GenericJobsheetController::onProductNameChanged(const QString& text) {
    if (!isShopUserSync())
        return;
    const QString trimmed = text.trimmed();
    productNameTyping().set(true);
    productNameError().set(false);
    productNameSuccess().set(!trimmed.isEmpty());
    if (isValidationTriggered.get())
        isValidationTriggered.set(false);
    if (const std::optional<DashboardShopProductListItems>& chosen = selectedProduct().get()) {
        const QString chosenName = chosen->name.value_or(QString()).trimmed();
        const bool storedProduct = isEditMode.get() && chosen->id && *chosen->id >= 1;
        const bool drop = storedProduct ? trimmed.isEmpty()
                                        : chosenName.compare(trimmed, Qt::CaseInsensitive) != 0;
        if (drop)
            selectedProduct().set(std::nullopt);
    }
    _productSearchDebounce.run([this, trimmed] { startDetached(runProductSearch(trimmed)); });
}

QCoro::Task<> GenericJobsheetController::runSuggestionSearch(
    platform::async::RequestGeneration* searches, platform::state::Rx<bool>* searching,
    QString failureLog, std::function<QCoro::Task<bool>(QString)> fetch,
    std::function<void()> fill) {
    QPointer<GenericJobsheetController> self(this);
    const auto ticket = searches->next();
    searching->set(true);
    bool fetched = false;
    try {
        const std::optional<SubCategoryServiceListData>& service = selectedCoreService.get();
        const QString serviceId =
            service && service->id ? QString::number(*service->id) : QString();
        auto fetching = fetch(serviceId);
        fetched = co_await std::move(fetching);
    } catch (...) {
        if (self)
            AppLogger::e(failureLog + errorText());
    }
    if (!self || !searches->isCurrent(ticket))
        co_return;
    if (fetched)
        fill();
    searching->set(false);
}

QCoro::Task<> GenericJobsheetController::runProductSearch(QString text) {
    auto searching = runSuggestionSearch(
        &productSearches_, &isSearchingProducts,
        QStringLiteral("Error fetching product name suggestions: "),
        [this, text](QString serviceId) {
            return customListController->fetchDashboardProductServiceList(
                true,
                DashboardProductQuery{
                    .page = 1, .search = text, .serviceId = serviceId, .coreServiceId = serviceId});
        },
        [this] {
            productSuggestions().assignAll(customListController->dashboardProductList.get());
        });
    co_await std::move(searching);
}

void GenericJobsheetController::onProductBrandChanged(const QString& text) {
    if (!isShopUserSync())
        return;
    const QString trimmed = text.trimmed();
    brandNameError().set(false);
    brandNameSuccess().set(!trimmed.isEmpty());
    if (isValidationTriggered.get())
        isValidationTriggered.set(false);
    _brandSearchDebounce.run([this, trimmed] { startDetached(runBrandSearch(trimmed)); });
}

QCoro::Task<> GenericJobsheetController::runBrandSearch(QString text) {
    auto searching = runSuggestionSearch(
        &brandSearches_, &isSearchingBrands,
        QStringLiteral("Error fetching product brand suggestions: "),
        [this, text](QString serviceId) {
            return customListController->fetchProductBrandSuggestion(text, serviceId);
        },
        [this] { brandSuggestions.assignAll(customListController->productBrandList.get()); });
    co_await std::move(searching);
}

void GenericJobsheetController::onSkuProductServiceCodeBarcodeChanged(const QString& text) {
    if (!isValidationTriggered.get())
        skuCodeError.set(false);
    skuCodeSuccess.set(!text.trimmed().isEmpty());
}

void GenericJobsheetController::onProductNameTap() {
    if (productSuggestions().isEmpty())
        onProductNameChanged(productNameController().text());
}

void GenericJobsheetController::onProductBrandTap() {
    if (brandSuggestions.isEmpty())
        onProductBrandChanged(brandNameController().text());
}

void GenericJobsheetController::onProductNameSuggestionTap(
    const DashboardShopProductListItems& item) {
    if (!isShopUserSync())
        return;
    selectProduct(item);
    productSuggestions().clear();
}

void GenericJobsheetController::onProductBrandSuggestionTap(const ProductBrand& brand) {
    if (!isShopUserSync())
        return;
    const QString manufacturer = brand.brandManufacturer.value_or(QString()).trimmed();
    if (!manufacturer.isEmpty())
        brandNameController().setText(manufacturer);
    brandSuggestions.clear();
}

void GenericJobsheetController::selectProduct(const DashboardShopProductListItems& item) {
    if (!isShopUserSync())
        return;
    selectedProduct().set(item);
    productNameController().setText(item.name.value_or(QString()));
    productNameError().set(false);
    productNameSuccess().set(true);
    QString brand = item.brandManufacturer.value_or(QString()).trimmed();
    if (brand.isEmpty())
        brand = item.brandName.value_or(QString()).trimmed();
    if (!brand.isEmpty())
        selectBrand(brand);
}

void GenericJobsheetController::selectBrand(const QString& brand) {
    if (!isShopUserSync())
        return;
    brandNameController().setText(brand);
    brandNameError().set(false);
    brandNameSuccess().set(true);
}

QCoro::Task<> GenericJobsheetController::fetchAllItems(QString serviceId) {
    if (!isShopUserSync())
        co_return;
    auto searching = searchProductServiceList(serviceId);
    co_await std::move(searching);
}

QCoro::Task<> GenericJobsheetController::searchProductServiceList(QString serviceId) {
    if (!isShopUserSync())
        co_return;
    auto fetching = customListController->fetchDashboardProductServiceList(
        true, DashboardProductQuery{.page = 1, .serviceId = serviceId, .coreServiceId = serviceId});
    co_await std::move(fetching);
}

// ---- Garment save ----

namespace {

std::optional<double> readPrice(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<qint64> readQuantity(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

QCoro::Task<> GenericJobsheetController::_handlePriceUpdate(GarmentLine item) {
    if (!item)
        co_return;
    QPointer<GenericJobsheetController> self(this);
    try {
        LaundryGarmentItem& line = *item;
        const QString name = line.garmentNameController.get().trimmed();
        const QString priceText = line.priceController.get().trimmed();
        const QString quantityText = line.quantityController.get().trimmed();
        const QString fabric = line.fabricTypeController.get().trimmed();
        const std::optional<double> price = readPrice(priceText);
        const std::optional<qint64> quantity = readQuantity(quantityText);

        const bool nameChanged = name != line.savedName.get();
        const bool priceChanged = price != std::optional<double>(line.savedPrice.get());
        const bool quantityChanged = quantity != std::optional<qint64>(line.savedQuantity.get());
        const bool fabricChanged = fabric != line.savedFabricType.get();
        if (!nameChanged && !priceChanged && !quantityChanged && !fabricChanged)
            co_return;
        if (name.isEmpty())
            co_return;
        if (priceChanged && !nameChanged && !quantityChanged && !fabricChanged &&
            !(line.price.get() > 0.0))
            co_return;

        const QString garmentId = line.garmentId.get();
        const bool isUpdate = !garmentId.isEmpty();
        const QString quantitySent = quantityText.isEmpty() ? QStringLiteral("1") : quantityText;
        ApiCall call;
        call.endpoint =
            isUpdate ? QStringLiteral("garment_update") : QStringLiteral("garment_create");
        call.encoding = ApiCall::Encoding::Multipart;
        if (isUpdate)
            call.body["garment_id"] = jsonText(garmentId);
        if (!isUpdate || nameChanged)
            call.body["name"] = jsonText(name);
        if (!isUpdate || priceChanged)
            call.body["price"] = jsonText(priceText);
        if (!isUpdate || quantityChanged)
            call.body["quantity"] = jsonText(quantitySent);
        if (!isUpdate || fabricChanged)
            call.body["fabric_type"] = jsonText(fabric);
        for (const auto& field : call.body)
            call.keepEmpty.insert(
                QString::fromUtf8(field.key().data(), qsizetype(field.key().size())));

        auto sending = ControllerRequest::send(this, std::move(call));
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone() || !self)
            co_return;
        if (result.failed()) {
            AppLogger::e(QStringLiteral("Error auto-saving garment: ") + result.failureLog());
            co_return;
        }
        if (!result.isHttpOk() || !isStatusOne(result))
            co_return;
        line.savedName.set(name);
        line.savedPrice.set(price.value_or(0.0));
        line.savedQuantity.set(quantity.value_or(1));
        line.savedFabricType.set(fabric);
        auto refreshing = customListController->fetchGarments();
        co_await std::move(refreshing);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error auto-saving garment: ") + errorText());
    }
}

QCoro::Task<> GenericJobsheetController::handlePriceUpdatePublic(GarmentLine item) {
    auto saving = _handlePriceUpdate(std::move(item));
    co_await std::move(saving);
}

// ---- Operations of later work ----

QCoro::Task<> GenericJobsheetController::addJobSheet(QWidget* /*context*/) {
    co_return;
}

QCoro::Task<> GenericJobsheetController::editJobSheet(QWidget* /*context*/) {
    co_return;
}

QCoro::Task<> GenericJobsheetController::fetchJobListDetail(QString /*jobsheetId*/) {
    co_return;
}

// ---- Bill ----

namespace {

// A record value that is a text; anything else is the empty text.
QString jsonText(const std::optional<platform::json::Json>& value) {
    if (!value || !value->is_string())
        return {};
    return platform::json::anyAsText(*value);
}

} // namespace

QString GenericJobsheetController::billGstType() const {
    const auto profile = Registry::instance().put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); });
    QString businessState;
    if (!profile->businessProfileData.isEmpty())
        businessState =
            profile->businessProfileData.get().first().businessState.value_or(QString());
    if (businessState.isEmpty())
        businessState = profile->state.get();
    businessState = businessState.trimmed().toLower();
    QString gstin;
    QString customerState;
    if (const auto& customer = selectedCustomer.get()) {
        gstin = customer->gstNumber.value_or(QString());
        customerState = jsonText(customer->state);
    }
    return GstValidator::determineGstType(businessState, gstin, customerState);
}

ItemGstBreakdown GenericJobsheetController::_calculateItemGst(const QString& rateText, bool gstOn,
                                                              bool inclusive, double amount) const {
    const bool withGst = !resolvedGstOption().contains(QStringLiteral("Without"));
    return JobsheetBillCalculator::itemGst(rateText, gstOn, inclusive, amount, withGst,
                                           billGstType() == QStringLiteral("IGST"));
}

void GenericJobsheetController::forEachBillItem(
    const std::function<void(const ItemGstBreakdown&)>& add) {
    auto& selection = *serviceSelectionController;
    // The GST option and type are the same for every line of one pass.
    const bool withGst = !resolvedGstOption().contains(QStringLiteral("Without"));
    const bool igst = billGstType() == QStringLiteral("IGST");
    const auto unitPrice = [](const GenericServiceSelectionController::TextFields& fields,
                              qint64 id, const std::optional<double>& itemPrice) {
        if (const auto field = fields.value(id)) {
            if (const auto typed = platform::number::parsePriceText(field->text()))
                return *typed;
        }
        return itemPrice.value_or(0.0);
    };

    for (const auto& service : selection.selectedServices) {
        if (service.isAmcService.value_or(QString()) == QStringLiteral("1"))
            continue;
        const qint64 id = service.id.value_or(0);
        const double amount = unitPrice(selection.priceControllers, id, service.price) *
                              JobsheetBillCalculator::serviceQuantity(service.quantity);
        QString rate;
        if (selection.serviceGstTaxs.contains(id)) {
            rate = selection.serviceGstTaxs.value(id);
        } else {
            rate = selection.getServiceGstTaxController(id, QString())->text();
            if (rate.isEmpty())
                rate = service.gstTax.value_or(QStringLiteral("0"));
        }
        add(JobsheetBillCalculator::itemGst(rate, selection.getServiceIsGstOn(id),
                                            selection.getServiceIsInclusive(id), amount, withGst,
                                            igst));
    }
    for (const auto& part : selection.selectedVehicleProducts) {
        const qint64 id = part.id.value_or(0);
        const auto quantity = selection.vehicleProductQuantityControllers.value(id);
        const double amount = unitPrice(selection.vehicleProductPriceControllers, id, part.price) *
                              (quantity ? quantity->get() : 1.0);
        QString rate;
        if (selection.productGstTaxs.contains(id)) {
            rate = selection.productGstTaxs.value(id);
        } else {
            rate = selection.getProductGstTaxController(id, QString())->text();
            if (rate.isEmpty())
                rate = part.gstTax.value_or(QStringLiteral("0"));
        }
        add(JobsheetBillCalculator::itemGst(rate, selection.getProductIsGstOn(id),
                                            selection.getProductIsInclusive(id), amount, withGst,
                                            igst));
    }
}

void GenericJobsheetController::_recalculateTotals() {
    (void)serviceSelectionController->refreshUI.get();
    BillSums sums;
    forEachBillItem([&sums](const ItemGstBreakdown& item) { sums.add(item); });
    const double garments = garmentItemsTotalSum();
    if (garments > 0.0)
        sums.add(_calculateItemGst(QStringLiteral("18"), true, false, garments));

    // Published on the next turn: readers in this synchronous stretch still see the previous
    // totals, and the final total always follows the published sums.
    startDetached(
        [](QPointer<GenericJobsheetController> self, BillSums published) -> QCoro::Task<> {
            co_await platform::async::nextTurn();
            if (!self || self->_isDisposed)
                co_return;
            self->totalTaxableAmount.set(published.taxable);
            self->totalSgstAmount.set(published.sgst);
            self->totalCgstAmount.set(published.cgst);
            self->totalIgstAmount.set(published.igst);
            self->totalAmountWithTax.set(published.total);
            self->applyFinalTotal();
        }(QPointer<GenericJobsheetController>(this), sums.rounded()));
}

double GenericJobsheetController::billTransportation() const {
    return _parseAmount(transportationAmountController.text());
}

double GenericJobsheetController::billDiscount() const {
    double discount = _parseAmount(receivedDiscountController.text());
    for (const auto& record : discountPayments)
        discount += record.paymentAmount.value_or(0.0);
    return discount;
}

void GenericJobsheetController::applyFinalTotal() {
    const BillFinal result = JobsheetBillCalculator::finalTotal(
        totalAmountWithTax.get(), billTransportation(), billDiscount(),
        isRoundOffEnabled.get() && isReadyStatus());
    roundOffAmount.set(result.roundOff);
    finalTotalAmount.set(result.finalTotal);
}

void GenericJobsheetController::recalculateRoundOff() {
    applyFinalTotal();
    paymentAmountTrigger.set(platform::async::Clock::instance().now().toMSecsSinceEpoch());
}

void GenericJobsheetController::_updateCalculatedInvoiceType() {
    calculatedInvoiceType.set(billGstType());
    _recalculateTotals();
}

QString GenericJobsheetController::resolvedGstOption() const {
    const auto settings = accountSettingCtrl();
    const QString base = settings->isGstEnabled() && settings->isSubGstEnabled()
                             ? QStringLiteral("With GST")
                             : QStringLiteral("Without GST");
    if (!isEditMode.get() || jobListDetail.isEmpty())
        return base;
    const JobCard& record = jobListDetail.get().first();
    const QString created = record.createdAt.value_or(QString()).trimmed();
    if (created.isEmpty())
        return base;
    QDate createdOn;
    const QDateTime stamp = QDateTime::fromString(created, Qt::ISODateWithMs);
    if (stamp.isValid())
        createdOn = stamp.toLocalTime().date();
    else
        createdOn = QDate::fromString(created, QStringLiteral("dd-MM-yyyy"));
    if (!createdOn.isValid())
        return base;
    if (createdOn == platform::async::Clock::instance().now().toLocalTime().date())
        return base;

    const auto taxed = [](const std::optional<double>& sgst, const std::optional<double>& cgst,
                          const std::optional<double>& igst) {
        return sgst.value_or(0.0) + cgst.value_or(0.0) + igst.value_or(0.0) > 0.0;
    };
    bool withGst = taxed(record.totalSgstAmount, record.totalCgstAmount, record.totalIgstAmount);
    if (!withGst && record.jobsheetService) {
        for (const auto& service : *record.jobsheetService)
            withGst = withGst || taxed(service.sgstAmount, service.cgstAmount, service.igstAmount);
    }
    if (!withGst && record.jobsheetProduct) {
        for (const auto& part : *record.jobsheetProduct)
            withGst = withGst || taxed(part.sgstAmount, part.cgstAmount, part.igstAmount);
    }
    return withGst ? QStringLiteral("With GST") : QStringLiteral("Without GST");
}

double GenericJobsheetController::computedTotal() {
    double total = 0.0;
    if ((countsGarmentsForAnyLogin() || isShopUserSync()) &&
        CoreBusinessFlowHelper::isLaundryFlow(coreBusiness.get())) {
        total = _calculateItemGst(QStringLiteral("18"), true, false, garmentItemsTotalSum())
                    .totalAmount;
    }
    forEachBillItem([&total](const ItemGstBreakdown& item) { total += item.totalAmount; });
    return platform::number::roundTo2(total + billTransportation());
}

double GenericJobsheetController::garmentItemsTotalSum() const {
    double sum = 0.0;
    for (const GarmentLine& line : garmentItems) {
        if (!line || !line->isSelected.get() ||
            line->garmentNameController.get().trimmed().isEmpty())
            continue;
        if (!(platform::number::parsePriceText(line->priceController.get()).value_or(0.0) > 0.0))
            continue;
        sum += line->total();
    }
    return platform::number::roundTo2(sum);
}

double GenericJobsheetController::computedExistingPaidFromDetails() const {
    double paid = 0.0;
    for (const auto& record : advancePayments)
        paid += record.paymentAmount.value_or(0.0);
    for (const auto& record : receivedPayments)
        paid += record.paymentAmount.value_or(0.0);
    return platform::number::roundTo2(paid);
}

double GenericJobsheetController::computedDynamicDueFromDetails() const {
    (void)paymentAmountTrigger.get();
    const double entered = _parseAmount(advancePaymentController.text()) +
                           _parseAmount(receivedPaymentController.text());
    return JobsheetBillCalculator::due(finalTotalAmount.get(), computedExistingPaidFromDetails(),
                                       entered, isEditMode.get() && !jobListDetail.isEmpty());
}

double GenericJobsheetController::computedDynamicDueBeforeCurrentPayment() const {
    (void)paymentAmountTrigger.get();
    return JobsheetBillCalculator::dueBeforeCurrentPayment(
        finalTotalAmount.get(), computedExistingPaidFromDetails(),
        isEditMode.get() && !jobListDetail.isEmpty());
}

double GenericJobsheetController::_parseAmount(const QString& text) {
    return platform::number::parsePriceText(text.trimmed()).value_or(0.0);
}

QString GenericJobsheetController::_formatNumberWithoutTrailingZero(double value) {
    return platform::number::textWithoutPointZero(value);
}

QString GenericJobsheetController::_discountOrZero(const TextEditingController& field) {
    return field.text().trimmed();
}

} // namespace corvane

// ---- Form validation ----

namespace corvane {

namespace {

// Every check's toast: the form-validation runner may hold it back.
bool failWith(const QString& message) {
    ModernToast::showError(message);
    return false;
}

void releaseFocus() {
    KeyboardDismissHelper::dismiss(QApplication::focusWidget());
}

std::optional<double> plainNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isValidOwnerName(const QString& name) {
    return name.trimmed().size() >= 3;
}

QString digitsOnly(const QString& text) {
    QString out;
    for (const QChar ch : text) {
        if (ch.isDigit())
            out.append(ch);
    }
    return out;
}

} // namespace

bool isSettlementStatus(const QString& status) {
    const QString word = status.trimmed().toLower();
    return word == QStringLiteral("ready") || word == QStringLiteral("job done") ||
           word == QStringLiteral("awaiting customer pickup") ||
           word == QStringLiteral("delivered") || word == QStringLiteral("closed job");
}

bool GenericJobsheetController::hasServiceOrPart() const {
    return !serviceSelectionController->selectedServices.isEmpty() ||
           !serviceSelectionController->selectedVehicleProducts.isEmpty();
}

bool GenericJobsheetController::hasAnyPickedItem() const {
    return hasServiceOrPart() || !serviceSelectionController->selectedComplaints.isEmpty();
}

void GenericJobsheetController::setReminderFlags() {
    customListController->reminderMonthError.set(false);
    customListController->reminderMonthValid.set(
        customListController->selectedReminderMonth.get().has_value());
    customListController->reminderKmError.set(false);
    customListController->reminderKmValid.set(
        customListController->selectedReminderKm.get().has_value());
}

bool GenericJobsheetController::validateBillRows() {
    followUpError.set(false);
    followUpSuccess.set(followUpDateTime.get().has_value());
    transportationErrorText.set(QString());
    discountErrorText.set(QString());
    roundOffErrorText.set(QString());

    const double transportation = billTransportation();
    if (transportation < 0.0) {
        transportationErrorText.set(QStringLiteral("Invalid amount"));
        return false;
    }
    // Compared at the paisa: many additions of decimals never decide the limit.
    const double discount = platform::number::roundTo2(billDiscount());
    const double total = platform::number::roundTo2(totalAmountWithTax.get());
    if (discount > total) {
        const QString text = QStringLiteral("Max discount: ₹") + platform::number::fixed2(total);
        discountErrorText.set(text);
        return failWith(text);
    }
    const RoundOffCheck roundOff = JobsheetBillCalculator::checkRoundOff(
        JobsheetBillCalculator::bill(total, transportation, discount), roundOffAmount.get());
    if (!roundOff.ok) {
        roundOffErrorText.set(roundOff.errorText);
        return failWith(roundOff.toast);
    }
    return true;
}

bool GenericJobsheetController::finalPaymentDue() const {
    const bool hasRows = hasServiceOrPart() || !garmentItems.isEmpty();
    return isSettlementStatus(jobStatus.get()) && hasRows &&
           computedDynamicDueBeforeCurrentPayment() > 0.0;
}

double GenericJobsheetController::dueAfterDiscounts() const {
    return platform::number::roundTo2(totalAmountWithTax.get() + billTransportation() -
                                      billDiscount() + roundOffAmount.get() -
                                      computedExistingPaidFromDetails());
}

bool GenericJobsheetController::validateFields() {
    releaseFocus();
    isValidationTriggered.set(true);

    const bool hasVehicle = selectedVehicle().get().has_value();
    vehicleError.set(!hasVehicle);
    vehicleSuccess.set(hasVehicle);
    if (!hasVehicle)
        return failWith(QStringLiteral("Please search and select a vehicle first."));

    const bool hasMeter = !meterReadingController.text().trimmed().isEmpty();
    meterReadingError.set(!hasMeter);
    meterReadingSuccess.set(hasMeter);
    if (!hasMeter)
        return failWith(QStringLiteral("Please enter a meter reading value"));

    if (!hasAnyPickedItem()) {
        servicesError.set(true);
        return failWith(
            QStringLiteral("Please select at least one complaint, service or spare part."));
    }
    servicesError.set(false);

    if (isReadyStatus()) {
        if (!hasServiceOrPart()) {
            servicesError.set(true);
            return failWith(QStringLiteral(
                "Please select at least one service or spare part when status is Ready."));
        }
        if (!serviceSelectionController->selectedVehicleProducts.isEmpty() &&
            !serviceSelectionController->getVehicleProductsWithoutQuantity().isEmpty())
            return failWith(
                QStringLiteral("Please set valid quantities for all selected vehicle parts."));
        setReminderFlags();
    }

    const QString fuelKm = fuelKmController.text().trimmed();
    if (!isFuelKmLocked.get() && !fuelKm.isEmpty()) {
        const auto value = plainNumber(fuelKm);
        const bool valid = value && *value >= 0.0;
        fuelKmError.set(!valid);
        fuelKmSuccess.set(valid);
        if (!valid)
            return failWith(QStringLiteral("Please enter a valid fuel km value"));
    } else {
        fuelKmError.set(false);
        fuelKmSuccess.set(false);
    }

    const int level = fuelLevel.get();
    if (!isFuelLevelLocked.get() && level != 0 && (level < 0 || level > 100))
        return failWith(QStringLiteral("Fuel level must be between 0 and 100"));

    if (!validateBillRows())
        return false;

    if (!finalPaymentDue()) {
        paymentStatusError.set(false);
        return true;
    }
    const QString payment = paymentReceiveOrPending.get();
    if (payment.isEmpty()) {
        paymentStatusError.set(true);
        return false;
    }
    paymentStatusError.set(false);
    if (payment != QStringLiteral("received"))
        return true;

    // A discount settles the due only when it covers it.
    if (!(dueAfterDiscounts() > 0.0)) {
        receivedPaymentAccountError.set(false);
        receivedPaymentAmountError.set(false);
        return true;
    }
    const bool accountMissing =
        !receivedPaymentAccountId.get().has_value() &&
        receivedPaymentAccountName.get().value_or(QString()).trimmed().isEmpty();
    const QString amountText = receivedPaymentController.text().trimmed();
    const bool amountMissing = amountText.isEmpty() || !(_parseAmount(amountText) > 0.0);
    receivedPaymentAccountError.set(accountMissing);
    receivedPaymentAmountError.set(amountMissing);
    return !accountMissing && !amountMissing;
}

void GenericJobsheetController::autoPickCustomer() {
    if (customerList.size() != 1 || selectedCustomer.get().has_value())
        return;
    const CustomerListData& candidate = customerList.get().first();
    const QString typed = mobile().text().trimmed();
    const QString phone = candidate.phoneno.value_or(QString()).trimmed();
    const bool matches =
        (!typed.isEmpty() && phone.endsWith(typed)) ||
        (!digitsOnly(phone).isEmpty() && digitsOnly(typed).endsWith(digitsOnly(phone)));
    if (!matches)
        return;
    const CustomerListData picked = candidate;
    selectedCustomer.set(picked);
    customerSelectionController->selectedCustomer.set(picked);
    if (ownerName().text().trimmed().isEmpty() && picked.username)
        ownerName().setText(*picked.username);
    if (email().text().trimmed().isEmpty() && picked.email)
        email().setText(*picked.email);
}

bool GenericJobsheetController::validateFieldsShop(bool requireCustomer) {
    if (!isShopUserSync())
        return false;
    releaseFocus();
    isValidationTriggered.set(true);

    if (isCoreBusinessGarageFlow()) {
        const bool hasVehicle = selectedVehicle().get().has_value();
        vehicleError.set(!hasVehicle);
        vehicleSuccess.set(hasVehicle);
        if (!hasVehicle)
            return failWith(QStringLiteral("Please search and select a vehicle first."));
        const bool picked = hasAnyPickedItem();
        servicesError.set(!picked);
        servicesSuccess.set(picked);
        if (!picked)
            return failWith(
                QStringLiteral("Please select at least one complaint, service or spare part."));
        const QString status = jobStatus.get().toLower();
        if ((status == QStringLiteral("ready") || status == QStringLiteral("job done") ||
             status == QStringLiteral("closed job")) &&
            !hasServiceOrPart())
            return failWith(QStringLiteral(
                "Please select at least one service or spare part when status is Ready."));
    } else {
        const bool entered = requireCustomer || !mobile().text().trimmed().isEmpty() ||
                             !ownerName().text().trimmed().isEmpty() ||
                             selectedCustomer.get().has_value();
        if (entered)
            autoPickCustomer();

        const ValidationResult phone =
            MobileValidator::validateMobile(mobile().text().trimmed(), mobileCountry.get());
        mobileError().set(!phone.isValid);
        mobileSuccess().set(phone.isValid);
        if (entered && !phone.isValid)
            return failWith(phone.errorMessage.value_or(
                QStringLiteral("Please enter a valid mobile number (at least 10 digits)")));
        const QString phone2 = mobilephone2().text().trimmed();
        if (!phone2.isEmpty()) {
            const ValidationResult second =
                MobileValidator::validateMobile(phone2, mobile2Country.get());
            if (!second.isValid)
                return failWith(
                    second.errorMessage.value_or(QStringLiteral("Please enter a valid Phone 2")));
        }
        const QString phone3 = mobilephone3().text().trimmed();
        if (!phone3.isEmpty()) {
            const ValidationResult third =
                MobileValidator::validateMobile(phone3, mobile3Country.get());
            if (!third.isValid)
                return failWith(
                    third.errorMessage.value_or(QStringLiteral("Please enter a valid Phone 3")));
        }
        const bool nameValid = isValidOwnerName(ownerName().text());
        ownerNameError().set(!nameValid);
        ownerNameSuccess().set(nameValid);
        if (entered && !nameValid)
            return failWith(QStringLiteral("Please enter customer name"));
        if (entered && requireCustomer && !customerList.isEmpty() &&
            !selectedCustomer.get().has_value())
            return failWith(QStringLiteral("Please select Customer Status"));

        if (isCoreBusinessProductFlow()) {
            const bool present = selectedProduct().get().has_value() ||
                                 !productNameController().text().trimmed().isEmpty();
            productNameError().set(!present);
            productNameSuccess().set(present);
            if (!present)
                return failWith(QStringLiteral("Please enter or select product name"));
        } else {
            productNameError().set(false);
            productNameSuccess().set(true);
        }

        const bool laundry = isCoreBusinessLaundryFlow();
        if (laundry) {
            bool anyLine = false;
            bool allComplete = true;
            for (const GarmentLine& line : garmentItems) {
                if (!line || !line->isSelected.get())
                    continue;
                bool whole = false;
                const qint64 quantity = line->quantityController.get().trimmed().toLongLong(&whole);
                if (!whole || quantity < 1)
                    continue;
                anyLine = true;
                allComplete = allComplete &&
                              !line->garmentNameController.get().trimmed().isEmpty() &&
                              !line->quantityController.get().trimmed().isEmpty() &&
                              !line->priceController.get().trimmed().isEmpty();
            }
            const bool valid = anyLine && allComplete;
            garmentsError.set(!valid);
            if (!valid)
                return failWith(QStringLiteral(
                    "Please add at least one garment with item, quantity, and price."));
        }
        if (!coreServiceList.isEmpty() && !laundry) {
            const bool chosen = selectedCoreService.get().has_value();
            servicesError.set(!chosen);
            servicesSuccess.set(chosen);
            if (!chosen)
                return failWith(QStringLiteral("Please select at least one service"));
        } else {
            servicesError.set(false);
            servicesSuccess.set(false);
        }
    }

    if (!validateBillRows())
        return false;
    setReminderFlags();
    if (finalPaymentDue()) {
        if (paymentReceiveOrPending.get().isEmpty()) {
            paymentStatusError.set(true);
            return false;
        }
        paymentStatusError.set(false);
    }
    return true;
}

bool GenericJobsheetController::validateField(const TextEditingController& field,
                                              platform::state::Rx<bool>& error) {
    const bool valid = !field.text().trimmed().isEmpty();
    error.set(!valid);
    return valid;
}

void GenericJobsheetController::triggerInitialValidation() {
    const bool populating = isPopulatingForm.get();
    if (!populating) {
        isValidationTriggered.set(true);
        const bool hasVehicle = selectedVehicle().get().has_value();
        vehicleError.set(!hasVehicle);
        vehicleSuccess.set(hasVehicle);
    }
    // The meter reading error is written even while a stored job sheet is being loaded.
    const bool hasMeter = validateField(meterReadingController, meterReadingError);
    if (populating)
        return;
    meterReadingSuccess.set(hasMeter);
    const QString fuelKm = fuelKmController.text().trimmed();
    if (!isFuelKmLocked.get() && !fuelKm.isEmpty()) {
        const auto value = plainNumber(fuelKm);
        const bool valid = value && *value >= 0.0;
        fuelKmError.set(!valid);
        fuelKmSuccess.set(valid);
    } else {
        fuelKmError.set(false);
        fuelKmSuccess.set(false);
    }
    followUpError.set(false);
    followUpSuccess.set(followUpDateTime.get().has_value());
    setReminderFlags();
    const bool picked = hasAnyPickedItem();
    servicesError.set(!picked);
    servicesSuccess.set(picked);
}

void GenericJobsheetController::triggerInitialValidationShop() {
    if (!isShopUserSync() || isPopulatingForm.get())
        return;
    isValidationTriggered.set(true);
    const ValidationResult phone =
        MobileValidator::validateMobile(mobile().text().trimmed(), mobileCountry.get());
    mobileError().set(!phone.isValid);
    mobileSuccess().set(phone.isValid);
    const bool nameValid = isValidOwnerName(ownerName().text());
    ownerNameError().set(!nameValid);
    ownerNameSuccess().set(nameValid);
    const QString mail = email().text().trimmed();
    if (!mail.isEmpty()) {
        static const QRegularExpression pattern(
            QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
        const bool valid = pattern.match(mail).hasMatch();
        emailError().set(!valid);
        emailSuccess().set(valid);
    } else {
        emailError().set(false);
        emailSuccess().set(false);
    }
    if (isCoreBusinessGarageFlow()) {
        const bool hasVehicle = selectedVehicle().get().has_value();
        vehicleError.set(!hasVehicle);
        vehicleSuccess.set(hasVehicle);
        const bool picked = hasAnyPickedItem();
        servicesError.set(!picked);
        servicesSuccess.set(picked);
    } else {
        productNameError().set(false);
        productNameSuccess().set(selectedProduct().get().has_value() ||
                                 !productNameController().text().trimmed().isEmpty());
        if (!coreServiceList.isEmpty()) {
            const bool chosen = selectedCoreService.get().has_value();
            servicesError.set(!chosen);
            servicesSuccess.set(chosen);
        } else {
            servicesError.set(false);
            servicesSuccess.set(false);
        }
    }
    followUpError.set(false);
    followUpSuccess.set(followUpDateTime.get().has_value());
}

} // namespace corvane
