/*
 * Turns the filters in force into requests for journal pages, and the answers into voucher rows,
 * two total texts and a page count. A filter change and the opening of the screen both end in
 * fetchReport(true), which asks for page 1, while loadMore asks for a further page. The paged load
 * calls back into the lambdas made by loadOptions: one stores the totals and the page count,
 * another compares the current page with that stored count.
 */
#include "corvane/widget/screen/account/report/journal_report/journal_report_controller.h"

#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"

namespace corvane {

using platform::number::Money;

// loadOptions() runs while load is being built, before totalDebit, totalCredit and totalPages_
// exist, because they are declared after it. It may capture this for later but must not read or
// set those members itself.
JournalReportController::JournalReportController()
    : filters(*this, account_report::PresetFamily::A, [this] { startReload(); })
    , load(this, loadOptions()) {}

Money JournalReportController::moneyOf(const std::optional<platform::json::JsonNumber>& value) {
    if (!value)
        return Money{};
    if (value->isInteger()) {
        // Whole numbers skip the conversion to double. The limit is checked in rupees before they
        // become paise, since multiplying by 100 first could overflow; an amount beyond the limit
        // counts as zero.
        const qint64 rupees = value->toInt();
        if (rupees > Money::kMaxPaise / 100 || rupees < -Money::kMaxPaise / 100)
            return Money{};
        return Money::rupees(rupees);
    }
    return Money::fromNumberOrZero(value->toDouble());
}

Money JournalReportController::periodDifference() const {
    // Works on the shown texts, so it agrees with the two cards: "100.00" against "120.50" gives
    // -20.50, returned as 20.50.
    const Money difference =
        Money::fromTextOrZero(totalDebit.get()) - Money::fromTextOrZero(totalCredit.get());
    return difference.isNegative() ? -difference : difference;
}

boost::json::object JournalReportController::body(int page) const {
    boost::json::object out;
    out["page"] = page;
    if (const auto text = filters.searchUntrimmed())
        out["search"] = text->toStdString();
    if (const auto start = filters.startDateText())
        out["start_date"] = start->toStdString();
    if (const auto end = filters.endDateText())
        out["end_date"] = end->toStdString();
    return out;
}

bool JournalReportController::summaryHidden() const {
    const QString zero = QStringLiteral("0.00");
    return load.list.items.isEmpty() && totalDebit.get() == zero && totalCredit.get() == zero;
}

QString JournalReportController::emptyText() const {
    return filters.narrowed() ? QStringLiteral("No Data found") : QStringLiteral("No Data Found");
}

account_report::ReportPagedLoad<JournalReportData>::Options JournalReportController::loadOptions() {
    account_report::ReportPagedLoad<JournalReportData>::Options o;
    o.failureLogPrefix = QStringLiteral("Exception fetching journal report data: ");
    o.rows = [this](const platform::json::JsonObject& answer) {
        const JournalReportEntity entity = JournalReportEntity::fromJson(answer);
        totalDebit.set(moneyOf(entity.totalDebit).toFixed2());
        totalCredit.set(moneyOf(entity.totalCredit).toFixed2());
        // A missing page count means one page. With 3 pages, hasMore is true after pages 1 and 2
        // and false after page 3.
        totalPages_ = entity.totalPage.value_or(1);
        return entity.data.value_or(QList<JournalReportData>{});
    };
    o.hasMore = [this](const platform::json::JsonObject&, int page, qsizetype) {
        return page < totalPages_;
    };
    o.notApplied = [](const ApiResult& result, bool) {
        if (!result.failed() && !result.isHttpOk())
            AppLogger::e(QStringLiteral("Error fetching journal report data: ") +
                         QString::number(result.httpStatus()));
    };
    o.clearTotals = [this] {
        totalDebit.set(QStringLiteral("0.00"));
        totalCredit.set(QStringLiteral("0.00"));
    };
    return o;
}

QCoro::Task<> JournalReportController::fetchReport(bool reset, bool silent) {
    if (!reset) {
        auto more = loadMore();
        co_await std::move(more);
        co_return;
    }
    // The body and the key are taken from the filters in the same step, so the key describes
    // exactly the request that is sent.
    auto loading = load.loadFirst(ApiCall::post(QStringLiteral("journal_report"), body(1)),
                                  filters.key(), !silent);
    co_await std::move(loading);
}

QCoro::Task<> JournalReportController::loadMore() {
    auto loading = load.loadMore(
        [this](int page) { return ApiCall::post(QStringLiteral("journal_report"), body(page)); });
    co_await std::move(loading);
}

QCoro::Task<> JournalReportController::forceRefreshOnOpen() {
    auto loading = fetchReport(true, false);
    co_await std::move(loading);
}

void JournalReportController::startReload() {
    ControllerRequest::startLogged(
        fetchReport(true), QStringLiteral("Exception fetching journal report data: "), this);
}

} // namespace corvane
