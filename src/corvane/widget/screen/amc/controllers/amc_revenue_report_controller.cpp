/*
 * Posts the report, subscription-page and sale requests, and turns their answers into observable
 * state. A report fetch takes a new ticket from reportGeneration_, resets the paging state and,
 * once the figures are stored, loads page 1 itself. Page fetches borrow the ticket current at
 * their start, so a newer report fetch makes their answers count for nothing. A sale that went
 * through runs the report fetch again and then refreshes the home controller if one is registered.
 * The controller can be destroyed while a coroutine waits, so members are touched after a wait
 * only once a QPointer to it has been checked.
 */
#include "corvane/widget/screen/amc/controllers/amc_revenue_report_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/amc/models/amc_subscription_list_response.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"

#include <QPointer>

#include <exception>

namespace corvane {

namespace {

// A route opened again reloads the registered controller.
[[maybe_unused]] const bool kRefresher = [] {
    // The constant exists so that its initializer makes this registration during static
    // initialization; nothing has to call it, and its value is not read.
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/amcRevenueReport"),
        ReportForceRefreshHelper::refresherOf<AmcRevenueReportController>({}));
    return true;
}();

// A later account must not see this business's figures.
[[maybe_unused]] const bool kListed = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<AmcRevenueReportController>(
        QStringLiteral("AmcRevenueReportController"));
});

QString bodyText(const boost::json::object& body) {
    return platform::json::compactJson(platform::json::Json(body));
}

// Call this only from inside a catch block: outside one, std::current_exception() holds no
// exception to describe.
QString caughtText() {
    return ControllerRequest::errorText(std::current_exception());
}

} // namespace

std::shared_ptr<AmcRevenueReportController> AmcRevenueReportController::findOrPut() {
    return platform::state::Registry::instance().put<AmcRevenueReportController>(
        [] { return std::make_shared<AmcRevenueReportController>(); });
}

void AmcRevenueReportController::showError(const QString& text) {
    AppLogger::e(QStringLiteral("Offer Revenue Error: ") + text);
}

// Tests only that the stored token is not empty, not whether the server still accepts it. False is
// also the answer when the controller was destroyed during the wait, so a caller checks its own
// pointer before it takes false to mean a missing token.
QCoro::Task<bool> AmcRevenueReportController::signedIn() {
    QPointer<AmcRevenueReportController> self(this);
    auto reading = Session::accessToken();
    const QString token = co_await std::move(reading);
    if (!self)
        co_return false;
    if (token.isEmpty()) {
        showError(QStringLiteral("Authentication token not found"));
        co_return false;
    }
    co_return true;
}

QCoro::Task<> AmcRevenueReportController::fetchRevenueReport() {
    QPointer<AmcRevenueReportController> self(this);
    // If a second call takes its ticket while this one waits, isCurrent(ticket) is false from then
    // on: this call stores nothing more, logs no error of its own and leaves the flags alone.
    const auto ticket = reportGeneration_.next();
    reportRunning_ = true;
    isLoading.set(true);
    // The paging state is reset before the first wait, so old rows are not shown under the new
    // fetch and fetchPage, which reads currentPage, asks for page 1.
    currentPage.set(1);
    subscriptions.clear();
    // A further page still in flight belongs to the older generation and no longer counts.
    isLoadingMore.set(false);
    try {
        auto checking = signedIn();
        const bool signedInNow = co_await std::move(checking);
        if (!self)
            co_return;
        // A fetch overtaken while the token was being read ends here without sending its request.
        if (signedInNow && reportGeneration_.isCurrent(ticket)) {
            const boost::json::object body;
            AppLogger::d(QStringLiteral("Fetching revenue report: ") + bodyText(body));
            auto sending =
                ControllerRequest::post(this, QStringLiteral("amc_revenue_report"), body);
            const ApiResult result = co_await std::move(sending);
            if (result.ownerGone() || !self)
                co_return;
            if (reportGeneration_.isCurrent(ticket)) {
                // A failed request has its own failure text for the log; an answer with another
                // HTTP status gets only the fixed text. Either way revenueReport keeps its earlier
                // value and no page is loaded.
                if (result.failed()) {
                    AppLogger::e(QStringLiteral("Error fetching revenue report: ") +
                                 result.failureLog());
                    showError(QStringLiteral("Error: ") + result.failureLog());
                } else if (!result.isHttpOk()) {
                    showError(QStringLiteral("Failed to fetch revenue report"));
                } else {
                    // The answer is parsed before set is called, so one that throws while being
                    // read leaves the earlier report in place and goes to the catch block below.
                    revenueReport.set(AmcRevenueReportResponse::fromJson(result.object()));
                    AppLogger::d(QStringLiteral("Revenue report fetched successfully"));
                    // The page is awaited inside the report fetch, so reportRunning_ and isLoading
                    // stay true until it ends and loadMoreSubscriptions is held off meanwhile.
                    // fetchPage handles its own errors, so a failed page does not undo the figures
                    // just stored.
                    auto paging = fetchSubscriptions();
                    co_await std::move(paging);
                    if (!self)
                        co_return;
                }
            }
        }
    } catch (...) {
        if (!self)
            co_return;
        if (reportGeneration_.isCurrent(ticket)) {
            const QString error = caughtText();
            AppLogger::e(QStringLiteral("Error fetching revenue report: ") + error);
            showError(QStringLiteral("Error: ") + error);
        }
    }
    // An overtaken fetch leaves the flags to the newer one.
    if (reportGeneration_.isCurrent(ticket)) {
        reportRunning_ = false;
        isLoading.set(false);
    }
}

// Takes no ticket of its own: two page fetches under the same ticket do not cancel each other, and
// only a new report fetch makes them stale. The page number comes from currentPage, which the
// caller sets beforehand.
QCoro::Task<AmcRevenueReportController::PageOutcome> AmcRevenueReportController::fetchPage() {
    QPointer<AmcRevenueReportController> self(this);
    // The page belongs to the report fetch current now; a newer one makes its answer moot.
    const auto ticket = reportGeneration_.current();
    // The pointer is tested first, because reportGeneration_ is a member and must not be read once
    // the controller is gone.
    const auto current = [&self, this, ticket] {
        return self && reportGeneration_.isCurrent(ticket);
    };
    // Failed is the starting value, so a missing token, a failed request, a bad status and an
    // exception all return it without setting it; only a stored page changes it to Applied.
    PageOutcome outcome = PageOutcome::Failed;
    try {
        auto checking = signedIn();
        const bool signedInNow = co_await std::move(checking);
        if (!current())
            co_return PageOutcome::Dropped;
        if (signedInNow) {
            // Read once and kept, so the choice below between replacing and appending follows the
            // page that was asked for, even if currentPage changes during the request.
            const int page = currentPage.get();
            boost::json::object body;
            body["page"] = page;
            AppLogger::d(QStringLiteral("Fetching subscriptions: ") + bodyText(body));
            auto sending =
                ControllerRequest::post(this, QStringLiteral("amc_subscription_list"), body);
            const ApiResult result = co_await std::move(sending);
            if (result.ownerGone() || !current())
                co_return PageOutcome::Dropped;
            if (result.failed()) {
                AppLogger::e(QStringLiteral("Error fetching subscriptions: ") +
                             result.failureLog());
                showError(QStringLiteral("Error: ") + result.failureLog());
            } else if (!result.isHttpOk()) {
                showError(QStringLiteral("Failed to fetch subscriptions"));
            } else {
                const platform::json::JsonObject& answer = result.object();
                const AmcSubscriptionListResponse list =
                    AmcSubscriptionListResponse::fromJson(answer);
                QList<AmcSubscriptionListPackages> rows =
                    list.amcList.value_or(QList<AmcSubscriptionListPackages>());
                // Counted before the rows are moved into the list below; the page rule is given
                // the size of this page, not of everything loaded so far.
                const qsizetype count = rows.size();
                // The page count must be an integer; another kind fails the whole page before
                // its rows are stored, so the retry of the page cannot add them twice.
                const bool more = PageRules::totalOrTenRows()(answer, page, count);
                // Page 1 replaces the list, so loading it again leaves no duplicates. With 10 rows
                // on page 1 and 4 on page 2, the list holds 10 and then 14.
                if (page == 1)
                    subscriptions.assignAll(std::move(rows));
                else
                    subscriptions.addAll(std::move(rows));
                hasMore.set(more);
                AppLogger::d(QStringLiteral("Subscriptions fetched: ") +
                             QString::number(subscriptions.get().size()) +
                             QStringLiteral(" items"));
                outcome = PageOutcome::Applied;
            }
        }
    } catch (...) {
        if (!current())
            co_return PageOutcome::Dropped;
        const QString error = caughtText();
        AppLogger::e(QStringLiteral("Error fetching subscriptions: ") + error);
        showError(QStringLiteral("Error: ") + error);
    }
    // Reached for Applied and Failed only. A dropped page must leave the flag alone: the newer
    // report fetch has already cleared it, and a later load-more may have set it again for itself.
    isLoadingMore.set(false);
    co_return outcome;
}

// The outcome is dropped, so after a failure currentPage stays as it was and another call asks for
// the same page.
QCoro::Task<> AmcRevenueReportController::fetchSubscriptions() {
    auto fetching = fetchPage();
    co_await std::move(fetching);
}

QCoro::Task<> AmcRevenueReportController::loadMoreSubscriptions() {
    // Nothing suspends between this test and setting isLoadingMore, so a second call made while
    // the first waits for its page returns here.
    if (!hasMore.get() || isLoadingMore.get() || reportRunning_)
        co_return;
    QPointer<AmcRevenueReportController> self(this);
    isLoadingMore.set(true);
    currentPage.set(currentPage.get() + 1);
    auto fetching = fetchPage();
    // From page 1, currentPage becomes 2 for the request and goes back to 1 if it fails, so the
    // next call asks for 2 again. A dropped page is not stepped back: the newer report fetch has
    // set currentPage to 1, and subtracting would give page 0.
    const PageOutcome outcome = co_await std::move(fetching);
    // A failed page is asked for again by the next load-more.
    if (self && outcome == PageOutcome::Failed)
        currentPage.set(currentPage.get() - 1);
}

// The report fetch has set currentPage back to 1, so the second page load replaces the list rather
// than adding the same rows twice.
QCoro::Task<> AmcRevenueReportController::forceRefreshOnOpen() {
    QPointer<AmcRevenueReportController> self(this);
    auto reloading = fetchRevenueReport();
    co_await std::move(reloading);
    if (!self)
        co_return;
    auto paging = fetchSubscriptions();
    co_await std::move(paging);
}

QCoro::Task<bool> AmcRevenueReportController::purchasePackage(qint64 customerId, qint64 paidAmount,
                                                              QString paymentMethod,
                                                              qint64 planId) {
    QPointer<AmcRevenueReportController> self(this);
    lastError.set(QString());
    // Shared with fetchRevenueReport, which sets and clears it as well. After a sale the report
    // reload normally clears it, so the home refresh runs with it already false.
    isLoading.set(true);
    // Logs the failure and keeps it for the caller.
    const auto refuse = [this](const QString& text) {
        showError(text);
        lastError.set(text);
    };
    bool sold = false;
    try {
        auto checking = signedIn();
        const bool signedInNow = co_await std::move(checking);
        if (!self)
            co_return false;
        // signedIn has already logged the missing token, so only lastError is filled here; refuse
        // would log it a second time.
        if (!signedInNow) {
            lastError.set(QStringLiteral("Authentication token not found"));
        } else {
            boost::json::object body;
            body["amc_plan_id"] = planId;
            body["customer_id"] = customerId;
            body["payment_method"] = platform::json::toJsonString(paymentMethod);
            body["paid_amount"] = paidAmount;
            AppLogger::d(QStringLiteral("Purchasing subscription: ") + bodyText(body));
            auto sending = ControllerRequest::post(this, QStringLiteral("purchase_amc"), body);
            const ApiResult result = co_await std::move(sending);
            if (result.ownerGone() || !self)
                co_return false;
            // The refusals are tested in order: a failed request, another HTTP status, then an
            // accepted request whose answer does not confirm the sale. An HTTP 200 answer with
            // "status" 0 ends in the last one, which prefers the server's message to the fixed
            // text.
            if (result.failed()) {
                AppLogger::e(QStringLiteral("Error purchasing subscription: ") +
                             result.failureLog());
                refuse(QStringLiteral("Error: ") + result.failureLog());
            } else if (!result.isHttpOk()) {
                refuse(QStringLiteral("Failed to purchase subscription"));
            } else if (!isStatusOne(result)) {
                refuse(result.plainMessageOr(QStringLiteral("Failed to purchase subscription")));
            } else {
                AppLogger::d(
                    QStringLiteral("Offer Revenue Success: Subscription purchased successfully"));
                // Set before the reloads, because the sale is already recorded and they only
                // refresh what is shown. For the same reason the checks after each reload return
                // true when the controller has gone.
                sold = true;
                auto reloading = fetchRevenueReport();
                co_await std::move(reloading);
                if (!self)
                    co_return true;
                auto& registry = platform::state::Registry::instance();
                if (registry.isRegistered<GarageEmpHomeController>()) {
                    // The home refresh has its own handler: an error reaching the outer one would
                    // put a failure text in lastError for a sale that went through.
                    try {
                        const auto home = registry.find<GarageEmpHomeController>();
                        auto refreshing = home->refreshAllData();
                        co_await std::move(refreshing);
                    } catch (...) {
                        AppLogger::e(QStringLiteral("Error refreshing home: ") + caughtText());
                    }
                    if (!self)
                        co_return true;
                }
            }
        }
    } catch (...) {
        if (!self)
            co_return false;
        const QString error = caughtText();
        AppLogger::e(QStringLiteral("Error purchasing subscription: ") + error);
        refuse(QStringLiteral("Error: ") + error);
    }
    isLoading.set(false);
    co_return sold;
}

} // namespace corvane
