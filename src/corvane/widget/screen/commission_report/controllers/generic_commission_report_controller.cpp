/*
 * Fetches the commission report one page at a time and publishes it through the observable fields
 * inherited from the base. A load raises its progress flags, posts the filters, waits, then stores
 * the answer, the rows and the paging before it lowers the flags. Errors in the request or in
 * reading the answer are logged and still reach the code that lowers the flags. Static
 * initialization also registers the route's refresher.
 */
#include "corvane/widget/screen/commission_report/controllers/generic_commission_report_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/rewrite_report_vehicle_info.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/screen/report/controllers/report_filters.h"
#include "platform/async/guard.h"

namespace corvane {

namespace {

const QString kFetchError = QStringLiteral("Error fetching commission report data: ");

// A route opened again reloads the report its screen registered (without a tag).
[[maybe_unused]] const bool kRefresher = [] {
    // Runs once during static initialization; the bool only gives the lambda something to
    // initialize, so registration needs no explicit call.
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/commissionReport"),
        ReportForceRefreshHelper::refresherOf<GenericCommissionReportController>({}));
    return true;
}();

} // namespace

const QString GenericCommissionReportController::kEndpoint =
    QStringLiteral("garage_shop_employee_commission_report");

GenericCommissionReportController::GenericCommissionReportController(
    EmployeeListSource employeeListSource, EmployeeListLoader onFetchEmployeeList)
    : TypedReportController(std::move(employeeListSource), std::move(onFetchEmployeeList)) {}

GenericCommissionReportController::~GenericCommissionReportController() = default;

GarageShopEmployeeCommissionReportEntity
GenericCommissionReportController::readAnswer(platform::json::JsonObject& answer) {
    rewriteReportVehicleInfo(answer);
    return GarageShopEmployeeCommissionReportEntity::fromJson(answer);
}

QCoro::Task<> GenericCommissionReportController::doFetchReportData(ReportFetchArgs args) {
    // Taken before the coroutine suspends, because the controller can be destroyed while the
    // request is pending and its members must not be touched after that.
    const platform::async::Guard alive(this);
    const bool firstPage = args.isFirstPage();
    if (firstPage) {
        hasLoadedOnce.set(false);
        if (!args.silent)
            isLoading.set(true);
    } else {
        isLoadingMore.set(true);
    }

    // Every employee is one without a filter: no ids of a partial cached list are sent.
    const std::optional<QString> employee =
        ReportFilters::resolveEmployee(args.employeeId, selectedEmployeeId);
    boost::json::object body;
    body["page"] = args.page;
    body["start_date"] = ControllerRequest::textOrNull(args.startDate);
    body["end_date"] = ControllerRequest::textOrNull(args.endDate);
    body["employee_id"] = ControllerRequest::textOrNull(employee);
    body["search"] = ControllerRequest::textOrNull(args.search);

    auto sending = ControllerRequest::post(this, kEndpoint, std::move(body));
    ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !alive)
        co_return;

    if (result.failed()) {
        ControllerRequest::logFailure(result, kFetchError);
    } else if (result.isHttpOk()) {
        const std::shared_ptr<platform::json::JsonObject> answer = result.takeObject();
        std::optional<GarageShopEmployeeCommissionReportEntity> entity;
        try {
            entity = readAnswer(*answer);
        } catch (...) {
            // The entity stays empty after a throw, so the rows and paging are left as they were.
            ControllerRequest::logCaught(kFetchError);
        }
        if (entity) {
            // Copied out, like the page total, before the entity is moved into reportData;
            // value_or on this lvalue copies, so reportData keeps its own rows too.
            QList<GarageShopEmployeeCommissionReportData> rows =
                entity->data.value_or(QList<GarageShopEmployeeCommissionReportData>{});
            const qint64 totalPages = entity->totalPage.value_or(1);
            reportData.set(std::move(entity));
            if (firstPage)
                reportList.assignAll(std::move(rows));
            else
                reportList.addAll(std::move(rows));
            // With a total of 3, page 2 leaves more to load and page 3 does not; a missing total
            // makes page 1 the last.
            hasMore.set(args.page < totalPages);
            currentPage.set(args.page);
            AppLogger::d(QStringLiteral("Commission report data fetched. Count: ") +
                         QString::number(reportList.size()));
        }
    }

    // Reached after failures and non-200 answers too, so hasLoadedOnce means that a first-page
    // load has finished, not that it succeeded.
    if (firstPage)
        hasLoadedOnce.set(true);
    if (!args.silent)
        isLoading.set(false);
    isLoadingMore.set(false);
}

} // namespace corvane
