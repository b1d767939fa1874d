#include "corvane/screens/user/user_home/jobsheet/controller/user_job_sheet_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/core_business_flow_helper.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <array>

namespace corvane {

namespace {

// No account's booking (chosen business, drafts, typed fields) survives a sign-out.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<UserJobSheetController>(
        QStringLiteral("UserJobSheetController"));
});

bool failWith(const QString& message) {
    ModernToast::showError(message);
    return false;
}

QString upperTrimmed(const QString& text) {
    return text.trimmed().toUpper();
}

bool containsAny(const QString& text, std::initializer_list<const char*> parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [&text](const char* part) { return text.contains(QLatin1String(part)); });
}

} // namespace

UserJobSheetController::UserJobSheetController()
    : userHomeController(platform::state::Registry::instance().put<GenericUserHomeController>(
          [] { return std::make_shared<GenericUserHomeController>(); })) {}

UserJobSheetController::~UserJobSheetController() = default;

platform::state::Rx<qint64>& UserJobSheetController::vehicleSearchStatus() {
    if (!searchStatus_)
        searchStatus_ = std::make_unique<platform::state::Rx<qint64>>(0);
    return *searchStatus_;
}

// ---- Lifecycle ----

void UserJobSheetController::onInit() {
    GenericJobsheetController::onInit();
    // The customer never changes the fuel level or range of a booking.
    isFuelLevelLocked.set(true);
    isFuelKmLocked.set(true);
    // The home's own start-up load fills the businesses; only a home that has finished it
    // without any is asked here.
    GenericUserHomeController& home = *userHomeController;
    if (home.userGarageList.isEmpty() && !home.isGarageLoading.get() &&
        !home.isInitialLoading.get())
        platform::async::fireAndForget(fetchGarages(), this);
}

void UserJobSheetController::onClose() {
    garageSearchDebounce.cancel();
    if (productBrandDebounceTimer) {
        productBrandDebounceTimer->cancel();
        productBrandDebounceTimer.reset();
    }
    GenericJobsheetController::onClose();
}

// ---- Business search and choice ----

QCoro::Task<> UserJobSheetController::fetchGarages(std::optional<QString> query) {
    if (query && !query->isEmpty()) {
        const QString text = *query;
        garageSearchDebounce.run(
            [this, text] { platform::async::fireAndForget(_performFetchGarages(text), this); });
        co_return;
    }
    // A cleared search must not be overtaken by the text typed before it.
    garageSearchDebounce.cancel();
    auto searching = _performFetchGarages(QString());
    co_await std::move(searching);
}

QCoro::Task<> UserJobSheetController::_performFetchGarages(QString query) {
    QPointer<UserJobSheetController> self(this);
    const std::shared_ptr<GenericUserHomeController> home = userHomeController;
    isLoadingGarages.set(true);
    garagePage.set(0);
    try {
        std::optional<QString> search;
        if (!query.isEmpty())
            search = query;
        auto fetching = home->fetchUserGarageList(
            UserGarageListRequest{.query = search, .reset = true, .silent = true});
        co_await std::move(fetching);
    } catch (...) {
        if (self)
            AppLogger::e(QStringLiteral("Error fetching garages: ") +
                         ControllerRequest::errorText(std::current_exception()));
    }
    if (self)
        isLoadingGarages.set(false);
}

void UserJobSheetController::selectGarage(const SalesGarageAddListGarage& garage) {
    selectedGarage.set(garage);
    garageNameController.setText(garage.businessName.value_or(QString()));
    garageError.set(false);
    garageSuccess.set(true);
    if (isAppointmentMode.get())
        return;
    // A draft is written for this business: its category and sub-category are the draft's, and
    // the sub-category's name decides the form's flow (vehicle, product or service).
    if (garage.categoryId && *garage.categoryId >= 1)
        selectedCategoryId = garage.categoryId;
    if (garage.subCategoryId && *garage.subCategoryId >= 1)
        selectedSubCategoryId = garage.subCategoryId;
    const QString core = garage.subCategoryName.value_or(QString()).trimmed();
    if (!core.isEmpty())
        coreBusiness.set(core);
}

// ---- Flows ----

bool UserJobSheetController::isCoreBusinessGarageFlow() const {
    const QString& core = coreBusiness.get();
    if (core.isEmpty() && !selectedCategoryId)
        return true;
    bool garage = CoreBusinessFlowHelper::isGarageFlow(core);
    if (!garage && selectedCategoryId) {
        for (const CategoryData& category : customListController->businessCategoryList.get()) {
            if (category.id == selectedCategoryId) {
                if (upperTrimmed(category.name.value_or(QString()))
                        .contains(QLatin1String("GARAGE")))
                    garage = true;
                break;
            }
        }
    }
    if (!garage && !core.isEmpty())
        garage = upperTrimmed(core).contains(QLatin1String("GARAGE"));
    return garage;
}

bool UserJobSheetController::isCoreBusinessProductFlow() const {
    const QString& core = coreBusiness.get();
    const bool inSet = CoreBusinessFlowHelper::isProductFlow(core);
    if (inSet || core.isEmpty())
        return inSet;
    const QString key = upperTrimmed(core);
    if (key.contains(QLatin1String("SHOP & SERVICE")) && !key.contains(QLatin1String("ELECTRIC")))
        return containsAny(key, {"COMPUTER", "CCTV", "HOME APPLIANCES", "SOLAR", "MOBILE REPAIR"});
    return containsAny(key, {"HOME APPLIANCES", "SOLAR SERVICE", "MOBILE REPAIR SHOP"});
}

bool UserJobSheetController::isCoreBusinessServiceOnlyFlow() const {
    return CoreBusinessFlowHelper::isServiceOnlyFlow(coreBusiness.get());
}

// ---- Validation ----

bool UserJobSheetController::validateFields() {
    KeyboardDismissHelper::dismiss(QApplication::focusWidget());
    isValidationTriggered.set(true);

    if (isAppointmentMode.get()) {
        const bool hasGarage = selectedGarage.get().has_value();
        garageError.set(!hasGarage);
        garageSuccess.set(hasGarage);
        if (!hasGarage)
            return failWith(QStringLiteral("Please select a Garage/Shop"));
        const std::optional<QString>& draft = selectedDraftJobId.get();
        if (!draft || draft->isEmpty())
            return failWith(QStringLiteral("Please select a Draft Job Card"));
        return true;
    }

    if (isCoreBusinessGarageFlow()) {
        const bool hasVehicle = selectedVehicle().get().has_value();
        vehicleError.set(!hasVehicle);
        vehicleSuccess.set(hasVehicle);
        if (!hasVehicle)
            return failWith(QStringLiteral("Please search and select a vehicle first."));
        if (!validateField(meterReadingController, meterReadingError))
            return failWith(QStringLiteral("Please enter meter reading"));
    } else {
        const bool productFlow = isCoreBusinessProductFlow();
        if (productFlow && !validateProductFields())
            return failWith(QStringLiteral("Please enter or select product name"));
        if (!productFlow && !isCoreBusinessServiceOnlyFlow())
            return true;
    }

    if (!validateServiceField())
        return failWith(QStringLiteral("Please select at least one service"));
    return true;
}

bool UserJobSheetController::validateProductFields() {
    const bool productFlow = isCoreBusinessProductFlow();
    const bool picked = selectedProduct().get().has_value();
    const bool typed = !productNameController().text().trimmed().isEmpty();
    const bool valid = !productFlow || picked || typed;
    productNameError().set(productFlow && !picked && !typed);
    productNameSuccess().set(valid);
    return valid;
}

bool UserJobSheetController::validateServiceField() {
    const bool servicesExist = !customListController->businessServiceList.isEmpty();
    if (!servicesExist || !(isCoreBusinessProductFlow() || isCoreBusinessServiceOnlyFlow()))
        return true;
    const bool chosen = draftServiceId && *draftServiceId >= 1;
    serviceNameError.set(!chosen);
    serviceNameSuccess.set(chosen);
    return chosen;
}

void UserJobSheetController::triggerInitialValidation() {
    isValidationTriggered.set(true);
    const bool hasVehicle = selectedVehicle().get().has_value();
    vehicleError.set(!hasVehicle);
    vehicleSuccess.set(hasVehicle);
    if (isCoreBusinessGarageFlow()) {
        const bool hasMeter = !meterReadingController.text().trimmed().isEmpty();
        meterReadingError.set(!hasMeter);
        meterReadingSuccess.set(hasMeter);
    }
    const bool hasComplaints = !serviceSelectionController->selectedComplaints.isEmpty();
    complaintError.set(!hasComplaints);
    complaintSuccess.set(hasComplaints);
}

// ---- Resets ----

void UserJobSheetController::_clearAllFields() {
    vehicleNumberController.clear();
    meterReadingController.clear();
    serviceNameController.clear();
    fuelKmController.clear();
    fuelLevel.set(0);
    isFuelLevelLocked.set(true);
    isFuelKmLocked.set(true);
    selectedGarage.set(std::nullopt);
    garageNameController.clear();
    garageSearchController.clear();
    garagePage.set(0);
}

void UserJobSheetController::resetProductFields() {
    productNameController().clear();
    productBrandController().clear();
    selectedProduct().set(std::nullopt);
    productSuggestions().clear();
    brandSuggestions.clear();
    productNameError().set(false);
    productNameSuccess().set(false);
    productBrandError().set(false);
    productBrandSuccess().set(false);
    // An answer still on its way belongs to the fields just cleared.
    nameSuggestionRequests_.invalidate();
    brandSuggestionRequests_.invalidate();
}

void UserJobSheetController::resetErrorStates() {
    vehicleError.set(false);
    meterReadingError.set(false);
    complaintError.set(false);
    garageError.set(false);
}

void UserJobSheetController::resetSuccsesStates() {
    vehicleSuccess.set(false);
    meterReadingSuccess.set(false);
    complaintSuccess.set(false);
    natureOfBusinessSuccess.set(false);
    coreBusinessSuccess.set(false);
    serviceNameSuccess.set(false);
}

void UserJobSheetController::resetBusinessChoice() {
    // The ids, texts and core business of the draft's business.
    isEditMode.set(false);
    insurance.set(QString());
    selectedCategoryId.reset();
    selectedSubCategoryId.reset();
    draftServiceId.reset();
    selectedServiceIds.clear();
    natureOfBusinessController.clear();
    coreBusinessController.clear();
    serviceNameController.clear();
    coreBusiness.set(QString());
    // The shared lists chosen through it.
    customListController->businessSubCategoryList.clear();
    customListController->businessServiceList.clear();
    // The ticks start over.
    categorySelectionList.assignAll(
        QList<bool>(customListController->businessCategoryList.size(), false));
    subCategorySelectionList.clear();
    serviceSelectionList.clear();
    // Their marks.
    natureOfBusinessError.set(false);
    coreBusinessError.set(false);
    serviceNameError.set(false);
    natureOfBusinessSuccess.set(false);
    coreBusinessSuccess.set(false);
    serviceNameSuccess.set(false);
}

void UserJobSheetController::resetForm() {
    selectedVehicle().set(std::nullopt);
    vehicleList.clear();
    loadedDraftJobs.clear();
    serviceSelectionController->selectedComplaints.clear();
    _clearAllFields();
    resetProductFields();
    resetTypingStates();
    resetErrorStates();
    resetSuccsesStates();
    resetBusinessChoice();
}

void UserJobSheetController::resetAllFormFields() {
    vehicleNumberController.clear();
    meterReadingController.clear();
    fuelKmController.clear();
    resetTypingStates();

    vehicleError.set(false);
    meterReadingError.set(false);
    complaintError.set(false);
    fuelKmError.set(false);
    vehicleSuccess.set(false);
    meterReadingSuccess.set(false);
    complaintSuccess.set(false);
    fuelKmSuccess.set(false);
    natureOfBusinessSuccess.set(false);
    coreBusinessSuccess.set(false);
    serviceNameSuccess.set(false);

    selectedVehicle().set(std::nullopt);
    vehicleList.clear();
    loadedDraftJobs.clear();
    serviceSelectionController->selectedComplaints.clear();
    resetProductFields();

    insurance.set(QString());
    selectedGarage.set(std::nullopt);
    garageNameController.clear();
    garageSearchController.clear();
    garagePage.set(0);
    garageError.set(false);
    garageSuccess.set(false);

    fuelLevel.set(0);
    isFuelLevelLocked.set(true);
    isFuelKmLocked.set(true);

    CustomListController& lists = *customListController;
    if (lists.selectedReminderMonth.get())
        lists.selectedReminderMonth.set(std::nullopt);
    if (lists.selectedReminderKm.get())
        lists.selectedReminderKm.set(std::nullopt);
    lists.reminderMonthError.set(false);
    lists.reminderMonthValid.set(false);
    lists.reminderKmError.set(false);
    lists.reminderKmValid.set(false);

    isEditMode.set(false);
    isLoading.set(false);
    resetBusinessChoice();
    // Refused while a failed submit is being shown.
    isValidationTriggered.set(false);
}

} // namespace corvane
