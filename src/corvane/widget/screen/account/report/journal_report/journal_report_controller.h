// The journal report: the period's journal vouchers page by page from "journal_report" with the
// period's total debit and total credit. One controller, registered without a tag. The filters
// are the shared report filters of preset family A; every change of a filter in force loads
// page 1 at once, and the newest page-1 load wins.
//
// Body: "page" (a number), then "search" (as typed, when not empty), "start_date" and
// "end_date" (when set), all at the top level. The totals are kept with two decimals, rounded
// to the paisa on the decimal value ("0.00" when missing or after a failed page 1). A failed
// load logs "Error fetching journal report data: " + the HTTP status or "Exception fetching
// journal report data: " + the error (a refusal is silent); a failed page 1 empties the rows, a
// failed further page keeps them; either stops paging.
#pragma once

#include "corvane/models/entity/journal_report_entity.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_filters.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_paged_load.h"
#include "platform/number/money.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

namespace corvane {

class JournalReportController final : public platform::state::Controller {
    Q_OBJECT
public:
    using Money = platform::number::Money;

    JournalReportController();

    account_report::ReportFilters filters;
    account_report::ReportPagedLoad<JournalReportData> load;
    platform::state::Rx<QString> totalDebit{QStringLiteral("0.00")};
    platform::state::Rx<QString> totalCredit{QStringLiteral("0.00")};

    // An amount of the answer as exact money (0 when missing).
    [[nodiscard]] static Money moneyOf(const std::optional<platform::json::JsonNumber>& value);
    // |debit - credit| of the period's totals as shown.
    [[nodiscard]] Money periodDifference() const;

    [[nodiscard]] boost::json::object body(int page) const;
    // No rows and both totals exactly "0.00".
    [[nodiscard]] bool summaryHidden() const;
    [[nodiscard]] QString emptyText() const;

    QCoro::Task<> fetchReport(bool reset, bool silent = false);
    QCoro::Task<> loadMore();
    QCoro::Task<> forceRefreshOnOpen();
    void search(const QString& text) { filters.onSearchChanged(text); }

private:
    [[nodiscard]] account_report::ReportPagedLoad<JournalReportData>::Options loadOptions();
    void startReload();

    qint64 totalPages_ = 1;
};

} // namespace corvane
