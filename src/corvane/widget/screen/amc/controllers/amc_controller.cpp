/*
 * Drives the requests and the form state of the plan screens: each request method posts through
 * ControllerRequest, reads the answer and writes the result into the observable lists and flags.
 * Every coroutine holds a QPointer to the controller and tests it after a wait before touching
 * members, because the controller can be destroyed while a request is out. A save runs validation
 * first, then builds its body from the same text fields, then reloads the list and finally empties
 * the form. Fetches report problems to the log alone, while saves and deletes also show toasts.
 * The date helpers at the end read stored dates and derive the default end of an offer.
 */
#include "corvane/widget/screen/amc/controllers/amc_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/amc/models/amc_list_response.h"
#include "corvane/widget/screen/amc/models/amc_type_list_response.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"

#include <QDateTime>
#include <QPointer>
#include <QRegularExpression>

#include <boost/json/array.hpp>

#include <exception>

namespace corvane {

using platform::number::Money;

namespace {

QString bodyText(const boost::json::object& body) {
    return platform::json::compactJson(platform::json::Json(body));
}

// Call it inside a catch block only: std::current_exception() holds nothing once the handler has
// been left.
QString caughtText() {
    return ControllerRequest::errorText(std::current_exception());
}

// A trimmed text as a body value (an empty one is left out by the client).
boost::json::value trimmedText(const TextEditingController& field) {
    return platform::json::toJsonString(field.text().trimmed());
}

// An absent date becomes an empty text, the same form a blank field takes in trimmedText. 5 March
// 2025 is written "2025-03-05", which parseFlexibleDate reads back.
boost::json::value dateText(const std::optional<QDate>& date) {
    return platform::json::toJsonString(date ? date->toString(QStringLiteral("yyyy-MM-dd"))
                                             : QString());
}

// Tells only whether a token exists; the token itself is not handed on to the request. An
// exception from the session passes through to the caller's own try block.
QCoro::Task<bool> hasToken() {
    auto reading = Session::accessToken();
    const QString token = co_await std::move(reading);
    co_return !token.isEmpty();
}

} // namespace

AmcController::AmcController() {
    platform::state::Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); }, QString(), true);
}

AmcController::~AmcController() = default;

// --- Fetches -----------------------------------------------------------------------------------

QCoro::Task<> AmcController::fetchPackageList(bool reset) {
    // Two things can end this run early: the controller is destroyed, or a later call takes a
    // newer ticket. The lambda tests the pointer first, so packageGeneration_ is never read on a
    // destroyed controller.
    QPointer<AmcController> self(this);
    const auto ticket = packageGeneration_.next();
    const auto current = [&self, this, ticket] {
        return self && packageGeneration_.isCurrent(ticket);
    };
    isLoading.set(true);
    // Without `reset` the old plans stay visible until the answer replaces them, and they also
    // stay when the fetch fails. With it, a failed fetch leaves the list empty.
    if (reset)
        packageList.clear();
    try {
        auto checking = hasToken();
        const bool signedIn = co_await std::move(checking);
        // An overtaken run leaves without clearing isLoading, since the flag now belongs to the
        // newer fetch, which clears it when it ends.
        if (!current())
            co_return;
        if (!signedIn) {
            AppLogger::w(QStringLiteral("Authentication token not found for fetching packages"));
        } else {
            auto sending = ControllerRequest::post(this, QStringLiteral("amc_plan_list"),
                                                   boost::json::object());
            const ApiResult result = co_await std::move(sending);
            if (result.ownerGone() || !current())
                co_return;
            if (result.failed()) {
                AppLogger::e(QStringLiteral("Error fetching packages: ") + result.failureLog());
            } else if (!result.isHttpOk()) {
                AppLogger::e(QStringLiteral("Failed to load packages: ") +
                             QString::number(result.httpStatus()));
            } else {
                const AmcListResponse answer = AmcListResponse::fromJson(result.object());
                // The HTTP status alone is not enough: the body must also carry status 1 and a
                // plan list. A list that is present but empty is assigned and empties packageList;
                // an absent one leaves the plans as they were.
                if (answer.status == 1 && answer.plans) {
                    packageList.assignAll(*answer.plans);
                    AppLogger::d(QStringLiteral("Packages loaded: ") +
                                 QString::number(answer.plans->size()));
                } else {
                    AppLogger::w(QStringLiteral("Fetch packages status 0: ") +
                                 answer.message.value_or(QString()));
                }
            }
        }
    } catch (...) {
        // An exception from an overtaken fetch is dropped without a log line, so it can't end the
        // loading state of the fetch that replaced it.
        if (!current())
            co_return;
        AppLogger::e(QStringLiteral("Error fetching packages: ") + caughtText());
    }
    isLoading.set(false);
}

QCoro::Task<> AmcController::fetchPackageTypeList(bool force) {
    // Loaded types are kept for the life of the controller unless forced. An earlier answer with
    // no types leaves the list empty, so the next call asks the server again.
    if (!force && !packageTypes.get().isEmpty()) {
        AppLogger::d(QStringLiteral("Package types already loaded: ") +
                     QString::number(packageTypes.get().size()) +
                     QStringLiteral(", skipping API call."));
        co_return;
    }
    QPointer<AmcController> self(this);
    isLoadingTypes.set(true);
    try {
        auto checking = hasToken();
        const bool signedIn = co_await std::move(checking);
        if (!self)
            co_return;
        // A missing token only logs; control still runs on to the end of the method, where
        // isLoadingTypes is cleared.
        if (!signedIn) {
            AppLogger::w(
                QStringLiteral("Authentication token not found for fetching package types"));
        } else {
            boost::json::object body;
            body["search"] = "";
            auto sending = ControllerRequest::post(this, QStringLiteral("amc_type_list"), body);
            const ApiResult result = co_await std::move(sending);
            if (result.ownerGone() || !self)
                co_return;
            if (result.failed()) {
                AppLogger::e(QStringLiteral("Error fetching package types: ") +
                             result.failureLog());
            } else if (!result.isHttpOk()) {
                AppLogger::e(QStringLiteral("Failed to load package types: ") +
                             QString::number(result.httpStatus()));
            } else {
                const AmcTypeListResponse answer = AmcTypeListResponse::fromJson(result.object());
                // As with the plans, any other answer leaves the types already held in place, so a
                // forced refresh that is refused does not empty the list.
                if (answer.status == 1 && answer.types) {
                    packageTypes.assignAll(*answer.types);
                    AppLogger::d(QStringLiteral("Package types loaded: ") +
                                 QString::number(answer.types->size()));
                } else {
                    AppLogger::w(QStringLiteral("Fetch package types status 0: ") +
                                 answer.message.value_or(QString()));
                }
            }
        }
    } catch (...) {
        if (!self)
            co_return;
        AppLogger::e(QStringLiteral("Error fetching package types: ") + caughtText());
    }
    isLoadingTypes.set(false);
}

// --- The plan being edited -----------------------------------------------------------------------

void AmcController::clearForm() {
    for (TextEditingController* field :
         {&planNameController, &priceController, &offerPriceController, &includedServicesController,
          &excludedServicesController, &packageTypeTextController})
        field->clear();
    // Clearing the start first does not bring back an end date, because applyEndDateDefault
    // ignores an empty start.
    offerStartDate.set(std::nullopt);
    offerEndDate.set(std::nullopt);
    selectedPackageType.set(std::nullopt);
    // With no ID the form is in create mode, so the next submitForm makes a new plan.
    amcPlanId.reset();
    isNamePrefilled = false;
    resetServiceSelection();
    // The flags go last, so a flag that changes while the fields are being emptied still ends up
    // false.
    resetValidation();
}

void AmcController::prefillName(const QString& name) {
    if (name.isEmpty())
        return;
    // Call it after clearForm, not before: clearForm empties the name field and drops the
    // prefilled mark.
    planNameController.setText(name);
    isNamePrefilled = true;
}

void AmcController::resetValidation() {
    // Holds the validation flags of all the fields. A flag added to the class has to be added here
    // too, or its state carries over into the next plan. The loading and submitting flags are left
    // alone.
    for (platform::state::Rx<bool>* flag :
         {&showAllErrors, &nameTouched, &nameHasError, &nameIsValid, &typeTouched, &typeHasError,
          &typeIsValid, &priceTouched, &priceHasError, &offerPriceTouched, &offerPriceHasError,
          &startDateTouched, &startDateHasError, &endDateTouched, &endDateHasError})
        flag->set(false);
}

std::optional<QString> AmcController::validateAllFields() {
    showAllErrors.set(true);
    const bool hasName = !planNameController.text().trimmed().isEmpty();
    const bool hasType = !packageTypeTextController.text().trimmed().isEmpty();
    const bool hasPrice = !priceController.text().trimmed().isEmpty();
    const bool hasOffer = !offerPriceController.text().trimmed().isEmpty();
    // All flags are set before the first return, so the form can mark every blank field at once
    // although only one label is returned. They record emptiness only; missing services and the
    // price comparison show up just in the returned label.
    nameHasError.set(!hasName);
    nameIsValid.set(hasName);
    typeHasError.set(!hasType);
    typeIsValid.set(hasType);
    priceHasError.set(!hasPrice);
    offerPriceHasError.set(!hasOffer);
    startDateHasError.set(!offerStartDate.get().has_value());
    endDateHasError.set(!offerEndDate.get().has_value());

    if (!hasName)
        return QStringLiteral("Plan Name");
    if (!hasType)
        return QStringLiteral("Package Type");
    // Services are checked before the price because the price is their sum: with none selected,
    // asking for a price would point the user to the wrong field.
    if (!hasSelectedServices())
        return QStringLiteral("At least one service");
    if (!hasPrice)
        return QStringLiteral("Price");
    if (!hasOffer)
        return QStringLiteral("Offer Price");
    const Money price = Money::fromTextOrZero(priceController.text().trimmed());
    const Money offer = Money::fromTextOrZero(offerPriceController.text().trimmed());
    // The comparison is strict and made on amounts, not on texts. With a price of 1500 an offer of
    // 1499.50 passes, while 1500 or "1500.00" is refused.
    if (!(offer < price))
        return QStringLiteral("Offer Price (Offer Price must be less than original Price)");
    if (!offerStartDate.get())
        return QStringLiteral("Offer Start Date");
    if (!offerEndDate.get())
        return QStringLiteral("Offer End Date");
    return std::nullopt;
}

// --- Saves -------------------------------------------------------------------------------------

QCoro::Task<bool> AmcController::submitForm() {
    // A successful save ends with clearForm, which drops the ID, so a second submit on the same
    // controller takes the create path.
    if (!amcPlanId) {
        auto creating = createPackage();
        co_return co_await std::move(creating);
    }
    auto updating = updatePackage();
    co_return co_await std::move(updating);
}

QCoro::Task<bool> AmcController::createPackage() {
    auto saving = save(false);
    co_return co_await std::move(saving);
}

QCoro::Task<bool> AmcController::updatePackage() {
    auto saving = save(true);
    co_return co_await std::move(saving);
}

// Shared route of create and update; `update` selects the endpoint, the messages and whether the
// plan ID is sent. isSubmitting stays true through the list reload and the home refresh, not just
// through the request itself.
QCoro::Task<bool> AmcController::save(bool update) {
    QPointer<AmcController> self(this);
    const QString failed = update ? QStringLiteral("Failed to update package")
                                  : QStringLiteral("Failed to create package");
    const QString errorLog = update ? QStringLiteral("Error updating package: ")
                                    : QStringLiteral("Error creating package: ");
    const QString errorToast = update ? QStringLiteral("Error updating package")
                                      : QStringLiteral("Error creating package");
    isSubmitting.set(true);
    bool saved = false;
    try {
        // The ID can be missing only when updatePackage is called directly, as submitForm has
        // already chosen by it. When validation fails, no toast appears and the result is false,
        // so the caller has to show the label it gets from validateAllFields.
        if (update && !amcPlanId) {
            showError(QStringLiteral("Plan ID not found"));
        } else if (validateFields()) {
            auto checking = hasToken();
            const bool signedIn = co_await std::move(checking);
            if (!self)
                co_return false;
            if (!signedIn) {
                showError(QStringLiteral("Authentication token not found"));
            } else {
                boost::json::object body;
                if (update)
                    body["amc_plan_id"] = platform::json::toJsonString(*amcPlanId);
                for (auto& entry : planBody())
                    body[entry.key()] = entry.value();
                AppLogger::d((update ? QStringLiteral("Updating package with data: ")
                                     : QStringLiteral("Creating package with data: ")) +
                             bodyText(body));
                auto sending = ControllerRequest::post(this,
                                                       update ? QStringLiteral("amc_plan_update")
                                                              : QStringLiteral("amc_plan_create"),
                                                       body);
                const ApiResult result = co_await std::move(sending);
                // With the controller gone there is no flag to clear and no toast to show, so the
                // method just leaves.
                if (result.ownerGone() || !self)
                    co_return false;
                // The checks run from the outside in: the request itself, then the HTTP status,
                // then the status in the body. The server's own message is used only once the HTTP
                // status is fine, with the fixed text as fallback.
                if (result.failed()) {
                    AppLogger::e(errorLog + result.failureLog());
                    showError(SaveGuard::failureText(result, errorToast));
                } else if (!result.isHttpOk()) {
                    showError(failed);
                } else if (!isStatusOne(result)) {
                    showError(result.plainMessageOr(failed));
                } else {
                    showSuccess(result.plainMessageOr(
                        update ? QStringLiteral("Package updated successfully")
                               : QStringLiteral("Package created successfully")));
                    // Set before the follow-up steps, so the server's acceptance is still returned
                    // if one of them throws.
                    saved = true;
                    // Reloads without a reset, so the old list stays on screen until the new one
                    // arrives.
                    auto reloading = fetchPackageList();
                    co_await std::move(reloading);
                    // The controller may have gone during the reload, but the plan is already
                    // stored, so the answer is true rather than false.
                    if (!self)
                        co_return true;
                    auto& registry = platform::state::Registry::instance();
                    // The home data is refreshed only if its controller is already registered; a
                    // save does not create one.
                    if (registry.isRegistered<GarageEmpHomeController>()) {
                        try {
                            const auto home = registry.find<GarageEmpHomeController>();
                            auto refreshing = home->refreshAllData();
                            co_await std::move(refreshing);
                        } catch (...) {
                            // Has its own handler so that a failed refresh is merely logged. In
                            // the outer one it would show an error toast for a plan that was
                            // saved, and skip clearForm.
                            AppLogger::e(QStringLiteral("Error refreshing home: ") + caughtText());
                        }
                        if (!self)
                            co_return true;
                    }
                    // Reached only after an accepted save, so a refused or failed one keeps the
                    // user's input for another try.
                    clearForm();
                }
            }
        }
    } catch (...) {
        if (!self)
            co_return false;
        AppLogger::e(errorLog + caughtText());
        showError(errorToast);
    }
    isSubmitting.set(false);
    co_return saved;
}

// `planId` is taken by value because the coroutine runs on after the caller's expression has
// ended; a reference to a temporary would dangle by then.
QCoro::Task<bool> AmcController::deletePackage(QString planId) {
    QPointer<AmcController> self(this);
    isLoading.set(true);
    bool deleted = false;
    try {
        boost::json::object body;
        body["amc_plan_id"] = platform::json::toJsonString(planId);
        auto sending =
            ControllerRequest::post(this, QStringLiteral("amc_plan_status_update"), body);
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone() || !self)
            co_return false;
        if (result.failed()) {
            AppLogger::e(QStringLiteral("Error deleting package: ") + result.failureLog());
            showError(QStringLiteral("Error deleting package"));
        } else if (!result.isHttpOk()) {
            showError(QStringLiteral("Failed to delete package"));
        } else if (!isStatusOne(result)) {
            showError(result.plainMessageOr(QStringLiteral("Failed to delete package")));
        } else {
            showSuccess(result.plainMessageOr(QStringLiteral("Package deleted successfully")));
            deleted = true;
            // Here the list is emptied first, so the deleted plan disappears at once and does not
            // linger if the reload fails.
            auto reloading = fetchPackageList(true);
            co_await std::move(reloading);
            if (!self)
                co_return true;
        }
    } catch (...) {
        if (!self)
            co_return false;
        AppLogger::e(QStringLiteral("Error deleting package: ") + caughtText());
        showError(QStringLiteral("Error deleting package"));
    }
    // Needed for the branches that end without a reload; fetchPackageList clears the same flag
    // itself when it completes.
    isLoading.set(false);
    co_return deleted;
}

// --- Prices, bodies and dates ------------------------------------------------------------------

QString AmcController::formatCurrency(Money value) {
    return value.toTextWithoutPointZero();
}

boost::json::object AmcController::planBody() const {
    boost::json::object body;
    body["name"] = trimmedText(planNameController);
    // Both prices go out as the trimmed text of their fields, not as parsed amounts, so "1500.50"
    // is sent exactly so.
    body["price_inr"] = trimmedText(priceController);
    body["offer_price_inr"] = trimmedText(offerPriceController);
    body["offer_start_date"] = dateText(offerStartDate.get());
    body["offer_end_date"] = dateText(offerEndDate.get());
    body["included_services"] = trimmedText(includedServicesController);
    body["excluded_services"] = trimmedText(excludedServicesController);
    // The services travel as one string that contains JSON, not as a nested array, so its quotes
    // are escaped in the body.
    body["services"] = platform::json::toJsonString(servicesJson());
    const QString type = packageTypeTextController.text().trimmed();
    // Only this one type name is normalised: "men" or "Men" is sent as "MEN", while any other name
    // keeps the case it has in the field.
    body["amc_types"] = platform::json::toJsonString(
        type.toUpper() == QLatin1String("MEN") ? QStringLiteral("MEN") : type);
    return body;
}

// 15 March 2025 becomes 1 March 2026 plus 14 days, which is 15 March 2026. QDate::addYears would
// not do, because it stops at 28 February for a leap day. An invalid date gives an invalid date.
QDate AmcController::sameDayNextYear(const QDate& date) {
    // Built from the first of the month, so 29 February rolls over into March.
    return QDate(date.year() + 1, date.month(), 1).addDays(date.day() - 1);
}

// Fills an empty end only; an end that is already set stays, even when the start moves later. A
// start of 10 June 2025 gives an end of 10 June 2026.
void AmcController::applyEndDateDefault(const std::optional<QDate>& start) {
    if (!start || offerEndDate.get())
        return;
    offerEndDate.set(sameDayNextYear(*start));
    // The end now holds a value, so it counts as touched and any earlier error for a missing end
    // is withdrawn.
    endDateTouched.set(true);
    endDateHasError.set(false);
}

std::optional<QDate> AmcController::parseFlexibleDate(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Tries a plain date, then a date-time. The day is taken as written, without conversion to
    // local time.
    const auto iso = [](const QString& value) -> std::optional<QDate> {
        const QDate date = QDate::fromString(value, Qt::ISODate);
        if (date.isValid())
            return date;
        const QDateTime moment = QDateTime::fromString(value, Qt::ISODate);
        if (moment.isValid())
            return moment.date();
        return std::nullopt;
    };
    if (const auto whole = iso(trimmed))
        return whole;
    // Drops a time after a blank, so "05-03-2025 10:30" goes on as "05-03-2025". Without a blank
    // this is the whole text again.
    const QString first = trimmed.section(QLatin1Char(' '), 0, 0);
    if (const auto part = iso(first))
        return part;
    // The day comes first, so 05-03-2025 is 5 March. The year needs four digits, and nothing may
    // follow it.
    static const QRegularExpression dayMonthYear(
        QStringLiteral("^(\\d{1,2})[-/](\\d{1,2})[-/](\\d{4})$"));
    const QRegularExpressionMatch match = dayMonthYear.match(first);
    if (!match.hasMatch())
        return std::nullopt;
    const int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int year = match.captured(3).toInt();
    // Zeros are refused because the arithmetic below would step backwards: 00-05-2025 would become
    // 30 April 2025. Values that are too large go forwards instead: 15-14-2025 is 1 January plus
    // 13 months plus 14 days, 15 February 2026.
    if (day <= 0 || month <= 0 || year <= 0)
        return std::nullopt;
    // Days and months beyond their range roll over (31-02-2025 is 3 March 2025); QDate itself
    // refuses such dates, so the date is built from the first of January.
    return QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
}

// --- Toasts ------------------------------------------------------------------------------------

void AmcController::showSuccess(const QString& text) {
    ModernToast::showSuccess(text);
    AppLogger::d(QStringLiteral("Success showing alert: ") + text);
}

// Logs the toast's text at error level as well, so a failure that has already logged its cause
// leaves two entries: the detail and what the user saw.
void AmcController::showError(const QString& text) {
    ModernToast::showError(text);
    AppLogger::e(QStringLiteral("Error showing alert: ") + text);
}

} // namespace corvane
