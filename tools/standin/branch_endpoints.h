// The owner's branches. "branch_list" pages them ten at a time, the signed-in business itself
// first and then each branch added, filtered by "search" on the business name. A branch is
// named by its manager, a person whose mobile number the owner verified through the contact
// verification endpoints: "branch_add_update_business_profile" stores the branch's business
// profile under that manager's "user_id" (adding it the first time, updating it afterwards),
// with its photos and KYC documents under "bussiness_image[]" and their statuses in
// "bussiness_image_status". A branch's "id" in the list is its manager's id, and the manager is
// its one "partner".
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class BranchEndpoints final {
public:
    static constexpr int kBranchesPerPage = 10;

    explicit BranchEndpoints(StandinServer& server)
        : m_server(server) {}

    // After the partner and branch lists: "branch_list" is answered here from then on.
    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject branches(EndpointCall& call);
    platform::json::JsonObject save(EndpointCall& call);
    [[nodiscard]] platform::json::JsonObject ownBusiness(EndpointCall& call);
    [[nodiscard]] platform::json::JsonObject branchRow(qint64 ownerId, qint64 managerId,
                                                       const platform::json::JsonObject& details);
    void ensureTables();

    StandinServer& m_server;
};

} // namespace standin
