// The cash book ("cash") and the bank book (any other type): the period's cash or bank vouchers
// page by page from "cash_report" or "bank_report", with the totals received, paid and overall.
// Registered under the type + "_report" ("cash_report", "bank_report"), so the two books keep
// their own filters and rows. The filters are the shared report filters of preset family A;
// every change of a filter in force loads page 1 at once, and the newest page-1 load wins.
//
// Body: "page" (a number) and a "filter" object with "search" (as typed, when not empty),
// "start_date" and "end_date" (when set), left out when it would be empty. A failed load logs
// "Error fetching report data: " + the HTTP status or "Exception fetching report data: " + the
// error (a refusal is silent); a failed page 1 empties the rows and sets the totals to "0", a
// failed further page keeps the rows; either stops paging. Nothing is shown to the user.
#pragma once

#include "corvane/models/entity/cash_bank_report_entity.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_filters.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_paged_load.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

namespace corvane {

class CashBankReportController final : public platform::state::Controller {
    Q_OBJECT
public:
    explicit CashBankReportController(QString reportType);

    // "cash_report" or "bank_report".
    [[nodiscard]] static QString tagFor(const QString& reportType);

    const QString reportType;
    account_report::ReportFilters filters;
    account_report::ReportPagedLoad<CashBankReportData> load;
    // Each total as the text of the number the answer carried ("1500.00" gives "1500.0");
    // "0" when missing or after a failed page 1.
    platform::state::Rx<QString> totalAmount{QStringLiteral("0")};
    platform::state::Rx<QString> totalReceipted{QStringLiteral("0")};
    platform::state::Rx<QString> totalPayment{QStringLiteral("0")};

    [[nodiscard]] QString endpoint() const;
    [[nodiscard]] boost::json::object body(int page) const;
    // No rows and every total exactly "0".
    [[nodiscard]] bool summaryHidden() const;
    // The empty list's text: "No Data found" while a search or a start date is set.
    [[nodiscard]] QString emptyText() const;

    // Page 1 again (`reset`) or the next page; `silent` shows no full-page loading.
    QCoro::Task<> fetchReport(bool reset, bool silent = false);
    QCoro::Task<> loadMore();
    QCoro::Task<> forceRefreshOnOpen();
    void search(const QString& text) { filters.onSearchChanged(text); }

protected:
    void onInit() override;

private:
    [[nodiscard]] account_report::ReportPagedLoad<CashBankReportData>::Options loadOptions();
    void startReload();

    qint64 totalPages_ = 1;
};

} // namespace corvane
