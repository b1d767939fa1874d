// The app-wide cache of master data and list pages that most screens read and fill: vehicle
// masters, reminders, job sheet and laundry masters, business categories and filters, tax slabs,
// product masters, profile settings, the paged customer, vehicle, employee and due payment
// lists, the catalogue lists with the cart and the wishlist, and the HSN code search.
//
//     auto& registry = platform::state::Registry::instance();
//     auto lists = registry.put<corvane::CustomListController>(
//         [] { return std::make_shared<corvane::CustomListController>(); });
//     if (co_await lists->fetchVehicleList(true, {.page = 1, .query = text}))
//         rows = lists->vehicleList.get();
//
// Rules shared by every operation:
// - One instance lives in the Registry (found by type; the first registration decides whether
//   it is permanent). Construction sends nothing; logout calls clearAllLists() and then removes
//   the instance by force.
// - Every request is a POST of a JSON body to the API base URL + "/api/" + the endpoint. No
//   operation shows a message or throws: failures are written to the log and leave the cached
//   list as it was.
// - Fetches answer whether this call's answer was applied (or, where a cached list is reused on
//   purpose, whether that list stands). false means: skipped because the same request is
//   already in flight, answered with another status or refused, failed, or overtaken by a newer
//   request of the same list. A caller that mirrors a list copies it only on true.
// - An older answer never overwrites the result of a newer request of the same list. A guarded
//   fetch sends no second request while an identical one is in flight; a request with other
//   arguments is sent, and its answer is the one that lands.
// - A first page (page 1, or reset) replaces its list; a further page appends. A failed page
//   never moves the page counter.
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/models/entity/account_master_data.h"
#include "corvane/models/entity/category_data.h"
#include "corvane/models/entity/common_dropdown_entity.h"
#include "corvane/models/entity/customer_list_data.h"
#include "corvane/models/entity/dashboard_shop_product_list_items.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/models/entity/fetch_vehicle_company_company.h"
#include "corvane/models/entity/fetch_vehicle_name_v_name.h"
#include "corvane/models/entity/fuel_type_fuel_type.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "corvane/models/entity/gear_type_gear_type.h"
#include "corvane/models/entity/gst_tax_data.h"
#include "corvane/models/entity/hsn_code_data.h"
#include "corvane/models/entity/job_card_type_data.h"
#include "corvane/models/entity/number_plate_color_list_number_plate_color.h"
#include "corvane/models/entity/product_brand.h"
#include "corvane/models/entity/profile_setting_list_profile_setting.h"
#include "corvane/models/entity/reminder_km_list_reminder_km.h"
#include "corvane/models/entity/remindermonth_list_reminder_month.h"
#include "corvane/models/entity/shop_product_category_list_product_type.h"
#include "corvane/models/entity/shop_product_type_list_product_type.h"
#include "corvane/models/entity/sub_category_data.h"
#include "corvane/models/entity/sub_category_service_list_data.h"
#include "corvane/models/entity/tag_data.h"
#include "corvane/models/entity/telecaller_status_telecaller_call_status.h"
#include "corvane/models/entity/vehicle_category_vehicle_category.h"
#include "corvane/models/entity/vehicle_color_vehicle_color.h"
#include "corvane/models/entity/vehicle_type_vehicle_type.h"
#include "corvane/models/entity/vehicle_variant_v_variant.h"
#include "corvane/models/entity/work_type_list_data.h"
#include "corvane/models/response/color_list_entity.h"
#include "corvane/models/response/garment_list_entity.h"
#include "corvane/utils/status_action.h"
#include "corvane/widget/controllers/profile_settings_controller.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

// Filters of a customer page (each sent only when not empty).
struct CustomerListFilters {
    QString query{};
    QString groupName{};
    QString city{};
    QString state{};
    QString country{};
    QString companyBrand{};
    QString vehicleType{};
    QString fuelType{};
    QString gearType{};
};

// Arguments of a vehicle page.
struct VehicleListQuery {
    QString customerId{};
    int page = 1;
    QString query{};
};

// Arguments of an employee page. `listType` "jobcard_list" asks for the employees a job sheet
// may be assigned to; none asks for all.
struct EmployeeListQuery {
    QString query{};
    int page = 1;
    bool reset = false;
    QString listType{};
    bool force = false;
};

// Arguments of a page of the business's own product list. Without `ownerTag` the controller's
// `ownerTag` is sent.
struct DashboardProductQuery {
    int page = 1;
    QString search{};
    QString productId{};
    QString serviceId{};
    QString coreServiceId{};
    std::optional<QString> ownerTag{};
};

// Arguments of a page of the business's service list.
struct AccountServiceQuery {
    QString search{};
    QString ownerTag{};
};

class CustomListController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit CustomListController(QObject* parent = nullptr);
    ~CustomListController() override;

    // --- Dropdown masters with the form state of their picker ----------------------------------
    // The vehicle, catalogue and job sheet forms write the picked item and the two flags; this
    // controller only fills the lists.
    platform::state::RxList<VehicleCategoryVehicleCategory> vehicleCategoryList;
    platform::state::Rx<std::optional<VehicleCategoryVehicleCategory>> selectedVehicleCategory;
    platform::state::Rx<bool> vehicleCategoryError{false};
    platform::state::Rx<bool> vehicleCategoryValid{false};
    platform::state::Rx<bool> isVehicleCategoryLoading{false};

    platform::state::RxList<VehicleTypeVehicleType> vehicleTypeList;
    platform::state::Rx<std::optional<VehicleTypeVehicleType>> selectedVehicleType;
    platform::state::Rx<bool> vehicleTypeError{false};
    platform::state::Rx<bool> vehicleTypeValid{false};
    platform::state::Rx<bool> isVehicleTypeLoading{false};

    platform::state::RxList<FuelTypeFuelType> fuelTypeList;
    platform::state::Rx<std::optional<FuelTypeFuelType>> selectedFuelType;
    platform::state::Rx<bool> fuelTypeError{false};
    platform::state::Rx<bool> fuelTypeValid{false};
    platform::state::Rx<bool> isFuelTypeLoading{false};

    platform::state::RxList<GearTypeGearType> gearTypeList;
    platform::state::Rx<std::optional<GearTypeGearType>> selectedGearType;
    platform::state::Rx<bool> gearTypeError{false};
    platform::state::Rx<bool> gearTypeValid{false};
    platform::state::Rx<bool> isGearTypeLoading{false};

    platform::state::RxList<JobCardTypeData> jobCardTypeList;
    platform::state::Rx<std::optional<JobCardTypeData>> selectedJobCardType;
    platform::state::Rx<bool> jobCardTypeError{false};
    platform::state::Rx<bool> jobCardTypeValid{false};

    platform::state::RxList<VehicleColorVehicleColor> vehicleColorList;
    platform::state::Rx<std::optional<VehicleColorVehicleColor>> selectedVehicleColor;
    platform::state::Rx<bool> vehicleColorError{false};
    platform::state::Rx<bool> vehicleColorValid{false};

    platform::state::RxList<NumberPlateColorListNumberPlateColor> numberPlateColorList;
    platform::state::Rx<std::optional<NumberPlateColorListNumberPlateColor>>
        selectedNumberPlateColor;
    platform::state::Rx<bool> numberPlateColorError{false};
    platform::state::Rx<bool> numberPlateColorValid{false};

    platform::state::RxList<RemindermonthListReminderMonth> reminderMonthList;
    platform::state::Rx<std::optional<RemindermonthListReminderMonth>> selectedReminderMonth;
    platform::state::Rx<bool> reminderMonthError{false};
    platform::state::Rx<bool> reminderMonthValid{false};
    platform::state::Rx<bool> isReminderMonthLoading{false};

    platform::state::RxList<ReminderKmListReminderKm> reminderKmList;
    platform::state::Rx<std::optional<ReminderKmListReminderKm>> selectedReminderKm;
    platform::state::Rx<bool> reminderKmError{false};
    platform::state::Rx<bool> reminderKmValid{false};
    platform::state::Rx<bool> isReminderKmLoading{false};

    // --- Other master lists ------------------------------------------------------------------
    platform::state::RxList<WorkTypeListData> workTypeList;
    platform::state::Rx<bool> isWorkTypeLoading{false};
    platform::state::RxList<CommonDropdownEntity> deliveryTypeList;
    platform::state::RxList<CommonDropdownEntity> serviceTypeList;
    platform::state::RxList<CommonDropdownEntity> fabricTypeList;
    platform::state::RxList<ColorListEntity> colorList;
    platform::state::RxList<GarmentListEntity> garmentList;
    platform::state::Rx<bool> isGarmentLoading{false};
    // Nothing fills it (see fetchTags).
    platform::state::RxList<TagData> tagList;
    platform::state::RxList<TelecallerStatusTelecallerCallStatus> telecallerStatusList;
    platform::state::Rx<bool> isTelecallerStatusLoading{false};
    platform::state::RxList<FetchVehicleCompanyCompany> vehicleCompanyList;
    platform::state::Rx<bool> isVehicleCompanyLoading{false};
    platform::state::RxList<VehicleVariantVVariant> vehicleVariantList;
    platform::state::Rx<bool> isVehicleVariantLoading{false};
    platform::state::RxList<FetchVehicleNameVName> vehicleNameList;
    platform::state::Rx<bool> isVehicleNameLoading{false};
    platform::state::RxList<CategoryData> businessCategoryList;
    platform::state::Rx<bool> isBusinessCategoryLoading{false};
    platform::state::RxList<SubCategoryData> businessSubCategoryList;
    platform::state::Rx<bool> isBusinessSubCategoryLoading{false};
    platform::state::RxList<SubCategoryServiceListData> businessServiceList;
    platform::state::Rx<bool> isBusinessServiceLoading{false};
    platform::state::RxList<CategoryData> filterCategoryList;
    platform::state::Rx<bool> isFilterCategoryLoading{false};
    platform::state::RxList<SubCategoryData> filterSubCategoryList;
    platform::state::Rx<bool> isFilterSubCategoryLoading{false};
    // The services of one sub-category (the one last loaded with success).
    platform::state::RxList<SubCategoryServiceListData> filterServiceList;
    platform::state::Rx<bool> isFilterServiceLoading{false};
    platform::state::RxList<CategoryData> customerGradeList;
    platform::state::Rx<bool> isCustomerGradeLoading{false};
    platform::state::RxList<AccountMasterData> groupNameList;
    platform::state::Rx<bool> isGroupNameLoading{false};
    platform::state::RxList<GstTaxData> gstTaxList;
    platform::state::Rx<bool> isGstTaxLoading{false};
    platform::state::RxList<ShopProductCategoryListProductType> shopProductCategoryList;
    platform::state::Rx<bool> isShopProductCategoryLoading{false};
    platform::state::RxList<ShopProductTypeListProductType> shopProductTypeList;
    platform::state::Rx<bool> isShopProductTypeLoading{false};
    platform::state::RxList<HsnCodeData> hsnCodeList;
    platform::state::Rx<bool> isHsnCodeLoading{false};
    platform::state::RxList<ProductBrand> productBrandList;

    // --- Selections of the customer home's "Near Me" filter -----------------------------------
    platform::state::Rx<std::optional<CategoryData>> selectedFilterCategory;
    platform::state::Rx<std::optional<SubCategoryData>> selectedFilterSubCategory;
    platform::state::RxList<SubCategoryServiceListData> selectedFilterServices;

    // --- Paged lists ---------------------------------------------------------------------------
    // Each is a PagedList; the fields after it are its parts. The fetched flags are false while
    // a first page is under way and true once it ended; list screens may set them back to false
    // to show a skeleton until the next answer.
    PagedList<CustomerListData> customers;
    platform::state::RxList<CustomerListData>& customerList = customers.items;
    platform::state::Rx<bool>& isCustomerLoading = customers.loading;
    platform::state::Rx<bool>& isCustomerLoadingMore = customers.loadingMore;
    platform::state::Rx<int>& customerPage = customers.page;
    platform::state::Rx<bool>& hasMoreCustomers = customers.hasMore;
    platform::state::Rx<bool>& hasFetchedCustomers = customers.hasFetched;
    // Filters that the customer list screen keeps here.
    platform::state::Rx<QString> customerGroupFilter;
    platform::state::Rx<QString> customerCityFilter;
    platform::state::Rx<QString> customerStateFilter;
    platform::state::Rx<QString> customerCountryFilter;
    // The customer list screen's search text, shared by the screens that start its first page.
    platform::state::Rx<QString> customerSearch;

    PagedList<GarageVehicleListData> vehicles;
    platform::state::RxList<GarageVehicleListData>& vehicleList = vehicles.items;
    platform::state::Rx<bool>& isVehicleLoading = vehicles.loading;
    platform::state::Rx<bool>& isVehicleLoadingMore = vehicles.loadingMore;
    platform::state::Rx<int>& vehiclePage = vehicles.page;
    platform::state::Rx<bool>& hasMoreVehicles = vehicles.hasMore;
    platform::state::Rx<bool>& hasFetchedVehicles = vehicles.hasFetched;
    // The "status" of the last vehicle answer.
    platform::state::Rx<qint64> vehicleListStatus{0};

    // More employees are not expected until a page brought some.
    PagedList<EmployeeListData> employees;
    platform::state::RxList<EmployeeListData>& employeeList = employees.items;
    platform::state::Rx<bool>& isEmployeeLoading = employees.loading;
    platform::state::Rx<bool>& isEmployeeLoadingMore = employees.loadingMore;
    platform::state::Rx<int>& employeePage = employees.page;
    platform::state::Rx<bool>& hasMoreEmployees = employees.hasMore;
    platform::state::Rx<bool>& hasFetchedEmployees = employees.hasFetched;
    platform::state::Rx<QString> employeeSearch;

    PagedList<GarageShopCustomerEmployeeReminderJobCardListData> duePayments;
    platform::state::RxList<GarageShopCustomerEmployeeReminderJobCardListData>& duePaymentList =
        duePayments.items;
    platform::state::Rx<bool>& isDuePaymentLoading = duePayments.loading;
    platform::state::Rx<bool>& isDuePaymentLoadingMore = duePayments.loadingMore;
    platform::state::Rx<int>& duePaymentPage = duePayments.page;
    platform::state::Rx<bool>& hasMoreDuePayments = duePayments.hasMore;
    platform::state::Rx<bool>& hasFetchedDuePayments = duePayments.hasFetched;

    // The marketplace list of the shop screen.
    PagedList<DashboardShopProductListItems> productServices;
    platform::state::RxList<DashboardShopProductListItems>& productServiceList =
        productServices.items;
    platform::state::Rx<bool>& isProductServiceLoading = productServices.loading;
    platform::state::Rx<bool>& isProductServiceLoadingMore = productServices.loadingMore;
    platform::state::Rx<int>& productServicePage = productServices.page;
    platform::state::Rx<bool>& hasMoreProductServices = productServices.hasMore;
    // The trimmed search text of the shop screen.
    platform::state::Rx<QString> productServiceSearch;
    // Shared by the marketplace and the business's own product list ("All", "Own").
    platform::state::Rx<QString> ownerTag{QStringLiteral("All")};

    // The business's own products.
    PagedList<DashboardShopProductListItems> dashboardProducts;
    platform::state::RxList<DashboardShopProductListItems>& dashboardProductList =
        dashboardProducts.items;
    platform::state::Rx<bool>& isDashboardProductLoading = dashboardProducts.loading;
    platform::state::Rx<bool>& isDashboardProductLoadingMore = dashboardProducts.loadingMore;
    platform::state::Rx<int>& dashboardProductPage = dashboardProducts.page;
    platform::state::Rx<bool>& hasMoreDashboardProducts = dashboardProducts.hasMore;
    platform::state::Rx<bool>& hasFetchedDashboardProducts = dashboardProducts.hasFetched;

    // The business's services, as catalogue items.
    PagedList<DashboardShopProductListItems> accountServices;
    platform::state::RxList<DashboardShopProductListItems>& accountServiceList =
        accountServices.items;
    platform::state::Rx<bool>& isAccountServiceLoading = accountServices.loading;
    platform::state::Rx<bool>& isAccountServiceLoadingMore = accountServices.loadingMore;
    platform::state::Rx<int>& accountServicePage = accountServices.page;
    platform::state::Rx<bool>& hasMoreAccountServices = accountServices.hasMore;
    platform::state::Rx<bool>& hasFetchedAccountServices = accountServices.hasFetched;

    PagedList<DashboardShopProductListItems> similarProducts;
    platform::state::RxList<DashboardShopProductListItems>& similarProductList =
        similarProducts.items;
    platform::state::Rx<bool>& isSimilarProductLoading = similarProducts.loading;
    platform::state::Rx<bool>& isSimilarProductLoadingMore = similarProducts.loadingMore;
    platform::state::Rx<int>& similarProductPage = similarProducts.page;
    platform::state::Rx<bool>& hasMoreSimilarProducts = similarProducts.hasMore;

    PagedList<DashboardShopProductListItems> shopUnderProducts;
    platform::state::RxList<DashboardShopProductListItems>& shopUnderProductList =
        shopUnderProducts.items;
    platform::state::Rx<bool>& isShopUnderProductLoading = shopUnderProducts.loading;
    platform::state::Rx<bool>& isShopUnderProductLoadingMore = shopUnderProducts.loadingMore;
    platform::state::Rx<int>& shopUnderProductPage = shopUnderProducts.page;
    platform::state::Rx<bool>& hasMoreShopUnderProducts = shopUnderProducts.hasMore;
    platform::state::Rx<QString> shopUnderProductSearch;

    PagedList<DashboardShopProductListItems> cart;
    platform::state::RxList<DashboardShopProductListItems>& cartProductList = cart.items;
    platform::state::Rx<bool>& isCartLoading = cart.loading;
    platform::state::Rx<bool>& isCartLoadingMore = cart.loadingMore;
    platform::state::Rx<int>& cartPage = cart.page;
    platform::state::Rx<bool>& hasMoreCartProducts = cart.hasMore;

    PagedList<DashboardShopProductListItems> wishlist;
    platform::state::RxList<DashboardShopProductListItems>& wishlistProductList = wishlist.items;
    platform::state::Rx<bool>& isWishlistLoading = wishlist.loading;
    platform::state::Rx<bool>& isWishlistLoadingMore = wishlist.loadingMore;
    platform::state::Rx<int>& wishlistPage = wishlist.page;
    platform::state::Rx<bool>& hasMoreWishlistProducts = wishlist.hasMore;

    // The highlighted row of the list screen on show; list screens set it back to -1 when they
    // close.
    platform::state::Rx<int> selectedIndex{-1};

    // --- The business's settings: they outlive this instance ----------------------------------
    // The profile settings filled by fetchProfileSettings(), and the spreadsheet imports they
    // switch on. They are held by the registered ProfileSettingsController (registered for the
    // app's life by the first list controller), so a new list controller finds them; logout
    // clears them with the lists (clearAllLists).
    const std::shared_ptr<ProfileSettingsController> settings;
    platform::state::Rx<std::optional<ProfileSettingListProfileSetting>>& profileSetting;
    platform::state::Rx<bool>& isCustomerImport;
    platform::state::Rx<bool>& isVehicleImport;
    platform::state::Rx<bool>& isComplaintImport;
    platform::state::Rx<bool>& isServiceImport;
    platform::state::Rx<bool>& isProductImport;

    // --- Master data -------------------------------------------------------------------------
    QCoro::Task<bool> fetchVehicleCategories();
    // "vehicle_categorie_id" only when a category is given.
    QCoro::Task<bool> fetchVehicleTypes(QString vehicleCategoryId = {});
    QCoro::Task<bool> fetchFuelTypes();
    QCoro::Task<bool> fetchGearTypes();
    QCoro::Task<bool> fetchVehicleColors();
    QCoro::Task<bool> fetchVehicleNoPlateColors();
    QCoro::Task<bool> fetchVehicleCompanies(QString query = {});
    QCoro::Task<bool> fetchVehicleVariants(QString vehicleTypeId, QString query = {});
    QCoro::Task<bool> fetchVehicleName(QString search);
    QCoro::Task<bool> fetchReminderMonths();
    QCoro::Task<bool> fetchReminderKm();
    // A silent call leaves isWorkTypeLoading alone.
    QCoro::Task<bool> fetchWorkTypes(bool silent = false);
    QCoro::Task<bool> fetchJobCardTypeList();
    QCoro::Task<bool> fetchDeliveryTypes();
    QCoro::Task<bool> fetchServiceTypes();
    QCoro::Task<bool> fetchFabricTypes();
    QCoro::Task<bool> fetchColors();
    QCoro::Task<bool> fetchGarments();
    QCoro::Task<bool> fetchTelecallerStatus();
    // The business category, core business and service lists of the profile, branch,
    // registration, sign-in selection and lead forms.
    QCoro::Task<bool> fetchBusinessCategories();
    QCoro::Task<bool> fetchBusinessSubCategories(qint64 categoryId);
    QCoro::Task<bool> fetchBusinessServices(qint64 subCategoryId);
    // The customer home's "Near Me" filter. Skipped while a category load runs, silent or not.
    QCoro::Task<bool> fetchFilterCategories(bool silent = false);
    QCoro::Task<bool> fetchFilterSubCategories(qint64 categoryId);
    // Sends nothing when the list already holds this sub-category's services.
    QCoro::Task<bool> fetchFilterServices(qint64 subCategoryId);
    QCoro::Task<bool> fetchCustomerGrades(bool silent = false);
    QCoro::Task<bool> fetchGroupNameList(QString search = {}, bool silent = false);
    QCoro::Task<bool> fetchGstTaxList();
    QCoro::Task<bool> fetchShopProductCategories();
    QCoro::Task<bool> fetchShopProductServiceTypes(QString query = {});
    // Fills profileSetting and the five import flags.
    QCoro::Task<bool> fetchProfileSettings();
    // Completes at once; nothing fills tagList.
    QCoro::Task<> fetchTags();

    // Empties the cached business lists and puts their paging back to the start; also clears
    // the class-level profile settings and import flags. Logout and account deletion call it.
    void clearAllLists();
    // Clears the "Near Me" selections and empties the filter sub-category and service lists.
    void resetFilterSelections();
    // Empties filterServiceList and forgets its sub-category, so the next fetch asks again.
    void resetServiceListCache();

    // --- Customers, vehicles, employees, due payments ------------------------------------------
    // `type` is the customer kind ("customer", "account_customer"); empty sends none. A first
    // page that repeats the last successful one (query, type, group, city, state, country)
    // within 2 seconds sends nothing and answers true.
    QCoro::Task<bool> fetchCustomers(int page, bool reset, QString type,
                                     CustomerListFilters filters = {});
    // The silent search of customer pickers: stores nothing. A call while the same search runs
    // shares its answer. Any failure gives an empty list.
    QCoro::Task<QList<CustomerListData>> fetchCustomersList(QString query, int page = 1,
                                                            QString type = {});
    // The endpoint follows the stored login type. A first page empties vehicleList at once.
    QCoro::Task<bool> fetchVehicleList(bool reset, VehicleListQuery options = {});
    QCoro::Task<bool> fetchEmployeeList(EmployeeListQuery options = {});
    // Serves the cached list unless forced, searched, paged or empty; concurrent identical
    // first-page calls share one request.
    QCoro::Task<bool> fetchemployee(EmployeeListQuery options = {});
    // Starts a fresh first page for the text (none when empty), without awaiting it.
    void updateSearchEmployee(const QString& text);
    QCoro::Task<bool> loadMoreEmployees();
    QCoro::Task<bool> fetchDuePaymentList(int page, QString search, bool reset);
    QCoro::Task<bool> loadMoreDuePaymentList(QString search);

    // --- Catalogue -----------------------------------------------------------------------------
    // Without `search` the kept productServiceSearch is sent; an empty `search` sends none.
    QCoro::Task<bool> fetchProductServiceList(int page, bool reset,
                                              std::optional<QString> search = std::nullopt);
    QCoro::Task<bool> loadMoreProductServiceList(std::optional<QString> search = std::nullopt);
    QCoro::Task<bool> fetchDashboardProductServiceList(bool reset,
                                                       DashboardProductQuery options = {});
    // The catalogue form's product name suggestions, into dashboardProductList (page 1).
    QCoro::Task<bool> fetchDashboardSimpleProductList(QString coreServiceId, QString search);
    // The same suggestions handed back without touching dashboardProductList (so a product list
    // on show keeps its rows). Any failure gives an empty list.
    QCoro::Task<QList<DashboardShopProductListItems>>
    searchDashboardSimpleProducts(QString coreServiceId, QString search);
    QCoro::Task<bool> fetchAccountServiceList(int page, bool reset,
                                              AccountServiceQuery options = {});
    // Service name suggestions (page 1) handed back without touching accountServiceList. Any
    // failure gives an empty list.
    QCoro::Task<QList<DashboardShopProductListItems>> searchAccountServices(QString search,
                                                                            QString ownerTag = {});
    QCoro::Task<bool> fetchWishlistProductList(int page = 1);
    QCoro::Task<bool> fetchCartProductList(int page = 1, bool reset = false);
    // Flip the item's flag at once in the cached lists; a refusal or failure puts them back
    // (unless a newer change of the same item came meanwhile). True when the service accepted
    // the change.
    QCoro::Task<bool> toggleWishlist(DashboardShopProductListItems item);
    QCoro::Task<bool> toggleCart(DashboardShopProductListItems item, int quantity);
    QCoro::Task<bool> fetchShopUnderProductServiceList(QString shopId);
    // Leaves out the product on show (`productId`).
    QCoro::Task<bool> fetchSimilarProducts(QString categoryId, QString productId, QString shopId);
    // One item for the catalogue form to edit; none when not found or on failure.
    QCoro::Task<std::optional<DashboardShopProductListItems>>
    fetchProductServiceDetail(QString id, bool isService);
    // `type` "Service", "Goods" or empty.
    QCoro::Task<bool> fetchHsnCodeList(QString search, QString type);
    // Posts the HSN code with its rate when the code or the rate differs from the one the item
    // was loaded with (null loaded values count as empty).
    QCoro::Task<> handleHsnGstSync(QString description, QString gstRate, QString hsnCode,
                                   QString hsnCodeId, QString gstRateAsLoaded,
                                   QString hsnCodeAsLoaded, QString type);
    // True when the answer's status is 1.
    QCoro::Task<bool> updateHsnCode(QString description, QString gstRate, QString hsnCode,
                                    QString hsnCodeId, QString type);
    QCoro::Task<bool> fetchProductBrandSuggestion(QString search, QString coreServiceId = {});
    // Items holding only the suggested SKU (`skuProductCodeBarcode`), in answer order; stores
    // nothing. Any failure gives an empty list.
    QCoro::Task<QList<DashboardShopProductListItems>> fetchProductSkuSuggestion(QString search);
    // Loads, together, the catalogue form's master lists that are still empty.
    QCoro::Task<> prefetchProductServiceMasterData(bool isService, bool sellsVehicleParts);

private:
    // The rows of a vehicle answer (under "vehicle", else "data"); keeps its "status".
    QList<GarageVehicleListData> vehicleRows(const platform::json::JsonObject& answer);

    struct Private;
    friend struct Private;
    std::unique_ptr<Private> d_;
    // The cart and wishlist flags, shown at once and taken back on a refusal.
    StatusAction cartChanges_{this};
    StatusAction wishlistChanges_{this};
};

} // namespace corvane
