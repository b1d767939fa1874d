// The commission report ("garage_shop_employee_commission_report"): page after page of job
// cards with the commission each employee earned on them, the period's totals and one summary
// per employee, narrowed by employee, date range and search. The filters, presets, paging and
// the merging of loads are the base's: a load with the filters of the running one joins it, a
// first page with other filters runs after it (the newest), a next page asked for meanwhile is
// dropped. An empty employee filter means every employee and sends no "employee_id".
//
// The salesman commission report derives from this class and loads its own answer, so the load
// stays virtual.
#pragma once

#include "corvane/models/entity/garage_shop_employee_commission_report_entity.h"
#include "corvane/widget/screen/report/controllers/typed_report_controller.h"

namespace corvane {

class GenericCommissionReportController
    : public TypedReportController<GarageShopEmployeeCommissionReportData,
                                   GarageShopEmployeeCommissionReportEntity> {
    Q_OBJECT
public:
    static const QString kEndpoint; // "garage_shop_employee_commission_report"

    explicit GenericCommissionReportController(EmployeeListSource employeeListSource,
                                               EmployeeListLoader onFetchEmployeeList = {});
    ~GenericCommissionReportController() override;

    // Reads one answer as the load does: a row's "vehicle_info" sent as a list or as an empty
    // object is cleaned up first (in `answer`). Throws what the model throws.
    [[nodiscard]] static GarageShopEmployeeCommissionReportEntity
    readAnswer(platform::json::JsonObject& answer);

protected:
    // One page: only an HTTP 200 answer is read (its "status" is not looked at); page 1
    // replaces the rows, a later one appends; more pages exist while the page is below
    // "total_page" (1 when missing). A failure is logged ("Error fetching commission report
    // data: ") and keeps the rows and the paging.
    QCoro::Task<> doFetchReportData(ReportFetchArgs args) override;
};

} // namespace corvane
