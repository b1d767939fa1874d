// The cash book, the bank book and the journal report of a business, read from its books:
//
// - "cash_report" / "bank_report": one row per voucher that posted to a cash-in-hand (cash
//   book) or bank account (bank book), 10 a page ("page"), newest first: a receipt when it
//   raised the book's balance, a payment when it lowered it, with the voucher's number as the
//   user sees it, its other account (its party when it has one) and its remark. Narrowed by the
//   body's "filter" object: "search" (account, number, remark) and "start_date" / "end_date".
//   "total_receipted", "total_payment" and "total_amount" (receipts less payments) cover every
//   matching row; "total_opening" is the book's balance before the period.
// - "journal_report": the business's journals (the ones "journal_list" answers), 10 a page,
//   narrowed by "search" and the dates at the top level, each with its posted lines and their
//   accounts, and "total_debit" and "total_credit" of every matching voucher.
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

    StandinServer& m_server;
};

} // namespace standin
