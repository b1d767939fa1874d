// The chart of account groups. Every business has the system groups of the chart (Chart: ids 1
// to 31, not editable, the names the account form's rules look for, each under its main group);
// its own groups are kept in SQLite with ids from 1001, each under a parent group whose main
// group it takes.
//
// - "group_name_list" ("search" optional) and "under_group_name_list": every group, by main
//   group, then sequence and name.
// - "group_name_add_update": "name" (required), "group_display_name", "under_group_id",
//   "sequence" (a whole number) and "group_id" to change one; a name that another group of the
//   business has (any case) is refused, and so is a system group or another business's group.
// - "group_name_delete" ("group_id"): a system group, another business's group and a group that
//   is the parent of another are refused.
#pragma once

#include "platform/json/json.h"

#include <QList>
#include <QVariantMap>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class AccountGroupEndpoints final {
public:
    static constexpr qint64 kFirstOwnId = 1001;

    explicit AccountGroupEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    void ensureTable();
    // Every group of the business: the system groups, then its own.
    QList<QVariantMap> groupsOf(qint64 ownerId);
    platform::json::JsonObject list(EndpointCall& call);
    platform::json::JsonObject save(EndpointCall& call);
    platform::json::JsonObject remove(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
