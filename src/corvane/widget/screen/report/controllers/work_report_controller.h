// The employees' work report: the job cards they delivered, page by page from
// "garage_shop_employee_delivery_report", narrowed by employee, date range and search. The host
// screen registers it under the key GenericReportController.
#pragma once

#include "corvane/models/entity/garage_shop_employee_report_entity.h"
#include "corvane/widget/screen/report/controllers/typed_report_controller.h"

namespace corvane {

class WorkReportController final
    : public TypedReportController<GarageShopEmployeeReportData, GarageShopEmployeeReportEntity> {
    Q_OBJECT
public:
    explicit WorkReportController(EmployeeListSource employeeListSource,
                                  EmployeeListLoader onFetchEmployeeList = {});
    ~WorkReportController() override;

    // Reads one answer as the load does: a row's "vehicle_info" sent as a list or as an empty
    // object is cleaned up first (in `answer`). Throws what the model throws.
    [[nodiscard]] static GarageShopEmployeeReportEntity
    readAnswer(platform::json::JsonObject& answer);

protected:
    // One page: only an HTTP 200 answer is read (its "status" is not looked at); a first page
    // replaces the rows, a later one appends; more pages are expected while a page brings rows.
    // A failure is logged ("Error fetching report data: ") and keeps the rows and the paging.
    QCoro::Task<> doFetchReportData(ReportFetchArgs args) override;
};

} // namespace corvane
