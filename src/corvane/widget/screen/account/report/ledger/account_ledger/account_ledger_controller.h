// The account ledger: every account of the books with its opening balance, the period's credits
// and debits and its closing balance, page by page from "account_ledger_report", under the four
// totals. One controller, registered without a tag. The filters are the shared report filters
// of preset family B plus the group (id and name), city, state and country the filter sheet
// applies; every change of a filter in force loads page 1 at once, and the newest page-1 load
// wins.
//
// Body, all texts: "page", then "search", "group_id", "start_date", "end_date", "city", "state"
// and "country", each only when set. A further page adds only the accounts whose id is not
// listed yet (rows without an id count as one id) and pages on while the page is below
// "total_pages" (1 when missing). A refused or failed load stops paging and keeps the rows,
// unless it was asked for filters other than those of the rows shown: then rows and totals are
// emptied, so no account shows under a range it was not loaded for. A failed load logs "Error
// fetching account ledger report: " + the error.
#pragma once

#include "corvane/models/entity/account_ledger_report_entity.h"
#include "corvane/widget/screen/account/report/report_common_widgets/party_filter_fields.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_filters.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_paged_load.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

namespace corvane {

class AccountLedgerController final : public platform::state::Controller {
    Q_OBJECT
public:
    static const QString kEndpoint; // "account_ledger_report"
    static const QString kLoadLog;  // "Error fetching account ledger report: "

    AccountLedgerController();

    account_report::ReportFilters filters;
    // The group, city, state and country in force, and the filter sheet's fields, which hold
    // the sheet's edits until Apply.
    account_report::PartyFilterFields party;
    account_report::ReportPagedLoad<AccountLedgerData> load;

    // The totals as the text of the number the answer carried; "0" when missing.
    platform::state::Rx<QString> totalOpening{QStringLiteral("0")};
    platform::state::Rx<QString> totalCredit{QStringLiteral("0")};
    platform::state::Rx<QString> totalDebit{QStringLiteral("0")};
    platform::state::Rx<QString> totalClosing{QStringLiteral("0")};

    [[nodiscard]] boost::json::object body(int page) const;
    // The filters in force as one text: two equal keys ask for the same rows.
    [[nodiscard]] QString filterKey() const;
    // A search, group, city, state, country or start date narrows the list.
    [[nodiscard]] bool narrowed() const;
    [[nodiscard]] QString emptyTitle() const;

    // The rows of an accepted answer, as the paged load takes them: its four totals and page
    // count taken in, and for a further page only the accounts not listed yet.
    [[nodiscard]] QList<AccountLedgerData> readAnswer(const platform::json::JsonObject& answer);

    // Page 1 (refresh) or the next page.
    QCoro::Task<> fetchLedgerReport(bool refresh);
    QCoro::Task<> refreshList();
    QCoro::Task<> forceRefreshOnOpen();
    void onSearchChanged(const QString& text) { filters.onSearchChanged(text); }
    void applyFilters(const QString& id, const QString& name, const QString& cityText,
                      const QString& stateText, const QString& countryText);
    // Empties group, city, state, country, both dates and the preset label; the search stays.
    void clearFilters();

    // The sheet: fields filled from the filters in force, Apply of the fields.
    void openSheet() { party.openSheet(); }
    void applySheet();

    // Opens the account's master record in the account form: a progress dialog that an outside
    // click does not close while the record loads, then the form under "/accountEdit"; the
    // ledger reloads when the form closes with true. A record that cannot be loaded closes the
    // dialog and shows the error toast "Failed to fetch account details".
    QCoro::Task<> editAccount(qint64 accountId);

protected:
    void onInit() override;
    void onClose() override;

private:
    [[nodiscard]] account_report::ReportPagedLoad<AccountLedgerData>::Options loadOptions();
    void startReload();

    qint64 totalPages_ = 1;
};

} // namespace corvane
