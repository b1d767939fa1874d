#include "corvane/whatsapp_integration/controllers/whatsapp_message_log_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"

#include <boost/json/object.hpp>

#include <exception>

namespace corvane {

namespace {

using platform::json::Json;

Json jsonText(const QString& text) {
    return Json(boost::json::string(text.toStdString()));
}

// The choices in lower case joined by ","; empty when none is chosen or "All" is among them.
QString choicesText(const QList<QString>& choices) {
    if (choices.isEmpty() || choices.contains(QStringLiteral("All")))
        return {};
    QStringList lower;
    for (const QString& choice : choices)
        lower.append(choice.toLower());
    return lower.join(QLatin1Char(','));
}

} // namespace

WhatsAppMessageLogController::WhatsAppMessageLogController(QObject* parent)
    : Controller(parent) {}

void WhatsAppMessageLogController::onInit() {
    platform::async::fireAndForget(fetchLogs(), this);
    platform::async::fireAndForget(fetchTemplatesForFilter(), this);
}

boost::json::object WhatsAppMessageLogController::requestBody(int page) const {
    boost::json::object body;
    body["page"] = page;
    body["search"] = jsonText(searchQuery.get());
    if (const QString statuses = choicesText(selectedStatuses.get()); !statuses.isEmpty())
        body["status"] = jsonText(statuses);
    if (const QString types = choicesText(selectedTypes.get()); !types.isEmpty())
        body["type"] = jsonText(types);
    if (const QString name = templateNameController.text().trimmed(); !name.isEmpty())
        body["template_name"] = jsonText(name);
    if (startDate.get() && endDate.get()) {
        body["start_date"] = jsonText(startDate.get()->toString(QStringLiteral("yyyy-MM-dd")));
        body["end_date"] = jsonText(endDate.get()->toString(QStringLiteral("yyyy-MM-dd")));
    }
    return body;
}

QCoro::Task<> WhatsAppMessageLogController::fetchLogs(bool isRefresh) {
    if (isRefresh) {
        currentPage.set(1);
        hasMore.set(true);
        logs.clear();
    } else if (!hasMore.get() || isLoading.get()) {
        co_return;
    }
    isLoading.set(true);
    auto sending = ControllerRequest::post({this, generation_, isRefresh},
                                           QStringLiteral("whatsapp_message_log_list"),
                                           requestBody(currentPage.get()));
    const ApiResult result = co_await std::move(sending);
    if (!result.isCurrent())
        co_return; // gone, or a newer refresh owns the list and the flag
    if (result.failed()) {
        hasMore.set(false);
        AppLogger::d(QStringLiteral("Error fetching message logs: ") + result.failureLog());
    } else if (!result.isHttpOk()) {
        hasMore.set(false);
    } else {
        try {
            const auto answer = WhatsAppMessageLogListEntity::fromJson(result.object());
            QList<WhatsAppMessageLogItem> rows;
            if (answer.data && answer.data->data && answer.data->data->messageLogs)
                rows = *answer.data->data->messageLogs;
            if (rows.isEmpty()) {
                hasMore.set(false);
            } else {
                logs.addAll(rows);
                currentPage.set(currentPage.get() + 1);
            }
        } catch (...) {
            hasMore.set(false);
            AppLogger::d(QStringLiteral("Error fetching message logs: ") +
                         ControllerRequest::errorText(std::current_exception()));
        }
    }
    isLoading.set(false);
}

QCoro::Task<> WhatsAppMessageLogController::fetchTemplatesForFilter() {
    isTemplatesLoading.set(true);
    boost::json::object body;
    body["search"] = "";
    body["page"] = 1;
    auto sending =
        ControllerRequest::post(this, QStringLiteral("whatsapp_template_list"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    const QString prefix =
        QStringLiteral("[WhatsAppMessageLogController] Error fetching templates: ");
    if (result.failed()) {
        ControllerRequest::logFailure(result, prefix);
    } else if (result.isHttpOk()) {
        const auto answer =
            ControllerRequest::read(result, prefix, &WhatsAppTemplateListResponse::fromJson);
        if (answer && answer->status == 1)
            templates.assignAll(answer->data.value_or(QList<WhatsAppTemplateListItem>()));
    }
    isTemplatesLoading.set(false);
}

void WhatsAppMessageLogController::updateSearch(const QString& text) {
    searchQuery.set(text);
    platform::async::fireAndForget(fetchLogs(true), this);
}

void WhatsAppMessageLogController::applyFilters() {
    platform::async::fireAndForget(fetchLogs(true), this);
}

QCoro::Task<> WhatsAppMessageLogController::resetFilters() {
    selectedStatuses.clear();
    selectedTypes.clear();
    templateNameController.clear();
    auto clearing = clearDateFilter();
    co_await std::move(clearing);
}

QCoro::Task<> WhatsAppMessageLogController::clearDateFilter() {
    selectedPreset.set(QString());
    startDate.set(std::nullopt);
    endDate.set(std::nullopt);
    auto fetching = fetchLogs(true);
    co_await std::move(fetching);
}

QCoro::Task<> WhatsAppMessageLogController::applyCustomRange(QDate start, QDate end) {
    selectedPreset.set(QStringLiteral("Custom Range"));
    startDate.set(start);
    endDate.set(end);
    auto fetching = fetchLogs(true);
    co_await std::move(fetching);
}

QCoro::Task<> WhatsAppMessageLogController::applyPreset(QString label) {
    const QDate today = platform::async::Clock::instance().now().date();
    std::optional<QDate> start;
    std::optional<QDate> end;
    if (label == QLatin1String("Today")) {
        start = end = today;
    } else if (label == QLatin1String("Yesterday")) {
        start = end = today.addDays(-1);
    } else if (label == QLatin1String("Last 7 Days")) {
        start = today.addDays(-6);
        end = today;
    } else if (label == QLatin1String("Last 30 Days")) {
        start = today.addDays(-29);
        end = today;
    } else if (label == QLatin1String("This Month")) {
        start = QDate(today.year(), today.month(), 1);
        end = today;
    } else if (label == QLatin1String("Last Month")) {
        const QDate firstOfThisMonth(today.year(), today.month(), 1);
        end = firstOfThisMonth.addDays(-1);
        start = QDate(end->year(), end->month(), 1);
    }
    selectedPreset.set(label);
    startDate.set(start);
    endDate.set(end);
    auto fetching = fetchLogs(true);
    co_await std::move(fetching);
}

} // namespace corvane
