// Removing a recorded payment (advance, received or discount) from a job card of the signed-in
// business; the job card's totals and dues follow from the payments left.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class JobCardPaymentEndpoints final {
public:
    explicit JobCardPaymentEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject deletePayment(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
