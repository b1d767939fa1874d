/*
 * Answers three calls about a business's WhatsApp campaigns over two shared tables:
 * whatsapp_campaigns, with a row per campaign, and the message log, whose rows carry the
 * campaign's id. The handlers first run ensureSeeded, so the tables exist before the first query,
 * and then work for the signed-in owner. create and the seeding store a campaign first and its log
 * rows after, because those rows need the new id. list takes the sent and failed totals from the
 * log, not from the stored columns, so a message logged without its campaign's id is missing from
 * them. upgradeLog gives older log rows that id.
 */
#include "standin/whatsapp_campaign_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <algorithm>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

// Campaigns on one page of campaign_list; the page count and the slice shown both depend on it.
constexpr int kPageSize = 10;

// The optional columns that create copies from the request and list copies into the answer, under
// the same names in both. The order matters: create binds their values by position, so it must
// match the column order in its INSERT, and a key added here also needs a column in the table and
// a placeholder there.
const QStringList& textKeys() {
    static const QStringList keys{
        QStringLiteral("company_brand"),     QStringLiteral("vehicle_type"),
        QStringLiteral("fuel_type"),         QStringLiteral("gear_type"),
        QStringLiteral("customer_group_id"), QStringLiteral("customer_type"),
        QStringLiteral("direct_contact")};
    return keys;
}

// A database NULL becomes a JSON null and everything else becomes text, so a template_id of 7 is
// answered as "7".
Json textOrNull(const QVariant& value) {
    return value.isNull() ? Json(nullptr) : Json(value.toString().toStdString());
}

// Whom a demo campaign went to: the business's customers, else a few demo ones.
QList<QVariantMap> demoAudience(StandinStore& store, qint64 ownerId) {
    // At most 40 customers are taken, so a campaign with more messages than that goes round the
    // list again: with 40 customers and 67 messages, the first 27 get a second one.
    QList<QVariantMap> audience = store.rows(
        QStringLiteral("SELECT name, country_code, phone FROM customers WHERE owner_id = ? AND"
                       " phone IS NOT NULL AND phone <> '' ORDER BY id LIMIT 40"),
        {ownerId});
    // The result must not be empty, since logCampaignMessages takes a remainder by its size. The
    // built-in names ensure that for a business without a customer who has a phone.
    if (audience.isEmpty()) {
        const char* const names[] = {"Ravi Patel",  "Meena Shah",  "Arjun Nair", "Pooja Desai",
                                     "Kiran Joshi", "Sunil Mehta", "Anita Rao",  "Farhan Ali"};
        // The counter is raised before each use and padded to two digits, so the eight phones end
        // in 01 to 08 and stay distinct.
        int n = 0;
        for (const char* name : names)
            audience.append({{QStringLiteral("name"), QString::fromLatin1(name)},
                             {QStringLiteral("country_code"), QStringLiteral("+91")},
                             {QStringLiteral("phone"),
                              QStringLiteral("98250100%1").arg(++n, 2, 10, QLatin1Char('0'))}});
    }
    return audience;
}

// Logs what campaign `campaignId` of `ownerId` sent with the template `record` from `sentAt`
// on, a minute apart: `sent` messages, then `failed` that failed, in turn to each of
// `audience`.
void logCampaignMessages(StandinServer& server, qint64 ownerId, qint64 campaignId,
                         const JsonObject& record, const QList<QVariantMap>& audience, qint64 sent,
                         qint64 failed, const QDateTime& sentAt) {
    // One counter runs over both groups, so the failed messages come last. With 38 sent, 2 failed
    // and eight recipients, i = 38 and 39 are the failed ones; they go to indexes 6 and 7, 38 and
    // 39 minutes after `sentAt`. When both counts are 0 nothing is logged.
    for (qint64 i = 0; i < sent + failed; ++i) {
        WhatsAppTemplateEndpoints::LogRow row =
            WhatsAppTemplateEndpoints::logRowFor(audience.at(i % audience.size()), record);
        if (i >= sent)
            row.status = QStringLiteral("failed");
        // Without this id, list would not count the message for its campaign.
        row.campaignId = campaignId;
        row.createdAt = sentAt.addSecs(60 * i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        WhatsAppTemplateEndpoints::recordMessage(server, ownerId, row);
    }
}

} // namespace

// The handlers capture this object by pointer, so it must live as long as the table can call them.
void WhatsAppCampaignEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("campaign_list"), [this](EndpointCall& c) { return list(c); });
    table.add(QStringLiteral("whatsapp_campaign_status_update"),
              [this](EndpointCall& c) { return statusUpdate(c); });
    table.add(QStringLiteral("campaign_create"), [this](EndpointCall& c) { return create(c); });
}

// May be called again and again: existing tables are left alone, and a row in
// whatsapp_campaigns_seeded ends later calls early. Counting campaigns instead of keeping that
// marker could not tell a business seeded and then emptied from one not seeded yet.
void WhatsAppCampaignEndpoints::ensureSeeded(StandinServer& server, qint64 ownerId) {
    WhatsAppTemplateEndpoints templates(server);
    // The template side goes first, because the seeding below reads whatsapp_templates and writes
    // to the message log.
    templates.ensureTables(ownerId);
    StandinStore& store = server.store();
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS whatsapp_campaigns (id INTEGER PRIMARY KEY,"
        " owner_id INTEGER NOT NULL, campaign_title TEXT NOT NULL, template_id INTEGER,"
        " template_name TEXT, status TEXT NOT NULL, schedule_type TEXT, schedule_at TEXT,"
        " total_target INTEGER, total_sent INTEGER, total_failed INTEGER, company_brand TEXT,"
        " vehicle_type TEXT, fuel_type TEXT, gear_type TEXT, customer_group_id TEXT,"
        " customer_type TEXT, direct_contact TEXT, created_at TEXT NOT NULL)"));
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS whatsapp_campaigns_seeded (owner_id INTEGER PRIMARY KEY)"));
    if (store.row(
            QStringLiteral("SELECT owner_id FROM whatsapp_campaigns_seeded WHERE owner_id = ?"),
            {ownerId}))
        return;
    // Other businesses leave here without a marker, so one that became a demo business later would
    // still be seeded.
    if (!server.isDemoBusiness(ownerId))
        return;
    store.exec(QStringLiteral("INSERT INTO whatsapp_campaigns_seeded (owner_id) VALUES (?)"),
               {ownerId});
    // Sent or started some days ago, but for the pending one, which is due in some days.
    struct Seed {
        const char* title;
        const char* status;
        const char* type;
        int inDays;
        QTime time;
        int target, sent, failed;
    };
    // inDays counts from the server's today and is negative for the past. The messages logged so
    // far, sent plus failed, stay within the target: 38 + 2 = 40 of 40 for the completed campaign,
    // 64 + 3 = 67 of 120 for the running one.
    const Seed seeds[] = {
        {"Monsoon check-up", "completed", "now", -40, QTime(10, 0), 40, 38, 2},
        {"Diwali offer", "running", "now", -2, QTime(9, 30), 120, 64, 3},
        {"Service week", "paused", "later", -1, QTime(18, 0), 80, 12, 0},
        {"New year greetings", "pending", "later", 12, QTime(21, 5), 150, 0, 0},
    };
    // The seeded template they send, and whom: the business's customers, else a few demo ones.
    qint64 templateId = 0;
    JsonObject record;
    // The query gives only ids; storedTemplate then fetches each record so that its name can be
    // compared. The approved template called service_reminder with the lowest id wins, and the
    // loop stops there.
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT id FROM whatsapp_templates WHERE owner_id = ? AND"
                                   " template_status = 'APPROVED' ORDER BY id"),
                    {ownerId})) {
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        if (std::optional<JsonObject> found = templates.storedTemplate(ownerId, id);
            found && platform::json::anyAsText(found->at("template_name")) ==
                         QLatin1String("service_reminder")) {
            templateId = id;
            record = std::move(*found);
            break;
        }
    }
    // Without such a template the campaigns are still seeded: this minimal record is passed on to
    // the log rows, and template_id is stored as NULL.
    if (templateId == 0) {
        record["template_name"] = "service_reminder";
        record["category"] = "UTILITY";
    }
    const QList<QVariantMap> audience = demoAudience(store, ownerId);
    // Read once, so that all the campaigns are placed from the same day even if midnight passes
    // during the loop.
    const QDate today = server.today();
    for (const Seed& seed : seeds) {
        // For the running campaign this is 09:30 two days ago, and its 67 messages run from there
        // to 10:36. The same time is stored as schedule_at, which upgradeLog reads back as the
        // start of a campaign's messages.
        const QDateTime sentAt(today.addDays(seed.inDays), seed.time);
        const QString at = sentAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const qint64 campaign = store.insert(
            QStringLiteral("INSERT INTO whatsapp_campaigns (owner_id, campaign_title, template_id,"
                           " template_name, status, schedule_type, schedule_at, total_target,"
                           " total_sent, total_failed, customer_type, created_at) VALUES (?, ?, ?,"
                           " ?, ?, ?, ?, ?, ?, ?, 'customer', ?)"),
            {ownerId, QString::fromLatin1(seed.title),
             templateId != 0 ? QVariant(templateId) : QVariant(),
             platform::json::anyAsText(record.at("template_name")),
             QString::fromLatin1(seed.status), QString::fromLatin1(seed.type), at, seed.target,
             seed.sent, seed.failed, at});
        // Its messages so far: the sent ones, then those that failed.
        logCampaignMessages(server, ownerId, campaign, record, audience, seed.sent, seed.failed,
                            sentAt);
    }
}

// Works in two passes once the column is there: existing messages are linked by an exact match of
// owner, template name and time, then campaigns still without a message get generated ones. The
// order matters, since generating first would add messages for a campaign that already has them in
// the log, only not linked yet.
void WhatsAppCampaignEndpoints::upgradeLog(StandinServer& server) {
    StandinStore& store = server.store();
    // Asks SQLite's own catalogue, since a query on a table that does not exist would fail.
    const auto tableExists = [&store](const char* name) {
        return store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type ="
                                           " 'table' AND name = ?"),
                            {QString::fromLatin1(name)}) > 0;
    };
    // Must be worked out before ensureLogTable runs, as the log has its campaign_id column
    // afterwards and an old one could no longer be told from a new one. A database with no log
    // table does not count as older, because it has no messages to link.
    const bool older = tableExists("whatsapp_message_logs") &&
                       store.number(QStringLiteral(
                           "SELECT count(*) FROM pragma_table_info('whatsapp_message_logs')"
                           " WHERE name = 'campaign_id'")) == 0;
    WhatsAppTemplateEndpoints::ensureLogTable(store);
    // ensureSeeded makes the campaigns table on demand, so an old log can exist without it.
    if (!older || !tableExists("whatsapp_campaigns"))
        return;
    // A campaign sent at once logged its messages in the request that made it.
    store.exec(QStringLiteral(
        "UPDATE whatsapp_message_logs SET campaign_id = (SELECT c.id FROM whatsapp_campaigns c"
        " WHERE c.owner_id = whatsapp_message_logs.owner_id AND c.schedule_type = 'now' AND"
        " c.template_name = whatsapp_message_logs.template_name AND c.created_at ="
        " whatsapp_message_logs.created_at ORDER BY c.id LIMIT 1) WHERE campaign_id IS NULL"));
    WhatsAppTemplateEndpoints templates(server);
    // A NULL total counts as 0, so campaigns that sent nothing, such as pending ones, are passed
    // over. NOT EXISTS leaves out the campaigns linked just above, so they do not get their
    // messages twice.
    for (const QVariantMap& campaign : store.rows(QStringLiteral(
             "SELECT * FROM whatsapp_campaigns c WHERE coalesce(total_sent, 0) +"
             " coalesce(total_failed, 0) > 0 AND NOT EXISTS (SELECT 1 FROM whatsapp_message_logs"
             " l WHERE l.campaign_id = c.id) ORDER BY id"))) {
        const qint64 owner = campaign.value(QStringLiteral("owner_id")).toLongLong();
        const QVariant templateId = campaign.value(QStringLiteral("template_id"));
        std::optional<JsonObject> record =
            templateId.isNull() ? std::nullopt
                                : templates.storedTemplate(owner, templateId.toLongLong());
        // The campaign may have no template id, or its template may not be found; the copy of the
        // name in the campaign's own row then has to do.
        if (!record) {
            record = JsonObject();
            (*record)["template_name"] =
                campaign.value(QStringLiteral("template_name")).toString().toStdString();
        }
        // The stored totals decide how many messages are made, so the counts that list takes from
        // the log come out equal to them.
        logCampaignMessages(
            server, owner, campaign.value(QStringLiteral("id")).toLongLong(), *record,
            demoAudience(store, owner), campaign.value(QStringLiteral("total_sent")).toLongLong(),
            campaign.value(QStringLiteral("total_failed")).toLongLong(),
            QDateTime::fromString(campaign.value(QStringLiteral("schedule_at")).toString(),
                                  QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
}

JsonObject WhatsAppCampaignEndpoints::list(EndpointCall& call) {
    ensureTables(call.userId());
    // Lower-cased here and compared with lower-cased titles, so case does not matter in the
    // search.
    const QString search = call.fields.text("search").toLower();
    // A missing page, or one below 1, is read as page 1.
    const qint64 page = std::max<qint64>(1, call.fields.integer("page").value_or(1));
    QHash<qint64, qint64> loggedOf;
    QHash<qint64, qint64> failedOf;
    // One grouped query counts for all the campaigns, instead of one query for each in the loop
    // below. A comparison in SQLite gives 0 or 1, so its sum is the number of failed messages.
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT campaign_id, count(*) AS n, sum(lower(status) = 'failed') AS"
                            " failed FROM whatsapp_message_logs WHERE owner_id = ? AND type ="
                            " 'outgoing' AND campaign_id IS NOT NULL GROUP BY campaign_id"),
             {call.userId()})) {
        const qint64 id = row.value(QStringLiteral("campaign_id")).toLongLong();
        loggedOf.insert(id, row.value(QStringLiteral("n")).toLongLong());
        failedOf.insert(id, row.value(QStringLiteral("failed")).toLongLong());
    }
    JsonArray matching;
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT * FROM whatsapp_campaigns WHERE owner_id = ? ORDER BY id DESC"),
             {call.userId()})) {
        if (!search.isEmpty() &&
            !row.value(QStringLiteral("campaign_title")).toString().toLower().contains(search))
            continue;
        JsonObject item;
        item["id"] = row.value(QStringLiteral("id")).toLongLong();
        for (const char* key : {"campaign_title", "template_name"})
            item[key] = textOrNull(row.value(QString::fromLatin1(key)));
        item["template_id"] = textOrNull(row.value(QStringLiteral("template_id")));
        for (const char* key : {"status", "schedule_at", "schedule_type"})
            item[key] = textOrNull(row.value(QString::fromLatin1(key)));
        item["total_target"] = row.value(QStringLiteral("total_target")).toLongLong();
        // What its logged messages came to: every one that did not fail was sent.
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        // An id that is not in the hash gives 0, so a campaign without messages shows 0 sent and 0
        // failed. With 67 logged and 3 failed, 64 were sent.
        const qint64 failed = failedOf.value(id);
        item["total_sent"] = loggedOf.value(id) - failed;
        item["total_failed"] = failed;
        for (const QString& key : textKeys())
            item[key.toStdString()] = textOrNull(row.value(key));
        item["created_at"] = textOrNull(row.value(QStringLiteral("created_at")));
        matching.push_back(std::move(item));
    }
    // Rounds up: 11 matches give (11 + 9) / 10 = 2 pages, and no match still gives 1.
    const qint64 pages = std::max<qint64>(1, (qint64(matching.size()) + kPageSize - 1) / kPageSize);
    JsonArray shown;
    // Page 2 takes indexes 10 to 19, cut short at the last match. A page past the end gives an
    // empty list, not an error.
    for (qint64 i = (page - 1) * kPageSize; i < qint64(matching.size()) && i < page * kPageSize;
         ++i)
        shown.push_back(matching.at(std::size_t(i)));
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Campaign list"));
    answer["data"] = std::move(shown);
    answer["total_page"] = pages;
    // The summary is given neither the search nor the page, so it can cover more campaigns than
    // the ones shown.
    answer["summary"] = WhatsAppTemplateEndpoints::summaryOf(m_server.store(), call.userId(),
                                                             {.campaignsOnly = true});
    return answer;
}

// The request says "pause" or "start" while the table keeps "paused" or "running". Only the status
// changes: starting a campaign logs no message here, so its totals stay as they are.
JsonObject WhatsAppCampaignEndpoints::statusUpdate(EndpointCall& call) {
    ensureTables(call.userId());
    const qint64 id = call.fields.requiredInteger("campaign_id");
    const QString status = call.fields.requiredText("status").toLower();
    if (status != QLatin1String("pause") && status != QLatin1String("start"))
        throw RequestRefused(QStringLiteral("Status must be pause or start"));
    // Matching the owner too makes another business's campaign look like a missing one, and lets
    // the UPDATE below go by id alone.
    const auto row = m_server.store().row(
        QStringLiteral("SELECT status FROM whatsapp_campaigns WHERE id = ? AND owner_id = ?"),
        {id, call.userId()});
    if (!row)
        throw RequestRefused(QStringLiteral("Campaign not found"));
    // Completed is a final state. A campaign in another state can be paused or started, even if it
    // is paused or running already.
    if (row->value(QStringLiteral("status")).toString().toLower() == QLatin1String("completed"))
        throw RequestRefused(QStringLiteral("A completed campaign cannot be changed"));
    m_server.store().exec(
        QStringLiteral("UPDATE whatsapp_campaigns SET status = ? WHERE id = ?"),
        {status == QLatin1String("pause") ? QStringLiteral("paused") : QStringLiteral("running"),
         id});
    return StandinServer::envelope(1, status == QLatin1String("pause")
                                          ? QStringLiteral("Campaign paused")
                                          : QStringLiteral("Campaign started"));
}

// The checks all come before the insert, so a refused request leaves neither a campaign nor a log
// row behind.
JsonObject WhatsAppCampaignEndpoints::create(EndpointCall& call) {
    ensureTables(call.userId());
    const QString title = call.fields.requiredText("campaign_title");
    const qint64 templateId = call.fields.requiredInteger("template_id");
    const QString scheduleType = call.fields.requiredText("schedule_type");
    const bool later = scheduleType == QLatin1String("later");
    if (!later && scheduleType != QLatin1String("now"))
        throw RequestRefused(QStringLiteral("schedule_type must be now or later"));
    QString scheduleAt;
    if (later) {
        scheduleAt = call.fields.requiredText("schedule_at");
        // Parsed only to check the form and that the date exists: "2026-02-30 10:00:00" is
        // refused. What is stored is the request's own text.
        if (!QDateTime::fromString(scheduleAt, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid())
            throw RequestRefused(QStringLiteral("schedule_at must be yyyy-MM-dd HH:mm:ss"));
    }
    // The status is looked up through a pointer because the record or its key may be absent. A
    // missing template, a missing or non-text status and a text other than exactly "APPROVED" all
    // get the same refusal.
    const std::optional<JsonObject> record = m_templates.storedTemplate(call.userId(), templateId);
    const Json* status = record ? record->if_contains("template_status") : nullptr;
    if (!record || status == nullptr || !status->is_string() || status->get_string() != "APPROVED")
        throw RequestRefused(QStringLiteral("Choose an approved template"));
    // The audience: the chosen customers, else every customer of the business.
    QList<QVariantMap> audience;
    const QString direct = call.fields.text("direct_contact");
    // Empty parts are dropped and the others trimmed, so "12, 15," gives customers 12 and 15. A
    // single id that is unknown or belongs to another business refuses the whole request.
    if (!direct.isEmpty()) {
        for (const QString& part : direct.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const auto customer = m_server.store().row(
                QStringLiteral("SELECT name, country_code, phone FROM customers WHERE id = ? AND"
                               " owner_id = ?"),
                {part.trimmed().toLongLong(), call.userId()});
            if (!customer)
                throw RequestRefused(QStringLiteral("Customer not found: ") + part.trimmed());
            audience.append(*customer);
        }
    } else {
        // There is no built-in fallback as in demoAudience: a business without customers gets a
        // campaign with a target of 0 and no messages.
        audience = m_server.store().rows(
            QStringLiteral("SELECT name, country_code, phone FROM customers WHERE owner_id = ?"
                           " ORDER BY id"),
            {call.userId()});
    }
    // Bound by position to the INSERT below: these nine, then the textKeys() values, then
    // created_at, 17 in all, while total_failed is a literal 0 in the statement. For an audience
    // of 25, a campaign sent now stores target 25 and sent 25; one for later stores target 25 and
    // sent 0.
    QVariantList values{call.userId(),
                        title,
                        templateId,
                        platform::json::anyAsText(record->at("template_name")),
                        later ? QStringLiteral("pending") : QStringLiteral("completed"),
                        scheduleType,
                        later ? scheduleAt : m_server.nowText(),
                        qint64(audience.size()),
                        later ? 0 : qint64(audience.size())};
    for (const QString& key : textKeys()) {
        // An empty field is stored as NULL, which list answers as null.
        const QString value = call.fields.text(key.toStdString());
        values.append(value.isEmpty() ? QVariant() : QVariant(value));
    }
    values.append(m_server.nowText());
    const qint64 campaign = m_server.store().insert(
        QStringLiteral("INSERT INTO whatsapp_campaigns (owner_id, campaign_title, template_id,"
                       " template_name, status, schedule_type, schedule_at, total_target,"
                       " total_sent, total_failed, company_brand, vehicle_type, fuel_type,"
                       " gear_type, customer_group_id, customer_type, direct_contact, created_at)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?)"),
        values);
    // A campaign for later has its audience counted but logs nothing yet. For one sent now, these
    // rows and not the stored total_sent are what list counts.
    if (!later)
        for (const QVariantMap& customer : audience) {
            WhatsAppTemplateEndpoints::LogRow row =
                WhatsAppTemplateEndpoints::logRowFor(customer, *record);
            row.campaignId = campaign;
            WhatsAppTemplateEndpoints::recordMessage(m_server, call.userId(), row);
        }
    return StandinServer::envelope(1, later ? QStringLiteral("Campaign scheduled")
                                            : QStringLiteral("Campaign sent"));
}

} // namespace standin
