/*
 * Changes who works on one service or product of a job card, and whether their work is ticked off.
 * The items are JSON lists in columns of the job card, so both handlers load the whole list, alter
 * one item in memory and write the list back. A card that is not the caller's is refused by an
 * exception, while an item or work record that is not there is answered with a status 0 envelope.
 * Commission is held in paise inside the item.
 */
#include "standin/item_work_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QStringList>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// The item a request names: its list column and id key, and the id.
struct ItemRef {
    // The column name is put into the SQL text itself, so it must come from the literals in this
    // code and never from a request.
    const char* column = "services";
    const char* idKey = "service_id";
    qint64 id = 0;
};

// A service wins when a request names both. An empty result means neither was sent, which the two
// callers answer differently.
std::optional<ItemRef> itemOf(const FieldReader& f) {
    if (f.has("service_id"))
        return ItemRef{"services", "service_id", f.requiredInteger("service_id")};
    if (f.has("product_id"))
        return ItemRef{"products", "product_id", f.requiredInteger("product_id")};
    return std::nullopt;
}

// Ids may be stored or sent as numbers or as text, so 42 and "42" both give 42. Missing or
// unreadable values give 0.
qint64 intOf(const JsonObject& object, const char* key) {
    const Json* value = platform::json::find(object, key);
    if (value == nullptr)
        return 0;
    if (value->is_int64())
        return value->get_int64();
    bool ok = false;
    const qint64 number = platform::json::anyAsText(*value).trimmed().toLongLong(&ok);
    return ok ? number : 0;
}

// True, 1, "1" and "TRUE" count as set; everything else, such as "yes" or 2, counts as not set.
qint64 flagOf(const JsonObject& object, const char* key) {
    const Json* value = platform::json::find(object, key);
    if (value == nullptr || value->is_null())
        return 0;
    if (value->is_bool())
        return value->get_bool() ? 1 : 0;
    const QString text = platform::json::anyAsText(*value).trimmed().toLower();
    return text == QLatin1String("1") || text == QLatin1String("true") ? 1 : 0;
}

// An empty column, broken JSON or JSON that is not a list all read as no items, so the callers
// report the item as not found rather than fail.
JsonArray storedList(const QVariant& text) {
    const QString value = text.toString();
    if (value.isEmpty())
        return {};
    const auto parsed = platform::json::tryParseJson(value.toStdString());
    return parsed && parsed->is_array() ? parsed->get_array() : JsonArray();
}

// The job card's stored item list of `column`, the card checked to be the caller's.
JsonArray loadItems(StandinStore& store, qint64 owner, qint64 jobsheetId, const char* column) {
    const auto row =
        store.row(QStringLiteral("SELECT %1 FROM job_cards WHERE id = ? AND owner_id = ?")
                      .arg(QLatin1String(column)),
                  {jobsheetId, owner});
    // A card of another owner gets the same answer as one that does not exist.
    if (!row)
        throw RequestRefused(QStringLiteral("Unknown job sheet: %1").arg(jobsheetId));
    return storedList(row->value(QString::fromLatin1(column)));
}

// The update does not check the owner, so call it only for a card that loadItems has accepted for
// this caller.
void saveItems(StandinServer& server, qint64 jobsheetId, const char* column,
               const JsonArray& items) {
    server.store().exec(QStringLiteral("UPDATE job_cards SET %1 = ?, updated_at = ? WHERE id = ?")
                            .arg(QLatin1String(column)),
                        {platform::json::compactJson(items),
                         server.now().toUTC().toString(Qt::ISODate), jobsheetId});
}

// The pointer leads into items itself, so changes through it are saved with the list; it is good
// only until the list grows or is replaced. The first matching line is taken.
JsonObject* findItem(JsonArray& items, const ItemRef& ref) {
    for (Json& line : items) {
        if (line.is_object() && intOf(line.get_object(), ref.idKey) == ref.id)
            return &line.get_object();
    }
    return nullptr;
}

} // namespace

void ItemWorkEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("garage_shop_jobsheet_service_part_assign_employee_change"),
              [this](EndpointCall& c) { return changeEmployees(c); });
    table.add(QStringLiteral("garage_shop_jobsheet_check_work"),
              [this](EndpointCall& c) { return checkWork(c); });
}

// Replaces the employees of one item by the ids sent, each with the commission and tick of its
// entry in the sent commission list (0 and unticked without one).
JsonObject ItemWorkEndpoints::changeEmployees(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    const qint64 owner = call.userId();
    const qint64 jobsheetId = f.requiredInteger("jobsheet_id");
    const std::optional<ItemRef> ref = itemOf(f);
    if (!ref)
        throw RequestRefused(QStringLiteral("\"service_id\" or \"product_id\" is required"));

    // Pieces that are not positive numbers and repeats are skipped, so "3, 3,x,5" gives 3 and 5.
    // Empty text gives no ids, which clears the item's employees.
    QList<qint64> employees;
    for (const QString& piece : f.text("employee_id").split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        if (!ok || id < 1 || employees.contains(id))
            continue;
        // An unknown employee stops the request before the card is loaded, so nothing is half
        // changed.
        if (store.number(
                QStringLiteral("SELECT count(*) FROM employees WHERE id = ? AND owner_id = ?"),
                {id, owner}) == 0)
            throw RequestRefused(QStringLiteral("Unknown employee: %1").arg(id));
        employees.append(id);
    }

    JsonArray items = loadItems(store, owner, jobsheetId, ref->column);
    JsonObject* item = findItem(items, *ref);
    if (item == nullptr)
        return StandinServer::envelope(0, QStringLiteral("Item not found on this job sheet"));

    const bool isService = QLatin1String(ref->idKey) == QLatin1String("service_id");
    const JsonArray sent =
        f.objectList(isService ? "employee_service_commisson" : "employee_product_commisson");
    // Built from nothing, so an employee who stays on the item loses the earlier commission and
    // tick unless the request sends them again.
    JsonArray records;
    for (const qint64 employee : employees) {
        JsonObject record;
        record["employee_id"] = employee;
        record["commission"] = qint64(0);
        record["is_check"] = qint64(0);
        for (const Json& entry : sent) {
            if (!entry.is_object())
                continue;
            const JsonObject& e = entry.get_object();
            // The sent list may cover several items and employees, so an entry has to match both.
            if (intOf(e, "employee_id") != employee || intOf(e, ref->idKey) != ref->id)
                continue;
            if (const Json* commission = platform::json::find(e, "commission")) {
                const std::optional<qint64> paise = Paise::fromJson(*commission);
                if (!paise)
                    throw RequestRefused(QStringLiteral("\"commission\" must be an amount"));
                record["commission"] = *paise;
            }
            record["is_check"] = flagOf(e, "is_check");
            // The first matching entry decides; later ones for the same employee and item are
            // ignored.
            break;
        }
        records.push_back(std::move(record));
    }
    (*item)["employee_commission"] = std::move(records);
    saveItems(m_server, jobsheetId, ref->column, items);
    return StandinServer::envelope(1, QStringLiteral("Employees updated"));
}

// One employee's tick on one item; an employee not on the item has no work record to tick.
JsonObject ItemWorkEndpoints::checkWork(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    const qint64 jobsheetId = f.requiredInteger("jobsheet_id");
    const qint64 employee = f.requiredInteger("employee_id");
    // Only the text "1" ticks the work; any other value clears the tick.
    const qint64 tick = f.text("is_check") == QLatin1String("1") ? 1 : 0;
    const std::optional<ItemRef> ref = itemOf(f);
    const QString notFound = QString::fromLatin1(kWorkNotFound);
    if (!ref) {
        // The card must exist even when no item is named.
        loadItems(store, call.userId(), jobsheetId, "services");
        return StandinServer::envelope(0, notFound);
    }
    JsonArray items = loadItems(store, call.userId(), jobsheetId, ref->column);
    JsonObject* item = findItem(items, *ref);
    if (item == nullptr)
        return StandinServer::envelope(0, notFound);
    // Gives null when the item has no employee_commission, as on an item that never had employees
    // assigned through changeEmployees and carries no such list otherwise.
    Json* records = item->if_contains("employee_commission");
    if (records == nullptr || !records->is_array())
        return StandinServer::envelope(0, notFound);
    for (Json& record : records->get_array()) {
        if (!record.is_object() || intOf(record.get_object(), "employee_id") != employee)
            continue;
        // Only the tick changes, so the employee's commission is kept, unlike in changeEmployees.
        record.get_object()["is_check"] = tick;
        saveItems(m_server, jobsheetId, ref->column, items);
        return StandinServer::envelope(1, QStringLiteral("Work status updated"));
    }
    return StandinServer::envelope(0, notFound);
}

} // namespace standin
