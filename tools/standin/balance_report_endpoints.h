// The payable and receivable reports. "receivable_report": the business's customers who owe on
// job card bills, each with the bills as debit, the payments as credit and the rest due;
// "payable_report": the suppliers every business is seeded with, and what is owed to them. Both
// page by ten, search the name and mobile, and narrow the bills to a date range.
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

    StandinServer& m_server;
};

} // namespace standin
