/*
 * Lists the appointments that the signed-in customer booked and lets the customer cancel one. Both
 * requests find appointments through the same condition, which ties an appointment to the user by
 * its draft, so another user's appointment is never listed or changed. Both also check first that
 * the tables exist: without them the list is empty and a status change is refused as unknown.
 */
#include "standin/customer_tab_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/job_card_words.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

namespace standin {

using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

namespace {

// The appointments booked with the signed-in user's own drafts.
const QString kOwnAppointments =
    QStringLiteral("a.draft_id IN (SELECT id FROM customer_drafts WHERE user_id = ?)");

// Both names must be present, because the shared condition reads customer_drafts inside a query on
// appointments; with only one of them the statement would fail.
bool hasTables(StandinStore& store) {
    return store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"
                                       " AND name IN ('appointments', 'customer_drafts')")) == 2;
}

} // namespace

// The local pointer ends with this call, so the copies held by the handlers are what keep the
// object alive. It is passed to addTo because a bare `this` would not share ownership.
void CustomerTabEndpoints::install(StandinServer& server, EndpointTable& table) {
    const auto endpoints = std::make_shared<CustomerTabEndpoints>(server);
    endpoints->addTo(table, endpoints);
}

// Every handler holds `self`, so the endpoints live as long as the table.
void CustomerTabEndpoints::addTo(EndpointTable& table,
                                 const std::shared_ptr<CustomerTabEndpoints>& self) {
    table.add(QStringLiteral("customer_garage_book_appointment_list"),
              [this, self](EndpointCall& c) { return appointments(c); });
    table.add(QStringLiteral("customer_book_appointment_status_update"),
              [this, self](EndpointCall& c) { return appointmentStatus(c); });
}

JsonObject CustomerTabEndpoints::appointments(EndpointCall& call) {
    StandinStore& store = m_server.store();
    JsonArray rows;
    if (hasTables(store)) {
        // The user columns are renamed so that they can't clash with those of `a.*`. The left join
        // keeps an appointment whose business has no user row. The one bound value fills the
        // placeholder in kOwnAppointments.
        for (const QVariantMap& row : store.rows(
                 QStringLiteral("SELECT a.*, u.business_name, u.phone AS business_phone,"
                                " u.username AS business_user, u.email AS business_email"
                                " FROM appointments a LEFT JOIN users u ON u.id = a.business_id"
                                " WHERE ") +
                     kOwnAppointments + QStringLiteral(" ORDER BY a.id DESC"),
                 {call.userId()})) {
            JsonObject item;
            item["id"] = row.value(QStringLiteral("id")).toLongLong();
            // This is the signed-in user's id, not that of a customer row kept by the business.
            item["customer_id"] = call.userId();
            item["draft_jobsheet_id"] = RowJson::value(row.value(QStringLiteral("draft_id")));
            item["garage_id"] = RowJson::value(row.value(QStringLiteral("business_id")));
            item["status"] = toJsonString(row.value(QStringLiteral("status")).toString());
            // Measured against the server's clock, the one to go by when comparing ages with other
            // answers.
            item["time_ago"] = toJsonString(words::wordedAgeOfStored(
                row.value(QStringLiteral("created_at")).toString(), m_server.now()));
            item["created_at"] = toJsonString(row.value(QStringLiteral("created_at")).toString());
            item["remark"] = RowJson::value(row.value(QStringLiteral("remark")));
            JsonObject garage;
            garage["id"] = RowJson::value(row.value(QStringLiteral("business_id")));
            garage["business_name"] = RowJson::value(row.value(QStringLiteral("business_name")));
            garage["phone"] = RowJson::value(row.value(QStringLiteral("business_phone")));
            garage["username"] = RowJson::value(row.value(QStringLiteral("business_user")));
            garage["email"] = RowJson::value(row.value(QStringLiteral("business_email")));
            item["garage_info"] = std::move(garage);
            JsonObject draft;
            // Only the id refers to the draft itself. The vehicle values are read from the
            // appointment's row, as the query selects nothing from customer_drafts.
            draft["id"] = RowJson::value(row.value(QStringLiteral("draft_id")));
            for (const char* column :
                 {"vehicle_number", "vehicle_name", "company_brand", "vehicle_variant"})
                draft[column] = RowJson::value(row.value(QString::fromLatin1(column)));
            item["draft_Job_Sheet"] = std::move(draft);
            rows.push_back(std::move(item));
        }
    }
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["appointment_lists"] = std::move(rows);
    return answer;
}

// Checks run in a fixed order before the one write: the appointment is the user's, the requested
// status is allowed, and the current status can still be left.
JsonObject CustomerTabEndpoints::appointmentStatus(EndpointCall& call) {
    StandinStore& store = m_server.store();
    // Kept as text so that the refusal can repeat what was sent, even when it isn't a number.
    const QString idText = call.fields.text("appointment_id").trimmed();
    bool ok = false;
    const qint64 id = idText.toLongLong(&ok);
    // An empty or non-numeric id, missing tables, an id that doesn't exist and another user's
    // appointment all end as no row, and so in the same refusal. The order of the tests keeps the
    // query from running without its tables.
    const auto row = ok && hasTables(store)
                         ? store.row(QStringLiteral("SELECT a.status FROM appointments a WHERE"
                                                    " a.id = ? AND ") +
                                         kOwnAppointments,
                                     {id, call.userId()})
                         : std::nullopt;
    if (!row)
        throw RequestRefused(QStringLiteral("Unknown appointment: ") + idText);
    const QString status = call.fields.text("status").trimmed();
    // The match is exact, so "cancel" in lower case is refused as well.
    if (status != QLatin1String("Cancel"))
        throw RequestRefused(QStringLiteral("A customer can only cancel an appointment"));
    const QString current = row->value(QStringLiteral("status")).toString();
    // Only these two statuses can be left. Cancelling twice is refused, since the first call has
    // stored "Cancel".
    if (current != QLatin1String("Created") && current != QLatin1String("Accept"))
        throw RequestRefused(QStringLiteral("An appointment that is ") + current +
                             QStringLiteral(" cannot be cancelled"));
    // Ownership was settled by the query above, so the id is enough. Only the status changes; the
    // appointment's row stays and is still listed.
    store.exec(QStringLiteral("UPDATE appointments SET status = ? WHERE id = ?"), {status, id});
    return StandinServer::envelope(1, QStringLiteral("Status updated successfully"));
}

} // namespace standin
