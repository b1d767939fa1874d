// The customer's delivery report ("customer_garage_delivery_report"): the delivered and closed
// job cards of every business the customer used, page by page, with a search (500 ms after the
// last key on the app Clock), a date range with its preset label and a service type.
//
// The newest request wins: a first page (or a reset) takes a new request generation, so an
// older first page's answer changes nothing and a further page's answer is dropped once a newer
// first page was asked for. No further page is asked for while the first page loads.
#pragma once

#include "corvane/models/entity/garage_shop_employee_report_entity.h"
#include "platform/async/request_generation.h"
#include "platform/async/timer.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

// One request of the report; a part that is not given is taken from the controller (service
// type and search) or not sent (dates).
struct OrderReportFetch {
    std::optional<QString> startDate{};
    std::optional<QString> endDate{};
    std::optional<QString> serviceType{};
    std::optional<QString> search{};
    int page = 1;
    bool reset = false;
};

class OrderReportController final : public platform::state::Controller {
    Q_OBJECT

public:
    static inline const QString kEndpoint = QStringLiteral("customer_garage_delivery_report");
    static constexpr qint64 kSearchDebounceMs = 500;

    explicit OrderReportController(QObject* parent = nullptr);
    ~OrderReportController() override;

    platform::state::RxList<GarageShopEmployeeReportData> orderList;
    platform::state::Rx<std::optional<GarageShopEmployeeReportEntity>> lastResponse;
    // The first page (or a reset) is loading; a further page is loading.
    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isLoadingMore{false};
    platform::state::Rx<int> currentPage{1};
    platform::state::Rx<bool> hasMore{true};
    // The chosen service's id ("" for all services) and name.
    platform::state::Rx<QString> serviceTypeFilter;
    platform::state::Rx<QString> serviceTypeName;
    platform::state::Rx<QString> searchQuery;
    platform::state::Rx<std::optional<QDate>> startDate;
    platform::state::Rx<std::optional<QDate>> endDate;
    // "Today", ..., "Custom Range"; "" without a range.
    platform::state::Rx<QString> datePresetLabel;

    QCoro::Task<> fetchOrderData(OrderReportFetch request = {});
    // The next page with the current filters; nothing while a page loads or at the end.
    QCoro::Task<> loadMoreData();

    // Each reloads page 1 with the current range, service type and search.
    QCoro::Task<> selectServiceType(QString id, QString name = {});
    QCoro::Task<> clearServiceTypeFilter();
    QCoro::Task<> applyDateFilter();
    QCoro::Task<> clearDateFilter();
    QCoro::Task<> refreshAllData();
    // The text at once; the reload 500 ms after the last call.
    void updateSearch(const QString& text);

    // Set the range and its label only; the screen then applies the filter.
    void setPresetToday();
    void setPresetYesterday();
    void setPresetLast7Days();
    void setPresetLast30Days();
    void setPresetThisMonth();
    void setPresetLastMonth();
    void setCustomRange(const QDate& start, const QDate& end);
    // Runs the preset of `label`; false for a label that is no preset.
    bool setPresetByLabel(const QString& label);

    // A search, a service type or a date is set.
    [[nodiscard]] bool hasFilter() const;
    // "yyyy-MM-dd", or nothing.
    [[nodiscard]] static std::optional<QString> dateText(const std::optional<QDate>& date);

protected:
    void onInit() override;

private:
    QCoro::Task<> reloadFirstPage();
    void storeRange(const QDate& start, const QDate& end, const QString& label);
    [[nodiscard]] std::optional<QString> currentServiceType() const;
    [[nodiscard]] std::optional<QString> currentSearch() const;

    platform::async::RequestGeneration generation_;
    platform::async::Timer searchTimer_;
};

} // namespace corvane
