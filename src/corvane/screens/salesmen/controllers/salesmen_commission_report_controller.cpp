#include "corvane/screens/salesmen/controllers/salesmen_commission_report_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/widget/screen/report/controllers/report_filters.h"
#include "platform/async/guard.h"

#include <QSet>

namespace corvane {

namespace {

const QString kFetchError = QStringLiteral("Error fetching salesmen commission report data: ");

} // namespace

const QString SalesmenCommissionReportController::kEndpoint =
    QStringLiteral("salesman_employee_commission_report");

// No person choices of the base's dropdown: the salesman picks people from the report's tree.
SalesmenCommissionReportController::SalesmenCommissionReportController()
    : TypedReportController([] { return QList<ReportEmployeeChoice>{}; }) {}

SalesmenCommissionReportController::~SalesmenCommissionReportController() = default;

QCoro::Task<> SalesmenCommissionReportController::doFetchReportData(ReportFetchArgs args) {
    return fetchReportData(std::move(args));
}

QCoro::Task<> SalesmenCommissionReportController::fetchReportData(ReportFetchArgs args) {
    const platform::async::Guard alive(this);
    const bool firstPage = args.isFirstPage();
    if (firstPage) {
        hasLoadedOnce.set(false);
        if (!args.silent)
            isLoading.set(true);
    } else {
        isLoadingMore.set(true);
    }

    std::optional<QString> employee = args.employeeId ? args.employeeId : selectedEmployeeId.get();
    if (employee && employee->isEmpty())
        employee.reset();
    const QString search = args.search.value_or(searchQuery.get());

    boost::json::object body;
    body["start_date"] = ControllerRequest::textOrNull(args.startDate.value_or(QString()));
    body["end_date"] = ControllerRequest::textOrNull(args.endDate.value_or(QString()));
    body["employee_id"] = ControllerRequest::textOrNull(employee.value_or(QString()));
    body["search"] = ControllerRequest::textOrNull(search);
    body["page"] = args.page;

    auto sending =
        ControllerRequest::post(RequestScope(this, loads_, firstPage), kEndpoint, std::move(body));
    ApiResult result = co_await std::move(sending);
    // An answer overtaken by a newer load leaves everything, flags included, to that load.
    if (result.ownerGone() || !alive || result.overtaken())
        co_return;

    if (result.failed()) {
        ControllerRequest::logFailure(result, kFetchError);
    } else if (result.isHttpOk()) {
        std::optional<SalesmenCommissionReportEntity> answer;
        try {
            const std::shared_ptr<platform::json::JsonObject> object = result.takeObject();
            answer = SalesmenCommissionReportEntity::fromJson(*object);
        } catch (...) {
            ControllerRequest::logCaught(kFetchError);
        }
        if (answer) {
            const bool success = answer->status == 1;
            const qint64 status = answer->status.value_or(0);
            if (firstPage) {
                if (success)
                    reportList.assignAll({*answer});
                else
                    reportList.clear();
            } else if (success) {
                reportList.add(*answer);
            }
            reportData.set(std::move(answer));
            hasMore.set(false);
            currentPage.set(args.page);
            AppLogger::d(QStringLiteral("Salesmen commission report data fetched. Status: ") +
                         QString::number(status));
        }
    }

    if (firstPage)
        hasLoadedOnce.set(true);
    if (!args.silent)
        isLoading.set(false);
    isLoadingMore.set(false);
}

QList<SalesReportPerson> SalesmenCommissionReportController::extractEmployeesFromEntity() const {
    return extractEmployees(reportData.get());
}

QList<SalesReportPerson> SalesmenCommissionReportController::extractEmployees(
    const std::optional<SalesmenCommissionReportEntity>& report) {
    QList<SalesReportPerson> people;
    if (!report)
        return people;
    // An id's text is its number's: the first of each number is kept.
    QSet<qint64> kept;
    const auto add = [&people, &kept](const auto& person, const QString& role) {
        if (!person.id || kept.contains(*person.id))
            return;
        kept.insert(*person.id);
        people.append(
            {QString::number(*person.id), person.name.value_or(QStringLiteral("Unknown")), role});
    };
    const QString teamLeader = QStringLiteral("Team Leader");
    const QString salesman = QStringLiteral("Salesman");
    const QString directSalesman = QStringLiteral("Direct Salesman");
    // The lists are read in place: a copy of one (value_or) would be detached, person by
    // person, by the loop over it.
    if (report->teamLeader) {
        add(*report->teamLeader, teamLeader);
        if (const auto& members = report->teamLeader->teamLeaderSalesman)
            for (const auto& member : *members)
                add(member, salesman);
    }
    if (report->manager) {
        const SalesmenCommissionReportManager& manager = *report->manager;
        add(manager, QStringLiteral("Manager"));
        if (manager.teamLeaders)
            for (const auto& leader : *manager.teamLeaders) {
                add(leader, teamLeader);
                if (leader.teamLeaderSalesman)
                    for (const auto& member : *leader.teamLeaderSalesman)
                        add(member, salesman);
            }
        if (manager.directSalesman)
            for (const auto& direct : *manager.directSalesman)
                add(direct, directSalesman);
    }
    if (report->directSalesman)
        add(*report->directSalesman, directSalesman);
    return people;
}

} // namespace corvane
