// The final accounts of a business, read from its books: "profit_loss_report", "trading_report"
// and "balance_sheet_report", each one answer of account groups with their accounts.
// - The trading account: the opening stock and the trading expense groups (Purchase Account,
//   Expenses (Direct), ...) against the trading income groups (Sales Account, ...) and the
//   closing stock; the gross profit or loss balances it.
// - Profit and loss: the same with the other income and expense groups; the net profit or loss.
// - The balance sheet at "end_date": every liability and asset account with its opening balance
//   and its postings up to that day, the profit and loss account to that day and the closing
//   stock. Nothing balances it: "difference" shows what opening balances leave unmatched.
// The period is "start_date" / "end_date"; stock is valued at weighted average cost. "search"
// keeps the groups whose name or an account's name holds it; "group_id" only that group. Money
// is kept in paise and answered in rupees.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class FinalAccountEndpoints final {
public:
    explicit FinalAccountEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    enum class Kind { ProfitLoss, Trading, BalanceSheet };
    [[nodiscard]] platform::json::JsonObject report(EndpointCall& call, Kind kind);

    StandinServer& m_server;
};

} // namespace standin
