/*
 * Serves remarks on job cards, leads and salesman profiles, the repair history of a vehicle or
 * customer, and an activity log kept per signed-in user. One set of remark methods serves three
 * families, each described by a table row that gives the endpoint prefix, the request key of the
 * record and the log's kind. Saving or deleting a remark also writes a log row. Job card actions
 * reach the same log through wrappers put around handlers registered earlier, so logCardActions()
 * has to run after those endpoints are in the table. The three list answers are built raw and then
 * passed through an entity's shape.
 */
#include "standin/remark_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/job_card_words.h"
#include "standin/model_shape.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/activity_card_list_entity.h"
#include "corvane/models/entity/job_card_history_list_entity.h"
#include "corvane/models/entity/remark_garage_customer_list_entity.h"
#include "platform/json/text_forms.h"

#include <QDateTime>

#include <algorithm>
#include <array>

#include <functional>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// In order: the endpoint prefix, which is also stored in the family column; the request field that
// names the record; and the kind written to the log. Changing a prefix would cut stored remarks
// off from their family as well as rename the endpoints.
constexpr std::array<RemarkEndpoints::Family, 3> kFamilies{{
    {"garage_shop_customer_jobsheet", "jobsheet_id", "job_sheet"},
    {"garage_shop_customer_lead", "lead_id", "customer_lead"},
    {"salesman_garage_shop", "profile_id", "salesman_profile"},
}};

// The family "garage_shop_customer_lead" with the action "list" gives
// "garage_shop_customer_lead_remark_list".
QString endpointOf(const RemarkEndpoints::Family& family, const char* action) {
    return QString::fromLatin1(family.name) + QStringLiteral("_remark_") +
           QString::fromLatin1(action);
}

// A missing page, zero or a negative one reads as page 1, so the offsets computed from it do not
// become negative.
int pageOf(const EndpointCall& call) {
    return static_cast<int>(std::max<qint64>(1, call.fields.integer("page").value_or(1)));
}

} // namespace

// The handlers capture this object, which therefore has to outlive the table. The job card
// wrappers are not added here; logCardActions() does that separately.
void RemarkEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("repair_history_list"),
              [this](EndpointCall& c) { return repairHistory(c); });
    table.add(QStringLiteral("garage_shop_activity_list"),
              [this](EndpointCall& c) { return activityList(c); });
    // A salesman's own activity on one business: the same log, kept per signed-in user, read
    // by the business's profile id.
    table.add(QStringLiteral("salesman_user_activity"),
              [this](EndpointCall& c) { return activityList(c); });
    // Each handler keeps a reference to its family. That holds because kFamilies has static
    // storage; a reference to a local copy would dangle once this method returns.
    for (const Family& family : kFamilies) {
        table.add(endpointOf(family, "list"),
                  [this, &family](EndpointCall& c) { return remarkList(family, c); });
        table.add(endpointOf(family, "add_update"),
                  [this, &family](EndpointCall& c) { return remarkSave(family, c); });
        table.add(endpointOf(family, "delete"),
                  [this, &family](EndpointCall& c) { return remarkDelete(family, c); });
    }
}

// Every call makes sure: a refused request rolls back its transaction, tables made in it too.
void RemarkEndpoints::ensureTables() {
    ensureTables(m_server.store());
}

void RemarkEndpoints::ensureTables(StandinStore& store) {
    // record_id is text because it is kept as the request sent it, trimmed. Ids of different
    // families can be equal, so a remark is found by family and record together, never by record
    // alone.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS remarks (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
        " family TEXT NOT NULL, record_id TEXT NOT NULL, remark TEXT, status TEXT,"
        " follow_up TEXT, created_at TEXT NOT NULL)"));
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS activity_log (id INTEGER PRIMARY KEY,"
        " owner_id INTEGER NOT NULL, action_modal TEXT NOT NULL, record_id TEXT NOT NULL,"
        " action TEXT NOT NULL, description TEXT, created_at TEXT NOT NULL)"));
}

// One past job card as the history sheet shows it: its invoice, its date and age, the bill
// with what was paid and what is due (whole rupees, discounts not counted as paid) and the
// meter reading at which the next service falls due.
JsonObject RemarkEndpoints::historyItem(const QVariantMap& row) {
    StandinStore& store = m_server.store();
    const qint64 id = row.value(QStringLiteral("id")).toLongLong();
    // The condition is pasted into the SQL, so pass only fixed texts written in the code, never a
    // value from a request. The card id is bound. A card without matching payments sums to 0.
    const auto paidOf = [&store, id](const char* condition) {
        return store.number(QStringLiteral("SELECT coalesce(sum(amount_paise), 0) FROM payments"
                                           " WHERE job_card_id = ? AND ") +
                                QString::fromLatin1(condition),
                            {id});
    };
    const qint64 bill = row.value(QStringLiteral("final_total_paise")).toLongLong();
    const qint64 advance = paidOf("payment_type = 'Advance Payment'");
    // Everything but discounts, so an advance is counted here too and must not be added again.
    // With an advance of 20000 paise, another payment of 30000 and a discount of 10000, advance is
    // 20000, paid 50000 and discount 10000.
    const qint64 paid = paidOf("payment_type <> 'Discount'");
    const qint64 discount = paidOf("payment_type = 'Discount'");
    const QString createdAt = row.value(QStringLiteral("created_at")).toString();
    const QDateTime created =
        QDateTime::fromString(createdAt, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    JsonObject item;
    item["id"] = id;
    // The card's invoice, as the job card list gives it: none before one is made.
    const auto documents =
        store.row(QStringLiteral("SELECT invoice_number, invoice_file FROM job_card_documents"
                                 " WHERE job_card_id = ?"),
                  {id});
    // Without a document row the number is built from an empty QVariant, while "invoice_url" below
    // is left out when there is no file.
    item["invoice_number"] =
        RowJson::value(documents ? documents->value(QStringLiteral("invoice_number")) : QVariant());
    if (const QString file =
            documents ? documents->value(QStringLiteral("invoice_file")).toString() : QString();
        !file.isEmpty())
        item["invoice_url"] = platform::json::toJsonString(m_server.uploadUrl(file));
    item["profile_id"] = RowJson::value(row.value(QStringLiteral("owner_id")));
    item["customer_id"] = RowJson::value(row.value(QStringLiteral("customer_id")));
    item["vehicle_id"] = RowJson::value(row.value(QStringLiteral("vehicle_id")));
    item["reminder_km"] = RowJson::value(row.value(QStringLiteral("reminder_km")));
    item["status"] = RowJson::value(row.value(QStringLiteral("status")));
    item["meter_reading"] = RowJson::value(row.value(QStringLiteral("meter_reading")));
    // The first ten characters of "2024-03-05 10:20:30" are the day, 2024-03-05. This works on the
    // text and so does not need the parsed time.
    item["date"] = createdAt.left(10).toStdString();
    item["total_amount"] = bill / 100;
    item["advance_amount"] = advance / 100;
    item["total_paid"] = paid / 100;
    // Discounts lower what is due although they are not shown as paid: a bill of 100000 paise with
    // 50000 paid and 10000 discount leaves 40000, answered as 400. Subtracting in paise and
    // dividing once keeps the parts of a rupee until the end. A card paid beyond its bill gives a
    // negative amount.
    item["due_amount"] = (bill - paid - discount) / 100;
    const QVariant km = row.value(QStringLiteral("reminder_km"));
    // The key is present only when a distance above zero is set. A meter at 42000 with a reminder
    // of 5000 gives 47000. The reading goes through text, and one that is not a whole number
    // counts as 0, leaving the distance alone.
    if (!km.isNull() && km.toLongLong() > 0) {
        bool ok = false;
        const qint64 meter = row.value(QStringLiteral("meter_reading")).toString().toLongLong(&ok);
        item["next_reminder_km"] = (ok ? meter : 0) + km.toLongLong();
    }
    // A stored time that does not fit the expected format leaves out both the worded date and the
    // age; the rest of the item is still answered.
    if (created.isValid()) {
        item["created_date"] =
            platform::json::toJsonString(created.toString(QStringLiteral("dd-MM-yyyy")));
        item["time_ago"] =
            platform::json::toJsonString(words::wordedAgeOfStored(createdAt, m_server.now()));
    }
    return item;
}

// The job cards of the signed-in business for one vehicle or customer, newest first.
JsonObject RemarkEndpoints::repairHistory(EndpointCall& call) {
    // When the request has both keys the vehicle decides. Without a vehicle the customer id is
    // required.
    const bool byVehicle = call.fields.has("vehicle_id");
    const qint64 subject = call.fields.requiredInteger(byVehicle ? "vehicle_id" : "customer_id");
    const int page = pageOf(call);
    StandinStore& store = m_server.store();
    // A column name cannot be bound as a value, so it is put into the SQL text. It is one of two
    // fixed names and never comes from the request.
    const QString column = byVehicle ? QStringLiteral("vehicle_id") : QStringLiteral("customer_id");
    // The owner condition stands in the count and in the page query alike: a vehicle also served
    // by another business shows just the cards of the signed-in one, and the page count agrees
    // with the rows.
    const qint64 total = store.number(
        QStringLiteral("SELECT count(*) FROM job_cards WHERE owner_id = ? AND %1 = ?").arg(column),
        {call.userId(), subject});
    JsonArray rows;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT * FROM job_cards WHERE owner_id = ? AND %1 = ?"
                                   " ORDER BY id DESC LIMIT ? OFFSET ?")
                        .arg(column),
                    {call.userId(), subject, kPageSize, (page - 1) * kPageSize}))
        rows.push_back(historyItem(row));
    JsonObject raw = StandinServer::envelope(1, QString());
    // Rounded up to whole pages. With no job cards this is 0, unlike the activity list, which
    // answers at least 1.
    raw["total_page"] = (total + kPageSize - 1) / kPageSize;
    raw["repair_history"] = std::move(rows);
    return shapedAs<corvane::JobCardHistoryListEntity>(raw);
}

// Lists the signed-in user's own remarks on one record, oldest first and without paging. The
// record id is trimmed just as it is on saving; otherwise the text comparison would miss stored
// rows.
JsonObject RemarkEndpoints::remarkList(const Family& family, EndpointCall& call) {
    ensureTables();
    const QString recordId = call.fields.requiredText(family.ownerKey).trimmed();
    JsonArray remarks;
    // The left join keeps remarks whose user row is not found; their business name is then NULL.
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT r.*, u.business_name FROM remarks r"
                            " LEFT JOIN users u ON u.id = r.owner_id"
                            " WHERE r.family = ? AND r.record_id = ? AND r.owner_id = ?"
                            " ORDER BY r.id"),
             {QString::fromLatin1(family.name), recordId, call.userId()})) {
        JsonObject item;
        item["id"] = row.value(QStringLiteral("id")).toLongLong();
        item["remark"] = RowJson::value(row.value(QStringLiteral("remark")));
        item["status"] = RowJson::value(row.value(QStringLiteral("status")));
        item["profile_id"] = row.value(QStringLiteral("owner_id")).toLongLong();
        item["time_ago"] = platform::json::toJsonString(words::wordedAgeOfStored(
            row.value(QStringLiteral("created_at")).toString(), m_server.now()));
        item["created_date"] = RowJson::value(row.value(QStringLiteral("created_at")));
        item["follow_up"] = RowJson::value(row.value(QStringLiteral("follow_up")));
        item["business_name"] = RowJson::value(row.value(QStringLiteral("business_name")));
        remarks.push_back(std::move(item));
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["data"] = std::move(remarks);
    raw["totalPages"] = 1; // every remark in one page
    return shapedAs<corvane::RemarkGarageCustomerListEntity>(raw);
}

// Adds a remark, or with a "remark_id" changes one of the signed-in user's own.
JsonObject RemarkEndpoints::remarkSave(const Family& family, EndpointCall& call) {
    ensureTables();
    const QString recordId = call.fields.requiredText(family.ownerKey).trimmed();
    const QString remark = call.fields.text("remark").trimmed();
    const QString status = call.fields.text("status").trimmed();
    // One of the two is enough, so a bare change of status can be saved without any text. Since
    // both are trimmed first, spaces alone do not count.
    if (remark.isEmpty() && status.isEmpty())
        throw RequestRefused(QStringLiteral("A remark or a status is required"));
    const QString followUp = call.fields.text("follow_up").trimmed();
    StandinStore& store = m_server.store();
    const std::optional<qint64> remarkId = call.fields.integer("remark_id");
    // A remark id of 0 or below is treated like none and adds a new remark.
    if (remarkId && *remarkId > 0) {
        // All four conditions have to hold: the remark belongs to this family, this record and
        // this user. The UPDATE below goes by id alone and depends on this check.
        if (store.number(QStringLiteral("SELECT count(*) FROM remarks WHERE id = ? AND family = ?"
                                        " AND record_id = ? AND owner_id = ?"),
                         {*remarkId, QString::fromLatin1(family.name), recordId, call.userId()}) ==
            0)
            throw RequestRefused(QStringLiteral("Remark not found"));
        // All three fields are overwritten, and an empty follow-up clears the stored one to NULL.
        // created_at stays, so the age shown in the list still counts from when the remark was
        // first added.
        store.exec(
            QStringLiteral("UPDATE remarks SET remark = ?, status = ?, follow_up = ?"
                           " WHERE id = ?"),
            {remark, status, followUp.isEmpty() ? QVariant() : QVariant(followUp), *remarkId});
        // Logged after the write, with the status as description; the remark's text does not go
        // into the log.
        logActivity(call.userId(), family.actionModal, recordId, QStringLiteral("remark_updated"),
                    status);
        return StandinServer::envelope(1, QStringLiteral("Remark updated"));
    }
    store.insert(QStringLiteral("INSERT INTO remarks (owner_id, family, record_id, remark,"
                                " status, follow_up, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {call.userId(), QString::fromLatin1(family.name), recordId, remark, status,
                  followUp.isEmpty() ? QVariant() : QVariant(followUp), m_server.nowText()});
    logActivity(call.userId(), family.actionModal, recordId, QStringLiteral("remark_created"),
                status);
    return StandinServer::envelope(1, QStringLiteral("Remark added"));
}

// Removes the remark's row, while its earlier log rows stay, since the log refers to the record
// and not to the remark.
JsonObject RemarkEndpoints::remarkDelete(const Family& family, EndpointCall& call) {
    ensureTables();
    const QString recordId = call.fields.requiredText(family.ownerKey).trimmed();
    const qint64 remarkId = call.fields.requiredInteger("remark_id");
    StandinStore& store = m_server.store();
    // Checked before the delete so that an unknown or foreign id is refused and neither deleted
    // nor logged.
    if (store.number(QStringLiteral("SELECT count(*) FROM remarks WHERE id = ? AND family = ?"
                                    " AND record_id = ? AND owner_id = ?"),
                     {remarkId, QString::fromLatin1(family.name), recordId, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Remark not found"));
    store.exec(QStringLiteral("DELETE FROM remarks WHERE id = ?"), {remarkId});
    logActivity(call.userId(), family.actionModal, recordId, QStringLiteral("remark_delete"),
                QString());
    return StandinServer::envelope(1, QStringLiteral("Remark deleted"));
}

// Expects the log table to exist: the callers here run ensureTables() earlier in the same request.
// An empty description is stored as NULL.
void RemarkEndpoints::logActivity(qint64 ownerId, const char* actionModal, const QString& recordId,
                                  const QString& action, const QString& description) {
    m_server.store().insert(
        QStringLiteral("INSERT INTO activity_log (owner_id, action_modal, record_id, action,"
                       " description, created_at) VALUES (?, ?, ?, ?, ?, ?)"),
        {ownerId, QString::fromLatin1(actionModal), recordId, action,
         description.isEmpty() ? QVariant() : QVariant(description), m_server.nowText()});
}

// Puts a logging wrapper around each job card write listed at the end. Call it once, after the job
// card endpoints are registered: a name not found is passed over without a message and its actions
// would not be logged, and a second run would wrap the wrappers and log each action twice.
void RemarkEndpoints::logCardActions(EndpointTable& table) {
    // The card a write is on: its "jobsheet_id", or the card of the image it deletes (read
    // before the delete).
    const auto cardOf = [this](EndpointCall& call) -> QString {
        if (const QString id = call.fields.text("jobsheet_id").trimmed(); !id.isEmpty())
            return id;
        if (const std::optional<qint64> image = call.fields.integer("image_id"))
            if (const auto row = m_server.store().row(
                    QStringLiteral("SELECT job_card_id FROM job_card_images WHERE id = ?"),
                    {*image}))
                return row->value(QStringLiteral("job_card_id")).toString();
        return {};
    };
    // The key of what the write did, and its description; no key: nothing to log.
    using Describe = std::function<std::pair<QString, QString>(EndpointCall&)>;
    // Takes an endpoint name and a function that words the log row. The wrapper stored in the
    // table outlives this method, so it holds copies of the earlier handler, the describer and the
    // card lookup, not references to these locals.
    const auto wrap = [&](const char* name, Describe describe) {
        const EndpointTable::Endpoint* endpoint = table.find(QString::fromLatin1(name));
        if (endpoint == nullptr)
            return;
        // Copied before the table is changed, because the add below registers the same name and
        // the found pointer should not be relied on after it.
        const EndpointTable::Handler earlier = endpoint->handler;
        table.add(QString::fromLatin1(name), [this, earlier, describe, cardOf](EndpointCall& call) {
            // The lookup has to come before the handler: once an image is deleted, its row no
            // longer tells which card it was on.
            QString card = cardOf(call);
            JsonObject answer = earlier(call);
            const Json* status = platform::json::find(answer, "status");
            // Only an answer whose "status" is the integer 1 is logged. Any other answer is passed
            // on unchanged, and a refusal thrown by the handler leaves the wrapper before this
            // point.
            if (status == nullptr || !status->is_int64() || status->get_int64() != 1)
                return answer;
            // A newly created card has no id in the request, so it is taken from "garage_jobsheet"
            // in the answer.
            if (card.isEmpty())
                if (const Json* saved = platform::json::find(answer, "garage_jobsheet");
                    saved != nullptr && saved->is_object())
                    if (const Json* id = platform::json::find(saved->get_object(), "id"))
                        card = platform::json::anyAsText(*id);
            // Descriptions are worded from the request's fields, after the handler has succeeded.
            const auto [action, description] = describe(call);
            if (!card.isEmpty() && !action.isEmpty()) {
                // The wrapped handlers belong to other endpoints, so nothing earlier in this
                // request is sure to have made the log table.
                ensureTables();
                logActivity(call.userId(), "job_sheet", card, action, description);
            }
            return answer;
        });
    };
    // For actions whose wording does not depend on the request. The pointer is kept in the stored
    // handler, so pass a string literal and not the buffer of a temporary.
    const auto fixed = [](const char* action) {
        return [action](EndpointCall&) {
            return std::pair{QString::fromLatin1(action), QString()};
        };
    };
    wrap("garage_shop_jobcard_create", fixed("created"));
    wrap("garage_shop_jobcard_update", fixed("updated"));
    // The new status is put into the description: "Done" is logged as "Status changed to Done".
    wrap("garage_shop_jobcard_status_update", [](EndpointCall& call) {
        return std::pair{QStringLiteral("status_changed"),
                         QStringLiteral("Status changed to ") + call.fields.text("status")};
    });
    wrap("garage_shop_jobcard_payment_add", [](EndpointCall& call) {
        // A discount is sent through the same endpoint as a payment and is told apart by its type
        // alone. Any other type is logged as "payment_added", with the type itself as description.
        const bool discount = call.fields.text("payment_type") == QLatin1String("Discount");
        return std::pair{discount ? QStringLiteral("payment_discount")
                                  : QStringLiteral("payment_added"),
                         call.fields.text("payment_type")};
    });
    wrap("garage_shop_jobcard_payment_update", fixed("payment_updated"));
    wrap("garage_shop_jobcard_payment_delete", fixed("payment_deleted"));
    wrap("garage_shop_jobcard_image_delete", fixed("image_deleted"));
    wrap("garage_shop_jobcard_assign_employee", fixed("employee_assigned"));
    wrap("garage_shop_jobsheet_service_part_assign_employee_change",
         fixed("service_part_employee_change"));
    wrap("garage_shop_jobsheet_check_work", fixed("work_check"));
    wrap("garage_shop_jobcard_reminder_status_update", [](EndpointCall& call) {
        return std::pair{QStringLiteral("reminder_updated"), call.fields.text("reminder_status")};
    });
}

// The trail of one record, newest first, a page at a time, each page grouped by day.
JsonObject RemarkEndpoints::activityList(EndpointCall& call) {
    ensureTables();
    const QString modal = call.fields.text("action_modal").trimmed();
    QString recordId;
    // The first key with a non-blank value wins, in this order. A request with both a job sheet
    // and a profile id is read by the job sheet.
    for (const char* key : {"jobsheet_id", "lead_id", "order_id", "profile_id"}) {
        if (recordId.isEmpty())
            recordId = call.fields.text(key).trimmed();
    }
    const int page = pageOf(call);
    JsonArray days;
    // The kind is bound twice, once to test whether it was given and once to compare. Left empty,
    // it lets every kind through, so a job sheet 7 and a lead 7 would both appear; coalesce makes
    // a NULL count as empty too.
    for (const QVariantMap& row : m_server.store().rows(
             QStringLiteral("SELECT a.*, u.business_name FROM activity_log a"
                            " LEFT JOIN users u ON u.id = a.owner_id"
                            " WHERE a.owner_id = ? AND a.record_id = ?"
                            " AND (coalesce(?, '') = '' OR a.action_modal = ?)"
                            " ORDER BY a.id DESC LIMIT ? OFFSET ?"),
             {call.userId(), recordId, modal, modal, kPageSize, (page - 1) * kPageSize})) {
        const QString created = row.value(QStringLiteral("created_at")).toString();
        const std::string day = created.left(10).toStdString();
        JsonObject entry;
        entry["id"] = row.value(QStringLiteral("id")).toLongLong();
        // Rows an older stand-in logged answer under the activity sheet's keys.
        QString action = row.value(QStringLiteral("action")).toString();
        // Only the answer is translated; the stored row keeps its old word.
        if (action == QLatin1String("remark_added"))
            action = QStringLiteral("remark_created");
        else if (action == QLatin1String("remark_deleted"))
            action = QStringLiteral("remark_delete");
        entry["action"] = platform::json::toJsonString(action);
        entry["action_modal"] = RowJson::value(row.value(QStringLiteral("action_modal")));
        entry["description"] = RowJson::value(row.value(QStringLiteral("description")));
        entry["login_type"] = "garage";
        entry["created_date"] = created.toStdString();
        JsonObject user;
        user["id"] = row.value(QStringLiteral("owner_id")).toLongLong();
        user["username"] = RowJson::value(row.value(QStringLiteral("business_name")));
        entry["user_info"] = std::move(user);
        // Compares with the last group only, which is enough because the rows arrive newest first
        // and those of one day follow each other. The empty test has to come first, as back()
        // needs an element. A day split by a page break gets a group on both pages, so a reader
        // joining pages should expect the same label twice.
        if (days.empty() || days.back().as_object().at("date_label").as_string() != day) {
            JsonObject group;
            group["date_label"] = day;
            group["activities"] = JsonArray{};
            days.push_back(std::move(group));
        }
        // Goes to the group just made or to the one still open, so entries within a day stay
        // newest first.
        days.back().as_object()["activities"].as_array().push_back(std::move(entry));
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    // Has to keep the same conditions as the page query above, or the page count would not fit the
    // rows. It counts log entries, not day groups, since the page size applies to entries.
    const qint64 total = m_server.store().number(
        QStringLiteral("SELECT count(*) FROM activity_log WHERE owner_id = ? AND record_id = ?"
                       " AND (coalesce(?, '') = '' OR action_modal = ?)"),
        {call.userId(), recordId, modal, modal});
    // Rounded up, and at least 1 even for a record without any activity.
    raw["total_page"] = std::max<qint64>(1, (total + kPageSize - 1) / kPageSize);
    raw["current_page"] = page;
    raw["data"] = std::move(days);
    return shapedAs<corvane::ActivityCardListEntity>(raw);
}

} // namespace standin
