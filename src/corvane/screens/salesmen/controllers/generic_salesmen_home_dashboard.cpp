// The salesman's register counts (Home screen) and their date range.
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/dashboard_count_report_entity.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"

#include <boost/json/object.hpp>

namespace corvane {

namespace {

template <typename T>
QList<T> orEmpty(const std::optional<QList<T>>& list) {
    return list.value_or(QList<T>{});
}

} // namespace

QCoro::Task<> GenericSalesmenHomeController::fetchAddSalesDashboardCount(
    bool silent, std::optional<QString> startDate, std::optional<QString> endDate) {
    const platform::async::Guard alive(this);
    if (!silent) {
        ++dashboardFetchesShown_;
        dashboardLoading_.set(true);
    }
    // Both keys always go out; an empty date is left out by the client (all time).
    boost::json::object body;
    body["start_date"] = platform::json::toJsonString(startDate.value_or(QString()));
    body["end_date"] = platform::json::toJsonString(endDate.value_or(QString()));
    auto sending =
        ControllerRequest::post({this, dashboardGeneration_}, kDashboardEndpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !alive)
        co_return;
    if (!silent && --dashboardFetchesShown_ == 0)
        dashboardLoading_.set(false);
    // A newer counts request was sent meanwhile: its answer is the one shown.
    if (result.overtaken())
        co_return;
    const QString logPrefix = QStringLiteral("Error fetching salesman dashboard counts: ");
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    const auto report =
        ControllerRequest::read(result, logPrefix, &DashboardCountReportEntity::fromJson);
    if (!report)
        co_return;
    dashboardCategories.assignAll(orEmpty(report->category));
    dashboardReferralCategories.assignAll(orEmpty(report->referralCategory));
    dashboardPlans.assignAll(orEmpty(report->planes));
    dashboardReferralPlans.assignAll(orEmpty(report->referralPlanes));
    dashboardCallStatuses.assignAll(orEmpty(report->callStatus));
}

std::optional<QString> GenericSalesmenHomeController::storedStartDate() const {
    const auto& date = dashboardStartDate.get();
    if (!date)
        return std::nullopt;
    return DatePresetHelper::formatDate(*date);
}

std::optional<QString> GenericSalesmenHomeController::storedEndDate() const {
    const auto& date = dashboardEndDate.get();
    if (!date)
        return std::nullopt;
    return DatePresetHelper::formatDate(*date);
}

void GenericSalesmenHomeController::storePreset(const QDate& start, const QDate& end,
                                                const QString& label) {
    dashboardStartDate.set(start);
    dashboardEndDate.set(end);
    dashboardPresetLabel.set(label);
}

void GenericSalesmenHomeController::setPresetToday() {
    DatePresetHelper::setToday([this](const QDate& start, const QDate& end, const QString& label) {
        storePreset(start, end, label);
    });
}

void GenericSalesmenHomeController::setPresetYesterday() {
    DatePresetHelper::setYesterday(
        [this](const QDate& start, const QDate& end, const QString& label) {
            storePreset(start, end, label);
        });
}

void GenericSalesmenHomeController::setPresetLast7Days() {
    DatePresetHelper::setLast7Days(
        [this](const QDate& start, const QDate& end, const QString& label) {
            storePreset(start, end, label);
        });
}

void GenericSalesmenHomeController::setPresetLast30Days() {
    DatePresetHelper::setLast30Days(
        [this](const QDate& start, const QDate& end, const QString& label) {
            storePreset(start, end, label);
        });
}

void GenericSalesmenHomeController::setPresetThisMonth() {
    DatePresetHelper::setThisMonth(
        [this](const QDate& start, const QDate& end, const QString& label) {
            storePreset(start, end, label);
        });
}

void GenericSalesmenHomeController::setPresetLastMonth() {
    DatePresetHelper::setLastMonth(
        [this](const QDate& start, const QDate& end, const QString& label) {
            storePreset(start, end, label);
        });
}

void GenericSalesmenHomeController::setCustomRange(const QDate& start, const QDate& end) {
    DatePresetHelper::setCustomRange(start, end,
                                     [this](const QDate& from, const QDate& to, const QString&) {
                                         storePreset(from, to, kCustomRangeLabel);
                                     });
}

QCoro::Task<> GenericSalesmenHomeController::handlePresetSelection(QString label) {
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
    auto applying = applyDashboardDateFilter();
    co_await std::move(applying);
}

QCoro::Task<> GenericSalesmenHomeController::applyDashboardDateFilter() {
    auto fetching = fetchAddSalesDashboardCount(false, storedStartDate(), storedEndDate());
    co_await std::move(fetching);
}

QCoro::Task<> GenericSalesmenHomeController::clearDashboardDateFilter() {
    dashboardStartDate.set(std::nullopt);
    dashboardEndDate.set(std::nullopt);
    dashboardPresetLabel.set(QString());
    auto fetching = fetchAddSalesDashboardCount(false);
    co_await std::move(fetching);
}

} // namespace corvane
