/*
 * Adds a user's role history, favourite businesses and delivery report to the endpoint table.
 * Three endpoints already in the table are wrapped: each new handler calls the earlier one and
 * adds fields to its answer, so addTo has to run after those are registered, and one it does not
 * find is left out silently. Role history and favourites are kept in two tables of the store,
 * which ensureTables creates before they are used. The delivery report stores nothing; it asks the
 * job card list as each business in turn, then filters, sorts and pages the cards itself.
 */
#include "standin/customer_account_endpoints.h"

#include "standin/customer_booking_endpoints.h"
#include "standin/customer_home_endpoints.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/own_customer_rows.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/json.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

namespace {

// A missing key and a value that is not a string both give an empty text, so callers have one case
// to test.
QString textOf(const JsonObject& object, const char* key) {
    const auto* value = object.if_contains(key);
    if (!value || !value->is_string())
        return {};
    return QString::fromUtf8(value->as_string().data(), qsizetype(value->as_string().size()));
}

// Database NULL and empty text both become JSON null, so a client sees one form of "no value".
Json textOrNull(const QVariant& value) {
    if (value.isNull() || value.toString().isEmpty())
        return nullptr;
    return toJsonString(value.toString());
}

} // namespace

// The local pointer ends with this call; what keeps the object alive afterwards is the copy of it
// in each handler that addTo adds.
void CustomerAccountEndpoints::install(StandinServer& server, EndpointTable& table) {
    const auto endpoints = std::make_shared<CustomerAccountEndpoints>(server);
    endpoints->addTo(table, endpoints);
}

// Every handler holds `self`, so the endpoints live as long as the table.
void CustomerAccountEndpoints::addTo(EndpointTable& table,
                                     const std::shared_ptr<CustomerAccountEndpoints>& self) {
    // Each account keeps the chain of roles it switched from: a switch to a role of the chain
    // goes back to it (the roles after it are dropped), a switch to any other role adds the one
    // left. "previous_type" is the chain's last role, in every role.
    if (const EndpointTable::Endpoint* found = table.find(QStringLiteral("switch_to_customer"))) {
        const EndpointTable::Handler previous = found->handler;
        table.add(QStringLiteral("switch_to_customer"), [this, self, previous](EndpointCall& c) {
            ensureTables();
            // The role has to be read before the earlier handler runs, because afterwards the row
            // may already hold the new one. It is lower-cased like the role in the answer, so the
            // two compare equal whatever their case.
            const auto user = m_server.store().row(
                QStringLiteral("SELECT login_type FROM users WHERE id = ?"), {c.userId()});
            const QString left =
                user ? user->value(QStringLiteral("login_type")).toString().toLower() : QString();
            JsonObject answer = previous(c);
            // The role reached is taken from the answer and not from the request. An answer
            // without a "login_type" leaves the chain untouched.
            const QString reached = textOf(answer, "login_type").toLower();
            // A switch to the role held already changes nothing and answers it as before.
            if (reached.isEmpty() || reached == left)
                return answer;
            // The chain is updated first, so "previous_type" names the role that a step back from
            // the new role would reach, or null when the chain is empty.
            followRole(c.userId(), left, reached);
            answer["previous_type"] = textOrNull(lastRole(c.userId()));
            return answer;
        });
    }
    if (const EndpointTable::Endpoint* found = table.find(QStringLiteral("user_login_type"))) {
        const EndpointTable::Handler previous = found->handler;
        table.add(QStringLiteral("user_login_type"), [this, self, previous](EndpointCall& c) {
            // This only reads the chain; the role itself comes from the earlier handler.
            JsonObject answer = previous(c);
            ensureTables();
            answer["previous_type"] = textOrNull(lastRole(c.userId()));
            return answer;
        });
    }
    if (const EndpointTable::Endpoint* found = table.find(QStringLiteral("user_garage_list"))) {
        const EndpointTable::Handler previous = found->handler;
        table.add(QStringLiteral("user_garage_list"), [this, self, previous](EndpointCall& c) {
            JsonObject answer = previous(c);
            if (auto* rows = answer.if_contains("garage"); rows && rows->is_array()) {
                for (Json& row : rows->as_array()) {
                    if (!row.is_object())
                        continue;
                    const auto* id = row.as_object().if_contains("id");
                    // A row without an integer id is looked up as business 0. The flag is the text
                    // "1" or "0", the same form that toggleFavourite and favourites answer.
                    const qint64 businessId = id && id->is_int64() ? id->as_int64() : 0;
                    row.as_object()["is_favourite"] =
                        isFavourite(c.userId(), businessId) ? "1" : "0";
                }
            }
            return answer;
        });
    }
    table.add(QStringLiteral("customer_favourite_garage_list"),
              [this, self](EndpointCall& c) { return favourites(c); });
    table.add(QStringLiteral("customer_favourite_garage_add_remove"),
              [this, self](EndpointCall& c) { return toggleFavourite(c); });
    table.add(QStringLiteral("customer_garage_delivery_report"),
              [this, self](EndpointCall& c) { return deliveryReport(c); });
}

// Made on every call: a refused call rolls its transaction back, table creation included.
void CustomerAccountEndpoints::ensureTables() {
    StandinStore& store = m_server.store();
    // The key on user and position gives each place in a user's chain one role; positions count up
    // from 1.
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS role_chain (user_id INTEGER NOT NULL,"
                              " position INTEGER NOT NULL, login_type TEXT NOT NULL,"
                              " PRIMARY KEY(user_id, position))"));
    // The key on user and business allows a business only once among a user's favourites, which is
    // why toggleFavourite looks before it inserts.
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS favourite_businesses (user_id INTEGER"
                              " NOT NULL, business_id INTEGER NOT NULL, created_at TEXT NOT NULL,"
                              " PRIMARY KEY(user_id, business_id))"));
}

// The highest position is the role left most recently. An empty chain gives an empty text, which
// the callers answer as null.
QString CustomerAccountEndpoints::lastRole(qint64 userId) {
    const auto row = m_server.store().row(
        QStringLiteral("SELECT login_type FROM role_chain WHERE user_id = ? ORDER BY position DESC"
                       " LIMIT 1"),
        {userId});
    return row ? row->value(QStringLiteral("login_type")).toString() : QString();
}

// Going from garage to shop stores garage at position 1; going on to customer stores shop at 2.
// Going back to garage then finds position 1 and deletes 1 and 2, so the chain is empty again,
// whereas going back to shop would delete only 2 and leave garage as the last role.
void CustomerAccountEndpoints::followRole(qint64 userId, const QString& left,
                                          const QString& reached) {
    StandinStore& store = m_server.store();
    const auto back = store.row(QStringLiteral("SELECT position FROM role_chain WHERE user_id = ?"
                                               " AND login_type = ? ORDER BY position LIMIT 1"),
                                {userId, reached});
    if (back) {
        // The role returned to is deleted along with those after it, because it is now the current
        // role and the chain holds only roles that were left. The role just left is not stored in
        // this case.
        store.exec(QStringLiteral("DELETE FROM role_chain WHERE user_id = ? AND position >= ?"),
                   {userId, back->value(QStringLiteral("position"))});
        return;
    }
    // With no known role before the switch there is nothing to go back to, so no row is written.
    if (left.isEmpty())
        return;
    // An aggregate without GROUP BY yields one row even when the user has none, so an empty chain
    // still inserts: max is NULL, coalesce makes it 0, and the position becomes 1. With positions
    // 1 and 2 present it becomes 3.
    store.exec(QStringLiteral("INSERT INTO role_chain (user_id, position, login_type) SELECT ?,"
                              " coalesce(max(position), 0) + 1, ? FROM role_chain WHERE"
                              " user_id = ?"),
               {userId, left, userId});
}

// Only whether a row comes back matters; the selected 1 is never read.
bool CustomerAccountEndpoints::isFavourite(qint64 userId, qint64 businessId) {
    ensureTables();
    return m_server.store()
        .row(QStringLiteral("SELECT 1 AS found FROM favourite_businesses WHERE user_id = ? AND"
                            " business_id = ?"),
             {userId, businessId})
        .has_value();
}

// The user's favourites, newest first, as the business rows of the customer's lists.
JsonObject CustomerAccountEndpoints::favourites(EndpointCall& call) {
    ensureTables();
    // The plain join drops a favourite whose user row is gone, while the left joins keep a
    // business that has no category or sub-category. The row id decides between favourites with
    // the same creation text, so the later one still comes first.
    const QList<QVariantMap> rows = m_server.store().rows(
        QStringLiteral(
            "SELECT u.id, u.business_name, u.login_type, c.name AS category_name,"
            " s.name AS sub_category_name FROM favourite_businesses f JOIN users u ON"
            " u.id = f.business_id LEFT JOIN categories c ON c.id = u.category_id LEFT JOIN"
            " sub_categories s ON s.id = u.sub_category_id WHERE f.user_id = ?"
            " ORDER BY f.created_at DESC, f.rowid DESC"),
        {call.userId()});
    JsonArray garages;
    for (const QVariantMap& row : rows) {
        JsonObject garage;
        garage["id"] = row.value(QStringLiteral("id")).toLongLong();
        garage["business_name"] = textOrNull(row.value(QStringLiteral("business_name")));
        garage["login_type"] = textOrNull(row.value(QStringLiteral("login_type")));
        garage["category_name"] = textOrNull(row.value(QStringLiteral("category_name")));
        garage["sub_category_name"] = textOrNull(row.value(QStringLiteral("sub_category_name")));
        garage["business_address"] = nullptr;
        garage["business_location"] = nullptr;
        garage["business_image"] = JsonArray();
        // The same figures as the business's row in the customer's business list.
        const qint64 business = row.value(QStringLiteral("id")).toLongLong();
        garage["garage_reviews"] = CustomerBookingEndpoints::reviewsOf(m_server.store(), business);
        garage["distance_km"] = nullptr;
        garage["vehicle_repair_count"] = platform::json::toJsonString(
            QString::number(CustomerBookingEndpoints::repairCountOf(m_server.store(), business)));
        // Fixed, since each row here comes from the user's own favourites.
        garage["is_favourite"] = "1";
        garages.push_back(garage);
    }
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = garages.empty() ? "No favourites" : "Favourite list";
    answer["garage"] = garages;
    return answer;
}

// Adds the business when it is not a favourite, removes it when it is.
JsonObject CustomerAccountEndpoints::toggleFavourite(EndpointCall& call) {
    ensureTables();
    const qint64 businessId = call.fields.requiredInteger("garage_id");
    StandinStore& store = m_server.store();
    // Only a user whose role is garage or shop can be toggled. The check comes before any write,
    // so an unknown id leaves no row behind.
    const auto business = store.row(
        QStringLiteral("SELECT login_type FROM users WHERE id = ? AND login_type IN ('garage',"
                       " 'shop')"),
        {businessId});
    if (!business)
        throw RequestRefused(QStringLiteral("Garage not found"));
    JsonObject answer;
    answer["status"] = 1;
    // The call carries no wanted state: the stored row decides the direction, so the same call
    // sent twice ends where it began. "is_favourite" tells the client the state after the change.
    if (isFavourite(call.userId(), businessId)) {
        store.exec(QStringLiteral("DELETE FROM favourite_businesses WHERE user_id = ? AND"
                                  " business_id = ?"),
                   {call.userId(), businessId});
        answer["message"] = "Removed from favourites";
        answer["is_favourite"] = "0";
    } else {
        store.exec(QStringLiteral("INSERT INTO favourite_businesses (user_id, business_id,"
                                  " created_at) VALUES (?, ?, ?)"),
                   {call.userId(), businessId, m_server.nowText()});
        answer["message"] = "Added to favourites";
        answer["is_favourite"] = "1";
    }
    return answer;
}

// The customer's delivered and closed job cards of every business, newest first, ten a page,
// with the businesses' own search and date filters and the service type; each row carries its
// business ("profile_info").
JsonObject CustomerAccountEndpoints::deliveryReport(EndpointCall& call) {
    constexpr qint64 kPageSize = 10;
    StandinStore& store = m_server.store();
    // A person has a separate customer row at each business, so the ids are grouped by the
    // business that owns them. Each group is later checked only against the cards of its own
    // business.
    QHash<qint64, QSet<qint64>> customersByOwner;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT id, owner_id FROM customers WHERE id IN (") +
                        ownCustomerRows() + QLatin1Char(')'),
                    {call.userId()}))
        customersByOwner[row.value(QStringLiteral("owner_id")).toLongLong()].insert(
            row.value(QStringLiteral("id")).toLongLong());
    // Zero, a negative number or no value at all means that cards of any service are kept.
    const qint64 serviceType = call.fields.integer("service_type").value_or(0);
    QList<JsonObject> rows;
    for (auto owner = customersByOwner.cbegin(); owner != customersByOwner.cend(); ++owner) {
        for (const char* status : {"Delivered", "Closed"}) {
            // Reads the list to its last page, because the customer and service tests below drop
            // cards: a page of the list does not correspond to a page of this report.
            for (qint64 page = 1;; ++page) {
                JsonObject fields;
                fields["page"] = page;
                fields["status"] = status;
                // Search and dates are handed on to the list, and only when given, so an absent
                // filter stays absent there.
                for (const char* key : {"search", "start_date", "end_date"}) {
                    const QString value = call.fields.text(key);
                    if (!value.isEmpty())
                        fields[key] = toJsonString(value);
                }
                // The list is called as the business and not as the customer, so the cards it
                // answers are those of that business and can belong to others of its customers.
                const JsonObject answer = m_server.callAs(
                    owner.key(), QStringLiteral("garage_shop_jobcard_list"), fields);
                const Json* data = platform::json::find(answer, "data");
                if (data == nullptr || !data->is_array() || data->get_array().empty())
                    break;
                for (const Json& value : data->get_array()) {
                    if (!value.is_object())
                        continue;
                    const JsonObject& card = value.get_object();
                    // Keeps only cards of the caller's own customer rows at this business. A card
                    // without an integer customer id cannot be matched and is left out; without
                    // this test the report would show other customers' cards.
                    const Json* customer = card.if_contains("customer_id");
                    if (customer == nullptr || !customer->is_int64() ||
                        !owner.value().contains(customer->get_int64()))
                        continue;
                    // One service line with the wanted id is enough to keep the card. A card with
                    // no service lines is dropped while this filter is on.
                    if (serviceType > 0) {
                        bool found = false;
                        if (const Json* lines = card.if_contains("jobsheet_service");
                            lines && lines->is_array())
                            for (const Json& line : lines->get_array())
                                if (const Json* id =
                                        line.is_object()
                                            ? line.get_object().if_contains("service_id")
                                            : nullptr;
                                    id && id->is_int64() && id->get_int64() == serviceType)
                                    found = true;
                        if (!found)
                            continue;
                    }
                    // The card is copied because the answer it sits in is read-only here, and the
                    // business details are added to the copy.
                    JsonObject row = card;
                    row["profile_info"] = CustomerHomeEndpoints::profileInfo(m_server, owner.key());
                    rows.append(std::move(row));
                }
                // An answer without a "total_page" counts as a single page. Together with the stop
                // on an empty page above, this ends the loop.
                const Json* total = platform::json::find(answer, "total_page");
                const qint64 pages = total != nullptr && total->is_int64() ? total->get_int64() : 1;
                if (page >= pages)
                    break;
            }
        }
    }
    // The rows arrive grouped by business and status, and the hash gives the businesses in no
    // fixed order, so they need one common order before they are cut into pages. A higher id
    // counts as newer, and a card without an integer id counts as 0 and goes last.
    std::sort(rows.begin(), rows.end(), [](const JsonObject& a, const JsonObject& b) {
        const Json* x = a.if_contains("id");
        const Json* y = b.if_contains("id");
        return (x && x->is_int64() ? x->get_int64() : 0) >
               (y && y->is_int64() ? y->get_int64() : 0);
    });
    const qint64 page = std::max<qint64>(1, call.fields.integer("page").value_or(1));
    JsonArray data;
    // With 23 rows, page 3 starts at index 20 and stops at 22, where the rows end. A page past the
    // end gives no rows but is still answered as the current page.
    for (qsizetype i = (page - 1) * kPageSize; i < rows.size() && i < page * kPageSize; ++i)
        data.push_back(rows.at(i));
    JsonObject answer;
    answer["status"] = 1;
    answer["message"] = "Report fetched successfully";
    // Rounds up: 23 rows give (23 + 9) / 10 = 3 pages and 20 rows give 2. No rows would give 0, so
    // the lower bound keeps it at one page.
    answer["total_page"] = std::max<qint64>(1, (qint64(rows.size()) + kPageSize - 1) / kPageSize);
    answer["current_page"] = page;
    answer["data"] = std::move(data);
    return answer;
}

} // namespace standin
