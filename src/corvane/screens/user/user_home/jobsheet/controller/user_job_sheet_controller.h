// The customer's booking form: a draft job card the customer writes for a garage or shop, or an
// appointment booked with a business against one of those drafts. It is a job sheet controller
// whose flow follows the business's core business (the sub-category name of the draft): the
// garage flow asks for a vehicle and its meter reading, the product flow for the product, the
// service-only flow for a service. The fuel level and fuel range are never the customer's to
// change: they stay locked after every reset.
//
// The job sheet screens reach it through the base class (validation, resets, the product card's
// callbacks); the customer's screens read the fields below directly. Registered by type, without
// tag and not permanent, by whichever customer screen comes first; a new draft written from the
// appointment form uses a second instance under the tag "draft_create".
//
//     auto booking = Registry::instance().put<UserJobSheetController>(
//         [] { return std::make_shared<UserJobSheetController>(); });
//     booking->selectGarage(garage);
//     if (booking->validateFields()) ...
#pragma once

#include "corvane/models/entity/customer_draft_job_card_list_jobsheet_list.h"
#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class GenericUserHomeController;

// One stored photo of a draft, in the shape the form's photo section reads of a stored job
// sheet photo: its label ("Other 1", ...), its address and no creation time.
struct CustomerDraftImage {
    qint64 id = 0;
    QString status{};
    QString imageUrl{};
    QString createdAt{};

    [[nodiscard]] GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages
    toJobsheetImage() const;
};

// Two reminder kilometre option names name the same option: equal once trimmed and
// lower-cased, or, when both hold digits, the same digits ("10000 KM" and "10000").
[[nodiscard]] bool reminderKmNamesMatch(const QString& a, const QString& b);

// One product name search of the booking form: the name typed (none for a search without one),
// whether to search even below two characters, and the ids passed through to "product_list".
struct ProductServiceSearch {
    std::optional<QString> query{};
    bool fetchAll = false;
    QString productId{};
    QString serviceId{};
};

class UserJobSheetController : public GenericJobsheetController {
    Q_OBJECT

public:
    static constexpr int kGarageSearchDebounceMs = 500;
    static constexpr int kBrandSuggestionDelayMs = 500;
    static constexpr int kGaragesPerPage = 5;

    // Registers (or finds) the customer home controller; sends nothing.
    UserJobSheetController();
    ~UserJobSheetController() override;

    // --- Business choice -------------------------------------------------------------------------
    platform::state::Rx<QString> garageSearchQuery;
    // The shared customer home: its list of businesses near the customer, refreshHome.
    std::shared_ptr<GenericUserHomeController> userHomeController;

    // --- Category, sub-category and service ticks (parallel to the shared lists) ---------------
    platform::state::RxList<bool> categorySelectionList;
    platform::state::RxList<bool> subCategorySelectionList;
    platform::state::RxList<bool> serviceSelectionList;
    // The pending brand-suggestion request; none when nothing waits.
    std::optional<platform::async::Timer> productBrandDebounceTimer;
    platform::state::RxList<qint64> selectedServiceIds;
    std::optional<qint64> selectedCategoryId;
    std::optional<qint64> selectedSubCategoryId;
    std::optional<qint64> draftServiceId;

    // --- Mode, draft and vehicle search ----------------------------------------------------------
    platform::state::Rx<bool> isAppointmentMode{false};
    platform::state::Rx<std::optional<QString>> selectedDraftJobId;
    QString lastVehicleSearchQuery;

    // --- The business of an appointment ---------------------------------------------------------
    platform::state::Rx<std::optional<SalesGarageAddListGarage>> selectedGarage;
    TextEditingController garageNameController;
    TextEditingController garageSearchController;
    platform::state::Rx<bool> garageError{false};
    platform::state::Rx<bool> garageSuccess{false};
    platform::state::Rx<bool> isLoadingGarages{false};
    platform::state::Rx<int> garagePage{0};
    const int garagesPerPage = kGaragesPerPage;

    // --- Category, sub-category and service texts and marks --------------------------------------
    TextEditingController natureOfBusinessController;
    TextEditingController coreBusinessController;
    TextEditingController serviceNameController;
    platform::state::Rx<bool> natureOfBusinessError{false};
    platform::state::Rx<bool> coreBusinessError{false};
    platform::state::Rx<bool> serviceNameError{false};
    platform::state::Rx<bool> natureOfBusinessSuccess{false};
    platform::state::Rx<bool> coreBusinessSuccess{false};
    platform::state::Rx<bool> serviceNameSuccess{false};

    // --- Complaint marks of the booking form ----------------------------------------------------
    platform::state::Rx<bool> complaintError{false};
    platform::state::Rx<bool> complaintSuccess{false};

    // --- Drafts ---------------------------------------------------------------------------------
    platform::state::RxList<CustomerDraftJobCardListJobsheetList> draftJobList;
    platform::state::Rx<bool> isLoadingDraftJobs{false};
    // Only the last text of a burst of garage searches is searched.
    DebounceHelper garageSearchDebounce{kGarageSearchDebounceMs};
    // The draft loaded into the form; the form reads its first entry.
    platform::state::RxList<CustomerDraftJobCardListJobsheetList> loadedDraftJobs;

    // --- Product fields (they replace the base's, so the landed form and product card bind to
    // them) ---------------------------------------------------------------------------------------
    TextEditingController& productNameController() override { return productName_; }
    TextEditingController& productBrandController() { return productBrand_; }
    TextEditingController& brandNameController() override { return productBrand_; }
    platform::state::Rx<std::optional<DashboardShopProductListItems>>& selectedProduct() override {
        return pickedProduct_;
    }
    platform::state::Rx<bool>& productNameError() override { return productNameError_; }
    platform::state::Rx<bool>& productNameSuccess() override { return productNameSuccess_; }
    platform::state::Rx<bool>& productBrandError() { return productBrandError_; }
    platform::state::Rx<bool>& productBrandSuccess() { return productBrandSuccess_; }
    platform::state::Rx<bool>& brandNameError() override { return productBrandError_; }
    platform::state::Rx<bool>& brandNameSuccess() override { return productBrandSuccess_; }
    platform::state::Rx<bool>& isTypingProductName() { return typingProductName_; }
    platform::state::Rx<bool>& productNameTyping() override { return typingProductName_; }
    platform::state::Rx<bool>& isTypingProductBrand() { return typingProductBrand_; }
    platform::state::RxList<DashboardShopProductListItems>& productSuggestions() override {
        return nameSuggestions_;
    }
    // Made on first use: the status of the last vehicle search answer.
    platform::state::Rx<qint64>& vehicleSearchStatus() override;

    // --- Business search and choice -------------------------------------------------------------
    // A non-empty query waits 500 ms for further typing (only the last text is searched);
    // none or an empty one searches at once and completes with the search.
    QCoro::Task<> fetchGarages(std::optional<QString> query = std::nullopt);
    // One search: page 1 of the businesses near the customer, silent; a failure is logged.
    QCoro::Task<> _performFetchGarages(QString query);
    // The business of the booking, or (writing a draft) the business the draft is for, whose
    // category and sub-category the draft takes.
    void selectGarage(const SalesGarageAddListGarage& garage);

    // --- Flows ----------------------------------------------------------------------------------
    [[nodiscard]] bool isCoreBusinessGarageFlow() const override;
    [[nodiscard]] bool isCoreBusinessProductFlow() const override;
    [[nodiscard]] bool isCoreBusinessServiceOnlyFlow() const;

    // --- Validation -----------------------------------------------------------------------------
    // Stops at the first failing step with its error toast; sets the marks of what it checks.
    bool validateFields() override;
    [[nodiscard]] bool validateProductFields();
    [[nodiscard]] bool validateServiceField();
    void triggerInitialValidation() override;

    // --- Resets ---------------------------------------------------------------------------------
    void resetForm() override;
    void resetAllFormFields() override;
    void resetProductFields();
    void resetErrorStates();
    void resetSuccsesStates();
    void _clearAllFields();

    // --- Product and brand suggestions ----------------------------------------------------------
    void onProductNameChanged(const QString& text) override;
    void onProductNameSuggestionTap(const DashboardShopProductListItems& product) override;
    void selectProduct(const DashboardShopProductListItems& product) override;
    void onProductBrandChanged(const QString& text) override;
    void onProductBrandSuggestionTap(const ProductBrand& brand) override;
    // A name below two characters (unless fetchAll) empties the shared product list and sends
    // nothing; otherwise page 1 of "product_list" replaces it.
    QCoro::Task<> searchProductServiceList(ProductServiceSearch search);
    // The product card's search for a service: no name, the service id passed through.
    QCoro::Task<> searchProductServiceList(QString serviceId) override;
    QCoro::Task<> fetchAllItems(QString serviceId) override;

    // --- Categories, sub-categories and services ------------------------------------------------
    // Each sets isLoading while the shared list loads, clears it also when the load throws (the
    // error goes on to the caller) and sizes its ticks to the shared list.
    QCoro::Task<> fetchBusinessCategories();
    QCoro::Task<> fetchBusinessSubCategories(qint64 categoryId);
    QCoro::Task<> fetchBusinessServices(qint64 subCategoryId);
    void _initializeCategorySelectionList();
    void _initializeSubCategorySelectionList();
    void _initializeServiceSelectionList();
    void updateNatureOfBusinessController();
    // Also sets coreBusiness (the first ticked sub-category's name), which decides the flow.
    void updateCoreBusinessController();
    // Also sets draftServiceId (the first chosen service).
    void updateServiceNameController();
    void _validateServiceNameAfterFetch();

    // --- Drafts and vehicle search --------------------------------------------------------------
    // The customer's drafts ("customer_job_draft_list" without a body).
    QCoro::Task<> fetchDraftJobList();
    // Loads the draft `draftId` and fills the form from it (`silent` has no effect); only the
    // newest load writes, and the first validation pass runs 100 ms after it ended.
    QCoro::Task<> fetchJobListDetail(QString draftId, bool silent = false) override;
    // Fills the form's vehicle, reminders, complaints and business from a draft already loaded.
    void selectDraftJobLocally(const CustomerDraftJobCardListJobsheetList& draft);
    // The customer's own vehicles matching `query`; only the answer to the newest text fills.
    QCoro::Task<> searchVehicleList(QString query, bool silent = false) override;
    // From 3 characters a search; below, the results and the loaded draft are emptied.
    QCoro::Task<> searchVehicleByNumber(QString number, bool silent = false) override;

    // --- Saves ----------------------------------------------------------------------------------
    // A new draft ("customer_job_draft_create"), or with options.isAppointment an appointment
    // with the chosen business ("customer_garage_book_appointment"); true when saved.
    QCoro::Task<bool> addJobSheet(QStringList imageFiles, QString imageStatuses,
                                  std::optional<QString> vehicleId,
                                  QList<ApiFilePart> webImageFiles,
                                  JobsheetSaveOptions options = {}) override;
    // The draft `jobSheetId` updated ("customer_job_draft_update"); true when saved.
    QCoro::Task<bool> editJobSheet(QStringList imageFiles, QString imageStatuses,
                                   QString jobSheetId, std::optional<QString> vehicleId,
                                   QList<ApiFilePart> webImageFiles,
                                   JobsheetSaveOptions options = {}) override;

protected:
    void onInit() override;
    void onClose() override;

private:
    using Draft = CustomerDraftJobCardListJobsheetList;
    // The steps of filling the form from a draft; false once a newer load took over.
    QCoro::Task<bool> fillFromDraft(Draft draft, quint64 load);
    void fillVehicle(const Draft& draft);
    void fillReminders(const Draft& draft);
    void fillComplaints(const Draft& draft);
    void fillGarage(const Draft& draft);
    void fillImages(const Draft& draft);
    void validateLater();
    // The request fields both saves send, in their order.
    [[nodiscard]] platform::json::JsonObject
    commonSaveFields(const std::optional<QString>& vehicleId) const;
    void addProductAndImageFields(platform::json::JsonObject& fields,
                                  const QString& imageStatuses) const;
    // Empties the form, opens the customer home again and reloads its businesses; after a
    // booking also its appointments, when that tab has loaded them already.
    QCoro::Task<> afterSave(bool booked);
    // Newest draft load: an older fill stops at its next step.
    platform::async::RequestGeneration draftLoads_;
    // The steps of resetForm from the ids on, shared with resetAllFormFields.
    void resetBusinessChoice();
    QCoro::Task<> runNameSuggestions(QString query);
    QCoro::Task<> runBrandSuggestions(QString text);

    TextEditingController productName_;
    TextEditingController productBrand_;
    platform::state::Rx<std::optional<DashboardShopProductListItems>> pickedProduct_;
    platform::state::Rx<bool> productNameError_{false};
    platform::state::Rx<bool> productNameSuccess_{false};
    platform::state::Rx<bool> productBrandError_{false};
    platform::state::Rx<bool> productBrandSuccess_{false};
    platform::state::Rx<bool> typingProductName_{false};
    platform::state::Rx<bool> typingProductBrand_{false};
    platform::state::RxList<DashboardShopProductListItems> nameSuggestions_;
    std::unique_ptr<platform::state::Rx<qint64>> searchStatus_;
    // Newest request per suggestion list: an answer that is not the latest fills nothing.
    platform::async::RequestGeneration nameSuggestionRequests_;
    platform::async::RequestGeneration brandSuggestionRequests_;
};

} // namespace corvane
