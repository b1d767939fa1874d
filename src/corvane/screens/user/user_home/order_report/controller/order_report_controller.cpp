/*
 * Turns the filters held in observable fields into report requests and writes each accepted answer
 * back into the rows and the paging state. The reloading calls meet in reloadFirstPage(), which
 * rewinds the paging and, like loadMoreData(), copies the filters into a request for
 * fetchOrderData(). The filters are read when a load starts, so they must be stored before it. The
 * date presets store a range without loading, which is why applyDateFilter() has to follow them.
 * Page 1 replaces the rows, a further page appends to them, and a failed answer leaves them as
 * they were.
 */
#include "corvane/screens/user/user_home/order_report/controller/order_report_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"

#include <QPointer>

namespace corvane {

namespace {

// Names a JSON value's kind for the log. Both signed and unsigned integers end at "int", so 5
// gives "int" and 5.0 gives "double". An object would end there too, but the caller asks only
// after hasObject() was false.
QString kindOf(const platform::json::Json& value) {
    if (value.is_array())
        return QStringLiteral("List");
    if (value.is_string())
        return QStringLiteral("String");
    if (value.is_null())
        return QStringLiteral("Null");
    if (value.is_bool())
        return QStringLiteral("bool");
    if (value.is_double())
        return QStringLiteral("double");
    return QStringLiteral("int");
}

boost::json::value textOrNull(const std::optional<QString>& text) {
    return ControllerRequest::textOrNull(text);
}

} // namespace

OrderReportController::OrderReportController(QObject* parent)
    : Controller(parent) {}

OrderReportController::~OrderReportController() {
    // A search still waiting for its delay must not start a reload on a controller that is going
    // away.
    searchTimer_.cancel();
}

void OrderReportController::onInit() {
    orderList.clear();
    lastResponse.set(std::nullopt);
    // The default request is page 1 without dates. Service type and search still fall back to the
    // controller's fields inside fetchOrderData().
    platform::async::fireAndForget(fetchOrderData(), this);
}

std::optional<QString> OrderReportController::dateText(const std::optional<QDate>& date) {
    // An invalid date counts as no date, so it never reaches the formatter.
    if (!date || !date->isValid())
        return std::nullopt;
    return DatePresetHelper::formatDate(*date);
}

std::optional<QString> OrderReportController::currentServiceType() const {
    // The empty id means all services and becomes "no value", so the request carries no empty text
    // as a filter.
    const QString type = serviceTypeFilter.get();
    return type.isEmpty() ? std::nullopt : std::optional<QString>(type);
}

std::optional<QString> OrderReportController::currentSearch() const {
    const QString text = searchQuery.get();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

bool OrderReportController::hasFilter() const {
    return !searchQuery.get().isEmpty() || !serviceTypeFilter.get().isEmpty() ||
           startDate.get().has_value() || endDate.get().has_value();
}

// Runs up to its co_await within the call itself, so the loading flag is already set when the
// caller gets the task back. loadMoreData() relies on this to turn away a second call.
QCoro::Task<> OrderReportController::fetchOrderData(OrderReportFetch request) {
    const QPointer<OrderReportController> self(this);
    // A reset counts as a first page whatever its number. The choice is kept in a local because
    // the same flag must be ended after the answer.
    const bool firstPage = request.page == 1 || request.reset;
    if (firstPage)
        isLoading.set(true);
    else
        isLoadingMore.set(true);
    boost::json::object body;
    body["start_date"] = textOrNull(request.startDate);
    body["end_date"] = textOrNull(request.endDate);
    // A service type or search given in the request wins over the field. Dates have no such
    // fallback, so a caller that wants the chosen range must pass it.
    body["service_type"] =
        textOrNull(request.serviceType ? request.serviceType : currentServiceType());
    body["search"] = textOrNull(request.search ? request.search : currentSearch());
    body["page"] = request.page;
    auto sending = ControllerRequest::send({this, generation_, firstPage},
                                           ApiCall::post(kEndpoint, std::move(body)));
    const ApiResult result = co_await std::move(sending);
    // The controller may have been destroyed during the wait, so this check comes before any
    // member is touched.
    if (result.ownerGone() || !self)
        co_return;
    // A newer first page has been asked for: this answer changes nothing, and the newer
    // request ends the flags.
    if (result.overtaken()) {
        // An overtaken further page ends its own flag, since the newer first page only ends
        // isLoading. Without this, isLoadingMore would stay true and block loadMoreData().
        if (!firstPage)
            isLoadingMore.set(false);
        co_return;
    }
    if (result.failed()) {
        // The request succeeded over HTTP but brought no JSON object. A body of [] is logged as
        // "got List", and one without a parsed value as "got String".
        if (result.hasAnswer() && result.isHttpOk() && !result.hasObject()) {
            const auto& parsed = result.response().json;
            AppLogger::e(QStringLiteral("Unexpected response format: expected Map, got ") +
                         (parsed ? kindOf(*parsed) : QStringLiteral("String")));
        } else {
            ControllerRequest::logFailure(result, QStringLiteral("Error fetching order data: "));
        }
    } else if (result.isHttpOk()) {
        const auto entity =
            ControllerRequest::read(result, QStringLiteral("Error fetching order data: "),
                                    &GarageShopEmployeeReportEntity::fromJson);
        // When the answer can't be read, rows, hasMore and currentPage keep their values.
        if (entity) {
            const QList<GarageShopEmployeeReportData> rows =
                entity->data.value_or(QList<GarageShopEmployeeReportData>());
            lastResponse.set(entity);
            if (firstPage)
                orderList.assignAll(rows);
            else
                orderList.addAll(rows);
            // Only an empty page marks the end. With 25 rows in pages of 10, page 3 brings 5 rows
            // and keeps hasMore true, and the empty page 4 then sets it to false.
            hasMore.set(!rows.isEmpty());
            currentPage.set(request.page);
            AppLogger::i(QStringLiteral("Order data fetched. Count: %1").arg(orderList.size()));
        }
    }
    if (firstPage)
        isLoading.set(false);
    else
        isLoadingMore.set(false);
}

QCoro::Task<> OrderReportController::loadMoreData() {
    // The flags keep one scroll from asking for the same page twice, and keep a further page from
    // being added to rows that a first page is about to replace.
    if (isLoading.get() || isLoadingMore.get() || !hasMore.get())
        co_return;
    OrderReportFetch request;
    request.startDate = dateText(startDate.get());
    request.endDate = dateText(endDate.get());
    request.serviceType = currentServiceType();
    request.search = currentSearch();
    // currentPage moves only after a page was read, so when page 3 fails the next call asks for
    // page 3 again.
    request.page = currentPage.get() + 1;
    auto fetching = fetchOrderData(request);
    co_await std::move(fetching);
}

// Has no check of the loading flags on purpose: a changed filter must be able to overtake a load
// that is still running.
QCoro::Task<> OrderReportController::reloadFirstPage() {
    // The old filters may have reached their end, and a hasMore left false would stop paging
    // through the new result.
    hasMore.set(true);
    currentPage.set(1);
    OrderReportFetch request;
    request.startDate = dateText(startDate.get());
    request.endDate = dateText(endDate.get());
    request.serviceType = currentServiceType();
    request.search = currentSearch();
    request.page = 1;
    request.reset = true;
    auto fetching = fetchOrderData(request);
    co_await std::move(fetching);
}

QCoro::Task<> OrderReportController::selectServiceType(QString id, QString name) {
    // Stored before the reload, which reads the service type from this field.
    serviceTypeFilter.set(id);
    serviceTypeName.set(name);
    auto loading = reloadFirstPage();
    co_await std::move(loading);
}

QCoro::Task<> OrderReportController::clearServiceTypeFilter() {
    serviceTypeFilter.set(QString());
    serviceTypeName.set(QString());
    auto loading = reloadFirstPage();
    co_await std::move(loading);
}

QCoro::Task<> OrderReportController::applyDateFilter() {
    auto loading = reloadFirstPage();
    co_await std::move(loading);
}

QCoro::Task<> OrderReportController::clearDateFilter() {
    // Range and label go together, otherwise the label would still name a preset that no longer
    // filters.
    startDate.set(std::nullopt);
    endDate.set(std::nullopt);
    datePresetLabel.set(QString());
    auto loading = reloadFirstPage();
    co_await std::move(loading);
}

QCoro::Task<> OrderReportController::refreshAllData() {
    auto loading = reloadFirstPage();
    co_await std::move(loading);
}

// Each call restarts the delay: keys at 0, 200 and 400 ms give one reload at 900 ms with the last
// text. Any other reload started in between already uses the new text, and clearing the text
// reloads in the same way.
void OrderReportController::updateSearch(const QString& text) {
    searchQuery.set(text);
    searchTimer_.cancel();
    searchTimer_ = platform::async::Clock::instance().callAfter(
        kSearchDebounceMs, this, [self = QPointer<OrderReportController>(this)] {
            if (self)
                platform::async::fireAndForget(self->reloadFirstPage(), self);
        });
}

// Common end of the presets and the custom range. It starts no request, so a range can be set
// completely before it is applied.
void OrderReportController::storeRange(const QDate& start, const QDate& end, const QString& label) {
    startDate.set(start);
    endDate.set(end);
    datePresetLabel.set(label);
}

void OrderReportController::setPresetToday() {
    DatePresetHelper::setToday(
        [this](const QDate& s, const QDate& e, const QString& l) { storeRange(s, e, l); });
}

void OrderReportController::setPresetYesterday() {
    DatePresetHelper::setYesterday(
        [this](const QDate& s, const QDate& e, const QString& l) { storeRange(s, e, l); });
}

void OrderReportController::setPresetLast7Days() {
    DatePresetHelper::setLast7Days(
        [this](const QDate& s, const QDate& e, const QString& l) { storeRange(s, e, l); });
}

void OrderReportController::setPresetLast30Days() {
    DatePresetHelper::setLast30Days(
        [this](const QDate& s, const QDate& e, const QString& l) { storeRange(s, e, l); });
}

void OrderReportController::setPresetThisMonth() {
    DatePresetHelper::setThisMonth(
        [this](const QDate& s, const QDate& e, const QString& l) { storeRange(s, e, l); });
}

void OrderReportController::setPresetLastMonth() {
    DatePresetHelper::setLastMonth(
        [this](const QDate& s, const QDate& e, const QString& l) { storeRange(s, e, l); });
}

void OrderReportController::setCustomRange(const QDate& start, const QDate& end) {
    DatePresetHelper::setCustomRange(
        start, end,
        [this](const QDate& s, const QDate& e, const QString& l) { storeRange(s, e, l); });
}

// Labels are compared exactly, including case. An unknown label leaves the stored range alone, and
// the false result tells the caller that there is nothing to reload.
bool OrderReportController::setPresetByLabel(const QString& label) {
    if (label == DatePresetHelper::kToday)
        setPresetToday();
    else if (label == DatePresetHelper::kYesterday)
        setPresetYesterday();
    else if (label == DatePresetHelper::kLast7Days)
        setPresetLast7Days();
    else if (label == DatePresetHelper::kLast30Days)
        setPresetLast30Days();
    else if (label == DatePresetHelper::kThisMonth)
        setPresetThisMonth();
    else if (label == DatePresetHelper::kLastMonth)
        setPresetLastMonth();
    else
        return false;
    return true;
}

} // namespace corvane
