#include "standin/permission_endpoints.h"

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

struct Group {
    qint64 id;
    const char* name;
    std::array<const char*, 7> types;
};

// The permission groups of a business, with every permission name the app reads.
constexpr std::array<Group, 5> kGroups{{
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

bool isEmployeeLogin(const QString& type) {
    return type == QLatin1String("garage_employee") || type == QLatin1String("shop_employee");
}

} // namespace

void PermissionEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("check_permission"), [this](EndpointCall& c) { return check(c); });
}

void PermissionEndpoints::ensureTables() {
    m_server.store().exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS employee_permissions (user_id INTEGER NOT NULL,"
                       " name TEXT NOT NULL, PRIMARY KEY(user_id, name))"));
}

void PermissionEndpoints::grant(qint64 userId, const QStringList& names) {
    ensureTables();
    for (const QString& name : names) {
        m_server.store().exec(QStringLiteral("INSERT OR IGNORE INTO employee_permissions"
                                             " (user_id, name) VALUES (?, ?)"),
                              {userId, name.trimmed().toUpper()});
    }
}

JsonObject PermissionEndpoints::check(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const auto user =
        store.row(QStringLiteral("SELECT login_type FROM users WHERE id = ?"), {call.userId()});
    const bool employee =
        user && isEmployeeLogin(user->value(QStringLiteral("login_type")).toString());
    QSet<QString> granted;
    if (employee) {
        for (const QVariantMap& row :
             store.rows(QStringLiteral("SELECT name FROM employee_permissions WHERE user_id = ?"),
                        {call.userId()}))
            granted.insert(row.value(QStringLiteral("name")).toString());
    }
    JsonArray groups;
    qint64 typeId = 0;
    for (const Group& group : kGroups) {
        JsonArray types;
        bool any = false;
        for (const char* name : group.types) {
            if (!name)
                continue;
            const bool allowed = !employee || granted.contains(QString::fromLatin1(name));
            any = any || allowed;
            JsonObject type;
            type["id"] = ++typeId;
            type["name"] = name;
            type["check_sub_permission"] = allowed;
            types.push_back(std::move(type));
        }
        JsonObject line;
        line["id"] = group.id;
        line["name"] = group.name;
        line["check_main_permission"] = any;
        line["permission_type"] = std::move(types);
        groups.push_back(std::move(line));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Permission list"));
    answer["permission"] = std::move(groups);
    return answer;
}

} // namespace standin
