// Sign-in: phone number and its one-time code, e-mail and its code, the business type, and
// the sessions (logout, signed-in devices). Codes are four random digits per request, kept
// in memory and printed on the console; tokens are random 128-bit values per user and device.
#pragma once

#include "platform/json/json.h"

#include <QHash>
#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class SignInEndpoints final {
public:
    explicit SignInEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);
    // The business categories, their sub-categories and services.
    void seed();

private:
    struct EmailCode {
        QString email;
        QString code;
    };

    [[nodiscard]] QString newCode() const;
    [[nodiscard]] QString newToken() const;
    // The step answered: the recorded one, with an employee's or salesman's completed
    // personal profile past step 3.
    [[nodiscard]] qint64 registerStep(qint64 userId);
    // The step the account's records give.
    [[nodiscard]] qint64 recordedStep(qint64 userId);

    platform::json::JsonObject step1(EndpointCall& call);
    platform::json::JsonObject resendPhoneCode(EndpointCall& call);
    platform::json::JsonObject verifyPhone(EndpointCall& call);
    platform::json::JsonObject sendEmailCode(EndpointCall& call, bool resend);
    platform::json::JsonObject verifyEmail(EndpointCall& call);
    platform::json::JsonObject categories(EndpointCall& call);
    platform::json::JsonObject subCategories(EndpointCall& call);
    platform::json::JsonObject services(EndpointCall& call);
    platform::json::JsonObject registrationStep(EndpointCall& call);
    platform::json::JsonObject step3(EndpointCall& call);
    platform::json::JsonObject logout(EndpointCall& call);
    platform::json::JsonObject devices(EndpointCall& call);
    platform::json::JsonObject logoutDevice(EndpointCall& call);

    StandinServer& m_server;
    // The last code sent to each phone number ("+91 9876543210").
    QHash<QString, QString> m_phoneCodes;
    // The last code sent for each user's e-mail step.
    QHash<qint64, EmailCode> m_emailCodes;
};

} // namespace standin
