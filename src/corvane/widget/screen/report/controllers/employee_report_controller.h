// The owner's employee report ("employee_report"): one row per employee with attendance, jobs,
// collection, commission, deliveries and last activity, and a summary over all of them, page by
// page, narrowed by a date range, a search text, one employee and a report type. The employee
// choices come from "attendance_employee_list". An employee user sees only the own row: the own
// id is sent whatever the filter holds.
//
// Loads run one at a time and the newest filters win: a first page asked for with the body of
// the running load joins it, one with another body (a search typed, a filter applied) runs once
// after it, the newest of several; a next page is asked for only while nothing loads. A failed
// next page is asked for again by the next loadMore.
#pragma once

#include "corvane/models/entity/employee_report_entity.h"
#include "corvane/widget/screen/report/controllers/latest_load_queue.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class EmployeeReportController final : public platform::state::Controller {
    Q_OBJECT
public:
    // The registry tag of the report's controller.
    static const QString kTag;          // "employee_report"
    static const QString kAllEmployees; // "All Employees"
    static const QString kAllTypes;     // "All"

    EmployeeReportController();
    ~EmployeeReportController() override;

    // One request body: the page and the filters as they were when it was asked for.
    struct Query {
        int page = 1;
        std::optional<QString> startDate;
        std::optional<QString> endDate;
        std::optional<QString> search;
        std::optional<QString> employeeId;
        std::optional<QString> type;

        bool operator==(const Query&) const = default;
    };

    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isLoadingMore{false};
    // The page asked for last (back to the last page read when a next page fails).
    platform::state::Rx<int> currentPage{1};
    platform::state::Rx<bool> hasMore{true};
    platform::state::Rx<std::optional<EmployeeReportEntity>> employeeReport;
    platform::state::Rx<std::optional<EmployeeReportSummary>> reportSummary;
    platform::state::RxList<EmployeeReportData> reportList;
    platform::state::Rx<QString> searchQuery;
    // Empty for every employee.
    platform::state::Rx<QString> selectedEmployeeId;
    // "attendance", "work", "payment", "commission", "delivery"; empty for every type.
    platform::state::Rx<QString> selectedType;
    platform::state::Rx<std::optional<QDate>> filterStartDate;
    platform::state::Rx<std::optional<QDate>> filterEndDate;
    platform::state::Rx<QString> selectedPresetLabel;
    // The filter sheet's chips (one name; one label, "All" at first).
    platform::state::RxList<QString> selectedEmployeeNames;
    platform::state::RxList<QString> selectedTypeLabels{QList<QString>{kAllTypes}};
    // {"id", "name"} maps, "All Employees" (id "") first once loaded.
    platform::state::RxList<QVariantMap> employeeDropdownList;
    platform::state::Rx<bool> isEmployee{false};
    platform::state::Rx<QString> employeeProfileId;

    // The type sent for a chip label ("Work" -> "work"); empty for "All" and unknown labels.
    [[nodiscard]] static QString typeOfLabel(const QString& label);
    // The chip label of a type ("work" -> "Work"); "All" for empty and unknown types.
    [[nodiscard]] static QString labelOfType(const QString& type);
    [[nodiscard]] static const QStringList& typeLabels();

    // The body the next load would send for `page`.
    [[nodiscard]] Query queryFor(int page) const;

    // The one loader: page 1 again (forceRefresh) or the page in currentPage (loadMore).
    QCoro::Task<> fetchReport(bool forceRefresh = false, bool loadMore = false);
    QCoro::Task<> fetchEmployeeDropdownList();
    // The next page, when more exist and nothing loads.
    QCoro::Task<> loadMore();
    QCoro::Task<> refreshReport();
    QCoro::Task<> forceRefreshOnOpen();
    // Stores the text and reloads page 1 at once (no delay).
    void onSearchChanged(const QString& text);
    // Search, employee (not an employee user's own), type and range cleared; reloads.
    void clearFilters();
    void clearDateFilter();
    // Store a range and its label; they load nothing.
    void setCustomRange(const QDate& start, const QDate& end);
    void setPresetToday();
    void setPresetYesterday();
    void setPresetLast7Days();
    void setPresetLast30Days();
    void setPresetThisMonth();
    void setPresetLastMonth();

protected:
    void onInit() override;

private:
    QCoro::Task<> checkEmployeeRoleAndInit();
    QCoro::Task<> load(Query query);

    // The page of the last answer read.
    int loadedPage_ = 1;
    LatestLoadQueue<Query> loads_;
};

} // namespace corvane
