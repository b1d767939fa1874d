// The controller behind the home screen of the business roles (garage and shop owners and their
// employees): the dashboard overview and five paged work lists (job cards, service reminders,
// appointments, leads and salesman access requests), each with its search text, status filters
// and date range; which tab shows which list for the signed-in role; the login type, the
// registration step (with the profile-completion prompt) and the selected branch.
//
// The class is generic over the six model types it holds; the endpoints and the answer readers
// come with its configuration. GarageEmpHomeController binds it to the app's models and is the
// class that screens register and find.
//
// Lists are PagedLists: page 1 (or a reset) replaces a list, a further page appends; an answer
// to an older request never overwrites the result of a newer one, and a failed page never moves
// the paging.
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/models/entity/get_branch_list_branchs.h"
#include "corvane/models/entity/login_type_entity.h"
#include "corvane/models/entity/step_counter_entity.h"
#include "corvane/widget/controllers/home_date_filters.h"
#include "platform/async/request_generation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QDateTime;

namespace corvane {

class BranchProfileController;

// The optional arguments of a list fetch.
struct HomeListFetch {
    // Absent: the list's stored search text (job, reminder and appointment lists); the lead
    // and salesman-access lists send only a given, non-empty search.
    std::optional<QString> search{};
    // Absent: the list's stored single status (a multi-select status filter, when not empty,
    // wins over both).
    std::optional<QString> status{};
    int page = 1;
    // "yyyy-MM-dd" texts; absent sends no date.
    std::optional<QString> startDate{};
    std::optional<QString> endDate{};
    // A silent fetch leaves the home's common loading flag alone.
    bool silent = false;
};

// The optional arguments of fetchOverviewAndJobs.
struct HomeOverviewFetch {
    std::optional<QString> startDate{};
    std::optional<QString> endDate{};
    bool silent = false;
};

// Switches the business to a branch: posts the change and, on success, stores the branch in
// both observables and refreshes the home. The busy flag is up while it runs. The observables
// belong to `home`: once it is gone or closed they are not touched.
using HomeBranchChange = std::function<QCoro::Task<>(
    GetBranchListBranchs branch,
    platform::state::Rx<std::optional<GetBranchListBranchs>>& dropdownBranch,
    platform::state::Rx<std::optional<GetBranchListBranchs>>& selectedBranch,
    platform::state::Rx<bool>& busy, const QObject* home)>;

template <class OverviewT, class JobT, class ReminderT, class AppointmentT, class SalesmenT,
          class LeadT>
class GenericGarageEmpHomeController : public platform::state::Controller {
public:
    using Overview = OverviewT;
    using Job = JobT;
    using Reminder = ReminderT;
    using Appointment = AppointmentT;
    using Salesmen = SalesmenT;
    using Lead = LeadT;
    using Branch = GetBranchListBranchs;

    // The endpoints (names after "/api/") and the readers of the decoded answers.
    struct Config {
        std::function<QString()> jobListEndpoint;
        std::function<QString()> reminderListEndpoint;
        std::function<QString()> appointmentListEndpoint;
        std::function<QString()> salesmenListEndpoint;
        std::function<QString()> leadListEndpoint;
        std::function<QString()> dashboardOverviewEndpoint;
        std::function<QString()> loginTypeEndpoint;
        std::function<QString()> registrationStepEndpoint;
        std::function<Overview(boost::json::object)> parseDashboardOverview;
        std::function<QList<Job>(boost::json::object)> parseJobList;
        std::function<QList<Reminder>(boost::json::object)> parseReminderList;
        std::function<QList<Appointment>(boost::json::object)> parseAppointmentList;
        std::function<QList<Salesmen>(boost::json::object)> parseSalesmenList;
        std::function<QList<Lead>(boost::json::object)> parseLeadList;
    };

    // Creates every field with its initial value; fetches nothing.
    explicit GenericGarageEmpHomeController(Config config);
    ~GenericGarageEmpHomeController() override;

    // --- State read by the home screens ---------------------------------------------------

    platform::state::Rx<std::optional<Overview>> dashboardOverview;
    // Its "login_type", lower-cased, selects the tab rules.
    platform::state::Rx<std::optional<LoginTypeEntity>> loginTypeData;
    platform::state::Rx<std::optional<StepCounterEntity>> registrationStepData;

    // The five paged work lists; the fields below are their parts.
    PagedList<Job> jobs;
    PagedList<Appointment> appointments;
    PagedList<Reminder> reminders;
    PagedList<Salesmen> salesmen;
    PagedList<Lead> leads;

    platform::state::RxList<Job>& jobList = jobs.items;
    platform::state::RxList<Appointment>& appointmentList = appointments.items;
    platform::state::RxList<Reminder>& reminderList = reminders.items;
    platform::state::RxList<Salesmen>& salesmenList = salesmen.items;
    platform::state::RxList<Lead>& leadList = leads.items;

    platform::state::Rx<int>& jobPage = jobs.page;
    platform::state::Rx<bool>& hasMoreJobs = jobs.hasMore;
    platform::state::Rx<bool>& isLoadingMoreJobs = jobs.loadingMore;
    platform::state::Rx<int>& reminderPage = reminders.page;
    platform::state::Rx<bool>& hasMoreReminders = reminders.hasMore;
    platform::state::Rx<bool>& isLoadingMoreReminders = reminders.loadingMore;
    platform::state::Rx<int>& appointmentPage = appointments.page;
    platform::state::Rx<bool>& hasMoreAppointments = appointments.hasMore;
    platform::state::Rx<bool>& isLoadingMoreAppointments = appointments.loadingMore;
    platform::state::Rx<int>& salesmenPage = salesmen.page;
    platform::state::Rx<bool>& hasMoreSalesmen = salesmen.hasMore;
    platform::state::Rx<bool>& isLoadingMoreSalesmen = salesmen.loadingMore;
    platform::state::Rx<int>& leadPage = leads.page;
    platform::state::Rx<bool>& hasMoreLeads = leads.hasMore;
    platform::state::Rx<bool>& isLoadingMoreLeads = leads.loadingMore;

    // The home's loading flag: up while any fetch that shows it runs (each list's own first
    // page, the overview, the login type and registration step). Each list also has its own
    // flag (`jobs.loading`, ...), so one fetch ending never clears another's.
    platform::state::Rx<bool> isLoading{false};
    // True until the first initialisation has finished.
    platform::state::Rx<bool> isInitialLoading{true};
    bool isDataInitialized = false;
    bool isInitializing = false;
    // Tabs already loaded by loadTabDataIfNeeded.
    QSet<int> loadedTabs;

    // Date range of each filterable tab (the dashboard overview follows the job tab's).
    platform::state::Rx<std::optional<QDate>> jobStartDate;
    platform::state::Rx<std::optional<QDate>> jobEndDate;
    platform::state::Rx<QString> jobPresetLabel;
    platform::state::Rx<std::optional<QDate>> reminderStartDate;
    platform::state::Rx<std::optional<QDate>> reminderEndDate;
    platform::state::Rx<QString> reminderPresetLabel;
    platform::state::Rx<std::optional<QDate>> appointmentStartDate;
    platform::state::Rx<std::optional<QDate>> appointmentEndDate;
    platform::state::Rx<QString> appointmentPresetLabel;
    platform::state::Rx<std::optional<QDate>> salesmenStartDate;
    platform::state::Rx<std::optional<QDate>> salesmenEndDate;
    platform::state::Rx<QString> salesmenPresetLabel;
    platform::state::Rx<std::optional<QDate>> leadStartDate;
    platform::state::Rx<std::optional<QDate>> leadEndDate;
    platform::state::Rx<QString> leadPresetLabel;

    // Search texts and single status filters.
    platform::state::Rx<QString> jobSearch;
    platform::state::Rx<QString> jobStatus;
    platform::state::Rx<QString> reminderSearch;
    platform::state::Rx<QString> reminderStatus;
    platform::state::Rx<QString> appointmentSearch;
    platform::state::Rx<QString> appointmentStatus;
    platform::state::Rx<QString> salesmenSearch;
    platform::state::Rx<QString> salesmenStatus;
    platform::state::Rx<QString> leadSearch;
    platform::state::Rx<QString> leadStatus;
    platform::state::Rx<QString> orderStatus;

    // Choices of the filter sheets; each list is joined with "," for its request.
    platform::state::RxList<QString> selectedJobStatuses;
    platform::state::RxList<QString> selectedDraftTags;
    platform::state::RxList<QString> selectedReminderServices;
    platform::state::RxList<QString> selectedReminderStatuses;
    platform::state::RxList<QString> selectedReminderPrePost;
    platform::state::RxList<QString> selectedAppointmentStatuses;
    platform::state::RxList<QString> selectedSalesmenStatuses;
    platform::state::RxList<QString> selectedLeadStatuses;
    platform::state::RxList<QString> selectedOrderStatuses;

    // The registration step; the business shells read a missing value as 4 and a value above
    // 3 as a complete profile.
    std::optional<qint64> currentStep;
    platform::state::Rx<bool> isProfileDialogShown{false};
    // Set by the profile screens while the user edits the profile: no prompt opens then.
    platform::state::Rx<bool> suppressProfileDialog{false};

    // Handed in by the home screen that shows the branch switcher (not owned).
    std::weak_ptr<BranchProfileController> branchProfileController;
    platform::state::Rx<bool> isChangingBranch{false};
    // The branch whose id filters the job list.
    platform::state::Rx<std::optional<Branch>> selectedBranch;
    // The branch shown by the app bar's branch switcher.
    platform::state::Rx<std::optional<Branch>> dropdownBranch;
    // This home's own branch change; when empty, the app-wide one installed at start-up
    // (GarageEmpHomeHooks::setBranchChange) runs.
    HomeBranchChange branchChange;

    // --- Start-up, role, profile prompt, branch -------------------------------------------

    // The registration step and the stored step. Returns at once while it runs, or when a
    // complete initialisation has left an overview and job cards. A failure is passed on.
    virtual QCoro::Task<> initializeData();
    // Refreshes loginTypeData from the server (concurrent calls share one request).
    QCoro::Task<> fetchLoginType();
    // Fetches the registration step again, with the profile prompt rules.
    QCoro::Task<> fetchStep();
    // Opens the profile-completion prompt unless the profile screens suppress it.
    void showCustomDialog();
    // Switches the business to the branch; nothing without a branch id or before the home
    // screen has handed in its branch controller.
    QCoro::Task<> changeBranch(Branch branch);

    // The signed-in role's login type, lower-cased; empty when none is known.
    [[nodiscard]] QString loginRole() const;

    // --- Tabs ---------------------------------------------------------------------------

    // Loads a tab's list the first time the tab is shown. A tab whose list depends on the role
    // waits, unmarked, while no login type is known, and loads once one comes.
    virtual QCoro::Task<> loadTabDataIfNeeded(int index);
    // Reloads a tab's list from page 1 with its filters, silently.
    virtual QCoro::Task<> refreshTabData(int index);
    // Initialises again while the first initialisation has not finished; otherwise forgets
    // the loaded tabs (keeping tab 0) and reloads the overview and the first job page.
    virtual QCoro::Task<> refreshAllData();

    // --- Overview and job cards ---------------------------------------------------------

    // The overview and the first job page, together.
    QCoro::Task<> fetchOverviewAndJobs(HomeOverviewFetch args = {});
    QCoro::Task<> fetchDashboardOverview(bool silent, std::optional<QString> startDate = {},
                                         std::optional<QString> endDate = {});
    QCoro::Task<> fetchJobList(bool reset, HomeListFetch args = {});
    QCoro::Task<> loadMoreJobs();
    // New job search; page 1 is fetched in the background.
    void updateSearch(const QString& text);
    // The overview and the first job page after a job sheet changed.
    QCoro::Task<> refreshJobsheetData();
    // The shared customer list and the overview after a customer changed.
    QCoro::Task<> refreshCustomerData(QString customerType);

    // --- Reminders, appointments, leads, salesman access ----------------------------------

    QCoro::Task<> fetchReminderList(bool reset, HomeListFetch args = {});
    QCoro::Task<> fetchAppointmentList(bool reset = false, HomeListFetch args = {});
    QCoro::Task<> fetchLeadList(bool reset, HomeListFetch args = {});
    QCoro::Task<> fetchSalesmenList(bool reset, HomeListFetch args = {});
    QCoro::Task<> loadMoreReminders();
    QCoro::Task<> loadMoreAppointments();
    // Moves to the next lead page only when that page was fetched.
    QCoro::Task<> loadMoreLeads();
    QCoro::Task<> loadMoreSalesmen();
    void updateSearchReminder(const QString& text);
    void updateSearchAppointment(const QString& text);
    void updateSearchLead(const QString& text);
    void updateSearchSalesmen(const QString& text);
    // Clears every reminder filter, search and date, then fetches page 1.
    QCoro::Task<> resetReminderFilters();

    // --- Date filters of the five tabs ----------------------------------------------------

    // Clears the tab's range and reloads its list when a date was set.
    QCoro::Task<> clearDateFilter(HomeDateTab tab);
    // Reloads the tab's list from page 1 with its range.
    QCoro::Task<> applyDateFilter(HomeDateTab tab);
    // Stores a custom range (the dates of the two moments); fetches nothing.
    void setCustomDateRange(HomeDateTab tab, const QDateTime& start, const QDateTime& end);
    // Stores a preset's range, taken at the clock's present moment; fetches nothing.
    void setDatePreset(HomeDateTab tab, HomeDatePreset preset);
    // Stores the preset of that exact name (any other name changes nothing), then applies.
    QCoro::Task<> handlePresetSelection(HomeDateTab tab, QString name);

    // The named operations of each tab: clearDashboardDateFilter, applyReminderDateFilter,
    // setLeadCustomRange, handleJobPresetSelection, setSalesmenPresetLast7Days, ...
#define VELKORA_HOME_DATE_PRESET_SETTER(P, RangeName, Tab)                                         \
    void set##RangeName##Preset##P() {                                                             \
        setDatePreset(HomeDateTab::Tab, HomeDatePreset::P);                                        \
    }
#define VELKORA_HOME_DATE_TAB_OPERATIONS(Tab, FilterName, RangeName)                               \
    QCoro::Task<> clear##FilterName##DateFilter() {                                                \
        return clearDateFilter(HomeDateTab::Tab);                                                  \
    }                                                                                              \
    QCoro::Task<> apply##FilterName##DateFilter() {                                                \
        return applyDateFilter(HomeDateTab::Tab);                                                  \
    }                                                                                              \
    void set##RangeName##CustomRange(const QDateTime& start, const QDateTime& end) {               \
        setCustomDateRange(HomeDateTab::Tab, start, end);                                          \
    }                                                                                              \
    QCoro::Task<> handle##RangeName##PresetSelection(const QString& name) {                        \
        return handlePresetSelection(HomeDateTab::Tab, name);                                      \
    }                                                                                              \
    VELKORA_HOME_DATE_PRESETS(VELKORA_HOME_DATE_PRESET_SETTER, RangeName, Tab)

    VELKORA_HOME_DATE_TABS(VELKORA_HOME_DATE_TAB_OPERATIONS)

#undef VELKORA_HOME_DATE_TAB_OPERATIONS
#undef VELKORA_HOME_DATE_PRESET_SETTER

protected:
    void onInit() override;

    // Silent reloads of page 1 with each tab's stored filters and range.
    QCoro::Task<> refreshFirstTabData();
    QCoro::Task<> refreshReminderTabData();
    QCoro::Task<> refreshAppointmentTabData();
    QCoro::Task<> refreshLeadTabData();
    QCoro::Task<> refreshSalesmenTabData();

    // The stored registration step into currentStep.
    void initCurrentStep();

    // Keeps a tab that was shown before the login type came and that the role decides: it is
    // not marked loaded, and loadTabDataIfNeeded runs for it again once a role is known.
    void awaitRole(int index);

    // Starts a task without waiting; a failure is logged after `errorPrefix`.
    void startDetached(QCoro::Task<> task, QString errorPrefix);

    // A flag of the subclass that also holds isLoading up.
    void addLoadingSource(platform::state::Rx<bool>& flag);
    // Puts isLoading right after a flag was set from outside.
    void syncLoading();

private:
    enum class TabList { None, OverviewAndJobs, Reminders, Appointments, Leads, Salesmen };
    struct TabFields;
    struct Paging;

    [[nodiscard]] TabList listOfTab(int index) const;
    QCoro::Task<> loadTabList(TabList list, bool firstLoad);
    [[nodiscard]] static const TabFields& fieldsOf(HomeDateTab tab);
    [[nodiscard]] HomeListFetch storedFilters(HomeDateTab tab, bool withDates) const;
    void updateListSearch(HomeDateTab tab, const QString& text);
    QCoro::Task<> loadMoreOf(HomeDateTab tab);
    QCoro::Task<> refreshListTab(HomeDateTab tab);
    void storeRange(HomeDateTab tab, const HomeDateRange& range);
    // Fetches one lead page; true when its answer was taken into the list.
    QCoro::Task<bool> fetchLeadPage(bool reset, HomeListFetch args);
    QCoro::Task<> fetchRegistrationStep();
    void openProfileDialog();
    void closeProfileDialog();

    Config config_;
    // The newest overview request's answer alone lands.
    platform::async::RequestGeneration overviewGeneration_;
    // Flags that hold isLoading up besides the lists' own.
    platform::state::Rx<bool> loginTypeLoading_{false};
    platform::state::Rx<bool> stepLoading_{false};
    platform::state::Rx<bool> overviewLoading_{false};
    int overviewsShown_ = 0;
    // The tabs shown while no role was known (see awaitRole).
    QSet<int> tabsAwaitingRole_;
    QList<platform::state::Rx<bool>*> loadingSources_;
};

// The has-more rule of the job, reminder, appointment and salesman-access lists: the first of
// "total_page", "total_pages", "totalPages" that is present and not null (1 when none) must
// be an integer (throws std::runtime_error otherwise); more pages exist while `page` is below
// it, and, with a total of 1, while a page brings 10 or more rows.
[[nodiscard]] bool homeListHasMore(const boost::json::object& answer, int page,
                                   qsizetype itemCount);

} // namespace corvane
