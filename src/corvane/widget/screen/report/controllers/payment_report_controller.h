// The payment report: the money the business received against its job sheets and invoices, one
// row per bill with its payments, page by page from "receive_payment_report", narrowed by
// employee, date range and search. The host screen registers it without a tag.
//
// Loads run one at a time and the newest filter wins, as in the work report (LatestLoadQueue);
// a search change reloads at once, silently.
#pragma once

#include "corvane/models/entity/receive_payement_report_entity.h"
#include "corvane/widget/screen/report/controllers/latest_load_queue.h"
#include "corvane/widget/screen/report/controllers/report_fetch_args.h"
#include "corvane/widget/screen/report/controllers/report_filters.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

class PaymentReportController final : public platform::state::Controller {
    Q_OBJECT
public:
    using EmployeeListSource = std::function<QList<ReportEmployeeChoice>()>;
    using EmployeeListLoader = std::function<QCoro::Task<>()>;

    // employeeListSource gives the current employee choices; employeeListLoader fills the cache
    // behind it.
    PaymentReportController(EmployeeListSource employeeListSource,
                            EmployeeListLoader employeeListLoader);
    ~PaymentReportController() override;

    // The last answer read with HTTP 200.
    platform::state::Rx<std::optional<ReceivePayementReportEntity>> paymentReport;
    // The bills shown, page after page.
    platform::state::RxList<ReceivePayementReportData> paymentList;
    // A visible (not silent) first-page load runs.
    platform::state::Rx<bool> isLoading{false};
    // A later page is loading.
    platform::state::Rx<bool> isLoadingMore{false};
    // The page last loaded.
    platform::state::Rx<int> currentPage{1};
    // A further page may exist.
    platform::state::Rx<bool> hasMore{true};
    // Empty for no filter, "all" for every employee, else one employee id.
    platform::state::Rx<QString> selectedEmployeeId;
    platform::state::Rx<QString> selectedEmployeeName;
    platform::state::Rx<QString> searchQuery;
    // The signed-in user is an employee.
    platform::state::Rx<bool> isEmployee{false};
    platform::state::Rx<std::optional<QDate>> filterStartDate;
    platform::state::Rx<std::optional<QDate>> filterEndDate;
    platform::state::Rx<QString> selectedPresetLabel;

    const EmployeeListSource employeeListSource;
    const EmployeeListLoader employeeListLoader;

    [[nodiscard]] QList<ReportEmployeeChoice> employeeList() const;

    // The tab's load, each time the payment tab becomes current: an employee user's own bills,
    // otherwise (after loading the employee choices for an owner when there are none) page 1
    // with the stored filters.
    QCoro::Task<> initializeData();
    // Loads one page with the stored employee and search filled in where none is given. Only an
    // HTTP 200 answer is read (its "status" is not tested): page 1 replaces the bills, a later
    // page adds those not listed yet (mergePaymentReportPage); more pages are expected while a
    // page brings rows. Failures are logged ("Error fetching payment report data: ") and keep
    // the bills and the paging. Never throws.
    QCoro::Task<> fetchPaymentReportData(ReportFetchArgs args);
    QCoro::Task<> loadMoreData();
    QCoro::Task<> refreshAllData();
    // Page 1 with the stored filters, when the report's route is opened again.
    QCoro::Task<> forceRefreshOnOpen();
    QCoro::Task<> selectEmployee(QString employeeId, QString employeeName);
    QCoro::Task<> clearEmployeeFilter();
    QCoro::Task<> applyDateFilter();
    QCoro::Task<> clearDateFilter();

    void setCustomRange(const QDate& start, const QDate& end);
    void setPresetToday();
    void setPresetYesterday();
    void setPresetLast7Days();
    void setPresetLast30Days();
    void setPresetThisMonth();
    void setPresetLastMonth();

    // Stores the text and reloads page 1 silently at once (no waiting for typing to pause).
    void updateSearch(const QString& text);

protected:
    void onInit() override;

private:
    [[nodiscard]] ReportFetchArgs storedFilters() const;
    [[nodiscard]] ReportRangeFields rangeFields();
    QCoro::Task<> fetchFromStart(ReportFetchArgs args);
    QCoro::Task<> load(ReportFetchArgs args);

    LatestLoadQueue<ReportFetchArgs> loads_;
};

} // namespace corvane
