// The one controller of the field salesman: his position, the businesses he works from ("My
// List", "Near me", "Lead" and the follow-ups, each paged and searchable around his position),
// the Home screen's register counts with their date range, and the registration step that gates
// the salesman shell. Every salesman screen finds this one instance in the registry; the shell
// registers it (not permanent, no tag).
//
// Lists never show an older answer over a newer one: a first page with another search or
// position is sent even while one loads, and the answer of the older request (or of a further
// page asked before it) is dropped. The same first page asked again while it loads is skipped.
//
// The salesman's own position (`latitude`/`longitude`) feeds the lists only; the business of a
// lead being written keeps a position of its own, so opening or clearing a lead never moves the
// lists.
#pragma once

#include "corvane/api/api_helper.h"
#include "corvane/api/paged_list.h"
#include "corvane/models/entity/dashboard_count_report_call_status.h"
#include "corvane/models/entity/dashboard_count_report_category.h"
#include "corvane/models/entity/dashboard_count_report_planes.h"
#include "corvane/models/entity/dashboard_count_report_referral_category.h"
#include "corvane/models/entity/dashboard_count_report_referral_planes.h"
#include "corvane/models/entity/login_type_entity.h"
#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "corvane/models/entity/step_counter_entity.h"
#include "corvane/screens/salesmen/controllers/salesmen_lead_form.h"
#include "platform/async/request_generation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class CustomListController;
class GenericOtpController;
class SalesmenDialogHelper;

// The position arguments and search of one page of a salesman list. A coordinate that is absent
// or empty is taken from the salesman's position; an empty one is not sent. An empty search is
// not sent.
struct SalesListQuery {
    std::optional<QString> latitude{};
    std::optional<QString> longitude{};
    std::optional<QString> search{};
};

class GenericSalesmenHomeController final : public platform::state::Controller,
                                            public SalesmenLeadForm {
    Q_OBJECT

public:
    using Garage = SalesGarageAddListGarage;
    using Query = SalesListQuery;

    static const QString kAddListEndpoint;      // "garage_shop_add_list"
    static const QString kNearMeListEndpoint;   // "garage_shop_nearby_list"
    static const QString kLeadListEndpoint;     // "garage_shop_with_out_otp_list"
    static const QString kFollowUpListEndpoint; // "garage_shop_follow_up_list"
    static const QString kDashboardEndpoint;    // "salesman_register_report"
    static const QString kGarageProfileRoute;   // "/garageShopProfile"
    static const QString kCustomRangeLabel;     // "Custom Range"

    explicit GenericSalesmenHomeController(QObject* parent = nullptr);
    ~GenericSalesmenHomeController() override;

    // The shared master-data cache (its business categories are read at start-up).
    const std::shared_ptr<CustomListController> customListController;

    // The last login-type answer.
    platform::state::Rx<std::optional<LoginTypeEntity>> loginType;
    // The place name of the salesman's position, as shown in a text field.
    platform::state::Rx<QString> locationTextController;

private:
    // The four paged lists; the fields named below are their parts.
    PagedList<Garage> addGarages_;
    PagedList<Garage> nearMeGarages_;
    PagedList<Garage> leadGarages_;
    PagedList<Garage> followUps_;

public:
    platform::state::RxList<Garage>& addGarageList = addGarages_.items;
    platform::state::RxList<Garage>& nearMeGarageList = nearMeGarages_.items;
    platform::state::RxList<Garage>& leadGarageList = leadGarages_.items;
    platform::state::RxList<Garage>& followUpList = followUps_.items;

    // The register counts of the Home screen.
    platform::state::RxList<DashboardCountReportCategory> dashboardCategories;
    platform::state::RxList<DashboardCountReportReferralCategory> dashboardReferralCategories;
    platform::state::RxList<DashboardCountReportPlanes> dashboardPlans;
    platform::state::RxList<DashboardCountReportReferralPlanes> dashboardReferralPlans;
    platform::state::RxList<DashboardCountReportCallStatus> dashboardCallStatuses;

    // The controller-wide busy flag: up while a non-silent first page of a business list, a
    // non-silent counts fetch, the business categories, the step or the login type load.
    platform::state::Rx<bool> isLoading{false};
    // Up while the device position is being fetched.
    platform::state::Rx<bool> isFetchingLocation{false};

    platform::state::Rx<bool>& isAddListLoading = addGarages_.loading;
    platform::state::Rx<bool>& isNearMeListLoading = nearMeGarages_.loading;
    platform::state::Rx<bool>& isLeadListLoading = leadGarages_.loading;
    platform::state::Rx<bool>& isAddListLoadingMore = addGarages_.loadingMore;
    platform::state::Rx<bool>& isNearMeListLoadingMore = nearMeGarages_.loadingMore;
    platform::state::Rx<bool>& isLeadListLoadingMore = leadGarages_.loadingMore;
    platform::state::Rx<bool>& isFollowUpLoadingMore = followUps_.loadingMore;
    platform::state::Rx<bool>& hasMoreAddList = addGarages_.hasMore;
    platform::state::Rx<bool>& hasMoreNearMeList = nearMeGarages_.hasMore;
    platform::state::Rx<bool>& hasMoreLeadList = leadGarages_.hasMore;
    platform::state::Rx<bool>& hasMoreFollowUps = followUps_.hasMore;
    // A follow-up page (first or further) of the newest request is under way.
    platform::state::Rx<bool> isFollowUpLoading{false};
    platform::state::Rx<int>& addListPage = addGarages_.page;
    platform::state::Rx<int>& nearMeListPage = nearMeGarages_.page;
    platform::state::Rx<int>& leadListPage = leadGarages_.page;
    platform::state::Rx<int>& followUpPage = followUps_.page;

    // The counts' date range: local calendar dates and the preset label ("" for all time).
    platform::state::Rx<std::optional<QDate>> dashboardStartDate;
    platform::state::Rx<std::optional<QDate>> dashboardEndDate;
    platform::state::Rx<QString> dashboardPresetLabel;

    // The place name of the salesman's position.
    platform::state::Rx<QString> currentAddress;
    // The salesman's position as decimal-degree texts, "" while unknown.
    platform::state::Rx<QString> latitude;
    platform::state::Rx<QString> longitude;

    // The start-up loading has completed once.
    bool isInitialized = false;

    // The last registration-step answer.
    platform::state::Rx<std::optional<StepCounterEntity>> stepCounter;
    // The profile-completion dialog is open.
    platform::state::Rx<bool> isProfileDialogShown{false};
    // The business profile is being saved elsewhere: no profile dialog may open meanwhile.
    platform::state::Rx<bool> isProfileUpdating{false};
    // The registration step; none until the saved one is read (the shell counts none as 4).
    std::optional<int> currentStep;

    // --- Start-up, position and step ------------------------------------------------------------

    // Loads the login type into `loginType` (and leaves for another role's first screen).
    QCoro::Task<> fetchLoginType();
    // Refreshes the registration step: opens the profile-completion dialog for a step of 3 or
    // less (once, and not while the business profile is being saved), closes it above 3.
    QCoro::Task<> fetchStep();
    // The step read again after a profile save, with the prompt held back meanwhile.
    QCoro::Task<> refreshStepAfterProfileSave();
    // Opens the profile-completion dialog (not while the business profile is being saved).
    void showCustomDialog();
    // True when a position is known afterwards: already set, restored from the stored one, or
    // found by the device within 15 s.
    QCoro::Task<bool> ensureLocationAvailable();
    // The start-up load: runs when not yet initialized, or when My List, the counts or the
    // shared business categories are empty; fetches only what is missing.
    QCoro::Task<> loadInitialData();
    // Opens the business's page with the tab it was opened from.
    void navigateToGarageProfile(const Garage& garage, int tabIndex);

    // --- The business lists ---------------------------------------------------------------------

    QCoro::Task<> fetchAddSalesGarageList(int page, bool refresh, bool silent, Query query = {});
    QCoro::Task<> fetchNearMeSalesGarageList(int page, bool refresh, bool silent, Query query = {});
    QCoro::Task<> fetchLeadSalesGarageList(int page, bool refresh, bool silent, Query query = {});
    QCoro::Task<> fetchFollowUpList(int page, bool refresh, std::optional<QString> search = {},
                                    std::optional<QString> latitudeArg = {},
                                    std::optional<QString> longitudeArg = {});

    // The next page, when none is loading and the last page held records.
    QCoro::Task<> loadMoreAddList(std::optional<QString> search = {});
    QCoro::Task<> loadMoreNearMeList(std::optional<QString> search = {});
    QCoro::Task<> loadMoreLeadList(std::optional<QString> search = {});
    QCoro::Task<> loadMoreFollowUpList(std::optional<QString> search = {});

    // Page 1 of My List, Near me and Lead, silently.
    QCoro::Task<> refreshSalesGarageData();
    // The counts (with the chosen range), the business categories and page 1 of the three lists.
    QCoro::Task<> refreshData(bool silent = false);

    // Loads the shared business categories and gives each a tick.
    QCoro::Task<> fetchBusinessCategories();

    // --- The register counts --------------------------------------------------------------------

    // One counts request for the dates given ("yyyy-MM-dd"; none for all time).
    QCoro::Task<> fetchAddSalesDashboardCount(bool silent,
                                              std::optional<QString> startDate = std::nullopt,
                                              std::optional<QString> endDate = std::nullopt);
    // Sets the preset of that label (any other label keeps the range), then fetches.
    QCoro::Task<> handlePresetSelection(QString label);
    void setPresetToday();
    void setPresetYesterday();
    void setPresetLast7Days();
    void setPresetLast30Days();
    void setPresetThisMonth();
    void setPresetLastMonth();
    // Stores a picked range (dates only) with the label "Custom Range", without fetching.
    void setCustomRange(const QDate& start, const QDate& end);
    // Fetches the counts for the stored range.
    QCoro::Task<> applyDashboardDateFilter();
    // Forgets the range and fetches the counts for all time.
    QCoro::Task<> clearDashboardDateFilter();

    // --- The lead form (see SalesmenLeadForm for its fields) ----------------------------------

    static const QString kLeadOtpTag;               // "lead_otp"
    static const QString kEmployeeJobTitleEndpoint; // "employee_job_title_list"

    // The owner block of the lead form, registered under kLeadOtpTag. The lead form removes it
    // by force when it closes; a fresh one takes its place at once, so nothing of one form's
    // owner reaches the next. The getters below always read the current block.
    [[nodiscard]] GenericOtpController& ownerBlock();
    // The same block, shared (for its view).
    [[nodiscard]] std::shared_ptr<GenericOtpController> ownerBlockShared();
    [[nodiscard]] TextEditingController* loginUsername();
    [[nodiscard]] TextEditingController* mobile();
    [[nodiscard]] TextEditingController* loginEmail();
    [[nodiscard]] TextEditingController* phoneOtp();
    [[nodiscard]] TextEditingController* emailOtp();
    [[nodiscard]] CountryRx& loginSelectedCountry();
    [[nodiscard]] Flag& showMobileSection();
    [[nodiscard]] Flag& showMobileOtpSection();
    [[nodiscard]] Flag& showNameEmailSection();
    [[nodiscard]] Flag& showEmailOtpSection();
    [[nodiscard]] Flag& isMobileVerified();
    [[nodiscard]] Flag& isEmailVerified();
    [[nodiscard]] Flag& isEditingMobile();
    [[nodiscard]] Flag& isEditingEmail();
    [[nodiscard]] Flag& mobileError();
    [[nodiscard]] Flag& mobileSuccess();
    [[nodiscard]] Flag& usernameError();
    [[nodiscard]] Flag& usernameSuccess();
    [[nodiscard]] Flag& loginEmailError();
    [[nodiscard]] Flag& loginEmailSuccess();
    [[nodiscard]] Flag& phoneOtpError();
    [[nodiscard]] Flag& emailOtpError();
    [[nodiscard]] Flag& isPhoneOtpTyping();
    [[nodiscard]] Flag& isEmailOtpTyping();
    [[nodiscard]] Flag& isUsernameTyping();
    [[nodiscard]] Flag& isLoginLoading();
    [[nodiscard]] TextRx& verifiedEmail();
    [[nodiscard]] TextRx& currentPartnerId();
    [[nodiscard]] Flag& canResendPhoneOtp();
    [[nodiscard]] Flag& canResendEmailOtp();
    [[nodiscard]] platform::state::Rx<int>& phoneResendTimer();
    [[nodiscard]] platform::state::Rx<int>& emailResendTimer();

    // Creates the owner block (when none is current) with its two verified callbacks.
    void _initializeOtpController();

    // The start-up lists of categories ("categorylist") and job titles.
    QCoro::Task<> fetchLoginCategories();
    QCoro::Task<> fetchEmployeeJobTitle();

    // India for each business-phone country still empty (looked up once, with a screen shown).
    QCoro::Task<> _initializeDefaultCountries();
    // The country of a stored calling code ("+91", "971") or two-letter code ("AE") into
    // `target`; a code the catalogue lacks becomes an entry carrying that code, so it is sent
    // back as it came. Needs a shown screen.
    QCoro::Task<> _setCountryFromCode(QString code, CountryRx& target);
    // City, state and country still blank, from the comma-separated place text.
    void _populateLocationComponents();
    // The answer of the place search: city, state, country, the lead's pair and the place text.
    void updateLocationFromSelectedPlace(const QVariantMap& place);
    // The next follow-up and its text ("05/03/2025 at 14:07").
    void setFollowUpDateTime(const QDateTime& value);

    // A picked document file (a path) into its slot; a file clears the slot's other file and
    // the uploaded copy, none clears only this file.
    void setAadharImage(std::optional<QString> file);
    void setAadharPdf(std::optional<QString> file);
    void setPanImage(std::optional<QString> file);
    void setPanPdf(std::optional<QString> file);
    void setDrivingLicenceImage(std::optional<QString> file);
    void setDrivingLicencePdf(std::optional<QString> file);
    void setLightBillImage(std::optional<QString> file);
    void setLightBillPdf(std::optional<QString> file);
    void setGstImage(std::optional<QString> file);
    void setGstPdf(std::optional<QString> file);

    // Empties the form before a load and for a new lead (the owner block stays).
    void clearEditProfileData();
    // Empties the form after a save (the owner's name too; the place stays).
    void clearAllFields();
    // Empties the form and the owner block for a new lead.
    void resetAllFormFields();
    void resetErrorStates();
    void resetSuccessStates();
    void resetTypingStates();

    // Marks every field once (no toast), as the form does when it opens blank.
    void triggerInitialValidation();

    // Loads one business into the form: by its id or a partner's id, from the Near me
    // endpoint or the other one. A blank id, or a load while one runs, sends nothing.
    QCoro::Task<> fetcheditBusinessProfile(QString profileId, bool silent,
                                           bool isFromNearMeList = false);

    // --- What the business does and the call statuses ----------------------------------------

    QCoro::Task<> fetchBusinessSubCategories(qint64 categoryId);
    QCoro::Task<> fetchBusinessServices(qint64 subCategoryId);
    // The shared call statuses; ticks follow their statuses by id when the list changes length.
    QCoro::Task<> fetchTelecallerStatus();
    void _initializeCategorySelectionList();
    void _initializeSubCategorySelectionList();
    void _initializeServiceSelectionList();
    // Out-of-range indexes and unknown ids do nothing.
    void toggleCategorySelected(int index);
    void toggleSubCategorySelected(int index);
    void toggleServiceSelected(qint64 serviceId);
    void toggleTelecallerStatusSelected(int index);
    void updateNatureOfBusinessController();
    void updateCoreBusinessController();
    void updateServiceNameController();
    void _validateServiceNameAfterFetch();
    QCoro::Task<> _loadBusinessCategoryData(std::optional<qint64> categoryId,
                                            std::optional<QString> categoryName,
                                            std::optional<QString> serviceIds,
                                            std::optional<qint64> subCategoryId,
                                            std::optional<QString> subCategoryName);
    // Restores the chosen call statuses from a stored "call_status" text ("3,7").
    QCoro::Task<> _restoreCallStatuses(std::optional<QString> callStatusText);
    [[nodiscard]] bool shouldShowNatureOfBusiness() const;
    [[nodiscard]] bool shouldShowCoreBusinessField() const;
    [[nodiscard]] bool shouldShowServiceNameField() const;
    // The ids of the options whose tick is set, joined by "," (the core business sent).
    [[nodiscard]] static QString getSelectedIds(const QList<SubCategoryData>& options,
                                                const QList<bool>& ticks);
    // The ticked services' ids joined by ",".
    [[nodiscard]] QString getSelectedServiceIds() const;
    // The chosen call statuses' ids joined by ",", and their names joined by ", ".
    [[nodiscard]] QString getSelectedCallStatusIds() const;
    [[nodiscard]] QString getSelectedCallStatusNames() const;

    // --- Lead checks and saves -----------------------------------------------------------------

    static const QString kSaveWithOtpEndpoint;    // "garage_shop_add_update_business_profile"
    static const QString kSaveWithoutOtpEndpoint; // "garage_shop_add_update_with_out_otp"

    // Up from the call of a save (before its check) until its answer is handled: the submit
    // button shows it, and a save asked for meanwhile returns at once.
    Flag isSaving{false};
    // Set by the lead form with the owner's OTP: runs after a save instead of closing the form.
    std::function<QCoro::Task<>(QString garageId)> onLeadSaved;
    // Set by the lead form: whether the card or board photo is picked.
    std::function<bool()> boardImageChecker;

    // The check of a lead whose owner is verified by OTP, and of one without OTP. Each stops
    // at the first failing field with one error toast and marks it.
    QCoro::Task<bool> validateFields();
    QCoro::Task<bool> validateEditLeadFields();
    // The remark, follow-up date and demo count the chosen call statuses ask for.
    bool _validateConditionalCallStatus();
    [[nodiscard]] bool hasBoardImageSelected() const;
    // The owner's mobile against its country, without a toast (while typing).
    void validateMobile();
    [[nodiscard]] std::optional<int> getExpectedMobileLength();

    // Check, then one multipart request with the lead's fields, documents and photos
    // (`imageFiles` paths labelled by `imageStatuses`, "," joined; `webImageFiles` ready parts).
    // `userId` names the business's owner or partner; empty for a new lead.
    QCoro::Task<> updateBusinessProfile(QStringList imageFiles, QString imageStatuses,
                                        QString userId, QList<ApiFilePart> webImageFiles = {});
    QCoro::Task<> updateWithoutOtpProfile(QStringList imageFiles, QString imageStatuses,
                                          QString userId, QList<ApiFilePart> webImageFiles = {});

    // --- Access to a business already on the platform ---------------------------------------

    static const QString kAccessOtpSendEndpoint;   // "acccess_otp_send"
    static const QString kAccessOtpVerifyEndpoint; // "acccess_otp_verify"
    static const QString kAccessRequestEndpoint;   // "send_request_garage"

    // A code sent to the partner; true only when the service says it was sent ("status" 1).
    QCoro::Task<bool> sendAccessOtp(QString partnerId);
    // The partner's code checked; `onSuccess` runs once it is accepted. One at a time: a
    // verification asked for while one runs sends nothing.
    QCoro::Task<bool> verifyAccessOtp(std::function<void()> onSuccess, QString otp,
                                      QString partnerId);
    // A request the partner accepts later; true only when the service took it ("status" 1).
    QCoro::Task<bool> sendRequestGarage(QString garageName, QString partnerId);
    // The business's name from My List, Near me or Lead; "Garage" when none has it.
    [[nodiscard]] QString _getGarageName(const QString& garageId) const;
    // The dialogs of the flow, made once by the init hook over the three requests above.
    std::shared_ptr<SalesmenDialogHelper> dialogHelper;
    // The flow for one business: partner, method, code. `onAccessGranted` is given the
    // partner's id once the code is accepted; `onRequestSent` is kept for callers and never
    // called (the request's toast tells its result).
    QCoro::Task<> showAccessChoiceDialog(QString garageId,
                                         std::function<void(QString partnerId)> onAccessGranted,
                                         std::function<void()> onRequestSent,
                                         QList<SalesGarageAddListGaragePartner> partners);

protected:
    void onInit() override;

private:
    enum class ListKind { Add, NearMe, Lead };

    [[nodiscard]] PagedList<Garage>& listOf(ListKind kind);
    QCoro::Task<> fetchGarageList(ListKind kind, int page, bool refresh, bool silent, Query query);
    QCoro::Task<> loadMore(ListKind kind, std::optional<QString> search);
    // The body of a list page: the position (argument, else the salesman's), the search and the
    // page, each left out when empty.
    [[nodiscard]] boost::json::object listBody(const Query& query, int page) const;
    // The stored range as request dates (none where no date is set).
    [[nodiscard]] std::optional<QString> storedStartDate() const;
    [[nodiscard]] std::optional<QString> storedEndDate() const;
    void storePreset(const QDate& start, const QDate& end, const QString& label);
    // Page 1 of the three lists, with the pair when a position is known.
    QCoro::Task<> reloadGarageLists(bool silent, bool positionKnown);

    QCoro::Task<> startAfterFirstFrame();
    void openProfileDialog();
    void closeProfileDialog();
    void syncLoading();
    void syncFollowUpLoading();

    // The lead form's part of the init hook: the owner block, the job titles and login
    // categories, the default countries.
    void createLeadFormParts();
    void startLoginDataLoad();
    void startDefaultCountries();
    // Holds the busy flag up for a lead-form fetch while it lives.
    class LeadLoadingHold;
    // A fresh owner block, registered under kLeadOtpTag.
    void createOwnerBlock();
    void createAccessDialogs();
    void forgetOwnerBlock();
    // The save of either path, its text fields and the demo-count cap.
    QCoro::Task<> saveLead(bool withOtp, QStringList imageFiles, QString imageStatuses,
                           QString userId, QList<ApiFilePart> webImageFiles);
    [[nodiscard]] boost::json::object leadFields(bool withOtp, const QString& userId,
                                                 const QString& imageStatuses);
    bool checkDemoCap();
    // The fill of a loaded business (the load's steps after the answer).
    QCoro::Task<> fillFromBusiness(Garage garage, QString profileId);
    void fillDocuments(const Garage& garage);
    // The parent the newest fetch of sub-categories or services was sent for.
    std::optional<qint64> subCategoriesRequestedFor_;
    std::optional<qint64> servicesRequestedFor_;
    std::shared_ptr<GenericOtpController> ownerBlock_;
    bool verifyingAccess_ = false;

    // What holds isLoading up besides the lists' first pages.
    platform::state::Rx<bool> loginTypeLoading_{false};
    platform::state::Rx<bool> stepLoading_{false};
    platform::state::Rx<bool> dashboardLoading_{false};
    platform::state::Rx<bool> categoryLoading_{false};
    // Up while a lead-form fetch that shows the busy flag runs (see SalesmenLeadForm).
    platform::state::Rx<bool> leadLoading_{false};
    int leadLoads_ = 0;
    int dashboardFetchesShown_ = 0;
    int categoryFetches_ = 0;
    platform::async::RequestGeneration dashboardGeneration_;
    // The arguments of the newest follow-up first page (position and search).
    QString followUpKey_;
    // The listener of the profile saves (the step is read again after each).
    platform::state::Subscription profileSaves_;
};

} // namespace corvane
