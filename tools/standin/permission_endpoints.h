// What an employee of a business may do: "check_permission" answers the signed-in user's
// permissions in groups. An employee login gets the permissions granted to it (rows of
// "employee_permissions", by user id and permission name); every other login gets them all.
#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QStringList>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class PermissionEndpoints final {
public:
    explicit PermissionEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);
    // Grants `names` (such as "ADD JOB CARD") to the user `userId`.
    void grant(qint64 userId, const QStringList& names);

private:
    void ensureTables();
    platform::json::JsonObject check(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
