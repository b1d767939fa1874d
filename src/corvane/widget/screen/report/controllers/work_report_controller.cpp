/*
 * Loads the employees' work report one page at a time and puts the outcome into the fields the
 * screen watches. doFetchReportData raises the loading flags, settles the employee, posts the
 * filters, reads the answer through readAnswer and then stores answer, rows and paging. Only a
 * page that could be read changes those three; the flags are settled either way, unless the
 * controller has gone meanwhile.
 */
#include "corvane/widget/screen/report/controllers/work_report_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/models/entity/rewrite_report_vehicle_info.h"
#include "corvane/utils/report_force_refresh_helper.h"

namespace corvane {

namespace {

const QString kFetchError = QStringLiteral("Error fetching report data: ");

// A route opened again reloads the report registered by its screen.
[[maybe_unused]] const bool kRefresher = [] {
    // Runs during static initialisation. It names the base type because that is the key the screen
    // registers the controller under.
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/workReport"),
        ReportForceRefreshHelper::refresherOf<GenericReportController>({}));
    return true;
}();

} // namespace

WorkReportController::WorkReportController(EmployeeListSource employeeListSource,
                                           EmployeeListLoader onFetchEmployeeList)
    : TypedReportController(std::move(employeeListSource), std::move(onFetchEmployeeList)) {}

WorkReportController::~WorkReportController() = default;

GarageShopEmployeeReportEntity
WorkReportController::readAnswer(platform::json::JsonObject& answer) {
    rewriteReportVehicleInfo(answer);
    return GarageShopEmployeeReportEntity::fromJson(answer);
}

QCoro::Task<> WorkReportController::doFetchReportData(ReportFetchArgs args) {
    const bool firstPage = args.isFirstPage();
    if (firstPage) {
        hasLoadedOnce.set(false);
        if (!args.silent)
            isLoading.set(true);
    } else {
        isLoadingMore.set(true);
    }

    const std::optional<QString> employee =
        ReportFilters::resolveEmployee(args.employeeId, selectedEmployeeId);
    boost::json::object body;
    body["start_date"] = ControllerRequest::textOrNull(args.startDate);
    body["end_date"] = ControllerRequest::textOrNull(args.endDate);
    body["employee_id"] = ControllerRequest::textOrNull(employee);
    body["search"] = ControllerRequest::textOrNull(args.search);
    body["page"] = args.page;

    auto sending = ControllerRequest::post(
        this, QStringLiteral("garage_shop_employee_delivery_report"), std::move(body));
    ApiResult result = co_await std::move(sending);
    // The controller may have been destroyed during the wait. Everything below uses its members,
    // so leave before touching one, the loading flags included.
    if (result.ownerGone())
        co_return;

    if (result.failed()) {
        ControllerRequest::logFailure(result, kFetchError);
    } else if (result.isHttpOk()) {
        // The answer's tree is taken, not copied: a copy of a long page costs as much as its
        // parse.
        const std::shared_ptr<platform::json::JsonObject> answer = result.takeObject();
        std::optional<GarageShopEmployeeReportEntity> entity;
        try {
            entity = readAnswer(*answer);
        } catch (...) {
            ControllerRequest::logCaught(kFetchError);
        }
        if (entity) {
            QList<GarageShopEmployeeReportData> rows =
                entity->data.value_or(QList<GarageShopEmployeeReportData>{});
            // Read before the moves below empty rows. An empty page 3 after a full page 2 keeps
            // the shown rows, sets hasMore to false and currentPage to 3.
            const bool broughtRows = !rows.isEmpty();
            reportData.set(std::move(entity));
            if (firstPage)
                reportList.assignAll(std::move(rows));
            else
                reportList.addAll(std::move(rows));
            hasMore.set(broughtRows);
            currentPage.set(args.page);
        }
    }

    // Also reached after a failed load, so a list watching this flag does not go on waiting for a
    // first result.
    if (firstPage)
        hasLoadedOnce.set(true);
    if (!args.silent)
        isLoading.set(false);
    isLoadingMore.set(false);
}

} // namespace corvane
