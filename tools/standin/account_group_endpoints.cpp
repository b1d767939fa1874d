/*
 * Lists, saves and deletes the account groups of a business, merging the fixed groups that Chart
 * supplies with the rows of the account_groups table. groupsOf builds the merged view as rows with
 * the same keys, so the sorting, the name check and the parent lookup treat both sorts alike, and
 * groupJson turns a row into the form the app reads. list, save and remove have the table made
 * before they query it, directly or through groupsOf. A group's main and super group are worked
 * out from its parent on saving and kept in its row, while the parent's name is looked up on each
 * read.
 */
#include "standin/account_group_endpoints.h"

#include "standin/chart.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/field_reader.h"
#include "standin/model_shape.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/account_master_entity.h"

#include "platform/json/text_forms.h"

#include <algorithm>
#include <array>

namespace standin {

using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// A column that is absent or NULL comes back as an empty text, which the callers use as their test
// for a value that is not set.
QString text(const QVariantMap& row, const char* key) {
    return row.value(QString::fromLatin1(key)).toString();
}

// Optional keys are left out when the row has no value: a group with no parent carries neither
// under_group_id nor under_group_name. The sequence goes out as a text although the table holds a
// number.
JsonObject groupJson(const QVariantMap& row) {
    JsonObject out;
    out["id"] = row.value(QStringLiteral("id")).toLongLong();
    out["name"] = platform::json::toJsonString(text(row, "name"));
    if (!text(row, "display_name").isEmpty())
        out["group_display_name"] = platform::json::toJsonString(text(row, "display_name"));
    if (!row.value(QStringLiteral("under_group_id")).isNull()) {
        out["under_group_id"] = row.value(QStringLiteral("under_group_id")).toLongLong();
        out["under_group_name"] = platform::json::toJsonString(text(row, "under_group_name"));
    }
    if (!row.value(QStringLiteral("sequence")).isNull())
        out["sequence"] = platform::json::toJsonString(text(row, "sequence"));
    out["is_editable"] = row.value(QStringLiteral("is_editable")).toInt();
    if (!text(row, "main_group").isEmpty())
        out["main_group_name"] = platform::json::toJsonString(text(row, "main_group"));
    if (!text(row, "super_group").isEmpty())
        out["super_group_name"] = platform::json::toJsonString(text(row, "super_group"));
    return out;
}

} // namespace

void AccountGroupEndpoints::addTo(EndpointTable& table) {
    // Both list names share one handler, so they give the same rows for the same request.
    table.add(QStringLiteral("group_name_list"), [this](EndpointCall& c) { return list(c); });
    table.add(QStringLiteral("under_group_name_list"), [this](EndpointCall& c) { return list(c); });
    table.add(QStringLiteral("group_name_add_update"), [this](EndpointCall& c) { return save(c); });
    table.add(QStringLiteral("group_name_delete"), [this](EndpointCall& c) { return remove(c); });
}

// Every call makes sure: a refused request rolls back its transaction, tables made in it too.
void AccountGroupEndpoints::ensureTable() {
    m_server.store().exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS account_groups (id INTEGER PRIMARY KEY, owner_id INTEGER"
        " NOT NULL, name TEXT NOT NULL, display_name TEXT, under_group_id INTEGER, sequence"
        " INTEGER, main_group TEXT, super_group TEXT)"));
}

QList<QVariantMap> AccountGroupEndpoints::groupsOf(qint64 ownerId) {
    ensureTable();
    QList<QVariantMap> rows;
    // The fixed groups get the table's column names, with a null parent and sequence, so that
    // later code can read every row in one way. They come first, which also puts their main groups
    // ahead in list().
    for (const Chart::Group& group : Chart::systemGroups()) {
        QVariantMap row;
        row.insert(QStringLiteral("id"), group.id);
        row.insert(QStringLiteral("name"), QString::fromLatin1(group.name));
        row.insert(QStringLiteral("main_group"), QString::fromLatin1(group.mainGroup));
        row.insert(QStringLiteral("super_group"), QString::fromLatin1(group.superGroup));
        row.insert(QStringLiteral("under_group_id"), QVariant());
        row.insert(QStringLiteral("sequence"), QVariant());
        row.insert(QStringLiteral("is_editable"), 0);
        rows.append(row);
    }
    // Each row is taken by value because it gains is_editable, which is not a column of the table:
    // 1 for the business's own groups, 0 for the fixed ones.
    for (QVariantMap row : m_server.store().rows(
             QStringLiteral("SELECT * FROM account_groups WHERE owner_id = ?"), {ownerId})) {
        row.insert(QStringLiteral("is_editable"), 1);
        rows.append(row);
    }
    // Needs a second pass, since a parent may stand anywhere in the list, even after its child.
    // When no row has the parent's id, under_group_name stays unset.
    for (QVariantMap& row : rows) {
        const QVariant parent = row.value(QStringLiteral("under_group_id"));
        if (parent.isNull())
            continue;
        for (const QVariantMap& other : rows) {
            if (other.value(QStringLiteral("id")) == parent)
                row.insert(QStringLiteral("under_group_name"), other.value(QStringLiteral("name")));
        }
    }
    return rows;
}

JsonObject AccountGroupEndpoints::list(EndpointCall& call) {
    const QString search = call.fields.text("search");
    QList<QVariantMap> rows = groupsOf(call.userId());
    // By main group, the main groups in the order they first appear; within one, by sequence
    // (none first), then as stored.
    QStringList mains;
    // Collected before the search is applied, so what is searched for does not change the order.
    // Groups without a main group share the empty name and form one block.
    for (const QVariantMap& row : rows) {
        if (!mains.contains(text(row, "main_group")))
            mains.append(text(row, "main_group"));
    }
    const auto sequenceOf = [](const QVariantMap& row) {
        // The fixed groups have no sequence and rank as 0: within one main group, an own group
        // with sequence 5 comes after them and one with -1 before them.
        const QVariant sequence = row.value(QStringLiteral("sequence"));
        return sequence.isNull() ? qint64(0) : sequence.toLongLong();
    };
    // The sort has to be stable, as rows that compare equal must keep the order of groupsOf, fixed
    // groups before own ones.
    std::stable_sort(rows.begin(), rows.end(), [&](const QVariantMap& a, const QVariantMap& b) {
        const qsizetype mainA = mains.indexOf(text(a, "main_group"));
        const qsizetype mainB = mains.indexOf(text(b, "main_group"));
        if (mainA != mainB)
            return mainA < mainB;
        return sequenceOf(a) < sequenceOf(b);
    });
    JsonArray data;
    for (const QVariantMap& row : rows) {
        if (search.isEmpty() || text(row, "name").contains(search, Qt::CaseInsensitive))
            data.push_back(groupJson(row));
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["data"] = std::move(data);
    // All matches go out at once, so there is one page whichever is asked for.
    raw["total_page"] = 1;
    return shapedAs<corvane::AccountMasterEntity>(raw);
}

JsonObject AccountGroupEndpoints::save(EndpointCall& call) {
    const FieldReader& f = call.fields;
    const qint64 owner = call.userId();
    // Also makes the table that the count below reads. The name check and the parent lookup both
    // work on this list, taken before anything is written.
    const QList<QVariantMap> groups = groupsOf(owner);
    const std::optional<qint64> id = f.integer("group_id");
    if (id) {
        // Fixed groups hold the ids from 1 up to their number. They are tested first because they
        // are not in the table, and the next check would answer "Group not found" for them.
        if (*id < kFirstOwnId && *id >= 1 && *id <= qint64(Chart::systemGroups().size()))
            throw RequestRefused(QStringLiteral("System groups cannot be changed"));
        // With the owner in the condition, another business's group gets the same answer as an id
        // that does not exist.
        if (m_server.store().number(QStringLiteral("SELECT count(*) FROM account_groups WHERE"
                                                   " id = ? AND owner_id = ?"),
                                    {*id, owner}) == 0)
            throw RequestRefused(QStringLiteral("Group not found"));
    }
    const QString name = f.requiredText("name");
    // Compares with fixed and own groups alike. On an update the group's own row is skipped, so it
    // can be saved again under an unchanged name.
    for (const QVariantMap& group : groups) {
        if (text(group, "name").compare(name, Qt::CaseInsensitive) == 0 &&
            (!id || group.value(QStringLiteral("id")).toLongLong() != *id))
            throw RequestRefused(QStringLiteral("Group name already exists"));
    }
    const QString sequenceText = f.text("sequence");
    std::optional<qint64> sequence;
    // An empty text means no sequence and is stored as NULL. Otherwise the whole text must be a
    // number that fits 64 bits: "12" passes, "2.5" and "3rd" are refused.
    if (!sequenceText.isEmpty()) {
        bool ok = false;
        sequence = sequenceText.toLongLong(&ok);
        if (!ok)
            throw RequestRefused(QStringLiteral("\"sequence\" must be a whole number"));
    }
    const std::optional<qint64> parentId = f.integer("under_group_id");
    QString mainGroup;
    QString superGroup;
    if (parentId) {
        if (id && *parentId == *id)
            throw RequestRefused(QStringLiteral("A group cannot be under itself"));
        // Searches the list of this business, so the parent may be a fixed group or one of its
        // own, but not another business's.
        const auto parent = std::find_if(groups.begin(), groups.end(), [&](const QVariantMap& g) {
            return g.value(QStringLiteral("id")).toLongLong() == *parentId;
        });
        if (parent == groups.end())
            throw RequestRefused(QStringLiteral("Under group not found"));
        // A group under a main group's member belongs to that main group.
        mainGroup = text(*parent, "main_group").isEmpty() ? text(*parent, "super_group")
                                                          : text(*parent, "main_group");
        // Under a parent "Equipment" with main group "Assets", the group gets main group "Assets"
        // and super group "Equipment". A parent without a main group hands down its super group
        // instead, and with no parent both stay empty.
        superGroup = text(*parent, "name");
    }
    // One order for both statements below: the update appends the id for its WHERE, the insert
    // puts id and owner in front. A new column has to enter this list and both SQL texts at the
    // same position.
    const QVariantList values{name,
                              f.text("group_display_name"),
                              parentId ? QVariant(*parentId) : QVariant(),
                              sequence ? QVariant(*sequence) : QVariant(),
                              mainGroup,
                              superGroup};
    StandinStore& store = m_server.store();
    qint64 saved = 0;
    if (id) {
        QVariantList changed = values;
        changed << *id;
        store.exec(QStringLiteral("UPDATE account_groups SET name = ?, display_name = ?,"
                                  " under_group_id = ?, sequence = ?, main_group = ?,"
                                  " super_group = ? WHERE id = ?"),
                   changed);
        saved = *id;
    } else {
        // The highest id is taken over all businesses, because id is the primary key of the whole
        // table. An empty table gives 0 + 1 = 1, which is raised to 1001; with 1001 taken, the
        // next is 1002.
        const qint64 next = std::max<qint64>(
            kFirstOwnId,
            store.number(QStringLiteral("SELECT coalesce(max(id), 0) + 1 FROM account_groups")));
        QVariantList added{next, owner};
        added << values;
        store.exec(QStringLiteral("INSERT INTO account_groups (id, owner_id, name, display_name,"
                                  " under_group_id, sequence, main_group, super_group)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   added);
        saved = next;
    }
    JsonObject answer = StandinServer::envelope(1, id ? QStringLiteral("Group updated successfully")
                                                      : QStringLiteral("Group added successfully"));
    answer["group_id"] = saved;
    return answer;
}

JsonObject AccountGroupEndpoints::remove(EndpointCall& call) {
    // Comes before the counts below, which would fail if the table did not exist.
    ensureTable();
    const qint64 id = call.fields.requiredInteger("group_id");
    const qint64 owner = call.userId();
    StandinStore& store = m_server.store();
    if (id >= 1 && id <= qint64(Chart::systemGroups().size()))
        throw RequestRefused(QStringLiteral("System groups cannot be deleted"));
    if (store.number(QStringLiteral("SELECT count(*) FROM account_groups WHERE id = ? AND"
                                    " owner_id = ?"),
                     {id, owner}) == 0)
        throw RequestRefused(QStringLiteral("Group not found"));
    // Children are found by the parent's id alone, which is enough as ids are unique across
    // businesses. Without this check their under_group_id would point at no group.
    if (store.number(QStringLiteral("SELECT count(*) FROM account_groups WHERE"
                                    " under_group_id = ?"),
                     {id}) > 0)
        throw RequestRefused(QStringLiteral("Group is in use and cannot be deleted"));
    store.exec(QStringLiteral("DELETE FROM account_groups WHERE id = ?"), {id});
    return StandinServer::envelope(1, QStringLiteral("Group deleted successfully"));
}

} // namespace standin
