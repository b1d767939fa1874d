/*
 * Runs the data of the home screen: businesses near the user's position, the paged job, reminder
 * and lead tabs, and appointments, orders and vehicles. Start-up waits for a frame, then
 * initializeData restores or finds the position and loads the first garage page. The work tabs
 * share one set of methods that reach a tab's fields through TabState and send through
 * fetchWorkPage. Searches, dates and page numbers live in the controller, so they must be stored
 * before a load that reads them starts. Code that goes on after a co_await checks that the
 * controller still exists before touching its members.
 */
#include "corvane/widget/controllers/generic_user_home_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/book_appointment_list_entity.h"
#include "corvane/models/entity/customer_vehicle_list_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/models/entity/lead_list_entity.h"
#include "corvane/models/entity/normalize_job_card_vehicle_info.h"
#include "corvane/models/entity/order_accept_reject_list_entity.h"
#include "corvane/models/entity/sales_garage_add_list_entity.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/helper/location_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/controllers/version_check_helper.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/json/json.h"
#include "platform/json/rules.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"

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

// A finished task, for callbacks that do their work at once.
QCoro::Task<> done() {
    // This statement is what makes the function a coroutine, so the compiler builds the finished
    // task.
    co_return;
}

// Folds a missing list and an empty one into the same result, so row readers and assignAll need no
// separate case for an answer without the key.
template <typename T>
QList<T> orEmpty(const std::optional<QList<T>>& list) {
    return list.value_or(QList<T>{});
}

} // namespace

// The fields of one paged work tab.
struct GenericUserHomeController::TabState {
    // The pointers lead to fields of the controller, so a TabState must not be used after the
    // controller has gone. Even a const TabState can change the fields, because just the pointers
    // are const.
    platform::state::Rx<bool>* nextLoader = nullptr;
    platform::state::Rx<int>* page = nullptr;
    platform::state::Rx<bool>* hasMore = nullptr;
    platform::state::Rx<QString>* search = nullptr;
    platform::state::Rx<std::optional<QDate>>* start = nullptr;
    platform::state::Rx<std::optional<QDate>>* end = nullptr;
    platform::state::Rx<QString>* preset = nullptr;
    QString countLog; // empty: no count line
};

namespace {

// Serves both the job and the reminder list. The answer is const while the normalising step
// changes its argument in place, hence the copy; it has to run before fromJson, which reads the
// normalised form.
QList<GarageShopCustomerEmployeeReminderJobCardListData> jobCardRows(const JsonObject& answer) {
    JsonObject normalized = answer;
    normalizeJobCardVehicleInfo(normalized);
    return orEmpty(GarageShopCustomerEmployeeReminderJobCardListEntity::fromJson(normalized).data);
}

QList<LeadListLeads> leadRows(const JsonObject& answer) {
    return orEmpty(LeadListEntity::fromJson(answer).leads);
}

QList<SalesGarageAddListGarage> garageRows(const JsonObject& answer) {
    return orEmpty(SalesGarageAddListEntity::fromJson(answer).garage);
}

QList<CustomerVehicleListVehicle> vehicleRows(const JsonObject& answer) {
    return orEmpty(CustomerVehicleListEntity::fromJson(answer).vehicle);
}

// A work tab has more pages while the page is below its "total_page" (none: no more).
PageHasMore workTabHasMore() {
    return PageRules::belowTotal({"total_page"}, platform::json::rules::integerOrNull, 0);
}

// One page of a work tab; the page travels as text, the filters only when not empty.
template <typename T>
QCoro::Task<bool> fetchWorkPage(PagedList<T>& list, QString endpoint, int page, bool reset,
                                bool silent, UserHomeTabFilter filter) {
    // The list is held by reference, unlike the other parameters, so it must outlive the request;
    // the callers pass members of the controller. Endpoint and filter are owned by the coroutine's
    // frame.
    boost::json::object body;
    body["page"] = platform::json::toJsonString(QString::number(page));
    if (filter.search && !filter.search->isEmpty())
        body["search"] = platform::json::toJsonString(*filter.search);
    if (filter.startDate && !filter.startDate->isEmpty())
        body["start_date"] = platform::json::toJsonString(*filter.startDate);
    if (filter.endDate && !filter.endDate->isEmpty())
        body["end_date"] = platform::json::toJsonString(*filter.endDate);
    // A reset counts as a first page whatever the page number is. The loading state is hidden just
    // when the call is silent and rows are already there: silent with 12 rows hides it, silent
    // with 0 rows shows it, and a non-silent call shows it in both cases.
    auto fetching = list.fetch({.call = ApiCall::post(std::move(endpoint), std::move(body)),
                                .page = page,
                                .firstPage = page == 1 || reset,
                                .showLoading = !(silent && !list.items.isEmpty())});
    // The value tells the caller whether this answer was applied to the list; fetchTabPage uses it
    // to decide on the count log.
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

} // namespace

// Each PagedList gets its log text, the function that turns an answer into rows, and a rule for
// further pages. The rules differ: the three work tabs compare with "total_page", while garages
// and vehicles each use another one.
GenericUserHomeController::GenericUserHomeController(QObject* parent)
    : Controller(parent)
    , garages(this, {.logPrefix = QStringLiteral("Error fetching Garage List: "),
                     .rows = garageRows,
                     .hasMore = PageRules::totalOrTenRows()})
    , jobs(this, {.logPrefix = QStringLiteral("Error fetching Job List: "),
                  .rows = jobCardRows,
                  .hasMore = workTabHasMore()})
    , reminders(this, {.logPrefix = QStringLiteral("Error fetching Reminder List: "),
                       .rows = jobCardRows,
                       .hasMore = workTabHasMore()})
    , leads(this, {.logPrefix = QStringLiteral("Error fetching Lead List: "),
                   .rows = leadRows,
                   .hasMore = workTabHasMore()})
    , vehicles(this, {.logPrefix = QStringLiteral("Error fetching Vehicle categories: "),
                      .rows = vehicleRows,
                      .hasMore = PageRules::rowsBrought()}) {
    // isLoading is derived from these four flags, so each of them has to trigger the
    // recomputation. The loading states of jobs, reminders and leads are not part of it. The
    // subscriptions capture this and are handed to own().
    for (platform::state::Rx<bool>* flag :
         {&loginTypeLoading_, &garagesLoading_, &vehicles.loading, &appointmentStatusLoading_})
        own(flag->listen([this](bool) { syncLoading(); }));
    // The wait is tied to the counter searchEdits_ and not to the search text, so
    // updateSearchGarages can restart it even when the trimmed text is unchanged.
    debounce(
        searchEdits_, [this] { searchGarages(); }, kSearchDebounceMs);
}

GenericUserHomeController::~GenericUserHomeController() = default;

// Recomputed from all four sources each time, so one load that ends cannot hide another that still
// runs. A source added here must also be added to the listeners in the constructor.
void GenericUserHomeController::syncLoading() {
    isLoading.set(loginTypeLoading_.get() || garagesLoading_.get() || vehicles.loading.get() ||
                  appointmentStatusLoading_.get());
}

// --- Lifecycle -------------------------------------------------------------------------------

void GenericUserHomeController::onInit() {
    AppLogger::i(QStringLiteral("GenericUserHomeController.onInit: Starting initialization"));
    // Both tasks run side by side and neither waits for the other, so the position and garage load
    // must not rely on the login type being known.
    platform::async::fireAndForget(startAfterFirstFrame(), this);
    platform::async::fireAndForget(fetchLoginTypeLogged(), this);
}

QCoro::Task<> GenericUserHomeController::startAfterFirstFrame() {
    // The guard is made before the suspension, while the controller surely exists; after the wait
    // it tells whether members can still be used.
    const Guard alive(this);
    co_await platform::async::afterNextFrame();
    if (!alive)
        co_return;
    // Started without waiting, so a slow version check does not hold back the first data.
    platform::async::fireAndForget(runVersionCheck(), this);
    if (!isInitialized_)
        co_await initializeData();
}

// Nothing awaits this task, so an exception from the fetch is caught and logged here instead of
// being passed on.
QCoro::Task<> GenericUserHomeController::fetchLoginTypeLogged() {
    try {
        co_await fetchLoginType();
    } catch (...) {
        AppLogger::e(QStringLiteral("GenericUserHomeController.onInit: Error fetching login "
                                    "type: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

QCoro::Task<> GenericUserHomeController::runVersionCheck() {
    // The server learns the app's version; its answer changes nothing here.
    co_await VersionCheckHelper::checkAndPromptUpdate();
}

QCoro::Task<> GenericUserHomeController::fetchLoginType() {
    // A business role (or none) is not using the customer experience; a customer keeps the
    // stored flag. The helper stores the type and leaves the customer home when the role has
    // changed.
    LoginTypeHelper::LoginTypeFetched keepSwitchFlag = [](LoginTypeEntity entity) {
        const QString type = entity.loginType.value_or(QString()).toLower();
        // A missing type and a business type both store false; any other type, for instance a
        // customer, loads the stored flag. The missing type is tested on the optional itself,
        // because the text made from it is then just empty.
        if (!entity.loginType || Session::isBusinessLoginType(type))
            Constants::saveSwitchCustomer(false);
        else
            Constants::loadSwitchCustomer();
        return done();
    };
    // The helper receives loginTypeLoading_ by name, which is how this request shows up in
    // isLoading.
    auto fetching = LoginTypeHelper::fetchAndUpdateLoginType(
        this, loginTypeLoading_, loginType, QString(LoginTypeHelper::kLoginTypeEndpoint),
        std::move(keepSwitchFlag));
    co_await std::move(fetching);
}

QCoro::Task<> GenericUserHomeController::initializeData() {
    // Two flags cover two cases: isInitialized_ stops a repeat after success, and isInitializing_
    // stops a second call while the first is suspended in the location fetch.
    if (isInitialized_ || isInitializing_)
        co_return;
    const Guard alive(this);
    isInitializing_ = true;
    AppLogger::i(QStringLiteral("_initializeData: Starting data initialization"));
    const qint64 startMs = platform::async::Clock::instance().nowMs();
    try {
        // Must come before getCurrentLocation, which skips asking the device when both coordinates
        // are already filled in.
        restoreLocationData();
        AppLogger::i(QStringLiteral("_initializeData: Location data restored"));
        co_await getCurrentLocation();
    } catch (...) {
        // Clearing the flag lets a later call try again, since isInitialized_ is still false. The
        // exception is rethrown to whoever awaits the task, and the guard is asked first because
        // the controller may have ended during the wait.
        if (alive)
            isInitializing_ = false;
        throw;
    }
    if (!alive)
        co_return;
    AppLogger::i(QStringLiteral("_initializeData: Completed in %1ms")
                     .arg(platform::async::Clock::instance().nowMs() - startMs));
    // The location step has already loaded the garages, so tab 0 is marked here and
    // loadTabDataIfNeeded(0) returns at once.
    loadedTabs.add(0);
    isInitialLoading.set(false);
    isInitialized_ = true;
    isInitializing_ = false;
}

// --- Position --------------------------------------------------------------------------------

namespace {

// Bundles pointers to the position fields with a setter for the text shown in the location box.
// The pointers and the captured home are raw, so the target is valid just as long as the
// controller.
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

// The city is read just when a location text was restored. Without one userCity keeps its value,
// so no city is shown beside an empty location.
void GenericUserHomeController::restoreLocationData() {
    LocationHelper::restoreLocationData(locationTarget(this));
    if (!userLocation.get().isEmpty())
        userCity.set(
            Constants::prefs().getString(Constants::kUserLocationCity).value_or(QString()));
}

// The city is written separately because the helper is given only latitude, longitude and text.
// The key must stay the same as the one restoreLocationData reads.
void GenericUserHomeController::saveLocationData() {
    LocationHelper::saveLocationData(userLatitude.get(), userLongitude.get(), userLocation.get());
    Constants::prefs().setString(Constants::kUserLocationCity, userCity.get());
}

// Ends in a garage load on either outcome. Known coordinates are used directly; otherwise the
// device is asked, and the load starts from onFound or, when no position came, from the last
// branch.
QCoro::Task<> GenericUserHomeController::getCurrentLocation() {
    const Guard alive(this);
    AppLogger::i(QStringLiteral("getCurrentLocation: Starting location fetch"));
    const qint64 startMs = platform::async::Clock::instance().nowMs();
    // Both coordinates are needed for this shortcut; with just one of them the device is asked
    // again.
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
    // The callback can run while this coroutine is suspended, so it carries a QPointer, which
    // turns null when the controller is destroyed, and tests it before use.
    const QPointer<GenericUserHomeController> self(this);
    auto onFound = [self](const QString& latitude, const QString& longitude) {
        if (!Guard(self.data()))
            return;
        AppLogger::i(QStringLiteral("getCurrentLocation: Location obtained - Lat: %1, Lng: %2")
                         .arg(latitude, longitude));
        // The callback returns nothing and cannot await, so the load is started on its own. The
        // new coordinates are passed in the request, so the load does not depend on when the
        // helper fills the fields.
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
    // The device's own position is no picked city.
    if (hasLocation) {
        // Clears the city in the field and in the preferences, so that restoreLocationData does
        // not bring an old pick back at the next start.
        userCity.set(QString());
        Constants::prefs().setString(Constants::kUserLocationCity, QString());
    }
    AppLogger::i(QStringLiteral("getCurrentLocation: Completed in %1ms, hasLocation: %2")
                     .arg(platform::async::Clock::instance().nowMs() - startMs)
                     .arg(hasLocation ? QStringLiteral("true") : QStringLiteral("false")));
    if (!hasLocation) {
        AppLogger::i(QStringLiteral("getCurrentLocation: No location available, fetching "
                                    "garages without coordinates"));
        // No coordinates are set in the request, so fetchUserGarageList falls back to the stored
        // ones and leaves empty ones out of the body.
        auto loading = fetchUserGarageList({.page = 1, .reset = true, .silent = true});
        co_await std::move(loading);
    }
}

// --- Businesses near the position ------------------------------------------------------------

QCoro::Task<> GenericUserHomeController::fetchUserGarageList(GarageListRequest request) {
    const Guard alive(this);
    // Coordinates in the request win over the stored ones, which step in just when the request has
    // none. An empty text in the request counts as given and is not replaced.
    const QString latitude = request.latitude.value_or(userLatitude.get());
    const QString longitude = request.longitude.value_or(userLongitude.get());
    QStringList serviceIdTexts;
    for (const qint64 id : request.serviceIds.value_or(QList<qint64>{}))
        serviceIdTexts.append(QString::number(id));
    const QString serviceIds = serviceIdTexts.join(QLatin1Char(','));
    // Names the request by everything that selects its rows; reset and silent are not part of it.
    // Latitude 12.5, longitude 77.1, page 2, search "tyre", category 4, no subcategory and
    // services 7 and 9 give "12.5|77.1|2|tyre|4||7,9". The empty slot stays, so category 4 alone
    // and subcategory 4 alone give different keys.
    const QString key =
        QStringList{latitude,
                    longitude,
                    QString::number(request.page),
                    request.query.value_or(QString()),
                    request.categoryId ? QString::number(*request.categoryId) : QString(),
                    request.subCategoryId ? QString::number(*request.subCategoryId) : QString(),
                    serviceIds}
            .join(QLatin1Char('|'));

    // An identical request under way is skipped even when this one asks for a reset, as the
    // running one brings the same rows.
    if (garages.isFetching() && key == lastGarageRequestKey_) {
        AppLogger::i(QStringLiteral("Skipping duplicate fetchUserGarageList for key: ") + key);
        co_return;
    }
    // With rows present, a repeat of the last request is dropped unless it asks for a reset.
    // Refreshes and searches therefore have to set reset to true.
    if (!request.reset && key == lastGarageRequestKey_ && !userGarageList.isEmpty())
        co_return;

    const bool firstPage = request.page == 1 || request.reset;
    lastGarageRequestKey_ = key;
    // The general busy flag stays up until every non-silent first page has ended.
    const bool shown = !request.silent && firstPage;
    if (shown) {
        // A count is needed because a bool would drop with the first load to end. Two overlapping
        // loads raise it to 2; the first to end leaves 1 and the flag stays up, the second leaves
        // 0 and clears it.
        ++garagePagesShown_;
        garagesLoading_.set(true);
    }
    boost::json::object body;
    // Sent as a number here, whereas the work tabs send their page as text.
    body["page"] = request.page;
    if (!latitude.isEmpty())
        body["latitude"] = platform::json::toJsonString(latitude);
    if (!longitude.isEmpty())
        body["longitude"] = platform::json::toJsonString(longitude);
    if (request.query && !request.query->isEmpty())
        body["search"] = platform::json::toJsonString(*request.query);
    if (request.categoryId)
        body["category_id"] = *request.categoryId;
    if (request.subCategoryId)
        body["sub_category_id"] = *request.subCategoryId;
    if (!serviceIds.isEmpty())
        body["service_id"] = platform::json::toJsonString(serviceIds);
    AppLogger::i(QStringLiteral("Fetching garage list with body: ") +
                 platform::json::compactJson(body));
    // A silent load still shows the list's loading state when there are no rows yet, so an empty
    // screen is not left without a sign of work.
    auto fetching =
        garages.fetch({.call = ApiCall::post(QStringLiteral("user_garage_list"), std::move(body)),
                       .page = request.page,
                       .firstPage = firstPage,
                       .showLoading = !(request.silent && !userGarageList.isEmpty())});
    const bool applied = co_await std::move(fetching);
    // Both the log line and the counter below read members, so they are skipped once the
    // controller has gone.
    if (!alive)
        co_return;
    if (applied)
        AppLogger::i(QStringLiteral("Garage list fetched. Count: %1").arg(userGarageList.size()));
    // Uses the same condition as the increment above and does not depend on the answer having been
    // applied, so the count goes back down after a failed or outdated load as well.
    if (shown) {
        --garagePagesShown_;
        garagesLoading_.set(garagePagesShown_ > 0);
    }
}

QCoro::Task<> GenericUserHomeController::loadMoreUserGarages() {
    // Scrolling can ask many times in a row; a page already loading or a list at its end makes the
    // call a no-op.
    if (isLoadingMoreGarages.get() || !garageHasMore.get())
        co_return;
    GarageListRequest request;
    // With page 2 loaded this asks for 3. Search, categories and services are repeated so that the
    // new rows belong to the same selection as those before them.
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
    // With reset off and a page above 1 the load counts as a following page, not as a first one.
    request.reset = false;
    request.silent = true;
    auto loading = fetchUserGarageList(request);
    co_await std::move(loading);
}

void GenericUserHomeController::updateSearchGarages(const QString& text) {
    // Stored before the wait starts, because searchGarages reads the text from the field when the
    // wait ends. Typing "ty" and then "tyre" within the wait sends one request, for "tyre".
    garageSearchQuery.set(text.trimmed());
    garages.restart();
    // Every call restarts the wait, also one that leaves the trimmed search as it was.
    searchEdits_.set(searchEdits_.get() + 1);
}

// Runs when the typing pause is over. Position, search and filters are read at that moment, so
// changes made during the wait are included. Reset keeps fetchUserGarageList from dropping a
// repeat of the same search.
void GenericUserHomeController::searchGarages() {
    GarageListRequest request;
    request.page = 1;
    request.reset = true;
    request.silent = true;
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
    platform::async::fireAndForget(fetchUserGarageList(request), this);
}

QCoro::Task<> GenericUserHomeController::refreshFirstTabData(bool silent) {
    try {
        // One missing coordinate is enough to read the stored position again. This comes before
        // the request is filled, which copies the values from the fields.
        if (userLatitude.get().isEmpty() || userLongitude.get().isEmpty())
            restoreLocationData();
        garages.restart();
        GarageListRequest request;
        request.page = 1;
        if (!userLatitude.get().isEmpty())
            request.latitude = userLatitude.get();
        if (!userLongitude.get().isEmpty())
            request.longitude = userLongitude.get();
        request.reset = true;
        request.silent = silent;
        auto loading = fetchUserGarageList(request);
        // The try block covers the await, so an exception from the load is logged here and a pull
        // to refresh still ends normally.
        co_await std::move(loading);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error refreshing first tab data: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

QCoro::Task<> GenericUserHomeController::refreshHome() {
    co_await refreshFirstTabData(true);
}

// --- Paged work tabs -------------------------------------------------------------------------

GenericUserHomeController::TabState GenericUserHomeController::tab(WorkTab which) {
    switch (which) {
    case WorkTab::Jobs:
        return TabState{&isLoadingMoreJobs, &jobCurrentPage, &jobHasMore,    &jobSearchQuery,
                        &jobStartDate,      &jobEndDate,     &jobDatePreset, QString()};
    case WorkTab::Reminders:
        return TabState{&isLoadingMoreReminders, &reminderCurrentPage,
                        &reminderHasMore,        &reminderSearchQuery,
                        &reminderStartDate,      &reminderEndDate,
                        &reminderDatePreset,     QStringLiteral("Reminder list fetched. Count: ")};
    case WorkTab::Leads:
        break;
    }
    return TabState{&isLoadingMoreLeads, &leadCurrentPage,
                    &leadHasMore,        &leadSearchQuery,
                    &leadStartDate,      &leadEndDate,
                    &leadDatePreset,     QStringLiteral("Lead list fetched. Count: ")};
}

// Chooses list and endpoint for the tab and leaves the request itself to fetchWorkPage. Each case
// names its own member, because the lists do not all hold the same row type and the template is
// resolved per call.
QCoro::Task<> GenericUserHomeController::fetchTabPage(WorkTab which, int page, bool reset,
                                                      bool silent, TabFilter filter) {
    const Guard alive(this);
    bool applied = false;
    qsizetype count = 0;
    switch (which) {
    case WorkTab::Jobs: {
        auto fetching = fetchWorkPage(jobs, QStringLiteral("customer_jobsheet_dashboard_list"),
                                      page, reset, silent, std::move(filter));
        applied = co_await std::move(fetching);
        break;
    }
    case WorkTab::Reminders: {
        auto fetching = fetchWorkPage(reminders, QStringLiteral("customer_reminder_jobsheet_list"),
                                      page, reset, silent, std::move(filter));
        applied = co_await std::move(fetching);
        break;
    }
    case WorkTab::Leads: {
        auto fetching = fetchWorkPage(leads, QStringLiteral("lead_list"), page, reset, silent,
                                      std::move(filter));
        applied = co_await std::move(fetching);
        break;
    }
    }
    // An answer that was not applied changed no rows, so there is no new count to log.
    if (!alive || !applied)
        co_return;
    // Two choices are enough here: the jobs entry has an empty countLog, so the number is used
    // just for reminders and leads.
    count = which == WorkTab::Reminders ? reminderList.size() : leadList.size();
    const QString countLog = tab(which).countLog;
    if (!countLog.isEmpty())
        AppLogger::i(countLog + QString::number(count));
}

QCoro::Task<> GenericUserHomeController::loadMore(WorkTab which) {
    // Search and dates go out again with the next page, otherwise its rows would come from an
    // unfiltered list. With page 1 loaded, page 2 is asked for, silently and without reset.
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

// Sends its request at once for each change of text; the typing pause used for garages does not
// apply to these tabs, and the text is not trimmed.
void GenericUserHomeController::updateSearch(WorkTab which, const QString& text) {
    const TabState t = tab(which);
    // Stored so that loadMore and the date filters send the same search later.
    t.search->set(text);
    t.hasMore->set(true);
    t.page->set(1);
    if (which == WorkTab::Leads) {
        // Clearing the inquiry search keeps the inquiries shown only while no search was asked:
        // after a search the rows are its matches, so page 1 comes again without one.
        const bool searchedBefore = !lastLeadSearch_.isEmpty();
        // Overwritten after searchedBefore was taken from it; the other way round the old search
        // would be lost. Going from "anna" to an empty text makes searchedBefore true, so the
        // unfiltered page 1 is loaded.
        lastLeadSearch_ = text;
        if (text.isEmpty() && !searchedBefore && !leadList.isEmpty())
            return;
    }
    TabFilter filter;
    if (!text.isEmpty())
        filter.search = text;
    filter.startDate = formatDate(t.start->get());
    filter.endDate = formatDate(t.end->get());
    platform::async::fireAndForget(fetchTabPage(which, 1, true, true, filter), this);
}

// Loads page 1 for the dates already in the fields, so a range has to be stored first. An unset
// date yields no value and its key is left out of the body, which allows a range that is open on
// one side.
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

// Removes both dates and the preset label together, so the label cannot name a range that is no
// longer applied. The search text is kept and sent with the new first page.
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

// Stores the range and its label but loads nothing; the matching apply method has to be called
// afterwards.
void GenericUserHomeController::setCustomRange(WorkTab which, const QDate& start,
                                               const QDate& end) {
    storePreset(which, start, end, DatePresetHelper::kCustomRange);
}

// An invalid QDate becomes "no date", so it is never formatted into a request. Both the presets
// and the custom range end up here.
void GenericUserHomeController::storePreset(WorkTab which, const QDate& start, const QDate& end,
                                            const QString& label) {
    const TabState t = tab(which);
    t.start->set(start.isValid() ? std::optional<QDate>(start) : std::nullopt);
    t.end->set(end.isValid() ? std::optional<QDate>(end) : std::nullopt);
    t.preset->set(label);
}

// The store callback has to fill the date fields before applyDateFilter reads them. A label that
// matches none of the presets stores nothing, and the filter then runs with the dates already
// there, for instance a custom range set before.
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

// An unset date stays unset instead of becoming an empty text, and fetchWorkPage leaves the key
// out for both.
std::optional<QString> GenericUserHomeController::formatDate(const std::optional<QDate>& date) {
    if (!date)
        return std::nullopt;
    return DatePresetHelper::formatDate(*date);
}

// Returns the shared coroutine's task directly, so no second coroutine is made and the filter is
// moved into the frame that uses it. The per-tab methods that follow bind a WorkTab in the same
// way.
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

// Generates one preset setter per tab and range. The setters store dates and label through
// storePreset and send no request, whereas the preset selection methods above also load.
#define VELKORA_PRESET_SETTER(Name, Tab, Preset)                                                   \
    void GenericUserHomeController::Name() {                                                       \
        DatePresetHelper::Preset(                                                                  \
            [this](const QDate& start, const QDate& end, const QString& label) {                   \
                storePreset(WorkTab::Tab, start, end, label);                                      \
            });                                                                                    \
    }

// The arguments are the method to define, the WorkTab and the DatePresetHelper function. This
// first line defines setJobPresetToday, which calls DatePresetHelper::setToday and stores the
// result for WorkTab::Jobs. Each method also needs its declaration in the class.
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
    // The flag is raised unless the call is silent and rows are already shown, so a silent load of
    // an empty list still shows progress.
    if (!(silent && !appointmentList.isEmpty()))
        isAppointmentLoading.set(true);
    auto sending = ControllerRequest::post({this, appointmentGeneration_},
                                           QStringLiteral("customer_garage_book_appointment_list"),
                                           boost::json::object{});
    const ApiResult result = co_await std::move(sending);
    // An outdated answer leaves the flag alone: the newer request is still running and clears it
    // when it ends.
    if (!result.isCurrent())
        co_return;
    const QString logText = QStringLiteral("Error fetching appointments: ");
    if (result.failed()) {
        ControllerRequest::logFailure(result, logText);
    } else if (result.isHttpOk()) {
        // An unreadable answer keeps the old rows, while a readable one without the list empties
        // them. In both cases the flag below is cleared.
        if (const auto entity =
                ControllerRequest::read(result, logText, &BookAppointmentListEntity::fromJson))
            appointmentList.assignAll(orEmpty(entity->appointmentLists));
    }
    isAppointmentLoading.set(false);
}

// Works like fetchAppointmentList but counts its requests in orderGeneration_, so loading orders
// does not make an appointment answer outdated, nor the reverse.
QCoro::Task<> GenericUserHomeController::fetchOrderList(bool silent) {
    if (!(silent && !orderList.isEmpty()))
        isOrderLoading.set(true);
    auto sending = ControllerRequest::post({this, orderGeneration_}, QStringLiteral("order_list"),
                                           boost::json::object{});
    const ApiResult result = co_await std::move(sending);
    if (!result.isCurrent())
        co_return;
    const QString logText = QStringLiteral("Error fetching orders: ");
    if (result.failed()) {
        ControllerRequest::logFailure(result, logText);
    } else if (result.isHttpOk()) {
        if (const auto entity =
                ControllerRequest::read(result, logText, &OrderAcceptRejectListEntity::fromJson))
            orderList.assignAll(orEmpty(entity->orders));
    }
    isOrderLoading.set(false);
}

QCoro::Task<> GenericUserHomeController::fetchVehicleList(int page, bool reset,
                                                          std::optional<QString> query,
                                                          bool silent) {
    const Guard alive(this);
    boost::json::object body;
    // A given query is sent even when it is empty, so callers pass no value to ask for an
    // unfiltered list; loadMoreVehicles and updateSearchVehicle both do.
    if (query)
        body["search"] = platform::json::toJsonString(*query);
    body["page"] = page;
    // The loading state follows silent alone here; unlike the other lists, a silent load of an
    // empty vehicle list stays hidden.
    auto fetching = vehicles.fetch(
        {.call = ApiCall::post(QStringLiteral("customer_vehicle_list"), std::move(body)),
         .page = page,
         .firstPage = page == 1 || reset,
         .showLoading = !silent});
    const bool applied = co_await std::move(fetching);
    if (alive && applied)
        AppLogger::i(QStringLiteral("Vehicle list fetched. Count: %1").arg(vehicleList.size()));
}

QCoro::Task<> GenericUserHomeController::loadMoreVehicles() {
    if (isLoadingMoreVehicles.get() || !vehicleHasMore.get())
        co_return;
    std::optional<QString> query;
    if (!vehicleSearchQuery.get().isEmpty())
        query = vehicleSearchQuery.get();
    // The stored search goes along, so page 3 of a search follows page 2 of the same search.
    auto loading = fetchVehicleList(vehicleCurrentPage.get() + 1, false, query, true);
    co_await std::move(loading);
}

void GenericUserHomeController::updateSearchVehicle(const QString& text) {
    // Stored for loadMoreVehicles, which sends it with later pages. The list is restarted before
    // the new first page is asked for, and each change of text sends a request without waiting for
    // a typing pause.
    vehicleSearchQuery.set(text);
    vehicles.restart();
    platform::async::fireAndForget(
        fetchVehicleList(1, true, text.isEmpty() ? std::nullopt : std::optional<QString>(text),
                         false),
        this);
}

// --- Tab dispatch ----------------------------------------------------------------------------

QCoro::Task<> GenericUserHomeController::loadTabDataIfNeeded(int index) {
    // A tab loads by itself once; later visits return here, and new data comes through
    // refreshTabData.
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
    // The task stays empty for indices outside 1 to 5, so nothing is awaited for them.
    if (loading)
        co_await std::move(*loading);
    // Added after the load has ended, whatever its result: fetchAppointmentList and
    // fetchOrderList, for example, log a failure and return normally. Indices without a load are
    // added as well.
    if (alive)
        loadedTabs.add(index);
}

// Not silent, so the loading state shows even when rows are present; the other refresh methods for
// single tabs do the same.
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
    leads.restart();
    auto loading = fetchLeadList(1, true, false);
    co_await std::move(loading);
}

QCoro::Task<> GenericUserHomeController::refreshOrderTabData() {
    co_await fetchOrderList(false);
}

// Reloads whether or not the tab is in loadedTabs, and does not change that set. An unknown index
// is logged and loads nothing.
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

// Differs from refreshJobCardTabData in two ways: it keeps the search and the date range, and it
// is silent, so rows already shown stay without a loading state.
QCoro::Task<> GenericUserHomeController::refreshJobCards() {
    const Guard alive(this);
    try {
        jobs.restart();
        TabFilter filter;
        if (!jobSearchQuery.get().isEmpty())
            filter.search = jobSearchQuery.get();
        filter.startDate = formatDate(jobStartDate.get());
        filter.endDate = formatDate(jobEndDate.get());
        auto loading = fetchJobList(1, true, true, filter);
        co_await std::move(loading);
        // The guard is declared before the try block and checked before jobList is read. The
        // handler below touches no member, so it needs no check.
        if (!alive)
            co_return;
        AppLogger::i(QStringLiteral("Job cards refreshed: %1 items").arg(jobList.size()));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error refreshing job cards: ") +
                     ControllerRequest::errorText(std::current_exception()));
        ModernToast::showError(QStringLiteral("Failed to refresh job cards"));
    }
}

QCoro::Task<bool> GenericUserHomeController::updateAppointmentStatus(QString appointmentId,
                                                                     QString status) {
    // Raises isLoading through the listener set up in the constructor; it stays up until the list
    // has been reloaded too.
    appointmentStatusLoading_.set(true);
    boost::json::object body;
    body["appointment_id"] = platform::json::toJsonString(appointmentId);
    body["status"] = platform::json::toJsonString(status);
    StatusAction::Action action;
    action.call =
        ApiCall::post(QStringLiteral("customer_book_appointment_status_update"), std::move(body));
    action.accepted = [](const JsonObject& answer) { return isStatusOne(answer); };
    // The wording for each way the update can go wrong travels with the action, so this method
    // shows a toast itself just for success.
    action.texts = {.logPrefix = QStringLiteral("Error updating appointment status: "),
                    .refusal = QStringLiteral("Failed to update status"),
                    .plainMessage = true,
                    .httpError = QStringLiteral("Failed to update status"),
                    .failure = QStringLiteral("Something went wrong")};
    auto running = statusChanges_.run(std::move(action));
    const StatusResult done = co_await std::move(running);
    // Returns before any member is touched, as the controller ended while the request was running.
    if (done.outcome == StatusAction::Outcome::OwnerGone)
        co_return false;
    if (done.accepted()) {
        const Guard alive(this);
        // Silent, so rows already shown stay in place during the reload. It is awaited before the
        // toast, so the list has had its chance to show the new status when the user reads the
        // message.
        auto reload = fetchAppointmentList(true);
        co_await std::move(reload);
        if (!alive)
            co_return false;
        ModernToast::showSuccess(QStringLiteral("Status updated successfully"));
    }
    // Reached after refusals and failures as well, so the flag does not stay up. The result
    // depends on the update alone: a reload that fails still returns true.
    appointmentStatusLoading_.set(false);
    co_return done.accepted();
}

} // namespace corvane
