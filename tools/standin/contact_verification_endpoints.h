// The contact verification of the people a business owner adds (partners first): the owner's
// client sends a code to the person's mobile number ("send_resend_otp", which answers the
// person's id), the code proves the number ("verify_phone"), then a code sent to the person's
// e-mail address proves it with the person's name ("send_resend_email_otp", "verify_email").
// A verified contact changes the same way ("change_mobile", "verify_mobile_otp", "change_email",
// "verify_email_otp"): these endpoints are the profile's own ones, extended so that a "user_id"
// naming one of the owner's partners changes that partner's contact; any other call still
// changes the signed-in user's own. Codes are printed on the console as sign-in's are.
//
// A person verified with "is_verify" "partner" joins the owner's partners; "partner_list" pages
// them ten at a time, searched by name, number or e-mail.
#pragma once

#include "platform/json/json.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class ContactVerificationEndpoints final {
public:
    static constexpr int kPartnersPerPage = 10;

    explicit ContactVerificationEndpoints(StandinServer& server)
        : m_server(server) {}

    // Adds the endpoints; the change and verify endpoints of the profile must be in `table`
    // already (they are extended, not replaced).
    void addTo(EndpointTable& table);

    // The owner's partners as "partner_list" answers them.
    platform::json::JsonObject partners(EndpointCall& call);

private:
    platform::json::JsonObject sendMobileCode(EndpointCall& call, bool change);
    platform::json::JsonObject verifyMobile(EndpointCall& call, bool change);
    platform::json::JsonObject sendEmailCode(EndpointCall& call, bool change);
    platform::json::JsonObject verifyEmail(EndpointCall& call, bool change);
    // The person named by "user_id" when the caller may act on them: one of the caller's
    // partners, or a person the caller sent a code to; 0 otherwise.
    [[nodiscard]] qint64 managedPerson(EndpointCall& call);
    // The verification answer: the person's id, whether the e-mail is verified and the
    // person's name and e-mail under "user".
    [[nodiscard]] platform::json::JsonObject personAnswer(qint64 personId, const QString& message);
    void ensureTables();

    struct PendingMobile {
        QString countryCode;
        QString phone;
        QString code;
    };
    struct PendingEmail {
        QString username;
        QString email;
        QString code;
    };
    // Keyed by "owner:person".
    [[nodiscard]] static QString keyOf(qint64 owner, qint64 person);

    StandinServer& m_server;
    QHash<QString, PendingMobile> m_mobileCodes;
    QHash<QString, PendingEmail> m_emailCodes;
    // "owner:person" pairs of the people each owner sent a mobile code to.
    QSet<QString> m_contacts;
    bool m_tablesReady = false;
};

} // namespace standin
