// The salesman's commission report ("salesman_employee_commission_report"). The demo salesman is
// the manager of a small seeded team: two team leaders with their salesmen and one direct
// salesman. His own categories and call statuses come from the businesses he works (counted as
// the register report counts them), the team's from seeded rows dated relative to today;
// commissions are kept in paise and answered in rupees with their paise.
//
// Narrowed by "start_date" / "end_date" (a row's day), "employee_id" (the tree under that person:
// a team leader's report has him at the root as "team_leader", a salesman's as
// "direct_salesman"; the manager's id is the whole tree) and "search" (people below the root
// whose name holds the text, any case; a team leader stays when one of his salesmen matches).
// Any other account gets "status" 0.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class SalesmanReportEndpoints final {
public:
    explicit SalesmanReportEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    [[nodiscard]] platform::json::JsonObject report(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
