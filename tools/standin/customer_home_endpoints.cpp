/*
 * Answers the customer's job card requests from SQL queries that match only cards on the signed-in
 * customer's own rows. Listing builds one filter with its bound values, counts with it, then reads
 * one page with it; each row becomes a card with its business and vehicle, and the reminder list
 * adds the reminder's values on top. Updating complaints works the other way: it checks that the
 * card is the customer's, rebuilds the complaint list from the request and stores it whole. Input
 * it can't accept ends in RequestRefused, thrown before anything is written.
 */
#include "standin/customer_home_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/job_card_endpoints.h"
#include "standin/own_customer_rows.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::toJsonString;

// A null value and an empty text both come out as JSON null, so a reader of these keys has one
// form of "nothing" to handle.
Json textOrNull(const QVariant& value) {
    if (value.isNull() || value.toString().isEmpty())
        return nullptr;
    return toJsonString(value.toString());
}

} // namespace

// The handlers keep a bare `this`, so this object must outlive every call made through them. The
// two lists share one method and differ only in the flag.
void CustomerHomeEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("customer_jobsheet_dashboard_list"),
              [this](EndpointCall& c) { return jobCards(c, false); });
    table.add(QStringLiteral("customer_reminder_jobsheet_list"),
              [this](EndpointCall& c) { return jobCards(c, true); });
    table.add(QStringLiteral("customer_shop_jobcard_update"),
              [this](EndpointCall& c) { return updateComplaints(c); });
}

JsonObject CustomerHomeEndpoints::profileInfo(StandinServer& server, qint64 ownerId) {
    // The category is a left join, so a business without one still gives its row, with a null
    // category_name.
    const auto owner = server.store().row(
        QStringLiteral("SELECT u.id, u.username, u.country_code, u.phone, u.email,"
                       " u.business_name, u.category_id, c.name AS category_name"
                       " FROM users u LEFT JOIN categories c ON c.id = u.category_id"
                       " WHERE u.id = ?"),
        {ownerId});
    JsonObject profile;
    profile["id"] = ownerId;
    if (owner) {
        profile["business_name"] = textOrNull(owner->value(QStringLiteral("business_name")));
        profile["business_countrycode"] = textOrNull(owner->value(QStringLiteral("country_code")));
        profile["business_phoneno"] = textOrNull(owner->value(QStringLiteral("phone")));
        profile["category_name"] = textOrNull(owner->value(QStringLiteral("category_name")));
        JsonObject partner;
        partner["id"] = ownerId;
        partner["username"] = textOrNull(owner->value(QStringLiteral("username")));
        partner["countryCode"] = textOrNull(owner->value(QStringLiteral("country_code")));
        partner["phoneno"] = textOrNull(owner->value(QStringLiteral("phone")));
        partner["email"] = textOrNull(owner->value(QStringLiteral("email")));
        profile["partners"] = JsonArray{partner};
    } else {
        // An owner id without a user row still gives a profile with `id` and two empty lists, but
        // the business keys are then absent, not null.
        profile["partners"] = JsonArray{};
    }
    profile["images"] = JsonArray{};
    return profile;
}

// Starts from the card that m_jobCards makes and adds to it. The row must carry `owner_id` and
// `vehicle_id` beside what record() reads, which is why the list selects all of the job card's
// columns.
JsonObject CustomerHomeEndpoints::customerJobCard(const QVariantMap& row) {
    StandinStore& store = m_server.store();
    JsonObject card = m_jobCards.record(row);
    card["profile_info"] =
        profileInfo(m_server, row.value(QStringLiteral("owner_id")).toLongLong());
    // `vehicle_info` is set only when the card names a vehicle and that vehicle's row exists;
    // otherwise the key is absent.
    if (!row.value(QStringLiteral("vehicle_id")).isNull()) {
        if (const auto vehicle =
                store.row(QStringLiteral("SELECT id, vehicle_number, vehicle_name, company_brand,"
                                         " vehicle_variant, model_year FROM vehicles WHERE id = ?"),
                          {row.value(QStringLiteral("vehicle_id"))})) {
            JsonObject info;
            info["id"] = vehicle->value(QStringLiteral("id")).toLongLong();
            for (const char* key : {"vehicle_number", "vehicle_name", "company_brand",
                                    "vehicle_variant", "model_year"})
                info[key] = textOrNull(vehicle->value(QString::fromLatin1(key)));
            card["vehicle_info"] = std::move(info);
        }
    }
    return card;
}

// The next service: the meter reading plus the reminder's kilometres, the creation date plus the
// months of the reminder's option (from today); the status the business set, none before.
void CustomerHomeEndpoints::addReminderValues(JsonObject& card, const QVariantMap& row) {
    StandinStore& store = m_server.store();
    static const QRegularExpression digits(QStringLiteral("^\\s*([\\d,]+)"));
    // Reads the number a text starts with, commas dropped: "12,500 km" gives 12500 and "6 months"
    // gives 6. Text that starts with anything else gives 0.
    const auto leading = [](const QString& text) -> qint64 {
        const QRegularExpressionMatch match = digits.match(text);
        return match.hasMatch() ? match.captured(1).remove(QLatin1Char(',')).toLongLong() : 0;
    };
    const qint64 km = row.value(QStringLiteral("reminder_km")).toLongLong();
    // A reading of "12,500" with a reminder at 5000 km gives 17500. A reading without a leading
    // number counts as 0, so the result is then the reminder's kilometres alone.
    if (km > 0)
        card["next_reminder_km"] =
            leading(row.value(QStringLiteral("meter_reading")).toString()) + km;
    if (!row.value(QStringLiteral("reminder_month_id")).isNull()) {
        const auto option =
            store.row(QStringLiteral("SELECT name FROM masters WHERE kind = 'reminder_month' AND"
                                     " id = ?"),
                      {row.value(QStringLiteral("reminder_month_id"))});
        // The number of months exists only in the option's name, so renaming an option in
        // `masters` changes the reminder dates of the cards that use it. A missing option gives 0
        // months and so no date.
        const qint64 months =
            option ? leading(option->value(QStringLiteral("name")).toString()) : 0;
        // Only the first ten characters, the ISO date, are parsed; a time after them is ignored.
        const QDate created = QDate::fromString(
            row.value(QStringLiteral("created_at")).toString().left(10), Qt::ISODate);
        if (months > 0 && created.isValid()) {
            // Negative once the date has passed: a card of 10 March with 3 months is due on 10
            // June, which gives 9 on 1 June and -2 on 12 June. addMonths falls back to the month's
            // last day where the day doesn't exist, as for 31 January plus one month.
            card["days_until_reminder"] = m_server.today().daysTo(created.addMonths(int(months)));
            card["next_reminder_date"] =
                toJsonString(created.addMonths(int(months)).toString(QStringLiteral("dd-MM-yyyy")));
        }
    }
    // A query on a table that doesn't exist fails in SQLite, so the table is looked up first.
    // Without it, the status is null just as for a card with no row in it.
    const bool hasStatuses =
        store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND"
                                    " name = 'job_card_reminders'")) > 0;
    const auto status =
        hasStatuses
            ? store.row(QStringLiteral("SELECT reminder_status FROM job_card_reminders WHERE"
                                       " job_card_id = ?"),
                        {row.value(QStringLiteral("id"))})
            : std::nullopt;
    card["reminder_status"] =
        status ? textOrNull(status->value(QStringLiteral("reminder_status"))) : Json(nullptr);
}

JsonObject CustomerHomeEndpoints::jobCards(EndpointCall& call, bool reminders) {
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    // Each condition added to `where` must append its values in the same order, since the
    // placeholders are bound by position. The first value, the user's id, belongs to
    // ownCustomerRows().
    QString where = QStringLiteral("j.customer_id IN (") + ownCustomerRows() + QLatin1Char(')');
    if (reminders)
        where += QStringLiteral(" AND (j.reminder_month_id IS NOT NULL OR j.reminder_km > 0)");
    QVariantList values{call.userId()};
    // Both ends are inclusive. Cutting created_at to its date lets the end day match whatever the
    // time, and ISO dates sort as text in date order.
    if (const auto start = f.date("start_date")) {
        where += QStringLiteral(" AND substr(j.created_at, 1, 10) >= ?");
        values.append(start->toString(Qt::ISODate));
    }
    if (const auto end = f.date("end_date")) {
        where += QStringLiteral(" AND substr(j.created_at, 1, 10) <= ?");
        values.append(end->toString(Qt::ISODate));
    }
    // Finds part of a vehicle number, a business name or the printed card number: card 7 is
    // JC-0007, so "0007" finds it. A `%` or `_` in the search still acts as a LIKE wildcard.
    if (const QString search = f.text("search").trimmed(); !search.isEmpty()) {
        // Bound, never spliced into the statement.
        where += QStringLiteral(" AND (v.vehicle_number LIKE ? OR u.business_name LIKE ? OR"
                                " printf('JC-%04d', j.number) LIKE ?)");
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        values << pattern << pattern << pattern;
    }
    // Left joins keep cards without a vehicle in the list; the search needs both joined tables, in
    // the count as well as in the page.
    const QString from =
        QStringLiteral(" FROM job_cards j LEFT JOIN vehicles v ON v.id = j.vehicle_id"
                       " LEFT JOIN users u ON u.id = j.owner_id WHERE ");
    const qint64 page = f.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    // Counted with the filter's values alone; the limit and offset go into a copy, because this
    // statement has no placeholders for them.
    const qint64 total = store.number(QStringLiteral("SELECT count(*)") + from + where, values);
    QVariantList pageValues = values;
    // Page 3 reads 10 rows from offset 20. A page past the last one gives an empty list, not a
    // refusal.
    pageValues << kPageSize << (page - 1) * kPageSize;
    JsonArray cards;
    // The id settles the order of cards created at the same moment, so that none is repeated or
    // skipped from one page to the next.
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT j.*") + from + where +
                        QStringLiteral(" ORDER BY j.created_at DESC, j.id DESC LIMIT ? OFFSET ?"),
                    pageValues)) {
        JsonObject card = customerJobCard(row);
        if (reminders)
            addReminderValues(card, row);
        cards.push_back(std::move(card));
    }
    JsonObject answer = StandinServer::envelope(1, QString());
    // Rounds up, and never below 1: 0 and 10 cards give 1 page, 11 give 2.
    answer["total_page"] = std::max<qint64>(1, (total + kPageSize - 1) / kPageSize);
    answer["data"] = std::move(cards);
    return answer;
}

// The list sent replaces the stored one, so a complaint left out of the request is dropped from
// the card. Names in the request are not used: they come from the card first, then from `masters`.
JsonObject CustomerHomeEndpoints::updateComplaints(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const qint64 id = call.fields.requiredInteger("jobsheet_id");
    // Only a job card of one of the customer's own rows.
    const auto row = store.row(QStringLiteral("SELECT j.id, j.complaints FROM job_cards j WHERE"
                                              " j.id = ? AND"
                                              " j.customer_id IN (") +
                                   ownCustomerRows() + QLatin1Char(')'),
                               {id, call.userId()});
    if (!row)
        throw RequestRefused(QStringLiteral("Unknown job card: %1").arg(id));
    // The names the job card already gives its complaints.
    QHash<qint64, QString> names;
    // Stored text that doesn't parse, or isn't a list, only leaves `names` empty; the update goes
    // on with the names from `masters`.
    const auto stored = platform::json::tryParseJson(
        row->value(QStringLiteral("complaints")).toString().toStdString());
    // Kinds are checked before each read because the as_ accessors throw on a mismatch. If an id
    // occurs twice, its last name wins.
    if (stored && stored->is_array())
        for (const Json& line : stored->as_array())
            if (line.is_object() && line.as_object().if_contains("complaint_id") &&
                line.as_object().at("complaint_id").is_int64() &&
                line.as_object().if_contains("complaint_name") &&
                line.as_object().at("complaint_name").is_string())
                names.insert(
                    line.as_object().at("complaint_id").as_int64(),
                    platform::json::toQString(line.as_object().at("complaint_name").as_string()));
    JsonArray complaints;
    for (const Json& entry : call.fields.objectList("jobsheet_complaint")) {
        const JsonObject& object = entry.as_object();
        // Takes a number or a number written as text, so 3 and " 3 " are equal. A missing key,
        // other text or another kind gives 0.
        const auto readInt = [&object](const char* key) -> qint64 {
            const Json* value = object.if_contains(key);
            if (!value)
                return 0;
            if (value->is_int64())
                return value->as_int64();
            if (value->is_string())
                return platform::json::toQString(value->as_string()).trimmed().toLongLong();
            return 0;
        };
        const qint64 complaintId = readInt("complaint_id");
        JsonObject line;
        line["complaint_id"] = complaintId;
        QString name = names.value(complaintId);
        if (name.isEmpty()) {
            // Reached only when the card has no name for this id. An id unknown here too is still
            // stored, with an empty name.
            const auto named =
                store.row(QStringLiteral("SELECT name FROM masters WHERE id = ? AND kind LIKE"
                                         " '%omplain%'"),
                          {complaintId});
            name = named ? named->value(QStringLiteral("name")).toString() : QString();
        }
        line["complaint_name"] = toJsonString(name);
        line["is_check"] = readInt("is_check") != 0 ? 1 : 0;
        complaints.push_back(std::move(line));
    }
    // The id alone is enough here, because the query at the top has already tied the card to the
    // customer.
    store.exec(QStringLiteral("UPDATE job_cards SET complaints = ?, updated_at = ? WHERE id = ?"),
               {platform::json::compactJson(complaints), m_server.nowText(), id});
    return StandinServer::envelope(1, QStringLiteral("Jobcard updated successfully"));
}

} // namespace standin
