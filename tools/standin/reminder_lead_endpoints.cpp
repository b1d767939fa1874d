/*
 * Answers the reminder and lead calls from the store's tables, and records a lead when a customer
 * save carries an inquiry. Handlers placed in the endpoint table by addTo reach the database
 * through store(), which first makes the two tables they share. The reminder list picks and orders
 * the due job cards here, but lets the table's own job card list handler build each record, so
 * that handler must be in the table when a call arrives. The customer save is wrapped, so it must
 * be in the table before addTo runs. Filters grow an SQL condition and its bound values side by
 * side, and the two must stay in the same order.
 */
#include "standin/reminder_lead_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/own_customer_rows.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/widget/chips/status_list_helper.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace standin {

using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// The leading number of a master name ("6 Months" 6, "3,000 KM" 3000); none without one.
std::optional<qint64> leadingNumber(const QString& name) {
    // Anchored at the start, so a number further on does not count: "Every 6 Months" gives none.
    static const QRegularExpression digits(QStringLiteral("^\\s*([\\d,]+)"));
    const QRegularExpressionMatch match = digits.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    // The commas go before the conversion: "3,000" becomes "3000". A capture of commas alone, or a
    // number too large for 64 bits, leaves ok false and gives none.
    bool ok = false;
    const qint64 value = match.captured(1).remove(QLatin1Char(',')).toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// The comma-separated words of a field, trimmed, lower case, "all" left out.
QStringList wordsOf(const QString& text) {
    // "Called, ALL,,Pending" gives "called" and "pending". An empty list, as from "all" alone,
    // means no filter to the callers.
    QStringList words;
    for (const QString& piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString word = piece.trimmed().toLower();
        // The split drops only zero-length pieces; one made of spaces becomes empty here, after
        // the trim.
        if (!word.isEmpty() && word != QLatin1String("all"))
            words.append(word);
    }
    return words;
}

// One "?" for each value to bind: 3 gives "?,?,?". The callers ask only when they have at least
// one word, so no empty IN list arises.
QString placeholders(qsizetype count) {
    return QStringList(count, QStringLiteral("?")).join(QLatin1Char(','));
}

// A request without a page reads page 1. Zero and below are refused, as they would make the row
// offset negative.
qint64 pageOf(const EndpointCall& call) {
    const qint64 page = call.fields.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    return page;
}

// Rounds up, with at least one page: 0 rows give 1, 10 rows give 19 / 10 = 1, and 11 rows give 20
// / 10 = 2.
qint64 pageCount(qint64 total) {
    return std::max<qint64>(1, (total + ReminderLeadEndpoints::kPageSize - 1) /
                                   ReminderLeadEndpoints::kPageSize);
}

// Adds the condition and its value together, so the placeholders stay in step with the list. The
// column goes into the SQL text itself, so it must be a fixed name from the code and not request
// text.
void addDateRange(const EndpointCall& call, const QString& column, QString& where,
                  QVariantList& values) {
    if (const auto start = call.fields.date("start_date")) {
        where += QStringLiteral(" AND substr(%1, 1, 10) >= ?").arg(column);
        values.append(start->toString(Qt::ISODate));
    }
    // Both ends are inclusive. The column is cut to its ten date characters because a text with a
    // time sorts after the bare date, which would drop rows created during the end day.
    if (const auto end = call.fields.date("end_date")) {
        where += QStringLiteral(" AND substr(%1, 1, 10) <= ?").arg(column);
        values.append(end->toString(Qt::ISODate));
    }
}

} // namespace

// Creates the tables on demand, so queries that join or read them work on a new database. Handlers
// take the store from here and not straight from the server for that reason.
StandinStore& ReminderLeadEndpoints::store() {
    StandinStore& store = m_server.store();
    // The primary key allows one reminder row per job card, and is the conflict target that
    // reminderStatus relies on.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS job_card_reminders (job_card_id INTEGER PRIMARY KEY,"
        " reminder_status TEXT NOT NULL, updated_at TEXT NOT NULL)"));
    // A lead holds its own copy of the contact columns, so a later change to the customer row does
    // not alter it. The customer id may be null, which leadList allows for.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS leads (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
        " customer_id INTEGER, name TEXT, country_code TEXT, phone TEXT, email TEXT,"
        " company_name TEXT, location TEXT, inquiry TEXT, follow_up TEXT, status TEXT NOT NULL,"
        " created_at TEXT NOT NULL, updated_at TEXT NOT NULL)"));
    return store;
}

void ReminderLeadEndpoints::addTo(EndpointTable& table) {
    // Kept for reminderList, which looks up the job card list at call time. The table and this
    // object must both live as long as calls are served, since the handlers capture this.
    m_table = &table;
    table.add(QStringLiteral("garage_shop_jobcard_reminder_list"),
              [this](EndpointCall& c) { return reminderList(c); });
    table.add(QStringLiteral("garage_shop_jobcard_reminder_status_update"),
              [this](EndpointCall& c) { return reminderStatus(c); });
    table.add(QStringLiteral("lead_list"), [this](EndpointCall& c) { return leadList(c); });
    table.add(QStringLiteral("lead_status_update"),
              [this](EndpointCall& c) { return leadStatus(c); });
    // Without a customer save in the table there is nothing to wrap, and inquiries record no
    // leads.
    const EndpointTable::Endpoint* save = table.find(QStringLiteral("customer_add_update"));
    if (!save)
        return;
    // Taken out before the same name is added again, so the wrapper calls the earlier handler and
    // does not depend on a pointer into the table.
    const EndpointTable::Handler saveCustomer = save->handler;
    table.add(QStringLiteral("customer_add_update"), [this, saveCustomer](EndpointCall& c) {
        // The save runs first because recordLead needs the customer id from its answer. If it
        // throws, no lead is recorded; otherwise its answer goes back unchanged.
        JsonObject saved = saveCustomer(c);
        recordLead(c, saved);
        return saved;
    });
}

// --- Reminders -------------------------------------------------------------------------------

JsonObject ReminderLeadEndpoints::reminderList(EndpointCall& call) {
    // The local reference hides the method of the same name, so the call needs "this->".
    StandinStore& store = this->store();
    const FieldReader& f = call.fields;
    QString where = QStringLiteral("j.owner_id = ? AND (j.reminder_month_id IS NOT NULL OR"
                                   " j.reminder_km IS NOT NULL)");
    // The user id answers the first "?" of the condition; each filter below appends its values in
    // the order it adds placeholders.
    QVariantList values{call.userId()};
    // A card with no saved status has null in this column, so any status filter leaves it out.
    if (const QStringList statuses = wordsOf(f.text("reminder_status")); !statuses.isEmpty()) {
        where += QStringLiteral(" AND lower(r.reminder_status) IN (%1)")
                     .arg(placeholders(statuses.size()));
        for (const QString& status : statuses)
            values.append(status);
    }
    // The kinds widen each other: "insurance,puc" keeps a vehicle with either date. "service" adds
    // a plain true, as the condition already demands a reminder. Unknown words are ignored beside
    // a known one, but alone they give "AND 0" and an empty list.
    if (const QStringList kinds = wordsOf(f.text("service_name")); !kinds.isEmpty()) {
        QStringList any;
        if (kinds.contains(QLatin1String("service")))
            any.append(QStringLiteral("1"));
        if (kinds.contains(QLatin1String("insurance")))
            any.append(QStringLiteral("coalesce(v.insurance_expiry_date, '') <> ''"));
        if (kinds.contains(QLatin1String("puc")))
            any.append(QStringLiteral("coalesce(v.puc_expiry_date, '') <> ''"));
        where += any.isEmpty() ? QStringLiteral(" AND 0")
                               : QStringLiteral(" AND (%1)").arg(any.join(QStringLiteral(" OR ")));
    }
    addDateRange(call, QStringLiteral("j.created_at"), where, values);
    if (const QString search = f.text("search"); !search.isEmpty()) {
        where +=
            QStringLiteral(" AND (v.vehicle_number LIKE ? OR c.name LIKE ? OR c.phone LIKE ?)");
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        values << pattern << pattern << pattern;
    }
    const QDate today = m_server.today();
    const QStringList prePost = wordsOf(f.text("reminder_pre_post"));
    // No word means both halves. With only "pre" given, post is false and overdue cards are
    // dropped.
    const bool pre = prePost.isEmpty() || prePost.contains(QLatin1String("pre"));
    const bool post = prePost.isEmpty() || prePost.contains(QLatin1String("post"));

    // The due days depend on the month master and today, so the page is cut after reading.
    QList<std::pair<QVariantMap, std::optional<qint64>>> due;
    // The left joins keep cards that lack a vehicle, customer, saved status or reminder month; a
    // card with only a KM reminder has no month name.
    for (const QVariantMap& row : store.rows(
             QStringLiteral(
                 "SELECT j.id, j.created_at, m.name AS months, r.reminder_status"
                 " FROM job_cards j"
                 " LEFT JOIN vehicles v ON v.id = j.vehicle_id"
                 " LEFT JOIN customers c ON c.id = j.customer_id"
                 " LEFT JOIN job_card_reminders r ON r.job_card_id = j.id"
                 " LEFT JOIN masters m ON m.kind = 'reminder_month' AND m.id = j.reminder_month_id"
                 " WHERE ") +
                 where + QStringLiteral(" ORDER BY j.id DESC"),
             values)) {
        // Stays empty when the month name has no leading number or the created date cannot be
        // read. Created 10 January with "6 Months" is due 10 July: on 5 July this is 5, on 12 July
        // it is -2. addMonths falls back to the last day of a shorter month.
        std::optional<qint64> days;
        if (const auto months = leadingNumber(row.value(QStringLiteral("months")).toString())) {
            const QDate created = QDate::fromString(
                row.value(QStringLiteral("created_at")).toString().left(10), Qt::ISODate);
            if (created.isValid())
                days = today.daysTo(created.addMonths(int(*months)));
        }
        // Due today is 0 and not overdue. A card without a due day also counts as not overdue, so
        // it is listed under "pre".
        const bool overdue = days && *days < 0;
        if ((overdue && !post) || (!overdue && !pre))
            continue;
        due.append({row, days});
    }

    const qint64 page = pageOf(call);
    const EndpointTable::Endpoint* jobCards =
        m_table ? m_table->find(QStringLiteral("garage_shop_jobcard_list")) : nullptr;
    if (!jobCards)
        throw RequestRefused(QStringLiteral("The job card list is not modelled"));
    JsonArray data;
    // Page 2 covers indexes 10 to 19, or up to the end of the list. A page past the end runs no
    // turn and answers with empty data.
    for (qsizetype i = (page - 1) * kPageSize;
         i < std::min<qsizetype>(due.size(), page * kPageSize); ++i) {
        const auto& [row, days] = due.at(i);
        // The job card list's own record of this job card.
        StandinRequest one;
        // The inner request carries just the card's id, so the caller's search and page do not
        // filter a second time, while the caller's session keeps the user the same.
        one.endpoint = QStringLiteral("garage_shop_jobcard_list");
        one.fields["jobsheet_id"] = row.value(QStringLiteral("id")).toLongLong();
        EndpointCall inner{one, FieldReader(one.fields), call.session};
        const JsonObject listed = jobCards->handler(inner);
        // A card the inner list does not return is left out, so a page can be shorter than ten
        // while total_page still counts that card.
        const auto* rows = platform::json::find(listed, "data");
        if (!rows || !rows->is_array() || rows->as_array().empty())
            continue;
        JsonObject record = rows->as_array().front().as_object();
        // No status until one is set: the reminder lists have no word for "not yet called".
        record["reminder_status"] = RowJson::value(row.value(QStringLiteral("reminder_status")));
        // The key is absent when the due day is unknown; 0 would read as due today.
        if (days)
            record["days_until_reminder"] = *days;
        data.push_back(std::move(record));
    }
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["data"] = std::move(data);
    answer["total_page"] = pageCount(due.size());
    return answer;
}

JsonObject ReminderLeadEndpoints::reminderStatus(EndpointCall& call) {
    StandinStore& store = this->store();
    const qint64 id = call.fields.requiredInteger("jobsheet_id");
    const QString status = call.fields.requiredText("reminder_status");
    // The words of the reminder lists the app offers, garage and shop alike.
    QStringList words;
    // Merges the lists in order, each word once. The match below is exact, upper and lower case
    // included, unlike the list filter, which ignores case.
    for (const auto& list : {corvane::StatusListHelper::getGarageReminderStatusList(),
                             corvane::StatusListHelper::getShopReminderStatusList(),
                             corvane::StatusListHelper::getReminderStatusList()})
        for (const corvane::StatusEntry& entry : list)
            if (!words.contains(entry.value))
                words << entry.value;
    if (!words.contains(status))
        throw RequestRefused(QStringLiteral("\"reminder_status\" must be one of: ") +
                             words.join(QStringLiteral(", ")));
    // The owner is part of the lookup, so another business's card is refused just like an id that
    // does not exist.
    const auto card = store.row(QStringLiteral("SELECT id, status, created_at FROM job_cards"
                                               " WHERE id = ? AND owner_id = ?"),
                                {id, call.userId()});
    if (!card)
        throw RequestRefused(QStringLiteral("Unknown job card: %1").arg(id));
    const QString now = m_server.nowText();
    // The first status inserts the row and later ones overwrite it, so the card keeps only its
    // latest reminder status.
    store.exec(QStringLiteral("INSERT INTO job_card_reminders (job_card_id, reminder_status,"
                              " updated_at) VALUES (?, ?, ?) ON CONFLICT(job_card_id) DO UPDATE"
                              " SET reminder_status = excluded.reminder_status,"
                              " updated_at = excluded.updated_at"),
               {id, status, now});
    // "status" is the job card's own, read before the write and not touched by it; "updated_at" is
    // the very text stored above.
    JsonObject saved;
    saved["id"] = id;
    saved["status"] = RowJson::value(card->value(QStringLiteral("status")));
    saved["reminder_status"] = platform::json::toJsonString(status);
    saved["updated_at"] = platform::json::toJsonString(now);
    JsonObject answer =
        StandinServer::envelope(1, QStringLiteral("Reminder status updated successfully"));
    answer["garage_jobsheet"] = std::move(saved);
    return answer;
}

// --- Leads -----------------------------------------------------------------------------------

void ReminderLeadEndpoints::recordLead(EndpointCall& call, const JsonObject& saved) {
    // The customer is already saved at this point, so whatever is lacking here ends in a quiet
    // return and not in a refusal.
    const QString inquiry = call.fields.text("inquiry");
    const auto* customer = platform::json::find(saved, "customer");
    if (inquiry.isEmpty() || !customer || !customer->is_object())
        return;
    const auto* id = platform::json::find(customer->as_object(), "id");
    if (!id || !id->is_int64())
        return;
    StandinStore& store = this->store();
    // Reads the row back instead of using the request's fields, so the lead copies what the store
    // holds, including values this request did not send.
    const auto row =
        store.row(QStringLiteral("SELECT * FROM customers WHERE id = ?"), {qint64(id->as_int64())});
    if (!row)
        return;
    const QString status = call.fields.text("customer_status");
    const QString followUp = call.fields.text("follow_up");
    const QString now = m_server.nowText();
    // Each save with an inquiry adds a new lead, even for the same customer. An empty follow-up is
    // stored as null, and both timestamps start out equal.
    store.insert(QStringLiteral("INSERT INTO leads (owner_id, customer_id, name, country_code,"
                                " phone, email, company_name, location, inquiry, follow_up,"
                                " status, created_at, updated_at) VALUES"
                                " (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {call.userId(), row->value(QStringLiteral("id")),
                  row->value(QStringLiteral("name")), row->value(QStringLiteral("country_code")),
                  row->value(QStringLiteral("phone")), row->value(QStringLiteral("email")),
                  row->value(QStringLiteral("company_name")),
                  row->value(QStringLiteral("location")), inquiry,
                  followUp.isEmpty() ? QVariant() : QVariant(followUp),
                  status.isEmpty() ? QStringLiteral("New Lead") : status, now, now});
}

JsonObject ReminderLeadEndpoints::leadList(EndpointCall& call) {
    StandinStore& store = this->store();
    const FieldReader& f = call.fields;
    // A customer sees the inquiries businesses recorded for the customer rows with the user's
    // number; a business its own.
    QString where = m_server.isCustomer(call.userId()) ? QStringLiteral("l.customer_id IN (") +
                                                             ownCustomerRows() + QLatin1Char(')')
                                                       : QStringLiteral("l.owner_id = ?");
    // Either form of the condition above takes the user id as its first bound value.
    QVariantList values{call.userId()};
    if (const QStringList statuses = wordsOf(f.text("status")); !statuses.isEmpty()) {
        where += QStringLiteral(" AND lower(l.status) IN (%1)").arg(placeholders(statuses.size()));
        for (const QString& status : statuses)
            values.append(status);
    }
    addDateRange(call, QStringLiteral("l.created_at"), where, values);
    if (const QString search = f.text("search"); !search.isEmpty()) {
        where += QStringLiteral(" AND (l.name LIKE ? OR l.phone LIKE ? OR l.inquiry LIKE ?)");
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        values << pattern << pattern << pattern;
    }
    const qint64 page = pageOf(call);
    // Counts with the filters alone, before the page limits are added, so the page count covers
    // all matching leads.
    const qint64 total =
        store.number(QStringLiteral("SELECT count(*) FROM leads l WHERE ") + where, values);
    // A copy takes the two extra values in the order LIMIT, OFFSET: page 3 binds 10 and 20.
    QVariantList pageValues = values;
    pageValues << kPageSize << (page - 1) * kPageSize;
    JsonArray leads;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT l.* FROM leads l WHERE ") + where +
                        QStringLiteral(" ORDER BY l.id DESC LIMIT ? OFFSET ?"),
                    pageValues)) {
        JsonObject lead;
        lead["id"] = row.value(QStringLiteral("id")).toLongLong();
        lead["customer_id"] = RowJson::value(row.value(QStringLiteral("customer_id")));
        // Pairs of answer key and column; the two differ for the country code and the phone
        // number.
        for (const auto& [key, column] :
             {std::pair{"name", "name"}, std::pair{"countryCode", "country_code"},
              std::pair{"phoneno", "phone"}, std::pair{"email", "email"},
              std::pair{"company_name", "company_name"}, std::pair{"location", "location"},
              std::pair{"inquiry", "inquiry"}, std::pair{"follow_up", "follow_up"},
              std::pair{"status", "status"}})
            lead[key] = RowJson::value(row.value(QString::fromLatin1(column)));
        // The customer's vehicles, newest first.
        JsonArray vehicles;
        // A lead without a customer still gets a vehicle_list, as an empty array. This runs one
        // query per lead, at most ten for a page.
        if (!row.value(QStringLiteral("customer_id")).isNull()) {
            for (const QVariantMap& vehicle : store.rows(
                     QStringLiteral("SELECT id, vehicle_number, vehicle_name, company_brand FROM"
                                    " vehicles WHERE customer_id = ? ORDER BY id DESC"),
                     {row.value(QStringLiteral("customer_id"))}))
                vehicles.push_back(RowJson::object(vehicle));
        }
        lead["vehicle_list"] = std::move(vehicles);
        leads.push_back(std::move(lead));
    }
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["leads"] = std::move(leads);
    // The model of the answer reads "total_page"; the home list's paging reads "totalPage".
    answer["total_page"] = pageCount(total);
    answer["totalPage"] = pageCount(total);
    return answer;
}

JsonObject ReminderLeadEndpoints::leadStatus(EndpointCall& call) {
    StandinStore& store = this->store();
    const qint64 id = call.fields.requiredInteger("lead_id");
    const QString status = call.fields.requiredText("status");
    // This check is what ties the lead to the user, as the update below goes by id alone. It tests
    // owner_id, so seeing a lead through a customer row in leadList does not by itself allow
    // changing it.
    if (store.number(QStringLiteral("SELECT count(*) FROM leads WHERE id = ? AND owner_id = ?"),
                     {id, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Unknown lead: %1").arg(id));
    store.exec(QStringLiteral("UPDATE leads SET status = ?, updated_at = ? WHERE id = ?"),
               {status, m_server.nowText(), id});
    return StandinServer::envelope(1, QStringLiteral("Lead status updated successfully"));
}

} // namespace standin
