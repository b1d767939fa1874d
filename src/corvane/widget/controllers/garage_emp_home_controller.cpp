#include "corvane/widget/controllers/garage_emp_home_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/book_appointment_list_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "corvane/models/entity/job_sheet_remider_status_entity.h"
#include "corvane/models/entity/lead_list_entity.h"
#include "corvane/models/entity/normalize_job_card_vehicle_info.h"
#include "corvane/models/entity/order_accept_reject_list_entity.h"
#include "corvane/models/entity/status_update_entity.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"
#include "platform/json/rules.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QSet>

namespace corvane {

namespace {

[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing(
    [] { LogoutCleanup::bindStep<GarageEmpHomeController>(LogoutCleanup::Step::GarageEmpHome); });

using platform::async::Guard;
using platform::json::JsonObject;

const QString kFailedToUpdateStatus = QStringLiteral("Failed to update status");

boost::json::value text(const QString& value) {
    return platform::json::toJsonString(value);
}

std::optional<QString> nonEmpty(const QString& value) {
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

// The id the server sent as text, read as a whole number (0 when it is not one).
qint64 idOf(const QString& id) {
    bool isNumber = false;
    const qint64 value = id.toLongLong(&isNumber);
    return isNumber ? value : 0;
}

template <class T>
qsizetype indexOfId(const QList<T>& items, qint64 id) {
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i).id == id)
            return i;
    return -1;
}

bool statusIsOne(const JsonObject& answer) {
    return isStatusOne(answer);
}

// The toasts of a status change: the answer's message, else "Failed to update status".
StatusAction::Texts statusTexts(const QString& logPrefix,
                                const QString& failure = kFailedToUpdateStatus) {
    return {.logPrefix = logPrefix,
            .refusal = kFailedToUpdateStatus,
            .httpError = kFailedToUpdateStatus,
            .failure = failure};
}

QList<OrderAcceptRejectListOrders> ordersOf(const JsonObject& answer) {
    return OrderAcceptRejectListEntity::fromJson(answer).orders.value_or(
        QList<OrderAcceptRejectListOrders>());
}

QList<GarageShopCustomerEmployeeReminderJobCardListData> jobCardsOf(JsonObject answer) {
    normalizeJobCardVehicleInfo(answer);
    return GarageShopCustomerEmployeeReminderJobCardListEntity::fromJson(answer).data.value_or(
        QList<GarageShopCustomerEmployeeReminderJobCardListData>());
}

QString errorText() {
    return ControllerRequest::errorText(std::current_exception());
}

} // namespace

GarageEmpHomeController::Config GarageEmpHomeController::homeConfig() {
    Config config;
    config.jobListEndpoint = [] { return QStringLiteral("garage_shop_jobcard_list"); };
    config.reminderListEndpoint = [] {
        return QStringLiteral("garage_shop_jobcard_reminder_list");
    };
    config.appointmentListEndpoint = [] {
        return QStringLiteral("garage_shop_book_appointment_list");
    };
    config.salesmenListEndpoint = [] { return QStringLiteral("salesmen_access_list"); };
    config.leadListEndpoint = [] { return QStringLiteral("lead_list"); };
    config.dashboardOverviewEndpoint = [] {
        return QStringLiteral("garage_shop_dashboard_overview");
    };
    config.loginTypeEndpoint = [] { return QStringLiteral("user_login_type"); };
    config.registrationStepEndpoint = [] { return QStringLiteral("user_registration_step"); };
    config.parseDashboardOverview = [](JsonObject answer) {
        return GarageShopDashBoardOverViewEntity::fromJson(answer);
    };
    config.parseJobList = jobCardsOf;
    config.parseReminderList = jobCardsOf;
    config.parseAppointmentList = [](JsonObject answer) {
        return BookAppointmentListEntity::fromJson(answer).appointmentLists.value_or(
            QList<BookAppointmentListAppointmentLists>());
    };
    config.parseSalesmenList = [](JsonObject answer) {
        return SalesmenAccsessListEntity::fromJson(answer).salesmen.value_or(
            QList<SalesmenAccsessListSalesmen>());
    };
    config.parseLeadList = [](JsonObject answer) {
        return LeadListEntity::fromJson(answer).leads.value_or(QList<LeadListLeads>());
    };
    return config;
}

GarageEmpHomeController::GarageEmpHomeController()
    : GarageEmpHomeBase(homeConfig())
    , orders(this, {.logPrefix = QStringLiteral("Error fetching orders: "),
                    .rows = ordersOf,
                    .hasMore = PageRules::belowTotal({"total_pages"},
                                                     platform::json::rules::numberAsInteger, 1)})
    , vehicleLists(platform::state::Registry::instance().put<CustomListController>(
          [] { return std::make_shared<CustomListController>(); }))
    , vehiclePage(vehicleLists->vehiclePage)
    , hasMoreVehicles(vehicleLists->hasMoreVehicles) {
    addLoadingSource(orders.loading);
    addLoadingSource(vehicleLoading_);
}

GarageEmpHomeController::~GarageEmpHomeController() = default;

bool GarageEmpHomeController::isGarageSide() const {
    const QString role = loginRole();
    return role == QLatin1String("garage") || role == QLatin1String("garage_employee");
}

int GarageEmpHomeController::orderTabIndex() const {
    if (isGarageSide())
        return 5;
    if (loginRole() == QLatin1String("shop_employee"))
        return 3;
    return 4;
}

QCoro::Task<> GarageEmpHomeController::initializeData() {
    co_await GarageEmpHomeBase::initializeData();
}

QCoro::Task<> GarageEmpHomeController::refreshAllData() {
    co_await GarageEmpHomeBase::refreshAllData();
}

// --- Orders ------------------------------------------------------------------------------------

HomeOrderFetch GarageEmpHomeController::storedOrderFetch() const {
    return {.status = nonEmpty(orderStatus.get()), .silent = true};
}

QCoro::Task<> GarageEmpHomeController::loadTabDataIfNeeded(int index) {
    if (index == orderTabIndex()) {
        // Without a role this is only a guess (index 4 is the salesman access tab of a garage):
        // the tab is asked for again once the role is known.
        if (loginRole().isEmpty())
            awaitRole(index);
        if (orderList.isEmpty()) {
            auto pending = fetchOrderList(storedOrderFetch());
            co_await std::move(pending);
        }
        co_return;
    }
    co_await GarageEmpHomeBase::loadTabDataIfNeeded(index);
}

QCoro::Task<> GarageEmpHomeController::refreshTabData(int index) {
    if (index == orderTabIndex()) {
        auto pending = fetchOrderList(storedOrderFetch());
        co_await std::move(pending);
        co_return;
    }
    co_await GarageEmpHomeBase::refreshTabData(index);
}

QCoro::Task<> GarageEmpHomeController::fetchOrderList(HomeOrderFetch args) {
    // A first page (or a reset) shows page 1, whatever page it asked for.
    const bool replaces = args.reset || args.page == 1;
    JsonObject body;
    body["page"] = args.page;
    body["search"] = text(args.search ? *args.search : orderSearch.get());
    body["status"] = text(!selectedOrderStatuses.isEmpty()
                              ? QStringList(selectedOrderStatuses.get()).join(QLatin1Char(','))
                              : (args.status ? *args.status : orderStatus.get()));
    body["start_date"] = nullptr;
    body["end_date"] = nullptr;
    body["order_type"] = text(orderType.get());
    auto fetching =
        orders.fetch({.call = ApiCall::post(QStringLiteral("order_list"), std::move(body)),
                      .page = replaces ? 1 : args.page,
                      .firstPage = replaces,
                      .showLoading = !args.silent});
    co_await std::move(fetching);
}

QCoro::Task<> GarageEmpHomeController::loadMoreOrders() {
    if (!orders.canLoadMore())
        co_return;
    auto pending = fetchOrderList({.page = orders.nextPage(), .silent = true});
    co_await std::move(pending);
}

// --- Status actions ----------------------------------------------------------------------------

void GarageEmpHomeController::setJobStatus(qint64 jobId, const std::optional<QString>& status) {
    StatusAction::updateRow(
        jobList, jobId,
        [&status](GarageShopCustomerEmployeeReminderJobCardListData& job) { job.status = status; });
}

QCoro::Task<bool> GarageEmpHomeController::statusUpdateJobsheet(QString jobsheetId,
                                                                QString status) {
    const qint64 jobId = idOf(jobsheetId);
    StatusAction::Action action;
    const qsizetype index = indexOfId(jobList.get(), jobId);
    if (index >= 0) {
        const std::optional<QString> previous = jobList.at(index).status;
        action.change =
            StatusAction::Change{jobId, [this, jobId, status] { setJobStatus(jobId, status); },
                                 [this, jobId, previous] { setJobStatus(jobId, previous); }};
    }
    JsonObject body;
    body["jobsheet_id"] = text(jobsheetId);
    body["status"] = text(status);
    action.call =
        ApiCall::post(QStringLiteral("garage_shop_jobcard_status_update"), std::move(body));
    action.accepted = statusIsOne;
    action.onAccepted = [this](const ApiResult& result) {
        const StatusUpdateEntity entity = StatusUpdateEntity::fromJson(result.object());
        QList<StatusUpdateGarageJobsheet> updated;
        if (entity.garageJobsheet)
            updated.append(*entity.garageJobsheet);
        jobStatusUpdateResult.assignAll(std::move(updated));
    };
    action.texts = statusTexts(QStringLiteral("Error updating jobsheet status: "));
    auto running = jobStatusChanges_.run(std::move(action));
    const StatusResult done = co_await std::move(running);
    if (!done.accepted())
        co_return false;
    if (platform::nav::Navigator::current())
        ModernToast::showSuccess(
            done.result.plainMessageOr(QStringLiteral("Status updated successfully")));
    auto refreshing = refreshJobsheetData();
    co_await std::move(refreshing);
    co_return true;
}

QCoro::Task<bool> GarageEmpHomeController::statusUpdateLead(QString leadId, QString status) {
    JsonObject body;
    body["lead_id"] = text(leadId);
    body["status"] = text(status);
    StatusAction::Action action;
    action.call = ApiCall::post(QStringLiteral("lead_status_update"), std::move(body));
    action.accepted = statusIsOne;
    action.onAccepted = [this, leadId, status](const ApiResult&) {
        StatusAction::updateRow(leadList, idOf(leadId),
                                [&status](LeadListLeads& lead) { lead.status = status; });
    };
    action.texts = statusTexts(QStringLiteral("Error updating Lead Status: "));
    auto running = statusChanges_.run(std::move(action));
    const StatusResult done = co_await std::move(running);
    co_return done.accepted();
}

QCoro::Task<bool> GarageEmpHomeController::updateAppointmentStatus(QString appointmentId,
                                                                   QString status) {
    JsonObject body;
    body["appointment_id"] = text(appointmentId);
    body["status"] = text(status);
    StatusAction::Action action;
    action.call = ApiCall::post(QStringLiteral("garage_shop_book_appointment_status_update"),
                                std::move(body));
    action.accepted = statusIsOne;
    action.texts = statusTexts(QStringLiteral("Error updating appointment status: "),
                               QStringLiteral("Something went wrong. Please try again."));
    auto running = statusChanges_.run(std::move(action));
    const StatusResult done = co_await std::move(running);
    if (!done.accepted())
        co_return false;
    const Guard alive(this);
    auto reload = fetchAppointmentList();
    co_await std::move(reload);
    if (alive)
        ModernToast::showSuccess(QStringLiteral("Status updated successfully"));
    co_return true;
}

QCoro::Task<bool> GarageEmpHomeController::statusUpdateReminder(QString jobsheetId,
                                                                QString reminderStatus) {
    JsonObject body;
    body["jobsheet_id"] = text(jobsheetId);
    body["reminder_status"] = text(reminderStatus);
    StatusAction::Action action;
    action.call = ApiCall::post(QStringLiteral("garage_shop_jobcard_reminder_status_update"),
                                std::move(body));
    // Only an answer with "status" 1 changes the reminder; any other shows its message.
    action.accepted = statusIsOne;
    action.onAccepted = [this](const ApiResult& result) {
        const JobSheetRemiderStatusEntity entity =
            JobSheetRemiderStatusEntity::fromJson(result.object());
        QList<JobSheetRemiderStatusGarageJobsheet> updated;
        if (entity.garageJobsheet)
            updated.append(*entity.garageJobsheet);
        reminderStatusUpdateResult.assignAll(std::move(updated));
    };
    action.texts = statusTexts(QStringLiteral("Error updating reminder status: "));
    auto running = statusChanges_.run(std::move(action));
    const StatusResult done = co_await std::move(running);
    if (!done.accepted())
        co_return false;
    auto reload = refreshReminderTabData();
    co_await std::move(reload);
    co_return true;
}

QCoro::Task<bool> GarageEmpHomeController::updateSalesmenAccessStatus(QString accessId,
                                                                      QString status) {
    JsonObject body;
    body["access_id"] = text(accessId);
    body["status"] = text(status);
    body["salesman_id"] = text(accessId);
    StatusAction::Action action;
    action.call =
        ApiCall::post(QStringLiteral("garage_request_accepted_rejected"), std::move(body));
    action.accepted = statusIsOne;
    action.texts = {.logPrefix = QStringLiteral("Error updating salesmen access status: "),
                    .refusal = QStringLiteral("Failed to update access status"),
                    .plainMessage = true,
                    .failure = kFailedToUpdateStatus};
    auto running = statusChanges_.run(std::move(action));
    const StatusResult done = co_await std::move(running);
    if (!done.accepted())
        co_return false;
    const QString decision = status.trimmed().toLower();
    const bool accepted =
        decision == QLatin1String("accept") || decision == QLatin1String("accepted");
    ModernToast::showSuccess(accepted ? QStringLiteral("Salesmen access accepted successfully")
                                      : QStringLiteral("Salesmen access rejected successfully"));
    auto reload = fetchSalesmenList(
        true, {.search = nonEmpty(salesmenSearch.get()), .status = nonEmpty(salesmenStatus.get())});
    co_await std::move(reload);
    co_return true;
}

QCoro::Task<bool> GarageEmpHomeController::assignEmployee(
    QString jobsheetId, QString employeeIds, std::optional<QList<EmployeeListData>> employees,
    std::optional<GarageShopCustomerEmployeeReminderJobCardListData> garageJobsheet) {
    const Guard alive(this);
    bool accepted = false;
    try {
        const auto writer = platform::state::Registry::instance().put<CustomAddUpdateController>(
            [] { return std::make_shared<CustomAddUpdateController>(); });
        auto assignment = writer->assignEmployee(std::move(jobsheetId), std::move(employeeIds),
                                                 std::move(employees),
                                                 {.garageJobsheet = std::move(garageJobsheet)});
        accepted = co_await std::move(assignment);
        if (!alive)
            co_return false;
        assignEmployeeResult.assignAll(writer->assignedJobsheetList.get());
        co_await refreshJobsheetData();
    } catch (...) {
        AppLogger::e(QStringLiteral("Error assigning employee: ") + errorText());
        co_return false;
    }
    co_return accepted;
}

// --- Vehicles ----------------------------------------------------------------------------------

QCoro::Task<bool> GarageEmpHomeController::fetchVehicleList(int page, bool reset, bool silent,
                                                            std::optional<QString> query) {
    const Guard alive(this);
    const bool firstPage = page == 1 || reset;
    quint64 ticket = 0;
    if (firstPage) {
        ticket = ++vehicleFirstPageTicket_;
        vehicleQueryAsked_ = query.value_or(QString());
    }
    if (!firstPage)
        isLoadingMoreVehicles.set(true);
    else if (!silent)
        vehicleLoading_.set(true);
    bool fetched = false;
    try {
        const std::shared_ptr<CustomListController> lists = vehicleLists;
        auto fetch =
            lists->fetchVehicleList(reset, {.page = page, .query = query.value_or(QString())});
        fetched = co_await std::move(fetch);
        if (!alive)
            co_return false;
        if (fetched) {
            if (firstPage) {
                vehicleList.assignAll(lists->vehicleList.get());
            } else {
                QSet<qint64> shown;
                for (const GarageVehicleListData& vehicle : vehicleList)
                    if (vehicle.id)
                        shown.insert(*vehicle.id);
                QList<GarageVehicleListData> added;
                for (const GarageVehicleListData& vehicle : lists->vehicleList) {
                    if (vehicle.id && !shown.contains(*vehicle.id)) {
                        shown.insert(*vehicle.id);
                        added.append(vehicle);
                    }
                }
                vehicleList.addAll(added);
            }
        }
    } catch (...) {
        fetched = false;
        AppLogger::e(QStringLiteral("Error fetching Vehicle list: ") + errorText());
    }
    if (!alive)
        co_return false;
    // An older first page that ends after a newer one was asked for says nothing about it.
    if (firstPage && ticket == vehicleFirstPageTicket_)
        vehicleLoadFailed.set(!fetched);
    if (!silent)
        vehicleLoading_.set(false);
    isLoadingMoreVehicles.set(false);
    co_return fetched;
}

namespace {

QCoro::Task<> dropOutcome(QCoro::Task<bool> task) {
    co_await std::move(task);
}

} // namespace

QCoro::Task<> GarageEmpHomeController::loadMoreVehicles() {
    if (isLoadingMoreVehicles.get() || !hasMoreVehicles.get())
        co_return;
    auto pending =
        fetchVehicleList(vehiclePage.get() + 1, false, true, nonEmpty(vehicleSearch.get()));
    co_await std::move(pending);
}

void GarageEmpHomeController::updateSearchVehicle(const QString& text) {
    vehicleSearch.set(text);
    if (text.isEmpty() && !vehicleList.isEmpty() && vehicleQueryAsked_.isEmpty())
        return;
    hasMoreVehicles.set(true);
    vehiclePage.set(1);
    startDetached(dropOutcome(fetchVehicleList(1, true, true, nonEmpty(text))),
                  QStringLiteral("Error fetching Vehicle list: "));
}

QCoro::Task<> GarageEmpHomeController::refreshVehicleData() {
    const Guard alive(this);
    auto pending = fetchVehicleList(1, true, true);
    co_await std::move(pending);
    if (!alive)
        co_return;
    try {
        auto pending = fetchDashboardOverview(true);
        co_await std::move(pending);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error refreshing dashboard overview (vehicle refresh): ") +
                     errorText());
    }
}

} // namespace corvane
