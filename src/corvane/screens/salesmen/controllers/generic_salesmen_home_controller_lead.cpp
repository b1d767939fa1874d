// The lead form's state on the salesman controller: the owner block, the start-up lists, the
// phone countries, the place, the follow-up, the KYC slots and the clears.
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/category_data.h"
#include "corvane/models/entity/employee_job_title_list_entity.h"
#include "corvane/models/entity/search_location_places.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/controllers/lead_loading_hold.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/location/location_search_screen.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/state/registry.h"

#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <exception>
#include <initializer_list>

namespace corvane {

const QString GenericSalesmenHomeController::kLeadOtpTag = QStringLiteral("lead_otp");
const QString GenericSalesmenHomeController::kEmployeeJobTitleEndpoint =
    QStringLiteral("employee_job_title_list");

namespace {

using Home = GenericSalesmenHomeController;

// Whether a screen of the app is on show (country lookups need one, as the picker does).
bool screenShown() {
    auto* navigator = platform::nav::Navigator::current();
    return navigator != nullptr && navigator->host() != nullptr && navigator->host()->isVisible();
}

// The owner's mobile is verified: flags, the owner's id, the answer kept when it reads, then
// the business the owner already has is loaded.
QCoro::Task<> ownerMobileVerified(QPointer<Home> self, QString userId,
                                  platform::json::JsonObject answer) {
    if (!self)
        co_return;
    self->isMobileVerified().set(true);
    self->currentPartnerId().set(userId);
    try {
        self->verifyPhoneResult.set(SalesGargeVerifyPhoneEntity::fromJson(answer));
    } catch (...) {
        // An answer of another shape leaves the last result; the load goes on.
    }
    auto loading = self->fetcheditBusinessProfile(userId, false);
    co_await std::move(loading);
}

QCoro::Task<> ownerEmailVerified(QPointer<Home> self, QString userId) {
    if (!self)
        co_return;
    self->isMobileVerified().set(true);
    self->isEmailVerified().set(true);
    self->currentPartnerId().set(userId);
    auto loading = self->fetcheditBusinessProfile(userId, false);
    co_await std::move(loading);
}

// The catalogue's country for a stored code: a calling code with or without its "+" ("91",
// "+971") or a two-letter country code ("AE"). A calling code the catalogue lacks gives a
// plain entry carrying it, so it is sent back as it came; anything else gives none.
std::optional<CountryInfo> countryForCode(const QString& stored) {
    QString code = stored.trimmed();
    if (code.startsWith(QLatin1Char('+')))
        code.remove(0, 1);
    if (code.isEmpty())
        return std::nullopt;
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]{2}$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    if (letters.match(code).hasMatch())
        return CountryList::byIsoCode(code);
    if (!digits.match(code).hasMatch())
        return std::nullopt;
    // The codes shared by several countries keep their usual one.
    if (code == QLatin1String("91"))
        return CountryList::byIsoCode(QStringLiteral("IN"));
    if (code == QLatin1String("1"))
        return CountryList::byIsoCode(QStringLiteral("US"));
    if (code == QLatin1String("44"))
        return CountryList::byIsoCode(QStringLiteral("GB"));
    const QString calling = QLatin1Char('+') + code;
    for (const CountryInfo& country : CountryList::all())
        if (country.callingCode == calling)
            return country;
    return CountryInfo{.name = calling, .isoCode = {}, .callingCode = calling, .flagSpec = {}};
}

} // namespace

// --- Init hook ---------------------------------------------------------------------------------

void GenericSalesmenHomeController::createLeadFormParts() {
    _initializeOtpController();
    createAccessDialogs();
    // The block goes with the controller: a later controller makes its own.
    connect(this, &Controller::closed, this, [this] { forgetOwnerBlock(); });
}

void GenericSalesmenHomeController::startLoginDataLoad() {
    ControllerRequest::startLogged(fetchLoginCategories(),
                                   QStringLiteral("Error fetching login categories: "), this);
    ControllerRequest::startLogged(
        fetchEmployeeJobTitle(), QStringLiteral("Error fetching Employee Job Title List: "), this);
}

void GenericSalesmenHomeController::startDefaultCountries() {
    ControllerRequest::startLogged(_initializeDefaultCountries(),
                                   QStringLiteral("Error initializing default countries: "), this);
}

// --- The owner block ---------------------------------------------------------------------------

void GenericSalesmenHomeController::_initializeOtpController() {
    if (!ownerBlock_)
        createOwnerBlock();
}

void GenericSalesmenHomeController::createOwnerBlock() {
    auto& registry = platform::state::Registry::instance();
    // A block left under the tag by another form's controller is not this form's owner.
    if (registry.tryFind<GenericOtpController>(kLeadOtpTag))
        registry.remove<GenericOtpController>(kLeadOtpTag, true);
    const QPointer<GenericSalesmenHomeController> self(this);
    GenericOtpController::EmailVerified onEmail = [self](QString userId) {
        return ownerEmailVerified(self, std::move(userId));
    };
    GenericOtpController::MobileVerified onMobile = [self](QString userId,
                                                           platform::json::JsonObject answer) {
        return ownerMobileVerified(self, std::move(userId), std::move(answer));
    };
    ownerBlock_ = registry.put<GenericOtpController>(
        [&] {
            return std::make_shared<GenericOtpController>(std::move(onEmail), std::move(onMobile),
                                                          OtpRole::salesman);
        },
        kLeadOtpTag);
    GenericOtpController* block = ownerBlock_.get();
    // Removed (the lead form closing removes it by force): a fresh one takes its place.
    connect(block, &Controller::closed, this, [this, block] {
        if (ownerBlock_.get() != block || isClosed())
            return;
        ownerBlock_.reset();
        createOwnerBlock();
    });
}

void GenericSalesmenHomeController::forgetOwnerBlock() {
    const std::shared_ptr<GenericOtpController> block = std::move(ownerBlock_);
    ownerBlock_.reset();
    if (!block)
        return;
    disconnect(block.get(), nullptr, this, nullptr);
    auto& registry = platform::state::Registry::instance();
    if (registry.tryFind<GenericOtpController>(kLeadOtpTag) == block)
        registry.remove<GenericOtpController>(kLeadOtpTag, true);
}

GenericOtpController& GenericSalesmenHomeController::ownerBlock() {
    if (!ownerBlock_)
        createOwnerBlock();
    return *ownerBlock_;
}

std::shared_ptr<GenericOtpController> GenericSalesmenHomeController::ownerBlockShared() {
    if (!ownerBlock_)
        createOwnerBlock();
    return ownerBlock_;
}

TextEditingController* GenericSalesmenHomeController::loginUsername() {
    return ownerBlock().username.data();
}
TextEditingController* GenericSalesmenHomeController::mobile() {
    return ownerBlock().mobile.data();
}
TextEditingController* GenericSalesmenHomeController::loginEmail() {
    return ownerBlock().email.data();
}
TextEditingController* GenericSalesmenHomeController::phoneOtp() {
    return ownerBlock().phoneOtp.data();
}
TextEditingController* GenericSalesmenHomeController::emailOtp() {
    return ownerBlock().emailOtp.data();
}
SalesmenLeadForm::CountryRx& GenericSalesmenHomeController::loginSelectedCountry() {
    return ownerBlock().selectedCountry;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::showMobileSection() {
    return ownerBlock().showMobileSection;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::showMobileOtpSection() {
    return ownerBlock().showMobileOtpSection;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::showNameEmailSection() {
    return ownerBlock().showNameEmailSection;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::showEmailOtpSection() {
    return ownerBlock().showEmailOtpSection;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::isMobileVerified() {
    return ownerBlock().isMobileVerified;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::isEmailVerified() {
    return ownerBlock().isEmailVerified;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::isEditingMobile() {
    return ownerBlock().isEditingMobile;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::isEditingEmail() {
    return ownerBlock().isEditingEmail;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::mobileError() {
    return ownerBlock().mobileError;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::mobileSuccess() {
    return ownerBlock().mobileSuccess;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::usernameError() {
    return ownerBlock().nameError;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::usernameSuccess() {
    return ownerBlock().nameSuccess;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::loginEmailError() {
    return ownerBlock().emailError;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::loginEmailSuccess() {
    return ownerBlock().emailSuccess;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::phoneOtpError() {
    return ownerBlock().phoneOtpError;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::emailOtpError() {
    return ownerBlock().emailOtpError;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::isPhoneOtpTyping() {
    return ownerBlock().isPhoneOtpTyping;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::isEmailOtpTyping() {
    return ownerBlock().isEmailOtpTyping;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::isUsernameTyping() {
    return ownerBlock().isUsernameTyping;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::isLoginLoading() {
    return ownerBlock().isLoading;
}
SalesmenLeadForm::TextRx& GenericSalesmenHomeController::verifiedEmail() {
    return ownerBlock().verifiedEmail;
}
SalesmenLeadForm::TextRx& GenericSalesmenHomeController::currentPartnerId() {
    return ownerBlock().userId;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::canResendPhoneOtp() {
    return ownerBlock().canResendPhoneOtp;
}
SalesmenLeadForm::Flag& GenericSalesmenHomeController::canResendEmailOtp() {
    return ownerBlock().canResendEmailOtp;
}
platform::state::Rx<int>& GenericSalesmenHomeController::phoneResendTimer() {
    return ownerBlock().phoneResendTimer;
}
platform::state::Rx<int>& GenericSalesmenHomeController::emailResendTimer() {
    return ownerBlock().emailResendTimer;
}

// --- Start-up lists ----------------------------------------------------------------------------

QCoro::Task<> GenericSalesmenHomeController::fetchLoginCategories() {
    const LeadLoadingHold hold(this);
    const QPointer<GenericSalesmenHomeController> self(this);
    // The login's categories are the business categories: the shared list's request fills
    // both, and one already on its way (the start-up load's, a form's) is joined.
    const std::shared_ptr<CustomListController> lists = customListController;
    auto fetching = lists->fetchBusinessCategories();
    const bool loaded = co_await std::move(fetching);
    if (!self || !loaded)
        co_return;
    const QList<CategoryData> rows = lists->businessCategoryList.get();
    loginCategories.assignAll(rows);
    loginCategorySelections.assignAll(QList<bool>(rows.size(), false));
}

QCoro::Task<> GenericSalesmenHomeController::fetchEmployeeJobTitle() {
    const LeadLoadingHold hold(this);
    auto sending = ControllerRequest::post(this, kEmployeeJobTitleEndpoint, {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    const QString prefix = QStringLiteral("Error fetching Employee Job Title List: ");
    if (result.failed()) {
        ControllerRequest::logFailure(result, prefix);
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    const auto entity =
        ControllerRequest::read(result, prefix, &EmployeeJobTitleListEntity::fromJson);
    if (!entity)
        co_return;
    const auto rows =
        entity->employeeJobTitle.value_or(QList<EmployeeJobTitleListEmployeeJobTitle>{});
    employeeJobTitles.assignAll(rows);
    employeeJobTitleSelections.assignAll(QList<bool>(rows.size(), false));
}

// --- Countries ---------------------------------------------------------------------------------

QCoro::Task<> GenericSalesmenHomeController::_initializeDefaultCountries() {
    try {
        if (!defaultCountry) {
            if (!screenShown())
                co_return;
            defaultCountry = CountryList::byIsoCode(QStringLiteral("IN"));
            if (!defaultCountry)
                co_return;
        }
        for (CountryRx* target :
             {&businessPhoneCountry, &businessPhone2Country, &businessPhone3Country})
            if (!target->get())
                target->set(defaultCountry);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error initializing default countries: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    co_return;
}

QCoro::Task<> GenericSalesmenHomeController::_setCountryFromCode(QString code, CountryRx& target) {
    if (!screenShown())
        co_return;
    try {
        if (std::optional<CountryInfo> country = countryForCode(code))
            target.set(std::move(country));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error setting country from code: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    co_return;
}

// --- Place -------------------------------------------------------------------------------------

void GenericSalesmenHomeController::_populateLocationComponents() {
    const bool blank[] = {businessCity.get().trimmed().isEmpty(),
                          businessState.get().trimmed().isEmpty(),
                          businessCountry.get().trimmed().isEmpty()};
    if (!blank[0] && !blank[1] && !blank[2])
        return;
    const QString place = businessLocationController->text().trimmed();
    if (place.isEmpty())
        return;
    QStringList parts = place.split(QLatin1Char(','));
    for (QString& part : parts)
        part = part.trimmed();
    const qsizetype n = parts.size();
    if (blank[2] && n >= 1)
        businessCountry.set(parts.at(n - 1));
    if (blank[1] && n >= 2) {
        static const QRegularExpression digitRuns(QStringLiteral("[0-9]+"));
        QString state = parts.at(n - 2);
        businessState.set(state.remove(digitRuns).trimmed());
    }
    if (blank[0] && n >= 3)
        businessCity.set(parts.at(n - 3));
}

void GenericSalesmenHomeController::updateLocationFromSelectedPlace(const QVariantMap& place) {
    const auto textOf = [&place](const char* key) {
        const QVariant value = place.value(QString::fromLatin1(key));
        return value.isNull() ? QString() : value.toString();
    };
    businessCity.set(textOf("city"));
    businessState.set(textOf("state"));
    businessCountry.set(textOf("country"));
    businessLatitude.set(textOf("lat"));
    businessLongitude.set(textOf("lng"));
    const QVariant record = place.value(QStringLiteral("place"));
    if (record.canConvert<SearchLocationPlaces>())
        businessLocationController->setText(
            record.value<SearchLocationPlaces>().formattedAddress.value_or(QString()));
    _populateLocationComponents();
    businessLocationError.set(false);
    businessLocationSuccess.set(!businessLocationController->text().isEmpty());
    if (showValidation.get())
        showValidation.set(false);
}

// --- Follow-up and documents -------------------------------------------------------------------

void GenericSalesmenHomeController::setFollowUpDateTime(const QDateTime& value) {
    followUpDate.set(value);
    followUpDateText.set(value.toString(QStringLiteral("dd/MM/yyyy 'at' HH:mm")));
    followUpDateError.set(false);
    followUpDateSuccess.set(true);
}

namespace {

// One KYC slot's four parts.
struct Slot {
    SalesmenLeadForm::FileRx& image;
    SalesmenLeadForm::FileRx& pdf;
    SalesmenLeadForm::TextRx& url;
    SalesmenLeadForm::TextRx& name;
};

// A picked file goes into `into`; a file (not none) clears the slot's other file and the
// uploaded copy, so one of the three is in use at a time.
void pick(SalesmenLeadForm::FileRx& into, SalesmenLeadForm::FileRx& other,
          SalesmenLeadForm::TextRx& url, SalesmenLeadForm::TextRx& name,
          std::optional<QString> file) {
    const bool picked = file.has_value();
    into.set(std::move(file));
    if (!picked)
        return;
    other.set(std::nullopt);
    url.set(QString());
    name.set(QString());
}

} // namespace

void GenericSalesmenHomeController::setAadharImage(std::optional<QString> file) {
    pick(aadharImage, aadharPdf, aadharDocUrl, aadharDocName, std::move(file));
}
void GenericSalesmenHomeController::setAadharPdf(std::optional<QString> file) {
    pick(aadharPdf, aadharImage, aadharDocUrl, aadharDocName, std::move(file));
}
void GenericSalesmenHomeController::setPanImage(std::optional<QString> file) {
    pick(panImage, panPdf, panDocUrl, panDocName, std::move(file));
}
void GenericSalesmenHomeController::setPanPdf(std::optional<QString> file) {
    pick(panPdf, panImage, panDocUrl, panDocName, std::move(file));
}
void GenericSalesmenHomeController::setDrivingLicenceImage(std::optional<QString> file) {
    pick(drivingLicenceImage, drivingLicencePdf, drivingLicenceDocUrl, drivingLicenceDocName,
         std::move(file));
}
void GenericSalesmenHomeController::setDrivingLicencePdf(std::optional<QString> file) {
    pick(drivingLicencePdf, drivingLicenceImage, drivingLicenceDocUrl, drivingLicenceDocName,
         std::move(file));
}
void GenericSalesmenHomeController::setLightBillImage(std::optional<QString> file) {
    pick(lightBillImage, lightBillPdf, lightBillDocUrl, lightBillDocName, std::move(file));
}
void GenericSalesmenHomeController::setLightBillPdf(std::optional<QString> file) {
    pick(lightBillPdf, lightBillImage, lightBillDocUrl, lightBillDocName, std::move(file));
}
void GenericSalesmenHomeController::setGstImage(std::optional<QString> file) {
    pick(gstImage, gstPdf, gstDocUrl, gstDocName, std::move(file));
}
void GenericSalesmenHomeController::setGstPdf(std::optional<QString> file) {
    pick(gstPdf, gstImage, gstDocUrl, gstDocName, std::move(file));
}

// --- Clears ------------------------------------------------------------------------------------

namespace {

// What the three clears empty alike: the business's texts, the choices of what it does and
// of this visit's statuses, the documents and the follow-ups.
void clearCommon(Home& home) {
    for (TextEditingController* text : {home.businessNameController,
                                        home.natureOfBusinessController,
                                        home.coreBusinessController,
                                        home.serviceNameController,
                                        home.gstNumberController,
                                        home.businessLocationController,
                                        home.businessAddressController,
                                        home.ownerPhoneController,
                                        home.businessPhoneController,
                                        home.businessPhone2Controller,
                                        home.businessPhone3Controller,
                                        home.businessEmailController,
                                        home.websiteController,
                                        home.aboutBusinessController,
                                        home.aadharNumberController,
                                        home.panNumberController,
                                        home.drivingLicenceNumberController,
                                        home.lightBillNumberController,
                                        home.remarkController,
                                        home.createJobsheetController})
        text->clear();

    home.selectedBusinessCategoryId.reset();
    home.selectedBusinessSubCategoryId.reset();
    home.selectedServiceIds.clear();
    home.categorySelections.clear();
    home.subCategorySelections.clear();
    home.serviceSelections.clear();
    home.customListController->businessSubCategoryList.clear();
    home.customListController->businessServiceList.clear();
    home.selectedCallStatuses.clear();
    home.callStatusSelections.clear();
    home.selectedCallStatusText.set(QString());

    for (SalesmenLeadForm::FileRx* file :
         {&home.aadharImage, &home.aadharPdf, &home.panImage, &home.panPdf,
          &home.drivingLicenceImage, &home.drivingLicencePdf, &home.lightBillImage,
          &home.lightBillPdf, &home.gstImage, &home.gstPdf})
        file->set(std::nullopt);
    for (SalesmenLeadForm::TextRx* text :
         {&home.aadharDocUrl, &home.aadharDocName, &home.panDocUrl, &home.panDocName,
          &home.drivingLicenceDocUrl, &home.drivingLicenceDocName, &home.lightBillDocUrl,
          &home.lightBillDocName, &home.gstDocUrl, &home.gstDocName, &home.followUpDateText,
          &home.lastRemark, &home.lastFollowUpDate})
        text->set(QString());
    home.followUpDate.set(std::nullopt);
    home.birthDate.set(std::nullopt);
    home.anniversaryDate.set(std::nullopt);
    home.lastFollowup.set(std::nullopt);

    home.businessPhoneCountry.set(std::nullopt);
    home.businessPhone2Country.set(std::nullopt);
    home.businessPhone3Country.set(std::nullopt);

    home.resetTypingStates();
    home.resetErrorStates();
    home.resetSuccessStates();
}

void clearPlace(Home& home) {
    for (SalesmenLeadForm::TextRx* text :
         {&home.businessCity, &home.businessState, &home.businessCountry, &home.businessLatitude,
          &home.businessLongitude})
        text->set(QString());
}

} // namespace

void GenericSalesmenHomeController::clearEditProfileData() {
    clearCommon(*this);
    clearPlace(*this);
    ControllerRequest::startLogged(_initializeDefaultCountries(),
                                   QStringLiteral("Error initializing default countries: "), this);
}

void GenericSalesmenHomeController::clearAllFields() {
    clearCommon(*this);
    if (TextEditingController* name = loginUsername())
        name->clear();
}

void GenericSalesmenHomeController::resetAllFormFields() {
    clearEditProfileData();
    GenericOtpController& block = ownerBlock();
    block.resetAll();
    block.savedName.clear();
    block.savedMobile.clear();
    block.savedEmail.clear();
    showValidation.set(false);
}

void GenericSalesmenHomeController::resetErrorStates() {
    for (Flag* flag : {&mobileError(),         &loginEmailError(),         &businessNameError,
                       &natureOfBusinessError, &coreBusinessError,         &serviceNameError,
                       &gstNumberError,        &businessLocationError,     &businessAddressError,
                       &ownerPhoneError,       &businessPhoneError,        &businessEmailError,
                       &websiteError,          &aboutBusinessError,        &aadharNumberError,
                       &panNumberError,        &drivingLicenceNumberError, &lightBillNumberError,
                       &remarkError,           &createJobsheetError,       &followUpDateError,
                       &callStatusError})
        flag->set(false);
}

void GenericSalesmenHomeController::resetSuccessStates() {
    for (Flag* flag :
         {&mobileSuccess(),         &loginEmailSuccess(),         &businessNameSuccess,
          &natureOfBusinessSuccess, &coreBusinessSuccess,         &serviceNameSuccess,
          &gstNumberSuccess,        &businessLocationSuccess,     &businessAddressSuccess,
          &ownerPhoneSuccess,       &businessPhoneSuccess,        &businessEmailSuccess,
          &websiteSuccess,          &aboutBusinessSuccess,        &aadharNumberSuccess,
          &panNumberSuccess,        &drivingLicenceNumberSuccess, &lightBillNumberSuccess,
          &remarkSuccess,           &createJobsheetSuccess,       &followUpDateSuccess,
          &callStatusSuccess})
        flag->set(false);
}

void GenericSalesmenHomeController::resetTypingStates() {
    isUsernameTyping().set(false);
    isBusinessEmailTyping.set(false);
    isRemarkTyping.set(false);
}

// --- The first marks ---------------------------------------------------------------------------

void GenericSalesmenHomeController::triggerInitialValidation() {
    showValidation.set(true);
    const auto mark = [](Flag& error, Flag& success, bool ok) {
        error.set(!ok);
        success.set(ok);
    };
    // Optional texts: marked good when filled, unmarked when empty.
    const auto optional = [](Flag& error, Flag& success, bool filled) {
        error.set(false);
        success.set(filled);
    };
    const auto trimmed = [](const TextEditingController* text) {
        return text ? text->text().trimmed() : QString();
    };

    GenericOtpController& block = ownerBlock();
    mark(block.mobileError, block.mobileSuccess,
         MobileValidator::validateMobile(trimmed(block.mobile.data()), block.selectedCountry.get())
             .isValid);
    mark(ownerPhoneError, ownerPhoneSuccess, trimmed(ownerPhoneController).size() >= 10);
    mark(block.nameError, block.nameSuccess, !trimmed(block.username.data()).isEmpty());
    const QString ownerEmail = trimmed(block.email.data());
    mark(block.emailError, block.emailSuccess,
         !ownerEmail.isEmpty() && GenericOtpController::isEmailAddress(ownerEmail));

    const QString businessEmail = trimmed(businessEmailController);
    if (businessEmail.isEmpty())
        optional(businessEmailError, businessEmailSuccess, false);
    else
        mark(businessEmailError, businessEmailSuccess,
             GenericOtpController::isEmailAddress(businessEmail));
    mark(businessNameError, businessNameSuccess, !trimmed(businessNameController).isEmpty());
    mark(natureOfBusinessError, natureOfBusinessSuccess,
         !trimmed(natureOfBusinessController).isEmpty() && selectedBusinessCategoryId.has_value());
    if (!customListController->businessSubCategoryList.isEmpty())
        mark(coreBusinessError, coreBusinessSuccess,
             !trimmed(coreBusinessController).isEmpty() &&
                 subCategorySelections.get().contains(true) &&
                 selectedBusinessSubCategoryId.has_value());
    if (trimmed(serviceNameController).isEmpty())
        optional(serviceNameError, serviceNameSuccess, false);
    else
        mark(serviceNameError, serviceNameSuccess, !selectedServiceIds.isEmpty());
    if (!trimmed(businessLocationController).isEmpty())
        mark(businessLocationError, businessLocationSuccess, true);
    else if (businessCity.get().isEmpty() && businessState.get().isEmpty() &&
             businessCountry.get().isEmpty())
        mark(businessLocationError, businessLocationSuccess, false);

    const std::pair<TextEditingController*, std::pair<Flag*, Flag*>> optionals[] = {
        {businessAddressController, {&businessAddressError, &businessAddressSuccess}},
        {websiteController, {&websiteError, &websiteSuccess}},
        {aboutBusinessController, {&aboutBusinessError, &aboutBusinessSuccess}},
        {gstNumberController, {&gstNumberError, &gstNumberSuccess}},
        {remarkController, {&remarkError, &remarkSuccess}},
        {aadharNumberController, {&aadharNumberError, &aadharNumberSuccess}},
        {panNumberController, {&panNumberError, &panNumberSuccess}},
        {drivingLicenceNumberController,
         {&drivingLicenceNumberError, &drivingLicenceNumberSuccess}},
        {lightBillNumberController, {&lightBillNumberError, &lightBillNumberSuccess}},
    };
    for (const auto& [text, flags] : optionals)
        optional(*flags.first, *flags.second, !trimmed(text).isEmpty());
    mark(callStatusError, callStatusSuccess, !selectedCallStatuses.isEmpty());
}

} // namespace corvane
