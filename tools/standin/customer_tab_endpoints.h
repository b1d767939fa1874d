// The customer home's "Appointments", "Inquiry" and "Order" tabs:
//
// - "customer_garage_book_appointment_list": the appointments the signed-in user booked (those
//   of the user's own drafts), newest first, each with the business under "garage_info" and the
//   draft's vehicle under "draft_Job_Sheet".
// - "customer_book_appointment_status_update": `appointment_id`, `status`; only the user's own
//   appointments, and only "Cancel", from "Created" or "Accept".
//
// "lead_list" and "order_list" answer a customer session with the customer's own rows (see
// ReminderLeadEndpoints and BusinessTabEndpoints).
#pragma once

#include "platform/json/json.h"

#include <memory>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class CustomerTabEndpoints final {
public:
    explicit CustomerTabEndpoints(StandinServer& server)
        : m_server(server) {}

    // Adds the endpoints to `table`, which keeps them alive.
    static void install(StandinServer& server, EndpointTable& table);

private:
    void addTo(EndpointTable& table, const std::shared_ptr<CustomerTabEndpoints>& self);
    platform::json::JsonObject appointments(EndpointCall& call);
    platform::json::JsonObject appointmentStatus(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
