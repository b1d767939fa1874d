// The catalogue and the master lists a business picks from: services and spare parts, the
// vehicle masters, reminders, job card and delivery types, GST slabs, and the employees.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class CatalogueEndpoints final {
public:
    static constexpr int kPageSize = 20;

    explicit CatalogueEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);
    // The master lists and a small shared catalogue of services and parts.
    void seed();

private:
    platform::json::JsonObject items(EndpointCall& call, bool services);
    platform::json::JsonObject employees(EndpointCall& call);
    // The rows of one master list as {id, name} objects.
    [[nodiscard]] platform::json::JsonArray master(const char* kind);

    StandinServer& m_server;
};

} // namespace standin
