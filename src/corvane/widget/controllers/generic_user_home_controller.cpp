#include "corvane/widget/controllers/generic_user_home_controller.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/build_headers.h"
#include "corvane/models/entity/book_appointment_list_entity.h"
#include "corvane/models/entity/customer_vehicle_list_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/models/entity/lead_list_entity.h"
#include "corvane/models/entity/normalize_job_card_vehicle_info.h"
#include "corvane/models/entity/order_accept_reject_list_entity.h"
#include "corvane/models/entity/sales_garage_add_list_entity.h"
#include "corvane/utils/app_logger.h"
#include "corvane/utils/constants.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/helper/location_helper.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/services/app_info.h"
#include "platform/services/preferences.h"
#include "platform/services/services.h"

#include <boost/json/object.hpp>

#include <exception>
#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace corvane {

using platform::async::Guard;
using platform::async::RequestGeneration;
using platform::json::JsonObject;

namespace {

QString urlOf(const QString& endpoint) {
    return platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/") + endpoint;
}

QString errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& e) {
        return e.toString();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

boost::json::string jsonText(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    return boost::json::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

QCoro::Task<ApiResponse> post(QString endpoint, boost::json::object body) {
    auto headers = co_await buildHeaders();
    auto sent = ApiHelper::request(QStringLiteral("POST"), urlOf(endpoint),
                                   {.body = std::move(body), .headers = std::move(headers)});
    co_return co_await std::move(sent);
}

// The first of `keys` whose value is not null: its integer value. Nothing when all are absent
// or null; a value that is not a whole JSON number is a failure.
std::optional<qint64> totalPages(const JsonObject& answer,
                                 std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const platform::json::Json* value = platform::json::find(answer, key);
        if (value == nullptr || value->is_null())
            continue;
        if (value->is_int64())
            return value->as_int64();
        if (value->is_uint64() && value->as_uint64() <= static_cast<std::uint64_t>(INT64_MAX))
            return static_cast<qint64>(value->as_uint64());
        throw std::runtime_error(std::string("\"") + key + "\" is not an integer");
    }
    return std::nullopt;
}

bool statusIsOne(const JsonObject& answer) {
    const platform::json::Json* status = platform::json::find(answer, "status");
    if (status == nullptr)
        return false;
    if (status->is_int64())
        return status->as_int64() == 1;
    if (status->is_uint64())
        return status->as_uint64() == 1;
    if (status->is_double())
        return status->as_double() == 1.0;
    return false;
}

QString messageOr(const JsonObject& answer, const QString& fallback) {
    const platform::json::Json* message = platform::json::find(answer, "message");
    if (message != nullptr && message->is_string() && !message->as_string().empty())
        return platform::json::toQString(message->as_string());
    return fallback;
}

bool isBusinessLoginType(const QString& type) {
    return type == QLatin1String("garage") || type == QLatin1String("shop") ||
           type == QLatin1String("garage_employee") || type == QLatin1String("shop_employee");
}

// The first route of a login type; empty for a type outside the six roles.
QString firstRouteOf(const QString& loginType) {
    static const QList<std::pair<QString, QString>> routes{
        {QStringLiteral("garage_employee"), QStringLiteral("/employee")},
        {QStringLiteral("garage"), QStringLiteral("/garage")},
        {QStringLiteral("salesman"), QStringLiteral("/salesmen")},
        {QStringLiteral("customer"), QStringLiteral("/customer")},
        {QStringLiteral("shop"), QStringLiteral("/shop")},
        {QStringLiteral("shop_employee"), QStringLiteral("/shopEmployee")},
    };
    for (const auto& [type, route] : routes) {
        if (type == loginType)
            return route;
    }
    return {};
}

template <typename T>
QList<T> orEmpty(const std::optional<QList<T>>& list) {
    return list.value_or(QList<T>{});
}

} // namespace

// The fields of one paged work tab, and how its answer fills the list.
struct GenericUserHomeController::TabState {
    platform::state::Rx<bool>* firstLoader = nullptr;
    platform::state::Rx<bool>* nextLoader = nullptr;
    platform::state::Rx<int>* page = nullptr;
    platform::state::Rx<bool>* hasMore = nullptr;
    platform::state::Rx<QString>* search = nullptr;
    platform::state::Rx<std::optional<QDate>>* start = nullptr;
    platform::state::Rx<std::optional<QDate>>* end = nullptr;
    platform::state::Rx<QString>* preset = nullptr;
    RequestGeneration* generation = nullptr;
    RequestGeneration::Ticket* ticket = nullptr;
    QString endpoint;
    QString errorLog;
    QString countLog; // empty: no count line
    bool normalizeVehicleInfo = false;
    std::function<bool()> listIsEmpty;
    // Reads the answer and replaces (or appends to) the list; gives the list's new length.
    std::function<qsizetype(const JsonObject& answer, bool replace)> apply;
};

GenericUserHomeController::GenericUserHomeController(QObject* parent)
    : Controller(parent) {}

GenericUserHomeController::~GenericUserHomeController() = default;

// --- Lifecycle -------------------------------------------------------------------------------

void GenericUserHomeController::onInit() {
    AppLogger::i(QStringLiteral("GenericUserHomeController.onInit: Starting initialization"));
    platform::async::fireAndForget(startAfterFirstFrame(), this);
    platform::async::fireAndForget(fetchLoginTypeLogged(), this);
}

void GenericUserHomeController::onClose() {
    searchDebounce_.cancel();
}

QCoro::Task<> GenericUserHomeController::startAfterFirstFrame() {
    const Guard alive(this);
    co_await platform::async::afterNextFrame();
    if (!alive)
        co_return;
    platform::async::fireAndForget(runVersionCheck(), this);
    if (!isInitialized_)
        co_await initializeData();
}

QCoro::Task<> GenericUserHomeController::fetchLoginTypeLogged() {
    try {
        co_await fetchLoginType();
    } catch (...) {
        AppLogger::e(QStringLiteral("GenericUserHomeController.onInit: Error fetching login "
                                    "type: ") +
                     errorText(std::current_exception()));
    }
}

QCoro::Task<> GenericUserHomeController::runVersionCheck() {
    // The server learns the app's version; its answer changes nothing here, and no failure is
    // shown or logged.
    try {
        boost::json::object body;
        body["platform"] = "ios";
        body["version"] = jsonText(platform::services::Services::instance().appInfo().version());
        auto sent = post(QStringLiteral("checkversion"), std::move(body));
        co_await std::move(sent);
    } catch (...) {
    }
}

QCoro::Task<> GenericUserHomeController::fetchLoginType() {
    const Guard alive(this);
    isLoading.set(true);
    try {
        auto sent = post(QStringLiteral("user_login_type"), boost::json::object{});
        const ApiResponse response = co_await std::move(sent);
        if (alive && response.statusCode == 200) {
            const LoginTypeEntity entity =
                LoginTypeEntity::fromJson(platform::json::parseJsonObject(response.bodyBytes));
            if (entity.loginType) {
                Constants::prefs().setString(Constants::kSelectedLoginType,
                                             entity.loginType->trimmed().toLower());
            }
            // A business role (or none) is not using the customer experience; a customer
            // keeps the stored flag.
            const QString type = entity.loginType.value_or(QString()).toLower();
            if (!entity.loginType || isBusinessLoginType(type))
                Constants::saveSwitchCustomer(false);
            else
                Constants::loadSwitchCustomer();
            // A user whose role changed leaves the customer home for the role's first screen.
            const QString route = firstRouteOf(type);
            if (auto* navigator = platform::nav::Navigator::current();
                navigator != nullptr && !route.isEmpty() && navigator->currentRoute() != route) {
                navigator->replaceAllNamed(route);
                if (!alive)
                    co_return; // the new stack no longer holds this controller
            }
            loginType.set(entity);
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching Login Type: ") +
                     errorText(std::current_exception()));
    }
    if (alive)
        isLoading.set(false);
}

QCoro::Task<> GenericUserHomeController::initializeData() {
    if (isInitialized_ || isInitializing_)
        co_return;
    const Guard alive(this);
    isInitializing_ = true;
    AppLogger::i(QStringLiteral("_initializeData: Starting data initialization"));
    const qint64 startMs = platform::async::Clock::instance().nowMs();
    try {
        restoreLocationData();
        AppLogger::i(QStringLiteral("_initializeData: Location data restored"));
        co_await getCurrentLocation();
    } catch (...) {
        if (alive)
            isInitializing_ = false;
        throw;
    }
    if (!alive)
        co_return;
    AppLogger::i(QStringLiteral("_initializeData: Completed in %1ms")
                     .arg(platform::async::Clock::instance().nowMs() - startMs));
    loadedTabs.add(0);
    isInitialLoading.set(false);
    isInitialized_ = true;
    isInitializing_ = false;
}

// --- Position --------------------------------------------------------------------------------

namespace {

LocationHelper::Target locationTarget(GenericUserHomeController* home) {
    return LocationHelper::Target{
        home,
        &home->isLocationLoading,
        &home->userLatitude,
        &home->userLongitude,
        &home->userLocation,
        [home](const QString& text) { home->locationController.set(text); },
    };
}

} // namespace

void GenericUserHomeController::restoreLocationData() {
    LocationHelper::restoreLocationData(locationTarget(this));
}

void GenericUserHomeController::saveLocationData() {
    LocationHelper::saveLocationData(userLatitude.get(), userLongitude.get(), userLocation.get());
}

QCoro::Task<> GenericUserHomeController::getCurrentLocation() {
    const Guard alive(this);
    AppLogger::i(QStringLiteral("getCurrentLocation: Starting location fetch"));
    const qint64 startMs = platform::async::Clock::instance().nowMs();
    if (!userLatitude.get().isEmpty() && !userLongitude.get().isEmpty()) {
        AppLogger::i(QStringLiteral("getCurrentLocation: Using existing location - Lat: %1, "
                                    "Lng: %2")
                         .arg(userLatitude.get(), userLongitude.get()));
        auto loading = fetchUserGarageList({.latitude = userLatitude.get(),
                                            .longitude = userLongitude.get(),
                                            .page = 1,
                                            .reset = true,
                                            .silent = true});
        co_await std::move(loading);
        co_return;
    }
    const QPointer<GenericUserHomeController> self(this);
    auto onFound = [self](const QString& latitude, const QString& longitude) {
        if (!Guard(self.data()))
            return;
        AppLogger::i(QStringLiteral("getCurrentLocation: Location obtained - Lat: %1, Lng: %2")
                         .arg(latitude, longitude));
        platform::async::fireAndForget(self->fetchUserGarageList({.latitude = latitude,
                                                                  .longitude = longitude,
                                                                  .page = 1,
                                                                  .reset = true,
                                                                  .silent = true}),
                                       self.data());
    };
    auto locating =
        LocationHelper::getCurrentLocation(locationTarget(this), kLocationTimeLimit, onFound);
    const bool hasLocation = co_await std::move(locating);
    if (!alive)
        co_return;
    AppLogger::i(QStringLiteral("getCurrentLocation: Completed in %1ms, hasLocation: %2")
                     .arg(platform::async::Clock::instance().nowMs() - startMs)
                     .arg(hasLocation ? QStringLiteral("true") : QStringLiteral("false")));
    if (!hasLocation) {
        AppLogger::i(QStringLiteral("getCurrentLocation: No location available, fetching "
                                    "garages without coordinates"));
        auto loading = fetchUserGarageList({.page = 1, .reset = true, .silent = true});
        co_await std::move(loading);
    }
}

// --- Businesses near the position ------------------------------------------------------------

QCoro::Task<> GenericUserHomeController::fetchUserGarageList(GarageListRequest request) {
    const Guard alive(this);
    const QString latitude = request.latitude.value_or(userLatitude.get());
    const QString longitude = request.longitude.value_or(userLongitude.get());
    QStringList serviceIdTexts;
    for (const qint64 id : request.serviceIds.value_or(QList<qint64>{}))
        serviceIdTexts.append(QString::number(id));
    const QString serviceIds = serviceIdTexts.join(QLatin1Char(','));
    const QString key =
        QStringList{latitude,
                    longitude,
                    QString::number(request.page),
                    request.query.value_or(QString()),
                    request.categoryId ? QString::number(*request.categoryId) : QString(),
                    request.subCategoryId ? QString::number(*request.subCategoryId) : QString(),
                    serviceIds}
            .join(QLatin1Char('|'));

    if (isFetchingGarages_ && key == lastGarageRequestKey_) {
        AppLogger::i(QStringLiteral("Skipping duplicate fetchUserGarageList for key: ") + key);
        co_return;
    }
    if (!request.reset && key == lastGarageRequestKey_ && !userGarageList.isEmpty())
        co_return;

    const bool firstPage = request.page == 1 || request.reset;
    const RequestGeneration::Ticket ticket =
        firstPage ? (garageTicket_ = garageGeneration_.next()) : garageTicket_;
    isFetchingGarages_ = true;
    lastGarageRequestKey_ = key;
    if (request.page > 1 && !request.reset)
        isLoadingMoreGarages.set(true);
    else if (!(request.silent && !userGarageList.isEmpty()))
        isGarageLoading.set(true);
    if (!request.silent && firstPage)
        isLoading.set(true);

    try {
        boost::json::object body;
        body["page"] = request.page;
        if (!latitude.isEmpty())
            body["latitude"] = jsonText(latitude);
        if (!longitude.isEmpty())
            body["longitude"] = jsonText(longitude);
        if (request.query && !request.query->isEmpty())
            body["search"] = jsonText(*request.query);
        if (request.categoryId)
            body["category_id"] = *request.categoryId;
        if (request.subCategoryId)
            body["sub_category_id"] = *request.subCategoryId;
        if (!serviceIds.isEmpty())
            body["service_id"] = jsonText(serviceIds);
        AppLogger::i(QStringLiteral("Fetching garage list with body: ") +
                     platform::json::compactJson(body));
        auto sent = post(QStringLiteral("user_garage_list"), body);
        const ApiResponse response = co_await std::move(sent);
        if (!alive)
            co_return;
        // An answer overtaken by a newer first page is dropped.
        if (garageGeneration_.isCurrent(ticket) && response.statusCode == 200) {
            const JsonObject answer = platform::json::parseJsonObject(response.bodyBytes);
            const QList<SalesGarageAddListGarage> garages =
                orEmpty(SalesGarageAddListEntity::fromJson(answer).garage);
            if (firstPage)
                userGarageList.assignAll(garages);
            else
                userGarageList.addAll(garages);
            const qint64 total =
                totalPages(answer, {"total_page", "total_pages", "totalPages"}).value_or(1);
            bool hasMore = request.page < total;
            // A server that reports one page but fills it keeps paging open.
            if (!hasMore && total == 1 && garages.size() >= 10)
                hasMore = true;
            garageHasMore.set(hasMore);
            garageCurrentPage.set(request.page);
            AppLogger::i(
                QStringLiteral("Garage list fetched. Count: %1").arg(userGarageList.size()));
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching Garage List: ") +
                     errorText(std::current_exception()));
    }
    if (!alive)
        co_return;
    // The list's loaders belong to the newest request; the general busy flag is released by
    // every request that raised it.
    if (garageGeneration_.isCurrent(ticket)) {
        isFetchingGarages_ = false;
        isGarageLoading.set(false);
        isLoadingMoreGarages.set(false);
    }
    if (!request.silent)
        isLoading.set(false);
}

QCoro::Task<> GenericUserHomeController::loadMoreUserGarages() {
    if (isLoadingMoreGarages.get() || !garageHasMore.get())
        co_return;
    GarageListRequest request;
    request.page = garageCurrentPage.get() + 1;
    if (!userLatitude.get().isEmpty())
        request.latitude = userLatitude.get();
    if (!userLongitude.get().isEmpty())
        request.longitude = userLongitude.get();
    if (!garageSearchQuery.get().isEmpty())
        request.query = garageSearchQuery.get();
    request.categoryId = filterCategoryId.get();
    request.subCategoryId = filterSubCategoryId.get();
    if (!filterServiceIds.isEmpty())
        request.serviceIds = filterServiceIds.get();
    request.reset = false;
    request.silent = true;
    auto loading = fetchUserGarageList(request);
    co_await std::move(loading);
}

void GenericUserHomeController::updateSearchGarages(const QString& text) {
    garageSearchQuery.set(text.trimmed());
    garageHasMore.set(true);
    garageCurrentPage.set(1);
    searchDebounce_.cancel();
    const QPointer<GenericUserHomeController> self(this);
    searchDebounce_ = platform::async::Clock::instance().callAfter(kSearchDebounceMs, this, [self] {
        if (!Guard(self.data()))
            return;
        GarageListRequest request;
        request.page = 1;
        request.reset = true;
        request.silent = true;
        if (!self->userLatitude.get().isEmpty())
            request.latitude = self->userLatitude.get();
        if (!self->userLongitude.get().isEmpty())
            request.longitude = self->userLongitude.get();
        if (!self->garageSearchQuery.get().isEmpty())
            request.query = self->garageSearchQuery.get();
        request.categoryId = self->filterCategoryId.get();
        request.subCategoryId = self->filterSubCategoryId.get();
        if (!self->filterServiceIds.isEmpty())
            request.serviceIds = self->filterServiceIds.get();
        platform::async::fireAndForget(self->fetchUserGarageList(request), self.data());
    });
}

QCoro::Task<> GenericUserHomeController::refreshFirstTabData(bool silent) {
    try {
        if (userLatitude.get().isEmpty() || userLongitude.get().isEmpty())
            restoreLocationData();
        garageHasMore.set(true);
        garageCurrentPage.set(1);
        GarageListRequest request;
        request.page = 1;
        if (!userLatitude.get().isEmpty())
            request.latitude = userLatitude.get();
        if (!userLongitude.get().isEmpty())
            request.longitude = userLongitude.get();
        request.reset = true;
        request.silent = silent;
        auto loading = fetchUserGarageList(request);
        co_await std::move(loading);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error refreshing first tab data: ") +
                     errorText(std::current_exception()));
    }
}

QCoro::Task<> GenericUserHomeController::refreshHome() {
    co_await refreshFirstTabData(true);
}

// --- Paged work tabs -------------------------------------------------------------------------

GenericUserHomeController::TabState GenericUserHomeController::tab(WorkTab which) {
    TabState t;
    switch (which) {
    case WorkTab::Jobs:
        t = TabState{
            &isJobLoading,
            &isLoadingMoreJobs,
            &jobCurrentPage,
            &jobHasMore,
            &jobSearchQuery,
            &jobStartDate,
            &jobEndDate,
            &jobDatePreset,
            &jobGeneration_,
            &jobTicket_,
            QStringLiteral("customer_jobsheet_dashboard_list"),
            QStringLiteral("Error fetching Job List: "),
            QString(),
            true,
            [this] { return jobList.isEmpty(); },
            [this](const JsonObject& answer, bool replace) {
                auto items = orEmpty(
                    GarageShopCustomerEmployeeReminderJobCardListEntity::fromJson(answer).data);
                replace ? jobList.assignAll(std::move(items)) : jobList.addAll(items);
                return jobList.size();
            }};
        break;
    case WorkTab::Reminders:
        t = TabState{
            &isReminderLoading,
            &isLoadingMoreReminders,
            &reminderCurrentPage,
            &reminderHasMore,
            &reminderSearchQuery,
            &reminderStartDate,
            &reminderEndDate,
            &reminderDatePreset,
            &reminderGeneration_,
            &reminderTicket_,
            QStringLiteral("customer_reminder_jobsheet_list"),
            QStringLiteral("Error fetching Reminder List: "),
            QStringLiteral("Reminder list fetched. Count: "),
            true,
            [this] { return reminderList.isEmpty(); },
            [this](const JsonObject& answer, bool replace) {
                auto items = orEmpty(
                    GarageShopCustomerEmployeeReminderJobCardListEntity::fromJson(answer).data);
                replace ? reminderList.assignAll(std::move(items)) : reminderList.addAll(items);
                return reminderList.size();
            }};
        break;
    case WorkTab::Leads:
        t = TabState{&isLeadLoading,
                     &isLoadingMoreLeads,
                     &leadCurrentPage,
                     &leadHasMore,
                     &leadSearchQuery,
                     &leadStartDate,
                     &leadEndDate,
                     &leadDatePreset,
                     &leadGeneration_,
                     &leadTicket_,
                     QStringLiteral("lead_list"),
                     QStringLiteral("Error fetching Lead List: "),
                     QStringLiteral("Lead list fetched. Count: "),
                     false,
                     [this] { return leadList.isEmpty(); },
                     [this](const JsonObject& answer, bool replace) {
                         auto items = orEmpty(LeadListEntity::fromJson(answer).leads);
                         replace ? leadList.assignAll(std::move(items)) : leadList.addAll(items);
                         return leadList.size();
                     }};
        break;
    }
    return t;
}

QCoro::Task<> GenericUserHomeController::fetchTabPage(WorkTab which, int page, bool reset,
                                                      bool silent, TabFilter filter) {
    const Guard alive(this);
    const TabState t = tab(which);
    const bool firstPage = page == 1 || reset;
    const RequestGeneration::Ticket ticket =
        firstPage ? (*t.ticket = t.generation->next()) : *t.ticket;
    if (page != 1 && !reset)
        t.nextLoader->set(true);
    else if (!(silent && !t.listIsEmpty()))
        t.firstLoader->set(true);
    try {
        boost::json::object body;
        body["page"] = jsonText(QString::number(page));
        if (filter.search && !filter.search->isEmpty())
            body["search"] = jsonText(*filter.search);
        if (filter.startDate && !filter.startDate->isEmpty())
            body["start_date"] = jsonText(*filter.startDate);
        if (filter.endDate && !filter.endDate->isEmpty())
            body["end_date"] = jsonText(*filter.endDate);
        auto sent = post(t.endpoint, std::move(body));
        const ApiResponse response = co_await std::move(sent);
        if (!alive || !t.generation->isCurrent(ticket))
            co_return;
        if (response.statusCode == 200) {
            JsonObject answer = platform::json::parseJsonObject(response.bodyBytes);
            if (t.normalizeVehicleInfo)
                normalizeJobCardVehicleInfo(answer);
            const qsizetype count = t.apply(answer, firstPage);
            const std::optional<qint64> total = totalPages(answer, {"total_page"});
            t.hasMore->set(total.has_value() && page < *total);
            t.page->set(page);
            if (!t.countLog.isEmpty())
                AppLogger::i(t.countLog + QString::number(count));
        }
    } catch (...) {
        AppLogger::e(t.errorLog + errorText(std::current_exception()));
    }
    if (!alive || !t.generation->isCurrent(ticket))
        co_return;
    t.firstLoader->set(false);
    t.nextLoader->set(false);
}

QCoro::Task<> GenericUserHomeController::loadMore(WorkTab which) {
    const TabState t = tab(which);
    if (t.nextLoader->get() || !t.hasMore->get())
        co_return;
    TabFilter filter;
    if (!t.search->get().isEmpty())
        filter.search = t.search->get();
    filter.startDate = formatDate(t.start->get());
    filter.endDate = formatDate(t.end->get());
    auto loading = fetchTabPage(which, t.page->get() + 1, false, true, filter);
    co_await std::move(loading);
}

void GenericUserHomeController::updateSearch(WorkTab which, const QString& text) {
    const TabState t = tab(which);
    t.search->set(text);
    t.hasMore->set(true);
    t.page->set(1);
    // Clearing the inquiry search keeps the inquiries that are shown.
    if (which == WorkTab::Leads && text.isEmpty() && !leadList.isEmpty())
        return;
    TabFilter filter;
    if (!text.isEmpty())
        filter.search = text;
    filter.startDate = formatDate(t.start->get());
    filter.endDate = formatDate(t.end->get());
    platform::async::fireAndForget(fetchTabPage(which, 1, true, true, filter), this);
}

QCoro::Task<> GenericUserHomeController::applyDateFilter(WorkTab which) {
    const TabState t = tab(which);
    TabFilter filter;
    filter.startDate = formatDate(t.start->get());
    filter.endDate = formatDate(t.end->get());
    t.hasMore->set(true);
    t.page->set(1);
    if (!t.search->get().isEmpty())
        filter.search = t.search->get();
    auto loading = fetchTabPage(which, 1, true, true, filter);
    co_await std::move(loading);
}

QCoro::Task<> GenericUserHomeController::clearDateFilter(WorkTab which) {
    const TabState t = tab(which);
    t.start->set(std::nullopt);
    t.end->set(std::nullopt);
    t.preset->set(QString());
    t.hasMore->set(true);
    t.page->set(1);
    TabFilter filter;
    if (!t.search->get().isEmpty())
        filter.search = t.search->get();
    auto loading = fetchTabPage(which, 1, true, true, filter);
    co_await std::move(loading);
}

void GenericUserHomeController::setCustomRange(WorkTab which, const QDate& start,
                                               const QDate& end) {
    storePreset(which, start, end, DatePresetHelper::kCustomRange);
}

void GenericUserHomeController::storePreset(WorkTab which, const QDate& start, const QDate& end,
                                            const QString& label) {
    const TabState t = tab(which);
    t.start->set(start.isValid() ? std::optional<QDate>(start) : std::nullopt);
    t.end->set(end.isValid() ? std::optional<QDate>(end) : std::nullopt);
    t.preset->set(label);
}

QCoro::Task<> GenericUserHomeController::handlePresetSelection(WorkTab which, QString label) {
    const auto store = [this, which](const QDate& start, const QDate& end, const QString& name) {
        storePreset(which, start, end, name);
    };
    if (label == DatePresetHelper::kToday)
        DatePresetHelper::setToday(store);
    else if (label == DatePresetHelper::kYesterday)
        DatePresetHelper::setYesterday(store);
    else if (label == DatePresetHelper::kLast7Days)
        DatePresetHelper::setLast7Days(store);
    else if (label == DatePresetHelper::kLast30Days)
        DatePresetHelper::setLast30Days(store);
    else if (label == DatePresetHelper::kThisMonth)
        DatePresetHelper::setThisMonth(store);
    else if (label == DatePresetHelper::kLastMonth)
        DatePresetHelper::setLastMonth(store);
    co_await applyDateFilter(which);
}

std::optional<QString> GenericUserHomeController::formatDate(const std::optional<QDate>& date) {
    if (!date)
        return std::nullopt;
    return DatePresetHelper::formatDate(*date);
}

QCoro::Task<> GenericUserHomeController::fetchJobList(int page, bool reset, bool silent,
                                                      TabFilter filter) {
    return fetchTabPage(WorkTab::Jobs, page, reset, silent, std::move(filter));
}

QCoro::Task<> GenericUserHomeController::fetchReminderList(int page, bool reset, bool silent,
                                                           TabFilter filter) {
    return fetchTabPage(WorkTab::Reminders, page, reset, silent, std::move(filter));
}

QCoro::Task<> GenericUserHomeController::fetchLeadList(int page, bool reset, bool silent,
                                                       TabFilter filter) {
    return fetchTabPage(WorkTab::Leads, page, reset, silent, std::move(filter));
}

QCoro::Task<> GenericUserHomeController::loadMoreJobs() {
    return loadMore(WorkTab::Jobs);
}

QCoro::Task<> GenericUserHomeController::loadMoreReminders() {
    return loadMore(WorkTab::Reminders);
}

QCoro::Task<> GenericUserHomeController::loadMoreLeads() {
    return loadMore(WorkTab::Leads);
}

void GenericUserHomeController::updateSearchJobCards(const QString& text) {
    updateSearch(WorkTab::Jobs, text);
}

void GenericUserHomeController::updateSearchReminder(const QString& text) {
    updateSearch(WorkTab::Reminders, text);
}

void GenericUserHomeController::updateSearchLead(const QString& text) {
    updateSearch(WorkTab::Leads, text);
}

QCoro::Task<> GenericUserHomeController::applyJobDateFilter() {
    return applyDateFilter(WorkTab::Jobs);
}

QCoro::Task<> GenericUserHomeController::applyReminderDateFilter() {
    return applyDateFilter(WorkTab::Reminders);
}

QCoro::Task<> GenericUserHomeController::applyLeadDateFilter() {
    return applyDateFilter(WorkTab::Leads);
}

QCoro::Task<> GenericUserHomeController::clearJobDateFilter() {
    return clearDateFilter(WorkTab::Jobs);
}

QCoro::Task<> GenericUserHomeController::clearReminderDateFilter() {
    return clearDateFilter(WorkTab::Reminders);
}

QCoro::Task<> GenericUserHomeController::clearLeadDateFilter() {
    return clearDateFilter(WorkTab::Leads);
}

void GenericUserHomeController::setJobCustomRange(const QDate& start, const QDate& end) {
    setCustomRange(WorkTab::Jobs, start, end);
}

void GenericUserHomeController::setReminderCustomRange(const QDate& start, const QDate& end) {
    setCustomRange(WorkTab::Reminders, start, end);
}

void GenericUserHomeController::setLeadCustomRange(const QDate& start, const QDate& end) {
    setCustomRange(WorkTab::Leads, start, end);
}

QCoro::Task<> GenericUserHomeController::handleJobPresetSelection(QString label) {
    return handlePresetSelection(WorkTab::Jobs, std::move(label));
}

QCoro::Task<> GenericUserHomeController::handleReminderPresetSelection(QString label) {
    return handlePresetSelection(WorkTab::Reminders, std::move(label));
}

QCoro::Task<> GenericUserHomeController::handleLeadPresetSelection(QString label) {
    return handlePresetSelection(WorkTab::Leads, std::move(label));
}

#define VELKORA_PRESET_SETTER(Name, Tab, Preset)                                                   \
    void GenericUserHomeController::Name() {                                                       \
        DatePresetHelper::Preset(                                                                  \
            [this](const QDate& start, const QDate& end, const QString& label) {                   \
                storePreset(WorkTab::Tab, start, end, label);                                      \
            });                                                                                    \
    }

VELKORA_PRESET_SETTER(setJobPresetToday, Jobs, setToday)
VELKORA_PRESET_SETTER(setJobPresetYesterday, Jobs, setYesterday)
VELKORA_PRESET_SETTER(setJobPresetLast7Days, Jobs, setLast7Days)
VELKORA_PRESET_SETTER(setJobPresetLast30Days, Jobs, setLast30Days)
VELKORA_PRESET_SETTER(setJobPresetThisMonth, Jobs, setThisMonth)
VELKORA_PRESET_SETTER(setJobPresetLastMonth, Jobs, setLastMonth)
VELKORA_PRESET_SETTER(setReminderPresetToday, Reminders, setToday)
VELKORA_PRESET_SETTER(setReminderPresetYesterday, Reminders, setYesterday)
VELKORA_PRESET_SETTER(setReminderPresetLast7Days, Reminders, setLast7Days)
VELKORA_PRESET_SETTER(setReminderPresetLast30Days, Reminders, setLast30Days)
VELKORA_PRESET_SETTER(setReminderPresetThisMonth, Reminders, setThisMonth)
VELKORA_PRESET_SETTER(setReminderPresetLastMonth, Reminders, setLastMonth)
VELKORA_PRESET_SETTER(setLeadPresetToday, Leads, setToday)
VELKORA_PRESET_SETTER(setLeadPresetYesterday, Leads, setYesterday)
VELKORA_PRESET_SETTER(setLeadPresetLast7Days, Leads, setLast7Days)
VELKORA_PRESET_SETTER(setLeadPresetLast30Days, Leads, setLast30Days)
VELKORA_PRESET_SETTER(setLeadPresetThisMonth, Leads, setThisMonth)
VELKORA_PRESET_SETTER(setLeadPresetLastMonth, Leads, setLastMonth)

#undef VELKORA_PRESET_SETTER

// --- Appointments, orders and vehicles -------------------------------------------------------

QCoro::Task<> GenericUserHomeController::fetchAppointmentList(bool silent) {
    const Guard alive(this);
    const auto ticket = appointmentGeneration_.next();
    if (!(silent && !appointmentList.isEmpty()))
        isAppointmentLoading.set(true);
    try {
        auto sent =
            post(QStringLiteral("customer_garage_book_appointment_list"), boost::json::object{});
        const ApiResponse response = co_await std::move(sent);
        if (!alive || !appointmentGeneration_.isCurrent(ticket))
            co_return;
        if (response.statusCode == 200) {
            appointmentList.assignAll(
                orEmpty(BookAppointmentListEntity::fromJson(
                            platform::json::parseJsonObject(response.bodyBytes))
                            .appointmentLists));
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching appointments: ") +
                     errorText(std::current_exception()));
    }
    if (alive && appointmentGeneration_.isCurrent(ticket))
        isAppointmentLoading.set(false);
}

QCoro::Task<> GenericUserHomeController::fetchOrderList(bool silent) {
    const Guard alive(this);
    const auto ticket = orderGeneration_.next();
    if (!(silent && !orderList.isEmpty()))
        isOrderLoading.set(true);
    try {
        auto sent = post(QStringLiteral("order_list"), boost::json::object{});
        const ApiResponse response = co_await std::move(sent);
        if (!alive || !orderGeneration_.isCurrent(ticket))
            co_return;
        if (response.statusCode == 200) {
            orderList.assignAll(orEmpty(OrderAcceptRejectListEntity::fromJson(
                                            platform::json::parseJsonObject(response.bodyBytes))
                                            .orders));
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching orders: ") +
                     errorText(std::current_exception()));
    }
    if (alive && orderGeneration_.isCurrent(ticket))
        isOrderLoading.set(false);
}

QCoro::Task<> GenericUserHomeController::fetchVehicleList(int page, bool reset,
                                                          std::optional<QString> query,
                                                          bool silent) {
    const Guard alive(this);
    const bool firstPage = page == 1 || reset;
    const RequestGeneration::Ticket ticket =
        firstPage ? (vehicleTicket_ = vehicleGeneration_.next()) : vehicleTicket_;
    if (firstPage) {
        if (!silent)
            isLoading.set(true);
    } else {
        isLoadingMoreVehicles.set(true);
    }
    try {
        boost::json::object body;
        if (query)
            body["search"] = jsonText(*query);
        body["page"] = page;
        auto sent = post(QStringLiteral("customer_vehicle_list"), std::move(body));
        const ApiResponse response = co_await std::move(sent);
        if (!alive)
            co_return;
        if (vehicleGeneration_.isCurrent(ticket) && response.statusCode == 200) {
            const QList<CustomerVehicleListVehicle> vehicles =
                orEmpty(CustomerVehicleListEntity::fromJson(
                            platform::json::parseJsonObject(response.bodyBytes))
                            .vehicle);
            if (firstPage)
                vehicleList.assignAll(vehicles);
            else
                vehicleList.addAll(vehicles);
            vehicleHasMore.set(!vehicles.isEmpty());
            vehicleCurrentPage.set(page);
            AppLogger::i(QStringLiteral("Vehicle list fetched. Count: %1").arg(vehicleList.size()));
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching Vehicle categories: ") +
                     errorText(std::current_exception()));
    }
    if (!alive)
        co_return;
    if (vehicleGeneration_.isCurrent(ticket))
        isLoadingMoreVehicles.set(false);
    if (!silent)
        isLoading.set(false);
}

QCoro::Task<> GenericUserHomeController::loadMoreVehicles() {
    if (isLoadingMoreVehicles.get() || !vehicleHasMore.get())
        co_return;
    std::optional<QString> query;
    if (!vehicleSearchQuery.get().isEmpty())
        query = vehicleSearchQuery.get();
    auto loading = fetchVehicleList(vehicleCurrentPage.get() + 1, false, query, true);
    co_await std::move(loading);
}

void GenericUserHomeController::updateSearchVehicle(const QString& text) {
    vehicleSearchQuery.set(text);
    vehicleHasMore.set(true);
    vehicleCurrentPage.set(1);
    platform::async::fireAndForget(
        fetchVehicleList(1, true, text.isEmpty() ? std::nullopt : std::optional<QString>(text),
                         false),
        this);
}

// --- Tab dispatch ----------------------------------------------------------------------------

QCoro::Task<> GenericUserHomeController::loadTabDataIfNeeded(int index) {
    if (loadedTabs.contains(index))
        co_return;
    const Guard alive(this);
    // First loads send no search and no dates.
    std::optional<QCoro::Task<>> loading;
    switch (index) {
    case 1:
        loading.emplace(fetchJobList(1, true, true));
        break;
    case 2:
        loading.emplace(fetchAppointmentList(true));
        break;
    case 3:
        loading.emplace(fetchReminderList(1, true, true));
        break;
    case 4:
        loading.emplace(fetchLeadList(1, true, true));
        break;
    case 5:
        loading.emplace(fetchOrderList(true));
        break;
    default:
        break; // tab 0 is filled by the first load; other indices name no tab
    }
    if (loading)
        co_await std::move(*loading);
    if (alive)
        loadedTabs.add(index);
}

QCoro::Task<> GenericUserHomeController::refreshJobCardTabData() {
    auto loading = fetchJobList(1, true, false);
    co_await std::move(loading);
}

QCoro::Task<> GenericUserHomeController::refreshAppointmentTabData() {
    co_await fetchAppointmentList(false);
}

QCoro::Task<> GenericUserHomeController::refreshReminderTabData() {
    auto loading = fetchReminderList(1, true, false);
    co_await std::move(loading);
}

QCoro::Task<> GenericUserHomeController::refreshLeadTabData() {
    leadHasMore.set(true);
    leadCurrentPage.set(1);
    auto loading = fetchLeadList(1, true, false);
    co_await std::move(loading);
}

QCoro::Task<> GenericUserHomeController::refreshOrderTabData() {
    co_await fetchOrderList(false);
}

QCoro::Task<> GenericUserHomeController::refreshTabData(int index) {
    switch (index) {
    case 0:
        co_await refreshFirstTabData(false);
        break;
    case 1:
        co_await refreshJobCardTabData();
        break;
    case 2:
        co_await refreshAppointmentTabData();
        break;
    case 3:
        co_await refreshReminderTabData();
        break;
    case 4:
        co_await refreshLeadTabData();
        break;
    case 5:
        co_await refreshOrderTabData();
        break;
    default:
        AppLogger::w(QStringLiteral("Unknown tab index: %1").arg(index));
        break;
    }
}

QCoro::Task<> GenericUserHomeController::refreshJobCards() {
    const Guard alive(this);
    try {
        jobHasMore.set(true);
        jobCurrentPage.set(1);
        TabFilter filter;
        if (!jobSearchQuery.get().isEmpty())
            filter.search = jobSearchQuery.get();
        filter.startDate = formatDate(jobStartDate.get());
        filter.endDate = formatDate(jobEndDate.get());
        auto loading = fetchJobList(1, true, true, filter);
        co_await std::move(loading);
        if (!alive)
            co_return;
        AppLogger::i(QStringLiteral("Job cards refreshed: %1 items").arg(jobList.size()));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error refreshing job cards: ") +
                     errorText(std::current_exception()));
        ModernToast::showError(QStringLiteral("Failed to refresh job cards"));
    }
}

QCoro::Task<bool> GenericUserHomeController::updateAppointmentStatus(QString appointmentId,
                                                                     QString status) {
    const Guard alive(this);
    isLoading.set(true);
    bool changed = false;
    try {
        boost::json::object body;
        body["appointment_id"] = jsonText(appointmentId);
        body["status"] = jsonText(status);
        auto sent = post(QStringLiteral("customer_book_appointment_status_update"), body);
        const ApiResponse response = co_await std::move(sent);
        if (!alive)
            co_return false;
        if (response.statusCode != 200) {
            ModernToast::showError(QStringLiteral("Failed to update status"));
        } else {
            const JsonObject answer = platform::json::parseJsonObject(response.bodyBytes);
            if (!statusIsOne(answer)) {
                ModernToast::showError(
                    messageOr(answer, QStringLiteral("Failed to update status")));
            } else {
                co_await fetchAppointmentList(true);
                if (!alive)
                    co_return false;
                ModernToast::showSuccess(QStringLiteral("Status updated successfully"));
                changed = true;
            }
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error updating appointment status: ") +
                     errorText(std::current_exception()));
        if (alive)
            ModernToast::showError(QStringLiteral("Something went wrong"));
        changed = false;
    }
    if (alive)
        isLoading.set(false);
    co_return changed;
}

} // namespace corvane
