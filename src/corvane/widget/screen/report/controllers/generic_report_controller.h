// The state of a staff report that pages through rows narrowed by employee, date range and
// search text, and the operations of its filter bar. The rows and the answer live in the typed
// subclass (TypedReportController); this base holds every filter and paging field and turns each
// operation into one call of fetchReportData, which subclasses replace (the work report loads
// "garage_shop_employee_delivery_report"; the commission reports load their own endpoints).
//
// Loads run one at a time and the newest filter wins (LatestLoadQueue): the same load asked for
// twice is sent once, a first page with other filters runs after the running one, and a next
// page asked for while a load runs is dropped.
#pragma once

#include "corvane/utils/helper/debounce_helper.h"
#include "corvane/widget/screen/report/controllers/latest_load_queue.h"
#include "corvane/widget/screen/report/controllers/report_fetch_args.h"
#include "corvane/widget/screen/report/controllers/report_filters.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

class GenericReportController : public platform::state::Controller {
    Q_OBJECT
public:
    // The employees the report can be narrowed to, read afresh at each use.
    using EmployeeListSource = std::function<QList<ReportEmployeeChoice>()>;
    // Fills the cache behind the source.
    using EmployeeListLoader = std::function<QCoro::Task<>()>;

    explicit GenericReportController(EmployeeListSource employeeListSource,
                                     EmployeeListLoader onFetchEmployeeList = {});
    ~GenericReportController() override;

    // Which report the host shows: for employee users 0 is the work report and 1 the payment
    // report; for owners 1 the work report and 2 the payment report. Written by the hosts.
    platform::state::Rx<int> selectedTab{1};
    // A visible (not silent) first-page load runs.
    platform::state::Rx<bool> isLoading{false};
    // A next-page load runs.
    platform::state::Rx<bool> isLoadingMore{false};
    // The last first-page load has finished (the view shows its full-page spinner until then).
    platform::state::Rx<bool> hasLoadedOnce{false};
    // The page of the last answer read.
    platform::state::Rx<int> currentPage{1};
    // A further page may exist.
    platform::state::Rx<bool> hasMore{true};
    // Empty for no filter, "all" for every employee, else one employee id.
    platform::state::Rx<QString> selectedEmployeeId;
    platform::state::Rx<QString> selectedEmployeeName;
    platform::state::Rx<QString> searchQuery;
    // The signed-in user is a garage or shop employee.
    platform::state::Rx<bool> isEmployee{false};
    // The date range (local days) and its preset label.
    platform::state::Rx<std::optional<QDate>> filterStartDate;
    platform::state::Rx<std::optional<QDate>> filterEndDate;
    platform::state::Rx<QString> selectedPresetLabel;
    // Delays the reload while the search text changes (500 ms on the app's clock).
    DebounceHelper searchDebounce{DebounceHelper::defaultMilliseconds};

    const EmployeeListSource employeeListSource;
    const EmployeeListLoader onFetchEmployeeList;

    // The current employee choices (the source's result, never stored).
    [[nodiscard]] QList<ReportEmployeeChoice> employeeList() const;

    // Loads one page with the stored employee and search filled in where none is given; see the
    // class comment for how calls that meet a running load are merged. Never throws.
    virtual QCoro::Task<> fetchReportData(ReportFetchArgs args);
    // Reloads page 1 with the stored filters; called when the report's route is opened again.
    virtual QCoro::Task<> forceRefreshOnOpen();
    // The report shows rows (the first load is then skipped).
    [[nodiscard]] virtual bool hasReportRows() const = 0;

    // The first load of the screen, only while no rows are shown: an employee user's own rows,
    // otherwise (after loading the employee choices for an owner when there are none) page 1.
    QCoro::Task<> initializeData();
    QCoro::Task<> refreshAllData(bool silent = false);
    QCoro::Task<> loadMoreData();
    QCoro::Task<> selectEmployee(QString employeeId, QString employeeName);
    QCoro::Task<> clearEmployeeFilter();
    QCoro::Task<> applyDateFilter();
    QCoro::Task<> clearDateFilter();

    // Store a range and its label; they load nothing (applyDateFilter follows).
    void setCustomRange(const QDate& start, const QDate& end);
    void setPresetToday();
    void setPresetYesterday();
    void setPresetLast7Days();
    void setPresetLast30Days();
    void setPresetThisMonth();
    void setPresetLastMonth();

    // Stores the text and reloads page 1 silently 500 ms after the last change (an emptied box
    // too, so the rows go back to the unsearched report).
    void updateSearch(const QString& text);

protected:
    void onInit() override;
    void onClose() override;

    // Loads one page with the arguments as filled in; runs one at a time.
    virtual QCoro::Task<> doFetchReportData(ReportFetchArgs args) = 0;

    // The stored range, employee and search as load arguments.
    [[nodiscard]] ReportFetchArgs storedFilters() const;
    [[nodiscard]] ReportRangeFields rangeFields();

private:
    [[nodiscard]] ReportFetchArgs filledIn(ReportFetchArgs args) const;
    QCoro::Task<> fetchFromStart(ReportFetchArgs args);

    LatestLoadQueue<ReportFetchArgs> loads_;
};

} // namespace corvane
