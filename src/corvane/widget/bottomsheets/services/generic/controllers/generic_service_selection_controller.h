// One selection of services, spare parts ("vehicle products") and complaints, with the AMC plan
// to sell or the AMC subscription to use, and every per-item input of a picked item: price,
// quantity, HSN/SAC code, GST rate, GST switch, inclusive pricing and employee commission.
//
// Who makes one: the job sheets share one, registered permanently under this type by the first
// job sheet controller and kept across logout (logout empties it); each voucher kind registers
// its own under its kind as tag, with its recompute as onSelectionChanged; the commission screens
// share one registered permanently under ServiceSelectionControllerInterface; the AMC sale keeps
// a private one and runs its lifecycle itself.
//
// Per-item state lives in maps keyed by the item's integer id (0 when it has none), never in the
// item models; a picked item is a copy of its list row. Amounts are rupees with their paise.
#pragma once

#include "corvane/utils/helper/debounce_helper.h"

#include "corvane/api/paged_list.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/selection_list_part.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/service_selection_controller_interface.h"
#include "platform/async/request_generation.h"
#include "platform/async/timer.h"
#include "platform/json/json.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class AccountSettingController;
class AmcController;
class GenericProductServiceController;

// What a write-back to the catalogue stores besides the price; absent entries are not sent.
struct CatalogueWrite {
    std::optional<QString> gstTax{};
    std::optional<QString> hsnCode{};
    std::optional<bool> isGst{};
    // Spare parts only.
    std::optional<double> quantity{};
};

// The catalogue form the selection opens to add or edit an item, for the page builder the form
// installs (the form lives in a higher layer than this controller).
struct CatalogueFormPage {
    std::shared_ptr<GenericProductServiceController> controller{};
    bool isEdit = false;
    bool isService = false;
    std::optional<QString> productServiceId{};
    // Loads the item into the controller (edit only).
    std::function<QCoro::Task<>(QString id)> onFetchProductServiceDetail{};
};

class GenericServiceSelectionController final : public platform::state::Controller,
                                                public ServiceSelectionControllerInterface {
    Q_OBJECT

public:
    // The body of a favourite request for an item id given as text.
    using FavouriteBody = std::function<platform::json::JsonObject(const QString& id)>;

    struct Options {
        // Called after every change that alters a total.
        std::function<void()> onSelectionChanged{};
        // Full addresses of the lists, under the API base URL and "/api/"; the API base URL
        // plus "/api/product_list" and "/api/service_list" when absent.
        std::optional<QString> productListUrl{};
        std::optional<QString> serviceListUrl{};
    };

    GenericServiceSelectionController(FavouriteBody complaintFavouriteBody,
                                      FavouriteBody serviceFavouriteBody,
                                      FavouriteBody vehicleProductFavouriteBody, Options options);
    // With the three body builders only (the job sheets, the commission screens, the AMC sale).
    GenericServiceSelectionController(FavouriteBody complaintFavouriteBody,
                                      FavouriteBody serviceFavouriteBody,
                                      FavouriteBody vehicleProductFavouriteBody);
    ~GenericServiceSelectionController() override;

    // The body builders every creator passes: {"complaint_id": id}, {"service_id": id},
    // {"product_id": id}.
    [[nodiscard]] static FavouriteBody complaintIdBody();
    [[nodiscard]] static FavouriteBody serviceIdBody();
    [[nodiscard]] static FavouriteBody productIdBody();

    // What the GST status reads of the job sheet being edited. The job sheet controller sits in
    // a higher layer, so it hands these in itself: it sets the lookup when it is made and clears
    // it when it closes or is destroyed. No lookup set means no job sheet controller exists.
    struct JobsheetLookup {
        // The job sheet controller the lookup belongs to; only it clears the lookup.
        const void* owner = nullptr;
        platform::state::Rx<bool>* isEditMode = nullptr;
        platform::state::Rx<QString>* calculatedInvoiceType = nullptr;
        // The id of the job sheet on the server; absent or blank for a new job sheet.
        platform::state::Rx<std::optional<QString>>* selectedJobsheetId = nullptr;
        // The loaded job sheet, as first and only element.
        platform::state::RxList<GarageShopCustomerEmployeeReminderJobCardListData>* jobListDetail =
            nullptr;
        // "With GST" or "Without GST" for the loaded job sheet; when unset, the business's GST
        // settings decide.
        std::function<QString()> resolvedGstOption{};
        // The job sheet has a vehicle picked.
        std::function<bool()> hasVehicle{};
    };
    // Sets the lookup of `lookup.owner`; the newest job sheet controller's lookup answers.
    static void setJobsheetLookup(JobsheetLookup lookup);
    // Drops the lookup `owner` set, if any.
    static void clearJobsheetLookup(const void* owner);
    // AMC plans may be offered: no job sheet is open, or the open one has a vehicle.
    [[nodiscard]] static bool jobsheetAllowsAmc();

    // ---- Configuration and owner links ----
    const FavouriteBody complaintFavouriteBody;
    const FavouriteBody serviceFavouriteBody;
    const FavouriteBody vehicleProductFavouriteBody;
    const std::function<void()> onSelectionChanged;
    const QString productListUrl;
    const QString serviceListUrl;

    std::optional<qint64> customerId{};
    std::optional<QString> currentShopName{};
    bool isSaving = false;
    std::function<QCoro::Task<>()> onAmcPurchased{};
    platform::state::Rx<bool> isWithGst{false};
    platform::state::Rx<QString> gstType{QStringLiteral("GST")};
    platform::state::Rx<QString> entryType{QStringLiteral("sale")};
    platform::state::Rx<int> refreshUI{0};
    platform::state::Rx<std::optional<qint64>> selectedEmployeeId{};
    platform::state::RxList<qint64> selectedEmployeeIds;

    // ---- Loaded lists, picks and AMC ----
    platform::state::RxList<VehicleAmcSubscription> availableAmcSubscriptions;
    platform::state::Rx<std::optional<VehicleAmcSubscription>> selectedAmcSubscription{};
    platform::state::RxList<AmcListPlans> availableAmcPlans;
    platform::state::Rx<std::optional<AmcListPlans>> selectedAmcPlan{};
    platform::state::RxList<ComplainListComplaints> selectedComplaints;
    platform::state::RxList<ServiceListVehicleService> selectedServices;
    platform::state::RxList<VehicleProductListVehicleProducts> selectedVehicleProducts;

    // ---- The three paged lists, one part each; the fields after each reach into it ----
    SelectionListPart<ComplainListComplaints> complaintsPart;
    PagedList<ComplainListComplaints>& complaints = complaintsPart.list;
    platform::state::RxList<ComplainListComplaints>& complainServiceList = complaints.items;
    platform::state::Rx<int>& complaintPage = complaints.page;
    platform::state::Rx<bool>& hasMoreComplaints = complaints.hasMore;
    platform::state::Rx<bool>& isLoadingMoreComplaints = complaints.loadingMore;
    // Page 1 is loading without a search text.
    platform::state::Rx<bool>& complainServicesLoading = complaints.loading;

    SelectionListPart<ServiceListVehicleService> servicesPart;
    PagedList<ServiceListVehicleService>& services = servicesPart.list;
    platform::state::RxList<ServiceListVehicleService>& serviceList = services.items;
    platform::state::Rx<int>& servicePage = services.page;
    platform::state::Rx<bool>& hasMoreServices = services.hasMore;
    platform::state::Rx<bool>& isLoadingMoreServices = services.loadingMore;
    platform::state::Rx<bool>& servicesLoading = services.loading;
    // Page 1 is loading with a search text.
    platform::state::Rx<bool>& isSearchingServices = servicesPart.isSearching;

    SelectionListPart<VehicleProductListVehicleProducts> sparePartsPart;
    PagedList<VehicleProductListVehicleProducts>& vehicleProducts = sparePartsPart.list;
    platform::state::RxList<VehicleProductListVehicleProducts>& vehicleproductList =
        vehicleProducts.items;
    platform::state::Rx<int>& vehicleProductPage = vehicleProducts.page;
    platform::state::Rx<bool>& hasMoreVehicleProducts = vehicleProducts.hasMore;
    platform::state::Rx<bool>& isLoadingMoreVehicleProducts = vehicleProducts.loadingMore;
    platform::state::Rx<bool>& productsLoading = vehicleProducts.loading;
    platform::state::Rx<bool>& isSearchingVehicleProducts = sparePartsPart.isSearching;

    // refreshAllData is running.
    platform::state::Rx<bool> isLoading{false};

    // The search of the last page 1, reused for later pages and for the display order.
    std::optional<QString>& lastServiceSearch = servicesPart.lastSearch;
    std::optional<QString>& lastComplaintSearch = complaintsPart.lastSearch;
    std::optional<QString>& lastVehicleProductSearch = sparePartsPart.lastSearch;
    std::optional<qint64>& lastServiceEmployeeId = servicesPart.lastEmployeeId;
    std::optional<qint64>& lastVehicleProductEmployeeId = sparePartsPart.lastEmployeeId;
    std::optional<QList<qint64>>& lastServiceEmployeeIds = servicesPart.lastEmployeeIds;
    std::optional<QList<qint64>>& lastVehicleProductEmployeeIds = sparePartsPart.lastEmployeeIds;
    // The core business service last passed to a list fetch, sent again with every list.
    std::optional<qint64> coreServiceId{};
    platform::state::Rx<QString> serviceFilterType{QStringLiteral("all")};
    platform::state::Rx<QString> productFilterType{QStringLiteral("all")};
    // The search text last applied per list.
    platform::state::Rx<QString>& serviceSearchQuery = servicesPart.searchQuery;
    platform::state::Rx<QString>& vehicleProductSearchQuery = sparePartsPart.searchQuery;
    platform::state::Rx<QString>& complaintSearchQuery = complaintsPart.searchQuery;

    // The name fields of items to create (also the screen's search fields).
    platform::state::Rx<TextField> newServiceController;
    platform::state::Rx<TextField> newComplaintController;
    platform::state::Rx<TextField> newVehicleProductController;
    platform::state::Rx<TextField> newAmcPlanController;

    // HSN search.
    platform::state::RxList<HsnCodeData> hsnCodeSuggestions;
    platform::state::Rx<bool> isLoadingHsnCode{false};

    // Read by the screen; this class never sets them.
    std::function<void(qint64 id, const QString& commission)> serviceCommissionAdd{};
    std::function<void(qint64 id, const QString& commission)> vehicleProductCommissionAdd{};

    // ---- Per-item state, keyed by item id ----
    TextFields priceControllers;
    TextFields vehicleProductPriceControllers;
    QMap<qint64, Quantity> vehicleProductQuantityControllers;
    TextFields vehicleProductQuantityTextControllers;
    TextFields commissionControllers;
    TextFields vehicleProductCommissionControllers;
    TextFields serviceHsnControllers;
    TextFields productHsnControllers;
    TextFields serviceGstTaxControllers;
    TextFields productGstTaxControllers;
    platform::state::RxMap<qint64, QString> serviceGstTaxs;
    platform::state::RxMap<qint64, QString> productGstTaxs;
    // The GST switch of each item, its one GST reading: on ("With GST") the price includes
    // GST, off ("Plus GST") GST is added on top. Sent and written back as "is_gst".
    QMap<qint64, bool> serviceIsGstOn;
    QMap<qint64, bool> productIsGstOn;
    QMap<qint64, bool> initialServiceIsGst;
    QMap<qint64, bool> initialProductIsGst;
    // The price baseline: the seed last applied to the price input, or the price last written.
    QMap<qint64, QString> savedServicePrices;
    QMap<qint64, QString> savedVehicleProductPrices;
    QMap<qint64, QString> initialServiceHsnCodes;
    QMap<qint64, QString> initialServiceGstTaxes;
    QMap<qint64, QString> initialProductHsnCodes;
    QMap<qint64, QString> initialProductGstTaxes;
    QMap<qint64, QString> initialServiceCommissions;
    QMap<qint64, QString> initialVehicleProductCommissions;
    platform::state::RxMap<qint64, QString> serviceHsnDescriptions;
    platform::state::RxMap<qint64, QString> productHsnDescriptions;
    platform::state::RxMap<qint64, bool> serviceHsnPicked;
    platform::state::RxMap<qint64, bool> productHsnPicked;
    platform::state::RxMap<qint64, LockedFields> serviceLockedFields;
    platform::state::RxMap<qint64, LockedFields> productLockedFields;
    platform::state::RxMap<qint64, bool> serviceHsnErrors;
    platform::state::RxMap<qint64, bool> serviceGstTaxErrors;
    platform::state::RxMap<qint64, bool> productHsnErrors;
    platform::state::RxMap<qint64, bool> productGstTaxErrors;

    // ---- Lists ----
    QCoro::Task<> complaintServiceList(ComplaintFetch args);
    QCoro::Task<> fetchServiceList(ListFetch args) override;
    QCoro::Task<> fetchSpareproductList(ListFetch args) override;
    // Search fields: 350 ms after the last change the trimmed text is searched (two characters
    // or more), or forgotten (empty); one character does nothing.
    void onServiceSearchChanged(const QString& text);
    void onVehicleProductSearchChanged(const QString& text);
    void onComplaintSearchChanged(const QString& text);
    void onAmcPlanSearchChanged(const QString& text) override;
    QCoro::Task<> loadMoreServices();
    QCoro::Task<> loadMoreVehicleProducts();
    QCoro::Task<> loadMoreComplaints();
    // The loaded rows in display order: search matches, picked, favourites, then server order.
    [[nodiscard]] QList<ServiceListVehicleService> sortedServiceList() const override;
    [[nodiscard]] QList<VehicleProductListVehicleProducts>
    sortedVehicleProductList() const override;
    [[nodiscard]] QList<ComplainListComplaints> sortedComplaintList() const override;
    void resetSearchState() override;
    // Reloads page 1 of the three lists together; a call while one runs returns at once.
    // `force` is accepted from callers and changes nothing.
    QCoro::Task<> refreshAllData(bool force = true) override;

    // ---- Housekeeping ----
    void resetSelections();
    void clearPriceControllers();
    void disposePriceControllers();
    void clearCommissionControllers() override;

    // ---- Per-item inputs ----
    TextField getPriceController(qint64 id, const QString& text) override;
    TextField getvehicleproductsPriceController(qint64 id, const QString& text) override;
    TextField getCommissionController(qint64 id, const QString& text) override;
    TextField getVehicleProductCommissionController(qint64 id, const QString& text) override;
    Quantity getVehicleProductQuantityController(qint64 id, double initialQuantity = 1.0) override;
    TextField getVehicleProductQuantityTextController(qint64 id, double initialQuantity = 1.0);
    void updateQuantityTextController(qint64 id);
    TextField getServiceGstTaxController(qint64 id, const QString& text) override;
    TextField getProductGstTaxController(qint64 id, const QString& text) override;
    TextField
    getServiceHsnController(qint64 id, const QString& text,
                            const std::optional<QString>& description = std::nullopt) override;
    TextField getProductHsnController(qint64 id, const QString& text) override;
    void captureInitialAccountingValues(qint64 id, bool isService,
                                        const std::optional<QString>& hsn = std::nullopt,
                                        const std::optional<QString>& description = std::nullopt);
    // A quantity as its input shows it: 3.0 "3", 2.5 "2.5", 2.499 "2.5", 0.001 "0".
    [[nodiscard]] static QString quantityText(double quantity);
    // Whether a quantity field's text reads as a quantity above 0 (commas ignored).
    [[nodiscard]] static bool quantityTextIsGood(const QString& text);

    // ---- GST ----
    void updateGstStatus() override;
    [[nodiscard]] bool getServiceIsGstOn(qint64 serviceId) const;
    [[nodiscard]] bool getProductIsGstOn(qint64 productId) const;
    // Whether the item's price includes GST: its switch read as its label says ("With GST").
    // Whether it is taxed at all is its rate's: in GST mode every item with a rate above 0 is.
    [[nodiscard]] bool getServiceIsInclusive(qint64 serviceId) const;
    [[nodiscard]] bool getProductIsInclusive(qint64 productId) const;
    // The HSN update step the voucher saves await: it completes at once and changes nothing.
    QCoro::Task<> syncHsnUpdates();

    // ---- AMC ----
    [[nodiscard]] bool isServiceInAMC(qint64 serviceId) const override;
    // A pending subscription is the one built for a plan chosen for sale.
    [[nodiscard]] static bool isPendingSubscription(const VehicleAmcSubscription& subscription);
    // The plans that can be sold ("amc_plan_list"), marked for `customerId` when given. Only
    // the newest request's answer lands: an older one arriving later is dropped.
    QCoro::Task<> fetchAmcPlanList(std::optional<QString> customerId = std::nullopt);
    // The business's sold subscriptions ("amc_subscription_list") of this shop; the first one
    // left is chosen.
    QCoro::Task<> fetchAmcSubscriptions();
    // Opens the AMC plan form with `name` filled in; after a save the plans are reloaded. The
    // form's AmcController is registered only while the form is open.
    QCoro::Task<> openAddAmcPlan(QWidget* context, std::optional<QString> name = std::nullopt);
    // The page of the AMC plan form; installed by the form. Without one nothing opens.
    using AmcFormPageBuilder = std::function<QWidget*(std::shared_ptr<AmcController>)>;
    static void setAmcFormPageBuilder(AmcFormPageBuilder builder);

    // ---- Picking ----
    // A tap on an item: picks it, or unpicks it when an item with its id is picked. An
    // unpicked service keeps its inputs (only its commission is emptied); an unpicked part also
    // loses its quantity. Neither bumps refreshUI nor calls onSelectionChanged.
    void toggleServiceSelection(const ServiceListVehicleService& service) override;
    void toggleVehicleProductsSelection(const VehicleProductListVehicleProducts& part) override;
    void toggleComplaintSelection(const ComplainListComplaints& complaint) override;
    [[nodiscard]] bool isServiceSelected(const ServiceListVehicleService& service) const;
    [[nodiscard]] bool
    isVehicleProductSelected(const VehicleProductListVehicleProducts& part) const;
    [[nodiscard]] bool isComplaintSelected(const ComplainListComplaints& complaint) const;
    // Creates a complaint by name on the server, reloads the complaints and picks it.
    QCoro::Task<> complainServiceadd(QString name);
    // The picked items, in order, whose price text is no valid price.
    [[nodiscard]] QList<ServiceListVehicleService> getServicesWithoutPrice() const override;
    [[nodiscard]] QList<VehicleProductListVehicleProducts>
    getVehicleProductsWithoutPrice() const override;
    // The picked parts whose quantity is not above 0.
    [[nodiscard]] QList<VehicleProductListVehicleProducts>
    getVehicleProductsWithoutQuantity() const override;
    // A price text that reads as money (platform::number::parsePriceText) above 0.
    [[nodiscard]] static bool hasValidPrice(const QString& text);

    // ---- Employee commissions ----
    // The job sheet's assigned employees (ids of 1 or more): no reload; the picked items take
    // the fresh commission rows of the loaded lists and show the highest whole commission.
    QCoro::Task<> refreshListsForEmployees(QList<qint64> employeeIds);
    // One chosen employee: both lists reload page 1 for it, then the picked items show its
    // commission text as it is. None or below 1 forgets the employees and reloads nothing.
    // The newest call wins: an older reload that ends later fills nothing, and a commission
    // written while the reload ran (the employee's saved commission, the user's typing) keeps
    // its text.
    QCoro::Task<> refreshListsForEmployee(std::optional<qint64> employeeId);
    // The first text of an editor's commission input; empty when the item has no rows.
    [[nodiscard]] QString
    getInitialCommissionForService(const ServiceListVehicleService& service) const;
    [[nodiscard]] QString
    getInitialCommissionForPart(const VehicleProductListVehicleProducts& part) const;

    // ---- Write-backs to the catalogue ----
    void setServiceIsGstOn(qint64 serviceId, bool on, bool triggerApi = false);
    void setProductIsGstOn(qint64 productId, bool on, bool triggerApi = false);
    void updateServiceGstTax(qint64 serviceId, const QString& rate);
    void updateProductGstTax(qint64 productId, const QString& rate);
    // Stores a changed price (and what `write` holds) in the catalogue. The row and the price
    // input show the new price at once and get the old one back when the server refuses it;
    // of overlapping write-backs of one item only the newest confirms or restores.
    QCoro::Task<> servicePriceAdd(QString serviceId, std::optional<QString> price,
                                  CatalogueWrite write = {});
    QCoro::Task<> vehiclePriceAdd(QString productId, std::optional<QString> price,
                                  CatalogueWrite write = {});
    // Toggles an item's favourite mark on the server; page 1 of its list reloads after.
    QCoro::Task<> serviceFaviourite(QString serviceId);
    QCoro::Task<> vehicleproductFaviourite(QString productId);
    QCoro::Task<> complainFaviourite(QString complaintId);
    // The inputs of a picked item lose focus.
    void handlePriceFocusLost(qint64 serviceId);
    void handlevehicleproductsPriceFocusLost(qint64 productId);
    void handleVehicleProductQuantityFocusLost(qint64 productId);
    void handleCommissionFocusLost(qint64 serviceId);
    void handleVehicleProductCommissionFocusLost(qint64 productId);
    // HSN/SAC search 500 ms after the last edit; only the latest search fills the suggestions.
    void onHsnCodeChanged(const QString& text, bool isService);
    void onHsnCodeSuggestionTap(const HsnCodeData& record, qint64 id, bool isService);

    // ---- Saving the selection ----
    // Confirms the selection: checks the picked items (GST data, prices, quantities and, when
    // shown, commissions), writes changed prices back to the catalogue together, folds the typed
    // prices, codes and rates into the picked items and, for a job sheet that exists on the
    // server, sells the chosen AMC plan. True when the sheet may close. One save at a time: a
    // second one answers false at once. The context is not used.
    QCoro::Task<bool> save(QWidget* context, SelectionSaveOptions options = {}) override;
    // No picked service or part lacks a valid price and, with the flag, no part a quantity.
    [[nodiscard]] bool canConfirmSelection(bool validateQuantity) const;
    // With GST on: every picked item has an HSN/SAC code and a GST rate (missing inputs are
    // created empty).
    bool validateGstConfiguration();
    // The commission rule of a save with commissions shown: a commission is required, and one
    // above a price that is above 0 is refused (texts trimmed; one that does not read is 0).
    [[nodiscard]] static bool commissionFits(const QString& commission, const QString& price);

    // ---- Catalogue items from the sheet ----
    // Creates a service (a spare part) by name and picks it once page 1 is reloaded.
    QCoro::Task<> serviceAdd(QString name);
    QCoro::Task<> vehicleProductsAdd(QString name);
    // The catalogue form as a page, its controller registered under a tag of its own only while
    // it is open. After a save an added item is picked by name, an edited one refreshed among
    // the picks.
    QCoro::Task<> openAddService(QWidget* context, std::optional<QString> name = std::nullopt);
    QCoro::Task<> openAddProduct(QWidget* context, std::optional<QString> name = std::nullopt);
    QCoro::Task<> openEditService(QWidget* context, ServiceListVehicleService service);
    QCoro::Task<> openEditProduct(QWidget* context, VehicleProductListVehicleProducts part);
    static inline const QString kAddServiceTag = QStringLiteral("selection_add_service");
    static inline const QString kAddProductTag = QStringLiteral("selection_add_product");
    static inline const QString kEditServiceTag = QStringLiteral("selection_edit_service");
    static inline const QString kEditProductTag = QStringLiteral("selection_edit_product");
    // The page of the catalogue form; installed by the form. Without one nothing opens.
    using CatalogueFormPageBuilder = std::function<QWidget*(const CatalogueFormPage&)>;
    static void setCatalogueFormPageBuilder(CatalogueFormPageBuilder builder);

    // ---- The interface's accessors ----
    platform::state::RxList<ServiceListVehicleService>& selectedServicesRef() override {
        return selectedServices;
    }
    platform::state::RxList<VehicleProductListVehicleProducts>&
    selectedVehicleProductsRef() override {
        return selectedVehicleProducts;
    }
    platform::state::RxList<ComplainListComplaints>& selectedComplaintsRef() override {
        return selectedComplaints;
    }
    platform::state::RxList<ServiceListVehicleService>& serviceListRef() override {
        return serviceList;
    }
    platform::state::RxList<VehicleProductListVehicleProducts>& vehicleproductListRef() override {
        return vehicleproductList;
    }
    TextFields& commissionControllersRef() override { return commissionControllers; }
    TextFields& vehicleProductCommissionControllersRef() override {
        return vehicleProductCommissionControllers;
    }
    TextFields& priceControllersRef() override { return priceControllers; }
    TextFields& vehicleProductPriceControllersRef() override {
        return vehicleProductPriceControllers;
    }
    QMap<qint64, Quantity>& vehicleProductQuantityControllersRef() override {
        return vehicleProductQuantityControllers;
    }
    platform::state::RxMap<qint64, LockedFields>& serviceLockedFieldsRef() override {
        return serviceLockedFields;
    }
    platform::state::RxMap<qint64, LockedFields>& productLockedFieldsRef() override {
        return productLockedFields;
    }
    platform::state::RxMap<qint64, QString>& serviceHsnDescriptionsRef() override {
        return serviceHsnDescriptions;
    }
    platform::state::RxMap<qint64, QString>& productHsnDescriptionsRef() override {
        return productHsnDescriptions;
    }
    platform::state::Rx<bool>& isLoadingHsnCodeRef() override { return isLoadingHsnCode; }
    platform::state::RxList<HsnCodeData>& hsnCodeSuggestionsRef() override {
        return hsnCodeSuggestions;
    }
    platform::state::RxMap<qint64, QString>& serviceGstTaxsRef() override { return serviceGstTaxs; }
    platform::state::RxMap<qint64, QString>& productGstTaxsRef() override { return productGstTaxs; }
    platform::state::Rx<bool>& isWithGstRef() override { return isWithGst; }
    platform::state::Rx<int>& refreshUIRef() override { return refreshUI; }
    platform::state::Rx<QString>& entryTypeRef() override { return entryType; }
    platform::state::Rx<TextField>& newComplaintControllerRef() override {
        return newComplaintController;
    }
    platform::state::Rx<TextField>& newServiceControllerRef() override {
        return newServiceController;
    }
    platform::state::Rx<TextField>& newVehicleProductControllerRef() override {
        return newVehicleProductController;
    }
    platform::state::Rx<TextField>& newAmcPlanControllerRef() override {
        return newAmcPlanController;
    }
    platform::state::Rx<std::optional<AmcListPlans>>& selectedAmcPlanRef() override {
        return selectedAmcPlan;
    }
    platform::state::RxList<AmcListPlans>& availableAmcPlansRef() override {
        return availableAmcPlans;
    }
    platform::state::Rx<std::optional<VehicleAmcSubscription>>&
    selectedAmcSubscriptionRef() override {
        return selectedAmcSubscription;
    }
    platform::state::RxList<VehicleAmcSubscription>& availableAmcSubscriptionsRef() override {
        return availableAmcSubscriptions;
    }

protected:
    void onInit() override;
    void onClose() override;

private:
    // The job sheet controller's lookup, if one is set; every read of the job sheet goes through
    // here.
    [[nodiscard]] static const JobsheetLookup* jobsheetLookup();
    [[nodiscard]] bool jobsheetControllerRegistered() const;
    void watchJobsheet();
    [[nodiscard]] std::shared_ptr<AccountSettingController> accountSettings() const;

    void changed();
    void refreshPendingSubscription(const std::optional<AmcListPlans>& plan);
    // The shop whose subscriptions are kept: currentShopName, else the signed-in business's
    // name (then remembered).
    void resolveShopNameFallback();
    platform::async::RequestGeneration amcPlanGeneration_;
    void remarkAmcServices();
    [[nodiscard]] bool subscriptionCovers(qint64 serviceId) const;
    [[nodiscard]] bool planCovers(qint64 serviceId) const;
    void ensurePickedPartQuantities();

    TextField makeWatchedField(const QString& text);
    TextField priceField(TextFields& fields, QMap<qint64, QString>& saved, qint64 id,
                         const QString& text);
    TextField commissionField(TextFields& fields, QMap<qint64, QString>& initial, qint64 id,
                              const QString& text);
    TextField accountingField(TextFields& fields, QMap<qint64, QString>& initial, qint64 id,
                              const QString& text, bool isService, bool isHsn,
                              const std::optional<QString>& description);
    void setTextAfterFrame(const TextField& field, const QString& text,
                           std::function<void()> then = {});
    void releaseFields(TextFields& fields, bool emptyFirst);

    // What every list request reads of the selection.
    [[nodiscard]] SelectionListShared listShared();
    // A list's search runs once its field pauses, through `fetchPage`.
    template <class Row, class FetchPage>
    void searchAfterPause(SelectionListPart<Row>& part, FetchPage fetchPage);

    // Saving steps.
    QCoro::Task<bool> runSave(SelectionSaveOptions options);
    [[nodiscard]] bool commissionsWithinPrices() const;
    QCoro::Task<> writeChangedPricesBack();
    void _updateSelectedItemsWithLatestPrices();
    [[nodiscard]] bool jobsheetExistsOnServer() const;
    // Quick creation of a service or spare part; `isService` picks the endpoint and texts.
    QCoro::Task<> quickCreate(QString name, bool isService);
    // Catalogue form steps.
    [[nodiscard]] std::shared_ptr<GenericProductServiceController>
    registerCatalogueForm(const QString& tag, bool isService, bool isEdit) const;
    QCoro::Task<bool> pushCatalogueForm(CatalogueFormPage page);
    QCoro::Task<> openAddForm(QWidget* context, std::optional<QString> name, bool isService);
    // The edit form's loader: core business, master data, the item, then the sheet's typed
    // values laid over it.
    static QCoro::Task<> loadEditedItem(QPointer<GenericServiceSelectionController> self,
                                        std::shared_ptr<GenericProductServiceController> form,
                                        qint64 id, bool isService, QString itemId);
    // Lays the sheet's typed HSN, GST % and price of the item over the loaded form.
    void overlayTypedValues(GenericProductServiceController& form, qint64 id, bool isService);
    // Rewrites a picked item's price, HSN and GST inputs from its refreshed row.
    void rewriteItemInputs(qint64 id, bool isService, double price,
                           const std::optional<QString>& hsn, const std::optional<QString>& gst);

    // Picking, commissions and write-backs.
    void addServiceToSelection(const ServiceListVehicleService& service);
    void addPartToSelection(const VehicleProductListVehicleProducts& part);
    void mergeCommissionRows();
    void fillCommissionsForEmployees(const QList<qint64>& employeeIds);
    // Fills the picked items' commissions of one employee; with `before` (the texts when a
    // reload began), only the fields still holding their text of then.
    void fillCommissionsForEmployee(qint64 employeeId,
                                    const QHash<QString, QString>* before = nullptr);
    [[nodiscard]] QHash<QString, QString> commissionTexts() const;
    QCoro::Task<> searchHsnCodes(QString text, bool isService);

    // The part whose catalogue row replaces its pick on the next page 1 (after its edit form).
    std::optional<qint64> partFromCatalogue_{};
    std::map<qint64, platform::state::Subscription> quantityWatches_;
    // The newest price write-back per item id: an older one neither confirms nor restores.
    QHash<qint64, quint64> serviceWriteTickets_;
    QHash<qint64, quint64> partWriteTickets_;
    DebounceHelper hsnSearchDebounce_;
    platform::async::RequestGeneration hsnSearches_;
    platform::async::RequestGeneration employeeReloads_;
};

} // namespace corvane
