// The owner's partner and branch lists. The stand-in keeps no partners yet, so every page of
// "partner_list" is empty; "branch_list" gives the signed-in business itself as its one branch
// on the first page (none on later pages), filtered by "search" on the name.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class PartnerBranchEndpoints final {
public:
    explicit PartnerBranchEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    static platform::json::JsonObject partners(EndpointCall& call);
    platform::json::JsonObject branches(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
