// The cash book, the bank book and the journal report of a business:
//
// - "cash_report" / "bank_report": one row per receipt or payment, 10 a page ("page"), newest
//   first: the money its job cards received (advance and received payments; paid "Cash" in the
//   cash book, any other way but a discount in the bank book) and its stored cash or bank
//   vouchers. Narrowed by the body's "filter" object: "search" (account, number, remark) and
//   "start_date" / "end_date" (the voucher's day). "total_receipted", "total_payment" and
//   "total_amount" (receipts less payments) cover every matching row.
// - "journal_report": the business's journal vouchers (a few seeded on first use: balanced
//   vouchers and one that does not balance), 10 a page, narrowed by "search" and the dates at
//   the top level, with "total_debit" and "total_credit" of every matching voucher.
// All money is kept in paise and answered in rupees.
#pragma once

#include "platform/json/json.h"

#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class AccountingReportEndpoints final {
public:
    explicit AccountingReportEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    [[nodiscard]] platform::json::JsonObject cashBankReport(EndpointCall& call, bool cash);
    [[nodiscard]] platform::json::JsonObject journalReport(EndpointCall& call);
    void ensureJournal(qint64 owner);
    [[nodiscard]] QString accountName(qint64 owner, const QVariant& id);

    StandinServer& m_server;
};

} // namespace standin
