// The personal ledger of one account: every voucher line of the period that touched it, with
// the running balance, and the period's total debit, total credit and closing balance, whole
// in one answer of "personal_ledger_report" (no paging). One controller per account, registered
// under the account id as text. The filters are the shared report filters of preset family B;
// every change loads the ledger again at once and the newest load wins.
//
// Body, all texts: "account_id", then "search" and the dates only when set. A refused or failed
// load keeps what is shown when asked for the filters of the rows shown; for other filters (a
// new range, a new search) it empties rows and totals, so no line shows under a range it was
// not loaded for. A failed load logs "Error fetching personal ledger report: " + the error.
#pragma once

#include "corvane/models/entity/personal_ledger_report_entity.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_filters.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_paged_load.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class PersonalLedgerController final : public platform::state::Controller {
    Q_OBJECT
public:
    static const QString kEndpoint; // "personal_ledger_report"
    static const QString kLoadLog;  // "Error fetching personal ledger report: "

    explicit PersonalLedgerController(qint64 accountId);

    // The registry tag of an account's controller: its id as text.
    [[nodiscard]] static QString tagFor(qint64 accountId) { return QString::number(accountId); }

    const qint64 accountId;
    account_report::ReportFilters filters;
    account_report::ReportPagedLoad<PersonalLedgerData> load;
    // The account of the last answer applied (none when it had none).
    platform::state::Rx<std::optional<AccountInfo>> account;
    // The totals as the text of the number the answer carried; "0" when missing.
    platform::state::Rx<QString> totalDebit{QStringLiteral("0")};
    platform::state::Rx<QString> totalCredit{QStringLiteral("0")};
    platform::state::Rx<QString> closingBalance{QStringLiteral("0")};

    [[nodiscard]] boost::json::object body() const;
    [[nodiscard]] QString emptyTitle() const;

    QCoro::Task<> fetchPersonalLedger();
    QCoro::Task<> refreshList();
    void onSearchChanged(const QString& text) { filters.onSearchChanged(text); }
    void clearDateFilter() { filters.clearDateFilter(); }
    // Starts a load and logs its failure.
    void startLoad();

    // Opens the line's voucher in the entry form by its type; the ledger reloads when the form
    // closes with true. A line without "voucher_id" and "id" shows the error toast "Invalid
    // voucher data. ID not found."; a type no rule knows "Unsupported entry type: " + the type.
    QCoro::Task<> handleEdit(PersonalLedgerData row);

protected:
    void onInit() override;

private:
    [[nodiscard]] account_report::ReportPagedLoad<PersonalLedgerData>::Options loadOptions();
};

} // namespace corvane
