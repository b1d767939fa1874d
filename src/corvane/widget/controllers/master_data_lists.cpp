/*
 * Fetches the choice and suggestion lists that forms use and puts each answer into the
 * controller's own list. A table-driven fetch method builds a request body and calls
 * runMasterFetch, which either joins an identical request on its way or has sendMasterFetch post a
 * new one; the row of kMasterFetches names the endpoint, the loading flag and the function that
 * lands the answer. Each list has a MasterSlot whose generations decide which answer may land and
 * which request lowers the flag. Filter services and profile settings take paths of their own, the
 * first with a small cache, the second writing into the shared ProfileSettingsController. Clearing
 * drops the business lists and makes answers still on their way to them count for nothing.
 */
#include "corvane/widget/controllers/master_data_lists.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/models/entity/account_master_entity.h"
#include "corvane/models/entity/category_entity.h"
#include "corvane/models/entity/common_dropdown_list_entity.h"
#include "corvane/models/entity/fetch_vehicle_company_entity.h"
#include "corvane/models/entity/fetch_vehicle_name_entity.h"
#include "corvane/models/entity/fuel_type_entity.h"
#include "corvane/models/entity/gear_type_entity.h"
#include "corvane/models/entity/gst_tax_entity.h"
#include "corvane/models/entity/hsn_code_entity.h"
#include "corvane/models/entity/job_card_type_list_entity.h"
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
#include "corvane/widget/controllers/list_requests.h"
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

#include <array>
#include <vector>

namespace corvane {

using platform::async::RequestGeneration;
using platform::json::Json;
using platform::json::JsonObject;
using platform::state::Rx;
using Ticket = RequestGeneration::Ticket;
using listrequests::bodyWith;
using listrequests::boolText;
using listrequests::requestKey;
using listrequests::text;

namespace {

// --- master data ----------------------------------------------------------------------------

enum class Master {
    // The value of each entry is an index both into kMasterFetches and into Private::masters, so a
    // new entry needs its table row at the same position, and Count must stay last because it
    // sizes both arrays.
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
    // A call while an identical request is on its way, silent or not, joins it: it sends
    // nothing and ends with that request, its outcome the request's.
    JoinWhileLoading,
};

// Splits a pointer to member into the class it belongs to and the type of the member. replaceList
// can then be given just &FuelTypeEntity::fuelType and work out for itself which answer model to
// read.
template <typename T>
struct MemberOf;
// For &FuelTypeEntity::fuelType, Class is FuelTypeEntity and Type is the optional list, whose
// value_type replaceList takes as the list type.
template <typename C, typename M>
struct MemberOf<M C::*> {
    using Class = C;
    using Type = M;
};

// Reads the answer with the list's answer model and replaces the list with the model's list
// (empty when the answer lacks it). With StatusOne only an answer whose status is 1 counts.
template <auto Source, auto Target, bool StatusOne = false>
bool replaceList(MasterDataLists& controller, const JsonObject& answer) {
    using Entity = typename MemberOf<decltype(Source)>::Class;
    using List = typename MemberOf<decltype(Source)>::Type::value_type;
    // The whole answer is read into the model before the list is touched, so an exception while
    // reading leaves the old list in place.
    const Entity entity = Entity::fromJson(answer);
    if constexpr (StatusOne) {
        if (entity.status != 1)
            return false;
    }
    (controller.*Target).assignAll((entity.*Source).value_or(List()));
    // True means the answer counted, not that it held rows: an answer without the list empties the
    // target and still gives true. False comes only from the status check, and then the target
    // keeps its old content.
    return true;
}

// One row of the fetch table. Adding a list means adding a Master entry and a row; the guard and
// the bookkeeping then come with it.
struct MasterFetch {
    // Repeats the row's own index so that tableInOrder can compare the two at compile time.
    Master kind;
    // Not unique: "categorylist" and "sub_categorylist" each serve a business row and a filter
    // row. Those rows have separate slots, so a business fetch never overtakes or joins a filter
    // fetch of the same endpoint.
    const char* endpoint;
    const char* logText;
    Guard guard;
    // Null in the rows with Guard::None, which show no loading state; sendMasterFetch tests for
    // that before it uses the pointer.
    Rx<bool> MasterDataLists::*loadingFlag;
    // Lands the answer in the controller's list. The result becomes the outcome of the fetch, so a
    // refused status reaches the caller as false.
    bool (*apply)(MasterDataLists&, const JsonObject&);
};

using C = MasterDataLists;

// The master-data fetches: endpoint, log text, guard, loading flag and how the answer lands.
constexpr std::array<MasterFetch, std::size_t(Master::Count)> kMasterFetches{{
    {Master::VehicleCategories, "vehicle_categorylist",
     "Error fetching vehicle categories: ", Guard::JoinWhileLoading, &C::isVehicleCategoryLoading,
     &replaceList<&VehicleCategoryEntity::vehicleCategory, &C::vehicleCategoryList>},
    {Master::VehicleTypes, "vehicle_typelist",
     "Error fetching vehicle types: ", Guard::JoinWhileLoading, &C::isVehicleTypeLoading,
     &replaceList<&VehicleTypeEntity::vehicleType, &C::vehicleTypeList>},
    {Master::FuelTypes, "fuel_typelist", "Error fetching fuel types: ", Guard::JoinWhileLoading,
     &C::isFuelTypeLoading, &replaceList<&FuelTypeEntity::fuelType, &C::fuelTypeList>},
    {Master::GearTypes, "gear_typelist", "Error fetching gear types: ", Guard::JoinWhileLoading,
     &C::isGearTypeLoading, &replaceList<&GearTypeEntity::gearType, &C::gearTypeList>},
    {Master::VehicleColors, "vehicle_colorlist", "Error fetching vehicle colors: ", Guard::None,
     nullptr, &replaceList<&VehicleColorEntity::vehicleColor, &C::vehicleColorList>},
    {Master::NumberPlateColors, "number_plate_color_list",
     "Error fetching number plate colors: ", Guard::None, nullptr,
     &replaceList<&NumberPlateColorListEntity::numberPlateColor, &C::numberPlateColorList>},
    {Master::VehicleCompanies, "vehicle_company_suggestion",
     "Error fetching vehicle companies: ", Guard::JoinWhileLoading, &C::isVehicleCompanyLoading,
     &replaceList<&FetchVehicleCompanyEntity::company, &C::vehicleCompanyList>},
    {Master::VehicleVariants, "vehicle_variant_suggestion",
     "Error fetching vehicle variants: ", Guard::JoinWhileLoading, &C::isVehicleVariantLoading,
     &replaceList<&VehicleVariantEntity::vVariant, &C::vehicleVariantList>},
    {Master::VehicleName, "vehicle_name_suggestion",
     "Error fetching Name Search: ", Guard::JoinWhileLoading, &C::isVehicleNameLoading,
     &replaceList<&FetchVehicleNameEntity::vName, &C::vehicleNameList>},
    {Master::ReminderMonths, "reminder_month_list",
     "Error fetching reminder months: ", Guard::JoinWhileLoading, &C::isReminderMonthLoading,
     &replaceList<&RemindermonthListEntity::reminderMonth, &C::reminderMonthList>},
    {Master::ReminderKm, "reminder_km_list",
     "Error fetching reminder km: ", Guard::JoinWhileLoading, &C::isReminderKmLoading,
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
    {Master::Garments, "garment_list", "Error fetching garments: ", Guard::JoinWhileLoading,
     &C::isGarmentLoading, &replaceList<&GarmentListResponse::garments, &C::garmentList>},
    {Master::TelecallerStatus, "sales_telecaller_call_status",
     "Error fetching Call Status: ", Guard::JoinWhileLoading, &C::isTelecallerStatusLoading,
     &replaceList<&TelecallerStatusEntity::telecallerCallStatus, &C::telecallerStatusList>},
    {Master::BusinessCategories, "categorylist",
     "Error fetching business categories: ", Guard::JoinWhileLoading, &C::isBusinessCategoryLoading,
     &replaceList<&CategoryEntity::data, &C::businessCategoryList>},
    {Master::BusinessSubCategories, "sub_categorylist", "Error fetching business subcategories: ",
     Guard::JoinWhileLoading, &C::isBusinessSubCategoryLoading,
     &replaceList<&SubCategoryEntity::data, &C::businessSubCategoryList>},
    {Master::BusinessServices, "register_servicelist",
     "Error fetching business services: ", Guard::JoinWhileLoading, &C::isBusinessServiceLoading,
     &replaceList<&SubCategoryServiceListEntity::data, &C::businessServiceList>},
    {Master::FilterCategories, "categorylist",
     "Error fetching filter categories: ", Guard::JoinWhileLoading, &C::isFilterCategoryLoading,
     &replaceList<&CategoryEntity::data, &C::filterCategoryList>},
    {Master::FilterSubCategories, "sub_categorylist", "Error fetching filter subcategories: ",
     Guard::JoinWhileLoading, &C::isFilterSubCategoryLoading,
     &replaceList<&SubCategoryEntity::data, &C::filterSubCategoryList>},
    {Master::CustomerGrades, "customer_grade_list",
     "Error fetching customer grades: ", Guard::JoinWhileLoading, &C::isCustomerGradeLoading,
     &replaceList<&CategoryEntity::data, &C::customerGradeList, true>},
    {Master::GroupNames, "group_name_list", "Error fetching group name list: ", Guard::FlagOnly,
     &C::isGroupNameLoading, &replaceList<&AccountMasterEntity::data, &C::groupNameList, true>},
    {Master::GstTax, "gst_tax_list", "Error fetching GST slabs: ", Guard::JoinWhileLoading,
     &C::isGstTaxLoading, &replaceList<&GstTaxEntity::data, &C::gstTaxList, true>},
    {Master::ShopProductCategories, "product_category_list",
     "Error fetching shop part categories: ", Guard::JoinWhileLoading,
     &C::isShopProductCategoryLoading,
     &replaceList<&ShopProductCategoryListEntity::productType, &C::shopProductCategoryList>},
    {Master::ShopProductTypes, "shop_product_type_list",
     "Error fetching shop product types: ", Guard::JoinWhileLoading, &C::isShopProductTypeLoading,
     &replaceList<&ShopProductTypeListEntity::productType, &C::shopProductTypeList>},
    {Master::HsnCodes, "hsn_code_search", "Error fetching HSN codes: ", Guard::JoinWhileLoading,
     &C::isHsnCodeLoading, &replaceList<&HsnCodeEntity::data, &C::hsnCodeList>},
    {Master::ProductBrands, "product_brand_suggestion",
     "Error fetching product brands: ", Guard::None, nullptr,
     &replaceList<&ProductBrandSuggestionEntity::brand, &C::productBrandList, true>},
}};

// Proves that row N describes the Master entry of value N, since the rows are looked up by index
// and never searched. A forgotten row is caught as well: the array has Count elements, so leaving
// out the last row would give element 30 a zero kind, which is VehicleCategories and not 30.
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
    // The arguments of the newest request while it is on its way.
    std::optional<QString> flyingKey;
    // Tells the newest request from older ones when an answer comes back, so that a slow old
    // request does not wipe the flyingKey of the one sent after it.
    RequestGeneration flying;
    // That request, for the calls that join it (guarded lists only).
    std::shared_ptr<platform::async::SharedOperation<bool>> flight;
};

} // namespace

// Without this check, rows in the wrong order would still compile, and one list would be filled
// from another list's endpoint.
static_assert(tableInOrder(), "master fetches must be listed in the order of Master");

// The request state behind the public lists. The coroutines hold references into it across their
// waits, so they may use it after a wait only once ownerGone has been ruled out.
struct MasterDataLists::Private {
    // One slot for each Master entry, at the same index as its table row.
    std::array<MasterSlot, std::size_t(Master::Count)> masters;

    // Filter services.
    RequestGeneration filterServices;
    // Together with the id below, marks the filter service request on its way, so that a second
    // call for the same sub-category can be turned away.
    bool isFilterServiceFetching = false;
    // The sub-category of the newest request. A call for a different one is not held back: it
    // sends its own request and overtakes this one.
    std::optional<qint64> inFlightFilterSubCategoryId;
    // The sub-category whose services filterServiceList was last filled with. It counts as a cache
    // hit only while that list is not empty.
    std::optional<qint64> lastFilterSubCategoryId;

    // Overlapping profile settings fetches are told apart by this alone: the newest one is
    // applied, and an older answer gives false.
    RequestGeneration profileSettings;
};

// The settings live in the shared ProfileSettingsController, and the import flags here are set up
// from its members. Members are initialised in the order of their declaration in the class, so
// settings has to be declared before those that read through it.
MasterDataLists::MasterDataLists(QObject* parent)
    : platform::state::Controller(parent)
    , settings(ProfileSettingsController::instance())
    , profileSetting(settings->profileSetting)
    , isCustomerImport(settings->isCustomerImport)
    , isVehicleImport(settings->isVehicleImport)
    , isComplaintImport(settings->isComplaintImport)
    , isServiceImport(settings->isServiceImport)
    , isProductImport(settings->isProductImport)
    , d_(std::make_unique<Private>()) {}

// Defaulted here and not in the header because the unique_ptr can delete Private only where that
// type is complete.
MasterDataLists::~MasterDataLists() = default;

namespace {

// One request of a master list, its answer landing unless a newer request overtook it.
QCoro::Task<bool> sendMasterFetch(MasterDataLists* owner, MasterSlot& slot, Master kind,
                                  JsonObject body, QString key, bool silent) {
    // Refers to the constant table, which outlives every request, so the reference stays valid
    // across the wait and inside the lambda below.
    const MasterFetch& fetch = kMasterFetches[std::size_t(kind)];
    // Turns the row's pointer to member into this controller's own flag, or null when the row has
    // none.
    Rx<bool>* flag = fetch.loadingFlag ? &(owner->*fetch.loadingFlag) : nullptr;
    // A silent call leaves the loading flag alone at both ends: it neither raises it nor, on its
    // answer, lowers one that another call raised.
    const bool raises = flag && !silent;
    // Drawn only when the flag is raised. A silent request sent after a visible one therefore does
    // not take the flag over, and the visible one can still lower it. The 0 is never compared,
    // because the check below tests raises first.
    const Ticket flagTicket = raises ? slot.flagOwner.next() : 0;
    slot.key = key;
    if (raises)
        flag->set(true);
    // Recorded before the wait, so that an equal call made while this request is on its way finds
    // its arguments in flyingKey and can join it.
    const Ticket flyingTicket = slot.flying.next();
    slot.flyingKey = key;

    // Sent under the slot's generation: a later request of the same list, or an invalidate in
    // clear, makes this result count as overtaken.
    auto sending = ControllerRequest::post({owner, slot.generation},
                                           QString::fromLatin1(fetch.endpoint), std::move(body));
    const ApiResult result = co_await std::move(sending);
    // Must come before any use of owner, slot or flag: the slot is part of the controller's
    // private state, so none of them may be touched once the owner is gone.
    if (result.ownerGone())
        co_return false;
    // If a newer request has been sent meanwhile, flyingKey holds that request's arguments and has
    // to stay, or calls equal to it would no longer join it.
    if (slot.flying.isCurrent(flyingTicket))
        slot.flyingKey.reset();
    const QString logText = QString::fromLatin1(fetch.logText);
    bool applied = false;
    // A failure is logged even when the request was overtaken. An overtaken answer or another HTTP
    // status changes no list and ends as false.
    if (result.failed()) {
        ControllerRequest::logFailure(result, logText);
    } else if (!result.overtaken() && result.isHttpOk()) {
        // An answer that cannot be read gives no value, and value_or turns that into the same
        // false as a refused status.
        applied =
            ControllerRequest::read(result, logText, [owner, &fetch](const JsonObject& answer) {
                return fetch.apply(*owner, answer);
            }).value_or(false);
    }
    // With two visible fetches of work types, A then B, the answer to A finds B's ticket current
    // and leaves the flag up, and B lowers it. This runs for failed and overtaken requests too, so
    // the flag is lowered whatever the outcome.
    if (raises && slot.flagOwner.isCurrent(flagTicket))
        flag->set(false);
    // True only when this very answer landed. A caller whose request was overtaken gets false even
    // though the newer answer may have filled the list.
    co_return applied;
}

// Joins the request of `flight` on its way, or sends it.
QCoro::Task<bool> joinMasterFetch(std::shared_ptr<platform::async::SharedOperation<bool>> flight,
                                  platform::async::SharedOperation<bool>::Factory send) {
    // The coroutine holds the shared pointer by value, so the operation stays alive for those
    // already waiting on it even when the slot takes a new flight or clear drops the old one.
    auto joining = flight->run(std::move(send));
    co_return co_await std::move(joining);
}

// One fetch of a master list (see the table).
QCoro::Task<bool> runMasterFetch(MasterDataLists* owner, MasterSlot& slot, Master kind,
                                 JsonObject body, bool silent) {
    // Made before the body is moved away. Two calls count as identical when their keys are equal.
    QString key = requestKey(body);
    // The unguarded and flag-only lists send a request for every call and leave it to the
    // generation to pick the newest answer.
    if (kMasterFetches[std::size_t(kind)].guard != Guard::JoinWhileLoading)
        return sendMasterFetch(owner, slot, kind, std::move(body), std::move(key), silent);
    // Joined whether or not either call is silent: a form and a card of it that both ask for a
    // list on opening send one request, and both go on once its answer has landed.
    if (slot.flyingKey != key || !slot.flight || !slot.flight->isRunning())
        slot.flight = std::make_shared<platform::async::SharedOperation<bool>>();
    // The lambda runs only when a request has to be sent, so a joining call's own silent value has
    // no effect: the flag follows the call that sent the request. With "a" on its way for
    // companies, a call for "ab" has another key and gets a new flight, and the answer for "a" is
    // then overtaken.
    return joinMasterFetch(slot.flight, [owner, &slot, kind, body = std::move(body),
                                         key = std::move(key), silent]() mutable {
        return sendMasterFetch(owner, slot, kind, std::move(body), std::move(key), silent);
    });
}

} // namespace

QCoro::Task<bool> MasterDataLists::fetchVehicleCategories() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::VehicleCategories)],
                          Master::VehicleCategories, {}, false);
}

// The id is part of the request key, so choosing another category while a fetch runs sends a new
// request and the earlier answer is dropped. An empty id is left out of the body.
QCoro::Task<bool> MasterDataLists::fetchVehicleTypes(QString vehicleCategoryId) {
    JsonObject body;
    if (!vehicleCategoryId.isEmpty())
        body["vehicle_categorie_id"] = text(vehicleCategoryId);
    return runMasterFetch(this, d_->masters[std::size_t(Master::VehicleTypes)],
                          Master::VehicleTypes, std::move(body), false);
}

QCoro::Task<bool> MasterDataLists::fetchFuelTypes() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::FuelTypes)], Master::FuelTypes, {},
                          false);
}

QCoro::Task<bool> MasterDataLists::fetchGearTypes() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::GearTypes)], Master::GearTypes, {},
                          false);
}

// Has no guard, so two calls send two requests; only the answer to the later one fills the list.
QCoro::Task<bool> MasterDataLists::fetchVehicleColors() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::VehicleColors)],
                          Master::VehicleColors, {}, false);
}

QCoro::Task<bool> MasterDataLists::fetchVehicleNoPlateColors() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::NumberPlateColors)],
                          Master::NumberPlateColors, {}, false);
}

// An empty query sends no "search" field, which gives the same key as any other call without a
// query, and the two can join.
QCoro::Task<bool> MasterDataLists::fetchVehicleCompanies(QString query) {
    JsonObject body;
    if (!query.isEmpty())
        body["search"] = text(query);
    return runMasterFetch(this, d_->masters[std::size_t(Master::VehicleCompanies)],
                          Master::VehicleCompanies, std::move(body), false);
}

// The type id is sent even when empty, while the search is sent only when there is one. Both count
// in the key, so the same text under another vehicle type is a new request.
QCoro::Task<bool> MasterDataLists::fetchVehicleVariants(QString vehicleTypeId, QString query) {
    JsonObject body;
    body["vehicle_type_id"] = text(vehicleTypeId);
    if (!query.isEmpty())
        body["search"] = text(query);
    return runMasterFetch(this, d_->masters[std::size_t(Master::VehicleVariants)],
                          Master::VehicleVariants, std::move(body), false);
}

// Unlike the company search, this sends "search" even when the text is empty.
QCoro::Task<bool> MasterDataLists::fetchVehicleName(QString search) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::VehicleName)], Master::VehicleName,
                          bodyWith({{"search", text(search)}}), false);
}

QCoro::Task<bool> MasterDataLists::fetchReminderMonths() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::ReminderMonths)],
                          Master::ReminderMonths, {}, false);
}

QCoro::Task<bool> MasterDataLists::fetchReminderKm() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::ReminderKm)], Master::ReminderKm,
                          {}, false);
}

// Flag-only: every call sends its own request, and silent just decides whether isWorkTypeLoading
// shows it.
QCoro::Task<bool> MasterDataLists::fetchWorkTypes(bool silent) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::WorkTypes)], Master::WorkTypes, {},
                          silent);
}

QCoro::Task<bool> MasterDataLists::fetchJobCardTypeList() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::JobCardTypes)],
                          Master::JobCardTypes, {}, false);
}

QCoro::Task<bool> MasterDataLists::fetchDeliveryTypes() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::DeliveryTypes)],
                          Master::DeliveryTypes, {}, false);
}

QCoro::Task<bool> MasterDataLists::fetchServiceTypes() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::ServiceTypes)],
                          Master::ServiceTypes, {}, false);
}

QCoro::Task<bool> MasterDataLists::fetchFabricTypes() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::FabricTypes)], Master::FabricTypes,
                          {}, false);
}

QCoro::Task<bool> MasterDataLists::fetchColors() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::Colors)], Master::Colors, {},
                          false);
}

QCoro::Task<bool> MasterDataLists::fetchGarments() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::Garments)], Master::Garments, {},
                          false);
}

QCoro::Task<bool> MasterDataLists::fetchTelecallerStatus() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::TelecallerStatus)],
                          Master::TelecallerStatus, {}, false);
}

QCoro::Task<bool> MasterDataLists::fetchBusinessCategories() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::BusinessCategories)],
                          Master::BusinessCategories, {}, false);
}

// The id goes out as a JSON number, whereas the vehicle fetches pass their ids through text().
QCoro::Task<bool> MasterDataLists::fetchBusinessSubCategories(qint64 categoryId) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::BusinessSubCategories)],
                          Master::BusinessSubCategories,
                          bodyWith({{"category_id", Json(categoryId)}}), false);
}

QCoro::Task<bool> MasterDataLists::fetchBusinessServices(qint64 subCategoryId) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::BusinessServices)],
                          Master::BusinessServices,
                          bodyWith({{"sub_category_id", Json(subCategoryId)}}), false);
}

// Same endpoint as the business categories but a list, flag and slot of its own, so clear does not
// empty it and does not drop an answer on its way to it.
QCoro::Task<bool> MasterDataLists::fetchFilterCategories(bool silent) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::FilterCategories)],
                          Master::FilterCategories, {}, silent);
}

QCoro::Task<bool> MasterDataLists::fetchFilterSubCategories(qint64 categoryId) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::FilterSubCategories)],
                          Master::FilterSubCategories,
                          bodyWith({{"category_id", Json(categoryId)}}), false);
}

// Kept outside the table because it remembers which sub-category the list holds. The outcomes
// differ from the table fetches: a repeated call while the same request runs gets false at once
// instead of waiting for the answer, and a cache hit gives true without a request.
QCoro::Task<bool> MasterDataLists::fetchFilterServices(qint64 subCategoryId) {
    Private& d = *d_;
    if (d.isFilterServiceFetching && d.inFlightFilterSubCategoryId == subCategoryId)
        co_return false;
    // An empty list is never a hit, so a sub-category that really has no services is asked for
    // again on each call.
    if (d.lastFilterSubCategoryId == subCategoryId && !filterServiceList.isEmpty())
        co_return true;

    // Set before the request is sent, so that a second call made during the wait sees it.
    d.isFilterServiceFetching = true;
    d.inFlightFilterSubCategoryId = subCategoryId;
    isFilterServiceLoading.set(true);
    JsonObject body;
    body["sub_category_id"] = subCategoryId;
    auto sending = ControllerRequest::post({this, d.filterServices},
                                           QStringLiteral("register_servicelist"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    // Leaves before anything of the controller is touched, d included, since d refers into the
    // controller's private state.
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
            // An answer without the list empties it. The sub-category is still remembered then,
            // but the empty list keeps it from being a hit.
            filterServiceList.assignAll(entity->data.value_or(QList<SubCategoryServiceListData>()));
            // Remembered only once the list really holds this sub-category's services.
            d.lastFilterSubCategoryId = subCategoryId;
            applied = true;
        }
    }
    // An overtaken request leaves the marks and the flag to the newer one, which still needs them.
    // Another HTTP status keeps the remembered id because the list is unchanged: with 5 loaded and
    // a status 500 for 7, the list still holds the services of 5. After a failed request the id is
    // forgotten although the list stays, so the next call for 5 asks the server again.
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

// Only an answer with status 1 replaces the grades; with another status the old list stays and the
// call gives false.
QCoro::Task<bool> MasterDataLists::fetchCustomerGrades(bool silent) {
    return runMasterFetch(this, d_->masters[std::size_t(Master::CustomerGrades)],
                          Master::CustomerGrades, {}, silent);
}

// Flag-only, so typing quickly sends one request per call. The newest answer lands, and the
// loading flag stays up until the newest visible request has ended.
QCoro::Task<bool> MasterDataLists::fetchGroupNameList(QString search, bool silent) {
    JsonObject body;
    if (!search.isEmpty())
        body["search"] = text(search);
    return runMasterFetch(this, d_->masters[std::size_t(Master::GroupNames)], Master::GroupNames,
                          std::move(body), silent);
}

QCoro::Task<bool> MasterDataLists::fetchGstTaxList() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::GstTax)], Master::GstTax, {},
                          false);
}

QCoro::Task<bool> MasterDataLists::fetchShopProductCategories() {
    return runMasterFetch(this, d_->masters[std::size_t(Master::ShopProductCategories)],
                          Master::ShopProductCategories, {}, false);
}

QCoro::Task<bool> MasterDataLists::fetchShopProductServiceTypes(QString query) {
    JsonObject body;
    if (!query.isEmpty())
        body["search"] = text(query);
    return runMasterFetch(this, d_->masters[std::size_t(Master::ShopProductTypes)],
                          Master::ShopProductTypes, std::move(body), false);
}

// Outside the table because the answer goes into the shared settings and not into a list. True
// means that new settings were applied; on every other way out the current ones stay as they are.
QCoro::Task<bool> MasterDataLists::fetchProfileSettings() {
    auto sending = ControllerRequest::post({this, d_->profileSettings},
                                           QStringLiteral("profile_setting_list"), JsonObject());
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    const QString logText = QStringLiteral("Error fetching profile settings: ");
    // Tested before the overtaken check, so the failure of an older request is logged as well.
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
    // The answer could be read but carries no settings, so nothing is applied and the flags keep
    // their values.
    if (!entity->profileSetting) {
        AppLogger::w(QStringLiteral("Profile setting object is null in the response"));
        co_return false;
    }
    settings->apply(*entity->profileSetting);
    // Logged after apply, so that the line shows the values now in force and not those before the
    // answer.
    AppLogger::i(QStringLiteral("Updated Import Visibility: Customer=") +
                 boolText(isCustomerImport.get()) + QStringLiteral(", Vehicle=") +
                 boolText(isVehicleImport.get()) + QStringLiteral(", Complaint=") +
                 boolText(isComplaintImport.get()) + QStringLiteral(", Service=") +
                 boolText(isServiceImport.get()) + QStringLiteral(", Product=") +
                 boolText(isProductImport.get()));
    co_return true;
}

QCoro::Task<> MasterDataLists::fetchTags() {
    co_return;
}

// Empties the three business lists and resets the shared settings. The vehicle, shop and filter
// lists stay filled.
void MasterDataLists::clear() {
    businessCategoryList.clear();
    businessSubCategoryList.clear();
    businessServiceList.clear();
    // Answers still on their way belong to the session that ends: they must not refill these.
    for (Master kind :
         {Master::BusinessCategories, Master::BusinessSubCategories, Master::BusinessServices}) {
        MasterSlot& slot = d_->masters[std::size_t(kind)];
        // From here on a running request of this list counts as overtaken and its callers get
        // false. The flagOwner is left alone on purpose: the old request can still lower the
        // loading flag it raised.
        slot.generation.invalidate();
        slot.key.clear();
        // A fetch of the next session sends its own request rather than join a dropped one.
        slot.flyingKey.reset();
        // Calls that already joined hold the operation themselves and end with it; only later
        // calls stop finding it.
        slot.flight.reset();
    }
    // The business's settings go with its session.
    settings->reset();
}

// Clears the choices and the lists that depend on them, but keeps filterCategoryList, which
// depends on no choice. The remembered sub-category may stay, because fetchFilterServices does not
// accept it while the list is empty.
void MasterDataLists::resetFilterSelections() {
    selectedFilterCategory.set(std::nullopt);
    selectedFilterSubCategory.set(std::nullopt);
    selectedFilterServices.clear();
    filterSubCategoryList.clear();
    filterServiceList.clear();
}

// Makes the next fetchFilterServices go to the server, even for the sub-category shown before. The
// selections are not touched.
void MasterDataLists::resetServiceListCache() {
    filterServiceList.clear();
    d_->lastFilterSubCategoryId.reset();
}

// The search text is sent even when empty, the type only when given. Both are part of the key, so
// the same text with another type does not join.
QCoro::Task<bool> MasterDataLists::fetchHsnCodeList(QString search, QString type) {
    JsonObject body;
    body["search"] = text(search);
    if (!type.isEmpty())
        body["type"] = text(type);
    return runMasterFetch(this, d_->masters[std::size_t(Master::HsnCodes)], Master::HsnCodes,
                          std::move(body), false);
}

// Unguarded, so each call sends a request and the newest answer wins. An answer whose status is
// not 1 leaves the earlier suggestions in place.
QCoro::Task<bool> MasterDataLists::fetchProductBrandSuggestion(QString search,
                                                               QString coreServiceId) {
    JsonObject body;
    if (!search.isEmpty())
        body["search"] = text(search);
    if (!coreServiceId.isEmpty())
        body["core_service_id"] = text(coreServiceId);
    return runMasterFetch(this, d_->masters[std::size_t(Master::ProductBrands)],
                          Master::ProductBrands, std::move(body), false);
}

// Fills only the lists that are still empty. A service needs just the GST slabs; a product also
// gets the product types and categories, and with vehicle parts the vehicle category, fuel, gear,
// color and number plate lists. With nothing loaded that makes one request for a service, three
// for a plain product and eight for one with vehicle parts.
QCoro::Task<> MasterDataLists::prefetchProductServiceMasterData(bool isService,
                                                                bool sellsVehicleParts) {
    // Tasks start at once when made: every fetch below runs together, then all are awaited.
    std::vector<QCoro::Task<bool>> started;
    // Empty stands for not loaded, so a list the server answered with no rows is requested again
    // at the next prefetch. Where the row's guard allows joining, a fetch already started by a
    // form is shared and not sent twice.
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
    // The requests are already running, so awaiting them in turn takes about as long as the
    // slowest one. The outcomes are dropped: a list that failed stays empty, does not stop the
    // others, and is tried again by the next prefetch.
    for (QCoro::Task<bool>& task : started)
        co_await std::move(task);
}

} // namespace corvane
