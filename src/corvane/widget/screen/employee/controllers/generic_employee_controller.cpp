#include "corvane/widget/screen/employee/controllers/generic_employee_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_log_text.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QDateTime>
#include <QMetaType>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QVariantMap>
#include <QWidget>

#include <algorithm>

namespace corvane {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

const QString kJobTitleLog = QStringLiteral("Error fetching Employee Job Title List: ");
const QString kPermissionLog = QStringLiteral("Error fetching Employee Permission: ");
const QString kEditLog = QStringLiteral("Error fetching Employee for edit: ");
const QString kSubmitLog = QStringLiteral("Error submitting employee: ");
const QString kLoadFailed = QStringLiteral("Failed to load employee data");

// Keys sent even when empty in an edit, so that a value the owner deleted is deleted on the
// server too.
const QSet<QString>& clearableKeys() {
    static const QSet<QString> keys{
        QStringLiteral("aadhar_number"),
        QStringLiteral("pan_number"),
        QStringLiteral("driving_licence_number"),
        QStringLiteral("pin_code"),
        QStringLiteral("salary"),
        QStringLiteral("commission"),
        QStringLiteral("incentive"),
        QStringLiteral("birthday_date"),
        QStringLiteral("anniversary_date"),
        QStringLiteral("joining_date"),
    };
    return keys;
}

bool allOn(const QList<bool>& flags) {
    return std::all_of(flags.cbegin(), flags.cend(), [](bool on) { return on; });
}

// The text form of a value the record keeps as received; empty for a missing or null value.
QString textOf(const std::optional<Json>& value) {
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

bool present(const std::optional<Json>& value) {
    return value && !value->is_null();
}

// An ISO-8601 date or date and time ("2024-03-05", "2024-03-05 10:00:00",
// "2024-03-05T10:00:00.000Z"); the date part, or nothing.
std::optional<QDate> parseIso(const QString& raw) {
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid())
        return date;
    QString withT = text;
    if (withT.size() > 10 && withT.at(10) == QLatin1Char(' '))
        withT[10] = QLatin1Char('T');
    const QDateTime moment = QDateTime::fromString(withT, Qt::ISODateWithMs);
    if (moment.isValid())
        return moment.date();
    return std::nullopt;
}

// ISO-8601 first, then day-month-year with dashes.
std::optional<QDate> parseIsoOrDayFirst(const QString& raw) {
    if (const auto iso = parseIso(raw))
        return iso;
    const QDate date = QDate::fromString(raw.trimmed(), QStringLiteral("dd-MM-yyyy"));
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

QString dateText(const std::optional<QDate>& date) {
    return date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// A typed amount that reads as a number of 0 or more.
bool isNonNegativeNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && value >= 0;
}

bool isSixDigitNumber(const QString& text) {
    if (text.size() != 6)
        return false;
    bool ok = false;
    (void)text.toLongLong(&ok);
    return ok;
}

bool isAadhar(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{12}$"));
    return pattern.match(text).hasMatch();
}

bool isPan(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Z]{5}[0-9]{4}[A-Z]{1}$"));
    return pattern.match(text).hasMatch();
}

QString lastSegment(const QString& url) {
    return url.section(QLatin1Char('/'), -1);
}

QVariantMap routeArguments() {
    const auto* navigator = platform::nav::Navigator::current();
    return navigator ? navigator->arguments().toMap() : QVariantMap();
}

void removeFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

} // namespace

// Holds isLoading up while one operation runs; the flag drops when the last one ends.
class GenericEmployeeController::Busy final {
public:
    explicit Busy(GenericEmployeeController* controller)
        : controller_(controller) {
        if (++controller->running_ == 1)
            controller->isLoading.set(true);
    }
    ~Busy() {
        if (controller_ && --controller_->running_ == 0)
            controller_->isLoading.set(false);
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    QPointer<GenericEmployeeController> controller_;
};

GenericEmployeeController::GenericEmployeeController(std::optional<QString> initialId,
                                                     QObject* parent)
    : Controller(parent)
    , initialEmployeeId(std::move(initialId)) {}

GenericEmployeeController::~GenericEmployeeController() = default;

// ---------------------------------------------------------------------------------------------
// Lifecycle

void GenericEmployeeController::onInit() {
    const QVariantMap arguments = routeArguments();
    const QVariant isEdit = arguments.value(QStringLiteral("isEdit"));
    if (isEdit.typeId() == QMetaType::Bool && isEdit.toBool()) {
        isEditMode.set(true);
        // Only a text names the employee; any other kind counts as missing.
        const QVariant id = arguments.value(QStringLiteral("employeeId"));
        employeeId.set(id.typeId() == QMetaType::QString ? id.toString() : QString());
    } else if (initialEmployeeId && !initialEmployeeId->isEmpty()) {
        isEditMode.set(true);
        employeeId.set(*initialEmployeeId);
    }
    platform::async::fireAndForget(_initializeData(), this);
    ever(profileImage, [this](const File& file) {
        if (file)
            profileImageError.set(false);
    });
    ever(profileImageBytes, [this](const Bytes& bytes) {
        if (bytes)
            profileImageError.set(false);
    });
}

void GenericEmployeeController::onClose() {
    // The fields' screens are gone: nothing listens to the text holders any more.
    for (TextEditingController* holder :
         {&addressController, &locationController, &aadharController, &panController,
          &drivingLicenceController, &salaryController, &commissionController, &incentiveController,
          &cityController, &stateController, &countryController, &pincodeController})
        holder->disconnect();
}

QCoro::Task<> GenericEmployeeController::_initializeData() {
    std::function<QCoro::Task<>()> both = [this]() -> QCoro::Task<> {
        auto titles = _fetchJobTitleData();
        auto permissions = _fetchPermissionData();
        co_await std::move(titles);
        co_await std::move(permissions);
    };
    auto loading = initialLoad_.run(std::move(both));
    co_await std::move(loading);
}

QCoro::Task<> GenericEmployeeController::initialLoads() {
    if (!initialLoad_.isRunning())
        co_return;
    std::function<QCoro::Task<>()> none = []() -> QCoro::Task<> { co_return; };
    auto joining = initialLoad_.run(std::move(none));
    co_await std::move(joining);
}

// ---------------------------------------------------------------------------------------------
// Loads

QCoro::Task<> GenericEmployeeController::_fetchJobTitleData() {
    const Busy busy(this);
    auto sending =
        ControllerRequest::post(this, QStringLiteral("employee_job_title_list"), JsonObject{});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, kJobTitleLog);
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    const auto entity =
        ControllerRequest::read(result, kJobTitleLog, &EmployeeJobTitleListEntity::fromJson);
    if (!entity)
        co_return;
    jobTitleList.assignAll(
        entity->employeeJobTitle.value_or(QList<EmployeeJobTitleListEmployeeJobTitle>()));
}

QCoro::Task<> GenericEmployeeController::_fetchPermissionData() {
    auto sending =
        ControllerRequest::post(this, QStringLiteral("employee_permission_list"), JsonObject{});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, kPermissionLog);
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    // A wrong kind anywhere fails the whole catalogue; a refusal or no list keeps the old one.
    const auto groups =
        ControllerRequest::read(result, kPermissionLog, &buildEmployeePermissionCatalogue);
    if (!groups || !*groups)
        co_return;
    setPermissionGroups(**groups);
}

QCoro::Task<>
GenericEmployeeController::loadForEdit(std::function<void(const EmployeeListData&)> onSuccess) {
    if (!isEditMode.get() || employeeId.get().isEmpty())
        co_return;
    auto loading = _fetchAndPopulateEmployeeData(std::move(onSuccess));
    co_await std::move(loading);
}

QCoro::Task<> GenericEmployeeController::_fetchAndPopulateEmployeeData(
    std::function<void(const EmployeeListData&)> onSuccess) {
    const Busy busy(this);
    const platform::async::Guard alive(this);
    JsonObject body;
    body["employee_id"] = platform::json::toJsonString(employeeId.get());
    auto sending = ControllerRequest::post(this, QStringLiteral("garage_shop_employee_list"), body);
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    // Every way of not getting the employee is said: a save must not follow from an empty form.
    if (result.failed()) {
        ControllerRequest::logFailure(result, kEditLog);
        ModernToast::showError(kLoadFailed);
        co_return;
    }
    if (!result.isHttpOk()) {
        AppLogger::e(kEditLog + QStringLiteral("HTTP ") + QString::number(result.httpStatus()));
        ModernToast::showError(kLoadFailed);
        co_return;
    }
    const auto entity = ControllerRequest::read(result, kEditLog, &EmployeeListEntity::fromJson);
    if (!entity || !entity->data || entity->data->isEmpty()) {
        if (entity)
            AppLogger::e(kEditLog + QStringLiteral("no employee in the answer"));
        ModernToast::showError(kLoadFailed);
        co_return;
    }
    const EmployeeListData employee = entity->data->first();
    // The job title is matched against the loaded titles, and the permission load's reset must
    // not clear the record's ticks: both lists come first.
    auto waiting = initialLoads();
    co_await std::move(waiting);
    if (!alive)
        co_return;
    employeeData.set(employee);
    _populateFieldsFromEmployee(employee);
    isMobileVerified.set(true);
    isEmailVerified.set(true);
    editLoaded_ = true;
    if (onSuccess)
        onSuccess(employee);
}

// ---------------------------------------------------------------------------------------------
// Applying a record

void GenericEmployeeController::clearDocumentUrls() {
    profileImageUrl.set(QString());
    aadharImageUrl.set(QString());
    panImageUrl.set(QString());
    drivingLicenceImageUrl.set(QString());
    aadharFileName.set(QString());
    panFileName.set(QString());
    drivingLicenceFileName.set(QString());
}

void GenericEmployeeController::_populateFieldsFromEmployee(const EmployeeListData& employee) {
    for (auto* flag :
         {&addressError,     &addressValid,     &aadharError,          &aadharValid,
          &panError,         &panValid,         &drivingLicenceError,  &drivingLicenceValid,
          &joiningDateError, &joiningDateValid, &salaryError,          &salaryValid,
          &commissionError,  &commissionValid,  &commissionYesNoError, &incentiveError,
          &incentiveValid,   &jobTitleError,    &permissionError,      &permissionValid})
        flag->set(false);
    validationAttempted.set(false);

    verifiedUserId.set(employee.id ? QString::number(*employee.id) : employeeId.get());

    if (const auto& profile = employee.profileData) {
        addressController.setText(profile->address.value_or(QString()));
        locationController.setText(textOf(profile->location));
        aadharController.setText(textOf(profile->aadharNumber));
        panController.setText(textOf(profile->panNumber));
        drivingLicenceController.setText(textOf(profile->drivingLicenceNumber));

        selectedCity.set(profile->city.value_or(QString()));
        selectedState.set(profile->state.value_or(QString()));
        selectedCountry.set(profile->country.value_or(QString()));
        latitude.set(profile->latitude.value_or(QString()));
        longitude.set(profile->longitude.value_or(QString()));
        cityController.setText(selectedCity.get());
        stateController.setText(selectedState.get());
        countryController.setText(selectedCountry.get());

        const QString pincode = textOf(profile->pinCode);
        pincodeController.setText(pincode);
        pincodeValid.set(!pincode.isEmpty() && pincode.size() == 6);
        pincodeError.set(!pincode.isEmpty() && pincode.size() != 6);

        if (present(profile->birthdayDate)) {
            birthdayDate.set(parseIsoOrDayFirst(textOf(profile->birthdayDate)));
            birthdayValid.set(birthdayDate.get().has_value());
        }
        if (present(profile->anniversaryDate)) {
            anniversaryDate.set(parseIsoOrDayFirst(textOf(profile->anniversaryDate)));
            anniversaryValid.set(anniversaryDate.get().has_value());
        }

        clearDocumentUrls();
        for (const auto& image :
             profile->userImages.value_or(QList<EmployeeListDataProfileDataUserImages>())) {
            const QString url = image.imageUrl.value_or(QString()).trimmed();
            if (url.isEmpty())
                continue;
            const QString kind = image.status.value_or(QString()).trimmed().toLower();
            if (kind == QLatin1String("profile")) {
                profileImageUrl.set(url);
            } else if (kind == QLatin1String("aadhar")) {
                aadharImageUrl.set(url);
                aadharFileName.set(lastSegment(url));
            } else if (kind == QLatin1String("pan")) {
                panImageUrl.set(url);
                panFileName.set(lastSegment(url));
            } else if (kind == QLatin1String("driving_licence") ||
                       kind == QLatin1String("driving_license")) {
                drivingLicenceImageUrl.set(url);
                drivingLicenceFileName.set(lastSegment(url));
            }
        }

        if (profile->jobTitleId) {
            for (const auto& title : jobTitleList.get()) {
                if (title.id == profile->jobTitleId) {
                    selectedJobTitle.set(title);
                    break;
                }
            }
        }
        if (present(profile->joiningDate))
            joiningDate.set(parseIso(textOf(profile->joiningDate)));
        if (present(profile->salary))
            salaryController.setText(textOf(profile->salary));
        if (present(profile->commission))
            commissionController.setText(textOf(profile->commission));
        if (present(profile->commissionYesNo)) {
            const QString choice = textOf(profile->commissionYesNo).trimmed().toLower();
            const bool yes = choice == QLatin1String("yes") || choice == QLatin1String("1") ||
                             choice == QLatin1String("true");
            commissionYesNo.set(yes ? QStringLiteral("yes") : QStringLiteral("no"));
        }
        if (present(profile->workExperience))
            workExperience.set(textOf(profile->workExperience));
    }

    if (employee.permission)
        _populatePermissions(*employee.permission);
}

// ---------------------------------------------------------------------------------------------
// Permissions

void GenericEmployeeController::setPermissionGroups(
    const QList<EmployeePermissionListPermissionList>& groups) {
    permissionList.assignAll(groups);
    _initializePermissionSelections();
    permissionsChanged.set(false);
}

void GenericEmployeeController::_initializePermissionSelections() {
    QList<QList<bool>> flags;
    for (const auto& group : permissionList.get())
        flags.append(QList<bool>(group.permissionType ? group.permissionType->size() : 0, false));
    selectedPermissionTypes.assignAll(flags);
    flagsChanged();
}

void GenericEmployeeController::togglePermissionTypeSelected(int groupIndex, int typeIndex) {
    const auto& all = selectedPermissionTypes.get();
    if (groupIndex < 0 || groupIndex >= all.size())
        return;
    QList<bool> group = all.at(groupIndex);
    if (typeIndex < 0 || typeIndex >= group.size())
        return;
    group[typeIndex] = !group.at(typeIndex);
    selectedPermissionTypes.setAt(groupIndex, group);
    permissionsChanged.set(true);
    permissionValid.set(true);
    flagsChanged();
}

void GenericEmployeeController::toggleSelectAllInCategory(int groupIndex) {
    const auto& all = selectedPermissionTypes.get();
    if (groupIndex < 0 || groupIndex >= all.size())
        return;
    QList<bool> group = all.at(groupIndex);
    group.fill(!allOn(group));
    selectedPermissionTypes.setAt(groupIndex, group);
    permissionsChanged.set(true);
    permissionValid.set(true);
    flagsChanged();
}

int GenericEmployeeController::getSelectedPermissionCount() const {
    int count = 0;
    for (const QList<bool>& group : selectedPermissionTypes.get())
        count += int(std::count(group.cbegin(), group.cend(), true));
    return count;
}

QString GenericEmployeeController::getSelectedPermissionIds() const {
    JsonArray sent;
    const auto& groups = permissionList.get();
    const auto& flags = selectedPermissionTypes.get();
    for (qsizetype g = 0; g < groups.size() && g < flags.size(); ++g) {
        const auto& group = groups.at(g);
        if (!group.id)
            continue;
        const auto types = group.permissionType.value_or(
            QList<EmployeePermissionListPermissionListPermissionType>());
        JsonArray ids;
        for (qsizetype t = 0; t < flags.at(g).size() && t < types.size(); ++t)
            if (flags.at(g).at(t) && types.at(t).id)
                ids.push_back(platform::json::toJsonString(QString::number(*types.at(t).id)));
        if (ids.empty())
            continue;
        JsonObject entry;
        entry[QString::number(*group.id).toStdString()] = std::move(ids);
        sent.push_back(std::move(entry));
    }
    return platform::json::compactJson(Json(std::move(sent)));
}

void GenericEmployeeController::_populatePermissions(
    const QList<EmployeeListDataPermission>& permissions) {
    QList<QList<bool>> flags = selectedPermissionTypes.get();
    for (QList<bool>& group : flags)
        group.fill(false);
    const auto& groups = permissionList.get();
    for (const auto& stored : permissions) {
        const auto group = std::find_if(groups.cbegin(), groups.cend(),
                                        [&stored](const auto& g) { return g.id == stored.id; });
        if (group == groups.cend())
            continue;
        const qsizetype g = group - groups.cbegin();
        if (g >= flags.size())
            continue;
        const auto types = group->permissionType.value_or(
            QList<EmployeePermissionListPermissionListPermissionType>());
        for (const auto& row :
             stored.permissionType.value_or(QList<EmployeeListDataPermissionPermissionType>())) {
            const auto type = std::find_if(types.cbegin(), types.cend(),
                                           [&row](const auto& t) { return t.id == row.id; });
            const qsizetype t = type - types.cbegin();
            // Only the JSON value true grants a type.
            if (type != types.cend() && t < flags.at(g).size() && row.checkSubPermission == true)
                flags[g][t] = true;
        }
    }
    selectedPermissionTypes.assignAll(flags);
    flagsChanged();
}

void GenericEmployeeController::_updateSelectedPermissionNames() {
    QList<QString> names;
    const auto& groups = permissionList.get();
    const auto& flags = selectedPermissionTypes.get();
    for (qsizetype g = 0; g < flags.size() && g < groups.size(); ++g) {
        const auto& group = groups.at(g);
        if (!group.name)
            continue;
        const auto types = group.permissionType.value_or(
            QList<EmployeePermissionListPermissionListPermissionType>());
        for (qsizetype t = 0; t < flags.at(g).size() && t < types.size(); ++t)
            if (flags.at(g).at(t) && types.at(t).name)
                names.append(*group.name + QStringLiteral(" - ") + *types.at(t).name);
    }
    selectedPermissionNames.assignAll(names);
}

void GenericEmployeeController::flagsChanged() {
    QList<bool> categories;
    bool everyGroupFull = true;
    for (const QList<bool>& group : selectedPermissionTypes.get()) {
        categories.append(std::any_of(group.cbegin(), group.cend(), [](bool on) { return on; }));
        everyGroupFull = everyGroupFull && allOn(group);
    }
    selectedPermissionCategories.assignAll(categories);
    _updateSelectedPermissionNames();
    isAllPermissionsSelected.set(!selectedPermissionTypes.isEmpty() && everyGroupFull);
}

// ---------------------------------------------------------------------------------------------
// Documents and choices

void GenericEmployeeController::setAadharImage(File file) {
    if (file)
        aadharPdf.set(std::nullopt);
    aadharImage.set(std::move(file));
}

void GenericEmployeeController::setAadharPdf(File file) {
    if (file)
        aadharImage.set(std::nullopt);
    aadharPdf.set(std::move(file));
}

void GenericEmployeeController::setPanImage(File file) {
    if (file)
        panPdf.set(std::nullopt);
    panImage.set(std::move(file));
}

void GenericEmployeeController::setPanPdf(File file) {
    if (file)
        panImage.set(std::nullopt);
    panPdf.set(std::move(file));
}

void GenericEmployeeController::setDrivingLicenceImage(File file) {
    if (file)
        drivingLicencePdf.set(std::nullopt);
    drivingLicenceImage.set(std::move(file));
}

void GenericEmployeeController::setDrivingLicencePdf(File file) {
    if (file)
        drivingLicenceImage.set(std::nullopt);
    drivingLicencePdf.set(std::move(file));
}

void GenericEmployeeController::setLightBillImage(File file) {
    if (file)
        lightBillPdf.set(std::nullopt);
    lightBillImage.set(std::move(file));
}

void GenericEmployeeController::setLightBillPdf(File file) {
    if (file)
        lightBillImage.set(std::nullopt);
    lightBillPdf.set(std::move(file));
}

void GenericEmployeeController::setProfileImage(File file) {
    profileImage.set(std::move(file));
}

void GenericEmployeeController::setWorkExperience(const QString& years) {
    workExperience.set(years);
}

void GenericEmployeeController::setCommissionYesNo(const QString& choice) {
    commissionYesNo.set(choice);
    commissionYesNoError.set(false);
}

// ---------------------------------------------------------------------------------------------
// Checks

bool GenericEmployeeController::validateSalary() {
    const QString text = salaryController.text().trimmed();
    if (text.isEmpty())
        return true;
    const bool ok = isNonNegativeNumber(text);
    salaryError.set(!ok);
    salaryValid.set(ok);
    return ok;
}

bool GenericEmployeeController::validateIncentive() {
    const QString text = incentiveController.text().trimmed();
    if (text.isEmpty())
        return true;
    const bool ok = isNonNegativeNumber(text);
    incentiveError.set(!ok);
    incentiveValid.set(ok);
    return ok;
}

bool GenericEmployeeController::validateFormFields() {
    removeFocus();
    validationAttempted.set(true);
    bool valid = true;
    const auto rule = [&valid](bool ok, platform::state::Rx<bool>& error, const QString& message) {
        error.set(!ok);
        if (!ok) {
            valid = false;
            ModernToast::showError(message);
        }
    };

    rule(profileImage.get().has_value() || !profileImageUrl.get().isEmpty(), profileImageError,
         QStringLiteral("Please upload profile image"));

    const bool hasLocation = !locationController.text().trimmed().isEmpty();
    rule(hasLocation, locationError, QStringLiteral("Please select your location"));
    locationValid.set(hasLocation);

    const bool hasAddress = !addressController.text().trimmed().isEmpty();
    rule(hasAddress, addressError, QStringLiteral("Please enter your address"));
    addressValid.set(hasAddress);

    const QString pincode = pincodeController.text().trimmed();
    rule(pincode.isEmpty() || isSixDigitNumber(pincode), pincodeError,
         QStringLiteral("Please enter a valid 6-digit Pincode"));

    rule(selectedJobTitle.get().has_value(), jobTitleError,
         QStringLiteral("Please select a job title"));
    rule(!selectedPermissionNames.isEmpty(), permissionError,
         QStringLiteral("Please select at least one permission"));

    const QString aadhar = aadharController.text().trimmed();
    rule(aadhar.isEmpty() || isAadhar(aadhar), aadharError,
         QStringLiteral("Please enter a valid 12-digit Aadhar number"));
    const QString pan = panController.text().trimmed().toUpper();
    rule(pan.isEmpty() || isPan(pan), panError,
         QStringLiteral("Please enter a valid PAN number (e.g., ABCDE1234F)"));
    const QString licence = drivingLicenceController.text().trimmed();
    rule(licence.isEmpty() || licence.size() >= 8, drivingLicenceError,
         QStringLiteral("Please enter a valid driving licence number"));

    if (!validateSalary())
        valid = false;

    rule(!commissionYesNo.get().trimmed().isEmpty(), commissionYesNoError,
         QStringLiteral("Please select if commission is applicable"));

    if (commissionYesNo.get() == QLatin1String("yes")) {
        const QString amount = commissionController.text().trimmed();
        if (amount.isEmpty()) {
            rule(false, commissionError, QStringLiteral("Please enter commission amount"));
            commissionValid.set(false);
        } else {
            const bool ok = isNonNegativeNumber(amount);
            rule(ok, commissionError, QStringLiteral("Please enter a valid commission amount"));
            commissionValid.set(ok);
        }
    } else {
        commissionError.set(false);
        commissionValid.set(false);
    }

    if (!validateIncentive())
        valid = false;
    return valid;
}

void GenericEmployeeController::triggerInitialValidation() {
    validationAttempted.set(true);
    profileImageError.set(!profileImage.get().has_value() && profileImageUrl.get().isEmpty());

    const bool hasLocation = !locationController.text().trimmed().isEmpty();
    locationError.set(!hasLocation);
    locationValid.set(hasLocation);
    const bool hasAddress = !addressController.text().trimmed().isEmpty();
    addressError.set(!hasAddress);
    addressValid.set(hasAddress);

    const QString pincode = pincodeController.text().trimmed();
    const bool pincodeOk = !pincode.isEmpty() && isSixDigitNumber(pincode);
    pincodeValid.set(pincodeOk);
    pincodeError.set(!pincode.isEmpty() && !pincodeOk);

    jobTitleError.set(!selectedJobTitle.get().has_value());
    const bool hasPermission = !selectedPermissionNames.isEmpty();
    permissionError.set(!hasPermission);
    permissionValid.set(hasPermission);

    const auto mark = [](const QString& text, bool ok, platform::state::Rx<bool>& error,
                         platform::state::Rx<bool>& validFlag) {
        if (text.isEmpty())
            return;
        validFlag.set(ok);
        error.set(!ok);
    };
    const QString aadhar = aadharController.text().trimmed();
    mark(aadhar, isAadhar(aadhar), aadharError, aadharValid);
    const QString pan = panController.text().trimmed().toUpper();
    mark(pan, isPan(pan), panError, panValid);
    const QString licence = drivingLicenceController.text().trimmed();
    mark(licence, licence.size() >= 8, drivingLicenceError, drivingLicenceValid);
    const QString salary = salaryController.text().trimmed();
    mark(salary, isNonNegativeNumber(salary), salaryError, salaryValid);

    commissionYesNoError.set(commissionYesNo.get().isEmpty());
    if (commissionYesNo.get() == QLatin1String("yes")) {
        const QString amount = commissionController.text().trimmed();
        if (amount.isEmpty()) {
            commissionError.set(true);
            commissionValid.set(false);
        } else {
            mark(amount, isNonNegativeNumber(amount), commissionError, commissionValid);
        }
    }
    const QString incentive = incentiveController.text().trimmed();
    mark(incentive, isNonNegativeNumber(incentive), incentiveError, incentiveValid);

    birthdayValid.set(birthdayDate.get().has_value());
    anniversaryValid.set(anniversaryDate.get().has_value());
    joiningDateValid.set(joiningDate.get().has_value());
}

// ---------------------------------------------------------------------------------------------
// Saving

boost::json::object GenericEmployeeController::submitFields(const QString& countryCode,
                                                            const QString& email,
                                                            const QString& phone,
                                                            const QString& username,
                                                            const QString& documentLabels) const {
    const auto text = [](const QString& value) { return platform::json::toJsonString(value); };
    const auto& title = selectedJobTitle.get();
    JsonObject fields;
    fields["employee_id"] = text(isEditMode.get() ? employeeId.get() : verifiedUserId.get());
    fields["username"] = text(username);
    fields["phoneno"] = text(phone);
    fields["countryCode"] = text(countryCode);
    fields["email"] = text(email);
    fields["job_title_id"] = text(title && title->id ? QString::number(*title->id) : QString());
    fields["aadhar_number"] = text(aadharController.text());
    fields["pan_number"] = text(panController.text());
    fields["driving_licence_number"] = text(drivingLicenceController.text());
    fields["address"] = text(addressController.text());
    fields["location"] = text(locationController.text());
    fields["city"] = text(cityController.text());
    fields["state"] = text(stateController.text());
    fields["country"] = text(countryController.text());
    fields["pin_code"] = text(pincodeController.text());
    fields["latitude"] = text(latitude.get());
    fields["longitude"] = text(longitude.get());
    fields["joining_date"] = text(dateText(joiningDate.get()));
    fields["birthday_date"] = text(dateText(birthdayDate.get()));
    fields["anniversary_date"] = text(dateText(anniversaryDate.get()));
    fields["salary"] = text(salaryController.text());
    fields["commission"] = text(commissionController.text());
    fields["commission_yes_no"] = text(commissionYesNo.get());
    fields["incentive"] = text(incentiveController.text());
    fields["work_experience"] = text(workExperience.get());
    fields["permission_id"] = text(getSelectedPermissionIds());
    fields["status"] = text(documentLabels);
    return fields;
}

QCoro::Task<> GenericEmployeeController::submitEmployeeData(
    QString countryCode, QString email, QString phone, QString username, QStringList files,
    QString documentLabels, std::function<void()> onSuccess, QList<ApiFilePart> multipartFiles) {
    // One save at a time.
    if (saving_)
        co_return;
    const bool edit = isEditMode.get();
    if (!edit && (!isMobileVerified.get() || !isEmailVerified.get())) {
        ModernToast::showError(
            QStringLiteral("Please complete mobile and email verification first"));
        co_return;
    }
    // An edit whose employee did not load would overwrite the stored employee with an empty
    // form.
    if (edit && !editLoaded_) {
        ModernToast::showError(kLoadFailed);
        co_return;
    }
    if (!validateFormFields())
        co_return;

    saving_ = true;
    const Busy busy(this);
    const QPointer<GenericEmployeeController> self(this);
    // The form that saved closes by identity once saved (another page may be on top then).
    const QPointer<QWidget> screen = AppNavigation::currentScreen();
    const auto done = qScopeGuard([self] {
        if (self)
            self->saving_ = false;
    });

    JsonObject fields = submitFields(countryCode, email, phone, username, documentLabels);
    AppLogger::d(QStringLiteral("Employee submit fields: ") + ApiLogText::mapText(fields, false));

    ApiCall call;
    call.endpoint = QStringLiteral("employee_add_update");
    call.encoding = ApiCall::Encoding::Multipart;
    call.body = std::move(fields);
    call.fileField = QStringLiteral("image[]");
    call.files = std::move(files);
    call.fileParts = std::move(multipartFiles);
    if (edit)
        call.keepEmpty = clearableKeys();
    auto sending = ControllerRequest::send(this, std::move(call));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;

    const QString action = edit ? QStringLiteral("updating") : QStringLiteral("registering");
    if (result.failed()) {
        ControllerRequest::logFailure(result, kSubmitLog);
        ModernToast::showError(SaveGuard::failureText(result, QStringLiteral("Error ") + action +
                                                                  QStringLiteral(" employee: ") +
                                                                  result.failureLog()));
        co_return;
    }
    if (!result.isHttpOk()) {
        ModernToast::showError(edit ? QStringLiteral("Failed to update employee")
                                    : QStringLiteral("Failed to register employee"));
        co_return;
    }
    AppLogger::d(QStringLiteral("Employee submission response: ") +
                 ApiLogText::jsonText(Json(result.object()), false));
    if (!isStatusOne(result)) {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Something went wrong")));
        co_return;
    }
    ModernToast::showSuccess(result.plainMessageOr(edit ? QStringLiteral("Employee updated")
                                                        : QStringLiteral("Employee registered")));
    // The shared employee list shows the saved employee without waiting for a pull.
    auto& registry = platform::state::Registry::instance();
    if (registry.isRegistered<CustomListController>()) {
        auto reloading = registry.find<CustomListController>()->fetchEmployeeList(
            {.page = 1, .reset = true, .force = true});
        platform::async::fireAndForget(std::move(reloading), this);
    }
    if (onSuccess)
        onSuccess();
    else
        AppNavigation::close(screen, true);
    if (!edit && self)
        resetAllFields();
}

void GenericEmployeeController::resetAllFields() {
    for (TextEditingController* holder :
         {&addressController, &locationController, &aadharController, &panController,
          &drivingLicenceController, &salaryController, &commissionController, &incentiveController,
          &cityController, &stateController, &countryController, &pincodeController})
        holder->clear();
    for (auto* text : {&commissionYesNo, &selectedCity, &selectedState, &selectedCountry, &latitude,
                       &longitude, &workExperience, &verifiedUserId})
        text->set(QString());
    clearDocumentUrls();
    joiningDate.set(std::nullopt);
    birthdayDate.set(std::nullopt);
    anniversaryDate.set(std::nullopt);
    selectedJobTitle.set(std::nullopt);
    for (auto* file : {&aadharImage, &panImage, &drivingLicenceImage, &profileImage,
                       &lightBillImage, &aadharPdf, &panPdf, &drivingLicencePdf, &lightBillPdf})
        file->set(std::nullopt);
    for (auto* bytes : {&profileImageBytes, &aadharImageBytes, &aadharPdfBytes, &panImageBytes,
                        &panPdfBytes, &drivingLicenceImageBytes, &drivingLicencePdfBytes})
        bytes->set(std::nullopt);
    isMobileVerified.set(false);
    isEmailVerified.set(false);
    for (auto* flag : {&profileImageError,
                       &locationError,
                       &locationValid,
                       &addressError,
                       &addressValid,
                       &pincodeError,
                       &pincodeTouched,
                       &pincodeValid,
                       &jobTitleError,
                       &permissionError,
                       &permissionValid,
                       &aadharError,
                       &aadharTouched,
                       &aadharValid,
                       &panError,
                       &panTouched,
                       &panValid,
                       &drivingLicenceError,
                       &drivingLicenceTouched,
                       &drivingLicenceValid,
                       &salaryError,
                       &salaryTouched,
                       &salaryValid,
                       &commissionYesNoError,
                       &commissionError,
                       &commissionTouched,
                       &commissionValid,
                       &incentiveError,
                       &incentiveTouched,
                       &incentiveValid,
                       &birthdayError,
                       &birthdayValid,
                       &anniversaryError,
                       &anniversaryValid,
                       &joiningDateError,
                       &joiningDateValid})
        flag->set(false);
    validationAttempted.set(false);
    // The form no longer holds the loaded employee: saving it now would empty the record.
    editLoaded_ = false;
    _initializePermissionSelections();
    permissionsChanged.set(false);
}

} // namespace corvane
