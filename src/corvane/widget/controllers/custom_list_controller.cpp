#include "corvane/widget/controllers/custom_list_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/account_master_entity.h"
#include "corvane/models/entity/account_service_list_entity.h"
#include "corvane/models/entity/category_entity.h"
#include "corvane/models/entity/common_dropdown_list_entity.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/models/entity/dashboard_shop_product_list_entity.h"
#include "corvane/models/entity/fetch_vehicle_company_entity.h"
#include "corvane/models/entity/fetch_vehicle_name_entity.h"
#include "corvane/models/entity/fuel_type_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/models/entity/garage_vehicle_list_entity.h"
#include "corvane/models/entity/gear_type_entity.h"
#include "corvane/models/entity/gst_tax_entity.h"
#include "corvane/models/entity/hsn_code_entity.h"
#include "corvane/models/entity/job_card_type_list_entity.h"
#include "corvane/models/entity/normalize_job_card_vehicle_info.h"
#include "corvane/models/entity/number_plate_color_list_entity.h"
#include "corvane/models/entity/product_brand_suggestion_entity.h"
#include "corvane/models/entity/profile_setting_list_entity.h"
#include "corvane/models/entity/reminder_km_list_entity.h"
#include "corvane/models/entity/remindermonth_list_entity.h"
#include "corvane/models/entity/shop_product_category_list_entity.h"
#include "corvane/models/entity/shop_product_type_list_entity.h"
#include "corvane/models/entity/sub_category_entity.h"
#include "corvane/models/entity/sub_category_service_list_entity.h"
#include "corvane/models/entity/telecaller_status_entity.h"
#include "corvane/models/entity/vehicle_category_entity.h"
#include "corvane/models/entity/vehicle_color_entity.h"
#include "corvane/models/entity/vehicle_type_entity.h"
#include "corvane/models/entity/vehicle_variant_entity.h"
#include "corvane/models/entity/work_type_list_entity.h"
#include "corvane/models/response/color_list_response.h"
#include "corvane/models/response/garment_list_response.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/controllers/catalogue_item_mapping.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/request_generation.h"
#include "platform/async/shared_operation.h"
#include "platform/json/json.h"
#include "platform/json/rules.h"
#include "platform/json/text_forms.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <array>
#include <functional>
#include <type_traits>
#include <vector>

namespace corvane {

using platform::async::RequestGeneration;
using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::state::Rx;
using platform::state::RxList;
using Ticket = RequestGeneration::Ticket;
namespace rules = platform::json::rules;

namespace {

// A logout empties the shared lists first, then removes the controller.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::bindStep<CustomListController>(
        LogoutCleanup::Step::CustomList,
        [](CustomListController& lists) { lists.clearAllLists(); });
});

// --- requests -----------------------------------------------------------------------------------

Json text(const QString& value) {
    return platform::json::toJsonString(value);
}

// POSTs the body with the common headers. A request that got no answer throws its failure
// here, as every operation of this class handles it together with an unreadable answer.
QCoro::Task<ApiResult> postJson(QString endpoint, JsonObject body) {
    auto sending = ControllerRequest::post(nullptr, std::move(endpoint), std::move(body));
    ApiResult result = co_await std::move(sending);
    if (!result.hasAnswer())
        result.throwIfFailed();
    co_return result;
}

// The answer's body as a JSON object; throws when it is none.
const JsonObject& answerObject(const ApiResult& result) {
    result.throwIfFailed();
    return result.object();
}

// The arguments of a request, to tell identical requests apart from others.
QString requestKey(const JsonObject& body) {
    return platform::json::compactJson(Json(body));
}

QString requestKey(std::initializer_list<QString> parts) {
    QStringList list;
    for (const QString& part : parts)
        list.append(part.isNull() ? QStringLiteral("\x01") : part);
    return list.join(QChar(0x1F));
}

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// --- master data ----------------------------------------------------------------------------

enum class Master {
    VehicleCategories,
    VehicleTypes,
    FuelTypes,
    GearTypes,
    VehicleColors,
    NumberPlateColors,
    VehicleCompanies,
    VehicleVariants,
    VehicleName,
    ReminderMonths,
    ReminderKm,
    WorkTypes,
    JobCardTypes,
    DeliveryTypes,
    ServiceTypes,
    FabricTypes,
    Colors,
    Garments,
    TelecallerStatus,
    BusinessCategories,
    BusinessSubCategories,
    BusinessServices,
    FilterCategories,
    FilterSubCategories,
    CustomerGrades,
    GroupNames,
    GstTax,
    ShopProductCategories,
    ShopProductTypes,
    HsnCodes,
    ProductBrands,
    Count,
};

// How a master fetch treats a call while its loading flag is set.
enum class Guard {
    // No loading flag: calls overlap; the newest request's answer lands.
    None,
    // The loading flag is raised (unless silent) and no call is skipped.
    FlagOnly,
    // Skipped while an identical request holds the loading flag.
    SkipWhileLoading,
};

template <typename T>
struct MemberOf;
template <typename C, typename M>
struct MemberOf<M C::*> {
    using Class = C;
    using Type = M;
};

// Reads the answer with the list's answer model and replaces the list with the model's list
// (empty when the answer lacks it). With StatusOne only an answer whose status is 1 counts.
template <auto Source, auto Target, bool StatusOne = false>
bool replaceList(CustomListController& controller, const JsonObject& answer) {
    using Entity = typename MemberOf<decltype(Source)>::Class;
    using List = typename MemberOf<decltype(Source)>::Type::value_type;
    const Entity entity = Entity::fromJson(answer);
    if constexpr (StatusOne) {
        if (entity.status != 1)
            return false;
    }
    (controller.*Target).assignAll((entity.*Source).value_or(List()));
    return true;
}

struct MasterFetch {
    Master kind;
    const char* endpoint;
    const char* logText;
    Guard guard;
    Rx<bool> CustomListController::*loadingFlag;
    bool (*apply)(CustomListController&, const JsonObject&);
};

using C = CustomListController;

// The master-data fetches: endpoint, log text, guard, loading flag and how the answer lands.
constexpr std::array<MasterFetch, std::size_t(Master::Count)> kMasterFetches{{
    {Master::VehicleCategories, "vehicle_categorylist",
     "Error fetching vehicle categories: ", Guard::SkipWhileLoading, &C::isVehicleCategoryLoading,
     &replaceList<&VehicleCategoryEntity::vehicleCategory, &C::vehicleCategoryList>},
    {Master::VehicleTypes, "vehicle_typelist",
     "Error fetching vehicle types: ", Guard::SkipWhileLoading, &C::isVehicleTypeLoading,
     &replaceList<&VehicleTypeEntity::vehicleType, &C::vehicleTypeList>},
    {Master::FuelTypes, "fuel_typelist", "Error fetching fuel types: ", Guard::SkipWhileLoading,
     &C::isFuelTypeLoading, &replaceList<&FuelTypeEntity::fuelType, &C::fuelTypeList>},
    {Master::GearTypes, "gear_typelist", "Error fetching gear types: ", Guard::SkipWhileLoading,
     &C::isGearTypeLoading, &replaceList<&GearTypeEntity::gearType, &C::gearTypeList>},
    {Master::VehicleColors, "vehicle_colorlist", "Error fetching vehicle colors: ", Guard::None,
     nullptr, &replaceList<&VehicleColorEntity::vehicleColor, &C::vehicleColorList>},
    {Master::NumberPlateColors, "number_plate_color_list",
     "Error fetching number plate colors: ", Guard::None, nullptr,
     &replaceList<&NumberPlateColorListEntity::numberPlateColor, &C::numberPlateColorList>},
    {Master::VehicleCompanies, "vehicle_company_suggestion",
     "Error fetching vehicle companies: ", Guard::SkipWhileLoading, &C::isVehicleCompanyLoading,
     &replaceList<&FetchVehicleCompanyEntity::company, &C::vehicleCompanyList>},
    {Master::VehicleVariants, "vehicle_variant_suggestion",
     "Error fetching vehicle variants: ", Guard::SkipWhileLoading, &C::isVehicleVariantLoading,
     &replaceList<&VehicleVariantEntity::vVariant, &C::vehicleVariantList>},
    {Master::VehicleName, "vehicle_name_suggestion",
     "Error fetching Name Search: ", Guard::SkipWhileLoading, &C::isVehicleNameLoading,
     &replaceList<&FetchVehicleNameEntity::vName, &C::vehicleNameList>},
    {Master::ReminderMonths, "reminder_month_list",
     "Error fetching reminder months: ", Guard::SkipWhileLoading, &C::isReminderMonthLoading,
     &replaceList<&RemindermonthListEntity::reminderMonth, &C::reminderMonthList>},
    {Master::ReminderKm, "reminder_km_list",
     "Error fetching reminder km: ", Guard::SkipWhileLoading, &C::isReminderKmLoading,
     &replaceList<&ReminderKmListEntity::reminderKm, &C::reminderKmList>},
    {Master::WorkTypes, "work_type_list", "Error fetching work types: ", Guard::FlagOnly,
     &C::isWorkTypeLoading, &replaceList<&WorkTypeListEntity::data, &C::workTypeList>},
    {Master::JobCardTypes, "job_card_type_list", "Error fetching job card types: ", Guard::None,
     nullptr, &replaceList<&JobCardTypeListEntity::data, &C::jobCardTypeList>},
    {Master::DeliveryTypes, "delivery_type_list", "Error fetching delivery types: ", Guard::None,
     nullptr, &replaceList<&CommonDropdownListEntity::data, &C::deliveryTypeList>},
    {Master::ServiceTypes, "service_type_list", "Error fetching service types: ", Guard::None,
     nullptr, &replaceList<&CommonDropdownListEntity::data, &C::serviceTypeList>},
    {Master::FabricTypes, "fabric_type_list", "Error fetching fabric types: ", Guard::None, nullptr,
     &replaceList<&CommonDropdownListEntity::data, &C::fabricTypeList>},
    {Master::Colors, "color_list", "Error fetching colors: ", Guard::None, nullptr,
     &replaceList<&ColorListResponse::data, &C::colorList>},
    {Master::Garments, "garment_list", "Error fetching garments: ", Guard::SkipWhileLoading,
     &C::isGarmentLoading, &replaceList<&GarmentListResponse::garments, &C::garmentList>},
    {Master::TelecallerStatus, "sales_telecaller_call_status",
     "Error fetching Call Status: ", Guard::SkipWhileLoading, &C::isTelecallerStatusLoading,
     &replaceList<&TelecallerStatusEntity::telecallerCallStatus, &C::telecallerStatusList>},
    {Master::BusinessCategories, "categorylist",
     "Error fetching business categories: ", Guard::SkipWhileLoading, &C::isBusinessCategoryLoading,
     &replaceList<&CategoryEntity::data, &C::businessCategoryList>},
    {Master::BusinessSubCategories, "sub_categorylist", "Error fetching business subcategories: ",
     Guard::SkipWhileLoading, &C::isBusinessSubCategoryLoading,
     &replaceList<&SubCategoryEntity::data, &C::businessSubCategoryList>},
    {Master::BusinessServices, "register_servicelist",
     "Error fetching business services: ", Guard::SkipWhileLoading, &C::isBusinessServiceLoading,
     &replaceList<&SubCategoryServiceListEntity::data, &C::businessServiceList>},
    {Master::FilterCategories, "categorylist",
     "Error fetching filter categories: ", Guard::SkipWhileLoading, &C::isFilterCategoryLoading,
     &replaceList<&CategoryEntity::data, &C::filterCategoryList>},
    {Master::FilterSubCategories, "sub_categorylist", "Error fetching filter subcategories: ",
     Guard::SkipWhileLoading, &C::isFilterSubCategoryLoading,
     &replaceList<&SubCategoryEntity::data, &C::filterSubCategoryList>},
    {Master::CustomerGrades, "customer_grade_list",
     "Error fetching customer grades: ", Guard::SkipWhileLoading, &C::isCustomerGradeLoading,
     &replaceList<&CategoryEntity::data, &C::customerGradeList, true>},
    {Master::GroupNames, "group_name_list", "Error fetching group name list: ", Guard::FlagOnly,
     &C::isGroupNameLoading, &replaceList<&AccountMasterEntity::data, &C::groupNameList, true>},
    {Master::GstTax, "gst_tax_list", "Error fetching GST slabs: ", Guard::SkipWhileLoading,
     &C::isGstTaxLoading, &replaceList<&GstTaxEntity::data, &C::gstTaxList, true>},
    {Master::ShopProductCategories, "product_category_list",
     "Error fetching shop part categories: ", Guard::SkipWhileLoading,
     &C::isShopProductCategoryLoading,
     &replaceList<&ShopProductCategoryListEntity::productType, &C::shopProductCategoryList>},
    {Master::ShopProductTypes, "shop_product_type_list",
     "Error fetching shop product types: ", Guard::SkipWhileLoading, &C::isShopProductTypeLoading,
     &replaceList<&ShopProductTypeListEntity::productType, &C::shopProductTypeList>},
    {Master::HsnCodes, "hsn_code_search", "Error fetching HSN codes: ", Guard::SkipWhileLoading,
     &C::isHsnCodeLoading, &replaceList<&HsnCodeEntity::data, &C::hsnCodeList>},
    {Master::ProductBrands, "product_brand_suggestion",
     "Error fetching product brands: ", Guard::None, nullptr,
     &replaceList<&ProductBrandSuggestionEntity::brand, &C::productBrandList, true>},
}};

constexpr bool tableInOrder() {
    for (std::size_t index = 0; index < kMasterFetches.size(); ++index)
        if (std::size_t(kMasterFetches[index].kind) != index)
            return false;
    return true;
}

// A master fetch's bookkeeping.
struct MasterSlot {
    // The newest request's answer alone lands.
    RequestGeneration generation;
    // The arguments of the newest request.
    QString key;
    // The newest request that raised the loading flag, which alone lowers it.
    RequestGeneration flagOwner;
};

using Items = QList<DashboardShopProductListItems>;

// --- the rows of the paged lists --------------------------------------------------------------

QList<CustomerListData> customerRows(const JsonObject& answer) {
    return CustomerListEntity::fromJson(answer).data.value_or(QList<CustomerListData>());
}

QList<EmployeeListData> employeeRows(const JsonObject& answer) {
    return EmployeeListEntity::fromJson(answer).data.value_or(QList<EmployeeListData>());
}

QList<GarageShopCustomerEmployeeReminderJobCardListData> duePaymentRows(const JsonObject& answer) {
    JsonObject normalized = answer;
    normalizeJobCardVehicleInfo(normalized);
    return GarageShopCustomerEmployeeReminderJobCardListEntity::fromJson(normalized)
        .data.value_or(QList<GarageShopCustomerEmployeeReminderJobCardListData>());
}

Items catalogueRows(const JsonObject& answer) {
    return DashboardShopProductListEntity::fromJson(answer).items.value_or(Items());
}

// The product list of a suggestion answer, read row by row (rows that fail to read are left out).
Items simpleProductRows(const JsonObject& answer) {
    return catalogue::readableItems(catalogue::productRows(answer));
}

// The services of a service list answer as catalogue items.
Items serviceRows(const JsonObject& answer) {
    Items items;
    for (const AccountService& service :
         AccountServiceListEntity::fromJson(answer).services.value_or(QList<AccountService>()))
        items.append(catalogue::serviceToItem(service));
    return items;
}

// An entry taken out of a list, to be put back when the change it belongs to is refused.
struct RemovedEntry {
    qsizetype index;
    DashboardShopProductListItems item;
};

} // namespace

static_assert(tableInOrder(), "master fetches must be listed in the order of Master");

struct CustomListController::Private {
    std::array<MasterSlot, std::size_t(Master::Count)> masters;

    // Filter services.
    RequestGeneration filterServices;
    bool isFilterServiceFetching = false;
    std::optional<qint64> inFlightFilterSubCategoryId;
    std::optional<qint64> lastFilterSubCategoryId;

    RequestGeneration profileSettings;

    // Customers.
    std::optional<QString> inFlightCustomerQuery;
    std::optional<QString> inFlightCustomerType;
    std::optional<QString> lastCustomerQuery;
    std::optional<QString> lastCustomerType;
    std::optional<QString> lastCustomerGroupName;
    std::optional<QString> lastCustomerCity;
    std::optional<QString> lastCustomerState;
    std::optional<QString> lastCustomerCountry;
    std::optional<qint64> lastCustomerFetchMs;
    // Silent customer searches in flight, by their arguments.
    QHash<QString, std::shared_ptr<platform::async::SharedOperation<QList<CustomerListData>>>>
        customerSearches;

    // Employees: the first-page fetch in flight that identical callers join.
    QString activeEmployeeKey;
    std::shared_ptr<platform::async::SharedOperation<bool>> activeEmployeeFetch;
};

namespace {

// Sets a flag of the item with that id in a list, writing the item back so readers redraw.
void setFlagInList(RxList<DashboardShopProductListItems>& list, qint64 productId,
                   std::optional<bool> DashboardShopProductListItems::*flag, bool value) {
    for (qsizetype index = 0; index < list.size(); ++index) {
        if (list.at(index).id == productId) {
            DashboardShopProductListItems item = list.at(index);
            item.*flag = value;
            list.setAt(index, std::move(item));
            return;
        }
    }
}

// Changes the cart or wishlist flag of a product in the marketplace and own-product lists; a
// false value also takes the product out of the cart or wishlist list. Returns what was taken
// out, so that a refused change can put it back.
QList<RemovedEntry> updateStateLocally(CustomListController& controller, qint64 productId,
                                       std::optional<bool> DashboardShopProductListItems::*flag,
                                       RxList<DashboardShopProductListItems>& ownList, bool value) {
    setFlagInList(controller.productServiceList, productId, flag, value);
    setFlagInList(controller.dashboardProductList, productId, flag, value);
    QList<RemovedEntry> removed;
    if (value)
        return removed;
    const Items& rows = ownList.get();
    for (qsizetype index = 0; index < rows.size(); ++index)
        if (rows.at(index).id == productId)
            removed.append({index, rows.at(index)});
    if (!removed.isEmpty())
        ownList.removeWhere(
            [productId](const DashboardShopProductListItems& row) { return row.id == productId; });
    return removed;
}

// Puts taken-out entries back at their places, unless the list holds the product again.
void restoreRemoved(RxList<DashboardShopProductListItems>& list, qint64 productId,
                    const QList<RemovedEntry>& removed) {
    if (removed.isEmpty())
        return;
    for (const DashboardShopProductListItems& row : list.get())
        if (row.id == productId)
            return;
    list.update([&removed](Items& rows) {
        for (const RemovedEntry& entry : removed)
            rows.insert(std::min(entry.index, rows.size()), entry.item);
    });
}

} // namespace

// === Lifecycle
// ====================================================================================

CustomListController::CustomListController(QObject* parent)
    : platform::state::Controller(parent)
    , customers(this, {.logPrefix = QStringLiteral("Error fetching Customer: "),
                       .rows = customerRows,
                       .hasMore = PageRules::belowTotal({"total_page"}, rules::numberAsInteger, 1)})
    , vehicles(this, {.logPrefix = QStringLiteral("Error fetching vehicle list: "),
                      .rows = [this](const JsonObject& answer) { return vehicleRows(answer); },
                      .hasMore = PageRules::rowsBrought()})
    , employees(this, {.logPrefix = QStringLiteral("Error fetching Employee: "),
                       .rows = employeeRows,
                       .hasMore = PageRules::rowsBrought()})
    , duePayments(this, {.logPrefix = QStringLiteral("Error fetching Due Payment List: "),
                         .rows = duePaymentRows,
                         .hasMore = PageRules::belowTotal({"total_page"}, rules::parsedInteger, 1)})
    , productServices(this, {.logPrefix = QStringLiteral("Error fetching product list: "),
                             .rows = catalogueRows,
                             .hasMore = PageRules::rowsBrought()})
    , dashboardProducts(this,
                        {.logPrefix = QStringLiteral("Error fetching dashboard product list: "),
                         .rows = catalogueRows,
                         .hasMore = PageRules::rowsBrought()})
    , accountServices(this, {.logPrefix = QStringLiteral("Error fetching account service list: "),
                             .rows = serviceRows,
                             .hasMore = PageRules::belowTotal({"totalPages", "total_page"},
                                                              rules::tolerantInteger, 1),
                             .accept = isStatusOneOrTrue})
    , similarProducts(this, {.logPrefix = QStringLiteral("Error fetching similar items: "),
                             .rows = catalogueRows,
                             .hasMore = PageRules::belowTotal({"totalPages", "total_page"},
                                                              rules::lenientInteger, 0)})
    , shopUnderProducts(this,
                        {.logPrefix = QStringLiteral("Error fetching shop under product list: "),
                         .rows = catalogueRows,
                         .hasMore = PageRules::rowsBrought()})
    , cart(this, {.logPrefix = QStringLiteral("Error fetching cart product list: "),
                  .rows = catalogueRows,
                  .hasMore = PageRules::rowsBrought()})
    , wishlist(this, {.logPrefix = QStringLiteral("Error fetching wishlist product list: "),
                      .rows = catalogueRows,
                      .hasMore = PageRules::rowsBrought()})
    , settings(ProfileSettingsController::instance())
    , profileSetting(settings->profileSetting)
    , isCustomerImport(settings->isCustomerImport)
    , isVehicleImport(settings->isVehicleImport)
    , isComplaintImport(settings->isComplaintImport)
    , isServiceImport(settings->isServiceImport)
    , isProductImport(settings->isProductImport)
    , d_(std::make_unique<Private>()) {
    employees.hasMore.set(false);
}

CustomListController::~CustomListController() = default;

QList<GarageVehicleListData> CustomListController::vehicleRows(const JsonObject& answer) {
    // The rows come under "vehicle", else under "data".
    JsonObject adapted = answer;
    Json rows = JsonArray();
    if (const Json* vehicles = platform::json::find(answer, "vehicle");
        vehicles && !vehicles->is_null())
        rows = *vehicles;
    else if (const Json* data = platform::json::find(answer, "data"); data)
        rows = *data;
    adapted["data"] = std::move(rows);
    const auto entity = GarageVehicleListEntity::fromJson(adapted);
    if (const Json* status = platform::json::find(adapted, "status");
        status && !status->is_null() && entity.status)
        vehicleListStatus.set(*entity.status);
    return entity.data.value_or(QList<GarageVehicleListData>());
}

// === Master data
// ==================================================================================

namespace {

// One guarded fetch of a master list (see the table).
QCoro::Task<bool> runMasterFetch(CustomListController* owner, MasterSlot& slot, Master kind,
                                 JsonObject body, bool silent) {
    const MasterFetch& fetch = kMasterFetches[std::size_t(kind)];
    Rx<bool>* flag = fetch.loadingFlag ? &(owner->*fetch.loadingFlag) : nullptr;
    const QString key = requestKey(body);

    // Skipped whether or not the call is silent.
    if (fetch.guard == Guard::SkipWhileLoading && flag && flag->get() && slot.key == key)
        co_return false;
    const bool raises = flag && !silent;
    const Ticket flagTicket = raises ? slot.flagOwner.next() : 0;
    slot.key = key;
    if (raises)
        flag->set(true);

    auto sending = ControllerRequest::post({owner, slot.generation},
                                           QString::fromLatin1(fetch.endpoint), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    const QString logText = QString::fromLatin1(fetch.logText);
    bool applied = false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, logText);
    } else if (!result.overtaken() && result.isHttpOk()) {
        applied =
            ControllerRequest::read(result, logText, [owner, &fetch](const JsonObject& answer) {
                return fetch.apply(*owner, answer);
            }).value_or(false);
    }
    if (raises && slot.flagOwner.isCurrent(flagTicket))
        flag->set(false);
    co_return applied;
}

JsonObject bodyWith(std::initializer_list<std::pair<const char*, Json>> entries) {
    JsonObject body;
    for (const auto& [key, value] : entries)
        body[key] = value;
    return body;
}

} // namespace

QCoro::Task<bool> CustomListController::fetchVehicleCategories() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::VehicleCategories)],
                          Master::VehicleCategories, {}, false);
}

QCoro::Task<bool> CustomListController::fetchVehicleTypes(QString vehicleCategoryId) {
    JsonObject body;
    if (!vehicleCategoryId.isEmpty())
        body["vehicle_categorie_id"] = text(vehicleCategoryId);
    return runMasterFetch(this, d_->masters[std::size_t(Master::VehicleTypes)],
                          Master::VehicleTypes, std::move(body), false);
}

QCoro::Task<bool> CustomListController::fetchFuelTypes() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::FuelTypes)], Master::FuelTypes, {},
                          false);
}

QCoro::Task<bool> CustomListController::fetchGearTypes() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::GearTypes)], Master::GearTypes, {},
                          false);
}

QCoro::Task<bool> CustomListController::fetchVehicleColors() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::VehicleColors)],
                          Master::VehicleColors, {}, false);
}

QCoro::Task<bool> CustomListController::fetchVehicleNoPlateColors() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::NumberPlateColors)],
                          Master::NumberPlateColors, {}, false);
}

QCoro::Task<bool> CustomListController::fetchVehicleCompanies(QString query) {
    JsonObject body;
    if (!query.isEmpty())
        body["search"] = text(query);
    return runMasterFetch(this, d_->masters[std::size_t(Master::VehicleCompanies)],
                          Master::VehicleCompanies, std::move(body), false);
}

QCoro::Task<bool> CustomListController::fetchVehicleVariants(QString vehicleTypeId, QString query) {
    JsonObject body;
    body["vehicle_type_id"] = text(vehicleTypeId);
    if (!query.isEmpty())
        body["search"] = text(query);
    return runMasterFetch(this, d_->masters[std::size_t(Master::VehicleVariants)],
                          Master::VehicleVariants, std::move(body), false);
}

QCoro::Task<bool> CustomListController::fetchVehicleName(QString search) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::VehicleName)], Master::VehicleName,
                          bodyWith({{"search", text(search)}}), false);
}

QCoro::Task<bool> CustomListController::fetchReminderMonths() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::ReminderMonths)],
                          Master::ReminderMonths, {}, false);
}

QCoro::Task<bool> CustomListController::fetchReminderKm() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::ReminderKm)], Master::ReminderKm,
                          {}, false);
}

QCoro::Task<bool> CustomListController::fetchWorkTypes(bool silent) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::WorkTypes)], Master::WorkTypes, {},
                          silent);
}

QCoro::Task<bool> CustomListController::fetchJobCardTypeList() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::JobCardTypes)],
                          Master::JobCardTypes, {}, false);
}

QCoro::Task<bool> CustomListController::fetchDeliveryTypes() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::DeliveryTypes)],
                          Master::DeliveryTypes, {}, false);
}

QCoro::Task<bool> CustomListController::fetchServiceTypes() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::ServiceTypes)],
                          Master::ServiceTypes, {}, false);
}

QCoro::Task<bool> CustomListController::fetchFabricTypes() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::FabricTypes)], Master::FabricTypes,
                          {}, false);
}

QCoro::Task<bool> CustomListController::fetchColors() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::Colors)], Master::Colors, {},
                          false);
}

QCoro::Task<bool> CustomListController::fetchGarments() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::Garments)], Master::Garments, {},
                          false);
}

QCoro::Task<bool> CustomListController::fetchTelecallerStatus() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::TelecallerStatus)],
                          Master::TelecallerStatus, {}, false);
}

QCoro::Task<bool> CustomListController::fetchBusinessCategories() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::BusinessCategories)],
                          Master::BusinessCategories, {}, false);
}

QCoro::Task<bool> CustomListController::fetchBusinessSubCategories(qint64 categoryId) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::BusinessSubCategories)],
                          Master::BusinessSubCategories,
                          bodyWith({{"category_id", Json(categoryId)}}), false);
}

QCoro::Task<bool> CustomListController::fetchBusinessServices(qint64 subCategoryId) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::BusinessServices)],
                          Master::BusinessServices,
                          bodyWith({{"sub_category_id", Json(subCategoryId)}}), false);
}

QCoro::Task<bool> CustomListController::fetchFilterCategories(bool silent) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::FilterCategories)],
                          Master::FilterCategories, {}, silent);
}

QCoro::Task<bool> CustomListController::fetchFilterSubCategories(qint64 categoryId) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::FilterSubCategories)],
                          Master::FilterSubCategories,
                          bodyWith({{"category_id", Json(categoryId)}}), false);
}

QCoro::Task<bool> CustomListController::fetchFilterServices(qint64 subCategoryId) {
    Private& d = *d_;
    if (d.isFilterServiceFetching && d.inFlightFilterSubCategoryId == subCategoryId)
        co_return false;
    if (d.lastFilterSubCategoryId == subCategoryId && !filterServiceList.isEmpty())
        co_return true;

    d.isFilterServiceFetching = true;
    d.inFlightFilterSubCategoryId = subCategoryId;
    isFilterServiceLoading.set(true);
    JsonObject body;
    body["sub_category_id"] = subCategoryId;
    auto sending = ControllerRequest::post({this, d.filterServices},
                                           QStringLiteral("register_servicelist"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    const QString logText = QStringLiteral("Error fetching filter services: ");
    bool applied = false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, logText);
    } else if (!result.overtaken() && result.isHttpOk()) {
        const auto entity =
            ControllerRequest::read(result, logText, &SubCategoryServiceListEntity::fromJson);
        if (entity) {
            filterServiceList.assignAll(entity->data.value_or(QList<SubCategoryServiceListData>()));
            // Remembered only once the list really holds this sub-category's services.
            d.lastFilterSubCategoryId = subCategoryId;
            applied = true;
        }
    }
    if (!result.overtaken()) {
        // A failed or unreadable answer leaves no sub-category known.
        if (!applied && (result.failed() || result.isHttpOk()))
            d.lastFilterSubCategoryId.reset();
        d.isFilterServiceFetching = false;
        d.inFlightFilterSubCategoryId.reset();
        isFilterServiceLoading.set(false);
    }
    co_return applied;
}

QCoro::Task<bool> CustomListController::fetchCustomerGrades(bool silent) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::CustomerGrades)],
                          Master::CustomerGrades, {}, silent);
}

QCoro::Task<bool> CustomListController::fetchGroupNameList(QString search, bool silent) {
    JsonObject body;
    if (!search.isEmpty())
        body["search"] = text(search);
    return runMasterFetch(this, d_->masters[std::size_t(Master::GroupNames)], Master::GroupNames,
                          std::move(body), silent);
}

QCoro::Task<bool> CustomListController::fetchGstTaxList() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::GstTax)], Master::GstTax, {},
                          false);
}

QCoro::Task<bool> CustomListController::fetchShopProductCategories() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::ShopProductCategories)],
                          Master::ShopProductCategories, {}, false);
}

QCoro::Task<bool> CustomListController::fetchShopProductServiceTypes(QString query) {
    JsonObject body;
    if (!query.isEmpty())
        body["search"] = text(query);
    return runMasterFetch(this, d_->masters[std::size_t(Master::ShopProductTypes)],
                          Master::ShopProductTypes, std::move(body), false);
}

QCoro::Task<bool> CustomListController::fetchProfileSettings() {
    auto sending = ControllerRequest::post({this, d_->profileSettings},
                                           QStringLiteral("profile_setting_list"), JsonObject());
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    const QString logText = QStringLiteral("Error fetching profile settings: ");
    if (result.failed()) {
        ControllerRequest::logFailure(result, logText);
        co_return false;
    }
    if (result.overtaken())
        co_return false;
    if (!result.isHttpOk()) {
        AppLogger::e(QStringLiteral("Failed to fetch profile settings: ") +
                     QString::number(result.httpStatus()));
        co_return false;
    }
    const auto entity =
        ControllerRequest::read(result, logText, &ProfileSettingListEntity::fromJson);
    if (!entity)
        co_return false;
    if (!entity->profileSetting) {
        AppLogger::w(QStringLiteral("Profile setting object is null in the response"));
        co_return false;
    }
    settings->apply(*entity->profileSetting);
    AppLogger::i(QStringLiteral("Updated Import Visibility: Customer=") +
                 boolText(isCustomerImport.get()) + QStringLiteral(", Vehicle=") +
                 boolText(isVehicleImport.get()) + QStringLiteral(", Complaint=") +
                 boolText(isComplaintImport.get()) + QStringLiteral(", Service=") +
                 boolText(isServiceImport.get()) + QStringLiteral(", Product=") +
                 boolText(isProductImport.get()));
    co_return true;
}

QCoro::Task<> CustomListController::fetchTags() {
    co_return;
}

void CustomListController::clearAllLists() {
    Private& d = *d_;
    // Answers still on their way belong to the session that ends: they must not refill these.
    employees.clear();
    employees.hasMore.set(false);
    customers.clear();
    customerSearch.set(QString());
    vehicles.clear();
    productServices.clear();
    dashboardProducts.clear();
    similarProducts.clear();
    shopUnderProducts.clear();
    duePayments.clear();
    businessCategoryList.clear();
    businessSubCategoryList.clear();
    businessServiceList.clear();
    for (Master kind :
         {Master::BusinessCategories, Master::BusinessSubCategories, Master::BusinessServices}) {
        MasterSlot& slot = d.masters[std::size_t(kind)];
        slot.generation.invalidate();
        slot.key.clear();
    }
    d.activeEmployeeFetch.reset();
    d.activeEmployeeKey.clear();

    employeeSearch.set(QString());
    vehicleListStatus.set(0);
    productServiceSearch.set(QString());
    shopUnderProductSearch.set(QString());

    // The business's settings go with its session.
    settings->reset();
}

void CustomListController::resetFilterSelections() {
    selectedFilterCategory.set(std::nullopt);
    selectedFilterSubCategory.set(std::nullopt);
    selectedFilterServices.clear();
    filterSubCategoryList.clear();
    filterServiceList.clear();
}

void CustomListController::resetServiceListCache() {
    filterServiceList.clear();
    d_->lastFilterSubCategoryId.reset();
}

// === Customers
// ====================================================================================

namespace {

JsonObject customerPageBody(int page, const QString& type, const CustomerListFilters& filters) {
    JsonObject body;
    body["customer_id"] = text(QString());
    body["search"] = filters.query.isNull() ? Json(nullptr) : text(filters.query);
    body["page"] = page;
    if (!type.isEmpty())
        body["type"] = text(type);
    const std::pair<const char*, const QString*> optional[] = {
        {"group_name", &filters.groupName},
        {"city", &filters.city},
        {"state", &filters.state},
        {"country", &filters.country},
        {"company_brand", &filters.companyBrand},
        {"vehicle_type", &filters.vehicleType},
        {"fuel_type", &filters.fuelType},
        {"gear_type", &filters.gearType}};
    for (const auto& [name, value] : optional)
        if (!value->isEmpty())
            body[name] = text(*value);
    return body;
}

} // namespace

QCoro::Task<bool> CustomListController::fetchCustomers(int page, bool reset, QString type,
                                                       CustomerListFilters filters) {
    Private& d = *d_;
    const qint64 nowMs = platform::async::Clock::instance().nowMs();
    const std::optional<QString> query =
        filters.query.isNull() ? std::nullopt : std::optional<QString>(filters.query);
    const auto nullable = [](const QString& value) {
        return value.isNull() ? std::nullopt : std::optional<QString>(value);
    };
    const std::optional<QString> typeValue = nullable(type);
    const bool firstPage = page == 1 || reset;

    if (page == 1 && reset && !customerList.isEmpty() && query == d.lastCustomerQuery &&
        typeValue == d.lastCustomerType && nullable(filters.groupName) == d.lastCustomerGroupName &&
        nullable(filters.city) == d.lastCustomerCity &&
        nullable(filters.state) == d.lastCustomerState &&
        nullable(filters.country) == d.lastCustomerCountry && d.lastCustomerFetchMs &&
        nowMs - *d.lastCustomerFetchMs < 2000) {
        AppLogger::d(QStringLiteral(
            "fetchCustomers: duplicate sequential fetch requested within 2s, skipping."));
        co_return true;
    }

    const QString key = requestKey({type, filters.query, filters.groupName, filters.city,
                                    filters.state, filters.country, filters.companyBrand,
                                    filters.vehicleType, filters.fuelType, filters.gearType});
    if (firstPage) {
        // The same first page is already on its way; one with other arguments replaces it.
        if (customers.isLoadingFirstPage(key))
            co_return false;
    } else {
        if (isCustomerLoading.get() && d.inFlightCustomerQuery == query &&
            d.inFlightCustomerType == typeValue)
            co_return false;
        if (isCustomerLoadingMore.get())
            co_return false;
    }
    if (firstPage) {
        d.inFlightCustomerQuery = query;
        d.inFlightCustomerType = typeValue;
    }

    const QPointer<CustomListController> self(this);
    auto fetching = customers.fetch({.call = ApiCall::post(QStringLiteral("customer_list"),
                                                           customerPageBody(page, type, filters)),
                                     .page = page,
                                     .firstPage = firstPage,
                                     .key = key});
    const bool applied = co_await std::move(fetching);
    if (!self)
        co_return false;
    if (applied && firstPage) {
        d.lastCustomerQuery = query;
        d.lastCustomerType = typeValue;
        d.lastCustomerGroupName = nullable(filters.groupName);
        d.lastCustomerCity = nullable(filters.city);
        d.lastCustomerState = nullable(filters.state);
        d.lastCustomerCountry = nullable(filters.country);
        d.lastCustomerFetchMs = platform::async::Clock::instance().nowMs();
    }
    if (firstPage && !isCustomerLoading.get()) {
        d.inFlightCustomerQuery.reset();
        d.inFlightCustomerType.reset();
    }
    co_return applied;
}

namespace {

QCoro::Task<QList<CustomerListData>> searchCustomers(QString query, int page, QString type) {
    QList<CustomerListData> rows;
    try {
        JsonObject body;
        body["customer_id"] = text(QString());
        body["search"] = text(query);
        body["page"] = page;
        if (!type.isEmpty())
            body["type"] = text(type);
        const ApiResult response =
            co_await postJson(QStringLiteral("customer_list"), std::move(body));
        if (response.isHttpOk())
            rows = CustomerListEntity::fromJson(answerObject(response))
                       .data.value_or(QList<CustomerListData>());
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error fetching Customer List (silent): "));
    }
    co_return rows;
}

} // namespace

QCoro::Task<QList<CustomerListData>>
CustomListController::fetchCustomersList(QString query, int page, QString type) {
    Private& d = *d_;
    const QString key = requestKey({query, QString::number(page), type});
    std::shared_ptr<platform::async::SharedOperation<QList<CustomerListData>>> search =
        d.customerSearches.value(key);
    if (search) {
        // The same search is on its way: share its answer rather than send it twice.
        AppLogger::d(QStringLiteral("fetchCustomersList: skipping duplicate call for query=") +
                     query);
    } else {
        search = std::make_shared<platform::async::SharedOperation<QList<CustomerListData>>>();
        d.customerSearches.insert(key, search);
    }
    std::function<QCoro::Task<QList<CustomerListData>>()> factory = [query, page, type] {
        return searchCustomers(query, page, type);
    };
    QPointer<CustomListController> self(this);
    auto pending = search->run(std::move(factory));
    QList<CustomerListData> rows = co_await std::move(pending);
    if (self && d.customerSearches.value(key) == search)
        d.customerSearches.remove(key);
    co_return rows;
}

// === Vehicles
// =====================================================================================

QCoro::Task<bool> CustomListController::fetchVehicleList(bool reset, VehicleListQuery options) {
    const int page = options.page;
    const bool firstPage = page == 1 || reset;
    const QString key = requestKey({options.customerId, options.query});
    if (firstPage) {
        // Reset always asks again; an identical first page already on its way is not repeated.
        if (!reset && vehicles.isLoadingFirstPage(key))
            co_return false;
    } else if (isVehicleLoadingMore.get()) {
        co_return false;
    }
    if (firstPage)
        vehicleList.clear();

    JsonObject body;
    if (!options.query.isEmpty())
        body["search"] = text(options.query);
    if (!options.customerId.isEmpty())
        body["customer_id"] = text(options.customerId);
    body["page"] = page;
    const QString loginType = Session::loginTypeOrEmpty();
    const QString endpoint = loginType.isEmpty() || Session::isBusinessLoginType(loginType)
                                 ? QStringLiteral("garage_shop_vehicle_list")
                                 : QStringLiteral("customer_vehicle_list");
    auto fetching = vehicles.fetch({.call = ApiCall::post(endpoint, std::move(body)),
                                    .page = page,
                                    .firstPage = firstPage,
                                    .key = key});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

// === Employees
// ====================================================================================

QCoro::Task<bool> CustomListController::fetchEmployeeList(EmployeeListQuery options) {
    return fetchemployee(std::move(options));
}

namespace {

QCoro::Task<bool> performEmployeeFetch(QPointer<CustomListController> self, QString listType,
                                       int page, QString query, bool reset) {
    if (!self)
        co_return false;
    JsonObject body;
    body["employee_id"] = text(QString());
    body["search"] = text(query.isNull() ? QString(QLatin1String("")) : query);
    body["page"] = page;
    if (!listType.isNull())
        body["list_type"] = text(listType);
    auto fetching = self->employees.fetch(
        {.call = ApiCall::post(QStringLiteral("garage_shop_employee_list"), std::move(body)),
         .page = page,
         .firstPage = page == 1 || reset,
         .key = requestKey({listType, query})});
    const bool applied = co_await std::move(fetching);
    if (applied && self)
        AppLogger::d(QStringLiteral("Employee list fetched. Count: ") +
                     QString::number(self->employeeList.size()));
    co_return applied;
}

} // namespace

QCoro::Task<bool> CustomListController::fetchemployee(EmployeeListQuery options) {
    Private& d = *d_;
    const bool furtherPage = options.page != 1 && !options.reset;
    if (!options.force && options.query.isEmpty() && !employeeList.isEmpty() && !furtherPage) {
        AppLogger::d(QStringLiteral("fetchemployee: returning cached employeeList (count: ") +
                     QString::number(employeeList.size()) + QStringLiteral(")"));
        co_return true;
    }

    QPointer<CustomListController> self(this);
    if (furtherPage) {
        auto pending = performEmployeeFetch(self, options.listType, options.page, options.query,
                                            options.reset);
        const bool loaded = co_await std::move(pending);
        co_return loaded;
    }

    const QString key = requestKey({options.listType, options.query});
    std::shared_ptr<platform::async::SharedOperation<bool>> fetch = d.activeEmployeeFetch;
    if (fetch && d.activeEmployeeKey == key) {
        AppLogger::d(QStringLiteral("fetchemployee: duplicate fetch requested while fetch is in "
                                    "progress, reusing active future."));
    } else {
        // A first page with other arguments is sent; the older one's answer is dropped.
        fetch = std::make_shared<platform::async::SharedOperation<bool>>();
        d.activeEmployeeFetch = fetch;
        d.activeEmployeeKey = key;
    }
    std::function<QCoro::Task<bool>()> factory = [self, options] {
        return performEmployeeFetch(self, options.listType, options.page, options.query,
                                    options.reset);
    };
    auto pending = fetch->run(std::move(factory));
    const bool loaded = co_await std::move(pending);
    if (self && d.activeEmployeeFetch == fetch) {
        d.activeEmployeeFetch.reset();
        d.activeEmployeeKey.clear();
    }
    co_return loaded;
}

void CustomListController::updateSearchEmployee(const QString& text) {
    employeeSearch.set(text);
    hasMoreEmployees.set(true);
    employeePage.set(1);
    platform::async::fireAndForget(fetchEmployeeList({.query = text.isEmpty() ? QString() : text,
                                                      .page = 1,
                                                      .reset = true,
                                                      .listType = {},
                                                      .force = true}),
                                   this);
}

QCoro::Task<bool> CustomListController::loadMoreEmployees() {
    if (isEmployeeLoadingMore.get() || !hasMoreEmployees.get())
        co_return false;
    const QString search = employeeSearch.get();
    auto pending = fetchEmployeeList({.query = search.isEmpty() ? QString() : search,
                                      .page = employeePage.get() + 1,
                                      .reset = false,
                                      .listType = {},
                                      .force = false});
    const bool loaded = co_await std::move(pending);
    co_return loaded;
}

// === Due payments
// =================================================================================

QCoro::Task<bool> CustomListController::fetchDuePaymentList(int page, QString search, bool reset) {
    const bool firstPage = page == 1 || reset;
    const QString key = requestKey({search});
    if (firstPage) {
        if (!reset && duePayments.isLoadingFirstPage(key))
            co_return false;
    } else if (isDuePaymentLoadingMore.get()) {
        co_return false;
    }
    JsonObject body;
    if (!search.isEmpty())
        body["search"] = text(search);
    body["page"] = page;
    auto fetching = duePayments.fetch(
        {.call =
             ApiCall::post(QStringLiteral("garage_shop_jobcard_due_payment_list"), std::move(body)),
         .page = page,
         .firstPage = firstPage,
         .key = key});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

QCoro::Task<bool> CustomListController::loadMoreDuePaymentList(QString search) {
    if (isDuePaymentLoadingMore.get() || !hasMoreDuePayments.get())
        co_return false;
    auto pending = fetchDuePaymentList(duePaymentPage.get() + 1, search, false);
    const bool loaded = co_await std::move(pending);
    co_return loaded;
}

// === Catalogue lists
// ==============================================================================

QCoro::Task<bool> CustomListController::fetchProductServiceList(int page, bool reset,
                                                                std::optional<QString> search) {
    const bool firstPage = page == 1 || reset;
    const QString searchText = search ? *search : productServiceSearch.get();
    const QString tag = ownerTag.get();
    const QString key = requestKey({searchText, tag});
    if (firstPage ? productServices.isLoadingFirstPage(key) : isProductServiceLoadingMore.get())
        co_return false;
    JsonObject body;
    if (!searchText.isEmpty())
        body["search"] = text(searchText);
    body["page"] = page;
    body["owner_tag"] = text(tag);
    auto fetching = productServices.fetch(
        {.call =
             ApiCall::post(QStringLiteral("garage_customer_shop_product_list"), std::move(body)),
         .page = page,
         .firstPage = firstPage,
         .key = key});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

QCoro::Task<bool> CustomListController::loadMoreProductServiceList(std::optional<QString> search) {
    if (isProductServiceLoadingMore.get() || !hasMoreProductServices.get())
        co_return false;
    auto pending = fetchProductServiceList(productServicePage.get() + 1, false, std::move(search));
    const bool loaded = co_await std::move(pending);
    co_return loaded;
}

namespace {

JsonObject dashboardPageBody(const DashboardProductQuery& options, const QString& tag) {
    JsonObject body;
    const std::pair<const char*, const QString*> optional[] = {
        {"search", &options.search},
        {"product_id", &options.productId},
        {"service_id", &options.serviceId},
        {"core_service_id", &options.coreServiceId}};
    for (const auto& [name, value] : optional)
        if (!value->isEmpty())
            body[name] = text(*value);
    body["page"] = options.page;
    body["owner_tag"] = text(tag);
    return body;
}

} // namespace

QCoro::Task<bool>
CustomListController::fetchDashboardProductServiceList(bool reset, DashboardProductQuery options) {
    const int page = options.page;
    const bool firstPage = page == 1 || reset;
    const QString tag = options.ownerTag ? *options.ownerTag : ownerTag.get();
    const QString key = requestKey({QStringLiteral("list"), options.search, options.productId,
                                    options.serviceId, options.coreServiceId, tag});
    if (firstPage ? dashboardProducts.isLoadingFirstPage(key) : isDashboardProductLoadingMore.get())
        co_return false;
    auto fetching = dashboardProducts.fetch(
        {.call = ApiCall::post(QStringLiteral("product_list"), dashboardPageBody(options, tag)),
         .page = page,
         .firstPage = firstPage,
         .key = key});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

namespace {

JsonObject simpleProductBody(const QString& coreServiceId, const QString& search) {
    JsonObject body;
    body["page"] = 1;
    if (!search.isEmpty())
        body["search"] = text(search);
    if (!coreServiceId.isEmpty())
        body["core_service_id"] = text(coreServiceId);
    return body;
}

} // namespace

QCoro::Task<bool> CustomListController::fetchDashboardSimpleProductList(QString coreServiceId,
                                                                        QString search) {
    const QString key = requestKey({QStringLiteral("simple"), coreServiceId, search});
    if (dashboardProducts.isLoadingFirstPage(key))
        co_return false;
    auto fetching =
        dashboardProducts.fetch({.call = ApiCall::post(QStringLiteral("product_list"),
                                                       simpleProductBody(coreServiceId, search)),
                                 .page = 1,
                                 .firstPage = true,
                                 .key = key,
                                 .rows = simpleProductRows,
                                 .marksFetched = false});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

QCoro::Task<QList<DashboardShopProductListItems>>
CustomListController::searchDashboardSimpleProducts(QString coreServiceId, QString search) {
    Items items;
    try {
        const ApiResult response = co_await postJson(QStringLiteral("product_list"),
                                                     simpleProductBody(coreServiceId, search));
        if (response.isHttpOk())
            items = catalogue::readableItems(catalogue::productRows(answerObject(response)));
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error fetching simple product list: "));
    }
    co_return items;
}

namespace {

JsonObject serviceListBody(int page, const QString& search, const QString& ownerTag) {
    JsonObject body;
    body["page"] = page;
    if (!search.isEmpty())
        body["search"] = text(search);
    if (!ownerTag.isEmpty())
        body["owner_tag"] = text(ownerTag);
    return body;
}

} // namespace

QCoro::Task<bool> CustomListController::fetchAccountServiceList(int page, bool reset,
                                                                AccountServiceQuery options) {
    const bool firstPage = page == 1 || reset;
    const QString key = requestKey({options.search, options.ownerTag});
    if (firstPage ? accountServices.isLoadingFirstPage(key) : isAccountServiceLoadingMore.get())
        co_return false;
    auto fetching = accountServices.fetch(
        {.call = ApiCall::post(QStringLiteral("service_list"),
                               serviceListBody(page, options.search, options.ownerTag)),
         .page = page,
         .firstPage = firstPage,
         .key = key});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

QCoro::Task<QList<DashboardShopProductListItems>>
CustomListController::searchAccountServices(QString search, QString ownerTag) {
    Items items;
    try {
        const ApiResult response =
            co_await postJson(QStringLiteral("service_list"), serviceListBody(1, search, ownerTag));
        if (response.isHttpOk() && isStatusOneOrTrue(answerObject(response)))
            items = serviceRows(answerObject(response));
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error fetching account service list: "));
    }
    co_return items;
}

namespace {

// The rows of a further cart or wishlist page that are not listed yet (by `id`). Once an item
// has left the list locally the server's pages shift, so the page asked for may repeat rows
// already shown; rows without an id are always kept.
Items unlistedRows(Items rows, const Items& listed) {
    QSet<qint64> ids;
    for (const auto& row : listed) {
        if (row.id)
            ids.insert(*row.id);
    }
    Items kept;
    for (auto& row : rows) {
        if (row.id && ids.contains(*row.id))
            continue;
        if (row.id)
            ids.insert(*row.id);
        kept.append(std::move(row));
    }
    return kept;
}

// A page of the cart or the wishlist: only the page is sent; a page already under way is not
// asked again.
QCoro::Task<bool> fetchShelf(PagedList<DashboardShopProductListItems>& shelf, QString endpoint,
                             int page, bool firstPage) {
    if (firstPage ? shelf.loading.get() : shelf.loadingMore.get())
        co_return false;
    JsonObject body;
    body["page"] = page;
    // A further page appends only the rows not listed yet; whether more pages follow still
    // goes by the rows the page brought.
    auto brought = std::make_shared<qsizetype>(0);
    PagedList<DashboardShopProductListItems>::RowsReader rows{};
    if (!firstPage) {
        rows = [&shelf, brought](const JsonObject& answer) {
            Items pageRows = catalogueRows(answer);
            *brought = pageRows.size();
            return unlistedRows(std::move(pageRows), shelf.items.get());
        };
    }
    auto fetching = shelf.fetch({.call = ApiCall::post(std::move(endpoint), std::move(body)),
                                 .page = page,
                                 .firstPage = firstPage,
                                 .rows = std::move(rows)});
    const bool applied = co_await std::move(fetching);
    if (applied && *brought > 0)
        shelf.hasMore.set(true);
    co_return applied;
}

// The change of a product's cart or wishlist flag in the cached lists, and its undo.
StatusAction::Change shelfChange(CustomListController& lists, qint64 productId,
                                 std::optional<bool> DashboardShopProductListItems::*flag,
                                 RxList<DashboardShopProductListItems>& shelf, bool value) {
    auto removed = std::make_shared<QList<RemovedEntry>>();
    StatusAction::Change change;
    change.rowId = productId;
    change.apply = [&lists, &shelf, productId, flag, value, removed] {
        *removed = updateStateLocally(lists, productId, flag, shelf, value);
    };
    change.undo = [&lists, &shelf, productId, flag, value, removed] {
        updateStateLocally(lists, productId, flag, shelf, !value);
        restoreRemoved(shelf, productId, *removed);
    };
    return change;
}

} // namespace

QCoro::Task<bool> CustomListController::fetchWishlistProductList(int page) {
    return fetchShelf(wishlist, QStringLiteral("wishlist_product_list"), page, page == 1);
}

QCoro::Task<bool> CustomListController::fetchCartProductList(int page, bool reset) {
    return fetchShelf(cart, QStringLiteral("cart_product_list"), page, page == 1 || reset);
}

QCoro::Task<bool> CustomListController::toggleWishlist(DashboardShopProductListItems item) {
    if (!item.id)
        co_return false;
    const qint64 productId = *item.id;
    JsonObject body;
    body["product_id"] = text(QString::number(productId));
    StatusAction::Action action;
    action.call = ApiCall::post(QStringLiteral("wishlist_add_remove"), std::move(body));
    action.change = shelfChange(*this, productId, &DashboardShopProductListItems::isWishlist,
                                wishlistProductList, !item.isWishlist.value_or(false));
    action.accepted = isStatusOneOrTrue;
    action.texts = {.logPrefix = QStringLiteral("Error toggling wishlist: ")};
    auto running = wishlistChanges_.run(std::move(action));
    const StatusResult done = co_await std::move(running);
    co_return done.accepted();
}

QCoro::Task<bool> CustomListController::toggleCart(DashboardShopProductListItems item,
                                                   int quantity) {
    if (!item.id)
        co_return false;
    const qint64 productId = *item.id;
    JsonObject body;
    body["product_id"] = text(QString::number(productId));
    body["quantity"] = text(QString::number(quantity));
    StatusAction::Action action;
    action.call = ApiCall::post(QStringLiteral("cart_add_remove"), std::move(body));
    action.change = shelfChange(*this, productId, &DashboardShopProductListItems::isCart,
                                cartProductList, !item.isCart.value_or(false));
    action.accepted = isStatusOneOrTrue;
    action.texts = {.logPrefix = QStringLiteral("Error toggling cart: ")};
    auto running = cartChanges_.run(std::move(action));
    const StatusResult done = co_await std::move(running);
    if (!done.accepted())
        co_return false;
    platform::async::fireAndForget(fetchDashboardProductServiceList(true), this);
    platform::async::fireAndForget(fetchCartProductList(1, true), this);
    co_return true;
}

QCoro::Task<bool> CustomListController::fetchShopUnderProductServiceList(QString shopId) {
    const QString search = shopUnderProductSearch.get();
    const QString key = requestKey({shopId, search});
    if (shopUnderProducts.isLoadingFirstPage(key))
        co_return false;
    JsonObject body;
    body["shop_id"] = text(shopId);
    body["search"] = text(search);
    body["status"] = text(QString(QLatin1String("")));
    body["page"] = 1;
    if (search.trimmed().isEmpty())
        body["owner_tag"] = text(QStringLiteral("All"));
    auto fetching = shopUnderProducts.fetch(
        {.call = ApiCall::post(QStringLiteral("shop_under_product_list"), std::move(body)),
         .page = 1,
         .firstPage = true,
         .key = key});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

QCoro::Task<bool> CustomListController::fetchSimilarProducts(QString categoryId, QString productId,
                                                             QString shopId) {
    const QString key = requestKey({categoryId, productId, shopId});
    if (similarProducts.isLoadingFirstPage(key))
        co_return false;
    if (categoryId.isEmpty()) {
        // No category, no similar items: an older request's answer no longer lands either.
        similarProducts.invalidate();
        isSimilarProductLoading.set(false);
        hasMoreSimilarProducts.set(false);
        co_return false;
    }
    JsonObject body;
    if (!shopId.isEmpty())
        body["shop_id"] = text(shopId);
    body["category_id"] = text(categoryId);
    body["page"] = 1;
    // The product on show is left out of its similar items.
    auto rowsWithout = [productId](const JsonObject& answer) {
        Items items = catalogueRows(answer);
        items.removeIf([&productId](const DashboardShopProductListItems& row) {
            return row.id && QString::number(*row.id) == productId;
        });
        return items;
    };
    auto fetching = similarProducts.fetch(
        {.call = ApiCall::post(QStringLiteral("similar_product_list"), std::move(body)),
         .page = 1,
         .firstPage = true,
         .key = key,
         .rows = rowsWithout,
         .whenNotApplied = [this] { hasMoreSimilarProducts.set(false); }});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

QCoro::Task<std::optional<DashboardShopProductListItems>>
CustomListController::fetchProductServiceDetail(QString id, bool isService) {
    try {
        JsonObject body;
        body[isService ? "service_id" : "product_id"] = text(id);
        body["page"] = 1;
        const ApiResult response = co_await postJson(isService ? QStringLiteral("service_list")
                                                               : QStringLiteral("product_list"),
                                                     std::move(body));
        if (!response.isHttpOk())
            co_return std::nullopt;
        const JsonObject answer = answerObject(response);
        if (isService) {
            if (!isStatusOneOrTrue(answer))
                co_return std::nullopt;
            const auto entity = AccountServiceListEntity::fromJson(answer);
            for (const AccountService& service : entity.services.value_or(QList<AccountService>()))
                if (service.id && QString::number(*service.id) == id)
                    co_return catalogue::serviceToItem(service);
            co_return std::nullopt;
        }
        const Json* rows = catalogue::productRows(answer);
        if (rows && rows->is_array()) {
            for (const Json& row : rows->get_array()) {
                if (!row.is_object())
                    continue;
                const Json* rowId = platform::json::find(row.get_object(), "id");
                if (rowId && !rowId->is_null() && platform::json::anyAsText(*rowId) == id)
                    co_return DashboardShopProductListItems::fromJson(row.get_object());
            }
        }
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error fetching product/service detail: "));
    }
    co_return std::nullopt;
}

QCoro::Task<bool> CustomListController::fetchHsnCodeList(QString search, QString type) {
    JsonObject body;
    body["search"] = text(search);
    if (!type.isEmpty())
        body["type"] = text(type);
    return runMasterFetch(this, d_->masters[std::size_t(Master::HsnCodes)], Master::HsnCodes,
                          std::move(body), false);
}

QCoro::Task<> CustomListController::handleHsnGstSync(QString description, QString gstRate,
                                                     QString hsnCode, QString hsnCodeId,
                                                     QString gstRateAsLoaded,
                                                     QString hsnCodeAsLoaded, QString type) {
    if (hsnCode.isEmpty() || hsnCodeId.isEmpty())
        co_return;
    // Null loaded values count as empty texts (QString compares them so).
    if (hsnCode == hsnCodeAsLoaded && gstRate == gstRateAsLoaded)
        co_return;
    auto pending = updateHsnCode(description, gstRate, hsnCode, hsnCodeId, type);
    co_await std::move(pending);
}

QCoro::Task<bool> CustomListController::updateHsnCode(QString description, QString gstRate,
                                                      QString hsnCode, QString hsnCodeId,
                                                      QString type) {
    try {
        JsonObject body;
        body["hsn_code_id"] = text(hsnCodeId);
        body["hsn_code"] = text(hsnCode);
        body["type"] = text(type);
        body["description"] = text(description.isNull() ? QString(QLatin1String("")) : description);
        if (!gstRate.isEmpty())
            body["gst"] = text(gstRate);
        const ApiResult response =
            co_await postJson(QStringLiteral("hsn_code_add_update"), std::move(body));
        if (!response.isHttpOk())
            co_return false;
        co_return isStatusOne(answerObject(response));
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error updating HSN code: "));
    }
    co_return false;
}

QCoro::Task<bool> CustomListController::fetchProductBrandSuggestion(QString search,
                                                                    QString coreServiceId) {
    JsonObject body;
    if (!search.isEmpty())
        body["search"] = text(search);
    if (!coreServiceId.isEmpty())
        body["core_service_id"] = text(coreServiceId);
    return runMasterFetch(this, d_->masters[std::size_t(Master::ProductBrands)],
                          Master::ProductBrands, std::move(body), false);
}

QCoro::Task<QList<DashboardShopProductListItems>>
CustomListController::fetchProductSkuSuggestion(QString search) {
    Items items;
    try {
        JsonObject body;
        if (!search.isEmpty())
            body["search"] = text(search);
        const ApiResult response =
            co_await postJson(QStringLiteral("product_sku_suggestion"), std::move(body));
        if (response.isHttpOk()) {
            const JsonObject answer = answerObject(response);
            const Json* skus = platform::json::find(answer, "product_sku");
            if (isStatusOne(answer) && skus && skus->is_array()) {
                for (const Json& element : skus->get_array()) {
                    if (!element.is_object())
                        continue;
                    const Json* sku = platform::json::find(element.get_object(), "product_sku");
                    if (!sku || sku->is_null())
                        continue;
                    const QString skuText = platform::json::anyAsText(*sku);
                    if (skuText.isEmpty())
                        continue;
                    DashboardShopProductListItems item;
                    item.skuProductCodeBarcode = skuText;
                    items.append(std::move(item));
                }
            }
        }
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error fetching SKU suggestions: "));
        items.clear();
    }
    co_return items;
}

QCoro::Task<> CustomListController::prefetchProductServiceMasterData(bool isService,
                                                                     bool sellsVehicleParts) {
    // Tasks start at once when made: every fetch below runs together, then all are awaited.
    std::vector<QCoro::Task<bool>> started;
    if (gstTaxList.isEmpty())
        started.push_back(fetchGstTaxList());
    if (!isService) {
        if (shopProductTypeList.isEmpty())
            started.push_back(fetchShopProductServiceTypes());
        if (sellsVehicleParts) {
            if (vehicleCategoryList.isEmpty())
                started.push_back(fetchVehicleCategories());
            if (fuelTypeList.isEmpty())
                started.push_back(fetchFuelTypes());
            if (gearTypeList.isEmpty())
                started.push_back(fetchGearTypes());
            if (shopProductCategoryList.isEmpty())
                started.push_back(fetchShopProductCategories());
            if (vehicleColorList.isEmpty())
                started.push_back(fetchVehicleColors());
            if (numberPlateColorList.isEmpty())
                started.push_back(fetchVehicleNoPlateColors());
        } else if (shopProductCategoryList.isEmpty()) {
            started.push_back(fetchShopProductCategories());
        }
    }
    for (QCoro::Task<bool>& task : started)
        co_await std::move(task);
}

} // namespace corvane
