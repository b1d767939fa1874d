// What an employee of a business may do: "check_permission" answers the signed-in user's
// permissions in groups. An employee login gets the permissions granted to it (rows of
// "employee_permissions", by user id and permission name); every other login gets them all.
// "employee_permission_list" offers the same groups and types to the employee form, whose save
// (EmployeeEndpoints, held here) replaces an employee's grants with the types ticked.
#pragma once

#include "platform/json/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace standin {

class EmployeeEndpoints;
class EndpointTable;
class StandinServer;
struct EndpointCall;

class PermissionEndpoints final {
public:
    // One permission type of the catalogue; ids run on over the groups from 1.
    struct Type {
        qint64 id;
        QString name;
    };
    struct Group {
        qint64 id;
        QString name;
        QList<Type> types;
    };

    explicit PermissionEndpoints(StandinServer& server);
    ~PermissionEndpoints();

    // After the catalogue endpoints, whose employee list the employee records extend.
    void addTo(EndpointTable& table);
    // Grants `names` (such as "ADD JOB CARD") to the user `userId`.
    void grant(qint64 userId, const QStringList& names);
    // Replaces every grant of `userId` with `names`.
    void setGrants(qint64 userId, const QStringList& names);
    // The names granted to `userId`, in the catalogue's order.
    [[nodiscard]] QStringList grantsOf(qint64 userId);

    // The groups and types the business can grant.
    [[nodiscard]] static QList<Group> catalogue();
    // The groups with "check_main_permission" and each type's "check_sub_permission" as
    // `granted` says, in the shape of "check_permission" and of an employee record.
    [[nodiscard]] static platform::json::JsonArray
    groupsAnswer(const std::function<bool(const QString&)>& granted);

private:
    void ensureTables();
    platform::json::JsonObject check(EndpointCall& call);
    platform::json::JsonObject list(EndpointCall& call);

    StandinServer& m_server;
    std::unique_ptr<EmployeeEndpoints> m_employees;
};

} // namespace standin
