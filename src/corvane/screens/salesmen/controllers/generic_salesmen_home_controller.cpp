/*
 * Drives the salesman's home: it settles the position and the registration step, then loads three
 * business lists, the dashboard counts and the business categories, with a follow-up list fetched
 * on request. The list fetches share one body builder and one first-page key, which decide whether
 * a request is a repeat to skip or a newer one to send. Work runs in coroutines that may outlive
 * the controller, so members are touched after a wait only once a guard or a weak pointer has been
 * asked. The loading flags of the single jobs are joined into isLoading, while the follow-up list
 * has a flag of its own.
 */
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"

#include "corvane/api/build_headers.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/sales_garage_add_list_entity.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/location_helper.h"
#include "corvane/utils/helper/profile_dialog_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/controllers/version_check_helper.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <boost/json/object.hpp>

#include <exception>
#include <initializer_list>

namespace corvane {

using platform::async::Guard;
using platform::json::JsonObject;

const QString GenericSalesmenHomeController::kAddListEndpoint =
    QStringLiteral("garage_shop_add_list");
const QString GenericSalesmenHomeController::kNearMeListEndpoint =
    QStringLiteral("garage_shop_nearby_list");
const QString GenericSalesmenHomeController::kLeadListEndpoint =
    QStringLiteral("garage_shop_with_out_otp_list");
const QString GenericSalesmenHomeController::kFollowUpListEndpoint =
    QStringLiteral("garage_shop_follow_up_list");
const QString GenericSalesmenHomeController::kDashboardEndpoint =
    QStringLiteral("salesman_register_report");
const QString GenericSalesmenHomeController::kGarageProfileRoute =
    QStringLiteral("/garageShopProfile");
const QString GenericSalesmenHomeController::kCustomRangeLabel = QStringLiteral("Custom Range");

namespace {

// The salesman's controller holds the account's businesses: it goes with the account.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    // Runs during static initialization, before any controller exists; it only puts this
    // controller type on the list of what goes at logout.
    LogoutCleanup::addAccountController<GenericSalesmenHomeController>(
        QStringLiteral("GenericSalesmenHomeController"));
});

// The object name of the profile-completion dialog's content.
const QString kProfileDialogName = QStringLiteral("profileCompletionDialog");

// A finished task for the step callbacks, which must return a task although they do their work at
// once.
QCoro::Task<> done() {
    co_return;
}

// An answer without a garage list is read as an empty page, not as a failure.
QList<SalesGarageAddListGarage> garageRows(const JsonObject& answer) {
    return SalesGarageAddListEntity::fromJson(answer).garage.value_or(
        QList<SalesGarageAddListGarage>{});
}

std::shared_ptr<CustomListController> registerCustomList() {
    return platform::state::Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); });
}

// What tells one first page from another: the position and the search it carries.
QString firstPageKey(const boost::json::object& body) {
    // The page number is left out on purpose of the comparison. Latitude "12.5" with no longitude
    // and the search "oil" gives "12.5||oil"; a key that is absent or not a string leaves its
    // place empty, so the other parts keep their positions.
    QStringList parts;
    for (const char* key : {"latitude", "longitude", "search"}) {
        const auto* value = body.if_contains(key);
        parts.append(
            value != nullptr && value->is_string()
                ? QString::fromUtf8(value->as_string().data(), qsizetype(value->as_string().size()))
                : QString());
    }
    return parts.join(QLatin1Char('|'));
}

QString bodyText(const boost::json::object& body) {
    return platform::json::compactJson(boost::json::value(body));
}

} // namespace

GenericSalesmenHomeController::GenericSalesmenHomeController(QObject* parent)
    : Controller(parent)
    , customListController(registerCustomList())
    , addGarages_(this, {.logPrefix = QStringLiteral("Error fetching garage list: "),
                         .rows = garageRows,
                         .hasMore = PageRules::rowsBrought()})
    , nearMeGarages_(this, {.logPrefix = QStringLiteral("Error fetching near me garage list: "),
                            .rows = garageRows,
                            .hasMore = PageRules::rowsBrought()})
    , leadGarages_(this, {.logPrefix = QStringLiteral("Error fetching lead garage list: "),
                          .rows = garageRows,
                          .hasMore = PageRules::rowsBrought()})
    , followUps_(this, {.logPrefix = QStringLiteral("Error fetching follow-up list: "),
                        .rows = garageRows,
                        .hasMore = PageRules::rowsBrought()}) {
    // Each listener works out the joint flag afresh instead of passing on its own value, so a job
    // that ends cannot switch isLoading off while another still runs.
    for (platform::state::Rx<bool>* flag :
         {&addGarages_.loading, &nearMeGarages_.loading, &leadGarages_.loading, &loginTypeLoading_,
          &stepLoading_, &dashboardLoading_, &categoryLoading_, &leadLoading_})
        own(flag->listen([this](bool) { syncLoading(); }));
    // Further pages count here, unlike in isLoading: fetchFollowUpList uses the joint flag to hold
    // back overlapping requests.
    for (platform::state::Rx<bool>* flag : {&followUps_.loading, &followUps_.loadingMore})
        own(flag->listen([this](bool) { syncFollowUpLoading(); }));
}

GenericSalesmenHomeController::~GenericSalesmenHomeController() {
    forgetOwnerBlock();
}

void GenericSalesmenHomeController::syncLoading() {
    // With the add list and the dashboard both loading, the end of the first leaves this true
    // until the second ends too. The loadingMore flags of the three lists are not part of it, so
    // scrolling on does not raise isLoading.
    isLoading.set(addGarages_.loading.get() || nearMeGarages_.loading.get() ||
                  leadGarages_.loading.get() || loginTypeLoading_.get() || stepLoading_.get() ||
                  dashboardLoading_.get() || categoryLoading_.get() || leadLoading_.get());
}

void GenericSalesmenHomeController::syncFollowUpLoading() {
    isFollowUpLoading.set(followUps_.loading.get() || followUps_.loadingMore.get());
}

// --- Start-up ----------------------------------------------------------------------------------

void GenericSalesmenHomeController::onInit() {
    createLeadFormParts();
    ControllerRequest::startLogged(fetchLoginType(), QStringLiteral("Error fetching login type: "),
                                   this);
    platform::async::fireAndForget(startAfterFirstFrame(), this);
    LocationHelper::loadCachedLocation(
        LocationHelper::Target{this, &isFetchingLocation, &latitude, &longitude, &currentAddress,
                               [this](const QString& text) { locationTextController.set(text); }});
    // The saved step serves until fetchStep, which loadInitialData runs after the position is
    // settled, brings a fresh one.
    currentStep = static_cast<int>(getSavedStep());
    // A saved profile may have completed the registration: the step is read again, with no
    // prompt over the profile page that is closing.
    profileSaves_ = ProfileDetailController::personalProfileSaves().listen([this](const quint64&) {
        ControllerRequest::startLogged(refreshStepAfterProfileSave(),
                                       QStringLiteral("Error refreshing registration step: "),
                                       this);
    });
    // Started and not awaited, like the other jobs here: onInit returns while they are still under
    // way, so nothing below may count on their results.
    ControllerRequest::startLogged(loadInitialData(),
                                   QStringLiteral("Error loading salesman data: "), this);
    startLoginDataLoad();
    startDefaultCountries();
}

QCoro::Task<> GenericSalesmenHomeController::startAfterFirstFrame() {
    // Taken before the first suspension. After it the controller may be gone, and only this local
    // may be asked.
    const Guard alive(this);
    co_await platform::async::afterNextFrame();
    if (!alive)
        co_return;
    // The server learns the app's version; its answer changes nothing here.
    co_await VersionCheckHelper::checkAndPromptUpdate();
}

QCoro::Task<> GenericSalesmenHomeController::fetchLoginType() {
    auto fetching = LoginTypeHelper::fetchAndUpdateLoginType(this, loginTypeLoading_, loginType);
    co_await std::move(fetching);
}

QCoro::Task<> GenericSalesmenHomeController::loadInitialData() {
    // One missing part is enough to go on. With the garages and the counts present but no
    // categories, the position and the step are still read again, and then only the categories are
    // fetched.
    const bool needed = !isInitialized || addGarageList.isEmpty() ||
                        dashboardCategories.isEmpty() ||
                        customListController->businessCategoryList.isEmpty();
    if (!needed)
        co_return;
    const Guard alive(this);
    LocationHelper::restoreLocationData(
        LocationHelper::Target{this, &isFetchingLocation, &latitude, &longitude, &currentAddress,
                               [this](const QString& text) { locationTextController.set(text); }});
    // The position comes first because the garage request below carries latitude and longitude;
    // started earlier, it would go out with the old or empty values.
    auto locating = ensureLocationAvailable();
    co_await std::move(locating);
    if (!alive)
        co_return;
    auto stepping = fetchStep();
    co_await std::move(stepping);
    if (!alive)
        co_return;

    // The first load shows its progress; a later one that only fills gaps keeps the loading flags
    // of the garages and the counts down.
    const bool silent = isInitialized;
    // A QCoro task starts running when it is called, so the parts that are needed load side by
    // side and the awaits below only collect them. The optionals stay empty for parts already
    // there. Between those awaits only locals are used, so one guard check after the last is
    // enough.
    std::optional<QCoro::Task<>> garages;
    std::optional<QCoro::Task<>> counts;
    std::optional<QCoro::Task<>> categories;
    if (addGarageList.isEmpty())
        garages.emplace(fetchAddSalesGarageList(
            1, true, silent, {.latitude = latitude.get(), .longitude = longitude.get()}));
    if (dashboardCategories.isEmpty())
        counts.emplace(fetchAddSalesDashboardCount(silent, storedStartDate(), storedEndDate()));
    if (customListController->businessCategoryList.isEmpty())
        categories.emplace(fetchBusinessCategories());
    if (garages)
        co_await std::move(*garages);
    if (counts)
        co_await std::move(*counts);
    if (categories)
        co_await std::move(*categories);
    if (!alive)
        co_return;
    // Reached only when no part threw and the controller still lives; otherwise the next call
    // counts the load as still needed.
    isInitialized = true;
}

QCoro::Task<bool> GenericSalesmenHomeController::ensureLocationAvailable() {
    auto ensuring = LocationHelper::ensureLocationAvailable(
        LocationHelper::Target{this, &isFetchingLocation, &latitude, &longitude, &currentAddress,
                               [this](const QString& text) { locationTextController.set(text); }});
    // The refreshes use this answer to decide whether they pass the coordinates on themselves;
    // loadInitialData goes on whatever it is.
    const bool known = co_await std::move(ensuring);
    co_return known;
}

// --- Registration step and the profile dialog ---------------------------------------------------

QCoro::Task<> GenericSalesmenHomeController::fetchStep() {
    // The helper runs the callbacks without asking after the controller: each asks itself.
    const QPointer<GenericSalesmenHomeController> self(this);
    LoginTypeHelper::StepCallbacks callbacks;
    // The callback keeps the weak pointer by value, so it stays valid after this coroutine and the
    // controller have ended; `this` would dangle.
    callbacks.onStepFetched = [self](StepCounterEntity, int step) {
        if (Guard(self.data()))
            self->currentStep = step;
        return done();
    };
    callbacks.showCustomDialog = [self](QWidget*, int) {
        if (Guard(self.data()))
            self->openProfileDialog();
        return done();
    };
    callbacks.onDialogShouldClose = [self](QWidget*) {
        if (Guard(self.data()))
            self->closeProfileDialog();
        return done();
    };
    auto fetching =
        LoginTypeHelper::fetchAndUpdateStep(this, stepLoading_, std::move(callbacks), stepCounter);
    co_await std::move(fetching);
}

QCoro::Task<> GenericSalesmenHomeController::refreshStepAfterProfileSave() {
    const QPointer<GenericSalesmenHomeController> self(this);
    // Raised before the step is fetched, because the fetch may call back to show the dialog and
    // openProfileDialog refuses while this flag is up.
    isProfileUpdating.set(true);
    auto fetching = fetchStep();
    co_await std::move(fetching);
    // The wait may have outlived the controller, so the flag is reached through the weak pointer.
    if (self)
        self->isProfileUpdating.set(false);
}

void GenericSalesmenHomeController::openProfileDialog() {
    // Step answers may come more than once; the first flag keeps a second dialog from being
    // stacked on the one already shown.
    if (isProfileDialogShown.get() || isProfileUpdating.get())
        return;
    showCustomDialog();
    // showCustomDialog only starts the dialog and returns, so the flag goes up here without
    // waiting for it to open or close.
    isProfileDialogShown.set(true);
}

void GenericSalesmenHomeController::closeProfileDialog() {
    if (!isProfileDialogShown.get())
        return;
    // Only the profile dialog itself is closed, and only while it is open: a page the user has
    // opened since (the dialog's own button leads to the profile) stays.
    if (auto* navigator = platform::nav::Navigator::current()) {
        // The navigator, its host and its window may each be missing; the search is then skipped
        // and just the flag below is cleared.
        if (QWidget* window = navigator->host() ? navigator->host()->window() : nullptr) {
            if (auto* dialog = window->findChild<QWidget*>(kProfileDialogName))
                platform::ui::OverlayHost::closeEnclosing(dialog);
        }
    }
    // Cleared even when no dialog was found, for example after the user closed it, so that a later
    // step answer can open it again.
    isProfileDialogShown.set(false);
}

void GenericSalesmenHomeController::showCustomDialog() {
    // Read again once the login type is known: a profile save may have begun meanwhile.
    const QPointer<GenericSalesmenHomeController> self(this);
    // The question is asked later, from inside the helper, so it holds `self`. A destroyed
    // controller answers true, the same as a running profile save.
    ControllerRequest::startLogged(
        ProfileDialogHelper::showProfileCompletionDialog(
            [self] { return !self || self->isProfileUpdating.get(); }, this),
        QStringLiteral("Error showing the profile dialog: "), this);
}

// The garage and the tab travel as route arguments under the keys "garage" and "tabIndex"; the
// navigation is started and not awaited.
void GenericSalesmenHomeController::navigateToGarageProfile(const Garage& garage, int tabIndex) {
    platform::async::fireAndForget(
        AppNavigation::toNamed(kGarageProfileRoute,
                               QVariantMap{{QStringLiteral("garage"), QVariant::fromValue(garage)},
                                           {QStringLiteral("tabIndex"), tabIndex}}),
        this);
}

// --- The business lists ------------------------------------------------------------------------

PagedList<SalesGarageAddListGarage>& GenericSalesmenHomeController::listOf(ListKind kind) {
    // Without a default label the compiler can warn when a new kind is not handled. Lead leaves
    // the switch and is answered by the return below, so every path returns a list.
    switch (kind) {
    case ListKind::Add:
        return addGarages_;
    case ListKind::NearMe:
        return nearMeGarages_;
    case ListKind::Lead:
        break;
    }
    return leadGarages_;
}

boost::json::object GenericSalesmenHomeController::listBody(const Query& query, int page) const {
    // Each coordinate falls back by itself: a query latitude that is absent or "" is replaced by
    // the controller's own, say "12.9". If that is empty too, the key is left out of the body
    // instead of being sent blank.
    const QString lat =
        query.latitude && !query.latitude->isEmpty() ? *query.latitude : latitude.get();
    const QString lng =
        query.longitude && !query.longitude->isEmpty() ? *query.longitude : longitude.get();
    boost::json::object body;
    if (!lat.isEmpty())
        body["latitude"] = platform::json::toJsonString(lat);
    if (!lng.isEmpty())
        body["longitude"] = platform::json::toJsonString(lng);
    if (query.search && !query.search->isEmpty())
        body["search"] = platform::json::toJsonString(*query.search);
    body["page"] = page;
    return body;
}

// The three public fetches differ only in the kind they pass; the rules for repeats, logging and
// sending are in fetchGarageList.
QCoro::Task<> GenericSalesmenHomeController::fetchAddSalesGarageList(int page, bool refresh,
                                                                     bool silent, Query query) {
    auto fetching = fetchGarageList(ListKind::Add, page, refresh, silent, std::move(query));
    co_await std::move(fetching);
}

QCoro::Task<> GenericSalesmenHomeController::fetchNearMeSalesGarageList(int page, bool refresh,
                                                                        bool silent, Query query) {
    auto fetching = fetchGarageList(ListKind::NearMe, page, refresh, silent, std::move(query));
    co_await std::move(fetching);
}

QCoro::Task<> GenericSalesmenHomeController::fetchLeadSalesGarageList(int page, bool refresh,
                                                                      bool silent, Query query) {
    auto fetching = fetchGarageList(ListKind::Lead, page, refresh, silent, std::move(query));
    co_await std::move(fetching);
}

QCoro::Task<> GenericSalesmenHomeController::fetchGarageList(ListKind kind, int page, bool refresh,
                                                             bool silent, Query query) {
    PagedList<Garage>& list = listOf(kind);
    // A refresh is handled as a first page whatever its number, though the body still carries the
    // number given: page 3 with refresh asks for page 3 and follows the first-page rules.
    const bool firstPage = page == 1 || refresh;
    boost::json::object body = listBody(query, page);
    const QString key = firstPageKey(body);
    // The same first page is not asked twice while it loads; one with another search or
    // position is sent and the older answer is dropped.
    if (firstPage && list.isLoadingFirstPage(key))
        co_return;
    // Only one further page may load at a time, so two quick scroll events do not ask for the same
    // page twice.
    if (!firstPage && list.loadingMore.get())
        co_return;
    QString logText;
    QString endpoint;
    switch (kind) {
    case ListKind::Add:
        logText = QStringLiteral("Fetching garage list with body: ");
        endpoint = kAddListEndpoint;
        break;
    case ListKind::NearMe:
        logText = QStringLiteral("Fetching already added garage list with body: ");
        endpoint = kNearMeListEndpoint;
        break;
    case ListKind::Lead:
        logText = QStringLiteral("Fetching without otp garage list with body: ");
        endpoint = kLeadListEndpoint;
        break;
    }
    // Key and log text are both taken from the body before the call below moves it away.
    AppLogger::d(logText + bodyText(body));
    // A silent fetch does not ask for the loading flag; the key goes along so that
    // isLoadingFirstPage can recognise a repeat.
    auto fetching = list.fetch({.call = ApiCall::post(endpoint, std::move(body)),
                                .page = page,
                                .firstPage = firstPage,
                                .showLoading = !silent,
                                .key = key});
    co_await std::move(fetching);
}

QCoro::Task<> GenericSalesmenHomeController::fetchFollowUpList(
    int page, bool refresh, std::optional<QString> search, std::optional<QString> latitudeArg,
    std::optional<QString> longitudeArg) {
    const bool firstPage = page == 1 || refresh;
    boost::json::object body =
        listBody({.latitude = latitudeArg, .longitude = longitudeArg, .search = search}, page);
    const QString key = firstPageKey(body);
    if (isFollowUpLoading.get()) {
        // A running fetch holds back a further page and the same first page; a first page with
        // another search or position is sent, and the running one's answer is dropped.
        const bool newerFirstPage = firstPage && !(followUps_.loading.get() && key == followUpKey_);
        if (!newerFirstPage)
            co_return;
    }
    // Only a first page sets the key, since the comparison above is with the first page that is
    // loading.
    if (firstPage)
        followUpKey_ = key;
    AppLogger::d(QStringLiteral("Fetching follow-up list with body: ") + bodyText(body));
    auto fetching = followUps_.fetch({.call = ApiCall::post(kFollowUpListEndpoint, std::move(body)),
                                      .page = page,
                                      .firstPage = firstPage,
                                      .showLoading = true,
                                      .key = key});
    co_await std::move(fetching);
}

QCoro::Task<> GenericSalesmenHomeController::loadMore(ListKind kind,
                                                      std::optional<QString> search) {
    PagedList<Garage>& list = listOf(kind);
    // Asked before nextPage, so a scroll to the end of a finished list sends nothing.
    if (list.loadingMore.get() || !list.hasMore.get())
        co_return;
    // The search is not remembered here: the caller passes the one the list was loaded with, or
    // the next page would belong to another result. The fetch is silent, so isLoading stays down.
    auto fetching = fetchGarageList(
        kind, list.nextPage(), false, true,
        {.latitude = latitude.get(), .longitude = longitude.get(), .search = std::move(search)});
    co_await std::move(fetching);
}

QCoro::Task<> GenericSalesmenHomeController::loadMoreAddList(std::optional<QString> search) {
    auto loading = loadMore(ListKind::Add, std::move(search));
    co_await std::move(loading);
}

QCoro::Task<> GenericSalesmenHomeController::loadMoreNearMeList(std::optional<QString> search) {
    auto loading = loadMore(ListKind::NearMe, std::move(search));
    co_await std::move(loading);
}

QCoro::Task<> GenericSalesmenHomeController::loadMoreLeadList(std::optional<QString> search) {
    auto loading = loadMore(ListKind::Lead, std::move(search));
    co_await std::move(loading);
}

QCoro::Task<> GenericSalesmenHomeController::loadMoreFollowUpList(std::optional<QString> search) {
    if (isFollowUpLoadingMore.get() || !hasMoreFollowUps.get())
        co_return;
    // fetchFollowUpList also refuses a further page while a first page loads, so a scroll during a
    // new search adds nothing to the list being replaced.
    auto fetching = fetchFollowUpList(followUps_.nextPage(), false, std::move(search),
                                      latitude.get(), longitude.get());
    co_await std::move(fetching);
}

QCoro::Task<> GenericSalesmenHomeController::reloadGarageLists(bool silent, bool positionKnown) {
    // Left empty when the position is not known; listBody then falls back to the controller's own
    // fields, so coordinates from an earlier fix are still sent if there are any.
    Query query;
    if (positionKnown) {
        query.latitude = latitude.get();
        query.longitude = longitude.get();
    }
    // The three requests are under way before the first await, each with its own copy of the
    // query, so the wait is about that of the slowest and not the sum.
    auto add = fetchAddSalesGarageList(1, true, silent, query);
    auto nearMe = fetchNearMeSalesGarageList(1, true, silent, query);
    auto lead = fetchLeadSalesGarageList(1, true, silent, query);
    co_await std::move(add);
    co_await std::move(nearMe);
    co_await std::move(lead);
}

QCoro::Task<> GenericSalesmenHomeController::refreshSalesGarageData() {
    const Guard alive(this);
    try {
        auto locating = ensureLocationAvailable();
        const bool positionKnown = co_await std::move(locating);
        if (!alive)
            co_return;
        AppLogger::i(QStringLiteral("Refreshing sales garage data..."));
        // Done after the position is settled and the guard asked, so the lists are not restarted
        // while that wait is still going on.
        for (ListKind kind : {ListKind::Add, ListKind::NearMe, ListKind::Lead})
            listOf(kind).restart();
        // Always silent: this refresh leaves the loading flags of the three lists down, whereas
        // refreshData lets its caller choose.
        auto reloading = reloadGarageLists(true, positionKnown);
        co_await std::move(reloading);
        if (!alive)
            co_return;
        AppLogger::i(QStringLiteral("Sales garage data refresh completed successfully"));
    } catch (...) {
        // The log line needs nothing of the controller and is written even when it has gone; the
        // toast is shown only while it lives.
        AppLogger::e(QStringLiteral("Error refreshing sales garage data: ") +
                     ControllerRequest::errorText(std::current_exception()));
        if (alive)
            ModernToast::showError(
                QStringLiteral("Failed to refresh garage data. Please try again."));
    }
}

QCoro::Task<> GenericSalesmenHomeController::refreshData(bool silent) {
    const Guard alive(this);
    try {
        auto locating = ensureLocationAvailable();
        const bool positionKnown = co_await std::move(locating);
        if (!alive)
            co_return;
        AppLogger::i(QStringLiteral("Refreshing salesmen data..."));
        for (ListKind kind : {ListKind::Add, ListKind::NearMe, ListKind::Lead})
            listOf(kind).restart();
        // The counts follow the range on screen, so a refresh never shows all-time numbers
        // under a chosen range.
        auto counts = fetchAddSalesDashboardCount(silent, storedStartDate(), storedEndDate());
        // Starts beside the counts and the lists. Unlike a fetch that only logs, this one throws
        // its failure on, which brings the handler below into play.
        auto categories = fetchBusinessCategories();
        auto lists = reloadGarageLists(silent, positionKnown);
        co_await std::move(counts);
        co_await std::move(categories);
        co_await std::move(lists);
        if (!alive)
            co_return;
        AppLogger::i(QStringLiteral("Salesmen data refresh completed successfully"));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error refreshing salesmen data: ") +
                     ControllerRequest::errorText(std::current_exception()));
        if (alive)
            ModernToast::showError(QStringLiteral("Failed to refresh data. Please try again."));
    }
}

QCoro::Task<> GenericSalesmenHomeController::fetchBusinessCategories() {
    const Guard alive(this);
    // A copy of the shared pointer keeps the list controller alive through the wait, even if this
    // controller is destroyed meanwhile.
    const std::shared_ptr<CustomListController> lists = customListController;
    // Fetches may overlap, as when a refresh comes during the start-up load: the count goes to 2,
    // the first to end brings it to 1 and the flag stays up, the second brings it to 0 and clears
    // it.
    ++categoryFetches_;
    categoryLoading_.set(true);
    // The failure is kept aside so that success and failure both pass through the count and flag
    // below before it is thrown on.
    std::exception_ptr failure;
    try {
        auto fetching = lists->fetchBusinessCategories();
        co_await std::move(fetching);
    } catch (...) {
        failure = std::current_exception();
    }
    // With the controller gone its count and flag may not be touched, and a failure is dropped as
    // nobody is left to show it to.
    if (!alive)
        co_return;
    if (--categoryFetches_ == 0)
        categoryLoading_.set(false);
    if (failure)
        std::rethrow_exception(failure);
    const qsizetype count = lists->businessCategoryList.size();
    // One selection flag per category. When the number changes, say from 5 to 6, six fresh false
    // flags replace the old choices, so an index never runs past the list; with the same number
    // the user's choices stay.
    if (categorySelections.size() != count)
        categorySelections.assignAll(QList<bool>(count, false));
}

} // namespace corvane
