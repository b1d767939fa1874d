/*
 * Drives a business home: it fetches the registration step and login type at start-up, then loads
 * tabs as they are opened. Five paged lists (jobs, reminders, appointments, leads, salesman
 * access) turn stored search, status and date fields into a request body, and their PagedList
 * takes the answer in. Search, paging, refresh and date operations are written once and reach a
 * tab's fields through the table in fieldsOf. What an index above 1 shows depends on the login
 * role, so a tab opened before the role is known waits for it. Work goes on across co_await, so
 * code that resumes has to ask whether the home still exists before it touches a member.
 */
#include "corvane/widget/controllers/generic_garage_emp_home_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/build_headers.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/book_appointment_list_appointment_lists.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/models/entity/garage_shop_dash_board_over_view_entity.h"
#include "corvane/models/entity/lead_list_leads.h"
#include "corvane/models/salesmen/salesmen_accsess_list_entity.h"
#include "corvane/utils/helper/profile_dialog_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_hooks.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/controllers/version_check_helper.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"
#include "platform/state/registry.h"

#include <QDateTime>
#include <QPointer>

#include <array>
#include <stdexcept>
#include <utility>

namespace corvane {

namespace {

using platform::async::Guard;
using platform::json::JsonObject;

// Joins choices into one comma-separated field, so two choices "a" and "b" are sent as "a,b" and
// an empty list gives an empty text.
QString joined(const QList<QString>& texts) {
    return QStringList(texts).join(QLatin1Char(','));
}

// Turns an empty stored text into an absent one, so that a fetch applies its own rule for a
// missing argument instead of taking "" as a given value.
std::optional<QString> nonEmpty(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// The status filter of a list: the multi-select choices when any, else the given status, else
// the stored single status.
QString statusFilter(const QList<QString>& selected, const std::optional<QString>& given,
                     const QString& stored) {
    // A multi-select choice outranks even a status passed by the caller. With nothing selected, a
    // given status wins although it may be empty; the stored one is used when none was given at
    // all.
    if (!selected.isEmpty())
        return joined(selected);
    return given ? *given : stored;
}

boost::json::value text(const QString& value) {
    return platform::json::toJsonString(value);
}

boost::json::value textOrNull(const std::optional<QString>& value) {
    return ControllerRequest::textOrNull(value);
}

// The lead list's rule: with a "totalPage" (a number), more while the page is below it;
// without one, more while a page brings leads.
bool leadHasMore(const JsonObject& answer, int page, qsizetype rows) {
    // With "totalPage" 3, page 2 answers true and page 3 false. An absent or null "totalPage"
    // falls back to the row count, so the first page without leads ends the paging.
    const auto* totalPage = platform::json::find(answer, "totalPage");
    if (!totalPage || totalPage->is_null())
        return rows > 0;
    // A number sent as text, such as "3", is refused with an exception rather than being taken for
    // a missing total, which would apply the other rule unnoticed.
    if (!totalPage->is_number())
        throw std::runtime_error(QStringLiteral("\"totalPage\" is not a number: %1")
                                     .arg(platform::json::compactJson(*totalPage))
                                     .toStdString());
    return static_cast<double>(page) < totalPage->to_number<double>();
}

// A finished task, for the step callbacks that do their work at once.
QCoro::Task<> done() {
    co_return;
}

} // namespace

// Gives callers outside this file the same rule that the job, appointment, reminder and salesman
// lists are built with below.
bool homeListHasMore(const JsonObject& answer, int page, qsizetype itemCount) {
    return PageRules::totalOrTenRows()(answer, page, itemCount);
}

// ---------------------------------------------------------------------------------------------

#define HOME_TEMPLATE                                                                              \
    template <class OverviewT, class JobT, class ReminderT, class AppointmentT, class SalesmenT,   \
              class LeadT>
#define HOME                                                                                       \
    GenericGarageEmpHomeController<OverviewT, JobT, ReminderT, AppointmentT, SalesmenT, LeadT>

// The paging of one list.
HOME_TEMPLATE
struct HOME::Paging {
    // These are references into a home, so a Paging is built for one operation and must not be
    // kept longer than that home.
    platform::state::Rx<int>& page;
    platform::state::Rx<bool>& hasMore;
    platform::state::Rx<bool>& loadingMore;
};

// What the shared operations of a filterable tab touch: its range, paging, search and status,
// and its list fetch. One row per tab, in HomeDateTab order.
HOME_TEMPLATE
struct HOME::TabFields {
    using Self = HOME;
    // Pointers to members rather than references: the table is shared by every instance of this
    // template, and the home is supplied when a field is used, as in (this->*fields.start).
    platform::state::Rx<std::optional<QDate>> Self::*start;
    platform::state::Rx<std::optional<QDate>> Self::*end;
    platform::state::Rx<QString> Self::*label;
    // A captureless lambda converts to this plain function pointer and binds the paging fields of
    // whichever home it is given.
    Paging (*paging)(Self&);
    platform::state::Rx<QString> Self::*search;
    platform::state::Rx<QString> Self::*status;
    // Applying or clearing the range resets the paging (the lead fetch's reset does it).
    bool filterResetsPaging;
    // One signature has to fit the fetch of every tab. That is why fetchLeadList, which returns
    // nothing, stands in front of fetchLeadPage, which returns a bool.
    QCoro::Task<> (Self::*fetch)(bool reset, HomeListFetch args);
};

// Looks up the row by the enum's numeric value, so reordering HomeDateTab without reordering the
// rows would make one tab change another's filters. A new enum value needs a row here too. The
// lead row alone has false in the paging column.
HOME_TEMPLATE
const typename HOME::TabFields& HOME::fieldsOf(HomeDateTab tab) {
    using S = HOME;
    static const std::array<TabFields, kHomeDateTabCount> tabs{{
        {&S::jobStartDate, &S::jobEndDate, &S::jobPresetLabel,
         [](S& s) {
             return Paging{s.jobPage, s.hasMoreJobs, s.isLoadingMoreJobs};
         },
         &S::jobSearch, &S::jobStatus, true, &S::fetchJobList},
        {&S::reminderStartDate, &S::reminderEndDate, &S::reminderPresetLabel,
         [](S& s) {
             return Paging{s.reminderPage, s.hasMoreReminders, s.isLoadingMoreReminders};
         },
         &S::reminderSearch, &S::reminderStatus, true, &S::fetchReminderList},
        {&S::appointmentStartDate, &S::appointmentEndDate, &S::appointmentPresetLabel,
         [](S& s) {
             return Paging{s.appointmentPage, s.hasMoreAppointments, s.isLoadingMoreAppointments};
         },
         &S::appointmentSearch, &S::appointmentStatus, true, &S::fetchAppointmentList},
        {&S::salesmenStartDate, &S::salesmenEndDate, &S::salesmenPresetLabel,
         [](S& s) {
             return Paging{s.salesmenPage, s.hasMoreSalesmen, s.isLoadingMoreSalesmen};
         },
         &S::salesmenSearch, &S::salesmenStatus, true, &S::fetchSalesmenList},
        {&S::leadStartDate, &S::leadEndDate, &S::leadPresetLabel,
         [](S& s) {
             return Paging{s.leadPage, s.hasMoreLeads, s.isLoadingMoreLeads};
         },
         &S::leadSearch, &S::leadStatus, false, &S::fetchLeadList},
    }};
    // The checked access throws std::out_of_range for a value beyond the table instead of reading
    // past it.
    return tabs.at(static_cast<std::size_t>(tab));
}

// The row readers capture this and use config_, which is initialised last in this list; that works
// because they run when an answer arrives, not during construction. Leads have a has-more rule of
// their own, and the salesman list also accepts an answer only when isStatusOne holds for it.
HOME_TEMPLATE
HOME::GenericGarageEmpHomeController(Config config)
    : jobs(this, {.logPrefix = QStringLiteral("Error fetching Job List: "),
                  .rows = [this](const JsonObject& answer) { return config_.parseJobList(answer); },
                  .hasMore = PageRules::totalOrTenRows()})
    , appointments(this, {.logPrefix = QStringLiteral("Error fetching garage appointments: "),
                          .rows =
                              [this](const JsonObject& answer) {
                                  return config_.parseAppointmentList(answer);
                              },
                          .hasMore = PageRules::totalOrTenRows()})
    , reminders(
          this,
          {.logPrefix = QStringLiteral("Error fetching Reminder List: "),
           .rows = [this](const JsonObject& answer) { return config_.parseReminderList(answer); },
           .hasMore = PageRules::totalOrTenRows()})
    , salesmen(
          this,
          {.logPrefix = QStringLiteral("Error fetching salesmen list: "),
           .rows = [this](const JsonObject& answer) { return config_.parseSalesmenList(answer); },
           .hasMore = PageRules::totalOrTenRows(),
           .accept = [](const JsonObject& answer) { return isStatusOne(answer); }})
    , leads(this,
            {.logPrefix = QStringLiteral("Error fetching lead list: "),
             .rows = [this](const JsonObject& answer) { return config_.parseLeadList(answer); },
             .hasMore = leadHasMore})
    , config_(std::move(config)) {
    // The derived home can add flags of its own through the same call, and isLoading then covers
    // them as well.
    for (platform::state::Rx<bool>* flag :
         {&jobs.loading, &appointments.loading, &reminders.loading, &salesmen.loading,
          &leads.loading, &loginTypeLoading_, &stepLoading_, &overviewLoading_})
        addLoadingSource(*flag);
    // Tabs opened before the role was known are loaded from here. A login type without a role
    // leaves them waiting for the next change.
    own(loginTypeData.listen([this](const std::optional<LoginTypeEntity>&) {
        if (tabsAwaitingRole_.isEmpty() || loginRole().isEmpty())
            return;
        // The set is emptied before the loop because a load may call awaitRole again, and
        // inserting into the set being walked would upset the iteration.
        const QSet<int> waiting = std::exchange(tabsAwaitingRole_, {});
        for (const int index : waiting)
            startDetached(loadTabDataIfNeeded(index), QStringLiteral("Error loading home tab: "));
    }));
}

HOME_TEMPLATE
HOME::~GenericGarageEmpHomeController() = default;

// Keeps the flag's address, so the flag has to live as long as this controller keeps listening.
// The closing syncLoading counts a flag that is already true when it is added.
HOME_TEMPLATE
void HOME::addLoadingSource(platform::state::Rx<bool>& flag) {
    loadingSources_.append(&flag);
    own(flag.listen([this](bool) { syncLoading(); }));
    syncLoading();
}

// Recomputes the result from every source instead of copying the flag that changed: when the job
// list finishes while the lead list still loads, isLoading stays true.
HOME_TEMPLATE
void HOME::syncLoading() {
    bool any = false;
    for (const platform::state::Rx<bool>* flag : loadingSources_)
        any = any || flag->get();
    isLoading.set(any);
}

// For work that nobody awaits. The prefix goes before the logged error, which would otherwise have
// no caller to reach.
HOME_TEMPLATE
void HOME::startDetached(QCoro::Task<> task, QString errorPrefix) {
    ControllerRequest::startLogged(std::move(task), std::move(errorPrefix), this);
}

// --- Start-up ---------------------------------------------------------------------------------

HOME_TEMPLATE
void HOME::onInit() {
    Controller::onInit();
    startDetached(fetchLoginType(), QStringLiteral("Error fetching Login Type: "));
    // The version check is put off until a frame has passed and is skipped when there is no
    // navigator by then.
    platform::async::afterNextFrame(this, [] {
        if (platform::nav::Navigator::current())
            platform::async::fireAndForget(VersionCheckHelper::checkAndPromptUpdate());
    });
    if (!isDataInitialized)
        startDetached(initializeData(), QStringLiteral("Error initializing home data: "));
}

// Fetches the registration step and leaves the lists to the tabs. A call made while another runs
// returns at once without waiting for it.
HOME_TEMPLATE
QCoro::Task<> HOME::initializeData() {
    if (isInitializing)
        co_return;
    // Being initialised is not enough to skip the work: with no overview or an empty job list, a
    // new call fetches the step again.
    if (isDataInitialized && dashboardOverview.get() && !jobList.isEmpty())
        co_return;
    isInitializing = true;
    isInitialLoading.set(true);
    // Taken before the first co_await; after it the home may have gone, and then neither the
    // normal path nor the catch block may write a member.
    const Guard alive(this);
    try {
        co_await fetchRegistrationStep();
        if (!alive)
            co_return;
        // Runs after the fetch, so the saved step replaces the one that onStepFetched put into
        // currentStep.
        initCurrentStep();
        isInitialLoading.set(false);
        isDataInitialized = true;
        isInitializing = false;
    } catch (...) {
        // Without this a failed start would block every later attempt. isInitialLoading stays true
        // after a failure, which makes refreshAllData call initializeData again instead of
        // reloading the first tab.
        if (alive)
            isInitializing = false;
        throw;
    }
}

HOME_TEMPLATE
void HOME::initCurrentStep() {
    currentStep = getSavedStep();
}

HOME_TEMPLATE
QCoro::Task<> HOME::fetchStep() {
    co_await fetchRegistrationStep();
}

// Hands the step helper three callbacks and waits for it. The callbacks hold a QPointer instead of
// this, since they can run after the home is destroyed.
HOME_TEMPLATE
QCoro::Task<> HOME::fetchRegistrationStep() {
    // The step helper runs the callbacks without asking after the home: each asks itself.
    const QPointer<HOME> self(this);
    LoginTypeHelper::StepCallbacks callbacks;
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
    auto fetching = LoginTypeHelper::fetchAndUpdateStep(this, stepLoading_, std::move(callbacks),
                                                        registrationStepData,
                                                        config_.registrationStepEndpoint());
    co_await std::move(fetching);
}

// Does nothing while a dialog counts as shown or dialogs are suppressed. The shown flag is set as
// soon as the dialog's task is started, not when the dialog ends, so a second call in between
// opens no second one.
HOME_TEMPLATE
void HOME::openProfileDialog() {
    if (isProfileDialogShown.get() || suppressProfileDialog.get())
        return;
    showCustomDialog();
    isProfileDialogShown.set(true);
}

// Goes back one page only when the flag says the dialog was opened; without that test a stray call
// would leave whatever page is on top.
HOME_TEMPLATE
void HOME::closeProfileDialog() {
    if (!isProfileDialogShown.get())
        return;
    if (auto* navigator = platform::nav::Navigator::current())
        navigator->back();
    isProfileDialogShown.set(false);
}

HOME_TEMPLATE
void HOME::showCustomDialog() {
    // Read again once the login type is known: a profile save may have begun meanwhile.
    const QPointer<HOME> self(this);
    startDetached(ProfileDialogHelper::showProfileCompletionDialog(
                      [self] { return !self || self->suppressProfileDialog.get(); }, this),
                  QStringLiteral("Error showing the profile dialog: "));
}

// The helper is given loginTypeData to fill, and a change there triggers the listener that loads
// the waiting tabs.
HOME_TEMPLATE
QCoro::Task<> HOME::fetchLoginType() {
    auto fetching = LoginTypeHelper::fetchAndUpdateLoginType(this, loginTypeLoading_, loginTypeData,
                                                             config_.loginTypeEndpoint());
    co_await std::move(fetching);
}

// Empty until the login type is known. Lower-casing lets listOfTab compare plain literals, so
// "Garage" and "garage" are the same role.
HOME_TEMPLATE
QString HOME::loginRole() const {
    const auto& data = loginTypeData.get();
    if (!data || !data->loginType)
        return {};
    return data->loginType->toLower();
}

// Does nothing without a live branchProfileController or a branch id. A change set on this home
// wins over the app-wide one from GarageEmpHomeHooks.
HOME_TEMPLATE
QCoro::Task<> HOME::changeBranch(Branch branch) {
    if (branchProfileController.expired() || !branch.id)
        co_return;
    // Copied, not referenced: the callable stays in this coroutine's frame until the change has
    // finished, even if setBranchChange replaces the installed one meanwhile.
    const HomeBranchChange change =
        branchChange ? branchChange : GarageEmpHomeHooks::branchChange();
    if (!change) {
        AppLogger::w(QStringLiteral("Branch change is not available"));
        co_return;
    }
    auto pending =
        change(std::move(branch), dropdownBranch, selectedBranch, isChangingBranch, this);
    co_await std::move(pending);
}

// --- Tabs -------------------------------------------------------------------------------------

HOME_TEMPLATE
typename HOME::TabList HOME::listOfTab(int index) const {
    switch (index) {
    case 0:
        return TabList::OverviewAndJobs;
    case 1:
        return TabList::Reminders;
    default:
        break;
    }
    const QString role = loginRole();
    if (role == QLatin1String("garage") || role == QLatin1String("garage_employee")) {
        if (index == 2)
            return TabList::Appointments;
        if (index == 3)
            return TabList::Leads;
        if (index == 4)
            return TabList::Salesmen;
    } else if (role == QLatin1String("shop")) {
        if (index == 2)
            return TabList::Leads;
        if (index == 3)
            return TabList::Salesmen;
    } else if (role == QLatin1String("shop_employee")) {
        if (index == 2)
            return TabList::Leads;
    }
    return TabList::None;
}

// A first load passes no dates, while a refresh goes through the refresh methods, which also send
// the tab's stored range. Both are silent.
HOME_TEMPLATE
QCoro::Task<> HOME::loadTabList(TabList list, bool firstLoad) {
    if (firstLoad) {
        // Each fetch runs with its own defaults: no search, status or dates. The calls are
        // named before they are awaited (argument temporaries inside a co_await expression
        // are destroyed twice by this compiler).
        switch (list) {
        case TabList::None:
            break;
        case TabList::OverviewAndJobs: {
            auto pending = fetchOverviewAndJobs({.silent = true});
            co_await std::move(pending);
            break;
        }
        case TabList::Reminders: {
            auto pending = fetchReminderList(true, {.silent = true});
            co_await std::move(pending);
            break;
        }
        case TabList::Appointments: {
            auto pending = fetchAppointmentList(true, {.silent = true});
            co_await std::move(pending);
            break;
        }
        case TabList::Leads: {
            auto pending = fetchLeadList(true, {.silent = true});
            co_await std::move(pending);
            break;
        }
        case TabList::Salesmen: {
            auto pending = fetchSalesmenList(true, {.silent = true});
            co_await std::move(pending);
            break;
        }
        }
        co_return;
    }
    switch (list) {
    case TabList::None:
        break;
    case TabList::OverviewAndJobs:
        co_await refreshFirstTabData();
        break;
    case TabList::Reminders:
        co_await refreshReminderTabData();
        break;
    case TabList::Appointments:
        co_await refreshAppointmentTabData();
        break;
    case TabList::Leads:
        co_await refreshLeadTabData();
        break;
    case TabList::Salesmen:
        co_await refreshSalesmenTabData();
        break;
    }
}

// Loads a tab on its first visit. Tabs 0 and 1 load even without a role, as their list does not
// depend on it; a higher index waits when the role is empty.
HOME_TEMPLATE
QCoro::Task<> HOME::loadTabDataIfNeeded(int index) {
    if (loadedTabs.contains(index))
        co_return;
    const TabList list = listOfTab(index);
    if (list == TabList::None && loginRole().isEmpty()) {
        // Marked now, the tab would stay empty once the role came.
        awaitRole(index);
        co_return;
    }
    // Marked before the load is awaited, so a second visit while the request is under way sends
    // nothing. With a known role, an index that has no list is marked too and loads nothing.
    loadedTabs.insert(index);
    co_await loadTabList(list, true);
}

// A set, so a tab opened several times before the role arrives is loaded once.
HOME_TEMPLATE
void HOME::awaitRole(int index) {
    tabsAwaitingRole_.insert(index);
}

// Ignores loadedTabs and does not change it: a refresh reloads whether or not the tab was visited
// before.
HOME_TEMPLATE
QCoro::Task<> HOME::refreshTabData(int index) {
    co_await loadTabList(listOfTab(index), false);
}

HOME_TEMPLATE
QCoro::Task<> HOME::refreshAllData() {
    // While the first start has not finished, the start itself is run; that call returns at once
    // if one is already under way.
    if (isInitialLoading.get()) {
        co_await initializeData();
        co_return;
    }
    // Forgetting the other tabs makes each of them load again on its next visit, so only the first
    // tab is fetched now.
    loadedTabs = {0};
    co_await refreshFirstTabData();
}

HOME_TEMPLATE
QCoro::Task<> HOME::refreshFirstTabData() {
    auto pending =
        fetchOverviewAndJobs({.startDate = HomeDateFilters::formatDate(jobStartDate.get()),
                              .endDate = HomeDateFilters::formatDate(jobEndDate.get()),
                              .silent = true});
    co_await std::move(pending);
}

HOME_TEMPLATE
QCoro::Task<> HOME::refreshReminderTabData() {
    co_await refreshListTab(HomeDateTab::Reminder);
}

HOME_TEMPLATE
QCoro::Task<> HOME::refreshAppointmentTabData() {
    co_await refreshListTab(HomeDateTab::Appointment);
}

HOME_TEMPLATE
QCoro::Task<> HOME::refreshLeadTabData() {
    co_await refreshListTab(HomeDateTab::Lead);
}

HOME_TEMPLATE
QCoro::Task<> HOME::refreshSalesmenTabData() {
    co_await refreshListTab(HomeDateTab::Salesmen);
}

// --- Overview and job cards -------------------------------------------------------------------

HOME_TEMPLATE
QCoro::Task<> HOME::fetchOverviewAndJobs(HomeOverviewFetch args) {
    auto overview = fetchDashboardOverview(args.silent, args.startDate, args.endDate);
    auto jobs = fetchJobList(true, {.search = nonEmpty(jobSearch.get()),
                                    .status = nonEmpty(jobStatus.get()),
                                    .page = 1,
                                    .startDate = args.startDate,
                                    .endDate = args.endDate,
                                    .silent = args.silent});
    co_await std::move(overview);
    co_await std::move(jobs);
}

// Loads the figures for a date range; a failed, overtaken or unreadable answer leaves the stored
// overview in place.
HOME_TEMPLATE
QCoro::Task<> HOME::fetchDashboardOverview(bool silent, std::optional<QString> startDate,
                                           std::optional<QString> endDate) {
    if (!silent) {
        // A count, because shown fetches can overlap: two of them bring it to 2, the first to
        // finish leaves 1 and the flag on, and the second brings it to 0 and switches the flag
        // off.
        ++overviewsShown_;
        overviewLoading_.set(true);
    }
    JsonObject body;
    body["start_date"] = textOrNull(startDate);
    body["end_date"] = textOrNull(endDate);
    auto sending = ControllerRequest::post({this, overviewGeneration_},
                                           config_.dashboardOverviewEndpoint(), std::move(body));
    const ApiResult result = co_await std::move(sending);
    // Nothing of the home may be touched past this point once it is gone, not even the count.
    if (result.ownerGone())
        co_return;
    const QString logPrefix = QStringLiteral("Error fetching Dashboard Overview: ");
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
    } else if (!result.overtaken() && result.isHttpOk()) {
        std::optional<Overview> overview =
            ControllerRequest::read(result, logPrefix, config_.parseDashboardOverview);
        // Stored with a notice even when equal: the screens redraw.
        if (overview)
            dashboardOverview.update(
                [&overview](std::optional<Overview>& stored) { stored = std::move(overview); });
    }
    if (!silent) {
        // Reached by failed and overtaken answers too, so each shown fetch gives back the one it
        // added.
        --overviewsShown_;
        overviewLoading_.set(overviewsShown_ > 0);
    }
}

// Sends the job filters, with branch and draft tags included only when chosen. Page 1 counts as a
// first page even without reset, and so does any page asked with reset; page 2 without it is a
// further page.
HOME_TEMPLATE
QCoro::Task<> HOME::fetchJobList(bool reset, HomeListFetch args) {
    JsonObject body;
    body["search"] = text(args.search ? *args.search : jobSearch.get());
    body["page"] = args.page;
    // The date keys are in the body even when there is no date, whereas the lead and salesman
    // fetches leave them out.
    body["start_date"] = textOrNull(args.startDate);
    body["end_date"] = textOrNull(args.endDate);
    const auto& branch = selectedBranch.get();
    if (branch && branch->id)
        body["branch_id"] = *branch->id;
    body["status"] = text(statusFilter(selectedJobStatuses.get(), args.status, jobStatus.get()));
    if (!selectedDraftTags.isEmpty())
        body["draft_tag"] = text(joined(selectedDraftTags.get()));
    auto fetching = jobs.fetch({.call = ApiCall::post(config_.jobListEndpoint(), std::move(body)),
                                .page = args.page,
                                .firstPage = args.page == 1 || reset,
                                .showLoading = !args.silent});
    co_await std::move(fetching);
}

HOME_TEMPLATE
QCoro::Task<> HOME::loadMoreJobs() {
    co_await loadMoreOf(HomeDateTab::Job);
}

HOME_TEMPLATE
void HOME::updateSearch(const QString& text) {
    updateListSearch(HomeDateTab::Job, text);
}

// Reloads the overview and the first job page with the stored filters, without the loading flag,
// for use after a job sheet changed.
HOME_TEMPLATE
QCoro::Task<> HOME::refreshJobsheetData() {
    const auto startDate = HomeDateFilters::formatDate(jobStartDate.get());
    const auto endDate = HomeDateFilters::formatDate(jobEndDate.get());
    // Has to come before the local variable named jobs below, which hides the member of that name
    // for the rest of the method.
    jobs.restart();
    // This puts a CustomListController into the registry where refreshCustomerData looks for one.
    platform::state::Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); });
    auto overview = fetchDashboardOverview(true, startDate, endDate);
    auto jobs = fetchJobList(true, {.search = nonEmpty(jobSearch.get()),
                                    .status = nonEmpty(jobStatus.get()),
                                    .page = 1,
                                    .startDate = startDate,
                                    .endDate = endDate,
                                    .silent = true});
    co_await std::move(overview);
    co_await std::move(jobs);
}

// Reloads the first customer page of the given type, then the overview without dates, one after
// the other. Errors end here in the log, so a caller cannot tell from the task whether the refresh
// worked.
HOME_TEMPLATE
QCoro::Task<> HOME::refreshCustomerData(QString customerType) {
    const Guard alive(this);
    try {
        const auto lists = platform::state::Registry::instance().find<CustomListController>();
        auto customers = lists->fetchCustomers(1, true, customerType);
        co_await std::move(customers);
        if (!alive)
            co_return;
        auto overview = fetchDashboardOverview(true);
        co_await std::move(overview);
    } catch (...) {
        // Uses no member, so it needs no guard check even when the home went away during the wait.
        AppLogger::e(QStringLiteral("Error refreshing customer data: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

// --- Reminders, appointments, leads, salesman access ------------------------------------------

HOME_TEMPLATE
QCoro::Task<> HOME::fetchReminderList(bool reset, HomeListFetch args) {
    JsonObject body;
    body["search"] = text(args.search ? *args.search : reminderSearch.get());
    body["page"] = args.page;
    body["start_date"] = textOrNull(args.startDate);
    body["end_date"] = textOrNull(args.endDate);
    if (!selectedReminderPrePost.isEmpty()) {
        QStringList lowered;
        // The choices are lower-cased before they are joined, so "Pre" and "Post" are sent as
        // "pre,post".
        for (const QString& choice : selectedReminderPrePost.get())
            lowered.append(choice.toLower());
        body["reminder_pre_post"] = text(lowered.join(QLatin1Char(',')));
    }
    if (!selectedReminderServices.isEmpty())
        body["service_name"] = text(joined(selectedReminderServices.get()));
    // The status goes under "reminder_status" here, not under "status" as in the other lists.
    body["reminder_status"] =
        text(statusFilter(selectedReminderStatuses.get(), args.status, reminderStatus.get()));
    // A silent fetch still shows the loading flag while there are no reminders, so an empty list
    // is not mistaken for a finished one.
    auto fetching =
        reminders.fetch({.call = ApiCall::post(config_.reminderListEndpoint(), std::move(body)),
                         .page = args.page,
                         .firstPage = args.page == 1 || reset,
                         .showLoading = !args.silent || reminderList.isEmpty()});
    co_await std::move(fetching);
}

// Follows the reminder list's rules for first pages and for showing the flag, with a plain
// "status" key and no further filters.
HOME_TEMPLATE
QCoro::Task<> HOME::fetchAppointmentList(bool reset, HomeListFetch args) {
    JsonObject body;
    body["search"] = text(args.search ? *args.search : appointmentSearch.get());
    body["page"] = args.page;
    body["start_date"] = textOrNull(args.startDate);
    body["end_date"] = textOrNull(args.endDate);
    body["status"] =
        text(statusFilter(selectedAppointmentStatuses.get(), args.status, appointmentStatus.get()));
    auto fetching = appointments.fetch(
        {.call = ApiCall::post(config_.appointmentListEndpoint(), std::move(body)),
         .page = args.page,
         .firstPage = args.page == 1 || reset,
         .showLoading = !args.silent || appointmentList.isEmpty()});
    co_await std::move(fetching);
}

// Drops the bool of fetchLeadPage to fit the signature the tab table asks for.
HOME_TEMPLATE
QCoro::Task<> HOME::fetchLeadList(bool reset, HomeListFetch args) {
    auto pending = fetchLeadPage(reset, std::move(args));
    co_await std::move(pending);
}

// Answers whether the page was taken into the list. A reset empties the list straight away, so the
// old leads are gone before the answer arrives and do not come back if it fails.
HOME_TEMPLATE
QCoro::Task<bool> HOME::fetchLeadPage(bool reset, HomeListFetch args) {
    // Read before the clear below; afterwards a reset would make every list look empty and a
    // silent refresh would show the loading flag.
    const bool wasEmpty = leadList.isEmpty();
    if (reset) {
        leadList.clear();
        leads.restart();
    }
    if (!hasMoreLeads.get() && !reset) {
        // Nothing is sent, and the home's flag is put right.
        syncLoading();
        co_return false;
    }
    JsonObject body;
    // The lead and salesman requests send the page as text, "2" rather than 2, unlike the other
    // lists.
    body["page"] = text(QString::number(args.page));
    // An absent search is left out of the body and the stored one is not consulted, so a caller
    // that wants the stored search passes it through storedFilters.
    if (args.search && !args.search->isEmpty())
        body["search"] = text(*args.search);
    body["status"] = text(statusFilter(selectedLeadStatuses.get(), args.status, leadStatus.get()));
    if (args.startDate)
        body["start_date"] = text(*args.startDate);
    if (args.endDate)
        body["end_date"] = text(*args.endDate);
    // A page 1 without a reset is appended like any further page.
    auto fetching = leads.fetch({.call = ApiCall::post(config_.leadListEndpoint(), std::move(body)),
                                 .page = args.page,
                                 .firstPage = reset,
                                 .showLoading = !args.silent || wasEmpty});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

// Loads salesman access requests. The loading flag can show only with a reset, so a further page
// leaves it alone even when the fetch is not silent.
HOME_TEMPLATE
QCoro::Task<> HOME::fetchSalesmenList(bool reset, HomeListFetch args) {
    // A first page asked for while a further page loads is not sent; the list is left as it
    // is, so the further page does not land on an emptied list.
    if (isLoadingMoreSalesmen.get())
        co_return;
    // Read before the list is cleared, so a silent reset shows the flag only when no rows were on
    // screen.
    const bool wasEmpty = salesmenList.isEmpty();
    if (reset)
        salesmenList.clear();
    JsonObject body;
    body["page"] = text(QString::number(args.page));
    if (args.search && !args.search->isEmpty())
        body["search"] = text(*args.search);
    body["status"] =
        text(statusFilter(selectedSalesmenStatuses.get(), args.status, salesmenStatus.get()));
    if (args.startDate)
        body["start_date"] = text(*args.startDate);
    if (args.endDate)
        body["end_date"] = text(*args.endDate);
    auto fetching =
        salesmen.fetch({.call = ApiCall::post(config_.salesmenListEndpoint(), std::move(body)),
                        .page = args.page,
                        .firstPage = args.page == 1 || reset,
                        .showLoading = reset && (!args.silent || wasEmpty)});
    co_await std::move(fetching);
}

HOME_TEMPLATE
QCoro::Task<> HOME::loadMoreReminders() {
    co_await loadMoreOf(HomeDateTab::Reminder);
}

HOME_TEMPLATE
QCoro::Task<> HOME::loadMoreAppointments() {
    co_await loadMoreOf(HomeDateTab::Appointment);
}

HOME_TEMPLATE
QCoro::Task<> HOME::loadMoreSalesmen() {
    co_await loadMoreOf(HomeDateTab::Salesmen);
}

// Asks the paged list itself for the next page instead of going through loadMoreOf, and passes no
// reset, so the leads are appended.
HOME_TEMPLATE
QCoro::Task<> HOME::loadMoreLeads() {
    if (!leads.canLoadMore())
        co_return;
    HomeListFetch args = storedFilters(HomeDateTab::Lead, true);
    args.page = leads.nextPage();
    // The page moves only when that page was taken into the list.
    auto pending = fetchLeadPage(false, std::move(args));
    co_await std::move(pending);
}

HOME_TEMPLATE
void HOME::updateSearchReminder(const QString& text) {
    updateListSearch(HomeDateTab::Reminder, text);
}

HOME_TEMPLATE
void HOME::updateSearchAppointment(const QString& text) {
    updateListSearch(HomeDateTab::Appointment, text);
}

HOME_TEMPLATE
void HOME::updateSearchLead(const QString& text) {
    updateListSearch(HomeDateTab::Lead, text);
}

HOME_TEMPLATE
void HOME::updateSearchSalesmen(const QString& text) {
    updateListSearch(HomeDateTab::Salesmen, text);
}

// Clears every stored filter before fetching, because fetchReminderList reads the multi-select
// lists and the missing arguments from these fields; one left set would still narrow the result.
HOME_TEMPLATE
QCoro::Task<> HOME::resetReminderFilters() {
    reminderStartDate.set(std::nullopt);
    reminderEndDate.set(std::nullopt);
    reminderPresetLabel.set(QString());
    selectedReminderServices.clear();
    selectedReminderStatuses.clear();
    selectedReminderPrePost.clear();
    reminderSearch.set(QString());
    reminderStatus.set(QString());
    reminders.restart();
    auto pending = fetchReminderList(true);
    co_await std::move(pending);
}

// --- Operations shared by the filterable tabs -------------------------------------------------

HOME_TEMPLATE
HomeListFetch HOME::storedFilters(HomeDateTab tab, bool withDates) const {
    const TabFields& fields = fieldsOf(tab);
    HomeListFetch args{.search = nonEmpty((this->*fields.search).get()),
                       .status = nonEmpty((this->*fields.status).get())};
    if (withDates) {
        args.startDate = HomeDateFilters::formatDate((this->*fields.start).get());
        args.endDate = HomeDateFilters::formatDate((this->*fields.end).get());
    }
    return args;
}

// Stores the text and fetches the first page in the background with the stored status and dates.
HOME_TEMPLATE
void HOME::updateListSearch(HomeDateTab tab, const QString& text) {
    const TabFields& fields = fieldsOf(tab);
    // Read before the new text is stored. From "" to "" nothing is sent, while from "abc" to "" a
    // fetch is made, which brings back the unsearched list.
    const QString previous = (this->*fields.search).get();
    (this->*fields.search).set(text);
    if (text.isEmpty() && previous.isEmpty())
        return;
    const Paging paging = fields.paging(*this);
    paging.hasMore.set(true);
    paging.page.set(1);
    HomeListFetch args = storedFilters(tab, true);
    // Puts the raw text back in place of what storedFilters made of it, so an emptied search is
    // passed as a given "" and not as absent.
    args.search = text;
    startDetached((this->*fields.fetch)(true, std::move(args)),
                  QStringLiteral("Error searching the home list: "));
}

// Asks for the page after the current one with the stored filters, so page 2 leads to a request
// for page 3. Nothing happens while a further page loads or when there are no more. The page field
// is not written here, just read.
HOME_TEMPLATE
QCoro::Task<> HOME::loadMoreOf(HomeDateTab tab) {
    const Paging paging = fieldsOf(tab).paging(*this);
    if (paging.loadingMore.get() || !paging.hasMore.get())
        co_return;
    const TabFields& fields = fieldsOf(tab);
    HomeListFetch args = storedFilters(tab, true);
    args.page = paging.page.get() + 1;
    auto pending = (this->*fields.fetch)(false, std::move(args));
    co_await std::move(pending);
}

// Reloads a tab from page 1 with its stored search, status and dates. The paging fields are put
// back before the fetch starts, so the tab no longer counts as fully read.
HOME_TEMPLATE
QCoro::Task<> HOME::refreshListTab(HomeDateTab tab) {
    const TabFields& fields = fieldsOf(tab);
    HomeListFetch args = storedFilters(tab, true);
    args.silent = true;
    const Paging paging = fields.paging(*this);
    paging.hasMore.set(true);
    paging.page.set(1);
    auto pending = (this->*fields.fetch)(true, std::move(args));
    co_await std::move(pending);
}

// Fetches with the range already stored by setCustomDateRange or setDatePreset, which do not fetch
// themselves.
HOME_TEMPLATE
QCoro::Task<> HOME::applyDateFilter(HomeDateTab tab) {
    const TabFields& fields = fieldsOf(tab);
    HomeListFetch args = storedFilters(tab, true);
    if (fields.filterResetsPaging) {
        const Paging paging = fields.paging(*this);
        paging.hasMore.set(true);
        paging.page.set(1);
    }
    // The overview depends on the job tab's range as well, so both are fetched. Search and status
    // are not passed on, since fetchOverviewAndJobs reads them from the fields.
    if (tab == HomeDateTab::Job) {
        auto pending = fetchOverviewAndJobs({.startDate = args.startDate, .endDate = args.endDate});
        co_await std::move(pending);
        co_return;
    }
    auto pending = (this->*fields.fetch)(true, std::move(args));
    co_await std::move(pending);
}

// Removes a tab's range and its label, and fetches again only if there was a range to remove.
HOME_TEMPLATE
QCoro::Task<> HOME::clearDateFilter(HomeDateTab tab) {
    const TabFields& fields = fieldsOf(tab);
    // Taken before the fields are cleared; a start or an end alone counts as a range.
    const bool hadRange = (this->*fields.start).get() || (this->*fields.end).get();
    (this->*fields.start).set(std::nullopt);
    (this->*fields.end).set(std::nullopt);
    (this->*fields.label).set(QString());
    if (fields.filterResetsPaging) {
        const Paging paging = fields.paging(*this);
        paging.hasMore.set(true);
        paging.page.set(1);
    }
    if (!hadRange)
        co_return;
    if (tab == HomeDateTab::Job) {
        auto pending = fetchOverviewAndJobs();
        co_await std::move(pending);
        co_return;
    }
    // Dates are left out, but the search and status stay in force, so the list widens only in
    // time.
    auto pending = (this->*fields.fetch)(true, storedFilters(tab, false));
    co_await std::move(pending);
}

// Writes start, end and label together, so the label shown belongs to the stored dates; no request
// is sent.
HOME_TEMPLATE
void HOME::storeRange(HomeDateTab tab, const HomeDateRange& range) {
    const TabFields& fields = fieldsOf(tab);
    (this->*fields.start).set(range.start);
    (this->*fields.end).set(range.end);
    (this->*fields.label).set(range.label);
}

HOME_TEMPLATE
void HOME::setCustomDateRange(HomeDateTab tab, const QDateTime& start, const QDateTime& end) {
    storeRange(tab, HomeDateFilters::customRange(start, end));
}

// The preset becomes fixed dates at the moment it is chosen: a later refresh sends those same
// dates, even on another day, until a preset is chosen again.
HOME_TEMPLATE
void HOME::setDatePreset(HomeDateTab tab, HomeDatePreset preset) {
    storeRange(tab, HomeDateFilters::presetRange(preset, platform::async::Clock::instance().now()));
}

// A name that matches no preset leaves the stored range as it is and still applies it, so a range
// set beforehand by setCustomDateRange takes effect here.
HOME_TEMPLATE
QCoro::Task<> HOME::handlePresetSelection(HomeDateTab tab, QString name) {
    if (const auto preset = HomeDateFilters::presetNamed(name))
        setDatePreset(tab, *preset);
    co_await applyDateFilter(tab);
}

#undef HOME
#undef HOME_TEMPLATE

// The one set of model types the app uses (GarageEmpHomeController).
template class GenericGarageEmpHomeController<
    GarageShopDashBoardOverViewEntity, GarageShopCustomerEmployeeReminderJobCardListData,
    GarageShopCustomerEmployeeReminderJobCardListData, BookAppointmentListAppointmentLists,
    SalesmenAccsessListSalesmen, LeadListLeads>;

} // namespace corvane
