// The signed-in user's own profile: the personal, KYC and customer details with their
// documents ("update_user_profile"), and the change of the own mobile number and e-mail
// address, each confirmed by a one-time code printed on the console as sign-in's are.
#pragma once

#include "platform/json/json.h"

#include <QHash>
#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class ProfileEndpoints final {
public:
    explicit ProfileEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

    // Adds the stored personal block ("other_profile_data" with "user_images") to a
    // "getprofile" profile, and the stored business details to its business block.
    static void addStoredDetails(StandinServer& server, qint64 userId,
                                 platform::json::JsonObject& profile);

private:
    platform::json::JsonObject updateUserProfile(EndpointCall& call);
    platform::json::JsonObject changeMobile(EndpointCall& call);
    platform::json::JsonObject verifyMobile(EndpointCall& call);
    platform::json::JsonObject changeEmail(EndpointCall& call);
    platform::json::JsonObject verifyEmail(EndpointCall& call);

    struct PendingMobile {
        QString countryCode;
        QString phone;
        QString code;
    };
    struct PendingEmail {
        QString email;
        QString code;
    };

    StandinServer& m_server;
    QHash<qint64, PendingMobile> m_mobileCodes;
    QHash<qint64, PendingEmail> m_emailCodes;
};

} // namespace standin
