// The owner's branches as "branch_list" returns them, with the search text and the paging
// state of the branch list screen, and the form of one branch that the branch profile screen
// edits: its manager's user id and contact state, its identity, nature and core business and
// services, contact and location, and its KYC numbers and documents, saved through
// "branch_add_update_business_profile". Every user finds the registered instance or registers
// one (not permanently); the business home keeps a reference to it for its branch switcher.
// Logout removes it by force.
//
// A branch is named by its manager's user id alone: adding a branch and editing one send the
// same save.
#pragma once

#include "corvane/api/search_paged_list.h"
#include "corvane/models/entity/get_branch_list_branchs.h"
#include "corvane/utils/country_list.h"
#include "corvane/utils/imageshandler/business_image.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/coalescing_runner.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class CustomListController;
struct ApiFilePart;

class BranchProfileController final : public platform::state::Controller {
    Q_OBJECT

public:
    using File = platform::state::Rx<std::optional<QString>>;
    using Bytes = platform::state::Rx<std::optional<QByteArray>>;
    using Country = platform::state::Rx<std::optional<CountryInfo>>;
    using Flag = platform::state::Rx<bool>;
    using Text = platform::state::Rx<QString>;

    // The manager's contact as a loaded branch gives it.
    struct ManagerContact {
        QString name;
        QString mobile;
        QString email;
        QString countryCode;
        // The branch's user id at the time (may be empty).
        QString existingUserId;
    };
    using ContactCallback = std::function<void(const ManagerContact&)>;

    // The file part of every branch photo and document.
    static inline const QString kBranchImageField = QStringLiteral("bussiness_image[]");
    // The refusal of a save of the business's own row (its main branch).
    static inline const QString kMainBranchRefusal =
        QStringLiteral("This is your main business, not a branch: change it in Business Profile");
    // Pages a look-up of one branch walks at most.
    static constexpr int kMaxLookupPages = 50;

    // Finds the registered CustomListController or registers one permanently. Fetches nothing.
    explicit BranchProfileController(QObject* parent = nullptr);
    ~BranchProfileController() override;

    // The registered instance, or a new one registered not permanently and bound to no page,
    // so that it stays registered when the page that asked for it closes.
    [[nodiscard]] static std::shared_ptr<BranchProfileController> findOrPut();

private:
    SearchPagedList<GetBranchListBranchs> branches_;
    // First pages: one request at a time, the newest arguments queued (older ones asked for
    // meanwhile are dropped), so the list ends with the rows of the last search typed.
    platform::async::CoalescingRunner<QString> firstPages_;

public:
    // --- The branch list -------------------------------------------------------------------

    // The branches, in the order of the answers.
    platform::state::RxList<GetBranchListBranchs>& branchList = branches_.list.items;
    // A first-page load (page 1 or reset) is running.
    platform::state::Rx<bool>& isLoading = branches_.list.loading;
    // A later-page load is running.
    platform::state::Rx<bool>& isLoadingMore = branches_.list.loadingMore;
    // The search text of the branch list screen.
    platform::state::Rx<QString>& searchText = branches_.searchText;
    // The page of the last successful load.
    platform::state::Rx<int>& currentPage = branches_.list.page;
    // The last successful load returned at least one branch.
    platform::state::Rx<bool>& hasMore = branches_.list.hasMore;

    // Loads one page ("page", and "search" when given and not empty): a first-page load
    // (page 1 or reset) replaces the list, a later page is appended. A first page asked for
    // while one runs waits for it and then runs with the newest arguments only (the waiting
    // callers' task ends with that run), and a first page drops the answer of a later page in
    // flight. A failure is logged and leaves the list and the paging state as they were; each
    // flag is cleared by the load that raised it. Never throws.
    QCoro::Task<> fetchBranchList(int page = 1, bool reset = false,
                                  std::optional<QString> search = std::nullopt);
    // Page 1 again with the search text of the screen; waits for the newest first page.
    QCoro::Task<> refreshBranchList();
    // Sets the search text and asks for page 1 with it, without waiting for it. While one
    // first page runs, only the newest text waits for its turn.
    void updateSearch(const QString& text);
    // The next page with the search text of the screen, unless one is loading or the last
    // answer was empty.
    QCoro::Task<> loadMoreBranches();

    // --- The branch form: collaborators and state -----------------------------------------

    // The shared master-data cache (owned by the registry).
    std::shared_ptr<CustomListController> customListController;
    // The branch record last loaded into the form.
    platform::state::Rx<std::optional<GetBranchListBranchs>> selectedBranch;
    // The user id of the branch's manager; sent as "user_id".
    Text branchUserId;
    Flag isMobileVerified{false};
    Flag isEmailVerified{false};
    // loadBranchData runs: the fields show neither error nor success marks meanwhile.
    Flag isLoadingBranchData{false};
    // The save request runs.
    Flag isSaving{false};
    // India from the country list, once resolved.
    std::optional<CountryInfo> defaultCountry;

    // --- Inputs ------------------------------------------------------------------------------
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
    Text businessLatitude;
    Text businessLongitude;
    Country businessPhoneCountry;
    Country businessPhone2Country;
    Country businessPhone3Country;

    // --- Category, core business and services -------------------------------------------
    // One flag per entry of the category, sub-category and business-service list.
    platform::state::RxList<bool> categorySelection;
    platform::state::RxList<bool> subCategorySelection;
    platform::state::RxList<bool> serviceSelection;
    // The chosen services' ids, in the order they were chosen.
    platform::state::RxList<int> selectedServiceIds;
    std::optional<qint64> businessCategoryId;
    // The sub-category chosen or loaded last.
    std::optional<qint64> businessSubCategoryId;
    TextEditingController natureOfBusinessController;
    TextEditingController coreBusinessController;
    TextEditingController serviceNameController;

    // --- KYC documents ---------------------------------------------------------------------
    // A picked image of a document clears its PDF and the other way round (the document
    // section does that).
    File businessGstImage;
    File businessGstPdf;
    File businessPanImage;
    File businessPanPdf;
    File businessLightBillImage;
    File businessLightBillPdf;
    // The stored documents' addresses and their last path segment.
    Text gstDocumentUrl;
    Text panDocumentUrl;
    Text lightBillDocumentUrl;
    Text gstDocumentFileName;
    Text panDocumentFileName;
    Text lightBillDocumentFileName;
    Bytes gstWebImageBytes;
    Bytes gstWebPdfBytes;
    Bytes panWebImageBytes;
    Bytes panWebPdfBytes;
    Bytes lightBillWebImageBytes;
    Bytes lightBillWebPdfBytes;

    // --- Marks -------------------------------------------------------------------------------
    // The form shows its error marks.
    ValidationRxBool showInitialValidation{false};
    // The branch has no photo.
    Flag businessImageError{false};
    Flag businessNameError{false};
    Flag businessAddressError{false};
    Flag businessLocationError{false};
    Flag businessPhoneError{false};
    Flag businessEmailError{false};
    Flag natureOfBusinessError{false};
    Flag coreBusinessError{false};
    Flag serviceNameError{false};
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
    Flag natureOfBusinessSuccess{false};
    Flag coreBusinessSuccess{false};
    Flag serviceNameSuccess{false};
    Flag isTyping{false};

    // --- Option lists and pickers ------------------------------------------------------------

    // Each loads its list into the shared cache, then sizes its selection list. A failure is
    // passed on.
    QCoro::Task<> fetchBusinessCategories();
    QCoro::Task<> fetchBusinessSubCategories(qint64 categoryId);
    QCoro::Task<> fetchBusinessServices(qint64 subCategoryId);
    // A selection list keeps its flags when it is exactly as long as its option list and not
    // empty; otherwise it becomes that many false flags.
    void initializeCategorySelectionList();
    void initializeSubCategorySelectionList();
    void initializeServiceSelectionList();
    // The category at `position` becomes the only one chosen: the core business text, the
    // sub-category flags, the service choice and the cached services are emptied (the
    // sub-category id and the core business marks stay) and its sub-categories are loaded.
    void toggleCategorySelected(int position);
    // The sub-category at `position` becomes the only one chosen; its services are loaded.
    void toggleSubCategorySelected(int position);
    // Adds or removes a service; an id not in the service list changes nothing.
    void toggleServiceSelected(qint64 serviceId);
    void updateNatureOfBusinessController();
    void updateCoreBusinessController();
    void updateServiceNameController();

    // --- Countries ---------------------------------------------------------------------------

    // India into each phone country that is none.
    void initializeDefaultCountries();
    // A calling code ("+91") or an ISO code selects the country of phone 1, 2 or 3; an unknown
    // code leaves it.
    void setBusinessCountryFromCode(const QString& code);
    void setBusinessCountry2FromCode(const QString& code);
    void setBusinessCountry3FromCode(const QString& code);
    // The digit count of phone 1's country rule; none when it has no rule.
    [[nodiscard]] std::optional<int> getExpectedBusinessPhoneLength() const;

    // --- Loading a branch, location, reset ----------------------------------------------------

    // Fills the form from a branch record (see the .cpp for the steps). With `partnerOnly`
    // only the manager's id and contact are taken. Failures are logged; the marks are cleared
    // and isLoadingBranchData ends false in every case.
    QCoro::Task<> loadBranchData(GetBranchListBranchs branch, ContactCallback contactCallback = {},
                                 bool partnerOnly = false);
    // Finds, in a fresh branch list, the branch whose id or whose manager's id is `userId`,
    // and loads it. Failures are logged.
    QCoro::Task<> fetchBranchDataByUserId(QString userId, bool partnerOnly);
    // City, state, country, position and location text from a place search's result; missing
    // city, state and country are taken from the comma-separated location text.
    void updateLocationFromSelectedPlace(const QVariantMap& result);
    // Empties the form (the shared sub-category and service lists and any picked document
    // bytes too).
    void resetAllFormFields();
    void resetTypingStates();
    void resetErrorStates();
    void resetSuccessStates();

    // --- Validation and save ------------------------------------------------------------------

    // Turns the marks on and sets those of the name, phone, e-mail, nature and core business
    // and location from the inputs.
    void triggerInitialValidation();
    // The full check before a save over the fixed photo slots: the first failing check marks
    // its field, shows its message and gives false.
    bool validateBusinessProfileFields(const QList<std::optional<BusinessImage>>& fixedSlots);
    // Checks and saves the branch; true on success (the list is refreshed first). Returns
    // false at once while a save runs. Every failure keeps the inputs.
    QCoro::Task<bool> addUpdateBusinessProfile(std::optional<QStringList> files, QString statuses,
                                               QList<std::optional<BusinessImage>> fixedSlots,
                                               QString name,
                                               std::optional<QList<ApiFilePart>> parts);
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
    [[nodiscard]] static bool isBranchEmail(const QString& text);

protected:
    void onInit() override;
    void onClose() override;

private:
    // Clears the twelve inputs and the three picker texts.
    void clearAllFields();
    void setCountry(const QString& code, Country& target, const QString& logPrefix);
    // Starts the refresh of the branch list the business home holds; never reports.
    void tryRefreshHomeControllers();
};

} // namespace corvane
