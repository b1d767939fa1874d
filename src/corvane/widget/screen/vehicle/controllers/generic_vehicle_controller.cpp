/*
 * Runs the form that adds or edits a garage vehicle together with its owner. A stored record flows
 * in through populate, first from a row already at hand and then from the server's answer; typed
 * edits pass through text listeners and delayed lookups; the result leaves through validateFields,
 * registrationBody and save. Owner fields live in customerSelection, while dropdown choices and
 * their lists live in the shared CustomListController, so resets here reach both. isPopulating
 * mutes the listeners during a detail load, and a generation ticket retires a load that a newer
 * one or a reset has replaced. Coroutines test that the controller still exists before touching
 * its members after a wait.
 */
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/account_master_entity.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/country_code_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/screen/vehicle/controllers/vehicle_date_reader.h"
#include "corvane/widget/screen/vehicle/controllers/vehicle_save_check.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QWidget>

namespace corvane {

namespace {

// Logout removes the vehicle form's controller registered without a tag (its close hook runs).
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing(
    [] { LogoutCleanup::bindStep<GenericVehicleController>(LogoutCleanup::Step::GenericVehicle); });

using platform::json::Json;
using platform::state::Registry;

// A record value in its text form; absent or null is the empty text.
QString textOf(const std::optional<Json>& value) {
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

QString textOf(const std::optional<QString>& value) {
    return value.value_or(QString());
}

QString textOf(const std::optional<qint64>& value) {
    return value ? QString::number(*value) : QString();
}

// Differs from testing textOf for emptiness: a value that is there but holds an empty text counts
// as present. applyOwnerFill relies on this, so an empty city in the record replaces the old city
// while a missing one leaves it.
bool isPresent(const std::optional<Json>& value) {
    return value && !value->is_null();
}

// Wraps a plain text so that it fits the JSON-typed fields of the customer record. An absent text
// stays absent and does not become an empty string.
std::optional<Json> jsonOf(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return platform::json::toJsonString(*text);
}

// A whole number from a number (truncated) or a text that reads as one; none otherwise.
std::optional<qint64> wholeNumberOf(const std::optional<Json>& value) {
    // The number 7.9 gives 7 and the text " 12 " gives 12, but the text "7.9" gives none, because
    // the text conversion accepts whole numbers alone. Callers can so pass ids that arrive either
    // as numbers or as texts.
    if (!value || value->is_null())
        return std::nullopt;
    if (value->is_int64())
        return value->as_int64();
    if (value->is_uint64())
        return qint64(value->as_uint64());
    if (value->is_double())
        return qint64(value->as_double());
    if (value->is_string()) {
        bool ok = false;
        const qint64 number = platform::json::anyAsText(*value).trimmed().toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

// Keeps ASCII digits and drops everything else, including separators and signs: "10,000 KM"
// becomes "10000". A text without digits gives the empty text, which toLongLong then reads as 0.
QString digitsOf(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out.append(c);
    }
    return out;
}

// Searches from the front, so the first of several entries with the same id wins. The result is a
// copy and stays usable when the list is replaced later. An entry without an id cannot match,
// since a missing wanted id has already returned.
template <typename T>
std::optional<T> findById(const QList<T>& list, const std::optional<qint64>& id) {
    if (!id)
        return std::nullopt;
    for (const T& entry : list) {
        if (entry.id == id)
            return entry;
    }
    return std::nullopt;
}

// Expects a name already in lower case and compares the whole text. A match makes
// updateVisibilityFlags offer the tax type in place of the registration type.
bool isTaxGroupName(const QString& lowerName) {
    return lowerName == QStringLiteral("duties & taxes") ||
           lowerName == QStringLiteral("purchase account") ||
           lowerName == QStringLiteral("sales account");
}

// The owner of a vehicle record, made from the vehicle's owner fields.
CustomerListData ownerOfVehicle(const GarageVehicleListData& v) {
    CustomerListData owner;
    // The owner's id is the record's user id, not the id of the vehicle. Coordinates, account
    // group, registration type and tax type are not filled in here, so onCustomerSelected finds
    // them absent: it empties the coordinates and the tax type and leaves the group as it was.
    owner.id = v.userId;
    owner.phoneno = v.phoneno;
    owner.username = v.username;
    owner.companyName = v.companyName;
    owner.countryCode = v.countryCode;
    owner.email = v.email;
    owner.address = v.address;
    owner.location = v.location;
    owner.city = v.city;
    owner.state = v.state;
    owner.country = v.country;
    owner.pinCode = v.pinCode;
    owner.birthdayDate = v.birthdayDate;
    owner.anniversaryDate = v.anniversaryDate;
    owner.businessCountrycode = jsonOf(v.businessCountrycode);
    owner.businessPhoneno = jsonOf(v.businessPhoneno);
    owner.businessCountrycode2 = jsonOf(v.businessCountrycode2);
    owner.businessPhoneno2 = jsonOf(v.businessPhoneno2);
    owner.businessCountrycode3 = jsonOf(v.businessCountrycode3);
    owner.businessPhoneno3 = jsonOf(v.businessPhoneno3);
    owner.customerGradeId = v.customerGradeId;
    owner.customerGradeName = jsonOf(v.customerGradeName);
    owner.panNumber = v.panNumber;
    owner.aadharNumber = v.aadharNumber;
    owner.gstNumber = v.gstNumber;
    owner.addBy = v.addBy;
    return owner;
}

// Country lookups and refusal messages are skipped while there is no current navigator, so the
// checks that use them can also run without a screen.
bool hasNavigationContext() {
    return platform::nav::Navigator::current() != nullptr;
}

// A refusal of the form check: shown only where a screen can show it.
void refuse(const QString& message) {
    if (hasNavigationContext())
        ModernToast::showError(message);
}

// Copies a shared list into the controller's own once the fetch's answer was applied.
QCoro::Task<> copyWhenApplied(QCoro::Task<bool> fetch, platform::async::Guard alive,
                              std::function<void()> copy) {
    // The copy callbacks hold a bare pointer to the controller, so the guard has to be tested
    // after the wait and before the call. A fetch whose answer was not applied leaves the earlier
    // suggestions standing.
    const bool applied = co_await std::move(fetch);
    if (alive && applied)
        copy();
}

// A whole number of exactly `length` characters; an empty text passes.
bool emptyOrDigitsOfLength(const QString& text, int length) {
    if (text.isEmpty())
        return true;
    // Both tests are needed: with a length of 6, "38000" converts but is too short, and "38000a"
    // has the length but does not convert.
    bool ok = false;
    text.toLongLong(&ok);
    return ok && text.size() == length;
}

// Vehicle dates are sent as midnight of the day, ending in "T00:00:00.000"; an unset date is sent
// as the empty text.
QString dateTimeText(const std::optional<QDate>& date) {
    if (!date)
        return {};
    return QDateTime(*date, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// The owner's birthday and anniversary go out through this form, which has no time part, unlike
// the purchase and expiry dates.
QString dayText(const std::optional<QDate>& date) {
    return date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// Reloads the business home's vehicles when a home is registered; a failure is only logged.
QCoro::Task<> refreshHomeVehicles() {
    // The whole body, the wait included, sits inside the try. save and deleteVehicle await this
    // before they release their busy hold, so an exception escaping from here would leave the form
    // loading and further saves or deletions blocked.
    try {
        auto& registry = Registry::instance();
        if (!registry.isRegistered<GarageEmpHomeController>())
            co_return;
        const auto home = registry.find<GarageEmpHomeController>();
        auto refreshing = home->refreshVehicleData();
        co_await std::move(refreshing);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error refreshing vehicle data in home: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

} // namespace

GenericVehicleController::GenericVehicleController() {
    defaultGroupApplied = false;
    lastMobileText.clear();
    // Vehicle lists and dropdown choices are held by this registry controller, not by the form, so
    // whatever the form clears there is cleared for other users of the same object too. The
    // owner's fields, in contrast, belong to this form alone.
    customListController = Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); });
    customerSelection = std::make_unique<CustomerSelectionController>();
}

GenericVehicleController::~GenericVehicleController() = default;

// Gives back a new reactive text with the grade id as it is at the time of the call. It is not
// tied to customerSelection: later changes of the grade do not reach it, and writing to it changes
// nothing in the form.
std::unique_ptr<platform::state::Rx<QString>> GenericVehicleController::customerGradeId() const {
    return std::make_unique<platform::state::Rx<QString>>(
        QString::number(customerSelection->customerGradeId.get()));
}

// --- Life cycle --------------------------------------------------------------------------------

void GenericVehicleController::onInit() {
    Controller::onInit();
    auto checking = _checkLoginType();
    platform::async::fireAndForget(std::move(checking), this);

    customerSelection->identityExpanded.set(false);
    customerSelection->locationExpanded.set(false);
    customerSelection->gradeSectionExpanded.set(false);

    // The shared list may hold groups already, so they are tried at once, and the watcher deals
    // with groups that arrive later. Both paths go through defaultGroupApplied, so after one
    // success further list changes are ignored until a reset lowers the mark.
    applyDefaultGroup(customListController->groupNameList.get());
    ever(customListController->groupNameList,
         [this](const QList<AccountMasterData>& groups) { applyDefaultGroup(groups); });

    // Taken before the listener is connected, so a number that is already in the field is the
    // starting point for comparison and does not count as an edit.
    lastMobileText = customerSelection->mobile.text().trimmed();
    mobileListener = connect(&customerSelection->mobile, &TextEditingController::textChanged, this,
                             [this] { onMobileTextChanged(); });

    // Address, location, city and dates follow selectedCustomer through this watcher, whichever
    // method sets it. The watcher's handler ignores changes made during a detail load, because
    // populate writes those fields itself.
    ever(selectedCustomer,
         [this](const std::optional<CustomerListData>& customer) { applyOwnerFill(customer); });

    // setDefaultCountry gives up without a current navigator, so it is tried after the next frame
    // instead of right away. The controller can be closed in between, which is why the closed
    // state is tested inside the callback.
    platform::async::afterNextFrame(this, [this] {
        if (!isClosed())
            setDefaultCountry();
    });

    auto loading = fetchRegistrationTypeList();
    platform::async::fireAndForget(std::move(loading), this);

    attachFieldListeners();
}

void GenericVehicleController::onClose() {
    // A lookup still waiting for its delay would otherwise start a request for a form that is
    // already closed.
    nameDebounce.cancel();
    brandDebounce.cancel();
    variantDebounce.cancel();
    // An empty handle means that the listener was never attached. Emptying each handle after the
    // disconnect makes a second pass over the list harmless.
    for (QMetaObject::Connection* listener :
         {&mobileListener, &vehicleNumberListener, &vehicleNameListener, &brandListener,
          &variantListener, &chassisNumberListener, &engineNumberListener, &policyNumberListener}) {
        if (*listener)
            disconnect(*listener);
        *listener = {};
    }
}

void GenericVehicleController::setDefaultCountry() {
    try {
        // A country that is already chosen wins. This call comes a frame after onInit, so a record
        // filled in meanwhile keeps the country of its own calling code.
        if (!hasNavigationContext() || customerSelection->mobileCountry.get())
            return;
        const auto country = CountryCodeHelper::getCountryFromCode(QStringLiteral("91"));
        if (!country)
            return;
        customerSelection->mobileCountry.set(*country);
        AppLogger::d(QStringLiteral("India country set: ") + country->name + QStringLiteral(" (") +
                     country->callingCode + QStringLiteral(")"));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error setting country: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

// --- Listeners ---------------------------------------------------------------------------------

QMetaObject::Connection
GenericVehicleController::listenField(TextEditingController& field, Flag& typing, Flag& error,
                                      Flag& success, std::function<bool(const QString&)> valid,
                                      bool errorWhenInvalid) {
    // The three flags are captured by reference and the check is moved into the closure, so the
    // flags must live as long as the connection. The flags passed by attachFieldListeners are
    // members of this controller, which is also the receiver of the signal.
    return connect(&field, &TextEditingController::textChanged, this,
                   [this, &typing, &error, &success, valid = std::move(valid),
                    errorWhenInvalid](const QString& text) {
                       // Texts written by a detail load are not typing. Without this return,
                       // loading a record would raise the typing and success marks of the fields
                       // it fills.
                       if (isPopulating.get())
                           return;
                       typing.set(true);
                       const bool ok = valid(text.trimmed());
                       // Required fields pass errorWhenInvalid as true and optional ones as false.
                       // A vehicle number "AB" therefore shows an error and no success, while an
                       // emptied brand shows neither.
                       error.set(errorWhenInvalid && !ok);
                       success.set(ok);
                   });
}

// Only the vehicle number and the vehicle name can raise an error while typing; the other fields
// are optional and merely gain or lose their success mark. The number is measured after trimming,
// so " AB " counts as two characters and fails the minimum of three.
void GenericVehicleController::attachFieldListeners() {
    const auto atLeastThree = [](const QString& t) { return t.size() >= 3; };
    const auto notEmpty = [](const QString& t) { return !t.isEmpty(); };
    vehicleNumberListener =
        listenField(vehicleNumberController, vehicleNumberTyping, vehicleNumberError,
                    vehicleNumberSuccess, atLeastThree, true);
    vehicleNameListener = listenField(vehicleNameController, vehicleNameTyping, vehicleNameError,
                                      vehicleNameSuccess, notEmpty, true);
    brandListener =
        listenField(brandController, brandTyping, brandError, brandSuccess, notEmpty, false);
    variantListener = listenField(variantController, variantTyping, variantError, variantSuccess,
                                  notEmpty, false);
    chassisNumberListener = listenField(chassisNumberController, chassisNumberTyping,
                                        chassisNumberError, chassisNumberSuccess, notEmpty, false);
    engineNumberListener = listenField(engineNumberController, engineNumberTyping,
                                       engineNumberError, engineNumberSuccess, notEmpty, false);
    policyNumberListener = listenField(policyNumberController, policyNumberTyping,
                                       policyNumberError, policyNumberSuccess, notEmpty, false);
}

// Tells a real clearing of the mobile number from other changes by comparing the trimmed text with
// the one seen last. Only the step from some number to none drops the owner; typing another digit
// just publishes the new text.
void GenericVehicleController::onMobileTextChanged() {
    const QString trimmed = customerSelection->mobile.text().trimmed();
    // During a detail load the text is remembered but nothing else happens. The first edit by the
    // user is then compared with the loaded number, not with the one before it.
    if (isPopulating.get()) {
        lastMobileText = trimmed;
        return;
    }
    mobileText.set(trimmed);
    // A change that trimming removes, such as a space at the end, stops here.
    if (trimmed == lastMobileText)
        return;
    lastMobileText = trimmed;
    if (!trimmed.isEmpty())
        return;
    // The mobile was cleared: the owner and everything found for it go.
    customerSuggestions.clear();
    // Both copies of the selected owner are emptied together; validateFields reads the one here,
    // deleteVehicle the one in customerSelection, and they must not disagree.
    selectedCustomer.set(std::nullopt);
    customerSelection->selectedCustomer.set(std::nullopt);
    customListController->vehicleList.clear();
    vehicleList.clear();
}

// Carries the chosen owner's address block and dates into the form, or empties that block when the
// owner is removed. Contact fields are not handled here; onCustomerSelected writes them.
void GenericVehicleController::applyOwnerFill(const std::optional<CustomerListData>& customer) {
    if (isPopulating.get())
        return;
    CustomerSelectionController& owner = *customerSelection;
    if (!customer) {
        owner.locationController.clear();
        owner.addressController.clear();
        owner.locationError.set(false);
        owner.locationSuccess.set(false);
        owner.addressError.set(false);
        owner.addressSuccess.set(false);
        owner.city.set(QString());
        owner.state.set(QString());
        owner.country.set(QString());
        owner.birthDate.set(std::nullopt);
        owner.anniversaryDate.set(std::nullopt);
        owner.birthDateError.set(false);
        owner.birthDateSuccess.set(false);
        owner.anniversaryDateSuccess.set(false);
        owner.anniversaryDateError.set(false);
        return;
    }
    // An owner without a location or address leaves the text in the field alone, since only a
    // non-empty value is written. City, state and country below go by presence, so an empty value
    // does overwrite.
    const QString location = textOf(customer->location);
    if (!location.isEmpty()) {
        owner.locationController.setText(location);
        owner.locationSuccess.set(true);
        owner.locationError.set(false);
    }
    const QString address = textOf(customer->address);
    if (!address.isEmpty()) {
        owner.addressController.setText(address);
        owner.addressSuccess.set(true);
        owner.addressError.set(false);
    }
    if (isPresent(customer->city))
        owner.city.set(textOf(customer->city));
    if (isPresent(customer->state))
        owner.state.set(textOf(customer->state));
    if (isPresent(customer->country))
        owner.country.set(textOf(customer->country));
    if (isPresent(customer->birthdayDate)) {
        // A date that cannot be read empties the field and takes the success mark away, but raises
        // no error, because the user did not type it.
        const auto date = _parseRobustDate(customer->birthdayDate);
        owner.birthDate.set(date);
        owner.birthDateSuccess.set(date.has_value());
        owner.birthDateError.set(false);
    }
    if (!isPresent(customer->anniversaryDate))
        return;
    const auto anniversary = _parseRobustDate(customer->anniversaryDate);
    owner.anniversaryDate.set(anniversary);
    owner.anniversaryDateSuccess.set(anniversary.has_value());
    owner.anniversaryDateError.set(false);
}

// --- Defaults ----------------------------------------------------------------------------------

QCoro::Task<> GenericVehicleController::fetchRegistrationTypeList() {
    auto joined = registrationTypeLoad_.run([this] { return loadRegistrationTypes(); });
    co_await std::move(joined);
}

QCoro::Task<> GenericVehicleController::loadRegistrationTypes() {
    boost::json::object body;
    auto sending =
        ControllerRequest::post(this, QStringLiteral("registration_type_list"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    // Must come before any use of a member: once the owner is gone, the controller this coroutine
    // belongs to no longer exists.
    if (result.ownerGone())
        co_return;
    const QString prefix = QStringLiteral("Error fetching registration type list: ");
    // A failure is logged without a message to the user and leaves the list as it was. An empty
    // list is the sign by which loadFormData and save know to ask again.
    if (result.failed()) {
        ControllerRequest::logFailure(result, prefix);
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    const auto entity = ControllerRequest::read(result, prefix, &AccountMasterEntity::fromJson);
    if (!entity || !isStatusOne(result))
        co_return;
    registrationTypes.assignAll(entity->data.value_or(QList<AccountMasterData>{}));
    // The user or a loaded owner may have set a type while the request ran; that choice is kept.
    if (!selectedRegistrationTypeId.get())
        applyDefaultRegistrationType(registrationTypes.get());
}

// Does nothing when a type is chosen, the list is empty or the account group uses a tax type. It
// is called both when the types arrive and when the group changes, so the default is found
// whichever of the two comes last.
void GenericVehicleController::applyDefaultRegistrationType(const QList<AccountMasterData>& list) {
    if (selectedRegistrationTypeId.get() || list.isEmpty() || hideRegistrationType.get() ||
        showTaxType.get())
        return;
    for (const AccountMasterData& type : list) {
        const QString name = type.name.value_or(QString()).toUpper();
        // Names are compared in upper case, so "Unregistered Consumer" matches the second
        // spelling. The first entry in list order that fits any of the three is taken; if none
        // fits, no type is chosen and no error is shown.
        if (name == QStringLiteral("UNREGISTERED-CONSUMER") ||
            name == QStringLiteral("UNREGISTERED CONSUMER") ||
            name == QStringLiteral("UNREGISTERED")) {
            selectedRegistrationTypeId.set(type.id);
            registrationTypeSuccess.set(true);
            registrationTypeError.set(false);
            return;
        }
    }
}

// Chooses an account group for a form that has none. A group id, a text in the group field or the
// mark of an earlier default is enough to stop it, so it does not replace a choice and can be
// called after every list change.
void GenericVehicleController::applyDefaultGroup(const QList<AccountMasterData>& list) {
    if (defaultGroupApplied || list.isEmpty() || selectedGroupId.get() ||
        !groupNameController.text().isEmpty())
        return;
    std::optional<AccountMasterData> found;
    for (const AccountMasterData& group : list) {
        if (group.name.value_or(QString()).toLower() == QStringLiteral("customer")) {
            found = group;
            break;
        }
    }
    // Without a group called "customer", in any letter case, the entry with id 1 is used; if that
    // is missing too, the mark stays down and a later list gets another try.
    if (!found)
        found = findById(list, qint64(1));
    if (!found)
        return;
    selectedGroupId.set(found->id);
    groupNameController.setText(found->name.value_or(QString()));
    groupNameSuccess.set(true);
    groupNameError.set(false);
    defaultGroupApplied = true;
    updateVisibilityFlags(found->id);
}

// Sets which of registration type and tax type applies to the group. It first drops the chosen
// registration type, so a caller that has a type of its own, such as onCustomerSelected, must set
// it after this call.
void GenericVehicleController::updateVisibilityFlags(std::optional<qint64> groupId) {
    hideRegistrationType.set(false);
    showTaxType.set(false);
    selectedRegistrationTypeId.set(std::nullopt);
    registrationTypeSuccess.set(false);
    registrationTypeError.set(false);
    if (!groupId)
        return;
    // The group is looked up in the loaded list, not taken from the caller. An id the list does
    // not hold leaves the registration type visible and unset, without the default.
    const auto group = findById(customListController->groupNameList.get(), groupId);
    if (!group)
        return;
    // A group named "Sales Account" lands here: the registration type is hidden, the tax type
    // shown, and the default registration type skipped.
    if (isTaxGroupName(group->name.value_or(QString()).toLower())) {
        hideRegistrationType.set(true);
        showTaxType.set(true);
        return;
    }
    applyDefaultRegistrationType(registrationTypes.get());
}

QCoro::Task<> GenericVehicleController::_checkLoginType() {
    isCustomerLogin.set(LoginTypeHelper::isCustomer());
    // A customer login loads the first page of vehicles at once; other logins leave the shared
    // vehicle list untouched here.
    if (!isCustomerLogin.get())
        co_return;
    auto fetching = customListController->fetchVehicleList(true, VehicleListQuery{.page = 1});
    co_await std::move(fetching);
}

std::optional<QDate>
GenericVehicleController::_parseRobustDate(const std::optional<platform::json::Json>& value) {
    if (!value || value->is_null())
        return std::nullopt;
    return _parseRobustDate(platform::json::anyAsText(*value));
}

std::optional<QDate> GenericVehicleController::_parseRobustDate(const QString& text) {
    return VehicleDateReader::robust(text);
}

// --- Resets ------------------------------------------------------------------------------------

void GenericVehicleController::resetVehicleTypingStates() {
    for (Flag* flag : {&vehicleNumberTyping, &vehicleNameTyping, &brandTyping, &variantTyping,
                       &chassisNumberTyping, &engineNumberTyping, &policyNumberTyping})
        flag->set(false);
}

// Covers the vehicle's texts and dates and, from the owner, only birthday, anniversary, location
// and address. Errors on mobile, owner name and e-mail stay, which resetFormAddNewVehicle needs
// because it keeps the owner.
void GenericVehicleController::resetVehicleErrorStates() {
    for (Flag* flag : {&vehicleNumberError, &vehicleNameError, &brandError, &variantError,
                       &purchaseDateError, &chassisNumberError, &engineNumberError,
                       &policyNumberError, &insuranceExpiryError, &pucExpiryError})
        flag->set(false);
    CustomerSelectionController& owner = *customerSelection;
    for (Flag* flag : {&owner.birthDateError, &owner.anniversaryDateError, &owner.locationError,
                       &owner.addressError})
        flag->set(false);
}

void GenericVehicleController::resetVehicleSuccessStates() {
    for (Flag* flag : {&vehicleNumberSuccess, &vehicleNameSuccess, &brandSuccess, &variantSuccess,
                       &purchaseDateSuccess, &chassisNumberSuccess, &engineNumberSuccess,
                       &policyNumberSuccess, &insuranceExpirySuccess, &pucExpirySuccess})
        flag->set(false);
    CustomerSelectionController& owner = *customerSelection;
    for (Flag* flag : {&owner.birthDateSuccess, &owner.anniversaryDateSuccess,
                       &owner.locationSuccess, &owner.addressSuccess})
        flag->set(false);
}

// Widens resetVehicleErrorStates by the owner's contact fields and the dropdowns of the shared
// list controller. resetSuccessStates is its counterpart; the two are called together so that no
// field keeps a stale mark.
void GenericVehicleController::resetErrorStates() {
    resetVehicleErrorStates();
    CustomerSelectionController& owner = *customerSelection;
    CustomListController& lists = *customListController;
    for (Flag* flag : {&owner.mobileError, &owner.ownerNameError, &owner.emailError,
                       &lists.vehicleCategoryError, &lists.vehicleTypeError, &lists.fuelTypeError,
                       &lists.gearTypeError, &lists.vehicleColorError, &lists.numberPlateColorError,
                       &lists.reminderMonthError, &lists.reminderKmError})
        flag->set(false);
}

void GenericVehicleController::resetSuccessStates() {
    resetVehicleSuccessStates();
    CustomerSelectionController& owner = *customerSelection;
    CustomListController& lists = *customListController;
    for (Flag* flag : {&owner.mobileSuccess, &owner.ownerNameSuccess, &owner.emailSuccess,
                       &lists.vehicleCategoryValid, &lists.vehicleTypeValid, &lists.fuelTypeValid,
                       &lists.gearTypeValid, &lists.vehicleColorValid, &lists.numberPlateColorValid,
                       &lists.reminderMonthValid, &lists.reminderKmValid})
        flag->set(false);
}

void GenericVehicleController::resetCustomerFields() {
    if (isClosed())
        return;
    CustomerSelectionController& owner = *customerSelection;
    // Has to come before lastMobileText is emptied. The change signal runs onMobileTextChanged,
    // which still sees the old number, takes this as a clearing and drops the selected owner; with
    // lastMobileText already empty the texts would be equal and the owner would stay selected.
    owner.mobile.clear();
    owner.mobilephone2.clear();
    owner.mobilephone3.clear();
    owner.mobilephone2Visible.set(false);
    owner.mobilephone3Visible.set(false);
    lastMobileText.clear();
    owner.email.clear();
    owner.ownerName.clear();
    // Group text, group id and defaultGroupApplied are cleared as a set, because applyDefaultGroup
    // refuses to act while any of the three still stands.
    groupNameController.clear();
    selectedGroupId.set(std::nullopt);
    groupNameError.set(false);
    groupNameSuccess.set(false);
    defaultGroupApplied = false;
    for (Flag* flag : {&owner.mobileError, &owner.mobileSuccess, &owner.ownerNameError,
                       &owner.ownerNameSuccess, &owner.emailError, &owner.emailSuccess,
                       &owner.mobileTouched, &owner.ownerNameTouched, &owner.emailTouched})
        flag->set(false);
    owner.birthDate.set(std::nullopt);
    owner.anniversaryDate.set(std::nullopt);
    owner.locationController.clear();
    owner.addressController.clear();
    for (platform::state::Rx<QString>* text :
         {&owner.city, &owner.state, &owner.country, &owner.latitude, &owner.longitude})
        text->set(QString());
    for (Flag* flag : {&owner.birthDateError, &owner.birthDateSuccess, &owner.anniversaryDateError,
                       &owner.anniversaryDateSuccess, &owner.locationError, &owner.locationSuccess,
                       &owner.addressError, &owner.addressSuccess})
        flag->set(false);
    owner.companyNameController.clear();
    owner.panController.clear();
    owner.aadhaarController.clear();
    owner.gstController.clear();
    owner.pincodeController.clear();
    owner.gstTouched.set(false);
    owner.gstError.set(false);
    owner.gstSuccess.set(false);
    // 0 stands for no grade, and registrationBody then leaves the grade out of the request.
    owner.customerGradeId.set(0);
}

// Empties owner, vehicle texts, dates, dropdowns and suggestions and leaves edit mode. With
// skipRequiredFieldErrors the error marks of vehicle number and vehicle name are left as they are,
// so an empty form can go on showing that the two are required.
void GenericVehicleController::resetAllFormFields(bool skipRequiredFieldErrors) {
    if (isClosed())
        return;
    resetCustomerFields();
    // Clearing a text runs its listener, which raises the typing mark and, for an emptied number
    // or name, the error. The flags are therefore lowered after the clears; in the other order the
    // reset form would show errors.
    for (TextEditingController* field :
         {&vehicleNumberController, &vehicleNameController, &brandController, &variantController,
          &chassisNumberController, &engineNumberController, &policyNumberController})
        field->clear();
    purchaseDate.set(std::nullopt);
    insuranceExpiryDate.set(std::nullopt);
    pucExpiryDate.set(std::nullopt);
    CustomListController& lists = *customListController;
    lists.selectedVehicleCategory.set(std::nullopt);
    lists.selectedVehicleType.set(std::nullopt);
    lists.selectedFuelType.set(std::nullopt);
    lists.selectedGearType.set(std::nullopt);
    lists.selectedVehicleColor.set(std::nullopt);
    lists.selectedNumberPlateColor.set(std::nullopt);
    lists.selectedReminderMonth.set(std::nullopt);
    lists.selectedReminderKm.set(std::nullopt);
    if (!skipRequiredFieldErrors) {
        vehicleNumberError.set(false);
        vehicleNameError.set(false);
    }
    for (Flag* flag : {&brandError, &variantError, &purchaseDateError, &chassisNumberError,
                       &engineNumberError, &policyNumberError, &vehicleNumberSuccess,
                       &vehicleNameSuccess, &brandSuccess, &variantSuccess, &purchaseDateSuccess,
                       &chassisNumberSuccess, &engineNumberSuccess, &policyNumberSuccess})
        flag->set(false);
    resetVehicleTypingStates();
    lists.isVehicleNameLoading.set(false);
    lists.vehicleNameList.clear();
    brandSuggestions.clear();
    variantSuggestions.clear();
    isEditMode.set(false);
    lists.vehicleList.clear();
    vehicleList.clear();
    isOwnerEditable.set(true);
    showValidation.set(false);
}

// Retires a detail load that is still waiting for an answer. The load notices the invalid ticket
// after its wait and returns at once, without reaching the lines that lower its flags, so they
// have to be lowered here.
void GenericVehicleController::endRunningDetailLoad() {
    if (!detailLoadRunning_)
        return;
    // The running load writes nothing more; its flags are lowered here instead.
    detailGeneration_.invalidate();
    detailLoadRunning_ = false;
    isPopulating.set(false);
    customerSelection->isAutoFilling.set(false);
}

void GenericVehicleController::resetForm() {
    if (isClosed())
        return;
    // Comes first for two reasons: the old load can no longer refill the form, and isPopulating
    // goes down, without which the listeners would ignore the clears below and the selected owner
    // would not be dropped.
    endRunningDetailLoad();
    CustomListController& lists = *customListController;
    customerSuggestions.clear();
    lists.vehicleNameList.clear();
    lists.vehicleList.clear();
    vehicleList.clear();
    resetAllFormFields(false);
    // resetAllFormFields has just emptied the texts, and the listeners answered with typing and
    // error marks. These three calls take them away again, along with the marks of the dropdowns.
    resetVehicleTypingStates();
    resetErrorStates();
    resetSuccessStates();
    isEditMode.set(false);
    // Down, unless a save, deletion or owner search still runs (it lowers the flag at its end).
    isLoading.set(busyCount_ > 0);
    isOwnerEditable.set(true);
    lists.isVehicleNameLoading.set(false);
    lists.selectedVehicleCategory.set(std::nullopt);
    lists.selectedVehicleType.set(std::nullopt);
    lists.selectedFuelType.set(std::nullopt);
    lists.selectedGearType.set(std::nullopt);
    lists.selectedVehicleColor.set(std::nullopt);
    lists.selectedNumberPlateColor.set(std::nullopt);
    lists.selectedReminderMonth.set(std::nullopt);
    lists.selectedReminderKm.set(std::nullopt);
    nameDebounce.cancel();
    identitySectionExpanded.set(false);
    customerSelection->identityExpanded.set(false);
    customerSelection->locationExpanded.set(false);
    customerSelection->gradeSectionExpanded.set(false);
    // The default group went with the owner's fields. The shared group list does not change in a
    // reset, so its watcher would not bring the default back; it has to be asked for here.
    applyDefaultGroup(lists.groupNameList.get());
}

// --- Detail load -------------------------------------------------------------------------------

QCoro::Task<> GenericVehicleController::fetchVehicleListDetail(QString vehicleId) {
    // A later call takes a newer ticket, so when two records are opened quickly the answer for the
    // first is dropped, even if it arrives last.
    const auto ticket = detailGeneration_.next();
    const platform::async::Guard alive(this);
    // The order of the two tests matters: detailGeneration_ is a member and may be read only while
    // the controller is alive.
    const auto stillCurrent = [this, alive, ticket] {
        return alive.isAlive() && detailGeneration_.isCurrent(ticket);
    };
    detailLoadRunning_ = true;
    // Raised before the first field is written, so that neither the text listeners nor
    // applyOwnerFill take the loaded values for the user's edits.
    isPopulating.set(true);
    customerSelection->isAutoFilling.set(true);
    const QString prefix = QStringLiteral("Error fetching Vehicle details: ");

    try {
        // The form is filled twice: at once from a row of the shared list, if there is one, and
        // again from the server's answer. When the request fails, the first fill stays on screen.
        std::optional<GarageVehicleListData> cached;
        for (const GarageVehicleListData& row : customListController->vehicleList.get()) {
            // Ids are compared as text because the caller passes text; a row without an id has the
            // empty text and matches only an empty vehicle id.
            if (textOf(row.id) == vehicleId) {
                cached = row;
                break;
            }
        }
        if (cached) {
            auto filling = populate(*cached, stillCurrent);
            co_await std::move(filling);
            // populate can stop early and still return normally, so its end alone does not prove
            // that this load is the current one.
            if (!stillCurrent())
                co_return;
        }

        boost::json::object body;
        body["vehicle_id"] = platform::json::toJsonString(vehicleId);
        body["id"] = platform::json::toJsonString(vehicleId);
        body["page"] = 1;
        const QString loginType = Session::loginTypeOrEmpty();
        // An unknown login type is treated like a business login; the remaining types use the
        // customer's own list.
        const QString endpoint = loginType.isEmpty() || Session::isBusinessLoginType(loginType)
                                     ? QStringLiteral("garage_shop_vehicle_list")
                                     : QStringLiteral("customer_vehicle_list");
        auto sending = ControllerRequest::post(this, endpoint, std::move(body));
        const ApiResult result = co_await std::move(sending);
        if (!stillCurrent())
            co_return;
        if (result.failed()) {
            ControllerRequest::logFailure(result, prefix);
        } else if (result.isHttpOk()) {
            const platform::json::JsonObject& answer = result.object();
            QList<GarageVehicleListData> rows;
            // "data" is read only when the answer has no "vehicle" key. A "vehicle" key that holds
            // null gives no rows and no fallback. A value that is not an array throws and ends in
            // the catch below.
            const auto* list = answer.if_contains("vehicle");
            if (!list)
                list = answer.if_contains("data");
            if (list && !list->is_null()) {
                for (const Json& entry : list->as_array())
                    rows.append(GarageVehicleListData::fromJson(entry.as_object()));
            }
            std::optional<GarageVehicleListData> found;
            for (const GarageVehicleListData& row : rows) {
                if (textOf(row.id) == vehicleId) {
                    found = row;
                    break;
                }
            }
            // Without a row of the wanted id both vehicle lists stay as they are, and so does the
            // form as filled from the shared list.
            if (found) {
                vehicleList.assignAll(rows);
                auto filling = populate(*found, stillCurrent);
                co_await std::move(filling);
                if (!stillCurrent())
                    co_return;
                // Replaced after the fill and the check that follows it, so a load that was
                // retired during the fill does not overwrite the list the current one works with.
                customListController->vehicleList.assignAll(rows);
            }
        }
    } catch (...) {
        // An error in a retired load is dropped silently, since the form already belongs to
        // another load or to a reset.
        if (!stillCurrent())
            co_return;
        AppLogger::e(prefix + ControllerRequest::errorText(std::current_exception()));
    }
    if (!stillCurrent())
        co_return;

    // populate sets success marks while it fills; removing them shows the loaded record as neutral
    // until the user edits or saves. This also runs after a failed request, so the form is usable
    // either way.
    resetErrorStates();
    resetSuccessStates();
    showValidation.set(false);
    // The GST number is judged right after the load, so a wrong number in the stored record shows
    // before the user presses save.
    const QString gst = customerSelection->gstController.text();
    if (!gst.isEmpty()) {
        customerSelection->gstTouched.set(true);
        customerSelection->validateGst(gst);
    }
    // Only the current load gets here. A retired one has returned above and so cannot lower the
    // flags while a newer load is still filling the form.
    detailLoadRunning_ = false;
    isPopulating.set(false);
    customerSelection->isAutoFilling.set(false);
}

// Fills the form from a record at hand, without a request or a ticket, so only the end of the
// controller stops it. It does not raise isPopulating itself: unless a detail load is running, the
// listeners react to these texts as to typing.
QCoro::Task<> GenericVehicleController::_populateFromVehicleData(GarageVehicleListData record) {
    const platform::async::Guard alive(this);
    auto filling = populate(std::move(record), [alive] { return alive.isAlive(); });
    co_await std::move(filling);
}

// Writes a vehicle record into the form in a fixed order of steps. The record is taken by value
// because the fill waits for types and variants, and the caller's copy may be gone by then. After
// such a wait stillCurrent decides whether more may be written. Edit mode is switched on at the
// very end, so a fill that was cut short does not switch it on.
QCoro::Task<> GenericVehicleController::populate(GarageVehicleListData record,
                                                 std::function<bool()> stillCurrent) {
    CustomerSelectionController& owner = *customerSelection;
    CustomListController& lists = *customListController;

    // 1. Whether the owner block may be edited.
    const QString addCheck = record.garageVehicleAddCheck.value_or(QString()).trimmed().toLower();
    // " True " and "1" allow editing the owner; any other text and a missing value lock the owner
    // block.
    isOwnerEditable.set(addCheck == QStringLiteral("true") || addCheck == QStringLiteral("1"));

    // 2. The vehicle's names.
    vehicleNumberController.setText(textOf(record.vehicleNumber));
    vehicleNameController.setText(textOf(record.vehicleName));
    brandController.setText(textOf(record.companyBrand));
    variantController.setText(textOf(record.vehicleModel));

    // 3. Purchase date, else the model year.
    const QString purchaseText =
        isPresent(record.purchaseDate) ? textOf(record.purchaseDate) : textOf(record.modelYear);
    // The model year steps in only when the purchase date is absent or null, not when it is an
    // empty text. If no text is left, or it cannot be read, the date already in the form stays.
    if (!purchaseText.isEmpty()) {
        AppLogger::d(QStringLiteral("Parsing purchase date from: ") + purchaseText.trimmed());
        const auto date = VehicleDateReader::purchase(purchaseText.trimmed());
        if (date) {
            purchaseDate.set(date);
            purchaseDateSuccess.set(true);
        } else {
            AppLogger::e(QStringLiteral("Error parsing purchase date: ") +
                         QStringLiteral("no date in \"%1\"").arg(purchaseText.trimmed()));
        }
    }

    // 4. Identity numbers.
    chassisNumberController.setText(textOf(record.chassisNo));
    engineNumberController.setText(textOf(record.engineNo));
    policyNumberController.setText(textOf(record.policyNo));

    // 5.-11. The owner's contact, address and dates.
    const QString phone = textOf(record.phoneno);
    if (!phone.isEmpty()) {
        // Set before the field so that the listener finds equal texts and does not treat the
        // number as an edit. mobileText is set by hand afterwards because the listener returns
        // before publishing it while a detail load runs.
        lastMobileText = phone;
        owner.mobile.setText(phone);
        mobileText.set(phone);
    }
    // The non-empty test also proves that the optional holds a value, which makes the dereference
    // valid. An empty name leaves the field's text alone, but recordOwnerName still follows the
    // record.
    if (!textOf(record.username).isEmpty())
        owner.ownerName.setText(*record.username);
    owner.recordOwnerName.set(textOf(record.username));
    const QString mail = textOf(record.email);
    if (!mail.isEmpty()) {
        owner.email.setText(mail);
        owner.maskedEmailController.setText(CustomerSelectionController::maskEmail(mail));
    } else {
        owner.maskedEmailController.clear();
    }
    owner.recordEmail.set(mail);
    if (!textOf(record.companyName).isEmpty()) {
        owner.companyNameController.setText(*record.companyName);
        owner.companyNameSuccess.set(true);
    }
    owner.locationController.setText(textOf(record.location).trimmed());
    owner.addressController.setText(textOf(record.address).trimmed());
    const QString city = textOf(record.city).trimmed();
    const QString state = textOf(record.state).trimmed();
    const QString country = textOf(record.country).trimmed();
    owner.city.set(city);
    owner.state.set(state);
    owner.country.set(country);
    owner.cityController.setText(city);
    owner.stateController.setText(state);
    owner.countryController.setText(country);
    const QString pincode = textOf(record.pinCode);
    if (!pincode.isEmpty()) {
        owner.pincodeController.setText(pincode);
        owner.pincodeSuccess.set(true);
    }
    // An owner's date that is missing or unreadable empties the field. This differs from
    // fillExpiry in step 17, where the old date survives.
    const auto fillDate = [](const std::optional<Json>& value, DateRx& date, Flag& success) {
        const QString text = textOf(value);
        if (text.isEmpty()) {
            date.set(std::nullopt);
            success.set(false);
            return;
        }
        const auto parsed = _parseRobustDate(text);
        date.set(parsed);
        success.set(parsed.has_value());
    };
    fillDate(record.birthdayDate, owner.birthDate, owner.birthDateSuccess);
    fillDate(record.anniversaryDate, owner.anniversaryDate, owner.anniversaryDateSuccess);

    // 12.-13. Countries and the further phones.
    const auto countryOf = [](const QString& code) -> std::optional<CountryInfo> {
        if (code.isEmpty() || !hasNavigationContext())
            return std::nullopt;
        // An exception in the lookup counts as an unknown code. Otherwise one odd code would end
        // the fill here and leave category, type, reminder and owner unset.
        try {
            return CountryCodeHelper::getCountryFromCode(code);
        } catch (...) {
            return std::nullopt;
        }
    };
    if (const auto found = countryOf(textOf(record.countryCode)))
        owner.mobileCountry.set(found);
    if (!textOf(record.businessPhoneno2).isEmpty()) {
        // A further phone is filled and shown only if the record has one. If its calling code
        // finds no country the earlier choice stays, and with none chosen registrationBody sends
        // the code of the main number.
        owner.mobilephone2.setText(*record.businessPhoneno2);
        if (const auto found = countryOf(textOf(record.businessCountrycode2)))
            owner.mobilephone2Country.set(found);
        owner.mobilephone2Visible.set(true);
    }
    if (!textOf(record.businessPhoneno3).isEmpty()) {
        owner.mobilephone3.setText(*record.businessPhoneno3);
        if (const auto found = countryOf(textOf(record.businessCountrycode3)))
            owner.mobilephone3Country.set(found);
        owner.mobilephone3Visible.set(true);
    }

    // 14. Category, and the types of a new category.
    const auto categoryBefore = lists.selectedVehicleCategory.get();
    // categoryBefore is read before this line because the comparison below needs the old choice. A
    // category the loaded list does not hold becomes no selection.
    lists.selectedVehicleCategory.set(
        findById(lists.vehicleCategoryList.get(), record.vehicleCategory));
    // Types are fetched only if the list is empty or the category changed. With category 2
    // selected, a record of category 2 and types loaded, no request is sent; so the second fill of
    // a detail load usually reuses what the first one fetched.
    if (record.vehicleCategory && (lists.vehicleTypeList.get().isEmpty() || !categoryBefore ||
                                   categoryBefore->id != record.vehicleCategory)) {
        auto fetching = lists.fetchVehicleTypes(QString::number(*record.vehicleCategory));
        co_await std::move(fetching);
        if (!stillCurrent())
            co_return;
    }

    // 15. Type, and the variants of a new type.
    const auto typeBefore = lists.selectedVehicleType.get();
    // Has to follow the wait above: the type's id is searched in the list of the record's
    // category, and before the fetch the list could still be that of another category.
    lists.selectedVehicleType.set(findById(lists.vehicleTypeList.get(), record.vehicleType));
    if (record.vehicleType) {
        if (lists.vehicleVariantList.get().isEmpty() || !typeBefore ||
            typeBefore->id != record.vehicleType) {
            auto fetching = lists.fetchVehicleVariants(QString::number(*record.vehicleType));
            co_await std::move(fetching);
            if (!stillCurrent())
                co_return;
        }
        // Copied even if nothing was fetched, because the shared list may already hold the
        // variants of this type while the form's own suggestions are empty.
        variantSuggestions.assignAll(lists.vehicleVariantList.get());
    }

    // 16. Fuel, gear and colours.
    lists.selectedFuelType.set(findById(lists.fuelTypeList.get(), record.fuelType));
    lists.selectedGearType.set(findById(lists.gearTypeList.get(), record.gearType));
    // Colour ids can come as a number or as text, so 3 and "3" must find the same entry. A value
    // that is no whole number clears the selection.
    lists.selectedVehicleColor.set(
        findById(lists.vehicleColorList.get(), wholeNumberOf(record.vehicleColor)));
    lists.selectedNumberPlateColor.set(
        findById(lists.numberPlateColorList.get(), wholeNumberOf(record.numberPlateColorId)));

    // 17. Expiry dates; an unreadable text leaves the date as it was.
    const auto fillExpiry = [](const std::optional<Json>& value, DateRx& date, Flag& success) {
        const QString text = textOf(value).trimmed();
        if (text.isEmpty())
            return;
        if (const auto parsed = VehicleDateReader::isoOrDayMonthYear(text)) {
            date.set(parsed);
            success.set(true);
        }
    };
    fillExpiry(record.insuranceExpiryDate, insuranceExpiryDate, insuranceExpirySuccess);
    fillExpiry(record.pucExpiryDate, pucExpiryDate, pucExpirySuccess);

    // 18. Reminder month by id, else by the name's text.
    {
        // Whichever text is used, it is searched among the ids: a month name "6" finds the entry
        // with id 6, while "6 Months" is no number and clears the selection.
        const QString monthText = record.reminderMonthId ? QString::number(*record.reminderMonthId)
                                                         : textOf(record.reminderMonthName);
        bool ok = false;
        const qint64 month = monthText.trimmed().toLongLong(&ok);
        lists.selectedReminderMonth.set(ok ? findById(lists.reminderMonthList.get(), month)
                                           : std::nullopt);
    }

    // 19. Reminder KM by its digits; 0 keeps the selection.
    if (const QString kmText = textOf(record.reminderKm); !kmText.isEmpty()) {
        // Only the digits are compared, so a record with "5,000" finds an entry named "5000 KM".
        const qint64 km = digitsOf(kmText).toLongLong();
        if (km > 0) {
            std::optional<ReminderKmListReminderKm> match;
            for (const ReminderKmListReminderKm& entry : lists.reminderKmList.get()) {
                const QString name = entry.name.value_or(QString());
                if (!name.isEmpty() && digitsOf(name.toLower()).toLongLong() == km) {
                    match = entry;
                    break;
                }
            }
            // A distance that no entry names clears the selection instead of keeping the one of an
            // earlier record.
            lists.selectedReminderKm.set(match);
        }
    }

    // 20. Variant name.
    if (!textOf(record.variantName).isEmpty()) {
        // Replaces the model text written in step 2; that text stays if the record names no
        // variant.
        variantController.setText(*record.variantName);
        variantSuccess.set(true);
    }

    // 21. The owner.
    if (!phone.isEmpty()) {
        // Only a record with a phone selects an owner; without one the fields filled in steps 5 to
        // 11 stand alone. The owner becomes the sole suggestion and is then selected, which writes
        // the contact fields again from the same record.
        const CustomerListData vehicleOwner = ownerOfVehicle(record);
        customerSuggestions.assignAll({vehicleOwner});
        onCustomerSelected(vehicleOwner);
    }

    // 22.
    isEditMode.set(true);
}

// --- Owner selection ---------------------------------------------------------------------------

void GenericVehicleController::onCustomerSelected(const CustomerListData& customer) {
    // Makes a customer the owner of the form and overwrites the contact and address fields even
    // with empty values, so nothing of the previous owner remains there. That is stricter than
    // populate, which keeps several fields when the record has no value for them.
    CustomerSelectionController& owner = *customerSelection;
    // 1.
    selectedCustomer.set(customer);
    // The form and customerSelection each keep the selection; setting one without the other would
    // give validation and reload different owners.
    owner.selectedCustomer.set(customer);

    // 2. What the record held.
    owner.recordEmail.set(textOf(customer.email));
    owner.recordOwnerName.set(textOf(customer.username));
    owner.recordCompanyName.set(textOf(customer.companyName));
    owner.recordPan.set(textOf(customer.panNumber));
    owner.recordAadhaar.set(textOf(customer.aadharNumber));
    owner.recordGst.set(textOf(customer.gstNumber));
    owner.recordAddress.set(textOf(customer.address));
    owner.recordPincode.set(textOf(customer.pinCode));
    owner.recordLocation.set(textOf(customer.location));
    owner.recordCity.set(textOf(customer.city));
    owner.recordState.set(textOf(customer.state));
    owner.recordCountry.set(textOf(customer.country));

    // 3. Texts.
    owner.mobile.setText(textOf(customer.phoneno));
    const QString mail = textOf(customer.email);
    owner.email.setText(mail);
    if (!mail.isEmpty())
        owner.maskedEmailController.setText(CustomerSelectionController::maskEmail(mail));
    else
        owner.maskedEmailController.clear();
    owner.ownerName.setText(textOf(customer.username));
    owner.companyNameController.setText(textOf(customer.companyName));
    owner.panController.setText(textOf(customer.panNumber));
    owner.aadhaarController.setText(textOf(customer.aadharNumber));
    owner.gstController.setText(textOf(customer.gstNumber));
    owner.pincodeController.setText(textOf(customer.pinCode));
    owner.addressController.setText(textOf(customer.address));
    owner.locationController.setText(textOf(customer.location));
    owner.city.set(textOf(customer.city));
    owner.state.set(textOf(customer.state));
    owner.country.set(textOf(customer.country));
    owner.latitude.set(textOf(customer.latitude));
    owner.longitude.set(textOf(customer.longitude));

    // 4. Dates.
    owner.birthDate.set(_parseRobustDate(customer.birthdayDate));
    owner.anniversaryDate.set(_parseRobustDate(customer.anniversaryDate));

    // 5. Further phones.
    const QString phone2 = textOf(customer.businessPhoneno2);
    const QString phone3 = textOf(customer.businessPhoneno3);
    owner.mobilephone2.setText(phone2);
    owner.mobilephone3.setText(phone3);
    // Phone fields are revealed here but not hidden again: selecting an owner without a second
    // phone empties the field and leaves it visible. resetCustomerFields hides them.
    if (!phone2.isEmpty())
        owner.mobilephone2Visible.set(true);
    if (!phone3.isEmpty())
        owner.mobilephone3Visible.set(true);

    // 6. Success marks.
    owner.mobileSuccess.set(!owner.mobile.text().isEmpty());
    // The marks are computed from the fields after all texts and dates are written. Set earlier,
    // they would describe the previous owner.
    owner.ownerNameSuccess.set(!owner.ownerName.text().isEmpty());
    owner.emailSuccess.set(!owner.email.text().isEmpty());
    owner.addressSuccess.set(!owner.addressController.text().isEmpty());
    owner.locationSuccess.set(!owner.locationController.text().isEmpty());
    owner.birthDateSuccess.set(owner.birthDate.get().has_value());
    owner.anniversaryDateSuccess.set(owner.anniversaryDate.get().has_value());

    // 7. GST.
    const QString gst = textOf(customer.gstNumber);
    // An owner without a GST number is not validated, so no error appears for a number that is
    // optional.
    if (!gst.isEmpty()) {
        owner.gstTouched.set(true);
        owner.validateGst(gst);
    }

    // 8. Grade.
    if (isPresent(customer.customerGradeId))
        owner.customerGradeId.set(wholeNumberOf(customer.customerGradeId).value_or(0));

    // 9. Account group.
    if (const auto groupId = wholeNumberOf(customer.groupNameId)) {
        selectedGroupId.set(groupId);
        // The id is kept even if the list does not hold the group, with the name left empty;
        // fetchGroupNameList fills in the name once the list has it. Since an id is set,
        // applyDefaultGroup does not replace it in the meantime.
        if (const auto group = findById(customListController->groupNameList.get(), groupId)) {
            groupNameController.setText(group->name.value_or(QString()));
            groupNameSuccess.set(true);
            groupNameError.set(false);
            defaultGroupApplied = true;
        } else {
            groupNameController.clear();
            groupNameSuccess.set(false);
        }
        updateVisibilityFlags(groupId);
    }

    // 10. The customer's own registration type, after the group's default.
    if (const auto typeId = wholeNumberOf(customer.registrationTypeId)) {
        selectedRegistrationTypeId.set(typeId);
        registrationTypeSuccess.set(true);
        registrationTypeError.set(false);
    }

    // 11. Tax type.
    QString tax = textOf(customer.taxType);
    // The older field is asked only when the tax type is empty. "tds" becomes "TDS" and is kept;
    // any value other than GST and TDS becomes empty, and registrationBody then sends no tax type.
    if (tax.isEmpty())
        tax = textOf(customer.tds);
    tax = tax.toUpper();
    taxType.set(tax == QStringLiteral("GST") || tax == QStringLiteral("TDS") ? tax : QString());
}

// --- The busy count -----------------------------------------------------------------

void GenericVehicleController::holdBusy() {
    // A count, not a plain flag, because a save, a deletion and an owner search can overlap. With
    // two of them running the count is 2, and the first to finish leaves isLoading up.
    ++busyCount_;
    isLoading.set(true);
}

// Belongs to one earlier holdBusy. A path that ends while the controller lives must call it; a
// path that ends because the controller is gone must not, since the count went with it. The test
// for zero keeps a surplus call from making the count negative.
void GenericVehicleController::releaseBusy() {
    if (busyCount_ > 0)
        --busyCount_;
    if (busyCount_ == 0)
        isLoading.set(false);
}

} // namespace corvane

// --- Field handlers ----------------------------------------------------------------------------

namespace corvane {

// Marks the name as typed and starts a delayed search for suggestions, also for an empty text. An
// emptied name additionally removes brand, variant, category, type, fuel and gear, which a picked
// suggestion fills in together with the name.
void GenericVehicleController::onVehicleNameChanged(const QString& text) {
    const QString trimmed = text.trimmed();
    const bool valid = !trimmed.isEmpty();
    vehicleNameTyping.set(true);
    vehicleNameError.set(!valid);
    vehicleNameSuccess.set(valid);
    showValidation.set(false);
    nameDebounce.run([this, trimmed] {
        auto fetching = customListController->fetchVehicleName(trimmed);
        platform::async::fireAndForget(std::move(fetching), this);
    });
    if (valid)
        return;
    // The values a picked name brought go with it; colours, dates and the rest stay.
    CustomListController& lists = *customListController;
    brandController.clear();
    variantController.clear();
    brandSuccess.set(false);
    variantSuccess.set(false);
    brandSuggestions.clear();
    variantSuggestions.clear();
    // The shared company and variant lists go too, because they were fetched for the vehicle that
    // is no longer named.
    lists.vehicleCompanyList.clear();
    lists.vehicleVariantList.clear();
    lists.selectedVehicleCategory.set(std::nullopt);
    lists.selectedVehicleType.set(std::nullopt);
    lists.selectedFuelType.set(std::nullopt);
    lists.selectedGearType.set(std::nullopt);
    for (Flag* flag : {&lists.vehicleCategoryError, &lists.vehicleCategoryValid,
                       &lists.vehicleTypeError, &lists.vehicleTypeValid, &lists.fuelTypeError,
                       &lists.fuelTypeValid, &lists.gearTypeError, &lists.gearTypeValid})
        flag->set(false);
}

void GenericVehicleController::onVehicleNameSuggestionTap(const FetchVehicleNameVName& s) {
    CustomListController& lists = *customListController;
    // Requests started below can outlast the controller, so this guard is copied into each of
    // their callbacks.
    const platform::async::Guard alive(this);
    // 1.-3. Name, brand, variant.
    vehicleNameController.setText(s.vName.value_or(QString()));
    vehicleNameSuccess.set(true);
    lists.vehicleNameList.clear();
    brandController.setText(s.vCompany ? s.vCompany->name.value_or(QString()) : QString());
    brandSuccess.set(!brandController.text().trimmed().isEmpty());
    // Copied out of the suggestion because s is a reference, perhaps to an entry of the list
    // cleared a few lines above, and the later callbacks need the name after this method has
    // returned.
    const std::optional<QString> variantName =
        s.vVariant ? s.vVariant->name : std::optional<QString>();
    variantController.setText(variantName.value_or(QString()));
    variantSuccess.set(!variantController.text().trimmed().isEmpty());

    // 4. Category.
    const std::optional<qint64> categoryId = s.vCategory ? s.vCategory->id : std::nullopt;
    // An id the loaded categories do not hold, or a suggestion without a category, clears the
    // selection, and the valid mark follows the result and not the id.
    lists.selectedVehicleCategory.set(findById(lists.vehicleCategoryList.get(), categoryId));
    lists.vehicleCategoryValid.set(lists.selectedVehicleCategory.get().has_value());

    // 5. Brand suggestions.
    if (s.vCompany && s.vCompany->name) {
        auto copying =
            copyWhenApplied(lists.fetchVehicleCompanies(*s.vCompany->name), alive, [this] {
                brandSuggestions.assignAll(customListController->vehicleCompanyList.get());
            });
        platform::async::fireAndForget(std::move(copying), this);
    }

    // 6. Type and variants; with a category, its types first.
    const std::optional<qint64> typeId = s.vType ? s.vType->id : std::nullopt;
    // Captures copies of the type id and the variant name, since it may run after the types have
    // been fetched. The variant name is passed as the search text, so the suggestions fit the
    // picked vehicle.
    const auto chooseType = [this, alive, typeId, variantName] {
        CustomListController& l = *customListController;
        l.selectedVehicleType.set(findById(l.vehicleTypeList.get(), typeId));
        l.vehicleTypeValid.set(l.selectedVehicleType.get().has_value());
        if (!typeId)
            return;
        auto copying = copyWhenApplied(
            l.fetchVehicleVariants(QString::number(*typeId), variantName.value_or(QString())),
            alive, [this] {
                variantSuggestions.assignAll(customListController->vehicleVariantList.get());
            });
        platform::async::fireAndForget(std::move(copying), this);
    };
    // Without a category there is nothing to wait for, and the type is searched in the list
    // already loaded. With one, searching at once would look in the types of the previous
    // category.
    if (!categoryId) {
        chooseType();
    } else {
        // The lambda has no captures and takes everything as parameters on purpose of lifetime:
        // parameters are kept in the coroutine's own frame, whereas captures live in the lambda
        // object, which ends with this block while the coroutine is still waiting.
        auto typesThenType = [](QCoro::Task<bool> fetch, platform::async::Guard guard,
                                std::optional<qint64> type,
                                std::function<void()> choose) -> QCoro::Task<> {
            co_await std::move(fetch);
            if (guard && type)
                choose();
        };
        auto chaining = typesThenType(lists.fetchVehicleTypes(QString::number(*categoryId)), alive,
                                      typeId, chooseType);
        platform::async::fireAndForget(std::move(chaining), this);
    }

    // 7. Fuel and gear.
    lists.selectedFuelType.set(
        findById(lists.fuelTypeList.get(), s.fuelType ? s.fuelType->id : std::nullopt));
    lists.fuelTypeValid.set(lists.selectedFuelType.get().has_value());
    lists.selectedGearType.set(
        findById(lists.gearTypeList.get(), s.gearType ? s.gearType->id : std::nullopt));
    lists.gearTypeValid.set(lists.selectedGearType.get().has_value());
}

void GenericVehicleController::onVehicleBrandChanged(const QString& text) {
    const QString trimmed = text.trimmed();
    brandTyping.set(true);
    // A brand is optional, so an emptied field loses its success mark but shows no error.
    brandError.set(false);
    brandSuccess.set(!trimmed.isEmpty());
    showValidation.set(false);
    // The trimmed text is captured at the time of the edit. The guard is created when the delay is
    // over, just before the request starts, and covers the wait for the answer.
    brandDebounce.run([this, trimmed] {
        auto copying = copyWhenApplied(
            customListController->fetchVehicleCompanies(trimmed), platform::async::Guard(this),
            [this] { brandSuggestions.assignAll(customListController->vehicleCompanyList.get()); });
        platform::async::fireAndForget(std::move(copying), this);
    });
}

void GenericVehicleController::onVehicleBrandSuggestionTap(const FetchVehicleCompanyCompany& c) {
    brandController.setText(c.name.value_or(QString()));
    brandSuccess.set(!brandController.text().trimmed().isEmpty());
    // Picking a suggestion closes the list; the shared company list keeps its entries.
    brandSuggestions.clear();
}

void GenericVehicleController::onVehicleVariantChanged(const QString& text) {
    const QString trimmed = text.trimmed();
    variantTyping.set(true);
    variantError.set(false);
    variantSuccess.set(!trimmed.isEmpty());
    showValidation.set(false);
    // Stopped before the type is looked at. Otherwise a search waiting from an earlier edit could
    // still refill the suggestions after the type was removed and they were cleared below.
    variantDebounce.cancel();
    const auto type = customListController->selectedVehicleType.get();
    if (!type || !type->id) {
        variantSuggestions.clear();
        return;
    }
    // The type id is fixed now, not when the delay ends, so type and text of one search belong
    // together even if the user switches the type in between.
    const QString typeId = QString::number(*type->id);
    variantDebounce.run([this, typeId, trimmed] {
        auto copying = copyWhenApplied(customListController->fetchVehicleVariants(typeId, trimmed),
                                       platform::async::Guard(this), [this] {
                                           variantSuggestions.assignAll(
                                               customListController->vehicleVariantList.get());
                                       });
        platform::async::fireAndForget(std::move(copying), this);
    });
}

void GenericVehicleController::onVehicleVariantSuggestionTap(const VehicleVariantVVariant& v) {
    variantController.setText(v.name.value_or(QString()));
    variantSuccess.set(!variantController.text().trimmed().isEmpty());
    variantSuggestions.clear();
}

// Passing no date clears the field and leaves it neutral, with neither error nor success. The
// handlers for the insurance and PUC dates follow the same rule.
void GenericVehicleController::onPurchaseDateSelected(std::optional<QDate> date) {
    purchaseDate.set(date);
    purchaseDateError.set(false);
    purchaseDateSuccess.set(date.has_value());
    showValidation.set(false);
}

void GenericVehicleController::onInsuranceExpiryDateSelected(std::optional<QDate> date) {
    insuranceExpiryDate.set(date);
    insuranceExpiryError.set(false);
    insuranceExpirySuccess.set(date.has_value());
    showValidation.set(false);
}

void GenericVehicleController::onPucExpiryDateSelected(std::optional<QDate> date) {
    pucExpiryDate.set(date);
    pucExpiryError.set(false);
    pucExpirySuccess.set(date.has_value());
    showValidation.set(false);
}

void GenericVehicleController::onGroupNameChanged(const QString& text) {
    // An emptied or blank text gives up the chosen group. The call with no id also drops the
    // registration type and makes its field visible again, in case a tax group had hidden it.
    if (text.trimmed().isEmpty()) {
        selectedGroupId.set(std::nullopt);
        groupNameSuccess.set(false);
        updateVisibilityFlags(std::nullopt);
    }
    // The search is sent as typed (not trimmed); an empty one asks for every group.
    const QString search = text.trimmed().isEmpty() ? QString() : text;
    // The fetch changes the shared group list, whose watcher calls applyDefaultGroup. Once
    // defaultGroupApplied is set, that call returns at once, so the default is not put back while
    // the user has the field empty.
    groupDebounce.run([this, search] {
        auto copying = copyWhenApplied(
            customListController->fetchGroupNameList(search, true), platform::async::Guard(this),
            [this] { groupSuggestions.assignAll(customListController->groupNameList.get()); });
        platform::async::fireAndForget(std::move(copying), this);
    });
}

void GenericVehicleController::onGroupNameSuggestionTap(const AccountMasterData& group) {
    selectedGroupId.set(group.id);
    groupNameController.setText(group.name.value_or(QString()));
    groupSuggestions.clear();
    groupNameSuccess.set(true);
    groupNameError.set(false);
    // Comes after the id is set and drops the registration type of the previous group, so a type
    // picked before the group has to be picked again unless the default applies.
    updateVisibilityFlags(group.id);
}

// Refreshes the marks that depend on the registration type while the form is edited. It shows no
// message and refuses nothing; validateFields makes the binding check when saving.
void GenericVehicleController::validateRegistrationDependentFields() {
    if (hideRegistrationType.get() || showTaxType.get())
        return;
    const auto typeId = selectedRegistrationTypeId.get();
    registrationTypeError.set(!typeId);
    registrationTypeSuccess.set(typeId.has_value());
    CustomerSelectionController& o = *customerSelection;
    // An unset type differs from the constant as well, so it takes this branch: the fields below
    // become optional and their errors go, while success marks stay.
    if (typeId != kRegisteredRegularTypeId) {
        for (Flag* flag : {&o.companyNameError, &o.cityError, &o.stateError, &o.countryError,
                           &o.pincodeError, &o.gstError})
            flag->set(false);
        return;
    }
    const bool company = !o.companyNameController.text().trimmed().isEmpty();
    o.companyNameError.set(!company);
    o.companyNameSuccess.set(company);
    const std::pair<TextEditingController*, std::pair<Flag*, Flag*>> required[] = {
        {&o.cityController, {&o.cityError, &o.citySuccess}},
        {&o.stateController, {&o.stateError, &o.stateSuccess}},
        {&o.countryController, {&o.countryError, &o.countrySuccess}},
        {&o.pincodeController, {&o.pincodeError, &o.pincodeSuccess}},
        {&o.gstController, {&o.gstError, &o.gstSuccess}}};
    for (const auto& [field, flags] : required) {
        // Only empty fields are touched. A filled one keeps its marks, so a GST number that
        // validateGst found wrong is not turned into a success here.
        if (field->text().trimmed().isEmpty()) {
            flags.first->set(true);
            flags.second->set(false);
        }
    }
}

QCoro::Task<bool> GenericVehicleController::searchCustomerList(QString text,
                                                               std::function<bool()> stillWanted) {
    // An empty search clears the suggestions without a request and leaves the selected owner in
    // place.
    if (text.isEmpty()) {
        customerSuggestions.clear();
        co_return false;
    }
    const platform::async::Guard alive(this);
    holdBusy();
    bool found = false;
    try {
        auto searching = customListController->fetchCustomersList(text);
        const QList<CustomerListData> owners = co_await std::move(searching);
        // Returns without releaseBusy because the count no longer exists. The next test is
        // different: the controller lives but the answer is unwanted, so the hold must be given
        // back before leaving.
        if (!alive)
            co_return false;
        if (stillWanted && !stillWanted()) {
            releaseBusy();
            co_return false;
        }
        customerSuggestions.assignAll(owners);
        // The first hit is selected without asking, which overwrites the owner's fields. No hit
        // removes the selection but keeps the typed number and name, as for a new owner.
        if (!owners.isEmpty()) {
            onCustomerSelected(owners.constFirst());
            found = true;
        } else {
            selectedCustomer.set(std::nullopt);
            customerSelection->selectedCustomer.set(std::nullopt);
        }
    } catch (...) {
        if (!alive)
            co_return false;
        AppLogger::e(QStringLiteral("Error searching customer list: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    // Reached after an error as well, so a failed search gives back its hold and reports that
    // nothing was found.
    releaseBusy();
    co_return found;
}

void GenericVehicleController::populateFromSharedSettings() {
    const auto settings = customListController->profileSetting.get();
    if (!settings)
        return;
    CustomListController& lists = *customListController;
    // The setting can be a distance or the id of an entry. For the value 10000, the name "10,000
    // KM" is stripped to "10000" and matches; otherwise an entry whose id is 10000 does. The first
    // match in list order is used, and without one the current selection stays.
    if (settings->reminderKm) {
        const QString wanted = QString::number(*settings->reminderKm);
        for (const ReminderKmListReminderKm& entry : lists.reminderKmList.get()) {
            QString name = entry.name.value_or(QString());
            name.remove(QLatin1Char(','));
            name.remove(QStringLiteral(" KM"));
            name.remove(QStringLiteral(" km"));
            if (name.trimmed() == wanted || textOf(entry.id) == wanted) {
                lists.selectedReminderKm.set(entry);
                lists.reminderKmValid.set(true);
                break;
            }
        }
    }
    if (settings->reminderMonthId) {
        // An unknown month id leaves both the selection and its mark as they were.
        if (const auto month = findById(lists.reminderMonthList.get(), settings->reminderMonthId)) {
            lists.selectedReminderMonth.set(month);
            lists.reminderMonthValid.set(true);
        }
    }
}

QCoro::Task<> GenericVehicleController::ensureIndiaCountry() {
    try {
        // Applies the same default as setDefaultCountry in a form that can be awaited, and
        // likewise keeps a country that is already set.
        if (customerSelection->mobileCountry.get() || !hasNavigationContext())
            co_return;
        const auto country = CountryCodeHelper::getCountryFromCode(QStringLiteral("91"));
        if (!country)
            co_return;
        customerSelection->mobileCountry.set(*country);
        AppLogger::d(QStringLiteral("India country ensured: ") + country->name +
                     QStringLiteral(" (") + country->callingCode + QStringLiteral(")"));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error ensuring India country: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

void GenericVehicleController::triggerInitialValidation() {
    CustomerSelectionController& o = *customerSelection;
    CustomListController& l = *customListController;
    // Marks the whole form at once, without messages and without a result. Only mobile, owner
    // name, vehicle number and vehicle name can turn to an error here; the remaining fields lose
    // any error and show success if they hold a value.
    showValidation.set(true);
    const bool mobileValid =
        MobileValidator::validateMobile(o.mobile.text().trimmed(), o.mobileCountry.get()).isValid;
    o.mobileError.set(!mobileValid);
    o.mobileSuccess.set(mobileValid);
    const bool nameValid = o.ownerName.text().trimmed().size() >= 3;
    o.ownerNameError.set(!nameValid);
    o.ownerNameSuccess.set(nameValid);
    const bool numberValid = vehicleNumberController.text().trimmed().size() >= 3;
    vehicleNumberError.set(!numberValid);
    vehicleNumberSuccess.set(numberValid);
    const bool vehicleNameValid = !vehicleNameController.text().trimmed().isEmpty();
    vehicleNameError.set(!vehicleNameValid);
    vehicleNameSuccess.set(vehicleNameValid);
    // The last argument tells whether blanks count as content. Location and address are tested
    // untrimmed, so a single space marks them as filled, just as the final step of validateFields
    // does.
    const auto filled = [](TextEditingController& field, Flag& error, Flag& success, bool trimmed) {
        error.set(false);
        success.set(!(trimmed ? field.text().trimmed() : field.text()).isEmpty());
    };
    filled(brandController, brandError, brandSuccess, true);
    filled(variantController, variantError, variantSuccess, true);
    filled(chassisNumberController, chassisNumberError, chassisNumberSuccess, true);
    filled(engineNumberController, engineNumberError, engineNumberSuccess, true);
    filled(policyNumberController, policyNumberError, policyNumberSuccess, true);
    filled(o.locationController, o.locationError, o.locationSuccess, false);
    filled(o.addressController, o.addressError, o.addressSuccess, false);
    const auto dated = [](const DateRx& date, Flag& error, Flag& success) {
        error.set(false);
        success.set(date.get().has_value());
    };
    dated(purchaseDate, purchaseDateError, purchaseDateSuccess);
    dated(insuranceExpiryDate, insuranceExpiryError, insuranceExpirySuccess);
    dated(pucExpiryDate, pucExpiryError, pucExpirySuccess);
    dated(o.birthDate, o.birthDateError, o.birthDateSuccess);
    dated(o.anniversaryDate, o.anniversaryDateError, o.anniversaryDateSuccess);
    const auto chosen = [](bool isSet, Flag& error, Flag& success) {
        error.set(false);
        success.set(isSet);
    };
    chosen(l.selectedVehicleCategory.get().has_value(), l.vehicleCategoryError,
           l.vehicleCategoryValid);
    chosen(l.selectedVehicleType.get().has_value(), l.vehicleTypeError, l.vehicleTypeValid);
    chosen(l.selectedFuelType.get().has_value(), l.fuelTypeError, l.fuelTypeValid);
    chosen(l.selectedGearType.get().has_value(), l.gearTypeError, l.gearTypeValid);
    chosen(l.selectedVehicleColor.get().has_value(), l.vehicleColorError, l.vehicleColorValid);
    chosen(l.selectedNumberPlateColor.get().has_value(), l.numberPlateColorError,
           l.numberPlateColorValid);
    chosen(l.selectedReminderMonth.get().has_value(), l.reminderMonthError, l.reminderMonthValid);
    chosen(l.selectedReminderKm.get().has_value(), l.reminderKmError, l.reminderKmValid);
}

void GenericVehicleController::loadFormData() {
    // Only what is missing is requested, so opening the form again with a filled list costs no
    // request for it.
    if (customListController->groupNameList.isEmpty()) {
        auto loading = fetchGroupNameList();
        platform::async::fireAndForget(std::move(loading), this);
    }
    // A load that failed at the start is tried again.
    if (registrationTypes.isEmpty()) {
        auto loading = fetchRegistrationTypeList();
        platform::async::fireAndForget(std::move(loading), this);
    }
}

QCoro::Task<> GenericVehicleController::fetchGroupNameList() {
    const platform::async::Guard alive(this);
    auto fetching = customListController->fetchGroupNameList(QString(), true);
    co_await std::move(fetching);
    if (!alive)
        co_return;
    // An owner may have been selected before the groups were known, which leaves an id without a
    // name. The name is added first; applyDefaultGroup then sees the id and keeps away from it.
    if (const auto groupId = selectedGroupId.get())
        _updateGroupTextById(*groupId);
    applyDefaultGroup(customListController->groupNameList.get());
}

void GenericVehicleController::_updateGroupTextById(qint64 groupId) {
    if (const auto group = findById(customListController->groupNameList.get(), groupId))
        groupNameController.setText(group->name.value_or(QString()));
}

// Deletes a vehicle, reports the outcome and, if it worked, reloads the lists that could still
// show it. The context is where the message appears and is watched by a guarded pointer.
QCoro::Task<> GenericVehicleController::deleteVehicle(QWidget* context, QString vehicleId) {
    // One deletion at a time.
    if (deleteRunning_)
        co_return;
    // Raised before the first wait, so a second press during the request finds it. While the
    // controller lives, all outcomes lead to the lines at the end that lower it.
    deleteRunning_ = true;
    holdBusy();
    // Watched from before the request: the screen may close while it runs.
    const QPointer<QWidget> toastContext(context);
    boost::json::object body;
    body["vehicle_id"] = platform::json::toJsonString(vehicleId);
    auto sending =
        ControllerRequest::post(this, QStringLiteral("garage_vehicle_delete"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    // The order goes from the outside in: no answer at all, an HTTP error, then an answer that
    // refuses the deletion. Only the last can bring a message from the server, hence the fixed
    // texts for the first two.
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error deleting vehicle: "));
        ModernToast::showError(QStringLiteral("An error occurred while deleting the vehicle"),
                               toastContext.data());
    } else if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Failed to delete vehicle"), toastContext.data());
    } else if (!isStatusOne(result)) {
        ModernToast::showError(
            result.plainMessageOr(QStringLiteral("Something went wrong. Please try again.")),
            toastContext.data());
    } else {
        ModernToast::showSuccess(
            result.plainMessageOr(QStringLiteral("Vehicle deleted successfully")),
            toastContext.data());
        const platform::async::Guard alive(this);
        const auto owner = customerSelection->selectedCustomer.get();
        // The vehicles are reloaded by the owner's id if one is selected, else by the mobile
        // number as a search text. With neither there is no owner whose list could be shown, and
        // the reload is left out.
        std::optional<VehicleListQuery> reload;
        if (owner && owner->id)
            reload = VehicleListQuery{.customerId = QString::number(*owner->id), .page = 1};
        else if (!mobileText.get().isEmpty())
            reload = VehicleListQuery{.page = 1, .query = mobileText.get()};
        if (reload) {
            auto reloading = customListController->fetchVehicleList(true, *reload);
            co_await std::move(reloading);
        }
        // The controller may already be gone after the reload, but this function uses no member of
        // it, so the test for that can wait until both are done.
        auto refreshing = refreshHomeVehicles();
        co_await std::move(refreshing);
        if (!alive)
            co_return;
    }
    releaseBusy();
    deleteRunning_ = false;
}

// Prepares the form for another vehicle of the same owner: vehicle texts, dates, dropdowns and
// marks go, while mobile, name, address and the selected owner stay. Unlike resetForm it does not
// stop a running detail load.
void GenericVehicleController::resetFormAddNewVehicle() {
    CustomListController& lists = *customListController;
    lists.vehicleNameList.clear();
    // Comes before the three resets because emptying the texts makes the listeners raise typing
    // and error marks, which those resets then lower.
    _clearAllFields();
    resetVehicleTypingStates();
    resetVehicleErrorStates();
    resetVehicleSuccessStates();
    isOwnerEditable.set(true);
    lists.isVehicleNameLoading.set(false);
    identitySectionExpanded.set(false);
    customerSelection->identityExpanded.set(false);
    customerSelection->locationExpanded.set(false);
    customerSelection->gradeSectionExpanded.set(false);
    lists.selectedVehicleCategory.set(std::nullopt);
    lists.selectedVehicleType.set(std::nullopt);
    lists.selectedFuelType.set(std::nullopt);
    lists.selectedGearType.set(std::nullopt);
    lists.selectedVehicleColor.set(std::nullopt);
    lists.selectedNumberPlateColor.set(std::nullopt);
    lists.selectedReminderMonth.set(std::nullopt);
    lists.selectedReminderKm.set(std::nullopt);
    for (Flag* flag :
         {&lists.vehicleCategoryError, &lists.vehicleCategoryValid, &lists.vehicleTypeError,
          &lists.vehicleTypeValid, &lists.fuelTypeError, &lists.fuelTypeValid, &lists.gearTypeError,
          &lists.gearTypeValid, &lists.vehicleColorError, &lists.vehicleColorValid,
          &lists.numberPlateColorError, &lists.numberPlateColorValid})
        flag->set(false);
    nameDebounce.cancel();
    brandDebounce.cancel();
    variantDebounce.cancel();
    // Has an effect only if the kept owner has no group; a chosen one is left alone.
    applyDefaultGroup(lists.groupNameList.get());
}

// Goes less far than its name: it empties the vehicle's texts and its three dates, but neither the
// owner nor the dropdowns.
void GenericVehicleController::_clearAllFields() {
    for (TextEditingController* field :
         {&vehicleNumberController, &vehicleNameController, &brandController, &variantController,
          &chassisNumberController, &engineNumberController, &policyNumberController})
        field->clear();
    purchaseDate.set(std::nullopt);
    insuranceExpiryDate.set(std::nullopt);
    pucExpiryDate.set(std::nullopt);
}

// --- Validation and save -----------------------------------------------------------------------

bool GenericVehicleController::validateField(const TextEditingController& holder, Flag& errorFlag,
                                             const std::function<bool(const QString&)>& condition) {
    // Without a condition the trimmed text merely has to be non-empty. Only the error flag is
    // written, so callers set the matching success flag from the result.
    const QString trimmed = holder.text().trimmed();
    const bool valid = condition ? condition(trimmed) : !trimmed.isEmpty();
    errorFlag.set(!valid);
    return valid;
}

// Checks the form step by step and stops at the first refusal, so fields of later steps keep their
// earlier marks. Selecting the one listed owner is a side effect: it can rewrite the owner's
// fields before they are checked. True means that all steps passed and the marks of the optional
// fields are up to date.
bool GenericVehicleController::validateFields(bool requireCustomer) {
    CustomerSelectionController& o = *customerSelection;
    CustomListController& l = *customListController;

    // 1.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    showValidation.set(true);
    for (Flag* flag : {&vehicleNumberTyping, &vehicleNameTyping, &brandTyping, &variantTyping,
                       &chassisNumberTyping, &engineNumberTyping})
        flag->set(false);

    // 2. The owner block.
    const bool ownerGiven = !o.mobile.text().trimmed().isEmpty() ||
                            !o.ownerName.text().trimmed().isEmpty() || selectedCustomer.get();
    // save passes false, so a vehicle can be stored with no owner at all. As soon as a number, a
    // name or a selected customer is there, the owner must be complete: a name alone is refused
    // for the missing mobile number.
    if (requireCustomer || ownerGiven) {
        if (customerSuggestions.size() == 1 && !selectedCustomer.get()) {
            const CustomerListData listed = customerSuggestions.get().constFirst();
            const QString typed = o.mobile.text().trimmed();
            const QString phone = listed.phoneno.value_or(QString()).trimmed();
            // Either text may carry a prefix the other lacks. A listed "98765" is accepted for a
            // typed "9198765" by the second test, and a listed "9198765" for a typed "98765" by
            // the first.
            if (phone.endsWith(typed) || typed.endsWith(digitsOf(phone))) {
                onCustomerSelected(listed);
                if (o.ownerName.text().isEmpty() && listed.username)
                    o.ownerName.setText(*listed.username);
                if (o.email.text().isEmpty() && listed.email)
                    o.email.setText(*listed.email);
            }
        }
        // Runs after the possible selection above, because that selection replaces the number in
        // the field.
        const bool mobileValid =
            MobileValidator::validateMobile(o.mobile.text().trimmed(), o.mobileCountry.get())
                .isValid;
        o.mobileError.set(!mobileValid);
        o.mobileSuccess.set(mobileValid);
        if (!mobileValid) {
            refuse(QStringLiteral("Please enter a valid mobile number (at least 10 digits)"));
            return false;
        }
        const bool nameValid = o.ownerName.text().trimmed().size() >= 3;
        o.ownerNameError.set(!nameValid);
        o.ownerNameSuccess.set(nameValid);
        if (!nameValid) {
            refuse(QStringLiteral("Please enter owner name (at least 3 characters)"));
            return false;
        }
        // A new owner who is not in the list is acceptable unless the caller requires a customer;
        // then the listed suggestions must lead to a selection.
        if (requireCustomer && !customerSuggestions.isEmpty() && !selectedCustomer.get()) {
            refuse(QStringLiteral("Please select a customer from the list"));
            return false;
        }
    }

    // 3.-4. Vehicle number and name.
    const bool numberValid = validateField(vehicleNumberController, vehicleNumberError,
                                           [](const QString& t) { return t.size() >= 3; });
    vehicleNumberSuccess.set(numberValid);
    if (!numberValid) {
        refuse(QStringLiteral("Please enter a valid Vehicle Number"));
        return false;
    }
    const bool nameValid = validateField(vehicleNameController, vehicleNameError);
    vehicleNameSuccess.set(nameValid);
    if (!nameValid) {
        refuse(QStringLiteral("Please enter Vehicle Name"));
        return false;
    }

    // 5. E-mail.
    if (const QString mail = o.email.text().trimmed(); !mail.isEmpty()) {
        static const QRegularExpression pattern(
            QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
        const bool valid = pattern.match(mail).hasMatch();
        o.emailError.set(!valid);
        o.emailSuccess.set(valid);
        if (!valid) {
            refuse(QStringLiteral("Please enter a valid email address"));
            return false;
        }
    }

    // 6. Pincode.
    if (!emptyOrDigitsOfLength(o.pincodeController.text().trimmed(), 6)) {
        o.pincodeError.set(true);
        o.pincodeSuccess.set(false);
        refuse(QStringLiteral("Please enter a valid 6-digit Pincode"));
        return false;
    }

    // 7.-8. Further phones.
    const std::tuple<TextEditingController*, CustomerSelectionController::CountryRx*, const char*>
        phones[] = {{&o.mobilephone2, &o.mobilephone2Country, "Phone 2"},
                    {&o.mobilephone3, &o.mobilephone3Country, "Phone 3"}};
    // A further phone is optional, but if given it must be valid for its own country or, with none
    // chosen, for the country of the main number. The loop stops at the first bad one, and the
    // label tells the user which it was.
    for (const auto& [field, country, label] : phones) {
        const QString number = field->text().trimmed();
        if (number.isEmpty())
            continue;
        const auto result = MobileValidator::validateMobile(
            number, country->get() ? country->get() : o.mobileCountry.get());
        if (!result.isValid) {
            refuse(QString::fromLatin1(label) + QStringLiteral(": ") +
                   result.errorMessage.value_or(QStringLiteral("Invalid number")));
            return false;
        }
    }

    // 9. GST number, and what a GST-registered owner must give.
    if (const QString gst = o.gstController.text().trimmed(); !gst.isEmpty()) {
        // validateGst sets the field's marks and its message; the fixed text is used only when it
        // leaves the message empty.
        if (!o.validateGst(gst)) {
            const QString message = o.gstErrorMessage.get();
            refuse(message.isEmpty() ? QStringLiteral("Please enter a valid GST number") : message);
            return false;
        }
        // A valid GST number makes PAN, company name, city, state, pincode and country compulsory,
        // whatever the registration type. A missing PAN gets its error mark here.
        const bool panMissing = o.panController.text().trimmed().isEmpty();
        if (panMissing) {
            o.panError.set(true);
            o.panSuccess.set(false);
        }
        if (panMissing || o.companyNameController.text().trimmed().isEmpty() ||
            o.cityController.text().trimmed().isEmpty() ||
            o.stateController.text().trimmed().isEmpty() ||
            o.pincodeController.text().trimmed().isEmpty() || !o.mobileCountry.get())
            return false;
    }

    // 10. PAN.
    if (const QString pan = o.panController.text().trimmed(); !pan.isEmpty()) {
        // Tested in upper case, so "abcde1234f" fits the form of five letters, four digits and one
        // letter.
        static const QRegularExpression pattern(QStringLiteral("^[A-Z]{5}[0-9]{4}[A-Z]{1}$"));
        if (!pattern.match(pan.toUpper()).hasMatch()) {
            refuse(QStringLiteral("Please enter a valid PAN Number"));
            return false;
        }
    }

    // 11. Aadhaar.
    if (!emptyOrDigitsOfLength(o.aadhaarController.text().trimmed(), 12)) {
        refuse(QStringLiteral("Please enter a valid 12-digit Aadhar Number"));
        return false;
    }

    // 12. Registration type: only when one could be chosen from a loaded list.
    if (!hideRegistrationType.get() && !showTaxType.get() && !registrationTypes.isEmpty()) {
        const auto typeId = selectedRegistrationTypeId.get();
        registrationTypeError.set(!typeId);
        registrationTypeSuccess.set(typeId.has_value());
        if (!typeId) {
            refuse(QStringLiteral("Please select Registration Type"));
            return false;
        }
        // For this one type the company, address and GST fields become compulsory; with another
        // type the check ends here.
        if (*typeId == kRegisteredRegularTypeId) {
            const QString message = QStringLiteral(
                "Company/Party, City, State, Country, Pincode and GST are compulsory for "
                "REGISTERED-REGULAR");
            bool missing = false;
            // Marks a missing field and goes on, so the user sees every gap of the group at once,
            // though the message is shown only once. A filled field keeps its marks.
            const auto require = [&missing](TextEditingController& field, Flag& error,
                                            Flag& success) {
                if (!field.text().trimmed().isEmpty())
                    return true;
                error.set(true);
                success.set(false);
                missing = true;
                return false;
            };
            // Fields of a hidden section are not demanded, since the user would have no way to
            // fill them. The GST number below is treated alike through its own section.
            if (!o.hideLocationSection.get()) {
                require(o.cityController, o.cityError, o.citySuccess);
                require(o.stateController, o.stateError, o.stateSuccess);
                require(o.countryController, o.countryError, o.countrySuccess);
                require(o.pincodeController, o.pincodeError, o.pincodeSuccess);
            }
            require(o.companyNameController, o.companyNameError, o.companyNameSuccess);
            if (!o.hideIdentitySection.get() &&
                !require(o.gstController, o.gstError, o.gstSuccess)) {
                refuse(message);
                return false;
            }
            if (missing) {
                refuse(message);
                return false;
            }
        }
    }

    // 13. Success marks of the optional fields.
    brandSuccess.set(!brandController.text().trimmed().isEmpty());
    variantSuccess.set(!variantController.text().trimmed().isEmpty());
    chassisNumberSuccess.set(!chassisNumberController.text().trimmed().isEmpty());
    engineNumberSuccess.set(!engineNumberController.text().trimmed().isEmpty());
    insuranceExpirySuccess.set(insuranceExpiryDate.get().has_value());
    pucExpirySuccess.set(pucExpiryDate.get().has_value());
    l.vehicleCategoryValid.set(l.selectedVehicleCategory.get().has_value());
    l.vehicleTypeValid.set(l.selectedVehicleType.get().has_value());
    l.fuelTypeValid.set(l.selectedFuelType.get().has_value());
    l.gearTypeValid.set(l.selectedGearType.get().has_value());
    l.vehicleColorValid.set(l.selectedVehicleColor.get().has_value());
    l.numberPlateColorValid.set(l.selectedNumberPlateColor.get().has_value());
    l.reminderMonthValid.set(l.selectedReminderMonth.get().has_value());
    l.reminderKmValid.set(l.selectedReminderKm.get().has_value());
    o.birthDateSuccess.set(o.birthDate.get().has_value());
    o.anniversaryDateSuccess.set(o.anniversaryDate.get().has_value());
    o.locationSuccess.set(!o.locationController.text().isEmpty());
    o.addressSuccess.set(!o.addressController.text().isEmpty());
    return true;
}

// Builds the request from the form as it stands and changes nothing. Values are sent as texts, ids
// included, and an empty field is sent as an empty text. Grade, group, registration type and tax
// type are exceptions: their keys are left out when nothing is chosen. save calls this after
// validateFields has passed.
boost::json::object GenericVehicleController::registrationBody(const QString& customerId,
                                                               const QString& vehicleId) const {
    const CustomerSelectionController& o = *customerSelection;
    const CustomListController& l = *customListController;
    const auto codeOf = [](const std::optional<CountryInfo>& country) {
        return country ? country->callingCode : QString();
    };
    const QString code = codeOf(o.mobileCountry.get());
    // A further phone without a country of its own is sent with the main calling code. The codes
    // are sent even if the phone itself is empty.
    const QString code2 = o.mobilephone2Country.get() ? codeOf(o.mobilephone2Country.get()) : code;
    const QString code3 = o.mobilephone3Country.get() ? codeOf(o.mobilephone3Country.get()) : code;
    const auto idText = [](const auto& selection) {
        return selection && selection->id ? QString::number(*selection->id) : QString();
    };
    // Only the part before the first dash is sent: "Roadster - Sport" goes out as "Roadster", the
    // space before the dash being trimmed further down.
    QString vehicleName = vehicleNameController.text();
    if (const int dash = vehicleName.indexOf(QLatin1Char('-')); dash >= 0)
        vehicleName = vehicleName.left(dash);
    // The entry's name, not its id, carries the distance: "10,000 KM" is sent as "10000". Without
    // a selection the text stays empty.
    QString reminderKm;
    if (const auto km = l.selectedReminderKm.get(); km && km->name) {
        QString name = *km->name;
        name.remove(QStringLiteral("KM"));
        reminderKm = digitsOf(name).trimmed();
    }

    boost::json::object body;
    const auto put = [&body](const char* key, const QString& value) {
        body[key] = platform::json::toJsonString(value);
    };
    put("vehicle_id", vehicleId);
    put("customer_id", customerId);
    put("countryCode", code);
    put("mobile_number", o.mobile.text());
    put("business_countrycode", code);
    // The mobile number goes out twice, above as typed and here trimmed, together with the same
    // calling code.
    put("business_phoneno", o.mobile.text().trimmed());
    put("business_countrycode2", code2);
    put("business_phoneno2", o.mobilephone2.text().trimmed());
    put("business_countrycode3", code3);
    put("business_phoneno3", o.mobilephone3.text().trimmed());
    put("name", o.ownerName.text());
    put("email", o.email.text());
    put("vehicle_number", vehicleNumberController.text());
    put("vehicle_name", vehicleName.trimmed());
    put("company_brand", brandController.text());
    put("vehicle_variant", variantController.text());
    put("vehicle_category", idText(l.selectedVehicleCategory.get()));
    put("vehicle_type", idText(l.selectedVehicleType.get()));
    put("fuel_type", idText(l.selectedFuelType.get()));
    put("gear_type", idText(l.selectedGearType.get()));
    put("vehicle_color", idText(l.selectedVehicleColor.get()));
    put("number_plate_color_id", idText(l.selectedNumberPlateColor.get()));
    put("chassis_no", chassisNumberController.text());
    put("engine_no", engineNumberController.text());
    put("purchase_date", dateTimeText(purchaseDate.get()));
    put("policy_no", policyNumberController.text());
    put("insurance_expiry_date", dateTimeText(insuranceExpiryDate.get()));
    put("puc_expiry_date", dateTimeText(pucExpiryDate.get()));
    put("reminder_km", reminderKm);
    put("reminder_month_id", idText(l.selectedReminderMonth.get()));
    put("address", o.addressController.text().trimmed());
    put("location", o.locationController.text().trimmed());
    put("city", o.city.get().trimmed());
    put("state", o.state.get().trimmed());
    put("country", o.country.get().trimmed());
    put("latitude", o.latitude.get().trimmed());
    put("longitude", o.longitude.get().trimmed());
    put("pin_code", o.pincodeController.text().trimmed());
    put("birthday_date", dayText(o.birthDate.get()));
    put("anniversary_date", dayText(o.anniversaryDate.get()));
    put("company_name", o.companyNameController.text().trimmed());
    put("pan_number", o.panController.text().trimmed());
    put("aadhar_number", o.aadhaarController.text().trimmed());
    put("gst_number", o.gstController.text().trimmed());
    if (o.customerGradeId.get() != 0)
        put("customer_grade_id", QString::number(o.customerGradeId.get()));
    if (const auto group = selectedGroupId.get())
        put("customer_group", QString::number(*group));
    if (const auto type = selectedRegistrationTypeId.get())
        put("registration_type_id", QString::number(*type));
    if (!taxType.get().isEmpty())
        put("tax_type", taxType.get());
    return body;
}

namespace {

// The saved vehicle of a save's answer: its "vehicle" record's id and number; the number that
// was sent when the answer names none.
GenericVehicleController::SavedVehicle savedVehicleOf(const boost::json::object& answer,
                                                      const QString& sentNumber) {
    // Starts from the number that was sent, so the result is usable even for an empty answer,
    // which save passes when the vehicle was found by the check.
    GenericVehicleController::SavedVehicle saved;
    saved.vehicleNumber = sentNumber;
    const auto* vehicle = answer.if_contains("vehicle");
    if (vehicle == nullptr || !vehicle->is_object())
        return saved;
    const boost::json::object& record = vehicle->as_object();
    // The id may be a number or a text. Zero, a negative value or an unreadable text leaves the id
    // unset and does not discard the vehicle number below.
    if (const auto* id = record.if_contains("id"); id != nullptr && !id->is_null()) {
        bool ok = false;
        const qint64 value = platform::json::anyAsText(*id).trimmed().toLongLong(&ok);
        if (ok && value > 0)
            saved.id = value;
    }
    if (const auto* number = record.if_contains("vehicle_number");
        number != nullptr && number->is_string()) {
        const QString text = platform::json::toQString(number->as_string()).trimmed();
        if (!text.isEmpty())
            saved.vehicleNumber = text;
    }
    return saved;
}

} // namespace

// The messages of one kind of save. The success text is used when the server sends none, or when
// the check confirms the vehicle; the failure text opens the message for an HTTP error and
// replaces a missing reason for a refusal.
struct GenericVehicleController::SaveTexts {
    QString success;
    QString failure;
};

// Stores a new vehicle. The endpoint's name does more than address the request: save compares it
// to decide that this request runs through SaveGuard.
QCoro::Task<> GenericVehicleController::vehicleRegistration(QString customerId, QString vehicleId) {
    static const SaveTexts texts{QStringLiteral("Vehicle Registered"),
                                 QStringLiteral("Vehicle Registered failed")};
    auto saving = save(QStringLiteral("vehicle_registration"), std::move(customerId),
                       std::move(vehicleId), texts);
    co_await std::move(saving);
}

// Takes the vehicle id first and the customer id second, the reverse of vehicleRegistration. Both
// are texts, so swapping them would compile without a complaint.
QCoro::Task<> GenericVehicleController::editVehicleRegistration(QString vehicleId,
                                                                QString customerId) {
    static const SaveTexts texts{QStringLiteral("Vehicle Registered Updated"),
                                 QStringLiteral("Vehicle Registered Updated failed")};
    auto saving = save(QStringLiteral("vehicle_reg_update"), std::move(customerId),
                       std::move(vehicleId), texts);
    co_await std::move(saving);
}

QCoro::Task<> GenericVehicleController::save(QString endpoint, QString customerId,
                                             QString vehicleId, SaveTexts texts) {
    // One save at a time: a second press while one runs does nothing.
    if (saveRunning_)
        co_return;
    // From here on, a path that ends while the controller lives has to lower this flag again, or
    // later presses of save would do nothing.
    saveRunning_ = true;
    const platform::async::Guard alive(this);
    // The form that saved closes by identity once saved (another page may be on top then).
    const QPointer<QWidget> screen = AppNavigation::currentScreen();

    // Registration types that failed to load are asked for once more, so a default can apply.
    if (registrationTypes.isEmpty()) {
        // The hold is given back before the validation, because a refusal returns without another
        // release. If the types cannot be loaded the save still goes on; validateFields skips the
        // registration type when the list is empty.
        holdBusy();
        auto loading = fetchRegistrationTypeList();
        co_await std::move(loading);
        if (!alive)
            co_return;
        releaseBusy();
    }
    if (!validateFields(false)) {
        saveRunning_ = false;
        co_return;
    }

    holdBusy();
    // Cleared before the request, so after a save that was not stored nobody finds the vehicle of
    // an earlier one.
    lastSavedVehicle_.reset();
    // Read now because resetForm empties the field before the end of this method, and because
    // check and answer must refer to the number that was really sent.
    const QString sentNumber = vehicleNumberController.text().trimmed();
    // A new vehicle's save whose answer never came is checked, never sent again blindly.
    std::function<QCoro::Task<ApiResult>()> send =
        [this, endpoint, body = registrationBody(customerId, vehicleId)] {
            // The body is built once and copied for each call, so a repeated request carries
            // exactly the same data even if the fields have changed meanwhile.
            return ControllerRequest::post(this, endpoint, body);
        };
    SaveGuard::Result saved;
    // Only a new vehicle is guarded, since sending it twice could store it twice. An update is
    // sent directly and fills just the answer, leaving the outcome at its initial value.
    if (endpoint == QLatin1String("vehicle_registration")) {
        auto guarding = SaveGuard::run(VehicleSaveCheck::key(sentNumber),
                                       VehicleSaveCheck::check(sentNumber), send);
        saved = co_await std::move(guarding);
    } else {
        auto sending = send();
        saved.answer = co_await std::move(sending);
    }
    const ApiResult& result = saved.answer;
    // Nothing is released on this path: count and flag are members and are gone with the
    // controller.
    if (result.ownerGone() || !alive)
        co_return;
    // Stored: the message shown, and the vehicle as the answer names it.
    std::optional<QString> stored;
    // The outcomes of the guard are looked at before the answer itself. With a confirmed outcome
    // the answer may still be the failure that led to the check, and testing result.failed() first
    // would report an error for a stored vehicle.
    if (saved.outcome == SaveGuard::Outcome::NotStored) {
        ModernToast::showError(SaveGuard::kNotStored);
    } else if (saved.outcome == SaveGuard::Outcome::Unconfirmed) {
        AppLogger::e(QStringLiteral("Error: ") + result.failureLog());
        ModernToast::showError(SaveGuard::kUnconfirmed);
    } else if (saved.outcome == SaveGuard::Outcome::Confirmed) {
        // Found by the check: stored, with no message of its own.
        stored = texts.success;
        // The empty object makes savedVehicleOf return the sent number without an id.
        lastSavedVehicle_ = savedVehicleOf({}, sentNumber);
    } else if (result.failed()) {
        AppLogger::e(QStringLiteral("Error: ") + result.failureLog());
        ModernToast::showError(QStringLiteral("An error occurred: ") + result.failure());
    } else if (!result.isHttpOk()) {
        ModernToast::showError(texts.failure + QStringLiteral(": ") +
                               CustomAddUpdateController::reasonPhrase(result.httpStatus()));
    } else if (!isStatusOne(result)) {
        ModernToast::showError(result.plainMessageOr(texts.failure));
    } else {
        stored = result.plainMessageOr(texts.success);
        lastSavedVehicle_ = savedVehicleOf(result.object(), sentNumber);
    }
    // The order is deliberate in effect: the message is taken from a local text, resetForm runs
    // while the busy hold still stands, and lastSavedVehicle_ was set before the screen closes and
    // is not touched by the reset.
    if (stored) {
        ModernToast::showSuccess(*stored);
        resetForm();
        AppNavigation::close(screen, true);
        // The home is refreshed after the form has closed, so the user does not wait for it. Its
        // errors are caught inside, which means that the release below is reached if the
        // controller still lives.
        auto refreshing = refreshHomeVehicles();
        co_await std::move(refreshing);
        if (!alive)
            co_return;
    }
    releaseBusy();
    saveRunning_ = false;
}

} // namespace corvane
