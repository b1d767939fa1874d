// The business's own bank accounts (account parties of the kind "bank_list"): their list under
// "customer_list" with the type "bank_list", saving one through "account_party_add_update", and
// the bank name suggestions.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
class StandinStore;
struct EndpointCall;

class BankEndpoints final {
public:
    explicit BankEndpoints(StandinServer& server);

    // Adds its endpoints; "customer_list" must be in the table already (its other types are
    // still answered by the handler found there).
    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject bankList(EndpointCall& call);
    platform::json::JsonObject saveAccount(EndpointCall& call);
    platform::json::JsonObject bankSuggestions(EndpointCall& call);
    StandinStore& store();

    StandinServer& m_server;
};

} // namespace standin
