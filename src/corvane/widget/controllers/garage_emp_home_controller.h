// The business home controller of the garage, shop and employee roles: the generic home bound
// to the app's models and endpoints, plus the order tab (orders received, or placed), the
// vehicle list mirrored from the shared list cache, and the actions that change a record from
// the home's cards (job sheet, lead, appointment and reminder status, a salesman's access
// request, employee assignment).
//
// One instance serves a business role from its first screen until logout: every screen that
// needs it registers one without a tag and not permanently, and the first registration wins.
//
// Status and assignment actions answer whether the change was accepted, so cards and chips
// change only on success; a job sheet status change shows at once and a refusal puts the
// card's old status back (StatusAction).
#pragma once

#include "corvane/models/entity/book_appointment_list_appointment_lists.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/models/entity/garage_shop_dash_board_over_view_entity.h"
#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "corvane/models/entity/job_sheet_assign_employee_garage_jobsheet.h"
#include "corvane/models/entity/job_sheet_remider_status_garage_jobsheet.h"
#include "corvane/models/entity/lead_list_leads.h"
#include "corvane/models/entity/order_accept_reject_list_orders.h"
#include "corvane/models/entity/status_update_garage_jobsheet.h"
#include "corvane/models/salesmen/salesmen_accsess_list_entity.h"
#include "corvane/utils/status_action.h"
#include "corvane/widget/controllers/generic_garage_emp_home_controller.h"

namespace corvane {

class CustomListController;

using GarageEmpHomeBase = GenericGarageEmpHomeController<
    GarageShopDashBoardOverViewEntity, GarageShopCustomerEmployeeReminderJobCardListData,
    GarageShopCustomerEmployeeReminderJobCardListData, BookAppointmentListAppointmentLists,
    SalesmenAccsessListSalesmen, LeadListLeads>;

extern template class GenericGarageEmpHomeController<
    GarageShopDashBoardOverViewEntity, GarageShopCustomerEmployeeReminderJobCardListData,
    GarageShopCustomerEmployeeReminderJobCardListData, BookAppointmentListAppointmentLists,
    SalesmenAccsessListSalesmen, LeadListLeads>;

// The optional arguments of fetchOrderList.
struct HomeOrderFetch {
    int page = 1;
    bool reset = false;
    // Absent: the stored order search text.
    std::optional<QString> search{};
    // Absent: the stored order status (the multi-select order statuses, when any, win).
    std::optional<QString> status{};
    bool silent = false;
};

class GarageEmpHomeController final : public GarageEmpHomeBase {
public:
    GarageEmpHomeController();
    ~GarageEmpHomeController() override;

    // The home's endpoints and answer readers.
    [[nodiscard]] static Config homeConfig();

    // The business's vehicles as the vehicle list screen shows them.
    platform::state::RxList<GarageVehicleListData> vehicleList;
    // The order tab's list (orders received, or placed); the fields below are its parts.
    PagedList<OrderAcceptRejectListOrders> orders;
    platform::state::RxList<OrderAcceptRejectListOrders>& orderList = orders.items;
    platform::state::Rx<int>& orderPage = orders.page;
    platform::state::Rx<bool>& hasMoreOrders = orders.hasMore;
    platform::state::Rx<bool>& isLoadingMoreOrders = orders.loadingMore;
    // The job sheet of the last status change answer (one element or none).
    platform::state::RxList<StatusUpdateGarageJobsheet> jobStatusUpdateResult;
    // The job sheet of the last employee assignment.
    platform::state::RxList<JobSheetAssignEmployeeGarageJobsheet> assignEmployeeResult;
    // The job sheet of the last reminder status change.
    platform::state::RxList<JobSheetRemiderStatusGarageJobsheet> reminderStatusUpdateResult;
    // The shared vehicle list (registered or taken) whose paging the two fields below show:
    // this controller's rows above are its pages without repeats, the page and has-more are
    // the list's own.
    std::shared_ptr<CustomListController> vehicleLists;
    platform::state::Rx<int>& vehiclePage;
    platform::state::Rx<bool>& hasMoreVehicles;
    platform::state::Rx<bool> isLoadingMoreVehicles{false};
    platform::state::Rx<QString> vehicleSearch;
    // The newest first vehicle page did not load (the rows shown stay as they were); false
    // again once a first page loads.
    platform::state::Rx<bool> vehicleLoadFailed{false};
    // "order" (orders received, tab "Orders") or "my_order" (orders placed, tab "My Orders").
    platform::state::Rx<QString> orderType{QStringLiteral("order")};
    // The order tab's search text: every order page asked without a search of its own sends it.
    platform::state::Rx<QString> orderSearch;

    // Whether the signed-in role is on the garage side ("garage", "garage_employee").
    [[nodiscard]] bool isGarageSide() const;
    // The tab index of the order list for the signed-in role: 5 on the garage side, 3 for a
    // shop employee (whose home has no salesman access tab), 4 otherwise.
    [[nodiscard]] int orderTabIndex() const;

    QCoro::Task<> initializeData() override;
    QCoro::Task<> refreshAllData() override;
    // The order tab loads while its list is empty; the other tabs follow the generic rules.
    QCoro::Task<> loadTabDataIfNeeded(int index) override;
    QCoro::Task<> refreshTabData(int index) override;

    QCoro::Task<> fetchOrderList(HomeOrderFetch args = {});
    QCoro::Task<> loadMoreOrders();

    // Shows the new status on the card at once; true when the server accepted it (the job
    // list and the overview are then reloaded). Otherwise the card's old status comes back
    // and the answer's message (or "Failed to update status") is shown.
    QCoro::Task<bool> statusUpdateJobsheet(QString jobsheetId, QString status);
    // True when accepted; the lead's status changes in the list only then.
    QCoro::Task<bool> statusUpdateLead(QString leadId, QString status);
    // True when accepted; the appointments are reloaded from page 1.
    QCoro::Task<bool> updateAppointmentStatus(QString appointmentId, QString status);
    // True when accepted ("status" 1); the reminders are then reloaded from page 1. A refusal
    // shows the answer's message, else "Failed to update status".
    QCoro::Task<bool> statusUpdateReminder(QString jobsheetId, QString reminderStatus);
    // True when accepted; the access requests are reloaded from page 1.
    QCoro::Task<bool> updateSalesmenAccessStatus(QString accessId, QString status);
    // Assigns employees through the shared write controller, then reloads the job list and
    // the overview whatever the answer; true when the assignment was accepted.
    QCoro::Task<bool>
    assignEmployee(QString jobsheetId, QString employeeIds,
                   std::optional<QList<EmployeeListData>> employees,
                   std::optional<GarageShopCustomerEmployeeReminderJobCardListData> garageJobsheet =
                       std::nullopt);

    // True when the page was applied: a first page replaces the rows, a further page appends
    // the new ones. A page that did not load leaves the rows as they were.
    QCoro::Task<bool> fetchVehicleList(int page, bool reset, bool silent,
                                       std::optional<QString> query = std::nullopt);
    QCoro::Task<> loadMoreVehicles();
    // Stores the search and fetches page 1 quietly in the background with it, except for an
    // empty search while unfiltered rows are shown (the last first page asked had no query):
    // an emptied box after a search brings back the whole list.
    void updateSearchVehicle(const QString& text);
    // The first vehicle page and the overview, after a vehicle changed.
    QCoro::Task<> refreshVehicleData();

private:
    [[nodiscard]] HomeOrderFetch storedOrderFetch() const;
    void setJobStatus(qint64 jobId, const std::optional<QString>& status);

    // The job cards' status changes, shown at once and taken back on a refusal.
    StatusAction jobStatusChanges_{this};
    // The other status changes, shown once accepted.
    StatusAction statusChanges_{this};
    // A first vehicle page that shows the home's loading flag.
    platform::state::Rx<bool> vehicleLoading_{false};
    // The newest first vehicle page asked for: only its outcome moves vehicleLoadFailed.
    quint64 vehicleFirstPageTicket_ = 0;
    // The query of the newest first vehicle page asked for ("" for the whole list).
    QString vehicleQueryAsked_;
};

} // namespace corvane
