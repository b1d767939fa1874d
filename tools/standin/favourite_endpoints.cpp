/*
 * Serves the complaint list, its additions and the favourite marks from two tables, complaints and
 * favourites, held in the server's store. Each handler that install registers runs ensureTables
 * before its own queries, so the tables appear with the first request. A complaint row without an
 * owner is shared by all businesses, and one with an owner is seen by that business alone.
 * Refusals are thrown as RequestRefused before a handler adds a complaint or changes a mark.
 */
#include "standin/favourite_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/json.h"

namespace standin {

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

// Shared by the LIMIT, the offset, the sequence numbers and the page count, which must agree on
// it.
constexpr qint64 kPageSize = 20;

// The complaints every business starts with (no core service: offered for all).
const char* const kCommonComplaints[] = {
    "Engine noise",     "Brake noise", "AC not cooling",        "Battery draining",
    "Pickup low",       "Oil leakage", "Steering hard",         "Clutch slipping",
    "Starting problem", "Vibration",   "Headlight not working", "Wheel alignment",
};

// Can run on every request: the tables are created only if missing, and the twelve shared
// complaints are inserted only while no shared row exists.
void ensureTables(StandinStore& store) {
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS complaints (id INTEGER PRIMARY KEY, owner_id INTEGER,"
        " name TEXT NOT NULL, core_service_id INTEGER, created_at TEXT)"));
    // The three-part key allows one mark per business and item, and keeps kinds apart: complaint 5
    // and product 5 are marked separately.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS favourites (owner_id INTEGER NOT NULL, kind TEXT NOT NULL,"
        " item_id INTEGER NOT NULL, PRIMARY KEY(owner_id, kind, item_id))"));
    // Counts only rows without an owner, so complaints a business added do not prevent the
    // seeding.
    if (store.number(QStringLiteral("SELECT count(*) FROM complaints WHERE owner_id IS NULL")) == 0)
        for (const char* name : kCommonComplaints)
            store.exec(QStringLiteral("INSERT INTO complaints (owner_id, name) VALUES (NULL, ?)"),
                       {QString::fromLatin1(name)});
}

JsonObject list(StandinServer& server, EndpointCall& call) {
    StandinStore& store = server.store();
    ensureTables(store);
    // The parentheses matter: AND binds tighter than OR, so without them the conditions appended
    // below would narrow only the business's own complaints. Each appended condition must add its
    // value in the same order, since the placeholders are positional.
    QString where = QStringLiteral("(owner_id IS NULL OR owner_id = ?)");
    QVariantList values{call.userId()};
    if (const QString search = call.fields.text("search").trimmed(); !search.isEmpty()) {
        where += QStringLiteral(" AND name LIKE ?");
        values << QLatin1Char('%') + search + QLatin1Char('%');
    }
    // Zero or a negative id asks for no narrowing. Complaints stored without a core service stay
    // in the list whichever one is asked for.
    if (const std::optional<qint64> core = call.fields.integer("core_service_id");
        core && *core > 0) {
        where += QStringLiteral(" AND (core_service_id IS NULL OR core_service_id = ?)");
        values << *core;
    }
    const qint64 page = call.fields.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    // Counted with the same conditions but before the paging values are added, so the total covers
    // all pages.
    const qint64 total =
        store.number(QStringLiteral("SELECT count(*) FROM complaints WHERE ") + where, values);
    // LIMIT comes before OFFSET in the query, so the values follow that order: page 3 binds 20 and
    // then 40.
    QVariantList paged = values;
    paged << kPageSize << (page - 1) * kPageSize;
    JsonArray rows;
    // Numbering continues across pages: the first row of page 2 gets 21.
    qint64 sequence = (page - 1) * kPageSize;
    // The id settles ties between equal names, so the order is fixed and a row does not drift
    // between pages.
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT id, name FROM complaints WHERE ") + where +
                        QStringLiteral(" ORDER BY name COLLATE NOCASE, id LIMIT ? OFFSET ?"),
                    paged)) {
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        rows.push_back(JsonObject{
            {"id", id},
            {"name", toJsonString(row.value(QStringLiteral("name")).toString())},
            {"sequence", ++sequence},
            {"is_favourite",
             FavouriteEndpoints::isFavourite(server, call.userId(), QStringLiteral("complaint"), id)
                 ? "1"
                 : "0"}});
    }
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["complaints"] = std::move(rows);
    // Rounds up: 40 complaints give 59 / 20 = 2 pages, 41 give 60 / 20 = 3. An empty list still
    // reports one page.
    answer["total_page"] = std::max<qint64>(1, (total + kPageSize - 1) / kPageSize);
    return answer;
}

JsonObject add(StandinServer& server, EndpointCall& call) {
    StandinStore& store = server.store();
    ensureTables(store);
    // Also folds inner runs of white space, so "Brake   noise" is compared and stored as "Brake
    // noise".
    const QString name = call.fields.text("name").simplified();
    if (name.isEmpty())
        throw RequestRefused(QStringLiteral("Enter the complaint"));
    // Compares with the shared complaints and the business's own, ignoring case. The same name
    // added by another business is no duplicate.
    if (store.number(QStringLiteral("SELECT count(*) FROM complaints WHERE (owner_id IS NULL OR"
                                    " owner_id = ?) AND lower(name) = lower(?)"),
                     {call.userId(), name}) > 0)
        throw RequestRefused(QStringLiteral("This complaint is already in the list"));
    // Read before the insert, so a malformed id refuses the request with nothing stored. An absent
    // one is stored as NULL, which list offers under every core service.
    const std::optional<qint64> core = call.fields.integer("core_service_id");
    const qint64 id = store.insert(
        QStringLiteral("INSERT INTO complaints (owner_id, name, core_service_id, created_at)"
                       " VALUES (?, ?, ?, ?)"),
        {call.userId(), name, core ? QVariant(*core) : QVariant(), server.nowText()});
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Complaint added successfully"));
    answer["complaint_id"] = id;
    answer["complaint"] = JsonObject{{"id", id}, {"name", toJsonString(name)}};
    return answer;
}

// Whether the item is one the business may mark: a complaint it sees, an item of its catalogue.
bool known(StandinServer& server, qint64 owner, const QString& kind, qint64 item) {
    StandinStore& store = server.store();
    if (kind == QLatin1String("complaint"))
        return store.number(QStringLiteral("SELECT count(*) FROM complaints WHERE id = ? AND"
                                           " (owner_id IS NULL OR owner_id = ?)"),
                            {item, owner}) > 0;
    // The kind must match as well as the id: a catalogue row of another kind counts as not found.
    return store.number(QStringLiteral("SELECT count(*) FROM catalogue WHERE id = ? AND kind = ?"),
                        {item, kind}) > 0;
}

// Flips whatever mark is stored; the request does not say which state it wants, so sending it
// twice restores the first state. `key` names the field with the item's id, `what` opens the
// refusal message.
JsonObject toggle(StandinServer& server, EndpointCall& call, const QString& kind, const char* key,
                  const QString& what) {
    StandinStore& store = server.store();
    ensureTables(store);
    const qint64 item = call.fields.requiredInteger(key);
    if (!known(server, call.userId(), kind, item))
        throw RequestRefused(what + QStringLiteral(" not found"));
    // Holds the state before the change. It picks delete or insert, so the insert does not meet an
    // existing key, and the answer below reports its opposite.
    const bool marked = FavouriteEndpoints::isFavourite(server, call.userId(), kind, item);
    if (marked)
        store.exec(QStringLiteral("DELETE FROM favourites WHERE owner_id = ? AND kind = ? AND"
                                  " item_id = ?"),
                   {call.userId(), kind, item});
    else
        store.exec(QStringLiteral("INSERT INTO favourites (owner_id, kind, item_id) VALUES"
                                  " (?, ?, ?)"),
                   {call.userId(), kind, item});
    JsonObject answer =
        StandinServer::envelope(1, marked ? QStringLiteral("Removed from favourites")
                                          : QStringLiteral("Added to favourites"));
    answer["is_favourite"] = marked ? "0" : "1";
    return answer;
}

} // namespace

void FavouriteEndpoints::install(StandinServer& server, EndpointTable& table) {
    // The handlers keep this pointer, so the server must outlive the table's use of them.
    StandinServer* s = &server;
    table.add(QStringLiteral("complaint_list"), [s](EndpointCall& c) { return list(*s, c); });
    table.add(QStringLiteral("complaint_add"), [s](EndpointCall& c) { return add(*s, c); });
    table.add(QStringLiteral("complaint_add_remove_favourite"), [s](EndpointCall& c) {
        return toggle(*s, c, QStringLiteral("complaint"), "complaint_id",
                      QStringLiteral("Complaint"));
    });
    table.add(QStringLiteral("service_add_remove_favourite"), [s](EndpointCall& c) {
        return toggle(*s, c, QStringLiteral("service"), "service_id", QStringLiteral("Service"));
    });
    // The stored kind is "product" although the endpoint and its message speak of a part;
    // isFavourite must be asked with the same word to find the mark.
    table.add(QStringLiteral("part_add_remove_favourite"), [s](EndpointCall& c) {
        return toggle(*s, c, QStringLiteral("product"), "product_id", QStringLiteral("Part"));
    });
}

bool FavouriteEndpoints::isFavourite(StandinServer& server, qint64 owner, const QString& kind,
                                     qint64 item) {
    StandinStore& store = server.store();
    // Unlike the handlers, this does not create the tables. A caller may ask before any of them
    // has run, and a missing table then means no marks instead of a failed query.
    if (store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name ="
                                    " 'favourites'")) == 0)
        return false;
    return store.number(QStringLiteral("SELECT count(*) FROM favourites WHERE owner_id = ? AND"
                                       " kind = ? AND item_id = ?"),
                        {owner, kind, item}) > 0;
}

} // namespace standin
