// The owner's partner and branch lists. "partner_list" pages the partners whose mobile number
// and e-mail the owner verified through the contact verification endpoints (added here too);
// "branch_list" gives the signed-in business itself as its one branch on the first page (none
// on later pages), filtered by "search" on the name.
#pragma once

#include "platform/json/json.h"

#include <memory>

namespace standin {

class ContactVerificationEndpoints;
class EndpointTable;
class StandinServer;
struct EndpointCall;

class PartnerBranchEndpoints final {
public:
    explicit PartnerBranchEndpoints(StandinServer& server);
    ~PartnerBranchEndpoints();

    // After the profile's endpoints, whose contact changes the verification extends.
    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject branches(EndpointCall& call);

    StandinServer& m_server;
    std::unique_ptr<ContactVerificationEndpoints> m_contacts;
};

} // namespace standin
