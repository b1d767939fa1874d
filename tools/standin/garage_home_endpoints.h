// The employees assigned to a job card from the garage homes ("employee_id": the ids joined
// with ","; absent or empty clears the assignment).
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class GarageHomeEndpoints final {
public:
    explicit GarageHomeEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject assignEmployees(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
