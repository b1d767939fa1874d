/*
 * Keeps which permissions each employee was granted and answers the permission screens from a
 * fixed catalogue of groups. The catalogue supplies ids, names and order, while the store holds
 * only pairs of user and permission name, so the names are the link between the two. Grants are
 * written in the catalogue's upper-case form and read back through it. The employee routes are
 * registered along with the permission ones.
 */
#include "standin/permission_endpoints.h"

#include "standin/employee_endpoints.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QSet>

#include <array>

namespace standin {

using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// Seven places is the size of the largest group; smaller ones fill up with nullptr, which
// catalogue() skips. A group with an eighth name needs a larger array.
struct GroupSeed {
    qint64 id;
    const char* name;
    std::array<const char*, 7> types;
};

// The permission groups of a business, with every permission name the app reads.
constexpr std::array<GroupSeed, 5> kGroups{{
    {1,
     "Job Card",
     {"ADD JOB CARD", "EDIT JOB CARD", "CHANGE STATUS", "CHANGE ASSIGN EMPLOYEE", "VIEW HISTORY",
      "ACTIVITY", "JOB CARD PDF VIEW"}},
    {2,
     "Customer",
     {"ADD CUSTOMER", "CALL TO CUSTOMER", "WHATSAPP TO CUSTOMER", "SHARE PDF TO CUSTOMER", "EMAIL",
      "PDF VIEW", nullptr}},
    {3, "Vehicle", {"ADD VEHICLES", "EDIT VEHICLE", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {4,
     "Product & Service",
     {"ADD PRODUCT SERVICE", "EDIT PRODUCT SERVICE", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {5, "Reports", {"PAYMENT REPORT", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
}};

// Only these two login types are limited by grants; check() gives the others every permission.
bool isEmployeeLogin(const QString& type) {
    return type == QLatin1String("garage_employee") || type == QLatin1String("shop_employee");
}

} // namespace

PermissionEndpoints::PermissionEndpoints(StandinServer& server)
    : m_server(server)
    , m_employees(std::make_unique<EmployeeEndpoints>(server)) {}

PermissionEndpoints::~PermissionEndpoints() = default;

// Type ids are not stored but counted on across the groups: Job Card gets 1 to 7, Customer 8 to
// 13, Vehicle 14 and 15, Product & Service 16 and 17, Reports 18. A name put in the middle shifts
// all ids after it.
QList<PermissionEndpoints::Group> PermissionEndpoints::catalogue() {
    QList<Group> groups;
    qint64 typeId = 0;
    for (const GroupSeed& seed : kGroups) {
        Group group{seed.id, QString::fromLatin1(seed.name), {}};
        for (const char* name : seed.types)
            if (name)
                group.types.append({++typeId, QString::fromLatin1(name)});
        groups.append(std::move(group));
    }
    return groups;
}

// Asks the given function about each permission name and marks a group as allowed as soon as one
// of its types is. One granted type out of seven is enough.
JsonArray PermissionEndpoints::groupsAnswer(const std::function<bool(const QString&)>& granted) {
    JsonArray groups;
    for (const Group& group : catalogue()) {
        JsonArray types;
        bool any = false;
        for (const Type& type : group.types) {
            const bool allowed = granted(type.name);
            any = any || allowed;
            JsonObject line;
            line["id"] = type.id;
            line["name"] = platform::json::toJsonString(type.name);
            line["check_sub_permission"] = allowed;
            types.push_back(std::move(line));
        }
        JsonObject line;
        line["id"] = group.id;
        line["name"] = platform::json::toJsonString(group.name);
        line["check_main_permission"] = any;
        line["permission_type"] = std::move(types);
        groups.push_back(std::move(line));
    }
    return groups;
}

void PermissionEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("check_permission"), [this](EndpointCall& c) { return check(c); });
    table.add(QStringLiteral("employee_permission_list"),
              [this](EndpointCall& c) { return list(c); });
    m_employees->addTo(table);
}

// Called first by each method that reads or writes grants, so they work in any order on a store
// without the table.
void PermissionEndpoints::ensureTables() {
    m_server.store().exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS employee_permissions (user_id INTEGER NOT NULL,"
                       " name TEXT NOT NULL, PRIMARY KEY(user_id, name))"));
}

// Adds to what the user has; a name already granted is ignored. Trimming and upper-casing matter
// because grantsOf() compares exactly with the catalogue.
void PermissionEndpoints::grant(qint64 userId, const QStringList& names) {
    ensureTables();
    for (const QString& name : names) {
        m_server.store().exec(QStringLiteral("INSERT OR IGNORE INTO employee_permissions"
                                             " (user_id, name) VALUES (?, ?)"),
                              {userId, name.trimmed().toUpper()});
    }
}

// Replaces the user's grants: the old ones go first, as grant() only adds. An empty list leaves
// none.
void PermissionEndpoints::setGrants(qint64 userId, const QStringList& names) {
    ensureTables();
    m_server.store().exec(QStringLiteral("DELETE FROM employee_permissions WHERE user_id = ?"),
                          {userId});
    grant(userId, names);
}

// Walks the catalogue, not the rows, so the result has catalogue order and a stored name the
// catalogue lacks is left out.
QStringList PermissionEndpoints::grantsOf(qint64 userId) {
    ensureTables();
    QSet<QString> granted;
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT name FROM employee_permissions WHERE user_id = ?"), {userId}))
        granted.insert(row.value(QStringLiteral("name")).toString());
    QStringList ordered;
    for (const Group& group : catalogue())
        for (const Type& type : group.types)
            if (granted.contains(type.name))
                ordered.append(type.name);
    return ordered;
}

JsonObject PermissionEndpoints::check(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const auto user =
        store.row(QStringLiteral("SELECT login_type FROM users WHERE id = ?"), {call.userId()});
    const bool employee =
        user && isEmployeeLogin(user->value(QStringLiteral("login_type")).toString());
    const QStringList granted = employee ? grantsOf(call.userId()) : QStringList();
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Permission list"));
    // Capturing the list by reference works because groupsAnswer() calls the function only while
    // it runs and does not keep it.
    answer["permission"] = groupsAnswer(
        [employee, &granted](const QString& name) { return !employee || granted.contains(name); });
    return answer;
}

// The bare catalogue, with the same ids as check() but no granted marks; nothing in the request is
// read.
JsonObject PermissionEndpoints::list(EndpointCall&) {
    JsonArray groups;
    for (const Group& group : catalogue()) {
        JsonArray types;
        for (const Type& type : group.types) {
            JsonObject line;
            line["id"] = type.id;
            line["name"] = platform::json::toJsonString(type.name);
            types.push_back(std::move(line));
        }
        JsonObject line;
        line["id"] = group.id;
        line["name"] = platform::json::toJsonString(group.name);
        line["permission_type"] = std::move(types);
        groups.push_back(std::move(line));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Permission list"));
    answer["permission_list"] = std::move(groups);
    return answer;
}

} // namespace standin
