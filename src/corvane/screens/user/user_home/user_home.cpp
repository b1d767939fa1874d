/*
 * Builds the customer's home page around one GenericHome and connects it to two shared
 * controllers, one for the tab data and location, one for the filter records. The constructor
 * obtains the controllers, starts the watches and builds the tabs; a login type that changes the
 * tab count has the tabbed home built again. Two notifiers, the current and the requested tab,
 * outlive such a rebuild and link the tabs with the back handler. The static hooks act on the home
 * created last. A pick in the location bar is normalised, stored in the controller and then used
 * to load businesses.
 */
#include "corvane/screens/user/user_home/user_home.h"

#include "corvane/core/app_logger.h"
#include "corvane/models/entity/search_location_places.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/back_button_handler.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/helper/location_dropdown_helper.h"
#include "corvane/widget/location/location_search_screen.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/number/amount.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace corvane {

namespace {

using platform::state::Registry;
using platform::state::Rx;
using platform::state::RxList;

// A QPointer turns null by itself when its widget dies, so the hooks can test it without ever
// holding a dangling address.
QPointer<UserHome>& liveHome() {
    static QPointer<UserHome> home;
    return home;
}

// Starts as an empty function, which pickLocation takes to mean the built-in search screen.
UserHome::LocationPicker& pickerHook() {
    static UserHome::LocationPicker picker;
    return picker;
}

// A number of a result map: present, not null, and reading as a number.
std::optional<double> numberOf(const QVariantMap& map, const QString& key) {
    const QVariant value = map.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Text such as "nan" can convert with ok set, so finiteness is tested as well; a NaN would
    // otherwise pass through the clamping and wrapping in locationFromPick and end up stored as a
    // coordinate.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// The formatted address of the result's "place" (a place record or a map), or "".
QString placeAddress(const QVariantMap& map) {
    const QVariant place = map.value(QStringLiteral("place"));
    // canConvert alone also accepts other types that have a registered conversion; comparing the
    // exact type lets only a real place record in here. A map is handled next, and everything else
    // gives "".
    if (place.canConvert<SearchLocationPlaces>() &&
        place.metaType() == QMetaType::fromType<SearchLocationPlaces>())
        return place.value<SearchLocationPlaces>().formattedAddress.value_or(QString());
    if (place.metaType().id() == QMetaType::QVariantMap)
        return place.toMap().value(QStringLiteral("formatted_address")).toString();
    return {};
}

} // namespace

void UserHome::setLocationPicker(LocationPicker picker) {
    pickerHook() = std::move(picker);
}

QCoro::Task<std::optional<QVariantMap>> UserHome::pickLocation(std::optional<QString> initial) {
    // A copy in the coroutine's own frame. If setLocationPicker replaces the hook while a pick is
    // open, the function being run, with whatever it captured, stays alive until the pick ends.
    const LocationPicker picker = pickerHook();
    if (picker) {
        auto picking = picker(std::move(initial));
        std::optional<QVariantMap> picked = co_await std::move(picking);
        co_return picked;
    }
    auto picking = LocationSearchScreen::show(std::move(initial));
    std::optional<QVariantMap> picked = co_await std::move(picking);
    co_return picked;
}

// The order of the set-up matters. watchFilterLists dereferences lists_, and buildHome needs the
// controller, the scroll positions and the back handler, so all of these exist before it runs. A
// pending sub-tab is taken only afterwards, because it is checked against the finished home's tab
// count.
UserHome::UserHome(QVariantMap routeArguments, QWidget* parent)
    : QWidget(parent)
    , selectedCategoryNames(std::make_shared<RxList<QString>>())
    , selectedSubCategoryNames(std::make_shared<RxList<QString>>())
    , selectedServiceNames(std::make_shared<RxList<QString>>())
    , categoryNames(std::make_shared<RxList<QString>>())
    , subCategoryNames(std::make_shared<RxList<QString>>())
    , serviceNames(std::make_shared<RxList<QString>>())
    , routeArguments_(std::move(routeArguments))
    , currentTabIndex_(std::make_shared<Rx<int>>(0))
    , requestedTabIndex_(std::make_shared<Rx<int>>(0)) {
    setObjectName(QStringLiteral("userHome"));
    Registry& registry = Registry::instance();
    // The booking controller of the shell may have registered the home controller already;
    // that instance is the one used.
    controller_ = registry.put<GenericUserHomeController>(
        [] { return std::make_shared<GenericUserHomeController>(); });
    // A list controller that is already registered is used as it is, so records it has loaded
    // appear among the filter names at once through watchFilterLists.
    lists_ = registry.tryFind<CustomListController>();
    if (!lists_)
        lists_ = registry.put<CustomListController>(
            [] { return std::make_shared<CustomListController>(); }, {}, true);
    // Made once for the page and not once per GenericHome, so tabs that are built again are given
    // the same position objects.
    for (auto& position : scrollPositions_)
        position = std::make_shared<HomeScrollPosition>();

    // The newest home takes over the hooks even while an older one is still being torn down; the
    // destructor takes this into account.
    liveHome() = this;
    watchFilterLists();

    BackButtonHandler::Options back;
    back.exitWarning = [](QWidget* context) { BackButtonHandler::showExitWarning(context); };
    back.onTabChange = [](int) {};
    back.tabRequest = requestedTabIndex_.get();
    backHandler_ = new BackButtonHandler(std::move(back), this);
    backHandler_->updateCurrentTabIndex(currentTabIndex_->get());
    watches_.push_back(currentTabIndex_->listen(
        [handler = QPointer<BackButtonHandler>(backHandler_)](const int& index) {
            if (handler)
                handler->updateCurrentTabIndex(index);
        }));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildHome();

    // The login type decides whether "Near Me" is shown; a change of the tab count builds the
    // tabbed home again (its tab count is fixed when it is made).
    const QPointer<UserHome> self(this);
    // Only the count is compared. Going from no login type to "shop" changes it from 6 to 5 and
    // rebuilds; going from "shop" to "shop_employee" leaves it at 5, so the present home and its
    // tab stay.
    watches_.push_back(controller_->loginType.listen([self](const auto&) {
        if (!self)
            return;
        if (self->buildTabConfigurations().size() != self->builtTabCount_)
            self->buildHome();
    }));
    watches_.push_back(controller_->pendingSubTab.listen([self](const std::optional<int>&) {
        if (self)
            self->takePendingSubTab();
    }));
    // Covers a sub-tab that was requested before this home existed; the listener above takes the
    // later ones.
    takePendingSubTab();
    // Runs after the pending sub-tab has been taken, so when both are given the route's tab is the
    // last one requested.
    platform::async::afterNextFrame(this, [self] {
        if (!self)
            return;
        if (const std::optional<int> subTab = self->routeSubTab())
            self->requestedTabIndex_->set(*subTab);
    });
}

// Clears the pointer only while it still names this home. If a newer home has registered
// meanwhile, erasing it would cut the hooks off from the live page.
UserHome::~UserHome() {
    if (liveHome().data() == this || liveHome().isNull())
        liveHome() = nullptr;
}

UserHome* UserHome::current() {
    return liveHome().data();
}

// --- Hooks -----------------------------------------------------------------------------------

void UserHome::changeSubTab(int index, bool /*flag*/) {
    UserHome* home = current();
    if (!home || !home->home_)
        return;
    // The index is a position among the tabs shown, not a TabNumber. With "Near Me" hidden there
    // are five tabs, so 4 is the last accepted and 5 is ignored.
    if (index < 0 || index >= home->home_->tabCount())
        return;
    home->home_->changeTab(index);
}

void UserHome::scrollToTop() {
    if (UserHome* home = current(); home && home->home_)
        home->home_->scrollToTop();
}

QCoro::Task<> UserHome::refresh() {
    // The tabbed home is held weakly rather than the page, since buildHome can replace it at any
    // time.
    QPointer<GenericHome> home = current() ? current()->home_ : nullptr;
    if (!home)
        co_return;
    auto refreshing = home->refreshCurrentTab();
    co_await std::move(refreshing);
}

QCoro::Task<bool> UserHome::handleBackButton() {
    QPointer<UserHome> home = current();
    if (!home || !home->backHandler_)
        co_return false;
    QPointer<BackButtonHandler> handler = home->backHandler_;
    auto asking = handler->handleBackButton(home.data());
    // Nothing of the home or its handler is touched after this await, only the answer, so the page
    // may disappear while the question is open.
    const bool mayLeave = co_await std::move(asking);
    co_return mayLeave;
}

// --- Tabs ------------------------------------------------------------------------------------

bool UserHome::hidesNearMe(const std::optional<LoginTypeEntity>& loginType) {
    // An unknown login type counts as not a shop: "Near Me" is shown until a type that hides it
    // arrives.
    if (!loginType || !loginType->loginType)
        return false;
    const QString lower = loginType->loginType->toLower();
    return lower == QLatin1String("shop") || lower == QLatin1String("shop_employee");
}

// The append order fixes the positions, and leaving out "Near Me" moves the rest down by one:
// "Order" goes from 5 to 4. The login type listener also calls this merely to count the tabs and
// drops the result, so the tab builders must not rely on their tab being shown.
QList<HomeTab> UserHome::buildTabConfigurations() {
    QList<HomeTab> tabs;
    if (!hidesNearMe(controller_->loginType.get()))
        tabs.append(buildNearMeTab());
    tabs.append(buildJobCardTab());
    tabs.append(buildAppointmentTab());
    tabs.append(buildReminderCardTab());
    tabs.append(buildInquiryTab());
    tabs.append(buildOrderTab());
    return tabs;
}

// Runs at construction and again whenever the login type changes the number of tabs. The callbacks
// in the configuration hold the page weakly and the controller by shared ownership, as they are
// called long after this returns.
void UserHome::buildHome() {
    GenericHomeConfig config;
    config.tabs = buildTabConfigurations();
    // Kept for the login type listener, which compares it with a fresh count to decide on a
    // rebuild.
    builtTabCount_ = int(config.tabs.size());
    const std::shared_ptr<GenericUserHomeController> controller = controller_;
    const std::shared_ptr<Rx<int>> currentTab = currentTabIndex_;
    const QPointer<UserHome> self(this);
    // The fallback reload (GenericHome goes to the registered controller first).
    config.onRefresh = [controller, self]() -> QCoro::Task<> {
        if (!self || !self->home_)
            co_return;
        // Turns the position shown into the controller's number. Without "Near Me", position 2 is
        // the reminder tab, which has to refresh as 3.
        const int number = self->home_->controllerTabNumber(self->currentTabIndex_->get());
        auto reloading = controller->refreshTabData(number);
        co_await std::move(reloading);
    };
    config.topBar = [self](QWidget* parent) -> QWidget* {
        return self ? self->buildTopBar(parent) : nullptr;
    };
    // Every GenericHome made here gets the same two notifiers, so the back handler and the
    // listeners set up in the constructor go on working after a rebuild.
    config.currentTabIndex = currentTabIndex_;
    config.requestedTabIndex = requestedTabIndex_;
    config.backButtonHandler = backHandler_;
    config.showBranchSelector = false;

    if (home_) {
        // A new tab set starts again on its first tab.
        home_->hide();
        // Deletion waits for the event loop, so any code of the old home still on the call stack
        // can return first; until then it is only hidden.
        home_->deleteLater();
        // Both are reset before the new home is made from them. An old position of 5 would lie
        // outside a set of five tabs.
        currentTabIndex_->set(0);
        requestedTabIndex_->set(0);
    }
    home_ = new GenericHome(std::move(config), this);
    layout()->addWidget(home_);
}

void UserHome::takePendingSubTab() {
    const std::optional<int> pending = controller_->pendingSubTab.get();
    if (!pending || !home_)
        return;
    // A number outside the present tabs is not consumed: it stays in the controller and the
    // requested tab is unchanged.
    if (*pending < 0 || *pending >= home_->tabCount())
        return;
    requestedTabIndex_->set(*pending);
    // Clearing makes the request count once, so a home created later does not jump to it again.
    // The constructor listens to this same value; a call caused by the clearing finds nothing
    // pending and returns.
    controller_->pendingSubTab.set(std::nullopt);
}

std::optional<int> UserHome::routeSubTab() const {
    const QVariant value = routeArguments_.value(QStringLiteral("subTab"));
    if (!value.isValid())
        return std::nullopt;
    // The type is tested because toInt would also convert other values: a text "2" or a
    // floating-point 2.0 is ignored, an integer 2 is taken.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toInt();
    default:
        return std::nullopt;
    }
}

// --- Filter lists ----------------------------------------------------------------------------

void UserHome::watchFilterLists() {
    // Serves all three record types. Records without a name are skipped, so a position in the
    // names need not match one in the records; this is why the choice handlers look records up by
    // name.
    const auto namesOf = [](const auto& records) {
        QStringList names;
        for (const auto& record : records)
            if (record.name && !record.name->isEmpty())
                names.append(*record.name);
        return names;
    };
    CustomListController& lists = *lists_;
    // The first copy picks up records that are already loaded; the listeners below replace the
    // whole list of names on later changes.
    categoryNames->assignAll(namesOf(lists.filterCategoryList.get()));
    subCategoryNames->assignAll(namesOf(lists.filterSubCategoryList.get()));
    serviceNames->assignAll(namesOf(lists.filterServiceList.get()));
    // The listeners capture the shared name lists instead of the page, so they need no check that
    // the page is still alive.
    const Names categories = categoryNames;
    const Names subCategories = subCategoryNames;
    const Names services = serviceNames;
    watches_.push_back(lists.filterCategoryList.listen(
        [categories, namesOf](const auto& records) { categories->assignAll(namesOf(records)); }));
    watches_.push_back(
        lists.filterSubCategoryList.listen([subCategories, namesOf](const auto& records) {
            subCategories->assignAll(namesOf(records));
        }));
    watches_.push_back(lists.filterServiceList.listen(
        [services, namesOf](const auto& records) { services->assignAll(namesOf(records)); }));

    const QPointer<UserHome> self(this);
    watches_.push_back(selectedCategoryNames->listen([self](const QList<QString>&) {
        if (self)
            self->onCategoryChoice();
    }));
    watches_.push_back(selectedSubCategoryNames->listen([self](const QList<QString>&) {
        if (self)
            self->onSubCategoryChoice();
    }));
}

// Everything below a category depends on it, so the chosen sub-categories and services and the
// records offered for them are dropped before new ones are fetched. Emptying the sub-category
// choice can bring in onSubCategoryChoice, which finds no selection and fetches nothing.
void UserHome::onCategoryChoice() {
    selectedSubCategoryNames->clear();
    selectedServiceNames->clear();
    lists_->filterSubCategoryList.clear();
    lists_->filterServiceList.clear();
    lists_->resetServiceListCache();
    if (selectedCategoryNames->isEmpty())
        return;
    // Only the first selected name decides what is loaded; further selections add no
    // sub-categories.
    const QString first = selectedCategoryNames->at(0);
    for (const CategoryData& category : lists_->filterCategoryList.get()) {
        if (category.name.value_or(QString()) != first)
            continue;
        // The first record with that name ends the search, even when a duplicate follows. If it
        // has no id, nothing is fetched and the lists stay empty.
        if (category.id)
            platform::async::fireAndForget(lists_->fetchFilterSubCategories(*category.id), this);
        return;
    }
}

// The same steps one level down: only services are dropped, while the sub-category records stay
// because the lookup below needs them.
void UserHome::onSubCategoryChoice() {
    selectedServiceNames->clear();
    lists_->filterServiceList.clear();
    lists_->resetServiceListCache();
    if (selectedSubCategoryNames->isEmpty())
        return;
    const QString first = selectedSubCategoryNames->at(0);
    for (const SubCategoryData& subCategory : lists_->filterSubCategoryList.get()) {
        if (subCategory.name.value_or(QString()) != first)
            continue;
        if (subCategory.id)
            platform::async::fireAndForget(lists_->fetchFilterServices(*subCategory.id), this);
        return;
    }
}

// --- Top bar and location --------------------------------------------------------------------

QWidget* UserHome::buildTopBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("userHomeTopBar"));
    bar->setFixedHeight(GenericHome::topBarHeight);
    // Without this the widget would not paint the white window colour set in its palette.
    bar->setAutoFillBackground(true);
    QPalette look = bar->palette();
    look.setColor(QPalette::Window, Qt::white);
    bar->setPalette(look);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(16, 0, 0, 0);
    line->setSpacing(0);

    const QPointer<UserHome> self(this);
    const std::shared_ptr<GenericUserHomeController> controller = controller_;
    // The dropdown is made anew by this function on each change, so it reads the controller afresh
    // every time. An empty name is passed as none, so the helper can tell it from a real place.
    auto* title = new platform::ui::RxRebuilder(
        [self, controller]() -> QWidget* {
            const QString name = controller->userLocation.get();
            return LocationDropdownHelper::buildLocationDropdown(
                [self] {
                    if (self)
                        platform::async::fireAndForget(self->onLocationTap(), self.data());
                },
                name.isEmpty() ? std::nullopt : std::optional<QString>(name), nullptr,
                controller->userCity.get());
        },
        bar);
    title->setObjectName(QStringLiteral("userHomeLocation"));
    title->watch(controller_->userLocation);
    // The function reads both values, so both are watched; otherwise a new city under an unchanged
    // name would leave the old city on show.
    title->watch(controller_->userCity);
    line->addWidget(title, 1, Qt::AlignVCenter);
    line->addSpacing(8);

    auto* bell = new QToolButton(bar);
    bell->setObjectName(QStringLiteral("userHomeBell"));
    AppTheme::makeIconButton(bell);
    bell->setFixedSize(40, 40);
    bell->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("notifications_none"), 24,
                                                         QColor(Shades::gray800))));
    bell->setIconSize(QSize(24, 24));
    bell->setToolTip(QStringLiteral("Notifications"));
    bell->setAccessibleName(QStringLiteral("Notifications"));
    // The handler captures nothing of the page and is tied to the button itself, so it ends with
    // the button.
    connect(bell, &QToolButton::clicked, bell, [] {
        platform::async::fireAndForget(
            AppNavigation::toNamedFromDashboard(QStringLiteral("/notification")));
    });
    line->addWidget(bell);
    line->addSpacing(8);
    return bar;
}

std::optional<UserHome::PickedLocation>
UserHome::locationFromPick(const std::optional<QVariantMap>& picked) {
    if (!picked)
        return std::nullopt;
    const QVariantMap& map = *picked;
    // Only a real boolean true clears; the text "true" or the number 1 does not. It is tested
    // before the coordinates because a cleared result has none and would otherwise count as no
    // pick at all.
    if (map.value(QStringLiteral("cleared")).toBool() &&
        map.value(QStringLiteral("cleared")).metaType().id() == QMetaType::Bool)
        return PickedLocation{};
    const std::optional<double> lat = numberOf(map, QStringLiteral("lat"));
    const std::optional<double> lng = numberOf(map, QStringLiteral("lng"));
    if (!lat || !lng)
        return std::nullopt;
    // Latitude stops at the poles instead of wrapping: 95 becomes 90.
    const double latitude = std::clamp(*lat, -90.0, 90.0);
    // (x + 180) mod 360 with a non-negative remainder, less 180: -190 -> 170, 180 -> -180.
    // A value already in range is kept as it is (the sum and difference would change its last
    // digits: 73.8567 would come back as 73.85669999999999).
    double longitude = *lng;
    if (longitude < -180.0 || longitude >= 180.0) {
        double wrapped = std::fmod(*lng + 180.0, 360.0);
        // fmod keeps the sign of its first operand: -190 + 180 is -10, which stays -10. Adding 360
        // gives 350, and 350 - 180 is 170.
        if (wrapped < 0)
            wrapped += 360.0;
        longitude = wrapped - 180.0;
    }
    const bool devicePosition = map.value(QStringLiteral("current")).toBool();
    return PickedLocation{placeAddress(map), platform::number::textWithPointZero(latitude),
                          platform::number::textWithPointZero(longitude),
                          devicePosition ? QString()
                                         : map.value(QStringLiteral("city")).toString().trimmed()};
}

// Saving comes last, since saveLocationData takes no arguments and must find all four values set.
// A cleared location stores four empty texts.
void UserHome::storeLocation(const PickedLocation& location) {
    controller_->userLocation.set(location.name);
    controller_->userCity.set(location.city);
    controller_->userLatitude.set(location.latitude);
    controller_->userLongitude.set(location.longitude);
    controller_->saveLocationData();
}

// The controller is held by shared ownership, so the load at the end can finish even if the page
// closes meanwhile.
QCoro::Task<> UserHome::onLocationTap() {
    const QPointer<UserHome> self(this);
    const std::shared_ptr<GenericUserHomeController> controller = controller_;
    const QString shown = controller->userLocation.get();
    auto picking = pickLocation(shown.isEmpty() ? std::nullopt : std::optional<QString>(shown));
    const std::optional<QVariantMap> picked = co_await std::move(picking);
    // The picker can stay open for any length of time; if the page has gone by then, the pick is
    // dropped and nothing is stored.
    if (!self)
        co_return;
    const std::optional<PickedLocation> location = locationFromPick(picked);
    // A closed picker or a place without usable coordinates leaves both the stored location and
    // the loaded list as they were.
    if (!location)
        co_return;
    storeLocation(*location);
    // Uses the normalised texts just stored, so the list matches the location on show. After
    // clearing, both are empty and the list is still requested again.
    UserGarageListRequest request;
    request.latitude = location->latitude;
    request.longitude = location->longitude;
    auto loading = controller->fetchUserGarageList(request);
    co_await std::move(loading);
}

} // namespace corvane
