/*
 * Loads the employee list and the attendance report, keeps the filters, and sends check-in marks,
 * leave decisions and report exports. A filter change writes its fields first; refreshAllData then
 * builds a query from them and passes it through the two fetch queues, whose runs fill
 * employeeList and reportList. Until the first load is over, a refresh is only noted in
 * refreshAfterInit_ and dealt with when that load ends. The last answer stays whole in
 * unfilteredReport_, and the search picks the shown rows from it. Writes share applyWriteAnswer
 * and reload the affected list once accepted. A coroutine may outlive the controller, so members
 * are touched after a wait only once ownerGone() or a Guard has been checked.
 */
#include "corvane/widget/screen/attendance/controllers/attendance_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_result.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/helper/employee_helper.h"
#include "corvane/utils/helper/location_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/clock.h"
#include "platform/async/guard.h"
#include "platform/json/text_forms.h"

#include <QRegularExpression>
#include <QTime>

#include <exception>

namespace corvane {

using platform::json::JsonObject;

// Shown while the signed-in employee's row is unknown, and in place of a total the row doesn't
// carry.
const QString AttendanceController::kZeroDuration = QStringLiteral("00 Hr 00 Min");

namespace {

const QString kEmployeeListEndpoint = QStringLiteral("attendance_employee_list");
const QString kReportEndpoint = QStringLiteral("attendance_report");
const QString kMarkEndpoint = QStringLiteral("check_in_check_out");
const QString kLeaveListEndpoint = QStringLiteral("leave_list");
const QString kLeaveAddEndpoint = QStringLiteral("leave_add");
const QString kLeaveStatusEndpoint = QStringLiteral("leave_status_update");
const QString kLeaveDeleteEndpoint = QStringLiteral("leave_delete");
const QString kExportEndpoint = QStringLiteral("attendance_report_export");
const QString kSingleExportEndpoint = QStringLiteral("attendance_report_single_export");
const QString kReportTitle = QStringLiteral("Attendance Report");
const QString kFailed = QStringLiteral("Failed");

// Log prefixes: the error text follows directly, hence the trailing colon and space.
const QString kEmployeeListError = QStringLiteral("Error fetching employee list: ");
const QString kReportError = QStringLiteral("Error fetching attendance report: ");
const QString kUserIdMappingError = QStringLiteral("Error mapping user_id into reportList: ");
const QString kMarkError = QStringLiteral("Error marking attendance: ");
const QString kLeaveListError = QStringLiteral("Error fetching leave list: ");
const QString kLeaveAddError = QStringLiteral("Error adding leave: ");
const QString kLeaveStatusError = QStringLiteral("Error updating leave status: ");
const QString kLeaveDeleteError = QStringLiteral("Error deleting leave: ");
const QString kExportError = QStringLiteral("Error during attendance report export: ");
const QString kExportToast = QStringLiteral("Could not open Excel export: ");

// Turns an empty filter field into "not set", so that queries compare equal and the request body
// carries null instead of an empty text.
std::optional<QString> nonEmpty(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> dateText(const std::optional<QDate>& date) {
    if (!date)
        return std::nullopt;
    return nonEmpty(DatePresetHelper::formatDate(*date));
}

// Pads to two digits but never cuts: 7 gives "07", 125 stays "125".
QString twoDigits(qint64 value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Drops the odd seconds and doesn't wrap at a day: 3725 gives "01 Hr 02 Min", 90000 gives "25 Hr
// 00 Min". Callers pass zero or more; a negative value would put minus signs into the text.
QString hoursAndMinutes(qint64 seconds) {
    return twoDigits(seconds / 3600) + QStringLiteral(" Hr ") + twoDigits((seconds % 3600) / 60) +
           QStringLiteral(" Min");
}

// A missing time or "-" means the session has no such time yet. An empty text is not open;
// parseTime reads it as the present moment.
bool isOpenTime(const std::optional<QString>& time) {
    return !time || *time == u"-";
}

QDateTime now() {
    return platform::async::Clock::instance().now();
}

} // namespace

// One account's attendance must not reach the next sign-in, also when a screen registered the
// controller outside a route.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<AttendanceController>(
        QStringLiteral("AttendanceController"));
});

AttendanceController::AttendanceController(QObject* parent)
    : Controller(parent)
    , employeeFetches_([this] { return runEmployeeFetch(); }, QStringLiteral("employee list"))
    , reportFetches_(
          [this](AttendanceReportQuery query) { return runReportFetch(std::move(query)); },
          QStringLiteral("attendance report")) {
    // Listens to the edit counter and not to the search text, so the wait depends on calls of
    // updateSearch, whatever text they bring.
    debounce(
        searchEdits_, [this] { onSearchSettled(); }, kSearchDebounceMs);
}

AttendanceController::~AttendanceController() = default;

void AttendanceController::onInit() {
    // Not awaited: onInit returns while the first load is still running, and an error that
    // initializeData rethrows ends up in the log.
    ControllerRequest::startLogged(initializeData(), kReportError, this);
    // Until the employee list has arrived, the ticks just write the zero durations.
    own(platform::async::Clock::instance().callEvery(kTickMs, this,
                                                     [this] { updateRealtimeDurations(); }));
}

void AttendanceController::onClose() {
    // The search wait and the timer are owned workers: closing has stopped them already.
}

// ---- Loading ------------------------------------------------------------------------------

AttendanceReportQuery AttendanceController::currentQuery() const {
    // Leaves silent and force at their defaults; callers set them afterwards. The fields are read
    // at the time of the call, so a query doesn't follow later filter changes.
    AttendanceReportQuery query;
    query.employeeId = nonEmpty(selectedEmployeeId.get());
    query.startDate = dateText(startDate.get());
    query.endDate = dateText(endDate.get());
    query.search = nonEmpty(searchQuery.get());
    return query;
}

// Loads the employees first and the report second, because showReportRows takes missing user ids
// from the employee list. Once both are in, it settles a refresh that was asked for in the
// meantime.
QCoro::Task<> AttendanceController::initializeData() {
    // A second call during the load returns at once; it doesn't wait for the running one.
    if (initializing_)
        co_return;
    // Has to be reset on success and on failure alike: while it is set, refreshAllData only notes
    // its request and loads nothing.
    initializing_ = true;
    const platform::async::Guard alive(this);
    AttendanceReportQuery loaded;
    try {
        auto employees = fetchEmployeeList();
        co_await std::move(employees);
        if (alive) {
            // Taken after the wait for the employees, so a filter chosen during that wait is
            // already part of this report and needs no second one.
            loaded = currentQuery();
            auto report = fetchReportData(loaded);
            co_await std::move(report);
        }
    } catch (...) {
        // A failed first load drops the noted refresh too, and the error goes on to the caller.
        if (alive) {
            initializing_ = false;
            refreshAfterInit_.reset();
        }
        throw;
    }
    if (!alive)
        co_return;
    initializing_ = false;
    // Empties the slot before acting on it, so the same refresh can't run again after a later
    // load. initializing_ is already false here; otherwise refreshAllData below would note the
    // request again instead of running it.
    const std::optional<AttendanceRefresh> pending = std::exchange(refreshAfterInit_, {});
    if (!pending)
        co_return;
    // The first load is as fresh as a refresh asked for meanwhile, unless that one was forced
    // or a filter chosen since asks for another report (the employees stay as just loaded).
    if (pending->force) {
        auto refreshing = refreshAllData(*pending);
        co_await std::move(refreshing);
        co_return;
    }
    // Example: loaded without dates, then 1 to 7 May chosen while the answer was on its way: the
    // start dates differ, so the report alone is fetched again. The search isn't compared, since
    // showReportRows applies the text that is current when the answer arrives.
    AttendanceReportQuery query = currentQuery();
    if (query.employeeId == loaded.employeeId && query.startDate == loaded.startDate &&
        query.endDate == loaded.endDate)
        co_return;
    query.silent = pending->silent;
    auto report = fetchReportData(std::move(query));
    co_await std::move(report);
}

QCoro::Task<> AttendanceController::fetchEmployeeList() {
    auto running = employeeFetches_.request();
    co_await std::move(running);
}

// Every failure path leaves the employee list as it was, so names and user ids from the last good
// answer stay usable for the report.
QCoro::Task<> AttendanceController::runEmployeeFetch() {
    auto sending = ControllerRequest::post(this, kEmployeeListEndpoint, {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, kEmployeeListError);
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    const auto response = ControllerRequest::read(result, kEmployeeListError,
                                                  &AttendenceEmlpoyeeListResponse::fromJson);
    if (!response || response->status != 1 || !response->data)
        co_return;
    employeeList.assignAll(*response->data);
    // The profile id is text while the rows hold numbers, so the row's id is written out for the
    // comparison: 42 matches "42". If no row matches, currentEmployee keeps its earlier value.
    const std::optional<QString> ownId = EmployeeHelper::getEmployeeProfileId();
    if (!ownId)
        co_return;
    for (const Row& row : employeeList.get()) {
        if (row.userId && QString::number(*row.userId) == *ownId) {
            currentEmployee.set(row);
            break;
        }
    }
}

QCoro::Task<> AttendanceController::fetchReportData(AttendanceReportQuery query) {
    // A forced request queued behind a running fetch keeps the queued run forced, whatever
    // request replaces it.
    if (reportFetches_.isRunning() && query.force)
        queuedForce_ = true;
    auto running = reportFetches_.request(std::move(query));
    co_await std::move(running);
}

QCoro::Task<> AttendanceController::runReportFetch(AttendanceReportQuery query) {
    // Takes over a force left by a request that was queued and replaced, then clears the flag so
    // that it counts for this run only.
    const bool force = query.force || queuedForce_;
    queuedForce_ = false;
    const qint64 nowMs = platform::async::Clock::instance().nowMs();
    // The rows on screen are fresh only for the range they were loaded for: a new range
    // within the window still loads, or the report would show the old range's days.
    const std::pair range{query.startDate, query.endDate};
    if (!force && !query.search && !query.employeeId && !reportList.isEmpty() &&
        lastReportFetchMs_ && nowMs - *lastReportFetchMs_ < kFreshnessMs &&
        lastReportRange_ == range)
        co_return;

    // Falls to false for silent runs too; only the loading indicator is held back by silent.
    hasLoaded.set(false);
    if (!query.silent)
        isLoading.set(true);
    lastReportFetchMs_ = nowMs;
    lastReportRange_ = range;

    // The search text isn't sent: the answer covers all rows of the range, and showReportRows
    // narrows them on the device.
    boost::json::object body;
    body["start_date"] = ControllerRequest::textOrNull(query.startDate);
    body["end_date"] = ControllerRequest::textOrNull(query.endDate);
    // "all" is the choice of no particular employee and goes out as null, just like a missing id.
    body["employee_id"] = query.employeeId && *query.employeeId != u"all"
                              ? ControllerRequest::textOrNull(query.employeeId)
                              : boost::json::value(nullptr);
    auto sending = ControllerRequest::post(this, kReportEndpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;

    // A failed request empties both lists, so no rows of an earlier range stand under the new
    // filter. With the list empty, the freshness check can't hold back the next attempt.
    if (result.failed()) {
        ControllerRequest::logFailure(result, kReportError);
        unfilteredReport_.clear();
        reportList.clear();
    } else if (result.isHttpOk()) {
        try {
            // Errors collected while reading the answer are only logged; the records that were
            // returned are still shown.
            AttendanceReportRecords report = attendanceReportFromAnswer(
                result.object(), query.endDate.value_or(QString()), DatePresetHelper::today());
            for (const QString& error : report.errors)
                AppLogger::e(error);
            // Merged, not replaced: a key in this answer overwrites its old entry, and the others
            // stay from earlier answers.
            if (!report.dayDetails.isEmpty()) {
                attendanceMap.update([&report](QMap<QString, JsonObject>& map) {
                    for (auto it = report.dayDetails.cbegin(); it != report.dayDetails.cend(); ++it)
                        map.insert(it.key(), it.value());
                });
            }
            unfilteredReport_ = std::move(report.records);
            showReportRows();
        } catch (...) {
            ControllerRequest::logCaught(kReportError);
            unfilteredReport_.clear();
            reportList.clear();
        }
    }
    // Means that a load has ended, not that it succeeded: it is set after a failure as well.
    hasLoaded.set(true);
    isLoading.set(false);
}

void AttendanceController::showReportRows() {
    // The search filters the rows of the last answer on the device, so clearing it shows them
    // all again; rows without a user id take it from the employee list by name.
    QList<Row> rows;
    try {
        // Works on the untouched answer each time, so a narrower search never reduces what the
        // next one can find. If the filter throws, all rows are shown rather than none.
        rows = filterAttendanceReport(unfilteredReport_, searchQuery.get(), employeeList.get());
    } catch (...) {
        ControllerRequest::logCaught(kUserIdMappingError);
        rows = unfilteredReport_;
    }
    reportList.assignAll(std::move(rows));
}

// During the first load the returned task ends at once, without new data; initializeData decides
// later whether the noted refresh still needs a request.
QCoro::Task<> AttendanceController::refreshAllData(AttendanceRefresh refresh) {
    if (initializing_) {
        refreshAfterInit_ = refresh;
        co_return;
    }
    AttendanceReportQuery query = currentQuery();
    query.silent = refresh.silent;
    query.force = refresh.force;
    // Both fetches are started before either is awaited, so they overlap. The report may therefore
    // be matched against the employee list from before this refresh, which is why initializeData,
    // having no list yet, runs them one after the other.
    auto employees = fetchEmployeeList();
    auto report = fetchReportData(std::move(query));
    co_await std::move(employees);
    co_await std::move(report);
}

// The presets and the custom range only write the fields; the new range is loaded by this call, so
// it has to come after them.
QCoro::Task<> AttendanceController::applyDateFilter() {
    auto refreshing = refreshAllData();
    co_await std::move(refreshing);
}

QCoro::Task<> AttendanceController::clearDateFilter() {
    startDate.set(std::nullopt);
    endDate.set(std::nullopt);
    selectedPreset.set(QString());
    auto refreshing = refreshAllData();
    co_await std::move(refreshing);
}

// The fields are written before the refresh because currentQuery reads them there. The name is for
// display; only the id enters the query.
QCoro::Task<> AttendanceController::selectEmployee(QString id, QString name) {
    selectedEmployeeId.set(std::move(id));
    selectedEmployeeName.set(std::move(name));
    auto refreshing = refreshAllData();
    co_await std::move(refreshing);
}

QCoro::Task<> AttendanceController::clearEmployeeFilter() {
    selectedEmployeeId.set(QString());
    selectedEmployeeName.set(QString());
    auto refreshing = refreshAllData();
    co_await std::move(refreshing);
}

// The text counts at once for a report answer that arrives during the wait, but the wait itself
// must end before onSearchSettled acts on it.
void AttendanceController::updateSearch(const QString& text) {
    searchQuery.set(text);
    searchEdits_.set(searchEdits_.get() + 1); // every call restarts the wait
}

void AttendanceController::onSearchSettled() {
    // Example: "ann" settles and triggers a silent refresh; clearing it with rows on screen goes
    // to showReportRows without a request. If the search had left no rows, clearing it refreshes
    // instead, since an empty list may also mean that nothing was ever loaded.
    if (!searchQuery.get().isEmpty() || reportList.isEmpty()) {
        AttendanceRefresh refresh;
        refresh.silent = true;
        ControllerRequest::startLogged(refreshAllData(refresh), kReportError, this);
        return;
    }
    // A cleared search with rows shown: every row of the last answer, without a request.
    showReportRows();
}

// ---- Range presets --------------------------------------------------------------------------

namespace {

// Holds a bare pointer, so the callback must not outlive the controller. It writes the three
// fields one after another and loads nothing.
DatePresetHelper::Callback presetSetter(AttendanceController* c) {
    return [c](const QDate& start, const QDate& end, const QString& label) {
        c->startDate.set(start);
        c->endDate.set(end);
        c->selectedPreset.set(label);
    };
}

} // namespace

void AttendanceController::setPresetToday() {
    DatePresetHelper::setToday(presetSetter(this));
}
void AttendanceController::setPresetYesterday() {
    DatePresetHelper::setYesterday(presetSetter(this));
}
void AttendanceController::setPresetLast7Days() {
    DatePresetHelper::setLast7Days(presetSetter(this));
}
void AttendanceController::setPresetLast30Days() {
    DatePresetHelper::setLast30Days(presetSetter(this));
}
void AttendanceController::setPresetThisMonth() {
    DatePresetHelper::setThisMonth(presetSetter(this));
}
void AttendanceController::setPresetLastMonth() {
    DatePresetHelper::setLastMonth(presetSetter(this));
}
void AttendanceController::setCustomRange(const QDate& start, const QDate& end) {
    DatePresetHelper::setCustomRange(start, end, presetSetter(this));
}

// ---- Time helpers ---------------------------------------------------------------------------

bool AttendanceController::isDateInRange(const QDateTime& moment) const {
    const auto start = startDate.get();
    const auto end = endDate.get();
    // A range with only one end set counts as no range, and every moment passes.
    if (!start || !end)
        return true;
    // Both days are included in full: for 1 to 3 May, 3 May 23:59:59 is in and 4 May 00:00:00 is
    // out.
    const QDateTime from(*start, QTime(0, 0, 0));
    const QDateTime to(*end, QTime(23, 59, 59));
    return moment >= from && moment <= to;
}

// Reads a clock time as a moment of today, with or without AM/PM. "02:30 PM" gives 14:30, "12:05
// am" gives 00:05, and "25:00" gives 01:00 tomorrow. An empty text, or one without a colon, gives
// the present moment.
QDateTime AttendanceController::parseTime(const QString& text) {
    const QDateTime current = now();
    if (text.isEmpty())
        return current;
    static const QRegularExpression meridiemWord(QStringLiteral("\\b(am|pm)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression meridiemAnywhere(QStringLiteral("\\s*(am|pm)"),
                                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = meridiemWord.match(text);
    const QString meridiem = match.hasMatch() ? match.captured(1).toUpper() : QString();
    QString clock = text;
    // The marker must go before the split: toInt reads "30 PM" as 0, and the minutes would be
    // lost.
    clock.remove(meridiemAnywhere);
    const QStringList parts = clock.trimmed().split(u':');
    if (parts.size() < 2)
        return current;
    qint64 hour = parts.at(0).trimmed().toInt();
    const qint64 minute = parts.at(1).trimmed().toInt();
    // Seconds are optional, and a part that isn't a number counts as 0.
    const qint64 second = parts.size() > 2 ? parts.at(2).trimmed().toInt() : 0;
    // 12 is the special case on both sides: 12 PM stays 12, while 12 AM becomes 0. An hour already
    // above 12 is left alone, so "14:10 PM" remains 14:10.
    if (meridiem == u"PM" && hour < 12)
        hour += 12;
    else if (meridiem == u"AM" && hour == 12)
        hour = 0;
    // Out-of-range parts roll over into the next unit, as a clock time of today.
    return QDateTime(current.date(), QTime(0, 0)).addSecs(hour * 3600 + minute * 60 + second);
}

QString AttendanceController::formatTimeShort(const std::optional<QString>& text) {
    if (isOpenTime(text))
        return QStringLiteral("-");
    const QDateTime time = parseTime(*text);
    if (!time.isValid())
        return *text;
    const int hour = time.time().hour();
    // Hours 0 and 12 both show as 12: "00:10" becomes "12:10 AM" and "13:05" becomes "01:05 PM".
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return twoDigits(hour12) + u':' + twoDigits(time.time().minute()) + u' ' +
           (hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString AttendanceController::computeDurationAndDayLabel(const std::optional<QString>& checkInTime,
                                                         const std::optional<QString>& checkOutTime,
                                                         const std::optional<QString>& fallback) {
    // Used when there is no check-in to count from: the caller's text if given, else "Duration:
    // -".
    const QString fallbackText =
        QStringLiteral("Duration: ") + (fallback ? *fallback : QStringLiteral("-"));
    if (isOpenTime(checkInTime))
        return fallbackText;
    const QDateTime start = parseTime(*checkInTime);
    // Without a check-out the duration runs up to now, so the text grows with each call.
    const QDateTime end = isOpenTime(checkOutTime) ? now() : parseTime(*checkOutTime);
    if (!start.isValid() || !end.isValid())
        return fallbackText;
    // Both times are placed on today, so an end before the start would be negative; it counts as
    // zero. The label goes by full hours: "09:00 AM" to "05:30 PM" is 30600 seconds, "08 Hr 30
    // Min" and "Full Day", while 7 hours 59 minutes is still "Half Day".
    const qint64 seconds = std::max<qint64>(0, start.secsTo(end));
    return QStringLiteral("Duration: ") + hoursAndMinutes(seconds) + QStringLiteral(" • ") +
           (seconds / 3600 < 8 ? QStringLiteral("Half Day") : QStringLiteral("Full Day"));
}

// Runs on every tick and sends no request: it recalculates from the row that runEmployeeFetch last
// stored.
void AttendanceController::updateRealtimeDurations() {
    const std::optional<Row>& own = currentEmployee.get();
    if (!own) {
        workDuration.set(kZeroDuration);
        breakDuration.set(kZeroDuration);
        return;
    }
    const auto& history = own->checkInHistory;
    // Counts live only while the employee is checked in and has sessions; otherwise the total
    // delivered with the row is shown as it is.
    if (own->isCheckIn == 1 && history && !history->isEmpty()) {
        // Read once, so that every open session of this pass ends at the same moment.
        const QDateTime current = now();
        qint64 total = 0;
        // Closed sessions add a fixed length and an open one grows. Example at 15:30: 09:00 to
        // 12:00 gives 10800 seconds, open since 13:00 gives 9000, together 19800 or "05 Hr 30
        // Min". Sessions without a check-in, or ending before they start, add nothing.
        for (const auto& session : *history) {
            if (isOpenTime(session.checkInTime))
                continue;
            const QDateTime start = parseTime(*session.checkInTime);
            const QDateTime end =
                isOpenTime(session.checkOutTime) ? current : parseTime(*session.checkOutTime);
            if (!start.isValid() || !end.isValid())
                continue;
            const qint64 seconds = start.secsTo(end);
            if (seconds > 0)
                total += seconds;
        }
        workDuration.set(hoursAndMinutes(total));
    } else {
        workDuration.set(own->totalWorkTime.value_or(kZeroDuration));
    }
    // Breaks aren't counted live; this text changes only when a new employee list arrives.
    breakDuration.set(own->totalBreakTime.value_or(kZeroDuration));
}

// ---- Writes ---------------------------------------------------------------------------------

bool AttendanceController::applyWriteAnswer(const ApiResult& result, const QString& successText,
                                            const QString& logPrefix) {
    // A write never fails silently: a failed request shows the client's text, another HTTP
    // status "Failed".
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
        ModernToast::showError(result.failure());
        return false;
    }
    if (!result.isHttpOk()) {
        ModernToast::showError(kFailed);
        return false;
    }
    // A good HTTP status isn't enough: the answer's own status must be 1 as well. Only then is
    // true returned, which callers take as the signal to reload.
    if (isStatusOne(result)) {
        ModernToast::showSuccess(result.plainMessageOr(successText));
        return true;
    }
    ModernToast::showError(result.plainMessageOr(kFailed));
    return false;
}

// With a user id it marks that employee and sends no position; without one it marks the signed-in
// user and needs the device's location first. Each case has its own busy state, so marking one
// employee doesn't block another's button.
QCoro::Task<> AttendanceController::markAttendance(std::optional<QString> userId) {
    const platform::async::Guard alive(this);
    const bool forEmployee = userId && !userId->isEmpty();
    const QString key = forEmployee ? *userId : QString();
    if (forEmployee)
        markingEmployees.insert(key, true);
    else
        isMarking.set(true);
    // Keeps its own copy of the key and the choice, and has to run on every exit that leaves the
    // controller alive, or the button would stay busy.
    const auto endBusy = [this, forEmployee, key] {
        if (forEmployee)
            markingEmployees.remove(key);
        else
            isMarking.set(false);
    };

    boost::json::object body;
    if (forEmployee) {
        bool parsed = false;
        // Text that isn't a number, and 0, are turned down before any request; spaces around the
        // number are allowed.
        const qint64 id = key.trimmed().toLongLong(&parsed);
        if (!parsed || id == 0) {
            ModernToast::showError(QStringLiteral("Invalid employee ID"));
            endBusy();
            co_return;
        }
        body["user_id"] = id;
    } else {
        auto locating = LocationHelper::getCurrentPosition(
            platform::services::LocationAccuracy::Medium, std::nullopt, this);
        const auto position = co_await std::move(locating);
        if (!alive)
            co_return;
        // Without a position nothing is sent, as the user's own mark must carry one.
        if (!position) {
            ModernToast::showError(QStringLiteral("Unable to fetch current location"));
            endBusy();
            co_return;
        }
        body["latitude"] = position->latitude;
        body["longitude"] = position->longitude;
    }

    try {
        auto sending = ControllerRequest::post(this, kMarkEndpoint, std::move(body));
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone())
            co_return;
        if (applyWriteAnswer(result, QStringLiteral("Attendance marked successfully"),
                             kMarkError)) {
            AttendanceRefresh refresh;
            refresh.silent = true;
            // The rows may have been loaded moments ago; without force the freshness window could
            // skip the reload and the new mark wouldn't show.
            refresh.force = true;
            auto reloading = refreshAllData(refresh);
            co_await std::move(reloading);
        }
    } catch (...) {
        if (alive)
            ControllerRequest::logCaught(kMarkError);
    }
    if (alive)
        endBusy();
}

// A failed request or an unreadable answer keeps the old list. An answer that was read but has
// another status, or no data, empties it.
QCoro::Task<> AttendanceController::fetchLeaveList(bool silent) {
    if (!silent)
        isLeaveLoading.set(true);
    auto sending = ControllerRequest::post(this, kLeaveListEndpoint, {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, kLeaveListError);
    } else if (result.isHttpOk()) {
        const auto response =
            ControllerRequest::read(result, kLeaveListError, &LeaveListResponse::fromJson);
        if (response) {
            if (response->status == 1 && response->data)
                leaveList.assignAll(*response->data);
            else
                leaveList.clear();
        }
    }
    if (!silent)
        isLeaveLoading.set(false);
}

QCoro::Task<bool> AttendanceController::addLeave(QString startDate, QString endDate, QString reason,
                                                 std::optional<qint64> userId) {
    const platform::async::Guard alive(this);
    isSubmittingLeave.set(true);
    boost::json::object body;
    // The parameters hide the filter members of the same name: the leave's dates come from the
    // caller, and the report range plays no part.
    body["start_date"] = platform::json::toJsonString(startDate);
    body["end_date"] = platform::json::toJsonString(endDate);
    body["reason"] = platform::json::toJsonString(reason);
    if (userId)
        body["user_id"] = *userId;
    // Set before the list is reloaded, so an exception during the reload doesn't turn an accepted
    // leave into a refusal for the caller.
    bool accepted = false;
    try {
        auto sending = ControllerRequest::post(this, kLeaveAddEndpoint, std::move(body));
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone())
            co_return false;
        accepted =
            applyWriteAnswer(result, QStringLiteral("Leave added successfully"), kLeaveAddError);
        if (accepted) {
            auto reloading = fetchLeaveList(true);
            co_await std::move(reloading);
        }
    } catch (...) {
        if (alive)
            ControllerRequest::logCaught(kLeaveAddError);
    }
    if (alive)
        isSubmittingLeave.set(false);
    co_return accepted;
}

QCoro::Task<> AttendanceController::decideLeave(qint64 leaveId, QString endpoint,
                                                std::optional<QString> status, QString successText,
                                                QString logPrefix) {
    // One decision per request at a time: a second press while one runs sends nothing.
    if (leaveActionsInFlight.contains(leaveId))
        co_return;
    const platform::async::Guard alive(this);
    // Entered before the first wait, so a second press already finds it. It is removed only after
    // the list has been reloaded, which keeps the outdated row from sending another decision.
    leaveActionsInFlight.add(leaveId);
    boost::json::object body;
    body["leave_id"] = platform::json::toJsonString(QString::number(leaveId));
    // Only a status change carries this field; a deletion sends the id alone.
    if (status)
        body["status"] = platform::json::toJsonString(*status);
    try {
        auto sending = ControllerRequest::post(this, endpoint, std::move(body));
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone())
            co_return;
        if (applyWriteAnswer(result, successText, logPrefix)) {
            auto reloading = fetchLeaveList(true);
            co_await std::move(reloading);
        }
    } catch (...) {
        if (alive)
            ControllerRequest::logCaught(logPrefix);
    }
    if (alive)
        leaveActionsInFlight.remove(leaveId);
}

QCoro::Task<> AttendanceController::updateLeaveStatus(qint64 leaveId, QString status) {
    auto deciding = decideLeave(leaveId, kLeaveStatusEndpoint, std::move(status),
                                QStringLiteral("Status updated successfully"), kLeaveStatusError);
    co_await std::move(deciding);
}

// Shares the in-flight set with updateLeaveStatus: while a status change for this leave is
// running, a deletion of it does nothing, and the reverse.
QCoro::Task<> AttendanceController::deleteLeave(qint64 leaveId) {
    auto deleting = decideLeave(leaveId, kLeaveDeleteEndpoint, std::nullopt,
                                QStringLiteral("Leave deleted successfully"), kLeaveDeleteError);
    co_await std::move(deleting);
}

AttendanceController::ExportTarget
AttendanceController::exportTarget(const QString& format,
                                   const std::optional<QString>& employeeId) const {
    // The argument wins over the selected employee, even when it is "all" or empty: with employee
    // 12 selected, passing "all" exports everyone. Without an argument, 12 is exported through the
    // single-employee endpoint.
    QString employee = employeeId.value_or(selectedEmployeeId.get());
    if (employee == u"all")
        employee.clear();
    ExportTarget target;
    target.endpoint = employee.isEmpty() ? kExportEndpoint : kSingleExportEndpoint;
    // Leaves out empty values altogether, so an unset filter doesn't appear in the parameters; the
    // format is appended in any case.
    const auto add = [&target](const QString& name, const QString& value) {
        if (!value.isEmpty())
            target.params.append({name, value});
    };
    add(QStringLiteral("start_date"), dateText(startDate.get()).value_or(QString()));
    add(QStringLiteral("end_date"), dateText(endDate.get()).value_or(QString()));
    add(QStringLiteral("search"), searchQuery.get());
    add(QStringLiteral("employee_id"), employee);
    target.params.append({QStringLiteral("format"), format});
    return target;
}

QCoro::Task<> AttendanceController::exportAttendanceReport(QString format,
                                                           std::optional<QString> employeeId,
                                                           QString mode) {
    AppLogger::d(QStringLiteral("Attendance export triggered: mode=") + mode +
                 QStringLiteral(", format=") + format);
    try {
        // Takes the filters before the first wait. Everything after it uses locals and static
        // helpers only, so the export can finish without checking whether the controller still
        // exists.
        const ExportTarget target = exportTarget(format, employeeId);
        QStringList shown;
        for (const auto& [name, value] : target.params)
            shown.append(name + QStringLiteral(": ") + value);
        AppLogger::d(QStringLiteral("Export parameters: {") + shown.join(QStringLiteral(", ")) +
                     u'}');
        // The mode is tested before the format: "print" and "whatsapp" apply whatever the format
        // is. With any other mode, "pdf" opens the viewer and every other format is downloaded.
        if (mode == u"print") {
            auto building = ExportHelper::getExportUrl(target.endpoint, target.params);
            const QString link = co_await std::move(building);
            auto printing = CardActionHelper::printPdfFromUrl(link);
            co_await std::move(printing);
        } else if (mode == u"whatsapp") {
            auto building = ExportHelper::getExportUrl(target.endpoint, target.params);
            const QString link = co_await std::move(building);
            CardRecord report =
                CardActionHelper::exportShareRecord(link, kReportTitle, std::nullopt, std::nullopt);
            auto sharing = CardActionHelper::handlePdfShareWhatsApp(std::move(report));
            co_await std::move(sharing);
        } else if (format == u"pdf") {
            auto building = ExportHelper::getExportUrl(target.endpoint, target.params);
            const QString link = co_await std::move(building);
            auto viewing = CardActionHelper::handlePdfViewSimple(link, kReportTitle);
            co_await std::move(viewing);
        } else {
            // Downloaded inside the app: the token never reaches the browser.
            auto exporting = ExportHelper::exportFileOrThrow(target.endpoint, target.params);
            co_await std::move(exporting);
        }
    } catch (...) {
        // The error text has every address masked: an export link carries the session token.
        const QString error = ControllerRequest::errorText(std::current_exception());
        AppLogger::e(kExportError + error);
        ModernToast::showError(kExportToast + error);
    }
}

} // namespace corvane
