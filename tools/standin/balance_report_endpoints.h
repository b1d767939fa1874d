// The payable and receivable reports, read from the books. "receivable_report": the accounts
// under Sundry Debtors (the customers among them) whose ledger closes in debit, with the
// period's debits and credits and what they owe; "payable_report": the accounts under Sundry
// Creditors whose ledger closes in credit, and what is owed to them. Both page by ten, search
// the name and mobile, and narrow the postings to a date range.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class BalanceReportEndpoints final {
public:
    explicit BalanceReportEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject receivable(EndpointCall& call);
    platform::json::JsonObject payable(EndpointCall& call);
    platform::json::JsonObject balances(EndpointCall& call, bool payable);

    StandinServer& m_server;
};

} // namespace standin
