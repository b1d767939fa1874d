// The per-employee commission rows sent when the employees of an existing job sheet change: for
// every service and spare part on the job sheet and every chosen employee one row with the
// commission the catalogue holds for that employee and item, and whether the job sheet already
// had that employee ticked for the item. The write controller's employee assignment sends the
// two lists (installed at start-up as its commission builder). Static; keeps no state.
//
// Result: {"service_commission": [{"employee_id", "service_id", "commission", "is_check"}...],
//          "product_commission": [{"employee_id", "product_id", "commission", "is_check"}...]}
// with every value a text, rows grouped item by item (all employees of the first item, then
// the next).
#pragma once

#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/models/entity/service_list_vehicle_service.h"
#include "corvane/models/entity/vehicle_product_list_vehicle_products.h"
#include "platform/json/json.h"

#include <QList>
#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class CommissionHelper final {
public:
    CommissionHelper() = delete;

    using JobCard = GarageShopCustomerEmployeeReminderJobCardListData;

    // Catalogue pages asked for at most, per kind, while job sheet items are still missing.
    static constexpr int kMaxCataloguePages = 20;

    // The two row lists (never null; both empty without an employee id above 0, then without a
    // request). `useShopJobsheet` reads the shop job sheet, else the garage one; a null chosen
    // job sheet gives no items (the other one is not used instead). Never throws.
    static QCoro::Task<platform::json::JsonObject>
    buildCommissionJson(QList<EmployeeListData> employees, std::optional<JobCard> garageJobsheet,
                        bool useShopJobsheet, std::optional<JobCard> shopJobsheet);

    // The job sheet's service (product) ids above 0, first occurrence kept, in order; none for
    // a null job sheet or list.
    [[nodiscard]] static QList<qint64>
    extractServiceIdsFromGarageJobsheet(const std::optional<JobCard>& jobsheet);
    [[nodiscard]] static QList<qint64>
    extractProductIdsFromGarageJobsheet(const std::optional<JobCard>& jobsheet);

    // The catalogue's services ("service_list") or spare parts ("product_list") with their
    // per-employee commissions, asked with "page" and "employee_id" (the ids above 0 joined
    // with ","; left out when none). Rows are read from HTTP 200 answers only, whatever their
    // "status". Further pages are asked for while an id of `wantedIds` is still missing and the
    // last page brought rows, up to the answer's page total and kMaxCataloguePages; without
    // wanted ids only the first page is asked for. A failure is logged and keeps the rows read
    // before it (none when the first page failed). Never throw.
    static QCoro::Task<QList<ServiceListVehicleService>>
    fetchServiceListWithEmployees(QList<qint64> employeeIds, QList<qint64> wantedIds = {});
    static QCoro::Task<QList<VehicleProductListVehicleProducts>>
    fetchVehicleProductListWithEmployees(QList<qint64> employeeIds, QList<qint64> wantedIds = {});
};

} // namespace corvane
