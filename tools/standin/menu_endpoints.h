// What the "Dashboard" menus ask of the service besides the profile: the office helpline and
// the user's own contact data ("contact_us"), the switch between the business role and the
// customer side ("switch_to_customer"), the privacy policy and the terms (open without
// sign-in), the referral points earned and the messages of the "Contact Us" form.
#pragma once

#include "platform/json/json.h"

#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class MenuEndpoints final {
public:
    explicit MenuEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject contactUs(EndpointCall& call);
    platform::json::JsonObject switchToCustomer(EndpointCall& call);
    platform::json::JsonObject legalPage(const QString& title, const QString& html);
    platform::json::JsonObject referralPoints(EndpointCall& call);
    platform::json::JsonObject storeContactMessage(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
