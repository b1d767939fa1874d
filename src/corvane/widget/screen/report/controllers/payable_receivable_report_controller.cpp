/*
 * Loads either the payable or the receivable report page by page, the kind being fixed at
 * construction. Search, range, preset and reopen actions store their fields and then call
 * fetchReport, which copies them into a ReportFetchArgs through argsFor and hands that to loads_;
 * the queue calls load, which posts the request and replaces or extends reportList. Fields must be
 * written before fetchReport is called, since the arguments are fixed there. loadRunning_ links
 * the two ends: load raises it, and loadMore reads it to stay out of the queue while a page is on
 * its way.
 */
#include "corvane/widget/screen/report/controllers/payable_receivable_report_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/screen/report/controllers/report_filters.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"

namespace corvane {

namespace {

// A route opened again reloads the report its screen registered.
[[maybe_unused]] const bool kRefreshers = [] {
    // The bool exists only so that this runs during static initialization. Each route is tied to
    // the tag of its own type.
    for (const ReportBalanceType type : {ReportBalanceType::payable, ReportBalanceType::receivable})
        ReportForceRefreshHelper::setRefresher(
            type == ReportBalanceType::payable ? QStringLiteral("/payableReport")
                                               : QStringLiteral("/receivableReport"),
            ReportForceRefreshHelper::refresherOf<PayableReceivableReportController>(
                PayableReceivableReportController::tagOf(type)));
    return true;
}();

} // namespace

PayableReceivableReportController::PayableReceivableReportController(ReportBalanceType type,
                                                                     QObject* parent)
    : Controller(parent)
    , balanceType(type)
    , loads_([this](ReportFetchArgs args) { return load(std::move(args)); },
             QStringLiteral("payable or receivable report load")) {}

PayableReceivableReportController::~PayableReceivableReportController() = default;

void PayableReceivableReportController::onClose() {
    // A search still waiting would otherwise start a load on a closed controller.
    searchDebounce_.cancel();
}

QString PayableReceivableReportController::endpointOf(ReportBalanceType type) {
    return type == ReportBalanceType::payable ? QStringLiteral("payable_report")
                                              : QStringLiteral("receivable_report");
}

QString PayableReceivableReportController::tagOf(ReportBalanceType type) {
    return endpointOf(type);
}

QString PayableReceivableReportController::typeWord(ReportBalanceType type) {
    return type == ReportBalanceType::payable ? QStringLiteral("Payable")
                                              : QStringLiteral("Receivable");
}

QString PayableReceivableReportController::typeName(ReportBalanceType type) {
    return type == ReportBalanceType::payable ? QStringLiteral("ReportBalanceType.payable")
                                              : QStringLiteral("ReportBalanceType.receivable");
}

QString PayableReceivableReportController::twoDecimals(
    const std::optional<platform::json::JsonNumber>& value) {
    // An answer without a total reads the same as the amount emptyFirstPage sets.
    if (!value)
        return QStringLiteral("0.00");
    return platform::number::Money::fromNumberOrZero(value->toDouble()).toFixed2();
}

// Takes the filters as they are at the call; a load that waits in the queue keeps these values
// even when the fields change meanwhile.
ReportFetchArgs PayableReceivableReportController::argsFor(int page, bool reset,
                                                           bool silent) const {
    ReportFetchArgs args;
    args.page = page;
    args.reset = reset;
    args.silent = silent;
    args.search = ReportFilters::nonEmpty(searchQuery.get());
    args.startDate = ReportFilters::dateText(filterStartDate.get());
    args.endDate = ReportFilters::dateText(filterEndDate.get());
    return args;
}

QCoro::Task<> PayableReceivableReportController::fetchReport(bool reset, bool silent) {
    // For a next page the caller must have raised currentPage first: with currentPage 3 this asks
    // for page 3, and with reset for page 1.
    const ReportFetchArgs args = argsFor(reset ? 1 : currentPage.get(), reset, silent);
    auto loading = loads_.request(args, args.isFirstPage());
    co_await std::move(loading);
}

QCoro::Task<> PayableReceivableReportController::forceRefreshOnOpen() {
    auto loading = fetchReport(true);
    co_await std::move(loading);
}

QCoro::Task<> PayableReceivableReportController::loadMore() {
    // Also not while a silent first page loads: the page asked for would be dropped and skipped.
    if (!hasMore.get() || isLoadingMore.get() || isLoading.get() || loadRunning_)
        co_return;
    // Raised before the call because fetchReport takes the page number from it.
    currentPage.set(currentPage.get() + 1);
    auto loading = fetchReport(false, true);
    co_await std::move(loading);
}

// Ends paging after a failed or unusable answer. A failed first page also clears the rows and
// total, while a failed later page keeps what is already listed; loadMore then does nothing until
// a first page loads again and sets hasMore.
void PayableReceivableReportController::emptyFirstPage(bool firstPage) {
    if (firstPage) {
        reportList.clear();
        totalAmount.set(QStringLiteral("0.00"));
    }
    hasMore.set(false);
}

QCoro::Task<> PayableReceivableReportController::load(ReportFetchArgs args) {
    // Taken before the await so that the code after it can tell whether the controller still
    // exists.
    const platform::async::Guard alive(this);
    // Covers silent first pages too, which raise neither isLoading nor isLoadingMore.
    loadRunning_ = true;
    const bool firstPage = args.isFirstPage();
    if (firstPage) {
        currentPage.set(1);
        hasMore.set(true);
        if (!args.silent)
            isLoading.set(true);
    } else {
        isLoadingMore.set(true);
    }
    boost::json::object body;
    body["page"] = args.page;
    // Filters that are not set are left out of the body altogether.
    if (args.search)
        body["search"] = args.search->toStdString();
    if (args.startDate)
        body["start_date"] = args.startDate->toStdString();
    if (args.endDate)
        body["end_date"] = args.endDate->toStdString();
    auto sending = ControllerRequest::post(this, endpointOf(balanceType), std::move(body));
    const ApiResult result = co_await std::move(sending);
    // Must come before any member is touched, as the controller may have been destroyed during the
    // request.
    if (result.ownerGone() || !alive)
        co_return;
    loadRunning_ = false;
    const QString type = typeName(balanceType);
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Exception fetching ") + type +
                     QStringLiteral(" report data: ") + result.failureLog());
        emptyFirstPage(firstPage);
    } else if (!result.isHttpOk()) {
        AppLogger::e(QStringLiteral("Error fetching ") + type + QStringLiteral(" report data: ") +
                     QString::number(result.httpStatus()));
        emptyFirstPage(firstPage);
    } else {
        const auto entity = ControllerRequest::read(
            result, QStringLiteral("Exception fetching ") + type + QStringLiteral(" report data: "),
            &PayableReceivableReportEntity::fromJson);
        // An HTTP success still counts as a failed load when the body cannot be read or its status
        // is not 1.
        if (entity && entity->status == 1) {
            totalAmount.set(twoDecimals(balanceType == ReportBalanceType::payable
                                            ? entity->totalPayable
                                            : entity->totalReceivable));
            const QList<PayableReceivableReportData> rows =
                entity->data.value_or(QList<PayableReceivableReportData>{});
            if (firstPage)
                reportList.assignAll(rows);
            else
                reportList.addAll(rows);
            // Page 2 of 3 leaves more to load and page 3 does not; a missing page count is taken
            // as 1, which ends the paging.
            hasMore.set(args.page < entity->totalPage.value_or(1));
        } else {
            emptyFirstPage(firstPage);
        }
    }
    // Both can be cleared whichever was raised, because the queue runs one load at a time.
    isLoading.set(false);
    isLoadingMore.set(false);
}

void PayableReceivableReportController::search(const QString& text) {
    searchQuery.set(text);
    // Captures no text: fetchReport reads searchQuery when the delay ends, so the latest text is
    // the one loaded.
    searchDebounce_.run([this] { platform::async::fireAndForget(fetchReport(true), this); });
}

namespace {

ReportRangeFields rangeOf(PayableReceivableReportController& c) {
    return {c.filterStartDate, c.filterEndDate, c.selectedPresetLabel};
}

} // namespace

QCoro::Task<> PayableReceivableReportController::setCustomRange(QDate start, QDate end) {
    rangeOf(*this).setCustomRange(start, end);
    auto loading = fetchReport(true);
    co_await std::move(loading);
}

// Defines one preset member per use: VELKORA_PRESET(Today, setToday) becomes setPresetToday, which
// stores the range and then reloads.
#define VELKORA_PRESET(Name, setter)                                                               \
    QCoro::Task<> PayableReceivableReportController::setPreset##Name() {                           \
        rangeOf(*this).setter();                                                                   \
        auto loading = fetchReport(true);                                                          \
        co_await std::move(loading);                                                               \
    }
// A further preset needs a use here, a declaration in the class and, to be reachable by label, a
// row in applyPreset's table.
VELKORA_PRESET(Today, setToday)
VELKORA_PRESET(Yesterday, setYesterday)
VELKORA_PRESET(Last7Days, setLast7Days)
VELKORA_PRESET(Last30Days, setLast30Days)
VELKORA_PRESET(ThisMonth, setThisMonth)
VELKORA_PRESET(LastMonth, setLastMonth)
#undef VELKORA_PRESET

bool PayableReceivableReportController::applyPreset(const QString& label) {
    const QList<std::pair<QString, QCoro::Task<> (PayableReceivableReportController::*)()>> table{
        {DatePresetHelper::kToday, &PayableReceivableReportController::setPresetToday},
        {DatePresetHelper::kYesterday, &PayableReceivableReportController::setPresetYesterday},
        {DatePresetHelper::kLast7Days, &PayableReceivableReportController::setPresetLast7Days},
        {DatePresetHelper::kLast30Days, &PayableReceivableReportController::setPresetLast30Days},
        {DatePresetHelper::kThisMonth, &PayableReceivableReportController::setPresetThisMonth},
        {DatePresetHelper::kLastMonth, &PayableReceivableReportController::setPresetLastMonth},
    };
    for (const auto& [name, preset] : table) {
        if (name == label) {
            // The reload is not awaited, so true means that the label was known, not that the load
            // succeeded.
            platform::async::fireAndForget((this->*preset)(), this);
            return true;
        }
    }
    // An unknown label leaves range and rows untouched.
    return false;
}

QCoro::Task<> PayableReceivableReportController::clearDateFilter() {
    rangeOf(*this).clear();
    auto loading = fetchReport(true);
    co_await std::move(loading);
}

} // namespace corvane
