#include "standin/customer_account_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

namespace {

bool isCustomerRole(const QString& type) {
    return type == QLatin1String("customer") || type == QLatin1String("user");
}

QString textOf(const JsonObject& object, const char* key) {
    const auto* value = object.if_contains(key);
    if (!value || !value->is_string())
        return {};
    return QString::fromUtf8(value->as_string().data(), qsizetype(value->as_string().size()));
}

Json textOrNull(const QVariant& value) {
    if (value.isNull() || value.toString().isEmpty())
        return nullptr;
    return toJsonString(value.toString());
}

} // namespace

void CustomerAccountEndpoints::install(StandinServer& server, EndpointTable& table) {
    const auto endpoints = std::make_shared<CustomerAccountEndpoints>(server);
    endpoints->addTo(table, endpoints);
}

// Every handler holds `self`, so the endpoints live as long as the table.
void CustomerAccountEndpoints::addTo(EndpointTable& table,
                                     const std::shared_ptr<CustomerAccountEndpoints>& self) {
    // The role switched from is kept for the account menu's switch back.
    if (const EndpointTable::Endpoint* found = table.find(QStringLiteral("switch_to_customer"))) {
        const EndpointTable::Handler previous = found->handler;
        table.add(QStringLiteral("switch_to_customer"), [this, self, previous](EndpointCall& c) {
            JsonObject answer = previous(c);
            ensureTables();
            m_server.store().exec(QStringLiteral("INSERT OR REPLACE INTO previous_roles (user_id,"
                                                 " login_type) VALUES (?, ?)"),
                                  {c.userId(), textOf(answer, "previous_type")});
            return answer;
        });
    }
    if (const EndpointTable::Endpoint* found = table.find(QStringLiteral("user_login_type"))) {
        const EndpointTable::Handler previous = found->handler;
        table.add(QStringLiteral("user_login_type"), [this, self, previous](EndpointCall& c) {
            JsonObject answer = previous(c);
            if (!isCustomerRole(textOf(answer, "login_type").toLower()))
                return answer;
            ensureTables();
            const auto row = m_server.store().row(
                QStringLiteral("SELECT login_type FROM previous_roles WHERE user_id = ?"),
                {c.userId()});
            if (row)
                answer["previous_type"] = textOrNull(row->value(QStringLiteral("login_type")));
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
}

void CustomerAccountEndpoints::ensureTables() {
    if (m_tablesReady)
        return;
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS previous_roles (user_id INTEGER"
                              " PRIMARY KEY, login_type TEXT)"));
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS favourite_businesses (user_id INTEGER"
                              " NOT NULL, business_id INTEGER NOT NULL, created_at TEXT NOT NULL"
                              " DEFAULT CURRENT_TIMESTAMP, PRIMARY KEY(user_id, business_id))"));
    m_tablesReady = true;
}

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
        garage["garage_reviews"] = JsonArray();
        garage["distance_km"] = nullptr;
        garage["vehicle_repair_count"] = "0";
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
    const auto business = store.row(
        QStringLiteral("SELECT login_type FROM users WHERE id = ? AND login_type IN ('garage',"
                       " 'shop')"),
        {businessId});
    if (!business)
        throw RequestRefused(QStringLiteral("Garage not found"));
    JsonObject answer;
    answer["status"] = 1;
    if (isFavourite(call.userId(), businessId)) {
        store.exec(QStringLiteral("DELETE FROM favourite_businesses WHERE user_id = ? AND"
                                  " business_id = ?"),
                   {call.userId(), businessId});
        answer["message"] = "Removed from favourites";
        answer["is_favourite"] = "0";
    } else {
        store.exec(QStringLiteral("INSERT INTO favourite_businesses (user_id, business_id)"
                                  " VALUES (?, ?)"),
                   {call.userId(), businessId});
        answer["message"] = "Added to favourites";
        answer["is_favourite"] = "1";
    }
    return answer;
}

} // namespace standin
