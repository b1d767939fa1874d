/*
 * Runs the job sheet form: it holds the state of the fields, loads a stored job card into them,
 * checks them, builds the request and stores it as a normal save or a draft. Listeners set up in
 * onInit keep vehicle, customer, employees and GST settings in step with the shared service
 * selection and the bill, and isPopulatingForm mutes several of them during a load. Coroutines
 * that touch the form after an await first check that the controller still lives, and a detail
 * load also compares its serial number. A normal save waits for a running draft, and a draft asked
 * for meanwhile is held back.
 */
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/core/session.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/job_card_create_check.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/jobsheet_bill.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/jobsheet_draft_snapshot.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/jobsheet_payments.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/jobsheet_save.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/models/entity/add_job_sheet_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/utils/gst_validator.h"
#include "corvane/utils/helper/core_business_flow_helper.h"
#include "corvane/utils/helper/country_code_helper.h"
#include "corvane/utils/helper/employee_helper.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/helper/navigation_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/helper/core_business_refresh_helper.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/amc/controllers/amc_revenue_report_controller.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/settings/invoice_setting/controller/invoice_setting_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/number/amount.h"
#include "platform/services/preferences.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <cmath>

namespace corvane {

namespace {

// A new job card is dated now (its advance goes with this date); a stored one's load sets its
// own.
void startAtNow(GenericJobsheetController& form) {
    // Goes through setFollowUpDateTime, so the shown text and the field's marks change together
    // with the date. The text is formatted from this value, hence local time.
    form.setFollowUpDateTime(platform::async::Clock::instance().now().toLocalTime());
}

// Logout removes the job sheet controller (its close hook runs); the shared selection stays.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    // The bool above exists for its initialiser alone: it adds this step while the program's
    // static objects are set up, and nothing reads the value afterwards.
    LogoutCleanup::bindStep<GenericJobsheetController>(LogoutCleanup::Step::GenericJobsheet);
});

using platform::json::Json;
using platform::state::Registry;

// Counted in characters of the trimmed text, not in digits. With 9 characters onMobileTextChanged
// drops the picked customer and vehicle, with 10 it leaves them.
constexpr int kMobileSearchLength = 10;

// Each new job card of any form is a form of its own for its drafts.
quint64 nextDraftForm() {
    // One counter for all controllers in the process. The first form gets 1, so 0 does not stand
    // for a form.
    static quint64 last = 0;
    return ++last;
}

QString errorText() {
    // Works inside a catch block only: elsewhere std::current_exception() holds nothing to
    // describe.
    return ControllerRequest::errorText(std::current_exception());
}

bool isShopType(const QString& type) {
    // Compares exactly, case included. The callers put the observed login type in lower case
    // first, while the cached one is compared as it was read.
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
    // The formats are tried in this order and the first that reads wins. "05-03-2024" is no ISO
    // date, so the last pattern takes it, as 5 March 2024. Text that no pattern reads gives
    // nullopt instead of an invalid QDate, so callers can use has_value() as the field's success
    // mark.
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
    // Two missing customers count as the same, one missing as different.
    if (!a || !b)
        return !a && !b;
    // Compares the whole record rather than the id, so a customer read again with a changed
    // address counts as another value and is passed on.
    return a->toJson() == b->toJson();
}

CustomerListData customerOfVehicle(const GarageVehicleListData& vehicle) {
    // The vehicle's userId becomes the customer's id. Fields the vehicle does not supply here,
    // such as location and birthday, stay empty, and onCustomerChanged leaves the matching form
    // fields alone for empty values.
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
    // Gives a plain lambda a finished task to return. Such a lambda is no coroutine itself, so its
    // captures are not needed after it has returned.
    co_return;
}

boost::json::value jsonText(const QString& value) {
    // Ids, amounts and ticks mostly go out as JSON strings through this. The places that send a
    // real number or boolean write the value directly.
    return platform::json::toJsonString(value);
}

} // namespace

GenericJobsheetController::GenericJobsheetController(Callbacks callbacks)
    : onStatusUpdate(std::move(callbacks.onStatusUpdate))
    , onSuccessMessage(std::move(callbacks.onSuccessMessage))
    , onErrorMessage(std::move(callbacks.onErrorMessage))
    , getEmployeeList(std::move(callbacks.getEmployeeList))
    , bill_(std::make_unique<JobsheetBill>(*this))
    , payments_(std::make_unique<JobsheetPayments>(*this))
    , save_(std::make_unique<JobsheetSave>(*this)) {
    // The number goes into the key of a draft create (see draftCreateKey), which keeps this form's
    // drafts apart from those of other forms. The three helpers above were given a reference
    // before this body ran, so their constructors cannot yet use the controllers assigned below.
    _draftForm = nextDraftForm();
    Registry& registry = Registry::instance();
    customListController = registry.put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); }, {}, true);
    genericCustomerController = registry.put<GenericCustomerController>(
        [] { return std::make_shared<GenericCustomerController>(); }, {}, true);
    // Made new for this form and not taken from the registry like the controllers around it, so
    // the typed customer belongs to this form.
    customerSelectionController = std::make_unique<CustomerSelectionController>();
    _initializeServiceController();
    // Only now: the selection made just above must not see this controller yet.
    GenericServiceSelectionController::setJobsheetLookup({
        .owner = this,
        .isEditMode = &isEditMode,
        .calculatedInvoiceType = &calculatedInvoiceType,
        .selectedJobsheetId = &selectedJobsheetId,
        .jobListDetail = &jobListDetail,
        .resolvedGstOption = [this] { return resolvedGstOption(); },
        .hasVehicle = [this] { return selectedVehicle().get().has_value(); },
    });
}

GenericJobsheetController::~GenericJobsheetController() {
    // onClose does the same. Repeating it here covers a controller that is destroyed without
    // having been closed.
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
    // The flag makes detailLoadStopped true and blocks new loads. onClose sets it, and a
    // controller started again must clear it or no job card could be loaded.
    _isDisposed = false;

    // Items, prices and quantities picked in the service selection reach the bill through this one
    // signal. A change made there without touching refreshUI does not recompute the totals from
    // here.
    ever(serviceSelectionController->refreshUI, [this] { _recalculateTotals(); });
    ever(selectedCustomer, [this] { _updateCalculatedInvoiceType(); });
    ever(customerSelectionController->selectedCustomer,
         [this](const std::optional<CustomerListData>& picked) {
             // Code in this class sets selectedCustomer first and the selection's customer right
             // after with the same record. The second set finds both equal here and stops, so
             // onCustomerChanged does not run twice for one choice.
             if (!sameCustomer(picked, selectedCustomer.get()))
                 selectedCustomer.set(picked);
         });
    ever(paymentReceiveOrPending, [this](const QString& value) {
        // Each value but "received" empties the received amount, discount and account, the empty
        // text of a reset included. A loader must therefore set this choice first and write the
        // stored payment values after it, as runDetailLoad does.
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
    // The pointer is passed as a parameter and not captured: parameters are copied into the
    // coroutine's frame, while the captures of a temporary lambda are gone once the first
    // suspension returns here.
    startDetached([](QPointer<GenericJobsheetController> self) -> QCoro::Task<> {
        auto reading = self->_getLoginType();
        const std::optional<QString> type = co_await std::move(reading);
        if (self && type)
            self->loginType.set(*type);
    }(QPointer<GenericJobsheetController>(this)));

    // Computed once by hand for the state the form starts with. The listeners below repeat it when
    // the status or one of the two rework flags changes.
    _updateShouldDisableFields();
    ever(jobStatus, [this] { _updateShouldDisableFields(); });
    ever(isReworkAfterDelivery, [this] { _updateShouldDisableFields(); });
    ever(isReworkAfterClose, [this] { _updateShouldDisableFields(); });

    // Held in a member, so the settings controller stays with the form for as long as its two GST
    // switches are listened to.
    accountSettings_ = accountSettingCtrl();
    const auto onGstSettingsChanged = [this] {
        _updateCalculatedInvoiceType();
        _recalculateTotals();
    };
    ever(accountSettings_->isGst, onGstSettingsChanged);
    ever(accountSettings_->isSubGst, onGstSettingsChanged);

    ever(selectedEmployees, [this](const QList<EmployeeListData>& employees) {
        // A load assigns the employees itself and hands their ids to the selection in
        // applyDetailEmployees. Refetching the lists at that moment would compete with the items
        // being restored.
        if (isPopulatingForm.get())
            return;
        QList<qint64> ids;
        for (const EmployeeListData& employee : employees) {
            // Entries without an id or with one below 1 are left out. When the last employee is
            // removed the call still goes out, with an empty id list.
            if (employee.id && *employee.id >= 1)
                ids.append(*employee.id);
        }
        startDetached(serviceSelectionController->refreshListsForEmployees(ids));
    });

    ever(selectedVehicle(), [this](const std::optional<GarageVehicleListData>& vehicle) {
        onVehicleChanged(vehicle);
    });
    // The service selection comes from the registry and may live longer than this form, hence the
    // QPointer. The lambda is not a coroutine, it just returns a task, so replacing the callback
    // during a purchase does not pull captures from under a suspended coroutine.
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
    // The customer's phone fields show the customer selection's countries; the checks and the
    // save read the job card's, so these follow what the fields show.
    const std::pair<CountryRx*, CountryRx*> countries[] = {
        {&customerSelectionController->mobileCountry, &mobileCountry},
        {&customerSelectionController->mobilephone2Country, &mobile2Country},
        {&customerSelectionController->mobilephone3Country, &mobile3Country}};
    for (const auto& [shown, used] : countries) {
        // Takes over a country already chosen before the listener exists. An empty one is skipped
        // here and in the listener, so it does not erase the country the checks use.
        if (shown->get().has_value())
            used->set(shown->get());
        ever(*shown, [used](const std::optional<CountryInfo>& country) {
            if (country.has_value())
                used->set(country);
        });
    }
}

void GenericJobsheetController::onClose() {
    AppLogger::d(
        QStringLiteral("GenericJobsheetController.onClose() called, setting _isDisposed to true"));
    // Set before the rest of the clean-up: a detail load still waiting for its answer sees it
    // through detailLoadStopped and writes nothing more.
    _isDisposed = true;
    GenericServiceSelectionController::clearJobsheetLookup(this);
    customerSelectionController->resetFormState();
    detachMobileListener();
    // The delayed searches capture this, so a pending one must not fire after closing. Only shop
    // logins start them, because the handlers return early for others.
    if (isShopUserSync()) {
        _productSearchDebounce.cancel();
        _brandSearchDebounce.cancel();
    }
    // The base class closes last, after the lookup, the mobile listener and the pending searches
    // have let go of this object.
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
    // When nothing could be read, loginType keeps its former value instead of being emptied.
    // Setting it runs the listeners, which attach the mobile listener for a shop login.
    if (_cachedLoginType)
        loginType.set(*_cachedLoginType);
    std::optional<QString> read = _cachedLoginType;
    co_return read;
}

QCoro::Task<> GenericJobsheetController::refreshLoginType() {
    QPointer<GenericJobsheetController> self(this);
    const QString before = loginType.get();
    // Dropped before the forced read, so no answer based on the old cache is given while the type
    // is being read again.
    _cachedLoginType.reset();
    auto reading = _getLoginType(true);
    const std::optional<QString> type = co_await std::move(reading);
    if (!self)
        co_return;
    if (type && *type != before)
        loginType.set(*type);
}

// Answers at once, without waiting for the login type to be read: the observed type decides when
// it is set, else the cached one. While neither is known, this and isGarageUserSync are both
// false, so code that needs a shop has to cope with an early false.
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

// This flow and the two below need a shop login as well as the matching core business. For a
// garage login all three are false, which is why other code asks isShopUserSync separately before
// it takes an else branch as a shop case.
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

// Three statuses count as ready, compared without regard to case. validateFields then demands a
// service or part, and saveAsDraft makes no drafts.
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

// The locking status depends on the login: closed for a shop, delivered for others. The matching
// rework flag lifts the lock. A garage job that is delivered and has isReworkAfterDelivery set
// gives true && !true, so the fields stay open.
void GenericJobsheetController::_updateShouldDisableFields() {
    if (isShopUserSync())
        shouldDisableFields.set(isCloseJobStatus() && !isReworkAfterClose.get());
    else
        shouldDisableFields.set(isDeliveredStatus() && !isReworkAfterDelivery.get());
}

// ---- Workers ----

void GenericJobsheetController::onVehicleChanged(
    const std::optional<GarageVehicleListData>& vehicle) {
    // Brings the shared selection and the customer in line with the vehicle: another vehicle
    // resets the picked items, its owner becomes the customer, and its AMC subscriptions become
    // the ones on offer.
    GenericServiceSelectionController& selection = *serviceSelectionController;
    // A record read again is another value of the same vehicle: its id tells, else its number.
    QString identity;
    if (vehicle) {
        // Id 42 gives "id 42"; without an id " gj01ab " gives "number GJ01AB". The prefixes keep
        // an id from being taken for a number with the same characters.
        identity = vehicle->id ? QStringLiteral("id ") + QString::number(*vehicle->id)
                               : QStringLiteral("number ") +
                                     vehicle->vehicleNumber.value_or(QString()).trimmed().toUpper();
    }
    // No vehicle gives an empty identity and counts as another one, so removing the vehicle resets
    // the picks too.
    const bool another = identity.isEmpty() || identity != shownVehicleIdentity_;
    shownVehicleIdentity_ = identity;
    // During a load the picks belong to the job card being restored, so the reset is left out. The
    // identity is still remembered above and the next change is compared with the loaded vehicle.
    if (!isPopulatingForm.get() && another)
        selection.resetSelections();
    if (!vehicle) {
        selection.customerId.reset();
        selection.availableAmcSubscriptions.clear();
        selection.selectedAmcSubscription.set(std::nullopt);
        if (!isPopulatingForm.get()) {
            selection.availableAmcPlans.clear();
            selection.selectedAmcPlan.set(std::nullopt);
        }
        // The customer stays chosen when the vehicle is removed; only the selection forgets the
        // customer's id.
        return;
    }
    // Without a QApplication, as in a run with just the core application object, there is no focus
    // widget to ask for.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
    }
    const std::optional<CustomerListData>& current = selectedCustomer.get();
    // The customer is replaced only when the owner's id differs. During a load the customer was
    // set from the same record with the same id, so the fuller record, with its location and
    // address parts, survives the vehicle being set.
    if (!current || current->id != vehicle->userId) {
        const CustomerListData owner = customerOfVehicle(*vehicle);
        // The form's customer goes first: the listener on the selection's customer then finds both
        // equal and does not set it again.
        selectedCustomer.set(owner);
        customerSelectionController->selectedCustomer.set(owner);
    }
    selection.customerId = vehicle->userId;
    selection.availableAmcSubscriptions.clear();
    const QList<VehicleAmcSubscription> plans =
        vehicle->amcSubscription.value_or(QList<VehicleAmcSubscription>());
    if (!plans.isEmpty()) {
        selection.availableAmcSubscriptions.addAll(plans);
        // The first subscription is preselected. It must be one of those just added, as the
        // selected entry's id goes out with the save.
        selection.selectedAmcSubscription.set(plans.first());
    } else {
        selection.selectedAmcSubscription.set(std::nullopt);
    }
}

QCoro::Task<> GenericJobsheetController::refreshVehicleAmcAfterPurchase() {
    QPointer<GenericJobsheetController> self(this);
    try {
        // A copy, not a reference: the user may change the vehicle while the list is fetched, and
        // the rows must be compared with the vehicle the purchase was made for.
        const std::optional<GarageVehicleListData> vehicle = selectedVehicle().get();
        if (!vehicle)
            co_return;
        // The record's own number is preferred. The typed one serves a record without a number,
        // and without either there is nothing to search by.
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
            // Either test is enough, and the first matching row wins. The number is compared
            // without regard to case, but the row's number is not trimmed for it.
            const bool sameId = row.id && vehicle->id && *row.id == *vehicle->id;
            const bool sameNumber =
                row.vehicleNumber && row.vehicleNumber->compare(number, Qt::CaseInsensitive) == 0;
            if (sameId || sameNumber) {
                found = row;
                break;
            }
        }
        // Without a matching row the subscriptions shown before stay as they were.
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
        // The plan just bought is now marked held for the vehicle's owner.
        if (found && found->userId) {
            auto reloading =
                serviceSelectionController->fetchAmcPlanList(QString::number(*found->userId));
            co_await std::move(reloading);
        }
    } catch (...) {
        // The purchase itself is done by now, so a failed refresh is logged and not passed on to
        // the caller that awaits this.
        AppLogger::e(QStringLiteral("Error refreshing vehicle AMC after purchase: ") + errorText());
    }
}

void GenericJobsheetController::onCustomerChanged(const std::optional<CustomerListData>& customer) {
    // Kept in step even during a load, before the guard below, because the selection uses the id
    // for its AMC requests.
    serviceSelectionController->customerId = customer ? customer->id : std::nullopt;
    if (isPopulatingForm.get())
        return;
    // Outside a load the customer's details are copied into the address and date fields. Removing
    // the customer empties them all together with their marks, so nothing of the former customer
    // is saved for the next one.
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
    // The product remembered from a loaded job card is dropped as soon as a customer is set
    // outside a load.
    loadedProduct.set(std::nullopt);
    const QString location = textForm(customer->location);
    // Only a value that is there overwrites the field: a customer without a location keeps what
    // was typed. The address, city, state and country below follow the same rule.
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
        // A stored date that cannot be read empties the field and leaves the success mark off, but
        // it is not shown as an error, since the user did not type it.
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
    // In the product flow the missing product name is marked as soon as a customer is set, before
    // any check was asked for.
    if (isShopUserSync() && isCoreBusinessProductFlow() && !selectedProduct().get() &&
        productNameController().text().trimmed().isEmpty())
        productNameError().set(true);
}

void GenericJobsheetController::onCoreServiceChanged(
    const std::optional<SubCategoryServiceListData>& service) {
    if (!service || !service->id)
        return;
    // Laundry works with garment rows, and garage logins have no core service, so neither has
    // lists to narrow here.
    if (!isShopUserSync() || isCoreBusinessLaundryFlow())
        return;
    const qint64 id = *service->id;
    // The four requests are independent and run side by side. The product list is reloaded for the
    // service, and the complaint, service and part lists are reset and narrowed to it.
    startDetached(fetchAllItems(QString::number(id)));
    GenericServiceSelectionController& selection = *serviceSelectionController;
    startDetached(selection.complaintServiceList({.reset = true, .coreServiceId = id}));
    startDetached(selection.fetchServiceList({.reset = true, .coreServiceId = id}));
    startDetached(selection.fetchSpareproductList({.reset = true, .coreServiceId = id}));
}

// ---- Mobile listener ----

void GenericJobsheetController::attachMobileListener() {
    // onInit may call this at once and again when the login type arrives. The mark keeps the text
    // change from being connected twice.
    if (mobileListenerAttached_)
        return;
    mobileListenerAttached_ = true;
    _mobileListener =
        connect(&customerSelectionController->mobile, &TextEditingController::textChanged, this,
                [this](const QString& text) { onMobileTextChanged(text); });
}

void GenericJobsheetController::detachMobileListener() {
    // onClose and the destructor both come here. The handle is emptied below, so the second call
    // has nothing left to disconnect.
    if (_mobileListener)
        disconnect(_mobileListener);
    _mobileListener = {};
}

void GenericJobsheetController::onMobileTextChanged(const QString& text) {
    const QString trimmed = text.trimmed();
    // The search text follows each keystroke, also in the cases below that leave the customer
    // alone.
    mobileSearchText.set(trimmed);
    if (trimmed.size() >= kMobileSearchLength)
        return;
    // The laundry form finds its customer by its own search; its mobile number is a detail of
    // the customer chosen there, typed digit by digit, and never drops that customer.
    if (isCoreBusinessLaundryFlow())
        return;
    // With fewer than ten characters the number no longer names the picked customer, so the
    // results, customer, owner name, email and vehicle go together. Deleting the last digit of
    // "9876543210" is enough. The typed number itself stays, and typing on does not bring the
    // customer back by itself.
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
        // Taken from the registry, with a factory for the case that no profile controller was put
        // there before.
        const auto profile = Registry::instance().put<ProfileDetailController>(
            [] { return std::make_shared<ProfileDetailController>(); });
        CoreBusinessRefreshHelper helper(profile.get());
        auto loading = helper.reloadCoreBusinessFromProfile(
            &jobTypeController, coreBusiness,
            [self](qint64 id) -> QCoro::Task<> {
                // Called with the business's id once it is known. Laundry has no core service to
                // choose, so its service list is not fetched, and a form that is gone gets a
                // finished task.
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
    // The list is copied out of the shared list controller, so a later fetch there for another
    // business does not change this form's choices.
    coreServiceList.assignAll(customListController->filterServiceList.get());
    const QList<SubCategoryServiceListData>& services = coreServiceList.get();
    if (services.isEmpty()) {
        // No services at all is neither an error nor a success: asksForCoreService is false for an
        // empty list and the checks do not ask for one.
        selectedCoreService.set(std::nullopt);
        servicesError.set(false);
        servicesSuccess.set(false);
    } else if (services.size() == 1 && !selectedCoreService.get()) {
        // A single service is chosen for the user. With two or more nothing is picked, and a
        // service already chosen is kept. Setting it also runs onCoreServiceChanged, which narrows
        // the item lists for flows other than laundry.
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
        // QCoro tasks start when they are made, so the three requests run side by side and the
        // awaits below only collect them.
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
    // The lists in this part are fetched only while they are empty, so opening a second form
    // reuses them.
    if (lists.jobCardTypeList.isEmpty())
        startDetached(lists.fetchJobCardTypeList());
    if (lists.reminderMonthList.isEmpty())
        startDetached(lists.fetchReminderMonths());
    if (lists.reminderKmList.isEmpty())
        startDetached(lists.fetchReminderKm());
    // Delivery, service, fabric and garment lists and the early item fetch are needed by the shop
    // form alone.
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
    // Unlike the lists above these are fetched on every call, whether or not something is there
    // already.
    startDetached(selection.fetchServiceList({.reset = true}));
    startDetached(selection.fetchSpareproductList({.reset = true}));
    startDetached(selection.fetchAmcSubscriptions());
    startDetached(selection.fetchAmcPlanList());
}

// ---- Flag resets ----

void GenericJobsheetController::resetTypingStates() {
    // Clears the typing marks alone; the texts and the error and success marks are left to the
    // other resets.
    vehicleNumberTyping.set(false);
    meterReadingTyping.set(false);
    fuelKmTyping.set(false);
    productNameTyping().set(false);
}

void GenericJobsheetController::resetErrorStates() {
    // Brings the marks back to unjudged. This says nothing about the values: a check that runs
    // later sets them again.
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
    // The counterpart of the error reset. Callers that want a form without any marks need both, as
    // resetForm does.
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
    // Comes first: a load still on its way must lose its right to write before the fields are
    // emptied, or its answer would fill the new form with the old job card.
    stopDetailLoad();
    // A controller that was closed can be used again after this, since a set flag would stop every
    // detail load.
    _isDisposed = false;
    _jobsheetNotLoaded = false;
    // Without a baseline and a last save time, the first draft of the new form is held back
    // neither as unchanged nor as too recent.
    _lastDraftHash.reset();
    _lastDraftSaveTime.reset();
    // A new job card: its drafts are its own.
    _draftForm = nextDraftForm();
    _ownDraftId.reset();
    // discardDraft stops drafts for the form it was called on. The new form may make drafts again.
    _draftsStopped = false;
    employeeServiceCommissions.clear();
    employeeProductCommissions.clear();
    // Runs onVehicleChanged, which resets the selection's picks as well. The explicit clears below
    // cover the case that no vehicle was set and no listener fires.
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
    // Texts, payment accounts, fuel values and the round-off switch are emptied here. It swallows
    // a failure of its own, so the resets after it run in any case.
    _clearAllFields();
    resetTypingStates();
    resetErrorStates();
    resetSuccsesStates();
    isValidationTriggered.set(false);
    isEditMode.set(false);
    jobsheetImages.clear();
    // Each row releases its own resources before the list lets go of it. The list may hold null
    // rows, which are skipped.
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
    // The empty text is not "received", so the listener from onInit clears the received payment
    // fields once more when the value changes.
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
    // Last, because it also sets the date's success mark, which resetSuccsesStates above has just
    // cleared.
    startAtNow(*this);
}

namespace {

// Applies the stored round-off switch to a job sheet reset before the invoice settings had
// loaded.
void followStoredRoundOff(GenericJobsheetController* jobsheet,
                          std::shared_ptr<InvoiceSettingController> settings) {
    // The stored switch arrives after the reset: it is applied unless the user set the form's
    // switch meanwhile.
    platform::async::fireAndForget(
        [](QPointer<GenericJobsheetController> self,
           std::shared_ptr<InvoiceSettingController> settings) -> QCoro::Task<> {
            // Any change of the form's switch after the reset (the user's, or a loaded job
            // card's) wins over the stored default.
            const auto changed = std::make_shared<bool>(false);
            const platform::state::Subscription watch =
                self->isRoundOffEnabled.listen([changed](bool) { *changed = true; });
            auto loading = settings->ensureSettingLoaded();
            const bool loaded = co_await std::move(loading);
            // Four reasons to leave the switch alone after the wait: the form is gone, it was
            // closed, the settings did not load, or the switch was changed meanwhile.
            if (!self || self->isClosed() || !loaded || *changed)
                co_return;
            self->isRoundOffEnabled.set(settings->isCheckRoundOff.get() == QStringLiteral("1"));
        }(jobsheet, std::move(settings)),
        jobsheet);
}

} // namespace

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
        // The value known now is applied at once, even when the settings have not been loaded yet.
        // It has to be set before followStoredRoundOff starts to watch the switch, or this very
        // set would count as a change made by the user and block the stored default.
        isRoundOffEnabled.set(invoiceSettings->isCheckRoundOff.get() == QStringLiteral("1"));
        if (!invoiceSettings->isSettingLoaded.get())
            followStoredRoundOff(this, invoiceSettings);
        roundOffAmount.set(Money{});
        finalTotalAmount.set(Money{});
        // The current time serves as an ever-new value: whoever listens to the trigger is told
        // that the amounts were reset, even if they were 0 before.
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
    // Read before isEditMode is cleared further down, since the end of this method needs to know
    // what kind of form is being left.
    const bool wasEditing = isEditMode.get();
    // As in resetForm, a running load must be cut off before the fields are emptied.
    stopDetailLoad();
    _jobsheetNotLoaded = false;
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
    // Put down whatever had raised it, since the form that was loading or searching no longer
    // exists for the user.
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
    roundOffAmount.set(Money{});
    finalTotalAmount.set(Money{});
    paymentAmountTrigger.set(platform::async::Clock::instance().now().toMSecsSinceEpoch());
    startAtNow(*this);
    // The garage form is done here. Its chosen customer and customer fields are not touched by the
    // lines above; the rest belongs to the shop form.
    if (!isShopUserSync())
        return;

    // The customer goes before resetCustomerFields: emptying the mobile number below calls
    // onMobileTextChanged, which then finds no customer left to drop.
    selectedCustomer.set(std::nullopt);
    customerSelectionController->resetFormState();
    laundrySearchController.clear();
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
    productModelController.clear();
    productDescriptionController.clear();
    productDescriptionError.set(false);
    productDescriptionSuccess.set(false);
    isAddingNewProduct.set(false);
    serviceOptionError.set(false);
    serviceOptionSuccess.set(false);
    resetCustomerFields();
    selectedCoreService.set(std::nullopt);
    // With a known core business, an id of 1 or more, the services stay valid for the next form
    // and need no new fetch. Without one they belong to nothing.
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
    // Emptied without a check, so the name and the phone fields end up with neither an error nor a
    // success mark.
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
    // The countries of the two extra numbers are forgotten. That of the main number is not touched
    // here, so the next customer starts with the same one.
    mobile2Country.set(std::nullopt);
    mobile3Country.set(std::nullopt);
}

// ---- Lookups ----

QCoro::Task<> GenericJobsheetController::searchVehicleList(QString query, bool silent) {
    // Taken before the query is looked at, so emptying the search box also overtakes a search
    // still running, and its late answer cannot refill the list.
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
    // Counted apart from the tickets: a ticket tells whether this search is the newest, the count
    // whether any other is still on its way.
    ++runningVehicleSearches_;
    try {
        auto fetching = customListController->fetchVehicleList(
            true, VehicleListQuery{.page = 1, .query = query});
        co_await std::move(fetching);
        // The count is not taken back here because it went away with the controller.
        if (!self)
            co_return;
        // Only the newest search fills the results: an overtaken answer is dropped.
        if (vehicleSearches_.isCurrent(ticket)) {
            // Copied from the shared list at this moment, before a later fetch by someone else can
            // replace it. The status goes along, so it describes these very results.
            vehicleList.assignAll(customListController->vehicleList.get());
            vehicleSearchStatus().set(customListController->vehicleListStatus.get());
        }
    } catch (...) {
        if (!self)
            co_return;
        AppLogger::e(QStringLiteral("Error fetching Vehicle Search: ") + errorText());
    }
    // Reached after success and after a failure alike, since the count decides below whether this
    // was the last search running.
    --runningVehicleSearches_;
    // The loading flag ends with the newest search, or with the last one still running.
    if (!silent && (vehicleSearches_.isCurrent(ticket) || runningVehicleSearches_ == 0))
        isLoading.set(false);
}

QCoro::Task<> GenericJobsheetController::searchVehicleByNumber(QString number, bool silent) {
    // Three or more characters start a search: "GJ" clears the results and the vehicle, "GJ0"
    // searches. The text is not trimmed here, so a blank counts as a character.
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
        // Makes the tickets of all running searches old. Their answers are dropped when they
        // arrive, and the flag is put down here as they may no longer be the ones to do it.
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
    // A name that is emptied loses its success mark but gets no error while the user types; that
    // is left to the check.
    productNameSuccess().set(!trimmed.isEmpty());
    if (isValidationTriggered.get())
        isValidationTriggered.set(false);
    // Decides whether the picked product still fits the typed name. For a new job card any
    // difference but case drops it: with "Mixer" picked, "mixer" keeps the product and "Mixer 2"
    // drops it. A stored product of an edited job card may be renamed and goes only when the name
    // is emptied, so its id is still saved.
    if (const std::optional<DashboardShopProductListItems>& chosen = selectedProduct().get()) {
        const QString chosenName = chosen->name.value_or(QString()).trimmed();
        const bool storedProduct = isEditMode.get() && chosen->id && *chosen->id >= 1;
        const bool drop = storedProduct ? trimmed.isEmpty()
                                        : chosenName.compare(trimmed, Qt::CaseInsensitive) != 0;
        if (drop)
            selectedProduct().set(std::nullopt);
    }
    // Typing on replaces the pending search, so one request goes out per pause and not per letter.
    // The lambda uses this directly, which is why onClose cancels the timer.
    _productSearchDebounce.run([this, trimmed] { startDetached(runProductSearch(trimmed)); });
}

QCoro::Task<> GenericJobsheetController::runSuggestionSearch(
    platform::async::RequestGeneration* searches, platform::state::Rx<bool>* searching,
    QString failureLog, std::function<QCoro::Task<bool>(QString)> fetch,
    std::function<void()> fill) {
    QPointer<GenericJobsheetController> self(this);
    // Shared by the product and the brand search, each with its own ticket counter and searching
    // flag, so the one does not overtake the other.
    const auto ticket = searches->next();
    searching->set(true);
    bool fetched = false;
    try {
        const std::optional<SubCategoryServiceListData>& service = selectedCoreService.get();
        // Without a chosen core service the id is empty and the search is not narrowed by this
        // form.
        const QString serviceId =
            service && service->id ? QString::number(*service->id) : QString();
        auto fetching = fetch(serviceId);
        // The callables were taken by value, so they live in this coroutine's frame for as long as
        // it is suspended.
        fetched = co_await std::move(fetching);
    } catch (...) {
        if (self)
            AppLogger::e(failureLog + errorText());
    }
    // The controller is checked first because searches and searching point to its members. An
    // overtaken search leaves the flag alone: the newer one raised it and will put it down.
    if (!self || !searches->isCurrent(ticket))
        co_return;
    // After a failed fetch the old suggestions stay, but the flag still goes down.
    if (fetched)
        fill();
    searching->set(false);
}

QCoro::Task<> GenericJobsheetController::runProductSearch(QString text) {
    auto searching = runSuggestionSearch(
        &productSearches_, &isSearchingProducts,
        QStringLiteral("Error fetching product name suggestions: "),
        [this, text](QString serviceId) {
            // The core service's id is sent both as service and as core service.
            return customListController->fetchDashboardProductServiceList(
                true,
                DashboardProductQuery{
                    .page = 1, .search = text, .serviceId = serviceId, .coreServiceId = serviceId});
        },
        [this] {
            // Runs after runSuggestionSearch has made sure that the controller lives and the
            // search is the newest, so capturing plain this is enough.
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
    // The same delay as for the product name, with a timer of its own, so typing a brand does not
    // cancel a product search.
    _brandSearchDebounce.run([this, trimmed] { startDetached(runBrandSearch(trimmed)); });
}

QCoro::Task<> GenericJobsheetController::runBrandSearch(QString text) {
    auto searching = runSuggestionSearch(
        &brandSearches_, &isSearchingBrands,
        QStringLiteral("Error fetching product brand suggestions: "),
        [this, text](QString serviceId) {
            // The typed text and the core service's id travel together. The answer lands in the
            // shared brand list, from which the callable below copies it.
            return customListController->fetchProductBrandSuggestion(text, serviceId);
        },
        [this] { brandSuggestions.assignAll(customListController->productBrandList.get()); });
    co_await std::move(searching);
}

void GenericJobsheetController::onSkuProductServiceCodeBarcodeChanged(const QString& text) {
    // After a check was asked for, typing alone does not take the error away. Before that the
    // field counts as untouched.
    if (!isValidationTriggered.get())
        skuCodeError.set(false);
    skuCodeSuccess.set(!text.trimmed().isEmpty());
}

void GenericJobsheetController::onProductNameTap() {
    // A tap on the field searches with what it holds when there is nothing to show yet. It takes
    // the same way as typing, so it also sets the marks and may drop a product that no longer fits
    // the name.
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
    // Cleared after the product was taken over, as item may refer to an entry of this very list.
    productSuggestions().clear();
}

void GenericJobsheetController::onProductBrandSuggestionTap(const ProductBrand& brand) {
    if (!isShopUserSync())
        return;
    // Copied out before the suggestions are cleared, for brand may belong to that list. A
    // suggestion without a manufacturer leaves the typed brand as it is.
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
    // The manufacturer is preferred and the brand name steps in for it. A product with neither
    // leaves the brand field untouched.
    QString brand = item.brandManufacturer.value_or(QString()).trimmed();
    if (brand.isEmpty())
        brand = item.brandName.value_or(QString()).trimmed();
    if (!brand.isEmpty())
        selectBrand(brand);
}

void GenericJobsheetController::selectBrand(const QString& brand) {
    if (!isShopUserSync())
        return;
    // The marks are set by hand here, so a brand taken from a product counts as entered without
    // another check.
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
    // The result is not returned: it lands in the shared dashboardProductList, which productList()
    // hands out and the restored product is looked up in.
    auto fetching = customListController->fetchDashboardProductServiceList(
        true, DashboardProductQuery{.page = 1, .serviceId = serviceId, .coreServiceId = serviceId});
    co_await std::move(fetching);
}

// ---- Garment save ----

namespace {

std::optional<double> readPrice(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Blank or unreadable text gives none and not 0, so the caller can tell a missing price from a
    // free garment.
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<qint64> readQuantity(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    // Only whole numbers read: "3" gives 3, while "2.5" and blank text give none.
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

QCoro::Task<> GenericJobsheetController::_handlePriceUpdate(GarmentLine item) {
    // The row is held by value through its shared pointer, so it lives until the save has ended
    // even if it is removed from the form meanwhile. The reference below relies on that.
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
        // Compared as optionals: text that does not read is none and differs from any saved
        // number, so it counts as a change.
        const bool priceChanged = price != std::optional<double>(line.savedPrice.get());
        const bool quantityChanged = quantity != std::optional<qint64>(line.savedQuantity.get());
        const bool fabricChanged = fabric != line.savedFabricType.get();
        if (!nameChanged && !priceChanged && !quantityChanged && !fabricChanged)
            co_return;
        // A garment without a name is not stored. The other changes wait, since the saved values
        // stay as they are and still differ at the next call.
        if (name.isEmpty())
            co_return;
        // A lone price change is sent only when the row's price is above 0, which keeps a price
        // that is just being emptied or retyped from being stored as nothing.
        if (priceChanged && !nameChanged && !quantityChanged && !fabricChanged &&
            !(line.price.get() > 0.0))
            co_return;

        const QString garmentId = line.garmentId.get();
        // A row that carries a garment id updates that garment, any other creates one.
        const bool isUpdate = !garmentId.isEmpty();
        const QString quantitySent = quantityText.isEmpty() ? QStringLiteral("1") : quantityText;
        ApiCall call;
        call.endpoint =
            isUpdate ? QStringLiteral("garment_update") : QStringLiteral("garment_create");
        call.encoding = ApiCall::Encoding::Multipart;
        if (isUpdate)
            call.body["garment_id"] = jsonText(garmentId);
        // A create sends all four fields, an update the changed ones. Raising the price of a
        // stored garment from 50 to 60 sends its id and "60" and nothing else.
        if (!isUpdate || nameChanged)
            call.body["name"] = jsonText(name);
        if (!isUpdate || priceChanged)
            call.body["price"] = jsonText(priceText);
        if (!isUpdate || quantityChanged)
            call.body["quantity"] = jsonText(quantitySent);
        if (!isUpdate || fabricChanged)
            call.body["fabric_type"] = jsonText(fabric);
        // The names of all fields in the body are listed as to be kept when empty, so that a
        // cleared fabric can reach the server as an empty value.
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
        // A refusal is silent for the user. The saved values are not touched, so the next edit of
        // the row tries again.
        if (!result.isHttpOk() || !isStatusOne(result))
            co_return;
        // These are the values read before the request went out, not what the fields hold now.
        // Something typed during the request therefore still differs from the saved values and is
        // sent the next time.
        line.savedName.set(name);
        line.savedPrice.set(price.value_or(0.0));
        // A blank quantity was sent as "1", so 1 is what counts as saved.
        line.savedQuantity.set(quantity.value_or(1));
        line.savedFabricType.set(fabric);
        auto refreshing = customListController->fetchGarments();
        co_await std::move(refreshing);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error auto-saving garment: ") + errorText());
    }
}

QCoro::Task<> GenericJobsheetController::handlePriceUpdatePublic(GarmentLine item) {
    // Public way to the same auto-save, used for the garment selection sheet's job card. The row
    // is moved on, so ownership passes to the inner coroutine.
    auto saving = _handlePriceUpdate(std::move(item));
    co_await std::move(saving);
}

// ---- Operations of later work ----

// ---- Bill (JobsheetBill) ----

ItemGstBreakdown GenericJobsheetController::_calculateItemGst(const QString& rateText, bool gstOn,
                                                              bool inclusive, Money amount) const {
    return bill_->itemGst(rateText, gstOn, inclusive, amount);
}

void GenericJobsheetController::_recalculateTotals() {
    bill_->recalculateTotals();
}

void GenericJobsheetController::recalculateRoundOff() {
    bill_->recalculateRoundOff();
}

void GenericJobsheetController::_updateCalculatedInvoiceType() {
    bill_->updateCalculatedInvoiceType();
}

QString GenericJobsheetController::resolvedGstOption() const {
    return bill_->resolvedGstOption();
}

Money GenericJobsheetController::computedTotal() {
    return bill_->computedTotal();
}

Money GenericJobsheetController::garmentItemsTotalSum() const {
    return bill_->garmentSum();
}

Money GenericJobsheetController::computedExistingPaidFromDetails() const {
    return bill_->paidEarlier();
}

Money GenericJobsheetController::computedDynamicDueFromDetails() const {
    return bill_->dueFromDetails();
}

Money GenericJobsheetController::computedDynamicDueBeforeCurrentPayment() const {
    return bill_->dueBeforeCurrentPayment();
}

Money GenericJobsheetController::_parseAmount(const QString& text) {
    // Text that is no amount counts as 0, so callers that need to tell a blank field from a zero
    // must look at the text themselves.
    return Money::fromTextOrZero(text.trimmed());
}

QString GenericJobsheetController::_formatNumberWithoutTrailingZero(Money value) {
    return value.toTextWithoutPointZero();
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
    // Returns false so that a check can show its message and end in one statement.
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
    // Three characters after trimming: "Al" fails, "Ali" passes.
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
    // The statuses at which the bill is to be settled, compared without case or outer blanks.
    // finalPaymentDue asks for a payment choice at these alone, so a job still in work can be
    // saved with money outstanding.
    const QString word = status.trimmed().toLower();
    return word == QStringLiteral("ready") || word == QStringLiteral("job done") ||
           word == QStringLiteral("awaiting customer pickup") ||
           word == QStringLiteral("delivered") || word == QStringLiteral("closed job");
}

bool GenericJobsheetController::asksForCoreService() const {
    // The drop-down exists only in the product flow and needs entries. Without either condition
    // the form must not insist on a choice the user cannot make.
    return !coreServiceList.isEmpty() && isCoreBusinessProductFlow();
}

bool GenericJobsheetController::hasServiceOrPart() const {
    // Complaints are left out: they describe a problem and are not what a finished job is billed
    // for. hasAnyPickedItem counts them too.
    return !serviceSelectionController->selectedServices.isEmpty() ||
           !serviceSelectionController->selectedVehicleProducts.isEmpty();
}

bool GenericJobsheetController::hasAnyPickedItem() const {
    return hasServiceOrPart() || !serviceSelectionController->selectedComplaints.isEmpty();
}

void GenericJobsheetController::setReminderFlags() {
    // Reminders are optional: the error marks are always put down and the valid marks show just
    // whether something was chosen.
    customListController->reminderMonthError.set(false);
    customListController->reminderMonthValid.set(
        customListController->selectedReminderMonth.get().has_value());
    customListController->reminderKmError.set(false);
    customListController->reminderKmValid.set(
        customListController->selectedReminderKm.get().has_value());
}

bool GenericJobsheetController::validateBillRows() {
    followUpError.set(false);
    // The date does not block a save. Its success mark simply tells whether one is set.
    followUpSuccess.set(followUpDateTime.get().has_value());
    transportationErrorText.set(QString());
    discountErrorText.set(QString());
    roundOffErrorText.set(QString());

    const Money transportation = bill_->transportation();
    // This one fails without a toast; the text at the field is the whole message.
    if (transportation.isNegative()) {
        transportationErrorText.set(QStringLiteral("Invalid amount"));
        return false;
    }
    const Money discount = bill_->discount();
    const Money total = totalAmountWithTax.get();
    // The limit is the total with tax, and a discount equal to it passes. With a total of 500.00 a
    // discount of 500.01 fails with "Max discount: ₹500.00".
    if (discount > total) {
        const QString text = QStringLiteral("Max discount: ₹") + total.toFixed2();
        discountErrorText.set(text);
        return failWith(text);
    }
    // Checked last, on a bill made with the transportation and discount that have just passed. The
    // text at the field and the toast are separate and come from the calculator.
    const RoundOffCheck roundOff = JobsheetBillCalculator::checkRoundOff(
        JobsheetBillCalculator::bill(total, transportation, discount), roundOffAmount.get());
    if (!roundOff.ok) {
        roundOffErrorText.set(roundOff.errorText);
        return failWith(roundOff.toast);
    }
    return true;
}

bool GenericJobsheetController::finalPaymentDue() const {
    // Garment rows count here as well, so the laundry form is asked for its payment like the
    // others.
    const bool hasRows = hasServiceOrPart() || !garmentItems.isEmpty();
    return isSettlementStatus(jobStatus.get()) && hasRows &&
           computedDynamicDueBeforeCurrentPayment().isPositive();
}

bool GenericJobsheetController::validateFields() {
    // The checks run from top to bottom and end at the first that fails, so one message is shown
    // at a time. Fields further down keep the marks of an earlier run until their turn comes.
    releaseFocus();
    isValidationTriggered.set(true);

    // The mark pair is set from one bool here and in the checks below, so error and success cannot
    // both be on.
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

    // One complaint is enough at this point; the stricter rule for a ready job follows below.
    if (!hasAnyPickedItem()) {
        servicesError.set(true);
        return failWith(
            QStringLiteral("Please select at least one complaint, service or spare part."));
    }
    servicesError.set(false);

    if (isReadyStatus()) {
        // A ready job with nothing but complaints has nothing to bill, so the check above is not
        // enough for it.
        if (!hasServiceOrPart()) {
            servicesError.set(true);
            return failWith(QStringLiteral(
                "Please select at least one service or spare part when status is Ready."));
        }
        // The quantity check matters only when parts are picked, and it too applies to ready jobs
        // alone.
        if (!serviceSelectionController->selectedVehicleProducts.isEmpty() &&
            !serviceSelectionController->getVehicleProductsWithoutQuantity().isEmpty())
            return failWith(
                QStringLiteral("Please set valid quantities for all selected vehicle parts."));
        setReminderFlags();
    }

    const QString fuelKm = fuelKmController.text().trimmed();
    // A locked value came with the stored job card and is not judged again. Blank text is allowed
    // and leaves no mark: "12.5" passes, "-1" and "abc" fail.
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
    // The level must lie from 0 to 100, both included, and a locked one is not checked. There is
    // no mark to set for it, only the toast.
    if (!isFuelLevelLocked.get() && level != 0 && (level < 0 || level > 100))
        return failWith(QStringLiteral("Fuel level must be between 0 and 100"));

    if (!validateBillRows())
        return false;

    // Nothing to settle, so the payment fields are not looked at and an old error mark is taken
    // away.
    if (!finalPaymentDue()) {
        paymentStatusError.set(false);
        return true;
    }
    const QString payment = paymentReceiveOrPending.get();
    // No choice made yet: the mark alone tells the user, there is no toast.
    if (payment.isEmpty()) {
        paymentStatusError.set(true);
        return false;
    }
    paymentStatusError.set(false);
    // A choice other than "received" leaves the money open, so neither an account nor an amount is
    // needed.
    if (payment != QStringLiteral("received"))
        return true;

    // A discount settles the due only when it covers it.
    if (!bill_->dueAfterDiscounts().isPositive()) {
        receivedPaymentAccountError.set(false);
        receivedPaymentAmountError.set(false);
        return true;
    }
    // Either an account id or an account name will do; the account is missing when both are.
    const bool accountMissing =
        !receivedPaymentAccountId.get().has_value() &&
        receivedPaymentAccountName.get().value_or(QString()).trimmed().isEmpty();
    const QString amountText = receivedPaymentController.text().trimmed();
    // The amount must read and be above 0. A text that cannot be read counts as 0 and is refused
    // by the same test.
    const bool amountMissing = amountText.isEmpty() || !_parseAmount(amountText).isPositive();
    receivedPaymentAccountError.set(accountMissing);
    receivedPaymentAmountError.set(amountMissing);
    // Both marks are set before the result is formed, so a missing account and a missing amount
    // show together.
    return !accountMissing && !amountMissing;
}

void GenericJobsheetController::autoPickCustomer() {
    // Works only on a clear case: exactly one search result and no customer chosen yet.
    if (customerList.size() != 1 || selectedCustomer.get().has_value())
        return;
    const CustomerListData& candidate = customerList.get().first();
    const QString typed = mobile().text().trimmed();
    // The numbers are compared in both directions because either may carry a country code. Typed
    // "9876543210" fits the stored "919876543210" by its end. Typed "+91 98765 43210" has the
    // digits 919876543210, which end with the stored "9876543210".
    const QString phone = candidate.phoneno.value_or(QString()).trimmed();
    const bool matches =
        (!typed.isEmpty() && phone.endsWith(typed)) ||
        (!digitsOnly(phone).isEmpty() && digitsOnly(typed).endsWith(digitsOnly(phone)));
    if (!matches)
        return;
    // Copied first: candidate refers into customerList, and the listeners that run when the
    // customer is set could change that list.
    const CustomerListData picked = candidate;
    selectedCustomer.set(picked);
    customerSelectionController->selectedCustomer.set(picked);
    // Only blank fields are filled, so a name or email already typed is not replaced.
    if (ownerName().text().trimmed().isEmpty() && picked.username)
        ownerName().setText(*picked.username);
    if (email().text().trimmed().isEmpty() && picked.email)
        email().setText(*picked.email);
}

bool GenericJobsheetController::validateFieldsShop(bool requireCustomer) {
    // For a login that is no shop the form is not this one, and the answer is false without a
    // message.
    if (!isShopUserSync())
        return false;
    releaseFocus();
    isValidationTriggered.set(true);

    // The garage flow asks for a vehicle, which brings its owner as the customer, and for picked
    // items. The other flows ask for the customer directly.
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
        // The complaint-only job is refused at these statuses, as in validateFields, but the words
        // are compared here by themselves and differ slightly from those of isReadyStatus.
        const QString status = jobStatus.get().toLower();
        if ((status == QStringLiteral("ready") || status == QStringLiteral("job done") ||
             status == QStringLiteral("closed job")) &&
            !hasServiceOrPart())
            return failWith(QStringLiteral(
                "Please select at least one service or spare part when status is Ready."));
    } else {
        // True when a customer is required or any of number, name and choice is given. Without one
        // of these the phone and name are still marked, but they do not stop the save.
        const bool entered = requireCustomer || !mobile().text().trimmed().isEmpty() ||
                             !ownerName().text().trimmed().isEmpty() ||
                             selectedCustomer.get().has_value();
        if (entered)
            autoPickCustomer();

        const ValidationResult phone =
            MobileValidator::validateMobile(mobile().text().trimmed(), mobileCountry.get());
        // The marks are set before the decision, so the field shows its state even when the
        // failure is let through.
        mobileError().set(!phone.isValid);
        mobileSuccess().set(phone.isValid);
        if (entered && !phone.isValid)
            return failWith(phone.errorMessage.value_or(
                QStringLiteral("Please enter a valid mobile number (at least 10 digits)")));
        // Phone 2 and 3 may stay blank. A number that was typed is checked against its own
        // country, whether or not a customer is required.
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
        // The search found customers but none was chosen: the user has to decide before a required
        // customer counts as given.
        if (entered && requireCustomer && !customerList.isEmpty() &&
            !selectedCustomer.get().has_value())
            return failWith(QStringLiteral("Please select Customer Status"));

        if (isCoreBusinessProductFlow()) {
            // A free text name is as good as a picked product.
            const bool present = selectedProduct().get().has_value() ||
                                 !productNameController().text().trimmed().isEmpty();
            productNameError().set(!present);
            productNameSuccess().set(present);
            if (!present)
                return failWith(QStringLiteral("Please enter or select product name"));
        } else {
            // The other flows have no product to enter, so the field counts as fine and an old
            // error does not linger.
            productNameError().set(false);
            productNameSuccess().set(true);
        }

        const bool laundry = isCoreBusinessLaundryFlow();
        if (laundry) {
            bool anyLine = false;
            bool allComplete = true;
            for (const GarmentLine& line : garmentItems) {
                // Rows that are not selected or have no quantity of 1 or more are passed over, not
                // refused. Two rows, "Shirt" 2 at 20 and a nameless one with quantity 0, pass;
                // with quantity 1 the nameless row makes the check fail.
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
            // No counted row at all fails as well, since a laundry job needs at least one garment.
            const bool valid = anyLine && allComplete;
            garmentsError.set(!valid);
            if (!valid)
                return failWith(QStringLiteral(
                    "Please add at least one garment with item, quantity, and price."));
        }
        // The service of the business's kind of work is chosen in the product flow's
        // "Service Selection" drop-down, and only there: a shop whose form has no drop-down
        // cannot be asked for it. The drop-down carries the mark, not the services card.
        servicesError.set(false);
        servicesSuccess.set(false);
        if (asksForCoreService()) {
            const bool chosen = selectedCoreService.get().has_value();
            // This mark belongs to the drop-down and is apart from servicesError, which has just
            // been cleared for the services card.
            serviceOptionError.set(!chosen);
            serviceOptionSuccess.set(chosen);
            if (!chosen)
                return failWith(QStringLiteral("Please select at least one service"));
        }
    }

    // The bill comes after the form's own fields, so an amount is judged on rows that are already
    // known to be complete.
    if (!validateBillRows())
        return false;
    setReminderFlags();
    if (finalPaymentDue()) {
        // Only the choice between received and pending is asked for here, with a mark and no
        // toast.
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
    // Marks the fields of a freshly opened form without toasts. While a load is filling the form
    // just the meter reading below is judged, as the other values are not in place yet.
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
    // The same rule as in validateFields, but as a mark only: a bad value does not end the method.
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
    // Does nothing during a load, in contrast to the garage version, which still marks the meter
    // reading.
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
    // The flow decides which fields are judged: the garage flow marks the vehicle and the picked
    // items, the others the product and the core service.
    if (isCoreBusinessGarageFlow()) {
        const bool hasVehicle = selectedVehicle().get().has_value();
        vehicleError.set(!hasVehicle);
        vehicleSuccess.set(hasVehicle);
        const bool picked = hasAnyPickedItem();
        servicesError.set(!picked);
        servicesSuccess.set(picked);
    } else {
        // A missing product name is not shown as an error on opening; the success mark just stays
        // off until something is entered.
        productNameError().set(false);
        productNameSuccess().set(selectedProduct().get().has_value() ||
                                 !productNameController().text().trimmed().isEmpty());
        servicesError.set(false);
        servicesSuccess.set(false);
        if (asksForCoreService()) {
            const bool chosen = selectedCoreService.get().has_value();
            serviceOptionError.set(!chosen);
            serviceOptionSuccess.set(chosen);
        }
    }
    followUpError.set(false);
    followUpSuccess.set(followUpDateTime.get().has_value());
}

// ---- Employees, commissions and work ticks ----

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;

// A commission text: blank is no commission; otherwise the amount it reads as (rupees with
// paise), 0 when it does not read.
std::optional<double> commissionOf(const std::optional<QString>& text) {
    const QString trimmed = text.value_or(QString()).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return platform::number::parsePriceText(trimmed).value_or(0.0);
}

QString amountText(double value) {
    return platform::number::textWithoutPointZero(value);
}

// The first commission entry of an item for the employee; none without one.
template <typename Entry>
const Entry* entryFor(const std::optional<QList<Entry>>& entries, qint64 employeeId) {
    if (!entries)
        return nullptr;
    for (const Entry& entry : *entries) {
        if (entry.employeeId && *entry.employeeId == employeeId)
            return &entry;
    }
    return nullptr;
}

// The item's own commission for the employee when its entry carries one that is not blank.
template <typename Item>
std::optional<double> ownCommission(const Item& item, qint64 employeeId) {
    const auto* entry = entryFor(item.employeeCommission, employeeId);
    // A blank commission gives none, a written "0" gives 0. Callers use that difference to decide
    // whether to look further.
    return entry ? commissionOf(entry->commission) : std::nullopt;
}

template <typename Item>
const Item* itemWithId(const QList<Item>& items, qint64 id) {
    for (const Item& item : items) {
        if (item.id && *item.id == id)
            return &item;
    }
    return nullptr;
}

QString fieldText(const ServiceSelectionControllerInterface::TextFields& fields, qint64 id) {
    // An item whose field was not made yet has a null entry in the map and reads as empty text.
    const auto field = fields.value(id);
    return field ? field->text().trimmed() : QString();
}

template <typename T>
std::optional<T> mapValue(const GenericJobsheetController::EmployeeItemMap<T>& map,
                          qint64 employeeId, qint64 itemId) {
    // Looks up without inserting. The subscript operator would leave empty inner maps behind, and
    // getEmployeeProductCommission takes the mere presence of an employee as a stored answer.
    const auto outer = map.constFind(employeeId);
    if (outer == map.constEnd())
        return std::nullopt;
    const auto inner = outer->constFind(itemId);
    if (inner == outer->constEnd())
        return std::nullopt;
    return *inner;
}

// What one commission list is built from: the picked items and their inputs.
template <typename Item>
struct CommissionSource {
    // The struct only points to its lists and maps, so whatever it is filled with must outlive the
    // call of commissionEntries.
    const QList<Item>* picked;
    // The catalogue consulted when the item's own entry gives nothing (services only).
    const QList<Item>* catalogue;
    // The commission fields of the selection sheet by item id, shared by all employees of that
    // item.
    const ServiceSelectionControllerInterface::TextFields* typedFields;
    // What those fields held at first. A typed text counts as changed only against this.
    const QMap<qint64, QString>* initialTexts;
    // The commissions that came with the loaded job card, by employee and then by item.
    const GenericJobsheetController::EmployeeItemMap<double>* stored;
    // The work ticks by the same two keys; a pair without an entry goes out as not done.
    const GenericJobsheetController::EmployeeItemMap<int>* ticks;
    // The request's name for the item id, "service_id" or "product_id".
    const char* itemKey;
};

template <typename Item>
QList<JsonObject> commissionEntries(const QList<qint64>& employees,
                                    const CommissionSource<Item>& source) {
    QList<JsonObject> out;
    // One entry for each pair: two employees and three items with ids above 0 give six entries. No
    // employees give an empty list.
    for (const qint64 employee : employees) {
        for (const Item& item : *source.picked) {
            if (!item.id || *item.id <= 0)
                continue;
            const qint64 itemId = *item.id;
            // The commission is taken from the first source that applies: a text changed in the
            // sheet, the stored value, the picked item's own entry, for services the catalogue's
            // entry, and at last the unchanged text. An emptied field does not count as changed
            // and falls through to the stored value.
            const QString typed = fieldText(*source.typedFields, itemId);
            const QString initial = source.initialTexts->value(itemId).trimmed();
            double commission = 0.0;
            if (!typed.isEmpty() && typed != initial) {
                // Changed in the selection sheet: wins over everything stored.
                commission = commissionOf(typed).value_or(0.0);
            } else if (const auto stored = mapValue(*source.stored, employee, itemId)) {
                commission = *stored;
            } else {
                std::optional<double> own = ownCommission(item, employee);
                if (source.catalogue) {
                    // A service's own commission of 0 is not taken as final. With own 0 and 50 in
                    // the catalogue the result is 50; with 0 in both and an unchanged text "30" it
                    // is 30.
                    if (!own || *own == 0.0) {
                        if (const Item* row = itemWithId(*source.catalogue, itemId)) {
                            if (const auto listed = ownCommission(*row, employee))
                                own = listed;
                        }
                    }
                    if (own && *own != 0.0)
                        commission = *own;
                    else if (!typed.isEmpty())
                        commission = commissionOf(typed).value_or(0.0);
                } else if (own) {
                    // A spare part's own entry is final, 0 included.
                    commission = *own;
                } else if (!typed.isEmpty()) {
                    commission = commissionOf(typed).value_or(0.0);
                }
            }
            JsonObject entry;
            entry["employee_id"] = jsonText(QString::number(employee));
            entry[source.itemKey] = jsonText(QString::number(itemId));
            entry["commission"] = jsonText(amountText(commission));
            // A tick other than 1 is sent as "0", so the server sees just the two values.
            entry["is_check"] = jsonText(mapValue(*source.ticks, employee, itemId).value_or(0) == 1
                                             ? QStringLiteral("1")
                                             : QStringLiteral("0"));
            out.append(std::move(entry));
        }
    }
    return out;
}

// The assigned employees with ids above 0, each once, in first-seen order.
QList<qint64> assignedEmployeeIds(const QList<EmployeeListData>& employees) {
    QList<qint64> ids;
    for (const EmployeeListData& employee : employees) {
        // The search through the ids found so far keeps the order of selection, which a set would
        // lose. The lists are as short as a job's staff.
        if (employee.id && *employee.id > 0 && !ids.contains(*employee.id))
            ids.append(*employee.id);
    }
    return ids;
}

// A whole number of 1 or more from a text; none otherwise.
std::optional<qint64> positiveId(const QString& text) {
    bool ok = false;
    // The whole trimmed text must be a number: " 7 " gives 7, while "7a", "0" and "-2" give none.
    const qint64 id = text.trimmed().toLongLong(&ok);
    if (!ok || id < 1)
        return std::nullopt;
    return id;
}

std::optional<qint64> entryId(const JsonObject& entry, std::string_view key) {
    const auto* value = entry.if_contains(key);
    // The entries built by commissionEntries carry their ids as text, so another JSON type is not
    // expected and counts as no id.
    if (!value || !value->is_string())
        return std::nullopt;
    bool ok = false;
    const qint64 id = platform::json::anyAsText(*value).toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

QString entryCommissionText(const JsonObject& entry) {
    const auto* value = entry.if_contains("commission");
    return value ? platform::json::anyAsText(*value) : QStringLiteral("0");
}

// The commission entries of one item when its employees change: each stored entry of a chosen
// employee (the picked row's own commission wins), then a new entry for each chosen employee
// without one, at the picked row's commission or else `fallback`'s.
template <typename Row, typename Fallback>
QList<JsonObject> changedItemEntries(const QList<JsonObject>& stored, const char* idKey,
                                     const QString& itemIdText, qint64 itemId,
                                     const QList<qint64>& employees, const Row* picked,
                                     Fallback fallback) {
    QList<JsonObject> entries;
    QList<qint64> done;
    for (const JsonObject& entry : stored) {
        const auto employee = entryId(entry, "employee_id");
        const auto entryItem = entryId(entry, idKey);
        if (!employee || !entryItem || !employees.contains(*employee) || *entryItem != itemId)
            continue;
        // The entry's commission is the starting value, and the picked row replaces it when it
        // names one for this employee, 0 included.
        double commission = commissionOf(entryCommissionText(entry)).value_or(0.0);
        if (picked) {
            if (const auto own = ownCommission(*picked, *employee))
                commission = *own;
        }
        JsonObject copy = entry;
        // Being chosen for the item is what the tick says here, whatever the stored entry held.
        copy["is_check"] = jsonText(QStringLiteral("1"));
        copy["commission"] = jsonText(amountText(commission));
        entries.append(std::move(copy));
        done.append(*employee);
    }
    for (const qint64 employee : employees) {
        if (done.contains(employee))
            continue;
        double commission = picked ? ownCommission(*picked, employee).value_or(0.0) : 0.0;
        // A commission of 0 is treated like a missing one and the fallback is asked. With 0 on the
        // picked row and 40 from the fallback the entry goes out with 40.
        if (commission == 0.0)
            commission = fallback(employee);
        JsonObject entry;
        entry["employee_id"] = jsonText(QString::number(employee));
        entry[idKey] = jsonText(itemIdText);
        entry["commission"] = jsonText(amountText(commission));
        entry["is_check"] = jsonText(QStringLiteral("1"));
        entries.append(std::move(entry));
    }
    return entries;
}

QString joinedJson(const QList<JsonObject>& entries) {
    // The list travels as one compact JSON text inside a field of the request, not as a nested
    // array.
    JsonArray list;
    for (const JsonObject& entry : entries)
        list.emplace_back(entry);
    return platform::json::compactJson(list);
}

// "message", else "msg", else "Update failed".
QString refusalText(const ApiResult& result) {
    return result.messageOr(QStringLiteral("Update failed"));
}

bool statusOrSuccessOne(const ApiResult& result) {
    // Endpoints used here answer with either key, so one of them being 1 is enough.
    return isStatusOne(result) || isNumber(result.object(), "success", 1);
}

const QString kSomethingWentWrong = QStringLiteral("Something went wrong. Please try again.");

} // namespace

QList<JsonObject> GenericJobsheetController::employeeServiceCommissionJson() const {
    const GenericServiceSelectionController& selection = *serviceSelectionController;
    // Copies, because commissionEntries works through pointers to them. They live until it has
    // returned.
    const QList<ServiceListVehicleService> catalogue = selection.serviceList.get();
    const QList<ServiceListVehicleService> picked = selection.selectedServices.get();
    return commissionEntries<ServiceListVehicleService>(
        assignedEmployeeIds(selectedEmployees.get()),
        {.picked = &picked,
         .catalogue = &catalogue,
         .typedFields = &selection.commissionControllers,
         .initialTexts = &selection.initialServiceCommissions,
         .stored = &employeeServiceCommissions,
         .ticks = &employeeServiceCheckStatus,
         .itemKey = "service_id"});
}

QList<JsonObject> GenericJobsheetController::employeeProductCommissionJson() const {
    const GenericServiceSelectionController& selection = *serviceSelectionController;
    const QList<VehicleProductListVehicleProducts> picked = selection.selectedVehicleProducts.get();
    // Each employee once, as for services: a repeated employee would be paid twice.
    return commissionEntries<VehicleProductListVehicleProducts>(
        assignedEmployeeIds(selectedEmployees.get()),
        {.picked = &picked,
         .catalogue = nullptr,
         .typedFields = &selection.vehicleProductCommissionControllers,
         .initialTexts = &selection.initialVehicleProductCommissions,
         .stored = &employeeProductCommissions,
         .ticks = &employeeProductCheckStatus,
         .itemKey = "product_id"});
}

QCoro::Task<bool>
GenericJobsheetController::changeJobsheetEmployees(QString employeeIds, QString jobsheetId,
                                                   JobsheetEmployeeChangeItem item) {
    QList<qint64> employees;
    // Parts that are no positive number are skipped: "3,x,5" gives 3 and 5. The text itself is
    // sent unchanged as employee_id below.
    for (const QString& part : employeeIds.split(QLatin1Char(','))) {
        if (const auto id = positiveId(part))
            employees.append(*id);
    }
    const GenericServiceSelectionController& selection = *serviceSelectionController;
    const QString serviceId = item.serviceId.value_or(QString());
    const QString productId = item.productId.value_or(QString());

    QList<JsonObject> serviceEntries;
    const std::optional<qint64> service = positiveId(serviceId);
    // Entries need a readable item id and at least one employee. The id itself is sent below
    // whenever its text is not empty.
    if (!serviceId.isEmpty() && !employees.isEmpty() && service) {
        const ServiceListVehicleService* listed = itemWithId(selection.serviceList.get(), *service);
        // The starting point is the list a save would send now, so commissions typed in the sheet
        // are taken along when the employees change.
        serviceEntries = changedItemEntries(
            employeeServiceCommissionJson(), "service_id", serviceId, *service, employees,
            itemWithId(selection.selectedServices.get(), *service), [listed](qint64 employee) {
                return listed ? ownCommission(*listed, employee).value_or(0.0) : 0.0;
            });
    }

    QList<JsonObject> productEntries;
    const std::optional<qint64> product = positiveId(productId);
    if (!productId.isEmpty() && !employees.isEmpty() && product) {
        // Works as for the service, but the fallback is the commission held for the pair in this
        // form instead of the catalogue's.
        productEntries = changedItemEntries(
            employeeProductCommissionJson(), "product_id", productId, *product, employees,
            itemWithId(selection.selectedVehicleProducts.get(), *product),
            [this, product](qint64 employee) {
                return getEmployeeProductCommission(employee, *product);
            });
    }

    JsonObject body;
    body["jobsheet_id"] = jsonText(jobsheetId);
    body["employee_id"] = jsonText(employeeIds);
    if (!serviceId.isEmpty())
        body["service_id"] = jsonText(serviceId);
    if (!productId.isEmpty())
        body["product_id"] = jsonText(productId);
    // Both keys are spelt so by the service.
    if (!serviceEntries.isEmpty())
        body["employee_service_commisson"] = jsonText(joinedJson(serviceEntries));
    if (!productEntries.isEmpty())
        body["employee_product_commisson"] = jsonText(joinedJson(productEntries));

    auto sending = ControllerRequest::post(
        this, QStringLiteral("garage_shop_jobsheet_service_part_assign_employee_change"), body);
    const ApiResult result = co_await std::move(sending);
    // Asked before anything else, since this coroutine keeps no QPointer of its own and must not
    // touch the form once the owner is gone.
    if (result.ownerGone())
        co_return false;
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error changing jobsheet employees: ") + result.failureLog());
        ModernToast::showError(kSomethingWentWrong);
        co_return false;
    }
    // Three kinds of failure get their own message: no usable answer above, an HTTP error here,
    // and a refusal by the service below.
    if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Change employees failed: ") +
                               CustomAddUpdateController::reasonPhrase(result.httpStatus()));
        co_return false;
    }
    if (!statusOrSuccessOne(result)) {
        const QString message = refusalText(result);
        if (!message.isEmpty())
            ModernToast::showError(message);
        co_return false;
    }
    // Silent, so the spinner does not show. The form is filled again from the server, which now
    // holds the new assignment.
    auto reloading = fetchJobListDetail(jobsheetId, true);
    co_await std::move(reloading);
    co_return true;
}

double GenericJobsheetController::getEmployeeServiceCommission(qint64 employeeId,
                                                               qint64 serviceId) const {
    // A stored 0 does not count for a service, so the picked row is asked next. Parts below follow
    // another rule.
    if (const auto stored = mapValue(employeeServiceCommissions, employeeId, serviceId);
        stored && *stored > 0)
        return *stored;
    const ServiceListVehicleService* picked =
        itemWithId(serviceSelectionController->selectedServices.get(), serviceId);
    return picked ? ownCommission(*picked, employeeId).value_or(0.0) : 0.0;
}

double GenericJobsheetController::getEmployeeProductCommission(qint64 employeeId,
                                                               qint64 productId) const {
    // Once an employee has any stored part commission, that map alone answers: a part missing from
    // it gives 0 and the picked row is not asked. With 25 stored for part 7, part 7 gives 25 and
    // part 8 gives 0.
    if (employeeProductCommissions.contains(employeeId))
        return employeeProductCommissions.value(employeeId).value(productId, 0.0);
    const VehicleProductListVehicleProducts* picked =
        itemWithId(serviceSelectionController->selectedVehicleProducts.get(), productId);
    return picked ? ownCommission(*picked, employeeId).value_or(0.0) : 0.0;
}

int GenericJobsheetController::getEmployeeServiceCheckStatus(qint64 employeeId,
                                                             qint64 serviceId) const {
    // Anything but 1 is reported as 0, so callers may compare with either value.
    return mapValue(employeeServiceCheckStatus, employeeId, serviceId).value_or(0) == 1 ? 1 : 0;
}

int GenericJobsheetController::getEmployeeProductCheckStatus(qint64 employeeId,
                                                             qint64 productId) const {
    return mapValue(employeeProductCheckStatus, employeeId, productId).value_or(0) == 1 ? 1 : 0;
}

void GenericJobsheetController::updateEmployeeServiceCheckStatus(qint64 employeeId,
                                                                 qint64 serviceId, int tick) {
    // Adds the employee and the item when they are new. The map is no observable here, so the view
    // has to be refreshed by the caller's own means.
    employeeServiceCheckStatus[employeeId][serviceId] = tick;
}

void GenericJobsheetController::updateEmployeeProductCheckStatus(qint64 employeeId,
                                                                 qint64 productId, int tick) {
    employeeProductCheckStatus[employeeId][productId] = tick;
}

bool GenericJobsheetController::getEmployeeServiceCheckDisabled(qint64 employeeId,
                                                                qint64 serviceId) const {
    // Without an entry the tick can be used: only a loaded job card disables one.
    return mapValue(employeeServiceCheckDisabled, employeeId, serviceId).value_or(false);
}

bool GenericJobsheetController::getEmployeeProductCheckDisabled(qint64 employeeId,
                                                                qint64 productId) const {
    return mapValue(employeeProductCheckDisabled, employeeId, productId).value_or(false);
}

QCoro::Task<bool>
GenericJobsheetController::updateCheckWorkStatus(qint64 employeeId, int tick, QString jobsheetId,
                                                 std::optional<qint64> productId,
                                                 std::optional<qint64> serviceId) {
    // The tick shows at once; `restore` takes it back when the server refuses.
    std::function<void()> restore = [] {};
    // A service goes before a part when both ids are given: just the service's tick changes on the
    // form, while the request below carries both ids.
    if (serviceId) {
        // The former value is read before the new one is written, as it is what a refusal brings
        // back.
        const int previous = getEmployeeServiceCheckStatus(employeeId, *serviceId);
        updateEmployeeServiceCheckStatus(employeeId, *serviceId, tick);
        // Uses this directly. It is called only after ownerGone() has been ruled out.
        restore = [this, employeeId, service = *serviceId, previous] {
            updateEmployeeServiceCheckStatus(employeeId, service, previous);
        };
    } else if (productId) {
        const int previous = getEmployeeProductCheckStatus(employeeId, *productId);
        updateEmployeeProductCheckStatus(employeeId, *productId, tick);
        restore = [this, employeeId, product = *productId, previous] {
            updateEmployeeProductCheckStatus(employeeId, product, previous);
        };
    }
    JsonObject body;
    body["jobsheet_id"] = jsonText(jobsheetId);
    body["employee_id"] = jsonText(QString::number(employeeId));
    if (serviceId)
        body["service_id"] = jsonText(QString::number(*serviceId));
    if (productId)
        body["product_id"] = jsonText(QString::number(*productId));
    body["is_check"] = jsonText(QString::number(tick));

    auto sending =
        ControllerRequest::post(this, QStringLiteral("garage_shop_jobsheet_check_work"), body);
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    if (result.failed()) {
        // Taken back before the message shows, so what the user sees and what the server holds
        // agree again.
        restore();
        AppLogger::e(QStringLiteral("Error updating check work status: ") + result.failureLog());
        ModernToast::showError(kSomethingWentWrong);
        co_return false;
    }
    if (!result.isHttpOk()) {
        restore();
        ModernToast::showError(QStringLiteral("Check work update failed: ") +
                               CustomAddUpdateController::reasonPhrase(result.httpStatus()));
        co_return false;
    }
    if (statusOrSuccessOne(result))
        co_return true;
    const QString message = refusalText(result);
    // Recognised by the wording of the message, compared in lower case. Another text for the same
    // case would be treated as a refusal and take the tick back.
    if (message.toLower().contains(QStringLiteral("work not found"))) {
        // The item was picked after the job sheet was saved: the server has no work record yet.
        AppLogger::d(QStringLiteral("CheckWork: Employee work not found (newly selected item), "
                                    "keeping local state updated"));
        co_return true;
    }
    restore();
    if (!message.isEmpty())
        ModernToast::showError(message);
    co_return false;
}

void GenericJobsheetController::setComplaintCheckStatus(qint64 complaintId, int tick) {
    complaintCheckStatus.insert(complaintId, tick);
}

int GenericJobsheetController::getComplaintCheckStatus(qint64 complaintId) const {
    // A complaint without an entry counts as not ticked. Unlike the employee ticks the stored
    // number is returned as it is.
    return complaintCheckStatus.value(complaintId, 0);
}

QCoro::Task<> GenericJobsheetController::refreshEmployeeList() {
    auto fetching = customListController->fetchEmployeeList(
        {.reset = true, .listType = QStringLiteral("jobcard_list"), .force = true});
    co_await std::move(fetching);
}

// ---- Detail load ----

namespace {

// Measured from the end of the last load and only for the same job card. A second call 1.4 seconds
// after the first has ended is skipped, one after 1.5 seconds loads again.
constexpr qint64 kDetailRepeatGapMs = 1500;

QString flagText(bool flag) {
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

QString trimmedText(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed();
}

// Keeps missing apart from blank, unlike trimmedText above: none stays none, while "  " becomes an
// empty text. Records built from a job card need the difference.
std::optional<QString> trimmedOrNone(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return text->trimmed();
}

std::optional<Json> trimmedJsonOrNone(const std::optional<Json>& value) {
    if (!value || value->is_null())
        return std::nullopt;
    // The value becomes a JSON string whatever it was: a number 12 turns into "12".
    return platform::json::toJsonString(textForm(value).trimmed());
}

std::optional<Json> trimmedJsonOrNone(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return platform::json::toJsonString(text->trimmed());
}

template <typename Line>
QString gstTextOf(const Line& line) {
    // A rate of 18 reads "18.0". A line without a rate shows "0".
    return line.gstTax ? platform::number::textWithPointZero(*line.gstTax) : QStringLiteral("0");
}

// The stored price without a trailing ".0", so that 150.50 comes back as "150.5".
template <typename Line>
QString priceTextOf(const Line& line) {
    return amountText(line.price.value_or(0.0));
}

// Writes the stored commission entries of one item into the three per-employee maps.
template <typename Entry>
void storeCommissionEntries(const QList<Entry>& entries, qint64 itemId,
                            GenericJobsheetController::EmployeeItemMap<double>& commissions,
                            GenericJobsheetController::EmployeeItemMap<int>& ticks,
                            GenericJobsheetController::EmployeeItemMap<bool>& disabled) {
    for (const Entry& entry : entries) {
        const qint64 employee = entry.employeeId.value_or(0);
        if (employee < 1)
            continue;
        // The three maps are written together, so a pair that has a commission also has its tick
        // and its lock. A later entry for the same employee replaces an earlier one.
        commissions[employee][itemId] = entry.commission.value_or(0.0);
        ticks[employee][itemId] = entry.isCheck.value_or(0) == 1 ? 1 : 0;
        disabled[employee][itemId] = entry.isCheckDisabled.value_or(false);
    }
}

// The highest commission of at least 1 among the entries, of the assigned employees only when
// `employees` is given (the first entry of each).
struct CommissionPick {
    // 0 stands for an entry without an employee. It still counts when all entries are looked at,
    // but matches no assigned employee.
    qint64 employeeId;
    double commission;
};

std::optional<double> highestCommission(const QList<CommissionPick>& entries,
                                        const QList<qint64>* employees) {
    std::optional<double> best;
    const auto consider = [&best](double value) {
        // Values below 1 are ignored, so 0.5 gives no result. For employee 3 with 50 and employee
        // 5 with 80, the result is 80 without an employee list and 50 with the list {3}.
        if (value >= 1.0 && (!best || value > *best))
            best = value;
    };
    if (employees) {
        for (const qint64 employee : *employees) {
            for (const CommissionPick& entry : entries) {
                if (entry.employeeId == employee) {
                    consider(entry.commission);
                    // Ends at the employee's first entry even if a later one is higher.
                    break;
                }
            }
        }
    } else {
        for (const CommissionPick& entry : entries)
            consider(entry.commission);
    }
    return best;
}

template <typename Entry>
QList<CommissionPick> storedPicks(const QList<Entry>& entries) {
    QList<CommissionPick> out;
    for (const Entry& entry : entries)
        out.append({entry.employeeId.value_or(0), entry.commission.value_or(0.0)});
    // The stored entries carry numbers. rowPicks below does the same for catalogue and picked
    // rows, whose commissions are text.
    return out;
}

template <typename Entry>
QList<CommissionPick> rowPicks(const QList<Entry>& entries) {
    QList<CommissionPick> out;
    for (const Entry& entry : entries)
        out.append({entry.employeeId.value_or(0), commissionOf(entry.commission).value_or(0.0)});
    return out;
}

// Rule A: the stored entries; without assigned employees the highest only raises the field.
void applyStoredRule(const QList<CommissionPick>& entries, const QList<qint64>& employees,
                     TextEditingController& field) {
    if (!employees.isEmpty()) {
        // With assigned employees the field takes their highest commission, and stays as it is
        // when none of them reaches 1.
        if (const auto best = highestCommission(entries, &employees))
            field.setText(amountText(*best));
        return;
    }
    if (const auto best = highestCommission(entries, nullptr)) {
        const double current = platform::number::parsePriceText(field.text()).value_or(0.0);
        // With 50 in the field and 80 as the highest it becomes "80"; with 100 it stays.
        if (current < *best)
            field.setText(amountText(*best));
    }
}

// Rule B: the restored row's entries.
void applyRowRule(const QList<CommissionPick>& entries, const QList<qint64>& employees,
                  TextEditingController& field) {
    // In contrast to rule A the best value is written whatever the field holds, so it can also
    // lower it. It runs after rule A in the restore methods and has the last word.
    const auto best = employees.isEmpty() ? highestCommission(entries, nullptr)
                                          : highestCommission(entries, &employees);
    if (best)
        field.setText(amountText(*best));
}

template <typename RowEntry, typename Entry>
QList<RowEntry> convertedEntries(const QList<Entry>& entries) {
    QList<RowEntry> out;
    for (const Entry& entry : entries) {
        RowEntry row;
        row.id = 0;
        row.employeeId = entry.employeeId;
        row.employeeName = entry.employeeName;
        // The number becomes the text form that rows in the selection use, so it can be read back
        // with commissionOf.
        row.commission = amountText(entry.commission.value_or(0.0));
        out.append(std::move(row));
    }
    return out;
}

// A stored GST rate as the rate fields show it ("18.0"); nothing when none was stored.
template <typename Rate>
std::optional<QString> storedRateOf(const std::optional<Rate>& rate) {
    return rate ? std::optional(platform::number::textWithPointZero(*rate)) : std::nullopt;
}

// The picked row of a loaded service or part: the catalogue row's identity when the item is
// listed, else the stored name ("<word>" + id when it has none); the stored price, GST switch
// and rate (else the listed rate), and the stored commission entries (else the listed ones).
template <typename Row>
Row loadedItemRow(const Row* listed, qint64 id, const QString& storedName, const QString& word,
                  double price, std::optional<QString> storedRate, decltype(Row::isGst) isGst,
                  decltype(Row::employeeCommission) entries) {
    Row row;
    // Price, GST switch and commission entries come from the job card for listed and unlisted
    // items alike, because the job must reopen with what was agreed and not with today's
    // catalogue.
    row.price = price;
    row.isGst = isGst;
    row.employeeCommission = std::move(entries);
    if (!listed) {
        row.id = id;
        // An item that was removed from the catalogue and has no stored name still gets one, for
        // example "Part #12".
        row.name = storedName.isEmpty() ? word + QString::number(id) : storedName;
        row.gstTax = std::move(storedRate);
        return row;
    }
    row.id = listed->id;
    row.name = listed->name;
    row.isFavourite = listed->isFavourite;
    row.gstTax = storedRate ? storedRate : listed->gstTax;
    if (!row.employeeCommission && listed->employeeCommission &&
        !listed->employeeCommission->isEmpty())
        row.employeeCommission = listed->employeeCommission;
    return row;
}

QList<qint64> selectedEmployeeIdList(const QList<EmployeeListData>& employees) {
    QList<qint64> ids;
    for (const EmployeeListData& employee : employees) {
        // Keeps repeated employees, unlike assignedEmployeeIds. That does no harm where the ids
        // are used to find the highest commission.
        if (employee.id && *employee.id >= 1)
            ids.append(*employee.id);
    }
    return ids;
}

std::optional<QString> employeeName(const QList<EmployeeListData>* list, qint64 id) {
    // A null list means that no employee source was given. It gives no name, just as an unknown id
    // does.
    if (!list)
        return std::nullopt;
    for (const EmployeeListData& employee : *list) {
        if (employee.id && *employee.id == id)
            return employee.username;
    }
    return std::nullopt;
}

// Digits only, read as a whole number; 0 when there are none.
qint64 digitsValue(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    // "5,000 KM" gives 5000, which lets a stored number be compared with a written option. A run
    // of digits too long for the type reads as 0 as well.
    return digits.toLongLong();
}

} // namespace

QCoro::Task<> GenericJobsheetController::fetchJobListDetail(QString jobsheetId, bool silent) {
    // A closed form loads nothing until onInit or resetForm has cleared the flag.
    if (_isDisposed)
        co_return;
    // Only a repeated load of the same job card is held back. For another card the call goes on
    // while the old load runs, and the serial below takes the form away from that one.
    if (_fetchingJobsheetId && *_fetchingJobsheetId == jobsheetId) {
        if (_isFetchingDetail) {
            AppLogger::d(QStringLiteral("fetchJobListDetail: request currently in flight for ") +
                         jobsheetId + QStringLiteral(", skipping duplicate call."));
            co_return;
        }
        if (_lastFetchDetailTime &&
            _lastFetchDetailTime->msecsTo(platform::async::Clock::instance().now()) <
                kDetailRepeatGapMs) {
            AppLogger::d(QStringLiteral("fetchJobListDetail: recently fetched for ") + jobsheetId +
                         QStringLiteral(" within 1.5s, skipping duplicate call."));
            co_return;
        }
    }
    // Kept after the load has ended, because the check above needs it to recognise a repeat within
    // the gap.
    _fetchingJobsheetId = jobsheetId;
    _isFetchingDetail = true;
    // The load with the highest serial owns the form. Raising the number is all it takes to stop
    // the others: each compares its own after an await.
    const quint64 load = ++_detailLoadSerial;
    _detailLoadSilent = silent;
    AppLogger::d(QStringLiteral("fetchJobListDetail started for: ") + jobsheetId +
                 QStringLiteral(", isDisposed: ") + flagText(_isDisposed));
    QPointer<GenericJobsheetController> self(this);
    if (!silent) {
        isLoading.set(true);
        // Until the answer has filled the form, the form holds no stored job sheet: a draft
        // written meanwhile (the page left, the app sent to the background) would overwrite the
        // card with the empty fields.
        _jobsheetNotLoaded = true;
    }

    DetailOutcome outcome = DetailOutcome::NotFilled;
    try {
        // The work is in its own coroutine, so that each way out of it, a thrown error included,
        // comes back here to the one place that puts the flags down.
        auto loading = runDetailLoad(jobsheetId, load);
        outcome = co_await std::move(loading);
    } catch (...) {
        if (!self)
            co_return;
        AppLogger::e(QStringLiteral("Error fetching Vehicle details: ") + errorText());
        outcome = DetailOutcome::NotFilled;
        // An overtaken load must not mark the form of the newer one as not loaded.
        if (load == _detailLoadSerial)
            _jobsheetNotLoaded = true;
    }
    // Gone means that there is no controller left to update, so not even the flags may be touched.
    if (!self || outcome == DetailOutcome::Gone)
        co_return;

    if (load != _detailLoadSerial) {
        // A newer load owns the form and the guard; only this load's spinner is put down
        // when the newer one does not manage it.
        if (!silent && _detailLoadSilent)
            isLoading.set(false);
        co_return;
    }
    switch (outcome) {
    case DetailOutcome::Filled:
        _jobsheetNotLoaded = false;
        break;
    case DetailOutcome::NotFilled:
    case DetailOutcome::HttpError:
        // Keeps saveAsDraft from storing the emptied form over the job card that could not be
        // read.
        _jobsheetNotLoaded = true;
        break;
    // With the serial still current, a stopped load means a closed form. The mark set at the start
    // stays, so no draft is made from it.
    case DetailOutcome::Stopped:
    case DetailOutcome::Gone:
        break;
    }
    _isFetchingDetail = false;
    // Failed loads count for the gap as well, so a quick repeat after a failure is also skipped.
    _lastFetchDetailTime = platform::async::Clock::instance().now();
    // From here the vehicle, customer and employee listeners react in full again, to what the user
    // does.
    isPopulatingForm.set(false);
    if (!silent)
        isLoading.set(false);
}

void GenericJobsheetController::stopDetailLoad() {
    if (!_isFetchingDetail)
        return;
    AppLogger::d(QStringLiteral("fetchJobListDetail: the form was reset, the load of ") +
                 _fetchingJobsheetId.value_or(QString()) + QStringLiteral(" writes nothing"));
    // The running load sees a newer serial and leaves the form, its flags and the spinner to
    // this reset; the same job card may be opened and loaded again at once.
    ++_detailLoadSerial;
    _isFetchingDetail = false;
    _fetchingJobsheetId.reset();
    isPopulatingForm.set(false);
    if (!_detailLoadSilent)
        isLoading.set(false);
}

bool GenericJobsheetController::detailLoadStopped(quint64 load) const {
    // Asked after each await of a load. Either the form was closed or another load or a reset
    // raised the serial; in both cases nothing more may be written.
    return _isDisposed || load != _detailLoadSerial;
}

QCoro::Task<GenericJobsheetController::DetailOutcome>
GenericJobsheetController::runDetailLoad(QString jobsheetId, quint64 load) {
    QPointer<GenericJobsheetController> self(this);
    // Empties the form before the request goes out, so the job card shown before is not taken for
    // the one being loaded.
    resetFormForDetailLoad();

    AppLogger::d(QStringLiteral("fetchJobListDetail: headers fetched, isDisposed: ") +
                 flagText(_isDisposed));
    if (detailLoadStopped(load))
        co_return DetailOutcome::Stopped;
    JsonObject body;
    body["jobsheet_id"] = jsonText(jobsheetId);
    auto sending = ControllerRequest::post(this, QStringLiteral("garage_shop_jobcard_list"), body);
    ApiResult result = co_await std::move(sending);
    if (!self || result.ownerGone())
        co_return DetailOutcome::Gone;
    AppLogger::d(QStringLiteral("fetchJobListDetail: response received, isDisposed: ") +
                 flagText(_isDisposed));
    if (detailLoadStopped(load))
        co_return DetailOutcome::Stopped;
    // No answer, or an HTTP 200 that is no JSON object: the error handler of the load.
    result.throwIfFailed();
    if (!result.isHttpOk()) {
        AppLogger::e(QStringLiteral("API Response Status Code: ") +
                     QString::number(result.httpStatus()));
        AppLogger::e(QStringLiteral("API Response Body: ") + result.response().body);
        // An HTTP error is logged with its body and shows no message here; the form stays empty
        // and is marked as not loaded.
        co_return DetailOutcome::HttpError;
    }
    const Json* status = result.status();
    AppLogger::d(QStringLiteral("fetchJobListDetail: response decoded, status: ") +
                 (status ? platform::json::anyAsText(*status) : QStringLiteral("null")));
    if (!isStatusOne(result)) {
        // The form was emptied at the start, so the totals are brought in line with it before
        // giving up.
        _recalculateTotals();
        co_return DetailOutcome::NotFilled;
    }
    const auto entity =
        GarageShopCustomerEmployeeReminderJobCardListEntity::fromJson(result.object());
    AppLogger::d(QStringLiteral("fetchJobListDetail: entity parsed successfully, data length: ") +
                 (entity.data ? QString::number(entity.data->size()) : QStringLiteral("null")));
    jobListDetail.assignAll(entity.data.value_or(QList<JobCard>{}));
    if (jobListDetail.isEmpty()) {
        _recalculateTotals();
        co_return DetailOutcome::NotFilled;
    }
    // A copy: jobListDetail can be cleared by a reset during the awaits below, and the record has
    // to stay whole until the end.
    const JobCard record = jobListDetail.at(0);

    bill_->applyStoredTotals(record);
    if (record.id)
        selectedJobsheetId.set(QString::number(*record.id));
    if (record.shopcustomer)
        applyDetailCustomer(record);
    // From here the listeners on vehicle, customer and employees skip their resets and fetches.
    // The customer above was applied before this, so its listener ran in full if no other load had
    // left the flag set.
    isPopulatingForm.set(true);
    vehicleError.set(false);
    vehicleSuccess.set(false);
    meterReadingError.set(false);
    meterReadingSuccess.set(false);
    fuelKmError.set(false);
    fuelKmSuccess.set(false);
    followUpError.set(false);
    followUpSuccess.set(false);
    isValidationTriggered.set(false);
    applyDetailVehicle(record);
    // Sets the lock of the fields through the jobStatus listener. The two rework flags are cleared
    // next, so a rework begun on the card before does not unlock this one.
    jobStatus.set(trimmedText(record.status));
    markDeliveredOnSave.set(false);
    isReworkAfterDelivery.set(false);
    isReworkAfterClose.set(false);
    markClosedOnSave.set(false);
    // The employees must stand before the services and parts are restored, because those pick the
    // commissions to show by the assigned employees.
    applyDetailEmployees(record);

    insurance.set(trimmedText(record.insurance));
    advancePaymentAccountLabel.set(QString());
    advancePaymentController.clear();
    followUpDateTimeText.set(QString());
    // Emptied before payments_ writes the stored payments: the change clears the received fields
    // through its listener and would wipe them if it came later.
    paymentReceiveOrPending.set(QString());
    receivedPaymentId.set(QString());
    advancePaymentId.set(QString());
    discountPaymentId.set(QString());
    followUpDateTime.set(std::nullopt);
    // All six maps are emptied before the two restore calls below fill them, or ticks and
    // commissions of the former card would show for items with the same ids.
    employeeServiceCommissions.clear();
    employeeProductCommissions.clear();
    employeeServiceCheckStatus.clear();
    employeeProductCheckStatus.clear();
    employeeServiceCheckDisabled.clear();
    employeeProductCheckDisabled.clear();

    restoreLoadedServices(record);
    payments_->applyStored(record);
    restoreLoadedComplaints(record);
    restoreLoadedParts(record);

    applyDetailGarments(record);
    jobsheetImages.assignAll(record.jobsheetImage.value_or(
        QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages>{}));

    CustomListController& lists = *customListController;
    // The three lists are awaited rather than just started, since the stored month, km and job
    // card type are looked up in them right after. Lists already there cost no request.
    if (lists.reminderMonthList.isEmpty()) {
        auto fetching = lists.fetchReminderMonths();
        co_await std::move(fetching);
        if (!self)
            co_return DetailOutcome::Gone;
        if (detailLoadStopped(load))
            co_return DetailOutcome::Stopped;
    }
    if (lists.reminderKmList.isEmpty()) {
        auto fetching = lists.fetchReminderKm();
        co_await std::move(fetching);
        if (!self)
            co_return DetailOutcome::Gone;
        if (detailLoadStopped(load))
            co_return DetailOutcome::Stopped;
    }
    if (lists.jobCardTypeList.isEmpty()) {
        auto fetching = lists.fetchJobCardTypeList();
        co_await std::move(fetching);
        if (!self)
            co_return DetailOutcome::Gone;
        if (detailLoadStopped(load))
            co_return DetailOutcome::Stopped;
    }
    // Done after the last of these awaits in one go, so no half-filled choice can be seen or
    // overtaken in between.
    applyDetailMasterSelections(record);
    // Missing texts leave the fields empty, as they were cleared when the load began.
    if (record.internalNotes)
        internalNotesController.setText(record.internalNotes->trimmed());
    if (record.remark)
        remarkController.setText(record.remark->trimmed());

    if (isShopUserSync()) {
        auto shop = applyDetailShopForm(record, load);
        const bool went = co_await std::move(shop);
        if (!self)
            co_return DetailOutcome::Gone;
        // The shop part gives false when it was overtaken or closed during its own requests. Its
        // writes up to then belong to a form that someone else now owns.
        if (!went)
            co_return DetailOutcome::Stopped;
    }
    // Last, when items, garments, payments and the shop's values are all in place.
    _recalculateTotals();
    co_return DetailOutcome::Filled;
}

void GenericJobsheetController::resetFormForDetailLoad() {
    // The stored job card the form opens is none of its drafts.
    _draftForm = nextDraftForm();
    _ownDraftId.reset();
    try {
        GenericServiceSelectionController& selection = *serviceSelectionController;
        // The whole reset shares one try block: a step that throws leaves the later ones undone,
        // and the load goes on with a line in the log.
        selection.selectedServices.clear();
        selection.selectedComplaints.clear();
        selection.selectedVehicleProducts.clear();
        selection.clearPriceControllers();
        jobsheetImages.clear();
        jobListDetail.clear();
        selectedVehicle().set(std::nullopt);
        selectedCustomer.set(std::nullopt);
        customerSelectionController->selectedCustomer.set(std::nullopt);
        vehicleNumberController.clear();
        meterReadingController.clear();
        ownerName().clear();
        mobile().clear();
        email().clear();
        locationController().clear();
        addressController().clear();
        birthDate().set(std::nullopt);
        anniversaryDate().set(std::nullopt);
        city().set(QString());
        state().set(QString());
        country().set(QString());
        // Nothing of the job sheet shown before may stay: the fields the load does not always
        // write are emptied too.
        receivedPaymentController.clear();
        receivedDiscountController.clear();
        transportationAmountController.clear();
        internalNotesController.clear();
        remarkController.clear();
        customListController->selectedJobCardType.set(std::nullopt);
        // The reminder km needs this because applyDetailMasterSelections leaves the choice alone
        // for a card without one. The month is written there in any case.
        customListController->selectedReminderKm.set(std::nullopt);
        deliveryTypeName.set(QString());
        expectedDeliveryDate.set(std::nullopt);
        complaintCheckStatus.clear();
    } catch (...) {
        AppLogger::e(QStringLiteral("fetchJobListDetail: Error during field reset: ") +
                     errorText());
    }
}

namespace {

CustomerListData
customerFromRecord(const GarageShopCustomerEmployeeReminderJobCardListData& record) {
    // The caller must have checked that shopcustomer is there. Both callers run only for a record
    // that has it.
    const auto& shop = *record.shopcustomer;
    CustomerListData customer;
    // The id comes from the job card, not from the customer part, and is none when the card has
    // none.
    customer.id = record.customerId;
    customer.username = trimmedOrNone(shop.username);
    customer.phoneno = trimmedOrNone(shop.phoneno);
    customer.email = trimmedOrNone(shop.email);
    customer.countryCode = trimmedOrNone(shop.countryCode);
    customer.address = trimmedJsonOrNone(shop.address);
    customer.location = trimmedJsonOrNone(shop.location);
    customer.city = trimmedJsonOrNone(shop.city);
    customer.state = trimmedJsonOrNone(shop.state);
    customer.country = trimmedJsonOrNone(shop.country);
    customer.flatHouseNumber = trimmedJsonOrNone(shop.flatHouseNumber);
    customer.buildingSocietyName = trimmedJsonOrNone(shop.buildingSocietyName);
    customer.wing = trimmedJsonOrNone(shop.wing);
    customer.area = trimmedJsonOrNone(shop.area);
    return customer;
}

void fillAddressField(TextEditingController& field, platform::state::Rx<bool>& error,
                      platform::state::Rx<bool>& success, const std::optional<QString>& value) {
    // A missing value leaves the field and its marks alone, while a blank one empties the field
    // and takes the success mark away.
    if (!value)
        return;
    const QString text = value->trimmed();
    field.setText(text);
    error.set(false);
    success.set(!text.isEmpty());
}

} // namespace

void GenericJobsheetController::applyDetailCustomer(const JobCard& record) {
    const auto& shop = *record.shopcustomer;
    CustomerSelectionController& cs = *customerSelectionController;
    // Written without a condition, so a value missing in the record empties the field instead of
    // keeping an older one.
    locationController().setText(textForm(shop.location).trimmed());
    addressController().setText(textForm(shop.address).trimmed());
    city().set(textForm(shop.city).trimmed());
    state().set(textForm(shop.state).trimmed());
    country().set(textForm(shop.country).trimmed());
    latitude().set(QString());
    longitude().set(QString());
    // Missing dates are skipped. The fields were emptied at the start of the load, so nothing of
    // another customer is left in them.
    if (shop.birthdayDate && !shop.birthdayDate->is_null())
        birthDate().set(readStoredDate(textForm(shop.birthdayDate).trimmed()));
    if (shop.anniversaryDate && !shop.anniversaryDate->is_null())
        anniversaryDate().set(readStoredDate(textForm(shop.anniversaryDate).trimmed()));
    const CustomerListData customer = customerFromRecord(record);
    // Both places get the same record, the form's first, so that the selection's listener finds no
    // difference and sets nothing again.
    selectedCustomer.set(customer);
    cs.selectedCustomer.set(customer);
    fillAddressField(cs.flatHouseNumberController, cs.flatHouseNumberError,
                     cs.flatHouseNumberSuccess, shop.flatHouseNumber);
    fillAddressField(cs.buildingSocietyNameController, cs.buildingSocietyNameError,
                     cs.buildingSocietyNameSuccess, shop.buildingSocietyName);
    fillAddressField(cs.wingController, cs.wingError, cs.wingSuccess, shop.wing);
    fillAddressField(cs.areaController, cs.areaError, cs.areaSuccess, shop.area);
    if (shop.username) {
        ownerName().setText(shop.username->trimmed());
        // A stored name, number or email counts as valid as it stands; it is checked again when
        // the form is validated.
        ownerNameSuccess().set(true);
        ownerNameError().set(false);
    }
    if (shop.phoneno) {
        mobile().setText(shop.phoneno->trimmed());
        mobileSuccess().set(true);
        mobileError().set(false);
    }
    if (shop.email) {
        email().setText(shop.email->trimmed());
        emailSuccess().set(true);
        emailError().set(false);
    }
    const QString code = trimmedText(shop.countryCode);
    if (!code.isEmpty()) {
        // A calling code that no country matches leaves both countries as they are.
        if (auto found = CountryCodeHelper::getCountryFromCode(code)) {
            // The field shows the stored number's country, and the check reads it.
            customerSelectionController->mobileCountry.set(found);
            mobileCountry.set(std::move(found));
        }
    }
}

void GenericJobsheetController::applyDetailVehicle(const JobCard& record) {
    // Without vehicle data the number field is emptied, not kept.
    vehicleNumberController.setText(
        record.vehicleInfo ? trimmedText(record.vehicleInfo->vehicleNumber) : QString());
    meterReadingController.setText(trimmedText(record.meterReading));
    fuelLevel.set(int(record.fuelLevel.value_or(0)));
    fuelKmController.setText(record.fuelKm ? QString::number(*record.fuelKm) : QString());
    // A level above 0 or a stored check flag of "true" locks the field, and validateFields then
    // skips it. A stored level of 40 is locked, a 0 without the flag stays open.
    isFuelLevelLocked.set(fuelLevel.get() > 0 ||
                          trimmedText(record.fuelLevelCheck).toLower() == QStringLiteral("true"));
    // Here the mere presence of a value locks: a stored 0 becomes the text "0" and is locked too,
    // unlike the fuel level above.
    isFuelKmLocked.set(!fuelKmController.text().trimmed().isEmpty() ||
                       trimmedText(record.fuelKmCheck).toLower() == QStringLiteral("true"));
    // Outside edit mode the texts are enough and no vehicle is chosen from the record.
    if (!isEditMode.get())
        return;
    // Built from the job card itself, with the card's customer as the owner. onVehicleChanged then
    // sees the same customer id and keeps the customer that was set before.
    GarageVehicleListData vehicle;
    vehicle.id = record.vehicleId;
    vehicle.userId = record.customerId;
    if (record.vehicleInfo) {
        vehicle.vehicleNumber = trimmedOrNone(record.vehicleInfo->vehicleNumber);
        vehicle.vehicleName = trimmedOrNone(record.vehicleInfo->vehicleName);
        vehicle.vehicleModel = trimmedOrNone(record.vehicleInfo->vehicleVariant);
        vehicle.companyBrand = trimmedOrNone(record.vehicleInfo->companyBrand);
    }
    if (record.shopcustomer) {
        vehicle.username = trimmedOrNone(record.shopcustomer->username);
        vehicle.phoneno = trimmedOrNone(record.shopcustomer->phoneno);
        vehicle.countryCode = trimmedOrNone(record.shopcustomer->countryCode);
    }
    selectedVehicle().set(vehicle);
    // The search results hold just this vehicle, so the chosen one is also found in the list.
    vehicleList.assignAll({vehicle});
    if (record.customerId.value_or(0) > 0) {
        GenericServiceSelectionController& selection = *serviceSelectionController;
        selection.customerId = record.customerId;
        selection.currentShopName =
            record.profileInfo ? trimmedOrNone(record.profileInfo->businessName) : std::nullopt;
    }
}

void GenericJobsheetController::applyDetailEmployees(const JobCard& record) {
    selectedEmployees.clear();
    const QList<EmployeeListData>* known = nullptr;
    QList<EmployeeListData> knownCopy;
    const auto lookUp = [this, &known, &knownCopy] {
        // Called only in the branches that need a name. The list is copied, so the pointer stays
        // good while the entries are built.
        if (getEmployeeList) {
            knownCopy = getEmployeeList().get();
            known = &knownCopy;
        }
    };
    QList<EmployeeListData> assigned;
    if (record.assigneemployee && !record.assigneemployee->isEmpty()) {
        lookUp();
        for (const auto& entry : *record.assigneemployee) {
            const qint64 id = entry.employeeId.value_or(0);
            // An assignment without a usable id cannot be saved again, so it is dropped.
            if (id < 1)
                continue;
            std::optional<QString> name = trimmedText(entry.employeeName);
            // The name stored with the assignment is preferred; the known employees help out when
            // it is blank. If they do not know the id either, the employee stays without a name.
            if (name->isEmpty())
                name = employeeName(known, id);
            EmployeeListData employee;
            employee.id = id;
            employee.username = name;
            assigned.append(std::move(employee));
        }
    } else if (record.garageEmployeeId.value_or(0) > 0) {
        // A card without a list of assigned employees may still name a single one. It is used only
        // when the list is missing or empty.
        lookUp();
        EmployeeListData employee;
        employee.id = record.garageEmployeeId;
        employee.username = employeeName(known, *record.garageEmployeeId);
        assigned.append(std::move(employee));
    }
    selectedEmployees.assignAll(assigned);
    const QList<qint64> ids = selectedEmployeeIdList(assigned);
    if (!ids.isEmpty()) {
        GenericServiceSelectionController& selection = *serviceSelectionController;
        // The selection is told directly, because the listener on selectedEmployees does nothing
        // while a load is filling the form. The first employee becomes the single chosen one.
        selection.selectedEmployeeIds.assignAll(ids);
        selection.selectedEmployeeId.set(ids.first());
    }
}

void GenericJobsheetController::applyDetailGarments(const JobCard& record) {
    // Looked up before the old rows go. The old rows are disposed of in either case, also when the
    // record has no garments.
    const bool hasGarments = record.jobsheetGarment && !record.jobsheetGarment->isEmpty();
    for (const GarmentLine& line : garmentItems.get()) {
        if (line)
            line->dispose();
    }
    // Lines of a job sheet shown before never stay.
    garmentItems.clear();
    if (!hasGarments)
        return;
    QList<GarmentLine> lines;
    for (const auto& garment : *record.jobsheetGarment) {
        const QString garmentId =
            garment.garmentId ? QString::number(*garment.garmentId) : QString();
        // A row without a garment id takes the current time in milliseconds as its own id. The
        // garment id stays empty, so the auto-save treats the row as new.
        const QString lineId =
            garmentId.isEmpty()
                ? QString::number(platform::async::Clock::instance().now().toMSecsSinceEpoch())
                : garmentId;
        LaundryGarmentItem::Options options;
        options.initialGarmentId = garmentId;
        options.initialServiceTypeId =
            garment.serviceTypeId ? QString::number(*garment.serviceTypeId) : QString();
        options.initialServiceType = garment.serviceTypeName.value_or(QString());
        options.initialColorId = garment.colorId ? QString::number(*garment.colorId) : QString();
        options.initialSelectedColor = garment.colorName.value_or(QString());
        options.onPriceUpdated =
            [self = QPointer<GenericJobsheetController>(this)](LaundryGarmentItem& line) {
                if (!self)
                    return;
                // The callback gets a plain reference, but the save needs shared ownership for its
                // await. So the row is searched by address among those still in the form, and one
                // already removed is not saved.
                for (const GarmentLine& held : self->garmentItems.get()) {
                    if (held.get() == &line)
                        self->startDetached(self->_handlePriceUpdate(held));
                }
            };
        auto line = std::make_shared<LaundryGarmentItem>(
            lineId, garment.fabricTypeName.value_or(QString()),
            garment.fabricTypeId ? QString::number(*garment.fabricTypeId) : QString(),
            garment.name.value_or(QString()), garment.quantity.value_or(1),
            garment.price.value_or(0.0),
            [self = QPointer<GenericJobsheetController>(this)] {
                if (self)
                    self->_recalculateTotals();
            },
            std::move(options));
        // Rows that come with a job card are part of it, and unselected ones would be left out of
        // the next save.
        line->isSelected.set(true);
        lines.append(std::move(line));
    }
    garmentItems.assignAll(lines);
}

void GenericJobsheetController::applyDetailMasterSelections(const JobCard& record) {
    CustomListController& lists = *customListController;
    if (record.jobcardTypeId.value_or(0) > 0) {
        std::optional<JobCardTypeData> found;
        for (const JobCardTypeData& type : lists.jobCardTypeList.get()) {
            if (type.id.value_or(0) == *record.jobcardTypeId) {
                found = type;
                break;
            }
        }
        // A type that is no longer listed leaves the choice empty instead of keeping another one.
        lists.selectedJobCardType.set(found);
    }
    std::optional<qint64> month;
    if (record.reminderMonthId) {
        // The id wins. A card with just the text is read as a whole number and compared with the
        // ids as well: "3" looks for the option with id 3, while "3 months" does not read and
        // chooses nothing.
        month = record.reminderMonthId;
    } else if (record.reminderMonth) {
        bool ok = false;
        const qint64 value = record.reminderMonth->trimmed().toLongLong(&ok);
        if (ok)
            month = value;
    }
    std::optional<RemindermonthListReminderMonth> monthFound;
    if (month) {
        for (const RemindermonthListReminderMonth& option : lists.reminderMonthList.get()) {
            if (option.id.value_or(0) == *month) {
                monthFound = option;
                break;
            }
        }
    }
    // Set in any case, so a card without a month or with an unknown one clears the choice.
    lists.selectedReminderMonth.set(monthFound);
    const QString km = record.reminderKm ? QString::number(*record.reminderKm) : QString();
    if (!km.isEmpty()) {
        // Compared by digits alone, as the options carry names: a stored 5000 fits an option named
        // "5,000 KM".
        const qint64 wanted = digitsValue(km);
        if (wanted > 0) {
            std::optional<ReminderKmListReminderKm> kmFound;
            for (const ReminderKmListReminderKm& option : lists.reminderKmList.get()) {
                const QString name = option.name.value_or(QString());
                if (!name.isEmpty() && digitsValue(name.toLower()) == wanted) {
                    kmFound = option;
                    break;
                }
            }
            lists.selectedReminderKm.set(kmFound);
        }
    }
}

QCoro::Task<bool> GenericJobsheetController::applyDetailShopForm(JobCard record, quint64 load) {
    QPointer<GenericJobsheetController> self(this);
    // The flow tests depend on the core business, so it has to be known before the shop's fields
    // are filled. The record was passed by value and lives in this coroutine's frame during the
    // request.
    if (coreBusiness.get().isEmpty()) {
        auto refreshing = refreshCoreBusinessFromProfile();
        co_await std::move(refreshing);
        if (!self || detailLoadStopped(load))
            co_return false;
    }
    productNameController().clear();
    brandNameController().clear();
    selectedProduct().set(std::nullopt);
    productSuggestions().clear();
    brandSuggestions.clear();
    productNameError().set(false);
    productNameSuccess().set(false);
    brandNameError().set(false);
    brandNameSuccess().set(false);
    if (record.shopcustomer)
        applyShopCustomer(record);

    // The service id may arrive as a number or as text. 12 and "12" both give 12, and a missing or
    // unreadable one gives 0, which means no service.
    const auto integerOf = [](const std::optional<Json>& value) -> qint64 {
        bool ok = false;
        const qint64 id = textForm(value).trimmed().toLongLong(&ok);
        return ok ? id : 0;
    };
    const qint64 serviceId = integerOf(record.serviceId);
    if (serviceId > 0) {
        // Fetched only when the services are not there but the business is known, since the stored
        // service has to be found among them.
        if (coreServiceList.isEmpty() && coreServiceId.get()) {
            const qint64 core = *coreServiceId.get();
            AppLogger::d(
                QStringLiteral("fetchJobListDetail: fetching services for subCategoryId: ") +
                QString::number(core));
            auto fetching = fetchServices(core);
            co_await std::move(fetching);
            if (!self)
                co_return false;
            AppLogger::d(
                QStringLiteral("fetchJobListDetail: fetchServices completed, isDisposed: ") +
                flagText(_isDisposed));
            if (detailLoadStopped(load))
                co_return false;
        }
        std::optional<SubCategoryServiceListData> found;
        // The id is tried first. The name, without case and outer blanks, is a second chance for a
        // service that was stored under another id.
        for (const SubCategoryServiceListData& service : coreServiceList.get()) {
            if (service.id && *service.id == serviceId) {
                found = service;
                break;
            }
        }
        const QString storedName = textForm(record.serviceName).trimmed().toLower();
        if (!found && !storedName.isEmpty()) {
            for (const SubCategoryServiceListData& service : coreServiceList.get()) {
                if (trimmedText(service.name).toLower() == storedName) {
                    found = service;
                    break;
                }
            }
        }
        if (found) {
            // Without a match the present choice stays. Setting it starts the narrowed item lists
            // through onCoreServiceChanged.
            selectedCoreService.set(found);
            servicesError.set(false);
            servicesSuccess.set(true);
        }
    }
    // Comes last, after the customer: a customer set outside a load clears loadedProduct, which is
    // written here.
    applyShopProduct(record);
    co_return true;
}

void GenericJobsheetController::applyShopCustomer(const JobCard& record) {
    const auto& shop = *record.shopcustomer;
    CustomerSelectionController& cs = *customerSelectionController;
    // Set here too, so that the customer's listener does not copy the record's details over the
    // fields written in this method.
    isPopulatingForm.set(true);
    mobile().setText(trimmedText(shop.phoneno));
    ownerName().setText(trimmedText(shop.username));
    email().setText(trimmedText(shop.email));
    std::optional<CustomerListData> found;
    const qint64 customerId = record.customerId.value_or(0);
    const QString phone = trimmedText(shop.phoneno);
    for (const CustomerListData& cached : customListController->customerList.get()) {
        // A card with a customer id is matched by id alone. The phone number is used only without
        // an id, and then it must not be blank.
        const bool match = customerId < 1
                               ? (!phone.isEmpty() && trimmedText(cached.phoneno) == phone)
                               : (cached.id && *cached.id == customerId);
        if (match) {
            found = cached;
            break;
        }
    }
    if (found) {
        // The cached customer is a local copy and may lack the state, which is then taken from the
        // job card. The shared list is not changed by this.
        if (!found->state || found->state->is_null())
            found->state = shop.state;
        selectedCustomer.set(found);
        cs.selectedCustomer.set(found);
    }
    fillAddressField(cs.flatHouseNumberController, cs.flatHouseNumberError,
                     cs.flatHouseNumberSuccess, shop.flatHouseNumber);
    fillAddressField(cs.buildingSocietyNameController, cs.buildingSocietyNameError,
                     cs.buildingSocietyNameSuccess, shop.buildingSocietyName);
    fillAddressField(cs.wingController, cs.wingError, cs.wingSuccess, shop.wing);
    fillAddressField(cs.areaController, cs.areaError, cs.areaSuccess, shop.area);
    // Without any customer one is built from the record. Otherwise the one that stands is
    // completed.
    if (!selectedCustomer.get()) {
        const CustomerListData built = customerFromRecord(record);
        selectedCustomer.set(built);
        cs.selectedCustomer.set(built);
    } else {
        CustomerListData current = *selectedCustomer.get();
        const auto fill = [](std::optional<Json>& part, const std::optional<QString>& value) {
            // Address parts already present win; just missing or blank ones are filled from the
            // job card. The edited copy is then set as a whole, so listeners see one change.
            if ((!part || textForm(part).isEmpty()) && value)
                part = platform::json::toJsonString(value->trimmed());
        };
        fill(current.flatHouseNumber, shop.flatHouseNumber);
        fill(current.buildingSocietyName, shop.buildingSocietyName);
        fill(current.wing, shop.wing);
        fill(current.area, shop.area);
        selectedCustomer.set(current);
        cs.selectedCustomer.set(current);
    }
    // The texts came from the server, so the fields go back to unjudged and show neither error nor
    // success.
    mobileError().set(false);
    mobileSuccess().set(false);
    ownerNameError().set(false);
    ownerNameSuccess().set(false);
    emailError().set(false);
    emailSuccess().set(false);
    // Ends the muted phase before the load itself has ended. What the load still writes after this
    // are the core service, the product and the totals, and the vehicle, customer and employee
    // listeners watch none of them.
    isPopulatingForm.set(false);
}

void GenericJobsheetController::applyShopProduct(const JobCard& record) {
    const auto setName = [this](const QString& name) {
        productNameController().setText(name);
        productNameError().set(false);
        productNameSuccess().set(true);
    };
    const auto setBrand = [this](const QString& brand) {
        brandNameController().setText(brand);
        brandNameError().set(false);
        brandNameSuccess().set(true);
    };
    // Lays the job card's own product name and brand over the chosen product. The product is
    // copied, changed and set again, so listeners learn of it. Blank values change nothing.
    const auto writeShopProduct = [&] {
        const auto& shopProduct = *record.shopproduct;
        const QString name = trimmedText(shopProduct.name);
        if (!name.isEmpty()) {
            setName(name);
            if (std::optional<DashboardShopProductListItems> chosen = selectedProduct().get()) {
                chosen->name = name;
                selectedProduct().set(chosen);
            }
        }
        const QString brand = trimmedText(shopProduct.brandManufacturer);
        if (!brand.isEmpty()) {
            setBrand(brand);
            if (std::optional<DashboardShopProductListItems> chosen = selectedProduct().get()) {
                chosen->brandManufacturer = brand;
                selectedProduct().set(chosen);
            }
        }
    };
    bool ok = false;
    const qint64 productId = textForm(record.productId).trimmed().toLongLong(&ok);
    // Three cases follow: a card with a product id, one with product data but no id, and one with
    // a free text name and company.
    if (ok && productId > 0) {
        productSuggestions().clear();
        brandSuggestions.clear();
        std::optional<DashboardShopProductListItems> product;
        auto& products = productList();
        // With just an id the product has to be found in the list loaded so far. If it is not
        // there, no product is chosen.
        if (!record.shopproduct) {
            for (const DashboardShopProductListItems& item : products.get()) {
                if (item.id && *item.id == productId) {
                    product = item;
                    break;
                }
            }
        } else {
            DashboardShopProductListItems built;
            built.id = productId;
            built.name = record.shopproduct->name;
            built.brandManufacturer = record.shopproduct->brandManufacturer;
            built.brandName = record.shopproduct->brandName;
            bool listed = false;
            for (const DashboardShopProductListItems& item : products.get())
                listed = listed || (item.id && *item.id == productId);
            // Added when the list does not have it, so that the stored product can be found there
            // again by its id.
            if (!listed)
                products.add(built);
            product = built;
        }
        if (product) {
            selectedProduct().set(product);
            // Remembered apart from the selection, which changes as soon as the user edits the
            // name or picks another product.
            loadedProduct.set(product);
            const QString name = trimmedText(product->name);
            if (!name.isEmpty())
                setName(name);
            // The manufacturer first, then the brand name, in the same order as in selectProduct.
            QString brand = trimmedText(product->brandManufacturer);
            if (brand.isEmpty())
                brand = trimmedText(product->brandName);
            if (!brand.isEmpty())
                setBrand(brand);
            productSuggestions().clear();
            brandSuggestions.clear();
        }
        // After the fields were filled from the product, the job card's own values go over them,
        // as they are what was agreed for this job.
        if (record.shopproduct)
            writeShopProduct();
        return;
    }
    productSuggestions().clear();
    brandSuggestions.clear();
    if (record.shopproduct) {
        writeShopProduct();
        return;
    }
    const QString productName = trimmedText(record.productName);
    const QString companyName = trimmedText(record.companyName);
    // Neither a name nor a company was stored: both fields go back to empty and unjudged.
    if (!record.productName && !record.companyName) {
        productNameController().clear();
        brandNameController().clear();
        selectedProduct().set(std::nullopt);
        productNameError().set(false);
        productNameSuccess().set(false);
        brandNameError().set(false);
        brandNameSuccess().set(false);
        return;
    }
    // A stored but blank name is treated like a missing one, and the company below is handled by
    // itself, so one can be there without the other.
    if (!productName.isEmpty()) {
        setName(productName);
    } else {
        productNameController().clear();
        productNameError().set(false);
        productNameSuccess().set(false);
    }
    if (!companyName.isEmpty()) {
        setBrand(companyName);
    } else {
        brandNameController().clear();
        brandNameError().set(false);
        brandNameSuccess().set(false);
    }
    // Free text belongs to no catalogue product. A product left selected would send its id along
    // with the next save.
    selectedProduct().set(std::nullopt);
}

// ---- Loaded items ----

void GenericJobsheetController::restoreLoadedServices(const JobCard& record) {
    GenericServiceSelectionController& selection = *serviceSelectionController;
    // Emptied before the check, so a card without services ends with none selected. The price
    // fields were cleared at the start of the load.
    selection.selectedServices.clear();
    if (!record.jobsheetService)
        return;
    const QList<qint64> employees = selectedEmployeeIdList(selectedEmployees.get());
    for (const auto& stored : *record.jobsheetService) {
        const qint64 id = stored.serviceId.value_or(0);
        const QString priceText = priceTextOf(stored);
        // The text is set as well, so the field shows the stored price whether it was made just
        // now or was there already.
        selection.getPriceController(id, priceText)->setText(priceText);
        // The line reopens as it was billed: an untaxed one at rate 0.
        const StoredLineGst billed = JobsheetBillCalculator::storedLineGst(StoredLine::of(stored));
        const QString gstText = billed.taxed ? gstTextOf(stored) : QStringLiteral("0");
        selection.getServiceGstTaxController(id, gstText)->setText(gstText);
        selection.serviceGstTaxs.insert(id, gstText);
        // The present and the initial switch get the same value: the line counts as unchanged
        // until the user moves the switch.
        selection.serviceIsGstOn.insert(id, billed.priceIncludesGst);
        selection.initialServiceIsGst.insert(id, billed.priceIncludesGst);
        const auto& entries = stored.employeeCommission;
        const bool hasEntries = entries && !entries->isEmpty();
        const auto commissionField = selection.getCommissionController(id, QString());
        if (hasEntries) {
            storeCommissionEntries(*entries, id, employeeServiceCommissions,
                                   employeeServiceCheckStatus, employeeServiceCheckDisabled);
            // Rule A works on the commissions as stored, rule B below on the row as restored,
            // which may have got the catalogue's entries instead.
            applyStoredRule(storedPicks(*entries), employees, *commissionField);
        }
        const ServiceListVehicleService* listed = itemWithId(selection.serviceList.get(), id);
        // The price is read back from the field, so the row and the field cannot differ. The name
        // and the missing parts come from the catalogue when the service is listed.
        const ServiceListVehicleService row = loadedItemRow(
            listed, id, trimmedText(stored.serviceName), QStringLiteral("Service #"),
            platform::number::parsePriceText(selection.getPriceController(id, priceText)->text())
                .value_or(0.0),
            storedRateOf(stored.gstTax), stored.isGst,
            hasEntries
                ? std::optional(
                      convertedEntries<ServiceListVehicleServiceEmployeeCommission>(*entries))
                : std::nullopt);
        selection.selectedServices.add(row);
        // For a listed service the row may carry stored or catalogue entries, and any will do. An
        // unlisted one has just its stored entries and needs assigned employees as well. In both
        // cases the entries are known to be there before they are read.
        if (listed ? row.employeeCommission && !row.employeeCommission->isEmpty()
                   : hasEntries && !employees.isEmpty())
            applyRowRule(rowPicks(*row.employeeCommission), employees, *commissionField);
    }
}

void GenericJobsheetController::restoreLoadedComplaints(const JobCard& record) {
    if (!record.jobsheetComplaint)
        return;
    GenericServiceSelectionController& selection = *serviceSelectionController;
    for (const auto& stored : *record.jobsheetComplaint) {
        const qint64 id = stored.complaintId.value_or(0);
        const ComplainListComplaints* listed = itemWithId(selection.complainServiceList.get(), id);
        // A complaint missing from the list is shown with its stored name, so it is not lost at
        // the next save.
        if (!listed) {
            ComplainListComplaints row;
            row.id = id;
            row.name = trimmedText(stored.complaintName);
            selection.selectedComplaints.add(row);
        } else {
            bool already = false;
            // A listed complaint is added once, even when the job card names it twice.
            for (const ComplainListComplaints& picked : selection.selectedComplaints.get())
                already = already || picked.id.value_or(0) == id;
            if (!already)
                selection.selectedComplaints.add(*listed);
        }
        // A tick needs a real id, as those without one would all share the entry for 0.
        if (id >= 1)
            setComplaintCheckStatus(id, int(stored.isCheck.value_or(0)));
    }
}

void GenericJobsheetController::restoreLoadedParts(const JobCard& record) {
    if (!record.jobsheetProduct)
        return;
    GenericServiceSelectionController& selection = *serviceSelectionController;
    const QList<qint64> employees = selectedEmployeeIdList(selectedEmployees.get());
    // The same steps as for services, with the quantity added. The selected parts were emptied
    // when the load began.
    for (const auto& stored : *record.jobsheetProduct) {
        const qint64 id = stored.productId.value_or(0);
        const double quantity = JobsheetBillCalculator::storedPartQuantity(stored.quantity);
        const QString priceText = priceTextOf(stored);
        selection.getvehicleproductsPriceController(id, priceText)->setText(priceText);
        // The line reopens as it was billed: an untaxed one at rate 0.
        const StoredLineGst billed = JobsheetBillCalculator::storedLineGst(
            StoredLine::of(stored, JobsheetBill::partQuantity(quantity)));
        const QString gstText = billed.taxed ? gstTextOf(stored) : QStringLiteral("0");
        selection.getProductGstTaxController(id, gstText)->setText(gstText);
        selection.productGstTaxs.insert(id, gstText);
        selection.productIsGstOn.insert(id, billed.priceIncludesGst);
        selection.initialProductIsGst.insert(id, billed.priceIncludesGst);
        const auto& entries = stored.employeeCommission;
        const bool hasEntries = entries && !entries->isEmpty();
        const auto commissionField = selection.getVehicleProductCommissionController(id, QString());
        if (hasEntries) {
            storeCommissionEntries(*entries, id, employeeProductCommissions,
                                   employeeProductCheckStatus, employeeProductCheckDisabled);
            applyStoredRule(storedPicks(*entries), employees, *commissionField);
        }
        // An existing quantity is kept: a part listed twice keeps its first quantity.
        selection.getVehicleProductQuantityController(id, quantity);
        const VehicleProductListVehicleProducts* listed =
            itemWithId(selection.vehicleproductList.get(), id);
        const VehicleProductListVehicleProducts row = loadedItemRow(
            listed, id, trimmedText(stored.name), QStringLiteral("Part #"),
            platform::number::parsePriceText(
                selection.getvehicleproductsPriceController(id, priceText)->text())
                .value_or(0.0),
            storedRateOf(stored.gstTax), stored.isGst,
            hasEntries ? std::optional(
                             convertedEntries<VehicleProductListVehicleProductsEmployeeCommission>(
                                 *entries))
                       : std::nullopt);
        selection.selectedVehicleProducts.add(row);
        if (listed)
            AppLogger::d(QStringLiteral("Added part: ") + row.name.value_or(QString()) +
                         QStringLiteral(" (ID: ") + QString::number(id) + QLatin1Char(')'));
        // The same condition as for services: catalogue entries count for a listed part, an
        // unlisted one needs stored entries and an assigned employee.
        if (listed ? row.employeeCommission && !row.employeeCommission->isEmpty()
                   : hasEntries && !employees.isEmpty())
            applyRowRule(rowPicks(*row.employeeCommission), employees, *commissionField);
    }
}

// ---- Saving ----

namespace {

const QString kDraft = QStringLiteral("draft");

// A price as JSON: whole rupees as integers (250), others as decimals (250.5).
Json priceJson(Money value) {
    // Decided on whole paise, so no rounding is involved: 25000 paise go out as 250, 25050 as
    // 250.5.
    if (value.paise() % 100 == 0)
        return Json(static_cast<std::int64_t>(value.paise() / 100));
    return value.toJsonNumber();
}

void putBreakdown(JsonObject& record, const ItemGstBreakdown& breakdown) {
    // Writes over keys that are already in the record. Whoever needs a value of its own under the
    // same key must set it after this call.
    for (const auto& [key, value] : breakdown.keyed())
        record[key.toStdString()] = value;
}

QString idText(const std::optional<qint64>& id) {
    return id ? QString::number(*id) : QString();
}

QString fieldTextOf(const ServiceSelectionControllerInterface::TextFields& fields, qint64 id,
                    bool* present = nullptr) {
    const auto field = fields.value(id);
    // Tells a field that is there but blank from one that was never made. In the first case the
    // user emptied it, in the second another source may be asked.
    if (present)
        *present = field != nullptr;
    return field ? field->text() : QString();
}

} // namespace

bool GenericJobsheetController::isDraft(const JobsheetSaveOptions& options) const {
    return options.draftTag && *options.draftTag == kDraft;
}

JsonArray GenericJobsheetController::serviceTypeJson() const {
    GenericServiceSelectionController& selection = *serviceSelectionController;
    const std::optional<SubCategoryServiceListData>& core = selectedCoreService.get();
    JsonArray out;
    for (const ServiceListVehicleService& service : selection.selectedServices.get()) {
        const qint64 id = service.id.value_or(0);
        const bool amc = service.isAmcService.value_or(QString()) == QStringLiteral("1");
        // The bill's unit price: the typed price when it reads, else the entry's.
        Money price = Money::fromNumberOrZero(service.price);
        // Only text that reads as an amount replaces the entry's price; a blank or broken one
        // leaves it.
        if (const auto typed = Money::fromText(fieldTextOf(selection.priceControllers, id)))
            price = *typed;
        // Covered by the AMC, so it is billed at 0 whatever was typed.
        if (amc)
            price = Money{};
        bool hasGstField = false;
        // The field counts even when blank. The remembered rate is asked only if no field was made
        // for this service.
        QString gst = fieldTextOf(selection.serviceGstTaxControllers, id, &hasGstField);
        if (!hasGstField)
            gst = selection.serviceGstTaxs.value(id, QString());
        const bool gstOn = selection.getServiceIsGstOn(id);
        // A missing, unreadable or non-positive quantity counts as 1.
        double quantity = 1.0;
        bool ok = false;
        const double read = service.quantity.value_or(QString()).trimmed().toDouble(&ok);
        if (ok && read > 0.0)
            quantity = read;
        JsonObject record;
        record["service_id"] = jsonText(QString::number(id));
        record["price"] = priceJson(price);
        record["hsn_code"] = jsonText(fieldTextOf(selection.serviceHsnControllers, id));
        record["gst"] = jsonText(gst);
        // The switch, true for "With GST" (the price includes GST).
        record["is_gst"] = gstOn;
        record["is_amc_used_service"] = amc;
        // Whole quantities go without decimals and others with two: 2 gives "2", 1.5 gives "1.50".
        record["quantity"] =
            jsonText(quantity == std::trunc(quantity) ? QString::number(qint64(quantity))
                                                      : platform::number::fixed2(quantity));
        // "price" above is the price of one unit, but the tax is worked out on the line: 250 with
        // quantity 2 gives a breakdown of 500.
        putBreakdown(record, _calculateItemGst(gst, true, selection.getServiceIsInclusive(id),
                                               price.times(JobsheetBillCalculator::serviceQuantity(
                                                   service.quantity))));
        if (core && core->id)
            record["core_service_id"] = jsonText(QString::number(*core->id));
        if (amc) {
            // The subscription that pays for the service: its own id first, then the chosen
            // subscription, then the chosen plan. Without any the key is left out.
            std::optional<qint64> subscription;
            bool readOk = false;
            const qint64 own =
                service.amcSubscriptionId.value_or(QString()).trimmed().toLongLong(&readOk);
            if (readOk && own >= 1)
                subscription = own;
            else if (const auto& chosen = selection.selectedAmcSubscription.get();
                     chosen && chosen->id.value_or(0) > 0)
                subscription = chosen->id;
            else if (const auto& plan = selection.selectedAmcPlan.get();
                     plan && plan->id.value_or(0) > 0)
                subscription = plan->id;
            if (subscription)
                record["amc_subscription_id"] = *subscription;
        }
        out.emplace_back(std::move(record));
    }
    return out;
}

JsonArray GenericJobsheetController::partsTypeJson() const {
    GenericServiceSelectionController& selection = *serviceSelectionController;
    const std::optional<SubCategoryServiceListData>& core = selectedCoreService.get();
    JsonArray out;
    for (const VehicleProductListVehicleProducts& part : selection.selectedVehicleProducts.get()) {
        const qint64 id = part.id.value_or(0);
        Money price = Money::fromNumberOrZero(part.price);
        // As for services, the typed price wins when it reads as an amount.
        if (const auto typed =
                Money::fromText(fieldTextOf(selection.vehicleProductPriceControllers, id)))
            price = *typed;
        const auto quantityRx = selection.vehicleProductQuantityControllers.value(id);
        // A part whose quantity was never opened counts as one piece.
        const double quantity = quantityRx ? quantityRx->get() : 1.0;
        bool hasGstField = false;
        QString gst = fieldTextOf(selection.productGstTaxControllers, id, &hasGstField);
        if (!hasGstField)
            gst = selection.productGstTaxs.value(id, QString());
        const bool gstOn = selection.getProductIsGstOn(id);
        JsonObject record;
        record["product_id"] = jsonText(QString::number(id));
        record["name"] = jsonText(part.name.value_or(QString()));
        record["price"] = priceJson(price);
        // Two decimals in every case, so 2 goes out as "2.00", unlike the quantity of a service.
        record["quantity"] = jsonText(platform::number::fixed2(quantity));
        record["hsn_code"] = jsonText(fieldTextOf(selection.productHsnControllers, id));
        record["gst"] = jsonText(gst);
        // The switch, true for "With GST" (the price includes GST).
        record["is_gst"] = gstOn;
        // The quantity goes through the bill's own conversion, so the line sent here and the line
        // in the totals are computed from the same number.
        putBreakdown(record, _calculateItemGst(gst, true, selection.getProductIsInclusive(id),
                                               price.times(JobsheetBill::partQuantity(quantity))));
        if (core && core->id)
            record["core_service_id"] = jsonText(QString::number(*core->id));
        out.emplace_back(std::move(record));
    }
    return out;
}

JsonArray GenericJobsheetController::complaintTypeJson() const {
    const std::optional<SubCategoryServiceListData>& core = selectedCoreService.get();
    JsonArray out;
    // A complaint has neither price nor tax, so its record holds the id, the tick and, when
    // chosen, the core service.
    for (const ComplainListComplaints& complaint :
         serviceSelectionController->selectedComplaints.get()) {
        const qint64 id = complaint.id.value_or(0);
        JsonObject record;
        record["complaint_id"] = jsonText(QString::number(id));
        record["is_check"] =
            jsonText(getComplaintCheckStatus(id) == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        if (core && core->id)
            record["core_service_id"] = jsonText(QString::number(*core->id));
        out.emplace_back(std::move(record));
    }
    return out;
}

JsonArray GenericJobsheetController::garmentItemsJson() const {
    JsonArray out;
    // Other flows send no garments: the empty list makes buildJobsheetFields leave the key out.
    if (!isCoreBusinessLaundryFlow())
        return out;
    // Derived from the wording of the resolved GST option. Changing that wording changes what is
    // sent.
    const bool gstOn = !resolvedGstOption().contains(QStringLiteral("Without"));
    for (const GarmentLine& line : garmentItems.get()) {
        // Rows that are not selected or have no name are left out without a message.
        if (!line || !line->isSelected.get() || line->garmentName.get().trimmed().isEmpty())
            continue;
        const double rate = line->price.get();
        bool ok = false;
        const QString quantityText = line->quantityController.get();
        const qint64 quantity = quantityText.trimmed().toLongLong(&ok);
        // A row needs a price above 0 and a whole quantity of at least 1. The typed quantity is
        // tested, since the same text is sent.
        if (rate <= 0.0 || !ok || quantity < 1)
            continue;
        JsonObject record;
        const QString garmentId = line->garmentId.get();
        // "0" tells the server that the row refers to no stored garment.
        record["garment_id"] = jsonText(garmentId.isEmpty() ? QStringLiteral("0") : garmentId);
        if (!line->serviceTypeId.get().isEmpty())
            record["service_type_id"] = jsonText(line->serviceTypeId.get());
        if (!line->fabricTypeId.get().isEmpty())
            record["fabric_type_id"] = jsonText(line->fabricTypeId.get());
        if (!line->colorId.get().isEmpty())
            record["color_id"] = jsonText(line->colorId.get());
        // Multiplied as money, not as floating numbers: 20.5 for 3 pieces gives 61.5.
        const Money lineAmount = Money::fromNumberOrZero(rate).times(Quantity::whole(quantity));
        record["quantity"] = jsonText(quantityText);
        record["price"] = rate;
        record["total_amount"] = lineAmount.toJsonNumber();
        if (!line->extraPriceController.get().isEmpty())
            record["extra_price"] = jsonText(line->extraPriceController.get());
        if (!line->specialInstructionsController.get().isEmpty())
            record["special_instructions"] = jsonText(line->specialInstructionsController.get());
        record["gst"] = jsonText(JobsheetBill::kLaundryGarmentGstRate);
        record["is_gst"] = gstOn;
        // "total_amount" keeps its place and takes the breakdown's value.
        putBreakdown(record, _calculateItemGst(JobsheetBill::kLaundryGarmentGstRate, true, false,
                                               lineAmount));
        out.emplace_back(std::move(record));
    }
    return out;
}

QString GenericJobsheetController::_getPaymentMethodType(const QString& accountId,
                                                         const QString& fallback) const {
    if (!accountId.isEmpty()) {
        for (const CustomerListData& account : genericCustomerController->cashBankAccounts.get()) {
            // The ids are compared as text, because the form keeps the account's id that way.
            if (idText(account.id) != accountId)
                continue;
            const QString group = account.groupName.value_or(QString()).toLower();
            // Cash is tested first, so a group naming both counts as cash.
            if (group.contains(QStringLiteral("cash")))
                return QStringLiteral("Cash");
            if (group.contains(QStringLiteral("bank")))
                return QStringLiteral("Bank");
            // The account was found, but its group says neither, so searching on is of no use and
            // the fallback is returned.
            break;
        }
    }
    return fallback;
}

QString GenericJobsheetController::_formatPaymentDateForApi(const QDateTime& dateTime) {
    // The C locale keeps digits and the AM/PM mark the same whatever language the device uses, as
    // the server has to read it: "05-03-2024 02:30 PM".
    return QLocale::c().toString(dateTime, QStringLiteral("dd-MM-yyyy hh:mm AP"));
}

QString GenericJobsheetController::_formatFollowUpDateTime(const QDateTime& dateTime) {
    // Meant for the eye and on a 24-hour clock: "05/03/2024 at 14:30". The parts are joined so
    // that the word "at" is not read as part of the format.
    return dateTime.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" at ") +
           dateTime.toString(QStringLiteral("HH:mm"));
}

void GenericJobsheetController::setFollowUpDateTime(const QDateTime& dateTime) {
    // The one place that sets the date, so the value, its text and its marks stay together.
    // Whoever sets followUpDateTime directly must also write the text, as the detail load does
    // when it clears both.
    followUpDateTime.set(dateTime);
    followUpDateTimeText.set(_formatFollowUpDateTime(dateTime));
    followUpError.set(false);
    followUpSuccess.set(true);
}

QString GenericJobsheetController::getImageStatuses() const {
    QStringList statuses;
    for (const auto& image : jobsheetImages.get()) {
        const QString status = image.status.value_or(QString());
        // Images without a status are skipped, so the positions in the joined text do not match
        // those in the image list.
        if (!status.isEmpty())
            statuses.append(status);
    }
    return statuses.join(QLatin1Char(','));
}

QCoro::Task<bool> GenericJobsheetController::deleteJobcardImage(QString imageId) {
    JsonObject body;
    body["image_id"] = jsonText(imageId);
    auto sending =
        ControllerRequest::post(this, QStringLiteral("garage_shop_jobcard_image_delete"), body);
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    // The failure is told to the user and logged; the image list of the form is not changed by
    // this method, whatever the outcome.
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error deleting jobcard image: ") + result.failureLog());
        ModernToast::showError(kSomethingWentWrong + QStringLiteral(": ") + result.failureLog());
        co_return false;
    }
    if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Failed to delete image: ") +
                               CustomAddUpdateController::reasonPhrase(result.httpStatus()));
        co_return false;
    }
    const QString message = result.messageOr(QStringLiteral("Image deleted successfully"));
    if (statusOrSuccessOne(result)) {
        ModernToast::showSuccess(message);
        co_return true;
    }
    ModernToast::showError(message);
    co_return false;
}

std::optional<QString> GenericJobsheetController::saveEmployeeIdText() {
    // Decides who the job is booked on: the chosen employees, else the employee who is logged in.
    // For an owner without a choice the result is none.
    const bool employeeLogin = EmployeeHelper::isEmployeeUser();
    std::optional<QString> text;
    if (!selectedEmployees.isEmpty()) {
        QStringList ids;
        for (const EmployeeListData& employee : selectedEmployees.get()) {
            if (employee.id && *employee.id >= 1)
                ids.append(QString::number(*employee.id));
        }
        // Chosen employees without a usable id give no text, and the logged-in employee is not
        // used in their place.
        if (!ids.isEmpty())
            text = ids.join(QLatin1Char(','));
    } else if (employeeLogin && isShopUserSync()) {
        // A shop employee is known by the session's user id, a garage employee below by the
        // profile id.
        if (const qint64 id = Session::userId(); id >= 1)
            text = QString::number(id);
    } else if (employeeLogin) {
        text = EmployeeHelper::getEmployeeProfileId();
        if (text && text->isEmpty())
            text.reset();
    }
    // Has an effect on the form: the logged-in employee is added to the selection. It must run
    // before the fields are built, because the commission lists there are made from
    // selectedEmployees. The name is just a word to show, the id is what counts.
    if (employeeLogin && text && selectedEmployees.isEmpty()) {
        bool ok = false;
        const qint64 id = text->toLongLong(&ok);
        if (ok && id > 0) {
            EmployeeListData placeholder;
            placeholder.id = id;
            placeholder.username = QStringLiteral("Employee");
            selectedEmployees.add(placeholder);
        }
    }
    return text;
}

JsonObject GenericJobsheetController::buildJobsheetFields(const SaveRequest& request) {
    // Builds the fields of one save. Lists go in as JSON texts, keys that do not concern the login
    // or flow are left out, and a few others are sent blank on purpose.
    const bool shop = isShopUserSync();
    const bool garage = !shop;
    const bool garageFlow = isCoreBusinessGarageFlow();
    const bool laundry = isCoreBusinessLaundryFlow();
    const bool draft = request.draftTag && *request.draftTag == kDraft;
    GenericServiceSelectionController& selection = *serviceSelectionController;
    CustomListController& lists = *customListController;
    CustomerSelectionController& cs = *customerSelectionController;
    JsonObject f;
    const auto put = [&f](const char* key, const QString& value) { f[key] = jsonText(value); };

    // The id is what makes the request an update; a create must not carry one.
    if (request.update)
        put("jobsheet_id", request.jobsheetId);
    // A vehicle and a meter reading belong to the garage login and to a shop that works as a
    // garage.
    if (garage || garageFlow) {
        QString vehicle = request.vehicleId.value_or(QString());
        // For a shop the vehicle chosen in the form goes before the id handed in by the caller.
        if (shop) {
            if (const auto& chosen = selectedVehicle().get(); chosen && chosen->id)
                vehicle = QString::number(*chosen->id);
        }
        put("vehicle_id", vehicle);
        put("meter_reading", meterReadingController.text().trimmed());
    }
    const auto putList = [&f](const char* key, const JsonArray& list) {
        // An empty list is left out altogether and not sent as "[]".
        if (!list.empty())
            f[key] = jsonText(platform::json::compactJson(list));
    };
    putList("jobsheet_service", serviceTypeJson());
    putList("jobsheet_product", partsTypeJson());
    putList("jobsheet_complaint", complaintTypeJson());
    putList("jobsheet_garment", garmentItemsJson());
    for (const CommonDropdownEntity& type : lists.deliveryTypeList.get()) {
        // The form keeps the delivery type by name, so the id is looked up here. A name that is
        // not listed sends no delivery type.
        if (type.name.value_or(QString()) == deliveryTypeName.get()) {
            put("delivery_type_id", idText(type.id));
            break;
        }
    }
    if (const auto& date = expectedDeliveryDate.get())
        put("expected_delivery_date", date->toString(QStringLiteral("yyyy-MM-dd")));
    QString km;
    if (const auto& chosen = lists.selectedReminderKm.get()) {
        const QString name = chosen->name.value_or(QString()).remove(QStringLiteral("KM"));
        for (const QChar c : name) {
            // Only the digits go out, so "5,000 KM" is sent as "5000". Without a choice the value
            // is blank.
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                km.append(c);
        }
    }
    put("reminder_km", km);
    const auto& month = lists.selectedReminderMonth.get();
    // Sent blank when no month is chosen, while the job card type below is left out in that case.
    put("reminder_month_id", month ? idText(month->id) : QString());
    if (const auto& type = lists.selectedJobCardType.get(); type && type->id)
        put("jobcard_type_id", QString::number(*type->id));
    // In the garage flow the customer comes with the vehicle. The other shop flows send the typed
    // contact data, and a blank customer_id for someone who is not stored yet.
    if (shop && !garageFlow) {
        const auto callingCode = [](const CountryRx& country) {
            return country.get() ? country.get()->callingCode : QString();
        };
        put("countryCode", callingCode(mobileCountry));
        put("mobile_number", mobile().text().trimmed());
        put("business_countrycode2", callingCode(mobile2Country));
        put("business_phoneno2", mobilephone2().text().trimmed());
        put("business_countrycode3", callingCode(mobile3Country));
        put("business_phoneno3", mobilephone3().text().trimmed());
        put("name", ownerName().text().trimmed());
        put("email", email().text().trimmed());
        const auto& customer = selectedCustomer.get();
        put("customer_id", customer ? idText(customer->id) : QString());
    }
    // Taken from the request and not worked out here, since finding it can change the selected
    // employees.
    if (request.employeeIdText && !request.employeeIdText->isEmpty())
        put("employee_id", *request.employeeIdText);
    if (!request.imageStatuses.isEmpty())
        put("jobsheet_image_status", request.imageStatuses);
    if (shop) {
        // Sent blank when no core service is chosen.
        const auto& core = selectedCoreService.get();
        put("service_id", core ? idText(core->id) : QString());
    }
    // Drafts carry no payments: the next normal save records them once.
    if (!draft)
        payments_->putAdvanceFields(f, request.update);
    if (garage) {
        put("insurance", insurance.get());
        put("fuel_level", QString::number(fuelLevel.get()));
        put("fuel_km", fuelKmController.text().trimmed());
    }
    {
        std::optional<qint64> amc;
        // The customer's running subscription goes before a plan that is only chosen to be bought.
        if (const auto& chosen = selection.selectedAmcSubscription.get();
            chosen && chosen->id.value_or(0) > 0)
            amc = chosen->id;
        else if (const auto& plan = selection.selectedAmcPlan.get();
                 plan && plan->id.value_or(0) > 0)
            amc = plan->id;
        if (amc)
            put("amc_subscription_id", QString::number(*amc));
    }
    put("internal_notes", internalNotesController.text().trimmed());
    put("remark", remarkController.text().trimmed());
    if (request.draftTag)
        put("draft_tag", *request.draftTag);
    put("round_off_amount", roundOffAmount.get().toFixed2());
    const QString transport = transportationAmountController.text().trimmed();
    // A blank field is sent as "0", other text as it was typed.
    put("transportation_amount", transport.isEmpty() ? QStringLiteral("0") : transport);
    put("final_total_amount", finalTotalAmount.get().toFixed2());
    if (shop) {
        if (const auto& product = selectedProduct().get(); product && product->id)
            put("product_id", QString::number(*product->id));
        put("product_name", productNameController().text().trimmed());
        put("brand_name", brandNameController().text().trimmed());
    }
    if (!draft)
        payments_->putSettlementFields(f, shop);
    if (garage && !selection.selectedVehicleProducts.isEmpty()) {
        // The request has one quantity field besides the parts list, and it takes that of the part
        // added last, with 1 for a part without a quantity of its own.
        const qint64 lastId = selection.selectedVehicleProducts.get().constLast().id.value_or(0);
        const auto quantity = selection.vehicleProductQuantityControllers.value(lastId);
        put("quantity", platform::number::fixed2(quantity ? quantity->get() : 1.0));
    }
    // Written in ISO order, unlike the payment dates. A missing date sends no key, so it does not
    // ask for anything to be cleared.
    if (const auto& date = birthDate().get())
        put("birthday_date", date->toString(QStringLiteral("yyyy-MM-dd")));
    if (const auto& date = anniversaryDate().get())
        put("anniversary_date", date->toString(QStringLiteral("yyyy-MM-dd")));
    put("location", locationController().text().trimmed());
    // The divided address is entered in the laundry form only.
    if (laundry) {
        put("flat_house_number", cs.flatHouseNumberController.text().trimmed());
        put("building_society_name", cs.buildingSocietyNameController.text().trimmed());
        put("wing", cs.wingController.text().trimmed());
        put("area", cs.areaController.text().trimmed());
    }
    // Sent for an employee login even when no one is selected. The lists can then be empty and go
    // out as "[]", unlike the item lists above.
    if (EmployeeHelper::isEmployeeUser() || !selectedEmployees.isEmpty()) {
        JsonArray services;
        for (const JsonObject& entry : employeeServiceCommissionJson())
            services.emplace_back(entry);
        JsonArray parts;
        for (const JsonObject& entry : employeeProductCommissionJson())
            parts.emplace_back(entry);
        put("employee_service_commisson", platform::json::compactJson(services));
        put("employee_product_commission", platform::json::compactJson(parts));
    }
    return f;
}

void GenericJobsheetController::showSaveMessage(bool success, const QString& message,
                                                QWidget* context, bool viaCallback) {
    const MessageCallback& callback = success ? onSuccessMessage : onErrorMessage;
    // The callback is used when the caller asks for it and one was given. Otherwise the toast
    // steps in, so no result goes unreported.
    if (viaCallback && callback) {
        callback(message, context);
        return;
    }
    if (success)
        ModernToast::showSuccess(message, context);
    else
        ModernToast::showError(message, context);
}

QCoro::Task<bool> GenericJobsheetController::awaitDraftSave() {
    QPointer<GenericJobsheetController> self(this);
    // Nothing to wait for, and the save can go on in the same turn.
    if (!_draftSave.isRunning())
        co_return true;
    // Entering the guard while a draft runs is used to wait for that draft. The callable given
    // here stores nothing.
    auto waiting = _draftSave.run([]() -> QCoro::Task<bool> { co_return false; });
    try {
        co_await std::move(waiting);
    } catch (...) {
        // The draft's own failure is its own; this save goes on.
    }
    // Tells whether the controller still lives, not whether the draft was stored. The callers stop
    // when it is false.
    co_return bool(self);
}

// ---- Draft auto-save ----

QString GenericJobsheetController::_calculateDataHash(const QString& imageStatuses) {
    // The result is the whole snapshot text and no short hash, so two forms count as equal only
    // when the snapshots match exactly.
    const QString snapshot = JobsheetDraftSnapshot::of(*this, imageStatuses);
    AppLogger::d(QStringLiteral("Calculating hash: ") + snapshot);
    return snapshot;
}

void GenericJobsheetController::seedDraftBaselineHash() {
    // Makes the form as it stands the state that needs no draft: without a change after this call
    // saveAsDraft finds the same snapshot and stops. The time gate is lifted with it.
    _lastDraftHash = _calculateDataHash(getImageStatuses());
    _lastDraftSaveTime.reset();
}

QCoro::Task<> GenericJobsheetController::saveAsDraft(bool force, JobsheetDraftPhotos photos) {
    // A ready or delivered job is not overwritten by an automatic save; it takes the user's own.
    if (isReadyStatus() || isDeliveredStatus()) {
        AppLogger::d(
            QStringLiteral("saveAsDraft: skipping because current status is Ready or Delivered"));
        co_return;
    }
    if (_draftsStopped) {
        AppLogger::d(QStringLiteral("saveAsDraft: skipping because the form was discarded"));
        co_return;
    }
    // Auto-saves can be asked for by several events at once. The first goes on, and the others are
    // dropped, not queued.
    if (isSavingDraft.get()) {
        AppLogger::d(QStringLiteral("saveAsDraft: already saving, skipping duplicate call"));
        co_return;
    }
    if (_normalSaveRunning) {
        // The form's own save is on its way with what was typed: a draft now would store the
        // job card a second time. It is made only if that save ends without storing it.
        AppLogger::d(QStringLiteral("saveAsDraft: the form's save runs; the draft waits for it"));
        _draftAfterSave = DraftAfterSave{_draftForm, std::move(photos)};
        co_return;
    }
    // The form holds no stored job sheet after a failed load: a draft would overwrite it.
    if (_jobsheetNotLoaded) {
        AppLogger::d(
            QStringLiteral("saveAsDraft: skipping because the job sheet could not be loaded"));
        co_return;
    }
    // Raised before the first await and put down on each way out below, so it covers the whole
    // run.
    isSavingDraft.set(true);
    const qint64 startedMs = platform::async::Clock::instance().nowMs();
    QPointer<GenericJobsheetController> self(this);
    try {
        // At most one draft every five seconds. The division drops the fraction: after 4999 ms it
        // gives 4 and the draft is skipped, after 5000 ms it gives 5 and goes on. force lifts this
        // gate, but not the comparison of snapshots.
        if (!force && _lastDraftSaveTime && (startedMs - *_lastDraftSaveTime) / 1000 < 5) {
            AppLogger::d(QStringLiteral("saveAsDraft: saved too recently, skipping"));
            isSavingDraft.set(false);
            co_return;
        }
        // A form without vehicle, name and number belongs to no one yet, and its draft would be an
        // empty job card.
        const auto vehicle = selectedVehicle().get();
        if (!vehicle && ownerName().text().trimmed().isEmpty() &&
            mobile().text().trimmed().isEmpty()) {
            isSavingDraft.set(false);
            co_return;
        }
        // The caller's statuses describe the photos it hands over. Without them those of the
        // stored images are used.
        const QString imageStatuses = photos.imageStatuses.value_or(getImageStatuses());
        const QString snapshot = _calculateDataHash(imageStatuses);
        if (_lastDraftHash && *_lastDraftHash == snapshot) {
            AppLogger::d(QStringLiteral(
                "saveAsDraft: No changes detected (hash match), skipping auto-save."));
            isSavingDraft.set(false);
            co_return;
        }
        AppLogger::d(QStringLiteral("saveAsDraft: Changes detected!\nOLD HASH: ") +
                     _lastDraftHash.value_or(QStringLiteral("null")) +
                     QStringLiteral("\nNEW HASH: ") + snapshot);
        const std::optional<QString> vehicleId =
            vehicle && vehicle->id ? std::optional<QString>(QString::number(*vehicle->id))
                                   : std::nullopt;
        // The tag is what makes addJobSheet and editJobSheet take the draft path. There is no
        // context, as an automatic save has no window to show messages in.
        const JobsheetSaveOptions options{.context = nullptr, .draftTag = kDraft};
        bool saved = false;
        if (isEditMode.get()) {
            // Edit mode without an id has nothing to update, so nothing is sent and the baseline
            // stays.
            const QString id = selectedJobsheetId.get().value_or(QString()).trimmed();
            if (!id.isEmpty()) {
                // The gate holds whatever the outcome; only an accepted draft is the baseline.
                _lastDraftSaveTime = startedMs;
                auto updating = editJobSheet(photos.imageFiles, imageStatuses, id, vehicleId,
                                             photos.webImageFiles, options);
                saved = co_await std::move(updating);
            }
        } else {
            _lastDraftSaveTime = startedMs;
            auto creating = addJobSheet(photos.imageFiles, imageStatuses, vehicleId,
                                        photos.webImageFiles, options);
            saved = co_await std::move(creating);
        }
        // If the form is gone there is no flag left to put down.
        if (!self)
            co_return;
        // The snapshot was taken before the request, so what was typed meanwhile differs from it
        // and makes the next draft. After a refusal the old baseline stays, and the same content
        // is tried again.
        if (saved)
            _lastDraftHash = snapshot;
    } catch (...) {
        // Without this a draft that threw would leave the flag up and all later ones would be
        // skipped as already saving.
        if (self)
            isSavingDraft.set(false);
        throw;
    }
    isSavingDraft.set(false);
}

QString GenericJobsheetController::draftCreateKey() const {
    return JobCardCreateCheck::draftKey(_draftForm);
}

QCoro::Task<> GenericJobsheetController::discardDraft() {
    // Set before the wait, so no new draft can start while the running one is awaited.
    _draftsStopped = true;
    QPointer<GenericJobsheetController> self(this);
    // The form may be reset during the awaits below. Comparing the number tells whether
    // _ownDraftId still speaks of the draft being discarded.
    const quint64 form = _draftForm;
    auto waiting = awaitDraftSave();
    if (!co_await std::move(waiting))
        co_return;
    // Read after the wait, because the draft that was running may have stored its job card just
    // now.
    std::optional<QString> id = _ownDraftId;
    if (!id && form == _draftForm) {
        // A draft create whose answer was lost may have stored the job card all the same.
        auto confirming = save_->confirmLostDraft();
        const SaveCheck::Finding found = co_await std::move(confirming);
        if (!self)
            co_return;
        // Three outcomes: a stored draft is found and goes on to be deleted, none exists and
        // nothing is left to do, or it cannot be told and the user is informed.
        if (found.found == SaveCheck::Found::Yes)
            id = found.id;
        else if (found.found == SaveCheck::Found::CannotTell)
            ModernToast::showError(kDraftUnconfirmed);
    }
    if (!id || id->isEmpty())
        co_return;
    // Forgotten before the request goes out, so nothing in this form refers to a job card that is
    // about to vanish. A form that was reset meanwhile keeps its own id.
    if (form == _draftForm)
        _ownDraftId.reset();
    AppLogger::d(QStringLiteral("Discarded: deleting the draft job card ") + *id);
    platform::json::JsonObject body;
    body["jobsheet_id"] = platform::json::toJsonString(*id);
    auto deleting = ControllerRequest::post(this, QStringLiteral("garage_shop_jobcard_delete"),
                                            std::move(body));
    const ApiResult result = co_await std::move(deleting);
    if (result.ownerGone())
        co_return;
    if (!result.failed() && result.isHttpOk() && isStatusOne(result)) {
        // The home lists may show the deleted draft, hence the refresh. A failure there is ignored
        // and does not make the deletion fail.
        auto refreshing = refreshBusinessHome();
        co_await std::move(refreshing);
        co_return;
    }
    if (result.failed())
        ControllerRequest::logFailure(result, QStringLiteral("Error deleting a discarded draft: "));
    else
        AppLogger::e(
            QStringLiteral("A discarded draft was not deleted: ") +
            result.messageOr(QStringLiteral("HTTP ") + QString::number(result.httpStatus())));
    // Both kinds of failure end here: the user is told that the draft still exists, the cause goes
    // to the log.
    ModernToast::showError(kDraftNotDeleted);
}

QCoro::Task<bool> GenericJobsheetController::addJobSheet(QStringList imageFiles,
                                                         QString imageStatuses,
                                                         std::optional<QString> vehicleId,
                                                         QList<ApiFilePart> webImageFiles,
                                                         JobsheetSaveOptions options) {
    // Drafts run inside the _draftSave guard, which lets a normal save find and await them.
    if (isDraft(options)) {
        auto saving =
            _draftSave.run([this, imageFiles, imageStatuses, vehicleId, webImageFiles, options]() {
                return createJobSheet(imageFiles, imageStatuses, vehicleId, webImageFiles, options);
            });
        const bool saved = co_await std::move(saving);
        co_return saved;
    }
    // A second tap on save while the first is on its way is refused without a message.
    if (_normalSaveRunning)
        co_return false;
    // Raised before the wait for a running draft, so drafts asked for during that wait are held
    // back and do not slip in between.
    _normalSaveRunning = true;
    QPointer<GenericJobsheetController> self(this);
    auto waiting = awaitDraftSave();
    if (!co_await std::move(waiting))
        co_return false;
    bool saved = false;
    // Read only after the wait: a draft that has just ended may have given the form its id and
    // switched it to edit mode.
    const QString draftedId = selectedJobsheetId.get().value_or(QString()).trimmed();
    if (isEditMode.get() && !draftedId.isEmpty()) {
        // A draft created this job sheet meanwhile: update it rather than create another.
        auto updating =
            updateJobSheet(imageFiles, imageStatuses, draftedId, vehicleId, webImageFiles, options);
        saved = co_await std::move(updating);
    } else {
        auto creating =
            createJobSheet(imageFiles, imageStatuses, vehicleId, webImageFiles, options);
        saved = co_await std::move(creating);
    }
    // Needed after success and after refusal alike, as it also lets the next save start.
    if (self)
        draftAfterNormalSave(saved);
    co_return saved;
}

QCoro::Task<bool> GenericJobsheetController::editJobSheet(QStringList imageFiles,
                                                          QString imageStatuses, QString jobSheetId,
                                                          std::optional<QString> vehicleId,
                                                          QList<ApiFilePart> webImageFiles,
                                                          JobsheetSaveOptions options) {
    // The arguments are captured by value, since the guard's task runs on after this call has
    // first been suspended.
    if (isDraft(options)) {
        auto saving = _draftSave.run(
            [this, imageFiles, imageStatuses, jobSheetId, vehicleId, webImageFiles, options]() {
                return updateJobSheet(imageFiles, imageStatuses, jobSheetId, vehicleId,
                                      webImageFiles, options);
            });
        const bool saved = co_await std::move(saving);
        co_return saved;
    }
    if (_normalSaveRunning)
        co_return false;
    // The same order as in addJobSheet: refuse a second save, raise the flag, wait for the draft,
    // then store. The id is given here, so it need not be read again after the wait.
    _normalSaveRunning = true;
    QPointer<GenericJobsheetController> self(this);
    auto waiting = awaitDraftSave();
    if (!co_await std::move(waiting))
        co_return false;
    auto updating =
        updateJobSheet(imageFiles, imageStatuses, jobSheetId, vehicleId, webImageFiles, options);
    const bool saved = co_await std::move(updating);
    if (self)
        draftAfterNormalSave(saved);
    co_return saved;
}

void GenericJobsheetController::draftAfterNormalSave(bool saved) {
    _normalSaveRunning = false;
    // Taken out and emptied in one step, so a held draft is used or dropped once and cannot turn
    // up after a later save.
    std::optional<DraftAfterSave> held = std::exchange(_draftAfterSave, std::nullopt);
    if (!held)
        return;
    // Stored, perhaps stored (its outcome is unknown), or another form by now: no draft.
    if (saved || save_->mayHaveStored() || held->form != _draftForm) {
        AppLogger::d(QStringLiteral("saveAsDraft: the form's save ended; no draft is made"));
        return;
    }
    // Forced, because the user's typing has waited long enough and the five-second gate must not
    // drop it. An unchanged form is still skipped.
    startDetached(saveAsDraft(true, std::move(held->photos)));
}

QCoro::Task<bool> GenericJobsheetController::createJobSheet(QStringList imageFiles,
                                                            QString imageStatuses,
                                                            std::optional<QString> vehicleId,
                                                            QList<ApiFilePart> webImageFiles,
                                                            JobsheetSaveOptions options) {
    // No id makes this a create. updateJobSheet passes one to the same run, so both go the same
    // way through the save helper.
    return save_->run(std::nullopt,
                      {std::move(imageFiles), std::move(imageStatuses), std::move(vehicleId),
                       std::move(webImageFiles)},
                      std::move(options));
}

QCoro::Task<> GenericJobsheetController::sellChosenAmcPlan() {
    GenericServiceSelectionController& selection = *serviceSelectionController;
    // Copied, as the choice is cleared below and may change while the purchase is on its way.
    const std::optional<AmcListPlans> plan = selection.selectedAmcPlan.get();
    const auto& customer = selectedCustomer.get();
    // The form's customer is preferred, and the id held by the selection is used when the form has
    // none. Without a customer id above 0 nothing is sold.
    const qint64 customerId =
        customer && customer->id ? *customer->id : selection.customerId.value_or(0);
    if (!plan || customerId <= 0 || !plan->id)
        co_return;
    QPointer<GenericJobsheetController> self(this);
    try {
        auto amc = AmcRevenueReportController::findOrPut();
        // Whole rupees: the fraction is dropped.
        const qint64 paid =
            Money::fromTextOrZero(plan->effectivePrice.value_or(QString())).paise() / 100;
        // Copied before the first await, so a callback replaced in the shared selection meanwhile
        // does not change what is called here.
        const auto callback = selection.onAmcPurchased;
        AppLogger::d(QStringLiteral("Starting synchronous AMC plan purchase for planId: ") +
                     QString::number(*plan->id) + QStringLiteral(", custId: ") +
                     QString::number(customerId));
        auto buying = amc->purchasePackage(customerId, paid, QStringLiteral("Cash"), *plan->id);
        const bool sold = co_await std::move(buying);
        if (!self)
            co_return;
        if (sold) {
            AppLogger::d(
                QStringLiteral("AMC plan purchased successfully after jobsheet creation."));
            // Forgotten once it is sold, or the next save would sell the same plan again. After a
            // failed purchase it stays chosen.
            selection.selectedAmcPlan.set(std::nullopt);
            if (callback) {
                auto calling = callback();
                co_await std::move(calling);
            }
        } else {
            ModernToast::showError(QStringLiteral(
                "Failed to purchase AMC plan. Please try again from Service selection."));
        }
    } catch (...) {
        // The job card is stored already, so a failed purchase is logged and not passed on as a
        // failed save.
        if (self)
            AppLogger::e(QStringLiteral("Exception during AMC plan purchase: ") + errorText());
    }
}

QCoro::Task<bool> GenericJobsheetController::leaveAfterSave(bool draft) {
    QPointer<GenericJobsheetController> self(this);
    // Refreshed before leaving, so the first screen shows the new state as it opens.
    auto refreshing = refreshBusinessHome();
    co_await std::move(refreshing);
    if (!self)
        co_return false;
    // A draft is saved in the background and must not take the user away from the form.
    if (!draft) {
        auto navigating = NavigationHelper::navigateToFirstScreenWithIndex0();
        co_await std::move(navigating);
        if (!self)
            co_return false;
    }
    // False stands for a controller that went away during the awaits, not for a failed refresh, so
    // callers must stop touching the form.
    co_return true;
}

void GenericJobsheetController::reportSaveFailure(const QString& logPrefix, QWidget* context) {
    // Must be called from a catch block, because the text comes from the exception being handled.
    const QString error = errorText();
    AppLogger::e(logPrefix + error);
    // The callback receives the error text, while the toast shows only a general message.
    if (onErrorMessage)
        onErrorMessage(QStringLiteral("Error: ") + error, context);
    else
        ModernToast::showError(kSomethingWentWrong, context);
}

QCoro::Task<> GenericJobsheetController::refreshBusinessHome() {
    try {
        // Only looks for the home controller and does not create one: without an open home there
        // is nothing to refresh.
        if (auto home = Registry::instance().find<GarageEmpHomeController>()) {
            auto refreshing = home->refreshJobsheetData();
            co_await std::move(refreshing);
        }
    } catch (...) {
        // A failed home refresh leaves the save a success.
    }
}

QCoro::Task<bool> GenericJobsheetController::updateJobSheet(QStringList imageFiles,
                                                            QString imageStatuses,
                                                            QString jobSheetId,
                                                            std::optional<QString> vehicleId,
                                                            QList<ApiFilePart> webImageFiles,
                                                            JobsheetSaveOptions options) {
    // The id is what turns the shared run into an update. It is moved in together with the images
    // and options.
    return save_->run(std::move(jobSheetId),
                      {std::move(imageFiles), std::move(imageStatuses), std::move(vehicleId),
                       std::move(webImageFiles)},
                      std::move(options));
}

QCoro::Task<> GenericJobsheetController::moveStatusAfterUpdate(QString jobSheetId) {
    // Without a callback no status can be moved on the server, so the flags are left as they are.
    if (!onStatusUpdate)
        co_return;
    QPointer<GenericJobsheetController> self(this);
    const bool shop = isShopUserSync();
    auto& prefs = platform::services::Services::instance().preferences();
    // One remembered mark per job sheet, since the id is part of the key.
    const QString key = QString(Constants::kDeliveredEditedPrefix) + jobSheetId;
    // A coroutine lambda that uses its captures after a suspension. It is kept in a named local,
    // so they live as long as this method awaits it.
    const auto move = [this, jobSheetId](QString status) -> QCoro::Task<> {
        auto updating = onStatusUpdate(jobSheetId, status);
        co_await std::move(updating);
    };
    try {
        // Saving a job in rework ends the rework: a shop's job goes on as in progress, any other
        // as created. The form's status follows only after the callback has returned, so an error
        // leaves it unchanged.
        if (jobStatus.get().toLower() == QStringLiteral("rework")) {
            const QString next = shop ? kStatusInProgress : kStatusCreated;
            auto moving = move(next);
            co_await std::move(moving);
            if (!self)
                co_return;
            jobStatus.set(next);
        }
        if (shop) {
            // The steps follow one another and can add up: a shop job in rework that is to be
            // closed is first moved to in progress and then to closed.
            if (markClosedOnSave.get()) {
                auto moving = move(kStatusClosedJob);
                co_await std::move(moving);
                if (!self)
                    co_return;
                jobStatus.set(kStatusClosedJob);
                markClosedOnSave.set(false);
                prefs.remove(key);
            }
            // The lock was lifted in the form by this flag, and here the server learns of it. The
            // flag is cleared after the status has left closed, so the fields do not lock in
            // between.
            if (isReworkAfterClose.get()) {
                auto moving = move(kStatusRework);
                co_await std::move(moving);
                if (!self)
                    co_return;
                jobStatus.set(kStatusRework);
                isReworkAfterClose.set(false);
                prefs.remove(key);
            }
        } else {
            if (markDeliveredOnSave.get()) {
                auto moving = move(kStatusDelivered);
                co_await std::move(moving);
                if (!self)
                    co_return;
                jobStatus.set(kStatusDelivered);
                // Remembers on this device that the job was delivered by a save. The mark goes
                // away when the job is reopened below.
                prefs.setBool(key, true);
            }
            if (isReworkAfterDelivery.get()) {
                auto moving = move(kStatusCreated);
                co_await std::move(moving);
                if (!self)
                    co_return;
                jobStatus.set(kStatusCreated);
                // Cleared after jobStatus was set to created, so at no moment does the form look
                // delivered without a rework, which would lock its fields.
                isReworkAfterDelivery.set(false);
                markDeliveredOnSave.set(false);
                prefs.remove(key);
            }
        }
    } catch (...) {
        if (self && !shop)
            AppLogger::e(QStringLiteral("Error: ") + errorText());
    }
}

} // namespace corvane
