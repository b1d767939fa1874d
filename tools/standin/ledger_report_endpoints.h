// The ledgers, registers and stock reports of a business, read from its customers, job card
// bills and payments:
//
// - "account_ledger_report": one row per customer account (group "Customer", id 1) with the
//   opening balance before "start_date", the period's debits (job card bills) and credits
//   (payments) and the closing balance, 10 a page ("page", a text or a number), narrowed by
//   "search" (name or mobile), "group_id", "city", "state" and "country"; "total_opening",
//   "total_debit", "total_credit", "total_closing" over every matching account, "total_pages".
// - "personal_ledger_report" ("account_id"): the account's bills and payments of the period in
//   date order with the running balance after each, "search" on the voucher number or type; the
//   account's name and city, "total_opening", "total_debit", "total_credit", "closing_balance".
// - the six "_register_report" endpoints: one row per GST bill, 10 a page ("page"), narrowed by
//   "search" (party or bill number) and the dates: the sales register from the job card bills
//   with the GST split of their services and parts (state tax = SGST, central tax = CGST); the
//   purchase and note registers from a few seeded bills. The five totals cover every matching
//   bill.
// - "stock_product_list": the catalogue's products with 10 units of opening stock each, no
//   inward yet and the outward quantities and amounts of the parts used on job cards, closing =
//   opening + inward - outward (valued at the product's price), 10 a page ("page"), "total_page";
//   narrowed by "search" (name) and the dates (the job card's day), "stock_status" "With Stock"
//   (closing above 0) or "Without Stock".
// - "stock_product_ledger" ("product_id"): the opening line ("Opening Stock") and one outward
//   line per job card that used the product, with the totals as texts.
// All money is kept in paise and answered in rupees.
#pragma once

#include "platform/json/json.h"

#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class LedgerReportEndpoints final {
public:
    explicit LedgerReportEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    [[nodiscard]] platform::json::JsonObject accountLedger(EndpointCall& call);
    [[nodiscard]] platform::json::JsonObject personalLedger(EndpointCall& call);
    [[nodiscard]] platform::json::JsonObject stockList(EndpointCall& call);
    [[nodiscard]] platform::json::JsonObject stockLedger(EndpointCall& call);
    [[nodiscard]] platform::json::JsonObject registerReport(EndpointCall& call,
                                                            const QString& kind);

    StandinServer& m_server;
};

} // namespace standin
