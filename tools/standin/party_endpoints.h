// A business's customers and their vehicles: the paged lists, one customer by id, adding
// and changing a customer, registering and changing a vehicle with its owner.
#pragma once

#include "platform/json/json.h"

#include <QVariantMap>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class PartyEndpoints final {
public:
    static constexpr int kPageSize = 20;

    explicit PartyEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject customers(EndpointCall& call);
    platform::json::JsonObject saveCustomer(EndpointCall& call);
    platform::json::JsonObject customerVehicles(EndpointCall& call);
    platform::json::JsonObject vehicles(EndpointCall& call);
    platform::json::JsonObject saveVehicle(EndpointCall& call, bool update);

    // Adds the customer of a vehicle form (by its id, else by its mobile number, else new); a
    // customer's own vehicle goes under his customer row of his own number.
    qint64 ownerOfVehicle(EndpointCall& call);
    [[nodiscard]] platform::json::JsonObject vehicleJson(const QVariantMap& row);

    StandinServer& m_server;
};

} // namespace standin
