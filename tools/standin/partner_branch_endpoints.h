// The owner's partner list: "partner_list" pages the partners whose mobile number and e-mail
// the owner verified through the contact verification endpoints (added here too). The branch
// list is BranchEndpoints'.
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
    StandinServer& m_server;
    std::unique_ptr<ContactVerificationEndpoints> m_contacts;
};

} // namespace standin
