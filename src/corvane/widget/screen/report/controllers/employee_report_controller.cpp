#include "corvane/widget/screen/report/controllers/employee_report_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/employee_helper.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/screen/report/controllers/report_filters.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/text_forms.h"

#include <QPointer>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;

const QString kReportEndpoint = QStringLiteral("employee_report");
const QString kEmployeesEndpoint = QStringLiteral("attendance_employee_list");
const QString kFetchError = QStringLiteral("Error fetching Employee Report: ");

// A route opened again reloads the report its route registered.
[[maybe_unused]] const bool kRefresher = [] {
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/employeeReport"),
        ReportForceRefreshHelper::refresherOf<EmployeeReportController>(
            QStringLiteral("employee_report")));
    return true;
}();

// The label and type pairs of the type filter, in chip order.
const QList<std::pair<QString, QString>>& typeTable() {
    static const QList<std::pair<QString, QString>> table{
        {QStringLiteral("All"), QString()},
        {QStringLiteral("Attendance"), QStringLiteral("attendance")},
        {QStringLiteral("Work"), QStringLiteral("work")},
        {QStringLiteral("Payment"), QStringLiteral("payment")},
        {QStringLiteral("Commission"), QStringLiteral("commission")},
        {QStringLiteral("Delivery"), QStringLiteral("delivery")},
    };
    return table;
}

// The first of `keys` present (and not null) in `entry`, as text; empty when none is.
QString firstText(const JsonObject& entry, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const Json* value = platform::json::find(entry, key);
        if (value == nullptr || value->is_null())
            continue;
        return value->is_string() ? platform::json::toQString(value->get_string())
                                  : platform::json::anyAsText(*value);
    }
    return {};
}

std::optional<QString> trimmedOrNone(const QString& text) {
    return ReportFilters::nonEmpty(text.trimmed());
}

} // namespace

const QString EmployeeReportController::kTag = QStringLiteral("employee_report");
const QString EmployeeReportController::kAllEmployees = QStringLiteral("All Employees");
const QString EmployeeReportController::kAllTypes = QStringLiteral("All");

EmployeeReportController::EmployeeReportController()
    : loads_([this](Query query) { return load(std::move(query)); },
             QStringLiteral("employee report load")) {}

EmployeeReportController::~EmployeeReportController() = default;

QString EmployeeReportController::typeOfLabel(const QString& label) {
    for (const auto& [name, type] : typeTable())
        if (name == label)
            return type;
    return {};
}

QString EmployeeReportController::labelOfType(const QString& type) {
    for (const auto& [name, value] : typeTable())
        if (value == type)
            return name;
    return kAllTypes;
}

const QStringList& EmployeeReportController::typeLabels() {
    static const QStringList labels = [] {
        QStringList out;
        for (const auto& entry : typeTable())
            out.append(entry.first);
        return out;
    }();
    return labels;
}

void EmployeeReportController::onInit() {
    Controller::onInit();
    platform::async::fireAndForget(checkEmployeeRoleAndInit(), this);
}

QCoro::Task<> EmployeeReportController::checkEmployeeRoleAndInit() {
    const QPointer<EmployeeReportController> self(this);
    try {
        const bool employee = EmployeeHelper::isEmployeeUser();
        isEmployee.set(employee);
        if (employee) {
            const std::optional<QString> ownId = EmployeeHelper::getEmployeeProfileId();
            if (ownId && !ownId->isEmpty()) {
                employeeProfileId.set(*ownId);
                selectedEmployeeId.set(*ownId);
            }
        } else {
            auto choices = fetchEmployeeDropdownList();
            co_await std::move(choices);
            if (!self || self->isClosed())
                co_return;
        }
        auto loading = fetchReport(true);
        co_await std::move(loading);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error during EmployeeReportController init: ") +
                     QString::fromUtf8(error.what()));
    }
}

EmployeeReportController::Query EmployeeReportController::queryFor(int page) const {
    Query query;
    query.page = page;
    query.startDate = ReportFilters::dateText(filterStartDate.get());
    query.endDate = ReportFilters::dateText(filterEndDate.get());
    query.search = trimmedOrNone(searchQuery.get());
    query.employeeId = ReportFilters::nonEmpty(isEmployee.get() ? employeeProfileId.get()
                                                                : selectedEmployeeId.get());
    query.type = trimmedOrNone(selectedType.get());
    return query;
}

QCoro::Task<> EmployeeReportController::fetchReport(bool forceRefresh, bool loadMore) {
    if (loadMore) {
        if (!hasMore.get() || isLoadingMore.get() || isLoading.get() || loads_.isRunning())
            co_return;
        auto loading = loads_.request(queryFor(currentPage.get()), false);
        co_await std::move(loading);
        co_return;
    }
    const Query query = queryFor(forceRefresh ? 1 : currentPage.get());
    auto loading = loads_.request(query, true);
    co_await std::move(loading);
}

QCoro::Task<> EmployeeReportController::load(Query query) {
    const platform::async::Guard alive(this);
    const bool firstPage = query.page == 1;
    if (firstPage) {
        isLoading.set(true);
        currentPage.set(1);
        hasMore.set(true);
    } else {
        isLoadingMore.set(true);
    }

    boost::json::object body;
    body["page"] = query.page;
    if (query.startDate)
        body["start_date"] = platform::json::toJsonString(*query.startDate);
    if (query.endDate)
        body["end_date"] = platform::json::toJsonString(*query.endDate);
    if (query.search)
        body["search"] = platform::json::toJsonString(*query.search);
    if (query.employeeId)
        body["employee_id"] = platform::json::toJsonString(*query.employeeId);
    if (query.type)
        body["type"] = platform::json::toJsonString(*query.type);

    auto sending = ControllerRequest::post(this, kReportEndpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !alive)
        co_return;

    bool read = false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, kFetchError);
    } else if (!result.isHttpOk()) {
        AppLogger::e(QStringLiteral("Employee Report API error status: ") +
                     QString::number(result.httpStatus()));
    } else {
        std::optional<EmployeeReportEntity> entity =
            ControllerRequest::read(result, kFetchError, &EmployeeReportEntity::fromJson);
        if (entity) {
            read = true;
            if (entity->status.value_or(0) == 1) {
                QList<EmployeeReportData> rows = entity->data.value_or(QList<EmployeeReportData>{});
                if (entity->summary)
                    reportSummary.set(entity->summary);
                const qint64 totalPages = entity->totalPage.value_or(0);
                employeeReport.set(std::move(entity));
                if (firstPage)
                    reportList.assignAll(std::move(rows));
                else
                    reportList.addAll(std::move(rows));
                hasMore.set(query.page < totalPages);
            } else {
                if (firstPage)
                    reportList.clear();
                hasMore.set(false);
            }
            loadedPage_ = query.page;
            currentPage.set(query.page);
        }
    }
    // A page that did not arrive is asked for again by the next loadMore.
    if (!read && !firstPage)
        currentPage.set(loadedPage_);
    isLoading.set(false);
    isLoadingMore.set(false);
}

QCoro::Task<> EmployeeReportController::fetchEmployeeDropdownList() {
    const platform::async::Guard alive(this);
    auto sending = ControllerRequest::post(this, kEmployeesEndpoint, {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !alive)
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result,
                                      QStringLiteral("Error fetching employee dropdown list: "));
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    // Only "status" as the number 1 counts ("1" as text does not).
    const bool statusOne = isStatusOne(result);
    const Json* data = result.data();
    if (!statusOne || data == nullptr || !data->is_array())
        co_return;
    QList<QVariantMap> choices{
        QVariantMap{{QStringLiteral("id"), QString()}, {QStringLiteral("name"), kAllEmployees}}};
    for (const Json& element : data->get_array()) {
        if (!element.is_object())
            continue;
        const JsonObject& entry = element.get_object();
        const QString id = firstText(entry, {"id", "user_id", "employee_id"});
        if (id.isEmpty())
            continue;
        QString name = firstText(entry, {"name", "username", "employee_name"});
        if (name.isEmpty())
            name = QStringLiteral("Employee");
        choices.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}});
    }
    employeeDropdownList.assignAll(std::move(choices));
}

QCoro::Task<> EmployeeReportController::loadMore() {
    if (!hasMore.get() || isLoading.get() || isLoadingMore.get() || loads_.isRunning())
        co_return;
    currentPage.set(currentPage.get() + 1);
    auto loading = fetchReport(false, true);
    co_await std::move(loading);
}

QCoro::Task<> EmployeeReportController::refreshReport() {
    auto loading = fetchReport(true);
    co_await std::move(loading);
}

QCoro::Task<> EmployeeReportController::forceRefreshOnOpen() {
    auto loading = fetchReport(true);
    co_await std::move(loading);
}

void EmployeeReportController::onSearchChanged(const QString& text) {
    searchQuery.set(text);
    platform::async::fireAndForget(fetchReport(true), this);
}

void EmployeeReportController::clearFilters() {
    searchQuery.set(QString());
    if (!isEmployee.get()) {
        selectedEmployeeId.set(QString());
        selectedEmployeeNames.clear();
    }
    selectedType.set(QString());
    selectedTypeLabels.assignAll(QList<QString>{kAllTypes});
    ReportRangeFields{filterStartDate, filterEndDate, selectedPresetLabel}.clear();
    platform::async::fireAndForget(fetchReport(true), this);
}

void EmployeeReportController::clearDateFilter() {
    ReportRangeFields{filterStartDate, filterEndDate, selectedPresetLabel}.clear();
    platform::async::fireAndForget(fetchReport(true), this);
}

void EmployeeReportController::setCustomRange(const QDate& start, const QDate& end) {
    ReportRangeFields{filterStartDate, filterEndDate, selectedPresetLabel}.setCustomRange(start,
                                                                                          end);
}

#define VELKORA_PRESET(Name, setter)                                                               \
    void EmployeeReportController::setPreset##Name() {                                             \
        ReportRangeFields{filterStartDate, filterEndDate, selectedPresetLabel}.setter();           \
    }
VELKORA_PRESET(Today, setToday)
VELKORA_PRESET(Yesterday, setYesterday)
VELKORA_PRESET(Last7Days, setLast7Days)
VELKORA_PRESET(Last30Days, setLast30Days)
VELKORA_PRESET(ThisMonth, setThisMonth)
VELKORA_PRESET(LastMonth, setLastMonth)
#undef VELKORA_PRESET

} // namespace corvane
