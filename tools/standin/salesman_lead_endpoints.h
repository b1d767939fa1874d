// The salesman's lead form: the call statuses a visit is marked with, one stored business asked
// for by id (its own, or its owner's) to be edited, and the two saves of a lead (with the
// owner verified by OTP it goes on My List, without OTP among the leads), each also recording
// the visit as the business's newest follow-up; and access to a business already on the
// platform: a code sent to its partner (printed like the sign-in codes) and checked, or a
// request the partner sees in the owners' "Salesmen Access" list.
#pragma once

#include "platform/json/json.h"

#include <QList>
#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;

class SalesmanLeadEndpoints final {
public:
    SalesmanLeadEndpoints() = delete;

    // "sales_telecaller_call_status", "garage_shop_add_update_business_profile" and
    // "garage_shop_add_update_with_out_otp", "acccess_otp_send", "acccess_otp_verify" and
    // "send_request_garage".
    static void addTo(EndpointTable& table, StandinServer& server);
    // The answer to a business list asked with a "profile_id": the first of `records` whose id,
    // or whose first partner's id, is `profileId` (none when no record matches). Its last
    // follow-up's status names become the ids of the call statuses, as the service stores them.
    [[nodiscard]] static platform::json::JsonObject
    profileAnswer(QList<platform::json::JsonObject> records, const QString& profileId);
};

} // namespace standin
