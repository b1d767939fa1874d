/*
 * Mirrors the due payment part of the shared CustomListController into this controller's own
 * observables and decides for each request whether the rows at hand are enough or page 1 must be
 * loaded. onInit copies the paging values, subscribes to later changes, then takes the loaded rows
 * or starts a silent fetch. Fetches meet in one common path that fills the mirror first and awaits
 * the refresh callback after it. The fields of the payment form serve whichever card is open, and
 * the export reads its own date and search fields. A failed fetch or export ends in the log and
 * the callbacks.
 */
#include "corvane/widget/screen/due_payment/controllers/generic_due_payment_controller.h"

#include "corvane/api/api_log_text.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/helper/export_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/state/registry.h"

#include <QLocale>

#include <exception>

namespace corvane {

namespace {

using platform::state::Registry;

// One account's due list must not reach the next sign-in.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<GenericDuePaymentController>(
        QStringLiteral("GenericDuePaymentController"));
});

// A due list opened again (its route, the shells' "Due Payments" tab) reloads from page 1.
[[maybe_unused]] const bool kRefresher = [] {
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/duepaymentlist"),
        ReportForceRefreshHelper::refresherOf<GenericDuePaymentController>({}));
    // The value is of no interest: the bool exists so that the lambda runs once while the statics
    // are initialised.
    return true;
}();

// The first two prefixes go to the log only; kCouldNotOpen starts the message meant for the user.
const QString kFetchError = QStringLiteral("Error fetching Due Payment List: ");
const QString kExportError = QStringLiteral("Error during export: ");
const QString kCouldNotOpen = QStringLiteral("Could not open export: ");

// Rethrows to get at the text. `failure` must not be null, which holds because the callers pass
// std::current_exception() from inside a catch block.
QString errorText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

GenericDuePaymentController::GenericDuePaymentController(DuePaymentCallbacks callbacks)
    : callbacks_(std::move(callbacks)) {}

GenericDuePaymentController::~GenericDuePaymentController() = default;

// Looked up on first use and then kept, so the subscriptions and the later fetches work on the
// same instance.
std::shared_ptr<CustomListController> GenericDuePaymentController::lists() {
    if (!lists_)
        lists_ = Registry::instance().put<CustomListController>(
            [] { return std::make_shared<CustomListController>(); });
    return lists_;
}

// ---- Init and the mirror ----

void GenericDuePaymentController::onInit() {
    const std::shared_ptr<CustomListController> shared = lists();
    // The present values are copied by hand; the subscriptions below carry the changes that
    // follow.
    isLoadingMore.set(shared->isDuePaymentLoadingMore.get());
    hasMore.set(shared->hasMoreDuePayments.get());
    currentPage.set(shared->duePaymentPage.get());
    own(shared->isDuePaymentLoadingMore.listen([this](const bool& v) { isLoadingMore.set(v); }));
    own(shared->hasMoreDuePayments.listen([this](const bool& v) { hasMore.set(v); }));
    own(shared->duePaymentPage.listen([this](const int& v) { currentPage.set(v); }));
    own(shared->duePaymentList.listen(
        [this](const QList<Item>& rows) { duePaymentList.assignAll(rows); }));
    // Comes after the subscriptions, so a first fetch started here is mirrored from its first
    // change.
    _loadDataFromCustomListControllerIfAvailable();
}

void GenericDuePaymentController::copySharedList() {
    duePaymentList.assignAll(lists()->duePaymentList.get());
}

void GenericDuePaymentController::_loadDataFromCustomListControllerIfAvailable() {
    const auto shared = Registry::instance().tryFind<CustomListController>();
    // A load has ended and no first page is under way: that list stands, even an empty one.
    if (shared && shared->hasFetchedDuePayments.get()) {
        copySharedList();
        return;
    }
    if (duePaymentList.isEmpty()) {
        // onInit cannot await, so the fetch runs detached. The default arguments do not force it:
        // rows already in the shared list are copied without a request.
        auto fetching = _fetchDuePaymentListFromCustomListController(true);
        platform::async::fireAndForget(std::move(fetching), this);
    }
}

// ---- Fetches ----

QCoro::Task<> GenericDuePaymentController::fetchDuePaymentList(DuePaymentFetch fetch) {
    // With 12 rows in the mirror a default fetch ends here, while the same fetch with the query
    // "abc" goes on. A query that is present but empty counts as a query too.
    if (!fetch.forceRefresh && !fetch.query.has_value() && !duePaymentList.isEmpty())
        co_return;
    // Read before the move: the order in which call arguments are evaluated is not fixed, so
    // `fetch.silent` must not stand beside std::move(fetch).
    const bool silent = fetch.silent;
    auto fetching = _fetchDuePaymentListFromCustomListController(silent, std::move(fetch));
    co_await std::move(fetching);
}

QCoro::Task<> GenericDuePaymentController::notifyLoaded(bool notifySuccessRefresh) {
    const std::function<QCoro::Task<>()>& callback =
        notifySuccessRefresh ? callbacks_.onSuccessRefresh : callbacks_.onRefresh;
    if (!callback)
        co_return;
    auto running = callback();
    co_await std::move(running);
}

QCoro::Task<>
GenericDuePaymentController::_fetchDuePaymentListFromCustomListController(bool silent,
                                                                          DuePaymentFetch fetch) {
    // Tested after each await that is followed by use of a member, since the controller may be
    // destroyed while the coroutine is suspended.
    const platform::async::Guard alive(this);
    try {
        const std::shared_ptr<CustomListController> shared = lists();
        // Looks at the shared rows, where fetchDuePaymentList looked at the mirror. An empty
        // mirror beside a filled shared list is thus served by a copy, and the refresh callback is
        // awaited all the same.
        if (!fetch.forceRefresh && !fetch.query.has_value() && !shared->duePaymentList.isEmpty()) {
            copySharedList();
            auto notifying = notifyLoaded(fetch.notifySuccessRefresh);
            co_await std::move(notifying);
        } else {
            if (!silent)
                isLoading.set(true);
            auto loading =
                shared->fetchDuePaymentList(1, fetch.query.value_or(QString()), fetch.forceRefresh);
            co_await std::move(loading);
            if (!alive)
                co_return;
            // The rows are in place before the callback runs, so it can read the new list.
            copySharedList();
            auto notifying = notifyLoaded(fetch.notifySuccessRefresh);
            co_await std::move(notifying);
        }
    } catch (...) {
        // An exception thrown by a refresh callback lands here as well and is reported like a
        // failed fetch.
        const QString error = errorText(std::current_exception());
        AppLogger::e(kFetchError + error);
        if (alive && callbacks_.onError)
            callbacks_.onError(error);
    }
    // Reached after success and failure alike, so a failed load does not leave the busy state on.
    if (alive && !silent)
        isLoading.set(false);
}

// Touches no member after the await and so needs no guard; the new rows arrive through the
// subscriptions. An exception goes on to the caller.
QCoro::Task<> GenericDuePaymentController::loadMore(QString query) {
    const std::shared_ptr<CustomListController> shared = lists();
    auto loading = shared->loadMoreDuePaymentList(std::move(query));
    co_await std::move(loading);
}

QCoro::Task<> GenericDuePaymentController::forceRefreshOnOpen() {
    // Resets only the mirror; the shared controller's own values overwrite these as they change.
    currentPage.set(1);
    hasMore.set(true);
    auto fetching = fetchDuePaymentList({.forceRefresh = true});
    co_await std::move(fetching);
}

// ---- The payment form ----

bool GenericDuePaymentController::isFormVisible(const QString& jobsheetId) const {
    // An id that was never opened has no entry and counts as closed.
    return formVisibility.value(jobsheetId, false);
}

void GenericDuePaymentController::toggleFormVisibility(const QString& jobsheetId) {
    const bool open = isFormVisible(jobsheetId);
    if (open) {
        formVisibility.insert(jobsheetId, false);
        resetPaymentForm();
        return;
    }
    // Opening: no other card keeps an open form. The discount and note keep their text.
    const QDateTime now = platform::async::Clock::instance().now();
    // Date and display text come from the same moment, so they cannot differ by a minute.
    selectedPaymentDate.set(now);
    paymentDateText.set(_formatPaymentDateForApi(now));
    amountController.clear();
    selectedPaymentMethod.set(QString());
    // Replaces the whole map: opening B while A is open leaves just {B: true}. It comes last, so
    // the form appears with its fields already prepared.
    formVisibility.assignAll(QMap<QString, bool>{{jobsheetId, true}});
}

void GenericDuePaymentController::resetPaymentForm() {
    selectedPaymentMethod.set(QString());
    amountController.clear();
    discountController.clear();
    noteController.clear();
    selectedPaymentDate.set(std::nullopt);
    paymentDateText.set(QString());
}

// Hour 0 gives 0 % 12 = 0 and so 12 with AM; hour 13 gives 1, padded to "01", with PM. Five past
// midnight on 9 April 2025 reads "09-04-2025 12:05 AM". The C locale keeps the digits independent
// of the user's language.
QString GenericDuePaymentController::_formatPaymentDateForApi(const QDateTime& dateTime) {
    const int hour = dateTime.time().hour();
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    const QString period = hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    return QLocale::c().toString(dateTime.date(), QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(hour12, 2, 10, QLatin1Char('0')) + QLatin1Char(':') +
           QStringLiteral("%1").arg(dateTime.time().minute(), 2, 10, QLatin1Char('0')) +
           QLatin1Char(' ') + period;
}

// ---- Export ----

ExportParams GenericDuePaymentController::exportParams(const QString& format) const {
    ExportParams params;
    if (const auto start = exportStartDate.get())
        params.append({QStringLiteral("start_date"), DatePresetHelper::formatDate(*start)});
    if (const auto end = exportEndDate.get())
        params.append({QStringLiteral("end_date"), DatePresetHelper::formatDate(*end)});
    // An empty search is left out rather than sent as an empty parameter.
    if (!exportSearch.get().isEmpty())
        params.append({QStringLiteral("search"), exportSearch.get()});
    params.append({QStringLiteral("format"), format});
    return params;
}

void GenericDuePaymentController::reportExportError(const QString& error) {
    // Every address in the text is masked: an export link carries the session's token.
    const QString masked = ApiLogText::urlText(error);
    AppLogger::e(kExportError + masked);
    if (callbacks_.onError)
        callbacks_.onError(masked);
    // No widget is known at this point, so the context is null.
    if (callbacks_.onErrorMessage)
        callbacks_.onErrorMessage(kCouldNotOpen + masked, nullptr);
}

QCoro::Task<> GenericDuePaymentController::exportDuePayments(QString format, QString action) {
    const platform::async::Guard alive(this);
    const QString endpoint = kExportEndpoint;
    // The filters are read once, before the await; changing them during an export does not alter
    // it.
    const ExportParams params = exportParams(format);
    try {
        auto exporting = CardActionHelper::exportAs(endpoint, params, format, action,
                                                    QString(kReportTitle), QString(kReportParent));
        co_await std::move(exporting);
    } catch (...) {
        const QString error = errorText(std::current_exception());
        // Once the controller is gone its callbacks are too, so the error is only logged, masked
        // in the same way.
        if (alive)
            reportExportError(error);
        else
            AppLogger::e(kExportError + ApiLogText::urlText(error));
    }
}

} // namespace corvane
