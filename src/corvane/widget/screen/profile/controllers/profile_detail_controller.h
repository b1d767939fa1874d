// The signed-in user's own profile and the business profile of an owner, loaded from
// "getprofile". One instance is shared while a user is signed in: the role shells register it
// permanently, every other reader finds it (or registers one, not permanent, when none is):
//
//     auto& registry = platform::state::Registry::instance();
//     auto profile = registry.put<corvane::ProfileDetailController>(
//         [] { return std::make_shared<corvane::ProfileDetailController>(); });
//     auto loading = profile->fetchUserProfile({.skipCategoryData = true});
//     co_await std::move(loading);
//
// Readers use the fields directly: the loaded profile, the business profile list (its first
// entry carries the core business), the business name, category and core-business inputs, the
// location texts and the selected core-business id. Logout clears it (clearProfileData) and
// then removes it by force.
//
// Besides the load it holds the user profile form: the field rules and their marks, the save
// ("update_user_profile", only once both contacts are verified) and the change of the own
// mobile number and e-mail address, each confirmed by a 4-digit code with a 30-second resend
// countdown. And it holds the business profile form: the category, core-business and service
// pickers over the shared master lists, the form's checks and marks, the save
// ("update_business_profile") with the business photos and KYC documents, and the reset.
#pragma once

#include "corvane/api/api_helper.h"
#include "corvane/models/entity/get_all_profile_profile.h"
#include "corvane/models/entity/get_all_profile_profile_bussiness_profile_data.h"
#include "corvane/models/entity/work_type_list_data.h"
#include "corvane/utils/country_list.h"
#include "corvane/utils/imageshandler/business_image.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/imagesection/document_image.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/shared_operation.h"
#include "platform/async/timer.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class ApiResult;
class CustomListController;

// The options of ProfileDetailController::fetchUserProfile.
struct ProfileFetchOptions {
    // Reload a profile that is already loaded.
    bool force = false;
    // Leave the category, core-business and service selections as they are (most callers
    // outside the business profile screen).
    bool skipCategoryData = false;
};

class ProfileDetailController final : public platform::state::Controller {
    Q_OBJECT

public:
    using FetchOptions = ProfileFetchOptions;
    using File = platform::state::Rx<std::optional<QString>>;
    using Bytes = platform::state::Rx<std::optional<QByteArray>>;
    using Country = platform::state::Rx<std::optional<CountryInfo>>;
    using Flag = platform::state::Rx<bool>;
    using Text = platform::state::Rx<QString>;

    static constexpr int resendSeconds = 30;
    static constexpr int resendTickMs = 1000;

    // Counts the accepted saves of the user's own profile in this process. The business homes
    // read their step again at once; other homes listen to this and read theirs.
    [[nodiscard]] static platform::state::Rx<quint64>& personalProfileSaves();

    // Finds the registered CustomListController or registers one permanently; sends nothing.
    explicit ProfileDetailController(QObject* parent = nullptr);
    ~ProfileDetailController() override;

    // --- Collaborators, modes and the loaded answer ---------------------------------------

    // The shared master-data cache (owned by the registry).
    std::shared_ptr<CustomListController> customListController;
    // Employee mode: the location and the four KYC numbers are shown, checked and sent.
    Flag isEmployeeMode{false};
    // The stored login type, lower-cased.
    Text loginType;
    // A request of this controller is running.
    Flag isLoading{false};
    // The answer is being applied; the input fields show neither error nor success marks.
    Flag isPopulatingProfile{false};
    // A "getprofile" request is in flight (one at a time).
    bool isFetchingProfile = false;
    // The whole loaded profile; set once a profile is loaded, reset by clearProfileData.
    platform::state::Rx<std::optional<GetAllProfileProfile>> userProfile;
    // The business block of the answer as a one-element list; empty until loaded.
    platform::state::RxList<GetAllProfileProfileBussinessProfileData> businessProfileData;
    // The installed app's version.
    Text appVersion;
    // The profile forms show their error marks.
    ValidationRxBool showInitialValidation{false};
    // The business has no "Card/Board" photo.
    Flag businessImageError{false};
    // Raised by one after each successful business profile update.
    platform::state::Rx<int> businessProfileVersion{0};

    // --- Mobile number and e-mail address ---------------------------------------------------

    TextEditingController mobile;
    TextEditingController email;
    TextEditingController mobileOtp;
    TextEditingController emailOtp;
    // The mobile number's country; its calling code travels as "countryCode".
    Country selectedCountry;
    // The values before a change began; a cancel puts them back.
    QString mobileBeforeEdit;
    QString emailBeforeEdit;
    Flag showSendMobileOtp{true};
    Flag showMobileOtpSection{false};
    Flag isMobileVerified{false};
    Flag showSendEmailOtp{false};
    Flag showEmailOtpSection{false};
    Flag isEmailVerified{false};
    Flag isEditingMobile{false};
    Flag isEditingEmail{false};
    Flag canResendMobileOtp{true};
    Flag canResendEmailOtp{true};
    platform::state::Rx<int> mobileResendSeconds{0};
    platform::state::Rx<int> emailResendSeconds{0};
    // The 1-second countdown ticks (on the app Clock); inactive when none runs.
    platform::async::Timer mobileResendTimer;
    platform::async::Timer emailResendTimer;
    Flag mobileError{false};
    Flag emailError{false};
    Flag emailSuccess{false};
    Flag mobileOtpError{false};
    Flag emailOtpError{false};
    // The name, e-mail, country code and phone number as loaded.
    Text profileName;
    Text profileEmail;
    Text profileCountryCode;
    Text profilePhone;

    // --- Personal details and employee KYC -----------------------------------------------

    TextEditingController usernameController;
    platform::state::Rx<std::optional<QDateTime>> birthDate;
    platform::state::Rx<std::optional<QDateTime>> anniversaryDate;
    Flag birthDateError{false};
    Flag anniversaryDateError{false};
    Flag birthDateSuccess{false};
    Flag anniversaryDateSuccess{false};
    TextEditingController addressController;
    TextEditingController locationController;
    TextEditingController aadharController;
    TextEditingController panController;
    TextEditingController lightBillController;
    TextEditingController drivingLicenceController;
    // The user's picked location; empty when not set.
    Text city;
    Text state;
    Text country;
    Text latitude;
    Text longitude;
    Flag usernameError{false};
    Flag addressError{false};
    Flag locationError{false};
    Flag aadharError{false};
    Flag panError{false};
    Flag lightBillError{false};
    Flag drivingLicenceError{false};
    Flag usernameSuccess{false};
    Flag addressSuccess{false};
    Flag locationSuccess{false};
    Flag aadharSuccess{false};
    Flag panSuccess{false};
    Flag lightBillSuccess{false};
    Flag drivingLicenceSuccess{false};

    // --- User images and documents --------------------------------------------------------

    // A newly picked profile photo (a local file).
    File profileImage;
    Text profileImageUrl;
    // The user's further documents.
    platform::state::RxList<DocumentImage> otherDocuments;
    File aadharImage;
    File aadharPdf;
    File panImage;
    File panPdf;
    File lightBillImage;
    File lightBillPdf;
    File drivingLicenceImage;
    File drivingLicencePdf;
    // Per document the stored copy's URL and its file name (a ".pdf" ending marks a PDF); the
    // document section fills both, this controller only empties the URLs.
    Text aadharImageUrl;
    Text aadharPdfUrl;
    Text panImageUrl;
    Text panPdfUrl;
    Text lightBillImageUrl;
    Text lightBillPdfUrl;
    Text drivingLicenceImageUrl;
    Text drivingLicencePdfUrl;
    // Picked document bytes where no file path is given; the PAN and light bill pairs serve the
    // user's and the business's documents alike.
    Bytes gstWebImageBytes;
    Bytes gstWebPdfBytes;
    Bytes panWebImageBytes;
    Bytes panWebPdfBytes;
    Bytes lightBillWebImageBytes;
    Bytes lightBillWebPdfBytes;
    Bytes aadharWebImageBytes;
    Bytes aadharWebPdfBytes;
    Bytes drivingLicenceWebImageBytes;
    Bytes drivingLicenceWebPdfBytes;

    // --- The customer's business details ----------------------------------------------------

    TextEditingController companyNameController;
    TextEditingController customerGstNumberController;
    TextEditingController customerBusinessPhoneController;
    TextEditingController customerBusinessPhone2Controller;
    TextEditingController customerBusinessPhone3Controller;
    Country customerBusinessPhoneCountry;
    Country customerBusinessPhone2Country;
    Country customerBusinessPhone3Country;
    platform::state::Rx<std::optional<WorkTypeListData>> selectedWorkType;
    // The GST certificate: an image and a PDF exclude each other.
    File customerGstImage;
    File customerGstPdf;
    Text customerGstImageUrl;
    // The stored certificate's status as the server sent it.
    Text customerGstImageStatus;
    Flag companyNameError{false};
    Flag customerGstNumberError{false};
    Flag customerBusinessPhoneError{false};
    Flag companyNameSuccess{false};
    Flag customerGstNumberSuccess{false};
    Flag customerBusinessPhoneSuccess{false};

    // --- Business profile -------------------------------------------------------------------

    TextEditingController businessNameController;
    TextEditingController businessGstController;
    TextEditingController businessPanController;
    TextEditingController businessLightBillController;
    TextEditingController businessAddressController;
    TextEditingController businessLocationController;
    TextEditingController businessPhoneController;
    TextEditingController businessPhone2Controller;
    TextEditingController businessPhone3Controller;
    TextEditingController businessEmailController;
    TextEditingController websiteController;
    TextEditingController aboutBusinessController;
    Text businessCity;
    Text businessState;
    Text businessCountry;
    Text businessArea;
    Text businessLatitude;
    Text businessLongitude;
    Country businessPhoneCountry;
    Country businessPhone2Country;
    Country businessPhone3Country;
    Flag businessNameError{false};
    Flag businessGstError{false};
    Flag businessPanError{false};
    Flag businessLightBillError{false};
    Flag businessAddressError{false};
    Flag businessLocationError{false};
    Flag businessPhoneError{false};
    Flag businessEmailError{false};
    Flag businessNameSuccess{false};
    Flag businessGstSuccess{false};
    Flag businessPanSuccess{false};
    Flag businessLightBillSuccess{false};
    Flag businessAddressSuccess{false};
    Flag businessLocationSuccess{false};
    Flag businessPhoneSuccess{false};
    Flag businessPhone2Success{false};
    Flag businessPhone3Success{false};
    Flag businessEmailSuccess{false};
    Flag websiteSuccess{false};
    // The second and third phones failed the save's check: their rows show why (the check's
    // message is a toast, which the form's validation holds back). Editing the phone clears it.
    Flag businessPhone2Error{false};
    Flag businessPhone3Error{false};
    File businessGstImage;
    File businessPanImage;
    File businessLightBillImage;
    File businessGstPdf;
    File businessPanPdf;
    File businessLightBillPdf;
    Text businessGstImageUrl;
    Text businessPanImageUrl;
    Text businessLightBillImageUrl;
    Text businessGstPdfUrl;
    Text businessPanPdfUrl;
    Text businessLightBillPdfUrl;

    // --- Category, core business and services ---------------------------------------------

    // One flag per entry of the master lists of categories, sub-categories and services.
    platform::state::RxList<bool> categorySelection;
    platform::state::RxList<bool> subCategorySelection;
    platform::state::RxList<bool> serviceSelection;
    // The ids of the business's chosen services, in the order they were chosen; the catalogue
    // narrows its product lists to them. Empty until the business profile form fills it.
    platform::state::RxList<int> selectedServiceIds;
    // The business's category and sub-category ("core business"); nothing until loaded.
    std::optional<qint64> businessCategoryId;
    std::optional<qint64> businessSubCategoryId;
    // The business name, the category ("nature of business") name and the sub-category
    // ("core business") name of the business profile form.
    TextEditingController natureOfBusinessController;
    TextEditingController coreBusinessController;
    TextEditingController serviceNameController;
    Flag natureOfBusinessError{false};
    Flag coreBusinessError{false};
    Flag serviceNameError{false};
    Flag natureOfBusinessSuccess{false};
    Flag coreBusinessSuccess{false};
    Flag serviceNameSuccess{false};
    // Re-entry guards of the service fetch and of the category load.
    bool isFetchingServices = false;
    bool isLoadingCategoryData = false;
    // The category whose sub-categories, and the sub-category whose services, came last.
    std::optional<qint64> lastSubCategoriesCategoryId;
    std::optional<qint64> lastServicesSubCategoryId;

    // --- Loading ------------------------------------------------------------------------------

    // Loads "getprofile" into the fields and gives whether a profile answer was applied.
    // Without `force` a loaded profile is not requested again. A call while a load runs waits
    // for that load and gives its result (one request, with or without `force`). A value the
    // answer leaves out or sends as null keeps the field. Throws only what the end-of-load
    // checks throw.
    QCoro::Task<bool> fetchUserProfile(FetchOptions options = {});

    // The error marks of the user and business inputs and of the three pickers go off.
    void resetErrorStates();
    // The success marks likewise, except those of the second and third business phone.
    void resetSuccessStates();

    // Returns the controller to the signed-out state.
    void clearProfileData();

    // The business's chosen service ids as a load reads them: each "service_id" text read as
    // a whole number, those above 0, in order.
    [[nodiscard]] static QList<int>
    serviceIdsOf(const GetAllProfileProfileBussinessProfileData& business);

    // --- User profile rules -------------------------------------------------------------------

    // Each applies one field's rule (on the trimmed text) to its marks and gives the result.
    bool validateUsername();
    bool validateLocation();
    bool validateAddress();
    // The four KYC rules check nothing and give true outside employee mode.
    bool validateAadhar();
    bool validatePan();
    bool validateLightBill();
    bool validateDrivingLicence();
    bool validateCustomerBusinessPhone();
    // Marks the personal fields (and in employee mode the location and KYC fields) from their
    // values; no toast.
    void triggerInitialValidationForProfile();
    // The full check before a save: the first failing rule's error toast, then false.
    QCoro::Task<bool> validateProfileFields();
    // The mobile number for its country; an error toast when it fails.
    bool validateMobile();
    // mobileError from the same check, without a toast.
    void validateMobileField();
    // At least 4 characters; an error toast otherwise.
    bool validateMobileOtp();
    // Exactly 4 characters; an error toast otherwise.
    bool validateEmailOtp();
    // The digit count of the chosen country's rule; 10 when it has none.
    [[nodiscard]] int getExpectedMobileLength() const;
    [[nodiscard]] int getExpectedCustomerBusinessPhoneLength() const;

    // The picked files (local paths), or nothing.
    void setAadharImage(const std::optional<QString>& file);
    void setAadharPdf(const std::optional<QString>& file);
    void setPanImage(const std::optional<QString>& file);
    void setPanPdf(const std::optional<QString>& file);
    void setLightBillImage(const std::optional<QString>& file);
    void setLightBillPdf(const std::optional<QString>& file);
    void setDrivingLicenceImage(const std::optional<QString>& file);
    void setDrivingLicencePdf(const std::optional<QString>& file);
    // A GST image empties the GST PDF and the other way round.
    void setCustomerGstImage(const std::optional<QString>& file);
    void setCustomerGstPdf(const std::optional<QString>& file);
    void setProfileImage(const std::optional<QString>& file);

    // Saves the user profile ("update_user_profile") with the photo and documents, once both
    // contacts are verified. `documentNames` names the prepared `parts` (comma-separated).
    // On success it refreshes the registration step, closes an open dialog and leaves the
    // screen; it reloads nothing.
    QCoro::Task<> updateUserProfile(QString documentNames = {},
                                    std::optional<QList<ApiFilePart>> parts = std::nullopt);

    // --- Changing the own mobile number and e-mail address -----------------------------------
    //
    // Toasts go to `context`'s window; once `context` is gone the answer is ignored. While a
    // request of a channel runs, another send or check of that channel returns at once.

    QCoro::Task<> sendToChangeMobileOtp(QWidget* context, bool isResend = false);
    QCoro::Task<> verifyToChangeMobileOtp(QWidget* context);
    QCoro::Task<> sendToChangeEmailOtp(QWidget* context, bool isResend = false);
    QCoro::Task<> verifyToChangeEmailOtp(QWidget* context);
    // Each (re)starts that channel's 30-second countdown.
    void startMobileResendTimer();
    void startEmailResendTimer();
    // Enter or leave the change of a verified number or address; leaving also hides and
    // empties the code input.
    void editMobileNumber();
    void cancelEditMobile();
    void editEmail();
    void cancelEditEmail();
    // The user id the code requests send: the loaded profile's, else the stored one, else "".
    [[nodiscard]] QString otpUserId() const;
    // The well-formed address the e-mail change asks for.
    [[nodiscard]] static bool isWellFormedEmail(const QString& text);

    // --- Business profile: option lists, pickers, checks, save and reset ------------------

    // The business categories, and the sub-categories of a category, into the shared lists;
    // each selection list is then sized to its list. isLoading is on meanwhile.
    QCoro::Task<> fetchBusinessCategories();
    QCoro::Task<> fetchBusinessSubCategories(qint64 categoryId);
    // The services of a sub-category, copied into the business service list once they are
    // those of the sub-category flagged now. A call while one runs is kept (the newest only)
    // and runs when that one ends, so the list always follows the last pick. A failure is
    // logged.
    QCoro::Task<> fetchBusinessServices(qint64 subCategoryId);
    // A selection list keeps its flags when it is as long as its option list, else it becomes
    // that many false flags.
    void initializeCategorySelectionList();
    void initializeSubCategorySelectionList();
    // A picker is shown while its option list has entries.
    [[nodiscard]] bool shouldShowNatureOfBusiness() const;
    [[nodiscard]] bool shouldShowCoreBusinessField() const;
    [[nodiscard]] bool shouldShowServiceNameField() const;

    // The category at `index` becomes the only one chosen; the core business and the services
    // are emptied (businessSubCategoryId stays) and the category's sub-categories are loaded.
    void toggleCategorySelected(int index);
    // The sub-category at `index` becomes the only one chosen; its services are loaded.
    void toggleSubCategorySelected(int index);
    // Adds or removes a service; an id not in the service list changes nothing.
    void toggleServiceSelected(qint64 serviceId);
    // Rewrite a picker's summary text ("a, b") and its marks.
    void updateNatureOfBusinessController();
    void updateCoreBusinessController();
    void updateServiceNameController();
    // The service marks after a load of the service list.
    void validateServiceNameAfterFetch();
    // Fills the three pickers from a loaded business. A call while one runs returns at once.
    QCoro::Task<> loadBusinessCategoryData(std::optional<qint64> categoryId, QString categoryName,
                                           QList<int> serviceIds,
                                           std::optional<qint64> subCategoryId,
                                           QString subCategoryName);

    // Turns the marks on and sets those of the business phone, e-mail, name, the three pickers
    // and the location from the current inputs.
    void triggerInitialValidation();
    // The full check before a save, over the photo entries (the fixed slots first): the first
    // failing check marks its field, shows its message and gives false. A location known only
    // by its city, state or country fills the location text.
    bool validateBusinessProfileFields(const QList<std::optional<BusinessImage>>& images);
    // The business e-mail rule.
    [[nodiscard]] static bool isBusinessEmail(const QString& text);
    // The digit count of the business phone's country; 10 when it has none.
    [[nodiscard]] int getExpectedBusinessPhoneLength() const;
    // The ids of the flagged items joined by ",".
    template <typename Item>
    [[nodiscard]] static QString getSelectedIds(const QList<Item>& items,
                                                const QList<bool>& flags) {
        QStringList ids;
        for (qsizetype i = 0; i < flags.size() && i < items.size(); ++i) {
            if (flags.at(i) && items.at(i).id)
                ids.append(QString::number(*items.at(i).id));
        }
        return ids.join(QLatin1Char(','));
    }

    // Saves the business profile ("update_business_profile"): the form's fields, then the
    // in-memory parts, the picked files and the picked KYC documents under
    // "bussiness_image[]", with one status per file in "bussiness_image_status". A KYC document
    // already in `files` is not added again. On success: the toast, an open dialog closed, the
    // screen left, and the profile, categories, branches and registration step refreshed in
    // the background. Returns at once while a save runs.
    QCoro::Task<> updateBusinessProfile(std::optional<QStringList> files, QString statuses,
                                        std::optional<QList<ApiFilePart>> webParts = std::nullopt);
    [[nodiscard]] bool isSavingBusinessProfile() const { return businessSaveRunning_; }
    // Empties the business form: marks, texts, location, KYC files, pickers; the chosen phone
    // countries stay and India goes into the empty ones.
    void resetBusinessProfileForm();

    static constexpr int kServicesPollMs = 100;
    static constexpr int kCategoryWaitMs = 100;
    static constexpr int kServiceListWaitMs = 200;
    static constexpr int kServiceListWaits = 5;
    // The file part of every business photo and document.
    static inline const QString kBusinessImageField = QStringLiteral("bussiness_image[]");

protected:
    void onInit() override;
    void onClose() override;

private:
    // One "getprofile" request and its answer; the shared load runs it.
    QCoro::Task<bool> loadProfile(FetchOptions options);
    // Applies a usable profile; false when the answer had none to apply.
    QCoro::Task<bool> applyProfileAnswer(ApiResult result, FetchOptions options);
    QCoro::Task<> applyPersonal(GetAllProfileProfileOtherProfileData personal);
    void applyBusiness(const GetAllProfileProfileBussinessProfileData& business,
                       const platform::json::JsonObject& answer);
    void applyUserImages(const QList<GetAllProfileProfileOtherProfileDataUserImages>& images);
    // The failure path of a load: marks reset, then the route's checks.
    void resetAndCheck();
    // The checks the current route asks for once a load ended.
    void runEndOfLoadChecks(bool failed);
    void finishLoad();

    void setCountryFromCode(const QString& code, Country& target);
    void initializeDefaultCountries();
    void initializeAppVersion();
    void checkLoginTypeForEmployeeModeSync();

    // The employee rules need a non-empty match of `pattern` on the trimmed text.
    bool applyPatternRule(const QString& text, const QString& pattern, Flag& error, Flag& success);

    void startResendTimer(platform::async::Timer& timer, Flag& canResend,
                          platform::state::Rx<int>& seconds);
    // The refresh of the registration step after a save.
    QCoro::Task<> refreshRegistrationStep();
    // Closes a dialog open over `page`, then leaves `page` (after the save's waits): the page
    // the save was started on, by identity, so that a page the user opened meanwhile stays.
    QCoro::Task<> leaveAfterSave(QPointer<QWidget> page);

    // The files of a user profile save with their names, in order.
    void collectUserFiles(QStringList& files, QStringList& names) const;
    // The "email" of the e-mail change requests.
    [[nodiscard]] QString currentEmailForChange() const;

    // The after-save refreshes (each swallows its failures).
    QCoro::Task<> refreshAfterBusinessSave();
    QCoro::Task<> refreshBranchesAfterSave();
    QCoro::Task<> refreshStepAfterSave();
    void leaveAfterBusinessSave();
    // Sets a field's marks from a check's result.
    static void markField(Flag& error, Flag& success, bool good);

    platform::async::SharedOperation<bool> profileLoad_;
    bool businessSaveRunning_ = false;
    // The sub-category whose services were asked for while a service fetch ran.
    std::optional<qint64> pendingServicesSubCategoryId_;
    bool mobileRequestRunning_ = false;
    bool emailRequestRunning_ = false;
};

} // namespace corvane
