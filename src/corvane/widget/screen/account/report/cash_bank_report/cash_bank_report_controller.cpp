/*
 * Loads the cash or bank book page by page and publishes its rows and totals. Opening the report
 * and changing a filter both end in startReload, which asks for page 1 with the filters then in
 * force. The paging itself is left to load, which calls back into the functions set in
 * loadOptions: one takes rows, totals and page count out of an answer, another uses that page
 * count to decide whether to go on.
 */
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_controller.h"

#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"

#include <utility>

namespace corvane {

namespace {

QString totalText(const std::optional<platform::json::JsonNumber>& value) {
    return value ? account_report::numberText(*value) : QStringLiteral("0");
}

} // namespace

// Members are built in the order they are declared, so loadOptions runs before the totals and the
// page count exist. It may capture this, but must not read or set them. The filter callback
// likewise needs load, which is built after filters.
CashBankReportController::CashBankReportController(QString type)
    : reportType(std::move(type))
    , filters(*this, account_report::PresetFamily::A, [this] { startReload(); })
    , load(this, loadOptions()) {}

QString CashBankReportController::tagFor(const QString& type) {
    return type + QStringLiteral("_report");
}

// Any type but "cash" goes to the bank endpoint, while tagFor follows the type's own text.
QString CashBankReportController::endpoint() const {
    return reportType == QLatin1String("cash") ? QStringLiteral("cash_report")
                                               : QStringLiteral("bank_report");
}

// Reads the filters at the moment of the call. With only a start date set, page 2 gives "page" 2
// and a "filter" holding just "start_date".
boost::json::object CashBankReportController::body(int page) const {
    boost::json::object out;
    out["page"] = page;
    boost::json::object filter;
    if (const auto text = filters.searchUntrimmed())
        filter["search"] = text->toStdString();
    if (const auto start = filters.startDateText())
        filter["start_date"] = start->toStdString();
    if (const auto end = filters.endDateText())
        filter["end_date"] = end->toStdString();
    if (!filter.empty())
        out["filter"] = std::move(filter);
    return out;
}

// Compares texts, not numbers: a total that reads "0.0" keeps the summary visible even without
// rows.
bool CashBankReportController::summaryHidden() const {
    const QString zero = QStringLiteral("0");
    return load.list.items.isEmpty() && totalAmount.get() == zero && totalReceipted.get() == zero &&
           totalPayment.get() == zero;
}

QString CashBankReportController::emptyText() const {
    return filters.narrowed() ? QStringLiteral("No Data found") : QStringLiteral("No Data Found");
}

account_report::ReportPagedLoad<CashBankReportData>::Options
CashBankReportController::loadOptions() {
    account_report::ReportPagedLoad<CashBankReportData>::Options o;
    o.failureLogPrefix = QStringLiteral("Exception fetching report data: ");
    o.rows = [this](const platform::json::JsonObject& answer) {
        const CashBankReportEntity entity = CashBankReportEntity::fromJson(answer);
        totalAmount.set(totalText(entity.totalAmount));
        totalReceipted.set(totalText(entity.totalReceipted));
        totalPayment.set(totalText(entity.totalPayment));
        // An answer without a page count means a single page, so paging ends after page 1.
        totalPages_ = entity.totalPage.value_or(1);
        return entity.data.value_or(QList<CashBankReportData>{});
    };
    // Relies on the page count stored by rows, so rows must have handled the same answer first.
    // With 3 pages, page 2 goes on and page 3 stops.
    o.hasMore = [this](const platform::json::JsonObject&, int page, qsizetype) {
        return page < totalPages_;
    };
    // Logs only an answer that arrived with a bad HTTP status; a result marked as failed is passed
    // over here.
    o.notApplied = [](const ApiResult& result, bool) {
        if (!result.failed() && !result.isHttpOk())
            AppLogger::e(QStringLiteral("Error fetching report data: ") +
                         QString::number(result.httpStatus()));
    };
    o.clearTotals = [this] {
        totalAmount.set(QStringLiteral("0"));
        totalReceipted.set(QStringLiteral("0"));
        totalPayment.set(QStringLiteral("0"));
    };
    return o;
}

QCoro::Task<> CashBankReportController::fetchReport(bool reset, bool silent) {
    if (!reset) {
        auto more = loadMore();
        co_await std::move(more);
        co_return;
    }
    // Body and filter key are taken in the same step, so both describe the same filters. The
    // silent flag is turned round, as load expects whether to show loading.
    auto loading = load.loadFirst(ApiCall::post(endpoint(), body(1)), filters.key(), !silent);
    co_await std::move(loading);
}

QCoro::Task<> CashBankReportController::loadMore() {
    auto loading =
        load.loadMore([this](int page) { return ApiCall::post(endpoint(), body(page)); });
    co_await std::move(loading);
}

QCoro::Task<> CashBankReportController::forceRefreshOnOpen() {
    auto loading = fetchReport(true, false);
    co_await std::move(loading);
}

// Starts the load without waiting for it, because filter callback and onInit are plain functions
// that cannot await.
void CashBankReportController::startReload() {
    ControllerRequest::startLogged(fetchReport(true),
                                   QStringLiteral("Exception fetching report data: "), this);
}

void CashBankReportController::onInit() {
    startReload();
}

} // namespace corvane
