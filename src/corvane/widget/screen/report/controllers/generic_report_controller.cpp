/*
 * Turns each filter-bar action of a staff report into a ReportFetchArgs and hands it to
 * fetchReportData, which fills in the stored employee and search and queues the load in loads_.
 * The queue calls the subclass's doFetchReportData when the load's turn comes. An action writes
 * its filter fields first and then reads them through storedFilters, so the order of those two
 * steps decides which rows are asked for. Reloads after a filter change rewind the paging fields
 * before they queue, while loadMoreData leaves them as they stand.
 */
#include "corvane/widget/screen/report/controllers/generic_report_controller.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/employee_helper.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"

#include <QPointer>

namespace corvane {

namespace {

// Whether the signed-in user is an employee, into `isEmployee`.
QCoro::Task<> checkUserType(QPointer<GenericReportController> controller) {
    const bool employee = EmployeeHelper::isEmployeeUser();
    if (controller)
        controller->isEmployee.set(employee);
    co_return;
}

} // namespace

// The queue holds `this` and makes the virtual call only when a load runs, so the call reaches the
// subclass's override and does not happen during construction.
GenericReportController::GenericReportController(EmployeeListSource source,
                                                 EmployeeListLoader loader)
    : employeeListSource(std::move(source))
    , onFetchEmployeeList(std::move(loader))
    , loads_([this](ReportFetchArgs args) { return doFetchReportData(std::move(args)); },
             QStringLiteral("report load")) {}

GenericReportController::~GenericReportController() = default;

void GenericReportController::onInit() {
    Controller::onInit();
    platform::async::fireAndForget(checkUserType(this), this);
}

void GenericReportController::onClose() {
    // A search still waiting out its delay would otherwise fire after the screen has closed.
    searchDebounce.cancel();
    Controller::onClose();
}

QList<ReportEmployeeChoice> GenericReportController::employeeList() const {
    return employeeListSource ? employeeListSource() : QList<ReportEmployeeChoice>{};
}

// A value given by the caller wins over the stored one. Dates are not filled in, so a caller that
// leaves them out passes on no range.
ReportFetchArgs GenericReportController::filledIn(ReportFetchArgs args) const {
    if (!args.employeeId)
        args.employeeId = ReportFilters::nonEmpty(selectedEmployeeId.get());
    if (!args.search)
        args.search = ReportFilters::nonEmpty(searchQuery.get());
    return args;
}

ReportFetchArgs GenericReportController::storedFilters() const {
    ReportFetchArgs args;
    args.startDate = ReportFilters::dateText(filterStartDate.get());
    args.endDate = ReportFilters::dateText(filterEndDate.get());
    args.employeeId = ReportFilters::nonEmpty(selectedEmployeeId.get());
    args.search = ReportFilters::nonEmpty(searchQuery.get());
    return args;
}

ReportRangeFields GenericReportController::rangeFields() {
    return ReportRangeFields{filterStartDate, filterEndDate, selectedPresetLabel};
}

QCoro::Task<> GenericReportController::fetchReportData(ReportFetchArgs args) {
    // Filling in comes before the queue compares arguments: with employee E7 stored, a call naming
    // E7 and a call naming nobody ask for the same employee.
    const ReportFetchArgs filled = filledIn(std::move(args));
    // Asked before request, which may start this very load and make the answer true for itself. It
    // only decides the log line; the joining happens in the queue.
    if (loads_.joins(filled))
        AppLogger::d(QStringLiteral("fetchReportData already in progress, merging request."));
    auto loading = loads_.request(filled, filled.isFirstPage());
    co_await std::move(loading);
}

QCoro::Task<> GenericReportController::fetchFromStart(ReportFetchArgs args) {
    // Paging is rewound at once, even when the load has to wait behind a running one.
    hasMore.set(true);
    currentPage.set(1);
    auto loading = fetchReportData(std::move(args));
    co_await std::move(loading);
}

QCoro::Task<> GenericReportController::forceRefreshOnOpen() {
    // Employee and search are left out because fetchReportData puts the stored ones back.
    ReportFetchArgs args;
    args.startDate = ReportFilters::dateText(filterStartDate.get());
    args.endDate = ReportFilters::dateText(filterEndDate.get());
    args.reset = true;
    return fetchFromStart(std::move(args));
}

QCoro::Task<> GenericReportController::initializeData() {
    if (hasReportRows())
        co_return;
    const QPointer<GenericReportController> self(this);
    ReportFetchArgs args;
    args.startDate = ReportFilters::dateText(filterStartDate.get());
    args.endDate = ReportFilters::dateText(filterEndDate.get());
    args.silent = true;
    const bool employee = EmployeeHelper::isEmployeeUser();
    if (employee) {
        const std::optional<QString> ownId = EmployeeHelper::getEmployeeProfileId();
        if (ownId && !ownId->isEmpty()) {
            // Stored as well as passed, so later refreshes and next pages, which read
            // storedFilters, stay on this employee.
            selectedEmployeeId.set(*ownId);
            // An id missing from the list, or listed without a name, leaves the stored name as it
            // was.
            for (const ReportEmployeeChoice& choice : employeeList()) {
                if (choice.id == *ownId) {
                    if (choice.name)
                        selectedEmployeeName.set(*choice.name);
                    break;
                }
            }
            args.employeeId = *ownId;
            args.reset = true;
            auto loading = fetchReportData(std::move(args));
            co_await std::move(loading);
            co_return;
        }
    } else if (onFetchEmployeeList && employeeList().isEmpty()) {
        auto fetching = onFetchEmployeeList();
        co_await std::move(fetching);
        // The controller may have been closed or destroyed while the employees loaded; `self` is
        // tested first because isClosed needs a live object.
        if (!self || self->isClosed())
            co_return;
    }
    auto loading = fetchReportData(std::move(args));
    co_await std::move(loading);
}

QCoro::Task<> GenericReportController::refreshAllData(bool silent) {
    ReportFetchArgs args = storedFilters();
    args.reset = true;
    args.silent = silent;
    return fetchFromStart(std::move(args));
}

QCoro::Task<> GenericReportController::loadMoreData() {
    // The captureless lambda gives an already finished task, since this function returns a task
    // without being a coroutine itself.
    if (isLoadingMore.get() || !hasMore.get())
        return []() -> QCoro::Task<> { co_return; }();
    ReportFetchArgs args = storedFilters();
    // currentPage is not raised here: at page 2 this asks for 3, and if the queue drops the call
    // the next one asks for 3 again.
    args.page = currentPage.get() + 1;
    return fetchReportData(std::move(args));
}

QCoro::Task<> GenericReportController::selectEmployee(QString employeeId, QString employeeName) {
    selectedEmployeeId.set(employeeId);
    selectedEmployeeName.set(std::move(employeeName));
    ReportFetchArgs args = storedFilters();
    args.employeeId = ReportFilters::nonEmpty(employeeId);
    args.reset = true;
    return fetchFromStart(std::move(args));
}

QCoro::Task<> GenericReportController::clearEmployeeFilter() {
    // Emptied before the load is built, or fetchReportData would fill the old employee back in.
    selectedEmployeeId.set(QString());
    selectedEmployeeName.set(QString());
    ReportFetchArgs args = storedFilters();
    args.reset = true;
    return fetchFromStart(std::move(args));
}

QCoro::Task<> GenericReportController::applyDateFilter() {
    ReportFetchArgs args = storedFilters();
    args.reset = true;
    return fetchFromStart(std::move(args));
}

QCoro::Task<> GenericReportController::clearDateFilter() {
    rangeFields().clear();
    ReportFetchArgs args = storedFilters();
    args.reset = true;
    return fetchFromStart(std::move(args));
}

void GenericReportController::setCustomRange(const QDate& start, const QDate& end) {
    rangeFields().setCustomRange(start, end);
}

void GenericReportController::setPresetToday() {
    rangeFields().setToday();
}

void GenericReportController::setPresetYesterday() {
    rangeFields().setYesterday();
}

void GenericReportController::setPresetLast7Days() {
    rangeFields().setLast7Days();
}

void GenericReportController::setPresetLast30Days() {
    rangeFields().setLast30Days();
}

void GenericReportController::setPresetThisMonth() {
    rangeFields().setThisMonth();
}

void GenericReportController::setPresetLastMonth() {
    rangeFields().setLastMonth();
}

void GenericReportController::updateSearch(const QString& text) {
    searchQuery.set(text);
    searchDebounce.run([this, text] {
        if (isClosed())
            return;
        hasMore.set(true);
        currentPage.set(1);
        // Filters are read when the delay ends, so an employee or range chosen meanwhile is
        // included.
        ReportFetchArgs args = storedFilters();
        args.search = ReportFilters::nonEmpty(text);
        args.page = 1;
        args.reset = true;
        args.silent = true;
        platform::async::fireAndForget(fetchReportData(std::move(args)), this);
    });
}

} // namespace corvane
