// The one controller behind every attendance screen: the signed-in employee's own day with a
// work time that grows every second while checked in, the owner's staff report for a report
// date with an employee filter, range presets and a name search, the leave requests, and the
// write actions (check-in and check-out, marking an employee, filing, deciding and deleting
// leave, exporting the report).
//
//     auto& registry = platform::state::Registry::instance();
//     auto attendance = registry.put<corvane::AttendanceController>(
//         [] { return std::make_shared<corvane::AttendanceController>(); });
//     attendance->setPresetLast7Days();
//     co_await attendance->applyDateFilter();
//
// Reloads never get lost: a report or employee-list fetch asked for while one runs is run once
// after it (forced when any of the queued requests was). Every "now" and "today" is read from
// the app's Clock.
#pragma once

#include "corvane/models/response/attendence_emlpoyee_list_response.h"
#include "corvane/models/response/leave_list_response.h"
#include "corvane/utils/helper/export_helper.h"
#include "platform/async/coalescing_runner.h"
#include "platform/json/json.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/rx_map.h"
#include "platform/state/rx_set.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace corvane {

class ApiResult;

// One report load: the filters it is sent with (each may be absent) and how it runs.
struct AttendanceReportQuery {
    std::optional<QString> employeeId;
    std::optional<QString> startDate; // "yyyy-MM-dd"
    std::optional<QString> endDate;   // "yyyy-MM-dd"
    std::optional<QString> search;    // filters on the device, never sent
    bool silent = false;              // leaves isLoading down
    bool force = false;               // ignores the 30 s freshness window
};

struct AttendanceRefresh {
    bool force = false;
    bool silent = false;
};

class AttendanceController final : public platform::state::Controller {
    Q_OBJECT
public:
    using Row = AttendenceEmlpoyeeListData;

    static constexpr qint64 kFreshnessMs = 30'000;
    static constexpr qint64 kSearchDebounceMs = 500;
    static constexpr qint64 kTickMs = 1'000;
    static const QString kZeroDuration; // "00 Hr 00 Min"

    explicit AttendanceController(QObject* parent = nullptr);
    ~AttendanceController() override;

    // --- State ---------------------------------------------------------------------------
    platform::state::RxList<Row> reportList;
    platform::state::RxList<Row> employeeList;
    // The signed-in employee's own row; stays empty for owners.
    platform::state::Rx<std::optional<Row>> currentEmployee;
    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isMarking{false};
    // User id text -> true while the owner's marking of that employee runs.
    platform::state::RxMap<QString, bool> markingEmployees;
    platform::state::Rx<bool> hasLoaded{false};
    platform::state::Rx<QString> selectedEmployeeId;
    platform::state::Rx<QString> selectedEmployeeName;
    platform::state::Rx<QString> searchQuery;
    platform::state::Rx<std::optional<QDate>> startDate;
    platform::state::Rx<std::optional<QDate>> endDate;
    platform::state::Rx<QString> selectedPreset;
    platform::state::Rx<QString> workDuration{kZeroDuration};
    platform::state::Rx<QString> breakDuration{kZeroDuration};
    // "<user id>_<report date>" -> that employee's raw entry of the report date.
    platform::state::RxMap<QString, platform::json::JsonObject> attendanceMap;
    platform::state::RxList<LeaveListData> leaveList;
    platform::state::Rx<bool> isLeaveLoading{false};
    platform::state::Rx<bool> isSubmittingLeave{false};
    // Ids of leave requests whose status update or delete is running.
    platform::state::RxSet<qint64> leaveActionsInFlight;

    // --- Loading -------------------------------------------------------------------------
    QCoro::Task<> fetchEmployeeList();
    QCoro::Task<> fetchReportData(AttendanceReportQuery query);
    // Both loads at once with the current filters; nothing while the first load runs.
    QCoro::Task<> refreshAllData(AttendanceRefresh refresh = {});
    QCoro::Task<> applyDateFilter();
    QCoro::Task<> clearDateFilter();
    QCoro::Task<> selectEmployee(QString id, QString name);
    QCoro::Task<> clearEmployeeFilter();
    // Sets the search at once; 500 ms after the last call reloads (or, for a cleared search
    // with rows shown, shows every row of the last answer again without a request).
    void updateSearch(const QString& text);

    // --- Range presets (set only; the screens reload with applyDateFilter) ---------------
    void setPresetToday();
    void setPresetYesterday();
    void setPresetLast7Days();
    void setPresetLast30Days();
    void setPresetThisMonth();
    void setPresetLastMonth();
    void setCustomRange(const QDate& start, const QDate& end);

    // --- Time helpers ----------------------------------------------------------------------
    // True without a range; else whether the moment lies between the start at 00:00:00 and
    // the end at 23:59:59, both included.
    [[nodiscard]] bool isDateInRange(const QDateTime& moment) const;
    // A clock time of today ("09:30 AM", "14:05:09"); now for an empty text or one without ":".
    [[nodiscard]] static QDateTime parseTime(const QString& text);
    // "01:05 PM"; "-" for none or "-".
    [[nodiscard]] static QString formatTimeShort(const std::optional<QString>& text);
    // "Duration: 04 Hr 30 Min • Half Day"; an open session ends now.
    [[nodiscard]] static QString
    computeDurationAndDayLabel(const std::optional<QString>& checkInTime,
                               const std::optional<QString>& checkOutTime,
                               const std::optional<QString>& fallback);

    // --- Writes ----------------------------------------------------------------------------
    // Marks the employee `userId` (given and not empty), else checks oneself in or out with
    // the device position.
    QCoro::Task<> markAttendance(std::optional<QString> userId = std::nullopt);
    QCoro::Task<> fetchLeaveList(bool silent = false);
    // Whether the server accepted the request.
    QCoro::Task<bool> addLeave(QString startDate, QString endDate, QString reason,
                               std::optional<qint64> userId);
    // "Approved" or "Rejected". A call for a request whose action runs returns at once.
    QCoro::Task<> updateLeaveStatus(qint64 leaveId, QString status);
    QCoro::Task<> deleteLeave(qint64 leaveId);
    // `format` "pdf" or "excel"; `mode` "download", "print" or "whatsapp".
    QCoro::Task<> exportAttendanceReport(QString format,
                                         std::optional<QString> employeeId = std::nullopt,
                                         QString mode = QStringLiteral("download"));

    // The export's endpoint and parameters for the current range, search and filter.
    struct ExportTarget {
        QString endpoint;
        ExportParams params;
    };
    [[nodiscard]] ExportTarget exportTarget(const QString& format,
                                            const std::optional<QString>& employeeId) const;

    // Recomputes the live work and break time (the 1 s timer calls it).
    void updateRealtimeDurations();

protected:
    void onInit() override;
    void onClose() override;

private:
    QCoro::Task<> initializeData();
    QCoro::Task<> runEmployeeFetch();
    QCoro::Task<> runReportFetch(AttendanceReportQuery query);
    [[nodiscard]] AttendanceReportQuery currentQuery() const;
    void showReportRows();
    // The answer rule of the writes: a success or error toast; true when accepted.
    static bool applyWriteAnswer(const ApiResult& result, const QString& successText,
                                 const QString& logPrefix);
    QCoro::Task<> decideLeave(qint64 leaveId, QString endpoint, std::optional<QString> status,
                              QString successText, QString logPrefix);
    void onSearchSettled();

    bool initializing_ = false;
    // A refresh asked for while the first load runs (a filter chosen early); it runs when that
    // load ends, so the chosen filter is not silently lost.
    std::optional<AttendanceRefresh> refreshAfterInit_;
    std::optional<qint64> lastReportFetchMs_;
    // The start and end date of the last report load.
    std::pair<std::optional<QString>, std::optional<QString>> lastReportRange_;
    bool queuedForce_ = false;
    // The rows of the last report answer before the name search.
    QList<Row> unfilteredReport_;
    platform::state::Rx<int> searchEdits_{0};
    platform::async::CoalescingRunner<> employeeFetches_;
    platform::async::CoalescingRunner<AttendanceReportQuery> reportFetches_;
};

} // namespace corvane
