/*
 * Turns filter changes, refreshes and scrolling into page requests for one register. The public
 * loaders all go through fetchReport, which builds the body from the filters and hands the page to
 * the list. The list works with the callbacks from listOptions: an accepted answer yields rows
 * and, as a side effect, the five totals. A page that is not applied comes back through
 * notApplied, which decides what happens to the rows and to paging.
 */
#include "corvane/widget/screen/account/report/register_report/register_report_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"

namespace corvane {

namespace {

QString totalText(const std::optional<platform::json::JsonNumber>& value) {
    return value ? account_report::numberText(*value) : QStringLiteral("0");
}

} // namespace

const QString RegisterReportController::kLoadLog =
    QStringLiteral("Error fetching register report: ");

// listOptions() runs while the object is still being built, and the totals are declared after the
// list; its callbacks may capture this but must not run before construction ends.
RegisterReportController::RegisterReportController(RegisterType t)
    : type(t)
    , filters(*this, account_report::PresetFamily::B, [this] { startRefresh(); })
    , list(this, listOptions()) {}

void RegisterReportController::onInit() {
    platform::state::Controller::onInit();
    startRefresh();
}

bool RegisterReportController::accepted(const platform::json::JsonObject& answer) {
    const auto* status = answer.if_contains("status");
    // A text "1" passes here so that fromJson meets it and the page counts as unreadable; a number
    // 0 goes on to isStatusOne and is refused. notApplied relies on that difference.
    if (status != nullptr && !status->is_null() && !status->is_int64() && !status->is_uint64() &&
        !status->is_double())
        return true;
    return isStatusOne(answer);
}

PagedList<RegisterReportData>::Options RegisterReportController::listOptions() {
    PagedList<RegisterReportData>::Options o;
    o.logPrefix = kLoadLog;
    o.accept = &RegisterReportController::accepted;
    o.rows = [this](const platform::json::JsonObject& answer) {
        const RegisterReportEntity entity = RegisterReportEntity::fromJson(answer);
        totalTaxable.set(totalText(entity.totalTaxableAmount));
        totalStateTax.set(totalText(entity.totalStateTaxAmount));
        totalCentralTax.set(totalText(entity.totalCentralTaxAmount));
        totalIntegratedTax.set(totalText(entity.totalIntegratedTaxAmount));
        totalBillAmount.set(totalText(entity.totalBillAmount));
        // A missing list counts as no rows, which ends paging through hasMore.
        return entity.data.value_or(QList<RegisterReportData>{});
    };
    // Only an empty page ends paging, a short one does not: if pages held 10 bills, 25 bills would
    // take pages of 10, 10 and 5 and then a fourth, empty request.
    o.hasMore = [](const platform::json::JsonObject&, int, qsizetype rows) { return rows > 0; };
    return o;
}

boost::json::object RegisterReportController::body(int page) const {
    boost::json::object out;
    out["page"] = page;
    if (const auto search = filters.searchUntrimmed())
        out["search"] = search->toStdString();
    if (const auto start = filters.startDateText())
        out["start_date"] = start->toStdString();
    if (const auto end = filters.endDateText())
        out["end_date"] = end->toStdString();
    return out;
}

QString RegisterReportController::emptyTitle() const {
    return filters.narrowed() ? QStringLiteral("No data available or matches your search.")
                              : QStringLiteral("No Records Found");
}

bool RegisterReportController::canLoadMore() const {
    return list.hasMore.get() && !list.loading.get() && !list.loadingMore.get();
}

// Rows already shown survive when a further page is not applied. The object is tested only after
// hasObject(), so an HTTP success without one is not a refusal and leaves paging on.
void RegisterReportController::notApplied(const ApiResult& result, bool firstPage) {
    if (firstPage)
        list.items.clear();
    // An answer that was read and refused ends paging; a failed request or an answer that
    // could not be read leaves it.
    const bool refused = !result.failed() &&
                         (!result.isHttpOk() || (result.hasObject() && !accepted(result.object())));
    if (refused)
        list.hasMore.set(false);
}

QCoro::Task<> RegisterReportController::fetchReport(bool forceRefresh, bool loadMore) {
    PagedList<RegisterReportData>::Page page;
    // forceRefresh wins when both flags are set; with neither, nothing is requested.
    if (forceRefresh) {
        list.restart();
        page.page = 1;
        page.firstPage = true;
    } else if (loadMore) {
        if (!canLoadMore())
            co_return;
        page.page = list.nextPage();
        page.firstPage = false;
    } else {
        co_return;
    }
    page.call = ApiCall::post(info().endpoint, body(page.page));
    const bool firstPage = page.firstPage;
    // The callback carries its own copy of the flag because page is moved into the fetch.
    page.whenNotAppliedResult = [this, firstPage](const ApiResult& result) {
        notApplied(result, firstPage);
    };
    auto fetching = list.fetch(std::move(page));
    co_await std::move(fetching);
}

QCoro::Task<> RegisterReportController::loadMore() {
    auto loading = fetchReport(false, true);
    co_await std::move(loading);
}

QCoro::Task<> RegisterReportController::forceRefreshOnOpen() {
    auto loading = fetchReport(true);
    co_await std::move(loading);
}

void RegisterReportController::startRefresh() {
    ControllerRequest::startLogged(fetchReport(true), kLoadLog, this);
}

} // namespace corvane
