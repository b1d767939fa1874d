// The signed-in user's own profile: the personal, KYC and customer details with their
// documents ("update_user_profile"), the business profile with its photos and KYC documents
// ("update_business_profile"), and the change of the own mobile number and e-mail address, each
// confirmed by a one-time code printed on the console as sign-in's are; and the deletion of the
// account ("deletemyaccount") with its sessions. A business whose
// profile has a name, a location and a "Card/Board" photo has completed its registration: its
// step reads 4. So has an employee or salesman once a save of the personal profile left a user
// name and a location stored.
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
    // "getprofile" profile, and the stored business details and photos ("business_images") to
    // its business block.
    static void addStoredDetails(StandinServer& server, qint64 userId,
                                 platform::json::JsonObject& profile);
    // The business profile has a name, a location and a "Card/Board" photo.
    [[nodiscard]] static bool isBusinessProfileComplete(StandinServer& server, qint64 userId);

    // An employee's or salesman's save of the personal profile completed the registration.
    [[nodiscard]] static bool hasCompletedPersonalProfile(StandinServer& server, qint64 userId);

private:
    platform::json::JsonObject updateUserProfile(EndpointCall& call);
    platform::json::JsonObject updateBusinessProfile(EndpointCall& call);
    platform::json::JsonObject changeMobile(EndpointCall& call);
    platform::json::JsonObject verifyMobile(EndpointCall& call);
    platform::json::JsonObject changeEmail(EndpointCall& call);
    platform::json::JsonObject verifyEmail(EndpointCall& call);
    platform::json::JsonObject deleteAccount(EndpointCall& call);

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
