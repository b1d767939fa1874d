/*
 * Builds the first page of the garage shells as a set of tab descriptions over shared controllers.
 * The constructor registers the controllers, makes the job card item from them and then, unless
 * told to wait, starts the page through startFrame(). The descriptions point at the home
 * controller's own observable fields, so lists, filters and date ranges live there and not in the
 * frame. Tiles read the dashboard overview and lead to other pages, while new and existing job
 * cards both go through openForm(), which waits for the form and may then reload the job sheet
 * data. Tab callbacks that need the frame check a QPointer first.
 */
#include "corvane/screens/garage/garage_home_frame.h"

#include "corvane/screens/garage/job_card_item_values.h"
#include "corvane/screens/garage_employee/first_screen_employee_controller.h"
#include "corvane/screens/home/appointment_tab.h"
#include "corvane/screens/home/inquiry_tab.h"
#include "corvane/screens/home/reminder_tab.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/back_button_handler.h"
#include "corvane/utils/helper/core_business_flow_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/work_report_tab.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/cards/stat/stat_cards_row_widget.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Registry;
using platform::state::Rx;
using platform::state::RxList;
using Job = GarageHomeFrame::Job;

// The opener is a function-local static, built on first use, so setting it does not depend on the
// initialisation order of other files. While it is empty, openForm() uses openJobSheetFormPage.
GarageHomeFrame::JobCardFormOpener& formOpener() {
    static GarageHomeFrame::JobCardFormOpener opener;
    return opener;
}

const QString kJobSheetFormRoute = QStringLiteral("/jobsheet-form");

// The job card page of the route table when it has one ("jobSheetId" and "vehicleId" to edit,
// with the vehicle section of the garage homes); else a labelled placeholder page.
QCoro::Task<QVariant> openJobSheetFormPage(JobCardFormRequest request) {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    if (navigator && navigator->findRoute(kJobSheetFormRoute)) {
        QVariantMap arguments{{QStringLiteral("showVehicleSection"), true}};
        // An id goes into the map only when the request has one. A new job card has neither, so
        // its page gets just "showVehicleSection".
        if (request.jobSheetId)
            arguments.insert(QStringLiteral("jobSheetId"), *request.jobSheetId);
        if (request.vehicleId)
            arguments.insert(QStringLiteral("vehicleId"), *request.vehicleId);
        auto opening = AppNavigation::toNamed(kJobSheetFormRoute, arguments);
        QVariant result = co_await std::move(opening);
        co_return result;
    }
    // Reached without a navigator as well as without the route. The request's ids are not used on
    // this path.
    auto opening = AppNavigation::to(
        [](const platform::nav::RouteSettings&) -> QWidget* {
            auto* page = new QLabel(QStringLiteral("JobSheetForm"));
            page->setAlignment(Qt::AlignCenter);
            return page;
        },
        QStringLiteral("JobSheetForm"));
    QVariant result = co_await std::move(opening);
    co_return result;
}

// Keeps a subscription as long as the widget it is parented to.
class WatchHolder final : public QObject {
public:
    WatchHolder(platform::state::Subscription subscription, QObject* parent)
        : QObject(parent)
        , subscription_(std::move(subscription)) {}

private:
    platform::state::Subscription subscription_;
};

// Uses the aliasing constructor of shared_ptr: the result points at the member but shares
// ownership of the whole controller. A tab description holding it therefore keeps the controller
// alive, and the member is never deleted on its own.
template <class Owner, class V>
std::shared_ptr<Rx<V>> alias(const std::shared_ptr<Owner>& owner, Rx<V>& member) {
    return std::shared_ptr<Rx<V>>(owner, &member);
}

template <class Owner, class T>
std::shared_ptr<RxList<T>> aliasList(const std::shared_ptr<Owner>& owner, RxList<T>& member) {
    return std::shared_ptr<RxList<T>>(owner, &member);
}

// A plain row of a tab whose card comes later: the record's number.
template <class T>
QWidget* plainRow(QWidget* parent, const T& row) {
    // A record without an id still gets a row, with an empty text.
    auto* label = new QLabel(row.id ? QStringLiteral("#%1").arg(*row.id) : QString(), parent);
    label->setObjectName(QStringLiteral("plainHomeRow"));
    label->setStyleSheet(
        themed(QStringLiteral("#plainHomeRow { background: white; border: 1px solid "
                              "@zinc200; border-radius: 10px; padding: 12px; }")));
    return label;
}

// The stored date range of one of the controller's dated lists.
struct RangeRx {
    // These are bare pointers into the controller and own nothing. datedTab() turns them into
    // owning aliases before storing them, and other users must do the same if they outlive the
    // call.
    Rx<QString>* label;
    Rx<std::optional<QDate>>* start;
    Rx<std::optional<QDate>>* end;
};

RangeRx rangeOf(GarageEmpHomeController& home, HomeDateTab tab) {
    switch (tab) {
    case HomeDateTab::Job:
        return {&home.jobPresetLabel, &home.jobStartDate, &home.jobEndDate};
    case HomeDateTab::Reminder:
        return {&home.reminderPresetLabel, &home.reminderStartDate, &home.reminderEndDate};
    case HomeDateTab::Appointment:
        return {&home.appointmentPresetLabel, &home.appointmentStartDate, &home.appointmentEndDate};
    case HomeDateTab::Salesmen:
        return {&home.salesmenPresetLabel, &home.salesmenStartDate, &home.salesmenEndDate};
    case HomeDateTab::Lead:
        return {&home.leadPresetLabel, &home.leadStartDate, &home.leadEndDate};
    }
    // Only a value outside the enum gets here, and it is given the job range. A new tab needs its
    // own case above, or it would share the dates of the job card list.
    return {&home.jobPresetLabel, &home.jobStartDate, &home.jobEndDate};
}

// The date, search and list fields of a tab over one of the controller's dated lists.
template <class T>
GarageHomeTabConfig<T> datedTab(const std::shared_ptr<GarageEmpHomeController>& home,
                                HomeDateTab dateTab, Rx<QString>& search,
                                void (GarageEmpHomeController::*updateSearch)(const QString&),
                                PagedList<T>& list) {
    GarageHomeTabConfig<T> c;
    c.searchQuery = alias(home, search);
    // The search method comes in as a member pointer, so one template serves lists with different
    // search methods. The callback owns a share of the controller and does not depend on the
    // frame.
    c.onSearchChanged = [home, updateSearch](const QString& text) {
        ((*home).*updateSearch)(text);
    };
    const RangeRx range = rangeOf(*home, dateTab);
    c.selectedPresetLabel = alias(home, *range.label);
    c.filterStartDate = alias(home, *range.start);
    c.filterEndDate = alias(home, *range.end);
    c.onPresetSelected = [home, dateTab](const QString& label) {
        platform::async::fireAndForget(home->handlePresetSelection(dateTab, label));
    };
    c.onCustomRangeSelected = [home, dateTab](const QDate& start, const QDate& end) {
        // The range is stored before the filter is applied, because applyDateFilter() is given
        // only the tab and no dates. Both ends are passed as the start of their day: an end of 5
        // March goes in as 5 March 00:00.
        home->setCustomDateRange(dateTab, start.startOfDay(), end.startOfDay());
        platform::async::fireAndForget(home->applyDateFilter(dateTab));
    };
    c.onClearDateFilter = [home, dateTab] {
        platform::async::fireAndForget(home->clearDateFilter(dateTab));
    };
    c.items = aliasList(home, list.items);
    // The two loading flags belong to the controller and are the same for every tab built here,
    // while the load-more flag belongs to the list itself.
    c.isLoading = alias(home, home->isLoading);
    c.isLoadingMore = alias(home, list.loadingMore);
    c.isInitialLoading = alias(home, home->isInitialLoading);
    // This is a default that callers may replace, as buildJobsheetTabConfig() does with the
    // working job card.
    c.cardBuilder = [](QWidget* parent, int, const T& row) { return plainRow(parent, row); };
    return c;
}

} // namespace

// Passing an empty opener brings back the default form page.
void GarageHomeFrame::setJobCardFormOpener(JobCardFormOpener opener) {
    formOpener() = std::move(opener);
}

// The order of the body matters: the job card item's context takes copies of the controller
// pointers, so these must be set before it is filled.
GarageHomeFrame::GarageHomeFrame(QString role, bool employee, QWidget* parent, bool startNow)
    : BusinessHome(std::move(role), parent)
    , employee_(employee) {
    Registry& registry = Registry::instance();
    home_ = registry.put<GarageEmpHomeController>(
        [] { return std::make_shared<GarageEmpHomeController>(); });
    lists_ =
        registry.put<CustomListController>([] { return std::make_shared<CustomListController>(); });
    jobsheet_ = registry.put<GenericJobsheetController>(
        [] { return std::make_shared<GenericJobsheetController>(); }, {}, true);
    // Only the owner's home registers the profile controller. getCoreBusinessValue() looks it up
    // each time and copes with its absence.
    if (!employee_) {
        registry.put<ProfileDetailController>(
            [] { return std::make_shared<ProfileDetailController>(); }, {}, true);
    }
    vehicles_ = registry.put<GenericVehicleController>(
        [] { return std::make_shared<GenericVehicleController>(); });
    // For the owner this stays null, and the tab and item contexts carry that null along with the
    // employee flag.
    if (employee_)
        permissions_ = EmployeePermissionController::put();

    GarageJobCardItem::Context context;
    context.home = home_;
    context.lists = lists_;
    context.permissions = permissions_;
    context.employee = employee_;
    // The item can be copied into card builders that outlive the frame, so the callback holds a
    // QPointer and a late tap does nothing.
    context.openJobCard = [self = QPointer<GarageHomeFrame>(this)](const Job& job) {
        if (self)
            self->openJobCard(job);
    };
    context.widget = this;
    item_ = std::make_unique<GarageJobCardItem>(std::move(context));

    country_.initCountry(jobsheet_->mobileCountry);
    // The employee list is fetched only while it is empty, so a list already in the shared
    // controller is not loaded again.
    if (employee_ && lists_->employeeList.isEmpty())
        platform::async::fireAndForget(lists_->fetchemployee(), this);
    // During this constructor a virtual call reaches the versions of this class, not those of a
    // subclass. A subclass with its own tab builders must therefore wait and call startFrame()
    // itself.
    if (startNow)
        startFrame();
}

void GarageHomeFrame::startFrame() {
    start();

    // The owner's descriptions follow the overview behind the counts and the login type.
    if (!employee_) {
        // The listeners hold a bare pointer to the frame. Their subscriptions sit in watches_, the
        // last member declared and so the first destroyed, before the controllers they listen to
        // are released.
        watches_.push_back(home_->dashboardOverview.listen([this](const auto&) { rebuild(); }));
        watches_.push_back(home_->loginTypeData.listen([this](const auto&) { rebuild(); }));
    }
}

GarageHomeFrame::~GarageHomeFrame() = default;

GenericHomeConfig GarageHomeFrame::buildHomeConfig() {
    GenericHomeConfig c;
    c.title = employee_ ? QStringLiteral("Employee Dashboard") : QStringLiteral("Velkora");
    if (employee_)
        c.subtitle = QStringLiteral("Track your business insights");
    c.tabs = buildTabConfigurations();
    // A local copy lets the refresh callback hold the controller instead of the frame.
    const std::shared_ptr<GarageEmpHomeController> home = home_;
    c.onRefresh = [home] { return home->refreshAllData(); };
    c.onNotificationTap = [] {
        platform::async::fireAndForget(
            AppNavigation::toNamedFromDashboard(QStringLiteral("/notification")));
    };
    c.currentTabIndex = currentSubTab();
    c.requestedTabIndex = requestedSubTab();
    c.backButtonHandler = backButtonHandler();
    c.showBranchSelector = !employee_;
    return c;
}

// The order of the appends is the order of the chips, but the numbers are scroll positions and
// follow another order: "Reminder" is second in the row yet uses position 2, and "Appointment" is
// third and uses position 1. Moving a tab does not call for a new number; two tabs with the same
// number would share a position.
QList<HomeTab> GarageHomeFrame::buildTabConfigurations() {
    QList<HomeTab> tabs;
    tabs.append(buildJobsheetTabConfig());
    tabs.append(reminderTab(2));
    tabs.append(appointmentTab(1));
    tabs.append(inquiryTab(4));
    tabs.append(salesmenTab(3));
    tabs.append(orderTab(5));
    return tabs;
}

HomeTab GarageHomeFrame::reminderTab(int scrollTab) {
    ReminderTab::Context context = reminderTabContext();
    // Replaces the position 2 that the context brings by default, so the argument decides even
    // when a subclass supplies its own context.
    context.scrollPosition = scrollPosition(scrollTab);
    return ReminderTab(context).config();
}

HomeTab GarageHomeFrame::appointmentTab(int scrollTab) {
    return AppointmentTab(
               {.home = home_, .scrollPosition = scrollPosition(scrollTab), .widget = this})
        .config();
}

HomeTab GarageHomeFrame::inquiryTab(int scrollTab) {
    InquiryTab::Context context = inquiryTabContext();
    // As with the reminder tab, the argument wins over the position 4 set in the context.
    context.scrollPosition = scrollPosition(scrollTab);
    return InquiryTab(context).config();
}

HomeTab GarageHomeFrame::salesmenTab(int scrollTab) {
    return SalesmenAccessTab(salesmenTabContext(scrollTab)).config();
}

HomeTab GarageHomeFrame::orderTab(int scrollTab) {
    return OrderTab(orderTabContext(scrollTab)).config();
}

SalesmenAccessTab::Context GarageHomeFrame::salesmenTabContext(int scrollTab) {
    // The owner's card shows only the last line of the business's subtitle.
    return {.home = home_,
            .business = SalesmenAccessTab::Business::Garage,
            .brandOnly = !employee_,
            .scrollPosition = scrollPosition(scrollTab),
            .widget = this};
}

OrderTab::Context GarageHomeFrame::orderTabContext(int scrollTab) {
    return {.home = home_,
            .permissions = permissions_,
            .employee = employee_,
            .business = OrderTab::Business::Garage,
            .isProductFlow = {},
            .scrollPosition = scrollPosition(scrollTab),
            .widget = this};
}

ReminderTab::Context GarageHomeFrame::reminderTabContext() {
    ReminderTab::Context context;
    context.home = home_;
    context.permissions = permissions_;
    context.employee = employee_;
    context.business = ReminderTab::Business::Garage;
    const QPointer<GarageHomeFrame> self(this);
    // The core business is worked out when the tab asks, not when the tab is built, so a profile
    // that loads later still counts. Once the frame is gone the answer is none.
    context.coreBusiness = [self]() -> std::optional<QString> {
        return self ? self->getCoreBusinessValue() : std::nullopt;
    };
    context.scrollPosition = scrollPosition(2);
    context.widget = this;
    return context;
}

InquiryTab::Context GarageHomeFrame::inquiryTabContext() {
    InquiryTab::Context context;
    context.home = home_;
    context.permissions = permissions_;
    context.employee = employee_;
    context.business = InquiryTab::Business::Garage;
    context.scrollPosition = scrollPosition(4);
    context.widget = this;
    return context;
}

GarageHomeTabConfig<Job> GarageHomeFrame::buildJobsheetTabConfig() {
    const std::shared_ptr<GarageEmpHomeController> home = home_;
    // Starts from the shared date, search and list fields, then adds the parts special to job
    // cards. The card builder set below must come after this call, since the call installs the
    // plain row.
    auto c = datedTab(home, HomeDateTab::Job, home->jobSearch,
                      &GarageEmpHomeController::updateSearch, home->jobs);
    c.title = QStringLiteral("Job Card");
    c.icon = QStringLiteral("assignment");
    c.emptyMessage = QStringLiteral("No Job Cards Found");
    c.searchEmptyMessage = QStringLiteral("No Job Cards are currently available");
    // The builder carries its own copy of the item and does not reach through item_, which is
    // destroyed with the frame.
    const GarageJobCardItem item = *item_;
    c.cardBuilder = [item](QWidget* parent, int index, const Job& job) {
        return item.build(parent, index, job);
    };
    c.scrollPosition = scrollPosition(0);
    c.skeletonLoader = {.itemCount = 3};
    c.onLoadMore = [home] { platform::async::fireAndForget(home->loadMoreJobs()); };
    const QPointer<GarageHomeFrame> self(this);
    // Headers and filter sections are made on request, so they show the state of that moment;
    // without the frame both come back empty.
    c.headerWidgets = [self](QWidget* parent) {
        return self ? self->buildJobCardHeaderWidgets(parent) : QList<QWidget*>{};
    };
    c.showDatePicker = true;
    c.getFilterTabs = [self] { return self ? self->jobFilterTabs() : QList<GenericFilterTab>{}; };
    c.onFilterApply = [self] {
        if (self)
            self->applyJobFilters();
    };
    c.onFilterReset = [self] {
        if (self)
            self->resetJobFilters();
    };
    // For an employee the add and row-tap callbacks stay unset. The job card item still has its
    // own way to open a card, through the context given in the constructor.
    if (!employee_) {
        c.onAdd = [self] {
            if (self)
                self->openNewJobCardForm();
        };
        c.addButtonLabel = QStringLiteral("New Job Card");
        c.onRowTap = [self](const Job& job) {
            if (self)
                self->openJobCard(job);
        };
    }
    return c;
}

// --- Filters -------------------------------------------------------------------------------------

QList<GenericFilterTab> GarageHomeFrame::jobFilterTabs() const {
    const std::optional<LoginTypeEntity>& login = home_->loginTypeData.get();
    const std::optional<QString> loginType = login ? login->loginType : std::nullopt;
    // Lower case is for the comparisons below only, so "Shop" and "shop" choose the same list. The
    // status counts are mapped with the login type as it came.
    const QString lowerLogin = loginType.value_or(QString()).toLower();
    QList<StatusEntry> statuses;
    bool laundry = false;
    // The order of the tests decides: the owner always gets the general list, and for an employee
    // a laundry business wins over a shop login. An employee whose login type is not loaded, and
    // who has no laundry business, ends in the last branch.
    if (!employee_) {
        statuses = StatusListHelper::getJobCardStatusList();
    } else if (CoreBusinessFlowHelper::isLaundryFlow(getCoreBusinessValue())) {
        statuses = StatusListHelper::getLaundryJobCardStatusList();
        laundry = true;
    } else if (lowerLogin == QLatin1String("shop") ||
               lowerLogin == QLatin1String("shop_employee")) {
        statuses = StatusListHelper::getShopJobCardStatusList();
    } else {
        statuses = StatusListHelper::getJobCardStatusList();
    }

    GenericFilterTab status;
    status.title = QStringLiteral("Status Type");
    status.options.append(QStringLiteral("All"));
    for (const StatusEntry& entry : statuses)
        status.options.append(entry.value);
    // The section works on the controller's own list and not on a copy, which is why
    // applyJobFilters() has no selection to carry over and only fetches.
    status.selectedOptions = aliasList(home_, home_->selectedJobStatuses);
    status.isMultiSelect = true;
    // Counts are an extra: without an overview, or when the mapping gives nothing, the options are
    // still offered but without numbers.
    if (const auto& overview = home_->dashboardOverview.get()) {
        if (const auto counts = StatusListHelper::mapJobStatusCounts(overview->jobsheetStatusCounts,
                                                                     loginType, laundry)) {
            QMap<QString, int> shown;
            // The counts are narrowed to int, the type the filter section takes.
            for (const auto& [key, count] : counts->entries())
                shown.insert(key, int(count));
            status.optionCounts = shown;
        }
    }

    GenericFilterTab draft;
    draft.title = QStringLiteral("Draft Tag");
    draft.options = {QStringLiteral("Draft")};
    draft.selectedOptions = aliasList(home_, home_->selectedDraftTags);
    draft.isMultiSelect = true;
    return {status, draft};
}

void GarageHomeFrame::fetchJobsWithStoredRange() {
    HomeListFetch args;
    const std::optional<QDate>& start = home_->jobStartDate.get();
    const std::optional<QDate>& end = home_->jobEndDate.get();
    // The dates are sent as a pair or not at all. A start of 5 March 2024 with an end of 9 March
    // gives "2024-03-05" and "2024-03-09"; with only one of them set, both arguments stay unset.
    if (start && end) {
        args.startDate = start->toString(QStringLiteral("yyyy-MM-dd"));
        args.endDate = end->toString(QStringLiteral("yyyy-MM-dd"));
    }
    platform::async::fireAndForget(home_->fetchJobList(true, args));
}

void GarageHomeFrame::applyJobFilters() {
    fetchJobsWithStoredRange();
}

void GarageHomeFrame::resetJobFilters() {
    // Both selections must be empty before the fetch, or the reload would start with the old
    // filters. The date range is left as it is, so a reset clears the statuses and the draft tag
    // only.
    home_->selectedJobStatuses.clear();
    home_->selectedDraftTags.clear();
    fetchJobsWithStoredRange();
}

// --- Core business -------------------------------------------------------------------------------

std::optional<QString> GarageHomeFrame::getCoreBusinessValue() const {
    // The field text; else the first business profile's sub-category; else the empty text.
    // None without a profile controller or when reading fails.
    try {
        // The controller is looked up on each call and not kept, because the employee's home does
        // not register it and it may appear later.
        const auto profile = Registry::instance().tryFind<ProfileDetailController>();
        if (!profile)
            return std::nullopt;
        // Trimming makes a field of blanks count as empty: " Laundry " gives "Laundry", while "
        // " falls through to the business profile.
        const QString text = profile->coreBusinessController.text().trimmed();
        if (!text.isEmpty())
            return text;
        if (!profile->businessProfileData.isEmpty()) {
            const QString sub =
                profile->businessProfileData.at(0).subCategoryName.value_or(QString());
            if (!sub.isEmpty())
                return sub;
        }
        // The text is empty here. Callers can thus tell a profile with nothing filled in (empty
        // text) from no readable profile (none).
        return text;
    } catch (...) {
        return std::nullopt;
    }
}

// --- Tiles ---------------------------------------------------------------------------------------

QString GarageHomeFrame::tileValue(Tile tile) const {
    const auto& overview = home_->dashboardOverview.get();
    // Takes the field as a member pointer and gives none both when the overview is not loaded and
    // when the field is missing, so each tile needs just one fallback to 0.
    const auto count =
        [&overview](std::optional<qint64> GarageShopDashBoardOverViewEntity::*field) {
            return overview ? (*overview).*field : std::nullopt;
        };
    switch (tile) {
    case Tile::DuePayment: {
        const qint64 jobs =
            count(&GarageShopDashBoardOverViewEntity::totalDuePaymentJobsheetCount).value_or(0);
        // The amount keeps its paise: 391.2 shows as 391.20, 4500.0 as 4500.
        const platform::number::Money due =
            platform::number::Money::fromNumberOrZero(overview ? overview->totalDue : std::nullopt);
        // With 3 job cards and 391.2 due the tile reads "3 - 391.20". Before the overview is
        // loaded both parts are built from zero.
        return QStringLiteral("%1 - %2").arg(jobs).arg(due.toAmountText());
    }
    case Tile::JobCard:
        return QString::number(
            count(&GarageShopDashBoardOverViewEntity::totalJobsheet).value_or(0));
    case Tile::Customer:
        return QString::number(
            count(&GarageShopDashBoardOverViewEntity::totalCustomer).value_or(0));
    case Tile::Vehicle:
        return QString::number(count(&GarageShopDashBoardOverViewEntity::totalVehicle).value_or(0));
    }
    return QStringLiteral("0");
}

// Returns one box that holds both rows of tiles. The cards take their values through tileValue()
// and their taps through onTileTap(), and a listener tied to the box refreshes them.
QList<QWidget*> GarageHomeFrame::buildJobCardHeaderWidgets(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("jobCardTiles"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(6);
    const QPointer<GarageHomeFrame> self(this);
    // The list holds weak pointers, as the cards may go before the listener does. Its order is not
    // fixed, because the two cards of a row are made as arguments of one call; use it only to
    // visit all cards.
    QList<QPointer<StatCard>> cards;
    const auto card = [&](const QString& title, Tile tile) {
        StatCard::Params params;
        params.title = title;
        params.getValue = [self, tile] {
            return self ? self->tileValue(tile) : QStringLiteral("0");
        };
        params.onTap = [self, tile] {
            if (self)
                self->onTileTap(tile);
        };
        auto* made = new StatCard(params);
        cards.append(made);
        return made;
    };
    // The rows start with the header's width less the list's side margins, then span the box
    // as it is laid out (the window may be resized at any time).
    const qreal width = std::max((parent ? parent->width() : 0) - 24, 336);
    const auto spanning = [box](StatCardsRowWidget* row) {
        row->followWidthOf(box);
        return row;
    };
    column->addWidget(spanning(
        new StatCardsRowWidget(width, card(QStringLiteral("Due Payment"), Tile::DuePayment),
                               card(QStringLiteral("Job Card"), Tile::JobCard), box)));
    column->addSpacing(8);
    column->addWidget(
        spanning(new StatCardsRowWidget(width, card(QStringLiteral("Customer"), Tile::Customer),
                                        card(QStringLiteral("Vehicle"), Tile::Vehicle), box)));
    // The holder is a child of the box, so the subscription goes when the box is deleted. A header
    // built again makes its own, and old ones do not pile up on the controller.
    new WatchHolder(home_->dashboardOverview.listen([cards](const auto&) {
        for (const QPointer<StatCard>& shown : cards)
            if (shown)
                shown->refresh();
    }),
                    box);
    return {box};
}

// The check on the step comes before all tiles and applies to both homes: step 3 shows the dialog
// and opens nothing, step 4 goes on to the tile's page.
void GarageHomeFrame::onTileTap(Tile tile) {
    // A step not loaded yet counts as complete.
    if (home_->currentStep.value_or(4) <= 3) {
        home_->showCustomDialog();
        return;
    }
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    switch (tile) {
    case Tile::DuePayment:
        platform::async::fireAndForget(
            AppNavigation::toNamedFromDashboard(QStringLiteral("/duepaymentlist")));
        return;
    case Tile::Customer:
        platform::async::fireAndForget(
            AppNavigation::toNamedFromDashboard(QStringLiteral("/customerlist")));
        return;
    case Tile::Vehicle:
        platform::async::fireAndForget(
            AppNavigation::toNamedFromDashboard(QStringLiteral("/vehiclelist")));
        return;
    // Leaves the switch instead of returning, because the target of this tile depends on whose
    // home it is.
    case Tile::JobCard:
        break;
    }
    const QVariantMap atReport{{QStringLiteral("initialTab"), 3}};
    if (!employee_) {
        // The report page is tried first. If it cannot be pushed, the owner's shell is opened anew
        // with tab 3 as its argument; without a navigator the tap does nothing.
        if (navigator && !navigator->pushNamed(QStringLiteral("/workReport")))
            navigator->replaceNamed(QStringLiteral("/garage"), atReport);
        return;
    }
    // The employee's report is a tab of the running shell, so no page is pushed. A missing shell
    // is thrown on purpose, to share the fallback below with any other failure while switching.
    try {
        const auto shell = Registry::instance().tryFind<FirstScreenEmployeeController>();
        if (!shell)
            throw std::runtime_error("no employee shell");
        shell->setPendingInitialTab(3);
        shell->changeIndex(3);
        // The report opens on the employee's work report, whichever report was shown last.
        WorkReportTab::select(0);
        // Goes back only when a page lies above the first one, so that the shell's new tab comes
        // into view without popping the last page.
        if (navigator && navigator->depth() > 1)
            navigator->back();
    } catch (...) {
        // Replaces the current page with a new employee shell that is told to begin at tab 3.
        if (navigator)
            navigator->replaceNamed(QStringLiteral("/employee"), atReport);
    }
}

// --- Job card form -------------------------------------------------------------------------------

QCoro::Task<> GarageHomeFrame::openForm(JobCardFormRequest request, bool refreshAfterSave) {
    // The form can stay open longer than the frame lives. The controller is therefore copied into
    // the coroutine, and no member may be touched after the first co_await.
    const std::shared_ptr<GarageEmpHomeController> home = home_;
    // A copy is kept for the same reason: setJobCardFormOpener() may replace the stored opener
    // while this one is still waiting, and a coroutine lambda needs its captures until it ends.
    const JobCardFormOpener opener =
        formOpener() ? formOpener() : JobCardFormOpener(openJobSheetFormPage);
    auto opening = opener(std::move(request));
    const QVariant result = co_await std::move(opening);
    // A form closed without a result gives an invalid QVariant, which is not equal to true, so a
    // cancelled form causes no reload.
    if (!refreshAfterSave || result != QVariant(true))
        co_return;
    auto refreshing = home->refreshJobsheetData();
    co_await std::move(refreshing);
}

void GarageHomeFrame::openNewJobCardForm() {
    // New and edited job cards share this one controller, so what the last form left in it is
    // cleared before the mode is set and the form opens.
    jobsheet_->resetForm();
    jobsheet_->isEditMode.set(false);
    JobCardFormRequest request;
    request.jobsheetController = jobsheet_;
    request.vehicleController = vehicles_;
    platform::async::fireAndForget(openForm(std::move(request), true));
}

void GarageHomeFrame::openJobCard(const Job& job) {
    jobsheet_->resetForm();
    jobsheet_->isEditMode.set(true);
    JobCardFormRequest request;
    request.editMode = true;
    request.jobSheetId = JobCardItemValues::idText(job);
    // A job without a vehicle gives an empty text here and not an unset id, so the default form
    // page still receives a "vehicleId" argument, with nothing in it.
    request.vehicleId = job.vehicleId ? QString::number(*job.vehicleId) : QString();
    request.jobsheetController = jobsheet_;
    request.vehicleController = vehicles_;
    const std::shared_ptr<GenericJobsheetController> jobsheet = jobsheet_;
    // The loader holds the job sheet controller and not the frame, so the form can still fetch its
    // record after the home is gone.
    request.onFetchJobSheetDetail = [jobsheet](QString id) {
        return jobsheet->fetchJobListDetail(std::move(id));
    };
    // The employee's form is not waited for: a save refreshes the home through the job sheet
    // controller.
    platform::async::fireAndForget(openForm(std::move(request), !employee_));
}

} // namespace corvane
