/*
 * Posts the payment report request page by page and gathers the answers in paymentList. Filter
 * actions store their fields, build arguments from storedFilters and go through fetchFromStart,
 * which rewinds the paging; next pages skip that step. Both end in fetchPaymentReportData, which
 * fills in the stored employee and search and queues the call in loads_, and the queue runs load.
 * currentPage moves forward only once a page's answer has been read, so loadMoreData can work out
 * the next page from it.
 */
#include "corvane/widget/screen/report/controllers/payment_report_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/helper/employee_helper.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "platform/async/fire_and_forget.h"

#include <QPointer>

namespace corvane {

namespace {

const QString kFetchError = QStringLiteral("Error fetching payment report data: ");

// A route opened again reloads the report registered by its screen.
[[maybe_unused]] const bool kRefresher = [] {
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/paymentReport"),
        ReportForceRefreshHelper::refresherOf<PaymentReportController>({}));
    return true;
}();

QCoro::Task<> checkUserType(QPointer<PaymentReportController> controller) {
    const bool employee = EmployeeHelper::isEmployeeUser();
    if (controller)
        controller->isEmployee.set(employee);
    co_return;
}

// A finished task for functions that return a task without being coroutines themselves.
QCoro::Task<> nothing() {
    co_return;
}

} // namespace

PaymentReportController::PaymentReportController(EmployeeListSource source,
                                                 EmployeeListLoader loader)
    : employeeListSource(std::move(source))
    , employeeListLoader(std::move(loader))
    , loads_([this](ReportFetchArgs args) { return load(std::move(args)); },
             QStringLiteral("payment report load")) {}

PaymentReportController::~PaymentReportController() = default;

void PaymentReportController::onInit() {
    Controller::onInit();
    platform::async::fireAndForget(checkUserType(this), this);
}

QList<ReportEmployeeChoice> PaymentReportController::employeeList() const {
    return employeeListSource ? employeeListSource() : QList<ReportEmployeeChoice>{};
}

// Leaves page, reset and silent at their defaults for the caller to set.
ReportFetchArgs PaymentReportController::storedFilters() const {
    ReportFetchArgs args;
    args.startDate = ReportFilters::dateText(filterStartDate.get());
    args.endDate = ReportFilters::dateText(filterEndDate.get());
    args.employeeId = ReportFilters::nonEmpty(selectedEmployeeId.get());
    args.search = ReportFilters::nonEmpty(searchQuery.get());
    return args;
}

ReportRangeFields PaymentReportController::rangeFields() {
    return ReportRangeFields{filterStartDate, filterEndDate, selectedPresetLabel};
}

QCoro::Task<> PaymentReportController::fetchPaymentReportData(ReportFetchArgs args) {
    // A caller's own value wins. Filling in happens before the queue compares arguments, so a call
    // that names the stored employee and one that names nobody ask for the same employee.
    if (!args.employeeId)
        args.employeeId = ReportFilters::nonEmpty(selectedEmployeeId.get());
    if (!args.search)
        args.search = ReportFilters::nonEmpty(searchQuery.get());
    // Read before the move: the arguments of one call can be built in either order, and
    // isFirstPage could otherwise see moved-from values.
    const bool firstPage = args.isFirstPage();
    auto loading = loads_.request(std::move(args), firstPage);
    co_await std::move(loading);
}

QCoro::Task<> PaymentReportController::load(ReportFetchArgs args) {
    const bool firstPage = args.isFirstPage();
    if (firstPage) {
        currentPage.set(1);
        hasMore.set(true);
        if (!args.silent)
            isLoading.set(true);
    } else {
        // A later page ends here without a request once hasMore is false; no flag has been raised
        // yet, so none needs clearing.
        if (!hasMore.get())
            co_return;
        isLoadingMore.set(true);
    }

    const std::optional<QString> employee =
        ReportFilters::resolveEmployee(args.employeeId, selectedEmployeeId);
    boost::json::object body;
    // Every key is in every request, with textOrNull supplying the value for a filter that is not
    // set.
    body["start_date"] = ControllerRequest::textOrNull(args.startDate);
    body["end_date"] = ControllerRequest::textOrNull(args.endDate);
    body["employee_id"] = ControllerRequest::textOrNull(employee);
    body["search"] = ControllerRequest::textOrNull(args.search);
    body["page"] = args.page;

    auto sending =
        ControllerRequest::post(this, QStringLiteral("receive_payment_report"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;

    // A failed call, a bad HTTP status or an unreadable body leaves the rows as they are and moves
    // no page forward: when page 3 fails, currentPage stays 2 and loadMoreData asks for 3 again.
    if (result.failed()) {
        ControllerRequest::logFailure(result, kFetchError);
    } else if (result.isHttpOk()) {
        const auto entity =
            ControllerRequest::read(result, kFetchError, &ReceivePayementReportEntity::fromJson);
        if (entity) {
            QList<ReceivePayementReportData> listed = paymentList.get();
            mergePaymentReportPage(listed, *entity, firstPage);
            const bool broughtRows = entity->data && !entity->data->isEmpty();
            paymentReport.set(entity);
            if (firstPage) {
                paymentList.assignAll(std::move(listed));
            } else {
                // Only the rows past the current length are appended: with 20 shown and 35 after
                // the merge, mid(20) gives the 15 new ones. This counts on the merge keeping the
                // listed rows in front.
                const QList<ReceivePayementReportData> added = listed.mid(paymentList.size());
                paymentList.addAll(added);
            }
            // The end is found by an empty page, not by a page count: if pages 1 and 2 hold rows,
            // page 3 is still asked for and ends the paging when it brings none.
            hasMore.set(broughtRows);
            currentPage.set(args.page);
        }
    }

    // A silent load did not raise isLoading, so it leaves it alone.
    if (!args.silent)
        isLoading.set(false);
    isLoadingMore.set(false);
}

QCoro::Task<> PaymentReportController::fetchFromStart(ReportFetchArgs args) {
    // load rewinds these as well, but only when its turn comes; here they change even while
    // another load is still running.
    hasMore.set(true);
    currentPage.set(1);
    auto loading = fetchPaymentReportData(std::move(args));
    co_await std::move(loading);
}

QCoro::Task<> PaymentReportController::initializeData() {
    const QPointer<PaymentReportController> self(this);
    ReportFetchArgs args;
    args.startDate = ReportFilters::dateText(filterStartDate.get());
    args.endDate = ReportFilters::dateText(filterEndDate.get());
    args.silent = true;
    if (EmployeeHelper::isEmployeeUser()) {
        const std::optional<QString> ownId = EmployeeHelper::getEmployeeProfileId();
        if (ownId && !ownId->isEmpty()) {
            // Stored so that later refreshes and next pages, which read storedFilters, keep to
            // this employee.
            selectedEmployeeId.set(*ownId);
            // An employee not in the list stands in as one with an empty name.
            ReportEmployeeChoice found{QString(), QString()};
            for (const ReportEmployeeChoice& choice : employeeList()) {
                if (choice.id == *ownId) {
                    found = choice;
                    break;
                }
            }
            // An employee missing from the list therefore gets an empty name, while one listed
            // without a name keeps the stored name.
            if (found.name)
                selectedEmployeeName.set(*found.name);
            args.employeeId = *ownId;
            args.reset = true;
            auto loading = fetchPaymentReportData(std::move(args));
            co_await std::move(loading);
            co_return;
        }
    } else if (employeeListLoader && employeeList().isEmpty()) {
        auto fetching = employeeListLoader();
        co_await std::move(fetching);
        // The controller may have gone during the await, so `self` is tested before isClosed is
        // called on it.
        if (!self || self->isClosed())
            co_return;
    }
    auto loading = fetchPaymentReportData(std::move(args));
    co_await std::move(loading);
}

QCoro::Task<> PaymentReportController::loadMoreData() {
    if (isLoadingMore.get() || !hasMore.get())
        return nothing();
    ReportFetchArgs args = storedFilters();
    args.page = currentPage.get() + 1;
    return fetchPaymentReportData(std::move(args));
}

QCoro::Task<> PaymentReportController::refreshAllData() {
    ReportFetchArgs args = storedFilters();
    args.reset = true;
    return fetchFromStart(std::move(args));
}

QCoro::Task<> PaymentReportController::forceRefreshOnOpen() {
    // The stored employee and search are added in fetchPaymentReportData.
    ReportFetchArgs args;
    args.startDate = ReportFilters::dateText(filterStartDate.get());
    args.endDate = ReportFilters::dateText(filterEndDate.get());
    args.reset = true;
    return fetchFromStart(std::move(args));
}

QCoro::Task<> PaymentReportController::selectEmployee(QString employeeId, QString employeeName) {
    // The fields come first because storedFilters reads them; employeeId is not moved, since it is
    // used again below.
    selectedEmployeeId.set(employeeId);
    selectedEmployeeName.set(std::move(employeeName));
    ReportFetchArgs args = storedFilters();
    args.employeeId = ReportFilters::nonEmpty(employeeId);
    args.reset = true;
    return fetchFromStart(std::move(args));
}

QCoro::Task<> PaymentReportController::clearEmployeeFilter() {
    selectedEmployeeId.set(QString());
    selectedEmployeeName.set(QString());
    ReportFetchArgs args = storedFilters();
    args.reset = true;
    return fetchFromStart(std::move(args));
}

QCoro::Task<> PaymentReportController::applyDateFilter() {
    ReportFetchArgs args = storedFilters();
    args.reset = true;
    return fetchFromStart(std::move(args));
}

QCoro::Task<> PaymentReportController::clearDateFilter() {
    rangeFields().clear();
    ReportFetchArgs args = storedFilters();
    args.reset = true;
    return fetchFromStart(std::move(args));
}

// The range setters from here on only store; the rows change when applyDateFilter or another
// reload reads the range.
void PaymentReportController::setCustomRange(const QDate& start, const QDate& end) {
    rangeFields().setCustomRange(start, end);
}

void PaymentReportController::setPresetToday() {
    rangeFields().setToday();
}

void PaymentReportController::setPresetYesterday() {
    rangeFields().setYesterday();
}

void PaymentReportController::setPresetLast7Days() {
    rangeFields().setLast7Days();
}

void PaymentReportController::setPresetLast30Days() {
    rangeFields().setLast30Days();
}

void PaymentReportController::setPresetThisMonth() {
    rangeFields().setThisMonth();
}

void PaymentReportController::setPresetLastMonth() {
    rangeFields().setLastMonth();
}

void PaymentReportController::updateSearch(const QString& text) {
    searchQuery.set(text);
    hasMore.set(true);
    currentPage.set(1);
    ReportFetchArgs args = storedFilters();
    args.search = ReportFilters::nonEmpty(text);
    args.reset = true;
    args.silent = true;
    // No delay is used here; the queue limits the requests instead. While a load for "a" runs,
    // "ab" waits and is then replaced by "abc", so two loads run in all.
    platform::async::fireAndForget(fetchPaymentReportData(std::move(args)), this);
}

} // namespace corvane
