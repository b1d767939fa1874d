/*
 * Keeps each owner's WhatsApp message templates and the log of messages sent with them. A template
 * is a JSON record beside a status column: saving makes it PENDING, a sync turns waiting ones
 * APPROVED, and only an approved one can be sent. Sending looks up the customers, fills the body
 * for each and writes one log row per customer; the summary and the log page are then computed
 * from those rows. The handlers that touch these tables go through ensureTables() first, as it
 * creates them and gives a demo business its samples. Request problems are mostly raised as
 * RequestRefused, before the write they guard.
 */
#include "standin/whatsapp_template_endpoints.h"
#include "standin/whatsapp_campaign_endpoints.h"
#include "standin/whatsapp_template_report_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

// Shared by the template list and the message log, so a change here alters both.
constexpr int kPageSize = 10;

// Converts to UTF-8 on the way, so names and messages in other scripts keep their characters.
Json text(const QString& value) {
    return Json(value.toStdString());
}

JsonArray texts(const QStringList& values) {
    JsonArray out;
    for (const QString& value : values)
        out.push_back(text(value));
    return out;
}

// The remainder is padded to two digits: 1205 gives "12.05" and 5 gives "0.05". Without the
// padding 1205 would read "12.5". Whole-number arithmetic avoids rounding.
QString paiseText(qint64 paise) {
    return QStringLiteral("%1.%2").arg(paise / 100).arg(paise % 100, 2, 10, QLatin1Char('0'));
}

// A null label leaves "text" out, and a null key leaves out the extra member. A key must come with
// a value. The copy-code sample becomes {"type": "COPY_CODE", "example": "FEST20"}.
JsonObject button(const char* type, const char* label, const char* key = nullptr,
                  const char* value = nullptr) {
    JsonObject b;
    b["type"] = type;
    if (label != nullptr)
        b["text"] = label;
    if (key != nullptr)
        b[key] = value;
    return b;
}

// Filled by position in seeds(), so the order of the fields is part of the contract: a field added
// in the middle shifts the values after it. The pointers refer to string literals, which last for
// the whole run.
struct Seed {
    const char* name;
    const char* category;
    const char* status;
    const char* header;
    const char* body;
    const char* footer;
    // Example values for the placeholders, the first for {{1}}.
    QStringList samples;
    QStringList parameters;
    JsonArray buttons;
};

// One template each of approved, pending and rejected. Only service_reminder can be sent at first;
// a sync adds festive_offer, while bill_ready stays rejected until it is edited.
QList<Seed> seeds() {
    return {
        {"service_reminder",
         "UTILITY",
         "APPROVED",
         "Service reminder",
         "Dear {{1}}, your vehicle {{2}} is due for service. Reply to book a slot.",
         "Sent by your service centre",
         {QStringLiteral("Ravi"), QStringLiteral("MH12AB1234")},
         {QStringLiteral("customer_name"), QStringLiteral("vehicle_number")},
         {button("QUICK_REPLY", "Book now"),
          button("PHONE_NUMBER", "Call us", "phone_number", "+919876543210")}},
        {"festive_offer",
         "MARKETING",
         "PENDING",
         "Festive offer",
         "Hi {{1}}, enjoy 20% off on your next visit. Use code {{2}} at the counter.",
         "",
         {QStringLiteral("Ravi"), QStringLiteral("FEST20")},
         {QStringLiteral("customer_name")},
         {button("COPY_CODE", nullptr, "example", "FEST20")}},
        {"bill_ready",
         "UTILITY",
         "REJECTED",
         "",
         "Hello {{1}}, your bill {{2}} is ready.",
         "Thank you",
         {QStringLiteral("Ravi"), QStringLiteral("JC-1024")},
         {},
         {button("URL_BUTTON", "View bill", "url", "https://bills.example.test/view")}},
    };
}

// A template's record from what the form sends.
JsonObject recordFrom(const JsonObject& body) {
    JsonObject record;
    // A text that is missing or of another type is left out of the record, so readers must cope
    // with its absence, as filledBody() does.
    for (const char* key : {"template_name", "category", "language_code", "header_parameter",
                            "template_body", "template_footer"}) {
        const Json* value = body.if_contains(key);
        if (value != nullptr && value->is_string())
            record[key] = *value;
    }
    // The four lists are always present, as an empty array when the request has none or sends
    // another type. Fields outside these two groups are dropped, including a status the client
    // might send.
    for (const char* key : {"body_samples", "parameters", "button_parameters", "message_buttons"}) {
        const Json* value = body.if_contains(key);
        record[key] = value != nullptr && value->is_array() ? *value : Json(JsonArray());
    }
    return record;
}

// The body with each {{n}} replaced by the n-th sample (the customer's name for {{1}}).
QString filled(const QString& body, const QStringList& samples, const QString& name) {
    // Static, so the pattern is compiled once. It wants digits directly between the double braces;
    // "{{ 1 }}" with spaces is ordinary text.
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([0-9]+)\\}\\}"));
    QString out;
    qsizetype from = 0;
    // Matches are found in the original body, never in the text being built, so a customer's name
    // that itself contains "{{2}}" is not expanded again.
    auto matches = placeholder.globalMatch(body);
    while (matches.hasNext()) {
        const auto match = matches.next();
        out += body.mid(from, match.capturedStart() - from);
        // A number too large for an int comes back as 0, which fits neither case below, so such a
        // placeholder is kept as written.
        const int n = match.captured(1).toInt();
        // The name takes precedence over the first sample, which serves only when the name is
        // empty. With samples Ravi and JC-1024 and the name Asha, "Hello {{1}}, your bill {{2}} is
        // ready." becomes "Hello Asha, your bill JC-1024 is ready." A {{3}} would stay visible, as
        // there is no third sample.
        if (n == 1 && !name.isEmpty())
            out += name;
        else if (n >= 1 && n <= samples.size())
            out += samples.at(n - 1);
        else
            out += match.captured(0);
        from = match.capturedEnd();
    }
    // Adds what follows the last placeholder, or the entire body when there was none.
    return out + body.mid(from);
}

// The data is an object from code to label, not an array, so each code must be unique within a
// list.
JsonObject options(std::initializer_list<std::pair<const char*, const char*>> entries) {
    JsonObject data;
    for (const auto& [key, label] : entries)
        data[key] = label;
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("List"));
    answer["data"] = std::move(data);
    return answer;
}

} // namespace

// The handlers that use the store capture this object, which must outlive the table's use of them.
// Create and update share save() and differ only in its flag; the three fixed choice lists need no
// state.
void WhatsAppTemplateEndpoints::addTo(EndpointTable& table) {
    WhatsAppTemplateReportEndpoints::addTo(table, m_server);
    table.add(QStringLiteral("whatsapp_template_list"),
              [this](EndpointCall& c) { return list(c); });
    table.add(QStringLiteral("whatsapp_template_create"),
              [this](EndpointCall& c) { return save(c, false); });
    table.add(QStringLiteral("whatsapp_template_update"),
              [this](EndpointCall& c) { return save(c, true); });
    table.add(QStringLiteral("whatsapp_template_delete"),
              [this](EndpointCall& c) { return remove(c); });
    table.add(QStringLiteral("whatsapp_template_sync"),
              [this](EndpointCall& c) { return sync(c); });
    table.add(QStringLiteral("user_whatsapp_template_send_msg"),
              [this](EndpointCall& c) { return send(c); });
    table.add(QStringLiteral("whatsapp_message_log_list"),
              [this](EndpointCall& c) { return messageLogs(c); });
    table.add(QStringLiteral("wp_language_list"), [](EndpointCall&) {
        return options({{"en", "English"},
                        {"en_US", "English (US)"},
                        {"hi", "Hindi"},
                        {"mr", "Marathi"},
                        {"gu", "Gujarati"}});
    });
    table.add(QStringLiteral("wp_category_list"), [](EndpointCall&) {
        return options({{"UTILITY", "Utility"},
                        {"MARKETING", "Marketing"},
                        {"AUTHENTICATION", "Authentication"}});
    });
    table.add(QStringLiteral("wp_dynamic_parameter_list"), [](EndpointCall&) {
        return options({{"customer_name", "Customer Name"},
                        {"vehicle_number", "Vehicle Number"},
                        {"job_card_number", "Job Card Number"},
                        {"due_amount", "Due Amount"},
                        {"business_name", "Business Name"}});
    });
}

// Takes the store as an argument, so it can prepare the log without the template tables. Running
// it again does no harm to existing rows.
void WhatsAppTemplateEndpoints::ensureLogTable(StandinStore& store) {
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS whatsapp_message_logs (id INTEGER PRIMARY KEY,"
        " owner_id INTEGER NOT NULL, send_number TEXT, customer_name TEXT, type TEXT,"
        " status TEXT, template_name TEXT, template_category TEXT, message TEXT,"
        " created_at TEXT NOT NULL, campaign_id INTEGER)"));
    // CREATE TABLE IF NOT EXISTS leaves an existing table untouched, so a database whose log was
    // made without campaign_id gets the column here. Without it the insert in recordMessage()
    // would fail.
    store.addColumns(QStringLiteral("whatsapp_message_logs"),
                     {{QStringLiteral("campaign_id"), QStringLiteral("INTEGER")}});
}

// Expects the log table to exist already. It is the one place here that writes log rows, and it
// checks nothing about them.
void WhatsAppTemplateEndpoints::recordMessage(StandinServer& server, qint64 ownerId,
                                              const LogRow& row) {
    StandinStore& store = server.store();
    // The values must follow the order of the column list. An empty creation time is replaced by
    // the server's current time, and a missing campaign is stored as NULL, which is what the
    // campaign filters in summaryOf() test for. A time passed in should have the form "yyyy-MM-dd
    // HH:mm:ss", because readers cut out and parse its parts.
    store.insert(QStringLiteral("INSERT INTO whatsapp_message_logs (owner_id, send_number,"
                                " customer_name, type, status, template_name, template_category,"
                                " message, created_at, campaign_id) VALUES (?, ?, ?, ?, ?, ?, ?,"
                                " ?, ?, ?)"),
                 {ownerId, row.number, row.customerName, row.type, row.status, row.templateName,
                  row.templateCategory, row.message,
                  row.createdAt.isEmpty() ? server.nowText() : row.createdAt,
                  row.campaignId ? QVariant(*row.campaignId) : QVariant()});
}

JsonObject WhatsAppTemplateEndpoints::summaryOf(StandinStore& store, qint64 ownerId) {
    return summaryOf(store, ownerId, LogScope{});
}

// Counts messages by status and prices them, within the limits the scope sets. Each limit that is
// set narrows the count further.
JsonObject WhatsAppTemplateEndpoints::summaryOf(StandinStore& store, qint64 ownerId,
                                                const LogScope& scope) {
    // Placeholders are bound by position, so every condition that adds a question mark must add
    // its value at the same moment. Incoming messages are left out from the start, as they are not
    // charged.
    QString where = QStringLiteral("owner_id = ? AND type = 'outgoing'");
    QVariantList values{ownerId};
    if (!scope.templateName.isEmpty()) {
        where += QStringLiteral(" AND template_name = ?");
        values << scope.templateName;
    }
    // The three campaign limits exclude each other, and the most specific wins: with a campaign id
    // given, the other two flags have no effect.
    if (scope.campaignId) {
        where += QStringLiteral(" AND campaign_id = ?");
        values << *scope.campaignId;
    } else if (scope.campaignsOnly) {
        where += QStringLiteral(" AND campaign_id IS NOT NULL");
    } else if (scope.outsideCampaigns) {
        where += QStringLiteral(" AND campaign_id IS NULL");
    }
    // The first ten characters of the time are its day. Days written year first sort as text in
    // date order, so a plain comparison works: "2024-03-09" comes before "2024-03-12". Both ends
    // are included, and either may be given alone.
    if (!scope.firstDay.isEmpty()) {
        where += QStringLiteral(" AND substr(created_at, 1, 10) >= ?");
        values << scope.firstDay;
    }
    if (!scope.lastDay.isEmpty()) {
        where += QStringLiteral(" AND substr(created_at, 1, 10) <= ?");
        values << scope.lastDay;
    }
    QHash<QString, qint64> counts;
    // Only the fixed condition texts are put into the statement; the values are bound.
    // Lower-casing the status makes "Sent" and "sent" one group, matching the lower-case names
    // looked up below.
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT lower(status) AS state, count(*) AS n FROM"
                                   " whatsapp_message_logs WHERE %1 GROUP BY 1")
                        .arg(where),
                    values))
        counts[row.value(QStringLiteral("state")).toString()] +=
            row.value(QStringLiteral("n")).toLongLong();
    JsonObject summary;
    qint64 total = 0;
    qint64 totalPaise = 0;
    // All five states appear in the answer, with 0 when no row has them. A row with some other
    // status is not counted, not even in the total.
    for (const char* state : {"sent", "delivered", "read", "failed", "pending"}) {
        const qint64 count = counts.value(QString::fromLatin1(state));
        // The service charges a message that reached it; a failed one costs nothing.
        const qint64 paise = qstrcmp(state, "failed") == 0 ? 0 : count * kChargePaise;
        // Failed messages count here but add nothing to the charge: three delivered and one failed
        // give a total of 4 and a charge of three times kChargePaise.
        total += count;
        totalPaise += paise;
        summary[state] = count;
        // The amount is sent as text next to the count, for example "read" and "read_charge".
        summary[std::string(state) + "_charge"] = text(paiseText(paise));
    }
    summary["Total"] = total;
    summary["total_charge"] = text(paiseText(totalPaise));
    return summary;
}

// Cheap to repeat, which is why handlers can call it on every request. The samples are added at
// most once per owner.
void WhatsAppTemplateEndpoints::ensureTables(qint64 ownerId) {
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS whatsapp_templates (id INTEGER PRIMARY KEY,"
        " owner_id INTEGER NOT NULL, template_status TEXT NOT NULL, json TEXT NOT NULL,"
        " updated_at TEXT NOT NULL)"));
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS whatsapp_templates_seeded (owner_id INTEGER PRIMARY KEY)"));
    ensureLogTable(store);
    // A separate marker records the seeding, rather than a check for zero templates. Otherwise a
    // demo business that deleted all its samples would get them back on the next request.
    if (store.row(
            QStringLiteral("SELECT owner_id FROM whatsapp_templates_seeded WHERE owner_id = ?"),
            {ownerId}))
        return;
    // A new business starts with no templates of its own; a demo business with the samples.
    if (!m_server.isDemoBusiness(ownerId))
        return;
    store.exec(QStringLiteral("INSERT INTO whatsapp_templates_seeded (owner_id) VALUES (?)"),
               {ownerId});
    for (const Seed& seed : seeds()) {
        // Holds the same ten keys that recordFrom() produces, so samples and saved templates are
        // read by the same code. A key added there belongs here too.
        JsonObject record;
        record["template_name"] = seed.name;
        record["category"] = seed.category;
        record["language_code"] = "en";
        record["header_parameter"] = seed.header;
        record["template_body"] = seed.body;
        record["template_footer"] = seed.footer;
        record["body_samples"] = texts(seed.samples);
        record["parameters"] = texts(seed.parameters);
        record["button_parameters"] = JsonArray();
        record["message_buttons"] = seed.buttons;
        // The samples go in one by one and the list shows the highest id first, so the last sample
        // appears at the top.
        store.insert(QStringLiteral("INSERT INTO whatsapp_templates (owner_id, template_status,"
                                    " json, updated_at) VALUES (?, ?, ?, ?)"),
                     {ownerId, QString::fromLatin1(seed.status),
                      platform::json::compactJson(record), m_server.nowText()});
    }
}

// The name sits inside the JSON text, so all of the owner's rows are read and the search is done
// here rather than in SQL. Paging has to come after it, or pages would be counted over rows that
// don't match.
JsonObject WhatsAppTemplateEndpoints::list(EndpointCall& call) {
    ensureTables(call.userId());
    const QString search = call.fields.text("search").toLower();
    // A missing page, zero or a negative number all mean the first page, which keeps the start
    // index below from going negative.
    const qint64 page = std::max<qint64>(1, call.fields.integer("page").value_or(1));
    JsonArray matching;
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT id, template_status, json, updated_at FROM whatsapp_templates"
                            " WHERE owner_id = ? ORDER BY id DESC"),
             {call.userId()})) {
        const auto parsed = platform::json::tryParseJson(
            row.value(QStringLiteral("json")).toString().toStdString());
        // A row whose JSON cannot be read is skipped instead of failing the list, and it isn't
        // counted in the pages.
        if (!parsed || !parsed->is_object())
            continue;
        JsonObject item;
        item["id"] = row.value(QStringLiteral("id")).toLongLong();
        item["profile_id"] = call.userId();
        item["template_uid"] =
            text(QStringLiteral("tpl_%1").arg(row.value(QStringLiteral("id")).toLongLong()));
        for (const auto& member : parsed->get_object())
            item[member.key()] = member.value();
        // Written after the record's members are copied, so the column decides the status even if
        // the JSON holds a member of that name.
        item["template_status"] = text(row.value(QStringLiteral("template_status")).toString());
        item["is_delete"] = true;
        item["updated_at"] = text(row.value(QStringLiteral("updated_at")).toString());
        const QString name = platform::json::anyAsText(item["template_name"]).toLower();
        if (!search.isEmpty() && !name.contains(search))
            continue;
        matching.push_back(std::move(item));
    }
    // Rounds up: 21 matches give (21 + 9) / 10 = 3 pages. No matches would give 0, which is raised
    // to 1.
    const qint64 pages = std::max<qint64>(1, (qint64(matching.size()) + kPageSize - 1) / kPageSize);
    JsonArray shown;
    // Page 2 covers indexes 10 to 19. A page beyond the end never enters the loop and gives an
    // empty list.
    for (qint64 i = (page - 1) * kPageSize; i < qint64(matching.size()) && i < page * kPageSize;
         ++i)
        shown.push_back(matching.at(std::size_t(i)));
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Template list"));
    answer["data"] = std::move(shown);
    answer["total_page"] = pages;
    // The whole log, a demo business's seeded campaigns with the rest.
    WhatsAppCampaignEndpoints::ensureSeeded(m_server, call.userId());
    // Must follow the seeding above, so that a demo business's first list already counts its
    // campaign messages. The search and the page do not narrow these figures.
    answer["summary"] = summaryOf(m_server.store(), call.userId());
    return answer;
}

// Creates or updates by the flag. All checks come before the one write, so a refused request
// changes no template.
JsonObject WhatsAppTemplateEndpoints::save(EndpointCall& call, bool update) {
    ensureTables(call.userId());
    const QString name = call.fields.requiredText("template_name");
    (void)call.fields.requiredText("template_body");
    // The pattern is anchored at both ends, so the whole name has to fit: "bill_ready" passes,
    // "Bill Ready" does not.
    static const QRegularExpression allowed(QStringLiteral("^[a-z0-9_]+$"));
    if (!allowed.match(name).hasMatch())
        throw RequestRefused(
            QStringLiteral("Template name may hold only lower-case letters, digits and _"));
    const JsonObject record = recordFrom(call.request.fields);
    // A name belongs to one template of the owner: another template's name is refused.
    const std::optional<qint64> ownId = update ? call.fields.integer("id") : std::nullopt;
    // Names are stored inside the JSON, so the database cannot enforce that they are unique; this
    // scan over the owner's templates does. Other owners may use the same name.
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT id, json FROM whatsapp_templates WHERE owner_id = ?"),
             {call.userId()})) {
        // An update passes over its own row, otherwise saving a template without renaming it would
        // be refused as a duplicate.
        if (ownId && row.value(QStringLiteral("id")).toLongLong() == *ownId)
            continue;
        const auto stored = platform::json::tryParseJson(
            row.value(QStringLiteral("json")).toString().toStdString());
        // A row that has no readable name cannot clash, so it does not block the save.
        const Json* storedName = stored && stored->is_object()
                                     ? stored->as_object().if_contains("template_name")
                                     : nullptr;
        if (storedName != nullptr && storedName->is_string() &&
            platform::json::anyAsText(*storedName) == name)
            throw RequestRefused(QStringLiteral("A template named ") + name +
                                 QStringLiteral(" already exists"));
    }
    qint64 id = 0;
    if (update) {
        // The lookup includes the owner, so another owner's template gets the same "not found"
        // answer as an id that does not exist.
        id = call.fields.requiredInteger("id");
        if (!m_server.store().row(
                QStringLiteral("SELECT id FROM whatsapp_templates WHERE id = ? AND owner_id = ?"),
                {id, call.userId()}))
            throw RequestRefused(QStringLiteral("Template not found"));
        // The record is replaced, not merged: a footer left out of the request is gone afterwards.
        // Even an approved template goes back to PENDING and cannot be sent until the next sync.
        // The id alone is enough here because ownership was checked just above.
        m_server.store().exec(QStringLiteral("UPDATE whatsapp_templates SET json = ?,"
                                             " template_status = 'PENDING', updated_at = ?"
                                             " WHERE id = ?"),
                              {platform::json::compactJson(record), m_server.nowText(), id});
    } else {
        // A new template starts as PENDING, and the id the store returns is the one the client
        // needs for later updates, deletes and sends.
        id = m_server.store().insert(
            QStringLiteral("INSERT INTO whatsapp_templates (owner_id, template_status, json,"
                           " updated_at) VALUES (?, 'PENDING', ?, ?)"),
            {call.userId(), platform::json::compactJson(record), m_server.nowText()});
    }
    JsonObject data;
    data["id"] = id;
    data["name"] = text(name);
    data["status"] = "PENDING";
    JsonObject answer =
        StandinServer::envelope(1, update ? QStringLiteral("Template updated and sent for review")
                                          : QStringLiteral("Template created and sent for review"));
    answer["data"] = std::move(data);
    return answer;
}

JsonObject WhatsAppTemplateEndpoints::remove(EndpointCall& call) {
    ensureTables(call.userId());
    const qint64 id = call.fields.requiredInteger("id");
    // Looking first gives a clear refusal for an unknown id, since a DELETE that matches no row
    // would pass unnoticed. It also confirms the owner, which the DELETE itself does not test.
    if (!m_server.store().row(
            QStringLiteral("SELECT id FROM whatsapp_templates WHERE id = ? AND owner_id = ?"),
            {id, call.userId()}))
        throw RequestRefused(QStringLiteral("Template not found"));
    // Log rows hold the template's name, category and filled text themselves, so messages already
    // sent stay in the log after this.
    m_server.store().exec(QStringLiteral("DELETE FROM whatsapp_templates WHERE id = ?"), {id});
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Template deleted successfully"));
    answer["success"] = 1;
    return answer;
}

// Stands in for the review: waiting templates are approved at once. Rejected ones keep their
// status and their time, and the answer is the same when nothing was waiting.
JsonObject WhatsAppTemplateEndpoints::sync(EndpointCall& call) {
    ensureTables(call.userId());
    m_server.store().exec(QStringLiteral("UPDATE whatsapp_templates SET template_status ="
                                         " 'APPROVED', updated_at = ? WHERE owner_id = ? AND"
                                         " template_status IN ('PENDING', 'IN_REVIEW')"),
                          {m_server.nowText(), call.userId()});
    return StandinServer::envelope(1, QStringLiteral("Templates synced successfully."));
}

// Empty when the owner has no such template. Otherwise it returns the record with the current
// status added, which is what send() needs for its approval check.
std::optional<JsonObject> WhatsAppTemplateEndpoints::storedTemplate(qint64 ownerId, qint64 id) {
    ensureTables(ownerId);
    const auto stored = m_server.store().row(
        QStringLiteral("SELECT template_status, json FROM whatsapp_templates WHERE id = ? AND"
                       " owner_id = ?"),
        {id, ownerId});
    if (!stored)
        return std::nullopt;
    const auto parsed = platform::json::tryParseJson(
        stored->value(QStringLiteral("json")).toString().toStdString());
    // Unreadable JSON gives an empty record rather than "not found". The status below is still
    // set, so callers can rely on that member but not on the others.
    JsonObject record = parsed && parsed->is_object() ? parsed->get_object() : JsonObject();
    record["template_status"] = text(stored->value(QStringLiteral("template_status")).toString());
    return record;
}

// Builds the final text for one customer from the template's own samples; apart from the name, no
// customer data goes into it.
QString WhatsAppTemplateEndpoints::filledBody(const JsonObject& record, const QString& name) {
    QStringList samples;
    if (const Json* list = record.if_contains("body_samples"); list && list->is_array())
        for (const Json& sample : list->get_array())
            samples.append(platform::json::anyAsText(sample));
    const Json* body = record.if_contains("template_body");
    // A record without a body gives an empty message, not an error.
    return filled(body && body->is_string() ? platform::json::anyAsText(*body) : QString(), samples,
                  name);
}

// Works in two passes, first turning all ids into log rows and then recording them. One bad id
// therefore refuses the whole request with nothing logged. No message is delivered to a phone
// here; the log row is the result.
JsonObject WhatsAppTemplateEndpoints::send(EndpointCall& call) {
    const qint64 templateId = call.fields.requiredInteger("template_id");
    const QString ids = call.fields.requiredText("customer_id");
    const std::optional<JsonObject> record = storedTemplate(call.userId(), templateId);
    if (!record)
        throw RequestRefused(QStringLiteral("Template not found"));
    // A member that is absent or not a string reads as empty text, so the approval check below
    // refuses it like any other wrong status.
    const auto textOf = [&record](const char* key) {
        const Json* value = record->if_contains(key);
        return value != nullptr && value->is_string() ? platform::json::anyAsText(*value)
                                                      : QString();
    };
    if (textOf("template_status").toUpper() != QLatin1String("APPROVED"))
        throw RequestRefused(QStringLiteral("Only an approved template can be sent"));
    QList<LogRow> rows;
    // Empty parts are skipped and spaces trimmed, so "4,, 9" means customers 4 and 9. Repeats are
    // kept: "4,4" logs two messages and reports two customers.
    for (const QString& part : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // A part that is not a number never reaches the database; it is refused with the same
        // message as an unknown id, or an id belonging to another owner.
        const qint64 customerId = part.trimmed().toLongLong(&ok);
        const auto customer =
            ok ? m_server.store().row(QStringLiteral("SELECT name, country_code, phone FROM"
                                                     " customers WHERE id = ? AND owner_id = ?"),
                                      {customerId, call.userId()})
               : std::nullopt;
        if (!customer)
            throw RequestRefused(QStringLiteral("Customer not found: ") + part.trimmed());
        rows.append(logRowFor(*customer, *record));
    }
    // Catches an input such as ",", which is not empty text but holds no ids.
    if (rows.isEmpty())
        throw RequestRefused(QStringLiteral("Choose at least one customer"));
    // Safe to start writing only now that every customer has been found; rows are stored in the
    // order the ids were given.
    for (const LogRow& row : rows)
        recordMessage(m_server, call.userId(), row);
    return StandinServer::envelope(
        1, QStringLiteral("Template message sent to %1 customer(s)").arg(rows.size()));
}

// Pure preparation: it writes nothing, so a row can be built and thrown away.
WhatsAppTemplateEndpoints::LogRow WhatsAppTemplateEndpoints::logRowFor(const QVariantMap& customer,
                                                                       const JsonObject& record) {
    const auto textOf = [&record](const char* key) {
        const Json* value = record.if_contains(key);
        return value != nullptr && value->is_string() ? platform::json::anyAsText(*value)
                                                      : QString();
    };
    const QString name = customer.value(QStringLiteral("name")).toString();
    // The stored number has no plus sign: code "+1" with phone "5550100" gives "15550100". An
    // empty code, or one that was only a plus, falls back to "91".
    QString code = customer.value(QStringLiteral("country_code")).toString();
    code.remove(QLatin1Char('+'));
    // Named initialisers must follow the order in which LogRow declares its fields. The creation
    // time is left unset, so recordMessage() stamps the row when it is stored, and no campaign is
    // named.
    return {.number = (code.isEmpty() ? QStringLiteral("91") : code) +
                      customer.value(QStringLiteral("phone")).toString(),
            .customerName = name,
            .type = QStringLiteral("outgoing"),
            .status = QStringLiteral("sent"),
            .templateName = textOf("template_name"),
            .templateCategory = textOf("category"),
            .message = filledBody(record, name)};
}

// The message log, newest first, ten to a page; a page past the end is empty. Filters: the
// search in the number, the name, the template or the text; statuses and directions (each a
// list joined by ","); a template name; a range of days.
JsonObject WhatsAppTemplateEndpoints::messageLogs(EndpointCall& call) {
    ensureTables(call.userId());
    // Seeding comes before the read, so a demo business's campaign messages show up even when the
    // log is the first page opened.
    WhatsAppCampaignEndpoints::ensureSeeded(m_server, call.userId());
    const QString search = call.fields.text("search").toLower();
    const qint64 page = std::max<qint64>(1, call.fields.integer("page").value_or(1));
    // Lower-cased and trimmed to match the comparisons below: "Sent, Read" becomes "sent" and
    // "read". An absent field gives an empty list, which means no filter.
    const auto listOf = [&call](const char* key) {
        QStringList out;
        for (const QString& part :
             call.fields.text(key).toLower().split(QLatin1Char(','), Qt::SkipEmptyParts))
            out.append(part.trimmed());
        return out;
    };
    const QStringList statuses = listOf("status");
    const QStringList types = listOf("type");
    const QString templateName = call.fields.text("template_name").toLower();
    const std::optional<QDate> from = call.fields.date("start_date");
    const std::optional<QDate> to = call.fields.date("end_date");
    JsonArray matching;
    // The filters run here over all of the owner's rows, and the page is cut afterwards. Newest
    // means the highest id, not the latest creation time.
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT * FROM whatsapp_message_logs WHERE owner_id = ?"
                            " ORDER BY id DESC"),
             {call.userId()})) {
        const auto value = [&row](const char* key) {
            return row.value(QString::fromLatin1(key)).toString();
        };
        // The spaces between the fields keep the end of one from running into the start of the
        // next, so a search for digits cannot match across the number and the name.
        const QString haystack =
            (value("send_number") + QLatin1Char(' ') + value("customer_name") + QLatin1Char(' ') +
             value("template_name") + QLatin1Char(' ') + value("message"))
                .toLower();
        if (!search.isEmpty() && !haystack.contains(search))
            continue;
        if (!statuses.isEmpty() && !statuses.contains(value("status").toLower()))
            continue;
        if (!types.isEmpty() && !types.contains(value("type").toLower()))
            continue;
        // Part of the name is enough here, while summaryOf() wants the exact template name.
        if (!templateName.isEmpty() && !value("template_name").toLower().contains(templateName))
            continue;
        // A time in another form gives an invalid value. It then fails a day range, and without
        // one the row is shown with an empty date.
        const QDateTime at =
            QDateTime::fromString(value("created_at"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The range applies only when both days are given, and it includes both.
        if (from && to && (at.date() < *from || at.date() > *to))
            continue;
        JsonObject item;
        item["send_number"] = text(value("send_number"));
        // "2024-03-12 14:05:00" is shown as "12-03-2024 02:05 pm". The replacements keep the
        // marker in lower case.
        item["date_time"] = text(at.toString(QStringLiteral("dd-MM-yyyy hh:mm ap"))
                                     .replace(QLatin1String("AM"), QLatin1String("am"))
                                     .replace(QLatin1String("PM"), QLatin1String("pm")));
        item["type"] = text(value("type"));
        item["status"] = text(value("status"));
        item["template_name"] = text(value("template_name"));
        item["message"] = text(value("message"));
        // The category is not a plain member of the item; a client finds it under "__data", then
        // "template_proforma".
        JsonObject proforma;
        proforma["category"] = text(value("template_category"));
        JsonObject data;
        data["template_proforma"] = std::move(proforma);
        item["__data"] = std::move(data);
        matching.push_back(std::move(item));
    }
    JsonArray shown;
    // The same window as in list(), but no page count is sent, so a client learns of the end from
    // a short or empty page.
    for (qint64 i = (page - 1) * kPageSize; i < qint64(matching.size()) && i < page * kPageSize;
         ++i)
        shown.push_back(matching.at(std::size_t(i)));
    // This answer is nested one level deeper than the template list and is built by hand instead
    // of with envelope(). The rows are at data, data, messageLogs, and the message text appears on
    // both outer levels.
    JsonObject logs;
    logs["messageLogs"] = std::move(shown);
    JsonObject inner;
    inner["result"] = "success";
    inner["message"] = "Message logs";
    inner["data"] = std::move(logs);
    JsonObject answer;
    answer["success"] = 1;
    answer["message"] = "Message logs";
    answer["data"] = std::move(inner);
    return answer;
}

} // namespace standin
