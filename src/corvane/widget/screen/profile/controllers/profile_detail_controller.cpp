/*
 * Holds the profile form of the signed-in user and moves it between server and screen. A load
 * posts "getprofile", copies the answer into observable fields and text inputs and then resets or
 * runs the form's checks; a save reads the same fields back into one multipart request and closes
 * the page it started on. Changing the mobile number or the e-mail is a send step and a verify
 * step with a resend timer, and the save refuses until both are verified. Coroutines that touch
 * fields after a wait first test a QPointer, because the controller may be released meanwhile.
 */
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/get_all_profile_entity.h"
#include "corvane/utils/helper/country_code_helper.h"
#include "corvane/utils/imageshandler/business_image.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/referral_controller.h"
#include "platform/async/clock.h"
#include "platform/async/delay.h"
#include "platform/async/next_turn.h"
#include "platform/json/rules.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/preferences.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QVariantMap>
#include <QWidget>

#include <exception>
#include <tuple>

namespace corvane {

namespace {

// Logout clears the profile before the forced removal.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    // The constant exists for its initialiser: the listing is added while static objects are set
    // up, and the value itself is not read. The step receives the controller as an argument, so no
    // instance is held here.
    LogoutCleanup::bindStep<ProfileDetailController>(
        LogoutCleanup::Step::ProfileDetail,
        [](ProfileDetailController& controller) { controller.clearProfileData(); });
});

using platform::json::Json;
using platform::json::JsonObject;

const QString kFetchError = QStringLiteral("Error fetching profile: ");
// The three patterns carry their own ^ and $, because fullMatch adds no anchors. The PAN form is
// five capitals, four digits and a capital, as in "ABCDE1234F". The GST form wraps that in two
// leading digits and three closing characters, 15 in all, as in "27ABCDE1234F1Z5".
const QString kAadharPattern = QStringLiteral("^\\d{12}$");
const QString kPanPattern = QStringLiteral("^[A-Z]{5}[0-9]{4}[A-Z]{1}$");
const QString kGstPattern =
    QStringLiteral("^[0-9]{2}[A-Z]{5}[0-9]{4}[A-Z]{1}[1-9A-Z]{1}Z[0-9A-Z]{1}$");
const QString kUserImageField = QStringLiteral("user_image[]");

// A value the answer sends (null and absent leave the field as it was), as text.
std::optional<QString> sentText(const std::optional<Json>& value) {
    // A JSON null and an absent key are treated alike. A value that anyAsText has no text for also
    // ends as "not sent".
    if (!value || value->is_null())
        return std::nullopt;
    return platform::json::rules::anyAsText(*value);
}

// An empty text counts as sent and empties the field. Only an absent or null value, or one without
// a text form, keeps what the field holds.
void setIfSent(platform::state::Rx<QString>& field, const std::optional<Json>& value) {
    if (const std::optional<QString> text = sentText(value))
        field.set(*text);
}

void setIfSent(platform::state::Rx<QString>& field, const std::optional<QString>& value) {
    if (value)
        field.set(*value);
}

void setIfSent(TextEditingController& field, const std::optional<Json>& value) {
    if (const std::optional<QString> text = sentText(value))
        field.setText(*text);
}

void setIfSent(TextEditingController& field, const std::optional<QString>& value) {
    if (value)
        field.setText(*value);
}

// A non-empty text the answer sends.
QString nonEmpty(const std::optional<Json>& value) {
    // Absent, null and empty all come back as an empty string, so a caller needs one isEmpty test.
    // Use this where an empty answer must not wipe a field, and setIfSent where it should.
    return sentText(value).value_or(QString());
}

// hasMatch also accepts a match in the middle of a text, so the whole text is tested only if the
// pattern is anchored at both ends.
bool fullMatch(const QString& text, const QString& pattern) {
    return QRegularExpression(pattern).match(text).hasMatch();
}

// The date texts the profile carries: ISO first, then the day-first forms, then year-first.
std::optional<QDateTime> parseProfileDate(const QString& text) {
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
    if (parsed.isValid())
        return parsed;
    // The order decides how a text is read: "05-03-1990" fails the ISO read and then matches the
    // first form as 5 March, not 3 May. The time is set to midnight, so dateText gives back the
    // same day. A text that fits no form gives no date.
    for (const QString& format : {QStringLiteral("dd-MM-yyyy"), QStringLiteral("dd/MM/yyyy"),
                                  QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    return std::nullopt;
}

// The save sends this text, so a date that is not set goes out as an empty string and a time of
// day is dropped.
QString dateText(const std::optional<QDateTime>& date) {
    return date ? date->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString callingCode(const std::optional<CountryInfo>& country) {
    return country ? country->callingCode : QString();
}

// A missing message and an empty one both lead to the fallback, so a toast is never blank as long
// as the fallback has text.
QString validatorMessage(const ValidationResult& result, const QString& fallback) {
    const QString message = result.errorMessage.value_or(QString());
    return message.isEmpty() ? fallback : message;
}

QString reasonOf(const ApiResult& result) {
    return CustomAddUpdateController::reasonPhrase(result.httpStatus());
}

// The save's log lines carry the HTTP status, "status" and "message" only: the answer may echo
// the KYC numbers.
QString answerSummary(const ApiResult& result) {
    // The word "null" stands in the log when the answer has no status or one without a text form.
    QString status = QStringLiteral("null");
    if (const Json* value = result.status())
        status = platform::json::rules::anyAsText(*value).value_or(status);
    // Status and message go in through one arg call, so a "%3" inside the status text is not taken
    // for the place of the message.
    return QStringLiteral("HTTP %1, status %2, message \"%3\"")
        .arg(result.httpStatus())
        .arg(status, result.plainMessage());
}

void removeKeyboardFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// The route the navigator shows now, and its arguments as a map.
QString currentRoute() {
    const auto* navigator = platform::nav::Navigator::current();
    return navigator ? navigator->currentRoute() : QString();
}

// Without a navigator, or with arguments that are not a map, the result is empty. A lookup then
// gives an invalid QVariant, which is not equal to true, so the tests for an argument simply fail.
QVariantMap currentArguments() {
    const auto* navigator = platform::nav::Navigator::current();
    return navigator ? navigator->arguments().toMap() : QVariantMap();
}

} // namespace

ProfileDetailController::ProfileDetailController(QObject* parent)
    : Controller(parent) {
    // An instance registered earlier is used instead of a new one, so the work types it has
    // already loaded are shared. applyPersonal needs this pointer and does not test it for null.
    customListController = platform::state::Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); }, {}, true);
}

ProfileDetailController::~ProfileDetailController() = default;

// ---------------------------------------------------------------------------------------------
// Lifecycle

void ProfileDetailController::onInit() {
    initializeDefaultCountries();
    initializeAppVersion();
    // Employee mode has two sources, this route argument and the login type read below, and either
    // one is enough. Neither switches the mode off; clearProfileData does that. No load starts
    // here, so the fields stay at their defaults until fetchUserProfile is called.
    if (currentArguments().value(QStringLiteral("isEmployee")) == QVariant(true))
        isEmployeeMode.set(true);
    checkLoginTypeForEmployeeModeSync();
}

void ProfileDetailController::onClose() {
    // The tick callbacks hold references to fields of this controller, so both countdowns end when
    // it closes.
    mobileResendTimer.cancel();
    emailResendTimer.cancel();
}

void ProfileDetailController::initializeDefaultCountries() {
    try {
        const std::optional<CountryInfo> india = CountryList::byIsoCode(QStringLiteral("IN"));
        if (!india)
            return;
        for (Country* target : {&selectedCountry, &businessPhoneCountry, &businessPhone2Country,
                                &businessPhone3Country, &customerBusinessPhoneCountry,
                                &customerBusinessPhone2Country, &customerBusinessPhone3Country}) {
            // Only a field without a country gets the default, so one that was picked or loaded
            // survives. When the lookup finds nothing, all seven stay unset and callingCode gives
            // an empty string for them.
            if (!target->get())
                target->set(india);
        }
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error initializing default countries: "));
    }
}

void ProfileDetailController::initializeAppVersion() {
    try {
        appVersion.set(QCoreApplication::applicationVersion());
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error getting app version: "));
        appVersion.set(QString());
    }
}

void ProfileDetailController::checkLoginTypeForEmployeeModeSync() {
    try {
        const std::optional<QString> stored = Session::loginTypeAsStored();
        // Without a stored type, loginType and the mode stay as they are.
        if (!stored)
            return;
        // The type is kept in lower case because the comparisons below, and those with "customer"
        // in the save, are case-sensitive: a stored "Salesman" becomes "salesman" and turns
        // employee mode on.
        const QString type = stored->toLower();
        loginType.set(type);
        if (type == QLatin1String("garage_employee") || type == QLatin1String("shop_employee") ||
            type == QLatin1String("salesman"))
            isEmployeeMode.set(true);
    } catch (...) {
        ControllerRequest::logCaught(
            QStringLiteral("Error checking login type for employee mode: "));
    }
}

void ProfileDetailController::setCountryFromCode(const QString& code, Country& target) {
    try {
        // A code that matches no country leaves the target alone, so the default or the earlier
        // choice stays in effect.
        if (const std::optional<CountryInfo> found = CountryCodeHelper::getCountryFromCode(code))
            target.set(found);
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error setting country from code: "));
    }
}

// ---------------------------------------------------------------------------------------------
// Loading

QCoro::Task<bool> ProfileDetailController::fetchUserProfile(FetchOptions options) {
    // A call while a load runs joins it: its callers then read the fields of that load.
    if (!profileLoad_.isRunning()) {
        // False here means that nothing new was applied, not that something went wrong: the
        // profile is already in memory. Callers that need fresh data must set force.
        if (!options.force && userProfile.get())
            co_return false;
        if (options.force) {
            // These ids are forgotten only when this call starts the load itself; a call that
            // joins a running one leaves them alone.
            lastSubCategoriesCategoryId.reset();
            lastServicesSubCategoryId.reset();
        }
    }
    // The options belong to the load that is started. A call that joins a running load gets that
    // load's result, and its own force or skipCategoryData has no effect on it.
    auto joining = profileLoad_.run([this, options] { return loadProfile(options); });
    const bool applied = co_await std::move(joining);
    co_return applied;
}

// Works in three stages: send the request, let applyProfileAnswer copy the answer, then run the
// end-of-load checks and switch the busy flags off. The result is true only when a profile was
// copied to the end.
QCoro::Task<bool> ProfileDetailController::loadProfile(FetchOptions options) {
    isFetchingProfile = true;
    isLoading.set(true);
    const QPointer<ProfileDetailController> self(this);

    auto sending =
        ControllerRequest::post(this, QStringLiteral("getprofile"), boost::json::object{});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return false;

    bool applied = false;
    bool failed = false;
    try {
        auto applying = applyProfileAnswer(result, options);
        applied = co_await std::move(applying);
        // Applying may itself wait for work types or category data, so the controller has to be
        // tested again before a member is touched.
        if (!self)
            co_return false;
        // There are three outcomes. HTTP 500 gives failed, so the marks are reset. HTTP 200 with a
        // profile gives applied. HTTP 200 with status 0 or without a profile gives neither, and
        // then the checks are skipped and the form keeps its marks.
        failed = !applied && (result.failed() || !result.isHttpOk());
    } catch (...) {
        if (!self)
            co_return false;
        // An exception from reading or copying the answer counts as a failed load. Fields copied
        // before the throw keep their new values.
        ControllerRequest::logCaught(kFetchError);
        failed = true;
    }
    if (applied || failed) {
        // The checks may throw: the load still finishes, and the caller gets the exception.
        try {
            runEndOfLoadChecks(failed);
        } catch (...) {
            finishLoad();
            throw;
        }
    }
    finishLoad();
    co_return applied;
}

// isPopulatingProfile is switched on deep inside applyProfileAnswer and has no other end than this
// on the load's path, so each way out that still has a controller and a checked answer must come
// through here.
void ProfileDetailController::finishLoad() {
    isLoading.set(false);
    isPopulatingProfile.set(false);
    isFetchingProfile = false;
}

QCoro::Task<bool> ProfileDetailController::applyProfileAnswer(ApiResult result,
                                                              FetchOptions options) {
    // The order of the tests matters: the answer object is read only once the request has
    // succeeded and the HTTP status is fine. Each early return gives false, and loadProfile then
    // decides from the result whether that was a failure.
    if (result.failed()) {
        ControllerRequest::logFailure(result, kFetchError);
        co_return false;
    }
    if (!result.isHttpOk()) {
        AppLogger::e(QStringLiteral("Failed to fetch profile: ") + reasonOf(result));
        co_return false;
    }
    // Only a status of 0 refuses the answer. A missing or different status goes on, and the
    // profile test below decides. The save is stricter and needs a status of one.
    if (isNumber(result.object(), "status", 0)) {
        AppLogger::w(QStringLiteral("Profile fetch failed: ") + result.plainMessage());
        co_return false;
    }
    // An answer no model reads is handled like a failed request.
    const GetAllProfileEntity entity = GetAllProfileEntity::fromJson(result.object());
    if (!entity.profile) {
        AppLogger::w(QStringLiteral("Profile is null"));
        co_return false;
    }
    const GetAllProfileProfile profile = *entity.profile;
    const QPointer<ProfileDetailController> self(this);

    // The referral link, and the business id that the WhatsApp gateway send reads.
    const QString referralLink = profile.referralLink.value_or(QString());
    // An empty link, like a business id that is absent or not above 0 further down, leaves the
    // stored preference from an earlier load in place.
    if (!referralLink.isEmpty()) {
        Constants::prefs().setString(Constants::kReferralLink, referralLink);
        auto referral = platform::state::Registry::instance().put<ReferralController>(
            [] { return std::make_shared<ReferralController>(); });
        referral->updateReferralFromBackend(referralLink);
    }
    if (profile.bussinessProfileId && *profile.bussinessProfileId > 0)
        Constants::prefs().setInt(Constants::kBussinessProfileId, *profile.bussinessProfileId);

    // Goes on before the first field is written and stays on across the waits below, until
    // finishLoad.
    isPopulatingProfile.set(true);
    // From here on an unforced fetchUserProfile returns at once, because it tests this field.
    userProfile.set(profile);

    // Identity.
    const QString username = profile.username.value_or(QString());
    if (!username.isEmpty()) {
        usernameController.setText(username);
        profileName.set(username);
    }
    const QString phone = profile.phoneno.value_or(QString());
    if (!phone.isEmpty()) {
        mobile.setText(phone);
        profilePhone.set(phone);
        // The loaded number becomes the one that cancelEditMobile puts back.
        mobileBeforeEdit = phone;
    }
    const QString code = profile.countryCode.value_or(QString());
    if (!code.isEmpty()) {
        profileCountryCode.set(code);
        Constants::prefs().setString(Constants::kCountryCode, code);
        setCountryFromCode(code, selectedCountry);
        // The country is read back after the lookup because an unknown code changes nothing. The
        // log line then shows the country in effect, which need not belong to the code.
        const std::optional<CountryInfo> chosen = selectedCountry.get();
        AppLogger::d(QStringLiteral("Profile country code set and persisted: ") + code +
                     QStringLiteral(" -> ") + (chosen ? chosen->name : QString()) +
                     QStringLiteral(" (") + callingCode(chosen) + QStringLiteral(")"));
    }
    // A verified mark needs a number too. The test reads profilePhone and not the answer's text,
    // so a number from an earlier load also counts. Any other verifySms value leaves the four
    // flags as they were.
    if (profile.verifySms == 1 && !profilePhone.get().isEmpty()) {
        isMobileVerified.set(true);
        showSendMobileOtp.set(false);
        showMobileOtpSection.set(false);
        isEditingMobile.set(false);
    }
    const QString sentEmail = profile.email.value_or(QString());
    // Unlike the mobile number, which is shown in either case, the address is copied only when the
    // server marks it verified. Otherwise the input and the flags keep their state.
    if (profile.verifyEmail == 1 && !sentEmail.isEmpty()) {
        email.setText(sentEmail);
        profileEmail.set(sentEmail);
        emailBeforeEdit = sentEmail;
        isEmailVerified.set(true);
        showSendEmailOtp.set(false);
        showEmailOtpSection.set(false);
        isEditingEmail.set(false);
    }

    if (profile.otherProfileData) {
        auto applying = applyPersonal(*profile.otherProfileData);
        co_await std::move(applying);
        if (!self)
            co_return false;
    }
    if (profile.bussinessProfileData) {
        // The reference points into the local copy of the profile. That copy lives in the
        // coroutine's frame, so it stays valid during the wait below.
        const GetAllProfileProfileBussinessProfileData& business = *profile.bussinessProfileData;
        applyBusiness(business, result.object());
        // Everything except the category, sub-category and service lists has been applied by now,
        // so a caller that skips them still gets the complete business texts.
        if (!options.skipCategoryData) {
            auto loading = loadBusinessCategoryData(business.categoryId,
                                                    business.categoryName.value_or(QString()),
                                                    serviceIdsOf(business), business.subCategoryId,
                                                    business.subCategoryName.value_or(QString()));
            co_await std::move(loading);
            if (!self)
                co_return false;
        }
    }

    // Marks from before the load do not fit the new values, so they go last, after the copying.
    // The success marks of the two dates are in neither list and keep what applyPersonal set.
    resetErrorStates();
    resetSuccessStates();
    co_return true;
}

// Runs without a wait up to the work type, where the list may first have to be fetched. The data
// is taken by value so that it lasts through that wait whatever the caller does.
QCoro::Task<>
ProfileDetailController::applyPersonal(GetAllProfileProfileOtherProfileData personal) {
    const QPointer<ProfileDetailController> self(this);
    const auto applyDate = [](const std::optional<Json>& value, auto& date, Flag& success,
                              const QString& logPrefix) {
        try {
            const QString text = nonEmpty(value);
            if (text.isEmpty())
                return;
            const std::optional<QDateTime> parsed = parseProfileDate(text);
            // A text that cannot be read as a date clears the field and gives no success mark. An
            // absent or empty text has already returned above and keeps the earlier date. An
            // exception is logged for this date alone, so the rest is still applied.
            date.set(parsed);
            if (parsed)
                success.set(true);
        } catch (...) {
            ControllerRequest::logCaught(logPrefix);
        }
    };
    applyDate(personal.birthdayDate, birthDate, birthDateSuccess,
              QStringLiteral("Error parsing birth date: "));
    applyDate(personal.anniversaryDate, anniversaryDate, anniversaryDateSuccess,
              QStringLiteral("Error parsing anniversary date: "));

    // Address and location are replaced only by a non-empty text, while the fields from city on
    // follow the sent rule: an empty city in the answer empties the field, an empty address does
    // not.
    if (const QString address = nonEmpty(personal.address); !address.isEmpty())
        addressController.setText(address);
    if (const QString location = nonEmpty(personal.location); !location.isEmpty())
        locationController.setText(location);
    setIfSent(city, personal.city);
    setIfSent(state, personal.state);
    setIfSent(country, personal.country);
    setIfSent(latitude, personal.latitude);
    setIfSent(longitude, personal.longitude);

    // An empty image list is passed over, because applyUserImages would replace the whole document
    // list with nothing.
    if (personal.userImages && !personal.userImages->isEmpty())
        applyUserImages(*personal.userImages);

    setIfSent(aadharController, personal.aadharNumber);
    setIfSent(panController, personal.panNumber);
    setIfSent(lightBillController, personal.lightBillNumber);
    setIfSent(drivingLicenceController, personal.drivingLicenceNumber);
    setIfSent(companyNameController, personal.companyName);
    setIfSent(customerGstNumberController, personal.gstNumber);
    setIfSent(customerBusinessPhoneController, personal.businessPhoneno);
    setIfSent(customerBusinessPhone2Controller, personal.businessPhoneno2);
    setIfSent(customerBusinessPhone3Controller, personal.businessPhoneno3);
    // Each calling code is paired with the country field of its own number, so a new number needs
    // both its text above and a row here.
    const std::pair<const std::optional<Json>*, Country*> countries[] = {
        {&personal.businessCountrycode, &customerBusinessPhoneCountry},
        {&personal.businessCountrycode2, &customerBusinessPhone2Country},
        {&personal.businessCountrycode3, &customerBusinessPhone3Country}};
    for (const auto& [value, target] : countries) {
        if (const QString code = nonEmpty(*value); !code.isEmpty())
            setCountryFromCode(code, *target);
    }

    // The answer carries an id, but the form needs the whole entry, so it is looked up in the work
    // type list, which is fetched only when still empty. The ids are compared as text. Without a
    // match the earlier selection stays.
    if (const std::optional<QString> workTypeId = sentText(personal.workTypeId)) {
        if (customListController->workTypeList.isEmpty()) {
            auto fetching = customListController->fetchWorkTypes(true);
            co_await std::move(fetching);
            if (!self)
                co_return;
        }
        for (const WorkTypeListData& type : customListController->workTypeList.get()) {
            if (type.id && QString::number(*type.id) == *workTypeId) {
                selectedWorkType.set(type);
                break;
            }
        }
    }
}

// Sorts the images by their status: "profile" is the photo, "gst" and "customer_gst" are the GST
// image, and everything else becomes a document. The photo and the GST image hold one URL each, so
// a later image of the same kind replaces an earlier one, while documents add up. Entries without
// a URL are skipped.
void ProfileDetailController::applyUserImages(
    const QList<GetAllProfileProfileOtherProfileDataUserImages>& images) {
    QList<DocumentImage> documents;
    for (const GetAllProfileProfileOtherProfileDataUserImages& image : images) {
        const QString url = image.imageUrl.value_or(QString()).trimmed();
        if (url.isEmpty())
            continue;
        const QString status = image.status.value_or(QString()).trimmed().toLower();
        if (status == QLatin1String("profile")) {
            profileImageUrl.set(url);
        } else if (status == QLatin1String("gst") || status == QLatin1String("customer_gst")) {
            customerGstImageUrl.set(url);
            customerGstImageStatus.set(image.status.value_or(QStringLiteral("gst")));
        } else {
            DocumentImage document;
            document.imageUrl = url;
            // A document without a status is named after the last part of its URL:
            // "files/2/card.png" gives "card.png". The name is the trimmed, lower-case status
            // otherwise.
            document.name = status.isEmpty() ? url.section(QLatin1Char('/'), -1) : status;
            // This is the moment of the load, taken from the app's clock, and not a time read from
            // the answer.
            document.uploadedAt = platform::async::Clock::instance().now();
            document.apiData = BusinessImageApiData::fromModel(image);
            if (image.id)
                document.imageId = QString::number(*image.id);
            documents.append(document);
        }
    }
    // The list is replaced as a whole, so documents picked on the device and not yet saved leave
    // it with a reload.
    otherDocuments.assignAll(documents);
}

void ProfileDetailController::applyBusiness(
    const GetAllProfileProfileBussinessProfileData& business, const JsonObject& answer) {
    // The list holds one entry after a load and none after clearProfileData, which is why its
    // readers test for empty before taking the first.
    businessProfileData.assignAll({business});
    setIfSent(businessNameController, business.businessName);
    setIfSent(businessLocationController, business.businessLocation);
    setIfSent(businessAddressController, business.businessAddress);
    setIfSent(businessPhoneController, business.businessPhoneno);
    setIfSent(businessPhone2Controller, business.businessPhoneno2);
    setIfSent(businessPhone3Controller, business.businessPhoneno3);
    setIfSent(businessEmailController, business.businessEmail);
    setIfSent(websiteController, business.website);
    setIfSent(aboutBusinessController, business.aboutBusiness);
    setIfSent(businessGstController, business.gstNumber);
    setIfSent(businessPanController, business.panNumber);
    setIfSent(businessLightBillController, business.lightBillNumber);
    setIfSent(businessCity, business.businessCity);
    setIfSent(businessState, business.businessState);
    setIfSent(businessCountry, business.businessCountry);
    setIfSent(businessLatitude, business.businessLatitude);
    setIfSent(businessLongitude, business.businessLongitude);

    // The area as the answer carries it (the model's reading is not used for it).
    try {
        // Each at call throws when its key is missing. The empty catch below turns that into "keep
        // the area as it was", and so does the null test. A value without a text form empties the
        // field.
        const Json& area = answer.at("profile").at("bussiness_profile_data").at("business_area");
        if (!area.is_null())
            businessArea.set(platform::json::rules::anyAsText(area).value_or(QString()));
    } catch (...) {
    }

    if (business.categoryId)
        businessCategoryId = business.categoryId;
    if (business.subCategoryId)
        businessSubCategoryId = business.subCategoryId;

    const std::pair<const std::optional<QString>*, Country*> countries[] = {
        {&business.businessCountrycode, &businessPhoneCountry},
        {&business.businessCountrycode2, &businessPhone2Country},
        {&business.businessCountrycode3, &businessPhone3Country}};
    for (const auto& [value, target] : countries) {
        // The second dereference is reached only for a non-empty text, which means the optional
        // holds a value. An absent code keeps the country that the number already has.
        if (!value->value_or(QString()).isEmpty())
            setCountryFromCode(**value, *target);
    }
}

QList<int>
ProfileDetailController::serviceIdsOf(const GetAllProfileProfileBussinessProfileData& business) {
    // The ids arrive as text. Values such as " 12 ", "x" and "0" give the list 12: the text is
    // trimmed, and anything that is not a number above 0 is skipped. Order and duplicates are
    // kept.
    QList<int> ids;
    for (const auto& service : business.businessServices.value_or(
             QList<GetAllProfileProfileBussinessProfileDataBusinessServices>())) {
        bool ok = false;
        const int id = service.serviceId.value_or(QString()).trimmed().toInt(&ok);
        if (ok && id > 0)
            ids.append(id);
    }
    return ids;
}

void ProfileDetailController::resetAndCheck() {
    resetErrorStates();
    resetSuccessStates();
}

void ProfileDetailController::runEndOfLoadChecks(bool failed) {
    // A load that applied has already reset the marks at the end of applyProfileAnswer. A failed
    // one left before that point, so it is done here.
    if (failed)
        resetAndCheck();
    const QVariantMap arguments = currentArguments();
    // The form is checked unasked only when the page was opened with this argument. Otherwise the
    // marks stay off until the user saves or edits.
    if (arguments.value(QStringLiteral("showInitialValidation")) != QVariant(true)) {
        showInitialValidation.set(false);
        return;
    }
    showInitialValidation.set(true);
    // The route decides which form is on screen, since the business and the personal page share
    // this controller and this load.
    if (currentRoute().contains(QLatin1String("businessprofile"))) {
        triggerInitialValidation();
        bool hasCardPhoto = false;
        // Only the first image counts, and it needs a URL. After a failed load the photo counts as
        // missing even if an earlier load left business data behind.
        if (!failed && !businessProfileData.isEmpty()) {
            const auto& images = businessProfileData.get().first().businessImages;
            hasCardPhoto = images && !images->isEmpty() &&
                           !images->first().imageUrl.value_or(QString()).isEmpty();
        }
        businessImageError.set(!hasCardPhoto);
    } else {
        triggerInitialValidationForProfile();
    }
}

// The marks of the mobile number, the e-mail and their codes are not in the list, so a reload in
// the middle of a number change does not wipe them.
void ProfileDetailController::resetErrorStates() {
    for (Flag* flag : {&usernameError, &addressError, &locationError, &aadharError, &panError,
                       &lightBillError, &drivingLicenceError, &businessNameError, &businessGstError,
                       &businessPanError, &businessLightBillError, &businessAddressError,
                       &businessLocationError, &businessPhoneError, &businessEmailError,
                       &natureOfBusinessError, &coreBusinessError, &serviceNameError})
        flag->set(false);
}

void ProfileDetailController::resetSuccessStates() {
    for (Flag* flag :
         {&usernameSuccess, &addressSuccess, &locationSuccess, &aadharSuccess, &panSuccess,
          &lightBillSuccess, &drivingLicenceSuccess, &businessNameSuccess, &businessGstSuccess,
          &businessPanSuccess, &businessLightBillSuccess, &businessAddressSuccess,
          &businessLocationSuccess, &businessPhoneSuccess, &businessEmailSuccess, &websiteSuccess,
          &natureOfBusinessSuccess, &coreBusinessSuccess, &serviceNameSuccess})
        flag->set(false);
}

// Runs as this controller's step of a logout. The values are cleared in place, so anything that
// watches these fields sees them go empty. A new member that holds account data has to join one of
// the lists below, or its value would stay for as long as the instance lives.
void ProfileDetailController::clearProfileData() {
    isEmployeeMode.set(false);
    loginType.set(QString());
    // The two channels start differently: the mobile number with its send control shown, the
    // e-mail with it hidden.
    showSendMobileOtp.set(true);
    for (Flag* flag : {&showMobileOtpSection, &isMobileVerified, &showSendEmailOtp,
                       &showEmailOtpSection, &isEmailVerified, &isEditingMobile, &isEditingEmail})
        flag->set(false);
    mobileBeforeEdit.clear();
    emailBeforeEdit.clear();

    for (TextEditingController* input : {&mobile,
                                         &email,
                                         &mobileOtp,
                                         &emailOtp,
                                         &usernameController,
                                         &addressController,
                                         &locationController,
                                         &aadharController,
                                         &panController,
                                         &lightBillController,
                                         &drivingLicenceController,
                                         &companyNameController,
                                         &customerGstNumberController,
                                         &customerBusinessPhoneController,
                                         &customerBusinessPhone2Controller,
                                         &customerBusinessPhone3Controller,
                                         &businessNameController,
                                         &businessGstController,
                                         &businessPanController,
                                         &businessLightBillController,
                                         &businessAddressController,
                                         &businessLocationController,
                                         &businessPhoneController,
                                         &businessPhone2Controller,
                                         &businessPhone3Controller,
                                         &businessEmailController,
                                         &websiteController,
                                         &aboutBusinessController,
                                         &natureOfBusinessController,
                                         &coreBusinessController,
                                         &serviceNameController})
        input->clear();

    for (Flag* flag : {&mobileError,
                       &emailError,
                       &mobileOtpError,
                       &emailOtpError,
                       &emailSuccess,
                       &usernameError,
                       &addressError,
                       &locationError,
                       &aadharError,
                       &panError,
                       &lightBillError,
                       &drivingLicenceError,
                       &usernameSuccess,
                       &addressSuccess,
                       &locationSuccess,
                       &aadharSuccess,
                       &panSuccess,
                       &lightBillSuccess,
                       &drivingLicenceSuccess,
                       &companyNameError,
                       &customerGstNumberError,
                       &customerBusinessPhoneError,
                       &companyNameSuccess,
                       &customerGstNumberSuccess,
                       &customerBusinessPhoneSuccess,
                       &businessNameError,
                       &businessGstError,
                       &businessPanError,
                       &businessLightBillError,
                       &businessAddressError,
                       &businessLocationError,
                       &businessPhoneError,
                       &businessEmailError,
                       &natureOfBusinessError,
                       &coreBusinessError,
                       &serviceNameError})
        flag->set(false);

    for (Text* text :
         {&city, &state, &country, &latitude, &longitude, &businessCity, &businessState,
          &businessCountry, &businessArea, &businessLatitude, &businessLongitude})
        text->set(QString());

    // With the profile gone, the next fetchUserProfile sends a request again even without force.
    userProfile.set(std::nullopt);
    businessProfileData.clear();
    otherDocuments.clear();
    selectedServiceIds.clear();
    businessCategoryId.reset();
    businessSubCategoryId.reset();
    selectedWorkType.set(std::nullopt);
    birthDate.set(std::nullopt);
    anniversaryDate.set(std::nullopt);

    for (Text* url : {&profileImageUrl, &businessGstImageUrl, &businessPanImageUrl,
                      &businessLightBillImageUrl, &aadharImageUrl, &panImageUrl, &lightBillImageUrl,
                      &drivingLicenceImageUrl, &customerGstImageUrl})
        url->set(QString());

    for (File* file :
         {&profileImage, &businessGstImage, &businessPanImage, &businessLightBillImage,
          &businessGstPdf, &businessPanPdf, &businessLightBillPdf, &aadharImage, &aadharPdf,
          &panImage, &panPdf, &lightBillImage, &lightBillPdf, &drivingLicenceImage,
          &drivingLicencePdf, &customerGstImage, &customerGstPdf})
        file->set(std::nullopt);

    for (Text* text : {&profileName, &profileEmail, &profileCountryCode, &profilePhone})
        text->set(QString());

    // A busy flag left on would outlast the account it belonged to, so these go off together with
    // the data.
    isLoading.set(false);
    isPopulatingProfile.set(false);
    isFetchingProfile = false;
    isFetchingServices = false;
    isLoadingCategoryData = false;
    AppLogger::i(QStringLiteral("ProfileDetailController data cleared"));
}

// ---------------------------------------------------------------------------------------------
// User profile rules

bool ProfileDetailController::validateUsername() {
    // Spaces alone count as empty. For this required field exactly one of the two marks is on
    // after a check, whereas the optional fields can show neither.
    const bool filled = !usernameController.text().trimmed().isEmpty();
    usernameError.set(!filled);
    usernameSuccess.set(filled);
    return filled;
}

bool ProfileDetailController::validateLocation() {
    const bool filled = !locationController.text().trimmed().isEmpty();
    locationError.set(!filled);
    locationSuccess.set(filled);
    return filled;
}

// The address is optional: a filled one gets its success mark, a blank one gets no mark, and the
// result is true in both cases.
bool ProfileDetailController::validateAddress() {
    addressError.set(false);
    addressSuccess.set(!addressController.text().trimmed().isEmpty());
    return true;
}

// The shared rule for optional numbers with a fixed form. Taking the Aadhar pattern, an empty text
// clears both marks and passes, "123" sets the error and fails, and twelve digits set the success
// mark and pass. Callers trim first, since a space would break the match.
bool ProfileDetailController::applyPatternRule(const QString& text, const QString& pattern,
                                               Flag& error, Flag& success) {
    if (text.isEmpty()) {
        error.set(false);
        success.set(false);
        return true;
    }
    const bool matches = fullMatch(text, pattern);
    error.set(!matches);
    success.set(matches);
    return matches;
}

bool ProfileDetailController::validateAadhar() {
    // Outside employee mode the field is not part of the form, so the check passes and leaves the
    // marks untouched. The other three document checks begin the same way.
    if (!isEmployeeMode.get())
        return true;
    return applyPatternRule(aadharController.text().trimmed(), kAadharPattern, aadharError,
                            aadharSuccess);
}

bool ProfileDetailController::validatePan() {
    if (!isEmployeeMode.get())
        return true;
    // Only the tested copy is put in upper case: "abcde1234f" passes, and the input keeps the text
    // as typed.
    return applyPatternRule(panController.text().trimmed().toUpper(), kPanPattern, panError,
                            panSuccess);
}

// No pattern is tested here or for the driving licence. The call refreshes the marks, and its
// result is always true.
bool ProfileDetailController::validateLightBill() {
    if (!isEmployeeMode.get())
        return true;
    lightBillError.set(false);
    lightBillSuccess.set(!lightBillController.text().trimmed().isEmpty());
    return true;
}

bool ProfileDetailController::validateDrivingLicence() {
    if (!isEmployeeMode.get())
        return true;
    drivingLicenceError.set(false);
    drivingLicenceSuccess.set(!drivingLicenceController.text().trimmed().isEmpty());
    return true;
}

bool ProfileDetailController::validateCustomerBusinessPhone() {
    const QString phone = customerBusinessPhoneController.text().trimmed();
    // The number is optional, so an empty one passes without a mark. A filled one is checked
    // against the country chosen for this number, not the one of the login number.
    if (phone.isEmpty()) {
        customerBusinessPhoneError.set(false);
        customerBusinessPhoneSuccess.set(false);
        return true;
    }
    const bool valid =
        MobileValidator::validateMobile(phone, customerBusinessPhoneCountry.get()).isValid;
    customerBusinessPhoneError.set(!valid);
    customerBusinessPhoneSuccess.set(valid);
    return valid;
}

// The silent pass over the form: it sets marks and shows no toast, so it can run right after a
// load. The results are ignored because the marks are all that is wanted.
void ProfileDetailController::triggerInitialValidationForProfile() {
    showInitialValidation.set(true);
    // The photo mark belongs to the business form, and runEndOfLoadChecks sets it there, so the
    // personal form starts without it.
    businessImageError.set(false);
    validateUsername();
    if (isEmployeeMode.get())
        validateLocation();
    validateAddress();
    if (isEmployeeMode.get()) {
        validateAadhar();
        validatePan();
        validateLightBill();
        validateDrivingLicence();
    }
}

// Checks the form before a save. The silent pass marks its fields first, then the checks run again
// one at a time and stop at the first failure with a toast, so the user sees all those marks but
// reads about one problem. The order is username, location, the customer's numbers, then the
// employee's documents.
QCoro::Task<bool> ProfileDetailController::validateProfileFields() {
    const QPointer<ProfileDetailController> self(this);
    removeKeyboardFocus();
    showInitialValidation.set(true);
    triggerInitialValidationForProfile();
    if (!validateUsername()) {
        ModernToast::showError(QStringLiteral("Please enter username"));
        co_return false;
    }
    if (isEmployeeMode.get()) {
        if (!validateLocation()) {
            ModernToast::showError(QStringLiteral("Please enter location"));
            co_return false;
        }
        validateAddress();
    }

    // The login type is read after a turn of the event loop, as the stored read answers: the
    // toasts from here on show even under the form's silent validation.
    co_await platform::async::nextTurn();
    if (!self)
        co_return false;
    // The stored type is read instead of the loginType field, so the customer rules follow the
    // session even if the field was never set.
    const QString type = Session::loginTypeOrEmpty();
    if (type == QLatin1String("customer")) {
        if (!customerBusinessPhoneController.text().trimmed().isEmpty() &&
            !validateCustomerBusinessPhone()) {
            ModernToast::showError(QStringLiteral("Please enter a valid business phone number"));
            co_return false;
        }
        const auto checkExtraPhone = [this](const TextEditingController& input, const Country& own,
                                            const QString& label) {
            const QString phone = input.text().trimmed();
            if (phone.isEmpty())
                return true;
            // An extra number without its own country borrows the one of the first business
            // number: with India chosen there and nothing here, "Phone 2" is checked as an Indian
            // number. These two numbers have no marks, so a toast is their only feedback.
            const std::optional<CountryInfo> country =
                own.get() ? own.get() : customerBusinessPhoneCountry.get();
            const ValidationResult result = MobileValidator::validateMobile(phone, country);
            if (result.isValid)
                return true;
            ModernToast::showError(label + QStringLiteral(": ") +
                                   validatorMessage(result, QStringLiteral("Invalid number")));
            return false;
        };
        if (!checkExtraPhone(customerBusinessPhone2Controller, customerBusinessPhone2Country,
                             QStringLiteral("Phone 2")))
            co_return false;
        if (!checkExtraPhone(customerBusinessPhone3Controller, customerBusinessPhone3Country,
                             QStringLiteral("Phone 3")))
            co_return false;
        const QString gst = customerGstNumberController.text().trimmed();
        // The GST number is optional and is compared in upper case, so lower-case input passes.
        // The length is fixed by the pattern.
        if (!gst.isEmpty() && !fullMatch(gst.toUpper(), kGstPattern)) {
            ModernToast::showError(QStringLiteral("Please enter a valid GST number"));
            co_return false;
        }
    }
    if (!isEmployeeMode.get())
        co_return true;
    // An empty number passes this check and the next, so the two toasts appear for a number with
    // the wrong form.
    if (!validateAadhar()) {
        ModernToast::showError(QStringLiteral("Please enter Aadhar number"));
        co_return false;
    }
    if (!validatePan()) {
        ModernToast::showError(QStringLiteral("Please enter PAN number"));
        co_return false;
    }
    // Neither result is used, as both checks pass in any case; the calls only bring the marks up
    // to date.
    validateLightBill();
    validateDrivingLicence();
    co_return true;
}

// Shows a toast on failure and leaves mobileError alone. validateMobileField is its silent
// counterpart, which sets that mark and shows nothing.
bool ProfileDetailController::validateMobile() {
    const ValidationResult result =
        MobileValidator::validateMobile(mobile.text().trimmed(), selectedCountry.get());
    if (result.isValid)
        return true;
    ModernToast::showError(
        validatorMessage(result, QStringLiteral("Please enter a valid mobile number")));
    return false;
}

void ProfileDetailController::validateMobileField() {
    mobileError.set(
        !MobileValidator::validateMobile(mobile.text().trimmed(), selectedCountry.get()).isValid);
}

// Looks at the length only: four or more characters pass, while the e-mail code must have exactly
// four, so "12345" passes here and fails there. Whether the code is right is decided by the
// server's answer.
bool ProfileDetailController::validateMobileOtp() {
    if (mobileOtp.text().trimmed().size() >= 4)
        return true;
    ModernToast::showError(QStringLiteral("Please enter a valid 4-digit OTP"));
    return false;
}

bool ProfileDetailController::validateEmailOtp() {
    if (emailOtp.text().trimmed().size() == 4)
        return true;
    ModernToast::showError(QStringLiteral("Please enter a valid 4-digit email OTP"));
    return false;
}

int ProfileDetailController::getExpectedMobileLength() const {
    // When the validator has no length for the chosen country, 10 is used, so the caller always
    // gets a number.
    return MobileValidator::getExpectedLength(selectedCountry.get()).value_or(10);
}

int ProfileDetailController::getExpectedCustomerBusinessPhoneLength() const {
    return MobileValidator::getExpectedLength(customerBusinessPhoneCountry.get()).value_or(10);
}

// The setters of the four KYC documents do not clear the other form of the document. If an image
// and a PDF are both set, collectUserFiles sends the image.
void ProfileDetailController::setAadharImage(const std::optional<QString>& file) {
    aadharImage.set(file);
}
void ProfileDetailController::setAadharPdf(const std::optional<QString>& file) {
    aadharPdf.set(file);
}
void ProfileDetailController::setPanImage(const std::optional<QString>& file) {
    panImage.set(file);
}
void ProfileDetailController::setPanPdf(const std::optional<QString>& file) {
    panPdf.set(file);
}
void ProfileDetailController::setLightBillImage(const std::optional<QString>& file) {
    lightBillImage.set(file);
}
void ProfileDetailController::setLightBillPdf(const std::optional<QString>& file) {
    lightBillPdf.set(file);
}
void ProfileDetailController::setDrivingLicenceImage(const std::optional<QString>& file) {
    drivingLicenceImage.set(file);
}
void ProfileDetailController::setDrivingLicencePdf(const std::optional<QString>& file) {
    drivingLicencePdf.set(file);
}
// For the GST document the image and the PDF exclude each other: picking one drops the other.
// Passing nothing or an empty path clears only this one, so removing an image does not remove a
// PDF.
void ProfileDetailController::setCustomerGstImage(const std::optional<QString>& file) {
    customerGstImage.set(file);
    if (file && !file->isEmpty())
        customerGstPdf.set(std::nullopt);
}
void ProfileDetailController::setCustomerGstPdf(const std::optional<QString>& file) {
    customerGstPdf.set(file);
    if (file && !file->isEmpty())
        customerGstImage.set(std::nullopt);
}
void ProfileDetailController::setProfileImage(const std::optional<QString>& file) {
    profileImage.set(file);
}

// ---------------------------------------------------------------------------------------------
// The user profile save

void ProfileDetailController::collectUserFiles(QStringList& files, QStringList& names) const {
    // Both lists grow together, so a name and its file share an index. The return value says
    // whether a file was taken, which lets the callers below try the PDF only when there is no
    // image.
    const auto add = [&](const std::optional<QString>& file, const QString& name) {
        if (file && !file->isEmpty()) {
            files.append(*file);
            names.append(name);
            return true;
        }
        return false;
    };
    // The photo has to come first, because updateUserProfile looks for its name at the front of
    // the list.
    add(profileImage.get(), QStringLiteral("profile"));
    if (isEmployeeMode.get()) {
        // The picked KYC documents, each as its image, else its PDF.
        const std::tuple<const File*, const File*, const char*> kyc[] = {
            {&aadharImage, &aadharPdf, "aadhar"},
            {&panImage, &panPdf, "pan"},
            {&drivingLicenceImage, &drivingLicencePdf, "driving_licence"},
            {&lightBillImage, &lightBillPdf, "light_bill"}};
        for (const auto& [image, pdf, name] : kyc) {
            if (!add(image->get(), QString::fromLatin1(name)))
                add(pdf->get(), QString::fromLatin1(name));
        }
        // Documents that came from the server have a URL but no local file, so both attempts add
        // nothing and they are not uploaded again.
        for (const DocumentImage& document : otherDocuments.get()) {
            const QString name = document.name.value_or(QString()).isEmpty()
                                     ? QStringLiteral("other document")
                                     : *document.name;
            if (!add(document.file, name))
                add(document.pdfFile, name);
        }
    }
    // Depends on the login type and not on the mode, so the GST document is sent whether or not
    // employee mode is on.
    if (loginType.get() == QLatin1String("customer")) {
        if (!add(customerGstImage.get(), QStringLiteral("gst")))
            add(customerGstPdf.get(), QStringLiteral("gst"));
    }
}

// Sends the personal form and, once the server accepts it, refreshes the registration step, raises
// the save counter and leaves the page, in that order. The field rules are not checked here:
// validateProfileFields does that, and the caller has to run it first. The only condition tested
// is that mobile number and e-mail are both verified.
QCoro::Task<> ProfileDetailController::updateUserProfile(QString documentNames,
                                                         std::optional<QList<ApiFilePart>> parts) {
    if (!isMobileVerified.get() || !isEmailVerified.get()) {
        ModernToast::showError(
            QStringLiteral("Please complete mobile and email verification first"));
        co_return;
    }
    const QPointer<ProfileDetailController> self(this);
    // The page the save was started on: the one it leaves once saved.
    QPointer<QWidget> page;
    if (auto* navigator = platform::nav::Navigator::current())
        page = navigator->currentPage();
    isLoading.set(true);

    const bool employee = isEmployeeMode.get();
    const bool customer = loginType.get() == QLatin1String("customer");
    boost::json::object fields;
    // Each value goes out as a string, and an empty one is sent rather than left out, so a field
    // the user has emptied reaches the server as empty.
    const auto put = [&fields](const char* key, const QString& value) {
        fields[key] = value.toStdString();
    };
    put("username", usernameController.text());
    put("location", locationController.text());
    put("address", addressController.text());
    put("city", city.get());
    put("state", state.get());
    put("country", country.get());
    put("latitude", latitude.get());
    put("longitude", longitude.get());
    put("birthday_date", dateText(birthDate.get()));
    put("anniversary_date", dateText(anniversaryDate.get()));
    // The employee and customer fields are added by two separate tests, so a request carries only
    // the groups that fit the account.
    if (employee) {
        put("aadhar_number", aadharController.text());
        put("pan_number", panController.text());
        put("light_bill_number", lightBillController.text());
        put("driving_licence_number", drivingLicenceController.text());
    }
    if (customer) {
        put("company_name", companyNameController.text().trimmed());
        const std::optional<WorkTypeListData> workType = selectedWorkType.get();
        // Without a chosen work type, or with one that has no id, an empty text is sent.
        put("work_type_id", workType && workType->id ? QString::number(*workType->id) : QString());
        put("business_countrycode", callingCode(customerBusinessPhoneCountry.get()));
        put("business_phoneno", customerBusinessPhoneController.text().trimmed());
        put("business_countrycode2", callingCode(customerBusinessPhone2Country.get()));
        put("business_phoneno2", customerBusinessPhone2Controller.text().trimmed());
        put("business_countrycode3", callingCode(customerBusinessPhone3Country.get()));
        put("business_phoneno3", customerBusinessPhone3Controller.text().trimmed());
        put("gst_number", customerGstNumberController.text().trimmed());
    }

    // The names follow the files: the photo, the prepared parts' names, then the documents.
    QStringList files;
    QStringList fileNames;
    collectUserFiles(files, fileNames);
    QStringList names;
    // The photo's name is taken off first so that the prepared parts can go between it and the
    // documents. With a photo, parts named "a, b" and a picked PAN image, the result is
    // "profile,a,b,pan"; without the photo it is "a,b,pan".
    if (!fileNames.isEmpty() && fileNames.first() == QLatin1String("profile"))
        names.append(fileNames.takeFirst());
    // Names without parts are ignored: they would have no file and would push each later name on
    // to the wrong one.
    if (parts && !parts->isEmpty() && !documentNames.isEmpty()) {
        for (const QString& name : documentNames.split(QLatin1Char(',')))
            names.append(name.trimmed());
    }
    names.append(fileNames);
    put("user_image_status", names.join(QLatin1Char(',')));

    ApiCall call;
    call.endpoint = QStringLiteral("update_user_profile");
    call.encoding = ApiCall::Encoding::Multipart;
    call.body = std::move(fields);
    // The file field is left out when nothing was picked. The prepared parts travel separately and
    // may be present without it.
    if (!files.isEmpty())
        call.fileFields = {{kUserImageField, files}};
    if (parts)
        call.fileParts = *parts;

    auto sending = ControllerRequest::send(this, std::move(call));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return;

    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error updating profile: ") + result.failureLog());
        ModernToast::showError(QStringLiteral("Error updating profile") + QStringLiteral(": ") +
                               result.failure());
    } else if (!result.isHttpOk()) {
        AppLogger::e(QStringLiteral("Failed response: ") + answerSummary(result));
        ModernToast::showError(QStringLiteral("Failed to update profile"));
    } else {
        AppLogger::d(QStringLiteral("User profile update: ") + answerSummary(result));
        // HTTP success is not enough: a refusal arrives with a good HTTP status and its own
        // message, which the other branch shows.
        if (isStatusOne(result)) {
            ModernToast::showSuccess(QStringLiteral("Profile updated successfully"));
            auto refreshing = refreshRegistrationStep();
            co_await std::move(refreshing);
            if (!self)
                co_return;
            // Raised before the page is closed, so anything that watches the counter learns of the
            // save while the page still exists.
            personalProfileSaves().set(personalProfileSaves().get() + 1);
            auto leaving = leaveAfterSave(page);
            co_await std::move(leaving);
            if (!self)
                co_return;
        } else {
            ModernToast::showError(
                result.plainMessageOr(QStringLiteral("Failed to update profile")));
        }
    }
    // After a successful save this is reached only when leaveAfterSave is done, so the loading
    // state covers its two delays as well.
    isLoading.set(false);
}

platform::state::Rx<quint64>& ProfileDetailController::personalProfileSaves() {
    // One counter for the whole process, made on the first call and shared by all instances, so
    // watching it does not depend on which controller did the save. A change of the value is the
    // signal.
    static platform::state::Rx<quint64> saves{0};
    return saves;
}

QCoro::Task<> ProfileDetailController::refreshRegistrationStep() {
    // The business home's step, tried twice; the salesman's home has no step refresh here.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            const auto home =
                platform::state::Registry::instance().tryFind<GarageEmpHomeController>();
            // Without that home registered there is nothing to refresh, and both rounds pass
            // without effect.
            if (!home)
                continue;
            // The home's profile dialog is held back while the step is fetched, as it could
            // otherwise open over the page that is about to close. A completed fetch ends the
            // function; an exception is logged and leads to the second round.
            home->suppressProfileDialog.set(true);
            const QPointer<GarageEmpHomeController> live(home.get());
            auto fetching = home->fetchStep();
            co_await std::move(fetching);
            if (live)
                live->suppressProfileDialog.set(false);
            co_return;
        } catch (...) {
            ControllerRequest::logCaught(QStringLiteral("Error refreshing registration step: "));
        }
    }
}

QCoro::Task<> ProfileDetailController::leaveAfterSave(QPointer<QWidget> page) {
    const QPointer<ProfileDetailController> self(this);
    co_await platform::async::delay(100);
    // The page may have been left by the user during the delay. Then nothing is closed, because
    // whatever is on screen now is not the page that was saved.
    if (!self || !page)
        co_return;
    // A dialog still open over the saved page is the page's own; one over another page is not.
    const auto dialogOverPage = [&page] {
        auto* navigator = platform::nav::Navigator::current();
        if (navigator == nullptr || navigator->currentPage() != page)
            return false;
        const auto* overlays = platform::ui::OverlayHost::of(navigator->host());
        return overlays && overlays->modalCount() > 0;
    };
    // The condition is tested again before each close. With one dialog open the loop ends after
    // one round, so it does not close the page itself, and more than two dialogs are never closed.
    for (int i = 0; i < 2 && dialogOverPage(); ++i) {
        auto* navigator = platform::nav::Navigator::current();
        navigator->close(navigator->currentScreen());
    }
    co_await platform::async::delay(200);
    if (!self || !page)
        co_return;
    // The page is named explicitly, so a page opened above it in the meantime is not the one that
    // is closed.
    if (auto* navigator = platform::nav::Navigator::current())
        navigator->close(page);
}

// ---------------------------------------------------------------------------------------------
// Changing the mobile number and the e-mail address

QString ProfileDetailController::otpUserId() const {
    // The loaded profile's id comes first, then the id stored with the session, where 0 counts as
    // none. If reading the session throws, the result is an empty string and the request is still
    // sent with it.
    if (const auto& profile = userProfile.get(); profile && profile->id)
        return QString::number(*profile->id);
    try {
        const qint64 stored = Session::userId();
        if (stored != 0)
            return QString::number(stored);
    } catch (...) {
    }
    return QString();
}

QString ProfileDetailController::currentEmailForChange() const {
    // Gives the address that is being replaced. The profile's address is preferred, then the one
    // remembered when the edit began. The input comes last, since during an edit it already holds
    // the new address.
    if (!profileEmail.get().isEmpty())
        return profileEmail.get();
    if (!emailBeforeEdit.isEmpty())
        return emailBeforeEdit;
    return email.text();
}

bool ProfileDetailController::isWellFormedEmail(const QString& text) {
    // Built once and reused. The part before the @ is either dot-separated pieces or a quoted
    // text; the part after it is a bracketed group of four numbers or a name with at least one dot
    // and a last piece of two or more letters. A host such as "localhost" therefore fails.
    static const QRegularExpression pattern(QStringLiteral(
        "^(([^<>()\\[\\]\\\\.,;:\\s@\"]+(\\.[^<>()\\[\\]\\\\.,;:\\s@\"]+)*)|(\".+\"))@"
        "((\\[[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\])|"
        "(([a-zA-Z\\-0-9]+\\.)+[a-zA-Z]{2,}))$"));
    return pattern.match(text).hasMatch();
}

QCoro::Task<> ProfileDetailController::sendToChangeMobileOtp(QWidget* context, bool isResend) {
    // Sending and verifying share this flag, so a second tap does nothing and a code cannot be
    // verified while a new one is being requested. The e-mail channel has its own flag and is not
    // held up.
    if (mobileRequestRunning_)
        co_return;
    // A resend skips the check and its toast; the number is still read from the input when the
    // request is built.
    if (!isResend && !validateMobile())
        co_return;
    mobileRequestRunning_ = true;
    const QPointer<ProfileDetailController> self(this);
    // Two lifetimes are watched: the controller for the fields and the widget for the toasts.
    // Either may be gone when the answer arrives.
    const QPointer<QWidget> screen(context);
    isLoading.set(true);
    boost::json::object body;
    body["user_id"] = otpUserId().toStdString();
    body["phoneno"] = mobile.text().toStdString();
    body["countryCode"] = callingCode(selectedCountry.get()).toStdString();
    auto sending = ControllerRequest::post(this, QStringLiteral("change_mobile"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return;
    // The flag is cleared before the widget is tested. Otherwise closing the screen during a
    // request would block each later one on this channel.
    mobileRequestRunning_ = false;
    isLoading.set(false);
    // Without the widget the answer is dropped here: no toast is shown, no section changes and no
    // countdown starts.
    if (!screen)
        co_return;
    if (result.failed()) {
        ModernToast::showError(QStringLiteral("Error: ") + result.failure(), screen);
    } else if (!result.isHttpOk()) {
        ModernToast::showError(
            (isResend ? QStringLiteral("Error: ") : QStringLiteral("Failed to send OTP: ")) +
                reasonOf(result),
            screen);
    } else if (isStatusOne(result)) {
        ModernToast::showSuccess(result.plainMessageOr(isResend ? QStringLiteral("OTP resent")
                                                                : QStringLiteral("OTP sent")),
                                 screen);
        // The first code swaps the send control for the code input. A resend finds that input
        // already open, so it only restarts the countdown below.
        if (!isResend) {
            showSendMobileOtp.set(false);
            showMobileOtpSection.set(true);
        }
        // Starts only after the server has accepted, so a failed attempt does not make the user
        // wait before trying again.
        startMobileResendTimer();
    } else {
        ModernToast::showError(result.plainMessageOr(isResend
                                                         ? QStringLiteral("Failed to resend OTP")
                                                         : QStringLiteral("Failed to send OTP")),
                               screen);
    }
}

// Sends the same user, number and country as the request for the code, read again from the inputs,
// together with the code. The number that gets verified is thus the one in the input now.
QCoro::Task<> ProfileDetailController::verifyToChangeMobileOtp(QWidget* context) {
    if (mobileRequestRunning_)
        co_return;
    if (!validateMobileOtp())
        co_return;
    mobileRequestRunning_ = true;
    const QPointer<ProfileDetailController> self(this);
    const QPointer<QWidget> screen(context);
    isLoading.set(true);
    boost::json::object body;
    body["user_id"] = otpUserId().toStdString();
    body["phoneno"] = mobile.text().toStdString();
    body["countryCode"] = callingCode(selectedCountry.get()).toStdString();
    body["otp"] = mobileOtp.text().toStdString();
    auto sending =
        ControllerRequest::post(this, QStringLiteral("verify_mobile_otp"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return;
    mobileRequestRunning_ = false;
    isLoading.set(false);
    if (!screen)
        co_return;
    if (result.failed()) {
        ModernToast::showError(QStringLiteral("Error: ") + result.failure(), screen);
    } else if (!result.isHttpOk()) {
        ModernToast::showError(
            QStringLiteral("Mobile OTP verification failed: ") + reasonOf(result), screen);
    } else if (isStatusOne(result)) {
        ModernToast::showSuccess(result.plainMessageOr(QStringLiteral("Mobile OTP verified")),
                                 screen);
        isMobileVerified.set(true);
        isEditingMobile.set(false);
        // The new number replaces the remembered one, so a later cancel returns to it and not to
        // the old number. With the verified flag on, the save accepts the mobile number again.
        mobileBeforeEdit = mobile.text();
        showMobileOtpSection.set(false);
        showSendMobileOtp.set(false);
    } else {
        ModernToast::showError(
            result.plainMessageOr(QStringLiteral("Mobile OTP verification failed")), screen);
    }
}

QCoro::Task<> ProfileDetailController::sendToChangeEmailOtp(QWidget* context, bool isResend) {
    if (emailRequestRunning_)
        co_return;
    // A resend skips both checks, as the first send had to pass them to get this far.
    if (!isResend) {
        if (usernameController.text().isEmpty()) {
            ModernToast::showError(QStringLiteral("Please enter username"), context);
            co_return;
        }
        if (email.text().isEmpty() || !isWellFormedEmail(email.text())) {
            ModernToast::showError(QStringLiteral("Please enter a valid email"), context);
            co_return;
        }
    }
    emailRequestRunning_ = true;
    const QPointer<ProfileDetailController> self(this);
    const QPointer<QWidget> screen(context);
    isLoading.set(true);
    boost::json::object body;
    body["user_id"] = otpUserId().toStdString();
    // The request names both addresses: the one being replaced and the new one from the input.
    // verifyToChangeEmailOtp builds the same pair, so both steps speak of the same change as long
    // as the input is untouched.
    body["email"] = currentEmailForChange().toStdString();
    body["new_email"] = email.text().toStdString();
    auto sending = ControllerRequest::post(this, QStringLiteral("change_email"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return;
    emailRequestRunning_ = false;
    isLoading.set(false);
    if (!screen)
        co_return;
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error updating email: ") + result.failureLog());
        ModernToast::showError(QStringLiteral("Something went wrong. Please try again.") +
                                   QStringLiteral(": ") + result.failure(),
                               screen);
    } else if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Failed to update email") + QStringLiteral(": ") +
                                   reasonOf(result),
                               screen);
    } else if (isStatusOne(result)) {
        ModernToast::showSuccess(result.plainMessageOr(isResend ? QStringLiteral("Email OTP resent")
                                                                : QStringLiteral("Email OTP sent")),
                                 screen);
        // Only the code section opens. Unlike the mobile number, this step leaves the flag of the
        // send control alone.
        if (!isResend)
            showEmailOtpSection.set(true);
        startEmailResendTimer();
    } else {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to send email OTP")),
                               screen);
    }
}

// Follows the mobile verification step by step: guard flag, length check, request, then flags
// cleared before the widget is tested. A refusal keeps the code section open, so the user can
// enter another code.
QCoro::Task<> ProfileDetailController::verifyToChangeEmailOtp(QWidget* context) {
    if (emailRequestRunning_)
        co_return;
    if (!validateEmailOtp())
        co_return;
    emailRequestRunning_ = true;
    const QPointer<ProfileDetailController> self(this);
    const QPointer<QWidget> screen(context);
    isLoading.set(true);
    boost::json::object body;
    body["user_id"] = otpUserId().toStdString();
    body["email"] = currentEmailForChange().toStdString();
    body["new_email"] = email.text().toStdString();
    body["otp"] = emailOtp.text().toStdString();
    auto sending =
        ControllerRequest::post(this, QStringLiteral("verify_email_otp"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return;
    emailRequestRunning_ = false;
    isLoading.set(false);
    if (!screen)
        co_return;
    if (result.failed()) {
        ModernToast::showError(QStringLiteral("Error: ") + result.failure(), screen);
    } else if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Email verification failed: ") + reasonOf(result),
                               screen);
    } else if (isStatusOne(result)) {
        ModernToast::showSuccess(result.plainMessageOr(QStringLiteral("Email verified")), screen);
        isEmailVerified.set(true);
        isEditingEmail.set(false);
        // A later cancel returns to this address, now that the server has accepted it.
        emailBeforeEdit = email.text();
        showEmailOtpSection.set(false);
    } else {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Email verification failed")),
                               screen);
    }
}

// The callback keeps references to the three arguments beyond this call, so they must be members
// of this controller and not locals of a caller.
void ProfileDetailController::startResendTimer(platform::async::Timer& timer, Flag& canResend,
                                               platform::state::Rx<int>& seconds) {
    canResend.set(false);
    seconds.set(resendSeconds);
    // An earlier countdown is ended first; two running at once would take the same seconds down
    // twice as fast.
    timer.cancel();
    timer = platform::async::Clock::instance().callEvery(resendTickMs, this,
                                                         [&timer, &canResend, &seconds] {
                                                             // The tick that reaches 0 does not yet allow a
                                                             // resend; the one after it does. Starting from 3,
                                                             // the ticks show 2, 1 and 0, and the fourth sets
                                                             // canResend and stops the timer.
                                                             if (seconds.get() > 0) {
                                                                 seconds.set(seconds.get() - 1);
                                                                 return;
                                                             }
                                                             canResend.set(true);
                                                             timer.cancel();
                                                         });
}

void ProfileDetailController::startMobileResendTimer() {
    startResendTimer(mobileResendTimer, canResendMobileOtp, mobileResendSeconds);
}

void ProfileDetailController::startEmailResendTimer() {
    startResendTimer(emailResendTimer, canResendEmailOtp, emailResendSeconds);
}

void ProfileDetailController::editMobileNumber() {
    // The number is remembered before the user can change it, as this is what a cancel puts back.
    // With the verified flag off, updateUserProfile refuses until the new number is verified or
    // the edit is cancelled.
    mobileBeforeEdit = mobile.text();
    isEditingMobile.set(true);
    showSendMobileOtp.set(true);
    showMobileOtpSection.set(false);
    isMobileVerified.set(false);
    mobileOtp.clear();
}

void ProfileDetailController::cancelEditMobile() {
    // Returns to the number from before the edit and counts it as verified, so the profile can be
    // saved again without a code.
    mobile.setText(mobileBeforeEdit);
    isEditingMobile.set(false);
    showSendMobileOtp.set(false);
    isMobileVerified.set(true);
    // A code sent during the change is no longer asked for.
    showMobileOtpSection.set(false);
    mobileOtp.clear();
}

void ProfileDetailController::editEmail() {
    // Besides being what a cancel restores, this copy is what currentEmailForChange sends as the
    // old address when no profile address is loaded.
    emailBeforeEdit = email.text();
    isEditingEmail.set(true);
    showEmailOtpSection.set(false);
    isEmailVerified.set(false);
    emailOtp.clear();
}

void ProfileDetailController::cancelEditEmail() {
    // Puts the old address back and marks it verified, which lifts the block on saving that
    // editEmail set. The typed code goes too, so it cannot be sent for a later change.
    email.setText(emailBeforeEdit);
    isEditingEmail.set(false);
    isEmailVerified.set(true);
    showEmailOtpSection.set(false);
    emailOtp.clear();
}

} // namespace corvane
