// The customer's own account: the chain of roles a user switched from (followed when
// "switch_to_customer" succeeds, its last role answered as "previous_type" by both it and
// "user_login_type" in every role),
// the favourite garages and shops ("customer_favourite_garage_list",
// "customer_favourite_garage_add_remove", one table per user; "user_garage_list" marks them),
// and the customer's delivery report ("customer_garage_delivery_report": the delivered and
// closed job cards of every business that keeps the customer under the user's phone).
#pragma once

#include "platform/json/json.h"

#include <QString>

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
    // The role switched back to by the next switch back, or the empty text.
    [[nodiscard]] QString lastRole(qint64 userId);
    // Records the switch from `left` to `reached` in the user's chain of roles.
    void followRole(qint64 userId, const QString& left, const QString& reached);
    [[nodiscard]] bool isFavourite(qint64 userId, qint64 businessId);

    StandinServer& m_server;
};

} // namespace standin
