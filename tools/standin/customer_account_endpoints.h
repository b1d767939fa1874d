// The customer's own account: the role a user switched from (kept when "switch_to_customer"
// succeeds, answered by "user_login_type" as "previous_type" while the user is a customer),
// the favourite garages and shops ("customer_favourite_garage_list",
// "customer_favourite_garage_add_remove", one table per user; "user_garage_list" marks them),
// and the customer's delivery report ("customer_garage_delivery_report": the delivered and
// closed job cards of every business that keeps the customer under the user's phone).
#pragma once

#include "platform/json/json.h"

#include <memory>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class CustomerAccountEndpoints final {
public:
    explicit CustomerAccountEndpoints(StandinServer& server)
        : m_server(server) {}

    // Adds the endpoints to `table`, which keeps them alive. Wraps "switch_to_customer",
    // "user_login_type" and "user_garage_list": install after them.
    static void install(StandinServer& server, EndpointTable& table);

private:
    void addTo(EndpointTable& table, const std::shared_ptr<CustomerAccountEndpoints>& self);
    void ensureTables();
    platform::json::JsonObject favourites(EndpointCall& call);
    platform::json::JsonObject toggleFavourite(EndpointCall& call);
    platform::json::JsonObject deliveryReport(EndpointCall& call);
    [[nodiscard]] bool isFavourite(qint64 userId, qint64 businessId);

    StandinServer& m_server;
};

} // namespace standin
