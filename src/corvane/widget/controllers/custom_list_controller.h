// The app-wide cache of master data and list pages that most screens read and fill: vehicle
// masters, reminders, job sheet and laundry masters, business categories and filters, tax slabs,
// product masters, profile settings, the paged customer, vehicle, employee and due payment
// lists, the catalogue lists with the cart and the wishlist, and the HSN code search.
//
// Each list family is a part of its own (in this folder): MasterDataLists, CustomerLists,
// VehicleLists, EmployeeLists, DuePaymentLists, CatalogueLists and ShelfLists (cart and
// wishlist), each a controller registered on its own in the Registry. This class is their
// facade: every member below is the part's own object (a reference to it) and every operation
// forwards to the part, so a screen may use the facade, the part (masterDataPart, ...) or the
// part found in the Registry alike. clearAllLists clears each.
//
// The parts and the facade: a new facade takes the parts that are registered and makes the
// others; once registered itself, it registers the parts it made (permanent, so that no route
// takes a part from a facade that stays) and takes those registrations back when it closes, so
// the next facade makes its own. The parts stay open then: whoever still holds the closed facade
// keeps its lists working, as before the parts were registered. A facade that is never
// registered (a test's) registers nothing.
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
//   the instance by force, which takes its parts out of the registry. A part registered
//   without a facade is emptied (its clear) and removed by the logout on its own.
// - Every request is a POST of a JSON body to the API base URL + "/api/" + the endpoint. No
//   operation shows a message or throws: failures are written to the log and leave the cached
//   list as it was.
// - Fetches answer whether this call's answer was applied (or, where a cached list is reused on
//   purpose, whether that list stands). false means: skipped because the same request is
//   already in flight (a guarded master list joins it instead, and answers as it does),
//   answered with another status or refused, failed, or overtaken by a newer request of the
//   same list. A caller that mirrors a list copies it only on true.
// - An older answer never overwrites the result of a newer request of the same list. A guarded
//   fetch sends no second request while an identical one is in flight; a request with other
//   arguments is sent, and its answer is the one that lands.
// - A first page (page 1, or reset) replaces its list; a further page appends. A failed page
//   never moves the page counter.
#pragma once

#include "corvane/widget/controllers/catalogue_lists.h"
#include "corvane/widget/controllers/customer_lists.h"
#include "corvane/widget/controllers/due_payment_lists.h"
#include "corvane/widget/controllers/employee_lists.h"
#include "corvane/widget/controllers/master_data_lists.h"
#include "corvane/widget/controllers/shelf_lists.h"
#include "corvane/widget/controllers/vehicle_lists.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class CustomListController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit CustomListController(QObject* parent = nullptr);
    ~CustomListController() override;

    // --- The parts, one per list family (declared first: the members below are theirs) --------
    const std::shared_ptr<MasterDataLists> masterDataPart;
    const std::shared_ptr<CustomerLists> customerPart;
    const std::shared_ptr<VehicleLists> vehiclePart;
    const std::shared_ptr<EmployeeLists> employeePart;
    const std::shared_ptr<DuePaymentLists> duePaymentPart;
    const std::shared_ptr<CatalogueLists> cataloguePart;
    const std::shared_ptr<ShelfLists> shelfPart;

    // --- Dropdown masters with the form state of their picker ----------------------------------
    // The vehicle, catalogue and job sheet forms write the picked item and the two flags; this
    // controller only fills the lists.
    platform::state::RxList<VehicleCategoryVehicleCategory>& vehicleCategoryList =
        masterDataPart->vehicleCategoryList;
    platform::state::Rx<std::optional<VehicleCategoryVehicleCategory>>& selectedVehicleCategory =
        masterDataPart->selectedVehicleCategory;
    platform::state::Rx<bool>& vehicleCategoryError = masterDataPart->vehicleCategoryError;
    platform::state::Rx<bool>& vehicleCategoryValid = masterDataPart->vehicleCategoryValid;
    platform::state::Rx<bool>& isVehicleCategoryLoading = masterDataPart->isVehicleCategoryLoading;

    platform::state::RxList<VehicleTypeVehicleType>& vehicleTypeList =
        masterDataPart->vehicleTypeList;
    platform::state::Rx<std::optional<VehicleTypeVehicleType>>& selectedVehicleType =
        masterDataPart->selectedVehicleType;
    platform::state::Rx<bool>& vehicleTypeError = masterDataPart->vehicleTypeError;
    platform::state::Rx<bool>& vehicleTypeValid = masterDataPart->vehicleTypeValid;
    platform::state::Rx<bool>& isVehicleTypeLoading = masterDataPart->isVehicleTypeLoading;

    platform::state::RxList<FuelTypeFuelType>& fuelTypeList = masterDataPart->fuelTypeList;
    platform::state::Rx<std::optional<FuelTypeFuelType>>& selectedFuelType =
        masterDataPart->selectedFuelType;
    platform::state::Rx<bool>& fuelTypeError = masterDataPart->fuelTypeError;
    platform::state::Rx<bool>& fuelTypeValid = masterDataPart->fuelTypeValid;
    platform::state::Rx<bool>& isFuelTypeLoading = masterDataPart->isFuelTypeLoading;

    platform::state::RxList<GearTypeGearType>& gearTypeList = masterDataPart->gearTypeList;
    platform::state::Rx<std::optional<GearTypeGearType>>& selectedGearType =
        masterDataPart->selectedGearType;
    platform::state::Rx<bool>& gearTypeError = masterDataPart->gearTypeError;
    platform::state::Rx<bool>& gearTypeValid = masterDataPart->gearTypeValid;
    platform::state::Rx<bool>& isGearTypeLoading = masterDataPart->isGearTypeLoading;

    platform::state::RxList<JobCardTypeData>& jobCardTypeList = masterDataPart->jobCardTypeList;
    platform::state::Rx<std::optional<JobCardTypeData>>& selectedJobCardType =
        masterDataPart->selectedJobCardType;
    platform::state::Rx<bool>& jobCardTypeError = masterDataPart->jobCardTypeError;
    platform::state::Rx<bool>& jobCardTypeValid = masterDataPart->jobCardTypeValid;

    platform::state::RxList<VehicleColorVehicleColor>& vehicleColorList =
        masterDataPart->vehicleColorList;
    platform::state::Rx<std::optional<VehicleColorVehicleColor>>& selectedVehicleColor =
        masterDataPart->selectedVehicleColor;
    platform::state::Rx<bool>& vehicleColorError = masterDataPart->vehicleColorError;
    platform::state::Rx<bool>& vehicleColorValid = masterDataPart->vehicleColorValid;

    platform::state::RxList<NumberPlateColorListNumberPlateColor>& numberPlateColorList =
        masterDataPart->numberPlateColorList;
    platform::state::Rx<std::optional<NumberPlateColorListNumberPlateColor>>&
        selectedNumberPlateColor = masterDataPart->selectedNumberPlateColor;
    platform::state::Rx<bool>& numberPlateColorError = masterDataPart->numberPlateColorError;
    platform::state::Rx<bool>& numberPlateColorValid = masterDataPart->numberPlateColorValid;

    platform::state::RxList<RemindermonthListReminderMonth>& reminderMonthList =
        masterDataPart->reminderMonthList;
    platform::state::Rx<std::optional<RemindermonthListReminderMonth>>& selectedReminderMonth =
        masterDataPart->selectedReminderMonth;
    platform::state::Rx<bool>& reminderMonthError = masterDataPart->reminderMonthError;
    platform::state::Rx<bool>& reminderMonthValid = masterDataPart->reminderMonthValid;
    platform::state::Rx<bool>& isReminderMonthLoading = masterDataPart->isReminderMonthLoading;

    platform::state::RxList<ReminderKmListReminderKm>& reminderKmList =
        masterDataPart->reminderKmList;
    platform::state::Rx<std::optional<ReminderKmListReminderKm>>& selectedReminderKm =
        masterDataPart->selectedReminderKm;
    platform::state::Rx<bool>& reminderKmError = masterDataPart->reminderKmError;
    platform::state::Rx<bool>& reminderKmValid = masterDataPart->reminderKmValid;
    platform::state::Rx<bool>& isReminderKmLoading = masterDataPart->isReminderKmLoading;

    // --- Other master lists ------------------------------------------------------------------
    platform::state::RxList<WorkTypeListData>& workTypeList = masterDataPart->workTypeList;
    platform::state::Rx<bool>& isWorkTypeLoading = masterDataPart->isWorkTypeLoading;
    platform::state::RxList<CommonDropdownEntity>& deliveryTypeList =
        masterDataPart->deliveryTypeList;
    platform::state::RxList<CommonDropdownEntity>& serviceTypeList =
        masterDataPart->serviceTypeList;
    platform::state::RxList<CommonDropdownEntity>& fabricTypeList = masterDataPart->fabricTypeList;
    platform::state::RxList<ColorListEntity>& colorList = masterDataPart->colorList;
    platform::state::RxList<GarmentListEntity>& garmentList = masterDataPart->garmentList;
    platform::state::Rx<bool>& isGarmentLoading = masterDataPart->isGarmentLoading;
    // Nothing fills it (see fetchTags).
    platform::state::RxList<TagData>& tagList = masterDataPart->tagList;
    platform::state::RxList<TelecallerStatusTelecallerCallStatus>& telecallerStatusList =
        masterDataPart->telecallerStatusList;
    platform::state::Rx<bool>& isTelecallerStatusLoading =
        masterDataPart->isTelecallerStatusLoading;
    platform::state::RxList<FetchVehicleCompanyCompany>& vehicleCompanyList =
        masterDataPart->vehicleCompanyList;
    platform::state::Rx<bool>& isVehicleCompanyLoading = masterDataPart->isVehicleCompanyLoading;
    platform::state::RxList<VehicleVariantVVariant>& vehicleVariantList =
        masterDataPart->vehicleVariantList;
    platform::state::Rx<bool>& isVehicleVariantLoading = masterDataPart->isVehicleVariantLoading;
    platform::state::RxList<FetchVehicleNameVName>& vehicleNameList =
        masterDataPart->vehicleNameList;
    platform::state::Rx<bool>& isVehicleNameLoading = masterDataPart->isVehicleNameLoading;
    platform::state::RxList<CategoryData>& businessCategoryList =
        masterDataPart->businessCategoryList;
    platform::state::Rx<bool>& isBusinessCategoryLoading =
        masterDataPart->isBusinessCategoryLoading;
    platform::state::RxList<SubCategoryData>& businessSubCategoryList =
        masterDataPart->businessSubCategoryList;
    platform::state::Rx<bool>& isBusinessSubCategoryLoading =
        masterDataPart->isBusinessSubCategoryLoading;
    platform::state::RxList<SubCategoryServiceListData>& businessServiceList =
        masterDataPart->businessServiceList;
    platform::state::Rx<bool>& isBusinessServiceLoading = masterDataPart->isBusinessServiceLoading;
    platform::state::RxList<CategoryData>& filterCategoryList = masterDataPart->filterCategoryList;
    platform::state::Rx<bool>& isFilterCategoryLoading = masterDataPart->isFilterCategoryLoading;
    platform::state::RxList<SubCategoryData>& filterSubCategoryList =
        masterDataPart->filterSubCategoryList;
    platform::state::Rx<bool>& isFilterSubCategoryLoading =
        masterDataPart->isFilterSubCategoryLoading;
    // The services of one sub-category (the one last loaded with success).
    platform::state::RxList<SubCategoryServiceListData>& filterServiceList =
        masterDataPart->filterServiceList;
    platform::state::Rx<bool>& isFilterServiceLoading = masterDataPart->isFilterServiceLoading;
    platform::state::RxList<CategoryData>& customerGradeList = masterDataPart->customerGradeList;
    platform::state::Rx<bool>& isCustomerGradeLoading = masterDataPart->isCustomerGradeLoading;
    platform::state::RxList<AccountMasterData>& groupNameList = masterDataPart->groupNameList;
    platform::state::Rx<bool>& isGroupNameLoading = masterDataPart->isGroupNameLoading;
    platform::state::RxList<GstTaxData>& gstTaxList = masterDataPart->gstTaxList;
    platform::state::Rx<bool>& isGstTaxLoading = masterDataPart->isGstTaxLoading;
    platform::state::RxList<ShopProductCategoryListProductType>& shopProductCategoryList =
        masterDataPart->shopProductCategoryList;
    platform::state::Rx<bool>& isShopProductCategoryLoading =
        masterDataPart->isShopProductCategoryLoading;
    platform::state::RxList<ShopProductTypeListProductType>& shopProductTypeList =
        masterDataPart->shopProductTypeList;
    platform::state::Rx<bool>& isShopProductTypeLoading = masterDataPart->isShopProductTypeLoading;
    platform::state::RxList<HsnCodeData>& hsnCodeList = masterDataPart->hsnCodeList;
    platform::state::Rx<bool>& isHsnCodeLoading = masterDataPart->isHsnCodeLoading;
    platform::state::RxList<ProductBrand>& productBrandList = masterDataPart->productBrandList;

    // --- Selections of the customer home's "Near Me" filter -----------------------------------
    platform::state::Rx<std::optional<CategoryData>>& selectedFilterCategory =
        masterDataPart->selectedFilterCategory;
    platform::state::Rx<std::optional<SubCategoryData>>& selectedFilterSubCategory =
        masterDataPart->selectedFilterSubCategory;
    platform::state::RxList<SubCategoryServiceListData>& selectedFilterServices =
        masterDataPart->selectedFilterServices;

    // --- Paged lists ---------------------------------------------------------------------------
    // Each is a PagedList; the fields after it are its parts. The fetched flags are false while
    // a first page is under way and true once it ended; list screens may set them back to false
    // to show a skeleton until the next answer.
    PagedList<CustomerListData>& customers = customerPart->customers;
    platform::state::RxList<CustomerListData>& customerList = customers.items;
    platform::state::Rx<bool>& isCustomerLoading = customers.loading;
    platform::state::Rx<bool>& isCustomerLoadingMore = customers.loadingMore;
    platform::state::Rx<int>& customerPage = customers.page;
    platform::state::Rx<bool>& hasMoreCustomers = customers.hasMore;
    platform::state::Rx<bool>& hasFetchedCustomers = customers.hasFetched;
    // Filters that the customer list screen keeps here.
    platform::state::Rx<QString>& customerGroupFilter = customerPart->customerGroupFilter;
    platform::state::Rx<QString>& customerCityFilter = customerPart->customerCityFilter;
    platform::state::Rx<QString>& customerStateFilter = customerPart->customerStateFilter;
    platform::state::Rx<QString>& customerCountryFilter = customerPart->customerCountryFilter;
    // The customer list screen's search text, shared by the screens that start its first page.
    platform::state::Rx<QString>& customerSearch = customerPart->customerSearch;

    PagedList<GarageVehicleListData>& vehicles = vehiclePart->vehicles;
    platform::state::RxList<GarageVehicleListData>& vehicleList = vehicles.items;
    platform::state::Rx<bool>& isVehicleLoading = vehicles.loading;
    platform::state::Rx<bool>& isVehicleLoadingMore = vehicles.loadingMore;
    platform::state::Rx<int>& vehiclePage = vehicles.page;
    platform::state::Rx<bool>& hasMoreVehicles = vehicles.hasMore;
    platform::state::Rx<bool>& hasFetchedVehicles = vehicles.hasFetched;
    // The "status" of the last vehicle answer.
    platform::state::Rx<qint64>& vehicleListStatus = vehiclePart->vehicleListStatus;

    // More employees are not expected until a page brought some.
    PagedList<EmployeeListData>& employees = employeePart->employees;
    platform::state::RxList<EmployeeListData>& employeeList = employees.items;
    platform::state::Rx<bool>& isEmployeeLoading = employees.loading;
    platform::state::Rx<bool>& isEmployeeLoadingMore = employees.loadingMore;
    platform::state::Rx<int>& employeePage = employees.page;
    platform::state::Rx<bool>& hasMoreEmployees = employees.hasMore;
    platform::state::Rx<bool>& hasFetchedEmployees = employees.hasFetched;
    platform::state::Rx<QString>& employeeSearch = employeePart->employeeSearch;

    PagedList<GarageShopCustomerEmployeeReminderJobCardListData>& duePayments =
        duePaymentPart->duePayments;
    platform::state::RxList<GarageShopCustomerEmployeeReminderJobCardListData>& duePaymentList =
        duePayments.items;
    platform::state::Rx<bool>& isDuePaymentLoading = duePayments.loading;
    platform::state::Rx<bool>& isDuePaymentLoadingMore = duePayments.loadingMore;
    platform::state::Rx<int>& duePaymentPage = duePayments.page;
    platform::state::Rx<bool>& hasMoreDuePayments = duePayments.hasMore;
    platform::state::Rx<bool>& hasFetchedDuePayments = duePayments.hasFetched;

    // The marketplace list of the shop screen.
    PagedList<DashboardShopProductListItems>& productServices = cataloguePart->productServices;
    platform::state::RxList<DashboardShopProductListItems>& productServiceList =
        productServices.items;
    platform::state::Rx<bool>& isProductServiceLoading = productServices.loading;
    platform::state::Rx<bool>& isProductServiceLoadingMore = productServices.loadingMore;
    platform::state::Rx<int>& productServicePage = productServices.page;
    platform::state::Rx<bool>& hasMoreProductServices = productServices.hasMore;
    // The trimmed search text of the shop screen.
    platform::state::Rx<QString>& productServiceSearch = cataloguePart->productServiceSearch;
    // Shared by the marketplace and the business's own product list ("All", "Own").
    platform::state::Rx<QString>& ownerTag = cataloguePart->ownerTag;

    // The business's own products.
    PagedList<DashboardShopProductListItems>& dashboardProducts = cataloguePart->dashboardProducts;
    platform::state::RxList<DashboardShopProductListItems>& dashboardProductList =
        dashboardProducts.items;
    platform::state::Rx<bool>& isDashboardProductLoading = dashboardProducts.loading;
    platform::state::Rx<bool>& isDashboardProductLoadingMore = dashboardProducts.loadingMore;
    platform::state::Rx<int>& dashboardProductPage = dashboardProducts.page;
    platform::state::Rx<bool>& hasMoreDashboardProducts = dashboardProducts.hasMore;
    platform::state::Rx<bool>& hasFetchedDashboardProducts = dashboardProducts.hasFetched;

    // The business's services, as catalogue items.
    PagedList<DashboardShopProductListItems>& accountServices = cataloguePart->accountServices;
    platform::state::RxList<DashboardShopProductListItems>& accountServiceList =
        accountServices.items;
    platform::state::Rx<bool>& isAccountServiceLoading = accountServices.loading;
    platform::state::Rx<bool>& isAccountServiceLoadingMore = accountServices.loadingMore;
    platform::state::Rx<int>& accountServicePage = accountServices.page;
    platform::state::Rx<bool>& hasMoreAccountServices = accountServices.hasMore;
    platform::state::Rx<bool>& hasFetchedAccountServices = accountServices.hasFetched;

    PagedList<DashboardShopProductListItems>& similarProducts = cataloguePart->similarProducts;
    platform::state::RxList<DashboardShopProductListItems>& similarProductList =
        similarProducts.items;
    platform::state::Rx<bool>& isSimilarProductLoading = similarProducts.loading;
    platform::state::Rx<bool>& isSimilarProductLoadingMore = similarProducts.loadingMore;
    platform::state::Rx<int>& similarProductPage = similarProducts.page;
    platform::state::Rx<bool>& hasMoreSimilarProducts = similarProducts.hasMore;

    PagedList<DashboardShopProductListItems>& shopUnderProducts = cataloguePart->shopUnderProducts;
    platform::state::RxList<DashboardShopProductListItems>& shopUnderProductList =
        shopUnderProducts.items;
    platform::state::Rx<bool>& isShopUnderProductLoading = shopUnderProducts.loading;
    platform::state::Rx<bool>& isShopUnderProductLoadingMore = shopUnderProducts.loadingMore;
    platform::state::Rx<int>& shopUnderProductPage = shopUnderProducts.page;
    platform::state::Rx<bool>& hasMoreShopUnderProducts = shopUnderProducts.hasMore;
    platform::state::Rx<QString>& shopUnderProductSearch = cataloguePart->shopUnderProductSearch;

    PagedList<DashboardShopProductListItems>& cart = shelfPart->cart;
    platform::state::RxList<DashboardShopProductListItems>& cartProductList = cart.items;
    platform::state::Rx<bool>& isCartLoading = cart.loading;
    platform::state::Rx<bool>& isCartLoadingMore = cart.loadingMore;
    platform::state::Rx<int>& cartPage = cart.page;
    platform::state::Rx<bool>& hasMoreCartProducts = cart.hasMore;

    PagedList<DashboardShopProductListItems>& wishlist = shelfPart->wishlist;
    platform::state::RxList<DashboardShopProductListItems>& wishlistProductList = wishlist.items;
    platform::state::Rx<bool>& isWishlistLoading = wishlist.loading;
    platform::state::Rx<bool>& isWishlistLoadingMore = wishlist.loadingMore;
    platform::state::Rx<int>& wishlistPage = wishlist.page;
    platform::state::Rx<bool>& hasMoreWishlistProducts = wishlist.hasMore;

    // The highlighted row of the list screen on show; list screens set it back to -1 when they
    // close.
    platform::state::Rx<int> selectedIndex{-1};

    // --- The business's settings: they outlive the list cache ----------------------------------
    // The profile settings filled by fetchProfileSettings(), and the spreadsheet imports they
    // switch on. They are held by the registered ProfileSettingsController (registered for the
    // app's life by the first list controller), so a new list controller finds them; logout
    // clears them with the lists (clearAllLists).
    const std::shared_ptr<ProfileSettingsController> settings = masterDataPart->settings;
    platform::state::Rx<std::optional<ProfileSettingListProfileSetting>>& profileSetting =
        masterDataPart->profileSetting;
    platform::state::Rx<bool>& isCustomerImport = masterDataPart->isCustomerImport;
    platform::state::Rx<bool>& isVehicleImport = masterDataPart->isVehicleImport;
    platform::state::Rx<bool>& isComplaintImport = masterDataPart->isComplaintImport;
    platform::state::Rx<bool>& isServiceImport = masterDataPart->isServiceImport;
    platform::state::Rx<bool>& isProductImport = masterDataPart->isProductImport;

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
    // The customer home's "Near Me" filter. Joins a category load on its way, silent or not.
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
    // the class-level profile settings and import flags. The cart and the wishlist stay (their
    // part empties them on its own: ShelfLists::clear). Logout and account deletion call it.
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
    // The service's customers changed (a save, a delete, an import): the next first page is
    // fetched even when it repeats the last one within 2 seconds or is already on its way.
    void customersChanged();
    [[nodiscard]] bool changedSinceFirstPageAsked() const;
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

protected:
    // Registers the parts this facade made; removes those registrations again.
    void onInit() override;
    void onClose() override;

private:
    // Removes one registration of a part this facade made, when it still holds that part.
    std::vector<std::function<void()>> partRemovals_;
};

} // namespace corvane
