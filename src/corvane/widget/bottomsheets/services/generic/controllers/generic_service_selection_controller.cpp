/*
 * Holds what a job sheet's user picks from the complaint, service and part lists, together with
 * the price, quantity, commission, HSN and GST inputs of each picked item. The three list parts
 * fetch and search pages; page 1 merges the picks back in, and the pick methods copy loaded rows
 * into the selection and seed inputs held in maps keyed by item id. Changes to the AMC choice or
 * to GST settings run through watchers that re-mark the picks or reset the switches. Price edits
 * go to the catalogue when an input loses focus and again on save, which first checks the inputs,
 * then writes prices, rebuilds the picks from the inputs and may sell an AMC plan. Code after an
 * await checks that the controller is still alive before touching it, and list rows are looked up
 * again because a reload may have replaced them.
 */
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/complain_list_entity.h"
#include "corvane/models/entity/hsn_code_entity.h"
#include "corvane/models/entity/service_list_entity.h"
#include "corvane/models/entity/vehicle_product_list_entity.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/employee_helper.h"
#include "corvane/utils/helper/jobsheet_bill_calculator.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/helper/core_business_refresh_helper.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/amc/controllers/amc_revenue_report_controller.h"
#include "corvane/widget/screen/productservice/controllers/generic_product_service_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/config/app_config.h"
#include "platform/json/text_forms.h"
#include "platform/number/amount.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"

#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace corvane {

namespace {

using platform::json::JsonObject;
using platform::number::Money;

// Logout keeps the job sheets' selection registered but empties it: a kept selection would
// carry one account's picked items, prices and commissions into the next account's job sheet.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountReset<GenericServiceSelectionController>(
        QStringLiteral("GenericServiceSelectionController"),
        [](GenericServiceSelectionController& selection) {
            // The inputs are emptied before they are released, so that none still shown
            // keeps a text of the account.
            selection.clearCommissionControllers();
            // This call also releases the quantity texts. resetSelections drops the quantity
            // numbers and their watches but leaves those text fields in their map, so the two
            // calls do not replace each other.
            selection.clearPriceControllers();
            // Runs last because it releases the inputs without emptying them; once they are out of
            // their maps, the two calls above could no longer reach them.
            selection.resetSelections();
        });
});

// Milliseconds the typing in a list search must rest before a page is fetched.
constexpr qint64 kSearchPauseMs = 350;
// Serves both as the text shown for a subscription not bought yet and as the marker
// isPendingSubscription compares with, so the two uses must keep the same text.
const QString kPendingInvoice = QStringLiteral("Pending Selection");
// Format of the start and end date given to a pending subscription.
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

// Request bodies send ids, flags and amounts as JSON strings, so the callers turn numbers into
// text first and pass them through here.
boost::json::value text(const QString& value) {
    return platform::json::toJsonString(value);
}

// Works only inside a catch block: it reads the exception being handled, and elsewhere there is
// none.
QString errorText() {
    return ControllerRequest::errorText(std::current_exception());
}

// An absent id becomes 0, so items without an id share the key 0 in the input maps. Callers that
// need a real id therefore test for a value below 1.
template <class T>
qint64 idOf(const T& item) {
    return item.id.value_or(0);
}

// A row without an id puts 0 into the set, the same value idOf gives it.
template <class T>
QSet<qint64> idsOf(const QList<T>& items) {
    QSet<qint64> ids;
    ids.reserve(items.size());
    for (const T& item : items)
        ids.insert(idOf(item));
    return ids;
}

// Unlike idOf, an absent id does not count as 0 here: an item without an id is not found even when
// 0 is asked for.
template <class T>
bool isPicked(const QList<T>& picked, qint64 id) {
    return std::any_of(picked.cbegin(), picked.cend(),
                       [id](const T& item) { return item.id && *item.id == id; });
}

// A picked service refreshed from its row on a new page 1: the row's catalogue data with the
// picked price (when above 0 or covered by AMC), purchase price and AMC fields.
ServiceListVehicleService mergedService(const ServiceListVehicleService& row,
                                        const ServiceListVehicleService& picked) {
    // Starts from the fresh row, so a field not named below, such as the name or the HSN code,
    // follows the catalogue.
    ServiceListVehicleService merged = row;
    const bool amc = picked.isAmcService == QStringLiteral("1");
    // With a row price of 500, a picked price of 450 stays 450. A picked 0 stays 0 for an AMC
    // service, which is covered and not charged, while for an ordinary service 0 counts as no
    // price and becomes 500.
    merged.price =
        picked.price && (*picked.price > 0 || amc) ? *picked.price : row.price.value_or(0.0);
    // The service's purchase price is a text, so an empty text and "0" are the two forms that
    // count as no price and leave the row's own in place.
    if (picked.purchasePrice && !picked.purchasePrice->isEmpty() &&
        *picked.purchasePrice != QStringLiteral("0"))
        merged.purchasePrice = picked.purchasePrice;
    // The AMC fields are taken from the pick even when they are absent there: cover belongs to
    // this selection, and a pick that lost its cover must not get a mark back from the row.
    merged.isAmcService = picked.isAmcService;
    merged.amcRemainingQuantity = picked.amcRemainingQuantity;
    merged.amcSubscriptionId = picked.amcSubscriptionId;
    // The row's commission table wins when it exists, even if it is empty; the picked one fills in
    // only for an absent table.
    if (!row.employeeCommission)
        merged.employeeCommission = picked.employeeCommission;
    return merged;
}

// The same idea as mergedService for a part. Parts have no AMC cover, so a picked price of 0 has
// no special case: it gives way to the row's price.
VehicleProductListVehicleProducts mergedPart(const VehicleProductListVehicleProducts& row,
                                             const VehicleProductListVehicleProducts& picked) {
    VehicleProductListVehicleProducts merged = row;
    // A picked 120 over a row price of 100 stays 120, while a picked 0 or an absent price takes
    // the 100. The result is set in each case, with 0 when neither side has a price.
    merged.price = picked.price.value_or(0.0) > 0 ? *picked.price : row.price.value_or(0.0);
    merged.purchasePrice = picked.purchasePrice.value_or(0.0) > 0 ? *picked.purchasePrice
                                                                  : row.purchasePrice.value_or(0.0);
    if (!row.employeeCommission)
        merged.employeeCommission = picked.employeeCommission;
    return merged;
}

// Page 1 refreshes every picked item the page holds (in the picks and in the rows) and appends
// the picked items it lacks, so a picked item always stays in the list.
template <class T, class Merge>
QList<T> mergePicked(QList<T> rows, platform::state::RxList<T>& picked, Merge merge) {
    // Maps an id to its row's position, so that the picks can be matched without walking the rows
    // for each of them. Of duplicate ids the first row is the one refreshed.
    QHash<qint64, qsizetype> rowAt;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).id && !rowAt.contains(*rows.at(i).id))
            rowAt.insert(*rows.at(i).id, i);
    }
    // Works on a copy of the picks and assigns it once at the end, so watchers of the selection do
    // not run for each refreshed item.
    QList<T> picks = picked.get();
    bool picksChanged = false;
    for (T& pick : picks) {
        if (!pick.id)
            continue;
        // A pick without an id was skipped above: it cannot be matched, and appending it would add
        // it again on each reload.
        const auto found = rowAt.constFind(*pick.id);
        if (found != rowAt.cend()) {
            // The merged item goes into the rows and into the picks, so the list and the selection
            // show the same price for it.
            T refreshed = merge(rows.at(*found), pick);
            rows[*found] = refreshed;
            pick = std::move(refreshed);
            picksChanged = true;
        } else {
            // The position is recorded before the append, when the size is still the index the
            // pick will get. A second pick with this id then meets that row instead of being
            // appended again.
            rowAt.insert(*pick.id, rows.size());
            rows.append(pick);
        }
    }
    // Appending picks to the rows does not change the selection itself, so without a refreshed
    // pick no watcher is woken.
    if (picksChanged)
        picked.assignAll(std::move(picks));
    return rows;
}

// A list's full address as the request path sends it: the part after the API base URL and
// "/api/" (every creator passes an address there).
QString endpointOf(const QString& url) {
    // With the default address, base URL + "/api/service_list" becomes "service_list". An address
    // that does not start with the prefix is passed on as it is.
    const QString prefix = platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/");
    return url.startsWith(prefix) ? url.mid(prefix.size()) : url;
}

// An absent text becomes an empty one, which no non-empty search is found in.
QString lowered(const std::optional<QString>& text) {
    return text.value_or(QString()).toLower();
}

// A service or part matches a search by its name or its HSN/SAC code.
template <class Row>
bool matchesNameOrCode(const Row& row, const QString& search) {
    // Just the row's side is lowered here, so the search text must arrive in lower case already;
    // "Oil" would not match a row named "Engine Oil".
    return lowered(row.name).contains(search) || lowered(row.hsnCode).contains(search);
}

// A complaint page's arguments out of a list page's.
GenericServiceSelectionController::ComplaintFetch
complaintFetchOf(const GenericServiceSelectionController::ListFetch& fetch) {
    // The employee arguments are left out: complaints carry no commissions and are fetched without
    // an employee.
    return {.search = fetch.search,
            .page = fetch.page,
            .reset = fetch.reset,
            .coreServiceId = fetch.coreServiceId};
}

// Fields are shared: the maps here and the widgets showing a field may both hold it, and it lives
// until the last of them lets go.
GenericServiceSelectionController::TextField newTextField(const QString& value = {}) {
    return std::make_shared<TextEditingController>(value);
}

} // namespace

// Wires the three list parts to this controller. The part configurations capture `this` and read
// the URLs, filters and picks when they are called, not now, so a later change of one of these
// members is followed by the next fetch.
GenericServiceSelectionController::GenericServiceSelectionController(FavouriteBody complaintBody,
                                                                     FavouriteBody serviceBody,
                                                                     FavouriteBody productBody,
                                                                     Options options)
    : complaintFavouriteBody(std::move(complaintBody))
    , serviceFavouriteBody(std::move(serviceBody))
    , vehicleProductFavouriteBody(std::move(productBody))
    , onSelectionChanged(std::move(options.onSelectionChanged))
    , productListUrl(options.productListUrl.value_or(platform::config::AppConfig::apiBaseUrl() +
                                                     QStringLiteral("/api/product_list")))
    , serviceListUrl(options.serviceListUrl.value_or(platform::config::AppConfig::apiBaseUrl() +
                                                     QStringLiteral("/api/service_list")))
    , complaintsPart(
          this,
          {.logPrefix = QStringLiteral("Error fetching complaint services: "),
           .endpoint = [] { return QStringLiteral("complaint_list"); },
           .status = nullptr,
           .read =
               [](const JsonObject& answer) {
                   // An answer without a list reads as an empty page, not as an error.
                   return ComplainListEntity::fromJson(answer).complaints.value_or(
                       QList<ComplainListComplaints>());
               },
           .mergeFirstPage =
               [this](QList<ComplainListComplaints> rows) {
                   // A picked complaint the page lacks is kept at its end.
                   QSet<qint64> present = idsOf(rows);
                   // Unlike services and parts, a picked complaint is not refreshed from its row,
                   // as it holds just an id and a name. The id set grows with each append, so a
                   // complaint picked twice is added once.
                   for (const ComplainListComplaints& picked : selectedComplaints.get()) {
                       if (picked.id && !present.contains(*picked.id)) {
                           present.insert(*picked.id);
                           rows.append(picked);
                       }
                   }
                   // The rows are returned with the picks appended; the selection itself is left
                   // untouched here.
                   return rows;
               },
           .matches = [](const ComplainListComplaints& row,
                         const QString& search) { return lowered(row.name).contains(search); }})
    , servicesPart(this, {.logPrefix = QStringLiteral("Error fetching services: "),
                          .endpoint = [this] { return endpointOf(serviceListUrl); },
                          .status = &serviceFilterType,
                          .read =
                              [](const JsonObject& answer) {
                                  return ServiceListEntity::fromJson(answer).services.value_or(
                                      QList<ServiceListVehicleService>());
                              },
                          .mergeFirstPage =
                              [this](QList<ServiceListVehicleService> rows) {
                                  // This call has a side effect besides its result: it also
                                  // replaces the picks with their refreshed copies.
                                  return mergePicked(std::move(rows), selectedServices,
                                                     mergedService);
                              },
                          .matches = matchesNameOrCode<ServiceListVehicleService>})
    , sparePartsPart(
          this, {.logPrefix = QStringLiteral("Error fetching vehicle parts: "),
                 .endpoint = [this] { return endpointOf(productListUrl); },
                 .status = &productFilterType,
                 .read =
                     [](const JsonObject& answer) {
                         return VehicleProductListEntity::fromJson(answer).vehicleParts.value_or(
                             QList<VehicleProductListVehicleProducts>());
                     },
                 .mergeFirstPage =
                     [this](QList<VehicleProductListVehicleProducts> rows) {
                         // A part just edited in the catalogue form takes its catalogue row as it
                         // comes.
                         const std::optional<qint64> edited = partFromCatalogue_;
                         // The edited id is copied into the merge function, so the whole page is
                         // merged by one rule even if the member changes afterwards.
                         return mergePicked(
                             std::move(rows), selectedVehicleProducts,
                             [edited](const VehicleProductListVehicleProducts& row,
                                      const VehicleProductListVehicleProducts& picked) {
                                 // If the catalogue form changed a part from 100 to 130 while the
                                 // pick still holds 100, mergedPart would bring the 100 back. For
                                 // the edited part the row is taken whole and the pick becomes
                                 // 130.
                                 return edited && picked.id == edited ? row
                                                                      : mergedPart(row, picked);
                             });
                     },
                 .matches = matchesNameOrCode<VehicleProductListVehicleProducts>}) {
    // The fields for typing a new item's name exist from the start and stay the same objects when
    // their text is cleared.
    newServiceController.set(newTextField());
    newComplaintController.set(newTextField());
    newVehicleProductController.set(newTextField());
    newAmcPlanController.set(newTextField());

    // The complaint list takes its own argument type, hence the conversion; the other two pass the
    // list arguments straight on.
    searchAfterPause(complaintsPart, [this](ListFetch fetch) {
        return complaintServiceList(complaintFetchOf(fetch));
    });
    searchAfterPause(servicesPart,
                     [this](ListFetch fetch) { return fetchServiceList(std::move(fetch)); });
    searchAfterPause(sparePartsPart,
                     [this](ListFetch fetch) { return fetchSpareproductList(std::move(fetch)); });
}

GenericServiceSelectionController::GenericServiceSelectionController(FavouriteBody complaintBody,
                                                                     FavouriteBody serviceBody,
                                                                     FavouriteBody productBody)
    : GenericServiceSelectionController(std::move(complaintBody), std::move(serviceBody),
                                        std::move(productBody), Options{}) {}

GenericServiceSelectionController::~GenericServiceSelectionController() = default;

// Each of these three factories gives the constructor a builder for the favourite request of one
// kind. The builders differ in the key the id is sent under, and the id goes as a text.
GenericServiceSelectionController::FavouriteBody
GenericServiceSelectionController::complaintIdBody() {
    return [](const QString& id) { return JsonObject{{"complaint_id", text(id)}}; };
}

GenericServiceSelectionController::FavouriteBody
GenericServiceSelectionController::serviceIdBody() {
    return [](const QString& id) { return JsonObject{{"service_id", text(id)}}; };
}

GenericServiceSelectionController::FavouriteBody
GenericServiceSelectionController::productIdBody() {
    return [](const QString& id) { return JsonObject{{"product_id", text(id)}}; };
}

// ---- Lifecycle ----

void GenericServiceSelectionController::onInit() {
    // The base class is initialised first, before any watch is registered on this controller.
    Controller::onInit();
    // A failure in the settings or the job sheet watches is logged and goes no further, so the
    // watches on the AMC choice and the picked parts below are registered in any case.
    try {
        const std::shared_ptr<AccountSettingController> settings = accountSettings();
        updateGstStatus();
        // The callbacks hold the settings weakly: a callback stored on a settings value must not
        // be what keeps the settings alive.
        const std::weak_ptr<AccountSettingController> weakSettings = settings;
        // A change of the sub-GST switch counts only while GST itself is on. updateGstStatus runs
        // afterwards and has the last word, since a job sheet being edited may override the
        // settings.
        ever(settings->isSubGst, [this, weakSettings](const int value) {
            const auto current = weakSettings.lock();
            if (current && current->isGstEnabled())
                isWithGst.set(value == 1);
            updateGstStatus();
        });
        // Turning GST off turns it off here whatever the sub-switch says; turning it on gives GST
        // only when the sub-switch is on as well.
        ever(settings->isGst, [this, weakSettings](const int value) {
            const auto current = weakSettings.lock();
            if (value == 0)
                isWithGst.set(false);
            else
                isWithGst.set(current && current->isSubGstEnabled());
            updateGstStatus();
        });
        // Stays inside the try block, because the lookup it reads belongs to another controller.
        watchJobsheet();
    } catch (...) {
        AppLogger::e(QStringLiteral("Error initializing isWithGst: ") + errorText());
    }

    // The plan is watched twice. This watch rebuilds the pending subscription, which changes the
    // chosen subscription only in some cases; the later one re-marks the services, so the marks
    // also follow a plan whose change leaves the subscription alone.
    ever(selectedAmcPlan,
         [this](const std::optional<AmcListPlans>& plan) { refreshPendingSubscription(plan); });
    ever(selectedAmcSubscription, [this] { remarkAmcServices(); });
    ever(selectedAmcPlan, [this] { remarkAmcServices(); });
    // Covers every way a part can enter the selection, including code that assigns the picks
    // directly, so a picked part with an id has its quantity number and text.
    ever(selectedVehicleProducts, [this] { ensurePickedPartQuantities(); });
}

// Ends the pending HSN search and drops this controller's hold on the inputs. A widget that still
// holds a field keeps it alive with its text.
void GenericServiceSelectionController::onClose() {
    // The search debounces stopped with the controller's workers, before this hook.
    hsnSearchDebounce_.cancel();
    // The maps are cleared without emptying the fields, so a sheet that is just closing does not
    // see its texts vanish.
    priceControllers.clear();
    vehicleProductPriceControllers.clear();
    vehicleProductQuantityControllers.clear();
    vehicleProductQuantityTextControllers.clear();
    commissionControllers.clear();
    vehicleProductCommissionControllers.clear();
    Controller::onClose();
}

namespace {

// The lookups of the job sheet controllers alive, newest last: when the newest goes, the one
// before it answers again.
std::vector<GenericServiceSelectionController::JobsheetLookup>& storedJobsheetLookups() {
    // One store for the whole program, created on first use; every selection controller reads the
    // same newest job sheet.
    static std::vector<GenericServiceSelectionController::JobsheetLookup> lookups;
    return lookups;
}

} // namespace

// Removes an earlier lookup of the same owner first, so an owner has at most one entry and
// registering again makes it the newest.
void GenericServiceSelectionController::setJobsheetLookup(JobsheetLookup lookup) {
    clearJobsheetLookup(lookup.owner);
    storedJobsheetLookups().push_back(std::move(lookup));
}

// The owner is a mere address used for comparison and is not followed. Clearing an owner that has
// no entry changes nothing.
void GenericServiceSelectionController::clearJobsheetLookup(const void* owner) {
    std::erase_if(storedJobsheetLookups(),
                  [owner](const JobsheetLookup& lookup) { return lookup.owner == owner; });
}

// The pointer leads into the stored vector, so the next set or clear may invalidate it. Use it at
// once and ask again after an await instead of keeping it.
const GenericServiceSelectionController::JobsheetLookup*
GenericServiceSelectionController::jobsheetLookup() {
    const auto& stored = storedJobsheetLookups();
    return stored.empty() ? nullptr : &stored.back();
}

// Without a job sheet AMC is allowed. With one it needs a vehicle, and a job sheet that gives no
// way to ask about the vehicle counts as having none.
bool GenericServiceSelectionController::jobsheetAllowsAmc() {
    const JobsheetLookup* jobsheet = jobsheetLookup();
    return jobsheet == nullptr || (jobsheet->hasVehicle && jobsheet->hasVehicle());
}

bool GenericServiceSelectionController::jobsheetControllerRegistered() const {
    return jobsheetLookup() != nullptr;
}

void GenericServiceSelectionController::watchJobsheet() {
    // The job sheet's detail, edit mode and invoice type are watched only when a job sheet
    // controller exists now (each change reruns updateGstStatus); the job sheets' own instance
    // is made inside that controller's constructor, before it sets its lookup, and so has none.
    // The watches may outlive the job sheet controller: they then never fire again.
    const JobsheetLookup* jobsheet = jobsheetLookup();
    if (!jobsheet)
        return;
    // Each of the three values is optional in a lookup, so each is watched on its own and a
    // missing one does not stop the others.
    if (jobsheet->jobListDetail)
        ever(*jobsheet->jobListDetail, [this] { updateGstStatus(); });
    if (jobsheet->isEditMode)
        ever(*jobsheet->isEditMode, [this] { updateGstStatus(); });
    if (jobsheet->calculatedInvoiceType)
        ever(*jobsheet->calculatedInvoiceType, [this] { updateGstStatus(); });
}

// The settings are asked from the registry on each call instead of being kept in a member, so this
// controller does not hold on to them.
std::shared_ptr<AccountSettingController>
GenericServiceSelectionController::accountSettings() const {
    return platform::state::Registry::instance().put<AccountSettingController>(
        [] { return std::make_shared<AccountSettingController>(); });
}

// The common signal for an edit that affects totals: watched price fields, quantities, GST
// switches and AMC marks end here.
void GenericServiceSelectionController::changed() {
    // A counter and not a flag, so that two edits in a row give two different values and the
    // second is noticed as well.
    refreshUI.set(refreshUI.get() + 1);
    if (onSelectionChanged)
        onSelectionChanged();
}

// ---- Lists ----

SelectionListShared GenericServiceSelectionController::listShared() {
    // The core service goes by address, so the list parts work on this controller's own field,
    // while the employee choice is read at the moment a fetch starts.
    return {.coreServiceId = &coreServiceId,
            .selectedEmployeeId = selectedEmployeeId.get(),
            .selectedEmployeeIds = selectedEmployeeIds.get()};
}

// Joins a list part to its fetch method: each edit of the search text restarts the pause, and the
// fetch starts when it has run out.
template <class Row, class FetchPage>
void GenericServiceSelectionController::searchAfterPause(SelectionListPart<Row>& part,
                                                         FetchPage fetchPage) {
    // The part is captured by reference, so it must live as long as the debounce; the three
    // callers pass members of this controller.
    debounce(
        part.searchEdits,
        [this, &part, fetchPage] {
            // After the pause the part decides whether there is anything to fetch; without
            // arguments no request goes out. The core service is read here, after the pause, so
            // the current one is used.
            if (std::optional<ListFetch> fetch = part.searchAfterPause(coreServiceId))
                ControllerRequest::startLogged(fetchPage(std::move(*fetch)),
                                               part.config().logPrefix, this);
        },
        kSearchPauseMs);
}

// Complaints use the same list part type as the others, so their shorter argument list is widened
// here; the employee fields stay at their defaults.
QCoro::Task<> GenericServiceSelectionController::complaintServiceList(ComplaintFetch args) {
    auto fetching = complaintsPart.fetch({.search = std::move(args.search),
                                          .page = args.page,
                                          .reset = args.reset,
                                          .coreServiceId = args.coreServiceId},
                                         listShared());
    co_await std::move(fetching);
}

QCoro::Task<> GenericServiceSelectionController::fetchServiceList(ListFetch args) {
    auto fetching = servicesPart.fetch(std::move(args), listShared());
    co_await std::move(fetching);
}

QCoro::Task<> GenericServiceSelectionController::fetchSpareproductList(ListFetch args) {
    // Worked out before the arguments are moved into the fetch, as their values may not be relied
    // on afterwards.
    const bool firstPage = args.page == 1 || args.reset;
    const platform::async::Guard alive(this);
    auto fetching = sparePartsPart.fetch(std::move(args), listShared());
    const bool applied = co_await std::move(fetching);
    // Page 1 is where picks are merged, so that is when picked parts may need a quantity. An
    // answer that was not applied changed nothing and is skipped, and `alive` is tested first
    // because the controller may have gone during the fetch.
    if (alive && applied && firstPage)
        ensurePickedPartQuantities();
}

// The text goes to the list part and nothing is fetched here; the debounce set up in the
// constructor watches the part's edits and starts the search. The part and complaint variants
// below work the same way.
void GenericServiceSelectionController::onServiceSearchChanged(const QString& text) {
    servicesPart.typed(text);
}

void GenericServiceSelectionController::onVehicleProductSearchChanged(const QString& text) {
    sparePartsPart.typed(text);
}

void GenericServiceSelectionController::onComplaintSearchChanged(const QString& text) {
    complaintsPart.typed(text);
}

void GenericServiceSelectionController::onAmcPlanSearchChanged(const QString&) {
    // The AMC plan list is searched nowhere.
}

// The list part decides whether a further page is to be fetched and with which arguments. Without
// any, the call ends at once, so a scroll handler may call it freely; the other two lists do the
// same.
QCoro::Task<> GenericServiceSelectionController::loadMoreServices() {
    std::optional<ListFetch> next = servicesPart.nextPage(coreServiceId);
    if (!next)
        co_return;
    auto fetching = fetchServiceList(std::move(*next));
    co_await std::move(fetching);
}

QCoro::Task<> GenericServiceSelectionController::loadMoreVehicleProducts() {
    std::optional<ListFetch> next = sparePartsPart.nextPage(coreServiceId);
    if (!next)
        co_return;
    auto fetching = fetchSpareproductList(std::move(*next));
    co_await std::move(fetching);
}

QCoro::Task<> GenericServiceSelectionController::loadMoreComplaints() {
    const std::optional<ListFetch> next = complaintsPart.nextPage(coreServiceId);
    if (!next)
        co_return;
    auto fetching = complaintServiceList(complaintFetchOf(*next));
    co_await std::move(fetching);
}

// The picks are passed along because the order depends on them. The stored list is not rearranged,
// as the method is const.
QList<ServiceListVehicleService> GenericServiceSelectionController::sortedServiceList() const {
    return servicesPart.ordered(selectedServices.get());
}

QList<VehicleProductListVehicleProducts>
GenericServiceSelectionController::sortedVehicleProductList() const {
    return sparePartsPart.ordered(selectedVehicleProducts.get());
}

QList<ComplainListComplaints> GenericServiceSelectionController::sortedComplaintList() const {
    return complaintsPart.ordered(selectedComplaints.get());
}

// Forgets the searches and empties the fields for new names. The list rows are not fetched again
// here.
void GenericServiceSelectionController::resetSearchState() {
    servicesPart.resetSearch();
    complaintsPart.resetSearch();
    sparePartsPart.resetSearch();
    for (platform::state::Rx<TextField>* field :
         {&newServiceController, &newComplaintController, &newVehicleProductController}) {
        if (field->get())
            field->get()->clear();
    }
}

QCoro::Task<> GenericServiceSelectionController::refreshAllData(bool) {
    // The loading flag doubles as the lock: a second call while one is running returns without
    // starting more requests.
    if (isLoading.get())
        co_return;
    isLoading.set(true);
    std::optional<qint64> employeeId;
    // When an employee is signed in, the lists are fetched for that employee. A profile id that is
    // not a whole number is ignored as if there were none.
    if (const std::optional<QString> id = EmployeeHelper::getEmployeeProfileId()) {
        bool isNumber = false;
        const qint64 value = id->toLongLong(&isNumber);
        if (isNumber)
            employeeId = value;
    }
    std::optional<QList<qint64>> employeeIds;
    // The chosen employees are used when there is no signed-in employee, so a request carries one
    // of the two filters and not both.
    if (!employeeId && !selectedEmployeeIds.isEmpty())
        employeeIds = selectedEmployeeIds.get();

    const platform::async::Guard alive(this);
    complaints.restart();
    // The three tasks are created before the first is awaited. A QCoro task starts running when it
    // is made, so the lists load side by side and not one after the other.
    auto complaintsLoading =
        complaintServiceList({.page = 1, .reset = true, .coreServiceId = coreServiceId});
    services.restart();
    auto servicesLoadingTask = fetchServiceList({.page = 1,
                                                 .reset = true,
                                                 .employeeId = employeeId,
                                                 .employeeIds = employeeIds,
                                                 .coreServiceId = coreServiceId});
    vehicleProducts.restart();
    auto partsLoading = fetchSpareproductList({.page = 1,
                                               .reset = true,
                                               .employeeId = employeeId,
                                               .employeeIds = employeeIds,
                                               .coreServiceId = coreServiceId});
    // Every task is awaited even when an earlier one throws. Leaving the loop early would end the
    // loading state while other lists are still on their way.
    for (QCoro::Task<>* task : {&complaintsLoading, &servicesLoadingTask, &partsLoading}) {
        try {
            co_await std::move(*task);
        } catch (...) {
            // Each fetch logs its own failure.
        }
    }
    // The guard is needed because the controller may have been destroyed while the lists were
    // loading.
    if (alive)
        isLoading.set(false);
}

// ---- Housekeeping ----

void GenericServiceSelectionController::releaseFields(TextFields& fields, bool emptyFirst) {
    // Takes the fields out of this selection's hands. With emptyFirst the text is cleared while
    // the field is still connected, so a watched price field reports that change before it is cut
    // off.
    for (const TextField& field : std::as_const(fields)) {
        if (!field)
            continue;
        if (emptyFirst)
            field->clear();
        // A released field no longer reaches this selection, whoever still shows it.
        QObject::disconnect(field.get(), nullptr, this, nullptr);
    }
    // The map goes last, since the loop above needs its entries to reach the fields.
    fields.clear();
}

// Brings the selection back to its empty state. The picks go first, so watchers that run during
// the rest find no items to work on.
void GenericServiceSelectionController::resetSelections() {
    selectedServices.clear();
    selectedComplaints.clear();
    selectedVehicleProducts.clear();
    selectedAmcPlan.set(std::nullopt);
    selectedAmcSubscription.set(std::nullopt);

    // The texts are left as they are; whoever wants them emptied, as logout does, must do so
    // before this call.
    for (TextFields* fields :
         {&priceControllers, &vehicleProductPriceControllers, &commissionControllers,
          &vehicleProductCommissionControllers, &serviceHsnControllers, &serviceGstTaxControllers,
          &productHsnControllers, &productGstTaxControllers})
        releaseFields(*fields, false);
    // A quantity and its watch belong together: the watch calls changed() on this controller, so
    // both maps are cleared at the same time.
    vehicleProductQuantityControllers.clear();
    quantityWatches_.clear();

    // The per-item GST rates, locks, descriptions and error marks are keyed by item id, so values
    // left here would show up again when the same item is picked later.
    serviceGstTaxs.clear();
    productGstTaxs.clear();
    serviceLockedFields.clear();
    productLockedFields.clear();
    serviceHsnDescriptions.clear();
    productHsnDescriptions.clear();
    serviceHsnPicked.clear();
    productHsnPicked.clear();
    serviceHsnErrors.clear();
    serviceGstTaxErrors.clear();
    productHsnErrors.clear();
    productGstTaxErrors.clear();

    resetSearchState();
}

// Empties and releases the price and quantity inputs. The commission inputs have a method of their
// own that empties them but keeps them.
void GenericServiceSelectionController::clearPriceControllers() {
    releaseFields(priceControllers, true);
    releaseFields(vehicleProductPriceControllers, true);
    vehicleProductQuantityControllers.clear();
    quantityWatches_.clear();
    releaseFields(vehicleProductQuantityTextControllers, true);
}

// Drops the fields from the maps and nothing more: unlike releaseFields it neither empties a text
// nor cuts a connection.
void GenericServiceSelectionController::disposePriceControllers() {
    priceControllers.clear();
    vehicleProductPriceControllers.clear();
    vehicleProductQuantityControllers.clear();
    quantityWatches_.clear();
    vehicleProductQuantityTextControllers.clear();
    commissionControllers.clear();
    vehicleProductCommissionControllers.clear();
}

// The texts are emptied but the fields stay in their maps, so a sheet that shows them goes on with
// the same objects.
void GenericServiceSelectionController::clearCommissionControllers() {
    for (TextFields* fields : {&commissionControllers, &vehicleProductCommissionControllers}) {
        for (const TextField& field : std::as_const(*fields)) {
            if (field)
                field->clear();
        }
    }
}

// ---- Per-item inputs ----

void GenericServiceSelectionController::setTextAfterFrame(const TextField& field,
                                                          const QString& value,
                                                          std::function<void()> then) {
    // Lets the getter that asked for the change return its field first; the text follows after the
    // next frame. The field is held weakly, so one released in the meantime is skipped together
    // with its `then` step.
    const std::weak_ptr<TextEditingController> target = field;
    platform::async::afterNextFrame(this, [target, value, then = std::move(then)] {
        if (const auto live = target.lock()) {
            live->setText(value);
            if (then)
                then();
        }
    });
}

GenericServiceSelectionController::TextField
GenericServiceSelectionController::makeWatchedField(const QString& value) {
    // The starting text goes in before the signal is connected, so creating a field does not count
    // as an edit.
    TextField field = newTextField(value);
    connect(field.get(), &TextEditingController::valueChanged, this, [this] { changed(); });
    return field;
}

// Finds or creates the price input of an item and keeps its baseline, the last price known from
// the catalogue, in `saved`. The focus and save handlers compare the input with that baseline to
// decide whether to write a price back.
GenericServiceSelectionController::TextField
GenericServiceSelectionController::priceField(TextFields& fields, QMap<qint64, QString>& saved,
                                              qint64 id, const QString& value) {
    // Prices are compared here as trimmed texts and not as amounts, so "500" and "500.0" differ.
    // Callers should format a price the same way each time.
    const QString seed = value.trimmed();
    const auto found = fields.constFind(id);
    // An entry holding a null field is treated like a missing one and replaced.
    if (found == fields.cend() || !*found) {
        TextField field = makeWatchedField(value);
        fields.insert(id, field);
        saved.insert(id, seed);
        return field;
    }
    const TextField& field = *found;
    const QString baseline = saved.value(id).trimmed();
    const QString shown = field->text().trimmed();
    // With the baseline "500.0" and the same price given again, a typed "480" stays, while an
    // emptied field gets "500.0" back after the frame.
    if (seed == baseline) {
        // An emptied field gets the catalogue price back.
        if (shown.isEmpty() && !seed.isEmpty())
            setTextAfterFrame(field, value);
    } else {
        // The price changed since it was recorded: an untouched or empty field shows the new
        // one, a typed price stays; the baseline moves either way.
        if (shown == baseline || shown.isEmpty())
            setTextAfterFrame(field, value);
        // Say the baseline is "500.0" and the new price "550.0". A field showing "500.0" changes
        // to "550.0"; one showing a typed "480" keeps it. The baseline is "550.0" in both cases,
        // so the "480" still counts as a change to write back.
        saved.insert(id, seed);
    }
    return field;
}

GenericServiceSelectionController::TextField
GenericServiceSelectionController::getPriceController(qint64 id, const QString& value) {
    return priceField(priceControllers, savedServicePrices, id, value);
}

GenericServiceSelectionController::TextField
GenericServiceSelectionController::getvehicleproductsPriceController(qint64 id,
                                                                     const QString& value) {
    return priceField(vehicleProductPriceControllers, savedVehicleProductPrices, id, value);
}

// Commission inputs are not watched, so typing in one does not call changed(). The initial text is
// recorded once, when the field is made.
GenericServiceSelectionController::TextField GenericServiceSelectionController::commissionField(
    TextFields& fields, QMap<qint64, QString>& initial, qint64 id, const QString& value) {
    const auto found = fields.constFind(id);
    if (found == fields.cend() || !*found) {
        TextField field = newTextField(value);
        fields.insert(id, field);
        initial.insert(id, value.trimmed());
        return field;
    }
    // Just an empty field is filled. A caller that wants its value to replace an existing text
    // must call setText on the returned field, as the commission fills do.
    if ((*found)->text().trimmed().isEmpty() && !value.trimmed().isEmpty())
        setTextAfterFrame(*found, value);
    return *found;
}

GenericServiceSelectionController::TextField
GenericServiceSelectionController::getCommissionController(qint64 id, const QString& value) {
    return commissionField(commissionControllers, initialServiceCommissions, id, value);
}

GenericServiceSelectionController::TextField
GenericServiceSelectionController::getVehicleProductCommissionController(qint64 id,
                                                                         const QString& value) {
    return commissionField(vehicleProductCommissionControllers, initialVehicleProductCommissions,
                           id, value);
}

// Gives the quantity number of a part, creating it with its watch and its text field.
// initialQuantity matters for a new entry alone; an existing one keeps its number.
GenericServiceSelectionController::Quantity
GenericServiceSelectionController::getVehicleProductQuantityController(qint64 id,
                                                                       double initialQuantity) {
    const auto found = vehicleProductQuantityControllers.constFind(id);
    if (found != vehicleProductQuantityControllers.cend() && *found)
        return *found;
    Quantity quantity = std::make_shared<platform::state::Rx<double>>(initialQuantity);
    // The watch is stored under the part's id, so it can be ended when that part is removed.
    // Dropping the quantity without it would leave a stale entry here.
    quantityWatches_.insert_or_assign(id, quantity->listen([this](double) { changed(); }));
    // Must come before the text field is made, because that getter reads the number from this map.
    vehicleProductQuantityControllers.insert(id, quantity);
    getVehicleProductQuantityTextController(id, initialQuantity);
    return quantity;
}

GenericServiceSelectionController::TextField
GenericServiceSelectionController::getVehicleProductQuantityTextController(qint64 id,
                                                                           double initialQuantity) {
    const auto found = vehicleProductQuantityTextControllers.constFind(id);
    if (found != vehicleProductQuantityTextControllers.cend() && *found)
        return *found;
    // If the number exists it wins over initialQuantity, so number and text start out equal.
    const Quantity quantity = vehicleProductQuantityControllers.value(id);
    TextField field = newTextField(quantityText(quantity ? quantity->get() : initialQuantity));
    vehicleProductQuantityTextControllers.insert(id, field);
    return field;
}

// Makes the text follow the number. Anything typed in the field is overwritten, which is why
// ensurePickedPartQuantities checks the typed text before it calls this.
void GenericServiceSelectionController::updateQuantityTextController(qint64 id) {
    const Quantity quantity = getVehicleProductQuantityController(id);
    const TextField field = getVehicleProductQuantityTextController(id);
    field->setText(quantityText(quantity->get()));
}

// Commas are taken as grouping marks, so "1,000" reads as 1000. An empty text, "abc", "0" and "-2"
// are not good.
bool GenericServiceSelectionController::quantityTextIsGood(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().remove(QLatin1Char(',')).toDouble(&ok);
    return ok && value > 0;
}

// Writes a quantity with as few digits as it needs: 3.0 becomes "3", and 2.5 goes from "2.50" to
// "2.5".
QString GenericServiceSelectionController::quantityText(double quantity) {
    if (std::isfinite(quantity) && std::floor(quantity) == quantity)
        return QString::number(quantity, 'f', 0);
    QString fixed = platform::number::fixed2(quantity);
    // Zeros are cut just from a text with a decimal point; without this test a "10" would be cut
    // down to "1".
    if (fixed.contains(QLatin1Char('.'))) {
        while (fixed.endsWith(QLatin1Char('0')))
            fixed.chop(1);
        // After the zeros are gone the point may stand alone, as in "0." from "0.00", and is
        // removed as well.
        if (fixed.endsWith(QLatin1Char('.')))
            fixed.chop(1);
    }
    // A tiny negative value can round to zero and keep its sign; it is shown as a plain "0".
    return fixed == QStringLiteral("-0") ? QStringLiteral("0") : fixed;
}

// The common getter behind the HSN and GST inputs of services and parts. A new field takes the
// given value at once; an existing one is filled later, and only while it is empty, so a typed
// code or rate is not replaced.
GenericServiceSelectionController::TextField GenericServiceSelectionController::accountingField(
    TextFields& fields, QMap<qint64, QString>& initial, qint64 id, const QString& value,
    bool isService, bool isHsn, const std::optional<QString>& description) {
    const QString seed = value.trimmed();
    // Everything is captured by value because the step may run after the frame, when the arguments
    // of this call are gone. The description matters for HSN fields and is dropped for GST ones.
    const auto capture = [this, id, isService, isHsn, seed, description] {
        captureInitialAccountingValues(id, isService,
                                       isHsn ? std::optional<QString>(seed) : std::nullopt,
                                       isHsn ? description : std::nullopt);
    };
    const auto found = fields.constFind(id);
    if (found == fields.cend() || !*found) {
        TextField field = newTextField(value);
        fields.insert(id, field);
        initial.insert(id, seed);
        capture();
        return field;
    }
    if (!seed.isEmpty() && (*found)->text().trimmed().isEmpty()) {
        const QPointer<GenericServiceSelectionController> self(this);
        // The map of initial values is a member captured by reference, so the callback first makes
        // sure the controller still exists. The initial value is recorded together with the text,
        // not before, so a field released meanwhile records nothing.
        setTextAfterFrame(*found, seed, [self, &initial, id, seed, capture] {
            if (!self)
                return;
            initial.insert(id, seed);
            capture();
        });
    }
    return *found;
}

// The flags passed on mean service and not HSN. The three getters below differ from this one in
// the maps and these two flags.
GenericServiceSelectionController::TextField
GenericServiceSelectionController::getServiceGstTaxController(qint64 id, const QString& value) {
    return accountingField(serviceGstTaxControllers, initialServiceGstTaxes, id, value, true, false,
                           std::nullopt);
}

GenericServiceSelectionController::TextField
GenericServiceSelectionController::getProductGstTaxController(qint64 id, const QString& value) {
    return accountingField(productGstTaxControllers, initialProductGstTaxes, id, value, false,
                           false, std::nullopt);
}

// The one getter that can carry a description; it is shown beside the code and stored once per
// item.
GenericServiceSelectionController::TextField
GenericServiceSelectionController::getServiceHsnController(
    qint64 id, const QString& value, const std::optional<QString>& description) {
    return accountingField(serviceHsnControllers, initialServiceHsnCodes, id, value, true, true,
                           description);
}

GenericServiceSelectionController::TextField
GenericServiceSelectionController::getProductHsnController(qint64 id, const QString& value) {
    return accountingField(productHsnControllers, initialProductHsnCodes, id, value, false, true,
                           std::nullopt);
}

// Prepares an item's set of locked fields and its HSN description. The code itself is accepted but
// not stored here; accountingField records it.
void GenericServiceSelectionController::captureInitialAccountingValues(
    qint64 id, bool isService, const std::optional<QString>&,
    const std::optional<QString>& description) {
    // Without GST no accounting fields are in use, so nothing is prepared.
    if (!isWithGst.get())
        return;
    auto& locked = isService ? serviceLockedFields : productLockedFields;
    auto& descriptions = isService ? serviceHsnDescriptions : productHsnDescriptions;
    const QString trimmed = description.value_or(QString()).trimmed();
    // Leaves early when there is nothing to add: the lock set exists, and the description is
    // either empty or already known.
    if (locked.contains(id) && (trimmed.isEmpty() || descriptions.contains(id)))
        return;
    // The same tests are repeated in the callback because several calls in one frame can all pass
    // the check above. The first one stores its values and the later ones leave them alone, so the
    // first description wins.
    platform::async::afterNextFrame(this, [&locked, &descriptions, id, trimmed] {
        if (!locked.contains(id))
            locked.insert(id, std::make_shared<platform::state::RxSet<QString>>());
        if (!trimmed.isEmpty() && !descriptions.contains(id))
            descriptions.insert(id, trimmed);
    });
}

// ---- GST ----

void GenericServiceSelectionController::updateGstStatus() {
    // Works out the GST treatment afresh from the settings and the newest job sheet. It runs on
    // each watched change, so it must give the same result when repeated.
    try {
        const std::shared_ptr<AccountSettingController> settings = accountSettings();
        // GST applies when both switches of the account settings are on; a job sheet being edited
        // may replace this value further down.
        isWithGst.set(settings->isGstEnabled() && settings->isSubGstEnabled());
        // Outside a job sheet there is no invoice type to follow and there are no stored lines, so
        // the type is fixed and the per-item switches are dropped. Items then fall back to the
        // flag of their list row.
        if (!jobsheetControllerRegistered()) {
            gstType.set(QStringLiteral("GST"));
            serviceIsGstOn.clear();
            productIsGstOn.clear();
            return;
        }
        const JobsheetLookup& jobsheet = *jobsheetLookup();
        // Edit mode alone is not enough: the stored lines are read from the loaded detail, so
        // until that has arrived the sheet is treated as not being edited. The watch on the detail
        // runs this again once it is there.
        const bool editing = jobsheet.isEditMode && jobsheet.isEditMode->get() &&
                             jobsheet.jobListDetail && !jobsheet.jobListDetail->isEmpty();
        // A job sheet being edited keeps the GST treatment it was saved with.
        if (editing && jobsheet.resolvedGstOption)
            isWithGst.set(!jobsheet.resolvedGstOption().contains(QStringLiteral("Without")));
        // The invoice type is taken over for new job sheets too, hence its place before the return
        // below.
        if (jobsheet.calculatedInvoiceType)
            gstType.set(jobsheet.calculatedInvoiceType->get());
        if (!editing)
            return;
        // The detail is a list and the job sheet being edited is its first entry; `editing` has
        // made sure there is one.
        const auto& loaded = jobsheet.jobListDetail->get().first();
        // A stored line's switch is how it was billed: "With GST" when its tax lay inside
        // its price.
        for (const auto& row : loaded.jobsheetService.value_or(
                 QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService>{})) {
            if (!row.serviceId)
                continue;
            const bool on =
                JobsheetBillCalculator::storedLineGst(StoredLine::of(row)).priceIncludesGst;
            // The current switch and the initial one start out equal, so a later difference
            // between the two maps shows that the user changed it.
            serviceIsGstOn.insert(*row.serviceId, on);
            initialServiceIsGst.insert(*row.serviceId, on);
        }
        for (const auto& row : loaded.jobsheetProduct.value_or(
                 QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct>{})) {
            if (!row.productId)
                continue;
            // The stored quantity is needed to judge a part line's tax; one that cannot be turned
            // into a quantity counts as 0.
            const auto quantity = platform::number::Quantity::fromNumber(
                                      JobsheetBillCalculator::storedPartQuantity(row.quantity))
                                      .value_or(platform::number::Quantity::whole(0));
            const bool on = JobsheetBillCalculator::storedLineGst(StoredLine::of(row, quantity))
                                .priceIncludesGst;
            productIsGstOn.insert(*row.productId, on);
            initialProductIsGst.insert(*row.productId, on);
        }
    } catch (...) {
        // Called from watchers, so a failure is logged here and does not reach the value that was
        // being changed.
        AppLogger::e(QStringLiteral("Error in updateGstStatus: ") + errorText());
    }
}

// Three sources in order: the switch set for the item, the flag of its loaded row, and off for an
// unknown item. An absent flag in the row counts as off.
bool GenericServiceSelectionController::getServiceIsGstOn(qint64 serviceId) const {
    const auto found = serviceIsGstOn.constFind(serviceId);
    if (found != serviceIsGstOn.cend())
        return *found;
    for (const ServiceListVehicleService& row : serviceList.get()) {
        if (idOf(row) == serviceId)
            return row.isGst.value_or(0) == 1;
    }
    return false;
}

// The same order as for services: switch, loaded row, off.
bool GenericServiceSelectionController::getProductIsGstOn(qint64 productId) const {
    const auto found = productIsGstOn.constFind(productId);
    if (found != productIsGstOn.cend())
        return *found;
    for (const VehicleProductListVehicleProducts& row : vehicleproductList.get()) {
        if (idOf(row) == productId)
            return row.isGst.value_or(0) == 1;
    }
    return false;
}

// Whether a price includes GST and whether the item's GST switch is on are one and the same
// setting here, for services as for parts.
bool GenericServiceSelectionController::getServiceIsInclusive(qint64 serviceId) const {
    return getServiceIsGstOn(serviceId);
}

bool GenericServiceSelectionController::getProductIsInclusive(qint64 productId) const {
    return getProductIsGstOn(productId);
}

QCoro::Task<> GenericServiceSelectionController::syncHsnUpdates() {
    co_return;
}

// ---- AMC ----

bool GenericServiceSelectionController::isPendingSubscription(
    const VehicleAmcSubscription& subscription) {
    // Either sign is enough: the negative id set by refreshPendingSubscription or the marker
    // invoice number. An absent id counts as 0 and so is not pending by itself.
    return subscription.id.value_or(0) < 0 || subscription.invoiceNumber == kPendingInvoice;
}

void GenericServiceSelectionController::refreshPendingSubscription(
    const std::optional<AmcListPlans>& plan) {
    // The pending entry of the former plan goes first, so at most one pending subscription is in
    // the list at a time.
    availableAmcSubscriptions.removeWhere([](const VehicleAmcSubscription& subscription) {
        return isPendingSubscription(subscription);
    });
    if (plan && lowered(plan->customerActivePlan) != QStringLiteral("active")) {
        const QDateTime now = platform::async::Clock::instance().now();
        VehicleAmcSubscription pending;
        // The negative id keeps a pending entry apart from stored subscriptions: plan 7 gives -7,
        // and a plan without an id gives -1.
        pending.id = -plan->id.value_or(1);
        pending.planName = plan->name;
        pending.invoiceNumber = kPendingInvoice;
        pending.startDate = now.toString(kDateTimeFormat);
        // The pending term runs 365 days from now.
        pending.endDate = now.addDays(365).toString(kDateTimeFormat);
        QList<VehicleAmcSubscriptionService> covered;
        for (const AmcListPlansServices& service :
             plan->services.value_or(QList<AmcListPlansServices>())) {
            // Nothing has been used yet, so what remains equals the plan's whole quantity. A
            // service with quantity 3 starts with used 0 and remaining 3.
            covered.append({.serviceId = service.serviceId,
                            .serviceName = service.serviceName,
                            .totalQuantity = service.quantity,
                            .usedQuantity = 0,
                            .remainingQuantity = service.quantity});
        }
        pending.services = covered;
        // The entry joins the list before it is chosen, so code reacting to the choice finds it
        // among the available ones.
        availableAmcSubscriptions.add(pending);
        selectedAmcSubscription.set(pending);
        return;
    }
    // Reached without a plan or with an active one. A chosen pending entry has just been taken out
    // of the list and must be dropped; a real subscription stays chosen.
    if (selectedAmcSubscription.get() && isPendingSubscription(*selectedAmcSubscription.get()))
        selectedAmcSubscription.set(std::nullopt);
}

// An unpicked service needs at least 1 remaining use. A picked one stays covered whatever remains,
// so re-marking does not start charging for a service that is already on the sheet.
bool GenericServiceSelectionController::subscriptionCovers(qint64 serviceId) const {
    const std::optional<VehicleAmcSubscription>& subscription = selectedAmcSubscription.get();
    if (!subscription || !subscription->services)
        return false;
    const bool picked = isPicked(selectedServices.get(), serviceId);
    for (const VehicleAmcSubscriptionService& service : *subscription->services) {
        if (service.serviceId == serviceId &&
            (service.remainingQuantity.value_or(0) >= 1 || picked))
            return true;
    }
    return false;
}

// Coverage by the plan looks at the service id alone; the quantities in the plan are not counted.
bool GenericServiceSelectionController::planCovers(qint64 serviceId) const {
    const std::optional<AmcListPlans>& plan = selectedAmcPlan.get();
    if (!plan || !plan->services)
        return false;
    return std::any_of(plan->services->cbegin(), plan->services->cend(),
                       [serviceId](const AmcListPlansServices& service) {
                           return service.serviceId == serviceId;
                       });
}

// Asks the chosen subscription and plan first. If neither covers the service, a picked one answers
// with the mark it already carries, and an unpicked one is not covered.
bool GenericServiceSelectionController::isServiceInAMC(qint64 serviceId) const {
    if (subscriptionCovers(serviceId) || planCovers(serviceId))
        return true;
    for (const ServiceListVehicleService& service : selectedServices.get()) {
        if (service.id == serviceId)
            return service.isAmcService == QStringLiteral("1");
    }
    return false;
}

// Every picked service is marked for AMC exactly when the chosen subscription or the chosen plan
// covers it, with the covering subscription's id; a service neither covers is charged again.
void GenericServiceSelectionController::remarkAmcServices() {
    const std::optional<VehicleAmcSubscription>& subscription = selectedAmcSubscription.get();
    std::optional<QString> subscriptionId;
    if (subscription && subscription->id)
        subscriptionId = QString::number(*subscription->id);
    // The marks are changed in a copy that is assigned once, and not at all when nothing differs.
    QList<ServiceListVehicleService> picks = selectedServices.get();
    bool anyChanged = false;
    for (ServiceListVehicleService& service : picks) {
        if (!service.id)
            continue;
        std::optional<QString> mark;
        std::optional<QString> coveringId;
        // The subscription is asked before the plan, so a service both cover gets the
        // subscription's id. One covered by the plan alone is marked without an id, which also
        // removes an older id.
        if (subscriptionCovers(*service.id)) {
            mark = QStringLiteral("1");
            coveringId = subscriptionId;
        } else if (planCovers(*service.id)) {
            mark = QStringLiteral("1");
        }
        // Compares both fields: moving from one subscription to another leaves the mark at "1" and
        // changes only the id, and that must be stored too.
        if (service.isAmcService != mark || service.amcSubscriptionId != coveringId) {
            service.isAmcService = mark;
            service.amcSubscriptionId = coveringId;
            anyChanged = true;
        }
    }
    if (anyChanged)
        selectedServices.assignAll(std::move(picks));
    // Sent even when no mark moved, because the AMC choice itself has changed and what is shown
    // depends on it.
    changed();
}

void GenericServiceSelectionController::ensurePickedPartQuantities() {
    for (const VehicleProductListVehicleProducts& part : selectedVehicleProducts.get()) {
        if (!part.id)
            continue;
        try {
            // Creates number and text with 1 if they are missing; existing ones keep what they
            // hold.
            getVehicleProductQuantityController(*part.id, 1.0);
            const TextField typed = getVehicleProductQuantityTextController(*part.id, 1.0);
            // A typed quantity that is not above 0 waits for the user to mend it; writing the
            // last good number over it would save a quantity nobody typed.
            if (!quantityTextIsGood(typed->text()))
                continue;
            // A good text is rewritten from the number, which gives it the usual short form.
            updateQuantityTextController(*part.id);
        } catch (...) {
            // One part that fails does not stop the others.
        }
    }
}

// ---- Picking ----

namespace {

// Looks for the word anywhere and in any case, so "Purchase" and "purchase order" both count. The
// answer decides whether an item's price means its purchase or its selling price.
bool isPurchaseEntry(const QString& entryType) {
    return entryType.toLower().contains(QStringLiteral("purchase"));
}

// The first row with this id; none for an absent id.
template <class T>
qsizetype indexOfId(const QList<T>& rows, const std::optional<qint64>& id) {
    // An absent id would otherwise equal the absent id of the first row without one and pick an
    // unrelated item.
    if (!id)
        return -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).id == id)
            return i;
    }
    return -1;
}

// The pointer leads into the list passed in. It holds until that list changes, so callers copy the
// row before adding, toggling or reloading.
template <class T>
const T* rowWithId(const QList<T>& rows, const std::optional<qint64>& id) {
    const qsizetype index = indexOfId(rows, id);
    return index < 0 ? nullptr : &rows.at(index);
}

// Treats an empty text like an absent one, so that an empty purchase price does not hide the one
// of the other source.
bool hasText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// A money text read by the one price parser; 0 when it does not read.
double priceOf(const std::optional<QString>& text) {
    return platform::number::parsePriceText(text.value_or(QString())).value_or(0.0);
}

// A commission written as a whole number ("150"); none for an empty, blank or decimal text.
std::optional<qint64> wholeCommission(const std::optional<QString>& commission) {
    const QString trimmed = commission.value_or(QString()).trimmed();
    // "150" gives 150, while "150.5" and "" give none; none differs from 0, which is a valid
    // result for "0".
    if (trimmed.isEmpty())
        return std::nullopt;
    bool isWhole = false;
    const qint64 value = trimmed.toLongLong(&isWhole);
    return isWhole ? std::optional<qint64>(value) : std::nullopt;
}

// The first commission row of an employee.
template <class Row>
const Row* employeeRow(const QList<Row>& rows, qint64 employeeId) {
    // An absent employee id in a row matches no employee.
    for (const Row& row : rows) {
        if (row.employeeId == employeeId)
            return &row;
    }
    return nullptr;
}

// The commission a freshly picked item shows: the highest usable one of the employees, else the
// one employee's, else the first row's. "0", empty and decimal commissions are not usable.
template <class Row>
std::optional<qint64> pickedCommission(const QList<Row>& rows, const QList<qint64>& employeeIds,
                                       const std::optional<qint64>& employeeId) {
    // A "0" is set aside here so that it neither wins nor stops the search for a better source.
    const auto usable = [](const Row& row) -> std::optional<qint64> {
        if (row.commission.value_or(QString()).trimmed() == QStringLiteral("0"))
            return std::nullopt;
        return wholeCommission(row.commission);
    };
    std::optional<qint64> value;
    // With employees 1 and 2 chosen at "100" and "250", the result is 250. While the list is not
    // empty the single employee is not asked, even if none of the chosen ones has a usable
    // commission.
    if (!employeeIds.isEmpty()) {
        for (const qint64 id : employeeIds) {
            if (id < 1)
                continue;
            if (const Row* row = employeeRow(rows, id)) {
                const std::optional<qint64> commission = usable(*row);
                if (commission && (!value || *commission > *value))
                    value = commission;
            }
        }
    } else if (employeeId && *employeeId >= 1) {
        if (const Row* row = employeeRow(rows, *employeeId))
            value = usable(*row);
    }
    // Last resort: the first row, whoever it belongs to. If that is not usable either, the item
    // gets no commission.
    if (!value && !rows.isEmpty())
        value = usable(rows.first());
    return value;
}

// The initial commission of an editor: as pickedCommission, but a "0" counts and the one
// employee's row needs only a non-empty commission.
template <class Row>
QString initialCommission(const QList<Row>& rows, const QList<qint64>& employeeIds,
                          const std::optional<qint64>& employeeId) {
    // Without rows the result is an empty text, which leaves the input empty instead of showing a
    // "0".
    if (rows.isEmpty())
        return {};
    std::optional<qint64> value;
    if (!employeeIds.isEmpty()) {
        for (const qint64 id : employeeIds) {
            if (const Row* row = employeeRow(rows, id)) {
                const std::optional<qint64> commission = wholeCommission(row->commission);
                // The highest commission of the chosen employees wins. As "0" counts here,
                // employees who all have "0" give "0" and do not fall through to the first row.
                if (commission && (!value || *commission > *value))
                    value = commission;
            }
        }
    } else if (employeeId && *employeeId > 0) {
        if (const Row* row = employeeRow(rows, *employeeId))
            value = wholeCommission(row->commission);
    }
    // Falls back to the first row when the chosen employees gave no whole number, for instance
    // because they have no row or a decimal commission.
    if (!value)
        value = wholeCommission(rows.first().commission);
    return value ? QString::number(*value) : QString();
}

// Fresh rows of the loaded list into a picked copy's rows: a new employee's row is appended, a
// known employee's row replaced when the fresh one carries a commission other than "0".
template <class Row>
bool mergeRows(std::optional<QList<Row>>& picked, const QList<Row>& fresh) {
    // A pick without any rows takes over the whole loaded table.
    if (!picked || picked->isEmpty()) {
        picked = fresh;
        return true;
    }
    // The employees the pick knew before the merge; they decide between appending a row and
    // replacing one.
    QSet<std::optional<qint64>> known;
    for (const Row& row : *picked)
        known.insert(row.employeeId);
    for (const Row& row : fresh) {
        if (!known.contains(row.employeeId)) {
            picked->append(row);
            continue;
        }
        // An absent, empty or "0" commission does not overwrite the row the pick already has, so a
        // fresh row without a value cannot wipe out a known one.
        const QString commission = row.commission.value_or(QString());
        if (!row.commission || commission.isEmpty() || commission == QStringLiteral("0"))
            continue;
        for (Row& own : *picked) {
            if (own.employeeId == row.employeeId) {
                // The whole row is replaced, not just its commission, and just the first row of
                // that employee.
                own = row;
                break;
            }
        }
    }
    return true;
}

template <class T, class Merge>
void mergePickedRows(platform::state::RxList<T>& picked, const QList<T>& loaded, Merge merge) {
    // Changes a copy and assigns it once, so watchers of the picks run a single time for the whole
    // merge.
    QList<T> picks = picked.get();
    bool changedAny = false;
    for (T& pick : picks) {
        if (pick.id.value_or(0) < 1)
            continue;
        const T* row = rowWithId(loaded, pick.id);
        if (!row || !row->employeeCommission || row->employeeCommission->isEmpty())
            continue;
        // The merge stands on the left of the || on purpose: on the right it would be skipped for
        // each pick after the first change.
        changedAny = merge(pick.employeeCommission, *row->employeeCommission) || changedAny;
    }
    if (changedAny)
        picked.assignAll(std::move(picks));
}

// The commission rows a fill reads: the picked copy's own, else its loaded row's.
template <class T>
auto fillRows(const T& picked, const QList<T>& loaded) {
    using Rows = std::decay_t<decltype(*picked.employeeCommission)>;
    // Returns a copy of the rows, so the result stays valid when the picks or the list change
    // while the inputs are filled. An empty table counts as none and leads to the loaded row.
    if (picked.employeeCommission && !picked.employeeCommission->isEmpty())
        return *picked.employeeCommission;
    const T* row = rowWithId(loaded, picked.id);
    return row && row->employeeCommission ? *row->employeeCommission : Rows();
}

// Reads an id from an answer whichever way the server wrote it: 42, 42.0 and "42" all give 42. A
// missing key, null or other text gives none.
std::optional<qint64> integerAt(const JsonObject& object, std::string_view key) {
    const auto* value = object.if_contains(key);
    if (!value)
        return std::nullopt;
    if (value->is_int64())
        return value->as_int64();
    if (value->is_uint64())
        return qint64(value->as_uint64());
    if (value->is_double())
        return qint64(value->as_double());
    if (value->is_string()) {
        bool isNumber = false;
        const qint64 number =
            platform::json::toQString(value->as_string()).trimmed().toLongLong(&isNumber);
        if (isNumber)
            return number;
    }
    return std::nullopt;
}

// A failure toast of a write-back: the answer's message when it has one, else the fixed text.
QString refusalText(const ApiResult& result, const QString& prefix) {
    return result.plainMessageOr(prefix +
                                 CustomAddUpdateController::reasonPhrase(result.httpStatus()));
}

// Opening of the toast for a request that got no usable answer; the failure text is put after it.
const QString kSomethingWrong = QStringLiteral("Something went wrong. Please try again.: ");

} // namespace

// Removes a picked service and adds any other. The pick is matched by id, so the row passed in may
// be another copy of it.
void GenericServiceSelectionController::toggleServiceSelection(
    const ServiceListVehicleService& service) {
    const qsizetype index = indexOfId(selectedServices.get(), service.id);
    if (index < 0) {
        addServiceToSelection(service);
        return;
    }
    selectedServices.removeAt(index);
    // The commission belongs to this pick and is emptied; the field stays in its map, so picking
    // the service again uses the same field. The price input is not touched.
    if (const TextField field = commissionControllers.value(idOf(service)))
        field->clear();
}

// Picks or drops a part. Dropping it also forgets its quantity, so picking it again starts from 1.
void GenericServiceSelectionController::toggleVehicleProductsSelection(
    const VehicleProductListVehicleProducts& part) {
    const qsizetype index = indexOfId(selectedVehicleProducts.get(), part.id);
    if (index < 0) {
        addPartToSelection(part);
        return;
    }
    selectedVehicleProducts.removeAt(index);
    const qint64 id = idOf(part);
    // Number, watch and text are removed together; a text left behind would bring the old quantity
    // back to the part's next pick.
    vehicleProductQuantityControllers.remove(id);
    quantityWatches_.erase(id);
    vehicleProductQuantityTextControllers.remove(id);
    if (const TextField field = vehicleProductCommissionControllers.value(id))
        field->clear();
}

void GenericServiceSelectionController::toggleComplaintSelection(
    const ComplainListComplaints& complaint) {
    const qsizetype index = indexOfId(selectedComplaints.get(), complaint.id);
    if (index >= 0) {
        selectedComplaints.removeAt(index);
        return;
    }
    // The pick carries just the id and the name; the favourite mark and the rest stay with the
    // list row.
    ComplainListComplaints picked;
    picked.id = complaint.id;
    picked.name = complaint.name;
    selectedComplaints.add(std::move(picked));
}

// Asks by id. An item without an id is not reported as selected, even if it was added.
bool GenericServiceSelectionController::isServiceSelected(
    const ServiceListVehicleService& service) const {
    return indexOfId(selectedServices.get(), service.id) >= 0;
}

bool GenericServiceSelectionController::isVehicleProductSelected(
    const VehicleProductListVehicleProducts& part) const {
    return indexOfId(selectedVehicleProducts.get(), part.id) >= 0;
}

bool GenericServiceSelectionController::isComplaintSelected(
    const ComplainListComplaints& complaint) const {
    return indexOfId(selectedComplaints.get(), complaint.id) >= 0;
}

void GenericServiceSelectionController::addServiceToSelection(
    const ServiceListVehicleService& given) {
    // Adding a service that is already picked changes nothing, which makes this usable where a
    // toggle would remove it.
    if (indexOfId(selectedServices.get(), given.id) >= 0)
        return;
    // The given item may be a shortened copy, as after a favourite toggle, so the loaded row is
    // preferred for the catalogue fields below.
    const ServiceListVehicleService* loaded = rowWithId(serviceList.get(), given.id);
    const bool purchase = isPurchaseEntry(entryType.get());

    ServiceListVehicleService copy;
    copy.id = given.id;
    copy.name = given.name;
    copy.isFavourite = given.isFavourite;
    copy.hsnCode = loaded && loaded->hsnCode ? loaded->hsnCode : given.hsnCode;
    copy.gstTax = loaded && loaded->gstTax ? loaded->gstTax : given.gstTax;
    copy.purchasePrice =
        loaded && loaded->purchasePrice ? loaded->purchasePrice : given.purchasePrice;
    // In a purchase entry the item's price is what it costs to buy. An empty purchase price in the
    // loaded row gives way to the given one, and a text that does not read becomes 0.
    if (purchase) {
        copy.price = loaded && hasText(loaded->purchasePrice) ? priceOf(loaded->purchasePrice)
                                                              : priceOf(given.purchasePrice);
    } else {
        copy.price = loaded && loaded->price ? *loaded->price : given.price.value_or(0.0);
    }
    // Refers to the loaded row or the given item and not to the copy, so it can still be read
    // after the copy has been moved into the selection.
    const auto& table = loaded && loaded->employeeCommission ? loaded->employeeCommission
                                                             : given.employeeCommission;
    copy.employeeCommission = table;
    // Asked before the service joins the picks, so the subscription must still have at least 1 use
    // left; afterwards being picked is enough.
    if (isServiceInAMC(idOf(given))) {
        copy.isAmcService = QStringLiteral("1");
        const std::optional<VehicleAmcSubscription>& subscription = selectedAmcSubscription.get();
        if (subscription && subscription->id)
            copy.amcSubscriptionId = QString::number(*subscription->id);
    }
    // Read before the move on the next line, as the price input below needs it.
    const double price = *copy.price;
    selectedServices.add(std::move(copy));
    if (!given.id)
        return;
    const qint64 id = *given.id;
    // A service that does not say otherwise is picked with GST on. From here on the switch answers
    // for it and not the list row.
    const bool gstOn = given.isGst.value_or(1) == 1;
    serviceIsGstOn.insert(id, gstOn);
    initialServiceIsGst.insert(id, gstOn);
    // Creates the input and records this price as its baseline, so an untouched input is not
    // written back to the catalogue.
    getPriceController(id, platform::number::textWithPointZero(price));
    getServiceHsnController(id, given.hsnCode.value_or(QString()));
    getServiceGstTaxController(id, given.gstTax.value_or(QString()));

    if (id <= 0 || !table || table->isEmpty())
        return;
    const std::optional<qint64> commission =
        pickedCommission(*table, selectedEmployeeIds.get(), selectedEmployeeId.get());
    // A commission of 0 or none leaves the input as it is; no "0" is shown for a fresh pick.
    if (commission && *commission > 0) {
        const QString value = QString::number(*commission);
        // The getter alone would fill an existing field a frame later and only if it is empty;
        // setText puts the value in now and replaces what is there.
        getCommissionController(id, value)->setText(value);
    }
}

void GenericServiceSelectionController::addPartToSelection(
    const VehicleProductListVehicleProducts& given) {
    if (indexOfId(selectedVehicleProducts.get(), given.id) >= 0)
        return;
    const qint64 quantityId = idOf(given);
    // Number and text are made before the part joins the picks, so whatever reacts to the new pick
    // finds a quantity of 1.
    getVehicleProductQuantityController(quantityId, 1.0);
    getVehicleProductQuantityTextController(quantityId, 1.0);
    // Rewrites a text field that was still in the map from an earlier selection, whose content
    // would not match the new number.
    updateQuantityTextController(quantityId);

    const VehicleProductListVehicleProducts* loaded = rowWithId(vehicleproductList.get(), given.id);
    const bool purchase = isPurchaseEntry(entryType.get());

    VehicleProductListVehicleProducts copy;
    copy.id = given.id;
    copy.name = given.name;
    copy.isFavourite = given.isFavourite;
    copy.hsnCode = loaded && loaded->hsnCode ? loaded->hsnCode : given.hsnCode;
    copy.gstTax = loaded && loaded->gstTax ? loaded->gstTax : given.gstTax;
    copy.purchasePrice =
        loaded && loaded->purchasePrice ? loaded->purchasePrice : given.purchasePrice;
    copy.quantity = loaded && loaded->quantity ? loaded->quantity : given.quantity;
    copy.stockMaintain =
        loaded && loaded->stockMaintain ? loaded->stockMaintain : given.stockMaintain;
    // As for services, a purchase entry takes the purchase price as the item's price. For parts it
    // is a number, so there is no text to check.
    if (purchase) {
        copy.price = loaded && loaded->purchasePrice ? *loaded->purchasePrice
                                                     : given.purchasePrice.value_or(0.0);
    } else {
        copy.price = loaded && loaded->price ? *loaded->price : given.price.value_or(0.0);
    }
    if (given.id) {
        const qint64 id = *given.id;
        getvehicleproductsPriceController(id, platform::number::textWithPointZero(*copy.price));
        getProductHsnController(id, given.hsnCode.value_or(QString()));
        getProductGstTaxController(id, given.gstTax.value_or(QString()));
    }
    const auto& table = loaded && loaded->employeeCommission ? loaded->employeeCommission
                                                             : given.employeeCommission;
    copy.employeeCommission = table;
    if (given.id) {
        // An absent flag means GST on, as for services.
        const bool gstOn = given.isGst.value_or(1) == 1;
        productIsGstOn.insert(*given.id, gstOn);
        initialProductIsGst.insert(*given.id, gstOn);
    }
    // Added after its inputs and GST switch exist, because adding wakes the watchers of the picked
    // parts.
    selectedVehicleProducts.add(std::move(copy));

    // Without an id above 0 or without a commission table there is nothing to show in a commission
    // input.
    if (quantityId <= 0 || !table || table->isEmpty())
        return;
    const std::optional<qint64> commission =
        pickedCommission(*table, selectedEmployeeIds.get(), selectedEmployeeId.get());
    if (commission && *commission > 0) {
        const QString value = QString::number(*commission);
        getVehicleProductCommissionController(quantityId, value)->setText(value);
    }
}

// Creates a complaint on the server, reloads the list and picks the new entry. Each way out that
// picks nothing leaves the typed name in its field.
QCoro::Task<> GenericServiceSelectionController::complainServiceadd(QString name) {
    static const QString kFailed = QStringLiteral("Failed to add complaint");
    JsonObject body;
    body["name"] = text(name);
    auto sending = ControllerRequest::post(this, QStringLiteral("complaint_add"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error adding complaint: ") + result.failureLog());
        ModernToast::showError(
            SaveGuard::failureText(result, kFailed + QStringLiteral(": ") + result.failureLog()));
        co_return;
    }
    // A refusal says so; the typed name stays in its field in every case below until the
    // complaint is picked.
    if (!result.isHttpOk()) {
        ModernToast::showError(kFailed);
        co_return;
    }
    if (!isStatusOne(result)) {
        ModernToast::showError(result.plainMessageOr(kFailed));
        co_return;
    }
    const platform::async::Guard alive(this);
    // The remembered search is dropped before the reload, since the new name need not match it.
    lastComplaintSearch.reset();
    complaints.restart();
    auto reloading = complaintServiceList({.page = 1, .reset = true});
    co_await std::move(reloading);
    // The controller may have gone during the reload, and everything below works on its members.
    if (!alive)
        co_return;

    const JsonObject& answer = result.object();
    const JsonObject* created = nullptr;
    if (const auto* value = answer.if_contains("complaint"); value && value->is_object())
        created = &value->as_object();
    // The id may stand at the top of the answer or inside the "complaint" object; the top one is
    // preferred.
    std::optional<qint64> id = integerAt(answer, "complaint_id");
    if (!id && created)
        id = integerAt(*created, "id");

    std::optional<ComplainListComplaints> picked;
    // Without a usable id the new complaint is looked for by name, trimmed and in any case, and
    // the first match is taken.
    if (!id || *id < 1) {
        const QString wanted = name.trimmed().toLower();
        for (const ComplainListComplaints& complaint : complainServiceList.get()) {
            if (complaint.name.value_or(QString()).trimmed().toLower() == wanted) {
                picked = complaint;
                break;
            }
        }
    } else {
        const ComplainListComplaints* found = rowWithId(complainServiceList.get(), id);
        if (!found) {
            // The new complaint may not be on the first reload yet, so the list is fetched once
            // more before falling back on the answer.
            auto again = complaintServiceList({.page = 1, .reset = true});
            co_await std::move(again);
            if (!alive)
                co_return;
            // The pointer is looked up anew after the reload, because the rows it would have
            // pointed into were replaced.
            found = rowWithId(complainServiceList.get(), id);
        }
        if (found) {
            picked = *found;
        } else if (created) {
            // The list does not hold the complaint, but the answer describes it: the entry is
            // built from there, with the typed name if the answer has none, and added to the list
            // so that it can be seen as picked.
            ComplainListComplaints made;
            made.id = id;
            const auto* createdName = created->if_contains("name");
            made.name = createdName && createdName->is_string()
                            ? platform::json::toQString(createdName->as_string())
                            : name;
            complainServiceList.add(made);
            picked = made;
        }
    }
    if (!picked) {
        // Said to be added, yet nowhere to be found: nothing was picked, so the name stays.
        ModernToast::showError(kFailed);
        co_return;
    }
    // The complaint is new and so not picked yet, which makes the toggle an addition.
    toggleComplaintSelection(*picked);
    // The name is done with; a text typed since the press is the user's next one and stays.
    const TextField typed = newComplaintController.get();
    if (typed && typed->text().trimmed() == name.trimmed())
        typed->clear();
}

// An empty text, "0" and "abc" are not valid; an amount above 0 is.
bool GenericServiceSelectionController::hasValidPrice(const QString& text) {
    const std::optional<double> price = platform::number::parsePriceText(text);
    return price && *price > 0;
}

namespace {

template <class T>
QList<T> withoutPrice(const QList<T>& picked,
                      const GenericServiceSelectionController::TextFields& inputs) {
    // Collects the items that still lack a usable price, in the order they were picked.
    QList<T> missing;
    for (const T& item : picked) {
        QString price;
        // The input decides as soon as there is one, even when it is empty: an item priced 500
        // whose input was emptied counts as missing. The item's own price is asked for an item
        // without an input.
        if (const auto input = inputs.value(idOf(item)))
            price = input->text().trimmed();
        else if (item.price.value_or(0.0) > 0)
            price = platform::number::textWithPointZero(*item.price);
        if (!GenericServiceSelectionController::hasValidPrice(price))
            missing.append(item);
    }
    return missing;
}

} // namespace

QList<ServiceListVehicleService>
GenericServiceSelectionController::getServicesWithoutPrice() const {
    return withoutPrice(selectedServices.get(), priceControllers);
}

QList<VehicleProductListVehicleProducts>
GenericServiceSelectionController::getVehicleProductsWithoutPrice() const {
    return withoutPrice(selectedVehicleProducts.get(), vehicleProductPriceControllers);
}

QList<VehicleProductListVehicleProducts>
GenericServiceSelectionController::getVehicleProductsWithoutQuantity() const {
    QList<VehicleProductListVehicleProducts> missing;
    for (const VehicleProductListVehicleProducts& part : selectedVehicleProducts.get()) {
        // What the quantity field shows is the quantity: a typed 0 or -2 leaves the number at
        // its last good value, and must not pass as that value.
        const TextField typed = vehicleProductQuantityTextControllers.value(idOf(part));
        const Quantity quantity = vehicleProductQuantityControllers.value(idOf(part));
        // A part is reported when it has no quantity, when the number is not above 0, or when its
        // text does not read as a quantity. Writing !(x > 0) also catches a number that is not
        // comparable.
        if (!quantity || !(quantity->get() > 0) || (typed && !quantityTextIsGood(typed->text())))
            missing.append(part);
    }
    return missing;
}

// ---- Employee commissions ----

QCoro::Task<> GenericServiceSelectionController::refreshListsForEmployees(QList<qint64> ids) {
    // Takes over the chosen employees and recomputes the commissions from the rows already loaded;
    // no list is fetched here.
    selectedEmployeeIds.assignAll(ids);
    if (ids.isEmpty()) {
        selectedEmployeeId.set(std::nullopt);
        co_return;
    }
    // The first employee stands for the group wherever a single one is asked for.
    selectedEmployeeId.set(ids.first());
    // The merge comes first because the fill reads a pick's own rows before the loaded ones;
    // without it, an employee who was new to the pick would show "0".
    mergeCommissionRows();
    fillCommissionsForEmployees(ids);
}

QCoro::Task<> GenericServiceSelectionController::refreshListsForEmployee(std::optional<qint64> id) {
    // The ticket is taken before the early return, so clearing the employee also outdates a reload
    // that is still running and keeps it from filling the inputs.
    const platform::async::RequestGeneration::Ticket ticket = employeeReloads_.next();
    selectedEmployeeId.set(id);
    if (!id || *id < 1) {
        selectedEmployeeIds.clear();
        co_return;
    }
    // Remembers each commission text as it was before the reload. The fill at the end uses it to
    // leave alone what the user typed in the meantime.
    const QHash<QString, QString> before = commissionTexts();
    if (!selectedEmployeeIds.get().contains(*id))
        selectedEmployeeIds.add(*id);
    const platform::async::Guard alive(this);
    // Both reloads are started before either is awaited, so they run side by side.
    services.restart();
    auto servicesReload = fetchServiceList(
        {.page = 1, .reset = true, .employeeId = id, .coreServiceId = coreServiceId});
    vehicleProducts.restart();
    auto partsReload = fetchSpareproductList(
        {.page = 1, .reset = true, .employeeId = id, .coreServiceId = coreServiceId});
    for (QCoro::Task<>* task : {&servicesReload, &partsReload}) {
        try {
            co_await std::move(*task);
        } catch (...) {
            // Each fetch logs its own failure; the inputs are filled from what is loaded.
        }
    }
    // If another employee was chosen during the reload, that newer call fills the inputs and this
    // one stops.
    if (!alive || !employeeReloads_.isCurrent(ticket))
        co_return;
    fillCommissionsForEmployee(*id, &before);
}

void GenericServiceSelectionController::mergeCommissionRows() {
    // Wraps mergeRows because a function template cannot be passed as an argument itself; services
    // and parts have different row types.
    const auto merge = [](auto& picked, const auto& fresh) { return mergeRows(picked, fresh); };
    mergePickedRows(selectedServices, serviceList.get(), merge);
    mergePickedRows(selectedVehicleProducts, vehicleproductList.get(), merge);
}

namespace {

// The highest whole commission of the employees, skipping "0"; "0" when none is above 0.
template <class Rows>
QString highestCommission(const Rows& rows, const QList<qint64>& employeeIds) {
    // With "100", "0" and "250" for the chosen employees the result is "250"; when none has a
    // whole commission above 0 it is "0".
    std::optional<qint64> value;
    for (const qint64 id : employeeIds) {
        if (id < 1)
            continue;
        const auto* row = employeeRow(rows, id);
        if (!row || row->commission.value_or(QString()).trimmed() == QStringLiteral("0"))
            continue;
        const std::optional<qint64> commission = wholeCommission(row->commission);
        if (commission && (!value || *commission > *value))
            value = commission;
    }
    // The result is never empty, so the text can be written over an older commission, which must
    // not stay for the new employees.
    return value && *value >= 1 ? QString::number(*value) : QStringLiteral("0");
}

// One employee's commission text as written; "0" when there is none.
template <class Rows>
QString employeeCommission(const Rows& rows, qint64 employeeId) {
    // The text is passed on as written, so a decimal such as "12.5" survives here, unlike in
    // highestCommission.
    const auto* row = employeeRow(rows, employeeId);
    const QString commission = row ? row->commission.value_or(QString()).trimmed() : QString();
    return commission.isEmpty() ? QStringLiteral("0") : commission;
}

} // namespace

// Overwrites the commission of each picked item that has an id above 0, typed texts included,
// because the choice of employees has changed.
void GenericServiceSelectionController::fillCommissionsForEmployees(const QList<qint64>& ids) {
    if (ids.isEmpty())
        return;
    for (const ServiceListVehicleService& service : selectedServices.get()) {
        if (idOf(service) < 1)
            continue;
        const QString value = highestCommission(fillRows(service, serviceList.get()), ids);
        // The getter creates a missing field; setText is needed for an existing one, which the
        // getter would leave alone unless it is empty.
        getCommissionController(idOf(service), value)->setText(value);
    }
    for (const VehicleProductListVehicleProducts& part : selectedVehicleProducts.get()) {
        if (idOf(part) < 1)
            continue;
        const QString value = highestCommission(fillRows(part, vehicleproductList.get()), ids);
        getVehicleProductCommissionController(idOf(part), value)->setText(value);
    }
}

namespace {

// Services and parts are numbered separately and share one snapshot, so the prefix keeps service 5
// ("s5") and part 5 ("p5") apart.
QString serviceKey(qint64 id) {
    return QStringLiteral("s") + QString::number(id);
}

QString partKey(qint64 id) {
    return QStringLiteral("p") + QString::number(id);
}

// Whether a commission field may take a reload's text: no reload snapshot, or the field still
// holds what it held when the reload began.
bool untouchedSince(const QHash<QString, QString>* before, const QString& key,
                    const ServiceSelectionControllerInterface::TextField& field) {
    // Without a snapshot every field may be overwritten.
    if (before == nullptr)
        return true;
    // A field missing now or in the snapshot counts as empty. One made during the reload that
    // already holds a text is therefore seen as changed and is left alone.
    const QString now = field ? field->text() : QString();
    return before->value(key) == now;
}

} // namespace

QHash<QString, QString> GenericServiceSelectionController::commissionTexts() const {
    QHash<QString, QString> texts;
    for (auto it = commissionControllers.cbegin(); it != commissionControllers.cend(); ++it)
        texts.insert(serviceKey(it.key()), it.value() ? it.value()->text() : QString());
    for (auto it = vehicleProductCommissionControllers.cbegin();
         it != vehicleProductCommissionControllers.cend(); ++it)
        texts.insert(partKey(it.key()), it.value() ? it.value()->text() : QString());
    return texts;
}

// Fills the inputs for a single employee. `before` is the snapshot from the start of the reload;
// null means overwrite everything.
void GenericServiceSelectionController::fillCommissionsForEmployee(
    qint64 employeeId, const QHash<QString, QString>* before) {
    for (const ServiceListVehicleService& service : selectedServices.get()) {
        const qint64 id = idOf(service);
        if (id < 1 || !untouchedSince(before, serviceKey(id), commissionControllers.value(id)))
            continue;
        const QString value = employeeCommission(fillRows(service, serviceList.get()), employeeId);
        getCommissionController(id, value)->setText(value);
    }
    for (const VehicleProductListVehicleProducts& part : selectedVehicleProducts.get()) {
        const qint64 id = idOf(part);
        if (id < 1 ||
            !untouchedSince(before, partKey(id), vehicleProductCommissionControllers.value(id)))
            continue;
        // An employee without a row, or with an empty commission, gives "0", so the previous
        // employee's value does not remain.
        const QString value =
            employeeCommission(fillRows(part, vehicleproductList.get()), employeeId);
        getVehicleProductCommissionController(id, value)->setText(value);
    }
}

// Reads the commission an editor starts with and changes nothing. The pick's own rows are used
// unless there are none.
QString GenericServiceSelectionController::getInitialCommissionForService(
    const ServiceListVehicleService& service) const {
    QList<ServiceListVehicleServiceEmployeeCommission> rows =
        service.employeeCommission.value_or(QList<ServiceListVehicleServiceEmployeeCommission>());
    // For a service marked as AMC the loaded row's table is preferred even if the pick has one;
    // the pick's rows remain when the list has nothing better.
    if (rows.isEmpty() || service.isAmcService == QStringLiteral("1")) {
        const ServiceListVehicleService* loaded = rowWithId(serviceList.get(), service.id);
        if (loaded && loaded->employeeCommission && !loaded->employeeCommission->isEmpty())
            rows = *loaded->employeeCommission;
    }
    return initialCommission(rows, selectedEmployeeIds.get(), selectedEmployeeId.get());
}

// Parts are read from their own rows alone; the loaded list is not asked.
QString GenericServiceSelectionController::getInitialCommissionForPart(
    const VehicleProductListVehicleProducts& part) const {
    return initialCommission(part.employeeCommission.value_or(
                                 QList<VehicleProductListVehicleProductsEmployeeCommission>()),
                             selectedEmployeeIds.get(), selectedEmployeeId.get());
}

// ---- Write-backs to the catalogue ----

void GenericServiceSelectionController::setServiceIsGstOn(qint64 serviceId, bool on,
                                                          bool triggerApi) {
    // The switch changes at once and the totals are told. With triggerApi off it stays a matter of
    // this sheet; otherwise the flag alone is sent, and without a price the write-back leaves the
    // row and the price input untouched.
    serviceIsGstOn.insert(serviceId, on);
    changed();
    if (triggerApi)
        ControllerRequest::startLogged(
            servicePriceAdd(QString::number(serviceId), std::nullopt, {.isGst = on}),
            QStringLiteral("Error: "), this);
}

void GenericServiceSelectionController::setProductIsGstOn(qint64 productId, bool on,
                                                          bool triggerApi) {
    productIsGstOn.insert(productId, on);
    changed();
    if (triggerApi)
        ControllerRequest::startLogged(
            vehiclePriceAdd(QString::number(productId), std::nullopt, {.isGst = on}),
            QStringLiteral("Error: "), this);
}

// Records the chosen rate, shows it in the input if there is one, and sends it to the catalogue
// without a price.
void GenericServiceSelectionController::updateServiceGstTax(qint64 serviceId, const QString& rate) {
    serviceGstTaxs.insert(serviceId, rate);
    // Looks the field up without creating it: an item that is not on the sheet needs no input.
    if (const TextField field = serviceGstTaxControllers.value(serviceId))
        field->setText(rate);
    if (onSelectionChanged)
        onSelectionChanged();
    ControllerRequest::startLogged(
        servicePriceAdd(QString::number(serviceId), std::nullopt, {.gstTax = rate}),
        QStringLiteral("Error: "), this);
}

// The counterpart of updateServiceGstTax for parts, with the part maps and the part endpoint.
void GenericServiceSelectionController::updateProductGstTax(qint64 productId, const QString& rate) {
    productGstTaxs.insert(productId, rate);
    if (const TextField field = productGstTaxControllers.value(productId))
        field->setText(rate);
    if (onSelectionChanged)
        onSelectionChanged();
    ControllerRequest::startLogged(
        vehiclePriceAdd(QString::number(productId), std::nullopt, {.gstTax = rate}),
        QStringLiteral("Error: "), this);
}

namespace {

// A price input shows a written price: empty for an empty or "0" price.
void showPrice(const GenericServiceSelectionController::TextField& field, const QString& price) {
    if (!field)
        return;
    // The text is set only when it differs, because a price field is watched and a needless change
    // would run changed() again.
    const QString shown = price.isEmpty() || price == QStringLiteral("0") ? QString() : price;
    if (field->text() != shown)
        field->setText(shown);
}

// The body of a write-back: the id, the price as a clean number under the key of the entry
// kind, and what else was passed.
JsonObject catalogueBody(const char* idKey, const QString& id, const std::optional<QString>& price,
                         bool purchase, const CatalogueWrite& write) {
    JsonObject body;
    body[idKey] = text(id);
    // The key is "purchase_price" in a purchase entry and "selling_price" otherwise. A price that
    // does not read, such as an empty one, leaves the key out and the rest of the body is still
    // sent.
    if (price) {
        if (const std::optional<double> parsed = platform::number::parsePriceText(*price))
            body[purchase ? "purchase_price" : "selling_price"] =
                text(platform::number::textWithoutPointZero(*parsed));
    }
    // The extras are sent one by one, so an absent one leaves the catalogue's value alone, while
    // an empty HSN code that was passed is sent as empty.
    if (write.isGst)
        body["is_gst"] = text(*write.isGst ? QStringLiteral("1") : QStringLiteral("0"));
    if (write.hsnCode)
        body["hsn_code"] = text(*write.hsnCode);
    if (write.gstTax)
        body["gst_tax"] = text(*write.gstTax);
    if (write.quantity)
        body["quantity"] = text(platform::number::fixed2(*write.quantity));
    return body;
}

// A price text that is no amount ("12abc") is not written anywhere: the row, the input and the
// catalogue keep what they have, and the save checks report the item.
void dropUnreadablePrice(std::optional<QString>& price) {
    // An empty price is kept as it is and is not treated as unreadable; writePriceBack deals with
    // it further on.
    if (price && !price->trimmed().isEmpty() && !platform::number::parsePriceText(*price))
        price.reset();
}

// Whether a write has something to say besides the price; if so it is sent even when the price is
// unchanged or absent.
bool hasExtras(const CatalogueWrite& write) {
    return write.gstTax || write.hsnCode || write.isGst || write.quantity;
}

// The purchase price of a row: a service keeps the text it was given, a part the number.
std::optional<double> purchasePriceOf(const ServiceListVehicleService& row) {
    return priceOf(row.purchasePrice); // a service always has one (0 when absent)
}

std::optional<double> purchasePriceOf(const VehicleProductListVehicleProducts& row) {
    return row.purchasePrice;
}

// Together with the overload for parts this hides that a service stores its purchase price as text
// and a part as a number, so writePriceBack can treat both alike.
void setPurchasePrice(ServiceListVehicleService& row, const QString& price) {
    row.purchasePrice = price;
}

// A text that does not read is stored as 0.
void setPurchasePrice(VehicleProductListVehicleProducts& row, const QString& price) {
    row.purchasePrice = priceOf(price);
}

// Where one kind of catalogue item (services or parts) keeps what a price write-back touches.
template <typename Row>
struct PriceWriteBack {
    // The pointers lead to members of the controller and own nothing. They hold while the
    // controller lives, so they are not followed after an await until it is known to be alive.
    platform::state::RxList<Row>* list = nullptr;
    platform::state::RxList<Row>* selected = nullptr;
    // The price inputs by item id; an item without one is skipped when a price is shown.
    GenericServiceSelectionController::TextFields* inputs = nullptr;
    // The baselines the focus handlers compare with. They move only when the server has accepted a
    // price.
    QMap<qint64, QString>* saved = nullptr;
    // Counts the price writes of each item, so the answer to an older write can be told from that
    // to the newest.
    QHash<qint64, quint64>* tickets = nullptr;
    platform::state::Rx<bool>* isLoading = nullptr;
    const char* endpoint = "";
    const char* idKey = "";
    QString failurePrefix;
    // When set, a write for an item without an id above 0 ends before the request.
    bool needsId = false; // a part is not written without an id above 0
};

// Writes a changed price (and the extras) of one catalogue item back to the server. The row and
// the input show the new price at once; a refusal puts the old one back, unless a newer write of
// the same item has started since.
template <typename Row>
QCoro::Task<> writePriceBack(QObject* owner, PriceWriteBack<Row> to, QString itemId,
                             std::optional<QString> price, bool purchase, CatalogueWrite write) {
    // Done first, so that all steps below see a readable price, an empty one or none at all.
    dropUnreadablePrice(price);
    bool isNumber = false;
    // A text that is not a number gives id 0, while the request itself carries the id as it was
    // passed in.
    qint64 id = itemId.trimmed().toLongLong(&isNumber);
    if (!isNumber)
        id = 0;
    const qsizetype index = indexOfId(to.list->get(), std::optional<qint64>(id));

    // What is needed to undo the change if the server refuses. It stays empty when the item is not
    // in the list or no price was passed, and then nothing is put back.
    std::optional<Row> oldRow;
    double oldPrice = 0.0;
    bool hasOldPrice = false;
    if (index >= 0 && price) {
        Row row = to.list->at(index);
        oldRow = row;
        // The price compared and restored is the one of the entry kind: the purchase price in a
        // purchase entry, the selling price otherwise.
        const std::optional<double> old = purchase ? purchasePriceOf(row) : row.price;
        hasOldPrice = old.has_value();
        oldPrice = old.value_or(0.0);
        if (purchase)
            setPurchasePrice(row, *price);
        else
            row.price = priceOf(price);
        // Runs before the first await, so the list shows the new price as soon as the caller has
        // made the task.
        to.list->setAt(index, std::move(row));
        showPrice(to.inputs->value(id), *price);
    }
    if (to.needsId && id <= 0)
        co_return;

    // An empty price or "0" is no reason to call the server by itself; with a GST flag, a code, a
    // rate or a quantity the request still goes out.
    const QString trimmed = price.value_or(QString()).trimmed();
    if ((trimmed.isEmpty() || trimmed == QStringLiteral("0")) && !hasExtras(write))
        co_return;
    // Compared as money and not as text, so a typed "500" against an old 500.0 is no change.
    // Without a price this is true, and whether extras exist has been checked above.
    const bool differs = !price || !hasOldPrice ||
                         Money::fromTextOrZero(trimmed) != Money::fromNumberOrZero(oldPrice);
    if (!differs && !hasExtras(write))
        co_return;

    // The first price write of an item gets ticket 1, the next one 2. If the answer to 1 arrives
    // when the count is at 2, that write is no longer the newest and must not touch what the
    // second one shows. Writes without a price take no ticket.
    const quint64 ticket = price ? ++(*to.tickets)[id] : 0;
    const platform::async::Guard alive(owner);
    auto sending = ControllerRequest::post(owner, QString::fromLatin1(to.endpoint),
                                           catalogueBody(to.idKey, itemId, price, purchase, write));
    const ApiResult result = co_await std::move(sending);
    // Nothing reached through `to` may be touched once the owner is gone, so this stands before
    // any use of the pointers.
    if (result.ownerGone() || !alive)
        co_return;
    const bool newest = !price || to.tickets->value(id) == ticket;

    if (result.isHttpOk() && !result.failed() && isStatusOne(result)) {
        if (price && newest) {
            showPrice(to.inputs->value(id), trimmed);
            // Looked up after the answer, as the picks may have changed while it was under way.
            // The pick follows only now, unlike the list row, which changed at once.
            const qsizetype picked = indexOfId(to.selected->get(), std::optional<qint64>(id));
            if (picked >= 0) {
                Row item = to.selected->at(picked);
                if (purchase)
                    setPurchasePrice(item, *price);
                else
                    item.price = priceOf(price);
                to.selected->setAt(picked, std::move(item));
            }
            // Moves the baseline to the accepted price, so leaving the field again with the same
            // text sends nothing.
            to.saved->insert(id, trimmed);
        }
    } else {
        // Put back only by the newest price write; an older refusal must not undo a price entered
        // after it.
        if (oldRow && newest) {
            const qsizetype at = indexOfId(to.list->get(), std::optional<qint64>(id));
            if (at >= 0) {
                Row row = to.list->at(at);
                // Just the price goes back into the row as it is now; putting the whole old row
                // back would undo whatever a reload brought in meanwhile.
                if (purchase)
                    row.purchasePrice = oldRow->purchasePrice;
                else
                    row.price = oldRow->price;
                to.list->setAt(at, std::move(row));
            }
            // An old price of 0 is shown as an empty input, in keeping with showPrice.
            showPrice(to.inputs->value(id),
                      oldPrice == 0.0 ? QString() : platform::number::textWithPointZero(oldPrice));
        }
        if (result.failed()) {
            AppLogger::e(QStringLiteral("Error: ") + result.failureLog());
            ModernToast::showError(
                SaveGuard::failureText(result, kSomethingWrong + result.failureLog()));
        } else {
            ModernToast::showError(refusalText(result, to.failurePrefix));
        }
    }
    to.isLoading->set(false);
}

} // namespace

QCoro::Task<> GenericServiceSelectionController::servicePriceAdd(QString serviceId,
                                                                 std::optional<QString> price,
                                                                 CatalogueWrite write) {
    // Dropped before the write-back starts, so a quantity passed by mistake neither enters the
    // body nor counts as a reason to send it.
    write.quantity.reset(); // a service has no quantity
    // Gathers the service side of the shared write-back: its list, picks, inputs, baselines and
    // its own ticket counters.
    PriceWriteBack<ServiceListVehicleService> to{
        .list = &serviceList,
        .selected = &selectedServices,
        .inputs = &priceControllers,
        .saved = &savedServicePrices,
        .tickets = &serviceWriteTickets_,
        .isLoading = &isLoading,
        .endpoint = "service_price_add_update",
        .idKey = "service_id",
        .failurePrefix = QStringLiteral("Failed to update service price: "),
        .needsId = false,
    };
    auto writing = writePriceBack(this, std::move(to), std::move(serviceId), std::move(price),
                                  isPurchaseEntry(entryType.get()), std::move(write));
    co_await std::move(writing);
}

QCoro::Task<> GenericServiceSelectionController::vehiclePriceAdd(QString productId,
                                                                 std::optional<QString> price,
                                                                 CatalogueWrite write) {
    // The part side of the shared write-back. Parts have separate tickets because a part and a
    // service may have the same id.
    PriceWriteBack<VehicleProductListVehicleProducts> to{
        .list = &vehicleproductList,
        .selected = &selectedVehicleProducts,
        .inputs = &vehicleProductPriceControllers,
        .saved = &savedVehicleProductPrices,
        .tickets = &partWriteTickets_,
        .isLoading = &isLoading,
        .endpoint = "part_price_add_update",
        .idKey = "product_id",
        .failurePrefix = QStringLiteral("Failed to update vehicle part price: "),
        .needsId = true,
    };
    auto writing = writePriceBack(this, std::move(to), std::move(productId), std::move(price),
                                  isPurchaseEntry(entryType.get()), std::move(write));
    co_await std::move(writing);
}

namespace {

// The copy a favourite toggle puts in place of a service row: only the fields the list shows
// until page 1 is reloaded, with the given mark.
ServiceListVehicleService favouriteCopy(const ServiceListVehicleService& row,
                                        std::optional<QString> mark) {
    // Fields not copied here, such as the purchase price and the GST flag, are absent from the row
    // until the reload brings them back.
    ServiceListVehicleService copy;
    copy.id = row.id;
    copy.name = row.name;
    copy.sequence = row.sequence;
    copy.price = row.price;
    copy.hsnCode = row.hsnCode;
    copy.gstTax = row.gstTax;
    copy.employeeCommission = row.employeeCommission;
    copy.isFavourite = std::move(mark);
    return copy;
}

// Anything but "1", including an absent mark, counts as not a favourite and turns into "1".
QString toggledMark(const std::optional<QString>& mark) {
    return mark == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1");
}

// Gives 0 for a text that is not a number, an id that ordinary rows do not have.
qint64 idFromText(const QString& id) {
    bool isNumber = false;
    const qint64 value = id.trimmed().toLongLong(&isNumber);
    return isNumber ? value : 0;
}

// A request that failed on its way is logged and shown with its failure text; one the server
// answered with a refusal shows the phrase for its HTTP status.
void showFavouriteFailure(const ApiResult& result) {
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error: ") + result.failureLog());
        ModernToast::showError(kSomethingWrong + result.failureLog());
    } else {
        ModernToast::showError(QStringLiteral("Failed to update favorite: ") +
                               CustomAddUpdateController::reasonPhrase(result.httpStatus()));
    }
}

} // namespace

QCoro::Task<> GenericServiceSelectionController::serviceFaviourite(QString serviceId) {
    // Wrapped as optional because the row lookup takes an id that may be absent.
    const std::optional<qint64> id = idFromText(serviceId);
    std::optional<QString> oldMark;
    bool found = false;
    if (const qsizetype index = indexOfId(serviceList.get(), id); index >= 0) {
        found = true;
        // A copy, so the old row can still be read while its place in the list is being
        // overwritten.
        const ServiceListVehicleService row = serviceList.at(index);
        oldMark = row.isFavourite;
        // The mark changes before the request is sent, so the star reacts at once.
        serviceList.setAt(index, favouriteCopy(row, toggledMark(oldMark)));
    }
    const platform::async::Guard alive(this);
    auto sending = ControllerRequest::post(this, QStringLiteral("service_add_remove_favourite"),
                                           serviceFavouriteBody(serviceId));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !alive)
        co_return;
    if (result.isHttpOk() && !result.failed()) {
        // The reload replaces the shortened row with the full one from the server and brings the
        // order up to date.
        auto reloading = fetchServiceList({});
        co_await std::move(reloading);
        co_return;
    }
    if (found && oldMark) {
        // The row is looked up again because its position may have changed while the request was
        // running.
        if (const qsizetype index = indexOfId(serviceList.get(), id); index >= 0)
            serviceList.setAt(index, favouriteCopy(serviceList.at(index), oldMark));
    }
    showFavouriteFailure(result);
}

namespace {

// The mark of a part or complaint row changes in the row itself.
template <class T>
void setMark(platform::state::RxList<T>& rows, const std::optional<qint64>& id,
             std::optional<QString> mark) {
    // Does nothing for a row that is no longer in the list, which may happen between the toggle
    // and its undoing.
    const qsizetype index = indexOfId(rows.get(), id);
    if (index < 0)
        return;
    T row = rows.at(index);
    row.isFavourite = std::move(mark);
    rows.setAt(index, std::move(row));
}

// Toggles the favourite mark of a part or complaint row at once and tells the server; the list
// is reloaded when the server took it, and the old mark comes back when it did not.
template <class T>
QCoro::Task<> toggleRowFavourite(QObject* owner, platform::state::RxList<T>* rows,
                                 std::optional<qint64> id, QString endpoint, JsonObject body,
                                 std::function<QCoro::Task<>()> reload) {
    // This pointer must not be used after the mark has been set, as that replaces the row; whether
    // it was found and its old mark are therefore read first.
    const T* row = rowWithId(rows->get(), id);
    const bool found = row != nullptr;
    const std::optional<QString> oldMark = row ? row->isFavourite : std::nullopt;
    if (found)
        setMark(*rows, id, toggledMark(oldMark));
    const platform::async::Guard alive(owner);
    auto sending = ControllerRequest::post(owner, endpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !alive)
        co_return;
    if (result.isHttpOk() && !result.failed()) {
        // The reload captures the controller, so it is called only after the check above that the
        // owner still exists.
        auto reloading = reload();
        co_await std::move(reloading);
        co_return;
    }
    if (found && oldMark)
        setMark(*rows, id, oldMark);
    showFavouriteFailure(result);
}

} // namespace

QCoro::Task<> GenericServiceSelectionController::vehicleproductFaviourite(QString productId) {
    // The body is built before the toggle starts, by the builder given to the constructor; the
    // reload uses the default arguments.
    auto toggling = toggleRowFavourite(this, &vehicleproductList, idFromText(productId),
                                       QStringLiteral("part_add_remove_favourite"),
                                       vehicleProductFavouriteBody(productId),
                                       [this] { return fetchSpareproductList({}); });
    co_await std::move(toggling);
}

QCoro::Task<> GenericServiceSelectionController::complainFaviourite(QString complaintId) {
    auto toggling = toggleRowFavourite(this, &complainServiceList, idFromText(complaintId),
                                       QStringLiteral("complaint_add_remove_favourite"),
                                       complaintFavouriteBody(complaintId),
                                       [this] { return complaintServiceList({}); });
    co_await std::move(toggling);
}

// ---- Focus lost ----

void GenericServiceSelectionController::handlePriceFocusLost(qint64 serviceId) {
    // A save writes changed prices itself. Pressing Save takes the focus from the input, and
    // without this test the same price could be sent twice.
    if (isSaving)
        return;
    const TextField field = priceControllers.value(serviceId);
    if (!field)
        return;
    const QString price = field->text().trimmed();
    // Three texts are not written: an empty one, "0", and the one already known to the catalogue.
    // With the baseline "500.0", a typed "450" goes out.
    if (price.isEmpty() || price == QStringLiteral("0") ||
        price == savedServicePrices.value(serviceId))
        return;
    ControllerRequest::startLogged(servicePriceAdd(QString::number(serviceId), price),
                                   QStringLiteral("Error: "), this);
}

void GenericServiceSelectionController::handlevehicleproductsPriceFocusLost(qint64 productId) {
    if (isSaving)
        return;
    const TextField field = vehicleProductPriceControllers.value(productId);
    if (!field)
        return;
    const QString price = field->text().trimmed();
    if (price.isEmpty() || price == QStringLiteral("0") ||
        price == savedVehicleProductPrices.value(productId))
        return;
    // The part's quantity is sent along with its price; a missing one is created by the getter.
    const double quantity = getVehicleProductQuantityController(productId)->get();
    ControllerRequest::startLogged(
        vehiclePriceAdd(QString::number(productId), price, {.quantity = quantity}),
        QStringLiteral("Error: "), this);
}

void GenericServiceSelectionController::handleVehicleProductQuantityFocusLost(qint64 productId) {
    if (isSaving)
        return;
    // Only a part that has a quantity is written; unlike the price handler, this one does not
    // create it.
    const Quantity quantity = vehicleProductQuantityControllers.value(productId);
    if (!quantity)
        return;
    const TextField field = vehicleProductPriceControllers.value(productId);
    // The price is sent as shown, without a comparison with the baseline: the quantity alone is
    // reason enough to write.
    const QString price = field ? field->text().trimmed() : QString();
    ControllerRequest::startLogged(
        vehiclePriceAdd(QString::number(productId), price, {.quantity = quantity->get()}),
        QStringLiteral("Error: "), this);
}

void GenericServiceSelectionController::handleCommissionFocusLost(qint64) {}

void GenericServiceSelectionController::handleVehicleProductCommissionFocusLost(qint64) {}

// ---- HSN/SAC search ----

void GenericServiceSelectionController::onHsnCodeChanged(const QString& searchText,
                                                         bool isService) {
    // Each keystroke restarts the pause, so just the last text is searched. Text and kind are
    // captured by value, as they are read after this call has returned.
    hsnSearchDebounce_.run([this, searchText, isService] {
        ControllerRequest::startLogged(searchHsnCodes(searchText, isService),
                                       QStringLiteral("Error searching HSN codes: "), this);
    });
}

QCoro::Task<> GenericServiceSelectionController::searchHsnCodes(QString searchText,
                                                                bool isService) {
    isLoadingHsnCode.set(true);
    JsonObject body;
    body["search"] = text(searchText.trimmed());
    body["type"] = text(isService ? QStringLiteral("Service") : QStringLiteral("Goods"));
    // The search is tied to a request generation, so starting a new one makes the results of those
    // before it outdated.
    auto sending =
        ControllerRequest::post({this, hsnSearches_}, QStringLiteral("hsn_code_search"), body);
    const ApiResult result = co_await std::move(sending);
    if (!result.isCurrent())
        co_return; // a newer search owns the suggestions and the loading mark
    // A failed search is logged without a toast and the suggestions shown so far stay.
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error searching HSN codes: "));
    } else if (result.isHttpOk()) {
        const std::optional<HsnCodeEntity> entity = ControllerRequest::read(
            result, QStringLiteral("Error searching HSN codes: "), &HsnCodeEntity::fromJson);
        // An answer that does not read leaves the suggestions alone, while one that reads but has
        // no list empties them.
        if (entity)
            hsnCodeSuggestions.assignAll(entity->data.value_or(QList<HsnCodeData>()));
    }
    // Reached just by the newest search, so the loading mark stays on while a later one is still
    // running.
    isLoadingHsnCode.set(false);
}

void GenericServiceSelectionController::onHsnCodeSuggestionTap(const HsnCodeData& record, qint64 id,
                                                               bool isService) {
    const QString code = record.hsnCode.value_or(QString());
    // The code is shown if the item has an input; the write to the catalogue below does not depend
    // on one.
    if (const TextField field =
            (isService ? serviceHsnControllers : productHsnControllers).value(id))
        field->setText(code);
    // With the type "Goods" and the description "Brake pads" the stored text is "[Goods] Brake
    // pads"; without a type it is the description alone.
    const QString type = record.type.value_or(QString());
    const QString description = record.description.value_or(QString());
    (isService ? serviceHsnDescriptions : productHsnDescriptions)
        .insert(id, type.isEmpty()
                        ? description
                        : QStringLiteral("[") + type + QStringLiteral("] ") + description);
    (isService ? serviceHsnPicked : productHsnPicked).insert(id, true);
    if (isService)
        ControllerRequest::startLogged(
            servicePriceAdd(QString::number(id), std::nullopt, {.hsnCode = code}),
            QStringLiteral("Error: "), this);
    else
        ControllerRequest::startLogged(
            vehiclePriceAdd(QString::number(id), std::nullopt, {.hsnCode = code}),
            QStringLiteral("Error: "), this);
    // A record without a rate leaves the rate the item already has.
    const QString gst = record.gst.value_or(QString());
    if (!gst.isEmpty()) {
        if (const TextField field =
                (isService ? serviceGstTaxControllers : productGstTaxControllers).value(id))
            field->setText(gst);
        (isService ? serviceGstTaxs : productGstTaxs).insert(id, gst);
    }
    if (onSelectionChanged)
        onSelectionChanged();
    // Cleared at the very end: the tapped record may be an element of this list and is read up to
    // here.
    hsnCodeSuggestions.clear();
}

// ---- Saving the selection ----

bool GenericServiceSelectionController::canConfirmSelection(bool validateQuantity) const {
    // Prices are required in any case, quantities just when the caller asks for them. Nothing is
    // reported to the user here.
    if (!getServicesWithoutPrice().isEmpty() || !getVehicleProductsWithoutPrice().isEmpty())
        return false;
    return !validateQuantity || getVehicleProductsWithoutQuantity().isEmpty();
}

bool GenericServiceSelectionController::validateGstConfiguration() {
    // Without GST the codes and rates are not needed and nothing is checked.
    if (!isWithGst.get())
        return true;
    // An empty seed: a getter that has to create a missing field makes an empty one, which then
    // counts as missing, while an existing field keeps its text.
    const QString none;
    for (const ServiceListVehicleService& service : selectedServices.get()) {
        const qint64 id = idOf(service);
        const TextField hsn = getServiceHsnController(id, none);
        const TextField gst = getServiceGstTaxController(id, none);
        if (hsn->text().trimmed().isEmpty() || gst->text().trimmed().isEmpty())
            return false;
    }
    for (const VehicleProductListVehicleProducts& part : selectedVehicleProducts.get()) {
        const qint64 id = idOf(part);
        const TextField hsn = getProductHsnController(id, none);
        const TextField gst = getProductGstTaxController(id, none);
        if (hsn->text().trimmed().isEmpty() || gst->text().trimmed().isEmpty())
            return false;
    }
    return true;
}

QCoro::Task<bool> GenericServiceSelectionController::save(QWidget*, SelectionSaveOptions options) {
    // There is no await between this test and the next assignment, so two presses cannot both
    // pass. The second one gets false at once and the first goes on.
    if (isSaving) {
        AppLogger::d(QStringLiteral("save() already in progress, ignoring duplicate call."));
        co_return false;
    }
    // Also silences the focus handlers while the save writes the prices.
    isSaving = true;
    const platform::async::Guard alive(this);
    bool accepted = false;
    try {
        auto saving = runSave(options);
        accepted = co_await std::move(saving);
    } catch (...) {
        // The flag must be released on a failure as well, or no later save could start. The
        // exception then goes on to the caller.
        if (alive)
            isSaving = false;
        throw;
    }
    if (alive)
        isSaving = false;
    co_return accepted;
}

namespace {

// A commission or price text read as a number; 0 when it does not read.
double numberOrZero(const QString& text) {
    return platform::number::parsePriceText(text).value_or(0.0);
}

// A typed price as the picked item takes it: empty or "0" is 0.
double typedPrice(const QString& trimmed) {
    // Empty and "0" need no parsing; other texts that do not read as an amount become 0 too.
    if (trimmed.isEmpty() || trimmed == QStringLiteral("0"))
        return 0.0;
    return numberOrZero(trimmed);
}

// A part's price seed: whole numbers without a fraction, none when not above 0.
QString partPriceSeed(std::optional<double> price) {
    // The part seed written back on save: 500.0 becomes "500", and a missing price gives an empty
    // text and not "0".
    if (!price || *price <= 0)
        return {};
    return platform::number::textWithoutPointZero(*price);
}

} // namespace

// An empty commission does not fit, so one must be entered, if only "0". "500" at a price of "500"
// fits and "600" does not; at an empty or zero price there is no upper limit, so "600" fits.
bool GenericServiceSelectionController::commissionFits(const QString& commission,
                                                       const QString& price) {
    const QString commissionText = commission.trimmed();
    if (commissionText.isEmpty())
        return false;
    const Money priceValue = Money::fromTextOrZero(price.trimmed());
    return !(Money::fromTextOrZero(commissionText) > priceValue && priceValue.isPositive());
}

// An item without a commission input is judged like one with an empty input and so fails the
// check.
bool GenericServiceSelectionController::commissionsWithinPrices() const {
    const auto fits = [](const TextField& commission, const TextField& price) {
        return commissionFits(commission ? commission->text() : QString(),
                              price ? price->text() : QString());
    };
    for (const ServiceListVehicleService& service : selectedServices.get()) {
        const qint64 id = idOf(service);
        if (!fits(commissionControllers.value(id), priceControllers.value(id)))
            return false;
    }
    for (const VehicleProductListVehicleProducts& part : selectedVehicleProducts.get()) {
        const qint64 id = idOf(part);
        if (!fits(vehicleProductCommissionControllers.value(id),
                  vehicleProductPriceControllers.value(id)))
            return false;
    }
    return true;
}

QCoro::Task<> GenericServiceSelectionController::writeChangedPricesBack() {
    const bool purchase = isPurchaseEntry(entryType.get());
    std::vector<QCoro::Task<>> writes;
    // Loops over a copy, since the writes it starts may change the picks when their answers
    // arrive.
    const QList<ServiceListVehicleService> services = selectedServices.get();
    for (const ServiceListVehicleService& service : services) {
        const qint64 id = idOf(service);
        TextField field = priceControllers.value(id);
        if (!field) {
            const double price = service.price.value_or(0.0);
            // Creating the field records its seed as the baseline, so an item that had no input,
            // and so no typed price, is not written.
            field = getPriceController(id, price > 0 ? platform::number::textWithPointZero(price)
                                                     : QString());
        }
        const QString typed = field->text().trimmed();
        // A typed text that differs from the baseline is written, an empty one included; the
        // write-back decides whether there is something to send.
        if (typed != savedServicePrices.value(id))
            writes.push_back(servicePriceAdd(QString::number(id), typed));
    }
    const QList<VehicleProductListVehicleProducts> parts = selectedVehicleProducts.get();
    for (const VehicleProductListVehicleProducts& part : parts) {
        const qint64 id = idOf(part);
        TextField field = vehicleProductPriceControllers.value(id);
        if (!field)
            field = getvehicleproductsPriceController(
                id, partPriceSeed(purchase ? part.purchasePrice : part.price));
        const QString typed = field->text().trimmed();
        if (typed != savedVehicleProductPrices.value(id)) {
            const double quantity = getVehicleProductQuantityController(id)->get();
            // The task starts as it is made: by the time it is in the vector, the list row already
            // shows the new price.
            writes.push_back(vehiclePriceAdd(QString::number(id), typed, {.quantity = quantity}));
        }
    }
    // They run side by side from here; each reports its own failure.
    for (QCoro::Task<>& write : writes)
        co_await std::move(write);
}

// Turns the typed inputs into the picked items, which is what the job sheet reads after a save.
// Runs after the write-backs, so it has the last word on the picks.
void GenericServiceSelectionController::_updateSelectedItemsWithLatestPrices() {
    const bool purchase = isPurchaseEntry(entryType.get());
    // An existing field wins even if its text is empty, so a code the user deleted is removed from
    // the item; the item's own value is used when there is no field.
    const auto typedOr = [](const TextField& field, const std::optional<QString>& own) {
        return field ? field->text().trimmed() : own.value_or(QString());
    };

    QList<ServiceListVehicleService> services;
    for (const ServiceListVehicleService& service : selectedServices.get()) {
        const qint64 id = idOf(service);
        const TextField priceField = priceControllers.value(id);
        if (!priceField) {
            services.append(service);
            continue;
        }
        const double price = typedPrice(priceField->text().trimmed());
        const QString hsn = typedOr(serviceHsnControllers.value(id), service.hsnCode);
        const QString gst = typedOr(serviceGstTaxControllers.value(id), service.gstTax);
        // The price compared is the one the input stands for: the purchase price in a purchase
        // entry, otherwise the selling price.
        const double reference =
            purchase ? priceOf(service.purchasePrice) : service.price.value_or(0.0);
        // An unchanged service is kept as it is, down to the written form of its purchase price.
        if (price == reference && hsn == service.hsnCode.value_or(QString()) &&
            gst == service.gstTax.value_or(QString())) {
            services.append(service);
            continue;
        }
        // Copied whole and then changed, so the AMC mark and the other fields of the service
        // survive.
        ServiceListVehicleService copy = service;
        copy.hsnCode = hsn;
        copy.gstTax = gst;
        if (purchase)
            copy.purchasePrice = platform::number::textWithPointZero(price);
        else
            copy.price = price;
        services.append(std::move(copy));
    }

    QList<VehicleProductListVehicleProducts> parts;
    for (const VehicleProductListVehicleProducts& part : selectedVehicleProducts.get()) {
        const qint64 id = idOf(part);
        const TextField priceField = vehicleProductPriceControllers.value(id);
        if (!priceField) {
            parts.append(part);
            continue;
        }
        const double price = typedPrice(priceField->text().trimmed());
        // A part is built anew in each case, because its quantity has to be set as well; a field
        // not copied here is absent afterwards.
        VehicleProductListVehicleProducts copy;
        copy.id = part.id;
        copy.name = part.name;
        copy.sequence = part.sequence;
        copy.isFavourite = part.isFavourite;
        copy.stockMaintain = part.stockMaintain;
        copy.employeeCommission = part.employeeCommission;
        // From here on the item's quantity is the one chosen on the sheet, taken from the number
        // and not from the text.
        copy.quantity =
            platform::number::textWithPointZero(getVehicleProductQuantityController(id)->get());
        copy.hsnCode = typedOr(productHsnControllers.value(id), part.hsnCode);
        copy.gstTax = typedOr(productGstTaxControllers.value(id), part.gstTax);
        if (purchase) {
            // The input stands for one of the two prices; the other is carried over unchanged.
            copy.price = part.price;
            copy.purchasePrice = price;
        } else {
            copy.price = price;
            copy.purchasePrice = part.purchasePrice;
        }
        parts.append(std::move(copy));
    }
    // Assigned after both lists are built, since assigning wakes watchers, and those should not
    // find the inputs half read.
    selectedServices.assignAll(services);
    selectedVehicleProducts.assignAll(parts);
    // Only the interface is refreshed here; onSelectionChanged is not called, as the caller of
    // save learns the outcome from its result.
    refreshUI.set(refreshUI.get() + 1);
}

// Tells whether an AMC sale may go ahead. Without a job sheet there is nothing to wait for, while
// a job sheet that has no id yet, or a blank one, does not exist on the server.
bool GenericServiceSelectionController::jobsheetExistsOnServer() const {
    const JobsheetLookup* jobsheet = jobsheetLookup();
    if (!jobsheet)
        return true;
    if (!jobsheet->selectedJobsheetId)
        return false;
    const std::optional<QString>& id = jobsheet->selectedJobsheetId->get();
    return id && !id->trimmed().isEmpty();
}

QCoro::Task<bool> GenericServiceSelectionController::runSave(SelectionSaveOptions options) {
    const platform::async::Guard alive(this);
    // The checks on inputs are skipped when nothing is picked, so a plan can be bought by itself.
    const bool anyPicked = !selectedServices.isEmpty() || !selectedVehicleProducts.isEmpty() ||
                           !selectedComplaints.isEmpty();
    // The checks come before the first request, so a refused save has changed nothing on the
    // server.
    if (anyPicked && !validateGstConfiguration())
        co_return false;
    if (anyPicked && !canConfirmSelection(options.validateQuantity))
        co_return false;
    if (options.showCommissionFields && anyPicked && !commissionsWithinPrices())
        co_return false;

    // A price the catalogue refuses is reported by its own write and does not stop the save; the
    // sheet still takes the typed prices.
    auto writing = writeChangedPricesBack();
    co_await std::move(writing);
    if (!alive)
        co_return false;
    _updateSelectedItemsWithLatestPrices();

    // A copy, because the chosen plan may change while the purchase is awaited.
    const std::optional<AmcListPlans> plan = selectedAmcPlan.get();
    // Without a plan to buy, a known customer or a stored job sheet the save ends here
    // successfully and nothing is sold.
    if (!options.purchasePlan || !plan || !plan->id || !customerId || *customerId <= 0 ||
        !jobsheetExistsOnServer())
        co_return true;
    const auto amc = AmcRevenueReportController::findOrPut();
    // The plan is sold for its price in whole rupees, the paise cut off.
    const qint64 amount =
        Money::fromTextOrZero(plan->effectivePrice.value_or(QString())).paise() / 100;
    auto buying = amc->purchasePackage(*customerId, amount, QStringLiteral("Cash"), *plan->id);
    const bool sold = co_await std::move(buying);
    if (!alive)
        co_return false;
    // The save counts as not accepted, although the prices are written and the picks updated by
    // now. The plan stays chosen, so saving again tries the purchase once more.
    if (!sold) {
        ModernToast::showError(QStringLiteral("Failed to purchase AMC plan. Please try again."));
        co_return false;
    }
    // Clearing the plan keeps a second save from selling it again, and through the plan's watcher
    // it also removes the pending subscription.
    selectedAmcPlan.set(std::nullopt);
    if (onAmcPurchased) {
        // The hook is awaited, so the save is not reported as done before the follow-up work is.
        auto after = onAmcPurchased();
        co_await std::move(after);
    }
    co_return true;
}

// ---- Catalogue items from the sheet ----

QCoro::Task<> GenericServiceSelectionController::serviceAdd(QString name) {
    auto creating = quickCreate(std::move(name), true);
    co_await std::move(creating);
}

QCoro::Task<> GenericServiceSelectionController::vehicleProductsAdd(QString name) {
    auto creating = quickCreate(std::move(name), false);
    co_await std::move(creating);
}

namespace {

// A key that is absent or holds something other than an object gives null.
const JsonObject* objectAt(const JsonObject& object, std::string_view key) {
    const auto* value = object.if_contains(key);
    return value && value->is_object() ? &value->as_object() : nullptr;
}

// A member as text, none when absent or null.
std::optional<QString> textAt(const JsonObject& object, std::string_view key) {
    // Numbers are accepted too, so a quantity sent as 5 or as "5" reads the same.
    const auto* value = object.if_contains(key);
    if (!value || value->is_null())
        return std::nullopt;
    return platform::json::anyAsText(*value);
}

QString nameKey(const std::optional<QString>& name) {
    return name.value_or(QString()).trimmed().toLower();
}

// Returns a copy of the first row with that name, trimmed and in any case, so the result outlives
// a change of the list.
template <class T>
std::optional<T> rowNamed(const QList<T>& rows, const QString& name) {
    const QString wanted = name.trimmed().toLower();
    for (const T& row : rows) {
        if (nameKey(row.name) == wanted)
            return row;
    }
    return std::nullopt;
}

} // namespace

// Creates a service or a part from a bare name, reloads its list and picks it. The new item is
// looked for by id, then after a second reload, and finally taken from the answer itself.
QCoro::Task<> GenericServiceSelectionController::quickCreate(QString name, bool isService) {
    const QString failure =
        isService ? QStringLiteral("Failed to add service") : QStringLiteral("Failed to add part");
    const QString errorLog = isService ? QStringLiteral("Error adding service: ")
                                       : QStringLiteral("Error adding part: ");
    const platform::async::Guard alive(this);
    try {
        JsonObject body;
        body["name"] = text(name);
        auto sending = ControllerRequest::post(
            this, isService ? QStringLiteral("service_create") : QStringLiteral("product_create"),
            std::move(body));
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone())
            co_return;
        // A create whose answer never came may be stored: the list reloads by itself
        // (UnconfirmedCreates), and the user looks there before adding it again.
        if (SaveGuard::outcomeUnknown(result)) {
            ControllerRequest::logFailure(result, errorLog);
            ModernToast::showError(SaveGuard::kUnconfirmed);
            co_return;
        }
        // A failure that is known to have stored nothing becomes an exception and is reported in
        // the catch block at the end.
        result.throwIfFailed();
        if (!result.isHttpOk() || !isStatusOne(result)) {
            ModernToast::showError(result.plainMessageOr(failure));
            co_return;
        }
        const JsonObject& answer = result.object();
        // An ordinary lambda that returns the fetch's task, not a coroutine itself, so its
        // captures are needed just while it is being called. The employee filter of the last fetch
        // is used again, so the list keeps its commissions.
        const auto reload = [this, isService]() -> QCoro::Task<> {
            if (isService)
                return fetchServiceList({.search = std::nullopt,
                                         .page = 1,
                                         .reset = true,
                                         .employeeId = lastServiceEmployeeId,
                                         .employeeIds = lastServiceEmployeeIds});
            return fetchSpareproductList({.search = std::nullopt,
                                          .page = 1,
                                          .reset = true,
                                          .employeeId = lastVehicleProductEmployeeId,
                                          .employeeIds = lastVehicleProductEmployeeIds});
        };
        // The remembered search and the typed name go before the reload: the list is fetched
        // unfiltered, and the name has been stored by now.
        if (isService) {
            lastServiceSearch.reset();
            if (newServiceController.get())
                newServiceController.get()->clear();
        } else {
            lastVehicleProductSearch.reset();
            if (newVehicleProductController.get())
                newVehicleProductController.get()->clear();
        }
        auto reloading = reload();
        co_await std::move(reloading);
        if (!alive)
            co_return;

        // The new id and the record the answer describes it with.
        const QList<std::string_view> holders =
            isService ? QList<std::string_view>{"service"}
                      : QList<std::string_view>{"service", "part", "product"};
        // The id at the top of the answer is preferred; the loop below looks into the described
        // record when it is missing there.
        std::optional<qint64> id = integerAt(answer, isService ? "service_id" : "product_id");
        const JsonObject* created = nullptr;
        // The first object found is taken as the record, but the search goes on for an id, so the
        // two may come from different keys.
        for (const std::string_view key : holders) {
            const JsonObject* holder = objectAt(answer, key);
            if (!holder)
                continue;
            if (!created)
                created = holder;
            if (!id)
                id = integerAt(*holder, "id");
        }

        // Without a usable id the name is the one thing left to go by. If no row has it, nothing
        // is picked; the item is stored all the same.
        if (!id || *id < 1) {
            if (isService) {
                if (const auto found = rowNamed(serviceList.get(), name))
                    toggleServiceSelection(*found);
            } else if (const auto found = rowNamed(vehicleproductList.get(), name)) {
                toggleVehicleProductsSelection(*found);
            }
            co_return;
        }
        const auto listed = [this, isService, id] {
            return isService ? rowWithId(serviceList.get(), id) != nullptr
                             : rowWithId(vehicleproductList.get(), id) != nullptr;
        };
        // The list is asked a second time before the item is put together by hand.
        if (!listed()) {
            auto again = reload();
            co_await std::move(again);
            if (!alive)
                co_return;
        }
        if (listed()) {
            if (isService) {
                // Copied out of the list before the toggle, so the pick does not depend on a
                // pointer into rows that may change.
                const ServiceListVehicleService found = *rowWithId(serviceList.get(), id);
                toggleServiceSelection(found);
            } else {
                const VehicleProductListVehicleProducts found =
                    *rowWithId(vehicleproductList.get(), id);
                toggleVehicleProductsSelection(found);
            }
            co_return;
        }
        // Neither the list nor the answer describes the item, so there is nothing to pick.
        if (!created)
            co_return;
        const QString madeName = textAt(*created, "name").value_or(name);
        if (isService) {
            ServiceListVehicleService made;
            made.id = id;
            made.name = madeName;
            made.isFavourite = QStringLiteral("0");
            // A new item has no price yet; 0 makes the price check report it until one is typed.
            made.price = 0.0;
            serviceList.add(made);
            toggleServiceSelection(made);
        } else {
            VehicleProductListVehicleProducts made;
            made.id = id;
            made.name = madeName;
            made.isFavourite = QStringLiteral("0");
            made.price = 0.0;
            // The answer may give the stock under either of two keys; "quantity" is preferred and
            // an empty text stands for neither.
            made.quantity = textAt(*created, "quantity")
                                .value_or(textAt(*created, "stock_quantity").value_or(QString()));
            made.stockMaintain = textAt(*created, "stock_maintain").value_or(QString());
            vehicleproductList.add(made);
            toggleVehicleProductsSelection(made);
        }
    } catch (...) {
        // Read first, while the exception is still being handled.
        const QString error = errorText();
        AppLogger::e(errorLog + error);
        ModernToast::showError(failure + QStringLiteral(": ") + error);
    }
}

namespace {

GenericServiceSelectionController::CatalogueFormPageBuilder& catalogueFormPageBuilder() {
    // One builder for the whole program, empty until setCatalogueFormPageBuilder is called. Until
    // then pushCatalogueForm opens nothing and reports that nothing was saved.
    static GenericServiceSelectionController::CatalogueFormPageBuilder builder;
    return builder;
}

// Loads the business's core business into a catalogue form; a failure is logged when asked.
QCoro::Task<> loadFormCoreBusiness(QPointer<GenericProductServiceController> form, QString kind,
                                   bool logFailure) {
    // The form may have been closed before the load began, hence the weak pointer and this test.
    if (!form)
        co_return;
    try {
        const auto profile = platform::state::Registry::instance().put<ProfileDetailController>(
            [] { return std::make_shared<ProfileDetailController>(); });
        CoreBusinessRefreshHelper helper(profile.get());
        // The loader works directly on members of the form and is given the form itself as the
        // owner of the request.
        auto loading = helper.loadCoreBusinessFromProfile(&form->coreBusinessController,
                                                          form->coreBusinessName,
                                                          form->coreBusinessId, {}, form.data());
        co_await std::move(loading);
    } catch (...) {
        // A failure does not reach the form: it opens without a preset core business.
        // registerCatalogueForm asks for the log entry for edit forms only.
        if (logFailure)
            AppLogger::e(QStringLiteral("onLoadCoreBusiness (") + kind +
                         QStringLiteral(") failed: ") + errorText());
    }
}

// Removes the form controller registered under `tag` when it goes out of scope, unless done.
class TaggedFormRegistration final {
public:
    // Ties the registry entry to a scope: a coroutine that returns early or throws still
    // unregisters its form.
    explicit TaggedFormRegistration(QString tag)
        : tag_(std::move(tag)) {}
    ~TaggedFormRegistration() { remove(); }
    // Not copyable, as each copy would remove the entry when it goes, perhaps while another form
    // uses the tag.
    TaggedFormRegistration(const TaggedFormRegistration&) = delete;
    TaggedFormRegistration& operator=(const TaggedFormRegistration&) = delete;
    void remove() {
        // The entry is removed once. After an explicit remove() the destructor does nothing and so
        // leaves alone a form registered later under the same tag.
        if (done_)
            return;
        done_ = true;
        platform::state::Registry::instance().remove<GenericProductServiceController>(tag_, true);
    }

private:
    QString tag_;
    bool done_ = false;
};

} // namespace

void GenericServiceSelectionController::setCatalogueFormPageBuilder(
    CatalogueFormPageBuilder builder) {
    catalogueFormPageBuilder() = std::move(builder);
}

// Registers the controller of a catalogue form under a tag of its own, so the add and edit forms
// of services and parts do not share one. The caller is responsible for removing it, which
// TaggedFormRegistration does.
std::shared_ptr<GenericProductServiceController>
GenericServiceSelectionController::registerCatalogueForm(const QString& tag, bool isService,
                                                         bool isEdit) const {
    const QString kind = isService ? QStringLiteral("Service") : QStringLiteral("Product");
    // The form's core business comes from the business profile.
    GenericProductServiceController::LoadCoreBusiness loadCoreBusiness =
        [kind, isEdit](GenericProductServiceController* form) {
            // isEdit is passed as the wish for a log entry.
            return loadFormCoreBusiness(form, kind, isEdit);
        };
    return platform::state::Registry::instance().put<GenericProductServiceController>(
        [loadCoreBusiness] {
            return std::make_shared<GenericProductServiceController>(loadCoreBusiness);
        },
        tag);
}

QCoro::Task<bool> GenericServiceSelectionController::pushCatalogueForm(CatalogueFormPage page) {
    // A copy, so replacing the stored builder while the page is open does not affect this one.
    const CatalogueFormPageBuilder builder = catalogueFormPageBuilder();
    if (!builder)
        co_return false;
    auto pushing = AppNavigation::to(
        [builder, page](const platform::nav::RouteSettings&) { return builder(page); },
        QStringLiteral("ProductServiceForm"));
    const QVariant result = co_await std::move(pushing);
    // The type is tested because a QVariant holding a number or text can also convert to true. A
    // page closed without a result gives false.
    co_return result.typeId() == QMetaType::Bool&& result.toBool();
}

QCoro::Task<> GenericServiceSelectionController::openAddService(QWidget* context,
                                                                std::optional<QString> name) {
    auto opening = openAddForm(context, std::move(name), true);
    co_await std::move(opening);
}

QCoro::Task<> GenericServiceSelectionController::openAddProduct(QWidget* context,
                                                                std::optional<QString> name) {
    auto opening = openAddForm(context, std::move(name), false);
    co_await std::move(opening);
}

// Opens an empty form and, if it was saved, reloads the list and picks the new item by its name.
QCoro::Task<> GenericServiceSelectionController::openAddForm(QWidget* context,
                                                             std::optional<QString> name,
                                                             bool isService) {
    // The widget may be destroyed while the form loads or is open, so it is held weakly.
    const QPointer<QWidget> page(context);
    const platform::async::Guard alive(this);
    const QString tag = isService ? kAddServiceTag : kAddProductTag;
    // This pointer keeps the form alive to the end of the method, so its name can be read after
    // the page has closed.
    const auto form = registerCatalogueForm(tag, isService, false);
    TaggedFormRegistration registration(tag);
    if (!isService) {
        // An employee needs the add-items right; the check shows its own refusal.
        const QString loginType = LoginTypeHelper::getLoginType().value_or(QString());
        // Tells a widget that was given and has gone from one that was not given: only the first
        // ends the call.
        if (context && !page)
            co_return;
        if (loginType == QStringLiteral("garage_employee") ||
            loginType == QStringLiteral("shop_employee")) {
            const auto permissions = EmployeePermissionController::put();
            if (!permissions->checkAddProductServicePermission(page))
                co_return;
        }
    }
    form->isService.set(isService);
    form->isEdit.set(false);
    // Clears what an earlier use may have left; it has to run before the employee and the name are
    // filled in.
    form->resetForm();
    if (const std::optional<qint64> employee = selectedEmployeeId.get(); employee && *employee > 0)
        form->employeeId = QString::number(*employee);
    if (name && !name->isEmpty()) {
        form->nameController.setText(*name);
        form->isNamePrefilled = true;
    }
    // The choices of the form are loaded before the page opens, so it does not appear with empty
    // lists.
    auto loading = form->ensureMasterDataLoaded();
    co_await std::move(loading);
    auto pushing = pushCatalogueForm({.controller = form, .isEdit = false, .isService = isService});
    const bool saved = co_await std::move(pushing);
    // Read after the page has closed, because the user may have changed the prefilled name; the
    // reloaded list is searched for the saved one.
    const QString savedName = form->nameController.text();
    // The entry goes before the reload, so the form can be opened again while the list is still
    // loading.
    registration.remove();
    if (!saved || !alive)
        co_return;
    if (isService) {
        auto reloading = fetchServiceList({.page = 1, .reset = true});
        co_await std::move(reloading);
        if (!alive)
            co_return;
        // Adds and does not toggle: an item of this name that is already picked stays picked.
        if (const auto found = rowNamed(serviceList.get(), savedName))
            addServiceToSelection(*found);
    } else {
        auto reloading = fetchSpareproductList({.page = 1, .reset = true});
        co_await std::move(reloading);
        if (!alive)
            co_return;
        if (const auto found = rowNamed(vehicleproductList.get(), savedName))
            addPartToSelection(*found);
    }
}

// Puts what was typed on the sheet over the values loaded into the edit form. An empty or missing
// input leaves the form's loaded value.
void GenericServiceSelectionController::overlayTypedValues(GenericProductServiceController& form,
                                                           qint64 id, bool isService) {
    const auto typed = [](const TextFields& fields, qint64 key) {
        const TextField field = fields.value(key);
        return field ? field->text().trimmed() : QString();
    };
    const QString hsn = typed(isService ? serviceHsnControllers : productHsnControllers, id);
    if (!hsn.isEmpty()) {
        form.hsnCodeController.setText(hsn);
        form.isHsnSet = true;
    }
    const QString gst = typed(isService ? serviceGstTaxControllers : productGstTaxControllers, id);
    if (!gst.isEmpty()) {
        // Sets both the shown rate and the matching tax choice of the form.
        form.gstTaxController.setText(gst);
        form.setGstTaxByPercentage(gst);
    }
    const QString price = typed(isService ? priceControllers : vehicleProductPriceControllers, id);
    if (!price.isEmpty())
        form.sellingPriceController.setText(price);
}

// Makes the inputs of an edited item show its new values, replacing typed ones. Missing inputs are
// not created, and a price of 0 is shown as an empty field.
void GenericServiceSelectionController::rewriteItemInputs(qint64 id, bool isService, double price,
                                                          const std::optional<QString>& hsn,
                                                          const std::optional<QString>& gst) {
    if (id <= 0)
        return;
    if (const TextField field =
            (isService ? priceControllers : vehicleProductPriceControllers).value(id))
        field->setText(price > 0 ? platform::number::textWithPointZero(price) : QString());
    if (const TextField field =
            (isService ? serviceHsnControllers : productHsnControllers).value(id))
        field->setText(hsn.value_or(QString()));
    if (const TextField field =
            (isService ? serviceGstTaxControllers : productGstTaxControllers).value(id))
        field->setText(gst.value_or(QString()));
}

// Loads an edit form in a fixed order: core business, choices, the item's details, and last the
// values typed on the sheet. An overlay before the details would be overwritten by them.
QCoro::Task<> GenericServiceSelectionController::loadEditedItem(
    QPointer<GenericServiceSelectionController> self,
    std::shared_ptr<GenericProductServiceController> form, qint64 id, bool isService,
    QString itemId) {
    try {
        // The form may have been given no loader; the remaining steps do not depend on one.
        if (form->onLoadCoreBusiness) {
            auto core = form->onLoadCoreBusiness(form.get());
            co_await std::move(core);
        }
        auto master = form->ensureMasterDataLoaded();
        co_await std::move(master);
        auto detail = form->fetchShopListDetail(itemId);
        co_await std::move(detail);
        // The selection is needed for the overlay alone. If it has gone, the form still shows the
        // item as the catalogue has it.
        if (self)
            self->overlayTypedValues(*form, id, isService);
    } catch (...) {
        AppLogger::e(QStringLiteral("onFetchProductServiceDetail (") +
                     (isService ? QStringLiteral("Service") : QStringLiteral("Product")) +
                     QStringLiteral(") failed: ") + errorText());
    }
}

QCoro::Task<>
GenericServiceSelectionController::openEditService(QWidget*, ServiceListVehicleService service) {
    // The service is taken by value, so its id can be used after the page has closed, when the row
    // it came from may be gone.
    const platform::async::Guard alive(this);
    const qint64 id = idOf(service);
    const auto form = registerCatalogueForm(kEditServiceTag, true, true);
    TaggedFormRegistration registration(kEditServiceTag);
    form->isService.set(true);
    form->isEdit.set(true);
    const QPointer<GenericServiceSelectionController> self(this);
    CatalogueFormPage page{.controller = form,
                           .isEdit = true,
                           .isService = true,
                           .productServiceId = QString::number(id),
                           .onFetchProductServiceDetail = {}};
    // The page calls this when it is ready to load. It holds the form strongly, so the form lives
    // through the load, and the selection weakly.
    page.onFetchProductServiceDetail = [self, form, id](QString itemId) {
        return loadEditedItem(self, form, id, true, std::move(itemId));
    };
    auto pushing = pushCatalogueForm(std::move(page));
    const bool saved = co_await std::move(pushing);
    registration.remove();
    if (!saved || !alive)
        co_return;
    auto reloading = fetchServiceList({.page = 1, .reset = true});
    co_await std::move(reloading);
    if (!alive)
        co_return;
    // Looked up after the reload: if the service was dropped from the picks or is no longer in the
    // list, nothing is refreshed.
    const qsizetype index = indexOfId(selectedServices.get(), service.id);
    const ServiceListVehicleService* row = rowWithId(serviceList.get(), service.id);
    if (index < 0 || !row)
        co_return;
    const ServiceListVehicleService& picked = selectedServices.get().at(index);
    // The catalogue's new name, code and rate are taken over, while the price and the AMC fields
    // come from the pick below, as the price was set for this sheet.
    ServiceListVehicleService refreshed = *row;
    const bool amc = picked.isAmcService == QStringLiteral("1");
    // A picked price of 450 stays, and so does 0 for an AMC service; otherwise the row's price is
    // used.
    refreshed.price =
        picked.price && (*picked.price > 0 || amc) ? *picked.price : row->price.value_or(0.0);
    refreshed.isAmcService = picked.isAmcService;
    refreshed.amcRemainingQuantity = picked.amcRemainingQuantity;
    refreshed.amcSubscriptionId = picked.amcSubscriptionId;
    selectedServices.setAt(index, refreshed);
    // The inputs are rewritten because their getters would leave a non-empty text alone, and the
    // save would then bring the old code and rate back.
    rewriteItemInputs(id, true, refreshed.price.value_or(0.0), refreshed.hsnCode, refreshed.gstTax);
    if (onSelectionChanged)
        onSelectionChanged();
}

// Differs from openEditService in the price: a part takes the catalogue's price after an edit,
// where a service keeps the one set on the sheet.
QCoro::Task<>
GenericServiceSelectionController::openEditProduct(QWidget*,
                                                   VehicleProductListVehicleProducts part) {
    const platform::async::Guard alive(this);
    const qint64 id = idOf(part);
    const auto form = registerCatalogueForm(kEditProductTag, false, true);
    TaggedFormRegistration registration(kEditProductTag);
    form->isService.set(false);
    form->isEdit.set(true);
    const QPointer<GenericServiceSelectionController> self(this);
    CatalogueFormPage page{.controller = form,
                           .isEdit = true,
                           .isService = false,
                           .productServiceId = QString::number(id),
                           .onFetchProductServiceDetail = {}};
    page.onFetchProductServiceDetail = [self, form, id](QString itemId) {
        return loadEditedItem(self, form, id, false, std::move(itemId));
    };
    auto pushing = pushCatalogueForm(std::move(page));
    const bool saved = co_await std::move(pushing);
    registration.remove();
    if (!saved || !alive)
        co_return;
    // Must be set before the reload starts, as the merge of page 1 reads it to leave this part's
    // row unmerged.
    partFromCatalogue_ = part.id;
    auto reloading = fetchSpareproductList({.page = 1, .reset = true});
    co_await std::move(reloading);
    if (!alive)
        co_return;
    // The exception holds for that one reload. Later ones keep a price set on the sheet again.
    partFromCatalogue_.reset();
    const qsizetype index = indexOfId(selectedVehicleProducts.get(), part.id);
    const VehicleProductListVehicleProducts* row = rowWithId(vehicleproductList.get(), part.id);
    if (index < 0 || !row)
        co_return;
    // The catalogue row as the server sends it: a price typed for this sheet only is replaced.
    const VehicleProductListVehicleProducts refreshed = *row;
    // The whole row replaces the pick. If the catalogue now says 130 and the sheet had 120, both
    // the pick and its input show 130.
    selectedVehicleProducts.setAt(index, refreshed);
    rewriteItemInputs(id, false, refreshed.price.value_or(0.0), refreshed.hsnCode,
                      refreshed.gstTax);
    if (onSelectionChanged)
        onSelectionChanged();
}

} // namespace corvane
