/*
 * Serves the lists and saves of employee commissions and of the general commission table, all kept
 * in one SQL table keyed by owner, employee, kind and item. The four handlers registered by addTo
 * first call ensureTables, because the queries after it name that table. Both saves end in
 * replaceCommissions, which reads and checks the whole request before it deletes the old rows and
 * inserts the new ones. Both lists join the saved rows to the catalogue, so names and prices are
 * the catalogue's current ones and not copies taken at save time.
 */
#include "standin/commission_endpoints.h"

#include "standin/catalogue_endpoints.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QVariantMap>

#include <algorithm>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

constexpr qint64 kPageSize = 10;

// An amount as the list answers carry it: rupees without trailing zeros ("150", "20.5").
QString amountText(qint64 paise) {
    // Only one of the two cuts applies: "150.00" loses ".00" and becomes "150", "20.50" loses one
    // zero and becomes "20.5", and "20.55" stays as it is. The test for a point keeps a text
    // without decimals, such as "100", from losing a digit.
    QString text = Paise::toText(paise);
    if (text.endsWith(QStringLiteral(".00")))
        text.chop(3);
    else if (text.endsWith(QLatin1Char('0')) && text.contains(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// A string yields its bare content and other values go through anyAsText, so an id or quantity may
// arrive as a string or as a number and the caller handles one form.
QString textOf(const Json& value) {
    if (value.is_string())
        return platform::json::toQString(value.get_string());
    return platform::json::anyAsText(value);
}

// The entries of one JSON text of a save; none when the key is absent or empty.
JsonArray entriesOf(EndpointCall& call, const char* key) {
    const QString text = call.fields.text(key).trimmed();
    if (text.isEmpty())
        return {};
    // Text that does not parse and JSON that is not an array are refused alike. The caller runs
    // this before its DELETE, so such a request leaves the stored rows alone.
    const auto parsed = platform::json::tryParseJson(text.toUtf8().toStdString());
    if (!parsed || !parsed->is_array())
        throw RequestRefused(QStringLiteral("Invalid commission data"));
    return parsed->get_array();
}

} // namespace

// The handlers capture this, so the object has to outlive the table's use of them.
void CommissionEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("garage_shop_employee_commission_list"),
              [this](EndpointCall& c) { return employeeList(c); });
    table.add(QStringLiteral("garage_shop_employee_commission_add_update"),
              [this](EndpointCall& c) { return employeeSave(c); });
    table.add(QStringLiteral("general_commission_list"),
              [this](EndpointCall& c) { return generalList(c); });
    table.add(QStringLiteral("general_commission_add_update"),
              [this](EndpointCall& c) { return generalSave(c); });
}

// employee_id 0 holds the general table.
void CommissionEndpoints::ensureTables() {
    // The primary key allows one row per item within an owner, employee and kind;
    // replaceCommissions relies on it when a request repeats an item. The position column keeps
    // the order in which the entries were sent, and quantity may be null.
    m_server.store().exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS commissions (owner_id INTEGER NOT NULL,"
        " employee_id INTEGER NOT NULL, kind TEXT NOT NULL, item_id INTEGER NOT NULL,"
        " position INTEGER NOT NULL, commission_paise INTEGER NOT NULL, quantity TEXT,"
        " PRIMARY KEY(owner_id, employee_id, kind, item_id))"));
}

// Builds one employee's entry of the list from a row of the employees table plus that employee's
// saved commissions. It does not create the commissions table itself, so the caller must have run
// ensureTables.
JsonObject CommissionEndpoints::employeeRow(qint64 ownerId, const QVariantMap& employee) {
    StandinStore& store = m_server.store();
    const qint64 id = employee.value(QStringLiteral("id")).toLongLong();
    JsonObject row;
    row["id"] = id;
    row["username"] = RowJson::value(employee.value(QStringLiteral("name")));
    row["countryCode"] = RowJson::value(employee.value(QStringLiteral("country_code")));
    row["phoneno"] = RowJson::value(employee.value(QStringLiteral("phone")));
    row["email"] = nullptr;
    row["employee_status"] = RowJson::value(employee.value(QStringLiteral("status")));
    row["job_title_name"] = RowJson::value(employee.value(QStringLiteral("job_title")));
    JsonArray services;
    JsonArray parts;
    // The inner join leaves out a saved commission whose catalogue item no longer exists. Sorting
    // the kind in descending order puts "service" before "product", and the position then restores
    // the order sent.
    for (const QVariantMap& saved : store.rows(
             QStringLiteral("SELECT c.*, k.name AS item_name, k.price_paise FROM commissions c"
                            " JOIN catalogue k ON k.id = c.item_id WHERE c.owner_id = ?"
                            " AND c.employee_id = ? ORDER BY c.kind DESC, c.position"),
             {ownerId, id})) {
        const QString price = amountText(saved.value(QStringLiteral("price_paise")).toLongLong());
        const QString amount =
            amountText(saved.value(QStringLiteral("commission_paise")).toLongLong());
        JsonObject entry;
        if (saved.value(QStringLiteral("kind")).toString() == QLatin1String("service")) {
            entry["service_id"] = saved.value(QStringLiteral("item_id")).toLongLong();
            entry["service_name"] = RowJson::value(saved.value(QStringLiteral("item_name")));
            entry["service_price"] = platform::json::toJsonString(price);
            entry["commission"] = platform::json::toJsonString(amount);
            services.push_back(std::move(entry));
        } else {
            entry["product_id"] = saved.value(QStringLiteral("item_id")).toLongLong();
            entry["name"] = RowJson::value(saved.value(QStringLiteral("item_name")));
            entry["part_price"] = platform::json::toJsonString(price);
            entry["commission"] = platform::json::toJsonString(amount);
            entry["quantity"] = RowJson::value(saved.value(QStringLiteral("quantity")));
            parts.push_back(std::move(entry));
        }
    }
    row["service_commission"] = std::move(services);
    row["product_commission"] = std::move(parts);
    return row;
}

// Answers in one of two ways: a non-blank employee_id gives that employee alone, otherwise the
// employees are searched and paged. A blank employee_id counts as not sent.
JsonObject CommissionEndpoints::employeeList(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const qint64 owner = call.userId();
    JsonArray rows;
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Commission list"));
    if (call.fields.has("employee_id") && !call.fields.text("employee_id").trimmed().isEmpty()) {
        const qint64 employeeId = call.fields.requiredInteger("employee_id");
        // The owner is part of the condition, so an id of another business finds nothing. The
        // answer then still has status 1, with an empty data array and one page.
        if (const auto employee =
                store.row(QStringLiteral("SELECT * FROM employees WHERE id = ? AND owner_id = ?"),
                          {employeeId, owner}))
            rows.push_back(employeeRow(owner, *employee));
        answer["total_page"] = 1;
        answer["data"] = std::move(rows);
        return answer;
    }
    // A missing page, zero or a negative number becomes page 1, which keeps the OFFSET below from
    // going negative.
    const qint64 page = std::max<qint64>(1, call.fields.integer("page").value_or(1));
    const QString search = call.fields.text("search").trimmed();
    // The same condition and values serve both the count and the page query, so total_page and the
    // rows agree on the filter. Values must be appended in the order of their question marks,
    // which is why LIMIT and OFFSET go last, into a copy.
    QString where = QStringLiteral("owner_id = ?");
    QVariantList values{owner};
    if (!search.isEmpty()) {
        where += QStringLiteral(" AND name LIKE ?");
        values.append(QStringLiteral("%") + search + QStringLiteral("%"));
    }
    const qint64 total =
        store.number(QStringLiteral("SELECT count(*) FROM employees WHERE ") + where, values);
    QVariantList pageValues = values;
    pageValues.append(kPageSize);
    pageValues.append((page - 1) * kPageSize);
    for (const QVariantMap& employee :
         store.rows(QStringLiteral("SELECT * FROM employees WHERE ") + where +
                        QStringLiteral(" ORDER BY id LIMIT ? OFFSET ?"),
                    pageValues))
        rows.push_back(employeeRow(owner, employee));
    // Rounds up: 21 employees give (21 + 9) / 10 = 3 pages, 20 give 2, and an empty result gives
    // 0.
    answer["total_page"] = (total + kPageSize - 1) / kPageSize;
    answer["data"] = std::move(rows);
    return answer;
}

// Works in two passes. The first turns the request into a list of checked entries and throws at
// the first bad one; the second deletes the old rows and writes the list. Keep new checks in the
// first pass, since a refusal after the DELETE would come when the old rows are already gone.
void CommissionEndpoints::replaceCommissions(EndpointCall& call, qint64 employeeId) {
    StandinStore& store = m_server.store();
    const qint64 owner = call.userId();
    struct Saved {
        QString kind;
        qint64 itemId;
        qint64 paise;
        QVariant quantity;
    };
    QList<Saved> saved;
    // The key has two uses: it names the request field that holds the JSON text, and the id inside
    // each entry of that array. The kind is what gets stored and what the catalogue item must
    // match.
    for (const auto& [key, kind] :
         {std::pair{"service_id", "service"}, std::pair{"product_id", "product"}}) {
        for (const Json& value : entriesOf(call, key)) {
            if (!value.is_object())
                throw RequestRefused(QStringLiteral("Invalid commission data"));
            const JsonObject& entry = value.get_object();
            const Json* id = platform::json::find(entry, key);
            bool ok = false;
            const qint64 itemId = id ? textOf(*id).toLongLong(&ok) : 0;
            // A missing or non-numeric id leaves ok false and skips the query. Otherwise the item
            // must belong to the shared catalogue or to this owner, be of the right kind, and not
            // be hidden by this owner.
            if (!ok ||
                store.number(QStringLiteral("SELECT count(*) FROM catalogue WHERE id = ?"
                                            " AND owner_id IN (?, ?) AND kind = ? AND id NOT IN"
                                            " (SELECT item_id FROM catalogue_hidden"
                                            " WHERE owner_id = ?)"),
                             {itemId, CatalogueEndpoints::sharedOwnerFor(m_server, owner), owner,
                              QString::fromLatin1(kind), owner}) == 0)
                throw RequestRefused(QString::fromLatin1(kind) == QLatin1String("service")
                                         ? QStringLiteral("Unknown service")
                                         : QStringLiteral("Unknown spare part"));
            const Json* commission = platform::json::find(entry, "commission");
            // An entry without a commission is saved with 0, while one whose commission cannot be
            // read as an amount is refused.
            const std::optional<qint64> paise =
                commission ? Paise::fromJson(*commission) : std::optional<qint64>(0);
            if (!paise)
                throw RequestRefused(QStringLiteral("Invalid commission amount"));
            if (*paise < 0)
                throw RequestRefused(QStringLiteral("Commission cannot be negative"));
            // Stays an invalid QVariant when no quantity is sent. It is read for services too, but
            // the lists give it out for parts only.
            QVariant quantity;
            if (const Json* sent = platform::json::find(entry, "quantity"))
                quantity = textOf(*sent);
            saved.append({QString::fromLatin1(kind), itemId, *paise, quantity});
        }
    }
    // Removes both kinds at once, so a kind that the request leaves out ends up with no rows.
    store.exec(QStringLiteral("DELETE FROM commissions WHERE owner_id = ? AND employee_id = ?"),
               {owner, employeeId});
    // One counter runs through both kinds, services first. When an item is repeated within a kind,
    // the later entry replaces the earlier one and takes the later position: services 5, 7, 5 get
    // positions 0, 1, 2 and leave 7 at 1 and 5 at 2. A plain INSERT would break the primary key
    // there.
    int position = 0;
    for (const Saved& entry : saved)
        store.exec(
            QStringLiteral("INSERT OR REPLACE INTO commissions (owner_id, employee_id,"
                           " kind, item_id, position, commission_paise, quantity)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {owner, employeeId, entry.kind, entry.itemId, position++, entry.paise, entry.quantity});
}

// Checks that the employee belongs to the caller before anything is written, as replaceCommissions
// takes the employee id without looking it up.
JsonObject CommissionEndpoints::employeeSave(EndpointCall& call) {
    ensureTables();
    const qint64 employeeId = call.fields.requiredInteger("employee_id");
    if (m_server.store().number(
            QStringLiteral("SELECT count(*) FROM employees WHERE id = ? AND owner_id = ?"),
            {employeeId, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Employee not found"));
    replaceCommissions(call, employeeId);
    return StandinServer::envelope(1, QStringLiteral("Commission saved successfully"));
}

// Reads the rows stored under employee 0. Unlike the employee list, it has no paging, leaves out
// the catalogue price and converts amounts with Paise::toRupees instead of amountText.
JsonObject CommissionEndpoints::generalList(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const qint64 owner = call.userId();
    JsonArray services;
    JsonArray parts;
    for (const QVariantMap& saved :
         store.rows(QStringLiteral("SELECT c.*, k.name AS item_name FROM commissions c"
                                   " JOIN catalogue k ON k.id = c.item_id WHERE c.owner_id = ?"
                                   " AND c.employee_id = 0 ORDER BY c.kind DESC, c.position"),
                    {owner})) {
        const qint64 itemId = saved.value(QStringLiteral("item_id")).toLongLong();
        JsonObject entry;
        // The entry's id is the catalogue item's id, as the table has no id column of its own.
        // Both service_id and product_id are present in an entry, and the one that does not apply
        // is null.
        entry["id"] = itemId;
        entry["profile_id"] = owner;
        entry["commission"] =
            Paise::toRupees(saved.value(QStringLiteral("commission_paise")).toLongLong());
        if (saved.value(QStringLiteral("kind")).toString() == QLatin1String("service")) {
            entry["service_id"] = itemId;
            entry["product_id"] = nullptr;
            entry["service_name"] = RowJson::value(saved.value(QStringLiteral("item_name")));
            services.push_back(std::move(entry));
        } else {
            entry["service_id"] = nullptr;
            entry["product_id"] = itemId;
            entry["name"] = RowJson::value(saved.value(QStringLiteral("item_name")));
            entry["quantity"] = RowJson::value(saved.value(QStringLiteral("quantity")));
            parts.push_back(std::move(entry));
        }
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("General commission"));
    answer["service_commission"] = std::move(services);
    answer["product_commission"] = std::move(parts);
    return answer;
}

JsonObject CommissionEndpoints::generalSave(EndpointCall& call) {
    ensureTables();
    // Employee 0 selects the general rows, so the employee lookup of employeeSave has no place
    // here.
    replaceCommissions(call, 0);
    return StandinServer::envelope(1, QStringLiteral("Commission saved successfully"));
}

} // namespace standin
