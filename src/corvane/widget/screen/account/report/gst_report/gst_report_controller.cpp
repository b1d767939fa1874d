/*
 * Loads the GST report page by page and publishes its totals and summary as observable values. A
 * changed filter goes through startReload() to fetchReport(), which asks for page 1, while
 * loadMore() goes through the same method for the next page. The paged loader handles both with
 * the callbacks from loadOptions(): one reads an answer into the totals and hands back its rows,
 * another decides whether more pages follow.
 */
#include "corvane/widget/screen/account/report/gst_report/gst_report_controller.h"

#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"
#include "platform/json/text_forms.h"

#include <utility>

namespace corvane {

namespace {

const QString kErrorLog = QStringLiteral("Error fetching GST report: ");
const QString kExceptionLog = QStringLiteral("Exception fetching GST report: ");

} // namespace

const QString GstReportController::kTag = QStringLiteral("gst_report");

// loadOptions() runs while the object is still being built. It copies a constant and stores
// lambdas over this, so it reads no member that may not exist yet.
GstReportController::GstReportController()
    : filters(*this, account_report::PresetFamily::A, [this] { startReload(); })
    , load(this, loadOptions()) {}

// Turns the chosen label into the value sent as "type". No choice and blank text become "all"; "
// Sales Invoice " is trimmed and becomes "sales"; a text not in the table goes out trimmed but
// otherwise unchanged. Matching is case-sensitive.
QString GstReportController::typeValue(const std::optional<QString>& filter) {
    if (!filter)
        return QStringLiteral("all");
    const QString text = filter->trimmed();
    if (text.isEmpty())
        return QStringLiteral("all");
    // Each entry accepts the label and the request value itself, so a value already converted
    // stays the same.
    static const QList<QPair<QStringList, QString>> table{
        {{QStringLiteral("All"), QStringLiteral("all")}, QStringLiteral("all")},
        {{QStringLiteral("Sales Invoice"), QStringLiteral("sales")}, QStringLiteral("sales")},
        {{QStringLiteral("Purchase Invoice"), QStringLiteral("purchase")},
         QStringLiteral("purchase")},
        {{QStringLiteral("GST Expenses"), QStringLiteral("expense")}, QStringLiteral("expense")},
        {{QStringLiteral("Sales Return"), QStringLiteral("sales_return")},
         QStringLiteral("sales_return")},
        {{QStringLiteral("Purchase Return"), QStringLiteral("purchase_return")},
         QStringLiteral("purchase_return")},
    };
    for (const auto& [texts, value] : table)
        if (texts.contains(text))
            return value;
    return text;
}

platform::number::Money
GstReportController::moneyOf(const std::optional<platform::json::JsonNumber>& value) {
    if (!value)
        return Money{};
    if (value->isInteger()) {
        const qint64 rupees = value->toInt();
        // The limit is compared in whole rupees, before any conversion to paise, so the conversion
        // cannot overflow. An amount beyond it, either way, becomes zero, as a missing one does.
        if (rupees > Money::kMaxPaise / 100 || rupees < -Money::kMaxPaise / 100)
            return Money{};
        return Money::rupees(rupees);
    }
    // Through the number's shortest decimal text, so 1.005 is 101 paise.
    return Money::fromNumberOrZero(value->toDouble());
}

// Dates and search text that are not set are left out of the request, while page and type are
// always sent.
boost::json::object GstReportController::body(int page) const {
    boost::json::object out;
    out["page"] = page;
    if (const auto start = filters.startDateText())
        out["start_date"] = start->toStdString();
    if (const auto end = filters.endDateText())
        out["end_date"] = end->toStdString();
    if (const auto search = filters.searchTrimmed())
        out["search"] = search->toStdString();
    out["type"] = typeValue(entryTypeFilter.get()).toStdString();
    return out;
}

bool GstReportController::filtered() const {
    const std::optional<QString> type = entryTypeFilter.get();
    return filters.narrowed() || (type && !type->isEmpty());
}

QString GstReportController::emptyText() const {
    return filtered() ? QStringLiteral("No Data found") : QStringLiteral("No GST Data Found");
}

// Uses the converted type, so "Sales Invoice" and "sales" give the same key, as do no type and
// "All".
QString GstReportController::filterKey() const {
    return filters.key() + QLatin1Char('|') + typeValue(entryTypeFilter.get());
}

account_report::ReportPagedLoad<GstReportData>::Options GstReportController::loadOptions() {
    account_report::ReportPagedLoad<GstReportData>::Options o;
    o.failureLogPrefix = kExceptionLog;
    // Besides returning the rows, this overwrites the totals, the summary and the page count with
    // those of the answer being read.
    o.rows = [this](const platform::json::JsonObject& answer) {
        const GstReportEntity entity = GstReportEntity::fromJson(answer);
        totalTaxable.set(moneyOf(entity.totalTaxable));
        totalCgst.set(moneyOf(entity.totalCgst));
        totalSgst.set(moneyOf(entity.totalSgst));
        totalIgst.set(moneyOf(entity.totalIgst));
        totalGst.set(moneyOf(entity.totalGst));
        netGstPayable.set(moneyOf(entity.netGstPayable));
        GstSummaryValues values;
        if (entity.summary) {
            const GstReportSummary& s = *entity.summary;
            values.present = true;
            // The order fixes what each index of texts and amounts means: sales is 0, purchase 1,
            // expense 2, sales return 3 and purchase return 4.
            const QList<std::optional<platform::json::JsonNumber>> each{
                s.salesGst, s.purchaseGst, s.expenseGst, s.salesReturnGst, s.purchaseReturnGst};
            for (int i = 0; i < each.size(); ++i) {
                values.texts[i] =
                    each.at(i) ? account_report::numberText(*each.at(i)) : QStringLiteral("0");
                values.amounts[i] = moneyOf(each.at(i));
            }
        }
        // Set even when the answer has no summary, so an earlier one does not linger.
        summary.set(values);
        totalPages_ = entity.totalPage;
        return entity.data.value_or(QList<GstReportData>{});
    };
    o.hasMore = [this](const platform::json::JsonObject&, int page, qsizetype rows) {
        // Without a usable page count, a full page suggests that more follow. With a count of 3,
        // page 2 has more and page 3 does not. totalPages_ comes from the rows callback, so that
        // must run first for the same answer.
        if (!totalPages_ || *totalPages_ < 1)
            return rows >= kPageRows;
        return page < *totalPages_;
    };
    o.notApplied = [](const ApiResult& result, bool) {
        if (!result.failed() && !result.isHttpOk())
            AppLogger::e(kErrorLog + QString::number(result.httpStatus()));
    };
    o.clearTotals = [this] { _resetTotals(); };
    return o;
}

void GstReportController::_resetTotals() {
    totalTaxable.set(Money{});
    totalCgst.set(Money{});
    totalSgst.set(Money{});
    totalIgst.set(Money{});
    totalGst.set(Money{});
    netGstPayable.set(Money{});
    summary.set(GstSummaryValues{});
}

QCoro::Task<> GstReportController::fetchReport(bool forceRefresh, bool loadMore) {
    // forceRefresh wins when both flags are set, and with neither set page 1 is loaded as well.
    if (loadMore && !forceRefresh) {
        auto more = load.loadMore([this](int page) {
            // The loader supplies the page number, and the body takes the filters as they stand at
            // this call.
            const boost::json::object b = body(page);
            AppLogger::d(QStringLiteral("Fetching GST Report page ") + QString::number(page) +
                         QStringLiteral(" with body: ") + platform::json::compactJson(b));
            return ApiCall::post(QStringLiteral("gst_report"), b);
        });
        co_await std::move(more);
        co_return;
    }
    const boost::json::object b = body(1);
    AppLogger::d(QStringLiteral("Fetching GST Report page 1 with body: ") +
                 platform::json::compactJson(b));
    // Nothing suspends between building the body and taking the key, so both describe the same
    // filters.
    auto loading = load.loadFirst(ApiCall::post(QStringLiteral("gst_report"), b), filterKey());
    co_await std::move(loading);
}

QCoro::Task<> GstReportController::loadMore() {
    auto more = fetchReport(false, true);
    co_await std::move(more);
}

QCoro::Task<> GstReportController::forceRefreshOnOpen() {
    auto loading = fetchReport(true);
    co_await std::move(loading);
}

void GstReportController::applyTypeFilter(const std::optional<QString>& type) {
    // Set before the reload, because body() and filterKey() read it.
    entryTypeFilter.set(type);
    startReload();
}

void GstReportController::clearFilters() {
    filters.clearAllQuietly();
    entryTypeFilter.set(std::nullopt);
    // One explicit reload follows both changes, so the request carries neither the old filters nor
    // the old type.
    startReload();
}

void GstReportController::startReload() {
    ControllerRequest::startLogged(fetchReport(true), kExceptionLog, this);
}

void GstReportController::onInit() {
    startReload();
}

} // namespace corvane
