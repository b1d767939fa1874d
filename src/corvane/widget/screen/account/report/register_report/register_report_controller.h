// One register of GST bills (RegisterType), page by page from the type's endpoint with the five
// totals of the period. One controller per type, registered under the type's tag, so the six
// registers keep their own filters and rows. The filters are the shared report filters of
// preset family B; every change of a filter in force loads page 1 at once.
//
// Body: "page" (a JSON number), "search", "start_date", "end_date" (each only when set).
// - A success replaces (page 1) or extends the rows; paging goes on while a page brings rows.
//   The totals are the answer's, as the text of its number ("0" when missing, blank or
//   unreadable).
// - Another answer (a status other than the number 1, another HTTP status) empties the rows of
//   a page 1 and ends paging; the totals stay.
// - A failed request or an answer that cannot be read (a text "status", a party that is not a
//   text) is logged "Error fetching register report: " + the error and empties the rows of a
//   page 1; paging stays as it was, and a further page that failed is asked for again next
//   time, so no page of bills is skipped.
// A page 1 asked for while a load runs supersedes it (the rows always belong to the filters
// shown); a further page waits until no load runs.
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/models/entity/register_report_entity.h"
#include "corvane/widget/screen/account/report/register_report/register_type.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_filters.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

namespace corvane {

class RegisterReportController final : public platform::state::Controller {
    Q_OBJECT
public:
    static const QString kLoadLog; // "Error fetching register report: "

    explicit RegisterReportController(RegisterType type);

    [[nodiscard]] static QString tagFor(RegisterType type) { return RegisterTypes::of(type).tag(); }

    const RegisterType type;
    account_report::ReportFilters filters;
    PagedList<RegisterReportData> list;
    platform::state::Rx<QString> totalTaxable{QStringLiteral("0")};
    platform::state::Rx<QString> totalStateTax{QStringLiteral("0")};
    platform::state::Rx<QString> totalCentralTax{QStringLiteral("0")};
    platform::state::Rx<QString> totalIntegratedTax{QStringLiteral("0")};
    platform::state::Rx<QString> totalBillAmount{QStringLiteral("0")};

    [[nodiscard]] const RegisterTypeInfo& info() const { return RegisterTypes::of(type); }
    [[nodiscard]] boost::json::object body(int page) const;
    [[nodiscard]] QString emptyTitle() const;
    // A further page may be asked for now.
    [[nodiscard]] bool canLoadMore() const;

    // Page 1 (forceRefresh) or the next page (loadMore).
    QCoro::Task<> fetchReport(bool forceRefresh, bool loadMore = false);
    QCoro::Task<> loadMore();
    QCoro::Task<> forceRefreshOnOpen();
    void onSearchChanged(const QString& text) { filters.onSearchChanged(text); }
    void clearDateFilter() { filters.clearDateFilter(); }
    void startRefresh();

    // Whether an answer counts as a success: "status" the number 1. A "status" of another kind
    // is left to the reading, which fails on it.
    [[nodiscard]] static bool accepted(const platform::json::JsonObject& answer);

protected:
    void onInit() override;

private:
    [[nodiscard]] PagedList<RegisterReportData>::Options listOptions();
    // What a page that was not applied leaves: `firstPage` empties the rows; an answer that was
    // read and refused ends paging.
    void notApplied(const ApiResult& result, bool firstPage);
};

} // namespace corvane
