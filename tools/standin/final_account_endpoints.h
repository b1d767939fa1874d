// The final accounts of a business: "profit_loss_report", "trading_report" and
// "balance_sheet_report", each one answer of account groups with their accounts. Income comes
// from the business's job cards (their parts and services, before tax; output tax under
// "Duties & Taxes"), narrowed by "start_date" / "end_date" (the job card's day); a few seeded
// purchases, expenses, assets and one zero-balance group in each account complete them.
// "search" keeps the groups whose name or an account's name holds it; "group_id" only that
// group. Money is kept in paise and answered in rupees.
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
