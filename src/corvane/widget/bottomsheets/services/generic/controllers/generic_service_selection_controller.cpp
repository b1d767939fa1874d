#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/models/entity/complain_list_entity.h"
#include "corvane/models/entity/service_list_entity.h"
#include "corvane/models/entity/vehicle_product_list_entity.h"
#include "corvane/utils/core/app_logger.h"
#include "corvane/utils/helper/employee_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/config/app_config.h"
#include "platform/number/amount.h"
#include "platform/state/registry.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace corvane {

namespace {

using platform::json::JsonObject;

// Logout keeps the job sheets' selection registered but empties it: a kept selection would
// carry one account's picked items, prices and commissions into the next account's job sheet.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountReset<GenericServiceSelectionController>(
        QStringLiteral("GenericServiceSelectionController"),
        [](GenericServiceSelectionController& selection) {
            // The inputs are emptied before they are released, so that none still shown
            // keeps a text of the account.
            selection.clearCommissionControllers();
            selection.clearPriceControllers();
            selection.resetSelections();
        });
});

constexpr qint64 kSearchPauseMs = 350;
const QString kPendingInvoice = QStringLiteral("Pending Selection");
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

boost::json::value text(const QString& value) {
    return platform::json::toJsonString(value);
}

QString errorText() {
    return ControllerRequest::errorText(std::current_exception());
}

template <class T>
qint64 idOf(const T& item) {
    return item.id.value_or(0);
}

template <class T>
QSet<qint64> idsOf(const QList<T>& items) {
    QSet<qint64> ids;
    ids.reserve(items.size());
    for (const T& item : items)
        ids.insert(idOf(item));
    return ids;
}

template <class T>
bool isPicked(const QList<T>& picked, qint64 id) {
    return std::any_of(picked.cbegin(), picked.cend(),
                       [id](const T& item) { return item.id && *item.id == id; });
}

// The "employee_id" of a list request: the ids above 0 joined with "," when a list of ids is
// known; else the single id when above 0.
std::optional<QString> employeeIdText(const std::optional<QList<qint64>>& ids,
                                      const std::optional<qint64>& single) {
    if (ids && !ids->isEmpty()) {
        QStringList kept;
        for (const qint64 id : *ids) {
            if (id > 0)
                kept.append(QString::number(id));
        }
        if (kept.isEmpty())
            return std::nullopt;
        return kept.join(QLatin1Char(','));
    }
    if (single && *single > 0)
        return QString::number(*single);
    return std::nullopt;
}

// A picked service refreshed from its row on a new page 1: the row's catalogue data with the
// picked price (when above 0 or covered by AMC), purchase price and AMC fields.
ServiceListVehicleService mergedService(const ServiceListVehicleService& row,
                                        const ServiceListVehicleService& picked) {
    ServiceListVehicleService merged = row;
    const bool amc = picked.isAmcService == QStringLiteral("1");
    merged.price =
        picked.price && (*picked.price > 0 || amc) ? *picked.price : row.price.value_or(0.0);
    if (picked.purchasePrice && !picked.purchasePrice->isEmpty() &&
        *picked.purchasePrice != QStringLiteral("0"))
        merged.purchasePrice = picked.purchasePrice;
    merged.isAmcService = picked.isAmcService;
    merged.amcRemainingQuantity = picked.amcRemainingQuantity;
    merged.amcSubscriptionId = picked.amcSubscriptionId;
    if (!row.employeeCommission)
        merged.employeeCommission = picked.employeeCommission;
    return merged;
}

VehicleProductListVehicleProducts mergedPart(const VehicleProductListVehicleProducts& row,
                                             const VehicleProductListVehicleProducts& picked) {
    VehicleProductListVehicleProducts merged = row;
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
    QHash<qint64, qsizetype> rowAt;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).id && !rowAt.contains(*rows.at(i).id))
            rowAt.insert(*rows.at(i).id, i);
    }
    QList<T> picks = picked.get();
    bool picksChanged = false;
    for (T& pick : picks) {
        if (!pick.id)
            continue;
        const auto found = rowAt.constFind(*pick.id);
        if (found != rowAt.cend()) {
            T refreshed = merge(rows.at(*found), pick);
            rows[*found] = refreshed;
            pick = std::move(refreshed);
            picksChanged = true;
        } else {
            rowAt.insert(*pick.id, rows.size());
            rows.append(pick);
        }
    }
    if (picksChanged)
        picked.assignAll(std::move(picks));
    return rows;
}

// A further page adds only the rows whose id the list does not hold yet.
template <class T>
QList<T> newRows(const QList<T>& rows, const QList<T>& loaded) {
    const QSet<qint64> known = idsOf(loaded);
    QList<T> added;
    for (const T& row : rows) {
        if (!known.contains(idOf(row)))
            added.append(row);
    }
    return added;
}

// A list's full address as the request path sends it: the part after the API base URL and
// "/api/" (every creator passes an address there).
QString endpointOf(const QString& url) {
    const QString prefix = platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/");
    return url.startsWith(prefix) ? url.mid(prefix.size()) : url;
}

QString lowered(const std::optional<QString>& text) {
    return text.value_or(QString()).toLower();
}

// The display order: (i) with an active search a matching row first, (ii) picked rows,
// (iii) favourites, (iv) the loaded order. One sort over precomputed keys.
template <class T, class Matches>
QList<T> displayOrder(const QList<T>& loaded, const QList<T>& picked,
                      const std::optional<QString>& lastSearch, Matches matches) {
    const QSet<qint64> pickedIds = idsOf(picked);
    const QString search = lastSearch.value_or(QString()).trimmed().toLower();
    const bool searching = !search.isEmpty();
    struct Key {
        bool match;
        bool picked;
        bool favourite;
        qsizetype position;
    };
    std::vector<Key> keys;
    keys.reserve(std::size_t(loaded.size()));
    for (qsizetype i = 0; i < loaded.size(); ++i) {
        const T& row = loaded.at(i);
        keys.push_back({searching && matches(row, search), pickedIds.contains(idOf(row)),
                        row.isFavourite == QStringLiteral("1"), i});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.match != b.match)
            return a.match;
        if (a.picked != b.picked)
            return a.picked;
        if (a.favourite != b.favourite)
            return a.favourite;
        return a.position < b.position;
    });
    QList<T> ordered;
    ordered.reserve(loaded.size());
    for (const Key& key : keys)
        ordered.append(loaded.at(key.position));
    return ordered;
}

GenericServiceSelectionController::TextField newTextField(const QString& value = {}) {
    return std::make_shared<TextEditingController>(value);
}

} // namespace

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
    , complaints(this, {.logPrefix = QStringLiteral("Error fetching complaint services: "),
                        .rows = {},
                        .hasMore = [this](const JsonObject&, int,
                                          qsizetype) { return complaintRowsRead_ > 0; },
                        .accept = {}})
    , services(this, {.logPrefix = QStringLiteral("Error fetching services: "),
                      .rows = {},
                      .hasMore = [this](const JsonObject&, int,
                                        qsizetype) { return serviceRowsRead_ > 0; },
                      .accept = {}})
    , vehicleProducts(
          this, {.logPrefix = QStringLiteral("Error fetching vehicle parts: "),
                 .rows = {},
                 .hasMore = [this](const JsonObject&, int, qsizetype) { return partRowsRead_ > 0; },
                 .accept = {}}) {
    // The first pages count as loading until they are asked for.
    complainServicesLoading.set(true);
    servicesLoading.set(true);
    productsLoading.set(true);
    newServiceController.set(newTextField());
    newComplaintController.set(newTextField());
    newVehicleProductController.set(newTextField());
    newAmcPlanController.set(newTextField());

    debounce(
        serviceSearch_.edits, [this] { runServiceSearch(); }, kSearchPauseMs);
    debounce(
        vehicleProductSearch_.edits, [this] { runVehicleProductSearch(); }, kSearchPauseMs);
    debounce(
        complaintSearch_.edits, [this] { runComplaintSearch(); }, kSearchPauseMs);
}

GenericServiceSelectionController::GenericServiceSelectionController(FavouriteBody complaintBody,
                                                                     FavouriteBody serviceBody,
                                                                     FavouriteBody productBody)
    : GenericServiceSelectionController(std::move(complaintBody), std::move(serviceBody),
                                        std::move(productBody), Options{}) {}

GenericServiceSelectionController::~GenericServiceSelectionController() = default;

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
    Controller::onInit();
    try {
        const std::shared_ptr<AccountSettingController> settings = accountSettings();
        updateGstStatus();
        const std::weak_ptr<AccountSettingController> weakSettings = settings;
        ever(settings->isSubGst, [this, weakSettings](const int value) {
            const auto current = weakSettings.lock();
            if (current && current->isGstEnabled())
                isWithGst.set(value == 1);
            updateGstStatus();
        });
        ever(settings->isGst, [this, weakSettings](const int value) {
            const auto current = weakSettings.lock();
            if (value == 0)
                isWithGst.set(false);
            else
                isWithGst.set(current && current->isSubGstEnabled());
            updateGstStatus();
        });
        watchJobsheet();
    } catch (...) {
        AppLogger::e(QStringLiteral("Error initializing isWithGst: ") + errorText());
    }

    ever(selectedAmcPlan,
         [this](const std::optional<AmcListPlans>& plan) { refreshPendingSubscription(plan); });
    ever(selectedAmcSubscription, [this] { remarkAmcServices(); });
    ever(selectedAmcPlan, [this] { remarkAmcServices(); });
    ever(selectedVehicleProducts, [this] { ensurePickedPartQuantities(); });
}

void GenericServiceSelectionController::onClose() {
    // The search debounces stopped with the controller's workers, before this hook.
    priceControllers.clear();
    vehicleProductPriceControllers.clear();
    vehicleProductQuantityControllers.clear();
    vehicleProductQuantityTextControllers.clear();
    commissionControllers.clear();
    vehicleProductCommissionControllers.clear();
    Controller::onClose();
}

bool GenericServiceSelectionController::jobsheetControllerRegistered() const {
    return false;
}

void GenericServiceSelectionController::watchJobsheet() {
    // The job sheet's detail, edit mode and invoice type are watched only when a job sheet
    // controller is registered now (each change reruns updateGstStatus); the job sheets' own
    // instance is made inside that controller's constructor and so has none. The watches join
    // with the job sheet state.
    if (!jobsheetControllerRegistered())
        return;
}

std::shared_ptr<AccountSettingController>
GenericServiceSelectionController::accountSettings() const {
    return platform::state::Registry::instance().put<AccountSettingController>(
        [] { return std::make_shared<AccountSettingController>(); });
}

void GenericServiceSelectionController::changed() {
    refreshUI.set(refreshUI.get() + 1);
    if (onSelectionChanged)
        onSelectionChanged();
}

// ---- Lists ----

QCoro::Task<> GenericServiceSelectionController::complaintServiceList(ComplaintFetch args) {
    const bool firstPage = args.page == 1 || args.reset;
    const bool hasSearch = args.search && !args.search->isEmpty();
    if (firstPage) {
        lastComplaintSearch = args.search;
        if (args.coreServiceId)
            coreServiceId = args.coreServiceId;
    }
    JsonObject body;
    body["search"] = ControllerRequest::textOrNull(args.search ? args.search : lastComplaintSearch);
    body["page"] = args.page;
    const qint64 core = args.coreServiceId.value_or(coreServiceId.value_or(0));
    if (core > 0)
        body["core_service_id"] = text(QString::number(core));

    PagedList<ComplainListComplaints>::Page page;
    page.call = ApiCall::post(QStringLiteral("complaint_list"), std::move(body));
    page.page = args.page;
    page.firstPage = firstPage;
    page.showLoading = !hasSearch;
    page.rows = [this, firstPage](const JsonObject& answer) {
        return readComplaintPage(answer, firstPage);
    };
    auto fetching = complaints.fetch(std::move(page));
    co_await std::move(fetching);
}

QCoro::Task<> GenericServiceSelectionController::fetchServiceList(ListFetch args) {
    const bool firstPage = args.page == 1 || args.reset;
    const bool hasSearch = args.search && !args.search->isEmpty();
    if (firstPage) {
        lastServiceSearch = args.search;
        lastServiceEmployeeId = args.employeeId ? args.employeeId : selectedEmployeeId.get();
        if (args.employeeIds)
            lastServiceEmployeeIds = args.employeeIds;
        else if (!selectedEmployeeIds.isEmpty())
            lastServiceEmployeeIds = selectedEmployeeIds.get();
        else
            lastServiceEmployeeIds.reset();
        if (args.coreServiceId)
            coreServiceId = args.coreServiceId;
    }
    JsonObject body;
    body["search"] = ControllerRequest::textOrNull(args.search ? args.search : lastServiceSearch);
    body["page"] = args.page;
    body["status"] = text(serviceFilterType.get());
    const std::optional<qint64> single =
        args.employeeId
            ? args.employeeId
            : (lastServiceEmployeeId ? lastServiceEmployeeId : selectedEmployeeId.get());
    body["employee_id"] = ControllerRequest::textOrNull(
        employeeIdText(args.employeeIds ? args.employeeIds : lastServiceEmployeeIds, single));
    const qint64 core = args.coreServiceId.value_or(coreServiceId.value_or(0));
    if (core > 0)
        body["core_service_id"] = text(QString::number(core));

    ApiCall call = ApiCall::post(endpointOf(serviceListUrl), std::move(body));
    PagedList<ServiceListVehicleService>::Page page;
    page.call = std::move(call);
    page.page = args.page;
    page.firstPage = firstPage;
    page.showLoading = firstPage && !hasSearch;
    page.rows = [this, firstPage](const JsonObject& answer) {
        return readServicePage(answer, firstPage);
    };
    quint64 ticket = 0;
    if (firstPage) {
        ticket = ++serviceFirstPages_;
        if (hasSearch)
            isSearchingServices.set(true);
    }
    const platform::async::Guard alive(this);
    auto fetching = services.fetch(std::move(page));
    co_await std::move(fetching);
    if (!alive)
        co_return;
    if (firstPage && ticket == serviceFirstPages_)
        isSearchingServices.set(false);
}

QCoro::Task<> GenericServiceSelectionController::fetchSpareproductList(ListFetch args) {
    const bool firstPage = args.page == 1 || args.reset;
    const bool hasSearch = args.search && !args.search->isEmpty();
    if (firstPage) {
        lastVehicleProductSearch = args.search;
        lastVehicleProductEmployeeId = args.employeeId ? args.employeeId : selectedEmployeeId.get();
        if (args.employeeIds)
            lastVehicleProductEmployeeIds = args.employeeIds;
        else if (!selectedEmployeeIds.isEmpty())
            lastVehicleProductEmployeeIds = selectedEmployeeIds.get();
        else
            lastVehicleProductEmployeeIds.reset();
        if (args.coreServiceId)
            coreServiceId = args.coreServiceId;
    }
    JsonObject body;
    body["search"] =
        ControllerRequest::textOrNull(args.search ? args.search : lastVehicleProductSearch);
    body["page"] = args.page;
    body["status"] = text(productFilterType.get());
    const std::optional<qint64> single =
        args.employeeId ? args.employeeId
                        : (lastVehicleProductEmployeeId ? lastVehicleProductEmployeeId
                                                        : selectedEmployeeId.get());
    body["employee_id"] = ControllerRequest::textOrNull(employeeIdText(
        args.employeeIds ? args.employeeIds : lastVehicleProductEmployeeIds, single));
    const qint64 core = args.coreServiceId.value_or(coreServiceId.value_or(0));
    if (core > 0)
        body["core_service_id"] = text(QString::number(core));

    ApiCall call = ApiCall::post(endpointOf(productListUrl), std::move(body));
    PagedList<VehicleProductListVehicleProducts>::Page page;
    page.call = std::move(call);
    page.page = args.page;
    page.firstPage = firstPage;
    page.showLoading = firstPage && !hasSearch;
    page.rows = [this, firstPage](const JsonObject& answer) {
        return readPartPage(answer, firstPage);
    };
    quint64 ticket = 0;
    if (firstPage) {
        ticket = ++partFirstPages_;
        if (hasSearch)
            isSearchingVehicleProducts.set(true);
    }
    const platform::async::Guard alive(this);
    auto fetching = vehicleProducts.fetch(std::move(page));
    const bool applied = co_await std::move(fetching);
    if (!alive)
        co_return;
    if (firstPage && ticket == partFirstPages_)
        isSearchingVehicleProducts.set(false);
    if (applied && firstPage)
        ensurePickedPartQuantities();
}

QList<ServiceListVehicleService>
GenericServiceSelectionController::readServicePage(const JsonObject& answer, bool firstPage) {
    QList<ServiceListVehicleService> rows =
        ServiceListEntity::fromJson(answer).services.value_or(QList<ServiceListVehicleService>());
    serviceRowsRead_ = rows.size();
    if (!firstPage)
        return newRows(rows, serviceList.get());
    return mergePicked(std::move(rows), selectedServices, mergedService);
}

QList<VehicleProductListVehicleProducts>
GenericServiceSelectionController::readPartPage(const JsonObject& answer, bool firstPage) {
    QList<VehicleProductListVehicleProducts> rows =
        VehicleProductListEntity::fromJson(answer).vehicleParts.value_or(
            QList<VehicleProductListVehicleProducts>());
    partRowsRead_ = rows.size();
    if (!firstPage)
        return newRows(rows, vehicleproductList.get());
    return mergePicked(std::move(rows), selectedVehicleProducts, mergedPart);
}

QList<ComplainListComplaints>
GenericServiceSelectionController::readComplaintPage(const JsonObject& answer, bool firstPage) {
    QList<ComplainListComplaints> rows =
        ComplainListEntity::fromJson(answer).complaints.value_or(QList<ComplainListComplaints>());
    complaintRowsRead_ = rows.size();
    if (!firstPage)
        return newRows(rows, complainServiceList.get());
    QSet<qint64> present = idsOf(rows);
    for (const ComplainListComplaints& picked : selectedComplaints.get()) {
        if (picked.id && !present.contains(*picked.id)) {
            present.insert(*picked.id);
            rows.append(picked);
        }
    }
    return rows;
}

void GenericServiceSelectionController::searchAfterPause(SearchField& field, const QString& text) {
    field.text = text;
    field.edits.set(field.edits.get() + 1); // every change restarts the pause
}

void GenericServiceSelectionController::onServiceSearchChanged(const QString& text) {
    searchAfterPause(serviceSearch_, text);
}

void GenericServiceSelectionController::onVehicleProductSearchChanged(const QString& text) {
    searchAfterPause(vehicleProductSearch_, text);
}

void GenericServiceSelectionController::onComplaintSearchChanged(const QString& text) {
    searchAfterPause(complaintSearch_, text);
}

void GenericServiceSelectionController::onAmcPlanSearchChanged(const QString&) {
    // The AMC plan list is searched nowhere.
}

void GenericServiceSelectionController::runServiceSearch() {
    const QString query = serviceSearch_.text.trimmed();
    if (query.size() == 1)
        return;
    serviceSearchQuery.set(query);
    if (query.isEmpty())
        lastServiceSearch.reset();
    services.restart();
    ListFetch args{.search = query.isEmpty() ? std::nullopt : std::optional<QString>(query),
                   .page = 1,
                   .reset = true,
                   .coreServiceId = coreServiceId};
    ControllerRequest::startLogged(fetchServiceList(std::move(args)),
                                   QStringLiteral("Error fetching services: "), this);
}

void GenericServiceSelectionController::runVehicleProductSearch() {
    const QString query = vehicleProductSearch_.text.trimmed();
    if (query.size() == 1)
        return;
    vehicleProductSearchQuery.set(query);
    if (query.isEmpty())
        lastVehicleProductSearch.reset();
    vehicleProducts.restart();
    ListFetch args{.search = query.isEmpty() ? std::nullopt : std::optional<QString>(query),
                   .page = 1,
                   .reset = true,
                   .coreServiceId = coreServiceId};
    ControllerRequest::startLogged(fetchSpareproductList(std::move(args)),
                                   QStringLiteral("Error fetching vehicle parts: "), this);
}

void GenericServiceSelectionController::runComplaintSearch() {
    const QString query = complaintSearch_.text.trimmed();
    if (query.size() == 1)
        return;
    complaintSearchQuery.set(query);
    if (query.isEmpty())
        lastComplaintSearch.reset();
    complaints.restart();
    ComplaintFetch args{.search = query.isEmpty() ? std::nullopt : std::optional<QString>(query),
                        .page = 1,
                        .reset = true,
                        .coreServiceId = coreServiceId};
    ControllerRequest::startLogged(complaintServiceList(std::move(args)),
                                   QStringLiteral("Error fetching complaint services: "), this);
}

QCoro::Task<> GenericServiceSelectionController::loadMoreServices() {
    if (isLoadingMoreServices.get() || !hasMoreServices.get())
        co_return;
    ListFetch args{.search = lastServiceSearch,
                   .page = servicePage.get() + 1,
                   .reset = false,
                   .employeeId = lastServiceEmployeeId,
                   .employeeIds = lastServiceEmployeeIds,
                   .coreServiceId = coreServiceId};
    auto fetching = fetchServiceList(std::move(args));
    co_await std::move(fetching);
}

QCoro::Task<> GenericServiceSelectionController::loadMoreVehicleProducts() {
    if (isLoadingMoreVehicleProducts.get() || !hasMoreVehicleProducts.get())
        co_return;
    ListFetch args{.search = lastVehicleProductSearch,
                   .page = vehicleProductPage.get() + 1,
                   .reset = false,
                   .employeeId = lastVehicleProductEmployeeId,
                   .employeeIds = lastVehicleProductEmployeeIds,
                   .coreServiceId = coreServiceId};
    auto fetching = fetchSpareproductList(std::move(args));
    co_await std::move(fetching);
}

QCoro::Task<> GenericServiceSelectionController::loadMoreComplaints() {
    if (isLoadingMoreComplaints.get() || !hasMoreComplaints.get())
        co_return;
    ComplaintFetch args{.search = lastComplaintSearch,
                        .page = complaintPage.get() + 1,
                        .reset = false,
                        .coreServiceId = coreServiceId};
    auto fetching = complaintServiceList(std::move(args));
    co_await std::move(fetching);
}

QList<ServiceListVehicleService> GenericServiceSelectionController::sortedServiceList() const {
    return displayOrder(serviceList.get(), selectedServices.get(), lastServiceSearch,
                        [](const ServiceListVehicleService& row, const QString& search) {
                            return lowered(row.name).contains(search) ||
                                   lowered(row.hsnCode).contains(search);
                        });
}

QList<VehicleProductListVehicleProducts>
GenericServiceSelectionController::sortedVehicleProductList() const {
    return displayOrder(
        vehicleproductList.get(), selectedVehicleProducts.get(), lastVehicleProductSearch,
        [](const VehicleProductListVehicleProducts& row, const QString& search) {
            return lowered(row.name).contains(search) || lowered(row.hsnCode).contains(search);
        });
}

QList<ComplainListComplaints> GenericServiceSelectionController::sortedComplaintList() const {
    return displayOrder(complainServiceList.get(), selectedComplaints.get(), lastComplaintSearch,
                        [](const ComplainListComplaints& row, const QString& search) {
                            return lowered(row.name).contains(search);
                        });
}

void GenericServiceSelectionController::resetSearchState() {
    lastServiceSearch.reset();
    lastVehicleProductSearch.reset();
    lastComplaintSearch.reset();
    lastServiceEmployeeId.reset();
    lastServiceEmployeeIds.reset();
    lastVehicleProductEmployeeId.reset();
    lastVehicleProductEmployeeIds.reset();
    serviceSearchQuery.set(QString());
    complaintSearchQuery.set(QString());
    vehicleProductSearchQuery.set(QString());
    for (platform::state::Rx<TextField>* field :
         {&newServiceController, &newComplaintController, &newVehicleProductController}) {
        if (field->get())
            field->get()->clear();
    }
}

QCoro::Task<> GenericServiceSelectionController::refreshAllData(bool) {
    if (isLoading.get())
        co_return;
    isLoading.set(true);
    std::optional<qint64> employeeId;
    if (const std::optional<QString> id = EmployeeHelper::getEmployeeProfileId()) {
        bool isNumber = false;
        const qint64 value = id->toLongLong(&isNumber);
        if (isNumber)
            employeeId = value;
    }
    std::optional<QList<qint64>> employeeIds;
    if (!employeeId && !selectedEmployeeIds.isEmpty())
        employeeIds = selectedEmployeeIds.get();

    const platform::async::Guard alive(this);
    complaints.restart();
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
    for (QCoro::Task<>* task : {&complaintsLoading, &servicesLoadingTask, &partsLoading}) {
        try {
            co_await std::move(*task);
        } catch (...) {
            // Each fetch logs its own failure.
        }
    }
    if (alive)
        isLoading.set(false);
}

// ---- Housekeeping ----

void GenericServiceSelectionController::releaseFields(TextFields& fields, bool emptyFirst) {
    for (const TextField& field : std::as_const(fields)) {
        if (!field)
            continue;
        if (emptyFirst)
            field->clear();
        // A released field no longer reaches this selection, whoever still shows it.
        QObject::disconnect(field.get(), nullptr, this, nullptr);
    }
    fields.clear();
}

void GenericServiceSelectionController::resetSelections() {
    selectedServices.clear();
    selectedComplaints.clear();
    selectedVehicleProducts.clear();
    selectedAmcPlan.set(std::nullopt);
    selectedAmcSubscription.set(std::nullopt);

    for (TextFields* fields :
         {&priceControllers, &vehicleProductPriceControllers, &commissionControllers,
          &vehicleProductCommissionControllers, &serviceHsnControllers, &serviceGstTaxControllers,
          &productHsnControllers, &productGstTaxControllers})
        releaseFields(*fields, false);
    vehicleProductQuantityControllers.clear();
    quantityWatches_.clear();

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

void GenericServiceSelectionController::clearPriceControllers() {
    releaseFields(priceControllers, true);
    releaseFields(vehicleProductPriceControllers, true);
    vehicleProductQuantityControllers.clear();
    quantityWatches_.clear();
    releaseFields(vehicleProductQuantityTextControllers, true);
}

void GenericServiceSelectionController::disposePriceControllers() {
    priceControllers.clear();
    vehicleProductPriceControllers.clear();
    vehicleProductQuantityControllers.clear();
    quantityWatches_.clear();
    vehicleProductQuantityTextControllers.clear();
    commissionControllers.clear();
    vehicleProductCommissionControllers.clear();
}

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
    TextField field = newTextField(value);
    connect(field.get(), &TextEditingController::valueChanged, this, [this] { changed(); });
    return field;
}

GenericServiceSelectionController::TextField
GenericServiceSelectionController::priceField(TextFields& fields, QMap<qint64, QString>& saved,
                                              qint64 id, const QString& value) {
    const QString seed = value.trimmed();
    const auto found = fields.constFind(id);
    if (found == fields.cend() || !*found) {
        TextField field = makeWatchedField(value);
        fields.insert(id, field);
        saved.insert(id, seed);
        return field;
    }
    const TextField& field = *found;
    const QString baseline = saved.value(id).trimmed();
    const QString shown = field->text().trimmed();
    if (seed == baseline) {
        // An emptied field gets the catalogue price back.
        if (shown.isEmpty() && !seed.isEmpty())
            setTextAfterFrame(field, value);
    } else {
        // The price changed since it was recorded: an untouched or empty field shows the new
        // one, a typed price stays; the baseline moves either way.
        if (shown == baseline || shown.isEmpty())
            setTextAfterFrame(field, value);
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

GenericServiceSelectionController::TextField GenericServiceSelectionController::commissionField(
    TextFields& fields, QMap<qint64, QString>& initial, qint64 id, const QString& value) {
    const auto found = fields.constFind(id);
    if (found == fields.cend() || !*found) {
        TextField field = newTextField(value);
        fields.insert(id, field);
        initial.insert(id, value.trimmed());
        return field;
    }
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

GenericServiceSelectionController::Quantity
GenericServiceSelectionController::getVehicleProductQuantityController(qint64 id,
                                                                       double initialQuantity) {
    const auto found = vehicleProductQuantityControllers.constFind(id);
    if (found != vehicleProductQuantityControllers.cend() && *found)
        return *found;
    Quantity quantity = std::make_shared<platform::state::Rx<double>>(initialQuantity);
    quantityWatches_.insert_or_assign(id, quantity->listen([this](double) { changed(); }));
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
    const Quantity quantity = vehicleProductQuantityControllers.value(id);
    TextField field = newTextField(quantityText(quantity ? quantity->get() : initialQuantity));
    vehicleProductQuantityTextControllers.insert(id, field);
    return field;
}

void GenericServiceSelectionController::updateQuantityTextController(qint64 id) {
    const Quantity quantity = getVehicleProductQuantityController(id);
    const TextField field = getVehicleProductQuantityTextController(id);
    field->setText(quantityText(quantity->get()));
}

QString GenericServiceSelectionController::quantityText(double quantity) {
    if (std::isfinite(quantity) && std::floor(quantity) == quantity)
        return QString::number(quantity, 'f', 0);
    QString fixed = platform::number::fixed2(quantity);
    if (fixed.contains(QLatin1Char('.'))) {
        while (fixed.endsWith(QLatin1Char('0')))
            fixed.chop(1);
        if (fixed.endsWith(QLatin1Char('.')))
            fixed.chop(1);
    }
    return fixed == QStringLiteral("-0") ? QStringLiteral("0") : fixed;
}

GenericServiceSelectionController::TextField GenericServiceSelectionController::accountingField(
    TextFields& fields, QMap<qint64, QString>& initial, qint64 id, const QString& value,
    bool isService, bool isHsn, const std::optional<QString>& description) {
    const QString seed = value.trimmed();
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
        setTextAfterFrame(*found, seed, [self, &initial, id, seed, capture] {
            if (!self)
                return;
            initial.insert(id, seed);
            capture();
        });
    }
    return *found;
}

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

void GenericServiceSelectionController::captureInitialAccountingValues(
    qint64 id, bool isService, const std::optional<QString>&,
    const std::optional<QString>& description) {
    if (!isWithGst.get())
        return;
    auto& locked = isService ? serviceLockedFields : productLockedFields;
    auto& descriptions = isService ? serviceHsnDescriptions : productHsnDescriptions;
    const QString trimmed = description.value_or(QString()).trimmed();
    if (locked.contains(id) && (trimmed.isEmpty() || descriptions.contains(id)))
        return;
    platform::async::afterNextFrame(this, [&locked, &descriptions, id, trimmed] {
        if (!locked.contains(id))
            locked.insert(id, std::make_shared<platform::state::RxSet<QString>>());
        if (!trimmed.isEmpty() && !descriptions.contains(id))
            descriptions.insert(id, trimmed);
    });
}

// ---- GST ----

void GenericServiceSelectionController::updateGstStatus() {
    try {
        const std::shared_ptr<AccountSettingController> settings = accountSettings();
        isWithGst.set(settings->isGstEnabled() && settings->isSubGstEnabled());
        if (!jobsheetControllerRegistered()) {
            gstType.set(QStringLiteral("GST"));
            serviceIsGstOn.clear();
            productIsGstOn.clear();
            serviceIsInclusive.clear();
            productIsInclusive.clear();
            return;
        }
        // The job sheet's own GST option and invoice type join here with the job sheet state.
    } catch (...) {
        AppLogger::e(QStringLiteral("Error in updateGstStatus: ") + errorText());
    }
}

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

bool GenericServiceSelectionController::getServiceIsInclusive(qint64 serviceId) const {
    return serviceIsInclusive.value(serviceId, false);
}

bool GenericServiceSelectionController::getProductIsInclusive(qint64 productId) const {
    return productIsInclusive.value(productId, false);
}

QCoro::Task<> GenericServiceSelectionController::syncHsnUpdates() {
    co_return;
}

// ---- AMC ----

bool GenericServiceSelectionController::isPendingSubscription(
    const VehicleAmcSubscription& subscription) {
    return subscription.id.value_or(0) < 0 || subscription.invoiceNumber == kPendingInvoice;
}

void GenericServiceSelectionController::refreshPendingSubscription(
    const std::optional<AmcListPlans>& plan) {
    availableAmcSubscriptions.removeWhere([](const VehicleAmcSubscription& subscription) {
        return isPendingSubscription(subscription);
    });
    if (plan && lowered(plan->customerActivePlan) != QStringLiteral("active")) {
        const QDateTime now = platform::async::Clock::instance().now();
        VehicleAmcSubscription pending;
        pending.id = -plan->id.value_or(1);
        pending.planName = plan->name;
        pending.invoiceNumber = kPendingInvoice;
        pending.startDate = now.toString(kDateTimeFormat);
        pending.endDate = now.addDays(365).toString(kDateTimeFormat);
        QList<VehicleAmcSubscriptionService> covered;
        for (const AmcListPlansServices& service :
             plan->services.value_or(QList<AmcListPlansServices>())) {
            covered.append({.serviceId = service.serviceId,
                            .serviceName = service.serviceName,
                            .totalQuantity = service.quantity,
                            .usedQuantity = 0,
                            .remainingQuantity = service.quantity});
        }
        pending.services = covered;
        availableAmcSubscriptions.add(pending);
        selectedAmcSubscription.set(pending);
        return;
    }
    if (selectedAmcSubscription.get() && isPendingSubscription(*selectedAmcSubscription.get()))
        selectedAmcSubscription.set(std::nullopt);
}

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

bool GenericServiceSelectionController::planCovers(qint64 serviceId) const {
    const std::optional<AmcListPlans>& plan = selectedAmcPlan.get();
    if (!plan || !plan->services)
        return false;
    return std::any_of(plan->services->cbegin(), plan->services->cend(),
                       [serviceId](const AmcListPlansServices& service) {
                           return service.serviceId == serviceId;
                       });
}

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
    QList<ServiceListVehicleService> picks = selectedServices.get();
    bool anyChanged = false;
    for (ServiceListVehicleService& service : picks) {
        if (!service.id)
            continue;
        std::optional<QString> mark;
        std::optional<QString> coveringId;
        if (subscriptionCovers(*service.id)) {
            mark = QStringLiteral("1");
            coveringId = subscriptionId;
        } else if (planCovers(*service.id)) {
            mark = QStringLiteral("1");
        }
        if (service.isAmcService != mark || service.amcSubscriptionId != coveringId) {
            service.isAmcService = mark;
            service.amcSubscriptionId = coveringId;
            anyChanged = true;
        }
    }
    if (anyChanged)
        selectedServices.assignAll(std::move(picks));
    changed();
}

void GenericServiceSelectionController::ensurePickedPartQuantities() {
    for (const VehicleProductListVehicleProducts& part : selectedVehicleProducts.get()) {
        if (!part.id)
            continue;
        try {
            getVehicleProductQuantityController(*part.id, 1.0);
            getVehicleProductQuantityTextController(*part.id, 1.0);
            updateQuantityTextController(*part.id);
        } catch (...) {
            // One part that fails does not stop the others.
        }
    }
}

} // namespace corvane
