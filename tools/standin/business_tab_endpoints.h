// The work lists of the business homes' Appointment, Salesmen Access and Order tabs: the
// customers' bookings with the business, the field salesmen's requests for access to it, and
// the product orders it received (as the shop of the product) or placed (as the buyer), each
// paged ten at a time, searchable, filtered by status (a "," list) and, for bookings and access
// requests, by a creation date range; and the status change of one row of each.
//
// Rows are put in by the tests and the seeded data (ensureTables() first); the business of a
// booking or request, and the shop and the buyer of an order, are user ids.
#pragma once

#include "platform/json/json.h"

#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class BusinessTabEndpoints final {
public:
    static constexpr int kPageSize = 10;

    explicit BusinessTabEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);
    // Creates the three tables when they are not there yet.
    void ensureTables();

private:
    platform::json::JsonObject appointments(EndpointCall& call);
    platform::json::JsonObject appointmentStatus(EndpointCall& call);
    platform::json::JsonObject accessRequests(EndpointCall& call);
    platform::json::JsonObject accessDecision(EndpointCall& call);
    platform::json::JsonObject orders(EndpointCall& call);
    // An order of the caller's cart at one shop: each line (product, quantity, price) an order
    // of the shop's, the lines leaving the cart.
    platform::json::JsonObject createOrder(EndpointCall& call);
    platform::json::JsonObject orderStatus(EndpointCall& call);

    StandinServer& m_server;
    bool m_tablesReady = false;
};

} // namespace standin
