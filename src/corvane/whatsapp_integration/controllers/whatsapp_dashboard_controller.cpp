#include "corvane/whatsapp_integration/controllers/whatsapp_dashboard_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"

#include <boost/json/object.hpp>

namespace corvane {

namespace {

const QString kLogPrefix = QStringLiteral("Error fetching whatsapp_dashboard_report: ");

bool isNumberOne(const platform::json::Json* value) {
    if (!value)
        return false;
    return (value->is_int64() && value->get_int64() == 1) ||
           (value->is_uint64() && value->get_uint64() == 1);
}

} // namespace

WhatsAppDashboardController::WhatsAppDashboardController(QObject* parent)
    : Controller(parent) {}

void WhatsAppDashboardController::onInit() {
    platform::async::fireAndForget(fetchDashboardReport(), this);
}

boost::json::object WhatsAppDashboardController::requestBody() const {
    boost::json::object body;
    if (const auto start = startDate.get())
        body["start_date"] = platform::json::toJsonString(DatePresetHelper::formatDate(*start));
    if (const auto end = endDate.get())
        body["end_date"] = platform::json::toJsonString(DatePresetHelper::formatDate(*end));
    return body;
}

QCoro::Task<> WhatsAppDashboardController::fetchDashboardReport() {
    auto sending =
        ControllerRequest::post(RequestScope(this, generation_), kEndpoint, requestBody());
    const ApiResult result = co_await std::move(sending);
    if (!result.isCurrent())
        co_return;
    if (!result.hasAnswer()) {
        ControllerRequest::logFailure(result, kLogPrefix);
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    if (!result.hasObject()) {
        ControllerRequest::logFailure(result, kLogPrefix);
        co_return;
    }
    const platform::json::JsonObject& answer = result.object();
    if (!isNumberOne(answer.if_contains("success")) && !isNumberOne(answer.if_contains("status")))
        co_return;
    report.set(WhatsAppDashboardReport::fromJson(answer));
}

void WhatsAppDashboardController::setDateFilter(const QDate& start, const QDate& end,
                                                const QString& label) {
    startDate.set(start);
    endDate.set(end);
    selectedPresetLabel.set(label);
    platform::async::fireAndForget(fetchDashboardReport(), this);
}

QCoro::Task<> WhatsAppDashboardController::applyPreset(QString label) {
    const DatePresetHelper::Callback set = [this](const QDate& start, const QDate& end,
                                                  const QString& name) {
        setDateFilter(start, end, name);
    };
    if (label == DatePresetHelper::kToday)
        DatePresetHelper::setToday(set);
    else if (label == DatePresetHelper::kYesterday)
        DatePresetHelper::setYesterday(set);
    else if (label == DatePresetHelper::kLast7Days)
        DatePresetHelper::setLast7Days(set);
    else if (label == DatePresetHelper::kLast30Days)
        DatePresetHelper::setLast30Days(set);
    else if (label == DatePresetHelper::kThisMonth)
        DatePresetHelper::setThisMonth(set);
    else if (label == DatePresetHelper::kLastMonth)
        DatePresetHelper::setLastMonth(set);
    co_return;
}

QCoro::Task<> WhatsAppDashboardController::applyCustomRange(QDate start, QDate end) {
    DatePresetHelper::setCustomRange(start, end,
                                     [this](const QDate& from, const QDate& to, const QString&) {
                                         setDateFilter(from, to, DatePresetHelper::kCustomRange);
                                     });
    co_return;
}

QCoro::Task<> WhatsAppDashboardController::clearDateFilter() {
    startDate.set(std::nullopt);
    endDate.set(std::nullopt);
    selectedPresetLabel.set(QString());
    QCoro::Task<> fetching = fetchDashboardReport();
    co_await std::move(fetching);
}

} // namespace corvane
