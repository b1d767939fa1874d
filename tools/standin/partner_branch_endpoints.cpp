/*
 * Registers the partner list route and passes the same table to the contact verification object it
 * owns, which answers that route.
 */
#include "standin/partner_branch_endpoints.h"

#include "standin/contact_verification_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/standin_server.h"

namespace standin {

PartnerBranchEndpoints::PartnerBranchEndpoints(StandinServer& server)
    : m_server(server)
    , m_contacts(std::make_unique<ContactVerificationEndpoints>(server)) {}

// Defaulted here because the unique_ptr can only destroy a complete ContactVerificationEndpoints.
PartnerBranchEndpoints::~PartnerBranchEndpoints() = default;

void PartnerBranchEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("partner_list"),
              [this](EndpointCall& c) { return m_contacts->partners(c); });
    m_contacts->addTo(table);
}

} // namespace standin
