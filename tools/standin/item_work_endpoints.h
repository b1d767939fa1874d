// The work on a saved job card's items: which employees an owner puts on one service or spare
// part (with their commissions), and an employee's tick on the work done. Both live on the
// item's stored commission records ("employee_commission": employee, commission, tick).
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class ItemWorkEndpoints final {
public:
    explicit ItemWorkEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

    static constexpr const char* kWorkNotFound = "Employee work not found";

private:
    platform::json::JsonObject changeEmployees(EndpointCall& call);
    platform::json::JsonObject checkWork(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
