// The GST report ("/gstReport"): every GST-bearing voucher of the period page by page from
// "gst_report", with the period's six tax totals and the tax of each voucher kind. Registered
// under "gst_report". The filters are the shared report filters of preset family A plus one
// voucher kind; every change of a filter in force loads page 1 at once (a preset chosen in the
// filter sheet too), except the kind chosen in the sheet, which waits for "Apply". The newest
// page-1 load wins.
//
// Body: "page"; "start_date" and "end_date" when set; "search" trimmed, only when something is
// left; "type" always (typeValue). A refusal or a failure of page 1 empties the rows and resets
// the totals; of a further page keeps the rows; either stops paging. Failures are only logged
// ("Error fetching GST report: " + HTTP status, "Exception fetching GST report: " + error).
#pragma once

#include "corvane/models/entity/gst_report_entity.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_filters.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_paged_load.h"
#include "platform/number/money.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>
#include <QStringList>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

// The tax by voucher kind as the badges show it: each value's own number text ("0" when
// missing or without a summary) and its amount.
struct GstSummaryValues {
    bool present = false;
    QStringList texts = QStringList(5, QStringLiteral("0"));
    QList<platform::number::Money> amounts = QList<platform::number::Money>(5);
    friend bool operator==(const GstSummaryValues&, const GstSummaryValues&) = default;
};

class GstReportController final : public platform::state::Controller {
    Q_OBJECT
public:
    using Money = platform::number::Money;

    static const QString kTag; // "gst_report"
    // Rows a page holds when the answer gives no page total.
    static constexpr int kPageRows = 10;

    GstReportController();

    account_report::ReportFilters filters;
    // The chosen voucher kind label; none: every kind.
    platform::state::Rx<std::optional<QString>> entryTypeFilter;
    account_report::ReportPagedLoad<GstReportData> load;

    platform::state::Rx<Money> totalTaxable;
    platform::state::Rx<Money> totalCgst;
    platform::state::Rx<Money> totalSgst;
    platform::state::Rx<Money> totalIgst;
    platform::state::Rx<Money> totalGst;
    // Above 0 payable, below 0 a credit.
    platform::state::Rx<Money> netGstPayable;
    platform::state::Rx<GstSummaryValues> summary;

    // The value of "type" for a filter text: the kind labels and keys of the table, trimmed;
    // none or blank "all"; any other text sent trimmed.
    [[nodiscard]] static QString typeValue(const std::optional<QString>& filter);
    // An amount of the answer in paise (0 when missing).
    [[nodiscard]] static Money moneyOf(const std::optional<platform::json::JsonNumber>& value);

    [[nodiscard]] boost::json::object body(int page) const;
    // A search, a start day or a voucher kind narrows the list.
    [[nodiscard]] bool filtered() const;
    // "No Data found" with a filter, else "No GST Data Found".
    [[nodiscard]] QString emptyText() const;

    // Page 1 again unless `loadMore` is true and `forceRefresh` false (the next page).
    QCoro::Task<> fetchReport(bool forceRefresh = false, bool loadMore = false);
    QCoro::Task<> loadMore();
    QCoro::Task<> forceRefreshOnOpen();
    void onSearchChanged(const QString& text) { filters.onSearchChanged(text); }
    // Stores the kind (none: every kind) and loads page 1.
    void applyTypeFilter(const std::optional<QString>& type);
    // No period, label, search or kind; loads page 1.
    void clearFilters();
    void _resetTotals();

protected:
    void onInit() override;

private:
    [[nodiscard]] account_report::ReportPagedLoad<GstReportData>::Options loadOptions();
    [[nodiscard]] QString filterKey() const;
    void startReload();

    std::optional<qint64> totalPages_;
};

} // namespace corvane
